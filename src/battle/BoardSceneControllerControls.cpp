// The battle's buttons (autopilot, turbo, speed, skip, surrender, options, the leaders, the hero
// squad, the opponent's profile), the battleground-effect texts and the tutorial's verbs.
#include <charconv>
#include <string>
#include <string_view>

#include "battle/BoardBadges.h"
#include "battle/BoardSceneController.h"
#include "battle/BoardView.h"
#include "battle/CombatManager.h"
#include "battle/CombatNeighbours.h"
#include "battle/ControlsNeighbours.h"
#include "cardviews/LeaderInfoPopup.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/SLog.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/UiToggle.h"
#include "records/ServiceCardData.h"
#include "records/ServiceCombatBattlegroundEffectData.h"
#include "records/ServiceCombatCardMapData.h"
#include "records/ServiceCombatData.h"
#include "records/ServiceEventData.h"
#include "records/TutorialStepData.h"
#include "responses/BattleResponses.h"
#include "state/PlayerManager.h"
#include "state/TutorialVocabulary.h"
#include "ui/CallToActionPopup.h"
#include "ui/HomePopups.h"
#include "ui/LoadingPopup.h"
#include "ui/PlayerProfilePopup.h"
#include "ui/PopupManager.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

// The uids of a tutorial action are decimal text; a missing or unreadable one is 0.
int EntryNumber(const Quobbly::Data::TutorialAction& action, const char* key) {
    // A key that is absent and a text that is not a number look the same to the caller, so uid 0
    // has to mean "no card" wherever this is used.
    const auto it = action.Entries.find(key);
    if (it == action.Entries.end()) return 0;
    int value = 0;
    const std::string& text = it->second;
    // from_chars leaves value untouched when it finds no digits or the number overflows an int,
    // which is how the 0 above survives. It accepts a minus sign but no leading blank or plus, and
    // it stops at the first other character: "-2" gives -2, "12x" gives 12, " 12" gives 0.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void Notice(const std::string& text) {
    // Without a popup manager the text is dropped silently, so nothing may depend on a notice
    // having been seen.
    if (PopupManager* popups = Managers::Popup()) popups->Message(text, {}, {}, 4.0f, 0.0f, 600.0f, 208.0f);
}

bool AutoPilotOn() {
    // No player manager counts as autopilot off, which keeps skipTurn from sending a request in
    // that state.
    const PlayerManager* player = Managers::Player();
    return player && player->AutoPilotSetting();
}

// The level the hero-squad bonus is reckoned at: the player's stored challenge level of the
// running hero-squad event, else the event's own; 0 without such an event.
int HeroSquadLevel() {
    const IHeroSquadEvents* events = IHeroSquadEvents::Current();
    const auto event = events ? events->CurrentHeroSquadEvent() : nullptr;
    if (!event) return 0;
    // The level is stored per event, so event 12 reads "ChallengeLevel_12". The default 0 doubles
    // as "nothing stored", so a stored 0 also falls through to the event's own level.
    const int stored = engine::PlayerPrefs::GetInt("ChallengeLevel_" + std::to_string(event->EventID), 0);
    if (stored != 0) return stored;
    return event->ChallengeData ? event->ChallengeData->Level : 0;
}

}  // namespace

// The surrender popup is bound both here, to the back key, and in WireControls, to its button, so
// its conditions are checked inside ShowSurrenderPopup and not at the callers.
void BoardSceneController::SubscribeControls() {
    Messenger::AddListener("TUTORIAL_DEACTIVATED", this, &BoardSceneController::EndTutorial);
    Messenger::AddListener("BACK_BUTTON_PRESSED", this, &BoardSceneController::ShowSurrenderPopup);
    Messenger::AddListener("PLAYER_SETTING_UPDATED", this, &BoardSceneController::OnBattleSpeedUpdated);
}

