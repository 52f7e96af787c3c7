// The map after a battle: the start sequence, the one popup the battle left behind, the return from
// a multi auto-battle, and the exit that slides the map away before the combat screen.
#include <array>
#include <memory>
#include <string>
#include <utility>

#include "assets/AssetBundleManager.h"
#include "battle/BattleResultsNeighbours.h"
#include "battle/BoardBackdrop.h"
#include "battle/PostBattleSuggestionPopup.h"
#include "campaign/AchievementManager.h"
#include "campaign/AdventureTabShortcutButton.h"
#include "campaign/BossSelectPopup.h"
#include "campaign/IMinigameOffer.h"
#include "campaign/MapSceneController.h"
#include "campaign/MapScroller.h"
#include "campaign/MissionManager.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/PlatformUtil.h"
#include "engine/CameraAnchor.h"
#include "engine/PlayerPrefs.h"
#include "engine/Tween.h"
#include "engine/TweenFlow.h"
#include "engine/TweenTo.h"
#include "records/Campaign.h"
#include "records/IStoreCatalog.h"
#include "state/DeckManager.h"
#include "state/ItemManager.h"
#include "state/PlayerManager.h"
#include "ui/MapNodeView.h"
#include "ui/PopupManager.h"
#include "ui/RateUs5StarPopup.h"
#include "ui/ShopPopup.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

constexpr const char* kShowAdCrate = "SHOW_AD_CRATE";
constexpr const char* kPopupPrompt = "POPUP_PROMPT";
constexpr const char* kRateUsEvent = "RATE_US_PROMPT";
// Shared by the slides and by the callback that changes the screen, so the map leaves just as they
// finish.
constexpr double kExitSeconds = 0.2;
// The anchors' pixel offsets at the end of the exit.
constexpr float kAnchorSlidePixels = 400.0f;
// Turns the anchor slide into scene units where no camera does it: 400 pixels become 4 units.
constexpr float kPixelsPerUnit = 100.0f;
constexpr float kNeighbourSlide = 4.0f;

// Stands in for a missing manager's routine, so StartRoutine has a step to wait for in either
// case.
engine::Routine Nothing() { co_return; }

// The prompt is compared with the POPUP_PROMPT parameter; the action is handed to the suggestion
// popup's Init.
struct Suggestion {
    const char* prompt;
    const char* action;
};
// A new row also needs a branch in the action handler of ChoosePostBattlePopup. Rows without one,
// as UPGRADE_PROMPT and EDIT_DECK_PROMPT are, lead to the deck editor.
constexpr std::array<Suggestion, 5> kSuggestions{{{"SHOP_PROMPT", "Shop"},
                                                  {"RESEARCH_PROMPT", "Research"},
                                                  {"UPGRADE_PROMPT", "Upgrade"},
                                                  {"ARENA_PROMPT", "Arena"},
                                                  {"EDIT_DECK_PROMPT", "Edit Deck"}}};

}  // namespace

// Each step is waited for before the next starts: leader unlock, map unlock, then completed
// achievements. Touch is off throughout, so whatever is queued, by Setup or by this routine, waits
// until the end.
engine::Routine MapSceneController::StartRoutine() {
    touchEnabled(false);
    DeckManager* decks = Managers::Deck();
    engine::RoutineHandle step = StartCoroutine(decks ? decks->ShowLeaderUnlock({}) : Nothing());
    co_yield step;
    if (Scroller) {
        step = StartCoroutine(Scroller->UnlockRoutine());
        co_yield step;
    }
    AchievementManager* quests = Managers::Achievement();
    step = StartCoroutine(quests ? quests->ShowCompletedAchievements() : Nothing());
    co_yield step;
    // The order of these calls is the order of display: minigame offer, new chapter offers, then
    // the popup the battle left. A mission popup queued by Setup comes before them all.
    EnqueueMinigameOffer();
    if (AdventureShortcut && AdventureShortcut->gameObject().activeInHierarchy() && AdventureShortcut->HasNewOffers())
        Enqueue([this] { ShowNewAdventureIAPs(); });
    const ScreenManager* screens = Managers::Screen();
    if (screens && screens->ScreenParams()) {
        if (Popup* popup = ChoosePostBattlePopup(*screens->ScreenParams())) {
            // The popup is loaded now but shown on a later frame, so it is held by a handle and
            // skipped if it has been destroyed by then.
            engine::Handle<Popup> chosen(popup);
            Enqueue([chosen] {
                if (chosen) chosen->Show();
            });
        }
    }
    touchEnabled(true);
    // Set before the broadcast, so a listener that asks SceneReady() gets true.
    sceneReady_ = true;
    Messenger::Broadcast("SCENE_READY");
}

