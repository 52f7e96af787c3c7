/*
 * Keeps the file-local slots through which the list popup reaches the events manager and the
 * store's sale popup. Each slot is filled by a setter and read afresh on every call, so the popup
 * never holds on to either.
 */
#include "battle/AutoBattleListNeighbours.h"

#include "core/InterfaceSlots.h"

namespace {
InterfaceSlot<IAutoBattleListEvents> eventsSlot("IAutoBattleListEvents");
HookSlot<Popup*(std::shared_ptr<ServiceStoreItemData>, const StoreNavigationData&, const std::string&)>
    saleItemHook("AutoBattleListStore::SetSaleItemPopupLoader");
}  // namespace

IAutoBattleListEvents* IAutoBattleListEvents::Current() {
    return eventsSlot.Get();
}
void IAutoBattleListEvents::SetCurrent(IAutoBattleListEvents* events, engine::LifetimeWatch owner) {
    eventsSlot.Set(events, std::move(owner));
}

void AutoBattleListStore::SetSaleItemPopupLoader(SaleItemPopupLoader loader) {
    saleItemHook.Set(std::move(loader));
}

Popup* AutoBattleListStore::LoadSaleItemPopup(std::shared_ptr<ServiceStoreItemData> item,
                                              const StoreNavigationData& navigation,
                                              const std::string& descOverride) {
    // Without a loader the caller gets null, which AutoBattleListPopup::OnUnlock takes as nothing
    // to show.
    const auto& loader = saleItemHook.Get();
    return loader ? loader(std::move(item), navigation, descOverride) : nullptr;
}
