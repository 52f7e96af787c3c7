#pragma once
// The energy or stamina refill offer. In its least form it keeps where it was opened from and which
// resource it refills, and names it; the store grows the offer into it.
#include <functional>
#include <string>

#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "ui/Popup.h"
#include "ui/StoreNavigationData.h"

class RechargePopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/RechargePopup";

    engine::Handle<engine::Label> Title;

    StoreNavigationData Navigation;
    bool Stamina = false;

    using Popup::Init;
    RechargePopup& Init(const StoreNavigationData& navigation, bool stamina);
    // The gem spend confirmation: the title, the confirm button's caption and the price; the
    // action runs once the player confirms, and the popup hides.
    RechargePopup& Init(const std::string& title, const std::string& buttonText, int cost,
                        const StoreNavigationData& navigation, std::function<void()> action);
    void Confirm();
    engine::Handle<engine::GameObject> ConfirmButton;
    engine::Handle<engine::Label> ConfirmText;
    int Cost = 0;

    static void RegisterTemplate();

  private:
    std::function<void()> action_;
};
