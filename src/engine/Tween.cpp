/*
 * Runs timed value changes with easing and callbacks. Play puts a tween in the driver's list; once
 * a frame the driver calls Advance, which leads through MoveTo to the begin step, OnMove and at
 * the end Finish. The static functions search or empty that same list. Callbacks can change tweens
 * and the list while it is being stepped, so references are held and state is checked again after
 * them.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/PersistentSingleton.h"
#include "engine/Time.h"

namespace engine {
namespace {

// Holds the played tweens and advances them in a frame service of its engine, before Update, so
// that when a tween moves does not hang on where some component's Update falls. Lives in the
// persistent scene; when it is gone (a new engine) the next Play makes another.
class TweenDriver : public Component {
  public:
    void Awake() override {
        // The service captures this, so OnDestroy has to remove it before the component goes away.
        serviceId_ = Engine::Current().AddFrameService([this] { Step(); });
    }
    void OnDestroy() override {
        if (serviceId_) Engine::Current().RemoveFrameService(serviceId_);
        serviceId_ = 0;
        // The list is emptied before the tweens are released, so nothing reached from their
        // release finds a half-cleared list.
        auto held = std::move(tweens);
        tweens.clear();
        for (auto& tween : held) tween->Destroy();
    }
    void Step() {
        const double delta = Time::deltaTime();
        // Callbacks may play, stop or kill tweens: step those held when the pass began, by index.
        const std::size_t count = tweens.size();
        // The second bound matters when a callback shrinks the list, as KillAll does.
        for (std::size_t i = 0; i < count && i < tweens.size(); ++i) {
            // A copy, not a reference: a Play inside a callback may reallocate the vector.
            const std::shared_ptr<Tween> tween = tweens[i];
            tween->Advance(delta);
        }
        Prune();
    }
    // Asks state() rather than the stored field, so tweens whose target died go too. Completed
    // ones without auto-remove stay for a replay.
    void Prune() {
        std::erase_if(tweens, [](const std::shared_ptr<Tween>& t) {
            const TweenState state = t->state();
            return state == TweenState::Destroyed || (state == TweenState::Complete && t->autoRemoves());
        });
    }

    std::vector<std::shared_ptr<Tween>> tweens;

  private:
    int serviceId_ = 0;
};

// Creates the driver when missing, so it is used by Play alone; the queries use Find.
TweenDriver& Driver() {
    return PersistentSingleton<TweenDriver>::Get("Tween Driver");
}

// The held tweens, or none when no driver exists.
std::vector<std::shared_ptr<Tween>> Held() {
    TweenDriver* driver = PersistentSingleton<TweenDriver>::Find();
    return driver ? driver->tweens : std::vector<std::shared_ptr<Tween>>{};
}

}  // namespace

// Sets how far the back eases swing past their ends: OutBack peaks at about 1.10 near t = 0.58.
constexpr double kBackOvershoot = 1.70158;

// Input is clamped to 0..1, but the back eases return values outside that range on purpose, so
// callers must accept them.
double ApplyEase(Ease ease, double t) {
    t = std::clamp(t, 0.0, 1.0);
    switch (ease) {
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::ExpoOut:
            // The formula alone would end at 1 - 1/1024, short of the target.
            return t >= 1.0 ? 1.0 : 1.0 - std::pow(2.0, -10.0 * t);
        case Ease::InOutCubic:
            return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2;
        case Ease::OutBack: {
            // Exactly 0 at the start, which the sum below misses by a rounding.
            if (t <= 0.0) return 0.0;
            const double u = t - 1;
            return 1 + (kBackOvershoot + 1) * u * u * u + kBackOvershoot * u * u;
        }
        case Ease::InOutBack: {
            const double c = kBackOvershoot * 1.525;
            const double u = 2 * t;
            return t < 0.5 ? u * u * ((c + 1) * u - c) / 2
                           : ((u - 2) * (u - 2) * ((c + 1) * (u - 2) + c) + 2) / 2;
        }
        case Ease::Linear:
            break;
    }
    return t;
}

// A negative duration counts as zero, and such a tween ends on its first move.
Tween::Tween(double duration, Apply apply, Ease ease)
    : duration_(std::max(0.0, duration)), apply_(std::move(apply)), ease_(ease) {}

Tween::Tween(double duration, Ease ease) : duration_(std::max(0.0, duration)), ease_(ease) {}

std::shared_ptr<Tween> Tween::Create(double duration, Apply apply, Ease ease) {
    return std::make_shared<Tween>(duration, std::move(apply), ease);
}

// Without an object pointer, StopAll and IsTweening cannot match this tween by object.
Tween& Tween::SetTarget(LifetimeWatch target) {
    target_ = std::move(target);
    targetObject_ = nullptr;
    return *this;
}

// The raw pointer serves for comparison only; Involves also asks the watch, so a new object at a
// dead one's address does not match.
Tween& Tween::SetTarget(const GameObject& target) {
    target_ = target.Watch();
    targetObject_ = &target;
    return *this;
}

Tween& Tween::OnBegin(Callback callback) {
    onBegin_ = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(Callback callback) {
    onComplete_ = std::move(callback);
    return *this;
}

// Negative scales become 0, which holds the tween still while it remains Running.
Tween& Tween::SetTimeScale(double scale) {
    timeScale_ = std::max(0.0, scale);
    return *this;
}

Tween& Tween::SetId(int id) {
    id_ = id;
    return *this;
}

Tween& Tween::SetAutoRemove(bool remove) {
    autoRemove_ = remove;
    return *this;
}

// Reports Destroyed as soon as the target is gone, without storing it; Advance stores it later. A
// completed tween stays Complete.
TweenState Tween::state() const {
    if (state_ != TweenState::Complete && state_ != TweenState::Destroyed && !target_.Alive()) {
        return TweenState::Destroyed;
    }
    return state_;
}

bool Tween::Involves(const GameObject& object) const {
    return targetObject_ == &object && target_.Alive();
}

// Starts or resumes a paused tween, and replays a completed one that is not auto-removed. Running
// and destroyed tweens are left alone. The tween must be owned by a shared_ptr.
void Tween::Play() {
    TweenState now = state();
    if (now == TweenState::Complete && !autoRemove_) {
        Rewind();
        now = TweenState::Paused;
    }
    if (now != TweenState::Paused) return;
    state_ = TweenState::Running;
    // Played during a frame, it first moves in the next one.
    playFrame_ = Time::frameCount();
    auto& held = Driver().tweens;
    // A resumed tween may still be in the list; a second entry would advance it twice a frame.
    if (std::find(held.begin(), held.end(), shared_from_this()) == held.end())
        held.push_back(shared_from_this());
}

void Tween::Pause() {
    if (state() == TweenState::Running) state_ = TweenState::Paused;
}

// Jumps to the end through MoveTo, so the begin step, the last value and the completion callback
// still run, even for a tween never played.
void Tween::Complete() {
    const TweenState now = state();
    if (now == TweenState::Complete || now == TweenState::Destroyed) return;
    MoveTo(duration());
}

// Runs no callback and leaves the list to Prune. A finished auto-removed tween keeps Complete, so
// its end is not mistaken for a kill.
void Tween::Destroy() {
    if (state_ == TweenState::Complete && autoRemove_) return;
    state_ = TweenState::Destroyed;
}

void Tween::Advance(double deltaTime) {
    const TweenState now = state();
    if (now == TweenState::Destroyed) {
        state_ = TweenState::Destroyed;
        return;
    }
    if (now != TweenState::Running || playFrame_ == Time::frameCount()) return;
    // From 0.5 s, a 0.1 s frame at scale 2 moves to 0.7 s.
    MoveTo(elapsed_ + deltaTime * timeScale_);
}

void Tween::MoveTo(double time) {
    if (finished_ || state_ == TweenState::Destroyed) return;
    // A callback may drop the last other reference.
    const std::shared_ptr<Tween> keep = shared_from_this();
    if (!begun_) {
        // Set before the callbacks, so a Complete() called from one does not begin the tween
        // again.
        begun_ = true;
        if (state_ == TweenState::Paused) state_ = TweenState::Running;
        if (!TargetGone()) OnBeginValues();
        if (onBegin_) {
            // Called through a copy, since the callback may replace onBegin_ while it runs.
            const Callback callback = onBegin_;
            callback();
        }
        if (state_ == TweenState::Destroyed) return;
    }
    const double total = duration();
    // Times within kTimeEpsilon of the end count as the end, and elapsed_ snaps to the total, so
    // the last move gets the full duration. Overshoot is dropped; otherwise time never runs
    // backwards.
    const bool end = time + kTimeEpsilon >= total;
    elapsed_ = end ? total : std::max(elapsed_, time);
    if (!TargetGone()) OnMove(elapsed_);
    // OnMove may have destroyed the tween, in which case completion is not reported.
    if (state_ == TweenState::Destroyed) return;
    if (end) Finish();
}

double Tween::EasedProgress(double time) const {
    // A zero duration maps straight to full progress instead of dividing by zero.
    return ApplyEase(ease_, duration_ > 0 ? time / duration_ : 1.0);
}

void Tween::OnMove(double time) {
    if (apply_) apply_(EasedProgress(time));
}

// State is set before the callback, so the callback can call Play() to loop a kept tween; nothing
// here touches the state afterwards.
void Tween::Finish() {
    finished_ = true;
    state_ = TweenState::Complete;
    if (onComplete_) {
        const Callback callback = onComplete_;
        callback();
    }
}

// Clearing begun_ makes the begin step run again on replay. Callbacks, target and id are kept.
void Tween::Rewind() {
    elapsed_ = 0;
    begun_ = false;
    finished_ = false;
    state_ = TweenState::Paused;
}

void Tween::KillAll() {
    TweenDriver* driver = PersistentSingleton<TweenDriver>::Find();
    if (!driver) return;
    // Emptying the driver's list first also ends a Step pass in progress.
    auto held = std::move(driver->tweens);
    driver->tweens.clear();
    for (auto& tween : held) tween->Destroy();
}

// Walks a copy of the list, destroys matches without calling their completion callbacks, then
// prunes at once.
void Tween::StopAll(const GameObject& target) {
    for (const auto& tween : Held())
        if (tween->Involves(target)) tween->Destroy();
    if (TweenDriver* driver = PersistentSingleton<TweenDriver>::Find()) driver->Prune();
}

// Paused tweens do not count.
bool Tween::IsTweening(const GameObject& target) {
    const auto held = Held();
    return std::any_of(held.begin(), held.end(), [&target](const std::shared_ptr<Tween>& t) {
        return t->state() == TweenState::Running && t->Involves(target);
    });
}

// Sees only tweens the driver holds, so one created but never played is not found; paused and kept
// completed ones are.
std::vector<std::shared_ptr<Tween>> Tween::FindById(int id) {
    std::vector<std::shared_ptr<Tween>> out;
    for (const auto& tween : Held())
        if (tween->id() == id && tween->state() != TweenState::Destroyed) out.push_back(tween);
    return out;
}

std::size_t Tween::SetTimeScaleById(int id, double scale) {
    std::size_t count = 0;
    for (const auto& tween : FindById(id)) {
        const TweenState state = tween->state();
        // Completed tweens are neither changed nor counted.
        if (state != TweenState::Running && state != TweenState::Paused) continue;
        tween->SetTimeScale(scale);
        ++count;
    }
    return count;
}

// Prunes first, then counts what is held, including paused and kept completed tweens.
std::size_t Tween::ActiveCount() {
    TweenDriver* driver = PersistentSingleton<TweenDriver>::Find();
    if (!driver) return 0;
    driver->Prune();
    return driver->tweens.size();
}

}  // namespace engine
