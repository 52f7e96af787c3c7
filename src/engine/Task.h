#pragma once
// Asynchronous tasks that resume on the frame loop. A task starts at once (it runs until its first
// co_await before the caller continues) and is resumed by the engine in the task stage of a frame.
// Awaitable in a task: Delay (ms of game time), WaitUntil (checked once per frame), NextFrame,
// WaitForEndOfFrame, another
// Task, a TaskCompletionSource's task, a scene load (AsyncOperation).
// A cancelled task ends quietly: its frame is destroyed (locals' destructors run) and none of its code
// after the cancelled await runs; tasks awaiting it end the same way. A task whose body throws is
// Faulted and logged once; tasks awaiting it end faulted without running further.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/CancellationToken.h"

namespace engine {

enum class TaskStatus { Running, Completed, Canceled, Faulted };

namespace detail {

struct TaskStateBase {
    TaskStatus status = TaskStatus::Running;
    std::exception_ptr error;
    std::string errorText;
    bool Done() const { return status != TaskStatus::Running; }
};

template <class T>
struct TaskState : TaskStateBase {
    std::optional<T> value;
};
template <>
struct TaskState<void> : TaskStateBase {};

// One suspended task, owned by the engine's task scheduler until it resumes or is cancelled.
struct PendingWait {
    std::coroutine_handle<> handle;
    std::shared_ptr<TaskStateBase> self;
    CancellationToken token;
    // Kinds of readiness; exactly one applies.
    enum class Kind { Frame, GameTime, Predicate, Task, EndOfFrame } kind = Kind::Frame;
    std::int64_t frame = 0;  // the frame of the await
    double until = 0;        // game time
    std::function<bool()> predicate;
    std::shared_ptr<TaskStateBase> awaited;
    std::int64_t lastAsked = -1;
};

void SuspendTask(PendingWait wait);
std::int64_t CurrentFrame();
double CurrentGameTime();
void LogTaskFault(const std::string& what);
std::string DescribeException(const std::exception_ptr& error);

}  // namespace detail

struct NextFrame {};

// Resumes after the LateUpdate stage of the frame (of the current frame when awaited before it).
struct WaitForEndOfFrame {};

// Resumes once `ms` milliseconds of game time have passed, within 1e-9 s as tweens (so never at
// time scale 0).
struct Delay {
    explicit Delay(double ms_, CancellationToken token_ = {}) : ms(ms_), token(std::move(token_)) {}
    double ms;
    CancellationToken token;
};

// Resumes in the first frame in which `predicate` is true (asked at once, then once per frame).
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p, CancellationToken t = {})
        : predicate(std::move(p)), token(std::move(t)) {}
    std::function<bool()> predicate;
    CancellationToken token;  // honoured by tasks
};

struct WaitWhile {
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};

template <class T = void>
class Task;
class AsyncOperation;

namespace detail {

struct PendingAwaiter {
    PendingWait wait;
    bool ready = false;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(std::coroutine_handle<> h) {
        wait.handle = h;
        SuspendTask(std::move(wait));
    }
    void await_resume() const noexcept {}
};

template <class U>
struct TaskAwaiter {
    std::shared_ptr<TaskState<U>> awaited;
    std::shared_ptr<TaskStateBase> self;
    bool await_ready() const noexcept { return awaited->status == TaskStatus::Completed; }
    void await_suspend(std::coroutine_handle<> h) {
        PendingWait w;
        w.handle = h;
        w.self = self;
        w.kind = PendingWait::Kind::Task;
        w.awaited = awaited;
        w.frame = CurrentFrame();
        SuspendTask(std::move(w));
    }
    U await_resume() {
        if constexpr (!std::is_void_v<U>) return std::move(*awaited->value);
    }
};

template <class T, class Derived>
struct TaskPromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();

    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() {
        state->status = TaskStatus::Faulted;
        state->error = std::current_exception();
        state->errorText = DescribeException(state->error);
        LogTaskFault(state->errorText);
    }

    PendingAwaiter await_transform(NextFrame) {
        PendingAwaiter a;
        a.wait.self = state;
        a.wait.kind = PendingWait::Kind::Frame;
        a.wait.frame = CurrentFrame();
        return a;
    }
    PendingAwaiter await_transform(WaitForEndOfFrame) {
        PendingAwaiter a;
        a.wait.self = state;
        a.wait.kind = PendingWait::Kind::EndOfFrame;
        a.wait.frame = CurrentFrame();
        return a;
    }
    PendingAwaiter await_transform(Delay d) {
        PendingAwaiter a;
        a.wait.self = state;
        a.wait.token = d.token;
        a.wait.kind = PendingWait::Kind::GameTime;
        a.wait.frame = CurrentFrame();
        a.wait.until = CurrentGameTime() + d.ms / 1000.0;
        a.ready = d.ms <= 0 && !d.token.IsCancellationRequested();
        return a;
    }
    PendingAwaiter await_transform(WaitUntil w) {
        PendingAwaiter a;
        a.wait.self = state;
        a.wait.token = w.token;
        a.wait.kind = PendingWait::Kind::Predicate;
        a.wait.frame = CurrentFrame();
        a.wait.lastAsked = a.wait.frame;
        a.ready = !w.token.IsCancellationRequested() && w.predicate();
        a.wait.predicate = std::move(w.predicate);
        return a;
    }
    template <class U>
    TaskAwaiter<U> await_transform(const Task<U>& task) {
        return TaskAwaiter<U>{task.state_, state};
    }
    TaskAwaiter<void> await_transform(const AsyncOperation& op);
};

}  // namespace detail

