/*
 * Converts between a whole number in the range Min to Max and a handle position between two
 * markers. Buttons, drags and forced values go through SetValue, which clamps, updates the label
 * and raises OnValueChanged on a real change. Placing the handle is a separate step, so during a
 * drag the handle can follow the finger smoothly while the value moves in whole steps. Drag events
 * arrive while the component is enabled.
 */
#include "ui/SliderBar.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/ScreenUtil.h"
#include "engine/Gestures.h"

using Quobbly::Utils::ScreenUtil;

float SliderBar::MinX() const {
    return MinTransform ? MinTransform->transform().position().x : 0.0f;
}

float SliderBar::MaxX() const {
    return MaxTransform ? MaxTransform->transform().position().x : 0.0f;
}

void SliderBar::LoadData(int start, int low, int high, engine::Camera* camera) {
    // The range is set before SetValue, which clamps the start value to it. Listeners hear of the
    // load if the value changes.
    Min = low;
    Max = high;
    if (MinLabel) MinLabel->SetText(std::to_string(Min));
    if (MaxLabel) MaxLabel->SetText(std::to_string(Max));
    camera_ = camera ? camera : engine::Camera::main();
    SetValue(start);
    PlaceHandle(Value);
}

void SliderBar::SetValue(int value) {
    const int before = Value;
    // The inner max keeps the bounds in order, as std::clamp requires; a Max below Min yields Min.
    Value = std::clamp(value, Min, std::max(Min, Max));
    // The label is blank at both ends. In a range of 0 to 10, 5 reads "5" and 10 reads nothing.
    if (ValLabel) ValLabel->SetText(Value > Min && Value < Max ? std::to_string(Value) : std::string());
    if (Value != before) OnValueChanged.Invoke(Value);
}

void SliderBar::PlaceHandle(int value) {
    if (!ValTransform) return;
    // For 15 in the range 10 to 20 the fraction is 0.5, which between markers at -2 and 2 gives x
    // = 0. An empty range uses 0 to avoid dividing by zero.
    const float fraction =
        Max == Min ? 0.0f : static_cast<float>(value - Min) / static_cast<float>(Max - Min);
    PlaceHandleAt(fraction * (MaxX() - MinX()) + MinX());
}

void SliderBar::PlaceHandleAt(float worldX) {
    // The markers are read in the world: a slider away from the origin (a row inside a list) puts
    // its handle between them, not beside them.
    engine::Transform& handle = ValTransform->transform();
    engine::Vector3 at = handle.position();
    at.x = worldX;
    handle.SetPosition(at);
}

void SliderBar::UpButton() {
    SetValue(Value + 1);
    PlaceHandle(Value);
}

void SliderBar::DownButton() {
    SetValue(Value - 1);
    PlaceHandle(Value);
}

void SliderBar::ForceValue(int value) {
    PlaceHandle(value);
    SetValue(value);
}

void SliderBar::HideValue() {
    if (ValTransform) ValTransform->SetActive(false);
}

void SliderBar::ShowValue() {
    if (ValTransform) ValTransform->SetActive(true);
}

void SliderBar::OnDragBegin(engine::Vector2 finger) {
    if (!SliderContainer || !ValTransform) return;
    // A drag that starts outside the container is ignored until the next one begins.
    if (!ScreenUtil::IsOverContainer(SliderContainer.get(), finger, false, camera_.get())) return;
    dragging_ = true;
    handleStart_ = ValTransform->transform().localPosition();
}

void SliderBar::OnDragMove(engine::Vector2 finger) {
    if (!dragging_ || !ValTransform || !handleStart_) return;
    const engine::Camera* camera = camera_ ? camera_.get() : engine::Camera::main();
    const float fingerX = camera ? camera->ScreenToWorldPoint({finger.x, finger.y, 0}).x : finger.x;
    // The markers may stand in either order, so the clamp gets sorted bounds, while the signed
    // span below still measures from the Min marker.
    const float low = std::min(MinX(), MaxX());
    const float high = std::max(MinX(), MaxX());
    const float x = std::clamp(fingerX, low, high);
    // Going back to the start position first means that just x follows the finger.
    ValTransform->transform().SetLocalPosition(*handleStart_);
    PlaceHandleAt(x);
    const float span = MaxX() - MinX();
    // With a range of 0 to 10, a fraction of 0.25 gives 2.5 and the value 2, while 0.75 gives 7.5
    // and the value 8.
    const float fraction = span == 0 ? 0.0f : std::clamp((x - MinX()) / span, 0.0f, 1.0f);
    // nearbyint rounds a half to the even neighbour.
    SetValue(
        static_cast<int>(std::nearbyint(fraction * static_cast<float>(Max - Min) + static_cast<float>(Min))));
}

void SliderBar::OnDragEnd() {
    dragging_ = false;
    // Snaps the handle from where the finger left it to the place of the rounded value.
    PlaceHandle(Value);
    handleStart_.reset();
}

void SliderBar::OnEnable() {
    // The returned listener tokens are kept because OnDisable needs them to unsubscribe.
    listeners_[0] = engine::GestureRecognizer::OnDragBegin().AddListener(
        *this, [this](engine::Vector2 finger, engine::Vector2) { OnDragBegin(finger); });
    listeners_[1] = engine::GestureRecognizer::OnDragMove().AddListener(
        *this, [this](engine::Vector2 finger, engine::Vector2) { OnDragMove(finger); });
    listeners_[2] =
        engine::GestureRecognizer::OnDragEnd().AddListener(*this, [this](engine::Vector2) { OnDragEnd(); });
}

void SliderBar::OnDisable() {
    engine::GestureRecognizer::OnDragBegin().RemoveListener(listeners_[0]);
    engine::GestureRecognizer::OnDragMove().RemoveListener(listeners_[1]);
    engine::GestureRecognizer::OnDragEnd().RemoveListener(listeners_[2]);
    // No end event arrives once unsubscribed, so a drag in progress is ended here.
    dragging_ = false;
}
