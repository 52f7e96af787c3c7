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
    engine::Lifetime arenaOwner;
    struct Case {
        const char* config;  // none: no configuration held yet
        bool arenaHeld;
        int level;
        bool unlocked;
    };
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
        if (c.config)
            player.OnAPIResponse(*VyxCore::Data::JSONObject::FromText(
                std::string(R"({"config_data":)") + c.config + "}", false));
        arena.level = c.level;
        IArenaStanding::SetCurrent(c.arenaHeld ? &arena : nullptr, arenaOwner.Watch());
        EXPECT_EQ(heroes.IsSquadUnlocked(), c.unlocked);
    }
    IArenaStanding::SetCurrent(nullptr, {});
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
        EXPECT_EQ(cost ? cost->IngredientID : 0, c.ingredient);
    }
    heroes.OnAPIResponse(*VyxCore::Data::JSONObject::FromText(R"({"result":true})", false));
    EXPECT_NE(heroes.GetTrainingReqForLevel(1), nullptr) << "a reply without the list keeps it";
}

}  // namespace
