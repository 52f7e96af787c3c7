// The rumble screen's update animation after each status reply, and its tap handlers.
#include <string>

#include "assets/AssetPrefab.h"
#include "assets/AudioManager.h"
#include "collection/DeckSelectPopup.h"
#include "collection/IncompleteDeckPopup.h"
#include "core/AbstractManagers.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "engine/Tween.h"
#include "engine/TweenFlow.h"
#include "engine/TweenTo.h"
#include "events/EventInfoPopup.h"
#include "guild/GuildWarManager.h"
#include "guild/war/GuildMatchRankingsPopup.h"
#include "guild/war/GuildWarEnergyBar.h"
#include "guild/war/GuildWarMatchDisplay.h"
#include "guild/war/GuildWarMatchResultPopup.h"
#include "guild/war/GuildWarSceneController.h"
#include "guild/war/GuildWarSceneParts.h"
#include "net/ServiceBasicData.h"
#include "net/TimeManager.h"
#include "records/ServiceEventData.h"
#include "records/ServiceGuildWarData.h"
#include "responses/HeaderResponses.h"
#include "state/DeckManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/EditDeckPopup.h"
#include "ui/Fader.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

// The result popup for the match, shown; its hide sets the flag after running the action.
GuildWarMatchResultPopup* ShowResultPopup(std::shared_ptr<const ServiceGuildWarMatchData> match,
                                          std::shared_ptr<const ServiceEventData> event, std::shared_ptr<bool> hidden,
                                          std::function<void()> onHidden = {}) {
    PopupManager* popups = Managers::Popup();
    auto* popup = popups ? popups->Load<GuildWarMatchResultPopup>(GuildWarMatchResultPopup::kTemplate) : nullptr;
    if (!popup) {
        // With no popup there will be no hide, so the action runs and the flag is set here.
        // Otherwise the routine waiting on the flag would never go on.
        if (onHidden) onHidden();
        *hidden = true;
        return nullptr;
    }
    popup->Init(std::move(match), std::move(event));
    // The action runs before the flag is set, so whatever it stores is in place when the waiting
    // routine resumes.
    popup->setOnHide([hidden, onHidden](Popup&) {
        if (onHidden) onHidden();
        *hidden = true;
    });
    popup->Show();
    return popup;
}

}  // namespace

using namespace guildwarscene;

