#pragma once
// The player's points in one event beside the event's points icon, as event rows show them.
#include <memory>

#include "assets/AssetPrefab.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "records/ServiceEventData.h"

class EventPointsDisplay : public engine::Component {
  public:
    engine::Handle<engine::Label> PointsText;
    engine::Handle<AssetPrefab> Icon;

    // Binds the display to the event (none clears it) and loads its points icon.
    void initialize(std::shared_ptr<const ServiceEventData> event);
    const std::shared_ptr<const ServiceEventData>& model() const { return _model; }

    // Takes unset parts from the children "PointsText" and "Icon".
    void Awake() override;

  private:
    std::shared_ptr<const ServiceEventData> _model;
};
