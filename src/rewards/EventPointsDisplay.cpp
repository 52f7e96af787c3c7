#include "rewards/EventPointsDisplay.h"

#include <string>

void EventPointsDisplay::Awake() {
    if (!PointsText)
        if (engine::GameObject* child = gameObject().Find("PointsText"))
            PointsText = child->GetComponent<engine::Label>();
    if (!Icon)
        if (engine::GameObject* child = gameObject().Find("Icon")) Icon = child->GetComponent<AssetPrefab>();
}

void EventPointsDisplay::initialize(std::shared_ptr<const ServiceEventData> event) {
    _model = std::move(event);
    if (PointsText) PointsText->SetText(_model ? std::to_string(_model->Points) : std::string());
    if (Icon && _model && _model->PointsAsset)
        Icon->LoadAsset(_model->PointsAsset, std::string(AssetPrefab::DefaultPrefix),
                        std::string(AssetPrefab::DefaultLoadingPath));
}
