/*
 * Builds the shop's tiles and moves the row they stand in. Init sorts the items and creates their
 * views, ChangeSubTab activates those of one tab and refills the container with them, and
 * RefreshScrollers then sets the scroll length from the laid-out row. ScrollToItem works from that
 * length and from the half width stored by UpdateDimensions, so both should be current before it
 * is called. At most one scroll animation is tracked at a time, and rebuilding, changing tab or
 * disabling cancels it.
 */
#include "store/ScrollingShopTab.h"

#include <algorithm>
#include <limits>

#include "core/Managers.h"
#include "engine/Physics.h"
#include "engine/Time.h"
#include "net/TimeManager.h"
#include "records/ServiceConfigData.h"
#include "records/ServiceOfferStyleData.h"
#include "records/ServiceStoreItemData.h"
#include "records/Tutorial.h"
#include "state/PlayerManager.h"
#include "store/ShopItemView.h"
#include "store/ShopItemViewVariants.h"
#include "tutorial/TutorialManager.h"

namespace {

constexpr int kShopTutorial1 = 400;
constexpr int kShopTutorial2 = 401;
// Half of it on each side of a tile: wider than the main panel's drawn border, so the first tile
// at the start and the last one scrolled to the end stand clear of it.
constexpr float kTileSpacing = 0.6f;
// The main panel's drawn border: the list shows inside it, never over it or the frame beyond.
constexpr float kPanelBorder = 0.3f;

// Gives null for a tutorial that exists but is not active, so callers need only test the pointer.
TutorialManager* ActiveTutorial() {
    TutorialManager* tutorial = Managers::Tutorial();
    return tutorial && tutorial->IsActive() ? tutorial : nullptr;
}

ShopItemView* MakeView(const std::shared_ptr<ServiceStoreItemData>& item, const StoreNavigationData& navigation,
                       engine::GameObject* parent) {
    return shopitemviews::Make(item, navigation, parent);
}

float ColliderWidth(const engine::GameObject& object);

// The width follows the tile's collider: a collider 3 units wide takes 3.6 units of the row.
engine::Vector2 TileSize(const ShopItemView& view) {
    return {ColliderWidth(view.gameObject()) + kTileSpacing, 4.8f};
}

// The collider may sit on the tile itself or on its first child. With neither, the width is 0 and
// the tile takes up only the spacing.
float ColliderWidth(const engine::GameObject& object) {
    const auto* box = object.GetComponent<engine::BoxCollider>();
    if (!box && object.childCount() > 0) box = object.GetChild(0)->GetComponent<engine::BoxCollider>();
    return box ? box->size().x : 0.0f;
}

}  // namespace

const char* ScrollingShopTab::TabKey(ShopTab tab) {
    switch (tab) {
        case ShopTab::Featured:
            return "featured";
        case ShopTab::Packs:
            return "cards";
        case ShopTab::Currency:
            return "gems";
        case ShopTab::Mastery:
            return "mastery";
        default:
            return nullptr;
    }
}

// Gives each item a list of keys and compares the lists from left to right, so a later key only
// counts when the earlier ones tie. The optional keys depend on the config alone, never on the
// item, which keeps all lists the same length and their positions comparable.
ScrollingShopTab::Items ScrollingShopTab::Sorted(const Items& items, const ServiceConfigData* config) {
    struct Keyed {
        std::vector<std::int64_t> keys;
        std::shared_ptr<ServiceStoreItemData> item;
    };
    const std::vector<int> pinned = config ? config->StorePinnedBundles : std::vector<int>{};
    const bool byStyle = config && config->UseOfferStyleSorting;
    const bool byStart = config && config->StoreSortLimitedBundlesByMostRecent;
    std::vector<Keyed> keyed;
    for (const auto& item : items) {
        if (!item) continue;
        Keyed entry{{}, item};
        if (!pinned.empty()) {
            const auto at = std::find(pinned.begin(), pinned.end(), item->ItemID);
            // An unlisted item gets the list's size and so follows every pinned one: with pinned
            // ids {7, 3}, item 7 gets 0, item 3 gets 1 and the rest get 2.
            entry.keys.push_back(at - pinned.begin());
        }
        if (byStyle) {
            const auto style = item->OfferStyle();
            // An item without a style gets the largest int and sorts behind the styled ones.
            entry.keys.push_back(style ? style->SortingPriority : kNoKey);
        }
        if (byStart) entry.keys.push_back(item->EndTime > 0 ? static_cast<std::int32_t>(item->StartTime) : kNoKey);
        entry.keys.push_back(item->Priority);
        keyed.push_back(std::move(entry));
    }
    // With pinning as the only option on, keys {0, 50} come before {1, 2}: the priority cannot
    // lift an item over a pinned one.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.keys < b.keys; });
    Items sorted;
    for (auto& entry : keyed) sorted.push_back(std::move(entry.item));
    return sorted;
}

