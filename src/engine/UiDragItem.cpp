/*
 * Follows one pointer and moves the object by the world distance it travelled since the previous
 * frame. The following_ flag splits Update into three cases: the first frame down records the
 * starting points, later frames down move the object and collect samples, and the first frame up
 * works out the swipe and ends the drag.
 */
#include "engine/UiDragItem.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Screen.h"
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
        if (!following_) return;
        following_ = false;
        Vector2 sum;
        // The samples form a ring of three: after five of them the slots hold the last three, in
        // an order that does not matter to an average.
        const std::size_t count = std::min(sampleCount_, kSwipeSamples);
        for (std::size_t i = 0; i < count; ++i) sum = sum + samples_[i];
        swipe_ = count ? Vector2{sum.x / static_cast<float>(count), sum.y / static_cast<float>(count)} : Vector2{};
        // At the default 0.1 and 160 dots per inch, a swipe under 16 pixels becomes zero.
        if (std::hypot(swipe_.x, swipe_.y) < swipeThreshold * Screen::dpi()) swipe_ = {};
        onDragEnd.Invoke();
        return;
    }
    const Vector2 finger = UICamera::TouchToWorld(gameObject(), screen);
    if (!following_) {
        following_ = true;
        lastFinger_ = finger;
        pressScreen_ = lastScreen_ = screen;
        sampleCount_ = 0;
        swipe_ = {};
        onDragStart.Invoke();
        return;
    }
    Vector3 position = transform().position();
    position.x += finger.x - lastFinger_.x;
    if (!horizontalOnly) position.y += finger.y - lastFinger_.y;
    transform().SetPosition(position);
    lastFinger_ = finger;
    // A finger at rest adds no sample and raises no move, so a pause before release does not
    // change the swipe.
    if (screen.x == lastScreen_.x && screen.y == lastScreen_.y) return;
    lastScreen_ = screen;
    samples_[sampleCount_ % kSwipeSamples] = pressScreen_ - screen;
    ++sampleCount_;
    onDragMove.Invoke();
}

}  // namespace engine
