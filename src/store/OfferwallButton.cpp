/*
 * Keeps a home screen entry to the offerwall in step with the store. Refresh alone decides what is
 * visible: it runs from Start, on later enables, on store updates and from the bonus ticker. It
 * leaves the item it found in _storeItem, which is what OnButtonClick offers for purchase. Build
 * sets up the object tree with the component on the root and everything visible below a child.
 */
#include "store/OfferwallButton.h"

#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "engine/UiSpriteView.h"
#include "net/TimeManager.h"
#include "records/ServiceAdRecords.h"
#include "records/ServiceStoreItemData.h"
#include "store/StoreManager.h"
#include "ui/StoreNavigationData.h"
#include "ui/TimeTicker.h"

using Quobbly::Utils::LocalizationUtil;

void OfferwallButton::Start() {
    // Set before Refresh so that later enables redraw the button; an enable before this point
    // leaves the first fill to Start.
    _started = true;
    if (_uiItem) _uiItem->onClick.AddListener(*this, [this](engine::Vector2) { OnButtonClick(); });
    Refresh();
}

void OfferwallButton::OnEnable() {
    if (StoreManager* store = Managers::Store()) _itemsListener = store->ItemsUpdated().AddListener(*this, [this] { Refresh(); });
    if (_started) Refresh();
}

void OfferwallButton::OnDisable() {
    StoreManager* store = Managers::Store();
    if (store && _itemsListener) store->ItemsUpdated().RemoveListener(_itemsListener);
    _itemsListener = 0;
}

void OfferwallButton::Refresh() {
    const StoreManager* store = Managers::Store();
    // Cleared first, so an offerwall that has left the catalogue, or a missing store, hides the
    // button and makes a tap do nothing.
    _storeItem = nullptr;
    if (store)
        for (const auto& item : store->GetAllShopItems())
            if (item && item->IsOfferwall && item->IsSdkOfferwall) {
                // Both flags must be set, and the first match in the store's order wins.
                _storeItem = item;
                break;
            }
    // Hiding the object would stop it listening, so only the tappable part goes.
    if (_uiItem) _uiItem->gameObject().SetActive(_storeItem != nullptr);
    // The conditional yields a temporary, which this reference keeps alive to the end of the
    // method.
    const auto& bonus = store ? store->OfferwallBonus() : nullptr;
    const TimeManager* clock = Managers::GameTime();
    const std::int64_t now = clock ? clock->seconds() : 0;
    const bool active = bonus && bonus->IsActive(now);
    if (_bonusBadge) _bonusBadge->SetActive(active);
    // The bonus text and its countdown sit inside the badge, so nothing visible is left to update
    // once it is hidden.
    if (!active) return;
    if (_bonusText) _bonusText->SetText(LocalizationUtil::LocalizeString(bonus->Text.value_or(""), bonus->Text.value_or("")));
    // The ticker gets Refresh as its callback, so the bonus is judged again from the start and the
    // badge goes as soon as IsActive says no.
    if (_ticker) _ticker->Init(bonus->EndTime, -1, 0.25f, [this] { Refresh(); });
}

void OfferwallButton::OnButtonClick() {
    StoreManager* store = Managers::Store();
    if (store && _storeItem) store->ShowPurchasePrompt(_storeItem, StoreNavigationData("offerwall_home", "", -1));
}

OfferwallButton& OfferwallButton::Build(engine::GameObject& parent, engine::Vector3 at) {
    engine::GameObject& root = engine::GameObject::Create("OfferwallButton", &parent);
    root.transform().SetLocalPosition(at);
    auto& view = root.AddComponent<OfferwallButton>();
    // Caption and badge hang below this child, so switching it off hides them too while the root
    // keeps its store listener.
    engine::GameObject& item = engine::GameObject::Create("Button", &root);
    item.AddComponent<engine::SpriteView>("offerwall_button").SetSize({1.0f, 1.0f});
    auto& tap = item.AddComponent<engine::Button>();
    tap.SetSize({1.0f, 1.0f});
    engine::GameObject& caption = engine::GameObject::Create("Label", &item);
    caption.transform().SetLocalPosition({0, -0.6f, 0});
    caption.AddComponent<engine::Label>(LocalizationUtil::LocalizeUI("Free Gems")).SetFontSize(1.6f);
    // Start connects the tap only if this handle is set, so it has to run after this assignment.
    view._uiItem = &tap;
    engine::GameObject& badge = engine::GameObject::Create("BonusBadge", &item);
    badge.transform().SetLocalPosition({0, 0.65f, 0});
    // The bonus text over its countdown, both inside the badge.
    badge.AddComponent<engine::SpriteView>("notification_dot").SetSize({1.6f, 0.6f});
    engine::GameObject& bonusText = engine::GameObject::Create("BonusText", &badge);
    bonusText.transform().SetLocalPosition({0, 0.13f, 0});
    view._bonusText = &bonusText.AddComponent<engine::Label>();
    view._bonusText->SetFontSize(1.1f);
    engine::GameObject& timer = engine::GameObject::Create("Timer", &badge);
    timer.transform().SetLocalPosition({0, -0.14f, 0});
    view._ticker = &timer.AddComponent<TimeTicker>();
    view._ticker->TimeRemainingText = &timer.AddComponent<engine::Label>();
    view._ticker->TimeRemainingText->SetFontSize(1.2f);
    view._bonusBadge = &badge;
    // The badge has its own switch, because an offerwall can be there without a running bonus.
    badge.SetActive(false);
    item.SetActive(false);
    return view;
}
