// The event views over the events manager's records: reward cells, tier rows, rank and points,
// the challenge bars and rows, the effect strip and the texts and positions they compute.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "records/ServiceEventData.h"
// The fixture reads the event records.
#include "EventsFixture.h"
#include "battle/BoardBadges.h"
#include "cardviews/CardView.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/UiButton.h"
#include "engine/UiPressFeedback.h"
#include "engine/UiSpriteView.h"
#include "events/ChallengeBars.h"
#include "events/EventEntries.h"
#include "events/EventRankViews.h"
#include "events/EventViewMath.h"
#include "records/Card.h"
#include "records/ICardCatalog.h"
#include "records/IItemCatalog.h"
#include "records/IStoreCatalog.h"
#include "records/ServiceChallengeData.h"
#include "records/ServiceItemData.h"
#include "records/ServiceStoreItemData.h"
#include "rewards/EventPointsDisplay.h"
#include "rewards/EventReward.h"
#include "rewards/RewardNeighbours.h"

namespace {

using eventstest::EventsManagerTest;
using engine::GameObject;

// Goes through the JSON conversion as a real record would. ID, name and rarity vary; the picture
// name follows from the ID, so card 101 has "unit_101", which the reward cells later show as their
// art.
std::shared_ptr<const Quobbly::Data::Card> MakeCard(int id, const char* name, int rarity) {
    nlohmann::json j = {{"id", id}, {"name", name}, {"rarity", rarity}, {"picture", "unit_" + std::to_string(id)},
                        {"type", 2}, {"health", 5}, {"attack", 1}};
    return std::make_shared<const Quobbly::Data::Card>(j.get<Quobbly::Data::Card>());
}

// The card, item and store catalogues the reward cells read, registered for one test.
class Catalogues : public ICardCatalog, public IItemCatalog, public IStoreCatalog {
  public:
    // Tests fill these maps directly. A missing ID is a valid state and comes back from the
    // lookups as null.
    std::map<int, std::shared_ptr<const Quobbly::Data::Card>> cards;
    std::map<int, std::shared_ptr<const ServiceItemData>> items;
    std::map<int, std::shared_ptr<ServiceStoreItemData>> store;