void BoardSceneController::WireControls() {
    // Each scene reference is tested on its own, so a scene that lacks one of them still gets the
    // remaining controls wired.
    if (LeaderInfoPopup) {
        // The leader popup is an object of the scene and is not loaded through the manager, so it
        // has to be registered there. Inside this class the plain name means the member; the type
        // needs the leading "::".
        if (PopupManager* popups = Managers::Popup())
            popups->Add<::LeaderInfoPopup>(LeaderInfoPopup->gameObject());
    }
    if (OpponentInfoButton)
        OpponentInfoButton->onClick.AddListener(*this, [this](engine::Vector2) { ShowOpponentProfile(); });
    if (OptionsButton)
        OptionsButton->onClick.AddListener(*this, [this](engine::Vector2) { ShowOptionsPopup(); });
    if (!boardView) return;
    BoardView& view = *boardView;
    if (view.SpeedButton)
        view.SpeedButton->onClick.AddListener(*this, [this](engine::Vector2) { toggleBattleSpeed(); });
    if (view.SkipButton) view.SkipButton->onClick.AddListener(*this, [this](engine::Vector2) { skipTurn(); });
    if (view.SurrenderButton)
        view.SurrenderButton->onClick.AddListener(*this, [this](engine::Vector2) { ShowSurrenderPopup(); });
    if (engine::Toggle* toggle = view.AutoPlayButton.get()) {
        // The event carries just the new value, while the handler needs the toggle itself to read
        // it and to set it back on a refusal. The lambda therefore keeps a handle and tests it
        // when the event fires, not the raw pointer, which could outlive the toggle.
        toggle->onValueChanged.AddListener(*this, [this, button = view.AutoPlayButton](bool) {
            if (button) toggleAutoPilot(*button);
        });
    }
    if (engine::Toggle* toggle = view.TurboBattleButton.get()) {
        toggle->onValueChanged.AddListener(*this, [this, button = view.TurboBattleButton](bool) {
            if (button) toggleTurboBattle(*button);
        });
    }
    if (engine::Button* squad =
            view.HeroSquadButton ? view.HeroSquadButton->GetComponent<engine::Button>() : nullptr)
        squad->onClick.AddListener(*this, [this](engine::Vector2) { ShowSquadPopup(); });
    // Both portraits share one handler; ShowLeaderInfoPopup tells the sides apart by the object's
    // name, so renaming the player's portrait would open the opponent's leader instead.
    for (const BoardView::ObjectHandle& portrait : {view.PlayerPortrait, view.OpponentPortrait}) {
        engine::Button* tap = portrait ? portrait->GetComponent<engine::Button>() : nullptr;
        if (!tap) continue;
        tap->onClick.AddListener(*this, [this, portrait](engine::Vector2) {
            if (portrait) ShowLeaderInfoPopup(*portrait);
        });
    }
}

bool BoardSceneController::ControlsLocked() const {
    const ICombatMissions* missions = ICombatMissions::Current();
    const PlayerManager* player = Managers::Player();
    // Missing managers or inactive tutorial missions mean unlocked, so the lock applies solely
    // when it can be positively established.
    if (!missions || !missions->TutorialMissionsActive() || !player) return false;
    const auto config = player->ConfigData();
    // Without config data the unlock level is 2: a level 1 player is locked and a level 2 player
    // is not, as reaching the level is enough.
    const int unlockLevel = config ? config->BattleSpeedUnlockLevel : 2;
    return player->Level() < unlockLevel;
}

void BoardSceneController::ShowLockedMessage() const {
    Notice(LocalizationUtil::getLocalizedString("Messages/Keep player Adventure"));
}

void BoardSceneController::toggleAutoPilot(engine::Toggle& toggle) {
    // Only switching on is refused. Switching off passes even while locked, so a setting that is
    // already on can still be turned off.
    if (toggle.isOn() && ControlsLocked()) {
        ShowLockedMessage();
        toggle.SetIsOn(false, false);
        return;
    }
    // A play phase waiting for the player runs again under the new setting.
    _paused = false;
    if (PlayerManager* player = Managers::Player()) player->SetAutoPilotSetting(toggle.isOn());
    // The skip button follows the hand: it is disabled while the player can play a card, matching
    // the test at the top of skipTurn.
    if (boardView) boardView->DisableSkipButton(boardView->HandEnabled());
}

