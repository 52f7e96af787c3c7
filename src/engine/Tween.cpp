#include "engine/Tween.h"

#include <algorithm>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {
namespace {

// Holds the played tweens and advances them in its Update. Lives in the persistent scene; when it is
// gone (a new engine) the next Play makes another.
class TweenDriver : public Component {
  public:
    void Update() override {
        const double delta = Time::deltaTime();
        // A tween's callback may play or kill tweens: advance a snapshot.
        auto running = tweens;
        for (auto& tween : running) tween->Advance(delta);
        Prune();
    }
    void OnDestroy() override {
        auto held = std::move(tweens);
        for (auto& tween : held) tween->Destroy();
    }
    void Prune() {
        tweens.erase(std::remove_if(tweens.begin(), tweens.end(),
                                    [](const std::shared_ptr<Tween>& t) {
                                        return t->state() == TweenState::Complete ||
                                               t->state() == TweenState::Destroyed;
                                    }),
                     tweens.end());
    }

    std::vector<std::shared_ptr<Tween>> tweens;
};

Handle<TweenDriver>& driverHandle() {
    static Handle<TweenDriver> driver;
    return driver;
}

TweenDriver& Driver() {
    auto& driver = driverHandle();
    if (!driver) {
        GameObject& object = GameObject::Create("Tween Driver");
        DontDestroyOnLoad(&object);
        driver = Handle<TweenDriver>(&object.AddComponent<TweenDriver>());
    }
    return *driver;
}

}  // namespace

double ApplyEase(Ease ease, double t) {
    t = std::clamp(t, 0.0, 1.0);
    switch (ease) {
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::Linear:
            break;
    }
    return t;
}

Tween::Tween(double duration, Apply apply, Ease ease)
    : duration_(std::max(0.0, duration)), apply_(std::move(apply)), ease_(ease) {}

std::shared_ptr<Tween> Tween::Create(double duration, Apply apply, Ease ease) {
    return std::make_shared<Tween>(duration, std::move(apply), ease);
}

Tween& Tween::SetTarget(LifetimeWatch target) {
    target_ = std::move(target);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::SetTimeScale(double scale) {
    timeScale_ = scale;
    return *this;
}

TweenState Tween::state() const {
    if (state_ != TweenState::Complete && state_ != TweenState::Destroyed && !target_.Alive()) {
        return TweenState::Destroyed;
    }
    return state_;
}

void Tween::Play() {
    if (state() != TweenState::Paused) return;
    state_ = TweenState::Running;
    auto& held = Driver().tweens;
    if (std::find(held.begin(), held.end(), shared_from_this()) == held.end())
        held.push_back(shared_from_this());
}

void Tween::Pause() {
    if (state() == TweenState::Running) state_ = TweenState::Paused;
}

void Tween::Complete() {
    const TweenState now = state();
    if (now == TweenState::Complete || now == TweenState::Destroyed) return;
    elapsed_ = duration_;
    state_ = TweenState::Complete;
    if (apply_) apply_(ApplyEase(ease_, 1.0));
    if (onComplete_) onComplete_();
}

void Tween::Destroy() {
    if (state_ != TweenState::Complete) state_ = TweenState::Destroyed;
}

void Tween::Advance(double deltaTime) {
    const TweenState now = state();
    if (now == TweenState::Destroyed) {
        state_ = TweenState::Destroyed;
        return;
    }
    if (now != TweenState::Running) return;
    elapsed_ += deltaTime * timeScale_;
    if (duration_ <= 0 || elapsed_ >= duration_) {
        Complete();
        return;
    }
    if (apply_) apply_(ApplyEase(ease_, elapsed_ / duration_));
}

void Tween::KillAll() {
    auto& driver = driverHandle();
    if (!driver) return;
    auto held = std::move(driver->tweens);
    driver->tweens.clear();
    for (auto& tween : held) tween->Destroy();
}

std::size_t Tween::ActiveCount() {
    auto& driver = driverHandle();
    if (!driver) return 0;
    driver->Prune();
    return driver->tweens.size();
}

}  // namespace engine
