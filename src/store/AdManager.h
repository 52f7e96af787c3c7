#pragma once
// Rewarded ads, offerwalls and ad consent. Every feature shows a rewarded video through
// StartRewardVideo and learns through its callbacks whether the player earned the reward; the
// video comes from the mediation service, or, when it has none and the server allows it, from a
// house ad of the game's own. Start-up subscribes to the ad services, waits on the mobile players
// for the consent check, then connects the offerwall and initialises the mediation; only then is
// the manager Started. Only the boost placement makes the manager itself send "recordAdBoost".
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "battle/BattleResultsNeighbours.h"
#include "core/AnalyticsArgs.h"
#include "core/GameManager.h"
#include "engine/Routine.h"
#include "platform/Offerwall.h"
#include "platform/RewardedVideo.h"
#include "records/IAdEligibility.h"
#include "rewards/ItemsNeighbours.h"

class ServiceBackfillAdData;
class ServiceStoreItemData;

class AdManager : public GameManager, public IAdSupport, public IItemsAds, public IBattleAdCrates {
  public:
    // Placements, passed unchanged to the mediation service.
    static constexpr const char* SS_VIDEO_AD_TRAINING = "trainingAd";
    static constexpr const char* SS_VIDEO_AD_DAILY_GIFT = "dailyGift";
    static constexpr const char* SS_VIDEO_AD_CHEST = "AdRewardCrate";
    static constexpr const char* SS_VIDEO_AD_RESEARCH = "researchAd";
    static constexpr const char* SS_VIDEO_AD_MINIGAME = "minigame";
    static constexpr const char* SS_VIDEO_AD_MYSTERY_BOX = "mysteryBoxAd";
    static constexpr const char* SS_VIDEO_AD_RESEARCH_SPEED_UP = "researchSpeedup";
    static constexpr const char* SS_VIDEO_AD_BOOST = "rewardedboost";
    static constexpr const char* OFFERWALL_ANDROID_PLACEMENT = "Vx Android OW";
    static constexpr const char* MEDIATION_ECPM_PLAYER_PREF = "med_adrev";
    static constexpr const char* kEcpmSegment = "ECPM_VARIANT";
    // The publisher SDK's attribution event of an ad start.
    static constexpr const char* kAdStartToken = "adjust.q7adst";
    // The offerwall reconnects after this delay, doubled after each failure up to the cap.
    static constexpr double kOfferwallRetryFirstSeconds = 2.0;
    static constexpr double kOfferwallRetryMaxSeconds = 120.0;

    // An impression's revenue was already stored in this process.
    static bool firstSessionEvent;

    using BasicEventSender = std::function<void(const std::string&, const AnalyticsArgs&)>;
    // The analytics manager's events ("ad_start", "ad_end", "tutorial_step_ends").
    static void SetBasicEventSender(BasicEventSender sender);
    using CrashKeySetter = std::function<void(const std::string&, const std::string&)>;
    // The analytics manager's crash-report keys ("last_placement"); without one the engine's.
    static void SetCrashKeySetter(CrashKeySetter setter);
    static void SetCrashKey(const std::string& key, const std::string& value);

    void Startup() override;
    void Shutdown() override;
    void OnDestroy() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    // IAdSupport: false on the desktop players.
    bool PlatformSupportsAds() const override;
    static bool UseMediation();
    // The web player's bridge is not part of this client.
    static bool UseQorv() { return false; }

    bool rewardedVideoAvailability() const;
    void CheckRewardedVideo();
    void AvailabilityChanged(bool available);

    // The outcome arrives through the callbacks, each of which may be absent. A video that fails to
    // show or closes without its reward calls closedWithoutReward, or notAvailable when that is
    // absent, so no caller waits for ever.
    void StartRewardVideo(const std::string& adClickContext, const std::string& placement,
                          std::function<void(RecordAdBoostResponse&)> successCallback,
                          std::function<void()> beforeShowingAdCallback = {},
                          std::function<void()> notAvailableCallback = {},
                          std::function<void()> closedWithoutReward = {}) override;

    bool IsOfferwallReady() const;
    void OpenSdkOfferwall();
    void OpenWebOfferwall(const ServiceStoreItemData& storeItem);
    // The web offerwall's address for the item at the game clock's `seconds`.
    static std::string WebOfferwallAddress(const std::string& url, int userId, std::int64_t seconds);

    // Mediation service events.
    void MediationInitializationComplete() {}
    void ImpressionSuccessEvent(const platform::MediationImpression& impressionData);
    void OnAdAvailableEvent(const platform::MediationAdInfo& adInfo);
    void OnAdUnavailableEvent();
    void RewardedVideoAdRewardedEvent(const platform::MediationPlacement& placementInfo,
                                      const platform::MediationAdInfo& adInfo);
    // The reward handling: from the mediation, from the house ad's hiding, from the editor.
    void RewardedVideoAdRewardedEvent(const std::string& placementName, int amount);
    void RewardedVideoAdShowFailedEvent(const platform::MediationError& error, const platform::MediationAdInfo& adInfo);
    void RewardedVideoAdClosedEvent(const platform::MediationAdInfo& adInfo);

    // Offerwall service events.
    void HandleOfferwallConnectSuccess();
    void HandleOfferwallConnectFailure(const platform::OfferwallError& error);
    void HandleOfferwallPlacementRequestSuccess(const std::string&) {}
    void HandleOfferwallPlacementRequestFailure(const std::string& placement, const platform::OfferwallError& error);
    void HandleOfferwallPlacementContentReady(const std::string&) {}
    void HandleOfferwallPlacementContentShow(const std::string&) {}
    void HandleOfferwallPlacementContentDismiss(const std::string& placement);

    const std::optional<std::string>& offerwallPlacement() const { return _offerwallPlacement; }
    // Seconds before the next offerwall reconnection; 0 while none is waiting.
    double OfferwallRetryDelay() const { return _offerwallRetryDelay; }

    // IBattleAdCrates: the ad crate popup for the crate, until it has done its work.
    engine::Routine OfferAdCrate(std::shared_ptr<const ServiceItemData> crate) override;

  private:
    engine::Routine StartupRoutine();
    engine::Routine ReconnectOfferwall(double delay);
    void SubscribeMobileHandlers();
    void Unregister();
    void ConnectOrPlaceOfferwall();
    void ShowHouseAd(const ServiceBackfillAdData& ad);
    // A shown video ended without its reward: the music goes on and the caller is told.
    void EndWithoutReward();
    void ResumeMusic();
    std::string BoostRewardLabel(int amount);
    void Send(const std::string& eventName, const AnalyticsArgs& args);

    std::string _adClickContext;
    std::string _placement;
    std::function<void(RecordAdBoostResponse&)> _callback;
    bool _rewardedVideoAvailability = false;
    std::optional<platform::MediationAdInfo> _availableAd;
    std::optional<std::string> _offerwallPlacement;

    std::function<void()> _endedWithoutReward;
    // A video (or house ad) is showing and has not yet given its reward.
    bool _awaitingReward = false;
    std::string _userId = "0";
    double _offerwallRetryDelay = 0;
    bool _startupRan = false;
};