    // One object serves the three global lookups, so it must exist before a cell is initialised.
    Catalogues() {
        ICardCatalog::SetCurrent(this);
        IItemCatalog::SetCurrent(this);
        IStoreCatalog::SetCurrent(this);
    }
    // The object is a local of the test body and dies before the fixture's TearDown, while views
    // may still be alive. Clearing the globals keeps them from pointing at a destroyed object. It
    // also means two of these must not overlap: the first to go would unregister the other.
    ~Catalogues() override {
        ICardCatalog::SetCurrent(nullptr);
        IItemCatalog::SetCurrent(nullptr);
        IStoreCatalog::SetCurrent(nullptr);
    }
    void AddItem(const std::string& json) {
        auto item = std::make_shared<ServiceItemData>(VyxCore::Data::JSONObject::FromText(json, false));
        // The key comes from the parsed record, so the map and the item cannot disagree; a second
        // item with the same ID replaces the first.
        items[item->ItemID] = item;
    }
    std::shared_ptr<const Quobbly::Data::Card> GetCardByID(int id) const override {
        auto it = cards.find(id);
        return it == cards.end() ? nullptr : it->second;
    }
    // An unknown card gives an empty name instead of a null dereference.
    std::string getCardName(int id) const override {
        auto card = GetCardByID(id);
        return card ? card->Name() : std::string();
    }
    int getSkillOrder(const std::string&) const override { return -1; }
    // The level functions hand back what they were given, so a level on screen is the one in the
    // record.
    int GetDisplayLevel(int, int level) const override { return level; }
    int GetDisplayMaxLevel(int, int, int maxLevel) const override { return maxLevel; }
    int GetFusionLevel(int, int level) const override { return level; }
    int GetMaxFusionLevel(int, int maxLevel) const override { return maxLevel; }
    std::shared_ptr<const ServiceItemData> GetItemDefinition(int id) const override {
        auto it = items.find(id);
        return it == items.end() ? nullptr : it->second;
    }
    std::shared_ptr<ServiceStoreItemData> GetStoreItemByID(int id) const override {
        auto it = store.find(id);
        return it == store.end() ? nullptr : it->second;
    }
    // No list at all, which a caller can tell apart from a list that is empty.
    std::optional<std::vector<int>> BlackMarketItemIDs() const override { return std::nullopt; }
};

// The two time formats differ on purpose in these tables. The refill time leaves its leading
// number unpadded, adds hours from 3600 s on and does not turn them into days, so 61 hours read
// "61:00:00".
TEST(EventViewTexts, RefillCountdownWaitingTimeAndTierRanks) {
    const std::pair<std::int64_t, const char*> refills[] = {
        {90, "1:30"}, {3599, "59:59"}, {3600, "1:00:00"}, {3601, "1:00:01"}, {61 * 3600, "61:00:00"}, {0, "0:00"}};
    for (const auto& [seconds, text] : refills) {
        SCOPED_TRACE(seconds);
        EXPECT_EQ(eventviews::RefillCountdown(seconds), text);
    }
    // Days show only above 24 hours: exactly 86400 s is still "24:00:00", while 5 hours more give
    // "1 Day" with the rest dropped. Below that, hours, minutes and seconds have two digits, and
    // zero or a negative time has no text.
    const std::pair<std::int64_t, const char*> waits[] = {
        {3 * 86400 + 2 * 3600, "3 Days"}, {86400 + 5 * 3600, "1 Day"}, {86400, "24:00:00"}, {3661, "01:01:01"},
        {0, ""}, {-5, ""}};
    for (const auto& [seconds, text] : waits) {
        SCOPED_TRACE(seconds);
        EXPECT_EQ(eventviews::WaitingTime(seconds), text);
    }
    // The first number is the worst rank of the tier, the second the best. A range needs a best
    // rank that is set and smaller than the worst: 0, 10 and 12 beside 10 all give just "#10".
    EXPECT_EQ(eventviews::TierRankText(10, 4), "#4-10");
    EXPECT_EQ(eventviews::TierRankText(10, 0), "#10");
    EXPECT_EQ(eventviews::TierRankText(10, 10), "#10");
    EXPECT_EQ(eventviews::TierRankText(10, 12), "#10");
}

TEST(EventViewTexts, PositionsContentLengthsAndTitleWidths) {
    // The width is cut into equal slots and the result is the slot's centre moved left by 0.1.
    // With two slots in 4 units, the centres are -1 and 1, which gives -1.1 and 0.9; a single slot
    // gives -0.1.
    EXPECT_NEAR(eventviews::RewardSlotX(0, 2, 4), -1.1f, 1e-5);
    EXPECT_NEAR(eventviews::RewardSlotX(1, 2, 4), 0.9f, 1e-5);
    EXPECT_NEAR(eventviews::RewardSlotX(0, 1, 4), -0.1f, 1e-5);
    // Cards stand in pairs, 2.1 units for each pair plus 0.3 once. An odd card needs a full step:
    // 31 cards take 16 steps, not 15.5.
    EXPECT_NEAR(eventviews::AffectedCardsContentLength(30), 15 * 2.1f + 0.3f, 1e-4);
    EXPECT_NEAR(eventviews::AffectedCardsContentLength(31), 16 * 2.1f + 0.3f, 1e-4);
    // At x 0 the twelve views show cards 0 to 11; scrolled to -4.2 views 0 and 1 move on to 12, 13.
    for (int view = 0; view < 12; ++view) {
        SCOPED_TRACE(view);
        EXPECT_EQ(eventviews::AffectedCardIndex(view, 0, 12), view);
    }
    // -4.2 is a scroll of two steps of 2.1, yet only the first pair of views jumps ahead by 12
    // cards. View 2, in the second pair, keeps card 2.
    EXPECT_EQ(eventviews::AffectedCardIndex(0, -4.2f, 12), 12);
    EXPECT_EQ(eventviews::AffectedCardIndex(1, -4.2f, 12), 13);
    EXPECT_EQ(eventviews::AffectedCardIndex(2, -4.2f, 12), 2);
    // Both results fit the text width plus 50 with a floor of 350: 200 + 50 stays below the floor,
    // while 400 + 50 gives 450.
    EXPECT_FLOAT_EQ(eventviews::TitleBackgroundWidth(200), 350);
    EXPECT_FLOAT_EQ(eventviews::TitleBackgroundWidth(400), 450);
}

// Higher rarity comes first and the name settles ties: cards 3 and 1 have rarity 5 and go "A"
// before "B", then card 2 with rarity 3. The null entry must be dropped by the sort, as the loop
// below dereferences what is left.
TEST(EventViewTexts, EventCardsGoByRarityThenName) {
    std::vector<eventviews::CardPtr> cards{MakeCard(1, "B", 5), MakeCard(2, "A", 3), MakeCard(3, "A", 5), nullptr};
    eventviews::SortEventCards(cards);
    std::vector<int> ids;
    for (const auto& card : cards) ids.push_back(card->ID);
    EXPECT_EQ(ids, (std::vector<int>{3, 1, 2}));
}

// Base for the view tests: it registers the fixture's events manager and offers short ways to
// build views, labels and rewards.
class EventViewsTest : public EventsManagerTest {
  protected:
    void SetUp() override {
        EventsManagerTest::SetUp();
        // The same manager is registered in two places, because the views reach the events through
        // Managers and through the IRewardEvents interface.
        Managers::SetEvents(events, events->Watch());
        IRewardEvents::SetCurrent(events, events->Watch());
    }

