// The training status strip, the pips, the completion badge, the bonus panel and its rows, and the
// squad slot's rules, over the fixture's cards and items and a training table of the test's own.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "heroes/HeroSquadViews.h"
#include "heroes/HeroTrainingManager.h"
#include "heroes/HeroTrainingTemplates.h"
#include "heroes/TrainingViews.h"
#include "net/JSONObject.h"
#include "net/JsonConverter.h"
#include "net/TimeManager.h"
#include "records/ServiceDeckCommanderData.h"
#include "records/ServiceHeroTrainingData.h"
#include "records/ServiceUserTaskData.h"
#include "state/CardManager.h"
#include "state/DeckManager.h"
#include "state/ItemManager.h"
#include "state/PlayerManager.h"
#include "support/EngineTest.h"

namespace {

// SetUp gives this second to the time manager, and TrainingTask end times are written as offsets
// from it: kNow + 60 leaves a minute, kNow - 1 has already run out.
constexpr std::int64_t kNow = 1767225601;

// The fixture's cards and items; leader 1005 has stat, skill and drop boosts over five levels.
class TrainingViewsTest : public testsupport::EngineTest {
  protected:
    // The base fixture runs first, and the six managers are published through Managers before any
    // reply is fed, so code that looks one up while handling a reply finds it. A test then starts
    // with cards, items and the training table loaded, but with no training task until it calls
    // Tasks.
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        JsonConverterSetup::RegisterCustomConverters();
        engine::GameObject& object = engine::GameObject::Create("Managers");
        heroes = &object.AddComponent<HeroTrainingManager>();
        player = &object.AddComponent<PlayerManager>();
        cards = &object.AddComponent<CardManager>();
        decks = &object.AddComponent<DeckManager>();
        items = &object.AddComponent<ItemManager>();
        time = &object.AddComponent<TimeManager>();
        Managers::SetHeroTraining(heroes, heroes->Watch());
        Managers::SetPlayer(player, player->Watch());
        Managers::SetCard(cards, cards->Watch());
        Managers::SetDeck(decks, decks->Watch());
        Managers::SetItems(items, items->Watch());
        Managers::SetGameTime(time, time->Watch());
        // nlohmann parses the stream first, so a missing or malformed fixture file throws here
        // before a manager sees it. The text is then dumped and read again as the JSONObject that
        // OnAPIResponse takes.
        for (const char* part : {"20-cards", "30-combos-items"}) {
            std::ifstream in(std::string(QUOBBLY_REPLIES_DIR) + "/init.d/" + part + ".json");
            const auto json = VyxCore::Data::JSONObject::FromText(nlohmann::json::parse(in).dump(), false);
            cards->OnAPIResponse(*json);
            decks->OnAPIResponse(*json);
            items->OnAPIResponse(*json);
        }
        Feed(*player, R"({"user_data":{"user_id":100001}})");
        // Level 3 holds two boosts, so the bonuses gathered up to ranks 1, 2 and 3 number 1, 2 and
        // 4; the bonus panel test depends on these counts. Changing an entry here also means
        // changing the expected rows there.
        Feed(*heroes, R"({"training_levels":[{"id":1,"time_required":600},{"id":2,"time_required":900}],)"
                      R"("hero_training_upgrades":[{"id":1005,"upgrade":[)"
                      R"({"level":1,"boost":{"type":"stat","id":"health","mult":0.125}},)"
                      R"({"level":2,"boost":{"type":"stat","id":"attack","mult":0.375}},)"
                      R"({"level":3,"boost":{"type":"skill","id":"strike","mult":0.25}},)"
                      R"({"level":3,"boost":{"type":"drop","id":"7100","mult":0.2}}]}]})");
        time->updateTime(kNow);
    }
    // The parsed object is a temporary that lives until the end of the full expression, so it
    // outlasts the OnAPIResponse call but nothing after it.
    static void Feed(GameManager& manager, const std::string& text) {
        manager.OnAPIResponse(*VyxCore::Data::JSONObject::FromText(text, false));
    }
    // The list is a whole JSON array, spliced in unquoted. Passing "[]" is how a test takes the
    // running task away again.
    void Tasks(const std::string& list) { Feed(*player, R"({"user_tasks":)" + list + "}"); }
    // Builds an array with one task. Type 2 marks it as a training, in contrast to the type 1 task
    // of the badge test, and task_id_1 is the hero being trained, the same 1005 that has the
    // boosts in SetUp.
    static std::string TrainingTask(std::int64_t end) {
        return R"([{"task_type":2,"task_index":9,"task_id_1":1005,"end_time":)" + std::to_string(end) + "}]";
    }
    // Built by hand rather than taken from the deck manager, so a test can pick any training level
    // and lock state. Level stays at 4 and is separate from TrainingLevel, so mixing the two up
    // would show.
    ServiceDeckCommanderData Hero(int trainingLevel, bool unlocked = true) {
        ServiceDeckCommanderData hero;
        hero.CardID = 1005;
        hero.Level = 4;
        hero.TrainingLevel = trainingLevel;
        hero.IsUnlocked = unlocked;
        return hero;
    }
    // Each call creates another object, so a test that calls it inside a loop gets a separate root
    // for each case.
    engine::GameObject& Root() { return engine::GameObject::Create("Root"); }

