// The offerwalls: the offerwall service's own wall (connection, placement, content) and the web
// offerwall page with its signed address.
#include <algorithm>
#include <map>

#include "core/AppInfo.h"
#include "core/AbstractManagers.h"
#include "core/Managers.h"
#include "core/PlatformUtil.h"
#include "core/SLog.h"
#include "engine/PlatformNames.h"
#include "net/ServerMessageHandler.h"
#include "net/TimeManager.h"
#include "records/ServiceStoreItemData.h"
#include "state/PlayerManager.h"
#include "store/AdManager.h"

namespace {

constexpr const char* kOfferwallTag = "[Offerwall] ";

// Connects for one user, passing the id as a connect option. The first connect and each delayed
// retry both come through here, so they use the same key and option.
void ConnectOfferwall(const std::string& userId) {
    platform::Offerwall::Current().Connect(AppInfo::OfferwallConnectKey(),
                                           {{platform::Offerwall::kUserIdOption, userId}});
}

}  // namespace

// Does one of two steps per call. Without a connection it only starts one and returns, and the
// placement is then made by HandleOfferwallConnectSuccess. With a connection it creates the
// placement and asks for its content at once.
void AdManager::ConnectOrPlaceOfferwall() {
    platform::Offerwall& offerwall = platform::Offerwall::Current();
    if (!offerwall.IsConnected()) {
        ConnectOfferwall(_userId);
        return;
    }
    offerwall.CreatePlacement(OFFERWALL_ANDROID_PLACEMENT);
    // The stored name doubles as the sign that a placement exists. While it is unset,
    // IsOfferwallReady answers false, OpenSdkOfferwall refuses and a dismissal requests nothing.
    _offerwallPlacement = OFFERWALL_ANDROID_PLACEMENT;
    offerwall.RequestContent(OFFERWALL_ANDROID_PLACEMENT);
}

void AdManager::HandleOfferwallConnectSuccess() {
    // Zero marks that no retry is pending, so the next failure starts again from the first pause
    // instead of the last doubled one.
    _offerwallRetryDelay = 0;
    platform::Offerwall& offerwall = platform::Offerwall::Current();
    // The connect carried the id held when it started; this applies the id held now, before any
    // content is requested for it.
    offerwall.SetUserId(_userId);
    offerwall.CreatePlacement(OFFERWALL_ANDROID_PLACEMENT);
    _offerwallPlacement = OFFERWALL_ANDROID_PLACEMENT;
    offerwall.RequestContent(OFFERWALL_ANDROID_PLACEMENT);
}

void AdManager::HandleOfferwallConnectFailure(const platform::OfferwallError& error) {
    SLog::Manager::Error(std::string(kOfferwallTag) + "Connection Failure. Retrying. (" + error.message + ")");
    // A failing service is asked again after a growing pause, never in a tight loop.
    const double delay = _offerwallRetryDelay <= 0
                             ? kOfferwallRetryFirstSeconds
                             : std::min(_offerwallRetryDelay * 2, kOfferwallRetryMaxSeconds);
    // Stored so that the next failure can double it. With a first pause of F seconds, failures in
    // a row wait F, 2F, 4F and so on, up to kOfferwallRetryMaxSeconds.
    _offerwallRetryDelay = delay;
    StartCoroutine(ReconnectOfferwall(delay));
}

engine::Routine AdManager::ReconnectOfferwall(double delay) {
    // Real time, so a paused or slowed game clock does not stretch the pause.
    co_yield engine::WaitForSecondsRealtime(delay);
    // The manager may have shut down during the wait, so the status is checked after it and not
    // before. The user id is also read only then.
    if (_status == TManagerStatus::Shutdown) co_return;
    ConnectOfferwall(_userId);
}

void AdManager::HandleOfferwallPlacementRequestFailure(const std::string& placement,
                                                       const platform::OfferwallError& error) {
    // Only logged: unlike a failed connection, a failed placement request starts no retry here.
    SLog::Manager::Error(std::string(kOfferwallTag) + "Placement " + placement + " request failed: " + error.message);
}

void AdManager::HandleOfferwallPlacementContentDismiss(const std::string&) {
    // Asks for fresh content as soon as the wall closes, so that the next opening has something to
    // show.
    if (_offerwallPlacement) platform::Offerwall::Current().RequestContent(*_offerwallPlacement);
}

bool AdManager::IsOfferwallReady() const {
    if (!UseMediation()) {
        SLog::Manager::Error("Offerwall is not supported on platform " +
                             std::string(engine::PlatformName(PlatformUtil::TargetPlatform())));
        return false;
    }
    return _offerwallPlacement && platform::Offerwall::Current().IsContentReady(*_offerwallPlacement);
}

void AdManager::OpenSdkOfferwall() {
    if (!UseMediation()) {
        SLog::Manager::Error("Offerwall is not supported on platform " +
                             std::string(engine::PlatformName(PlatformUtil::TargetPlatform())));
        return;
    }
    // Checks again for itself, so a caller need not have asked IsOfferwallReady first, and content
    // that went away in between ends in a log line.
    if (!_offerwallPlacement || !platform::Offerwall::Current().IsContentReady(*_offerwallPlacement)) {
        SLog::Manager::Error(std::string(kOfferwallTag) + "Placement wasn't ready");
        return;
    }
    // Set before the show, so a crash while the wall opens already carries the placement.
    SetCrashKey("last_placement", "SdkOfferwall(" + *_offerwallPlacement + ")");
    platform::Offerwall::Current().ShowContent(*_offerwallPlacement);
}

// Hashes user id, seconds and secret joined in that order with no separators, and sends the
// seconds in clear behind the hash. User 42 at second 1000 hashes "421000" plus the secret and
// gives "?uid=42&sid3=", the hash, then "-1000". The url must not have a query of its own, since
// "?" is appended as is.
std::string AdManager::WebOfferwallAddress(const std::string& url, int userId, std::int64_t seconds) {
    const std::string uid = std::to_string(userId);
    const std::string secs = std::to_string(seconds);
    const std::string signature = ServerMessageHandler::GenerateHash(uid + secs + AppInfo::WebOfferwallSecret());
    return url + "?uid=" + uid + "&sid3=" + signature + "-" + secs;
}

void AdManager::OpenWebOfferwall(const ServiceStoreItemData& storeItem) {
    SetCrashKey("last_placement", "WebOfferwall");
    const TimeManager* clock = VyxCore::AbstractManagers::GameTime();
    // Without a game clock the seconds are 0, and without a player the user id is 0; the page is
    // opened either way.
    const std::int64_t seconds = clock ? clock->seconds() : 0;
    const PlayerManager* player = Managers::Player();
    // The address is not logged: it carries the signature. The browser helper opens only http(s).
    PlatformUtil::OpenWebLinkInBrowser(WebOfferwallAddress(storeItem.RevUniverseURL, player ? player->UserID() : 0, seconds));
}
