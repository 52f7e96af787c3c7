// Rewarded videos: the checks before a video, the mediation's or the house ad's show, and the
// reward handling per placement.
#include <algorithm>
#include <utility>

#include "assets/AudioManager.h"
#include "core/LocalizationUtil.h"
#include "core/AbstractManagers.h"
#include "core/Managers.h"
#include "core/PlatformUtil.h"
#include "core/SLog.h"
#include "core/VyxDebug.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Random.h"
#include "net/TimeManager.h"
#include "records/ServiceAdRecords.h"
#include "records/ServiceConfigData.h"
#include "responses/CardResponses.h"
#include "state/PlayerManager.h"
#include "state/PlayerNeighbours.h"
#include "store/AdManager.h"
#include "store/BackfillAdPopup.h"
#include "store/UserConsentMessagingManager.h"
#include "ui/PopupManager.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

constexpr float kMessageSeconds = 4.0f;

void ShowMessage(const std::string& english, const std::string& key) {
    if (PopupManager* popups = Managers::Popup())
        popups->Message(LocalizationUtil::LocalizeMessage(english, key), {}, {}, kMessageSeconds);
}

// The reward label of "ad_end" for a placement of the table; none for an unknown placement.
std::optional<std::string> RewardLabel(const std::string& placement) {
    static const std::pair<const char*, const char*> kLabels[] = {
        {AdManager::SS_VIDEO_AD_TRAINING, "training"},
        {AdManager::SS_VIDEO_AD_DAILY_GIFT, "dailyGift"},
        {AdManager::SS_VIDEO_AD_CHEST, "chest"},
        {AdManager::SS_VIDEO_AD_RESEARCH, "research"},
        {AdManager::SS_VIDEO_AD_MINIGAME, "minigame"},
        {AdManager::SS_VIDEO_AD_MYSTERY_BOX, "freeMysteryBoxPull"},
        {AdManager::SS_VIDEO_AD_RESEARCH_SPEED_UP, "research_speedup"},
    };
    for (const auto& [name, label] : kLabels)
        if (placement == name) return std::string(label);
    return std::nullopt;
}

// The house ads that can be shown: each needs a picture name and a bundle.
std::vector<ServiceBackfillAdData> UsableBackfillAds() {
    // Returns copies, so the list stays usable whatever happens to the config afterwards. It is
    // empty when there is no player, no config, no list, or when backfill ads are switched off.
    std::vector<ServiceBackfillAdData> usable;
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    if (!config || !config->BackfillAdsEnabled || !config->BackfillAdsList()) return usable;
    for (const ServiceBackfillAdData& ad : *config->BackfillAdsList()) {
        if (!ad.ImageName || ad.ImageName->empty() || ad.AssetBundleID <= 0) {
            SLog::Manager::Warn("Backfill ad {0} has no image or bundle; it is not shown", ad.Id);
            continue;
        }
        usable.push_back(ad);
    }
    return usable;
}

}  // namespace

