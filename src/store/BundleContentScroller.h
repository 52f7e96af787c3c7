#pragma once
// A scrolling list of content tiles for an offer: the whole reward list, or one step box tier's
// contents, made afresh on each fill from the tile template, optionally grouped into sections
// of a fixed count. Whether the tiles take taps follows `Inspectable`, also for tiles added later.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Physics.h"
#include "engine/UiLayout.h"
#include "engine/UiScrollArea.h"
#include "records/StoreItemReward.h"

class ServiceStoreItemData;
class StoreBundleContentView;

class BundleContentScroller : public engine::Component {
  public:
    engine::Handle<engine::GameObject> TopMask, BottomMask;
    engine::Handle<engine::LayoutContainer> Container;
    engine::Handle<engine::ScrollArea> Scroller;
    std::string EntryPrefab = "Prefabs/StoreBundleContentView";
    std::string sectionPrefab;
    bool useSections = false;
    int itemsPerSection = 0;
    // The size each tile and section takes in its layout.
    engine::Vector2 entrySize{1.6f, 1.6f};

    void Init(std::shared_ptr<ServiceStoreItemData> item);
    void Refresh();
    // Tier t counts from 1.
    void RefreshStepBoxContent(int tier);
    void RefreshContents(const std::vector<StoreItemReward>& rewards);
    StoreBundleContentView* AddToScroller(const StoreItemReward& reward);

    bool Inspectable() const { return inspectable_; }
    void Inspectable(bool inspectable);

    const std::vector<engine::Handle<engine::BoxCollider>>& Colliders() const { return colliders_; }
    const std::shared_ptr<ServiceStoreItemData>& Item() const { return item_; }

  private:
    void ClearContainer();
    void FinishFill();

    std::vector<engine::Handle<engine::BoxCollider>> colliders_;
    std::shared_ptr<ServiceStoreItemData> item_;
    bool inspectable_ = true;
    engine::Handle<engine::LayoutContainer> section_;
};
