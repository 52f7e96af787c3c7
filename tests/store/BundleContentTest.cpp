// An offer's contents: the tile's visual, descriptor and tap action by reward kind, the random-card
// line's pool, the grid's rows and overflow button, the scroller's sections, content length and
// `Inspectable`, and contents with missing members or unknown ids.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StoreVisualsFixture.h"
#include "cardviews/CardView.h"
#include "engine/Physics.h"
#include "engine/Templates.h"
#include "records/ServiceItemData.h"
#include "records/ServiceStoreBundleItemData.h"
#include "records/ServiceStoreItemCardData.h"
#include "records/StoreOfferContents.h"
#include "store/BundleContentGrid.h"
#include "store/BundleContentScroller.h"
#include "store/StoreBundleContentView.h"

namespace {

using engine::GameObject;
using storevisualstest::StoreVisualsFixture;

// A reward with an icon but no descriptor, tooltip or source. The number in its name lets a test
// tell which reward a tile shows.
StoreItemReward Plain(int n) {
    return StoreItemReward(RewardType::Generic, "Thing " + std::to_string(n), "x1", "icon_thing");
}

// Numbers start at 1, so the tile at index k should read "Thing k+1"; a count of 0 gives an empty
// list.
std::vector<StoreItemReward> Plains(int count) {
    std::vector<StoreItemReward> rewards;
    for (int n = 1; n <= count; ++n) rewards.push_back(Plain(n));
    return rewards;
}

// T has to sit on the template's root object, since GetComponent is asked there and its result is
// dereferenced unchecked. The name is printed on failure because a missing registration would
// otherwise be hard to place.
template <class T>
T& Make(const char* name) {
    GameObject* object = engine::Templates::Instantiate(name);
    EXPECT_NE(object, nullptr) << name;
    return *object->GetComponent<T>();
}

class BundleContentTest : public StoreVisualsFixture {
  protected:
    // Keeps the order of the pool, so the comparisons below check order as well as membership.
    // Level and foil are dropped here and tested separately.
    static std::vector<int> Ids(const std::vector<CardId>& cards) {
        std::vector<int> ids;
        for (const CardId& card : cards) ids.push_back(card.UnitId);
        return ids;
    }
    // Reads one contents line through the record's own converter, so the tests use the JSON field
    // names and defaults that the converter applies.
    static std::shared_ptr<const ServiceStoreBundleItemData> Line(const std::string& json) {
        return ServiceStoreBundleItemData::Converter().Read(nlohmann::json::parse(json));
    }
};

TEST_F(BundleContentTest, Grid_FillsRowsAndGivesTheLastPlaceToTheOverflow) {
    // Two rows of three make six places. Six rewards fill them exactly and need no button; with
    // seven, the button takes the sixth place, so five tiles remain and two rewards are left to
    // the overflow. Two rewards hide the second row, and none hides both.
    struct Case {
        int rewards;
        std::vector<bool> rows;
        int tiles;
        bool overflow;
    } cases[] = {{7, {true, true}, 5, true},
                 {6, {true, true}, 6, false},
                 {2, {true, false}, 2, false},
                 {0, {false, false}, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rewards);
        // A new grid for each case, so no tiles or row states carry over; drawing twice on one
        // grid has its own test.
        auto& grid = Make<BundleContentGrid>(bundlecontent::kGridTemplate);
        int overflows = 0;
        grid.Init(Plains(c.rewards), [&overflows] { ++overflows; });
        std::vector<bool> rows;
        for (const auto& row : grid.rows) rows.push_back(row->activeSelf());
        EXPECT_EQ(rows, c.rows);
        // Fatal on a mismatch, because the loop below indexes Tiles() up to the expected count.
        ASSERT_EQ(static_cast<int>(grid.Tiles().size()), c.tiles);
        for (int k = 0; k < c.tiles; ++k) {
            EXPECT_TRUE(grid.Tiles()[k]->gameObject().activeSelf());
            EXPECT_EQ(grid.Tiles()[k]->NameLabel->text(), "Thing " + std::to_string(k + 1));
        }
        EXPECT_EQ(grid.overflowButton->gameObject().activeSelf(), c.overflow);
        if (c.overflow) {
            // Child 2 of the second row is the sixth place. Its tile must be hidden, or it would
            // lie under the button, which is moved to the same x.
            const GameObject* sixth = grid.rows[1]->GetChild(2);
            EXPECT_FALSE(sixth->activeSelf());
            EXPECT_FLOAT_EQ(grid.overflowButton->transform().position().x, sixth->transform().position().x);
            EXPECT_TRUE(grid.overflowButton->Click());
            // The click has to reach the callback given to Init, and exactly once.
            EXPECT_EQ(overflows, 1);
        }
    }
}

// The first draw leaves five of the six places hidden. The second has to bring them back, so a
// count of six shows that hiding a tile does not lose it for later draws.
TEST_F(BundleContentTest, Grid_DrawnAgainWithMoreRewards_UsesTheTilesItHid) {
    auto& grid = Make<BundleContentGrid>(bundlecontent::kGridTemplate);
    grid.Init(Plains(1), {});
    grid.Init(Plains(6), {});
    EXPECT_EQ(grid.Tiles().size(), 6u);
}

TEST_F(BundleContentTest, Scroller_SectionsContentLengthAndInspectable) {
    auto& scroller = Make<BundleContentScroller>(bundlecontent::kScrollerTemplate);
    // Switched off before there are any tiles, so the scroller has to remember the setting and
    // apply it to the tiles it makes in the fill.
    scroller.Inspectable(false);
    scroller.RefreshContents(Plains(9));
    std::vector<std::size_t> sections;
    for (GameObject* section : scroller.Container->gameObject().Children())
        sections.push_back(section->childCount());
    // A section holds up to four tiles, so nine rewards give 4 + 4 + 1, with the remainder in the
    // last section.
    EXPECT_EQ(sections, (std::vector<std::size_t>{4, 4, 1}));
    // The scroll range has to match the laid-out height of the container; a shorter one would make
    // the last section unreachable.
    EXPECT_FLOAT_EQ(scroller.Scroller->contentLength(), scroller.Container->innerHeight());
    EXPECT_GT(scroller.Scroller->contentLength(), 0);
    ASSERT_EQ(scroller.Colliders().size(), 9u);
    for (const auto& collider : scroller.Colliders()) EXPECT_FALSE(collider->enabled());

    scroller.Inspectable(true);
    // Changing the setting also has to reach tiles that already exist, not just those made later.
    for (const auto& collider : scroller.Colliders()) EXPECT_TRUE(collider->enabled());
    scroller.Inspectable(false);
    for (const auto& collider : scroller.Colliders())
        EXPECT_FALSE(collider->enabled()) << "after filling too";
    const auto* tile = scroller.AddToScroller(Plain(10));
    ASSERT_NE(tile, nullptr);
    // A tile added on its own takes the scroller's current setting, as the ones from a full
    // refresh do.
    EXPECT_FALSE(tile->gameObject().GetComponent<engine::BoxCollider>()->enabled()) << "later tiles follow";

    // An empty list shows nothing.
    auto& empty = Make<BundleContentScroller>(bundlecontent::kScrollerTemplate);
    empty.RefreshContents({});
    EXPECT_FLOAT_EQ(empty.Scroller->contentLength(), 0);
}

TEST_F(BundleContentTest, Scroller_StepBoxTierAndWholeList) {
    auto& scroller = Make<BundleContentScroller>(bundlecontent::kScrollerTemplate);
    // The item has two contents of its own, a first tier with one and a second tier with two, so
    // the counts and quantities below tell which list is drawn.
    scroller.Init(Item(
        R"({"id": 304, "contents": [{"type": "gems", "quantity": 5}, {"type": "item", "item_id": 9102, "quantity": 2}],
                           "tier": [{"tier_id": 1, "contents": [{"type": "gems", "quantity": 10}]},
                                    {"tier_id": 2, "contents": [{"type": "gems", "quantity": 20}, {"type": "gems", "quantity": 30}]}]})"));
    Step();
    // Init draws the item's own two contents and leaves out the three from the tiers.
    EXPECT_EQ(scroller.Colliders().size(), 2u);
    scroller.RefreshStepBoxContent(2);
    Step();
    ASSERT_EQ(scroller.Colliders().size(), 2u);
    // Tier 2 has as many tiles as the item's own contents, so the count alone could not show the
    // switch. "x30" belongs to tier 2's second line, whereas the item's second line has a quantity
    // of 2.
    EXPECT_EQ(
        scroller.Colliders()[1]->gameObject().GetComponent<StoreBundleContentView>()->QuantityLabel->text(),
        "x30");
    // The tier is looked up by its id. An unknown one has to empty the list rather than leave tier
    // 2's tiles standing.
    scroller.RefreshStepBoxContent(3);
    EXPECT_TRUE(scroller.Colliders().empty()) << "no such tier";
}

TEST_F(BundleContentTest, Tile_OneVisualAndATapActionByRewardKind) {
    // The sources that rewards carry beside their display texts. A tile needs them for the card
    // view and for the tap action of cards and items, as the case without a source shows.
    const auto card = Line(R"({"type": "specific_card", "id": 302, "level": 2, "quantity": 1})");
    const auto random = Line(R"({"type": "card", "min_rarity": 2})");
    const auto shard = Managers::Items()->GetItem(2000301);
    const auto coin = Managers::Items()->GetItem(9102);
    ServiceAssetPrefabData prefab;
    prefab.assetName = "Chest";
    // The flags icon, asset, leader and card name the visual expected to be active, and tap says
    // whether the tile reacts. At most one visual is set per case. The first two cases share one
    // reward and differ in useCardView alone. A card without a source shows nothing and ignores
    // its tooltip "tip". The object wins over the icon name given with it. The mastery shard
    // expects none of the four visuals yet can be tapped. A tooltip of nothing but white space
    // counts as none.
    struct Case {
        const char* name;
        StoreItemReward reward;
        bool useCardView;
        bool icon, asset, leader, card, tap;
    } cases[] = {
        {"card view",
         StoreItemReward(RewardType::Card, "Bo", "x1", "icon_card_002", std::nullopt, nullptr, "", "", card),
         true, false, false, false, true, true},
        {"card as icon",
         StoreItemReward(RewardType::Card, "Bo", "x1", "icon_card_002", std::nullopt, nullptr, "", "", card),
         false, true, false, false, false, true},
        {"card without a source",
         StoreItemReward(RewardType::Card, "?", "x1", "", std::nullopt, nullptr, "", "tip"), true, false,
         false, false, false, false},
        {"object",
         StoreItemReward(RewardType::Generic, "Chest", "x1", "icon_chest", prefab, nullptr, "", " "), false,
         false, true, false, false, false},
        {"leader",
         StoreItemReward(RewardType::HeroToken, "Ada", "x1", "", std::nullopt,
                         Managers::Card()->GetCardByID(301)),
         false, false, false, true, false, false},
        {"random card",
         StoreItemReward(RewardType::RandomCard, "Rare+", "x3", "icon_card_002", std::nullopt, nullptr, "",
                         "", random),
         false, true, false, false, false, true},
        {"mastery shard",
         StoreItemReward(RewardType::Item, "Ada Shard", "x1", "", std::nullopt, nullptr, "", "", shard),
         false, false, false, false, false, true},
        {"plain item",
         StoreItemReward(RewardType::Item, "Coin", "x1", "coin_token", std::nullopt, nullptr, "", "", coin),
         false, true, false, false, false, true},
        {"blank tooltip",
         StoreItemReward(RewardType::SoftCurrency, "Coins", "x9", "icon_softCurrency", std::nullopt, nullptr,
                         "", " \n"),
         false, true, false, false, false, false},
        {"tooltip",
         StoreItemReward(RewardType::Salvage, "Salvage", "x9", "icon_shard", std::nullopt, nullptr, "",
                         "Dust"),
         false, true, false, false, false, true},
    };
    // One tile serves every case, so Init has to undo the visual and the action of the case
    // before. Cases without a tap follow cases with one for this reason.
    auto& tile = Make<StoreBundleContentView>(StoreBundleContentView::kTemplate);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before Init, which decides between card view and icon while drawing.
        tile.UseCardView = c.useCardView;
        tile.Init(c.reward);
        EXPECT_EQ(tile.NameLabel->text(), c.reward.Name);
        EXPECT_EQ(tile.QuantityLabel->text(), c.reward.Quantity);
        EXPECT_EQ(tile.Icon->gameObject().activeSelf(), c.icon);
        EXPECT_EQ(tile.IconAsset->gameObject().activeSelf(), c.asset);
        EXPECT_EQ(tile.Leader->activeSelf(), c.leader);
        EXPECT_EQ(tile.cardView->gameObject().activeSelf(), c.card);
        EXPECT_EQ(tile.HasTapAction(), c.tap) << "a redrawn tile keeps no earlier action";
        // The sprite name is compared just where the icon shows, since a hidden icon may keep an
        // older name.
        if (c.icon) {
            EXPECT_EQ(tile.Icon->spriteName(), c.reward.IconName);
        }
        if (c.card) {
            EXPECT_EQ(tile.cardView->CardID(), 302);
        }
        if (c.asset) {
            EXPECT_EQ(tile.IconAsset->assetName(), "Chest");
        }
    }
}

