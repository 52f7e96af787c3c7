/*
 * Keeps the process's one game service in a function-local static, built on first use.
 */
#include "platform/GameServices.h"

#include "platform/RecordingGameServices.h"

namespace platform {
namespace {

std::unique_ptr<GameServices>& CurrentServices() {
    static std::unique_ptr<GameServices> services = std::make_unique<RecordingGameServices>();
    return services;
}

}  // namespace

GameServices& GameServices::Current() {
    return *CurrentServices();
}

void GameServices::SetCurrent(std::unique_ptr<GameServices> services) {
    // The old service is destroyed here, so references from Current() must not outlive a swap.
    CurrentServices() = services ? std::move(services) : std::make_unique<RecordingGameServices>();
}

}  // namespace platform
