#pragma once
// What the store records ask of the store manager: its current catalogue and black market. The
// store manager implements it and registers itself when it starts; records never include the
// store folder.
#include <memory>
#include <optional>
#include <vector>

#include "core/InterfaceSlots.h"

class ServiceStoreItemData;

class IStoreCatalog : public Neighbour<IStoreCatalog, "IStoreCatalog"> {
  public:
    virtual ~IStoreCatalog() = default;

    // The first entry of the current "store_items" whose ItemID equals the id; none when none does.
    virtual std::shared_ptr<ServiceStoreItemData> GetStoreItemByID(int itemID) const = 0;
    // The ItemIDs of the black market's character card and object card (each only when set) and
    // of every entry of its item list; none while no black market is held.
    virtual std::optional<std::vector<int>> BlackMarketItemIDs() const = 0;

    // The registered catalogue, or none before the store manager has started.
    // The store manager registers itself on start and clears the registration (nullptr) on shutdown.
};
