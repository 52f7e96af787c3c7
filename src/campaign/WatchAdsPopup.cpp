/*
 * Runs the boost-video popup from its template to the reward. Init picks one of two tier layouts
 * and fills its views; OnShow then hides the content behind the loading part until the boost level
 * reply reaches OnBoostLevel, which reveals it and starts the refresh loop. The loop, the
 * PLAYER_DATA_UPDATED message and the reply to a watched video lead to RefreshDisplay, which
 * recomputes the time left and redraws the active tier views. Replies and the loop hold a handle
 * and test it, since the popup may be gone when they run. Init belongs before showing, because it
 * also stores the tracking context sent with the video.
 */
#include "campaign/WatchAdsPopup.h"

#include <algorithm>
#include <cmath>

#include "campaign/AdBoostViews.h"
#include "core/CoroutineUtil.h"
#include "core/InterfaceSlots.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/SLog.h"
#include "core/ScreenUtil.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/UiSpriteView.h"
#include "engine/SlicedArt.h"
#include "net/TimeManager.h"
#include "records/ServiceConfigData.h"
#include "records/ServiceRewardData.h"
#include "records/ServiceUserData.h"
#include "responses/CardResponses.h"
#include "responses/HeaderResponses.h"
#include "rewards/ItemsNeighbours.h"
#include "rewards/RewardPopup.h"
#include "state/ItemManager.h"
#include "state/PlayerManager.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/home/TemplateParts.h"

using Quobbly::Utils::LocalizationUtil;
using Quobbly::Utils::ScreenUtil;

namespace {

// One slot for the whole program, not one per popup. It may be unset, so OnShow tests it before
// calling.
HookSlot<void()> videoCheck("WatchAdsPopup::SetVideoCheck");

// Null when there is no player or no configuration yet. Callers take that as the old layout with
// zero levels. The shared pointer keeps the configuration alive while a caller reads it.
std::shared_ptr<const ServiceConfigData> Config() {
    const PlayerManager* player = Managers::Player();
    return player ? player->ConfigData() : nullptr;
}

std::int64_t Now() {
    const TimeManager* clock = Managers::GameTime();
    return clock ? clock->seconds() : 0;
}

}  // namespace

void WatchAdsPopup::SetVideoCheck(std::function<void()> check) {
    videoCheck.Set(std::move(check));
}

// The listener added here must be removed in OnDestroy, or the messenger would go on calling a
// destroyed popup. The scale applies only on an ultra-wide iPhone, where the 14 by 8.4 panel of
// the template comes out at 13.44 by 8.064.
void WatchAdsPopup::Awake() {
    Popup::Awake();
    Messenger::AddListener("PLAYER_DATA_UPDATED", this, &WatchAdsPopup::OnPlayerDataUpdated);
    const ScreenManager* screens = Managers::Screen();
    if (MainPanel && engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer && screens &&
        screens->IsUltraWide())
        MainPanel->transform().SetLocalScale({0.96f, 0.96f, 0.96f});
}

void WatchAdsPopup::OnDestroy() {
    Messenger::RemoveListener("PLAYER_DATA_UPDATED", this, &WatchAdsPopup::OnPlayerDataUpdated);
    _refreshLoop.Stop();
    Popup::OnDestroy();
}

// A missing or empty title falls back to "Watch Ads". The layout flag switches both parent
// objects, so exactly one set of tiers is on, and a missing configuration selects the old one.
WatchAdsPopup& WatchAdsPopup::Init(std::string trackingContext, std::optional<std::string> title) {
    Popup::Init();
    _trackingContext = std::move(trackingContext);
    if (Title)
        Title->SetText(title && !title->empty() ? LocalizationUtil::LocalizeUI(*title, *title)
                                                : LocalizationUtil::LocalizeUI("Watch Ads"));
    const auto config = Config();
    const bool newLayout = config && config->NewAdBoostsEnabled;
    if (_OldBoostTiersGO) _OldBoostTiersGO->SetActive(!newLayout);
    if (_NewBoostTiersGO) _NewBoostTiersGO->SetActive(newLayout);
    if (newLayout) {
        ConfigureNewAdBoosts();
        return *this;
    }
    const std::size_t levels = config ? config->BoostRewards.size() : 0;
    const bool arena = config && config->AdArenaEnergyBonusEnabled;
    // Views and levels pair by index. With three levels and four views, the fourth view is
    // switched off and never initialized, which also keeps RefreshDisplay away from it.
    for (std::size_t i = 0; i < _OldBoostTiers.size(); ++i) {
        BoostReward* view = _OldBoostTiers[i].get();
        if (!view) continue;
        view->gameObject().SetActive(i < levels);
        // The arena bonus mark belongs to the last view in the row, not to the last configured
        // level, so with four views only the fourth level can carry it.
        if (i < levels) view->Init(config->BoostRewards[i], false, false, arena && i + 1 == _OldBoostTiers.size());
    }
    return *this;
}

