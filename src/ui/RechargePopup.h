#pragma once
// Spends gems on an immediate refill or another instant action. Three forms: the energy or stamina
// refill priced from the missing points, another energy's refill at a given cost, and a
// confirmation with a given message and button text. The gem balance is checked before acting; a
// player short of gems is offered the shop's Currency tab instead.
#include <functional>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "ui/LoadingPopup.h"
#include "ui/Popup.h"
#include "ui/StoreNavigationData.h"

class RechargePopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/RechargePopup";
    // Where a cost icon sits beside a one-, two- or three-digit price.
    static constexpr float kIconXOneDigit = 1.02f;
    static constexpr float kIconXTwoDigits = 0.84f;
    static constexpr float kIconXMore = 0.72f;

    engine::Handle<engine::Label> MessageText, CharacterText;
    std::vector<engine::Handle<engine::Label>> CostTexts, ButtonTexts;
    std::vector<engine::Handle<engine::GameObject>> CostIcons;
    engine::Handle<engine::GameObject> InventoryButton;

    StoreNavigationData Navigation;
    bool Stamina = false;
    int Cost = 0;
    std::string EnergyName;

    using Popup::Init;
    // The energy (false) or stamina (true) refill.
    RechargePopup& Init(const StoreNavigationData& navigation, bool stamina);
    // Another energy's refill: the action runs once the player confirms with enough gems.
    RechargePopup& Init(int cost, const std::string& energyName, std::function<void()> action,
                        const StoreNavigationData& navigation);
    // The confirmation form: the message, the confirm button's caption and the price.
    RechargePopup& Init(const std::string& message, const std::string& buttonText, int cost,
                        const StoreNavigationData& navigation, std::function<void()> action);
    void OnRechargeClick();
    void Confirm() { OnRechargeClick(); }
    void ShowInventoryPopup();
    // The energy or stamina reply arrived, whatever its result.
    void OnRechargeFinished();
    bool HasAction() const { return static_cast<bool>(action_); }
    LoadingPopup* Loading() const { return loading_.get(); }

    static float CostIconX(int cost) {
        return cost < 10 ? kIconXOneDigit : cost < 100 ? kIconXTwoDigits : kIconXMore;
    }

    // The store's "rechargeEnergy" / "rechargeStamina": the second argument runs when the reply came.
    using Recharger = std::function<void(bool stamina, std::function<void()> finished)>;
    static void SetRecharger(Recharger recharger);
    // The item inventory popup, initialised and shown.
    static void SetInventoryOpener(std::function<void()> opener);

    static void RegisterTemplate();

  private:
    void ShowCost(const std::string& buttonText);
    std::function<void()> action_;
    engine::Handle<LoadingPopup> loading_;
};
