/*
 * Fits a shop tab to the screen and switches its parts on and off. UpdateDimensions does the main
 * work: it records the original layout or puts it back, sizes the frame and panel, then resizes
 * the dependent elements and moves the side objects outwards by the panel's growth. The restore
 * has to come before the new sizes, because the later steps compute from the original layout.
 */
#include "store/BaseShopTab.h"

#include "core/Managers.h"
#include "engine/Camera.h"
#include "engine/UiWidget.h"
#include "ui/PopupManager.h"

namespace {

// A sliced or tiled sprite's width in pixels, a widget's width; none for anything else.
bool ReadWidth(engine::Component* element, float& width) {
    // The width is left untouched when false is returned, and a null element ends there too, since
    // each cast then gives null.
    if (auto* sliced = dynamic_cast<engine::SlicedSprite*>(element)) {
        width = sliced->dimensions().x;
        return true;
    }
    if (auto* tiled = dynamic_cast<engine::TiledSprite*>(element)) {
        width = tiled->dimensions().x;
        return true;
    }
    if (auto* widget = dynamic_cast<engine::Widget*>(element)) {
        width = widget->size().x;
        return true;
    }
    return false;
}

// Sets the width: pixels for a sprite, world units for a widget (pixels over the camera's scale).
void WriteWidth(engine::Component* element, float spritePixels, float widgetUnits) {
    if (auto* sliced = dynamic_cast<engine::SlicedSprite*>(element)) {
        sliced->SetDimensions({spritePixels, sliced->dimensions().y});
    } else if (auto* tiled = dynamic_cast<engine::TiledSprite*>(element)) {
        tiled->SetDimensions({spritePixels, tiled->dimensions().y});
    } else if (auto* widget = dynamic_cast<engine::Widget*>(element)) {
        widget->SetSize({widgetUnits, widget->size().y});
    }
}

// Only elements that draw or lay out something are moved.
bool HoldsSpriteOrRect(engine::GameObject& object) {
    return object.GetComponentInChildren<engine::SpriteView>(true) != nullptr ||
           object.GetComponentInChildren<engine::Widget>(true) != nullptr;
}

}  // namespace

// Tries the popup camera, then the main camera. The result is always above zero, because
// UpdateDimensions divides by it.
float BaseShopTab::PixelsPerMeter() {
    const PopupManager* popups = Managers::Popup();
    const engine::Camera* camera = popups ? popups->CurrentCamera() : nullptr;
    if (!camera) camera = engine::Camera::main();
    const float units = camera ? camera->pixelsPerMeter() : 0.0f;
    return units > 0 ? units : 100.0f;
}

engine::Vector2 BaseShopTab::FrameDimensions() const { return frame ? frame->dimensions() : engine::Vector2{}; }

engine::Vector2 BaseShopTab::MainPanelDimensions() const {
    return mainPanel ? mainPanel->dimensions() : engine::Vector2{};
}

void BaseShopTab::Init(const void*, const StoreNavigationData&, std::function<void()>) {}

