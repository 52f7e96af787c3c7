#pragma once
// The player's points in one event beside the event's points icon, as event rows show them: a
// level number for challenges without rankings, the personal points of a guild war.
#include <memory>

#include "assets/AssetPrefab.h"
#include "core/Messenger.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "records/ServiceEventData.h"

class EventPointsDisplay : public engine::Component {
  public:
    engine::Handle<engine::Label> PointsText;
    engine::Handle<AssetPrefab> Icon;

    // Binds the display to the event (none clears it); hidden until its points icon has loaded,
    // for good when the event has none.
    void initialize(std::shared_ptr<const ServiceEventData> event);
    // Redraws from the active event of the model's id; hides the display when it is no longer active.
    void UpdatePoints();
    void Hide() { gameObject().SetActive(false); }
    // An "EVENTS_UPDATED" only marks the display; the next enabling redraws.
    void MarkDirty() { dirty_ = true; }
    bool dirty() const { return dirty_; }
    const std::shared_ptr<const ServiceEventData>& model() const { return _model; }

    // Takes unset parts from the children "PointsText" and "Icon".
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::shared_ptr<const ServiceEventData> _model;
    bool dirty_ = false;
    ListenerId listener_{};
};
