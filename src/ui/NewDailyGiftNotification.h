#pragma once
// The marker of the store's daily gift (the first ad-watch item): shown while the gift is free or
// has ads left and its reset time is not the one last acknowledged. Tapping the button
// acknowledges it, so the marker returns only after the next reset.
#include <memory>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiButton.h"

class ServiceStoreItemData;

class NewDailyGiftNotification : public engine::Component {
  public:
    static constexpr const char* DAILY_GIFT_NOTIFICATION_KEY = "daily_gift_notification";

    engine::Handle<engine::GameObject> _notification;
    engine::Handle<engine::Button> _button;
    std::shared_ptr<ServiceStoreItemData> dailyGift;

    void Start() override;
    void OnDestroy() override;
    void Refresh();
    void ClearNotification();

  private:
    int storeListener_ = 0;
    int buttonListener_ = 0;
};
