#pragma once
// One entry of the store catalogue: an offer the player can buy or claim, with its kind, prices,
// texts, art, time window, ad and offerwall fields, shop placement, ribbon, style and purchase
// requirement. Read once from "store_items" (and the black market, calendars, box discounts).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/JsonConverter.h"
#include "net/ServiceData.h"
#include "records/ServiceAssetPrefabData.h"

class ServiceAnimatedPrefabData;
class StoreItemFields;
class StoreTextKey;
class StoreOfferContents;
struct ServiceOfferStyleData;

// How the shop draws an entry.
enum class ShopItemFormat : std::int32_t {
    Default = 0,
    NoDescription = 1,
    Expanded = 2,
    RewardGrid = 3,
    RewardList = 4,
    BGE = 5,
    Megaquest = 6,
    VIP = 7,
};

enum class ShopTab : std::int32_t {
    Featured = 0,
    Packs = 1,
    Currency = 2,
    Mastery = 3,
    BlackMarket = 4,
    Adventure = 5
};

struct StoreItemRibbonData {
    std::optional<ServiceAssetPrefabData> AssetPrefab;
    // None, not empty, when the ribbon has no "label".
    std::optional<std::string> Label;
    int LabelType = 0;
    int ForceRibbon = 0;

    QUOBBLY_JSON_FIELDS(StoreItemRibbonData, (AssetPrefab, "ribbonAsset"), (Label, "label"),
                        (LabelType, "label_type"), (ForceRibbon, "force_ribbon"))
};

// An event standing the player must reach before the offer unlocks.
class ServiceStoreItemReqData : public VyxCore::Data::ServiceData {
  public:
    int EventID = 0;
    int EventMinPoints = 0;
    int EventMinLevel = 0;

    ServiceStoreItemReqData() = default;
    explicit ServiceStoreItemReqData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;
};

class ServiceStoreItemData : public VyxCore::Data::ServiceData {
  public:
    static constexpr int BASIC_PACK_ID = 1;
    static constexpr std::string_view GEMS_ICON_NAME = "icon_hardCurrency";
    static constexpr std::string_view GENERIC_CARD_ICON_PREFIX = "icon_card_00";
    static constexpr std::string_view FOIL_SUFFIX = "_foil";
    static constexpr std::string_view FOILED_CARD_SUFFIX = "_foiled";
    static constexpr int LEGENDARY_RARITY = 4;

    // The server's kinds: 1 card pack, 2 card box, 3 currency, 5 other, 6 effect item, 11-19
    // challenge items (12 a challenge card box).
    int ItemType = 0;
    int ItemID = 0;
    int BoxDiscountID = 0;
    int RegularCost = 0;
    int PremiumCost = 0;
    int ItemCostID = 0;
    int ItemCostAmount = 0;
    std::int64_t AdWatchResetTime = 0;
    int AdsRemaining = 0;
    int MaxAds = 0;
    bool AdWatchRequired = false;
    bool IsRenewingAd = false;
    bool IsAdWatch = false;
    int CardID = 0;
    std::string DisplayPrice;
    int Featured = 0;
    // Lower values first.
    int Priority = 0;
    bool ShowOnMainMenu = false;
    int LinkedBundleId = 0;
    // The mega quest pass: indexes of the premium milestones its announcement highlights.
    std::vector<int> ChaseMilestones;
    std::string HelpText;
    std::string Name;
    std::string Desc;
    std::string Desc2;
    std::string Picture;
    std::string WebPicture;
    std::string AnimPicture;
    std::string Icon;
    std::string ProductID;
    // 0: no end.
    std::int64_t EndTime = 0;
    std::int64_t StartTime = 0;
    float CriticalTimePercentage = 0.25f;
    std::string PopupBannerImage;
    std::string DropRateData;
    std::string offerStyle;
    bool RequireConfirmation = false;
    std::string Discount;
    float DiscountValue = 0;
    std::optional<StoreItemRibbonData> RibbonData;
    std::optional<ServiceAssetPrefabData> AssetPrefab;
    ShopItemFormat ShopFormat = ShopItemFormat::Default;
    std::optional<ServiceAssetPrefabData> RewardBanner;
    std::optional<ServiceAssetPrefabData> PopupBannerAssetPrefab;
    std::shared_ptr<ServiceAnimatedPrefabData> OpenEffect;
    bool IsOfferwall = false;
    bool IsSdkOfferwall = false;
    std::string RevUniverseURL;
    std::shared_ptr<ServiceStoreItemReqData> Requirements;
    std::vector<std::string> ShopTabs;
    std::int64_t RotationTime = 0;
    std::string PromoDesc;
    // 0: unlimited.
    int NumAvailable = 0;
    bool ShowSlider = false;
    int Quantity = 0;
    bool IsMegaQuestPass = false;
    bool IsFree = false;
    // What the offer holds (pools, chase cards, grants, step boxes, choices, bundle contents and
    // reward tiles); read last, since it rewrites the texts from the feature filter. Held by pointer
    // because the contents' own records include this header.
    std::shared_ptr<StoreOfferContents> Contents;

    ServiceStoreItemData() = default;
    explicit ServiceStoreItemData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;

    int Cost() const { return PremiumCost > 0 ? PremiumCost : RegularCost; }
    bool IsPremium() const { return PremiumCost > 0; }
    bool IsItemCost() const { return ItemCostID > 0 && ItemCostAmount > 0; }
    // Bought with real money through the platform store.
    bool IsIAP() const { return !ProductID.empty(); }
    bool IsCardPack() const { return ItemType == 1; }
    bool IsCardGacha() const { return ItemType == 2; }
    bool IsCurrency() const { return ItemType == 3; }
    bool IsBGEItem() const { return ItemType == 6; }
    bool IsChallengeItem() const { return ItemType >= 11 && ItemType <= 19; }
    bool IsChallengeCardGacha() const { return ItemType == 12; }
    bool IsFeatured() const { return Featured == 1; }
    bool LimitedQuantity() const { return NumAvailable > 0; }
    bool LimitedTime() const { return EndTime > 0; }
    bool HasDiscount() const { return !Discount.empty(); }
    bool HasRibbon() const { return RibbonData.has_value(); }
    // A limited real-money offer: the only kind the store promotes.
    bool ValidForOfferDisplay() const { return IsIAP() && (NumAvailable > 0 || EndTime > 0); }
    // `now` is the game clock in whole seconds.
    bool IsAdWatchOnCooldown(std::int64_t now) const { return now < AdWatchResetTime; }
    // The store manager's entry of LinkedBundleId; none when unset or not in the catalogue.
    std::shared_ptr<ServiceStoreItemData> LinkedBundle() const;
    bool IsBlackMarketItem() const;
    // The configuration's style of that name, else its default style; none without styles.
    std::shared_ptr<const ServiceOfferStyleData> OfferStyle() const;

    // Exact, case-sensitive.
    bool InShopTab(std::string_view tabName) const;
    // "mastery" and unknown names give Featured.
    static ShopTab GetShopTab(std::string_view tabName);
    std::string ToString() const;

  private:
    void MapTexts(const StoreItemFields& fields, StoreTextKey& key);
    void MapShopFormat(const StoreItemFields& fields);
    void MapShopTabs(const StoreItemFields& fields);
};
