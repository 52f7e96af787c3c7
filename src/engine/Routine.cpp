/*
 * Steps coroutines through the engine's frames. A yield only records in the promise what its frame
 * waits for; Advance later reads that record, asks WaitSatisfied and resumes the innermost frame
 * of the stack. A nested routine's frames are moved onto its parent's stack, so one loop runs both
 * and the child's end uncovers the parent. A stop asked for during a step is only flagged, and
 * Advance destroys the frames once the coroutine has handed control back.
 */
#include "engine/Routine.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Tween.h"

namespace engine::detail {
namespace {

std::int64_t Frame() {
    return Engine::Current().frameCount();
}

// Kinds that may let the routine go on within the step that yielded them. EndOfFrame must stay
// out: during that stage its wait already holds, so a routine yielding it in a loop would never
// leave Advance.
bool SatisfiedAtOnceKind(RoutineWait::Kind kind) {
    using K = RoutineWait::Kind;
    return kind != K::Frame && kind != K::GameTime && kind != K::RealTime && kind != K::EndOfFrame;
}

}  // namespace

Routine RoutinePromise::get_return_object() {
    return Routine(std::make_shared<RoutineCore>(std::coroutine_handle<RoutinePromise>::from_promise(*this)));
}

std::suspend_always RoutinePromise::yield_value(std::nullptr_t) {
    return yield_value(NextFrame{});
}

std::suspend_always RoutinePromise::yield_value(NextFrame) {
    // Starting from an empty wait releases what the previous one held, such as a predicate or
    // task, and sets lastAsked back to -1 so that a new condition can be asked in this same frame.
    wait = {};
    wait.kind = RoutineWait::Kind::Frame;
    wait.frame = Frame();
    return {};
}

std::suspend_always RoutinePromise::yield_value(WaitForEndOfFrame) {
    wait = {};
    wait.kind = RoutineWait::Kind::EndOfFrame;
    wait.frame = Frame();
    return {};
}

std::suspend_always RoutinePromise::yield_value(WaitForSeconds w) {
    wait = {};
    wait.kind = RoutineWait::Kind::GameTime;
    wait.frame = Frame();
    wait.until = Engine::Current().time() + w.seconds;
    return {};
}

std::suspend_always RoutinePromise::yield_value(WaitForSecondsRealtime w) {
    wait = {};
    wait.kind = RoutineWait::Kind::RealTime;
    wait.frame = Frame();
    wait.until = Engine::Current().realtimeSinceStartup() + w.seconds;
    return {};
}

std::suspend_always RoutinePromise::yield_value(WaitUntil w) {
    wait = {};
    wait.kind = RoutineWait::Kind::Until;
    wait.frame = Frame();
    wait.predicate = std::move(w.predicate);
    return {};
}

std::suspend_always RoutinePromise::yield_value(WaitWhile w) {
    wait = {};
    wait.kind = RoutineWait::Kind::While;
    wait.frame = Frame();
    wait.predicate = std::move(w.predicate);
    return {};
}

std::suspend_always RoutinePromise::yield_value(std::shared_ptr<CustomYieldInstruction> instruction) {
    wait = {};
    // A null instruction becomes Start, which is satisfied at once, so WaitSatisfied can use the
    // custom pointer without a test.
    wait.kind = instruction ? RoutineWait::Kind::Custom : RoutineWait::Kind::Start;
    wait.frame = Frame();
    wait.custom = std::move(instruction);
    return {};
}

std::suspend_always RoutinePromise::yield_value(Routine nested) {
    wait = {};
    wait.kind = RoutineWait::Kind::Start;  // an empty routine: go on at once
    // Advance looks at the child before the wait, so the Start kind matters only when there is no
    // child.
    child = nested.TakeCore();
    return {};
}

std::suspend_always RoutinePromise::yield_value(const RoutineHandle& handle) {
    wait = {};
    wait.kind = RoutineWait::Kind::Routine;
    wait.frame = Frame();
    // The reference is weak: waiting for a routine does not keep it alive, and one that is gone
    // counts as ended.
    wait.routine = handle.Core();
    return {};
}

std::suspend_always RoutinePromise::YieldTask(std::shared_ptr<TaskStateBase> task) {
    wait = {};
    wait.kind = task ? RoutineWait::Kind::Task : RoutineWait::Kind::Start;
    wait.frame = Frame();
    wait.task = std::move(task);
    return {};
}

RoutineCore::~RoutineCore() {
    DestroyFrames();
}

bool RoutineCore::WaitsForEndOfFrame() const {
    return !stack_.empty() && stack_.back().promise().wait.kind == RoutineWait::Kind::EndOfFrame;
}

void RoutineCore::SetOwner(LifetimeWatch owner) {
    // The owner belongs to the outermost frame and moves with it when the routine is nested, so
    // losing a child's owner ends the child and not its parent.
    if (!stack_.empty()) stack_.front().promise().owner = std::move(owner);
}

std::vector<RoutineCore::Handle> RoutineCore::TakeFrames() {
    auto frames = std::move(stack_);
    // The core must be left empty, or its destructor would destroy frames that now belong to the
    // parent.
    stack_.clear();
    return frames;
}

void RoutineCore::DestroyFrames() {
    // Innermost first; a frame's locals may refer to what outer frames own.
    while (!stack_.empty()) {
        Handle h = stack_.back();
        // Popped before it is destroyed, so that a local's destructor calling back into this core
        // cannot reach the same frame again.
        stack_.pop_back();
        h.destroy();
    }
}

void RoutineCore::Stop() {
    stopped_ = true;
    // A coroutine may be destroyed only while suspended, so a stop from within its own step has to
    // wait for Advance.
    if (running_) {
        stopRequested_ = true;
        return;
    }
    DestroyFrames();
}

bool RoutineCore::DropFramesOfGoneOwners() {
    // Searches from the outermost frame, because a gone owner takes everything nested inside its
    // frame along: with three frames and the owner of index 1 gone, frames 2 and 1 are destroyed
    // and 0 remains.
    for (std::size_t i = 0; i < stack_.size(); ++i) {
        const LifetimeWatch& owner = stack_[i].promise().owner;
        if (owner.IsBound() && !owner.Alive()) {
            while (stack_.size() > i) {
                Handle h = stack_.back();
                stack_.pop_back();
                h.destroy();
            }
            return true;
        }
    }
    return false;
}

bool RoutineCore::WaitSatisfied(RoutineWait& wait, bool /*firstAsk*/) {
    using K = RoutineWait::Kind;
    Engine& engine = Engine::Current();
    std::int64_t frame = engine.frameCount();
    switch (wait.kind) {
        case K::Start:
            return true;
        case K::Frame:
            return frame > wait.frame;
        // Times closer than the tweens' epsilon are equal, so that a wait and a tween of the same
        // length end in the same frame.
        case K::GameTime:
            // The frame test makes even a wait of zero seconds last until the next frame.
            return frame > wait.frame && engine.time() + Tween::kTimeEpsilon >= wait.until;
        case K::RealTime:
            return frame > wait.frame && engine.realtimeSinceStartup() + Tween::kTimeEpsilon >= wait.until;
        case K::Until:
        case K::While:
        case K::Custom: {
            // Asked at most once per frame.
            if (wait.lastAsked == frame) return false;
            wait.lastAsked = frame;
            if (wait.kind == K::Custom) return !wait.custom->keepWaiting();
            // A missing predicate reads as false: WaitUntil then never ends and WaitWhile ends at
            // once.
            bool value = wait.predicate && wait.predicate();
            return wait.kind == K::Until ? value : !value;
        }
        case K::Routine: {
            auto r = wait.routine.lock();
            return !r || r->Finished();
        }
        case K::Task:
            return wait.task->Done();
        case K::EndOfFrame:
            return engine.inEndOfFrame() && frame >= wait.frame;
    }
    return true;
}

bool RoutineCore::Advance(bool honourWaits) {
    // A call from within the routine's own step does nothing and reports it as still running.
    if (stack_.empty() || running_) return !stack_.empty();
    auto self = shared_from_this();  // a step may drop the last outside reference
    running_ = true;
    bool checkWait = honourWaits;
    try {
        while (!stack_.empty()) {
            if (stopRequested_) break;
            if (DropFramesOfGoneOwners()) {
                checkWait = false;  // the parent goes on as if its child had ended
                continue;
            }
            Handle top = stack_.back();
            RoutinePromise& promise = top.promise();
            if (checkWait && !WaitSatisfied(promise.wait, false)) break;
            top.resume();
            if (stopRequested_) break;
            if (top.done()) {
                // Copied out first, since the promise is destroyed together with its frame.
                auto error = promise.error;
                stack_.pop_back();
                top.destroy();
                if (error) {
                    try {
                        std::rethrow_exception(error);
                    } catch (const std::exception& e) {
                        Log::Error("Routine on '" + description_ + "' failed: " + e.what());
                    } catch (...) {
                        Log::Error("Routine on '" + description_ + "' failed");
                    }
                    // An error ends the whole routine: the parents on the stack are destroyed too
                    // and get no chance to catch it.
                    DestroyFrames();
                    break;
                }
                checkWait = false;
                continue;
            }
            if (promise.child) {
                // Moving the core out clears promise.child, so the parent does not take the same
                // child again when it is next on top.
                auto nested = std::move(promise.child);
                for (Handle h : nested->TakeFrames()) stack_.push_back(h);
                checkWait = false;  // the child's first step runs now
                continue;
            }
            if (!honourWaits) break;  // stepped by hand: one step
            // Going round the loop instead of calling itself lets a chain of satisfied waits run
            // in one step at constant stack depth.
            if (SatisfiedAtOnceKind(promise.wait.kind) && WaitSatisfied(promise.wait, true)) {
                checkWait = false;
                continue;
            }
            break;
        }
    } catch (const std::exception& e) {
        // Reached by exceptions from predicates and keepWaiting(); those thrown in a routine's
        // body are stored in its promise and handled above.
        Log::Error("Routine on '" + description_ + "' failed in its wait: " + e.what());
        DestroyFrames();
    } catch (...) {
        Log::Error("Routine on '" + description_ + "' failed in its wait");
        DestroyFrames();
    }
    running_ = false;
    if (stopRequested_) {
        // The flag is cleared as the deferred stop is carried out; the stack is then empty and the
        // result false.
        stopRequested_ = false;
        DestroyFrames();
    }
    return !stack_.empty();
}

}  // namespace engine::detail
