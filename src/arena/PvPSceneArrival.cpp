// The arena screen's arrival: the leader unlock, quests, brawl milestones, the panel's entrance and
// at most one start-up popup, with the post-battle suggestion the battle asked for.
#include <string>

#include "arena/PvPSceneController.h"
#include "arena/PvPSceneParts.h"
#include "battle/AutoBattleButton.h"
#include "battle/PostBattleSuggestionPopup.h"
#include "campaign/AchievementManager.h"
#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "engine/TweenTo.h"
#include "events/LTEManager.h"
#include "records/ServiceConfigData.h"
#include "records/ServiceEventData.h"
#include "records/ServiceStoreItemData.h"
#include "state/DeckManager.h"
#include "state/ItemManager.h"
#include "state/PlayerManager.h"
#include "store/AdCratePopup.h"
#include "ui/OutOfItemPopup.h"
#include "ui/Popup.h"
#include "ui/RateUs5StarPopup.h"

using namespace pvpscene;

// Started by SCREEN_INITIALIZED. Each step waits for the one before, so the unlock, the quests,
// the milestones and the panel's entrance do not overlap. Touch is off from the first line and
// comes back at the end, unless a tutorial is running then.
engine::Routine PvPSceneController::StartRoutine() {
    TouchEnabled(false);
    if (_autoBattleButton) _autoBattleButton->gameObject().SetActive(false);
    DeckManager* decks = Managers::Deck();
    // Read before the unlock is shown, so the tutorial check further down uses the value as it
    // stood on arrival.
    const int unlocked = decks ? decks->UnlockedCommanderID : 0;
    // Nothing() stands in when there is no manager, so that there is a routine to wait on in
    // either case.
    engine::RoutineHandle step = StartCoroutine(decks ? decks->ShowLeaderUnlock({}) : Nothing());
    co_yield step;

    // The answer is kept because a lost streak is cleared later, once the panel has risen into
    // view.
    const bool winStreakLost = RefreshWinStreak();
    engine::WaitForSeconds settle(0.2);
    co_yield settle;

    if (!TutorialComplete(PVP_TUTORIAL_2_ID) && unlocked > 0) RaiseTutorialEvent("newLeaderUnlocked");
    // Quests and milestone rewards are left out during a tutorial. EndTutorial shows the completed
    // quests afterwards.
    if (!TutorialActive()) {
        AchievementManager* quests = Managers::Achievement();
        step = StartCoroutine(quests ? quests->ShowCompletedAchievements() : Nothing());
        co_yield step;
        LTEManager* events = Managers::Events();
        step = StartCoroutine(
            events ? events->ShowCompleteMilestoneRewards(ServiceEventData::EVENT_TYPE_BRAWL, false)
                   : Nothing());
        co_yield step;
    }

    if (_autoBattleButton) _autoBattleButton->gameObject().SetActive(true);
    if (_opponentPanel) {
        // FirstRun lowered the panel by kPanelDrop. This relative move overshoots its resting
        // place by 0.5 and the next one takes 0.5 back, so the sum is zero. A change to either
        // amount leaves the panel off its place.
        auto up = engine::TweenTo::LocalPosition(_opponentPanel->transform(), engine::Axis::Y,
                                                 kPanelDrop + 0.5f, 0.25, engine::Ease::InQuad);
        up->SetRelative(true);
        up->SetTarget(*_opponentPanel);
        up->Play();
    }
    // The tweens run by themselves, so the waits must match their lengths of 0.25 and 0.1 seconds.
    // A shorter wait would start the second move while the first still runs.
    engine::WaitForSeconds rise(0.25);
    co_yield rise;
    if (_opponentPanel) {
        auto down = engine::TweenTo::LocalPosition(_opponentPanel->transform(), engine::Axis::Y, -0.5f, 0.1,
                                                   engine::Ease::OutQuad);
        down->SetRelative(true);
        down->SetTarget(*_opponentPanel);
        down->Play();
    }
    engine::WaitForSeconds settleDown(0.1);
    co_yield settleDown;

    if (winStreakLost) ClearWinStreak();

    if (!TutorialActive()) {
        const bool platinumTutorial = !TutorialComplete(PVP_TUTORIAL_3_ID) && _isPlatinumRank;
        // With a popup to show, the platinum tutorial event waits until that popup hides, so the
        // two do not compete for the screen. Without one it is raised at once.
        if (Popup* popup = PickStartPopup()) {
            if (platinumTutorial)
                popup->OnHideEvent.push_back([](Popup&) { RaiseTutorialEvent("platinumLevelReached"); });
            popup->Show();
        } else if (platinumTutorial) {
            RaiseTutorialEvent("platinumLevelReached");
        }
    }

    // Asked again because the events raised above can start a tutorial. Touch is then left off
    // here, and EndTutorial turns it on.
    if (!TutorialActive()) TouchEnabled(true);
    // Set before the broadcast, so a listener that checks the flag already finds it true.
    sceneReady_ = true;
    Messenger::Broadcast("SCENE_READY");
}

