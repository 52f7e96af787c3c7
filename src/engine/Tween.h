#pragma once
// Tweens: a value carried from 0 to 1 over a duration of game time, eased, handed to an apply
// function every frame. Played tweens belong to the tween library, which advances them once per
// frame in its own stage (a frame service run before Update, owned by a persistent driver object,
// "Tween Driver", made on first use), and drops them once they complete or are destroyed.
//   auto tween = Tween::Create(0.2, [t = transform.Watch()](double p) {...}, Ease::InOutQuad);
//   tween->Play();
// Timing: a tween played in frame N first moves in frame N+1 and completes in the first frame whose
// game time is at or after its start time plus its duration (within 1e-9 s, so 6 frames of 1/60 s
// end a 0.1 s tween). A frame's leftover time is not lost inside chains and flows (TweenFlow.h).
// A tween with a target ends (Destroyed) once the target is gone; the target also names the object
// for StopAll and IsTweening. Stopping or destroying a tween never runs its completion.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Lifetime.h"

namespace engine {

class GameObject;

enum class TweenState { Running = 0, Paused = 1, Complete = 2, Destroyed = 3 };

// ExpoOut: 1 - 2^(-10t), exactly 1 at the end. The back eases overshoot (OutBack past 1 before it
// settles, InOutBack below 0 and past 1) by the usual overshoot constant 1.70158.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, ExpoOut, InOutCubic, OutBack, InOutBack };

double ApplyEase(Ease ease, double t);

class Tween : public std::enable_shared_from_this<Tween> {
  public:
    using Apply = std::function<void(double progress)>;
    using Callback = std::function<void()>;
    // Times closer than this are equal.
    static constexpr double kTimeEpsilon = 1e-9;

    // A tween not played yet reads as Paused.
    static std::shared_ptr<Tween> Create(double duration, Apply apply, Ease ease = Ease::Linear);
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Ends the tween (Destroyed) once the watched owner is gone.
    Tween& SetTarget(LifetimeWatch target);
    // The same, and the object is the one StopAll and IsTweening find the tween by.
    Tween& SetTarget(const GameObject& target);
    // Runs when the tween first moves (for an item of a chain or flow: when its parent reaches it).
    Tween& OnBegin(Callback callback);
    Tween& OnComplete(Callback callback);
    // Multiplies the game-time delta for this tween. Items of a chain or flow move on their parent's
    // time: their own scale is not used.
    Tween& SetTimeScale(double scale);
    double timeScale() const { return timeScale_; }
    // An id callers may find the tween by (0: none).
    Tween& SetId(int id);
    int id() const { return id_; }
    // A completed tween leaves the library unless it is kept; a kept tween stays held, and Play runs
    // it again from its start.
    Tween& SetAutoRemove(bool remove);
    bool autoRemoves() const { return autoRemove_; }

    // Hands the tween to the library and runs it from where it stands.
    void Play();
    void Pause();
    // Jumps to the end: every remaining step runs to its end in order, then the completion runs.
    void Complete();
    // Ends without completing; the completion callback does not run.
    void Destroy();

    TweenState state() const;
    // The total length in seconds (for a chain or flow, the end of its last item).
    virtual double duration() const { return duration_; }
    double elapsed() const { return elapsed_; }
    // Whether the tween, or an item inside it, has this object as its target.
    virtual bool Involves(const GameObject& object) const;

    // Destroys every tween the library holds (a restart, a lost connection).
    static void KillAll();
    // Destroys every tween the library holds that involves the object; no completion runs.
    static void StopAll(const GameObject& target);
    // Whether a running tween involves the object.
    static bool IsTweening(const GameObject& target);
    // Held tweens (running, paused or kept) with the id.
    static std::vector<std::shared_ptr<Tween>> FindById(int id);
    // Every running or paused held tween with the id takes the time scale from its next frame on,
    // keeping the progress it has made; returns how many did.
    static std::size_t SetTimeScaleById(int id, double scale);
    // Tweens the library holds now.
    static std::size_t ActiveCount();

    // One frame of the library: called by the driver with the frame's game-time delta.
    void Advance(double deltaTime);

    Tween(double duration, Apply apply, Ease ease);

  protected:
    explicit Tween(double duration = 0, Ease ease = Ease::Linear);

    // Moves the tween's own time forward to `time` (clamped to its duration), beginning it first;
    // completes it when the time reaches the end. The parent of a chain or flow item calls it.
    void MoveTo(double time);
    // Back to its start, not begun (a kept tween played again).
    virtual void Rewind();
    bool begun() const { return begun_; }
    bool finished() const { return finished_; }
    // Reads the start values (property tweens): once, when the tween begins.
    virtual void OnBeginValues() {}
    // Shows the tween at its own time (0..duration).
    virtual void OnMove(double time);
    // The target has gone: applying is skipped.
    bool TargetGone() const { return !target_.Alive(); }
    // The eased progress (0..1) at the tween's own time.
    double EasedProgress(double time) const;

  private:
    friend class TweenFlow;

    void Finish();

    double duration_;
    double elapsed_ = 0;
    double timeScale_ = 1;
    Apply apply_;
    Ease ease_;
    Callback onBegin_;
    Callback onComplete_;
    LifetimeWatch target_;
    const GameObject* targetObject_ = nullptr;
    int id_ = 0;
    bool autoRemove_ = true;
    bool begun_ = false;
    bool finished_ = false;
    std::int64_t playFrame_ = -1;
    TweenState state_ = TweenState::Paused;
};

}  // namespace engine
