#pragma once
// The layouts the server may ask for a store item's tile beyond the default one: each has its
// own template and draws its extra content after the base tile.
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "records/ServiceStoreItemData.h"
#include "records/StoreItemReward.h"
#include "store/ShopItemView.h"

class AssetPrefab;
class BundleContentGrid;
class BundleContentScroller;
class CardCycler;
class CardView;
class MegaQuestChaseRewardsView;
class ServiceCombatBattlegroundEffectData;
class ServiceEventData;
class StoreBundleContentView;
class VIPRankReward;
namespace engine {
class Button;
class Label;
class SpriteView;
class CancellationTokenSource;
}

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

// The item's card drops in turn, a grid of its other contents, and the battleground effect now in
// force: of the events carrying one, those that do not sell this item first, then the earliest.
// Without such an event, or a catalogue record of its effect, the tile cannot be made.
class ShopItemViewBGE : public ShopItemView {
  public:
    static constexpr const char* PrefabName = "ShopItemBGE";
    engine::Handle<engine::Label> effectDescription;
    engine::Handle<engine::SpriteView> effectTrait;
    engine::Handle<CardCycler> cardCycler;
    engine::Handle<BundleContentGrid> contentsGrid;
    void Init(std::shared_ptr<ServiceStoreItemData> item, const StoreNavigationData& navigation) override;
    void OnDestroy() override;

    // The event whose effect the tile shows for that item; none without a candidate.
    static std::shared_ptr<const ServiceEventData> ChooseEvent(int itemID);
    const std::shared_ptr<const ServiceCombatBattlegroundEffectData>& Effect() const { return effect_; }

  private:
    std::shared_ptr<const ServiceCombatBattlegroundEffectData> effect_;
    std::shared_ptr<engine::CancellationTokenSource> spriteLoad_;
};

// The mega quest pass offer: its instant card and instant rewards (no cards, no item 219), the
// quest's points icon, the premium chase rewards and the hero token boost note.
class ShopItemViewMegaQuest : public ShopItemView {
  public:
    static constexpr const char* PrefabName = "ShopItemMegaquest";
    static constexpr int kExcludedItemID = 219;
    engine::Handle<CardView> instantCard;
    std::vector<engine::Handle<StoreBundleContentView>> instantRewards;
    engine::Handle<MegaQuestChaseRewardsView> chaseRewards;
    engine::Handle<AssetPrefab> megaQuestIcon;
    engine::Handle<engine::Button> tokenBonusButton;
    void Init(std::shared_ptr<ServiceStoreItemData> item, const StoreNavigationData& navigation) override;

    // The card detail popup for the tapped card.
    void InspectCard(CardView& view);
    void ShowTokenBonusNote();
    // The rewards the instant tiles draw, in order.
    static std::vector<StoreItemReward> InstantRewards(const std::vector<StoreItemReward>& rewards);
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
