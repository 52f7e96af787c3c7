#include "app/TapScript.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/Ui.h"

TapScript::TapScript(std::vector<std::string> paths, Writer writer)
    : paths_(std::move(paths)), writer_(std::move(writer)) {}

void TapScript::Poll() {
    if (Done()) return;
    const std::string& path = paths_[next_];
    // Not a path: the device's back key, pressed once the taps before it are done and the screen
    // takes input again (not while a screen loads).
    if (path == kBackKey) {
        if (!engine::Input::State().uiInputEnabled) return;
        engine::Input::State().PressBack();
        writer_("back key");
        ++next_;
        return;
    }
    if (path.rfind(kDragPrefix, 0) == 0) {
        const std::string ends = path.substr(std::string(kDragPrefix).size());
        const std::size_t split = ends.find('>');
        if (split == std::string::npos || PollDrag(ends.substr(0, split), ends.substr(split + 1))) {
            writer_(split == std::string::npos ? "drag without a target: " + path : "drag: " + ends);
            ++next_;
        }
        return;
    }
    if (!engine::Ui::IsShown(path)) return;
    // A button that refuses the click now (its popup still showing) is tried again next frame.
    if (!engine::Ui::Click(path)) return;
    writer_("tap: " + path);
    ++next_;
}

bool TapScript::PollDrag(const std::string& from, const std::string& to) {
    using engine::GameObject;
    GameObject* start = GameObject::FindByPath(from, false);
    GameObject* end = GameObject::FindByPath(to, false);
    if (dragFrame_ == 0 && (!start || !end || !engine::Input::State().uiInputEnabled)) return false;
    if (!end || (dragFrame_ == 0 && !start)) {
        dragFrame_ = 0;
        return true;
    }
    // The start is measured once: the dragged card moves under the finger.
    if (dragFrame_ == 0) {
        const engine::Vector3 at = start->transform().position();
        dragFrom_ = engine::UICamera::WorldToTouch(*start, {at.x, at.y});
    }
    const engine::Vector3 target = end->transform().position();
    const engine::Vector2 onto = engine::UICamera::WorldToTouch(*end, {target.x, target.y});
    const float t = static_cast<float>(dragFrame_) / kDragFrames;
    const engine::Vector2 finger{dragFrom_.x + (onto.x - dragFrom_.x) * t, dragFrom_.y + (onto.y - dragFrom_.y) * t};
    const engine::TouchPhase phase = dragFrame_ == 0              ? engine::TouchPhase::Began
                                     : dragFrame_ < kDragFrames   ? engine::TouchPhase::Moved
                                                                  : engine::TouchPhase::Ended;
    engine::Engine::Current().input().InjectTouch({0, finger, phase});
    if (dragFrame_ < kDragFrames) {
        ++dragFrame_;
        return false;
    }
    dragFrame_ = 0;
    return true;
}

bool TapScript::NextShown() const {
    if (Done()) return false;
    const std::string& path = paths_[next_];
    if (path.rfind(kDragPrefix, 0) == 0) {
        const std::string ends = path.substr(std::string(kDragPrefix).size());
        return dragFrame_ > 0 || engine::Ui::IsShown(ends.substr(0, ends.find('>')));
    }
    return path == kBackKey || engine::Ui::IsShown(path);
}
