#pragma once
// What the configuration, announcement and mega quest records ask of the player manager: the
// configuration it holds and the player's first-time experience completion time. The player
// manager implements it and registers itself when it starts; records never include the state
// folder.
#include <cstdint>
#include <memory>

#include "core/InterfaceSlots.h"

class ServiceConfigData;

class IPlayerState : public Neighbour<IPlayerState, "IPlayerState"> {
  public:
    virtual ~IPlayerState() = default;

    // The configuration of the latest reply that carried "config_data"; none before the first.
    virtual std::shared_ptr<const ServiceConfigData> ConfigData() const = 0;
    // Server seconds of "ftue_completion_time"; 0 before a reply has carried it.
    virtual std::int64_t FTUECompletionTime() const = 0;

    // The registered player manager, or none before it has started.
    // The player manager registers itself on start and clears the registration on shutdown.
};

namespace PlayerState {
// None while no player manager is registered.
std::shared_ptr<const ServiceConfigData> ConfigData();
// 0 while no player manager is registered.
std::int64_t FTUECompletionTime();
}  // namespace PlayerState
