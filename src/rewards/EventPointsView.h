#pragma once
// A reward tile of event points: "+" and the points beside the event's own points icon.
#include <memory>

#include "assets/AssetPrefab.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "records/ServiceEventData.h"

class EventPointsView : public engine::Component {
  public:
    engine::Handle<engine::Label> Text;
    engine::Handle<AssetPrefab> Icon;

    void initialize(std::shared_ptr<const ServiceEventData> event, int points);
    const std::shared_ptr<const ServiceEventData>& model() const { return _model; }
    int points() const { return _points; }

  private:
    std::shared_ptr<const ServiceEventData> _model;
    int _points = 0;
};
