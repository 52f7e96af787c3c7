#include "core/CoroutineUtil.h"

#include "core/CoroutineRunner.h"

engine::RoutineHandle CoroutineUtil::StartInBackground(engine::Routine routine) {
    return CoroutineRunner::Instance().StartCoroutine(std::move(routine));
}

engine::RoutineHandle CoroutineUtil::StartCoroutineOwned(engine::LifetimeWatch owner,
                                                         engine::Routine routine) {
    return CoroutineRunner::Instance().StartCoroutine(std::move(routine).OwnedBy(std::move(owner)));
}

engine::LifetimeWatch CoroutineUtil::GoneOwner() {
    engine::Lifetime ended;
    return ended.Watch();
}

bool CoroutineUtil::WaitForAll::keepWaiting() {
    for (auto& routine : _coroutineList) {
        if (routine.MoveNext()) return true;
    }
    return false;
}
