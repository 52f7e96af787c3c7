/*
 * Prices a refill or other gem action, asks the player to confirm it, and runs it once the popup
 * hides. Each Init form stores a cost and an action and fills the texts through ShowCost;
 * OnRechargeClick then compares the cost with the gem balance and either queues the action for the
 * hide or offers the shop. The energy and stamina form builds its own action, which puts up a
 * loading popup and calls the recharger hook. The two hooks are shared by all popups of this type
 * and have to be set from outside for the refill and the inventory button to reach anything.
 * RegisterTemplate creates the parts that the Init forms write into.
 */
#include "ui/RechargePopup.h"

#include "core/InterfaceSlots.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "engine/Templates.h"
#include "engine/UiSpriteView.h"
#include "engine/SlicedArt.h"
#include "records/ServiceStoreItemData.h"
#include "state/PlayerManager.h"
#include "ui/CallToActionPopup.h"
#include "ui/DialogParts.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

HookSlot<void(bool, std::function<void()>)> rechargerHook("RechargePopup::SetRecharger");
HookSlot<void()> inventoryHook("RechargePopup::SetInventoryOpener");

// The search goes on after the inserted text, so a replacement that itself contains the search
// text is not replaced again and the loop ends. The search text must not be empty; the callers
// here pass "{x}".
std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

std::string CharacterLine() {
    return LocalizationUtil::LocalizeMessage("[BZZZZZZZZZZZZZZZZZZZ]", "Recharge Chacter Text");
}

}  // namespace

void RechargePopup::SetRecharger(Recharger recharger) {
    rechargerHook.Set(std::move(recharger));
}
void RechargePopup::SetInventoryOpener(std::function<void()> opener) {
    inventoryHook.Set(std::move(opener));
}

// The price is the missing points times the cost of one point: with a maximum of 10, 7 left and a
// unit cost of 2, it is 3 * 2 = 6. Without a player nothing counts as missing, so the price shown
// is 0, and OnRechargeClick takes its shortage path because it needs a player as well.
RechargePopup& RechargePopup::Init(const StoreNavigationData& navigation, bool stamina) {
    const PlayerManager* player = Managers::Player();
    Stamina = stamina;
    const std::string name = stamina ? LocalizationUtil::LocalizeUI("stamina", "stamina")
                                     : LocalizationUtil::LocalizeUI("energy", "energy");
    int unitCost = 999;
    int missing = 0;
    if (player) {
        unitCost = stamina ? player->StaminaRefillCost() : player->EnergyRefillCost();
        missing = stamina ? player->MaxStamina() - player->Stamina() : player->MaxEnergy() - player->Energy();
    }
    // A handle rather than a plain pointer, because the action and the reply can run after the
    // popup has gone; each tests it before use.
    engine::Handle<RechargePopup> self(this);
    // Runs as the popup hides; the popup is gone by the reply, so the reply hides the loading
    // popup it was handed.
    auto action = [self, stamina] {
        PopupManager* popups = Managers::Popup();
        engine::Handle<LoadingPopup> loading;
        if (popups)
            loading = popups->Loading(LocalizationUtil::LocalizeUI("Processing...", "Processing"), {}, {},
                                      false, false, 100);
        // Kept on the popup too, so that Loading() can report it and OnRechargeFinished can hide
        // it.
        if (self) self->loading_ = loading;
        auto finished = [self, loading] {
            if (self) self->OnRechargeFinished();
            if (loading) loading->Hide();
        };
        // With no recharger set, the reply is run at once, so the loading popup does not wait for
        // an answer that cannot come.
        if (const auto& recharger = rechargerHook.Get())
            recharger(stamina, finished);
        else
            finished();
    };
    Init(missing * unitCost, name, std::move(action), navigation);
    // Set again because the Init called just above resets it to false.
    Stamina = stamina;
    return *this;
}

RechargePopup& RechargePopup::Init(int cost, const std::string& energyName, std::function<void()> action,
                                   const StoreNavigationData& navigation) {
    Popup::Init();
    Stamina = false;
    Cost = cost;
    EnergyName = energyName;
    // Replaces any action left from an earlier Init, so a reused popup runs only the latest one.
    action_ = std::move(action);
    Navigation = navigation;
    if (MessageText)
        MessageText->SetText(
            ReplaceAll(LocalizationUtil::LocalizeMessage("Recharge {x} using gems?", "Recharge Message"),
                       "{x}", energyName));
    if (CharacterText) CharacterText->SetText(CharacterLine());
    if (InventoryButton) InventoryButton->SetActive(true);
    ShowCost(LocalizationUtil::LocalizeUI("Recharge", "Recharge"));
    return *this;
}