// The first match wins: ad crate, guide, rate-us prompt, then the table of suggestions. A null
// result may still mean that something was queued, as the crate branch does its own queueing.
Popup* MapSceneController::ChoosePostBattlePopup(const ScreenManager::ScreenParameters& params) {
    PopupManager* popups = Managers::Popup();
    if (!popups) return nullptr;
    // The key alone settles the matter. If its value is no number or names no known item, the
    // result is null and the prompt is not looked at.
    if (auto crate = params.find(kShowAdCrate); crate != params.end()) {
        const std::optional<int> itemID = ParseID(crate->second);
        const ItemManager* items = Managers::Items();
        std::shared_ptr<const ServiceItemData> item = itemID && items ? items->GetItem(*itemID) : nullptr;
        IBattleAdCrates* crates = IBattleAdCrates::Current();
        // The ad crate's own routine loads, fills and shows its popup: queued as it is.
        if (item && crates) {
            engine::Handle<MapSceneController> self(this);
            // The current crate offer is fetched again when the entry runs, because it may have
            // changed or gone while other popups were open.
            Enqueue([self, item] {
                if (IBattleAdCrates* offer = IBattleAdCrates::Current(); self && offer)
                    self->StartCoroutine(offer->OfferAdCrate(item));
            });
        }
        return nullptr;
    }
    // No prompt means no popup, the guide and the rate-us prompt included. For those two only the
    // key's presence counts; its value matters to the table alone.
    auto prompt = params.find(kPopupPrompt);
    if (prompt == params.end()) return nullptr;
    PlayerManager* player = Managers::Player();
    if (player && player->PostBattleGuide) {
        auto* popup = popups->Load<PostBattleSuggestionPopup>();
        if (popup) popup->Init(*player->PostBattleGuide);
        // The guide is used up even if its popup failed to load; in that case the choice goes on
        // to the rate-us prompt.
        player->PostBattleGuide.reset();
        if (popup) return popup;
    }
    if (Popup* rateUs = CheckRateUsPopup()) return rateUs;
    for (const Suggestion& suggestion : kSuggestions) {
        if (prompt->second != suggestion.prompt) continue;
        auto* popup = popups->Load<PostBattleSuggestionPopup>();
        if (!popup) return nullptr;
        popup->Init(suggestion.action, false);
        // Held as a string so that the comparisons in the handler are of text and not of pointers.
        const std::string name = suggestion.prompt;
        // The handler runs when the player acts on the popup, by which time the map may be gone;
        // the handle then makes it do nothing.
        engine::Handle<MapSceneController> self(this);
        popup->setOnAction([self, name](PostBattleSuggestionPopup&) {
            if (!self) return;
            if (name == "SHOP_PROMPT") {
                PopupManager* shops = Managers::Popup();
                IStoreCatalog* catalog = IStoreCatalog::Current();
                auto first = catalog ? catalog->GetStoreItemByID(1) : nullptr;
                ShopPopup* shop = shops ? shops->Shop(StoreNavigationData("post_battle_suggestion_popup", "", -1),
                                                      ShopTab::Packs, false, first, true)
                                        : nullptr;
                if (shop) shop->Show();
            } else if (name == "RESEARCH_PROMPT") {
                self->NavigateTo(TScreen::Research, true);
            } else if (name == "ARENA_PROMPT") {
                self->NavigateTo(TScreen::PvP, true);
            } else {
                self->NavigateTo(TScreen::EditDeck, true);
            }
        });
        // Recorded when the popup is chosen, before it has been shown.
        if (player) player->SessionEventAdd(name, true);
        return popup;
    }
    return nullptr;
}

// Not a plain query: a non-null result has already used up the session's one prompt, so call it
// only when the popup will be shown. Browser and standalone builds get none.
Popup* MapSceneController::CheckRateUsPopup() {
    if (PlatformUtil::IsWebGL() || PlatformUtil::IsStandalone()) return nullptr;
    PlayerManager* player = Managers::Player();
    if (!player || player->SessionEventExists(kRateUsEvent)) return nullptr;
    const auto config = player->ConfigData();
    if (!config || !config->ReviewEnabled) return nullptr;
    if (engine::PlayerPrefs::GetInt("skip_review") == 1) return nullptr;
    // The limit itself still passes: with ReviewMaxCount at 3, a stored 3 goes on and 4 stops. The
    // wins below work the other way round: with a threshold of 5, 4 stops and 5 goes on.
    if (engine::PlayerPrefs::GetInt(RateUs5StarPopup::kShownPref) > config->ReviewMaxCount) return nullptr;
    if (engine::PlayerPrefs::GetInt("review_wins") < config->ReviewTriggerThreshold) return nullptr;
    if (config->ReviewResearchRequired && (engine::PlayerPrefs::GetInt("TutorialComplete_200") != 1 ||
                                           engine::PlayerPrefs::GetInt("TutorialComplete_201") != 1))
        return nullptr;
    if (player->Level() < config->ReviewMinLevel) return nullptr;
    PopupManager* popups = Managers::Popup();
    auto* popup = popups ? popups->Load<RateUs5StarPopup>() : nullptr;
    if (!popup) return nullptr;
    // Added only once the popup has loaded, so a failed load leaves the prompt available later in
    // the session.
    player->SessionEventAdd(kRateUsEvent, true);
    popup->Init();
    return popup;
}

