#pragma once
// The engine's list of started routines, stepped once per frame in start order.
#include <memory>
#include <vector>

#include "engine/Routine.h"

namespace engine {

class RoutineScheduler {
  public:
    ~RoutineScheduler();
    // Registers a started routine and takes its first step now.
    RoutineHandle Start(std::shared_ptr<detail::RoutineCore> core);
    void StepAll();
    // After LateUpdate: the routines waiting for the end of the frame.
    void StepEndOfFrame();
    std::size_t RunningCount() const;
    // Engine teardown.
    void StopAll();

  private:
    std::vector<std::shared_ptr<detail::RoutineCore>> running_;
};

}  // namespace engine
