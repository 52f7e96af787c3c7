// The store item tiles of each server format: the contents lists of a step box at its tier and of
// a plain bundle, the grid's overflow that buys, the VIP tier's rewards and the default tile for
// the formats it draws.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "StorePopupsFixture.h"
#include "campaign/AchievementManager.h"
#include "campaign/MegaQuestChaseRewardsView.h"
#include "rewards/ItemView.h"
#include "cardviews/CardCycler.h"
#include "records/StoreOfferContents.h"
#include "cardviews/CardView.h"
#include "records/IBattlegroundEffectCatalog.h"
#include "records/ILimitedTimeEvents.h"
#include "records/ServiceCombatBattlegroundEffectData.h"
#include "records/ServiceEventData.h"
#include "net/JSONObject.h"
#include "net/JsonConverter.h"
#include "store/BundleContentGrid.h"
#include "store/BundleContentScroller.h"
#include "store/ShopItemViewVariants.h"
#include "store/StoreBundleContentView.h"
#include "store/VIPRankPopup.h"

namespace {

using storepopupstest::StorePopupsFixture;

// Three tiers of gems, 10 per tier number; tier 2 also a card.
nlohmann::json StepBox(int current) {
    // StepBox lists its three tiers whole and names one as current, so a view that read the wrong
    // tier would show another gem count: 10, 20 or 30.
    nlohmann::json box = nlohmann::json::parse(
        R"({"id": 950, "name": "Step Box", "desc": "Steps", "hc_cost": 100, "step_box_id": 7, "max_tier": 3})");
    box["current_tier"] = current;
    for (int t = 1; t <= 3; ++t) {
        // The extra pair of braces around the reward makes "contents" an array holding one object.
        // Without it the value would be a plain object and the push_back for tier 2 would have no
        // list to add to.
        nlohmann::json tier = {{"tier_id", t}, {"hc_cost", 100 * t}, {"contents", {{{"type", "gems"}, {"quantity", 10 * t}}}}};
        if (t == 2) tier["contents"].push_back({{"type", "specific_card"}, {"id", 301}, {"quantity", 1}});
        // The box has no "tier" key before the loop. The first pass creates it as null, and
        // push_back turns a null value into an array, so the tiers end up in the order 1, 2, 3.
        box["tier"].push_back(tier);
    }
    return box;
}

// Shared base of the tile tests. Make builds a tile of a chosen format from item JSON, and the two
// static helpers read the content tiles under it, one counting hidden tiles too and the other
// reading just the active ones.
class ShopItemViewVariantsTest : public StorePopupsFixture {
  protected:
    // The item comes by value because the format is written into it, so one JSON object can be
    // built in several formats. The result is null when the tile could not be made, which the
    // failure tests rely on.
    ShopItemView* Make(nlohmann::json item, const char* format) {
        item["shop_format"] = format;
        return shopitemviews::Make(Item(item.dump()), navigation, nullptr);
    }
    // How many content tiles the object holds, shown or not.
    static std::size_t TileCount(const engine::GameObject& object) {
        return object.GetComponentsInChildren<StoreBundleContentView>(true).size();
    }
    // Joins the labels of the active tiles in the order the search finds them, each closed by a
    // semicolon, so one string checks both amounts and order: 7 gems and 100 coins read
    // "x7;x100;". A tile without a quantity label adds nothing.
    static std::string Quantities(const engine::GameObject& object) {
        std::string out;
        for (auto* tile : object.GetComponentsInChildren<StoreBundleContentView>(false))
            if (tile->QuantityLabel) out += tile->QuantityLabel->text() + ";";
        return out;
    }
};

// Builds the same item once per format and checks the class of the tile that comes back, so the
// test fails if a format is wired to the wrong class.
TEST_F(ShopItemViewVariantsTest, EachFormat_MakesItsOwnTile_TheOthersTheDefaultOne) {
    struct Case {
        const char* format;
        // A plain function pointer is enough here because the lambdas below capture nothing.
        bool (*is)(ShopItemView*);
    };
    // The default row compares typeid, since a cast to the base class would also succeed for a
    // variant. The other rows use dynamic_cast, which gives null when the tile is of another
    // class.
    const Case cases[] = {
        {"Default", [](ShopItemView* v) { return typeid(*v) == typeid(ShopItemView); }},
        {"NoDescription", [](ShopItemView* v) { return dynamic_cast<ShopItemViewNoDescription*>(v) != nullptr; }},
        {"Expanded", [](ShopItemView* v) { return dynamic_cast<ShopItemViewExpanded*>(v) != nullptr; }},
        {"RewardGrid", [](ShopItemView* v) { return dynamic_cast<ShopItemViewRewardGrid*>(v) != nullptr; }},
        {"RewardList", [](ShopItemView* v) { return dynamic_cast<ShopItemViewRewardList*>(v) != nullptr; }},
        {"VIP", [](ShopItemView* v) { return dynamic_cast<ShopItemViewVIPPass*>(v) != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        ShopItemView* view = Make({{"id", 20}, {"name", "Tile"}, {"desc", "Words"}, {"hc_cost", 5}, {"gold", 100}}, c.format);
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(c.is(view));
        EXPECT_EQ(view->ItemNameText->text(), "Tile");
        // The item carries a description in each case, so a null label comes from the format and
        // not from missing text.
        EXPECT_EQ(view->ItemDescription != nullptr, std::string(c.format) == "Default");
    }
}

// Runs both list formats over a step box and a plain bundle. For the step box the list must hold
// the current tier alone, and for the bundle everything it contains.
TEST_F(ShopItemViewVariantsTest, ContentLists_ShowTheStepBoxTier_OrTheWholeRewardList) {
    // Three rewards of different kinds: coins, gems and one item entry. The quantity of 3 belongs
    // to a single entry, so it makes one tile and not three, and the expected count is 3 tiles in
    // all.
    const nlohmann::json bundle = {{"id", 21}, {"name", "Bundle"}, {"hc_cost", 5}, {"gold", 100}, {"hc", 7},
                                   {"item", {{{"id", 9102}, {"quantity", 3}}}}};
    for (const char* format : {"Expanded", "RewardList"}) {
        SCOPED_TRACE(format);
        ShopItemView* box = Make(StepBox(2), format);
        ASSERT_NE(box, nullptr);
        StepFrames(2);
        // Tier 2: 20 gems and the card.
        EXPECT_EQ(TileCount(box->gameObject()), 2u);
        // Only tier 2 has 20 gems (10 * 2). Tiers 1 and 3 would write 10 and 30, so this tells the
        // current tier from its neighbours where the tile count alone could not tell which gems
        // were listed.
        EXPECT_NE(Quantities(box->gameObject()).find("20"), std::string::npos);
        ShopItemView* plain = Make(bundle, format);
        ASSERT_NE(plain, nullptr);
        StepFrames(2);
        EXPECT_EQ(TileCount(plain->gameObject()), 3u);
    }
}

// Two rows of four give eight places. Nine rewards do not fit, so the last place goes to the
// overflow button and seven rewards remain visible.
TEST_F(ShopItemViewVariantsTest, RewardGrid_NineRewardsOnTwoRowsOfFour_ShowSevenAndTheOverflowThatBuys) {
    nlohmann::json items = nlohmann::json::array();
    // Seven item entries, which with the gold and the gems of the item below make the nine
    // rewards.
    for (int id : {9100, 9101, 9102, 9103, 2000301, 2000302, 2000303}) items.push_back({{"id", id}, {"quantity", 1}});
    auto* view = dynamic_cast<ShopItemViewRewardGrid*>(
        Make({{"id", 22}, {"name", "Nine"}, {"hc_cost", 5}, {"gold", 100}, {"hc", 7}, {"item", items}}, "RewardGrid"));
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->contentsGrid, nullptr);
    StepFrames(1);
    std::size_t shown = 0;
    // Counts only tiles that exist and are active, so an empty handle or a tile hidden to make
    // room for the overflow is not taken as shown.
    for (const auto& tile : view->contentsGrid->Tiles())
        if (tile && tile->gameObject().activeSelf()) ++shown;
    EXPECT_EQ(shown, 7u);
    ASSERT_NE(view->contentsGrid->overflowButton, nullptr);
    EXPECT_TRUE(view->contentsGrid->overflowButton->gameObject().activeSelf());
    // Three outcomes can be told apart: 0 means the callback never ran, -1 that it ran without an
    // item, and 22 that it ran with the item of this tile.
    int bought = 0;
    view->OnBuyClick = [&bought](std::shared_ptr<ServiceStoreItemData> item) { bought = item ? item->ItemID : -1; };
    // Calls the overflow handler directly instead of simulating a tap, so the check covers the
    // path from the grid to the tile's OnBuyClick and leaves the button's own input out.
    view->contentsGrid->OnOverflow();
    EXPECT_EQ(bought, 22);
}

// The rank picks the entry of the boost list, counted from 1, with rank 0 treated as rank 1.
// Within the tier the rewards that need activation come first, and a rank beyond the list shows
// nothing.
TEST_F(ShopItemViewVariantsTest, VIPPass_ShowsTheRankTiersRewards_ActiveOnesFirst_TierOneAtRankZero) {
    // The second tier has four rewards, one more than the tile has views, and lists the passive
    // ones first. So it tests the reordering and the cut at three together.
    Dispatch(R"({"vip_boost_ranks": [
        {"points_required": 0, "reward": [{"desc": "p1"}, {"desc": "a1", "activation_required": 1}]},
        {"points_required": 100, "reward": [{"desc": "p2"}, {"desc": "q2"}, {"desc": "a2", "activation_required": 1},
                                             {"desc": "b2", "activation_required": 1}]}]})");
    struct Case {
        int rank;
        std::vector<std::string> shown;
    };
    // Rank 2 traced: a2 and b2 move to the front, p2 takes the third view and q2 has none left.
    // Rank 5 has no entry in a list of two, so all three views stay hidden.
    const Case cases[] = {{0, {"a1", "p1"}}, {1, {"a1", "p1"}}, {2, {"a2", "b2", "p2"}}, {5, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        Dispatch(R"({"user_vip_data": {"vip_active": true, "vip_rank": )" + std::to_string(c.rank) + "}}");
        // A new tile is made after each dispatch, so each case is built with the rank it has just
        // set.
        auto* view = dynamic_cast<ShopItemViewVIPPass*>(Make({{"id", 23}, {"name", "VIP"}, {"hc_cost", 5}}, "VIP"));
        ASSERT_NE(view, nullptr);
        // The number of views stays at 3 whatever the tier holds; unused ones are switched off,
        // not removed. That is why the loop below filters by activeSelf.
        ASSERT_EQ(view->rewardViews.size(), 3u);
        std::vector<std::string> shown;
        for (const auto& reward : view->rewardViews)
            if (reward->gameObject().activeSelf()) shown.push_back(reward->_descriptionText->text());
        EXPECT_EQ(shown, c.shown);
        // Styled as a tier other than the player's own.
        if (!c.shown.empty()) {
            // In the cases that show something the first view holds an activation reward (a1 or
            // a2), so the sprite looked for is the one for active rewards in its "off" form.
            EXPECT_EQ(view->rewardViews[0]->_backgroundPanel->spriteName(), "vip_reward_active_off");
        }
    }
}

// The events in force and the effect catalogue, as the events and battle managers give them.
class EventsInForce : public ILimitedTimeEvents {
  public:
    // Public so that a test can replace the lists between tiles. The remaining overrides answer
    // with empty or zero values, because these tests work through the two lists only.
    std::vector<std::shared_ptr<const ServiceEventData>> active, upcoming;
    std::vector<int> WatchedAnnouncements() const override { return {}; }
    void MarkAnnouncementWatched(int) override {}
    std::optional<int> ActiveEventForMegaQuest(int) const override { return std::nullopt; }
    int EventTimeLeft(int) const override { return 0; }
    std::vector<std::shared_ptr<const ServiceEventData>> ActiveEventList() const override { return active; }
    std::vector<std::shared_ptr<const ServiceEventData>> UpcomingEventList() const override { return upcoming; }
};

// Looks effects up in a map the test fills. An id without a record gives null, which is how the
// test below reaches an event whose effect is unknown.
class EffectCatalogue : public IBattlegroundEffectCatalog {
  public:
    std::map<int, std::shared_ptr<const ServiceCombatBattlegroundEffectData>> byID;
    std::shared_ptr<const ServiceCombatBattlegroundEffectData> GetBattlegroundEffect(int id) const override {
        auto it = byID.find(id);
        return it != byID.end() ? it->second : nullptr;
    }
    std::vector<std::shared_ptr<const ServiceCombatBattlegroundEffectData>> BattleEffectsInForce() const override {
        return {};
    }
};

// Builds an event through the same record class the game uses. It lasts 100000 seconds from its
// start, so an event begun shortly before the fixture's clock time is still running. A storeItem
// of 0 matches none of the items sold in these tests.
std::shared_ptr<const ServiceEventData> Event(int id, std::int64_t start, int storeItem, int effect) {
    nlohmann::json json = {{"id", id}, {"name", "Event " + std::to_string(id)}, {"type", 2}, {"start_time", start},
                           {"end_time", start + 100000}, {"store_item", storeItem}, {"effect", {{"id", effect}}}};
    return std::make_shared<ServiceEventData>(VyxCore::Data::JSONObject::FromText(json.dump()));
}

std::shared_ptr<const ServiceCombatBattlegroundEffectData> Effect(int id, const std::string& description) {
    nlohmann::json json = {{"id", id}, {"name", "Effect"}, {"desc", description}};
    return std::make_shared<ServiceCombatBattlegroundEffectData>(VyxCore::Data::JSONObject::FromText(json.dump()));
}

// Adds a fixed clock, a list of events and an effect catalogue to the tile tests, so a test
// decides exactly which event a BGE tile can find.
class ShopItemViewEventsTest : public ShopItemViewVariantsTest {
  protected:
    void SetUp() override {
        ShopItemViewVariantsTest::SetUp();
        SetClock(kNow);
        // The registries receive the addresses of fixture members, not copies. A test can
        // therefore change events.active later and the next tile sees it, and the same goes for
        // filling byID after the catalogue is registered.
        ILimitedTimeEvents::SetCurrent(&events);
        IBattlegroundEffectCatalog::SetCurrent(&effects);
        effects.byID = {{12, Effect(12, "Fog rolls in")}, {13, Effect(13, "Gears turn")}, {14, Effect(14, "Ash falls")}};
    }
    void TearDown() override {
        // Both pointers are cleared before the base teardown, because the members they point to
        // die with the fixture and a later test would otherwise reach a destroyed object.
        ILimitedTimeEvents::SetCurrent(nullptr);
        IBattlegroundEffectCatalog::SetCurrent(nullptr);
        ShopItemViewVariantsTest::TearDown();
    }
    static constexpr std::int64_t kNow = 1767225600;
    EventsInForce events;
    EffectCatalogue effects;
};

// ChooseEvent is static, so the choice is tested with an item id alone and no tile is built. The
// candidates are the active events plus the upcoming ones whose start has already passed.
TEST_F(ShopItemViewEventsTest, BGE_PrefersAnEventNotSellingThisItem_ThenTheEarliestStart) {
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<const ServiceEventData>> active, upcoming;
        // Row by row: event 2 wins although it began 40 seconds after event 1, since event 1 sells
        // item 40 itself. With both selling it, the start at kNow - 50 beats kNow - 10. Event 6
        // sells another item but starts 10 seconds ahead, so event 5 stays. Events 7 and 8 tie and
        // the first listed wins.
        int event;  // 0: none, the tile is not made
    } cases[] = {
        {"the started upcoming event sells another item", {Event(1, kNow - 50, 40, 12)}, {Event(2, kNow - 10, 99, 13)}, 2},
        {"both sell this item: the earlier", {Event(3, kNow - 10, 40, 12), Event(4, kNow - 50, 40, 13)}, {}, 4},
        {"an upcoming event not started yet is no candidate", {Event(5, kNow - 10, 40, 12)}, {Event(6, kNow + 10, 99, 13)}, 5},
        {"equal starts keep the list order", {Event(7, kNow - 10, 0, 14), Event(8, kNow - 10, 0, 12)}, {}, 7},
        {"no event", {}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.active = c.active;
        events.upcoming = c.upcoming;
        const auto chosen = ShopItemViewBGE::ChooseEvent(40);
        // A null choice is written as 0, which no event in the table uses as its id.
        EXPECT_EQ(chosen ? chosen->EventID : 0, c.event);
    }
}

// One item is built three times under different events: with a known effect, with no event, and
// with an event whose effect has no record. Only the first gives a tile.
TEST_F(ShopItemViewEventsTest, BGE_ShowsTheEffect_DropsCardsFromTheGrid_AndFailsWithoutAnEventOrItsEffect) {
    const nlohmann::json item = {{"id", 40},
                                 {"name", "Fog Pack"},
                                 {"hc_cost", 5},
                                 {"hc", 7},
                                 {"gold", 100},
                                 {"cards", {{"card", {{{"id", 301}, {"level", 1}}, {{"id", 302}, {"level", 1}}}}}}};
    // Effect 13 is neither the first nor the last in the catalogue, so the description checked
    // below must come from looking up the event's own effect.
    events.active = {Event(1, kNow - 50, 0, 13)};
    auto* view = dynamic_cast<ShopItemViewBGE*>(Make(item, "BGE"));
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->Effect());
    EXPECT_EQ(view->Effect()->EffectID, 13);
    EXPECT_EQ(view->effectDescription->text(), "Gears turn");
    StepFrames(1);
    // Gems and coins in the grid; the cards only in the cycler.
    EXPECT_EQ(Quantities(view->contentsGrid->gameObject()), "x7;x100;");
    ASSERT_FALSE(view->cardCycler->_cardViews.empty());
    ASSERT_TRUE(view->cardCycler->_cardViews[0]->Model());
    // Either card may be in front, so the test does not fix the order in which the cycler places
    // them.
    EXPECT_TRUE(view->cardCycler->_cardViews[0]->Model()->ID == 301 || view->cardCycler->_cardViews[0]->Model()->ID == 302);

