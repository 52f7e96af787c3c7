#pragma once
// The full-screen promotions of an event: one that presents the event and goes to it, one that
// sells the event's store item. Each showing and closing is reported ("targeted_bundles").
#include <functional>
#include <memory>

#include "assets/AssetPrefab.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "ui/Popup.h"
#include "ui/StoreNavigationData.h"

class ServiceEventData;
class ServiceStoreItemData;

class FullScreenPopup : public Popup {
  public:
    using EventPtr = std::shared_ptr<ServiceEventData>;

    engine::Handle<AssetPrefab> background;

    using Popup::Init;
    // Loads the event's popup art into the background (hidden without one), then OnInit.
    FullScreenPopup& Init(EventPtr event);
    void OnShow() override;
    void OnHide() override;

    const EventPtr& Event() const { return event_; }

  protected:
    virtual void OnInit() = 0;
    EventPtr event_;

  private:
    void Report(const char* interaction) const;
};

// The event panel of the event promotion: its name, description and picture, and the go button.
class EventFullScreenView : public engine::Component {
  public:
    engine::Handle<engine::Label> nameText;
    engine::Handle<engine::Label> descriptionText;
    engine::Handle<AssetPrefab> imagePrefab;

    void Initialize(std::shared_ptr<ServiceEventData> event);
    void SetGoButtonAction(std::function<void()> action) { goAction_ = std::move(action); }
    void OnGoButton();

  private:
    std::shared_ptr<ServiceEventData> event_;
    std::function<void()> goAction_;
};

class FullScreenEventPopup : public FullScreenPopup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/FullScreenEventPopup";

    engine::Handle<EventFullScreenView> eventView;

  protected:
    void OnInit() override;
};

class FullScreenStoreItemPopup : public FullScreenPopup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/FullScreenStoreItemPopup";

    // The offer: its name, price and buy button.
    engine::Handle<engine::Label> itemName;
    engine::Handle<engine::Label> itemPrice;
    engine::Handle<engine::Button> buyButton;
    engine::Handle<engine::Button> infoButton;

    // Touch off; bought through the store; touch back with the reply, and hidden when it succeeded.
    void Buy();
    void OnInfoButtonPressed();
    void OnHide() override;

    const std::shared_ptr<ServiceStoreItemData>& StoreItem() const { return storeItem_; }
    const StoreNavigationData& Navigation() const { return navigation_; }

  protected:
    void OnInit() override;

  private:
    std::shared_ptr<ServiceStoreItemData> storeItem_;
    StoreNavigationData navigation_;
};
