/*
 * Brings up the ad services in a fixed order and keeps track of whether a rewarded video is
 * available. Startup makes the manager the current provider of three ad interfaces and starts
 * StartupRoutine, which on mobile subscribes the handlers, waits for the consent answer and then
 * passes user, consent and segment to the services. Update dispatches the video service's events,
 * whose handlers set the cached availability and store the first known ad revenue for a later
 * start. Unregister takes back the subscriptions and the interface registrations.
 */
#include "store/AdManager.h"

#include <utility>

#include "core/AppInfo.h"
#include "core/CrashReportKeys.h"
#include "core/Managers.h"
#include "core/PlatformUtil.h"
#include "core/SLog.h"
#include "core/VyxDebug.h"
#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "records/ServiceConfigData.h"
#include "state/PlayerManager.h"
#include "store/AdCratePopup.h"
#include "store/BackfillAdPopup.h"
#include "store/UserConsentMessagingManager.h"

bool AdManager::firstSessionEvent = false;

namespace {

AdManager::BasicEventSender& BasicEvents() {
    // A function-local static is built on first use, so a sender can be set even during the static
    // initialisation of another file.
    static AdManager::BasicEventSender sender;
    return sender;
}

AdManager::CrashKeySetter& CrashKeys() {
    static AdManager::CrashKeySetter setter;
    return setter;
}

}  // namespace

void AdManager::SetCrashKeySetter(CrashKeySetter setter) {
    CrashKeys() = std::move(setter);
}

void AdManager::SetCrashKey(const std::string& key, const std::string& value) {
    if (CrashKeys())
        CrashKeys()(key, value);
    else
        CrashReportKeys::Set(key, value);
}

void AdManager::SetBasicEventSender(BasicEventSender sender) {
    BasicEvents() = std::move(sender);
}

void AdManager::Send(const std::string& eventName, const AnalyticsArgs& args) {
    // Without a sender the event is dropped, not queued.
    if (BasicEvents()) BasicEvents()(eventName, args);
}

void AdManager::Startup() {
    // Repeated on each call, so a manager that is no longer the current provider becomes it again;
    // the routine below starts only once per manager.
    IAdSupport::SetCurrent(this);
    IItemsAds::SetCurrent(this, Watch());
    IBattleAdCrates::SetCurrent(this, Watch());
    AdCratePopup::RegisterTemplate();
    BackfillAdPopup::RegisterTemplate();
    if (_startupRan) return;
    _startupRan = true;
    _status = TManagerStatus::Initializing;
    StartCoroutine(StartupRoutine());
}

engine::Routine AdManager::StartupRoutine() {
    // The handlers are attached before the services are connected or initialised, so that early
    // events are not missed.
    if (UseMediation()) SubscribeMobileHandlers();
    const PlayerManager* player = Managers::Player();
    _userId = std::to_string(player ? player->UserID() : 0);
    const std::string appKey = AppInfo::MediationAppKey();
    if (UseMediation()) {
        // The consent question comes first: nothing of the ad services runs before its answer.
        auto answered = std::make_shared<bool>(false);
        // The flag is shared with the callback, so an answer that comes after this coroutine has
        // gone still writes to live memory. A failed check sets it too; only the lack of an answer
        // holds up the start.
        UserConsentMessagingManager::CheckUserConsentStatus([answered](bool completed) {
            SLog::Manager::Info(std::string("Ad consent check ") + (completed ? "completed" : "failed"));
            *answered = true;
        });
        while (!*answered) co_yield nullptr;
        Send("tutorial_step_ends", AnalyticsArgs{{"tutorial_type", std::string("CMP Consent")},
                                                 {"is_final", 0},
                                                 {"description", std::string("CMP Consent")},
                                                 {"step_number", 15}});

        platform::RewardedVideo& video = platform::RewardedVideo::Current();
        // Read again, since the player may have changed over the frames spent waiting.
        player = Managers::Player();
        const auto config = player ? player->ConfigData() : nullptr;
        const int threshold = config ? config->ECPMSegmentThreshold : 0;
        const int revenue = engine::PlayerPrefs::GetInt(MEDIATION_ECPM_PLAYER_PREF, 0);
        // The stored revenue is in thousandths. With 12 stored, a threshold of 10 sets the
        // segment, 12 does not, and 0 turns the segment off.
        if (threshold > 0 && threshold < revenue) video.SetSegment(kEcpmSegment);

        ConnectOrPlaceOfferwall();
        const bool consent = UserConsentMessagingManager::HasUserGrantedConsent();
        // Without a player record the player counts as below the age of consent.
        platform::Offerwall::Current().SetPrivacy(consent ? "1" : "0", !(player && player->IsCOPPAcompliant()));

        if (AppInfo::DevMode()) video.SetMetaData("is_test_suite", "enable");
        // User ID and consent are handed over before Init, so that the service does not start
        // without them.
        video.SetUserId(_userId);
        video.SetConsent(consent);
        video.Init(appKey, {platform::RewardedVideo::kRewardedVideoUnit, platform::RewardedVideo::kOfferwallUnit});
    }
    // Without mediation nothing above yields, so this is reached with no wait.
    _status = TManagerStatus::Started;
}

