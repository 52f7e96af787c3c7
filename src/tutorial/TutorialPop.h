#pragma once
// The pop the tutorial's small views share: in from half size with an overshoot, out the same way back.
#include <functional>
#include <memory>

#include "engine/TweenFlow.h"

namespace engine {
class Transform;
}

namespace TutorialPop {
// Scale 0.5, then 1.1 over 0.1 s, then 1 over 0.075 s.
std::shared_ptr<engine::TweenChain> In(engine::Transform& transform);
// 1.1 over 0.075 s, then 0.5 over 0.1 s, then `done`.
std::shared_ptr<engine::TweenChain> Out(engine::Transform& transform, std::function<void()> done);
}  // namespace TutorialPop
