/*
 * Loads up to four pieces of configured art side by side, then fetches references, reports to the
 * caller and refreshes lock and badge. LoadingAsset is true from Load until the routine's last
 * step, so it still reads true inside the callback.
 */
#include "ui/home/EventIslandButton.h"

#include <vector>

#include "core/Managers.h"
#include "records/ServiceConfigData.h"
#include "state/PlayerManager.h"
#include "ui/home/HomeSceneNeighbours.h"

void EventIslandButton::Load(const std::optional<ServiceAssetPrefabData>&,
                             std::function<void(engine::GameObject*)> onLoaded) {
    LoadingAsset = true;
    StartCoroutine(LoadArt(std::move(onLoaded)));
}

engine::Routine EventIslandButton::LoadArt(std::function<void(engine::GameObject*)> onLoaded) {
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    std::vector<engine::RoutineHandle> loads;
    // A piece without a holder in the scene or without an asset name is skipped, not waited for.
    const auto start = [this, &loads](const engine::Handle<AssetPrefab>& holder,
                                      const std::optional<ServiceAssetPrefabData>& art) {
        if (holder && art && art->assetName) loads.push_back(StartCoroutine(holder->LoadAssetRutine(art)));
    };
    if (config) {
        start(_assetPrefab, config->HomeEventsAsset);
        start(nameBarAsset, config->HomeEventsBarAsset);
        start(nameBarIconBackAsset, config->HomeEventsIconBackAsset);
        start(nameBarIconAsset, config->HomeEventsIconAsset);
    }
    if (defaultNameBar) defaultNameBar->SetActive(!config || !config->HomeEventsBarAsset);
    // The loads already run together, so waiting for them in turn takes about as long as the
    // slowest one.
    for (const engine::RoutineHandle& load : loads) {
        if (!load.IsRunning()) continue;
        co_yield load;
    }
    FetchReferences();
    // The callback gets null instead of a loaded object, so callers must accept that.
    if (onLoaded) onLoaded(nullptr);
    RefreshLockStatus();
    RefreshNotificationBadge();
    LoadingAsset = false;
}

void EventIslandButton::RefreshNotificationBadge() {
    const IHomeEventNews* events = IHomeEventNews::Current();
    if (NotificationBadge) NotificationBadge->SetActive(events && (events->HasAnUnseenEvent() || events->HasUnseenChallenges()));
}
