#pragma once
// A fixed grid of content tiles in rows: as many rows as the rewards need are shown, each tile
// draws one reward, and when the rewards outnumber the tiles the last shown tile gives its place
// to an overflow button. The grid never makes tiles; it reuses those of its rows.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/UiButton.h"
#include "records/StoreItemReward.h"

class StoreBundleContentView;

class BundleContentGrid : public engine::Component {
  public:
    std::vector<engine::Handle<engine::GameObject>> rows;
    engine::Handle<engine::Button> overflowButton;

    void Init(const std::vector<StoreItemReward>& rewards, std::function<void()> onOverflow);
    void OnOverflow();

    // The tiles drawn by the last Init, in order.
    const std::vector<engine::Handle<StoreBundleContentView>>& Tiles() const { return tiles_; }

    void Awake() override;

  private:
    std::function<void()> overflowAction_;
    std::vector<engine::Handle<StoreBundleContentView>> tiles_;
};
