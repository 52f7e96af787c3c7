#pragma once
// What the minigame records ask of the minigame manager: its list of definitions. The minigame
// manager implements it and registers itself when it starts; records never include the state
// folder.
#include <vector>

#include "core/InterfaceSlots.h"

class ServiceMinigameDefinition;

class IMinigameCatalog : public Neighbour<IMinigameCatalog, "IMinigameCatalog"> {
  public:
    virtual ~IMinigameCatalog() = default;

    // The latest "minigame_data"; none while the manager holds no list.
    virtual const std::vector<ServiceMinigameDefinition>* MinigameDefinitions() const = 0;

    // The registered manager, or none before it has started.
    // The minigame manager registers itself on start and clears the registration on shutdown.
};
