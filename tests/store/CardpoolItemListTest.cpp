// The card pool's collection strip: tiles placed by their widths, the content length, the first
// wait before anything shows, the progress bars only with both tables and a known maximum above
// 0, an item the catalogue does not know, and a new fill replacing the old tiles.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "StoreVisualsFixture.h"
#include "cardviews/CardView.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "net/JSONObject.h"
#include "records/ServiceBoxPoolData.h"
#include "store/CardpoolItemList.h"
#include "ui/UIProgressBar.h"

namespace {

using storevisualstest::StoreVisualsFixture;

class CardpoolItemListTest : public StoreVisualsFixture {
  protected:
    // The item template has to be registered before a strip is filled. The strip itself is built
    // by hand, so its Loading object must be set here, before the first SetItems.
    void SetUp() override {
        StoreVisualsFixture::SetUp();
        CardpoolItem::RegisterTemplate();
        engine::GameObject& object = engine::GameObject::Create("Strip");
        list = &object.AddComponent<CardpoolItemList>();
        list->Loading = engine::GameObject::Create("Loading", &object).handle();
    }
    // IsItem is set on the record after reading, because the JSON built here holds just an id and
    // a count and does not say whether the id is a card's or an item's.
    static std::shared_ptr<ServiceBoxPoolData> Entry(int id, int count, bool isItem = false) {
        auto entry = std::make_shared<ServiceBoxPoolData>(
            VyxCore::Data::JSONObject::FromText(R"({"id": )" + std::to_string(id) + R"(, "count": )" +
                                                std::to_string(count) + "}"));
        entry->IsItem = isItem;
        return entry;
    }
    // SetItems finishes over several frames, so tests step until Building() turns false. Assert
    // the result before reading the tiles.
    bool Built() { return StepUntil([this] { return !list->Building(); }); }
    // Local positions, so the values do not depend on where the strip itself stands.
    std::vector<float> Xs() const {
        std::vector<float> xs;
        for (const auto& tile : list->items) xs.push_back(tile->transform().localPosition().x);
        return xs;
    }
    std::vector<bool> Bars() const {
        std::vector<bool> bars;
        for (const auto& tile : list->items) bars.push_back(tile->ProgressContainer->activeSelf());
        return bars;
    }

