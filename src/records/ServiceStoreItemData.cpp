/*
 * Reads one store offer from JSON and answers questions about it that need the store or style
 * catalogue. Map does the reading in one pass over a StoreItemFields view, and its order matters:
 * the id comes before the text key, the texts before the shop format, and the kind and banner flag
 * before the shop tabs. The contents come last and are given the offer itself and the same text
 * key. The catalogue lookups run on each call and keep nothing in the offer.
 */
#include "records/ServiceStoreItemData.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "core/PlatformUtil.h"
#include "net/JSONObjectExtension_ServiceData.h"
#include "net/JSONUtils.h"
#include "records/IOfferStyleCatalog.h"
#include "records/IStoreCatalog.h"
#include "records/PlainMembers.h"
#include "records/ServiceAnimatedPrefabData.h"
#include "records/ServiceOfferStyleData.h"
#include "records/StoreItemFields.h"
#include "records/StoreOfferContents.h"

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

// Names are compared without regard to letter case. A format without a row here cannot be chosen
// by "shop_format" and reads as Default.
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

// Most art objects of an offer are plain: read straight from their members, else by the serializer.
void ReadPrefab(JSONObject& node, std::optional<ServiceAssetPrefabData>& prefab) {
    // The order is tied to the indexes passed to Read below: "asset" is 0 and "offset_y" is 6.
    // Moving a name without its index would fill the wrong member.
    static constexpr PlainMembers<7>::Names kNames{"asset", "bundle_id", "card_id", "card_level",
                                                   "scale", "offset_x",  "offset_y"};
    PlainMembers<7> members;
    ServiceAssetPrefabData value;
    // The members go into a local value first, so a read that fails halfway leaves prefab
    // untouched for the serializer, which then reads the whole node.
    if (members.Take(node, kNames) && members.Read(0, value.assetName) &&
        members.Read(1, value.assetBundleID) && members.Read(2, value.assetCardID) &&
        members.Read(3, value.assetCardLevel) && members.Read(4, value.assetScale) &&
        members.Read(5, value.OffsetX) && members.Read(6, value.OffsetY)) {
        prefab = std::move(value);
        return;
    }
    jsonnode::Deserialize(node, prefab);
}

}  // namespace

void ServiceStoreItemReqData::Map(const JSONObjectPtr& json) {
    ServiceData::Map(json);
    JSONObjectPtr event = JSONUtils::Field(json, "event");
    // Without an "event" object the three members keep their values, which are 0 in a new record.
    if (!event || event->type() != JSONObject::Type::OBJECT) return;
    EventID = JSONUtils::ToJSONInt(event, "event_id", 0);
    EventMinPoints = JSONUtils::ToJSONInt(event, "min_points", 0);
    EventMinLevel = JSONUtils::ToJSONInt(event, "min_level", 0);
}

