#include "records/ServiceStoreItemData.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "core/LocalizationUtil.h"
#include "core/PlatformUtil.h"
#include "net/JSONObjectExtension_ServiceData.h"
#include "net/JSONUtils.h"
#include "records/IOfferStyleCatalog.h"
#include "records/IStoreCatalog.h"
#include "records/ServiceAnimatedPrefabData.h"
#include "records/ServiceOfferStyleData.h"
#include "records/StoreOfferContents.h"

using Quobbly::Utils::LocalizationUtil;
using VyxCore::Data::JSONObject;
using VyxCore::Data::JSONObjectExtension_ServiceData;
using VyxCore::Data::JSONObjectPtr;

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

constexpr std::array<std::pair<std::string_view, ShopItemFormat>, 8> kFormatNames{{
    {"Default", ShopItemFormat::Default},
    {"NoDescription", ShopItemFormat::NoDescription},
    {"Expanded", ShopItemFormat::Expanded},
    {"RewardGrid", ShopItemFormat::RewardGrid},
    {"RewardList", ShopItemFormat::RewardList},
    {"BGE", ShopItemFormat::BGE},
    {"Megaquest", ShopItemFormat::Megaquest},
    {"VIP", ShopItemFormat::VIP},
}};

}  // namespace

void ServiceStoreItemReqData::Map(const JSONObjectPtr& json) {
    ServiceData::Map(json);
    JSONObjectPtr event = JSONUtils::Field(json, "event");
    if (!event || event->type() != JSONObject::Type::OBJECT) return;
    EventID = JSONUtils::ToJSONInt(event, "event_id", 0);
    EventMinPoints = JSONUtils::ToJSONInt(event, "min_points", 0);
    EventMinLevel = JSONUtils::ToJSONInt(event, "min_level", 0);
}

void ServiceStoreItemData::Map(const JSONObjectPtr& json) {
    ServiceData::Map(json);
    ItemType = JSONUtils::ToJSONInt(json, "item_type", 5);
    ItemID = JSONUtils::ToJSONInt(json, "id", 0);
    BoxDiscountID = JSONUtils::ToJSONInt(json, "box_discount_id", 0);
    RegularCost = JSONUtils::ToJSONInt(json, "sc_cost", 0);
    PremiumCost = JSONUtils::ToJSONInt(json, "hc_cost", 0);
    if (JSONObjectPtr cost = JSONUtils::Field(json, "cost")) {
        ItemCostID = JSONUtils::ToJSONInt(cost, "item", 0);
        ItemCostAmount = JSONUtils::ToJSONInt(cost, "num", 0);
    }
    AdWatchResetTime = JSONUtils::ToJSONLong(json, "reset_time", 0);
    AdsRemaining = JSONUtils::ToJSONInt(json, "ads_remaining", 0);
    MaxAds = JSONUtils::ToJSONInt(json, "max_ads", 0);
    AdWatchRequired = JSONUtils::ToJSONBool(json, "is_ad_watch", false);
    IsRenewingAd = JSONUtils::ToJSONBool(json, "is_ad_renewing", true);
    IsAdWatch = json && json->HasField("tier_cost_item_data");
    // A list under the same key is the box pool, and reads here as 0.
    CardID = JSONUtils::ToJSONInt(json, "card", -1000);
    DisplayPrice = JSONUtils::ToJSONString(json, "display_price", "");
    Featured = JSONUtils::ToJSONInt(json, "banner", 0);
    Priority = JSONUtils::ToJSONInt(json, "priority", 10000);
    ShowOnMainMenu = JSONUtils::ToJSONBool(json, "show_on_main_menu", false);
    LinkedBundleId = JSONUtils::ToJSONInt(json, "linked_bundle_id", 0);
    ChaseMilestones = JSONUtils::ToJSONIntList(json, "chase_milestones");

    HelpText = LocalizationUtil::getLocalizedString(
        "Messages/Cardpool Help " + std::to_string(JSONUtils::ToJSONInt(json, "help_text_key", 2)), "");
    MapTexts(json);

    Picture = JSONUtils::ToJSONString(json, "picture", "");
    WebPicture = JSONUtils::ToJSONString(json, "web_picture", "");
    AnimPicture = JSONUtils::ToJSONString(json, "anim_picture", "");
    Icon = JSONUtils::ToJSONString(json, "icon", "");
    ProductID = JSONUtils::ToJSONString(json, "product_id", "");
    EndTime = JSONUtils::ToJSONLong(json, "end_time", 0);
    StartTime = JSONUtils::ToJSONLong(json, "start_time", 0);
    CriticalTimePercentage = JSONUtils::ToJSONFloat(json, "critical_time_percentage", 0.25f);
    PopupBannerImage = JSONUtils::ToJSONString(json, "popup_banner", "");
    DropRateData = JSONUtils::ToJSONString(json, "drop_rate_data", "");
    offerStyle = JSONUtils::ToJSONString(json, "offer_style", "");
    RequireConfirmation = JSONUtils::ToJSONBool(json, "require_confirmation", false);
    Discount = JSONUtils::ToJSONString(json, "discount", "");
    DiscountValue = JSONUtils::ToJSONFloat(json, "discount_value", 0);

    JSONObjectExtension_ServiceData::DeserializeField(json, "ribbon", RibbonData);
    JSONObjectExtension_ServiceData::DeserializeField(json, "prefab", AssetPrefab);
    MapShopFormat(json);
    if (PlatformUtil::IsStandalone())
        JSONObjectExtension_ServiceData::DeserializeField(json, "prefab_steam", AssetPrefab);
    JSONObjectExtension_ServiceData::DeserializeField(json, "banner_prefab", RewardBanner);
    JSONObjectExtension_ServiceData::DeserializeField(json, "popup_banner_prefab", PopupBannerAssetPrefab);

    if (JSONObjectPtr effect = JSONUtils::Field(json, "open_effect"))
        OpenEffect = std::make_shared<ServiceAnimatedPrefabData>(effect);
    IsOfferwall = JSONUtils::ToJSONBool(json, "is_offerwall", false);
    IsSdkOfferwall = JSONUtils::ToJSONBool(json, "is_tapjoy", false);
    RevUniverseURL = JSONUtils::ToJSONString(json, "revenue_universe_url", "");
    Requirements = JSONObjectExtension_ServiceData::ToJSONValue<ServiceStoreItemReqData>(json, "req");

    MapShopTabs(json);

    RotationTime = JSONUtils::ToJSONLong(json, "rotation_time", 0);
    PromoDesc = JSONUtils::ToJSONString(json, "promo_desc", "");
    NumAvailable = JSONUtils::ToJSONInt(json, "num_available", 0);
    IsFree = JSONUtils::ToJSONBool(json, "is_free", false);
    ShowSlider = JSONUtils::ToJSONBool(json, "slider", false);
    Quantity = JSONUtils::ToJSONInt(json, "qty", 1);
    IsMegaQuestPass = JSONUtils::ToJSONBool(json, "premium_pass", false);

    Contents = std::make_shared<StoreOfferContents>();
    Contents->Map(json, *this);
}