void ScrollingShopTab::Init(const void* data, const StoreNavigationData& navigation, std::function<void()>) {
    if (!data) return;
    // The cast is unchecked: the caller must pass the address of an Items vector, not of a shared
    // pointer or another list type.
    const auto& items = *static_cast<const Items*>(data);
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    const Items sorted = Sorted(items, config.get());
    HasFeaturedItems = false;
    for (const auto& view : views_)
        if (view) engine::Destroy(&view->gameObject());
    views_.clear();
    if (itemsContainer) itemsContainer->Clear();
    const TimeManager* clock = Managers::GameTime();
    const std::int64_t now = clock ? clock->seconds() : 0;
    for (const auto& item : sorted) {
        // An end time of 0 means the item never ends. Otherwise it is dropped from the very second
        // it ends: an end of 1000 is out when now is 1000. Without a clock, now is 0 and items
        // with a positive end time stay.
        if (item->EndTime != 0 && item->EndTime - now <= 0) continue;
        ShopItemView* view = MakeView(item, navigation, itemsContainer ? &itemsContainer->gameObject() : nullptr);
        if (!view) continue;
        view->gameObject().SetName("ShopItem " + std::to_string(item->ItemID));
        if (TutorialManager* tutorial = ActiveTutorial()) tutorial->SetHighlightable(view->gameObject());
        // Set only after the expiry and view checks, so a featured item that got no tile does not
        // count.
        if (item->IsFeatured()) HasFeaturedItems = true;
        views_.emplace_back(view);
        if (itemsContainer) itemsContainer->AddFixedSize(view->gameObject(), TileSize(*view));
    }
    // A scroll still running would steer towards a position worked out for the old tiles.
    CancelScroll();
}

void ScrollingShopTab::UpdateDimensions(float screenWidth, float mainPanelWidthFactor, float extraHeight,
                                        float mainPanelWidthUnits, float layerPositionOffset) {
    BaseShopTab::UpdateDimensions(screenWidth, mainPanelWidthFactor, extraHeight, mainPanelWidthUnits,
                                  layerPositionOffset);
    mainPanelHalfWidthUnits_ = mainPanelWidthUnits * 0.5f;
    if (scrollArea) {
        scrollArea->SetVisibleLength(mainPanelWidthUnits);
        const engine::Vector2 size = scrollArea->size();
        const float panelUnits = mainPanel ? MainPanelDimensions().x / PixelsPerMeter() : mainPanelWidthUnits;
        // The drawn area is the narrower of the panel and the given width, less the border on both
        // sides: 10 and 12 units give 9.4. The lower bound of 0 keeps a tiny panel from giving a
        // negative size. The collider below keeps the full width, border included.
        scrollArea->SetSize({std::max(0.0f, std::min(panelUnits, mainPanelWidthUnits) - 2 * kPanelBorder), size.y});
        if (auto* box = scrollArea->gameObject().GetComponent<engine::BoxCollider>())
            box->SetSize({mainPanelWidthUnits, box->size().y, 0});
    }
    if (itemsContainer) {
        itemsContainer->marginX = -(mainPanelHalfWidthUnits_ * layerPositionOffset);
        itemsContainer->marginY = 0;
        itemsContainer->Refresh();
    }
}

std::vector<ShopItemView*> ScrollingShopTab::Views() const {
    std::vector<ShopItemView*> views;
    for (const auto& view : views_)
        if (view) views.push_back(view.get());
    return views;
}

void ScrollingShopTab::ChangeSubTab(ShopTab tab, bool animateScroll) {
    // Remembered for later ScrollToItem calls that pass no flag of their own.
    animateScroll_ = animateScroll;
    const char* key = TabKey(tab);
    int shown = 0;
    for (ShopItemView* view : Views()) {
        if (TutorialManager* tutorial = ActiveTutorial()) tutorial->SetHighlightable(view->gameObject());
        // A tab without a key hides every tile, and a tile without a model is never shown. The
        // active state set here is what the refill below reads, so this loop has to finish first.
        const bool show = key && view->Model && view->Model->InShopTab(key);
        view->gameObject().SetActive(show);
        if (show) ++shown;
        view->RefreshNotificationBadge(tab != ShopTab::Featured);
    }
    // The row lays out the shown tiles only, in sort order.
    if (itemsContainer) {
        itemsContainer->Clear();
        for (ShopItemView* view : Views())
            if (view->gameObject().activeSelf()) itemsContainer->AddFixedSize(view->gameObject(), TileSize(*view));
        itemsContainer->Refresh();
    }
    // The message is for list tabs that came out empty; a tab without a key has no list and does
    // not show it.
    if (noItemsMessage) noItemsMessage->SetActive(shown == 0 && key != nullptr);
    CancelScroll();
}

