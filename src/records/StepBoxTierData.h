#pragma once
// A step box's tiers and cards: one tier with its price, contents and ribbon, and a card the step
// box can give or advertises. Plain records read by the general serializer.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/JsonConverter.h"
#include "records/ServiceStoreBundleItemData.h"
#include "records/ServiceStoreItemData.h"

class StepBoxTierData {
  public:
    int TierID = 0;
    std::optional<std::string> TierName;
    std::optional<std::string> BoxBannerText;
    int HardCurrencyCost = 0;
    std::optional<std::vector<std::shared_ptr<ServiceStoreBundleItemData>>> Contents;
    std::optional<StoreItemRibbonData> RibbonData;
    int IsFree = 0;
    std::optional<std::string> ProductID;
    std::optional<std::string> DisplayPrice;

    // Ribbon data with a label that is neither none nor empty.
    bool HasRibbon() const { return RibbonData && RibbonData->Label && !RibbonData->Label->empty(); }
    bool IsIAP() const { return ProductID && !ProductID->empty(); }

    QUOBBLY_JSON_FIELDS(StepBoxTierData, (TierID, "tier_id"), (TierName, "tier_name"),
                        (BoxBannerText, "banner_text"), (HardCurrencyCost, "hc_cost"), (Contents, "contents"),
                        (RibbonData, "ribbon"), (IsFree, "is_free"), (ProductID, "product_id"),
                        (DisplayPrice, "display_price"))
};

class StepBoxCardData {
  public:
    // A card definition id.
    int ID = 0;
    int FoilID = 0;
    bool IsFoil = false;
    int Level = 1;
    int MinRarity = 0;
    int Quantity = 1;

    QUOBBLY_JSON_FIELDS(StepBoxCardData, (ID, "id"), (FoilID, "foil_id"), (IsFoil, "is_foil"),
                        (Level, "level"), (MinRarity, "min_rarity"), (Quantity, "quantity"))
};