void BoardSceneController::toggleTurboBattle(engine::Toggle& toggle) {
    if (toggle.isOn() && ControlsLocked()) {
        ShowLockedMessage();
        toggle.SetIsOn(false, false);
        return;
    }
    // The hint is shown on switching on only; the setting itself is stored in both directions
    // below.
    if (toggle.isOn())
        Notice(LocalizationUtil::LocalizeString(
            "Turbo mode enables faster gameplay. Not recommended for players with motion sickness"));
    if (PlayerManager* player = Managers::Player()) player->SetTurboBattleSetting(toggle.isOn());
}

void BoardSceneController::toggleBattleSpeed() {
    if (ControlsLocked()) {
        ShowLockedMessage();
        return;
    }
    PlayerManager* player = Managers::Player();
    if (!player || !boardView) return;
    // The speed doubles until the result would reach 5 or more, then starts over: 1 gives 2, 2
    // gives 4, and 4 would give 8 and so returns to 1.
    const int doubled = player->CombatSpeedSetting() * 2;
    const int next = doubled < 5 ? doubled : 1;
    boardView->updateBattleSpeedButton(next);
    // The button stays disabled until OnBattleSpeedUpdated hears of the stored setting, which
    // keeps quick taps from stacking up changes.
    boardView->DisableSpeedButton(true);
    // The same speed as stored sends no flag, so no setting update would enable the button.
    const bool sent = next != player->HeldCombatSpeed();
    // The comparison with the held speed has to come before this call, since it needs the value
    // from before the change.
    player->SetCombatSpeedSetting(next);
    if (!sent) boardView->DisableSpeedButton(false);
}

// Runs on PLAYER_SETTING_UPDATED without checking which setting changed, and gives back the button
// that toggleBattleSpeed disabled.
void BoardSceneController::OnBattleSpeedUpdated() {
    if (boardView) boardView->DisableSpeedButton(false);
}

void BoardSceneController::skipTurn() {
    // The skip is for the playback, not for the player's own play.
    const engine::Button* skip = boardView ? boardView->SkipButton.get() : nullptr;
    // The button's state is tested again here, so a call that arrives after the first skip has
    // disabled the button does nothing.
    if (!skip || !skip->enabled() || !skip->interactable() || boardView->HandEnabled()) return;
    if (ControlsLocked()) {
        ShowLockedMessage();
        return;
    }
    PlayerManager* player = Managers::Player();
    // The skip is flagged in two places, on the view and on the player manager. OnSkipResponse
    // clears both together, and any new way of ending a skip has to do the same.
    boardView->skipActions = true;
    if (player) player->SkipCombatActions = true;
    boardView->DisableSkipButton(true);
    boardView->DisableAutoPlayButton(true);
    // With the autopilot off the skip ends here as a purely local matter: the flags are set and
    // nothing is sent. With it on, the server is asked to skip the plays too, and the remaining
    // controls are locked while that request is out.
    if (!AutoPilotOn()) return;
    boardView->DisableSpeedButton(true);
    boardView->DisableSurrenderButton(true);
    boardView->DisableTurboBattleButton(true);
    CombatManager* combat = Managers::Combat();
    if (!combat) return;
    // The reply may arrive after the scene is gone. The watch is captured beside this and must be
    // asked before any member is touched; the forfeit request and the popup callbacks that use
    // this follow the same pattern.
    const engine::LifetimeWatch alive = Watch();
    combat->SkipPlayCard([this, alive](PlayCardResponse& response) {
        if (alive.Alive()) OnSkipResponse(response);
    });
}

