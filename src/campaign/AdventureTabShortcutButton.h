#pragma once
// The map's shortcut to the store's adventure tab, with a badge while the tab lists more adventure
// offers than the player has seen there.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiButton.h"
#include "ui/StoreNavigationData.h"

class AdventureTabShortcutButton : public engine::Component {
  public:
    // The legacy list of seen offers (comma-separated), read once and deleted.
    static constexpr const char* kLegacySeenKey = "available_campaign_store_items";
    // How many offers the adventure tab last listed; the tab writes it.
    static constexpr const char* kSeenCountKey = "available_campaign_store_items_count";

    engine::Handle<engine::Button> Button;
    engine::Handle<engine::GameObject> Badge;

    void Init(const StoreNavigationData& navigation);
    void Refresh();
    void OpenShop();
    bool HasNewOffers() const;
    const StoreNavigationData& navigation() const { return navigation_; }

    // Wires the button and follows the store's and the missions' updates.
    void Awake() override;

  private:
    StoreNavigationData navigation_;
    bool wired_ = false;
};