    struct Failure {
        const char* name;
        // The catalogue holds 12, 13 and 14, so effect 77 finds no record even though the event
        // itself is in force.
        std::vector<std::shared_ptr<const ServiceEventData>> active;
    } failures[] = {{"no event", {}}, {"no record of its effect", {Event(2, kNow - 50, 0, 77)}}};
    for (const Failure& f : failures) {
        SCOPED_TRACE(f.name);
        // Cleared on each pass, since both failures log the same message for item 40 and the first
        // would otherwise satisfy the check of the second.
        log.Clear();
        events.active = f.active;
        EXPECT_EQ(Make(item, "BGE"), nullptr);
        EXPECT_TRUE(log.Contains("Exception when instantiating store item 40. Message: "));
    }
}

// Registers an achievement manager that can be given a mega quest, which the Megaquest tile needs.
// No quest runs after SetUp; a test starts one with RunMegaQuest or with its own data.
class ShopItemViewMegaQuestTest : public ShopItemViewVariantsTest {
  protected:
    void SetUp() override {
        ShopItemViewVariantsTest::SetUp();
        engine::GameObject& object = engine::GameObject::Create("Quests");
        quests = &object.AddComponent<AchievementManager>();
        Managers::SetAchievement(quests, quests->Watch());
        // The fixture's items and the one the instant tiles never show.
        nlohmann::json items = nlohmann::json::parse(storevisualstest::kItems);
        // Item 219 gets a record here, so when its tile is absent the cause is the rule that skips
        // it and not an unknown item.
        items["item_data"].push_back({{"id", 219}, {"name", "Quest Skip"}});
        Dispatch(items.dump());
    }
    void TearDown() override {
        Managers::SetAchievement(nullptr, {});
        ShopItemViewVariantsTest::TearDown();
    }
    // Starts one quest with two free and two premium milestones, the premium ones both giving
    // cards. Tests that need an item among the premium rewards dispatch their own quest instead.
    void RunMegaQuest() {
        DispatchToQuests(R"({"user_mega_quest": [{"id": 7, "name": "Season", "end_time": 1900000000,
            "points_item_id": 9102, "premium_pass_active": false, "total_points_item": false, "milestone_progress": 1,
            "premium_milestone_progress": 0,
            "milestones": [{"number": 1, "points_req": 0, "item_id": 9100}, {"number": 2, "points_req": 100, "reward_quantity": 5}],
            "premium_milestones": [{"number": 1, "points_req": 0, "card_id": 303, "card_level": 1},
                                   {"number": 2, "points_req": 100, "card_id": 302, "card_level": 2}]}]})");
    }
    // Hands the response straight to the achievement manager. Parsing and dumping the text first
    // removes the line breaks of the raw literals and throws on a malformed one, so a typing error
    // does not pass as an empty quest.
    void DispatchToQuests(const std::string& json) {
        JsonConverterSetup::RegisterCustomConverters();
        quests->OnAPIResponse(*VyxCore::Data::JSONObject::FromText(nlohmann::json::parse(json).dump(), false));
    }
    AchievementManager* quests = nullptr;
};