void BoardSceneController::OnSkipResponse(PlayCardResponse& response) {
    // A reply without BattleData is a refusal. On an accepted skip nothing is re-enabled here.
    if (!response.BattleData && boardView) {
        // A refused skip (the transport showed its message): the playback goes on unskipped and a
        // waiting play phase lets the autopilot play again.
        boardView->skipActions = false;
        if (PlayerManager* player = Managers::Player()) player->SkipCombatActions = false;
        boardView->DisableAutoPlayButton(false);
        boardView->DisableSpeedButton(false);
        boardView->DisableSurrenderButton(false);
        boardView->DisableTurboBattleButton(false);
        _paused = false;
    }
    // Refusals are passed on as well, after the flags and controls have been restored, so the
    // common reply handler sees the state of an unskipped battle.
    OnPlayCardResponse(response);
}

void BoardSceneController::ShowSurrenderPopup() {
    // A surrender is final: the back key during the outcome asks nothing again.
    if (surrendered || !boardView || boardView->SurrenderDisabled()) return;
    PopupManager* popups = Managers::Popup();
    CallToActionPopup* popup = popups ? popups->Load<CallToActionPopup>(CallToActionPopupPrefab) : nullptr;
    if (!popup) return;
    // A practice battle asks the question without the surrender message beneath it.
    const bool practice = _combatData && _combatData->BattleType == ServiceCombatData::BATTLE_PRACTICE;
    popup->Init(LocalizationUtil::getLocalizedString("Messages/Are You Sure?"),
                practice ? std::string() : LocalizationUtil::getLocalizedString("Messages/Surrender Message"),
                LocalizationUtil::getLocalizedString("UI Text/Surrender"), "", "", true, false, "", true);
    const engine::LifetimeWatch alive = Watch();
    popup->setOnAction([this, alive](CallToActionPopup& confirm) {
        if (alive.Alive()) OnSurrenderConfirmed(confirm);
    });
    popup->Show();
}

// Touch and the phase loop are stopped before the request goes out, so that no card is played and
// no phase starts while the forfeit is pending. OnForfeitResponse undoes both if the surrender is
// refused.
void BoardSceneController::OnSurrenderConfirmed(CallToActionPopup& popup) {
    setTouchEnabled(false);
    _paused = true;
    popup.Hide();
    PopupManager* popups = Managers::Popup();
    LoadingPopup* loading = popups ? popups->Loading(LocalizationUtil::LocalizeUI("Loading...")) : nullptr;
    // The handle is stored before the request is made, so even an immediate reply finds the
    // loading popup to hide.
    surrenderLoading_ = loading;
    CombatManager* combat = Managers::Combat();
    if (!combat) return;
    const engine::LifetimeWatch alive = Watch();
    combat->ForfeitBattle([this, alive](PlayCardResponse& response) {
        if (alive.Alive()) OnForfeitResponse(response);
    });
}

void BoardSceneController::OnForfeitResponse(PlayCardResponse& response) {
    // The loading popup goes first, whichever way the reply turned out. It is tested because it
    // may never have been created.
    if (surrenderLoading_) surrenderLoading_->Hide();
    surrenderLoading_.Reset();
    if (!response.BattleData) {
        // A refused surrender (the transport showed its message): the battle goes on as it was.
        SLog::Combat::Warn("BoardSceneController | OnForfeitResponse | the surrender was refused");
        setTouchEnabled(true);
        _paused = false;
        return;
    }
    // Set before the reply is handed on, so that everything started from there already sees the
    // battle as surrendered.
    surrendered = true;
    OnPlayCardResponse(response);
}

void BoardSceneController::ResumeAfterPopup() {
    // The hand is withdrawn before the pause is lifted, so a play phase that was waiting for the
    // player starts again from a disabled hand.
    if (boardView) boardView->SetHandEnabled(false);
    _paused = false;
}

void BoardSceneController::ShowOptionsPopup() {
    PopupManager* popups = Managers::Popup();
    OptionsPopup* popup = popups ? popups->Load<OptionsPopup>(OptionsPopupPrefab) : nullptr;
    if (!popup) return;
    popup->Init(true);
    const engine::LifetimeWatch alive = Watch();
    // The pause is lifted when the popup hides, not when it is shown, so the loop is handed back
    // however the player closes it.
    popup->setOnHide([this, alive](Popup&) {
        if (alive.Alive()) ResumeAfterPopup();
    });
    popup->Show();
}