template <class T>
class Task {
  public:
    struct promise_type : detail::TaskPromiseBase<T, promise_type> {
        Task get_return_object() { return Task(this->state); }
        template <class V>
        void return_value(V&& v) {
            this->state->value.emplace(std::forward<V>(v));
            this->state->status = TaskStatus::Completed;
        }
    };

    Task() = default;
    static Task FromResult(T value) {
        auto s = std::make_shared<detail::TaskState<T>>();
        s->value.emplace(std::move(value));
        s->status = TaskStatus::Completed;
        return Task(s);
    }

    bool IsValid() const { return state_ != nullptr; }
    TaskStatus status() const { return state_ ? state_->status : TaskStatus::Canceled; }
    bool IsDone() const { return !state_ || state_->Done(); }
    bool IsCompleted() const { return state_ && state_->status == TaskStatus::Completed; }
    bool IsCanceled() const { return state_ && state_->status == TaskStatus::Canceled; }
    bool IsFaulted() const { return state_ && state_->status == TaskStatus::Faulted; }
    const std::string& ErrorText() const { return state_->errorText; }
    // The value of a completed task.
    const T& Result() const { return *state_->value; }
    std::shared_ptr<detail::TaskStateBase> State() const { return state_; }

  private:
    template <class, class>
    friend struct detail::TaskPromiseBase;
    template <class>
    friend class TaskCompletionSource;
    explicit Task(std::shared_ptr<detail::TaskState<T>> s) : state_(std::move(s)) {}
    std::shared_ptr<detail::TaskState<T>> state_;
};

template <>
class Task<void> {
  public:
    struct promise_type : detail::TaskPromiseBase<void, promise_type> {
        Task get_return_object() { return Task(this->state); }
        void return_void() { this->state->status = TaskStatus::Completed; }
    };

    Task() = default;
    static Task CompletedTask() {
        auto s = std::make_shared<detail::TaskState<void>>();
        s->status = TaskStatus::Completed;
        return Task(s);
    }

    bool IsValid() const { return state_ != nullptr; }
    TaskStatus status() const { return state_ ? state_->status : TaskStatus::Canceled; }
    bool IsDone() const { return !state_ || state_->Done(); }
    bool IsCompleted() const { return state_ && state_->status == TaskStatus::Completed; }
    bool IsCanceled() const { return state_ && state_->status == TaskStatus::Canceled; }
    bool IsFaulted() const { return state_ && state_->status == TaskStatus::Faulted; }
    const std::string& ErrorText() const { return state_->errorText; }
    std::shared_ptr<detail::TaskStateBase> State() const { return state_; }

  private:
    template <class, class>
    friend struct detail::TaskPromiseBase;
    template <class>
    friend class TaskCompletionSource;
    explicit Task(std::shared_ptr<detail::TaskState<void>> s) : state_(std::move(s)) {}
    std::shared_ptr<detail::TaskState<void>> state_;
};

// A task completed by code (a callback, a reply) rather than by a coroutine body.
template <class T = void>
class TaskCompletionSource {
  public:
    TaskCompletionSource() : state_(std::make_shared<detail::TaskState<T>>()) {}

    Task<T> task() const { return Task<T>(state_); }
    bool IsDone() const { return state_->Done(); }

    template <class V = T>
    bool TrySetResult(V&& value) requires(!std::is_void_v<T>) {
        if (state_->Done()) return false;
        state_->value.emplace(std::forward<V>(value));
        state_->status = TaskStatus::Completed;
        return true;
    }
    bool TrySetResult() requires std::is_void_v<T> {
        if (state_->Done()) return false;
        state_->status = TaskStatus::Completed;
        return true;
    }
    bool TrySetCanceled() {
        if (state_->Done()) return false;
        state_->status = TaskStatus::Canceled;
        return true;
    }
    bool TrySetException(std::string text) {
        if (state_->Done()) return false;
        state_->status = TaskStatus::Faulted;
        state_->errorText = std::move(text);
        detail::LogTaskFault(state_->errorText);
        return true;
    }

  private:
    std::shared_ptr<detail::TaskState<T>> state_;
};

// A long operation of the engine (a scene load): done on a later frame; awaitable in tasks and
// routines. A failed operation (an unknown scene) is done at once and reports failed().
class AsyncOperation {
  public:
    AsyncOperation() = default;
    explicit AsyncOperation(Task<void> task, bool failed = false) : task_(std::move(task)), failed_(failed) {}
    bool isDone() const { return task_.IsDone(); }
    bool failed() const { return failed_; }
    const Task<void>& task() const { return task_; }

  private:
    Task<void> task_;
    bool failed_ = false;
};

template <class T, class Derived>
detail::TaskAwaiter<void> detail::TaskPromiseBase<T, Derived>::await_transform(const AsyncOperation& op) {
    return await_transform(op.task());
}

// Starts a task and lets it run to its end with nobody awaiting it.
template <class T>
void Forget(Task<T>) {}

}  // namespace engine