    // Replies written over several lines read as one (their texts hold no blanks).
    void SendLines(std::string reply) {
        std::erase(reply, '\n');
        // This also removes blanks inside quoted texts. A reply with a name such as "Later Trial"
        // therefore has to go through Send.
        std::erase(reply, ' ');
        Send(reply);
    }
    template <class T>
    T& View(const char* name) {
        return GameObject::Create(name).AddComponent<T>();
    }
    engine::Label& Label(GameObject& parent, const char* name) {
        return GameObject::Create(name, &parent).AddComponent<engine::Label>();
    }
    // The event ID is set by hand, not read from the JSON. It matters to views that look up the
    // event's standing, such as the tier rows, which pass 5 here.
    std::shared_ptr<ServiceEventRewardData> Reward(const std::string& json, int eventID = 0) {
        auto reward = std::make_shared<ServiceEventRewardData>(VyxCore::Data::JSONObject::FromText(json, false));
        reward->EventID = eventID;
        return reward;
    }
};

TEST_F(EventViewsTest, RewardCells_DescribeEachKindWithItsArtAndCount) {
    Catalogues catalogues;
    // The card's description comes from its rarity, not its name: "Ada" with rarity 2 is shown as
    // "Rare Card".
    catalogues.cards[101] = MakeCard(101, "Ada", 2);
    catalogues.cards[4100] = MakeCard(4100, "Vex", 4);
    catalogues.AddItem(R"({"id":1001,"name":"Refill","desc":"Ten energy"})");
    catalogues.AddItem(R"({"id":10501,"name":"Shard","desc":"Mythic","mythic":true})");
    // Pack 301 is known to the store, while the reward's second pack, 999, is not. The latter
    // falls back to the picture "icon_pack1".
    auto pack = std::make_shared<ServiceStoreItemData>();
    pack->ItemID = 301;
    pack->Name = "Hero Pack";
    pack->Icon = "icon_hero_box";
    catalogues.store[301] = pack;
    std::string json =
        R"({"gold":800,"hc":50,"sp":40,"card":[{"unit_id":101}],"give_many_packs":[{"id":301,"number":3},{"id":999,"number":1}],
            "hero_xp":{"id":"random","xp":5},"item":[{"id":1001,"number":2}],
            "give_mythic_fragment":{"fragment_id":10501,"quantity":4}})";
    std::erase(json, '\n');
    std::erase(json, ' ');
    const auto reward = Reward(json);
    // One row holds the kind, the position within that kind's list, and the three things a cell
    // shows: its description, picture name and count text.
    struct Case {
        EventRewardType kind;
        int index;
        const char* description;
        const char* art;
        const char* count;
    } cases[] = {
        {EventRewardType::Card, 0, "Rare Card", "unit_101", ""},
        {EventRewardType::Pack, 0, "Hero Card Pack", "icon_hero_box", "x3"},
        {EventRewardType::Pack, 1, "", "icon_pack1", ""},
        {EventRewardType::Coins, 0, "Coins +800", "reward_coins", "+800"},
        {EventRewardType::Gems, 0, "Gems +50", "reward_gems", "+50"},
        {EventRewardType::Salvage, 0, "Salvage +40", "reward_salvage", "+40"},
        {EventRewardType::LeaderToken, 0, "Random Hero Token +5", "hero_token_random", "+5"},
        {EventRewardType::Item, 0, "Refills +2\n\nTen energy", "reward_item", "+2"},
        {EventRewardType::MythicFragment, 0, "Shards +4\n\nMythic", "reward_mythic_fragment", "+4"},
        {EventRewardType::XP, 0, "", "", ""},
        // Past the end of its list: nothing.
        {EventRewardType::Card, 3, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.description) + " / kind " + std::to_string(static_cast<int>(c.kind)));
        // A new cell for each case, so nothing left over from an earlier fill can satisfy a check.
        auto& cell = View<EventReward>("Cell");
        cell.init(reward, c.kind, c.index);
        EXPECT_EQ(cell.description(), c.description);
        EXPECT_EQ(cell.art(), c.art);
        EXPECT_EQ(cell.count(), c.count);
    }
    // A named leader token: " +N" only above 1 XP; a mastery shard shows the card 2000000 below.
    auto& one = View<EventReward>("One");
    one.init(Reward(R"({"hero_xp":{"unit_id":4100,"xp":1}})"), EventRewardType::LeaderToken, 0);
    EXPECT_EQ(one.description(), "Vex Token");
    auto& gone = View<EventReward>("Gone");
    // Card 4200 is not in the catalogue, so the token has no name or picture to show, although the
    // reward itself is valid.
    gone.init(Reward(R"({"hero_xp":{"unit_id":4200,"xp":3}})"), EventRewardType::LeaderToken, 0);
    EXPECT_EQ(gone.description(), "");
    EXPECT_EQ(gone.art(), "");
    // A tap hands the reward to the owner.
    std::shared_ptr<const ServiceEventRewardData> tapped;
    one.SetOnTap([&tapped](const auto& r) { tapped = r; });
    one.OnTap();
    // Compares pointers: the handler receives the very record the cell holds.
    EXPECT_EQ(tapped, one.model());
}