// Compares the current match with what GuildWarManager remembers as last seen and picks one of two
// paths. If the display already shows this match and the rumble still runs, the display is
// refreshed in place. Otherwise a result or announcement popup may come first, then the cliffs
// move out, the display changes and they move in again. Both paths end with the points animation,
// the explosions, a tutorial if one is due, and touch enabled.
engine::Routine GuildWarSceneController::AnimateGuildWarUpdate() {
    _isAnimating = true;
    StopExplosions();
    GuildWarManager* war = Managers::GuildWar();
    const std::shared_ptr<const ServiceEventData> event = war ? war->CurrentGuildWar() : nullptr;
    const std::shared_ptr<ServiceGuildWarData> data = event ? event->GuildWarData : nullptr;

    // With no match to show, the cliffs and the top bar still move in, the bar by -2.5 + 0.5 =
    // -2.0 in all. The routine ends without setting _displayInitialized, so a later update that
    // has a match still does the first-time set-up.
    if (!event || !data || !data->CurrentMatch) {
        if (event && !data) SLog::Manager::Warn("GuildWarSceneController | the rumble record has no war data");
        if (CurrentMatchDisplay) CurrentMatchDisplay->SetInactive();
        MoveCliffs("moveIn");
        PlayMoveY(TopCenterUI.get(), -2.5f, 0.25, engine::Ease::InQuad);
        co_yield engine::WaitForSeconds(0.25);
        PlayMoveY(TopCenterUI.get(), 0.5f, 0.1, engine::Ease::OutQuad);
        co_yield engine::WaitForSeconds(0.1);
        co_yield engine::WaitForSeconds(1.0);
        touchEnabled(true);
        ++updatesFinished_;
        co_return;
    }
    // The local shared pointers keep the event, its data and the match alive across the waits
    // below, whatever the manager holds by then.
    const std::shared_ptr<ServiceGuildWarMatchData> match = data->CurrentMatch;

    // The time is read once, so the flags derived from it agree to the end of the routine, even if
    // a popup stays open past a match start or the rumble's end.
    const std::int64_t now = Now();
    const bool eventInProgress = now < event->EndTime;
    // A match is new while its ID differs from the remembered one, and no match is new once the
    // rumble has ended.
    const bool isNewMatch = eventInProgress && war->LastMatchID() != match->MatchID;
    const bool matchInProgress = eventInProgress && data->MatchStartTime < now;

    // The change is measured from the totals last seen: 12 remembered and 15 now gives 3. For a
    // new match the remembered totals belong to another match, so the change is set to 0.
    const int playerPointsChange = isNewMatch ? 0 : match->PlayerGuildKills - war->LastPlayerGuildPoints();
    const int opponentPointsChange = isNewMatch ? 0 : match->OpponentGuildKills - war->LastOpponentGuildPoints();

    // The first showing sets the bar up, loads the icons and sets the value directly. Later
    // updates animate to the new value in a coroutine that this routine does not wait for.
    if (EnergyBar) {
        if (_displayInitialized) {
            EnergyBar->StartCoroutine(EnergyBar->AnimateUpdate(data->Energy));
        } else {
            EnergyBar->initialize(data);
            for (const auto& icon : EnergyIcons)
                if (icon && data->EnergyAsset)
                    icon->LoadAsset(data->EnergyAsset, "Prefabs/", std::string(AssetPrefab::DefaultLoadingPath));
            EnergyBar->Value(static_cast<float>(data->Energy));
        }
    }

    // The two conditions need opposite values of matchInProgress, so at most one tutorial is due.
    // When one is, touch is not enabled until the end of the routine, so the player can't act
    // before the tutorial is triggered.
    const bool tutorial1Triggered = !matchInProgress && !TutorialComplete(RUMBLE_TUTORIAL_1_ID);
    const bool tutorial2Triggered = matchInProgress && !TutorialComplete(RUMBLE_TUTORIAL_2_ID);
    if (!tutorial1Triggered && !tutorial2Triggered) touchEnabled(true);

    // Three cases are told apart here: the match already on display, no running match, and a
    // running match not yet announced. A running match that was announced before but is not yet on
    // display falls through all three and goes straight to the transition.
    bool sameMatch = false;
    if (!isNewMatch && _displayInitialized && eventInProgress) {
        if (CurrentMatchDisplay)
            CurrentMatchDisplay->initialize(event, match, playerPointsChange, opponentPointsChange, false);
        co_yield nullptr;
        sameMatch = true;
    } else if (!matchInProgress) {
        // The result of an earlier match is shown and closed before the display changes to the
        // current state.
        if (auto last = war->GetLastUnviewedMatchResult()) {
            auto hidden = std::make_shared<bool>(false);
            ShowResultPopup(std::move(last), event, hidden);
            engine::WaitUntil closed = UntilSet(hidden);
            co_yield closed;
        }
    } else if (isNewMatch) {
        // The announcement reuses the result popup with an otherwise default record in which just
        // Result is set. The real match is not passed to it.
        auto announcement = std::make_shared<ServiceGuildWarMatchData>();
        announcement->Result = ServiceGuildWarMatchData::MATCH_RESULT_MISSED;
        auto hidden = std::make_shared<bool>(false);
        // Plain copies go into the closure, which runs when the popup hides. Until then nothing is
        // remembered, so another update before the popup closes still treats the match as new.
        const int matchID = match->MatchID;
        const int player = match->PlayerGuildKills;
        const int opponent = match->OpponentGuildKills;
        ShowResultPopup(std::move(announcement), event, hidden, [matchID, player, opponent] {
            if (GuildWarManager* wars = Managers::GuildWar()) {
                wars->SetLastMatchID(matchID);
                wars->SetLastPlayerGuildPoints(player);
                wars->SetLastOpponentGuildPoints(opponent);
            }
        });
        engine::WaitUntil closed = UntilSet(hidden);
        co_yield closed;
    }

    if (!sameMatch) {
        // On the first showing nothing has moved in yet, so there is nothing to move out and the
        // display is filled at once.
        if (!_displayInitialized) {
            if (CurrentMatchDisplay)
                CurrentMatchDisplay->initialize(event, match, playerPointsChange, opponentPointsChange, true);
            co_yield engine::WaitForSeconds(0.5);
        } else {
            MoveCliffs("moveOut");
            FadeSky(0);
            for (const auto& particles : _particleSystems)
                if (particles) particles->Stop();
            // The element that leaves is the one that does not fit the new state. It moves just
            // when it is the one on screen: by 0.5 - 5.5 = -5.0, which undoes the arrival of 5.5 -
            // 0.5 = 5.0 further down.
            engine::GameObject* leaving = matchInProgress ? WaitingText.get() : FightButtonGroup.get();
            if (leaving && leaving == _currentButtonOnScreen.get()) {
                PlayChainY(leaving, 0.5f, 0.1, engine::Ease::OutQuad, -5.5f, 0.25, engine::Ease::InQuad);
                _currentButtonOnScreen = {};
            }
            // The top bar leaves by -0.5 + 2.5 = +2.0 and comes back by -2.5 + 0.5 = -2.0. These
            // moves are relative, so the sums must cancel or the bar would drift with each update.
            PlayMoveY(TopCenterUI.get(), -0.5f, 0.1, engine::Ease::OutQuad);
            co_yield engine::WaitForSeconds(0.1);
            PlayMoveY(TopCenterUI.get(), 2.5f, 0.25, engine::Ease::InQuad);
            co_yield engine::WaitForSeconds(0.25);
            co_yield engine::WaitForSeconds(1.0);
            // The contents change after the cliffs have had 0.1 + 0.25 + 1.0 = 1.35 seconds to
            // move out, so the switch does not happen in view.
            if (CurrentMatchDisplay)
                CurrentMatchDisplay->initialize(event, match, playerPointsChange, opponentPointsChange, true);
            co_yield engine::WaitForSeconds(0.5);
        }

        if (TopCenterUI) TopCenterUI->SetActive(eventInProgress);
        if (BottomCenterUI) BottomCenterUI->SetActive(eventInProgress);
        if (isNewMatch && matchInProgress) PlaySound("GuildWar/stg_qorvane_vexmoor_battle_start");
        MoveCliffs("moveIn");
        FadeSky(1);
        engine::GameObject* arriving = matchInProgress ? FightButtonGroup.get() : WaitingText.get();
        // An element that is already on screen must not move again, since the relative move would
        // push it another 5.0 up.
        if (arriving && arriving != _currentButtonOnScreen.get()) {
            _currentButtonOnScreen = arriving;
            PlayChainY(arriving, 5.5f, 0.25, engine::Ease::InQuad, -0.5f, 0.1, engine::Ease::OutQuad);
        }
        const bool wide = IsUltraWide();
        // The tabs mirror each other in x. During a match they stand at 0.3 and -0.3, otherwise at
        // -0.5 and 0.5, or at -1.14 and 1.14 on an ultra-wide screen.
        MoveX(PlayerRankingsTab.get(), matchInProgress ? 0.3f : (wide ? -1.14f : -0.5f), 0.2);
        MoveX(OpponentRankingsTab.get(), matchInProgress ? -0.3f : (wide ? 1.14f : 0.5f), 0.2);
        PlayMoveY(TopCenterUI.get(), -2.5f, 0.25, engine::Ease::InQuad);
        co_yield engine::WaitForSeconds(0.25);
        PlayMoveY(TopCenterUI.get(), 0.5f, 0.1, engine::Ease::OutQuad);
        co_yield engine::WaitForSeconds(0.1);
        co_yield engine::WaitForSeconds(0.5);

        if (matchInProgress)
            for (const auto& particles : _particleSystems)
                if (particles) particles->Play();
        co_yield engine::WaitForSeconds(0.5);
    }

    // A gain on either side is enough to start the animation. The new totals are remembered before
    // it runs, so the next update measures from them even if this animation is cut short.
    if (playerPointsChange >= 1 || opponentPointsChange >= 1) {
        war->SetLastPlayerGuildPoints(match->PlayerGuildKills);
        war->SetLastOpponentGuildPoints(match->OpponentGuildKills);
        if (CurrentMatchDisplay) {
            // The coroutine runs on the display, and this routine waits on its handle until the
            // points have finished.
            engine::Routine points = CurrentMatchDisplay->animatePointsChange(playerPointsChange, opponentPointsChange);
            engine::RoutineHandle running = CurrentMatchDisplay->StartCoroutine(std::move(points));
            co_yield running;
        }
    }

    if (!eventInProgress)
        Message(event->HasClaimed ? LocalizationUtil::LocalizeMessage("Rumble has ended. You've already claimed the rewards.",
                                                                      "Guild Rumble Ended And Rewards Claimed Message")
                                  : LocalizationUtil::LocalizeMessage("Rumble has ended. Rewards will be distrubuted shortly.",
                                                                      "Guild Rumble Ended Message"));
    // From here on, updates take the in-place path for the same match and the full move out and in
    // for a changed state.
    _displayInitialized = true;
    _isAnimating = false;
    StartExplosions(0);
    if (TutorialManager* tutorials = Managers::Tutorial()) {
        if (tutorial1Triggered && !TutorialActive()) {
            tutorials->EventTriggered("guildWarWaitingForMatch");
        } else if (tutorial2Triggered && !TutorialActive()) {
            // A match is already running, so the waiting tutorial no longer fits. It is completed
            // here so that it does not come up in a later wait.
            tutorials->AutoCompleteTutorial(RUMBLE_TUTORIAL_1_ID);
            tutorials->EventTriggered("guildWarMatchInProgress");
        }
    }
    // This covers the updates in which a due tutorial kept touch from being enabled earlier.
    touchEnabled(true);
    ++updatesFinished_;
}