void MapSceneController::ShowNewAdventureIAPs() {
    PopupManager* popups = Managers::Popup();
    if (!popups) return;
    // The callback keeps the button's handle and not this controller, so it needs nothing else
    // from the map.
    engine::Handle<AdventureTabShortcutButton> shortcut = AdventureShortcut;
    popups->Message(
        LocalizationUtil::LocalizeMessage("New chapter offer unlocked!"), {},
        [shortcut](Popup&) {
            if (shortcut) shortcut->OpenShop();
        },
        kMessageSeconds);
}

// The campaign's own track is used in place of adventureTrack_, so the stored position lands on
// the track the mission belongs to. The mission popup is queued last and appears after any offers.
void MapSceneController::OnFinishedAutoBattle(int missionID) {
    MissionManager* missions = Managers::Mission();
    if (missions)
        if (const auto campaign = missions->UnlockedMissionCampaign(missionID))
            missions->SetCurrentCampaignID(campaign->Track, campaign->ID);
    EnqueueMinigameOffer();
    if (AdventureShortcut && AdventureShortcut->gameObject().activeInHierarchy() && AdventureShortcut->HasNewOffers())
        Enqueue([this] { ShowNewAdventureIAPs(); });
    Enqueue([this, missionID] { ShowMissionPopup(missionID); });
}

// Minigame: the server's offer, among the post-battle popups.
void MapSceneController::EnqueueMinigameOffer() {
    IMinigameOffer* offer = IMinigameOffer::Current();
    if (!offer || !offer->MinigameAvailable()) return;
    Enqueue([] {
        IMinigameOffer* current = IMinigameOffer::Current();
        // Checked again on showing, since the offer may have ended while the entry waited.
        if (!current || !current->MinigameAvailable()) return;
        if (Popup* popup = current->LoadOfferPopup()) popup->Show();
    });
}

// The mission popup calls this through its OnBeforeAchievements list. The pager is refreshed
// first, so that the unlock routine works on the state after the battles.
engine::Routine MapSceneController::OnBeforeAchievements() {
    touchEnabled(false);
    if (Scroller) {
        Scroller->Refresh();
        engine::RoutineHandle unlock = StartCoroutine(Scroller->UnlockRoutine());
        co_yield unlock;
    }
    touchEnabled(true);
}

// Run when the popup plays a cutscene. Touch stays off for half a second after Hide is called,
// which also keeps queued popups back.
engine::Routine MapSceneController::AutoCloseMissionPopup() {
    touchEnabled(false);
    if (MissionPopup) MissionPopup->Hide();
    co_yield engine::WaitForSeconds(0.5);
    touchEnabled(true);
}

void MapSceneController::NavigateTo(TScreen screen, bool fadeOut) {
    ScreenManager* screens = Managers::Screen();
    if (!screens) return;
    if (fadeOut) {
        screens->NavigateTo(screen);
        return;
    }
    // The list has to be set before the navigation below. It is replaced by the single bundle of
    // the campaign now in view, and left as it was if there is no view or no such campaign.
    if (Ostrolux::AssetBundleManager* assets = Managers::Assets()) {
        const MapCampaignView* island = Scroller ? Scroller->CurrentCampaignView() : nullptr;
        const MissionManager* missions = Managers::Mission();
        const auto campaign = island && missions ? missions->GetCampaign(island->CampaignID()) : nullptr;
        if (campaign) assets->keepBundleIDs = std::vector<int>{campaign->BundleID};
    }
    screens->NavigateTo(screen, nullptr, false, true);
}

