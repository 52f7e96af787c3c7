#pragma once
// The shop's black market body: the character and the object of the day and a row of further
// offers ordered by priority. The character's countdown asks the shop to reload the store data
// when the market's window ends.
#include <functional>
#include <vector>

#include "engine/Handle.h"
#include "store/BaseShopTab.h"

class BlackMarketItemView;
class ServiceBlackMarketData;

class BlackMarketTab : public BaseShopTab {
  public:
    engine::Handle<BlackMarketItemView> characterOfTheDay, objectOfTheDay;
    std::vector<engine::Handle<BlackMarketItemView>> itemViews;

    // The data is the store's black market record; none leaves the tab as it is.
    void Init(const void* data, const StoreNavigationData& navigation, std::function<void()> refresh) override;

    static void RegisterTemplates();
    // Fills the body's content container: the two offers of the day, then four more.
    static void BuildContent(engine::GameObject& content, BlackMarketTab& tab);
};
