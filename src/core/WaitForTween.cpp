#include "core/WaitForTween.h"

WaitForTween::WaitForTween(std::shared_ptr<engine::Tween> tween) : _tween(std::move(tween)) {
    if (_tween) _tween->Play();
}

bool WaitForTween::keepWaiting() {
    if (!_tween) return false;
    const auto state = _tween->state();
    return state == engine::TweenState::Running || state == engine::TweenState::Paused;
}