// Of the five rewards, card 304 goes to its own card view and item 219 is dropped. The gems and
// the two other items fill the three reward tiles in the order listed.
TEST_F(ShopItemViewMegaQuestTest, InstantTiles_SkipCardsAndItem219_InTheirOrder) {
    RunMegaQuest();
    // A card, item 219, gems and two items.
    const nlohmann::json item = {{"id", 41},
                                 {"name", "Season Boost"},
                                 {"hc_cost", 5},
                                 {"hc", 30},
                                 {"cards", {{"card", {{{"id", 304}, {"level", 1}}}}}},
                                 {"item", {{{"id", 219}, {"quantity", 1}}, {{"id", 9102}, {"quantity", 2}}, {{"id", 9103}, {"quantity", 4}}}},
                                 {"chase_milestones", {1}}};
    auto* view = dynamic_cast<ShopItemViewMegaQuest*>(Make(item, "Megaquest"));
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->instantCard, nullptr);
    EXPECT_TRUE(view->instantCard->gameObject().activeSelf());
    ASSERT_TRUE(view->instantCard->Model());
    EXPECT_EQ(view->instantCard->Model()->ID, 304);
    ASSERT_EQ(view->instantRewards.size(), 3u);
    std::vector<std::string> tiles;
    for (const auto& tile : view->instantRewards) tiles.push_back(tile->QuantityLabel->text());
    EXPECT_EQ(tiles, (std::vector<std::string>{"x30", "x2", "x4"}));

    // The table of what the instant tiles take.
    auto all = Item(item.dump());
    // Applies the filter to the full reward list without a tile, so a mistake in the filter can be
    // told from one in the layout.
    const auto kept = ShopItemViewMegaQuest::InstantRewards(all->Contents->GetRewardList());
    for (const StoreItemReward& reward : kept) {
        EXPECT_NE(reward.Type, RewardType::Card);
        EXPECT_NE(reward.Name, "Quest Skip");
    }
    EXPECT_EQ(kept.size(), 3u);
}