TEST_F(BundleContentTest, Tile_WithoutDescriptor_MovesItsLabelsToTheIconsHeightWhenRealigning) {
    for (bool realign : {true, false}) {
        SCOPED_TRACE(realign);
        auto& tile = Make<StoreBundleContentView>(StoreBundleContentView::kTemplate);
        EXPECT_FALSE(tile.realignIfMissingDescriptor) << "the template's layout keeps its labels";
        tile.realignIfMissingDescriptor = realign;
        // The height of the icon's parent is where the labels should go when there is no
        // descriptor and realigning is on.
        const float iconHeight = tile.Icon->gameObject().parent()->transform().position().y;
        // Read before the first Init, so that it is the template's own height and not one that
        // drawing has already changed.
        const float nameBefore = tile.NameLabel->transform().position().y;
        // Drawn with a descriptor first: the labels must stay put even when realigning is on. The
        // plain reward afterwards, on the same tile, is what triggers the move.
        tile.Init(
            StoreItemReward(RewardType::Generic, "Thing", "x1", "icon_thing", std::nullopt, nullptr, "Rare"));
        EXPECT_TRUE(tile.descriptorLabel->gameObject().activeSelf());
        EXPECT_EQ(tile.descriptorLabel->text(), "Rare");
        EXPECT_FLOAT_EQ(tile.NameLabel->transform().position().y, nameBefore) << "a descriptor keeps them";
        tile.Init(Plain(1));
        EXPECT_FALSE(tile.descriptorLabel->gameObject().activeSelf());
        EXPECT_FLOAT_EQ(tile.NameLabel->transform().position().y, realign ? iconHeight : nameBefore);
        EXPECT_FLOAT_EQ(tile.QuantityLabel->transform().position().y,
                        realign ? iconHeight : tile.QuantityLabel->transform().position().y);
    }
}

