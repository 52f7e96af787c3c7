#pragma once
// A carousel of buttons in a horizontal scroll area (on the same object) that snaps to whole
// positions. The configured buttons mark slots in order (placeholders named "TempButton" only mark
// a slot and are destroyed by Initialize); the real buttons move from slot to slot as the content
// scrolls, taking each slot's position, scale and transparencies, and can be pressed only at rest
// in slots 2, 3 and 4 while no drag goes on. When a drag ends the carousel waits until the area has
// slowed below kSnapSpeed, then slides the content to the nearest whole slot.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Tween.h"
#include "engine/UiButton.h"
#include "engine/UiScrollArea.h"

class ButtonScroller : public engine::Component {
  public:
    static constexpr const char* kPlaceholderName = "TempButton";
    static constexpr const char* kTextName = "TextDisplay";
    static constexpr float kSnapSpeed = 100;
    static constexpr double kSnapDuration = 0.25;

    // The layout rectangle that holds the buttons, and the buttons in slot order.
    engine::Handle<engine::GameObject> ButtonsContainer;
    std::vector<engine::Handle<engine::Button>> Buttons;

    void Initialize();
    void OnScroll();
    void OnBeginDrag(engine::Vector2 pointer);
    void OnEndDrag(engine::Vector2 pointer);

    float proxyItemWidth() const { return proxyItemWidth_; }
    bool needsToSnap() const { return needsToSnap_; }
    bool isDragging() const { return isDragging_; }
    // The real buttons, placeholders left out.
    const std::vector<engine::Handle<engine::Button>>& buttons() const { return buttons_; }

    void Awake() override;
    void Update() override;

  private:
    void Hook();

    float proxyItemWidth_ = 0;
    std::vector<engine::Vector2> buttonPositions_;
    std::vector<engine::Vector3> buttonScales_;
    std::vector<float> buttonAlphas_;
    std::vector<float> buttonTextAlphas_;
    std::vector<engine::Handle<engine::Button>> buttons_;
    engine::Handle<engine::ScrollArea> scrollRect_;
    bool needsToSnap_ = false;
    bool isDragging_ = false;
    std::shared_ptr<engine::Tween> snapTween_;
};