// The container decides the form of a card reward: with it, the cell builds a CardView inside;
// without it, as in the test before, it shows the picture.
TEST_F(EventViewsTest, RewardCells_WithACardContainer_ACardRewardIsDrawnAsItsCardView) {
    Catalogues catalogues;
    catalogues.cards[101] = MakeCard(101, "Ada", 2);
    // The card views are built from templates, so these must be registered before the first init.
    CardView::RegisterTemplates();
    auto& cell = View<EventReward>("Cell");
    cell.Icon = &GameObject::Create("Icon", &cell.gameObject()).AddComponent<engine::SpriteView>();
    cell.CardContainer = GameObject::Create("Card", &cell.gameObject()).handle();
    const auto reward = Reward(R"({"gold":800,"card":[{"unit_id":101,"level":3},{"unit_id":77,"is_foil":true}]})");
    cell.init(reward, EventRewardType::Card, 0);
    ASSERT_NE(cell.card(), nullptr);
    EXPECT_EQ(cell.card()->gameObject().parent(), cell.CardContainer.get());
    EXPECT_EQ(cell.card()->CardID(), 101);
    EXPECT_FALSE(cell.Icon->gameObject().activeSelf()) << "the card view, not its picture";
    EXPECT_EQ(cell.description(), "Rare Card");
    // A handle turns false once its object is destroyed, so it can report the fate of the first
    // card where a raw pointer would dangle.
    const engine::Handle<CardView> first(cell.card());

    // The same cell is filled three more times. Foil at index 0 means card 77, second in the JSON
    // list, because the index counts within its own kind. The catalogue does not know 77, so
    // neither a card nor the icon appears.
    struct Case {
        EventRewardType kind;
        bool icon;
    } cases[] = {{EventRewardType::Coins, true}, {EventRewardType::Foil, false}, {EventRewardType::Card, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        cell.init(reward, c.kind, 0);
        // The old card is checked after a frame, which gives its removal time to take effect.
        StepFrames(1);
        EXPECT_FALSE(first) << "a new fill takes the old card away";
        EXPECT_EQ(cell.Icon->gameObject().activeSelf(), c.icon);
        const bool card = c.kind == EventRewardType::Card;
        EXPECT_EQ(cell.card() != nullptr, card) << "an unknown foil card places nothing";
        // Counting the children catches a card that was replaced but left in the container.
        EXPECT_EQ(cell.CardContainer->Children().size(), card ? 1u : 0u);
    }
}

// Data a cell cannot show is reported in the log and leaves the cell empty, so one bad reward does
// not stop the test or the view.
TEST_F(EventViewsTest, RewardCells_UnknownKindsAndItemsLogAndStayEmpty) {
    Catalogues catalogues;
    auto& cell = View<EventReward>("Cell");
    cell.init(Reward(R"({"item":[{"id":424242,"number":2}]})"), EventRewardType::Item, 0);
    EXPECT_EQ(cell.art(), "");
    EXPECT_TRUE(log.Contains("nothing to show"));
    // Clears the first message, so the next check can be met only by the second init.
    log.Clear();
    // 42 matches none of the kinds; the message carries the number, so the unexpected value can be
    // traced.
    cell.init(Reward(R"({"gold":5})"), static_cast<EventRewardType>(42), 0);
    EXPECT_EQ(cell.description(), "");
    EXPECT_TRUE(log.Contains("unknown reward kind 42"));
}

TEST_F(EventViewsTest, RewardCells_PressFeedbackOnlyOnceTheyTakeTaps) {
    Catalogues catalogues;
    auto& cell = View<EventReward>("Cell");
    // The size gives the button an area that covers the touch at (10, 10). Button and feedback are
    // added before init and SetOnTap, so the cell can find them.
    cell.gameObject().AddComponent<engine::Button>().SetSize({100, 100});
    auto& feedback = cell.gameObject().AddComponent<engine::PressFeedback>();
    feedback.SetEnabled(false);
    cell.init(Reward(R"({"gold":5})"), EventRewardType::Coins, 0);
    Step();
    auto& input = engine().input();
    std::vector<float> pressed;
    int taps = 0;
    // The first pass has no handler and the press must leave the scale at 1. The second sets one,
    // which switches the feedback on, and the press shrinks the cell to 0.95.
    for (bool handler : {false, true}) {
        if (handler) cell.SetOnTap([&taps](const auto&) { ++taps; });
        input.InjectTouch({0, {10, 10}, engine::TouchPhase::Began});
        // 0.2 s is long enough for the scale change to finish. That matters because the values are
        // later compared exactly, without a tolerance.
        AdvanceSeconds(0.2);
        pressed.push_back(cell.transform().localScale().x);
        input.InjectTouch({0, {10, 10}, engine::TouchPhase::Ended});
        AdvanceSeconds(0.2);
        EXPECT_FLOAT_EQ(cell.transform().localScale().x, 1.0f);
    }
    EXPECT_EQ(pressed, (std::vector<float>{1.0f, 0.95f}));
    EXPECT_TRUE(feedback.enabled());
    // The count is 1 after two touches and this direct call, so the touches drove the press
    // feedback alone; the button here is not wired to the cell's handler.
    cell.OnTap();
    EXPECT_EQ(taps, 1);
}

TEST_F(EventViewsTest, TierRows_ColourTheirRequirementsByTheStanding) {
    // The standing lives in this event, not in the reward. The row finds it through the reward's
    // event ID, 5.
    Send(R"({"active_events":[{"id":5,"type":2,"name":"Brawl","start_time":900,"end_time":5000,"points":150,"rank":0}]})");
    auto& row = View<EventRewardTier>("Tier");
    row.TitleText = &Label(row.gameObject(), "Title");
    row.RankRequirement = &GameObject::Create("Rank", &row.gameObject());
    row.RankRequirementText = &Label(*row.RankRequirement, "Text");
    row.PointsRequirement = &GameObject::Create("Points", &row.gameObject());
    row.PointsRequirementText = &Label(*row.PointsRequirement, "Text");
    const auto tier = Reward(R"({"tier":3,"req":{"min_rank":10,"min_points":100}})", 5);
    // Sets the best rank of the tier by hand; with min_rank 10 the requirement reads "#4-10".
    tier->MaxRank = 4;
    // The limits themselves count as met: rank 10 and 100 points pass, rank 11 and 99 points do
    // not. Rank 0 means unranked and must be unmet, although 0 is numerically below 10.
    struct Case {
        int rank;
        int points;
        engine::Color rankColour;
        engine::Color pointsColour;
    } cases[] = {{0, 150, EventRewardTier::kUnmet, EventRewardTier::kMet},
                 {10, 100, EventRewardTier::kMet, EventRewardTier::kMet},
                 {11, 99, EventRewardTier::kUnmet, EventRewardTier::kUnmet}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        // Changes the manager's own record in place, so the next init must read the standing
        // afresh to get the colours right.
        events->GetEvent(5)->Rank = c.rank;
        events->GetEvent(5)->Points = c.points;
        row.init(tier, false);
        EXPECT_EQ(row.TitleText->text(), "Tier 3");
        EXPECT_EQ(row.RankRequirementText->text(), "#4-10");
        EXPECT_EQ(row.RankRequirementText->color(), c.rankColour);
        EXPECT_EQ(row.PointsRequirementText->text(), "100");
        EXPECT_EQ(row.PointsRequirementText->color(), c.pointsColour);
    }
    // A reward without requirements hides both requirement blocks, which the earlier inits had
    // filled. The second argument switches the title from "Tier" to "Milestone".
    row.init(Reward(R"({"tier":1})", 5), true);
    EXPECT_EQ(row.TitleText->text(), "Milestone 1");
    EXPECT_FALSE(row.RankRequirement->activeSelf());
    EXPECT_FALSE(row.PointsRequirement->activeSelf());
    // Frame and arrow are attached only now; the inits above ran without them, so a row has to
    // cope with either being unset.
    row.Frame = &GameObject::Create("Frame", &row.gameObject()).AddComponent<engine::SlicedSprite>();
    row.SelectedArrow = &GameObject::Create("Arrow", &row.gameObject());
    row.SetHighlighted(true);
    row.SetSelected(false);
    EXPECT_TRUE(row.IsHighlighted());
    EXPECT_FALSE(row.IsSelected());
    row.SetHighlighted(false);
    EXPECT_EQ(row.Frame->spriteName(), "btn_blue");
}

TEST_F(EventViewsTest, RankAndPoints_ReadTheFreshEvent) {
    SendLines(R"({"active_events":[
        {"id":5,"type":2,"name":"Brawl","start_time":900,"end_time":5000,"points":7,"rank":0},
        {"id":6,"type":2,"name":"Quiet","start_time":900,"end_time":5000,"points":7,"rank":0,"no_ranks":1},
        {"id":7,"type":6,"name":"Trial","start_time":900,"end_time":5000,"points":7,"no_ranks":1,
         "challenge_data":{"id":70,"type":1}}]})");
    // Rank 0 is written as "N/A" in both cases. What differs is visibility: event 6 has no ranks,
    // so its display hides itself.
    for (const auto& [id, shown] : {std::pair{5, true}, std::pair{6, false}}) {
        SCOPED_TRACE(id);
        auto& rank = View<EventRankDisplay>("Rank");
        rank.RankText = &Label(rank.gameObject(), "Text");
        rank.initialize(events->GetEvent(id));
        EXPECT_EQ(rank.RankText->text(), "N/A");
        EXPECT_EQ(rank.gameObject().activeSelf(), shown);
    }
    auto& rank = View<EventRankDisplay>("Ranked");
    rank.RankText = &Label(rank.gameObject(), "Text");
    rank.initialize(events->GetEvent(5));
    events->GetEvent(5)->Rank = 12;
    // The record is changed first and the message sent after it. The display rewrites its text on
    // the message, without a new initialize.
    Messenger::Broadcast("EVENTS_UPDATED");
    EXPECT_EQ(rank.RankText->text(), "#12");

    // Both events hold 7 points. Event 7, a challenge without rankings, reads them as a level;
    // event 5 shows the bare number.
    for (const auto& [id, text] : {std::pair{7, "Level 7"}, std::pair{5, "7"}}) {
        SCOPED_TRACE(id);
        auto& points = View<EventPointsDisplay>("Points");
        points.PointsText = &Label(points.gameObject(), "PointsText");
        points.initialize(events->GetEvent(id));
        EXPECT_FALSE(points.gameObject().activeSelf()) << "hidden: the event has no points icon";
        // The display is marked dirty while hidden and brings its text up to date when it is
        // activated.
        points.MarkDirty();
        points.gameObject().SetActive(true);
        EXPECT_EQ(points.PointsText->text(), text);
    }
}

