/*
 * Turns a store item, a tier or a bare amount into one price line. The different inputs are
 * reduced to a text, a number and a few flags, and the last ShowCost sets the price, shows at most
 * one currency icon and fills the discount parts. Refresh then adjusts the layout, but not before
 * Awake has run: _awaken and _waitingAwake carry a price set early over to that moment. Real-money
 * prices come from a lookup shared by the widgets.
 */
#include "ui/ShopCostDisplay.h"

#include <cmath>
#include <cstdint>

#include "assets/AssetPrefab.h"
#include "core/InterfaceSlots.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/StringFormat.h"
#include "engine/SlicedArt.h"
#include "engine/Templates.h"
#include "engine/UiSpriteView.h"
#include "records/ServiceItemData.h"
#include "records/ServiceStoreItemData.h"
#include "records/StepBoxTierData.h"
#include "state/ItemManager.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

// Parts a layout does not have are empty handles and are skipped, so callers need no checks of
// their own.
void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetShown(const engine::Handle<engine::Label>& label, bool shown) {
    if (label) label->gameObject().SetActive(shown);
}

bool Shown(const engine::Handle<engine::GameObject>& object) {
    return object && object->activeSelf();
}

// A decimal's plain text: 250 gives "250", 2.5 gives "2.5".
std::string PlainText(double value) {
    // The finite test comes first because casting NaN or infinity to an integer is undefined.
    // Below 1e15 a whole number also fits the integer type, and a zero gives exactly "0", the text
    // that ShowCost looks for.
    if (std::isfinite(value) && std::floor(value) == value && std::fabs(value) < 1e15)
        return std::to_string(static_cast<std::int64_t>(value));
    return StringFormat::Format("{0}", value);
}

HookSlot<ShopCostDisplay::ProductPrice(const std::string&)> priceSlot("ShopCostDisplay.Price");

}  // namespace

void ShopCostDisplay::SetPriceLookup(PriceLookup lookup) {
    priceSlot.Set(std::move(lookup));
}

// The fallback text is "?" and not "0", so a product without a known price is not shown as free.
ShopCostDisplay::ProductPrice ShopCostDisplay::Price(const std::string& productID) {
    if (const auto& lookup = priceSlot.Get()) return lookup(productID);
    return {"?", 0};
}

void ShopCostDisplay::ShowCost(const ServiceStoreItemData& storeItem) {
    if (storeItem.IsIAP()) {
        const ProductPrice price = Price(storeItem.ProductID);
        // The price text stands without an icon here. With the icon flag off, the premium flag has
        // no visible effect.
        ShowCost(price.text, price.value, true, 0, false, storeItem.Discount, storeItem.DiscountValue);
    } else if (storeItem.IsItemCost()) {
        // The amount is counted in the item named by ItemCostID. A nonzero ID selects the item
        // icon whatever the premium flag says.
        ShowCost(storeItem.ItemCostAmount, false, storeItem.ItemCostID, true, storeItem.Discount,
                 storeItem.DiscountValue);
    } else {
        ShowCost(storeItem.Cost(), storeItem.IsPremium(), 0, true, storeItem.Discount,
                 storeItem.DiscountValue);
    }
}

// A tier is paid with real money or with hard currency. It has no discount: the empty text hides
// the badge and the 0 hides the price before it.
void ShopCostDisplay::ShowTierCost(const StepBoxTierData& tierItem) {
    if (tierItem.IsIAP()) {
        // ProductID is dereferenced without a check of its own, so this relies on IsIAP being true
        // only when the ID is present.
        const ProductPrice price = Price(*tierItem.ProductID);
        ShowCost(price.text, price.value, true, 0, false, "", 0);
    } else {
        ShowCost(tierItem.HardCurrencyCost, true, 0, true, "", 0);
    }
}

void ShopCostDisplay::ShowCost(double cost, bool isPremium, int itemID, bool showCurrencyIcon,
                               const std::string& discountText, double discountValue) {
    ShowCost(PlainText(cost), cost, isPremium, itemID, showCurrencyIcon, discountText, discountValue);
}