void BaseShopTab::UpdateDimensions(float screenWidth, float mainPanelWidthFactor, float extraHeight,
                                   float mainPanelWidthUnits, float layerPositionOffset) {
    // The recorded panel size doubles as the flag for the first call: while it is still zero, the
    // current sizes are taken as the originals.
    if (baseMainPanel_.x * baseMainPanel_.x + baseMainPanel_.y * baseMainPanel_.y < 1e-10f) {
        baseMainPanel_ = MainPanelDimensions();
        baseFrame_ = FrameDimensions();
    } else {
        if (mainPanel) mainPanel->SetDimensions(baseMainPanel_);
        if (frame) frame->SetDimensions(baseFrame_);
    }
    if (baseWidths_.empty() && !proportionalElements.empty()) {
        for (const auto& element : proportionalElements) {
            if (!element) continue;
            float width = 0;
            // An element of another kind is recorded with width 0, which the proportional step
            // below skips.
            if (!ReadWidth(element.get(), width)) width = 0;
            baseWidths_[element.get()] = width;
        }
    }
    // Positions go back before the shift is added; otherwise a shift of 0.8 would have become 1.6
    // after the second call. The raw pointers in the map serve only for comparison, and the object
    // is reached through its live handle.
    if (!initialPositions_.empty()) {
        for (const auto& [object, position] : initialPositions_) {
            for (const auto* list : {&movedLeft, &movedRight})
                for (const auto& moved : *list)
                    if (moved && moved.get() == object) moved->transform().SetLocalPosition(position);
        }
    } else {
        for (const auto* list : {&movedLeft, &movedRight})
            for (const auto& moved : *list)
                if (moved) initialPositions_[moved.get()] = moved->transform().localPosition();
    }

    // The height is built from the recorded one, so the extra height is not added again on top of
    // an earlier stretch.
    if (frame) frame->SetDimensions({screenWidth, baseFrame_.y + extraHeight});
    const float panelWidth = screenWidth * mainPanelWidthFactor;
    if (mainPanel) mainPanel->SetDimensions({panelWidth, mainPanel->dimensions().y});
    mainPanelWidthUnits_ = mainPanelWidthUnits;
    layerPositionOffset_ = layerPositionOffset;

    const float pixelsPerMeter = PixelsPerMeter();
    for (const auto& element : stretchElements) {
        if (!element) continue;
        auto* sprite = dynamic_cast<engine::SpriteView*>(element.get());
        // A sprite's own scale multiplies its width, so it is divided out: a panel of 800 pixels
        // and a scale of 2 give 400. A widget gets 800 / 100 = 8 units instead. A scale of 0
        // leaves the width undivided.
        const float scaleX = sprite ? sprite->transform().localScale().x : 1.0f;
        WriteWidth(element.get(), scaleX != 0 ? panelWidth / scaleX : panelWidth, panelWidth / pixelsPerMeter);
    }
    // With a recorded panel of 640 and a new one of 800 the ratio is 1.25, so an element of 200
    // becomes 250.
    const float ratio = baseMainPanel_.x != 0 ? panelWidth / baseMainPanel_.x : 1.0f;
    for (const auto& element : proportionalElements) {
        if (!element) continue;
        const auto found = baseWidths_.find(element.get());
        const float base = found != baseWidths_.end() ? found->second : 0.0f;
        if (base == 0) continue;
        // Both arguments are the same because the base was read in the element's own unit, pixels
        // or world units.
        WriteWidth(element.get(), ratio * base, ratio * base);
    }
    // Each side takes half of the growth: (800 - 640) / 100 * 0.5 moves the objects by 0.8 units.
    const float shift = (panelWidth - baseMainPanel_.x) / pixelsPerMeter * 0.5f;
    // A panel no wider than the recorded one leaves the objects at their restored positions.
    if (shift <= 0) return;
    for (const auto& moved : movedLeft)
        if (moved && HoldsSpriteOrRect(*moved))
            moved->transform().SetLocalPosition(moved->transform().localPosition() + engine::Vector3{-shift, 0, 0});
    for (const auto& moved : movedRight)
        if (moved && HoldsSpriteOrRect(*moved))
            moved->transform().SetLocalPosition(moved->transform().localPosition() + engine::Vector3{shift, 0, 0});
}

bool BaseShopTab::Visible() const { return gameObject().activeSelf(); }

// Frame and panel are switched by themselves, so they follow the tab even when they are not its
// children.
void BaseShopTab::Visible(bool visible) {
    gameObject().SetActive(visible);
    if (frame) frame->gameObject().SetActive(visible);
    if (mainPanel) mainPanel->gameObject().SetActive(visible);
}

bool BaseShopTab::ContentVisible() const { return itemContainer && itemContainer->activeSelf(); }

void BaseShopTab::ContentVisible(bool visible) {
    if (itemContainer) itemContainer->SetActive(visible);
}
