#pragma once
// The animated hand that shows how to drag one highlighted object onto another: along a bent path
// from one to the other, again and again, until the named tutorial action arrives.
#include <memory>
#include <optional>
#include <string>

#include "core/Messenger.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Tween.h"
#include "engine/TweenBezier.h"
#include "engine/UiSpriteView.h"
#include "engine/Vector.h"

class TutorialHighlightView;

class DragHintView : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/Tutorial/DragHint";

    engine::Handle<engine::GameObject> ArrowContainer;
    engine::Handle<engine::SpriteView> ArrowSprite;
    engine::Vector3 startPos, targetPos;
    std::string closeOnAction;
    std::shared_ptr<engine::Tween> anim;

    // The curve of one pass: bent by max(d × 0.25, 0.5) on the side away from the target.
    static engine::QuadraticBezier PathBetween(engine::Vector3 start, engine::Vector3 target);

    void Show(TutorialHighlightView& dragObject, TutorialHighlightView& destinationObject,
              std::string closeOnAction);
    bool Closed() const { return closed_; }
    int Passes() const { return passes_; }

  private:
    void PlayPass();
    void Close();

    std::optional<ListenerId> listener_;
    bool closed_ = false;
    int passes_ = 0;
};
