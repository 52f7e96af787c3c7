// The initialisation manager's "update" for the events manager's refresh of the cycling challenges.
#include "engine/Time.h"
#include "session/InitializationManager.h"

engine::Task<void> InitializationManager::SendUpdate(engine::CancellationToken token) {
    // An "update" is a fetch: the next scene load's refresh counts from it.
    _lastLocalUpdateTime = engine::Time::realtimeSinceStartup();
    engine::Task<InitResponse> update = UpdateGame(std::move(token));
    // The reply reached every manager before the task completes; the typed result is not needed.
    co_await update;
}