void BoardSceneController::ShowLeaderInfoPopup(engine::GameObject& item) {
    if (!LeaderInfoPopup || !boardView || !_combatData) return;
    // Any name other than "PlayerPortrait" counts as the opponent's side.
    const bool players = item.name() == "PlayerPortrait";
    const EntityPtr leader = players ? PlayerEntity : OpponentEntity;
    if (!leader) return;
    const BoardView::ObjectHandle portrait =
        players ? boardView->PlayerPortrait : boardView->OpponentPortrait;
    LeaderIsland* island =
        players ? boardView->PlayerIslandGuide.get() : boardView->OpponentIslandGuide.get();
    ::LeaderInfoPopup& popup = *LeaderInfoPopup;
    // The one scene popup serves both leaders and must survive hiding to be opened again. Its
    // options and callbacks are set anew on each opening, because the previous one may have been
    // for the other side.
    popup.DontDestroyOnHide = true;
    popup.ShowLevel = false;
    popup.ShowDefenseCard = _combatData->IsPVPBattle();
    popup.ShowSourceIslandOnClose = false;
    // The board's portrait is hidden while the popup is up and comes back when it hides. Both
    // callbacks hold a handle to the portrait and not the controller, so they need no lifetime
    // watch.
    popup.setOnShow([portrait](Popup&) {
        if (portrait) portrait->SetActive(false);
    });
    popup.setOnHide([portrait](Popup&) {
        if (portrait) portrait->SetActive(true);
    });
    // Only the leader's card and level are taken from the battle entity. The island is optional
    // and is passed as null when the view has none.
    popup.Init(std::make_shared<ServiceCardData>(leader->CardID, leader->Level, 0, 0, false),
               island ? &island->gameObject() : nullptr);
    popup.Show();
}

void BoardSceneController::ShowSquadPopup() {
    // The enemy name and squad level are read on the first opening only; later taps show the same
    // popup again with the content it was loaded with.
    if (!_heroSquadBattlePopup) {
        const std::string enemy = _combatData ? _combatData->EnemyName : std::string();
        Popup* popup = BattlePopups::LoadHeroSquadPopup(HeroSquadBattlePopupPrefab, enemy, HeroSquadLevel());
        if (!popup) return;
        const engine::LifetimeWatch alive = Watch();
        popup->setOnHide([this, alive](Popup&) {
            if (alive.Alive()) ResumeAfterPopup();
        });
        // Without this the popup would not be kept after its first hide, and the handle below
        // could not serve the next tap. The hide callback set above likewise stays for later
        // openings.
        popup->DontDestroyOnHide = true;
        _heroSquadBattlePopup = popup;
    }
    _heroSquadBattlePopup->Show();
}

void BoardSceneController::ShowOpponentProfile() {
    PopupManager* popups = Managers::Popup();
    PlayerProfilePopup* popup = popups ? popups->Load<PlayerProfilePopup>() : nullptr;
    if (!popup) return;
    // Without a battle record the popup is initialised with id 0.
    popup->Init(_combatData ? _combatData->EnemyID : 0);
    popup->Show();
}

void BoardSceneController::touchBattlegroundEffect(
    std::shared_ptr<ServiceCombatBattlegroundEffectData> effect) {
    if (effect) Notice(effect->Description);
}

void BoardSceneController::EndTutorial() {
    IBattleTutorials* tutorials = IBattleTutorials::Current();
    if (!tutorials) return;
    static constexpr int kRarityTutorials[] = {RARITY_TUTORIAL_1_ID, RARITY_TUTORIAL_2_ID,
                                               RARITY_TUTORIAL_3_ID};
    bool anyComplete = false;
    // One finished tutorial is enough: if just 901 is complete, the loop below completes 900, 901
    // and 902. If none is, the deactivation belonged to some other tutorial and nothing changes.
    for (const int id : kRarityTutorials) anyComplete = anyComplete || tutorials->IsTutorialComplete(id);
    if (!anyComplete) return;
    for (const int id : kRarityTutorials) tutorials->AutoCompleteTutorial(id);
}