RechargePopup& RechargePopup::Init(const std::string& message, const std::string& buttonText, int cost,
                                   const StoreNavigationData& navigation, std::function<void()> action) {
    Popup::Init();
    Stamina = false;
    Navigation = navigation;
    action_ = std::move(action);
    Cost = cost;
    // No energy is named here: the shortage message names energy in general.
    EnergyName.clear();
    if (MessageText) MessageText->SetText(message);
    if (CharacterText) CharacterText->SetText(CharacterLine());
    // The items button belongs to the refill forms; the other Init turns it back on, so either
    // form can follow the other on the same popup.
    if (InventoryButton) InventoryButton->SetActive(false);
    ShowCost(buttonText);
    return *this;
}

// Shows Cost as it stands, so Cost has to be set first. The icon moves left as the price grows: x
// is 1.02 for 7, 0.84 for 45 and 0.72 for 120, while y and z stay as the template placed them.
void RechargePopup::ShowCost(const std::string& buttonText) {
    for (const auto& text : CostTexts)
        if (text) text->SetText(std::to_string(Cost));
    for (const auto& text : ButtonTexts)
        if (text) text->SetText(buttonText);
    const float x = CostIconX(Cost);
    for (const auto& icon : CostIcons) {
        if (!icon) continue;
        const engine::Vector3 at = icon->transform().localPosition();
        icon->transform().SetLocalPosition({x, at.y, at.z});
    }
}

void RechargePopup::OnRechargeClick() {
    const PlayerManager* player = Managers::Player();
    PopupManager* popups = Managers::Popup();
    // A balance equal to the cost is enough: 50 gems pay for a cost of 50. The gems are only
    // compared here, not deducted. On the shortage path this popup stays open and keeps its
    // action, so the player can confirm again after getting gems.
    if (!player || player->HardCurrency() < Cost) {
        CallToActionPopup* offer = popups ? popups->Load<CallToActionPopup>() : nullptr;
        if (!offer) return;
        const std::string name =
            EnergyName.empty() ? LocalizationUtil::LocalizeUI("energy", "energy") : EnergyName;
        offer->Init(LocalizationUtil::LocalizeMessage("Not Enough Gems", "Not Enough Gems"),
                    ReplaceAll(LocalizationUtil::LocalizeMessage("Get more gems to recharge {x}.",
                                                                 "Not Enough Gems Recharge Message"),
                               "{x}", name),
                    LocalizationUtil::LocalizeUI("", "Get Gems"), "", "HardCurrencyIconLarge", false, false,
                    "", true);
        // Copied because the callbacks below may run after this popup is gone.
        const StoreNavigationData navigation = Navigation;
        // The shop opens only after the offer's action was chosen, and then as the offer hides,
        // since the hide callback is set inside the action callback. Closing the offer in another
        // way sets no such callback and opens no shop.
        offer->setOnAction([navigation](CallToActionPopup& popup) {
            popup.setOnHide([navigation](Popup&) {
                PopupManager* manager = Managers::Popup();
                if (Popup* shop = manager ? manager->Shop(navigation, ShopTab::Currency, false, nullptr, true)
                                          : nullptr)
                    shop->Show();
            });
        });
        offer->Show();
        return;
    }
    // Taken out and cleared, so a second click finds no action and cannot queue the same refill
    // twice. The clearing is explicit because a moved-from std::function has an unspecified value.
    auto action = std::move(action_);
    action_ = nullptr;
    // Queued before Hide, which is what sets it off. The close and inventory buttons call Hide
    // without queuing anything, so leaving through them does not spend or refill.
    if (action) OnHideEvent.push_back([action](Popup&) { action(); });
    Hide();
}

void RechargePopup::OnRechargeFinished() {
    if (loading_) loading_->Hide();
    loading_ = nullptr;
}