// Event ID 8 stands for two records, cycle 5 and the previous cycle 4, so a lookup by ID alone
// could show the wrong points.
TEST_F(EventViewsTest, Points_APastCycleShowsThatCyclesPoints) {
    SendLines(R"({"active_events":[
        {"id":8,"type":2,"name":"Cycling","start_time":900,"end_time":5000,"points":3,"cycle":5,
         "previous_event":{"id":8,"type":2,"name":"Cycling","start_time":100,"end_time":800,"points":41,"cycle":4}}]})");
    const auto current = events->GetEvent(8, 5);
    const auto past = events->GetEvent(8, 4);
    // Without two distinct records the loop below would prove nothing, so both checks are fatal.
    ASSERT_NE(past, nullptr);
    ASSERT_NE(past, current);
    for (const auto& [event, text] : {std::pair{past, "41"}, std::pair{current, "3"}}) {
        SCOPED_TRACE(text);
        auto& points = View<EventPointsDisplay>("Points");
        points.PointsText = &Label(points.gameObject(), "PointsText");
        points.initialize(event);
        points.MarkDirty();
        points.gameObject().SetActive(true);
        EXPECT_EQ(points.PointsText->text(), text);
    }
    // A cycle the manager no longer holds hides the display.
    auto gone = std::make_shared<ServiceEventData>(*past);
    // Works on a copy, so the manager's record for cycle 4 keeps its number. Cycle 2 is neither
    // the current nor the previous one, and the lookup finds nothing.
    gone->CycleID = 2;
    auto& points = View<EventPointsDisplay>("Gone");
    points.PointsText = &Label(points.gameObject(), "PointsText");
    points.initialize(gone);
    points.MarkDirty();
    points.gameObject().SetActive(true);
    points.UpdatePoints();
    EXPECT_FALSE(points.gameObject().activeSelf());
}

