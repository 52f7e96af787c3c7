#pragma once
// Frame-stepped routines: C++20 coroutines returning Routine and yielding wait instructions:
//   co_yield nullptr / NextFrame{}          the next frame
//   co_yield WaitForEndOfFrame{}            after the LateUpdate stage of this frame
//   co_yield WaitForSeconds(s)              s seconds of game time (never ends at time scale 0)
//   co_yield WaitForSecondsRealtime(s)      s seconds of real time
//                                           (both within 1e-9 s, as tweens: a wait and a tween of
//                                           one length end in the same frame)
//   co_yield WaitUntil(f) / WaitWhile(f)    asked at once, then once per frame
//   co_yield std::make_shared<MyInstruction>() (or an instruction by value): keepWaiting() asked at
//                                           once, then once per frame
//   co_yield Child(args)                    a nested routine, run to its end first; its first step
//                                           runs at once and an instantly finished child lets this
//                                           routine go on in the same step, without growing the stack
//   co_yield handle                         a started routine (RoutineHandle), until it ends
//   co_yield task / co_yield operation      a Task or AsyncOperation, until it is done
// A routine is started on a component (Component::StartCoroutine); its first step runs before the
// starter continues. It stops for good when the component's object is deactivated or destroyed: its
// frames are destroyed then and routines waiting on it go on. A routine can also be stepped by code
// (MoveNext), for waits over several routines.
// Rules for g++ 12: routines are member or free functions taking parameters by value (no capturing
// lambda coroutines); one co_yield per statement.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Lifetime.h"
#include "engine/Task.h"

namespace engine {

class Routine;
class RoutineHandle;

struct WaitForSeconds {
    explicit WaitForSeconds(double s) : seconds(s) {}
    double seconds;
};
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(double s) : seconds(s) {}
    double seconds;
};

// A wait whose keepWaiting() the engine asks once per frame; the routine goes on when it is false.
class CustomYieldInstruction {
  public:
    virtual ~CustomYieldInstruction() = default;
    virtual bool keepWaiting() = 0;
};

namespace detail {

class RoutineCore;

struct RoutineWait {
    enum class Kind { Start, Frame, GameTime, RealTime, Until, While, Custom, Routine, Task, EndOfFrame };
    Kind kind = Kind::Start;
    std::int64_t frame = 0;
    double until = 0;
    std::function<bool()> predicate;
    std::shared_ptr<CustomYieldInstruction> custom;
    std::weak_ptr<RoutineCore> routine;
    std::shared_ptr<TaskStateBase> task;
    std::int64_t lastAsked = -1;
};

struct RoutinePromise {
    RoutineWait wait;
    std::shared_ptr<RoutineCore> child;  // a nested routine yielded in the last step
    std::exception_ptr error;
    LifetimeWatch owner;  // bound: the frame ends once the owner is gone

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always yield_value(std::nullptr_t);
    std::suspend_always yield_value(NextFrame);
    std::suspend_always yield_value(WaitForEndOfFrame);
    std::suspend_always yield_value(WaitForSeconds w);
    std::suspend_always yield_value(WaitForSecondsRealtime w);
    std::suspend_always yield_value(WaitUntil w);
    std::suspend_always yield_value(WaitWhile w);
    std::suspend_always yield_value(std::shared_ptr<CustomYieldInstruction> instruction);
    template <class I>
    requires std::is_base_of_v<CustomYieldInstruction, std::decay_t<I>> std::suspend_always yield_value(
        I&& instruction) {
        return yield_value(std::shared_ptr<CustomYieldInstruction>(
            std::make_shared<std::decay_t<I>>(std::forward<I>(instruction))));
    }
    std::suspend_always yield_value(Routine child);
    std::suspend_always yield_value(const RoutineHandle& handle);
    template <class T>
    std::suspend_always yield_value(const Task<T>& task) {
        return YieldTask(task.State());
    }
    std::suspend_always yield_value(const AsyncOperation& op) { return YieldTask(op.task().State()); }
    std::suspend_always YieldTask(std::shared_ptr<TaskStateBase> task);
};

// The frames of one routine, innermost last, and its run state.
class RoutineCore : public std::enable_shared_from_this<RoutineCore> {
  public:
    using Handle = std::coroutine_handle<RoutinePromise>;
    explicit RoutineCore(Handle root) { stack_.push_back(root); }
    ~RoutineCore();
    RoutineCore(const RoutineCore&) = delete;
    RoutineCore& operator=(const RoutineCore&) = delete;

    // One step: resumes the innermost frame until it yields a wait instruction. With honourWaits the
    // current wait is asked first and instructions that are already satisfied do not end the step.
    // Returns true while the routine is still running.
    bool Advance(bool honourWaits);
    // The innermost frame waits for the end of the frame.
    bool WaitsForEndOfFrame() const;
    // Ends the routine: frames destroyed innermost first (deferred until a running step returns).
    void Stop();
    bool Finished() const { return stack_.empty(); }
    bool WasStopped() const { return stopped_; }
    void SetOwner(LifetimeWatch owner);
    void SetDescription(std::string text) { description_ = std::move(text); }
    // Frames moved into a parent routine's stack (nesting).
    std::vector<Handle> TakeFrames();

  private:
    bool WaitSatisfied(RoutineWait& wait, bool firstAsk);
    bool DropFramesOfGoneOwners();
    void DestroyFrames();

    std::vector<Handle> stack_;
    bool running_ = false;
    bool stopRequested_ = false;
    bool stopped_ = false;
    std::string description_;
};

}  // namespace detail

// A routine not started yet, or stepped by hand. Move-only; dropping it destroys its frames.
class Routine {
  public:
    using promise_type = detail::RoutinePromise;

    Routine() = default;
    explicit Routine(std::shared_ptr<detail::RoutineCore> core) : core_(std::move(core)) {}

    // Steps once, ignoring what the routine waits for. Returns false once it has ended (also when
    // stepped again after its end).
    bool MoveNext() { return core_ && core_->Advance(false); }
    bool Finished() const { return !core_ || core_->Finished(); }
    bool IsValid() const { return core_ != nullptr; }
    // The routine ends, without running further, at its first step after `owner` is gone.
    Routine&& OwnedBy(LifetimeWatch owner) && {
        if (core_) core_->SetOwner(std::move(owner));
        return std::move(*this);
    }
    std::shared_ptr<detail::RoutineCore> TakeCore() { return std::move(core_); }

  private:
    std::shared_ptr<detail::RoutineCore> core_;
};

// A started routine, seen from outside. Reads not running once the routine ended or was stopped.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineCore> core) : core_(std::move(core)) {}

    bool IsRunning() const {
        auto c = core_.lock();
        return c && !c->Finished();
    }
    void Stop() const {
        if (auto c = core_.lock()) c->Stop();
    }
    bool operator==(const RoutineHandle& o) const {
        return !core_.owner_before(o.core_) && !o.core_.owner_before(core_);
    }
    std::weak_ptr<detail::RoutineCore> Core() const { return core_; }

  private:
    std::weak_ptr<detail::RoutineCore> core_;
};

}  // namespace engine
