#include "store/AdManager.h"

#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/PlatformUtil.h"
#include "core/SLog.h"
#include "platform/RewardedVideo.h"
#include "responses/CardResponses.h"
#include "state/PlayerManager.h"
#include "store/AdCratePopup.h"
#include "ui/PopupManager.h"

void AdManager::Startup() {
    IAdSupport::SetCurrent(this);
    IItemsAds::SetCurrent(this, Watch());
    IBattleAdCrates::SetCurrent(this, Watch());
    AdCratePopup::RegisterTemplate();
    _status = TManagerStatus::Started;
}

void AdManager::Shutdown() {
    Unregister();
    _status = TManagerStatus::Shutdown;
}

void AdManager::OnDestroy() {
    Unregister();
}

void AdManager::Unregister() {
    if (IAdSupport::Current() == this) IAdSupport::SetCurrent(nullptr);
    if (IItemsAds::Current() == this) IItemsAds::SetCurrent(nullptr, {});
    if (IBattleAdCrates::Current() == this) IBattleAdCrates::SetCurrent(nullptr, {});
}

bool AdManager::PlatformSupportsAds() const {
    return !PlatformUtil::IsStandalone();
}

void AdManager::StartRewardVideo(const std::string& clickContext, const std::string& placement,
                                 std::function<void(RecordAdBoostResponse&)> onSuccess,
                                 std::function<void()> beforeShowing, std::function<void()> notAvailable,
                                 std::function<void()> closedWithoutReward) {
    platform::RewardedVideo& video = platform::RewardedVideo::Current();
    if (!video.IsAvailable(placement)) {
        SLog::Default::Info("No rewarded video for " + placement + " (" + clickContext + ")");
        if (PopupManager* popups = Managers::Popup())
            popups->Message(Quobbly::Utils::LocalizationUtil::LocalizeMessage(
                "No videos are available right now. Please try again later.", "No Videos Available Message"));
        if (notAvailable) notAvailable();
        return;
    }
    if (beforeShowing) beforeShowing();
    video.Show(placement, [onSuccess = std::move(onSuccess), closedWithoutReward = std::move(closedWithoutReward),
                           placement](bool rewarded) {
        PlayerManager* player = rewarded ? Managers::Player() : nullptr;
        if (!player) {
            SLog::Default::Info("Rewarded video for " + placement +
                                (rewarded ? " watched with no player to record it" : " closed without reward"));
            if (closedWithoutReward) closedWithoutReward();
            return;
        }
        player->RecordAdBoost([onSuccess](RecordAdBoostResponse& reply) {
            if (onSuccess) onSuccess(reply);
        });
    });
}