void ScrollingShopTab::RefreshScrollers(bool scrollerToFront) {
    if (itemsContainer) {
        itemsContainer->Refresh();
        // The extra panel width is room to scroll: when the visible length equals the panel width,
        // the furthest offset ScrollToItem allows is the whole inner width of the row.
        if (scrollArea) scrollArea->SetContentLength(itemsContainer->innerWidth() + MainPanelWidthUnits());
    }
    TutorialManager* tutorial = ActiveTutorial();
    // During these two tutorials the highlighted tile decides the position, so this branch returns
    // before the reset to the front. A step without highlights leaves the row where it stands.
    if (tutorial && (tutorial->ActiveTutorialID() == kShopTutorial1 || tutorial->ActiveTutorialID() == kShopTutorial2)) {
        const auto* step = tutorial->ActiveTutorialStep();
        if (!step || step->Highlights().empty()) return;
        const auto& highlight = step->Highlights().front();
        const std::string tag = highlight.Tag().value_or("Highlight");
        for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag(tag)) {
            // Tiles are found by the name Init gave them, such as "ShopItem 12", so changing that
            // format would break the match with the tutorial's data.
            if (!object || object->name() != highlight.Name().value_or("")) continue;
            if (auto* view = object->GetComponent<ShopItemView>(); view && view->Model)
                ScrollToItem(view->Model->ItemID, false);
            break;
        }
        return;
    }
    if (scrollerToFront && itemsContainer) {
        const engine::Vector3 at = itemsContainer->transform().localPosition();
        itemsContainer->transform().SetLocalPosition({0, at.y, at.z});
        if (scrollArea) scrollArea->ScrollToStart(false);
    }
}

void ScrollingShopTab::ScrollToItem(int itemID, std::optional<bool> animate) {
    ShopItemView* view = GetShopItemByID(itemID);
    if (!view || !itemsContainer) return;
    const float visible = scrollArea ? scrollArea->visibleLength() : MainPanelWidthUnits();
    const float content = scrollArea ? scrollArea->contentLength() : itemsContainer->innerWidth();
    // Centres the tile in the visible part. With a collider 2 wide, a half panel of 5, the tile at
    // x 8 and 10 units visible, this gives 1 + 5 + 8 - 5 = 9.
    const float raw = ColliderWidth(view->gameObject()) * 0.5f + mainPanelHalfWidthUnits_ +
                      view->transform().localPosition().x - visible * 0.5f;
    // Stops the row at its two ends. The inner max keeps the upper bound from falling below 0 when
    // the content is shorter than the view, since std::clamp requires ordered bounds.
    const float offset = std::clamp(raw, 0.0f, std::max(0.0f, content - visible));
    // The offset is measured from the row's start, not from wherever the row stands now: a second
    // call lands where the first did.
    const float startX = scrollArea ? scrollArea->contentOrigin().x : 0.0f;
    const float targetX = startX - offset;
    // Has to come before the direct move too, or a running animation would overwrite the new
    // position on its next frame.
    CancelScroll();
    if (!animate.value_or(animateScroll_)) {
        engine::Vector3 at = itemsContainer->transform().localPosition();
        at.x = targetX;
        itemsContainer->transform().SetLocalPosition(at);
        return;
    }
    scroll_ = StartCoroutine(ScrollAnimation(engine::Handle<ScrollingShopTab>(this), targetX));
}

// Static and given a handle because the tab or its container may be destroyed between frames; both
// are tested again after every yield before they are used.
engine::Routine ScrollingShopTab::ScrollAnimation(engine::Handle<ScrollingShopTab> tab, float targetX) {
    if (!tab || !tab->itemsContainer) co_return;
    const float originX = tab->itemsContainer->transform().localPosition().x;
    float elapsed = 0;
    while (elapsed <= SCROLL_DURATION) {
        if (!tab || !tab->itemsContainer) co_return;
        const float t = std::clamp(elapsed / SCROLL_DURATION, 0.0f, 1.0f);
        // Eases in and out: t of 0.25 gives about 0.16, 0.5 gives 0.5 and 0.75 gives about 0.84.
        const float s = 3 * t * t - 2 * t * t * t;
        engine::Vector3 at = tab->itemsContainer->transform().localPosition();
        at.x = originX + (targetX - originX) * s;
        tab->itemsContainer->transform().SetLocalPosition(at);
        elapsed += static_cast<float>(engine::Time::deltaTime());
        co_yield engine::NextFrame{};
    }
    // The last frame's step may fall short of the end: the row ends on its target.
    if (!tab || !tab->itemsContainer) co_return;
    engine::Vector3 at = tab->itemsContainer->transform().localPosition();
    at.x = targetX;
    tab->itemsContainer->transform().SetLocalPosition(at);
}

// Leaves the row where the last frame put it; it neither jumps to the target nor goes back.
void ScrollingShopTab::CancelScroll() {
    if (scroll_.IsRunning()) scroll_.Stop();
    scroll_ = {};
}

void ScrollingShopTab::OnDisable() { CancelScroll(); }

// Searches the container's direct children, not views_, and returns the first match if two tiles
// share an id. Null means no container or no such tile, which ScrollToItem takes as nothing to do.
ShopItemView* ScrollingShopTab::GetShopItemByID(int itemID) const {
    if (!itemsContainer) return nullptr;
    const engine::GameObject& parent = itemsContainer->gameObject();
    for (std::size_t i = 0; i < parent.childCount(); ++i)
        if (auto* view = parent.GetChild(i)->GetComponent<ShopItemView>())
            if (view->Model && view->Model->ItemID == itemID) return view;
    return nullptr;
}
