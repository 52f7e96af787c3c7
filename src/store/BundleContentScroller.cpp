/*
 * Fills a scrolling container with one tile per reward, taken from the whole offer or from one
 * step box tier. Each refill clears the container, adds the tiles and then lets FinishFill lay
 * them out and set the scroll length. With sections in use, tiles go into sub-containers of
 * limited size. The inspectable flag outlives refills and decides whether tiles react to taps.
 */
#include "store/BundleContentScroller.h"

#include "engine/Templates.h"
#include "engine/UiButton.h"
#include "records/ServiceStoreItemData.h"
#include "records/StoreOfferContents.h"
#include "store/StoreBundleContentView.h"

using engine::GameObject;

void BundleContentScroller::Init(std::shared_ptr<ServiceStoreItemData> item) {
    item_ = std::move(item);
    Refresh();
}

void BundleContentScroller::ClearContainer() {
    colliders_.clear();
    // Must be forgotten along with the children, or the next tile would go into a section being
    // destroyed.
    section_ = {};
    if (!Container) return;
    for (GameObject* child : Container->gameObject().Children()) engine::Destroy(child);
    Container->Clear();
}

void BundleContentScroller::Refresh() {
    ClearContainer();
    if (item_ && item_->Contents)
        RefreshContents(item_->Contents->GetRewardList());
    else
        FinishFill();
}

void BundleContentScroller::RefreshStepBoxContent(int tier) {
    ClearContainer();
    const StoreOfferContents* contents = item_ ? item_->Contents.get() : nullptr;
    // Tiers count from 1: with three tiers, 2 reads index 1, while 0 or 4 leaves the scroller
    // empty. FinishFill still runs so that the old scroll length does not remain.
    if (!contents || tier < 1 || tier > static_cast<int>(contents->StepBoxTiers.size())) {
        FinishFill();
        return;
    }
    const auto& tierContents = contents->StepBoxTiers[tier - 1].Contents;
    RefreshContents(tierContents ? StoreOfferContents::BundleContentToStoreItemRewards(*tierContents)
                                 : std::vector<StoreItemReward>{});
}

void BundleContentScroller::RefreshContents(const std::vector<StoreItemReward>& rewards) {
    for (const StoreItemReward& reward : rewards) AddToScroller(reward);
    FinishFill();
}

StoreBundleContentView* BundleContentScroller::AddToScroller(const StoreItemReward& reward) {
    if (!Container) return nullptr;
    engine::LayoutContainer* parent = Container.get();
    if (useSections && !sectionPrefab.empty()) {
        // A full section starts a new one: with itemsPerSection at 4, nine tiles split into 4, 4
        // and 1. If no section can be made, the tile goes straight into Container.
        if (!section_ || static_cast<int>(section_->gameObject().childCount()) >= itemsPerSection) {
            GameObject* object = engine::Templates::Instantiate(sectionPrefab, &Container->gameObject());
            section_ = object ? object->GetComponent<engine::LayoutContainer>() : nullptr;
            if (section_) Container->AddFixedSize(*object, section_->size());
        }
        if (section_) parent = section_.get();
    }
    GameObject* object = engine::Templates::Instantiate(EntryPrefab, &parent->gameObject());
    auto* tile = object ? object->GetComponent<StoreBundleContentView>() : nullptr;
    if (!tile) {
        if (object) engine::Destroy(object);
        return nullptr;
    }
    tile->Init(reward);
    object->SetActive(true);
    parent->AddFixedSize(*object, entrySize);
    if (auto* collider = object->GetComponent<engine::BoxCollider>()) {
        // Tiles made after the last Inspectable call take the remembered flag here.
        collider->SetEnabled(inspectable_);
        colliders_.emplace_back(collider);
    }
    // The engine's taps reach buttons by their rectangles, so the tile's button follows its collider.
    if (auto* button = object->GetComponent<engine::Button>()) button->SetEnabled(inspectable_);
    return tile;
}

void BundleContentScroller::FinishFill() {
    if (Container) Container->Refresh();
    // The length is read after the container's Refresh, so that it reflects the new layout, and
    // along the scroller's own axis.
    if (Scroller && Container)
        Scroller->SetContentLength(Scroller->axis() == engine::ScrollAxis::Vertical
                                       ? Container->innerHeight()
                                       : Container->innerWidth());
    // The next tile added after this starts a new section.
    section_ = {};
}

void BundleContentScroller::Inspectable(bool inspectable) {
    inspectable_ = inspectable;
    for (const auto& collider : colliders_) {
        if (!collider) continue;
        collider->SetEnabled(inspectable);
        if (auto* button = collider->gameObject().GetComponent<engine::Button>())
            button->SetEnabled(inspectable);
    }
}