TEST_F(EventViewsTest, EnergyBar_CountsDownThenFillsAndWritesTheRecord) {
    auto challenge = std::make_shared<ServiceChallengeData>();
    challenge->MaxEnergy = 5;
    challenge->Energy = 2;
    // The next refill is due at update time plus recharge time, 1000 + 90 = 1090. With the clock
    // at 1000 that leaves 90 s, or "1:30".
    challenge->EnergyUpdateTime = 1000;
    challenge->EnergyRechargeTime = 90;
    GameObject& object = GameObject::Create("Energy");
    auto& bar = object.AddComponent<ChallengeEnergyBar>();
    bar.TimeText = &Label(object, "Time");
    bar.TimeFrame = &GameObject::Create("TimeFrame", &object);
    bar.initialize(challenge);
    EXPECT_EQ(bar.TimeText->text(), "1:30");
    EXPECT_FLOAT_EQ(bar.Value(), 2);
    const std::pair<std::int64_t, const char*> times[] = {{3599, "59:59"}, {3601, "1:00:01"}, {90, "1:30"}};
    for (const auto& [left, text] : times) {
        SCOPED_TRACE(text);
        // Moves the update time so that exactly "left" seconds remain: for 3599 it is 4509, and
        // 4509 + 90 - 1000 = 3599.
        challenge->EnergyUpdateTime = 1000 - 90 + left;
        // Runs one display update by hand, so the text changes without a frame or a clock step.
        bar.DisplayStep();
        EXPECT_EQ(bar.TimeText->text(), text);
    }
    // The refill is due: the bar tweens to full on screen and the record holds the full energy.
    object.SetActive(true);
    // The last loop pass left the update time at 1000, so the refill was due at 1090 and is now 10
    // s late.
    clock->updateTime(1100);
    bar.DisplayStep();
    // The record jumps from 2 to the maximum at once, not by one point, and before the bar on
    // screen has moved.
    EXPECT_EQ(challenge->Energy, 5);
    EXPECT_EQ(bar.TimeText->text(), "");
    EXPECT_FALSE(bar.TimeFrame->activeSelf());
    // The bar's value follows by a tween, so it is compared only after a second and two more
    // frames.
    AdvanceSeconds(1);
    StepFrames(2);
    EXPECT_FLOAT_EQ(bar.Value(), 5);

    // A full bar shows no time even with a refill ahead; a challenge without energy keys draws
    // nothing.
    auto full = std::make_shared<ServiceChallengeData>(*challenge);
    // The copy already holds 5 of 5 energy. Its next refill would be at 5090, well ahead of the
    // clock's 1100, and still no time may show.
    full->EnergyUpdateTime = 5000;
    auto& fullBar = GameObject::Create("Full").AddComponent<ChallengeEnergyBar>();
    fullBar.TimeText = &Label(fullBar.gameObject(), "Time");
    fullBar.initialize(full);
    EXPECT_EQ(fullBar.TimeText->text(), "");
    auto& bare = GameObject::Create("Bare").AddComponent<ChallengeEnergyBar>();
    bare.TimeText = &Label(bare.gameObject(), "Time");
    bare.initialize(std::make_shared<ServiceChallengeData>());
    EXPECT_EQ(bare.TimeText->text(), "");
    EXPECT_FALSE(bare.gameObject().activeSelf());
}