void ServiceStoreItemData::MapTexts(const JSONObjectPtr& json) {
    std::string prefix = "Strings/store_" + std::to_string(ItemID);
    if (json && json->HasField("localization_key")) {
        prefix = "Strings/" + JSONUtils::ToJSONString(json, "localization_key", "");
    }
    auto localised = [&](std::string_view key, std::string_view suffix) {
        const std::string raw = JSONUtils::ToJSONString(json, key, "");
        const std::string fallback = LocalizationUtil::getLocalizedString(raw, raw);
        return LocalizationUtil::getLocalizedString(prefix + std::string(suffix), fallback);
    };
    Name = localised("name", "_name");
    Desc = localised("desc", "_desc");
    Desc2 = localised("desc2", "_desc2");
}

void ServiceStoreItemData::MapShopFormat(const JSONObjectPtr& json) {
    if (json && json->HasField("shop_format")) {
        const std::string name = JSONUtils::ToJSONString(json, "shop_format", "");
        ShopFormat = ShopItemFormat::Default;
        for (const auto& [formatName, format] : kFormatNames) {
            if (EqualsIgnoringCase(name, formatName)) ShopFormat = format;
        }
    } else if (JSONUtils::ToJSONInt(json, "isExpanded", 0) == 1) {
        ShopFormat = ShopItemFormat::Expanded;
    } else {
        ShopFormat = IsBlank(Desc) ? ShopItemFormat::NoDescription : ShopItemFormat::Default;
    }
}

void ServiceStoreItemData::MapShopTabs(const JSONObjectPtr& json) {
    ShopTabs.clear();
    if (JSONObjectPtr tabs = JSONUtils::Field(json, "tabs")) {
        // Only the names count; the values are not read.
        for (std::string_view name : tabs->keys()) ShopTabs.emplace_back(name);
        return;
    }
    if (Featured == 1) {
        ShopTabs.emplace_back("featured");
    } else if (ItemType == 3) {
        ShopTabs.emplace_back("gems");
    } else if (ItemType == 1) {
        ShopTabs.emplace_back("cards");
    }
}

std::shared_ptr<ServiceStoreItemData> ServiceStoreItemData::LinkedBundle() const {
    if (LinkedBundleId <= 0) return nullptr;
    const IStoreCatalog* store = IStoreCatalog::Current();
    return store != nullptr ? store->GetStoreItemByID(LinkedBundleId) : nullptr;
}

bool ServiceStoreItemData::IsBlackMarketItem() const {
    const IStoreCatalog* store = IStoreCatalog::Current();
    if (store == nullptr) return false;
    const std::optional<std::vector<int>> ids = store->BlackMarketItemIDs();
    return ids && std::find(ids->begin(), ids->end(), ItemID) != ids->end();
}

std::shared_ptr<const ServiceOfferStyleData> ServiceStoreItemData::OfferStyle() const {
    const IOfferStyleCatalog* config = IOfferStyleCatalog::Current();
    const IOfferStyleCatalog::StyleMap* styles = config != nullptr ? config->OfferStylesByName() : nullptr;
    if (styles == nullptr) return nullptr;
    auto it = styles->find(offerStyle);
    return it != styles->end() ? it->second : config->DefaultOfferStyle();
}

bool ServiceStoreItemData::InShopTab(std::string_view tabName) const {
    return std::find(ShopTabs.begin(), ShopTabs.end(), tabName) != ShopTabs.end();
}

ShopTab ServiceStoreItemData::GetShopTab(std::string_view tabName) {
    if (tabName == "cards") return ShopTab::Packs;
    if (tabName == "gems") return ShopTab::Currency;
    if (tabName == "black_market") return ShopTab::BlackMarket;
    if (tabName == "adventure") return ShopTab::Adventure;
    return ShopTab::Featured;
}

std::string ServiceStoreItemData::ToString() const {
    return "[ServiceStoreItemData: ItemType=" + std::to_string(ItemType) +
           ", ItemID=" + std::to_string(ItemID) + ", RegularCost=" + std::to_string(RegularCost) +
           ", PremiumCost=" + std::to_string(PremiumCost) + "]";
}