// Runs the checks first, and only then touches the music and the stored callbacks. A refusal calls
// notAvailableCallback and leaves the state of the manager as it was. Once a video is accepted,
// the outcome arrives through RewardedVideoAdRewardedEvent or EndWithoutReward, and both resume
// the music paused here.
void AdManager::StartRewardVideo(const std::string& adClickContext, const std::string& placement,
                                 std::function<void(RecordAdBoostResponse&)> successCallback,
                                 std::function<void()> beforeShowingAdCallback,
                                 std::function<void()> notAvailableCallback,
                                 std::function<void()> closedWithoutReward) {
    const bool available = rewardedVideoAvailability();
    // Missing consent stops the request even when a house ad could have been shown, because this
    // check comes before the house ads are gathered.
    if (UseMediation() && !UserConsentMessagingManager::HasUserGrantedConsent()) {
        ShowMessage("This feature is unavailable until advertising consent is provided.", "No Ad Consent");
        if (notAvailableCallback) notAvailableCallback();
        return;
    }
    std::vector<ServiceBackfillAdData> houseAds;
    if (!available) {
        // House ads are a fallback for a missing video, so the list stays empty when a video is
        // available, and on standalone builds.
        if (!PlatformUtil::IsStandalone()) houseAds = UsableBackfillAds();
        if (houseAds.empty()) {
            SLog::Manager::Info("No rewarded video for " + placement + " (" + adClickContext + ")");
            if (notAvailableCallback) notAvailableCallback();
            if (PlatformSupportsAds())
                ShowMessage("No videos available now. Check back later.", "No Video Ad Message");
            else
                ShowMessage("Videos ads not available this platform.", "No Video Ad Platform Message");
            return;
        }
    }

    if (AudioManager* audio = Managers::Audio())
        if (engine::AudioSource* music = audio->ActiveMusicSource()) music->Pause();
    if (beforeShowingAdCallback) beforeShowingAdCallback();
    // The state is written before anything is shown: in the editor the reward event runs inside
    // this very call and would otherwise use the callback and context of the previous video.
    _callback = std::move(successCallback);
    _placement = placement;
    _adClickContext = adClickContext;
    // A caller that gave no closedWithoutReward gets notAvailableCallback instead, so it still
    // hears that no reward came.
    _endedWithoutReward = closedWithoutReward ? std::move(closedWithoutReward) : std::move(notAvailableCallback);
    _awaitingReward = true;

    // The order decides: a gathered house ad wins, then the editor grants an amount of 1 without
    // any video, then the mediation shows one. With none of these the request ends without a
    // reward, which also resumes the music.
    if (!houseAds.empty()) {
        // The pick is used directly as an index, so it relies on Range leaving out its upper
        // bound: three ads give 0, 1 or 2.
        const int pick = engine::Random::Range(0, static_cast<int>(houseAds.size()));
        ShowHouseAd(houseAds[static_cast<std::size_t>(pick)]);
    } else if (engine::Application::isEditor()) {
        RewardedVideoAdRewardedEvent(placement, 1);
    } else if (UseMediation()) {
        platform::RewardedVideo::Current().Show(placement);
    } else {
        SLog::Manager::Warn("No video service on this platform for " + placement);
        EndWithoutReward();
    }

    if (IAttributionEvents* events = IAttributionEvents::Current()) events->SendPublisherEvent(kAdStartToken);
    Send("ad_start", AnalyticsArgs{{"is_optional", true},
                                   {"ad_type", std::string("Rewarded Video")},
                                   {"context_of_offer", adClickContext}});
    SetCrashKey("last_placement", placement);
}

void AdManager::ShowHouseAd(const ServiceBackfillAdData& ad) {
    PopupManager* popups = Managers::Popup();
    BackfillAdPopup* popup = popups ? popups->Load<BackfillAdPopup>() : nullptr;
    if (!popup) {
        SLog::Manager::Error("No backfill ad popup to show house ad {0}", ad.Id);
        // The music is already paused and the callbacks are stored, so a missing popup has to end
        // the request like a failed video.
        EndWithoutReward();
        return;
    }
    popup->Init(ad);
    // The popup may hide after this manager is gone. The handler captures the watch by value and
    // tests it before touching any member.
    const engine::LifetimeWatch alive = Watch();
    // Closing the house ad counts as a watched video.
    popup->OnHideEvent.push_back([this, alive](Popup&) {
        if (alive.Alive()) RewardedVideoAdRewardedEvent(_placement, 1);
    });
    popup->Show();
}

void AdManager::RewardedVideoAdRewardedEvent(const platform::MediationPlacement& placementInfo,
                                             const platform::MediationAdInfo& adInfo) {
    SLog::Manager::Info("Rewarded video rewarded: " + adInfo.ToString());
    RewardedVideoAdRewardedEvent(placementInfo.placementName, placementInfo.rewardAmount);
}