// The order of the branches matters. The touch and pause verbs come before the view test because
// they are handled without testing the view here; a new verb that uses the view belongs after it.
// Unknown names fall through without effect.
void BoardSceneController::OnTutorialAction(const Quobbly::Data::TutorialAction& action) {
    const std::string name = action.Name();
    if (name == TutorialActions::ENABLE_TOUCH) {
        setTouchEnabled(true);
    } else if (name == TutorialActions::DISABLE_TOUCH) {
        setTouchEnabled(false);
    } else if (name == TutorialActions::PAUSE_COMBAT) {
        _paused = true;
    } else if (name == TutorialActions::RESUME_COMBAT) {
        _paused = false;
    } else if (!boardView) {
        return;
    } else if (name == TutorialActions::SELECT_CARD) {
        StartCoroutine(TutorialSelectCard(EntryNumber(action, "uid")));
    } else if (name == TutorialActions::DRAG_CARD) {
        StartCoroutine(TutorialDragCard(EntryNumber(action, "uid")));
    } else if (name == TutorialActions::PLAY_SELECTED_CARD) {
        const PlayerManager* player = Managers::Player();
        // Without battlefield combos the view plays its own selection and the action's uids are
        // not read.
        if (!(player && player->UsingBattlefieldCombos())) {
            boardView->PlayCard();
            return;
        }
        const int first = EntryNumber(action, "uid1");
        // A second uid marks a combo, where the first card is released as if its drag had ended:
        // uid1 12 with uid2 34 calls ReleaseCard(12). With uid2 missing or 0, the card is
        // announced as a single play with the values 12, 0, false, in the order that OnCardPlay
        // takes them.
        if (EntryNumber(action, "uid2") != 0) {
            boardView->ReleaseCard(first);
        } else {
            Messenger::Broadcast<int, int, bool>("COMBAT_CARD_PLAY", first, 0, false);
        }
    } else if (name == TutorialActions::SHOW_HAND) {
        boardView->ExpandHand();
    } else if (name == TutorialActions::SHOW_CARD_INFO) {
        boardView->ShowCardInfoForSkillsTutorial();
    } else if (name == TutorialActions::HIDE_CARD_INFO) {
        boardView->HideCardInfoForSkillsTutorial();
    } else if (name == TutorialActions::SHOW_RARITY_INFO) {
        boardView->ShowRarityInfoForTutorial();
    } else if (name == TutorialActions::HIDE_RARITY_INFO) {
        boardView->HideRarityInfoForTutorial();
    }
}

engine::Routine BoardSceneController::TutorialSelectCard(int uid) {
    if (!boardView) co_return;
    const PlayerManager* player = Managers::Player();
    // Selecting takes a different path under battlefield combos, so both the select and the play
    // verb ask for this setting and have to agree on it.
    if (player && player->UsingBattlefieldCombos()) {
        co_yield boardView->MoveSelectedCardToCenter(uid);
    } else {
        co_yield boardView->SelectCard(uid, 0);
    }
}

engine::Routine BoardSceneController::TutorialDragCard(int uid) {
    if (!boardView) co_return;
    boardView->LowerHand(2, uid);
    // The hand gets a tenth of a second to lower before the drag starts. The wait runs on real
    // time, so the battle speed does not stretch or shorten it.
    co_yield engine::WaitForSecondsRealtime(0.1);
    // The view can disappear during the wait, so the test made at the start no longer holds and is
    // repeated.
    if (!boardView) co_return;
    boardView->DragCard(uid);
    // The tutorial is told only once the drag has been started, so a step waiting for this event
    // does not advance early.
    if (ICombatTutorial* tutorial = ICombatTutorial::Current())
        tutorial->EventTriggered(TutorialEvents::DRAGGING_CARD, std::nullopt);
}