// The item's chase milestones count from 0: index m is the premium milestone numbered m + 1.
TEST_F(ShopItemViewMegaQuestTest, ChaseMilestones_IndexFromZeroNamesThePremiumMilestoneOneHigher) {
    // The two premium milestones differ in kind on purpose: number 1 gives item 9103 and number 2
    // gives a card. Which one the index picked then shows in the model of the slot.
    DispatchToQuests(R"({"user_mega_quest": [{"id": 7, "name": "Season", "end_time": 1900000000,
        "points_item_id": 9102, "premium_pass_active": false, "milestone_progress": 1, "premium_milestone_progress": 0,
        "milestones": [{"number": 1, "points_req": 0, "item_id": 9100}],
        "premium_milestones": [{"number": 1, "points_req": 0, "item_id": 9103, "reward_quantity": 4},
                               {"number": 2, "points_req": 100, "card_id": 302, "card_level": 2}]}]})");
    const nlohmann::json item = {{"id", 44}, {"name", "Season Boost"}, {"hc_cost", 5}, {"hc", 3},
                                 {"cards", {{"card", {{{"id", 304}, {"level", 1}}}}}},
                                 {"chase_milestones", {0}}};
    log.Clear();
    auto* view = dynamic_cast<ShopItemViewMegaQuest*>(Make(item, "Megaquest"));
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->chaseRewards, nullptr);
    ASSERT_FALSE(view->chaseRewards->_chaseRewards.empty());
    ItemView* slot = view->chaseRewards->_chaseRewards[0].get();
    ASSERT_NE(slot, nullptr);
    EXPECT_TRUE(slot->gameObject().activeSelf());
    ASSERT_TRUE(slot->model());
    EXPECT_EQ(slot->model()->ItemID, 9103);
    EXPECT_FALSE(log.Contains("Item not found")) << "milestone 2 (a card) is not taken for an item";
}