TEST_F(EventViewsTest, RewardDisplay_PointsRangeLayoutAndTheChosenLevel) {
    SendLines(R"({"active_events":[{"id":7,"type":6,"name":"Trial","start_time":900,"end_time":5000,
        "points_reward_prefab":{"asset":"TrialPoints","bundle_id":0},
        "challenge_data":{"id":70,"type":1,"level":4,"battle_reward":{"win_points":5,"max_bonus_points":3}}}]})");
    const auto event = events->GetEvent(7);
    // The points part of the display depends on this asset, so the test stops if the reply did not
    // produce it.
    ASSERT_TRUE(event && event->PointsRewardAsset);
    GameObject& object = GameObject::Create("Rewards");
    auto& display = object.AddComponent<ChallengeRewardDisplay>();
    display.PointsDisplay = &GameObject::Create("Points", &object);
    display.PointsQuantityText = &Label(*display.PointsDisplay, "Quantity");
    display.ItemDisplay = &GameObject::Create("Item", &object);
    display.RewardFrame = &GameObject::Create("Frame", &object).AddComponent<engine::SlicedSprite>();
    // 400 wide corresponds to the 4 units used for the positions below, at 100 per unit.
    display.RewardFrame->SetDimensions({400, 100});
    display.initialize(event);
    // The range runs from the win points to the win points plus the largest bonus: 5 to 5 + 3 = 8.
    // No level has been chosen yet, and the points are shown as for the highest level.
    EXPECT_EQ(display.PointsQuantityText->text(), "+5-8");
    // Two shown displays across a frame 4 units wide.
    display.ItemDisplay->SetActive(true);
    display.UpdateLevel();
    // Two displays share the frame's 4 units, which gives the same -1.1 and 0.9 as the slot
    // positions tested above.
    EXPECT_NEAR(display.PointsDisplay->transform().localPosition().x, -1.1f, 1e-5);
    EXPECT_NEAR(display.ItemDisplay->transform().localPosition().x, 0.9f, 1e-5);
    // Level 2 of 4 chosen: battle points show only at the highest level.
    engine::PlayerPrefs::SetInt("ChallengeLevel_7", 2);
    // The key ends in the event's ID, 7, not the challenge's ID, 70. The choice is read anew on
    // UpdateLevel, so the display needs no second initialize.
    display.UpdateLevel();
    EXPECT_FALSE(display.PointsDisplay->activeSelf());
    engine::PlayerPrefs::SetInt("ChallengeLevel_7", 4);
    display.UpdateLevel();
    EXPECT_TRUE(display.PointsDisplay->activeSelf());
    // Removes the stored choice, so that it does not carry over into a later test.
    engine::PlayerPrefs::DeleteKey("ChallengeLevel_7");
    // Without rankings "Level" goes right in front.
    event->HasRankings = false;
    // Rewrites the quantity text alone, from the event's current ranking flag.
    display.UpdateRewardQuantity();
    EXPECT_EQ(display.PointsQuantityText->text(), "Level+5-8");
}

