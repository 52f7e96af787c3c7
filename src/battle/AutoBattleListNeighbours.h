#pragma once
// What the auto-battle list popup asks of the managers above the battle folder beyond what the
// rows and the multi auto-battles ask: the events' shared refresh of the cycling challenges and the
// sale item popup of the store. The events manager fills its slot while started, the composition
// root the popup loader; an empty slot reads as absent.
#include <functional>
#include <memory>
#include <string>

#include "core/InterfaceSlots.h"
#include "engine/CancellationToken.h"
#include "engine/Lifetime.h"
#include "engine/Task.h"
#include "ui/StoreNavigationData.h"

class Popup;
class ServiceStoreItemData;

class IAutoBattleListEvents : public Neighbour<IAutoBattleListEvents, "IAutoBattleListEvents"> {
  public:
    virtual ~IAutoBattleListEvents() = default;
    // Completes once the one shared "update" in flight has completed; concurrent callers share it,
    // and it ends cancelled for all of them when it fails or is cancelled.
    virtual engine::Task<void> UpdateCyclingChallenges(engine::CancellationToken cancellation) = 0;
};

class AutoBattleListStore {
  public:
    // The item, the navigation and the description that replaces the item's own when not empty.
    using SaleItemPopupLoader = std::function<Popup*(std::shared_ptr<ServiceStoreItemData>,
                                                     const StoreNavigationData&, const std::string&)>;
    // Filled by the composition root: the store's sale item popup, got from the queue or loaded,
    // filled and unshown.
    static void SetSaleItemPopupLoader(SaleItemPopupLoader loader);
    // None while no loader is set or the popup cannot be loaded.
    static Popup* LoadSaleItemPopup(std::shared_ptr<ServiceStoreItemData> item,
                                    const StoreNavigationData& navigation, const std::string& descOverride);
};
