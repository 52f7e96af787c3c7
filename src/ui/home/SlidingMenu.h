#pragma once
// The home screen's collapsible side menu: a row of buttons in an inner frame that slides out and
// back with a tab. It hides the buttons whose feature is off for this player and closes the gaps
// they leave, grows and shrinks with the inventory button, and shows a dot on the closed tab when
// something inside needs attention. The open state persists in "main_menu_collapsed".
#include <memory>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Physics.h"
#include "engine/SpriteKinds.h"
#include "engine/UiToggle.h"

class SlidingMenu : public engine::Component {
  public:
    static constexpr const char* kCollapsedKey = "main_menu_collapsed";

    engine::Handle<engine::GameObject> Container;
    engine::Handle<engine::Toggle> Tab;
    engine::Handle<engine::BoxCollider> Blocker;
    engine::Handle<engine::GameObject> Notification;
    engine::Handle<engine::SlicedSprite> InnerFrame;
    float _buttonSpacing = 0.9f;
    float _sliderXOffset = 0.5f;
    float _innerFrameSpacing = 20;
    engine::Handle<engine::GameObject> inventoryButton;
    float _innerFrameWidth = 0;
    float _sliderOnXPosition = 0;

    void OnToggle(bool on);
    void OnUpdate();
    void SetInnerFrameSize();

    void Start() override;

  private:
    void ArrangeButtons();
    void MoveForInventory(bool appeared);
    float PixelsPerMeter() const;
    bool IsOpen() const { return Tab && Tab->isOn(); }

    bool inventoryShown_ = false;
};
