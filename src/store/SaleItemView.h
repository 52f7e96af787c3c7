#pragma once
// A small view of one store offer: its name, picture and a countdown to its end, with a touch area
// that can be switched on and off. Its owner gives it the offer.
#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"

class ServiceStoreItemData;

class SaleItemView : public engine::Component {
  public:
    engine::Handle<engine::Label> ItemName;
    engine::Handle<engine::SpriteView> ItemImage;
    engine::Handle<engine::Label> TimeRemainingText;

    void init(std::shared_ptr<ServiceStoreItemData> item);
    bool touchEnabled() const { return touchEnabled_; }
    void touchEnabled(bool enabled);
    std::int64_t SecondsLeft() const { return timeRemaining_; }

    void Start() override;
    void Update() override;

  private:
    void DrawCountdown();

    std::shared_ptr<ServiceStoreItemData> model;
    bool touchEnabled_ = true;
    std::int64_t timeRemaining_ = 0;
    float timer_ = 0;
};