    // Plain pointers to the components added in SetUp; the fixture does not delete them.
    HeroTrainingManager* heroes = nullptr;
    PlayerManager* player = nullptr;
    CardManager* cards = nullptr;
    DeckManager* decks = nullptr;
    ItemManager* items = nullptr;
    TimeManager* time = nullptr;
};

// One strip goes through all the cases, so each Init must also undo what the case before it left
// on screen, such as an edge still showing or the complete text still hidden.
TEST_F(TrainingViewsTest, TrainingStatus_CountdownStripAndEdge) {
    TrainingStatus& status = herotemplates::Status(Root(), "Status", {});
    struct Case {
        const char* why;
        float total;
        std::int64_t left;  // below 0: the task has no end time
        const char* text;  // none: the complete state
        float fraction;
        bool edge;
    };
    // The fraction is the part of the total already spent: with 2400 of 7200 seconds left it is
    // 4800 / 7200 = 2/3. The edge is hidden within a twentieth of either end, so 0.04 and 0.96
    // hide it and 2/3 shows it. A total of 0 cannot be divided by, so the bar stays at its start
    // while the countdown still runs.
    const Case cases[] = {
        {"40 min of 2 h", 7200, 2400, "00:40:00", 2.0f / 3, true},
        {"hours not wrapped", 100000, 97200, "27:00:00", 0.028f, false},
        {"first twentieth", 1000, 960, "00:16:00", 0.04f, false},
        {"last twentieth", 1000, 40, "00:00:40", 0.96f, false},
        {"a total of 0 stays at the start", 0, 100, "00:01:40", 0, false},
        {"no time left", 600, 0, nullptr, 0, false},
        {"no end time", 600, -1, nullptr, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        auto task = std::make_shared<ServiceUserTaskData>();
        task->TaskID1 = 1005;
        // A negative value in the table becomes an end time of 0, the mark of a task without one.
        // Otherwise the end is counted from the manager's present second, so exactly c.left
        // seconds remain when Init reads it.
        task->EndTime = c.left < 0 ? 0 : time->seconds() + c.left;
        status.Init(task, c.total);
        const bool running = c.text != nullptr;
        EXPECT_EQ(status.TrainingCompleteText->gameObject().activeSelf(), !running);
        EXPECT_EQ(status.Speedup->activeSelf(), running);
        EXPECT_EQ(status.ProgressMask->activeSelf(), running);
        EXPECT_EQ(status.ProgressEdge->activeSelf(), c.edge);
        // In the complete state the bar is hidden and the fraction in the table is only a filler,
        // so the text and positions are not compared.
        if (!running) continue;
        EXPECT_EQ(status.TimeText->text(), c.text);
        // The mask and the edge share one x, which moves in a straight line from ProgressMinPosX
        // at fraction 0 to ProgressMaxPosX at fraction 1.
        const float x = status.ProgressMinPosX + c.fraction * (status.ProgressMaxPosX - status.ProgressMinPosX);
        EXPECT_NEAR(status.ProgressMask->transform().localPosition().x, x, 1e-2);
        EXPECT_NEAR(status.ProgressEdge->transform().localPosition().x, x, 1e-2);
    }
    // The strip is given only the id in TaskID1 and has to find the card itself. The log line
    // checked next belongs to the case whose end time is 0.
    EXPECT_EQ(status.Leader->Card()->ID, 1005) << "the head of the hero in training";
    EXPECT_TRUE(log.Contains("has no end time"));
}

// Steps of 0.25 s make the timing exact. Five frames are 1.25 s, so one whole second has passed
// and 2 - 1 = 1 is shown; twelve more reach 4.25 s, well past the end, which gives a repeated
// message time to appear.
TEST_F(TrainingViewsTest, TrainingStatus_RaisesTheUpdateOnceAtZeroThenShowsComplete) {
    engine().SetFixedDeltaTime(0.25);
    Tasks(TrainingTask(kNow + 2));
    TrainingStatus& status = herotemplates::Status(Root(), "Status", {});
    int raised = 0;
    // Declared after the counter and so destroyed before it, since the callback holds a reference
    // to raised.
    engine::Lifetime listener;
    Messenger::AddListener<>(TrainingStatus::kUpdated, listener.Watch(), [&raised] { ++raised; });
    status.Init(heroes->GetCurrentTrainingTasks().front(), 600);
    EXPECT_EQ(status.TimeText->text(), "00:00:02");
    StepFrames(5);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(status.TimeText->text(), "00:00:01") << "redrawn as the whole second dropped";
    // The training is collected meanwhile: no task is left.
    Tasks("[]");
    // The end is crossed with an empty task list, so the strip has to reach its complete state
    // without finding a task in the player's data.
    StepFrames(12);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(status.TrainingCompleteText->gameObject().activeSelf());
    EXPECT_FALSE(status.Speedup->activeSelf());
    // Emptying the player's list does not blank the strip, which still holds the task given to
    // Init.
    EXPECT_EQ(status.task()->EndTime, kNow + 2) << "keeps its last task";
}

// Only the number of active pips is capped at kPips; Level() reports what Init was given, even
// when that is more than there are pips. The same pips are reused from level to level, so Init
// must set them afresh each time.
TEST_F(TrainingViewsTest, Pips_ShowExactlyTheLevel) {
    engine::GameObject& root = Root();
    HeroSquadSlot& slot = herotemplates::Slot(root, "Slot", {});
    HeroSquadTrainingLevel& pips = *slot.TrainingLevel;
    for (int level : {0, 2, 5, 7}) {
        SCOPED_TRACE(level);
        pips.Init(level);
        int shown = 0;
        for (const auto& pip : pips.Pips) shown += pip->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, std::min(level, herotemplates::kPips));
        EXPECT_EQ(pips.Level(), level);
    }
}

