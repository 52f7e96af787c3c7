/*
 * Spreads the market record's offers over tiles that already exist: the item list fills itemViews
 * in ascending Priority, while the two offers of the day have views of their own. A tile without
 * an offer is switched off, and list offers beyond the last tile are not shown.
 */
#include "store/BlackMarketTab.h"

#include <algorithm>

#include "records/ServiceBlackMarketData.h"
#include "records/ServiceStoreItemData.h"
#include "store/BlackMarketItemView.h"
#include "ui/TimeTicker.h"

void BlackMarketTab::Init(const void* data, const StoreNavigationData& navigation, std::function<void()> refresh) {
    // The cast cannot check the type, so the caller must pass a ServiceBlackMarketData or null.
    const auto* market = static_cast<const ServiceBlackMarketData*>(data);
    if (!market) return;
    std::vector<std::shared_ptr<ServiceStoreItemData>> items;
    for (const auto& item : market->Items)
        if (item) items.push_back(item);
    // Offers of equal Priority keep the record's order: priorities 2, 1, 2 show the second offer,
    // then the first, then the third.
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a->Priority < b->Priority; });
    for (std::size_t i = 0; i < itemViews.size(); ++i) {
        BlackMarketItemView* view = itemViews[i].get();
        if (!view) continue;
        if (i < items.size()) {
            view->gameObject().SetActive(true);
            view->Init(items[i], navigation);
        } else {
            view->gameObject().SetActive(false);
        }
    }
    // A market without a character or an object of the day hides that view.
    for (auto* pair : {&characterOfTheDay, &objectOfTheDay}) {
        BlackMarketItemView* view = pair->get();
        if (!view) continue;
        const auto& offer = pair == &characterOfTheDay ? market->CharacterCard : market->ObjectCard;
        view->gameObject().SetActive(offer != nullptr);
        if (offer) view->Init(offer, navigation);
    }
    if (characterOfTheDay && characterOfTheDay->Timer()) characterOfTheDay->Timer()->SetCallback(std::move(refresh));
}
