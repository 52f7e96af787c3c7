#pragma once
// What the item record asks of the item manager: the player's owned stacks. The item manager
// implements it and registers itself when it starts; records never include the state folder.
#include <memory>

#include "core/InterfaceSlots.h"

class ServiceItemData;

class IItemInventory : public Neighbour<IItemInventory, "IItemInventory"> {
  public:
    virtual ~IItemInventory() = default;

    // The first owned stack of the item id ("user_items"), or none when the player owns none.
    virtual std::shared_ptr<const ServiceItemData> GetUserItem(int itemID) const = 0;

    // The registered inventory, or none before the item manager has started.
    // The item manager registers itself on start and clears the registration (nullptr) on shutdown.
};
