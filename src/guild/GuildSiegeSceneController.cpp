/*
 * Drives the siege screen from broadcast messages, a phase check repeated every second, and click
 * handlers. Awake hooks up the listeners, and the first TransitionIn starts PhaseWatch, which asks
 * for a fresh status once the phase differs from _eventPhase. Status and history messages end in
 * OnGuildSiegeStatusUpdated, which re-reads event and status from the siege manager and switches
 * on the parts that fit the phase, the player's role and participation. Status, join and deck
 * requests turn touch input off and give it back when they finish.
 */
#include "guild/GuildSiegeSceneController.h"

#include "collection/DeckSelectPopup.h"

#include "battle/AutoBattleListNeighbours.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/SLog.h"
#include "engine/Templates.h"
#include "guild/GuildManager.h"
#include "guild/GuildMatchRankings.h"
#include "guild/GuildSiegeIslandPopup.h"
#include "guild/GuildSiegePanels.h"
#include "guild/GuildSiegeViews.h"
#include "guild/SiegeIslandsSelectPopup.h"
#include "records/ServiceEventData.h"
#include "records/ServiceGuildData.h"
#include "records/ServiceSiegeStatusData.h"
#include "records/TutorialStepData.h"
#include "state/DeckManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/TScreenNames.h"

namespace {

// An unset handle is skipped, so callers such as HideAll can list part after part without testing
// each one.
void Activate(const engine::Handle<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Takes a handle to a component and switches the game object it sits on. A Handle<GameObject> goes
// to the plain overload above, which wins over a template, so both kinds of handle share one call
// form.
template <class T>
void Activate(const engine::Handle<T>& component, bool active) {
    if (component) component->gameObject().SetActive(active);
}

// The parent of a name text: the code shows and hides the whole name plate.
void ActivateParent(const engine::Handle<engine::Label>& label, bool active) {
    if (label && label->gameObject().parent()) label->gameObject().parent()->SetActive(active);
}

// A request that turns input off has to turn it on again itself: RefreshRoutine does so at its
// end, the join and deck requests in their callbacks. A new early exit between the two calls would
// leave the screen deaf to touches.
void Touch(bool enabled) {
    if (ScreenManager* screens = Managers::Screen()) screens->TouchEnabled(enabled);
}

bool IsAfterBattle(TSiegePhase phase) {
    return phase == TSiegePhase::Scoring || phase == TSiegePhase::Ended;
}

// A popup of another feature by its template name; null (logged) while it is not there.
Popup* LoadByName(const std::string& name) {
    PopupManager* popups = Managers::Popup();
    if (!popups) return nullptr;
    // Registration is checked before loading, so an unknown name ends in a log line and a null
    // that the caller can test.
    if (!engine::Templates::IsRegistered(name)) {
        SLog::Manager::Warn("GuildSiegeSceneController | " + name + " is not available");
        return nullptr;
    }
    return popups->Load<Popup>(name);
}

}  // namespace

// Listeners are registered with the component's lifetime watch because several of the lambdas
// capture this and must not run once the component is gone.
void GuildSiegeSceneController::Awake() {
    const engine::LifetimeWatch watch = Watch();
    Messenger::AddListener<>("SCREEN_TRANSITION_IN", watch, [this] {
        Touch(false);
        TransitionIn();
    });
    Messenger::AddListener<>("SCREEN_TRANSITION_OUT", watch, [] { Touch(false); });
    Messenger::AddListener<>("SCREEN_INITIALIZED", watch, [this] {
        Touch(true);
        Messenger::Broadcast("SCENE_READY");
        // A screen loaded without a transition hears no transition-in: the watch starts here then.
        TransitionIn();
    });
    // A history update needs the full redraw as well: the result view takes its rank trend from
    // the siege history.
    Messenger::AddListener<>("GUILD_SIEGE_STATUS_UPDATED", watch, [this] { OnGuildSiegeStatusUpdated(); });
    Messenger::AddListener<>("GUILD_SIEGE_HISTORY_UPDATED", watch, [this] { OnGuildSiegeStatusUpdated(); });
    Messenger::AddListener<>("BACK_BUTTON_PRESSED", watch, [this] { GoBack(); });
    Messenger::AddListener<Quobbly::Data::TutorialAction>(
        "TUTORIAL_ACTION", watch, [this](const Quobbly::Data::TutorialAction& action) { OnTutorialAction(action.Name()); });
}

// Starts with the parts hidden; they come on only when OnGuildSiegeStatusUpdated finds both an
// event and a status.
void GuildSiegeSceneController::Start() {
    HideAll();
    Activate(PopupButtons, false);
    if (PopupManager* popups = Managers::Popup()) {
        _islandPopup = popups->Load<GuildSiegeIslandPopup>();
        // One island popup serves all islands. It has to survive being hidden, because
        // OnIslandClick fills and shows this same instance again instead of loading a new one.
        if (_islandPopup) _islandPopup->DontDestroyOnHide = true;
    }
    GuildSiegeManager* sieges = Managers::GuildSiege();
    if (const auto event = sieges ? sieges->SiegeEvent() : nullptr) sieges->MarkGuildSiegeAsSeen(event->EventID);
}

// Wipes what the previous phase left on screen, so the redraw only has to switch parts on. A part
// that is shown in some phases only belongs in this list, or must be hidden by the redraw itself,
// as JoinPic and the name plates are.
void GuildSiegeSceneController::HideAll() {
    Activate(CurrentMatchDisplay, false);
    Activate(VictoryDefeat, false);
    Activate(OpponentWaitingText, false);
    Activate(OfficerWaitingText, false);
    Activate(EnergyBar, false);
    Activate(JoinButton, false);
    Activate(PlayerIslandsContainer, false);
    Activate(OpponentIslandsContainer, false);
    Activate(ChangeButton, false);
    Activate(PlayerRankingsTab, false);
    Activate(OpponentRankingsTab, false);
}

// Rebuilds the whole screen from the manager's current records instead of patching the old
// picture, so it can run any number of times and in any phase. Without an event or a status it
// stops after hiding, and _eventPhase keeps its former value.
void GuildSiegeSceneController::OnGuildSiegeStatusUpdated() {
    HideAll();
    Activate(PopupButtons, false);
    Activate(JoinPic, false);
    const GuildManager* guilds = Managers::Guild();
    const bool canManage = guilds && (guilds->PlayerIsOfficer() || guilds->PlayerIsLeader());
    GuildSiegeManager* sieges = Managers::GuildSiege();
    _eventData = sieges ? sieges->SiegeEvent() : nullptr;
    _siegeData = sieges ? sieges->SiegeStatus() : nullptr;
    if (!_eventData || !_siegeData) return;
    Activate(CurrentMatchDisplay, true);
    // The two zeros are point changes: with none to hold back, the display shows the totals as
    // they stand.
    CurrentMatchDisplay->initialize(_eventData, _siegeData, 0, 0);
    Activate(PopupButtons, true);
    // Storing the phase here also tells CheckPhase that this phase is already drawn, so the next
    // check does not ask for the status again.
    _eventPhase = sieges->GetSiegePhase();
    ActivateParent(PlayerGuildName, false);
    ActivateParent(OppGuildName, false);
    const bool participating = _siegeData->IsParticipating;
    if (_eventPhase == TSiegePhase::OptIn || _eventPhase == TSiegePhase::Matchmaking) {
        ActivateParent(PlayerGuildName, true);
        if (PlayerGuildName) PlayerGuildName->SetText(guilds && guilds->Guild ? guilds->Guild->Name : std::string());
        if (PlayerGuildFlag) PlayerGuildFlag->SetSpriteName(siegeviews::PlayerBadge());
        // An opponent ID of 0 means that no rival is known yet, so the rival's name plate stays
        // hidden.
        if (participating && _siegeData->OpponentGuildID != 0) {
            ActivateParent(OppGuildName, true);
            if (OppGuildName) OppGuildName->SetText(_siegeData->OpponentGuildName);
            if (OppGuildFlag) OppGuildFlag->SetSpriteName(siegeviews::Badge(_siegeData->OpponentGuildIcon));
        }
    }
    if (IsAfterBattle(_eventPhase)) {
        if (participating && VictoryDefeat) {
            Activate(VictoryDefeat, true);
            VictoryDefeat->Init(*_siegeData);
        }
    } else if (_eventPhase == TSiegePhase::OptIn && !participating) {
        // Only officers and the leader can enter the guild, so other members get the waiting text
        // in place of the button.
        Activate(canManage ? JoinButton : OfficerWaitingText, true);
        Activate(JoinPic, true);
    } else if (participating) {
        // Islands must know that the battle is not on, because one with zero health is then not
        // marked as defeated.
        const bool isPrep = _eventPhase != TSiegePhase::Battle;
        Activate(PlayerIslandsContainer, true);
        // View i shows location i, and the shorter list ends the loop: with 5 views and 3
        // locations, views 3 and 4 are left as they were.
        for (std::size_t i = 0; i < PlayerIslands.size() && i < _siegeData->Locations.size(); ++i)
            if (PlayerIslands[i]) PlayerIslands[i]->Init(_siegeData->Locations[i], false, isPrep);
        Activate(EnergyBar, true);
        if (EnergyBar) {
            EnergyBar->MaxValue(static_cast<float>(_siegeData->MaxAttacks));
            EnergyBar->Value(static_cast<float>(_siegeData->NumAttacks));
            if (EnergyBar->progressText)
                EnergyBar->progressText->SetText(std::to_string(_siegeData->NumAttacks) + "/" +
                                                 std::to_string(_siegeData->MaxAttacks));
        }
        Activate(DeckButton, true);
        if (_siegeData->IsMatched) {
            Activate(OpponentIslandsContainer, true);
            for (std::size_t i = 0; i < OpponentIslands.size() && i < _siegeData->EnemyLocations.size(); ++i)
                if (OpponentIslands[i]) OpponentIslands[i]->Init(_siegeData->EnemyLocations[i], true, isPrep);
        } else {
            Activate(OpponentWaitingText, true);
        }
        if (_eventPhase != TSiegePhase::Battle && canManage) Activate(ChangeButton, true);
    }
    if (!participating) {
        Activate(JoinPic, true);
        // Asked for once per controller. A history update comes back into this method, so without
        // the flag each redraw could start another request; it is set before the routine starts
        // for the same reason.
        if (!_historyUpdated) {
            _historyUpdated = true;
            engine::Routine history = sieges->GetGuildSiegeHistory();
            if (history.IsValid()) StartCoroutine(std::move(history));
        }
    }
    // During the battle the tabs are for participants only; in Scoring and Ended they show for
    // guilds that stayed out too.
    if ((_eventPhase == TSiegePhase::Battle && participating) || IsAfterBattle(_eventPhase)) {
        Activate(PlayerRankingsTab, true);
        Activate(OpponentRankingsTab, true);
    }
}

// Reached from both the transition message and the initialized message. Input is enabled each
// time, but watching_ lets only the first call go on, otherwise two phase watches would run side
// by side.
void GuildSiegeSceneController::TransitionIn() {
    Touch(true);
    if (watching_) return;
    watching_ = true;
    GuildSiegeManager* sieges = Managers::GuildSiege();
    if (sieges && sieges->SiegeHistory().empty()) {
        engine::Routine history = sieges->GetGuildSiegeHistory();
        if (history.IsValid()) StartCoroutine(std::move(history));
    }
    StartCoroutine(PhaseWatch());
}

void GuildSiegeSceneController::CheckPhase() {
    const GuildSiegeManager* sieges = Managers::GuildSiege();
    const TSiegePhase phase = sieges ? sieges->GetSiegePhase() : TSiegePhase::None;
    const PopupManager* popups = Managers::Popup();
    // While a popup is open the change is not recorded, so it is still seen as a change on the
    // first check after the popup closes.
    if (phase == _eventPhase || (popups && popups->popupIsOpen())) return;
    // Stored before the refresh starts, since RefreshRoutine reads it to recognise Over and the
    // next check would otherwise start a second refresh for the same change.
    _eventPhase = phase;
    RefreshSiegeStatus();
}

// Checks first and waits afterwards. _eventPhase begins as None, so unless a redraw has already
// set it, the first pass refreshes at once for any other phase.
engine::Routine GuildSiegeSceneController::PhaseWatch() {
    while (true) {
        CheckPhase();
        co_yield engine::WaitForSeconds(1.0);
    }
}

void GuildSiegeSceneController::RefreshSiegeStatus() {
    StartCoroutine(RefreshRoutine());
}

// Fetches only; the drawing is left to the update messages. The loading popup is kept as a handle
// because it may be gone by the time the waits are over, and it is tested before hiding.
engine::Routine GuildSiegeSceneController::RefreshRoutine() {
    ++refreshes_;
    Touch(false);
    PopupManager* popups = Managers::Popup();
    const engine::Handle<Popup> loading(popups ? popups->Loading("", {}, {}, true, false) : nullptr);
    // Once the siege is over, the challenge list is updated first and the status requested only
    // after that has finished.
    if (_eventPhase == TSiegePhase::Over) {
        if (IAutoBattleListEvents* events = IAutoBattleListEvents::Current()) {
            engine::Task<void> update = events->UpdateCyclingChallenges(destroyCancellationToken());
            co_yield update;
        }
    }
    GuildSiegeManager* sieges = Managers::GuildSiege();
    if (sieges) {
        engine::Routine status = sieges->GetGuildSiegeStatus();
        if (status.IsValid()) co_yield std::move(status);
    }
    Touch(true);
    if (loading) loading->Hide();
}

void GuildSiegeSceneController::OnOptInClick() {
    GuildSiegeManager* sieges = Managers::GuildSiege();
    if (!sieges) return;
    Touch(false);
    PopupManager* popups = Managers::Popup();
    const engine::Handle<Popup> loading(popups ? popups->Loading("", {}, {}, false, false) : nullptr);
    // The callback holds the loading handle by value and not this, so it can still release input
    // and hide the popup if the screen has been left meanwhile.
    sieges->JoinGuildSiege([loading](GameServiceResponse&) {
        Touch(true);
        if (loading) loading->Hide();
    });
}

void GuildSiegeSceneController::OnIslandClick(GuildSiegeIsland& island) {
    // Setting up a popup that is showing would take it off the screen while it counts as shown.
    if (!_islandPopup || _islandPopup->State != Popup::TState::Hidden) return;
    _islandPopup->Init(_eventData, island.LocationData, island.IsOpponent);
    _islandPopup->Show();
}

void GuildSiegeSceneController::ShowIslandSelectPopup() {
    PopupManager* popups = Managers::Popup();
    SiegeIslandsSelectPopup* popup = popups ? popups->Load<SiegeIslandsSelectPopup>() : nullptr;
    if (!popup) return;
    popup->Init(_siegeData);
    popup->Show();
}

void GuildSiegeSceneController::ShowSelectDeckPopup() {
    const DeckManager* decks = Managers::Deck();
    if (!decks) return;
    // The choice arrives later through a callback that uses this, so the watch is copied into it
    // and asked first; a choice made after the screen is gone is dropped.
    const engine::LifetimeWatch alive = Watch();
    DeckSelectPopup::ShowChooseOnly(
        decks->CurrentSiegeDefenseDeckID(),
        Quobbly::Utils::LocalizationUtil::LocalizeUI("Guild Siege") + " " +
            Quobbly::Utils::LocalizationUtil::LocalizeUI("Defense Deck Selection"),
        false, [this, alive](int chosen) {
            if (alive.Alive()) OnDeckChosen(chosen);
        });
}

void GuildSiegeSceneController::OnDeckChosen(int selectedDeckID) {
    DeckManager* decks = Managers::Deck();
    // Picking the deck that already defends sends no request.
    if (!decks || selectedDeckID == decks->CurrentSiegeDefenseDeckID()) return;
    // The deck manager answers nothing for a deck it does not hold: no loading would ever hide.
    if (!decks->GetDeckByID(selectedDeckID)) {
        SLog::Manager::Warn("GuildSiegeSceneController | deck " + std::to_string(selectedDeckID) + " is not held");
        return;
    }
    Touch(false);
    PopupManager* popups = Managers::Popup();
    const engine::Handle<Popup> loading(popups ? popups->Loading("", {}, {}, true, false) : nullptr);
    decks->SetSiegeDefenseDeck(selectedDeckID, [loading](auto&&...) {
        if (loading) loading->Hide();
        Touch(true);
    });
}

void GuildSiegeSceneController::ShowHistoryPopup() {
    PopupManager* popups = Managers::Popup();
    GuildSiegeHistoryPopup* popup = popups ? popups->Load<GuildSiegeHistoryPopup>() : nullptr;
    if (!popup) return;
    popup->Init();
    popup->Show();
}

namespace {
// The opener is a static inside a function, built on first use, so it can be installed before any
// controller exists. It is shared by all controllers, and until one is set it is empty and
// ShowInfoPopup loads the popup by name.
GuildSiegeSceneController::InfoPopupOpener& InfoOpener() {
    static GuildSiegeSceneController::InfoPopupOpener opener;
    return opener;
}
}  // namespace

void GuildSiegeSceneController::SetInfoPopupOpener(InfoPopupOpener opener) {
    InfoOpener() = std::move(opener);
}

void GuildSiegeSceneController::ShowInfoPopup(int tab) {
    const GuildSiegeManager* sieges = Managers::GuildSiege();
    const auto event = sieges ? sieges->SiegeEvent() : nullptr;
    if (InfoOpener()) {
        // The opener is never called without an event. The route by name below does not need one,
        // and there the tab goes only into the log.
        if (!event) {
            SLog::Manager::Warn("GuildSiegeSceneController | no siege event to show the details of");
            return;
        }
        _infoPopup = InfoOpener()(event, tab);
        return;
    }
    Popup* popup = LoadByName(kEventInfoPopup);
    if (!popup) return;
    SLog::Manager::Info("GuildSiegeSceneController | event info on tab " + std::to_string(tab));
    popup->Init();
    popup->Show();
    _infoPopup = popup;
}

void GuildSiegeSceneController::ShowRewardsPopup() {
    ShowInfoPopup(4);
}

void GuildSiegeSceneController::ShowEventPopup() {
    ShowInfoPopup(1);
}

void GuildSiegeSceneController::ShowMatchRankings(bool opponent) {
    const GuildSiegeManager* sieges = Managers::GuildSiege();
    engine::GameObject* tab = opponent ? OpponentRankingsTab.get() : PlayerRankingsTab.get();
    _rankingsPopup =
        GuildMatchRankings::Open(sieges ? sieges->SiegeEvent() : nullptr, opponent, tab, GuildMatchType::Siege);
}

void GuildSiegeSceneController::ShowMatchRankings() {
    ShowMatchRankings(false);
}

void GuildSiegeSceneController::ShowOpponentMatchRankings() {
    ShowMatchRankings(true);
}

void GuildSiegeSceneController::ShowSiegeTutorial() {
    if (TutorialManager* tutorials = Managers::Tutorial()) tutorials->ActivateTutorial(kSiegeTutorial);
}

void GuildSiegeSceneController::OnTutorialAction(const std::string& name) {
    // Tutorial actions of other names also arrive here and are ignored.
    if (name != "showSiegeIntro") return;
    PopupManager* popups = Managers::Popup();
    GuildSiegeIntroPopup* popup = popups ? popups->Load<GuildSiegeIntroPopup>() : nullptr;
    if (!popup) return;
    popup->Init();
    popup->Show();
}

void GuildSiegeSceneController::GoBack() {
    if (ScreenManager* screens = Managers::Screen()) screens->NavigateTo(TScreen::Home);
}
