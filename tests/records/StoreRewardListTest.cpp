/*
 * Checks how the contents of a store offer become the list of reward tiles shown for it. One node
 * of a JSON fixture is read both as the offer entry and as its contents, and the tiles built from
 * that are compared with literal tables. Names, icons and tooltips depend on a few cards, items
 * and a trait registered before each test. The tests cover a bundle, the naming of random cards,
 * an offer with its own currencies and drops, and hero tokens.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "records/ContentRecordsFixture.h"
#include "records/ServiceStoreItemData.h"
#include "records/StoreOfferContents.h"

namespace {

class StoreRewardListTest : public ContentRecordsTest {
  protected:
    // The base set-up runs first, then the lookup tables are filled, since tiles resolve ids
    // against them. Ids 404 and 999 are left out on purpose: the bundle test expects a log message
    // for each. Card 502 has no description, and the trait "unknown" used further down has no
    // entry here.
    void SetUp() override {
        ContentRecordsTest::SetUp();
        cards.byID[501] = content_test::MakeCard(R"({"id":501,"name":"Bob","desc":"A builder","rarity":3})");
        cards.byID[502] = content_test::MakeCard(R"({"id":502,"name":"Ann","rarity":2})");
        cards.byID[1234] = content_test::MakeCard(R"({"id":1234,"name":"Chief","rarity":4})");
        cards.traits["brave"] = "Brave";
        items.byID[212] = std::make_shared<ServiceItemData>(
            Node(R"({"id":212,"name":"Pass","desc":"Entry","icon":"icon_pass"})"));
    }
    // The index counts from zero within "store_items". The same node feeds both the entry and Map,
    // so the two views of an offer always agree.
    StoreOfferContents Read(std::size_t index) {
        const auto json = Fixture("store_contents.json")->GetField("store_items")->list()[index];
        ServiceStoreItemData entry(json);
        StoreOfferContents contents;
        contents.Map(json, entry);
        return contents;
    }
};

// One expected row per tile; an empty string means the tile must carry an empty text there, not
// that the field goes unchecked.
struct Tile {
    RewardType type;
    const char* name;
    const char* quantity;
    const char* icon;
    const char* tooltip;
};

// The sizes are compared with a fatal check so that the loop never indexes past the end of the
// shorter list. The scoped trace adds the tile's index to a failure.
void ExpectTiles(const std::vector<StoreItemReward>& tiles, const std::vector<Tile>& expected) {
    ASSERT_EQ(tiles.size(), expected.size());
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tiles[i].Type, expected[i].type);
        EXPECT_EQ(tiles[i].Name, expected[i].name);
        EXPECT_EQ(tiles[i].Quantity, expected[i].quantity);
        EXPECT_EQ(tiles[i].IconName, expected[i].icon);
        EXPECT_EQ(tiles[i].DefaultTooltip, expected[i].tooltip);
    }
}

TEST_F(StoreRewardListTest, Bundle_TilesInElementOrderWithNamesAndIcons) {
    // The capture has to exist before the offer is read, because messages may be written while
    // mapping as well as while building tiles.
    engine::LogCapture log;
    StoreOfferContents bundle = Read(1);
    const auto& tiles = bundle.GetRewardList();
    // Bundle contents win over the offer's own gems.
    ExpectTiles(tiles, {
                           {RewardType::HardCurrency, "Gems", "x500", "icon_hardCurrency", "Shiny"},
                           {RewardType::Card, "Lvl. 3 Bob foils", "x2", "icon_card_003_foil", ""},
                           {RewardType::Card, "Lvl. 1 Ann ", "", "icon_card_002_foiled", ""},
                           {RewardType::RandomCard, "Lvl. 1 r2 Brave Heroes card", "x1", "icon_card_002", ""},
                           {RewardType::RandomCard, "Lvl. 1 r2+  x2", "x3", "icon_card_002_foiled", ""},
                           {RewardType::RandomCard, "Lvl. 1 r4 ", "", "icon_card_004_foil", ""},
                           {RewardType::RandomCard, "Lvl. 1 r3 ", "", "icon_card_003", ""},
                           {RewardType::Item, "Pass", "x2", "icon_pass", "Pass x2 \n\nEntry"},
                           {RewardType::HeroToken, "Random Hero Token", "x1", "icon_herotokenmystery",
                            "Random Hero Token"},
                           {RewardType::HeroToken, "Bob", "x2", "", "Bob"},
                           {RewardType::Generic, "Energy", "x5", "icon_energy", "Energy x5 \n\nPlay more"},
                           {RewardType::Generic, "Sticker", "x1", "", "A sticker"},
                       });
    // A bundle item's descriptor is the item's name, whereas the same item in a plain offer gives
    // its description, "Entry".
    EXPECT_EQ(tiles[7].Descriptor, "Pass");
    ASSERT_TRUE(tiles[10].Prefab.has_value());
    EXPECT_EQ(tiles[10].Prefab->assetName, "icon_energy");
    EXPECT_EQ(tiles[10].Prefab->assetBundleID, 3);
    // A random token has no leader. The next tile does: card 1234, registered as "Chief" although
    // the tile reads "Bob", so the shown name is not that card's name.
    EXPECT_FALSE(tiles[8].Leader);
    ASSERT_TRUE(tiles[9].Leader);
    EXPECT_EQ(tiles[9].Leader->ID, 1234);
    EXPECT_TRUE(std::holds_alternative<std::shared_ptr<const ServiceItemData>>(tiles[7].ExtraData));
    // The element itself takes the default leader-token name.
    EXPECT_EQ(
        std::dynamic_pointer_cast<ServiceStoreBundleItemHeroTokenData>(bundle.BundleContents()[8])->Name,
        "Random Hero Token");

    // Bad entries are reported in the log and do not stop the build: the twelve tiles above still
    // come out.
    EXPECT_TRUE(log.Contains("Store bundle contains item of unknown type 'mystery'"));
    EXPECT_TRUE(log.Contains("Did not find item with ID: 999"));
    EXPECT_TRUE(log.Contains("Did not find card with ID: 404"));
    EXPECT_EQ(&bundle.GetRewardList(), &tiles);  // built once
}

// Covers how level, rarity, trait, ip and quantity combine into a random card's name. In these
// cases the closing noun appears only when an ip is given, and it follows quantity and foil: one
// gives "card", three foils give "foils".
TEST_F(StoreRewardListTest, Bundle_RandomCardFormatRules) {
    // Only the "or better" template is translated, so the second case alone starts with "L5" while
    // the others keep the built-in "Lvl. 1". There {0} becomes 5 and {1} becomes r2.
    Translate({{"Messages/Lvl. {0} {1}+ {2} {3} {4}", "L{0} {1} or better {2} {3} {4}"}});
    struct Case {
        const char* element;
        const char* name;
    };
    // A range of 2 to 4 takes the "or better" wording, but 4 to 5 reads as plain r4. A missing
    // level counts as 1, and a trait without a registered name is dropped from the text.
    for (const Case& c : {
             Case{R"({"type":"card","rarity":2,"ip":"Heroes"})", "Lvl. 1 r2 Heroes card"},
             Case{R"({"type":"card","min_rarity":2,"max_rarity":4,"ip":"Heroes","level":5})",
                  "L5 r2 or better Heroes card"},
             Case{R"({"type":"card","min_rarity":4,"max_rarity":5,"quantity":2})", "Lvl. 1 r4 "},
             Case{R"({"type":"card","rarity":1,"trait":"unknown","ip":"X","quantity":3,"is_foil":true})",
                  "Lvl. 1 r1 X foils"},
             Case{R"({"type":"card","rarity":3,"copies":1})", "Lvl. 1 r3 "},
         }) {
        SCOPED_TRACE(c.element);
        auto element = Plain<std::shared_ptr<ServiceStoreBundleItemData>>(c.element);
        // The conversion is static, so a single element can be tested without mapping a whole
        // offer.
        const auto tiles = StoreOfferContents::BundleContentToStoreItemRewards({element});
        ASSERT_EQ(tiles.size(), 1u);
        EXPECT_EQ(tiles[0].Name, c.name);
    }
}

TEST_F(StoreRewardListTest, Offer_CurrenciesTokensItemsThenCardDrops) {
    StoreOfferContents currency = Read(2);
    // Card 501 has rarity 3, which gives "icon_card_003", and its description becomes the tooltip.
    // Unlike in a bundle, random card names here have no level prefix, and their tooltip repeats
    // the name.
    ExpectTiles(currency.GetRewardList(),
                {
                    {RewardType::HardCurrency, "Gems", "x100", "icon_hardCurrency", "Gems"},
                    {RewardType::SoftCurrency, "Coins", "x250", "icon_softCurrency", "Coins"},
                    {RewardType::Salvage, "Salvage", "x30", "icon_shard", "Salvage"},
                    {RewardType::Item, "Pass", "x4", "icon_pass", "Pass x4 \n\nEntry"},
                    {RewardType::Card, "Lvl. 2 Bob cards", "x2", "icon_card_003", "A builder"},
                    {RewardType::RandomCard, "r2 or better Heroes foils", "x3", "icon_card_002_foil",
                     "r2 or better Heroes foils"},
                    {RewardType::RandomCard, "r4  card", "", "icon_card_004_foiled", "r4  card"},
                });
    EXPECT_EQ(currency.GetRewardList()[3].Descriptor, "Entry");

    StoreOfferContents box = Read(0);
    // A token whose leader cannot be found still yields a tile with its quantity, x3, but with
    // empty name, icon and tooltip.
    const auto tokens = box.GetHeroTokenRewards();
    ExpectTiles(tokens, {
                            {RewardType::HeroToken, "Any hero", "x1", "icon_herotokenmystery", "Any hero"},
                            {RewardType::HeroToken, "Bob", "x2", "", "Bob"},
                            {RewardType::HeroToken, "", "x3", "", ""},
                        });
    ASSERT_TRUE(tokens[1].Leader);
    EXPECT_FALSE(tokens[2].Leader);  // "abc" names no card
}

TEST_F(StoreRewardListTest, Offer_GemsAndBonusGemsBothShown) {
    ServiceStoreItemData entry;
    StoreOfferContents contents;
    // The entry is default-constructed, so both amounts come from the mapped node. They stay
    // separate tiles, x5 and x2, and are not added up to x7.
    contents.Map(Node(R"({"hc":5,"bonus_gems":2})"), entry);
    ExpectTiles(contents.GetCurrencyRewards(),
                {
                    {RewardType::HardCurrency, "Gems", "x5", "icon_hardCurrency", "Gems"},
                    {RewardType::HardCurrency, "Bonus Gems", "x2", "icon_hardCurrency", "Bonus Gems"},
                });
}

}  // namespace
