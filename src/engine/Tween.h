#pragma once
// Tweens: a value carried from 0 to 1 over a duration of game time, eased, handed to an apply
// function every frame. Played tweens belong to the tween library, which advances them once per
// frame (a persistent driver object, "Tween Driver", made on first use), and drops them once they
// complete or are destroyed. A tween with a target ends (Destroyed) once the target is gone.
//   auto tween = Tween::Create(0.2, [t = transform.Watch()](double p) {...}, Ease::InOutQuad);
//   tween->Play();
#include <functional>
#include <memory>

#include "engine/Lifetime.h"

namespace engine {

enum class TweenState { Running = 0, Paused = 1, Complete = 2, Destroyed = 3 };

enum class Ease { Linear, InQuad, OutQuad, InOutQuad };

double ApplyEase(Ease ease, double t);

class Tween : public std::enable_shared_from_this<Tween> {
  public:
    using Apply = std::function<void(double progress)>;

    // A tween not played yet reads as Paused.
    static std::shared_ptr<Tween> Create(double duration, Apply apply, Ease ease = Ease::Linear);

    Tween& SetTarget(LifetimeWatch target);
    Tween& OnComplete(std::function<void()> callback);
    // Multiplies the game-time delta for this tween.
    Tween& SetTimeScale(double scale);

    // Hands the tween to the library and runs it from where it stands.
    void Play();
    void Pause();
    // Jumps to the end: applies progress 1, completes and runs the completion callback.
    void Complete();
    // Ends without completing; the completion callback does not run.
    void Destroy();

    TweenState state() const;
    double duration() const { return duration_; }
    double elapsed() const { return elapsed_; }

    // Destroys every tween the library holds (a restart, a lost connection).
    static void KillAll();
    // Tweens the library holds now.
    static std::size_t ActiveCount();

    // One frame of the library: called by the driver.
    void Advance(double deltaTime);

    Tween(double duration, Apply apply, Ease ease);

  private:
    double duration_;
    double elapsed_ = 0;
    double timeScale_ = 1;
    Apply apply_;
    Ease ease_;
    std::function<void()> onComplete_;
    LifetimeWatch target_;
    TweenState state_ = TweenState::Paused;
};

}  // namespace engine
