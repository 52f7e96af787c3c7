/*
 * Fills the tile, so 50 points read "+50"; an event that is null or has no reward icon leaves the
 * current icon as it was.
 */
#include "rewards/EventPointsView.h"

#include <string>

void EventPointsView::initialize(std::shared_ptr<const ServiceEventData> event, int points) {
    _model = std::move(event);
    _points = points;
    if (Text) Text->SetText("+" + std::to_string(points));
    if (Icon && _model && _model->PointsRewardAsset)
        Icon->LoadAsset(_model->PointsRewardAsset, std::string(AssetPrefab::DefaultPrefix),
                        std::string(AssetPrefab::DefaultLoadingPath));
}
