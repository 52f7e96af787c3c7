/*
 * Runs a delayed call as a coroutine on its owner; an empty function starts nothing and gives a
 * default handle.
 */
#include "engine/Invoke.h"

#include "engine/Component.h"

namespace engine {

namespace {

// Parameters are taken by value so that the coroutine keeps its own call through the wait.
Routine CallAfter(double seconds, std::function<void()> call) {
    co_yield WaitForSeconds(seconds);
    call();
}

}  // namespace

RoutineHandle Invoke(Component& owner, double seconds, std::function<void()> call) {
    if (!call) return {};
    return owner.StartCoroutine(CallAfter(seconds, std::move(call)));
}

}  // namespace engine