// The tasks are fed before the component is added, because the badge decides from the tasks
// present at that moment. It hides by switching off its own object, so each case needs a new one.
// A training that ran out still counts as pending, while the type 1 task is ignored although its
// end time is long past.
TEST_F(TrainingViewsTest, CompleteBadge_ShowsOnlyForATrainingThatRanOut) {
    struct Case {
        const char* why;
        std::string tasks;
        bool pending;
        bool shown;
    };
    const Case cases[] = {
        {"no training", R"([{"task_type":1,"task_index":3,"end_time":1}])", false, false},
        {"time left", TrainingTask(kNow + 60), true, false},
        {"ran out", TrainingTask(kNow - 1), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Tasks(c.tasks);
        auto& badge = Root().AddComponent<HeroTrainingCompleteNotification>();
        EXPECT_EQ(badge.trainingPending(), c.pending);
        EXPECT_EQ(badge.gameObject().activeSelf(), c.shown);
    }
}

// The multipliers 0.125 and 0.375 are exact in binary, so they give true ties: 12.5 goes down to
// 12 and 37.5 goes up to 38, the even neighbour each time. Rounding halves up would give +13% for
// the first.
TEST_F(TrainingViewsTest, BoostPercent_RoundsHalvesToEven) {
    struct Case {
        float multiplier;
        const char* text;
    };
    for (const Case& c : {Case{0.125f, "+12%"}, Case{0.375f, "+38%"}, Case{0.25f, "+25%"}, Case{0.05f, "+5%"},
                          Case{0.0f, "+0%"}}) {
        SCOPED_TRACE(c.multiplier);
        EXPECT_EQ(BoostPercentText(c.multiplier), c.text);
    }
}

// Rows are centred by moving them down half a spacing for each row missing out of three. With two
// shown the shift is spacing / 2; with one it is a whole spacing, which puts the first row where
// the second was designed to be.
TEST_F(TrainingViewsTest, BonusPanel_FrameFitsTheRowsAndCentresThem) {
    HeroSquadBonus& panel = herotemplates::BonusPanel(Root(), "Panel", {});
    panel.CenterAlign = true;
    // The designed size and row positions must be read before the first Init, which changes them.
    const engine::Vector2 designed = panel.Frame->dimensions();
    std::vector<float> designedY;
    for (const auto& row : panel.Rows) designedY.push_back(row->transform().localPosition().y);
    const float spacing = designedY[0] - designedY[1];
    struct Case {
        int level;
        bool highlighted;
        const char* caption;
        int bonuses;
        std::vector<float> rowY;  // of the rows shown
    };
    // The cases run from the fullest rank to none, so a row, count or shift left over from the
    // case before would show up as a failure. Rank 3 has four bonuses but only three rows, so the
    // last bonus is counted and not drawn.
    const Case cases[] = {
        {3, false, "Rank 3", 4, {designedY[0], designedY[1], designedY[2]}},
        {2, true, "Rank 2", 2, {designedY[0] - spacing / 2, designedY[1] - spacing / 2}},
        {1, false, "Rank 1", 1, {designedY[1]}},
        {0, false, "No Rank", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        panel.Init(Hero(c.level), nullptr, c.level, c.highlighted);
        EXPECT_EQ(panel.NumBonuses(), c.bonuses) << "after a fuller level";
        EXPECT_EQ(panel.LevelText->text(), c.caption);
        // The blue channel alone is enough to tell the highlighted caption colour from the plain
        // one.
        EXPECT_FLOAT_EQ(panel.LevelText->color().b, c.highlighted ? 0.015686275f : 1.0f);
        EXPECT_EQ(panel.NoBonusText->activeSelf(), c.level == 0);
        EXPECT_EQ(panel.Frame->gameObject().activeSelf(), c.level > 0);
        for (std::size_t i = 0; i < panel.Rows.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(panel.Rows[i]->gameObject().activeSelf(), i < c.rowY.size());
            if (i < c.rowY.size()) {
                EXPECT_NEAR(panel.Rows[i]->transform().localPosition().y, c.rowY[i], 1e-4);
            }
        }
        // With no rank the frame is switched off, so its size is not compared.
        if (c.level == 0) continue;
        // Four bonuses would give -1, which is raised to 0 so that the frame never grows past its
        // designed height; two bonuses give 1 and one gives 2. Both sides are measured from the
        // designed size, so narrowing must not add up over repeated calls to Init.
        const int missing = std::max(3 - c.bonuses, 0);
        EXPECT_FLOAT_EQ(panel.Frame->dimensions().x, designed.x - HeroSquadBonus::kNarrowBy);
        EXPECT_FLOAT_EQ(panel.Frame->dimensions().y, designed.y - HeroSquadBonus::kShortenBy * missing);
    }
}

// One row is reused for all the cases, which is what lets the unknown type "glow" show that the
// previous tooltip stays.
TEST_F(TrainingViewsTest, BonusRow_IconAndTooltipByType) {
    HeroSquadBonusRow& row = *herotemplates::BonusPanel(Root(), "Panel", {}).Rows[0];
    struct Case {
        const char* type;
        const char* id;
        const char* text;
        const char* tooltip;  // none: the previous one stays
        bool itemIcon;
        const char* statSprite;  // none: not checked
    };
    // The stat id "speed" comes out as Attack, with the attack icon. A drop id that is not a
    // number finds no item name, so its tooltip begins with the space that would follow the name.
    const Case cases[] = {
        {"stat", "health", "+12%", "Health +12%", false, HeroSquadBonusRow::kHealthIcon},
        {"stat", "speed", "+12%", "Attack +12%", false, HeroSquadBonusRow::kAttackIcon},
        {"skill", "strike", "+12%", "Strike +12%", false, nullptr},
        {"drop", "7100", "+12%", "Training Whistles +12%\nDrops in hero squad challenges.", true, nullptr},
        {"glow", "x", "+12%", nullptr, true, nullptr},
        {"drop", "not-a-number", "+12%", " +12%\nDrops in hero squad challenges.", true, nullptr},
    };
    std::string previous;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.id);
        ServiceHeroTrainingBoostLevelData boost;
        boost.BoostType = c.type;
        boost.BoostID = c.id;
        boost.Multiplier = 0.125f;
        row.Init(boost);
        EXPECT_EQ(row.BonusText->text(), c.text);
        EXPECT_EQ(row.tooltipText(), c.tooltip ? std::string(c.tooltip) : previous);
        previous = row.tooltipText();
        // An unknown type is checked only for its percentage text and the kept tooltip; its icon
        // column in the table is not used.
        if (std::string(c.type) == "glow") continue;
        EXPECT_EQ(row.ItemIconAsset->gameObject().activeSelf(), c.itemIcon);
        EXPECT_EQ(row.StatIcon->gameObject().activeSelf(), !c.itemIcon);
        if (c.statSprite) {
            EXPECT_EQ(row.StatIcon->spriteName(), c.statSprite);
        }
        EXPECT_FALSE(row.IPIcon->gameObject().activeSelf()) << "limited to no show";
    }
}

