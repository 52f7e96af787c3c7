#pragma once
// What a store offer gives: the pool of a card box with the player's progress, chase cards,
// leader tokens, items, card drops, the typed bundle contents, currencies, mythic bonus items and
// the feature filter; the step-box tiers, choice options and box discount; and the reward tiles
// the store views show. Read from the offer's own object after the catalogue entry itself:
//
//   ServiceStoreItemData offer(json);
//   StoreOfferContents contents;
//   contents.Map(json, offer);   // also rewrites offer.Desc and offer.Desc2 from the feature
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/JSONObject.h"
#include "records/ServiceBoxPoolData.h"
#include "records/ServiceStoreBundleItemData.h"
#include "records/ServiceStoreFeatureData.h"
#include "records/ServiceStoreItemCardData.h"
#include "records/ServiceStoreItemGrantData.h"
#include "records/StepBoxTierData.h"
#include "records/StoreItemReward.h"

class ServiceComboCardData;
class ServiceItemData;
class ServiceStoreItemData;
class StoreItemFields;
class StoreTextKey;

class StoreOfferContents {
  public:
    template <class T>
    using List = std::vector<std::shared_ptr<T>>;
    using BundleList = List<ServiceStoreBundleItemData>;

    List<ServiceBoxPoolData> BoxPool;
    // Pool id to how many of it the player has received.
    std::map<int, int> BoxProgress;
    int BoxRewardCardID = 0;
    int ChaseCardID = 0;
    std::vector<int> ChaseCardIDs;
    List<ServiceStoreItemCardData> ChaseCards;
    std::vector<int> ChaseMilestones;
    std::string ChaseCardDescription;
    std::optional<std::vector<int>> FeaturedCards;
    std::optional<List<ServiceComboCardData>> NewCombos;
    bool BuyMultiple = false;
    int MultiAmount = 0;
    int HeroXPID = 0;
    std::optional<List<ServiceStoreItemHeroXPData>> HeroTokens;
    std::optional<List<ServiceStoreItemInventoryData>> InventoryItems;
    List<ServiceStoreItemCardData> CardDrops;
    int HardCurrencyAmount = 0;
    int SoftCurrencyAmount = 0;
    int SalvageAmount = 0;
    bool DisplayAlternativeOfferPopup = false;
    bool DisplayRewardList = false;
    bool IsDeckSlot = false;
    bool IsChancePack = false;
    bool IsGenericBox = false;
    List<ServiceItemData> MythicBonusItems;
    int BonusHardCurrencyAmount = 0;
    bool NoDescriptionRewardList = false;
    bool IsDisplayV2 = false;
    std::optional<ServiceStoreFeatureData> Feature;

    std::vector<StepBoxTierData> StepBoxTiers;
    std::vector<StepBoxCardData> StepBoxCardPool;
    std::vector<int> StepBoxItemPool;
    std::optional<StepBoxCardData> StepBoxChaseCard;
    // -1: none.
    int StepBoxChaseItem = -1;
    int StepBoxId = 0;
    bool IsTieredIAP = false;
    int CurrentStepBoxTier = -1;
    int MaxStepBoxTier = -1;
    int ChoiceID = -1;
    // "choice" is present, even as an empty list.
    bool IsChoiceBundle = false;
    List<ServiceStoreItemData> ChoiceOptions;
    // The same offer (kind, id, picture and art of the outer one) with its own prices and texts.
    std::shared_ptr<ServiceStoreItemData> BoxDiscount;

    StoreOfferContents();
    ~StoreOfferContents();
    StoreOfferContents(const StoreOfferContents&);
    StoreOfferContents& operator=(const StoreOfferContents&);

    // Reads the offer's contents; `offer` is the already mapped catalogue entry of the same json.
    void Map(const VyxCore::Data::JSONObjectPtr& json, ServiceStoreItemData& offer);
    // The same from the offer's members as the offer found them (and its texts' keys).
    void Map(const StoreItemFields& fields, ServiceStoreItemData& offer);
    void Map(const StoreItemFields& fields, ServiceStoreItemData& offer, StoreTextKey& textKey);

    const BundleList& BundleContents() const { return _bundleContents; }
    const std::vector<StepBoxCardData>& StepBoxChaseCards() const { return _stepBoxChaseCards; }
    // The first mythic bonus item; none without one.
    std::shared_ptr<ServiceItemData> MythicBonusItem() const;

    // Built on the first call, the same list afterwards: the bundle tiles when there are bundle
    // contents, else currencies, leader tokens, items and card drops in that order.
    const std::vector<StoreItemReward>& GetRewardList();
    // One tile per element that can be shown; names leader tokens without a name.
    static std::vector<StoreItemReward> BundleContentToStoreItemRewards(const BundleList& contents);
    std::vector<StoreItemReward> GetCurrencyRewards() const;
    std::vector<StoreItemReward> GetHeroTokenRewards() const;
    std::vector<StoreItemReward> GetItemRewards() const;
    std::vector<StoreItemReward> GetCardDropRewards() const;

  private:
    void MapBoxPool(const StoreItemFields& fields);
    void MapChaseCards(const StoreItemFields& fields, StoreTextKey& textKey);
    void MapHeroTokens(const StoreItemFields& fields);
    void MapGrants(const StoreItemFields& fields);
    void MapStepBox(const StoreItemFields& fields);
    void MapChoices(const StoreItemFields& fields, const ServiceStoreItemData& offer);

    BundleList _bundleContents;
    std::vector<StepBoxCardData> _stepBoxChaseCards;
    std::optional<std::vector<StoreItemReward>> _rewardList;
};