void WatchAdsPopup::ConfigureNewAdBoosts() {
    const PlayerManager* player = Managers::Player();
    if (!player) return;
    const auto& tiers = player->AdBoostRewardTiers();
    // Rows and tiers pair by index, so the counts must agree. The template builds three rows; four
    // tiers would log the error and leave all rows as they were.
    if (tiers.size() != _NewBoostTiers.size()) {
        SLog::Default::Error("Number of boost tiers does not match number of ad boost levels in server data!");
        return;
    }
    for (std::size_t i = 0; i < tiers.size(); ++i)
        if (_NewBoostTiers[i]) _NewBoostTiers[i]->Init(tiers[i], static_cast<int>(i));
}

void WatchAdsPopup::OnShow() {
    // The base step too, so the popup manager sees the popup as showing and it raises its event.
    Popup::OnShow();
    if (Loading) Loading->SetActive(true);
    if (Content) Content->SetActive(false);
    // Stops the loop of an earlier showing, so nothing ticks behind the loading part while the
    // reply is awaited.
    _refreshLoop.Stop();
    if (videoCheck.Get()) videoCheck.Get()();
    PlayerManager* player = Managers::Player();
    // Without a player no request can be sent and no reply would ever lift the loading part, so
    // the content is shown at once.
    if (!player) {
        OnBoostLevel();
        return;
    }
    engine::Handle<WatchAdsPopup> self(this);
    // Whatever the reply, the popup shows the values it holds.
    player->GetBoostLevel([self](GetBoostLevelResponse&) {
        if (self) self->OnBoostLevel();
    });
}

void WatchAdsPopup::OnBoostLevel() {
    if (Loading) Loading->SetActive(false);
    if (Content) Content->SetActive(true);
    RefreshDisplay();
    // Replies to two showings can both arrive here. Stopping the loop before starting another
    // keeps it to one tick per second.
    _refreshLoop.Stop();
    _refreshLoop = CoroutineUtil::StartCoroutineOwned(this, RefreshLoop(engine::Handle<WatchAdsPopup>(this)));
}

// Static and given a handle, so the coroutine never relies on a live object across a wait. It
// waits first because OnBoostLevel has just refreshed, and tests the handle again afterwards
// because the popup can be destroyed within that second.
engine::Routine WatchAdsPopup::RefreshLoop(engine::Handle<WatchAdsPopup> popup) {
    while (popup) {
        co_yield engine::WaitForSeconds(1.0f);
        if (!popup) break;
        popup->RefreshDisplay();
    }
}

// Zero unless a loot boost is active or the boost level is above zero. Otherwise the later of the
// two end times counts: a boost ending in 100 seconds and a loot boost that ended 50 seconds ago
// give max(100, -50) = 100. The boost part is clamped at zero, so the result is never negative.
double WatchAdsPopup::TimeRemaining(std::int64_t now) {
    const PlayerManager* player = Managers::Player();
    if (!player) return 0;
    const auto user = player->UserData();
    const bool lootBoost = user && user->LootBoostActive;
    if (!lootBoost && player->BoostLevel() <= 0) return 0;
    const double boost = std::max<double>(0, static_cast<double>(player->BoostEndTime() - now));
    const double loot = user ? static_cast<double>(user->LootBoostEndTime - now) : 0;
    return std::max(boost, loot);
}

void WatchAdsPopup::RefreshDisplay() {
    // Must come before ShowTimeRemaining, which reads the stored value instead of computing its
    // own.
    boostTimeRemaining = TimeRemaining(Now());
    ShowTimeRemaining();
    const auto config = Config();
    if (config && config->NewAdBoostsEnabled) {
        for (auto& view : _NewBoostTiers)
            if (view && view->gameObject().activeSelf()) view->RefreshDisplay();
    } else {
        for (auto& view : _OldBoostTiers)
            if (view && view->gameObject().activeSelf()) view->RefreshDisplay();
    }
}

void WatchAdsPopup::ShowTimeRemaining() {
    if (TimerFrame) TimerFrame->SetActive(boostTimeRemaining > 0);
    if (!TimerText) return;
    // Rounds to the nearest whole second instead of cutting off, so 59.6 would count as 60.
    const auto seconds = static_cast<std::int64_t>(std::nearbyint(boostTimeRemaining));
    ScreenUtil::ShowCountdown(TimerText.get(), seconds, LocalizationUtil::LocalizeUI("Bonus Time Expired"),
                              LocalizationUtil::LocalizeUI("Bonus Time:"), false, true);
}

