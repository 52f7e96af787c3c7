#pragma once
// The engine's suspended tasks. It owns their coroutine frames until they resume or are cancelled,
// and resumes them in the task stage of each frame.
#include <vector>

#include "engine/Task.h"

namespace engine {

class TaskScheduler {
  public:
    ~TaskScheduler();
    void Suspend(detail::PendingWait wait);
    // The task stage; with endOfFrame, the pass after LateUpdate (only end-of-frame waits resume).
    void StepAll(std::int64_t frame, double gameTime, bool endOfFrame = false);
    std::size_t PendingCount() const { return pending_.size(); }
    // Engine teardown: destroys every suspended frame.
    void DestroyAll();

  private:
    // Ends a waiting task without resuming it.
    void End(detail::PendingWait& wait, TaskStatus status, const detail::TaskStateBase* cause);

    std::vector<detail::PendingWait> pending_;
};

}  // namespace engine
