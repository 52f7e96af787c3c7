#pragma once
// The chosen starter pack under the leader row: the "choose" line, and with the deck preview on, the
// pack's cards in a card row. Back and confirm live on it.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"

class CardScrollerViewNew;
class ServiceStarterPackData;

class StartingDeckInspector : public engine::Component {
  public:
    engine::Handle<engine::Label> chooseText;
    engine::Handle<CardScrollerViewNew> cardScroller;
    engine::Handle<engine::GameObject> extendedFrame;
    engine::Handle<engine::GameObject> collapsedFrame;
    engine::Handle<engine::GameObject> _innerPanel;

    void Start() override;
    void Open(const ServiceStarterPackData& pack);
    void Close();
    void SwitchFrame(bool open);
    bool IsOpen() const { return gameObject().activeSelf(); }
};