// The pips and the bonus panel need both an unlocked hero and an active island; the second and
// third cases each take away one of the two.
TEST_F(TrainingViewsTest, Slot_PipsAndBonusOnlyForAnUnlockedShownHeroAndTheFightPoseOnChange) {
    engine::GameObject& root = Root();
    HeroSquadSlot& slot = herotemplates::Slot(root, "Slot", {});
    struct Case {
        const char* why;
        bool unlocked;
        bool islandActive;
        bool shown;
    };
    for (const Case& c : {Case{"unlocked", true, true, true}, Case{"locked", false, true, false},
                          Case{"island inactive", true, false, false}}) {
        SCOPED_TRACE(c.why);
        // The island is switched before Init, because Init reads its state to decide what to show.
        slot.Leader->gameObject().SetActive(c.islandActive);
        slot.Init(Hero(2, c.unlocked), 2);
        EXPECT_EQ(slot.TrainingLevel->gameObject().activeSelf(), c.shown);
        EXPECT_EQ(slot.SquadBonus->gameObject().activeSelf(), c.shown);
        EXPECT_EQ(slot.Leader->IsLocked(), !c.unlocked);
        // Holds in the hidden cases too: the level is stored even when the pips are not shown.
        EXPECT_EQ(slot.TrainingLevel->Level(), 2);
        EXPECT_EQ(slot.model()->TrainingLevel, 2) << "the copy keeps the training level";
    }
    slot.Leader->gameObject().SetActive(true);
    slot.Init(Hero(2), 2);
    // The uid serves as a marker. A redraw puts it back to -1, so a 5 that survives
    // InTraining(false) proves that the island was not redrawn, and the -1 after InTraining(true)
    // proves that it was.
    slot.Leader->UpdateUID(5);
    slot.InTraining(false);
    EXPECT_EQ(slot.Leader->uid(), 5) << "the same value does not redraw the island";
    slot.InTraining(true);
    EXPECT_TRUE(slot.Leader->ShowFightPose);
    EXPECT_EQ(slot.Leader->uid(), -1) << "redrawn in the fight pose";
    EXPECT_EQ(slot.Leader->island(), 2);

    // Without the marker, the in-progress switch leaves the pips alone.
    slot.TrainingInProgress = nullptr;
    slot.ShowTrainingInProgress(true);
    EXPECT_TRUE(slot.TrainingLevel->PipsContainer->activeSelf());
    EXPECT_TRUE(slot.TrainingLevel->PipsFrame->activeSelf());
}

TEST_F(TrainingViewsTest, LeaderCardSmall_FromItsTemplateWithNameAndClick) {
    herotemplates::RegisterPopups();
    // The popup templates must be registered first, since the call names no template of its own.
    // The ASSERT that follows stops the test before a null result is used.
    LeaderCardSmall* small = LeaderCardSmall::Instantiate(cards->GetCardByID(1006), 3, &Root());
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->NameText->text(), "Captain Fen");
    EXPECT_EQ(small->Level(), 3);
    ASSERT_TRUE(small->Stats().has_value());
    int clicks = 0;
    small->SetOnClick([&clicks](LeaderCardSmall&) { ++clicks; });
    small->OnClick();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