void ServiceStoreItemData::Map(const JSONObjectPtr& json) {
    ServiceData::Map(json);
    const StoreItemFields f(json);
    using F = StoreItemFields;
    // An offer without "item_type" counts as kind 5, so it is neither a pack, a box nor currency.
    ItemType = f.Int(F::item_type, 5);
    ItemID = f.Int(F::id, 0);
    BoxDiscountID = f.Int(F::box_discount_id, 0);
    RegularCost = f.Int(F::sc_cost, 0);
    PremiumCost = f.Int(F::hc_cost, 0);
    // Without a "cost" node both members keep their values; in a new offer these are 0, and
    // IsItemCost is then false.
    if (const JSONObjectPtr& cost = f[F::cost]) {
        ItemCostID = JSONUtils::ToJSONInt(cost, "item", 0);
        ItemCostAmount = JSONUtils::ToJSONInt(cost, "num", 0);
    }
    AdWatchResetTime = f.Long(F::reset_time, 0);
    AdsRemaining = f.Int(F::ads_remaining, 0);
    MaxAds = f.Int(F::max_ads, 0);
    AdWatchRequired = f.Bool(F::is_ad_watch, false);
    IsRenewingAd = f.Bool(F::is_ad_renewing, true);
    // Only the presence of the member counts here, while AdWatchRequired above takes its value
    // from "is_ad_watch".
    IsAdWatch = f.Has(F::tier_cost_item_data);
    // A list under the same key is the box pool, and reads here as 0.
    CardID = f.Int(F::card, -1000);
    DisplayPrice = f.String(F::display_price, "");
    Featured = f.Int(F::banner, 0);
    Priority = f.Int(F::priority, 10000);
    ShowOnMainMenu = f.Bool(F::show_on_main_menu, false);
    LinkedBundleId = f.Int(F::linked_bundle_id, 0);
    ChaseMilestones = f.IntList(F::chase_milestones);

    HelpText = StoreTextScope::HelpText(f.Int(F::help_text_key, 2));
    // Built from ItemID, so the id must already be read. The same key object serves the texts here
    // and the contents at the end.
    StoreTextKey textKey(f, ItemID);
    MapTexts(f, textKey);

    Picture = f.String(F::picture, "");
    WebPicture = f.String(F::web_picture, "");
    AnimPicture = f.String(F::anim_picture, "");
    Icon = f.String(F::icon, "");
    ProductID = f.String(F::product_id, "");
    EndTime = f.Long(F::end_time, 0);
    StartTime = f.Long(F::start_time, 0);
    CriticalTimePercentage = f.Float(F::critical_time_percentage, 0.25f);
    PopupBannerImage = f.String(F::popup_banner, "");
    DropRateData = f.String(F::drop_rate_data, "");
    offerStyle = f.String(F::offer_style, "");
    RequireConfirmation = f.Bool(F::require_confirmation, false);
    Discount = f.String(F::discount, "");
    DiscountValue = f.Float(F::discount_value, 0);

    if (const JSONObjectPtr& ribbon = f[F::ribbon]) jsonnode::Deserialize(*ribbon, RibbonData);
    if (JSONObject* prefab = f.Node(F::prefab)) ReadPrefab(*prefab, AssetPrefab);
    // Needs Desc, which MapTexts has set: a blank description can decide the format.
    MapShopFormat(f);
    // Must follow the general "prefab", because both write AssetPrefab and the later one wins on
    // standalone platforms. Elsewhere this node is ignored.
    if (JSONObject* steam = f.Node(F::prefab_steam); steam && PlatformUtil::IsStandalone())
        ReadPrefab(*steam, AssetPrefab);
    if (JSONObject* banner = f.Node(F::banner_prefab)) ReadPrefab(*banner, RewardBanner);
    if (JSONObject* popup = f.Node(F::popup_banner_prefab)) ReadPrefab(*popup, PopupBannerAssetPrefab);

    if (const JSONObjectPtr& effect = f[F::open_effect])
        OpenEffect = std::make_shared<ServiceAnimatedPrefabData>(effect);
    IsOfferwall = f.Bool(F::is_offerwall, false);
    IsSdkOfferwall = f.Bool(F::is_tapjoy, false);
    RevUniverseURL = f.String(F::revenue_universe_url, "");
    Requirements = JSONObjectExtension_ServiceData::ToJSONValue<ServiceStoreItemReqData>(f[F::req]);

    // Falls back on Featured and ItemType, so both must be set by now.
    MapShopTabs(f);

    RotationTime = f.Long(F::rotation_time, 0);
    PromoDesc = f.String(F::promo_desc, "");
    NumAvailable = f.Int(F::num_available, 0);
    IsFree = f.Bool(F::is_free, false);
    ShowSlider = f.Bool(F::slider, false);
    Quantity = f.Int(F::qty, 1);
    IsMegaQuestPass = f.Bool(F::premium_pass, false);

    Contents = std::make_shared<StoreOfferContents>();
    // Receives the whole offer, so a member read after this call would not yet be visible to the
    // contents. MapShopFormat has already judged Desc as it stood before this step.
    Contents->Map(f, *this, textKey);
}

void ServiceStoreItemData::MapTexts(const StoreItemFields& f, StoreTextKey& key) {
    auto localised = [&](StoreItemFields::Field field, std::string_view suffix) {
        return key.Localised(suffix, f.Text(field));
    };
    Name = localised(StoreItemFields::name, "_name");
    Desc = localised(StoreItemFields::desc, "_desc");
    Desc2 = localised(StoreItemFields::desc2, "_desc2");
}