// Checks run from cheapest to last resort: war data, energy, a complete deck, then the request.
// With 0 energy the tap explains energy instead of fighting. Touch goes off while the request runs
// and comes back on if it is refused or not sent; on success the screen navigates to combat with
// touch still off.
void GuildWarSceneController::OnFight() {
    const auto event = Managers::GuildWar() ? Managers::GuildWar()->CurrentGuildWar() : nullptr;
    if (!event || !event->GuildWarData) return;
    if (event->GuildWarData->Energy == 0) {
        EnergyTap();
        return;
    }
    if (IncompleteDeckPopup::ShowIfDeckIsIncomplete()) return;
    touchEnabled(false);
    PopupManager* popups = Managers::Popup();
    engine::Handle<Popup> loading(popups ? popups->Loading(LocalizationUtil::LocalizeUI("Loading...", "Loading..."), {}, {},
                                                           false, false, 100.0f)
                                         : nullptr);
    // The reply may come after this screen is gone. The loading popup does not belong to the
    // screen, so it is hidden before the watch is tested, and members are used just after that
    // test.
    const engine::LifetimeWatch alive = Watch();
    const bool sent = Managers::GuildWar()->FightGuildWar([this, alive, loading](FightGuildWarResponse& reply) {
        if (loading) loading->Hide();
        if (!alive.Alive()) return;
        if (reply.Response && reply.Response->Result) {
            if (ScreenManager* screens = Managers::Screen()) screens->NavigateTo(TScreen::Combat);
            return;
        }
        touchEnabled(true);
        Message(reply.Response ? reply.Response->ResultMessage() : std::string());
    });
    // This path does its own clean-up: the loading popup is hidden and touch comes back without
    // relying on the reply callback.
    if (!sent) {
        if (loading) loading->Hide();
        touchEnabled(true);
    }
}

