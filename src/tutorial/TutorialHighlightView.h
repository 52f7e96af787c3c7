#pragma once
// Lifts one object of the screen above the tutorial's mask: the object moves to the tutorial's
// drawing layers, a touch area of its size lies over it, and taps and drags there become tutorial
// events (presses still reach the object's own button). It can point an arrow at one of its sides.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Vector.h"

namespace engine {
class BoxCollider;
class Button;
class DragItem;
class Widget;
}  // namespace engine

class TutorialHighlightView : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/Tutorial/TutorialHighlight";
    static constexpr float kDestinationShrink = 0.99f;
    static constexpr double kMoveBackSeconds = 0.25;
    // The object layer that the overlay's camera draws over the mask.
    static constexpr int kTutorialLayer = 13;
    static constexpr const char* kTutorialLayerName = "Tutorial";
    // A lifted object's widgets draw this much deeper than they did: above the mask, under the
    // tutorial's own views.
    static constexpr int kLiftDepth = 50;

    engine::Handle<engine::GameObject> Arrow;
    std::string TargetName;
    int TargetLayer = 0;
    std::string TargetSortingLayer = "Default";
    engine::Handle<engine::GameObject> _target;
    std::optional<std::string> _onTapEvent, _onDragEvent, _dragTarget;
    bool isDragging = false;
    bool isAutoMovingTarget = false;
    engine::Vector3 targetInitialPos, targetInitialScale;
    engine::Handle<engine::BoxCollider> dragTargetCollider;
    float highlightPosZ = 0, targetPosZ = 0;
    // The touch area, tap control and drag control of the template.
    engine::Handle<engine::BoxCollider> TouchArea;
    engine::Handle<engine::Button> TapControl;
    engine::Handle<engine::DragItem> DragControl;

    // "Tutorial" followed by the order for 1 to 6, plain "Tutorial" otherwise.
    static std::string SortingLayerFor(int order);
    // The first highlight view whose target has the name; none when there is none.
    static TutorialHighlightView* Find(const std::string& targetName);

    void Init(engine::GameObject& target, engine::GameObject& container, std::optional<std::string> onTap,
              std::optional<std::string> onDrag, std::optional<std::string> dragTarget, int order, bool show);
    void Init(std::optional<std::string> onTap, std::optional<std::string> onDrag,
              std::optional<std::string> dragTarget, int order, bool show);
    engine::GameObject* Target() const { return _target.get(); }
    void UpdateCollider();
    void ShowArrow(const std::string& position, float offsetX, float offsetY);
    void HideArrow();
    void OnClick();
    void OnDown(engine::Vector2 touch);
    void OnUp(engine::Vector2 touch);
    void OnDragEnd();
    void Update() override;
    void OnDestroy() override;

  private:
    // The object's own button when it has one and no drag control.
    engine::Button* ForwardedButton() const;
    void Lift(engine::GameObject& target);

    // The lifted widgets and the depths they had.
    std::vector<std::pair<engine::Handle<engine::Widget>, int>> liftedDepths_;
};
