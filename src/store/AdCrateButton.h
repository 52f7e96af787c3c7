#pragma once
// The button of a screen that shows how many ad crates the player holds and opens the crate
// popup: the ad crate where videos play, the loot crate otherwise or when it is the only one held.
// Hidden without crates; refreshed when a crate was opened.
#include <memory>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"

class AdCratePopup;
class ServiceItemData;

class AdCrateButton : public engine::Component {
  public:
    static constexpr int AD_CRATE_ID = 30001;
    static constexpr int LOOT_CRATE_ID = 30002;
    static constexpr const char* kTemplate = "Prefabs/AdCrateButton";

    engine::Handle<engine::GameObject> _adCrateButton;
    engine::Handle<engine::Label> _amountText;

    // The popup, got from the popup manager's queue or loaded on first use and kept.
    AdCratePopup* AdCratePopupup();
    void ShowAdCratePopup();
    void Refresh();
    // The crate the popup was given by the last refresh.
    const std::shared_ptr<const ServiceItemData>& Crate() const { return crate_; }

    void Awake() override;
    void OnDestroy() override;

    static void RegisterTemplate();

  private:
    std::shared_ptr<const ServiceItemData> _adCrates, _lootCrates, crate_;
    engine::Handle<AdCratePopup> _adCratePopup;
};
