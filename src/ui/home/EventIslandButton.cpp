#include "ui/home/EventIslandButton.h"

#include "core/Managers.h"
#include "records/ServiceConfigData.h"
#include "state/PlayerManager.h"
#include "ui/home/HomeSceneNeighbours.h"

void EventIslandButton::Load(const std::optional<ServiceAssetPrefabData>&,
                             std::function<void(engine::GameObject*)> onLoaded) {
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    if (config && config->HomeEventsAsset && config->HomeEventsAsset->assetName) {
        MainMenuIslandView::Load(config->HomeEventsAsset, std::move(onLoaded));
    } else {
        RefreshLockStatus();
    }
    RefreshNotificationBadge();
}

void EventIslandButton::RefreshNotificationBadge() {
    const IHomeEventNews* events = IHomeEventNews::Current();
    if (NotificationBadge) NotificationBadge->SetActive(events && (events->HasAnUnseenEvent() || events->HasUnseenChallenges()));
}