void ShopCostDisplay::ShowCost(std::string costText, double costValue, bool isPremium, int itemID,
                               bool showCurrencyIcon, const std::string& discountText, double discountValue) {
    // The text decides, not costValue. An amount of 0 arrives as "0" and becomes "Free" without an
    // icon, while a store text such as "0.00" is shown as it is.
    if (costText == "0") {
        costText = LocalizationUtil::LocalizeUI("Free");
        showCurrencyIcon = false;
    }
    if (CostText) CostText->SetText(costText);
    // Item ID 0 stands for no item currency; the three conditions below exclude one another
    // through this flag and isPremium.
    const bool item = itemID != 0;
    SetShown(SoftCurrencyIcon, showCurrencyIcon && !item && !isPremium);
    SetShown(HardCurrencyIcon, showCurrencyIcon && isPremium && !item);
    SetShown(ItemCurrencyIcon, showCurrencyIcon && item);
    // The badge follows the discount text and the earlier price follows the discount number, so
    // either can appear without the other.
    const bool discounted = !discountText.empty();
    SetShown(DiscountBadge, discounted);
    SetShown(DiscountText, discounted);
    if (discounted && DiscountText) DiscountText->SetText(LocalizationUtil::LocalizeString(discountText));
    // A discount of the whole price or more has no price before it.
    const bool original = discountValue > 0 && discountValue < 1;
    SetShown(OriginalPrice, original);
    if (original && OriginalPrice) {
        // Undoes the discount and rounds to cents: 7.5 at a discount of 0.25 gives 7.5 / 0.75 =
        // 10, shown as "10.00". The range test above keeps the divisor above zero.
        const double before = std::round(costValue / (1 - discountValue) * 100) / 100;
        OriginalPrice->SetText(StringFormat::Format("{0:F2}", before));
    }
    if (item) LoadItemIcon(itemID);
    if (_awaken)
        Refresh();
    else
        _waitingAwake = true;
}

AssetPrefab* ShopCostDisplay::ItemIconLoader() const {
    return ItemCurrencyIcon ? ItemCurrencyIcon->GetComponent<AssetPrefab>() : nullptr;
}

// Without a definition or an icon object nothing is touched. Otherwise the first source the
// definition offers is used, in the order small object, full object, sprite name.
void ShopCostDisplay::LoadItemIcon(int itemID) {
    const ItemManager* items = Managers::Items();
    const auto definition = items ? items->GetItem(itemID) : nullptr;
    if (!definition || !ItemCurrencyIcon) return;
    // Reset for each load, since an earlier item shown with its full object leaves the icon at
    // half scale.
    ItemCurrencyIcon->transform().SetLocalScale({1, 1, 1});
    AssetPrefab* loader = ItemIconLoader();
    if (!loader) return;
    const std::string prefix(AssetPrefab::DefaultPrefix);
    const std::string loading(AssetPrefab::DefaultLoadingPath);
    if (definition->AssetPrefabSmall) {
        // Drops the callback an earlier sprite-based item may have set; it would put that item's
        // sprite on this object.
        loader->SetCallback(nullptr);
        loader->LoadAsset(definition->AssetPrefabSmall, prefix, loading);
    } else if (definition->AssetPrefab) {
        loader->SetCallback(nullptr);
        loader->LoadAsset(definition->AssetPrefab, prefix, loading);
        ItemCurrencyIcon->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    } else {
        const std::string sprite = definition->Icon + "_small";
        // The sprite name is captured by value because the callback can run after this method has
        // returned. An Icon of "potion" asks for the sprite "potion_small".
        loader->SetCallback([sprite](engine::GameObject* loaded) {
            if (!loaded) return;
            if (auto* view = loaded->GetComponentInChildren<engine::SpriteView>(true))
                view->SetSpriteName(sprite);
        });
        loader->LoadAsset(kItemIconTemplate, definition->IconBundleID, prefix, loading);
    }
}