TEST_F(EventViewsTest, ChallengeRows_CountDownToTheStartAndRunTheStartActionOnce) {
    // The fixture's clock stands at 1000, so the start lies 3 days and 2 hours ahead.
    const std::int64_t start = 1000 + 3 * 86400 + 2 * 3600;
    Send(R"({"upcoming_events":[{"id":8,"type":6,"name":"Later","start_time":)" + std::to_string(start) +
         R"(,"end_time":)" + std::to_string(start + 86400) +
         R"(,"challenge_data":{"id":80,"type":1,"name":"Later Trial","locked":1}}]})");
    // Fatal, because front() on an empty list would be undefined.
    ASSERT_FALSE(events->UpcomingEvents().empty());
    auto event = events->UpcomingEvents().front();
    GameObject& object = GameObject::Create("Row");
    auto& row = object.AddComponent<ChallengeEntry>();
    row.nameText = &Label(object, "Name");
    row.timerText = &Label(object, "Timer");
    row.lockSprite = &GameObject::Create("Lock", &object);
    // Switched off beforehand, so the later check proves that the row itself turned the lock on.
    row.lockSprite->SetActive(false);
    int started = 0;
    row.SetOnEventStart([&started] { ++started; });
    row.Initialize(event, true);
    // The name comes from the challenge data, not from the event, which is called "Later".
    EXPECT_EQ(row.nameText->text(), "Later Trial");
    EXPECT_TRUE(row.lockSprite->activeSelf());
    EXPECT_TRUE(row.IsLocked());
    EXPECT_EQ(row.LockMessage(), "Challenge is Unavailable.");
    // Checks the lead-in alone; the exact time text has its own test, and the remaining seconds
    // are compared as a number below.
    EXPECT_THAT(row.timerText->text(), ::testing::HasSubstr("Starts in"));
    EXPECT_EQ(row.timeRemaining(), 3 * 86400 + 2 * 3600);
    clock->updateTime(start + 1);
    // The start time stays passed in each of these frames, so the row has to remember that it
    // already ran the action. Without that, the count would reach 3.
    StepFrames(3);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(row.isEventStarted());
}

// The margin places the strip relative to its anchor. Three effects of width 1 make 3 units:
// centred it starts half of that to the left, at -1.5, right-aligned at -3, and left-aligned at 0.
TEST_F(EventViewsTest, EffectStrip_MarginsByAnchorAndScaleOnOverflow) {
    std::vector<BattlegroundEffectStripView::EffectPtr> effects;
    for (int i = 0; i < 5; ++i) effects.push_back(std::make_shared<ServiceCombatBattlegroundEffectData>());
    const std::vector<BattlegroundEffectStripView::EffectPtr> three(effects.begin(), effects.begin() + 3);
    const std::pair<BattlegroundEffectStripView::Anchor, float> anchors[] = {
        {BattlegroundEffectStripView::Anchor::Center, -1.5f},
        {BattlegroundEffectStripView::Anchor::Right, -3.0f},
        {BattlegroundEffectStripView::Anchor::Left, 0.0f}};
    for (const auto& [anchor, margin] : anchors) {
        SCOPED_TRACE(static_cast<int>(anchor));
        GameObject& object = GameObject::Create("Strip");
        auto& strip = object.AddComponent<BattlegroundEffectStripView>();
        // The list is there as soon as the component is added; its item size must be set before
        // Init, which computes the margin from it.
        strip.bgeList->itemSize = {1, 1};
        strip.Init(three, anchor, false);
        EXPECT_FLOAT_EQ(strip.container->marginX, margin);
        EXPECT_EQ(strip.bgeList->elements().size(), 3u);
    }
    GameObject& object = GameObject::Create("Wide");
    object.transform().SetLocalScale({2, 2, 1});
    auto& strip = object.AddComponent<BattlegroundEffectStripView>();
    strip.bgeList->itemSize = {1, 1};
    strip.maxWidth = 4;
    strip.Init(effects, BattlegroundEffectStripView::Anchor::Left, true);
    // Five effects need 5 units but 4 are allowed, so the scale shrinks by 4/5. It starts from the
    // object's own scale: 2 * 0.8 = 1.6, not 0.8.
    EXPECT_FLOAT_EQ(object.transform().localScale().x, 1.6f);
    // Taps raise the strip's event with the tapped effect; an effect without icon loads none.
    std::vector<BattlegroundEffectStripView::EffectPtr> tapped;
    strip.BgeClicked.AddListener(strip, [&tapped](auto effect) { tapped.push_back(std::move(effect)); });
    // Clicks the fourth element; the elements keep the order of the effects passed in, so index 3
    // must deliver effects[3], and deliver it once.
    strip.bgeList->elements()[3]->GetComponent<engine::Button>()->onClick.Invoke({0, 0});
    EXPECT_EQ(tapped, (std::vector<BattlegroundEffectStripView::EffectPtr>{effects[3]}));
}

}  // namespace