void GuildWarSceneController::EnergyTap() {
    Message(LocalizationUtil::LocalizeMessage("Energy refreshes with each match.", "Guild Rumble Energy Message"));
}

// The match must have started, but unlike MatchInProgress the end time is not checked, so the
// rankings still open after the rumble is over.
void GuildWarSceneController::OpenRankings(bool opponent) {
    const auto event = Managers::GuildWar() ? Managers::GuildWar()->CurrentGuildWar() : nullptr;
    if (!event || !event->GuildWarData || !(event->GuildWarData->MatchStartTime < Now())) return;
    Popup* popup = GuildMatchRankingsPopup::Open(event, opponent,
                                                 opponent ? OpponentRankingsTab.get() : PlayerRankingsTab.get(),
                                                 GuildMatchType::War);
    // The cast gives null if no popup was opened or it is of another type, which leaves the handle
    // empty.
    _rankingsPopup = dynamic_cast<GuildMatchRankingsPopup*>(popup);
}

void GuildWarSceneController::ShowMatchRankings() {
    OpenRankings(false);
}

void GuildWarSceneController::ShowOpponentMatchRankings() {
    OpenRankings(true);
}

// Serves both the event button and the rewards button. With withFight set, the popup gets a fight
// action and opens on Rankings; without it, it opens on Rewards. With no current war a message is
// shown and null is returned.
Popup* GuildWarSceneController::OpenInfoPopup(bool withFight) {
    const auto event = Managers::GuildWar() ? Managers::GuildWar()->CurrentGuildWar() : nullptr;
    if (!event) {
        Message(LocalizationUtil::LocalizeMessage("Available once the Rumble begins.", "Available Once Rumble Begins Message"));
        return nullptr;
    }
    PopupManager* popups = Managers::Popup();
    EventInfoPopup* popup = popups ? popups->Load<EventInfoPopup>(EventInfoPopup::kTemplate) : nullptr;
    if (!popup) return nullptr;
    if (withFight) {
        // The details popup fights through this screen: it closes first, then the screen's own fight runs.
        const engine::LifetimeWatch alive = Watch();
        const engine::Handle<EventInfoPopup> shown(popup);
        popup->SetOnFight([this, alive, shown] {
            if (shown) shown->Hide();
            if (alive.Alive()) OnFight();
        });
    }
    // The details popup reads the record and keeps it; the manager holds the same one.
    popup->Init(std::const_pointer_cast<ServiceEventData>(event));
    popup->Show();
    popup->SelectTab(withFight ? EventInfoPopup::PopupTabs::Rankings : EventInfoPopup::PopupTabs::Rewards);
    _infoPopup = popup;
    return popup;
}

