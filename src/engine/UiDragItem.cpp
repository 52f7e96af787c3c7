#include "engine/UiDragItem.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"

namespace engine {

void DragItem::Update() {
    bool down = false;
    Vector2 screen;
    if (Input::touchCount() > 0) {
        const Touch touch = Input::GetTouch(0);
        down = touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled;
        screen = touch.position;
    } else if (Input::GetMouseButton(0)) {
        down = true;
        screen = Input::mousePosition();
    }
    if (!down) {
        following_ = false;
        return;
    }
    const Vector2 finger = UICamera::TouchToWorld(gameObject(), screen);
    if (following_) {
        Vector3 position = transform().position();
        position.x += finger.x - lastFinger_.x;
        position.y += finger.y - lastFinger_.y;
        transform().SetPosition(position);
    }
    lastFinger_ = finger;
    following_ = true;
}

}  // namespace engine
