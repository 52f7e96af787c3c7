// Where the shop's list tabs put their tiles in the running client: the list shows inside the
// main panel's border, the first tile whole at the start, and a drag to the end brings the last
// tile whole into view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "WidgetRects.h"
#include "core/Managers.h"
#include "engine/CairoPainter.h"
#include "engine/Camera.h"
#include "engine/Display.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Physics.h"
#include "engine/Screen.h"
#include "engine/SpriteCollection.h"
#include "engine/SpriteKinds.h"
#include "engine/Ui.h"
#include "engine/UiScrollArea.h"
#include "store/ScrollingShopTab.h"
#include "store/ShopItemView.h"
#include "store/ShopPopup.h"
#include "store/VIPRankPopup.h"
#include "ui/PopupManager.h"

namespace {

using engine::Rect;
using engine::Vector2;

ShopPopup* VisibleShop() {
    for (Popup* popup : Managers::Popup()->visiblePopups())
        if (auto* shop = dynamic_cast<ShopPopup*>(popup); shop && popup->State == Popup::TState::Visible)
            return shop;
    return nullptr;
}

// The sliced panel's rectangle inside its drawn border (the border in the art's own units).
Rect Inner(const engine::SlicedSprite& panel) {
    const Rect outer = widgetrects::World(panel);
    const engine::SpriteCollectionPtr art = engine::SpriteView::FindArtByName(panel.spriteName());
    const engine::SpriteDefinition* definition = art ? art->Find(panel.spriteName()) : nullptr;
    if (!definition) return outer;
    const engine::Vector3 scale = panel.transform().lossyScale();
    const float w = static_cast<float>(definition->width) * definition->texelWidth * scale.x;
    const float h = static_cast<float>(definition->height) * definition->texelWidth * scale.y;
    const auto& b = definition->borders;
    return {outer.x + b[0] * w, outer.y + b[3] * h, outer.width - (b[0] + b[1]) * w, outer.height - (b[2] + b[3]) * h};
}

// A tile's rectangle: its collider's, as the row lays it out.
Rect TileRect(const ShopItemView& view) {
    const engine::GameObject& object = view.gameObject();
    const auto* box = object.GetComponent<engine::BoxCollider>();
    if (!box && object.childCount() > 0) box = object.GetChild(0)->GetComponent<engine::BoxCollider>();
    if (!box) return {};
    const engine::Vector3 centre = box->transform().position();
    const engine::Vector3 scale = box->transform().lossyScale();
    const float w = box->size().x * scale.x, h = box->size().y * scale.y;
    return {centre.x - w / 2, centre.y - h / 2, w, h};
}

// A sprite's drawn rectangle in world space: its own rectangle, or else its art's bounds.
Rect Drawn(const engine::SpriteView& sprite) {
    Rect r = sprite.rect().width > 0 ? sprite.rect() : sprite.GetBounds();
    const auto* sliced = dynamic_cast<const engine::SlicedSprite*>(&sprite);
    const auto art = engine::SpriteView::FindArtByName(sprite.spriteName());
    const engine::SpriteDefinition* definition = art ? art->Find(sprite.spriteName()) : nullptr;
    if (r.width <= 0 && sliced && definition) {
        // Known by its name alone: as large as its size in texels.
        const float w = sliced->dimensions().x * definition->texelWidth;
        const float h = sliced->dimensions().y * definition->texelWidth;
        r = {-definition->pivot.x * w, -definition->pivot.y * h, w, h};
    }
    const engine::Vector3 a = sprite.transform().TransformPoint({r.x, r.y, 0});
    const engine::Vector3 b = sprite.transform().TransformPoint({r.x + r.width, r.y + r.height, 0});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

std::vector<ShopItemView*> Shown(const ScrollingShopTab& list) {
    std::vector<ShopItemView*> shown;
    for (ShopItemView* view : list.Views())
        if (view->gameObject().activeInHierarchy()) shown.push_back(view);
    return shown;
}

class ShopLayoutClient : public ClientFixture {
  protected:
    ShopPopup* Open() {
        BootHome();
        EXPECT_TRUE(
            RunUntil([] { return !Managers::Screen()->IsLoading() && !Managers::Popup()->popupIsOpen(); }));
        EXPECT_TRUE(engine::Ui::Tap("/IslandStrip/BackgroundScroller/Content/LowerIslandRow/ShopIsland"));
        EXPECT_TRUE(RunUntil([] { return VisibleShop() != nullptr; }));
        RunUntil([] { return false; }, 20);
        return VisibleShop();
    }
    // A finger pressed inside the list moves left by the distance in steps, then lifts.
    void DragLeft(const engine::ScrollArea& area, float distance) {
        const Rect r = widgetrects::World(area);
        Vector2 at{r.x + r.width * 0.8f, r.y + r.height / 2};
        const auto touch = [&](engine::TouchPhase phase) {
            Engine().input().InjectTouch({0, engine::UICamera::WorldToTouch(area.gameObject(), at), phase});
            Engine().Step();
        };
        touch(engine::TouchPhase::Began);
        for (int i = 0; i < 30; ++i) {
            at.x -= distance / 30;
            touch(engine::TouchPhase::Moved);
        }
        touch(engine::TouchPhase::Ended);
        RunUntil([] { return false; }, 120);
    }
};

TEST_F(ShopLayoutClient, ListTabs_TilesInsideThePanelsBorder_FirstWholeAtTheStart_LastReachedByADrag) {
    ShopPopup* shop = Open();
    ASSERT_NE(shop, nullptr);
    ScrollingShopTab& list = *shop->scrollingTab;
    ASSERT_TRUE(list.scrollArea && list.mainPanel);
    for (const ShopTab tab : {ShopTab::Featured, ShopTab::Packs}) {
        SCOPED_TRACE(static_cast<int>(tab));
        shop->Tabs->Select(static_cast<int>(tab));
        RunUntil([] { return false; }, 20);
        const Rect inner = Inner(*list.mainPanel);
        const Rect shown = widgetrects::World(*list.scrollArea);
        // The list draws inside the panel's border, never over it or the frame beyond.
        EXPECT_TRUE(widgetrects::Inside(shown, inner))
            << "list " << shown.x << ".." << shown.x + shown.width << " panel " << inner.x << ".."
            << inner.x + inner.width;
        const std::vector<ShopItemView*> tiles = Shown(list);
        ASSERT_GE(tiles.size(), 2u);
        const Rect first = TileRect(*tiles.front());
        EXPECT_TRUE(widgetrects::Inside(first, shown))
            << "first tile " << first.x << ".." << first.x + first.width;
        const Rect lastAtStart = TileRect(*tiles.back());
        if (widgetrects::Inside(lastAtStart, shown)) continue;
        // Cut at the start: the player's drags bring it whole into view.
        const float before = list.scrollArea->contentOffset();
        DragLeft(*list.scrollArea, shown.width / 2);
        EXPECT_GT(list.scrollArea->contentOffset(), before) << "a drag moves the list";
        for (int i = 0; i < 20 && !widgetrects::Inside(TileRect(*tiles.back()), shown); ++i)
            DragLeft(*list.scrollArea, shown.width / 2);
        const Rect last = TileRect(*tiles.back());
        EXPECT_TRUE(widgetrects::Inside(last, shown))
            << "last tile " << last.x << ".." << last.x + last.width << " list " << shown.x << ".."
            << shown.x + shown.width;
    }
}

// Every list tab's balances and tiles draw their bordered art sliced, and none lacks its art.
TEST_F(ShopLayoutClient, ListTabs_NoArtStretchedOrMissing) {
    ShopPopup* shop = Open();
    ASSERT_NE(shop, nullptr);
    for (const ShopTab tab : {ShopTab::Featured, ShopTab::Packs, ShopTab::Currency, ShopTab::Mastery}) {
        SCOPED_TRACE(static_cast<int>(tab));
        shop->Tabs->Select(static_cast<int>(tab));
        RunUntil([] { return false; }, 20);
        engine::CairoPainter painter(engine::Screen::width(), engine::Screen::height());
        engine::Display::Draw(painter);
        for (const engine::Display::DrawnSprite& s : engine::Display::LastDrawnSprites())
            EXPECT_FALSE(s.stretched) << s.path << " (" << s.sprite << ")";
        EXPECT_EQ(engine::Display::LastMissingArt().missing, 0);
    }
}

// The VIP ranks popup lists its tiers in a row wider than the popup: the player's drags, pressed
// on a tier's panel, bring the last one whole into view.
TEST_F(ShopLayoutClient, VIPRanks_TheLastTierReachedByADragOnATiersPanel) {
    BootHome();
    ASSERT_TRUE(RunUntil([] { return !Managers::Screen()->IsLoading() && !Managers::Popup()->popupIsOpen(); }));
    ASSERT_TRUE(engine::Ui::Tap("/UIContainer/TopBar/PlayerHUD/VIPRankBar"));
    VIPRankPopup* popup = nullptr;
    ASSERT_TRUE(RunUntil([&popup] {
        for (Popup* p : Managers::Popup()->visiblePopups())
            if (auto* vip = dynamic_cast<VIPRankPopup*>(p); vip && p->State == Popup::TState::Visible) popup = vip;
        return popup != nullptr;
    }));
    RunUntil([] { return false; }, 120);
    ASSERT_TRUE(popup->_rankTierScroller);
    const engine::ScrollArea& area = *popup->_rankTierScroller;
    ASSERT_GE(popup->Tiers().size(), 2u);
    const VIPRankTier& last = *popup->Tiers().back();
    ASSERT_TRUE(last._mainPanel);
    const Rect shown = widgetrects::World(area);
    ASSERT_FALSE(widgetrects::Inside(Drawn(*last._mainPanel), shown)) << "cut at the start";
    for (int i = 0; i < 10 && !widgetrects::Inside(Drawn(*last._mainPanel), shown); ++i)
        DragLeft(area, shown.width / 2);
    const Rect tier = Drawn(*last._mainPanel);
    EXPECT_TRUE(widgetrects::Inside(tier, shown)) << "last tier " << tier.x << ".." << tier.x + tier.width;
}

}  // namespace
