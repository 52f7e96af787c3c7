#pragma once
// A scrolling list and a background for a drop-down menu: while the menu is expanded and the list
// has changed (Refresh), after the frame's updates, the sizer takes the menu's items and the
// background, scroll area, scroll bar and bottom mask are sized for at most MaxVisibleElements of
// them. Item heights are in pixels (100 to a world unit); spacing and margins in world units.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/SpriteKinds.h"
#include "engine/UiDropDown.h"
#include "engine/UiLayout.h"
#include "engine/UiScrollArea.h"

class DropDownMenuScroller : public engine::Component {
  public:
    static constexpr float kPixelsPerUnit = 100;

    engine::Handle<engine::DropDownMenu> DropDown;
    engine::Handle<engine::SlicedSprite> Background;
    engine::Handle<engine::SlicedSprite> ScrollBar;
    engine::Handle<engine::SlicedSprite> TemplateItem;
    engine::Handle<engine::LayoutContainer> ContainerSizer;
    engine::Handle<engine::ScrollArea> Scroller;
    engine::Handle<engine::GameObject> ArrowExpanded;
    engine::Handle<engine::GameObject> ArrowCollapsed;
    engine::Handle<engine::GameObject> BottomMask;
    int MaxVisibleElements = 5;

    void Refresh() { dirty_ = true; }
    bool dirty() const { return dirty_; }

    void Start() override;
    void LateUpdate() override;

  private:
    void ShowBackground();
    void OnExpandedChanged(bool expanded);
    void Layout();

    bool dirty_ = true;
};