void WatchAdsPopup::ShowAdVideo() {
    PopupManager* popups = Managers::Popup();
    const ItemManager* items = Managers::Items();
    // VIP pass holders get the bonuses without watching, so they leave with a message before the
    // ad service is even looked up.
    if (items && items->HasVIPPass()) {
        if (popups)
            popups->Message(LocalizationUtil::LocalizeMessage("Ad Bonuses automatically earned by VIP members.",
                                                              "VIP Ad Message"),
                            {}, {}, 4.0f);
        return;
    }
    IItemsAds* ads = IItemsAds::Current();
    if (!ads) {
        SLog::Default::Warn("WatchAdsPopup | ShowAdVideo | no ad service to show the boost video");
        return;
    }
    // The video can outlast the popup. If the popup is gone when the reply comes, the callback
    // does nothing, so neither the broadcast nor the reward popup follows.
    engine::Handle<WatchAdsPopup> self(this);
    ads->StartRewardVideo(
        _trackingContext, "rewardedboost",
        [self](RecordAdBoostResponse& reply) {
            if (!self) return;
            self->RefreshDisplay();
            // This popup listens to the message too, so it refreshes once more along with the
            // other listeners.
            Messenger::Broadcast("PLAYER_DATA_UPDATED");
            // Looked up again instead of captured, because the reply arrives long after
            // ShowAdVideo has returned.
            PopupManager* popups = Managers::Popup();
            if (reply.Rewards && !reply.Rewards->IsEmpty(false)) {
                if (RewardPopup* reward = popups ? popups->Load<RewardPopup>() : nullptr) {
                    reward->Init(reply.Rewards, nullptr, true, "UI/quobbly_crate_open",
                                 LocalizationUtil::LocalizeMessage("Thanks for watching!"), true, true);
                    reward->Show();
                }
            } else if (reply.AdBoostDailyQuestActive()) {
                self->Hide();
                self->ShowOrQueue();
            }
        },
        {}, {}, {});
}

// Builds the object tree for kTemplate and wires the popup's handles to it. The watch button sits
// under Content and so stays hidden while loading, whereas the close button sits under the panel
// and can be used during the wait.
void WatchAdsPopup::RegisterTemplate() {
    templateparts::RegisterOnce(kTemplate, [](engine::GameObject& root) {
        auto& popup = root.AddComponent<WatchAdsPopup>();
        engine::GameObject& panel = templateparts::Child("MainPanel", root);
        popup.MainPanel = &panel;
        engine::Sliced(panel.AddComponent<engine::SpriteView>("quests_ads_back")).SetSize({14.0f, 8.4f});
        popup.Title = &templateparts::Text(panel, "Title", {}, {0, 3.5f, 0});
        engine::GameObject& timer = templateparts::Child("TimerFrame", panel, {0, 2.7f, 0});
        engine::Sliced(timer.AddComponent<engine::SpriteView>("frame_small")).SetSize({5.0f, 0.7f});
        popup.TimerFrame = &timer;
        popup.TimerText = &templateparts::Text(timer, "TimerText");
        popup.TimerText->SetFontSize(2.4f);
        engine::GameObject& loading = templateparts::Child("Loading", panel);
        templateparts::Text(loading, "Label", LocalizationUtil::LocalizeUI("Loading..."));
        popup.Loading = &loading;
        engine::GameObject& content = templateparts::Child("Content", panel);
        popup.Content = &content;
        engine::GameObject& old = templateparts::Child("OldBoostTiers", content, {0, 0.2f, 0});
        popup._OldBoostTiersGO = &old;
        for (int i = 0; i < 4; ++i) {
            const std::string name = "BoostReward" + std::to_string(i + 1);
            // Four views centred on the parent, at x = -4.2, -1.4, 1.4 and 4.2. Their order in the
            // vector is the level order that Init relies on.
            popup._OldBoostTiers.emplace_back(
                &adboostparts::OldTier(old, name.c_str(), {-4.2f + 2.8f * static_cast<float>(i), 0, 0}));
        }
        engine::GameObject& fresh = templateparts::Child("NewBoostTiers", content, {0, 0.2f, 0});
        popup._NewBoostTiersGO = &fresh;
        for (int i = 0; i < 3; ++i) {
            const std::string name = "BoostTier" + std::to_string(i + 1);
            // Rows run downwards at y = 1.4, -0.1 and -1.6. Their number must equal the server's
            // tier count, which ConfigureNewAdBoosts checks.
            popup._NewBoostTiers.emplace_back(
                &adboostparts::NewTier(fresh, name.c_str(), {0, 1.4f - 1.5f * static_cast<float>(i), 0}));
        }
        engine::GameObject& watch = templateparts::Child("WatchButton", content, {-1.6f, -3.2f, 0});
        engine::Sliced(watch.AddComponent<engine::SpriteView>("button_green")).SetSize({2.8f, 0.8f});
        templateparts::Text(watch, "Label", LocalizationUtil::LocalizeUI("Watch!"));
        templateparts::Tappable(watch, {2.8f, 0.8f}).onClick.AddListener(popup, [&popup](engine::Vector2) {
            popup.ShowAdVideo();
        });
        engine::GameObject& close = templateparts::Child("CloseButton", panel, {1.6f, -3.2f, 0});
        engine::Sliced(close.AddComponent<engine::SpriteView>("button_blue")).SetSize({2.8f, 0.8f});
        templateparts::Text(close, "Label", LocalizationUtil::LocalizeUI("Close"));
        templateparts::Tappable(close, {2.8f, 0.8f}).onClick.AddListener(popup, [&popup](engine::Vector2) {
            popup.Hide();
        });
    });
}