void AdManager::RewardedVideoAdRewardedEvent(const std::string& placementName, int amount) {
    // Clearing the flag and the no-reward callback first means that the close event which follows
    // a rewarded video does nothing.
    _awaitingReward = false;
    _endedWithoutReward = nullptr;
    ResumeMusic();
    std::string label;
    // A local copy, because the callback may start another video, which overwrites _callback while
    // this one is still running. The boost reply holds its own copy too and does not need the
    // manager.
    const auto callback = _callback;
    // Only the boost placement waits for a reply from the player manager before the callback runs.
    // The other placements call it at once with an empty response, so their callbacks must not
    // expect data in it.
    if (placementName == SS_VIDEO_AD_BOOST) {
        if (amount > 0) {
            if (PlayerManager* player = Managers::Player())
                player->RecordAdBoost([callback](RecordAdBoostResponse& reply) {
                    if (callback) callback(reply);
                });
        }
        label = BoostRewardLabel(amount);
    } else if (std::optional<std::string> known = RewardLabel(placementName)) {
        label = *known;
        RecordAdBoostResponse none(nullptr);
        if (callback) callback(none);
    } else {
        VyxDebug::Fail("Unknown ad placement: " + placementName +
                       ". Granting rewards regardless and logging as \"unknown\" for tracking.");
        label = "unknown";
        RecordAdBoostResponse none(nullptr);
        if (callback) callback(none);
    }
    Send("ad_end", AnalyticsArgs{{"reward", label},
                                 {"ad_type", std::string("Rewarded Video")},
                                 {"context_of_offer", _adClickContext}});
    SetCrashKey("last_placement", placementName + "_complete");
}

// Predicts the boost locally, without waiting for the reply to RecordAdBoost: it sets the level
// and end time on the player and builds the label for "ad_end". Without a player nothing is set
// and the label is just the amount.
std::string AdManager::BoostRewardLabel(int amount) {
    PlayerManager* player = Managers::Player();
    if (!player) return std::to_string(amount);
    const auto config = player->ConfigData();
    ServiceBoostRewardData::Ladder tiers;
    if (config)
        for (const auto& tier : config->BoostRewards)
            if (tier) tiers.push_back(tier);
    // The number of non-null tiers caps the level. With three tiers, level 1 plus 1 gives 2, while
    // level 3 plus 1 stays at 3. Without a config the list is empty, so the cap is 0.
    const int level = std::min(player->BoostLevel() + amount, static_cast<int>(tiers.size()));
    // The last tier of the level gives the duration.
    const auto tier = std::find_if(tiers.rbegin(), tiers.rend(), [level](const auto& t) { return t->Level == level; });
    std::int64_t duration = 0;
    // With no matching tier the duration stays 0 and the boost ends at the current second. Level 0
    // has no tier to miss, so it gives no warning.
    if (tier != tiers.rend())
        duration = (*tier)->Duration;
    else if (level > 0)
        SLog::Manager::Warn("No boost_reward entry for boost level {0}; the predicted boost lasts 0 s", level);
    // The game clock, not the device's: a wrong device clock cannot misplace the end.
    const TimeManager* clock = VyxCore::AbstractManagers::GameTime();
    const std::int64_t now = clock ? clock->seconds() : 0;
    player->SetBoostLevel(level);
    player->SetBoostEndTime(now + duration);
    return std::to_string(level + amount);
}

void AdManager::RewardedVideoAdShowFailedEvent(const platform::MediationError& error,
                                               const platform::MediationAdInfo& adInfo) {
    SLog::Manager::Error("Rewarded Video Failed with: [{0}] {1}", error.code, error.description);
    SLog::Manager::Info("Rewarded video ad: " + adInfo.ToString());
    // Clears _awaitingReward as well, so a close event after the failure does not run the
    // no-reward callback a second time.
    EndWithoutReward();
}

void AdManager::RewardedVideoAdClosedEvent(const platform::MediationAdInfo&) {
    // The flag is still set only if neither a reward nor a failure came first, which means the
    // video was closed early.
    if (_awaitingReward) EndWithoutReward();
}

void AdManager::EndWithoutReward() {
    _awaitingReward = false;
    ResumeMusic();
    // Moved out and cleared before the call, so it runs at most once. If the callback starts
    // another video, the new no-reward callback it stores is not wiped afterwards.
    std::function<void()> ended = std::move(_endedWithoutReward);
    _endedWithoutReward = nullptr;
    if (ended) ended();
}

void AdManager::ResumeMusic() {
    if (AudioManager* audio = Managers::Audio())
        if (engine::AudioSource* music = audio->ActiveMusicSource()) music->UnPause();
}
