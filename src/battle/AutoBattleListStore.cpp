/*
 * Opens the store's sale item popup for the auto-battle list through a loader installed from
 * outside, so this code does not depend on the store.
 */
#include "battle/AutoBattleListNeighbours.h"
#include "core/InterfaceSlots.h"

namespace {
HookSlot<Popup*(std::shared_ptr<ServiceStoreItemData>, const StoreNavigationData&, const std::string&)>
    saleItemHook("AutoBattleListStore::SetSaleItemPopupLoader");
}  // namespace
void AutoBattleListStore::SetSaleItemPopupLoader(SaleItemPopupLoader loader) {
    saleItemHook.Set(std::move(loader));
}

Popup* AutoBattleListStore::LoadSaleItemPopup(std::shared_ptr<ServiceStoreItemData> item,
                                              const StoreNavigationData& navigation,
                                              const std::string& descOverride) {
    // Until a loader is set the answer is null, so callers must test the popup before they use it.
    const auto& loader = saleItemHook.Get();
    return loader ? loader(std::move(item), navigation, descOverride) : nullptr;
}
