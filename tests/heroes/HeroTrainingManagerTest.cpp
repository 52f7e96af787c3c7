// The hero squad opens at the configuration's arena level.
#include <gtest/gtest.h>

#include <string>

#include "core/Managers.h"
#include "engine/GameObject.h"
#include "heroes/HeroTrainingManager.h"
#include "records/ServiceHeroTrainingData.h"
#include "net/JSONObject.h"
#include "net/JsonConverter.h"
#include "state/CardNeighbours.h"
#include "state/PlayerManager.h"
#include "support/EngineTest.h"

namespace {

// Stands behind IArenaStanding with a plain field, so a case can set the player's level without
// any arena code running.
class ArenaDouble : public IArenaStanding {
  public:
    int PlayerArenaLevel() const override { return level; }
    int level = 0;
};

using HeroTrainingManagerTest = testsupport::EngineTest;

TEST_F(HeroTrainingManagerTest, SquadUnlocked_AtTheConfiguredArenaLevel) {
    JsonConverterSetup::RegisterCustomConverters();
    engine::GameObject& object = engine::GameObject::Create("Managers");
    HeroTrainingManager& heroes = object.AddComponent<HeroTrainingManager>();
    PlayerManager& player = object.AddComponent<PlayerManager>();
    Managers::SetPlayer(&player, player.Watch());
    ArenaDouble arena;
    // SetCurrent takes a watch together with the pointer. This owner is declared after arena, so
    // it is destroyed before it.
    engine::Lifetime arenaOwner;
    struct Case {
        const char* config;  // none: no configuration held yet
        bool arenaHeld;
        int level;
        bool unlocked;
    };
    // Order matters here: a configuration stays with the player once fed, so the cases without one
    // must run first. They place the default at 50, with 49 locked and 50 open. The configured
    // value 3 then moves the limit, with 2 locked and 3 open. With no arena held the squad stays
    // locked, configuration or not.
    const Case cases[] = {
        {nullptr, true, 49, false},
        {nullptr, true, 50, true},
        {nullptr, false, 0, false},
        {R"({"squad_unlock_rank":3})", true, 2, false},
        {R"({"squad_unlock_rank":3})", true, 3, true},
        {R"({"squad_unlock_rank":3})", false, 0, false},
        {R"({})", true, 50, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.config ? c.config : "no configuration") + " level " +
                     std::to_string(c.level));
        // A null config feeds nothing, which is different from the {} case, where a configuration
        // arrives without the rank field.
        if (c.config)
            player.OnAPIResponse(*VyxCore::Data::JSONObject::FromText(
                std::string(R"({"config_data":)") + c.config + "}", false));
        arena.level = c.level;
        IArenaStanding::SetCurrent(c.arenaHeld ? &arena : nullptr, arenaOwner.Watch());
        EXPECT_EQ(heroes.IsSquadUnlocked(), c.unlocked);
    }
    // The current arena is reached through a static call and would outlive this function, while
    // arena is a local; clearing it leaves no dangling pointer behind.
    IArenaStanding::SetCurrent(nullptr, {});
    // Startup publishes the same manager under both interfaces and Shutdown withdraws both. The
    // unlock checks above run before Startup, so they don't depend on this registration.
    heroes.Startup();
    EXPECT_EQ(IHeroSquadUnlock::Current(), &heroes);
    EXPECT_EQ(IRewardHeroTraining::Current(), &heroes);
    heroes.Shutdown();
    EXPECT_EQ(IHeroSquadUnlock::Current(), nullptr);
    EXPECT_EQ(IRewardHeroTraining::Current(), nullptr);
}

}  // namespace