// An explicit "shop_format" wins, then "isExpanded" equal to 1, then the description. With
// "shop_format" "vip" the result is VIP, whatever the other two say.
void ServiceStoreItemData::MapShopFormat(const StoreItemFields& f) {
    if (f.Has(StoreItemFields::shop_format)) {
        const std::string_view name = f.Text(StoreItemFields::shop_format);
        // Set before the search so that an unknown name ends as Default instead of keeping an
        // earlier format.
        ShopFormat = ShopItemFormat::Default;
        for (const auto& [formatName, format] : kFormatNames) {
            if (EqualsIgnoringCase(name, formatName)) ShopFormat = format;
        }
    } else if (f.Int(StoreItemFields::isExpanded, 0) == 1) {
        ShopFormat = ShopItemFormat::Expanded;
    } else {
        ShopFormat = IsBlank(Desc) ? ShopItemFormat::NoDescription : ShopItemFormat::Default;
    }
}

void ServiceStoreItemData::MapShopTabs(const StoreItemFields& f) {
    // Emptied first, so mapping the same offer again does not add its tabs twice.
    ShopTabs.clear();
    // A "tabs" node settles the matter even when it yields nothing: an empty object or a node of
    // another type leaves the offer without tabs, and the fallback below is skipped. An object
    // with the members "cards" and "gems" puts the offer in both.
    if (JSONObject* tabs = f.Node(StoreItemFields::tabs)) {
        // Only the names count; the values are not read. Each child's own name: no list of names
        // is made.
        if (tabs->type() != JSONObject::Type::OBJECT) return;
        const JSONObject::List children = tabs->list();
        ShopTabs.reserve(children.size());
        for (const JSONObjectPtr& child : children) ShopTabs.emplace_back(child->Key());
        return;
    }
    // The fallback gives at most one tab, and the banner flag goes first: a card pack with
    // Featured 1 is listed under "featured" and not under "cards". Kinds other than 1 and 3 get no
    // tab unless featured.
    if (Featured == 1) {
        ShopTabs.emplace_back("featured");
    } else if (ItemType == 3) {
        ShopTabs.emplace_back("gems");
    } else if (ItemType == 1) {
        ShopTabs.emplace_back("cards");
    }
}

std::shared_ptr<ServiceStoreItemData> ServiceStoreItemData::LinkedBundle() const {
    // Ids of 0 or below mean no link and never reach the catalogue.
    if (LinkedBundleId <= 0) return nullptr;
    const IStoreCatalog* store = IStoreCatalog::Current();
    return store != nullptr ? store->GetStoreItemByID(LinkedBundleId) : nullptr;
}

bool ServiceStoreItemData::IsBlackMarketItem() const {
    const IStoreCatalog* store = IStoreCatalog::Current();
    if (store == nullptr) return false;
    const std::optional<std::vector<int>> ids = store->BlackMarketItemIDs();
    // A catalogue that has no id list gives false, just as a list without this id does.
    return ids && std::find(ids->begin(), ids->end(), ItemID) != ids->end();
}

std::shared_ptr<const ServiceOfferStyleData> ServiceStoreItemData::OfferStyle() const {
    const IOfferStyleCatalog* config = IOfferStyleCatalog::Current();
    const IOfferStyleCatalog::StyleMap* styles = config != nullptr ? config->OfferStylesByName() : nullptr;
    // Returning here also covers a missing configuration, so config can be used below without
    // another test. The default style is only reached when there is a style map.
    if (styles == nullptr) return nullptr;
    auto it = styles->find(offerStyle);
    return it != styles->end() ? it->second : config->DefaultOfferStyle();
}

bool ServiceStoreItemData::InShopTab(std::string_view tabName) const {
    return std::find(ShopTabs.begin(), ShopTabs.end(), tabName) != ShopTabs.end();
}

// The texts match those MapShopTabs writes: "cards" gives Packs and "gems" gives Currency. The
// comparison is exact, so "Cards" gives Featured.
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
