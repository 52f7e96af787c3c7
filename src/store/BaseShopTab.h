#pragma once
// One body of the shop popup (the scrolling list, the black market, the adventure tab): a frame and
// a main panel as sliced sprites, a content container that can be hidden while data reloads, and
// the stretch that fits the body to the screen's width. Every stretch starts from the sizes and
// positions recorded at the first one, so repeated stretches with the same screen agree.
#include <functional>
#include <map>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/SpriteKinds.h"
#include "engine/Vector.h"
#include "ui/StoreNavigationData.h"

class BaseShopTab : public engine::Component {
  public:
    engine::Handle<engine::GameObject> itemContainer;
    engine::Handle<engine::SlicedSprite> frame, mainPanel;
    // Sliced or tiled sprites and widgets (rectangles); anything else is skipped.
    std::vector<engine::Handle<engine::Component>> stretchElements;
    std::vector<engine::Handle<engine::Component>> proportionalElements;
    std::vector<engine::Handle<engine::GameObject>> movedLeft, movedRight;
    bool UseSideMasks = true;

    engine::Vector2 FrameDimensions() const;
    engine::Vector2 MainPanelDimensions() const;
    float MainPanelWidthUnits() const { return mainPanelWidthUnits_; }
    float LayerPositionOffset() const { return layerPositionOffset_; }

    // The data is the body's own (the scrolling list takes the store items); the base does nothing.
    virtual void Init(const void* data, const StoreNavigationData& navigation, std::function<void()> refresh);
    virtual void UpdateDimensions(float screenWidth, float mainPanelWidthFactor, float extraHeight,
                                  float mainPanelWidthUnits, float layerPositionOffset);
    virtual bool Visible() const;
    virtual void Visible(bool visible);
    virtual bool ContentVisible() const;
    virtual void ContentVisible(bool visible);
    virtual void Refresh() {}

    // The pixels of one world unit of the popup camera (100 without one).
    static float PixelsPerMeter();

  private:
    engine::Vector2 baseMainPanel_, baseFrame_;
    std::map<const engine::Component*, float> baseWidths_;
    std::map<const engine::GameObject*, engine::Vector3> initialPositions_;
    float mainPanelWidthUnits_ = 0;
    float layerPositionOffset_ = 0;
};
