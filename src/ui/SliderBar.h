#pragma once
// A horizontal whole-number slider dragged with one finger between a min and a max marker; the
// value label shows the value only strictly inside the range.
#include <optional>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiEvent.h"
#include "engine/UiLabel.h"

class SliderBar : public engine::Component {
  public:
    engine::Handle<engine::GameObject> SliderContainer;
    engine::Handle<engine::GameObject> MinTransform;
    engine::Handle<engine::GameObject> MaxTransform;
    engine::Handle<engine::GameObject> ValTransform;
    engine::Handle<engine::Label> MinLabel;
    engine::Handle<engine::Label> MaxLabel;
    engine::Handle<engine::Label> ValLabel;
    int Min = 0;
    int Max = 0;
    int Value = 0;
    // Raised with the new value when it changes.
    engine::UiEvent<int> OnValueChanged;

    // The camera null: the main camera.
    void LoadData(int start, int low, int high, engine::Camera* camera = nullptr);
    void SetValue(int value);
    void UpButton();
    void DownButton();
    void ForceValue(int value);
    void HideValue();
    void ShowValue();
    bool dragging() const { return dragging_; }

    // The gesture recogniser's drag, in screen points.
    void OnDragBegin(engine::Vector2 finger);
    void OnDragMove(engine::Vector2 finger);
    void OnDragEnd();

    void OnEnable() override;
    void OnDisable() override;

  private:
    void PlaceHandle(int value);
    void PlaceHandleAt(float worldX);
    float MinX() const;
    float MaxX() const;

    engine::Handle<engine::Camera> camera_;
    bool dragging_ = false;
    std::optional<engine::Vector3> handleStart_;
    int listeners_[3] = {0, 0, 0};
};
