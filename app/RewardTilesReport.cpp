/*
 * Prints the tiles of each visible reward popup once, looking for new ones whenever the popup
 * manager reports the end of a load. Popups already printed are remembered by lifetime watch, not
 * by pointer.
 */
#include "app/RewardTilesReport.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "rewards/RewardPopup.h"
#include "ui/PopupManager.h"

RewardTilesReport::RewardTilesReport(LineSink line) : line_(std::move(line)) {}

void RewardTilesReport::Attach() {
    PopupManager::PerformanceTrackingOnEndLoad().AddListener(owner_.Watch(),
                                                             [this](const std::string&) { Poll(); });
}

void RewardTilesReport::Poll() {
    // Watches of popups that are gone are dropped first, so the list does not grow over a long
    // run.
    std::erase_if(printed_, [](const engine::LifetimeWatch& watch) { return !watch.Alive(); });
    for (RewardPopup* popup : engine::GameObject::FindObjectsOfType<RewardPopup>()) {
        if (!popup->IsVisible()) continue;
        const engine::LifetimeWatch watch = popup->Watch();
        // A popup still open at a later load has the same owner and is passed over.
        if (std::any_of(printed_.begin(), printed_.end(),
                        [&](const auto& seen) { return seen.SameOwner(watch); }))
            continue;
        printed_.push_back(watch);
        const std::vector<std::string> tiles = popup->DescribeTiles();
        line_("reward tiles: " + std::to_string(tiles.size()));
        for (const std::string& tile : tiles) line_("  " + tile);
    }
}