// Hides the popup even when no opener is set.
void RechargePopup::ShowInventoryPopup() {
    if (const auto& opener = inventoryHook.Get()) opener();
    Hide();
}

// Does nothing when the template is already registered. The button callbacks hold the popup by
// reference, which works because the buttons are children of the object that carries the popup.
void RechargePopup::RegisterTemplate() {
    if (engine::Templates::IsRegistered(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        RechargePopup& popup = root.AddComponent<RechargePopup>();
        engine::GameObject& panel = engine::GameObject::Create("Panel", &root);
        panel.transform().SetLocalPosition({0, 0, 0.02f});
        engine::Sliced(panel.AddComponent<engine::SpriteView>("quests_popup_frame")).SetSize({9.0f, 5.4f});
        engine::GameObject& message = engine::GameObject::Create("Message", &root);
        message.transform().SetLocalPosition({0.9f, 1.2f, 0});
        popup.MessageText = &message.AddComponent<engine::Label>();
        popup.MessageText->SetSize({6.4f, 1.4f});
        engine::GameObject& character = engine::GameObject::Create("Character", &root);
        character.transform().SetLocalPosition({-3.2f, 0.4f, 0});
        character.AddComponent<engine::SpriteView>("portrait_frame").SetSize({2.0f, 2.0f});
        // The character who speaks the line, inside its frame.
        engine::GameObject& portrait = engine::GameObject::Create("Portrait", &character);
        portrait.transform().SetLocalPosition({0, 0, -0.005f});
        portrait.AddComponent<engine::SpriteView>("recharge_character").SetSize({1.7f, 1.7f});
        engine::GameObject& line = engine::GameObject::Create("CharacterText", &root);
        line.transform().SetLocalPosition({0.9f, 0.1f, 0});
        popup.CharacterText = &line.AddComponent<engine::Label>();
        popup.CharacterText->SetSize({6.4f, 0.6f});
        engine::Button& close =
            dialogparts::Button(root, "CloseButton", {4.2f, 2.4f, -0.01f}, popup, [&popup] { popup.Hide(); });
        close.SetSize({0.8f, 0.8f});
        close.gameObject().AddComponent<engine::SpriteView>("quests_close").SetSize({0.8f, 0.8f});
        engine::Button& confirm = dialogparts::Button(root, "RechargeButton", {1.2f, -1.6f, -0.01f}, popup,
                                                      [&popup] { popup.OnRechargeClick(); });
        confirm.SetSize({3.2f, 1.0f});
        engine::Sliced(confirm.gameObject().AddComponent<engine::SpriteView>("btn_green"))
            .SetSize({3.2f, 1.0f});
        // Caption, price and icon go into lists that ShowCost walks, so a layout with several of
        // each is filled in the same way.
        popup.ButtonTexts.push_back(&dialogparts::Text(confirm.gameObject(), "Label"));
        popup.ButtonTexts.back()->gameObject().transform().SetLocalPosition({-0.75f, 0, -0.01f});
        popup.ButtonTexts.back()->SetSize({1.6f, 0.8f});
        engine::GameObject& costRow = engine::GameObject::Create("Cost", &confirm.gameObject());
        costRow.transform().SetLocalPosition({0.35f, 0, -0.01f});
        popup.CostTexts.push_back(&costRow.AddComponent<engine::Label>());
        engine::GameObject& icon = engine::GameObject::Create("GemIcon", &costRow);
        // Only a starting place: ShowCost sets x again for the actual price.
        icon.transform().SetLocalPosition({kIconXOneDigit, 0, -0.01f});
        icon.AddComponent<engine::SpriteView>("icon_gem").SetSize({0.45f, 0.45f});
        popup.CostIcons.push_back(icon.handle());
        engine::Button& inventory = dialogparts::Button(root, "InventoryButton", {-2.4f, -1.6f, -0.01f},
                                                        popup, [&popup] { popup.ShowInventoryPopup(); });
        inventory.SetSize({2.4f, 1.0f});
        engine::Sliced(inventory.gameObject().AddComponent<engine::SpriteView>("btn_blue")).SetSize({2.4f, 1.0f});
        dialogparts::Text(inventory.gameObject(), "Label", LocalizationUtil::LocalizeUI("Items"));
        popup.InventoryButton = inventory.gameObject().handle();
    });
}