// The order of the steps matters: the first failure needs a state in which no quest runs, so it
// comes before RunMegaQuest. The later steps then fail or succeed because of the card alone.
TEST_F(ShopItemViewMegaQuestTest, Failures_NoInstantCardOrNoMegaQuest_DropTheTile_AnUnknownCardOnlyHidesItsView) {
    const nlohmann::json withCard = {{"id", 42}, {"name", "Pass"}, {"hc_cost", 5}, {"hc", 3},
                                     {"cards", {{"card", {{{"id", 301}, {"level", 1}}}}}}};
    log.Clear();
    EXPECT_EQ(Make(withCard, "Megaquest"), nullptr) << "no mega quest runs";
    EXPECT_TRUE(log.Contains("Exception when instantiating store item 42. Message: "));

    RunMegaQuest();
    log.Clear();
    EXPECT_EQ(Make({{"id", 43}, {"name", "Pass"}, {"hc_cost", 5}, {"hc", 3}}, "Megaquest"), nullptr);
    EXPECT_TRUE(log.Contains("MQ Store item 43 missing instant card. This is required"));
    EXPECT_TRUE(log.Contains("Exception when instantiating store item 43. Message: "));

    // Card 888 is listed in the offer but unknown to the game. That counts as having an instant
    // card, so the tile is made, its card view is hidden and the 3 gems still get their reward
    // tile.
    auto* unknown = dynamic_cast<ShopItemViewMegaQuest*>(
        Make({{"id", 44}, {"name", "Pass"}, {"hc_cost", 5}, {"hc", 3}, {"cards", {{"card", {{{"id", 888}, {"level", 1}}}}}}},
             "Megaquest"));
    ASSERT_NE(unknown, nullptr);
    EXPECT_FALSE(unknown->instantCard->gameObject().activeSelf());
    EXPECT_EQ(unknown->instantRewards[0]->QuantityLabel->text(), "x3");
}

}  // namespace