// Returns the first popup that applies, initialised but not shown, or null. The platinum welcome
// goes first, then the ad crate, then the post-battle prompt. A welcome or crate that can't be
// loaded falls through to the next choice.
Popup* PvPSceneController::PickStartPopup() {
    PlayerManager* player = Managers::Player();
    const ScreenManager* screens = Managers::Screen();
    // Must be a named local, since params is a reference and may refer to it for the rest of the
    // method.
    const ScreenManager::ScreenParameters none;
    const ScreenManager::ScreenParameters& params =
        screens && screens->ScreenParams() ? *screens->ScreenParams() : none;

    if (_isPlatinumRank && player && engine::PlayerPrefs::GetInt(kPlatinumPopupKey, 0) == 0) {
        // Saved before the popup loads, so the welcome is tried once and not again on later
        // visits, even if loading fails.
        player->SaveIntPlayerPref(kPlatinumPopupKey, 1);
        if (PlatinumWelcomePopup* welcome = LoadPopup<PlatinumWelcomePopup>()) {
            welcome->Init();
            return welcome;
        }
    }
    if (auto crate = params.find("SHOW_AD_CRATE"); crate != params.end()) {
        const ItemManager* items = Managers::Items();
        // Text that gives no id leaves the item null, and the search goes on to the prompt.
        const std::optional<int> id = ParseID(crate->second);
        const auto item = items && id ? items->GetItem(*id) : nullptr;
        if (item)
            if (AdCratePopup* popup = LoadPopup<AdCratePopup>()) return &popup->Init(item);
    }
    if (auto prompt = params.find("POPUP_PROMPT"); prompt != params.end()) {
        // A rating request takes the place of the suggestion when both are due.
        if (Popup* rate = CheckRateUsPopup()) return rate;
        const std::string action = SuggestionAction(prompt->second);
        if (action.empty()) return nullptr;
        PostBattleSuggestionPopup* suggestion = LoadPopup<PostBattleSuggestionPopup>();
        if (!suggestion) return nullptr;
        suggestion->Init(action, false);
        // The prompt is copied into the action, which runs on a later tap and can't rely on the
        // screen parameters still being there.
        suggestion->setOnAction(
            [value = prompt->second](PostBattleSuggestionPopup&) { RunSuggestion(value); });
        if (player) player->SessionEventAdd(prompt->second, true);
        return suggestion;
    }
    return nullptr;
}

// Turns a prompt key into the action name the popup takes. An unknown key gives an empty string,
// which PickStartPopup treats as no popup.
std::string PvPSceneController::SuggestionAction(const std::string& prompt) {
    if (prompt == "SHOP_PROMPT") return "Shop";
    if (prompt == "RESEARCH_PROMPT") return "Research";
    if (prompt == "UPGRADE_PROMPT") return "Upgrade";
    if (prompt == "EDIT_DECK_PROMPT") return "Edit Deck";
    return {};
}

// Works on the prompt key and not on the action name. Upgrade and edit deck both lead to the deck
// screen, and an unknown key does nothing.
void PvPSceneController::RunSuggestion(const std::string& prompt) {
    if (prompt == "SHOP_PROMPT") {
        PopupManager* popups = Managers::Popup();
        if (Popup* shop = popups ? popups->Shop(StoreNavigationData{"post_battle_suggestion_popup", "", -1},
                                                ShopTab::Packs, false, nullptr, true)
                                 : nullptr)
            shop->ShowOrQueue();
    } else if (prompt == "RESEARCH_PROMPT") {
        Navigate(TScreen::Research);
    } else if (prompt == "UPGRADE_PROMPT" || prompt == "EDIT_DECK_PROMPT") {
        Navigate(TScreen::EditDeck);
    }
}

// Each test can only rule the popup out, and the cheap ones come before loading it. Desktop and
// web never get it.
Popup* PvPSceneController::CheckRateUsPopup() {
    PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    if (!player || !config) return nullptr;
    const engine::RuntimePlatform platform = engine::Application::platform();
    const bool desktopOrWeb =
        platform != engine::RuntimePlatform::Android && platform != engine::RuntimePlatform::IPhonePlayer;
    if (desktopOrWeb || player->SessionEventExists(kRateUsEvent) || !config->ReviewEnabled) return nullptr;
    using engine::PlayerPrefs;
    if (PlayerPrefs::GetInt("skip_review", 0) == 1) return nullptr;
    if (PlayerPrefs::GetInt("num_review_shown", 0) > config->ReviewMaxCount) return nullptr;
    // With a threshold of 5, four wins are too few and the fifth is enough.
    if (PlayerPrefs::GetInt("review_wins", 0) < config->ReviewTriggerThreshold) return nullptr;
    if (config->ReviewResearchRequired && !(PlayerPrefs::GetInt("TutorialComplete_200", 0) == 1 &&
                                            PlayerPrefs::GetInt("TutorialComplete_201", 0) == 1))
        return nullptr;
    if (player->Level() < config->ReviewMinLevel) return nullptr;
    RateUs5StarPopup* popup = LoadPopup<RateUs5StarPopup>();
    if (!popup) return nullptr;
    // Recorded after a successful load, so a failed one does not use up the session's single
    // request.
    player->SessionEventAdd(kRateUsEvent, true);
    return &popup->Init();
}
