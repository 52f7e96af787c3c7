#pragma once
// What the store-content records ask of the item manager: the item definitions of the catalogue.
// The item manager implements it and registers itself when it starts; records never include the
// state folder.
#include <memory>

#include "core/InterfaceSlots.h"

class ServiceItemData;

class IItemCatalog : public Neighbour<IItemCatalog, "IItemCatalog"> {
  public:
    virtual ~IItemCatalog() = default;

    // The catalogue's definition of the item id; none when it has none.
    virtual std::shared_ptr<const ServiceItemData> GetItemDefinition(int itemID) const = 0;

    // The registered catalogue, or none before the item manager has started.
    // The item manager registers itself on start and clears the registration on shutdown.
};