void GuildWarSceneController::ShowEventPopup() {
    OpenInfoPopup(true);
}

void GuildWarSceneController::ShowRewardsPopup() {
    OpenInfoPopup(false);
}

// The deck is changed when the popup hides, not when a deck is tapped. The ID in use at opening is
// captured, so closing with the same deck selected sends nothing.
void GuildWarSceneController::ShowSelectDeckPopup() {
    DeckManager* decks = Managers::Deck();
    PopupManager* popups = Managers::Popup();
    if (!decks || !popups) return;
    auto* popup = popups->Load<DeckSelectPopup>(DeckSelectPopup::kTemplate);
    if (!popup) return;
    const int current = decks->CurrentRumbleDefenseDeckID();
    popup->Init(current, LocalizationUtil::LocalizeUI("rumbles") + " " + LocalizationUtil::LocalizeUI("Defense Deck Selection"),
                false);
    _deckPopup = popup;
    const engine::LifetimeWatch alive = Watch();
    popup->setOnHide([this, alive, current](Popup& hidden) {
        auto* chosen = dynamic_cast<DeckSelectPopup*>(&hidden);
        if (!alive.Alive() || !chosen || chosen->SelectedDeckID() == current) return;
        DeckManager* deckManager = Managers::Deck();
        // The manager sends nothing (and never answers) for a deck it does not hold.
        if (!deckManager || !deckManager->GetDeckByID(chosen->SelectedDeckID())) return;
        // Touch stays off until the manager answers. The callback accepts any arguments and does
        // not look at them, so success and failure both hide the loading popup and enable touch.
        touchEnabled(false);
        PopupManager* loadingPopups = Managers::Popup();
        engine::Handle<Popup> loading(loadingPopups ? loadingPopups->Loading("", {}, {}, true, false) : nullptr);
        deckManager->SetRumbleDefenseDeck(chosen->SelectedDeckID(), [this, alive, loading](auto&&...) {
            if (loading) loading->Hide();
            if (alive.Alive()) touchEnabled(true);
        });
    });
    popup->Show();
}

// The deck editor opens on its own: the screen keeps no handle to it and does not react when it
// closes.
void GuildWarSceneController::OnSwapDeck() {
    PopupManager* popups = Managers::Popup();
    EditDeckPopup* popup = popups ? popups->Load<EditDeckPopup>(EditDeckPopup::kTemplate) : nullptr;
    if (!popup) return;
    popup->Init();
    popup->Show();
}