namespace {

TEST_F(HeroTrainingManagerTest, GetTrainingReqForLevel_TheFirstCostOfThatLevelFromTheReplies) {
    JsonConverterSetup::RegisterCustomConverters();
    HeroTrainingManager& heroes = engine::GameObject::Create("Managers").AddComponent<HeroTrainingManager>();
    EXPECT_EQ(heroes.GetTrainingReqForLevel(1), nullptr);
    // Level 2 is listed before level 1, so a lookup by position would give the wrong cost. Level 1
    // appears twice, and its first entry, item 700, has to win over item 799.
    heroes.OnAPIResponse(*VyxCore::Data::JSONObject::FromText(
        R"({"training_levels":[{"id":2,"cost":{"item":701,"num":3}},{"id":1,"cost":{"item":700,"num":1}},)"
        R"({"id":1,"cost":{"item":799,"num":9}}]})",
        false));
    struct Case {
        int level;
        int ingredient;  // 0: none
    };
    for (const Case& c : {Case{1, 700}, Case{2, 701}, Case{3, 0}, Case{0, 0}}) {
        SCOPED_TRACE(c.level);
        const auto cost = heroes.GetTrainingReqForLevel(c.level);
        // A level without an entry returns null, which is mapped to 0 here so that one comparison
        // serves both outcomes.
        EXPECT_EQ(cost ? cost->IngredientID : 0, c.ingredient);
    }
    heroes.OnAPIResponse(*VyxCore::Data::JSONObject::FromText(R"({"result":true})", false));
    EXPECT_NE(heroes.GetTrainingReqForLevel(1), nullptr) << "a reply without the list keeps it";
}

}  // namespace

#include <cstdint>
#include <vector>

#include "engine/PlayerPrefs.h"
#include "records/ServiceDeckCommanderData.h"
#include "records/ServiceUserTaskData.h"
#include "state/DeckManager.h"
#include "state/ItemManager.h"

namespace {

// The player (user 77) with a configuration, a task list, items and leader records.
class HeroTrainingRegistryTest : public testsupport::EngineTest {
  protected:
    // Converters are registered and the managers published before the first Feed. The hero manager
    // gets no reply here, so each test begins without a squad, boost table or training levels.
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        JsonConverterSetup::RegisterCustomConverters();
        engine::GameObject& object = engine::GameObject::Create("Managers");
        heroes = &object.AddComponent<HeroTrainingManager>();
        player = &object.AddComponent<PlayerManager>();
        decks = &object.AddComponent<DeckManager>();
        items = &object.AddComponent<ItemManager>();
        Managers::SetPlayer(player, player->Watch());
        Managers::SetDeck(decks, decks->Watch());
        Managers::SetItems(items, items->Watch());
        Feed(*player, R"({"user_data":{"user_id":77},"config_data":{"hero_training_ad_speedup_enabled":true}})");
        // Leader 1005 has level 3 here, while the squad reply used later gives it level 4; the
        // difference shows which record GetCommander returned.
        Feed(*decks, R"({"user_heroes":[{"unit_id":1005,"level":3,"unlocked":1,"squad_id":1},)"
                     R"({"unit_id":1006,"level":1,"unlocked":1,"squad_id":2}]})");
    }
    // Sends the text to a manager the way a server reply arrives. The parsed object is a temporary
    // that lives until the call returns.
    static void Feed(GameManager& manager, const std::string& text) {
        manager.OnAPIResponse(*VyxCore::Data::JSONObject::FromText(text, false));
    }
    // Plain pointers to components created on the "Managers" object; the fixture neither owns nor
    // deletes them.
    HeroTrainingManager* heroes = nullptr;
    PlayerManager* player = nullptr;
    DeckManager* decks = nullptr;
    ItemManager* items = nullptr;
};

TEST_F(HeroTrainingRegistryTest, Squad_OnlyThePlayersOwnNonEmptySquadReplacesTheHeldOne) {
    EXPECT_FALSE(heroes->Heroes().has_value());
    ASSERT_EQ(heroes->GetCommander(1006)->Level, 1) << "no squad yet: the player's leader records";
    EXPECT_EQ(heroes->GetCommanders().size(), 2u);
    // The user_id 77 matches the player set in SetUp, which is what lets this squad be taken.
    Feed(*heroes, R"({"user_hero_squad":[{"hero_id":1005,"level":4,"user_id":77,"training_level":2}],)"
                  R"("user_hero_squad_bonuses":[{"level":0,"boost":{"type":"stat","id":"health","mult":0.1}}]})");
    ASSERT_TRUE(heroes->Heroes().has_value());
    ASSERT_EQ(heroes->PlayerBoostTotals().size(), 1u);
    struct Case {
        const char* reply;
        const char* why;
    };
    // The first two replies also carry an empty bonus list. The bonuses go with the squad, so when
    // the squad is refused the one held boost total must survive too.
    for (const Case& c : {Case{R"({"user_hero_squad":[{"hero_id":1006,"user_id":12}],)"
                                  R"("user_hero_squad_bonuses":[]})",
                                  "another user's squad"},
                          Case{R"({"user_hero_squad":[],"user_hero_squad_bonuses":[]})", "an empty squad"},
                          Case{R"({"result":true})", "no squad"}}) {
        SCOPED_TRACE(c.why);
        Feed(*heroes, c.reply);
        // Fatal on purpose: front() on an empty list in the lines below would be undefined.
        ASSERT_EQ(heroes->Heroes()->size(), 1u);
        EXPECT_EQ(heroes->Heroes()->front()->CardID, 1005);
        EXPECT_EQ(heroes->Heroes()->front()->TrainingLevel, 2);
        EXPECT_EQ(heroes->PlayerBoostTotals().size(), 1u);
    }
    EXPECT_EQ(heroes->GetCommander(1005)->Level, 4) << "the squad's record first";
    EXPECT_EQ(heroes->GetCommander(1006)->Level, 1) << "not in the squad: the player's record";
    EXPECT_EQ(heroes->GetCommander(9999), nullptr);
    // Once a squad is held the list comes from it alone: one hero, where the player's leader
    // records gave two.
    EXPECT_EQ(heroes->GetCommanders().size(), 1u);
}

