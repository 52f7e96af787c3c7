#pragma once
// A toolkit item's touch box: the collider that decides whether the widgets of its object are hit.
// While the collider is switched off, inactive or gone, they neither take nor swallow taps; their
// state and look stay as they are. Objects without a TouchBox are hit by their rectangles alone.
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {

class Collider;

class TouchBox : public Component {
  public:
    Collider* collider() const { return collider_.get(); }
    void SetCollider(Collider* collider);
    bool IsOn() const;

    // Whether the object's touch box, if it has one, lets taps reach it.
    static bool Allows(const GameObject& object);

  private:
    Handle<Collider> collider_;
};

}  // namespace engine
