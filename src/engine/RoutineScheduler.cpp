/*
 * Steps routines in the order they were started and drops the finished ones after each pass. Each
 * pass fixes its length beforehand, since a step may append new routines to the shared list.
 */
#include "engine/RoutineScheduler.h"

#include <algorithm>

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    StopAll();
}

RoutineHandle RoutineScheduler::Start(std::shared_ptr<detail::RoutineCore> core) {
    RoutineHandle handle(core);
    // Listed before its first step, so routines started by that step come after it.
    running_.push_back(core);
    core->Advance(true);
    return handle;
}

void RoutineScheduler::StepAll() {
    // Routines started during this pass already took their first step.
    std::size_t n = running_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // The copied pointer keeps the core alive even if Advance makes the vector reallocate.
        auto core = running_[i];
        if (!core->Finished()) core->Advance(true);
    }
    std::erase_if(running_, [](const std::shared_ptr<detail::RoutineCore>& c) { return c->Finished(); });
}

void RoutineScheduler::StepEndOfFrame() {
    std::size_t n = running_.size();
    for (std::size_t i = 0; i < n; ++i) {
        auto core = running_[i];
        if (core->WaitsForEndOfFrame()) core->Advance(true);
    }
    std::erase_if(running_, [](const std::shared_ptr<detail::RoutineCore>& c) { return c->Finished(); });
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(running_.begin(), running_.end(), [](const auto& c) { return !c->Finished(); }));
}

void RoutineScheduler::StopAll() {
    while (!running_.empty()) {
        // Routines started while these stop land in the emptied list and are taken by the next
        // round.
        auto list = std::move(running_);
        running_.clear();
        for (auto& c : list) c->Stop();
    }
}

}  // namespace engine