void MapSceneController::KeepThroughSceneChange() {
    if (!Scroller) return;
    // The combat screen takes these over, so the island stays on screen while it loads.
    const std::array<engine::Component*, 3> kept{Scroller->CurrentCampaignView(), Scroller->CurrentBackground(),
                                                 Scroller->CurrentSky()};
    for (engine::Component* part : kept) {
        if (!part) continue;
        // Detached before being marked, so the part no longer hangs under a parent that goes away
        // with the map's scene.
        part->gameObject().SetParent(nullptr, true);
        engine::DontDestroyOnLoad(&part->gameObject());
    }
}

// Everything is inserted at time 0 and plays together. The screen change is a callback in the same
// group, so it still comes when there is nothing to slide.
void MapSceneController::PlayExitAndStartCombat() {
    auto group = engine::TweenFlow::Create();
    const engine::Ease ease = engine::Ease::InQuad;
    if (MapCampaignView* island = Scroller ? Scroller->CurrentCampaignView() : nullptr) {
        for (const auto& node : island->Nodes)
            if (node && node->gameObject().activeInHierarchy()) group->Insert(0, node->FadeOutTween());
        // The neighbours part to either side.
        const int index = Scroller->CurrentCampaignIndex;
        for (const auto& view : Scroller->CampaignViews) {
            // The island in view is left out and stays where it is, ready for the combat screen.
            if (!view || view.get() == island || !view->gameObject().activeInHierarchy()) continue;
            // The position divided by the width gives the page. With a width of 10 and index 3, a
            // view at x 20 is page 2 and goes left to 16, while one at x 40 is page 4 and goes
            // right to 44. The test for zero only avoids the division.
            const float page = Scroller->CampaignWidth != 0 ? view->transform().localPosition().x / Scroller->CampaignWidth : 0;
            const float side = page < static_cast<float>(index) ? -kNeighbourSlide : kNeighbourSlide;
            engine::Vector3 to = view->transform().localPosition();
            to.x += side;
            group->Insert(0, engine::TweenTo::LocalPosition(view->transform(), to, kExitSeconds, ease));
        }
    }
    // The target is a fixed local position, whatever the starting one.
    if (Vortex) group->Insert(0, engine::TweenTo::LocalPosition(Vortex->transform(), {0, -2, 0}, kExitSeconds, ease));
    if (UIContainer) {
        // The anchors' pixel offsets go to these absolute values, which slides the screen's UI off
        // its edges.
        const std::pair<const char*, engine::Vector2> slides[] = {
            {"UpperLeft", {-kAnchorSlidePixels, 0}},  {"UpperRight", {kAnchorSlidePixels, 0}},
            {"UpperCenter", {0, kAnchorSlidePixels}}, {"MiddleLeft", {-kAnchorSlidePixels, 0}},
            {"MiddleRight", {kAnchorSlidePixels, 0}}, {"LowerLeft", {-kAnchorSlidePixels, 0}},
            {"LowerRight", {kAnchorSlidePixels, 0}},  {"LowerCenter", {0, -kAnchorSlidePixels}},
        };
        for (const auto& [name, to] : slides) {
            engine::GameObject* object = UIContainer->Find(name);
            if (!object) continue;
            engine::CameraAnchor* anchor = object->GetComponent<engine::CameraAnchor>();
            if (anchor && anchor->AnchorCamera) {
                // The starting offset is captured once and blended towards the target: from {120,
                // -30} to {-400, 0}, the halfway value is {-140, -15}.
                const engine::Vector2 from = anchor->AnchorOffsetPixels;
                engine::Handle<engine::CameraAnchor> held(anchor);
                auto tween = engine::Tween::Create(
                    kExitSeconds,
                    [held, from, to](double p) {
                        if (!held) return;
                        const float t = static_cast<float>(p);
                        held->AnchorOffsetPixels = {from.x + (to.x - from.x) * t,
                                                    from.y + (to.y - from.y) * t};
                    },
                    ease);
                group->Insert(0, tween);
                continue;
            }
            // Without a camera the anchors stay where the scene put them: the slide is the same
            // distance from there, at the camera's 100 pixels a unit.
            const engine::Vector3 at = object->transform().localPosition();
            // Here the slide is relative to the resting place: LowerRight at x 3 ends at 3 + 400 /
            // 100 = 7, with z unchanged.
            group->Insert(0, engine::TweenTo::LocalPosition(
                                 object->transform(),
                                 {at.x + to.x / kPixelsPerUnit, at.y + to.y / kPixelsPerUnit, at.z},
                                 kExitSeconds, ease));
        }
    }
    // The controller may be destroyed before the callback is due; the handle then skips the
    // navigation.
    engine::Handle<MapSceneController> self(this);
    group->InsertCallback(kExitSeconds, [self] {
        if (self) self->NavigateTo(TScreen::Combat, false);
    });
    group->SetTarget(gameObject());
    group->Play();
}