TEST_F(HeroTrainingRegistryTest, GetBoostsForLevel_HighestLevelPerIdInPlaceThenTheHighestDrop) {
    // The entries are deliberately out of level order. The skill entry has its fields directly on
    // the entry instead of inside "boost", and "glow" is a type that must still come through as an
    // ordinary boost.
    Feed(*heroes, R"({"hero_training_upgrades":[{"id":1005,"upgrade":[)"
                  R"({"level":4,"boost":{"type":"drop","id":"700","mult":0.5}},)"
                  R"({"level":3,"boost":{"type":"stat","id":"health","mult":0.3}},)"
                  R"({"level":1,"boost":{"type":"stat","id":"health","mult":0.1}},)"
                  R"({"level":2,"boost":{"type":"drop","id":"700","mult":0.2}},)"
                  R"({"level":2,"type":"skill","id":"41","mult":0.15},)"
                  R"({"level":1,"boost":{"type":"stat","id":"attack","mult":0.05}},)"
                  R"({"level":5,"boost":{"type":"glow","id":"x","mult":1}}]}]})");
    struct Case {
        int level;
        std::vector<std::string> boosts;  // "id@level"
    };
    // Places follow ascending level, then a higher level of the same id replaces the lower one
    // where it stands. At level 3 health@3 takes the first place from health@1, ahead of 41@2. The
    // drop goes last whatever its level: at level 5, 700@4 follows x@5.
    const Case cases[] = {
        {0, {}},
        {1, {"health@1", "attack@1"}},
        {2, {"health@1", "attack@1", "41@2", "700@2"}},
        {3, {"health@3", "attack@1", "41@2", "700@2"}},
        {5, {"health@3", "attack@1", "41@2", "x@5", "700@4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        std::vector<std::string> got;
        for (const auto& boost : heroes->GetBoostsForLevel(1005, c.level))
            got.push_back(boost->BoostID + "@" + std::to_string(boost->Level));
        EXPECT_EQ(got, c.boosts);
    }
    EXPECT_TRUE(heroes->GetBoostsForLevel(1006, 5).empty()) << "no boost table";
}

TEST_F(HeroTrainingRegistryTest, StartTraining_RulesInOrder) {
    Feed(*heroes, R"({"training_levels":[{"id":1,"time_required":600,"cost":{"item":700,"num":2},"instant_hc_cost":30},)"
                  R"({"id":2,"time_required":900,"cost":{"item":700,"num":3},"instant_hc_cost":45}]})");
    // Only the task type decides whether training is running: type 2 blocks a start, type 1 does
    // not. The end time plays no part in that, being 10 in both lists.
    const std::string running = R"({"user_tasks":[{"task_type":2,"task_index":4,"task_id_1":1006,"end_time":10}]})";
    const std::string idle = R"({"user_tasks":[{"task_type":1,"task_index":3,"end_time":10}]})";
    using C = HeroTrainingManager::TStartCheck;
    struct Case {
        int trainingLevel;
        int heroLevel;
        const std::string* tasks;
        int held;
        C check;
    };
    // Each failing case but the last also breaks a later rule, which pins the order. The first has
    // a running task and no ingredient, yet reports FullyTrained. The third holds 1 of the 2 items
    // needed and has hero level 0, yet reports the ingredient. In the fourth all 3 items are held,
    // so hero level 1 against training level 2 is what remains.
    const Case cases[] = {
        {2, 1, &running, 0, C::FullyTrained},
        {0, 0, &running, 0, C::TrainingRunning},
        {0, 0, &idle, 1, C::MissingIngredient},
        {1, 1, &idle, 3, C::HeroLevelTooLow},
        {1, 2, &idle, 3, C::Ready},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.check));
        Feed(*player, *c.tasks);
        Feed(*items, R"({"user_items":[{"id":700,"number":)" + std::to_string(c.held) + "}]}");
        ServiceDeckCommanderData hero;
        hero.CardID = 1005;
        hero.Level = c.heroLevel;
        hero.TrainingLevel = c.trainingLevel;
        EXPECT_EQ(heroes->CheckStartTraining(hero), c.check);
    }
    // The items from the last case are still held. Going from training level 1 to 2 takes the
    // instant cost of the entry with id 2, which is 45.
    ServiceDeckCommanderData hero;
    hero.Level = 2;
    hero.TrainingLevel = 1;
    Feed(*player, running);
    EXPECT_TRUE(heroes->CanInstantTrain(hero)) << "instant training ignores the running one";
    EXPECT_EQ(heroes->InstantTrainingCost(hero), 45);
    hero.Level = 1;
    // Instant training skips the running task but keeps the hero level rule: level 1 is too low
    // for training level 2.
    EXPECT_FALSE(heroes->CanInstantTrain(hero));
    const auto tasks = heroes->GetCurrentTrainingTasks();
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(tasks.front()->Index, 4);
    // The notice is due at the running task's end_time, 10.
    const auto notice = heroes->TrainingFinishedNotice();
    ASSERT_TRUE(notice.has_value());
    EXPECT_EQ(notice->text, "Hero Finished Training!");
    EXPECT_EQ(notice->at, 10);
}

