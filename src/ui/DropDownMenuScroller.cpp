/*
 * Sizes the scrolling list of a drop-down menu and shows its background and arrows to match the
 * menu's state. Start hooks the menu's events, which switch the background and arrows at once. The
 * sizes wait for LateUpdate, which runs Layout only when the list is marked dirty and the menu is
 * expanded.
 */
#include "ui/DropDownMenuScroller.h"

#include <algorithm>

#include "engine/Physics.h"
#include "engine/UiWidget.h"

namespace {

// A box collider of the given height whose top edge is the object's origin.
void HangCollider(engine::GameObject& object, float height) {
    auto* box = object.GetComponent<engine::BoxCollider>();
    if (!box) return;
    const engine::Vector3 size = box->size();
    box->SetSize({size.x, height, size.z});
    // A height of 3 puts the centre at y -1.5, so the box reaches from 0 down to -3.
    box->SetCenter({box->center().x, -height / 2, box->center().z});
}

}  // namespace

void DropDownMenuScroller::Start() {
    // Hidden before the test for a menu, so a scroller without one shows no background.
    if (Background) Background->gameObject().SetActive(false);
    if (!DropDown) return;
    if (engine::Button* button = DropDown->button())
        button->onClick.AddListener(*this, [this](engine::Vector2) { ShowBackground(); });
    DropDown->onExpandedChanged.AddListener(*this, [this](bool expanded) {
        ShowBackground();
        OnExpandedChanged(expanded);
    });
    // Sets the arrows for the state the menu starts in, as no change event has been heard for it.
    OnExpandedChanged(DropDown->expanded());
}

void DropDownMenuScroller::ShowBackground() {
    if (Background && DropDown) Background->gameObject().SetActive(DropDown->expanded());
}

void DropDownMenuScroller::OnExpandedChanged(bool expanded) {
    if (ArrowExpanded) ArrowExpanded->SetActive(expanded);
    if (ArrowCollapsed) ArrowCollapsed->SetActive(!expanded);
}

void DropDownMenuScroller::LateUpdate() {
    // The mark stays set while the menu is collapsed, so a Refresh in that time takes effect once
    // the menu is open.
    if (!dirty_ || !DropDown || !DropDown->expanded()) return;
    Layout();
    dirty_ = false;
}

void DropDownMenuScroller::Layout() {
    const float h = TemplateItem ? TemplateItem->dimensions().y : 0.0f;
    int n = 0;
    if (ContainerSizer) {
        // Emptied first, or the items of the last layout would be counted again.
        ContainerSizer->Clear();
        if (engine::GameObject* items = DropDown->itemContainer()) {
            const float width = TemplateItem ? TemplateItem->dimensions().x / kPixelsPerUnit : 0.0f;
            for (std::size_t i = 0; i < items->childCount(); ++i)
                ContainerSizer->AddFixedSize(*items->GetChild(i), {width, h / kPixelsPerUnit});
        }
        ContainerSizer->Refresh();
        n = static_cast<int>(ContainerSizer->itemCount());
    }
    const float s = ContainerSizer ? ContainerSizer->spacing : 0.0f;
    const float m = ContainerSizer ? ContainerSizer->marginY : 0.0f;
    const float count = static_cast<float>(n);
    // The visible parts are sized for at most MaxVisibleElements items, while the content length
    // below uses the full count.
    const float v = static_cast<float>(std::min(n, MaxVisibleElements));

    // With items 40 pixels high, spacing 0.1, margin 0.05 and 5 of 8 items visible, this is 200 +
    // (0.1 + 0.5) * 100 = 260 pixels, or 2.6 units. One spacing is counted per item.
    const float backgroundPixels = h * v + (2 * m + s * v) * kPixelsPerUnit;
    const float visible = backgroundPixels / kPixelsPerUnit;
    if (Scroller) {
        Scroller->SetVisibleLength(visible);
        // In the same example the content is 3.2 + 0.8 + 0.1 = 4.1 units long, so 1.5 units lie
        // outside the visible 2.6.
        Scroller->SetContentLength(h * count / kPixelsPerUnit + s * count + 2 * m);
        // The area hangs down from its origin, like the collider set next.
        Scroller->SetRect({Scroller->rect().x, -visible, Scroller->rect().width, visible});
        HangCollider(Scroller->gameObject(), visible);
    }
    if (Background) Background->SetDimensions({Background->dimensions().x, backgroundPixels});
    if (ScrollBar) {
        // The bar leaves out the two margins: 250 pixels, or 2.5 units, in the example.
        const float barPixels = h * v + s * v * kPixelsPerUnit;
        const float bar = barPixels / kPixelsPerUnit;
        ScrollBar->SetDimensions({ScrollBar->dimensions().x, barPixels});
        engine::Transform& at = ScrollBar->transform();
        const engine::Vector3 p = at.localPosition();
        // Half the difference in height moves the bar down by one margin, here 0.05, which leaves
        // the same gap above and below it.
        at.SetLocalPosition({p.x, (visible - bar) * -0.5f, p.z});
        HangCollider(ScrollBar->gameObject(), bar);
    }
    if (BottomMask) {
        const engine::Vector3 p = BottomMask->transform().localPosition();
        // Puts the mask at the lower edge of the visible area.
        BottomMask->transform().SetLocalPosition({p.x, -visible, p.z});
    }
}