// With an icon visible the text stays beside it. Otherwise x alone goes to 0, and the height and
// depth of the layout are kept.
void ShopCostDisplay::Refresh() {
    if (!Centered || !CostText) return;
    if (Shown(SoftCurrencyIcon) || Shown(HardCurrencyIcon) || Shown(ItemCurrencyIcon)) return;
    engine::Vector3 at = CostText->transform().localPosition();
    at.x = 0;
    CostText->transform().SetLocalPosition(at);
}

void ShopCostDisplay::Awake() {
    _awaken = true;
    // A price shown before waking has already decided which parts are visible. Returning here
    // keeps the hiding below from removing its badge and earlier price.
    if (_waitingAwake) {
        Refresh();
        return;
    }
    SetShown(DiscountBadge, false);
    SetShown(DiscountText, false);
    SetShown(OriginalPrice, false);
}

void ShopCostDisplay::RegisterTemplates() {
    // The key joins the same prefix and template name that LoadItemIcon hands to the loader, so
    // the two must change together.
    const std::string icon = std::string(AssetPrefab::DefaultPrefix) + kItemIconTemplate;
    if (!engine::Templates::IsRegistered(icon))
        engine::Templates::Register(
            icon, [](engine::GameObject& root) { root.AddComponent<engine::SpriteView>(); });
}

void ShopCostDisplay::BuildParts(engine::GameObject& object, ShopCostDisplay& display) {
    const auto text = [](engine::GameObject& parent, const char* name, engine::Vector3 at) -> engine::Label& {
        engine::GameObject& child = engine::GameObject::Create(name, &parent);
        child.transform().SetLocalPosition(at);
        return child.AddComponent<engine::Label>();
    };
    // The item currency's icon is the item's own template, loaded under it: it draws nothing itself.
    const auto icon = [&object](const char* name, const char* sprite) {
        engine::GameObject& child = engine::GameObject::Create(name, &object);
        child.transform().SetLocalPosition({-0.45f, 0, 0});
        if (sprite) child.AddComponent<engine::SpriteView>(sprite);
        // Icons start hidden; ShowCost turns on the one that fits the price.
        child.SetActive(false);
        return child.handle();
    };
    engine::Handle<engine::Label> cost(&text(object, "CostText", {0.2f, 0, 0}));
    engine::Handle<engine::GameObject> soft = icon("SoftCurrencyIcon", "coin_icon");
    engine::Handle<engine::GameObject> hard = icon("HardCurrencyIcon", "gem_icon");
    engine::Handle<engine::GameObject> item = icon("ItemCurrencyIcon", nullptr);
    // LoadItemIcon finds this loader through ItemIconLoader and loads nothing without it.
    item->AddComponent<AssetPrefab>();
    // The badge sits on the price's top right corner; the price before the discount, small, right
    // of the price, both inside the price's own line.
    engine::GameObject& badge = engine::GameObject::Create("DiscountBadge", &object);
    badge.transform().SetLocalPosition({1.0f, 0.38f, -0.01f});
    engine::Sliced(badge.AddComponent<engine::SpriteView>("badge_discount")).SetSize({0.9f, 0.36f});
    engine::Handle<engine::Label> discount(&text(badge, "DiscountText", {0, 0, -0.01f}));
    discount->SetFontSize(discount->fontSize() * 0.45f);
    engine::Handle<engine::Label> original(&text(object, "OriginalPrice", {0.95f, -0.05f, 0}));
    original->SetFontSize(original->fontSize() * 0.45f);
    display.CostText = cost;
    display.SoftCurrencyIcon = soft;
    display.HardCurrencyIcon = hard;
    display.ItemCurrencyIcon = item;
    display.DiscountBadge = badge.handle();
    display.DiscountText = discount;
    display.OriginalPrice = original;
    // The creation hook may have run before the parts were set: hidden as it would hide them.
    badge.SetActive(false);
    original->gameObject().SetActive(false);
}