    CardpoolItemList* list = nullptr;
};

TEST_F(CardpoolItemListTest, CardCardItem_PlacedByTheirWidths_RevealedTogetherAfterTheLoads) {
    // The first table holds the current progress, the second the maximum, both keyed by id. 302 is
    // missing from the first and has a maximum of 0 in the second.
    list->SetItems({Entry(301, 2), Entry(302, 1), Entry(9102, 3, true)}, std::map<int, int>{{301, 1}, {9102, 2}},
                   std::map<int, int>{{301, 2}, {302, 0}, {9102, 3}});
    EXPECT_TRUE(list->Loading->activeSelf());
    // No tiles are listed right after the call; until the build ends, the loading sign is what the
    // player sees.
    EXPECT_TRUE(list->items.empty());
    ASSERT_TRUE(Built());
    EXPECT_FALSE(list->Loading->activeSelf());
    ASSERT_EQ(list->items.size(), 3u);
    // The spacing follows the widths of the neighbours: the two cards are 2.42 apart (1.16 to
    // 3.58), but the card and the item 2.27 (3.58 to 5.85).
    const std::vector<float> expected{1.16f, 3.58f, 5.85f};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(Xs()[i], expected[i], 1e-4);
        EXPECT_TRUE(list->items[i]->gameObject().activeSelf());
    }
    // The length reaches 1.11 past the last tile's position, 5.85 + 1.11 = 6.96, so that tile can
    // be scrolled fully into view.
    EXPECT_NEAR(list->ContentLength(), 6.96f, 1e-4);
    // 302's maximum is 0: no bar although progress shows.
    EXPECT_EQ(Bars(), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(list->items[0]->CardSprite->CardID(), 301);
    EXPECT_EQ(list->items[0]->Current(), 1);
    EXPECT_EQ(list->items[0]->Max(), 2);
    // The bar gets the raw numbers, 2 out of 3, and not a fraction.
    EXPECT_FLOAT_EQ(list->items[2]->ProgressBar->Value(), 2.0f);
    EXPECT_FLOAT_EQ(list->items[2]->ProgressBar->MaxValue(), 3.0f);
    // A handle tests false when it has no object, which is how an item tile is told from a card
    // tile.
    EXPECT_FALSE(list->items[2]->CardSprite);
    ASSERT_TRUE(list->items[2]->item);
    EXPECT_EQ(list->items[2]->item->ItemID, 9102);

    // Without tables: the new strip replaces the old one and shows no bars.
    const engine::Handle<CardpoolItem> old = list->items[0];
    // Absent tables differ from empty ones in type: nullopt says that there is no progress to show
    // for this pool.
    list->SetItems({Entry(303, 1), Entry(2000301, 1, true)}, std::nullopt, std::nullopt);
    ASSERT_TRUE(Built());
    Step();
    // The handle does not keep its tile alive, so it turns false once the old tile is destroyed.
    // The extra frame before this check gives the removal time to happen.
    EXPECT_FALSE(old);
    ASSERT_EQ(list->items.size(), 2u);
    EXPECT_EQ(Bars(), (std::vector<bool>{false, false}));
    EXPECT_TRUE(list->items[1]->MasteryToken);
}

TEST_F(CardpoolItemListTest, EmptyPool_LoadingForTheFirstWait_ThenContentLengthZero) {
    list->SetItems({}, std::map<int, int>{}, std::map<int, int>{});
    // A tenth of a second is still inside the first wait, which applies even though an empty pool
    // has nothing to load.
    AdvanceSeconds(0.1);
    EXPECT_TRUE(list->Building());
    EXPECT_TRUE(list->Loading->activeSelf());
    ASSERT_TRUE(Built());
    EXPECT_FALSE(list->Loading->activeSelf());
    EXPECT_TRUE(list->items.empty());
    // With no tiles the length is exactly 0, without a leftover margin.
    EXPECT_FLOAT_EQ(list->ContentLength(), 0.0f);
}

TEST_F(CardpoolItemListTest, ItemArt_ItsObjectTemplate_ElseTheSpriteItNames) {
    // One entry for each source of art: an item with an object template, an item with a sprite, an
    // id unknown to the catalogue, and a card.
    list->SetItems({Entry(9101, 1, true), Entry(9102, 1, true), Entry(777777, 1, true), Entry(301, 1)},
                   std::nullopt, std::nullopt);
    ASSERT_TRUE(Built());
    ASSERT_EQ(list->items.size(), 4u);
    struct Case {
        int tile;
        bool icon;
        const char* sprite;
    };
    const Case cases[] = {{0, false, ""}, {1, true, "coin_token"}, {2, false, ""}, {3, false, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tile);
        const CardpoolItem& tile = *list->items[c.tile];
        // The icon exists on all four tiles and is merely inactive where it is not used, so code
        // may reach it without a check for the kind of tile.
        ASSERT_TRUE(tile.Icon);
        EXPECT_EQ(tile.Icon->gameObject().activeSelf(), c.icon);
        if (c.icon) {
            EXPECT_EQ(tile.Icon->spriteName(), c.sprite);
        }
    }
    // 9101 shows its object in place of the icon, which is why its icon is expected to be off
    // above.
    EXPECT_EQ(list->items[0]->Prefab->assetName(), "KeyIcon");
}

TEST_F(CardpoolItemListTest, UnknownItem_TileWithoutArt_TapShowsNothing) {
    list->SetItems({Entry(777777, 1, true), nullptr}, std::nullopt, std::nullopt);
    ASSERT_TRUE(Built());
    // The two bad entries are treated differently: the unknown id keeps its place as a tile
    // without art, while the null entry gives no tile. Both leave a log line.
    ASSERT_EQ(list->items.size(), 1u);
    CardpoolItem& tile = *list->items[0];
    EXPECT_FALSE(tile.item);
    EXPECT_FALSE(tile.CardSprite);
    EXPECT_FALSE(tile.MasteryToken);
    tile.OnTap();  // nothing to show, and no popup manager needed
    EXPECT_TRUE(log.Contains("The card pool has an item 777777 that is not in the catalogue"));
    EXPECT_TRUE(log.Contains("The card pool has an empty entry"));
}

}  // namespace