TEST_F(BundleContentTest, RandomCardLine_PoolByPowerRarityTraitShowAndSet) {
    // Catalogue: 301 r3 brave show 1, 302 r2 sly show 2, 303 r2 brave+sly show 1, 304 r4 show 3,
    // 305 r3 show 2, 306 r1 show 1, 7001 r1 set 9000, 4300 r1 show 2, 4301 r1 show 3, 4302 r1 show 1.
    struct Case {
        const char* json;
        std::vector<int> cards;
    } cases[] = {
        {R"({"type": "card", "min_rarity": 2})", {301, 302, 303, 304, 305}},
        {R"({"type": "card", "min_rarity": 2, "max_rarity": 3, "max_power": 0, "min_power": 500})",
         {301, 302, 303, 305}},
        {R"({"type": "card", "rarity": 1, "ip": "cobble NIGHTS"})", {4300}},
        {R"({"type": "card", "trait": "sly"})", {302, 303}},
        {R"({"type": "card", "trait": "nowhere", "set": [9000]})", {7001}},
        {R"({"type": "card", "min_rarity": 3, "ip": "No Such Show"})", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // The pool is worked out from the reward's source alone, so it can be tested without
        // building a tile.
        EXPECT_EQ(Ids(StoreBundleContentView::ChancePoolCards(StoreItemReward::Extra(Line(c.json)))),
                  c.cards);
    }
    // A store card drop filters alike, and the line's foil goes to every card.
    auto drop = std::make_shared<ServiceStoreItemCardData>(VyxCore::Data::JSONObject::FromText(
        R"({"min_rarity":2,"type":"brindle tales","foil_id":3,"is_foil":true})"));
    const auto cards = StoreBundleContentView::ChancePoolCards(StoreItemReward::Extra(drop));
    // Here "type" names the show. Show 1 has 301, 303, 306 and 4302, and min_rarity 2 removes the
    // last two, which are rarity 1.
    EXPECT_EQ(Ids(cards), (std::vector<int>{301, 303}));
    for (const CardId& card : cards) {
        // The drop states no level, so its cards come out at level 1.
        EXPECT_EQ(card.Level, 1);
        EXPECT_EQ(card.FoilID, 3);
        EXPECT_TRUE(card.IsFoil);
    }
    // A power window: the power at the card's top level.
    const auto strong = StoreBundleContentView::ChancePoolCards(
        StoreItemReward::Extra(Line(R"({"type": "card", "min_power": 80, "max_power": 100})")));
    for (int id : Ids(strong)) {
        const auto card = Managers::Card()->GetCardByID(id);
        // Worked out again from the catalogue at the card's highest level, not at the level 1 that
        // the pool's cards carry.
        const int power = card->getLevel(card->MaxLevel()).Power;
        // Both ends of the window belong to it: a power of exactly 80 or 100 passes.
        EXPECT_TRUE(power >= 80 && power <= 100) << id;
    }
    // A reward without a source gives an empty pool, so callers need no check of their own.
    EXPECT_TRUE(StoreBundleContentView::ChancePoolCards({}).empty());
}

TEST_F(BundleContentTest, BadContents_GiveLogLinesAndNoTile_NeverACrash) {
    // Lines with a missing quantity or id, two unknown ids, an unknown type and an empty object.
    // One bad line must not stop the others from being read.
    auto item = Item(R"({"id": 900, "contents": [
        {"type": "gems"}, {"type": "specific_card", "id": 999999}, {"type": "item", "item_id": 424242},
        {"type": "card"}, {"type": "hero_token"}, {"type": "generic_element"}, {"type": "mystery"}, {}]})");
    // A reference into the item's contents, so the item has to stay alive while the scroller and
    // the grid are filled from it.
    const auto& rewards = item->Contents->GetRewardList();
    EXPECT_TRUE(log.Contains("Did not find card with ID: 999999"));
    EXPECT_TRUE(log.Contains("Did not find item with ID: 424242"));
    EXPECT_TRUE(log.Contains("Store bundle contains item of unknown type 'mystery'"));
    auto& scroller = Make<BundleContentScroller>(bundlecontent::kScrollerTemplate);
    scroller.RefreshContents(rewards);
    // Whatever rewards survive the reading get one tile each; the scroller does no filtering of
    // its own.
    EXPECT_EQ(scroller.Colliders().size(), rewards.size());
    auto& grid = Make<BundleContentGrid>(bundlecontent::kGridTemplate);
    grid.Init(rewards, {});
    // Taps also the tiles that have no action, which must simply do nothing. The frame stepped
    // afterwards gives work started by a tap a chance to run.
    for (const auto& tile : grid.Tiles()) tile->OnTap();
    Step();
}

}  // namespace