void AdManager::SubscribeMobileHandlers() {
    platform::Offerwall::Events offerwall;
    offerwall.connectSuccess = [this] { HandleOfferwallConnectSuccess(); };
    offerwall.connectFailure = [this](const platform::OfferwallError& error) { HandleOfferwallConnectFailure(error); };
    offerwall.placementRequestSuccess = [this](const std::string& p) { HandleOfferwallPlacementRequestSuccess(p); };
    offerwall.placementRequestFailure = [this](const std::string& p, const platform::OfferwallError& error) {
        HandleOfferwallPlacementRequestFailure(p, error);
    };
    offerwall.contentReady = [this](const std::string& p) { HandleOfferwallPlacementContentReady(p); };
    offerwall.contentShow = [this](const std::string& p) { HandleOfferwallPlacementContentShow(p); };
    offerwall.contentDismiss = [this](const std::string& p) { HandleOfferwallPlacementContentDismiss(p); };
    platform::Offerwall::Subscribe(this, std::move(offerwall));

    platform::RewardedVideo::Events video;
    video.initializationCompleted = [this] { MediationInitializationComplete(); };
    video.impressionDataReady = [this](const platform::MediationImpression& i) { ImpressionSuccessEvent(i); };
    video.adAvailable = [this](const platform::MediationAdInfo& info) { OnAdAvailableEvent(info); };
    video.adUnavailable = [this] { OnAdUnavailableEvent(); };
    video.adRewarded = [this](const platform::MediationPlacement& placement, const platform::MediationAdInfo& info) {
        RewardedVideoAdRewardedEvent(placement, info);
    };
    video.adShowFailed = [this](const platform::MediationError& error, const platform::MediationAdInfo& info) {
        RewardedVideoAdShowFailedEvent(error, info);
    };
    video.adClosed = [this](const platform::MediationAdInfo& info) { RewardedVideoAdClosedEvent(info); };
    platform::RewardedVideo::Subscribe(this, std::move(video));
}

void AdManager::Shutdown() {
    Unregister();
    _status = TManagerStatus::Shutdown;
}

void AdManager::OnDestroy() {
    Unregister();
}

// Both Shutdown and OnDestroy come here, so it must be repeatable. The handlers capture this and
// have to go before the object does. Each interface is cleared only if it still points here, which
// leaves the registration of a manager that took over in place.
void AdManager::Unregister() {
    platform::Offerwall::Unsubscribe(this);
    platform::RewardedVideo::Unsubscribe(this);
    if (IAdSupport::Current() == this) IAdSupport::SetCurrent(nullptr);
    if (IItemsAds::Current() == this) IItemsAds::SetCurrent(nullptr, {});
    if (IBattleAdCrates::Current() == this) IBattleAdCrates::SetCurrent(nullptr, {});
}

void AdManager::Update() {
    if (UseMediation()) platform::RewardedVideo::Current().DispatchEvents();
}

void AdManager::OnApplicationPause(bool paused) {
    if (UseMediation()) platform::RewardedVideo::Current().SetPauseState(paused);
}

bool AdManager::PlatformSupportsAds() const {
    // Not the same test as UseMediation: a platform that is neither standalone nor mobile supports
    // ads but skips the mediation.
    return !PlatformUtil::IsStandalone();
}

bool AdManager::UseMediation() {
    return engine::Application::isMobilePlatform();
}

bool AdManager::rewardedVideoAvailability() const {
    // The debug switch; it takes effect only where the debug switches are stored.
    static const VyxDebug::LocalPref_bool SimulateLackOfAds("SimulateLackOfAds", false);
    // Tested first so that the switch also overrides the editor case below, which reports a video
    // without looking at the cached value.
    if (SimulateLackOfAds) return false;
    if (engine::Application::isEditor() && PlatformUtil::IsStandalone()) return true;
    return _rewardedVideoAvailability;
}

void AdManager::CheckRewardedVideo() {
    // Asks the service directly instead of waiting for its next event; without mediation the
    // cached value stays as it is.
    if (UseMediation()) _rewardedVideoAvailability = platform::RewardedVideo::Current().IsAvailable("");
}

void AdManager::AvailabilityChanged(bool available) {
    _rewardedVideoAvailability = available;
}

void AdManager::ImpressionSuccessEvent(const platform::MediationImpression& impressionData) {
    // Only the first impression with a revenue is stored. One without leaves the flag clear, so a
    // later one can still count.
    if (firstSessionEvent || !impressionData.revenue) return;
    // Scaled by 1000 and cut to a whole number: 0.0125 is stored as 12. StartupRoutine reads it
    // for the segment choice.
    engine::PlayerPrefs::SetInt(MEDIATION_ECPM_PLAYER_PREF, static_cast<int>(*impressionData.revenue * 1000));
    firstSessionEvent = true;
}

void AdManager::OnAdAvailableEvent(const platform::MediationAdInfo& adInfo) {
    _availableAd = adInfo;
    AvailabilityChanged(true);
}

void AdManager::OnAdUnavailableEvent() {
    // The details are dropped together with the availability, so _availableAd does not go on
    // describing an ad that is gone.
    _availableAd.reset();
    AvailabilityChanged(false);
}