TEST_F(HeroTrainingRegistryTest, AdSpeedUp_OncePerUtcDayEvenWhenLessThanADayPassed) {
    ServiceUserTaskData task;
    task.Type = ServiceUserTaskData::TYPE_TRAINING;
    // Midnight UTC, as a whole number of 86400 s days. The task ends at 02:00 on the following
    // day, so it is still running at the offered times below.
    const std::int64_t day = 20000LL * 86400;
    task.EndTime = day + 86400 + 7200;
    // The marker is kept in the preferences, so one left by an earlier run would hide the first
    // offer.
    engine::PlayerPrefs::DeleteKey(HeroTrainingManager::kLastAdSpeedUpKey);
    EXPECT_TRUE(heroes->IsAdSpeedUpOffered(task, day + 82800));
    HeroTrainingManager::RecordAdSpeedUp(day + 82800);  // 23:00
    struct Case {
        std::int64_t now;
        bool offered;
    };
    // After use at 23:00, 23:59:59 is still the same day and gets no offer, while midnight does,
    // only 3600 s after the use. At the end time itself the day is new as well, but the task has
    // nothing left to shorten.
    for (const Case& c : {Case{day + 86399, false}, Case{day + 86400, true}, Case{day + 86400 + 3600, true},
                          Case{task.EndTime, false}}) {
        SCOPED_TRACE(c.now - day);
        EXPECT_EQ(heroes->IsAdSpeedUpOffered(task, c.now), c.offered);
    }
    // The same moment was offered in the loop above, so the switch alone makes the difference.
    Feed(*player, R"({"config_data":{"hero_training_ad_speedup_enabled":false}})");
    EXPECT_FALSE(heroes->IsAdSpeedUpOffered(task, day + 86400));
    engine::PlayerPrefs::DeleteKey(HeroTrainingManager::kLastAdSpeedUpKey);
}

TEST_F(HeroTrainingRegistryTest, FinishNowCost_FromTheTrainingCurveOfTheConfiguration) {
    // With 3 hours left the cost is 90, that is 10 times 3 squared: the base times the hours
    // raised to the coefficient. One second left gives far less than 1 and is rounded up; an hour
    // past the end gives 0.
    Feed(*player, R"({"config_data":{"hero_squad_speed_up_base":10,"hero_squad_speed_up_coefficient":2}})");
    ServiceUserTaskData task;
    task.EndTime = 3600 * 3;
    EXPECT_EQ(heroes->FinishNowCost(task, 0), 90);
    EXPECT_EQ(heroes->FinishNowCost(task, 3600 * 3 - 1), 1) << "rounded up";
    EXPECT_EQ(heroes->FinishNowCost(task, 3600 * 4), 0) << "ended";
}

}  // namespace
