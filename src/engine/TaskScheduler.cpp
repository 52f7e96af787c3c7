/*
 * Keeps coroutines that are waiting and resumes each when its wait is satisfied. Awaiting code
 * reaches the current engine's scheduler through SuspendTask, which queues a PendingWait; StepAll
 * then tests the queue in repeated passes. A satisfied wait gives up its handle and is resumed,
 * while a cancelled or failed one goes through End, which settles the task state and destroys the
 * frame. Both paths may queue new waits while a pass runs, so passes work on a list moved out of
 * pending_.
 */
#include "engine/TaskScheduler.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Tween.h"

namespace engine {

namespace detail {

void SuspendTask(PendingWait wait) {
    Engine::Current().tasks().Suspend(std::move(wait));
}
std::int64_t CurrentFrame() {
    return Engine::Current().frameCount();
}
double CurrentGameTime() {
    return Engine::Current().time();
}
void LogTaskFault(const std::string& what) {
    Log::Error("Task faulted: " + what);
}

// Rethrowing is the way to get at the exception's type. The pointer must hold an exception, since
// rethrowing a null one is undefined.
std::string DescribeException(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace detail

TaskScheduler::~TaskScheduler() {
    DestroyAll();
}

void TaskScheduler::Suspend(detail::PendingWait wait) {
    pending_.push_back(std::move(wait));
}

void TaskScheduler::End(detail::PendingWait& wait, TaskStatus status, const detail::TaskStateBase* cause) {
    // A state that is already settled keeps its result; only the frame is then destroyed.
    if (wait.self && !wait.self->Done()) {
        wait.self->status = status;
        // When an awaited task ended badly, its error is copied, so a fault travels up a chain of
        // awaits one task at a time.
        if (cause) {
            wait.self->error = cause->error;
            wait.self->errorText = cause->errorText;
        }
    }
    // The frame's locals are destroyed now; none of the task's code after the await runs.
    if (wait.handle) wait.handle.destroy();
}

void TaskScheduler::StepAll(std::int64_t frame, double gameTime, bool endOfFrame) {
    using Kind = detail::PendingWait::Kind;
    // Tasks resumed in a pass may complete others; passes go on until nothing moves. Frame waits and
    // predicates are satisfied at most once per frame, so this ends.
    bool moved = true;
    while (moved) {
        moved = false;
        auto list = std::move(pending_);
        pending_.clear();
        std::vector<detail::PendingWait> kept;
        kept.reserve(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            auto& w = list[i];
            // Tested before the stage filter, so either pass of a frame ends a cancelled wait of
            // any kind.
            if (w.token.IsCancellationRequested()) {
                End(w, TaskStatus::Canceled, nullptr);
                moved = true;
                continue;
            }
            bool ready = false;
            // Each wait belongs to one stage: end-of-frame waits stay queued in the task stage,
            // and all others in the end-of-frame pass.
            if (endOfFrame != (w.kind == Kind::EndOfFrame)) {
                kept.push_back(std::move(w));
                continue;
            }
            switch (w.kind) {
                case Kind::EndOfFrame:
                    ready = frame >= w.frame;
                    break;
                case Kind::Frame:
                    // Strictly later: a wait recorded in frame 10 is ready in frame 11, so a task
                    // that waits again on resuming does not run twice in one frame. The
                    // end-of-frame test above accepts frame 10 itself.
                    ready = frame > w.frame;
                    break;
                case Kind::GameTime:
                    // As routine waits and tweens: times closer than the epsilon are equal.
                    ready = gameTime + Tween::kTimeEpsilon >= w.until;
                    break;
                case Kind::Predicate:
                    if (w.lastAsked != frame) {
                        // Marked before the call, so later passes of this frame skip the predicate
                        // and leave the wait unready.
                        w.lastAsked = frame;
                        try {
                            ready = w.predicate();
                        } catch (...) {
                            Log::Error("Task wait condition failed: " +
                                       detail::DescribeException(std::current_exception()));
                            End(w, TaskStatus::Faulted, nullptr);
                            moved = true;
                            continue;
                        }
                    }
                    break;
                case Kind::Task:
                    if (w.awaited->status == TaskStatus::Canceled ||
                        w.awaited->status == TaskStatus::Faulted) {
                        End(w, w.awaited->status, w.awaited.get());
                        moved = true;
                        continue;
                    }
                    ready = w.awaited->status == TaskStatus::Completed;
                    break;
            }
            if (!ready) {
                kept.push_back(std::move(w));
                continue;
            }
            // The entry gives up the handle first, because the frame may be gone once resume
            // returns.
            auto handle = w.handle;
            w.handle = nullptr;
            moved = true;
            handle.resume();  // may suspend again (into pending_) or finish
        }
        // Waits kept keep their order ahead of those suspended during this pass.
        for (auto& w : pending_) kept.push_back(std::move(w));
        pending_ = std::move(kept);
    }
}

void TaskScheduler::DestroyAll() {
    // Destroying a frame runs destructors that may suspend further tasks, so this repeats until
    // the queue stays empty.
    while (!pending_.empty()) {
        auto list = std::move(pending_);
        pending_.clear();
        for (auto& w : list) End(w, TaskStatus::Canceled, nullptr);
    }
}

}  // namespace engine
