#pragma once
// The layouts the server may ask for a store item's tile beyond the default one: each has its
// own template and draws its extra content after the base tile.
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "records/ServiceStoreItemData.h"
#include "store/ShopItemView.h"

class BundleContentGrid;
class BundleContentScroller;
class VIPRankReward;

// Only the template differs.
class ShopItemViewNoDescription : public ShopItemView {
  public:
    static constexpr const char* PrefabName = "ShopItemNoDescription";
};

// The contents in a scroll list: the current tier's for a step box, else the whole reward list.
class ShopItemViewExpanded : public ShopItemView {
  public:
    static constexpr const char* PrefabName = "ShopItemExpanded";
    engine::Handle<BundleContentScroller> contentsScroller;
    void Init(std::shared_ptr<ServiceStoreItemData> item, const StoreNavigationData& navigation) override;
};

// The contents in a grid whose overflow button buys.
class ShopItemViewRewardGrid : public ShopItemView {
  public:
    static constexpr const char* PrefabName = "ShopItemRewardGrid";
    engine::Handle<BundleContentGrid> contentsGrid;
    void Init(std::shared_ptr<ServiceStoreItemData> item, const StoreNavigationData& navigation) override;
};

class ShopItemViewRewardList : public ShopItemView {
  public:
    static constexpr const char* PrefabName = "ShopItemRewardList";
    engine::Handle<BundleContentScroller> contentsScroller;
    void Init(std::shared_ptr<ServiceStoreItemData> item, const StoreNavigationData& navigation) override;
};

// The rewards of the player's VIP rank tier (tier 1 without a rank), those that need an active VIP
// pass first.
class ShopItemViewVIPPass : public ShopItemView {
  public:
    static constexpr const char* PrefabName = "ShopItemVIPPass";
    engine::Handle<engine::GameObject> vipRankTier;
    std::vector<engine::Handle<VIPRankReward>> rewardViews;
    void Init(std::shared_ptr<ServiceStoreItemData> item, const StoreNavigationData& navigation) override;
};

namespace shopitemviews {

void RegisterTemplates();
// The tile of the item's format; the default tile for the formats drawn by it.
ShopItemView* Make(const std::shared_ptr<ServiceStoreItemData>& item, const StoreNavigationData& navigation,
                   engine::GameObject* parent);

}  // namespace shopitemviews
