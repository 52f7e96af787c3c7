#include "ui/ShopCostDisplay.h"

#include <cmath>
#include <cstdint>

#include "core/LocalizationUtil.h"
#include "core/StringFormat.h"
#include "engine/UiSpriteView.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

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
    if (std::isfinite(value) && std::floor(value) == value && std::fabs(value) < 1e15)
        return std::to_string(static_cast<std::int64_t>(value));
    return StringFormat::Format("{0}", value);
}

}  // namespace

void ShopCostDisplay::ShowCost(double cost, bool isPremium, int itemID, bool showCurrencyIcon,
                               const std::string& discountText, double discountValue) {
    ShowCost(PlainText(cost), cost, isPremium, itemID, showCurrencyIcon, discountText, discountValue);
}

void ShopCostDisplay::ShowCost(std::string costText, double costValue, bool isPremium, int itemID,
                               bool showCurrencyIcon, const std::string& discountText, double discountValue) {
    if (costText == "0") {
        costText = LocalizationUtil::LocalizeUI("Free");
        showCurrencyIcon = false;
    }
    if (CostText) CostText->SetText(costText);
    const bool item = itemID != 0;
    SetShown(SoftCurrencyIcon, showCurrencyIcon && !item && !isPremium);
    SetShown(HardCurrencyIcon, showCurrencyIcon && isPremium && !item);
    SetShown(ItemCurrencyIcon, showCurrencyIcon && item);
    const bool discounted = !discountText.empty();
    SetShown(DiscountBadge, discounted);
    SetShown(DiscountText, discounted);
    if (discounted && DiscountText) DiscountText->SetText(LocalizationUtil::LocalizeString(discountText));
    // A discount of the whole price or more has no price before it.
    const bool original = discountValue > 0 && discountValue < 1;
    SetShown(OriginalPrice, original);
    if (original && OriginalPrice) {
        const double before = std::round(costValue / (1 - discountValue) * 100) / 100;
        OriginalPrice->SetText(StringFormat::Format("{0:F2}", before));
    }
    if (_awaken)
        Refresh();
    else
        _waitingAwake = true;
}

void ShopCostDisplay::Refresh() {
    if (!Centered || !CostText) return;
    if (Shown(SoftCurrencyIcon) || Shown(HardCurrencyIcon) || Shown(ItemCurrencyIcon)) return;
    engine::Vector3 at = CostText->transform().localPosition();
    at.x = 0;
    CostText->transform().SetLocalPosition(at);
}

void ShopCostDisplay::Awake() {
    _awaken = true;
    if (_waitingAwake) {
        Refresh();
        return;
    }
    SetShown(DiscountBadge, false);
    SetShown(DiscountText, false);
    SetShown(OriginalPrice, false);
}

ShopCostDisplay& ShopCostDisplay::AddTo(engine::GameObject& object) {
    const auto text = [](engine::GameObject& parent, const char* name, engine::Vector3 at) -> engine::Label& {
        engine::GameObject& child = engine::GameObject::Create(name, &parent);
        child.transform().SetLocalPosition(at);
        return child.AddComponent<engine::Label>();
    };
    const auto icon = [&object](const char* name, const char* sprite) {
        engine::GameObject& child = engine::GameObject::Create(name, &object);
        child.transform().SetLocalPosition({-0.45f, 0, 0});
        child.AddComponent<engine::SpriteView>(sprite);
        child.SetActive(false);
        return child.handle();
    };
    engine::Handle<engine::Label> cost(&text(object, "CostText", {0.2f, 0, 0}));
    engine::Handle<engine::GameObject> soft = icon("SoftCurrencyIcon", "coin_icon");
    engine::Handle<engine::GameObject> hard = icon("HardCurrencyIcon", "gem_icon");
    engine::Handle<engine::GameObject> item = icon("ItemCurrencyIcon", "item_icon");
    engine::GameObject& badge = engine::GameObject::Create("DiscountBadge", &object);
    badge.transform().SetLocalPosition({0.8f, 0.3f, 0});
    engine::Handle<engine::Label> discount(&text(badge, "DiscountText", {}));
    engine::Handle<engine::Label> original(&text(object, "OriginalPrice", {0.2f, -0.3f, 0}));
    ShopCostDisplay& display = object.AddComponent<ShopCostDisplay>();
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
    return display;
}
