#pragma once
// The body of the shop's four list tabs: one tile per shop item, built once in a fixed sort order
// and laid out in a horizontally scrolling row; a tab change only shows the tiles of its tab.
#include <memory>
#include <optional>
#include <vector>

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UiLabel.h"
#include "engine/UiLayout.h"
#include "engine/UiScrollArea.h"
#include "records/ServiceStoreItemData.h"
#include "store/BaseShopTab.h"

class ServiceConfigData;
class ServiceStoreItemData;
class ShopItemView;

class ScrollingShopTab : public BaseShopTab {
  public:
    static constexpr float SCROLL_DURATION = 1.0f;
    static constexpr int kNoKey = 2147483647;

    engine::Handle<engine::ScrollArea> scrollArea;
    engine::Handle<engine::LayoutContainer> itemsContainer;
    engine::Handle<engine::GameObject> noItemsMessage;

    bool HasFeaturedItems = false;

    using Items = std::vector<std::shared_ptr<ServiceStoreItemData>>;
    // The data is an Items list; none leaves the tab as it is.
    void Init(const void* data, const StoreNavigationData& navigation, std::function<void()> refresh) override;
    void UpdateDimensions(float screenWidth, float mainPanelWidthFactor, float extraHeight, float mainPanelWidthUnits,
                          float layerPositionOffset) override;
    void ChangeSubTab(ShopTab tab, bool animateScroll);
    void RefreshScrollers(bool scrollerToFront);
    // Without a flag the tab's own animate-scroll flag decides.
    void ScrollToItem(int itemID, std::optional<bool> animate = std::nullopt);
    ShopItemView* GetShopItemByID(int itemID) const;
    // The views in the container's order.
    std::vector<ShopItemView*> Views() const;

    // The sort order: pinned bundles, offer-style priority, limited by start time, priority; stable.
    static Items Sorted(const Items& items, const ServiceConfigData* config);
    // The tab key an item must carry to be listed on the tab; none for the black market and adventure.
    static const char* TabKey(ShopTab tab);

    void OnDisable() override;

  private:
    static engine::Routine ScrollAnimation(engine::Handle<ScrollingShopTab> tab, float targetX);
    void CancelScroll();

    // Every built tile in sort order; the row holds only the shown ones.
    std::vector<engine::Handle<ShopItemView>> views_;
    bool animateScroll_ = false;
    float mainPanelHalfWidthUnits_ = 0;
    engine::RoutineHandle scroll_;
};
