// What the board takes from the battle record when it is initialised: the backdrop (adopted from
// what the campaign map left in the scene, or built), the opponent's name and guild, trophies, and
// records that lack them.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "BoardLoopFixture.h"
#include "battle/BoardBackdrop.h"
#include "battle/BoardBadges.h"
#include "guild/GuildManager.h"
#include "records/Campaign.h"
#include "records/ServiceCombatData.h"

namespace boardtest {
namespace {

using nlohmann::json;

// Adds a guild manager that knows two icons, ids 3 and 4, to the board loop fixture, so a record's
// guild icon can be found or missed on purpose.
class BoardViewRecordTest : public BoardLoopTest {
  protected:
    void SetUp() override {
        BoardLoopTest::SetUp();
        guilds = &managersObject->AddComponent<GuildManager>();
        Managers::SetGuild(guilds, guilds->Watch());
        guilds->Startup();
        // The server sends its text compact.
        const json icons = {
            {"guild_icons", {{{"id", 3}, {"name", "guildLantern"}}, {{"id", 4}, {"name", "guildOak"}}}}};
        // The nested braces make an array of two objects: nlohmann reads a brace list as an object
        // only when each element is a pair starting with a string, which holds for one icon but
        // not for the list of icons.
        guilds->OnAPIResponse(*VyxCore::Data::JSONObject::FromText(icons.dump(), false));
    }
    void TearDown() override {
        guilds->Shutdown();
        BoardLoopTest::TearDown();
    }
    // The file is read again on each call, so a test may erase or change keys in its copy without
    // touching the next one. A missing or malformed file makes parse throw, which fails the test.
    static json PlayerOpponent() {
        std::ifstream file(std::string(QUOBBLY_TESTDATA_DIR) + "/records/player/battle_player_opponent.json");
        return json::parse(file)["battle_data"];
    }
    static std::shared_ptr<ServiceCombatData> Read(const json& record) {
        return std::make_shared<ServiceCombatData>(VyxCore::Data::JSONObject::FromText(record.dump(), false));
    }
    // Build has to come before Initialize, which fills in the parts that Build made. A null
    // campaign, the default, leaves the backdrop to the record. The board stays in the scene until
    // the caller destroys it.
    BoardView& Initialized(const json& record,
                           std::shared_ptr<const Quobbly::Data::Campaign> campaign = nullptr) {
        BoardView& view = engine::GameObject::Create("board").AddComponent<BoardView>();
        BoardView::Build(view);
        view.Initialize(std::make_shared<ServiceCombatCardMapData>(-1, 1005, 1, 30),
                        std::make_shared<ServiceCombatCardMapData>(-2, 1006, 1, 28), 10, std::move(campaign),
                        Read(record));
        return view;
    }

    GuildManager* guilds = nullptr;
};

// The rows start from the same record and change at most one key. Losing enemy_id hides the guild
// as well, although enemy_guild_name is still there, while losing the guild name leaves the
// player's name shown. An icon id of 99 is not among the two served, so the board falls back to
// guildNone.
TEST_F(BoardViewRecordTest, OpponentName_OnlyAPlayerOpponentShowsItsNameAndGuild) {
    const struct {
        const char* name;
        void (*change)(json&);
        bool nameShown, guildShown;
        const char* icon;
    } cases[] = {
        {"a player with a guild", [](json&) {}, true, true, "guildLantern"},
        {"an icon the list lacks", [](json& r) { r["enemy_guild_icon"] = 99; }, true, true, "guildNone"},
        {"a player without a guild", [](json& r) { r.erase("enemy_guild_name"); }, true, false, ""},
        {"no opponent id", [](json& r) { r.erase("enemy_id"); }, false, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        json record = PlayerOpponent();
        c.change(record);
        BoardView& view = Initialized(record);
        EXPECT_EQ(view.OpponentNameFrame->activeSelf(), c.nameShown);
        EXPECT_EQ(view.OpponentGuildFrame->activeSelf(), c.guildShown);
        if (c.nameShown) {
            EXPECT_EQ(view.OpponentNameText->text(), "Marra Quill");
        }
        // The icon column counts only here, so the empty strings of the last two rows are not
        // compared with anything.
        if (c.guildShown) {
            EXPECT_EQ(view.OpponentGuildNameText->text(), "Lantern Watch");
            EXPECT_EQ(view.OpponentGuildIcon->spriteName(), c.icon);
        }
        // Destroy takes effect with the next frame, so one step clears this board away before the
        // next case builds its own.
        engine::Destroy(&view.gameObject());
        StepFrames(1);
    }
}

TEST_F(BoardViewRecordTest, Trophies_TheFirstOfEachListAndNoneLeavesTheViewUntouched) {
    BoardView& view = Initialized(PlayerOpponent());
    ASSERT_TRUE(view.PlayerTrophy->_prefab && view.OpponentTrophy->_prefab);
    EXPECT_EQ(view.PlayerTrophy->_prefab->assetName(), "Trophies/SilverCup");
    EXPECT_EQ(view.OpponentTrophy->_prefab->assetName(), "Trophies/GoldCup");

    json bare = PlayerOpponent();
    for (const char* key : {"player_trophy_data", "enemy_trophy_data", "enemy_id", "enemy_guild_name"})
        bare.erase(key);
    bare["kv_store"].erase("sky");
    BoardView& untouched = Initialized(bare);
    EXPECT_EQ(untouched.PlayerTrophy->_prefab->assetName(), "");
    EXPECT_EQ(untouched.OpponentTrophy->_prefab->assetName(), "");
    EXPECT_FALSE(untouched.OpponentNameFrame->activeSelf());
    EXPECT_EQ(untouched.mapSky->spriteName(), "") << "no sky named";
}

// The campaign gives the background and the island different bundles, 21 and 22, so a swapped pair
// would show. In the second row the same record is read without a campaign, and its own images,
// both from bundle 20, are used.
TEST_F(BoardViewRecordTest, Backdrop_BuiltFromTheCampaignOrTheRecord) {
    auto campaign = std::make_shared<Quobbly::Data::Campaign>();
    campaign->BackgroundImage = "bg_forest";
    campaign->BackgroundBundleID = 21;
    campaign->TerrainImage = "Island7";
    campaign->TerrainBundleID = 22;
    const struct {
        const char* name;
        std::shared_ptr<const Quobbly::Data::Campaign> campaign;
        SpriteData background, island;
    } cases[] = {{"the mission's campaign", campaign, {"bg_forest", 21}, {"Island7", 22}},
                 {"the record", nullptr, {"bg_arena", 20}, {"Island3", 20}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BoardView& view = Initialized(PlayerOpponent(), c.campaign);
        EXPECT_EQ(view.mapBackground->image(), c.background);
        EXPECT_EQ(view.mapIsland->image(), c.island);
        // The island serves as scenery here: its nodes are hidden, yet it is not left locked.
        for (const auto& node : view.mapIsland->Nodes) EXPECT_FALSE(node->gameObject().activeSelf());
        EXPECT_FALSE(view.mapIsland->IsLocked());
        EXPECT_TRUE(view.mapBackground->gameObject().IsChildOf(view.gameObject()));
        engine::Destroy(&view.gameObject());
        StepFrames(1);
    }
}

TEST_F(BoardViewRecordTest, Backdrop_AdoptsWhatTheMapLeftInTheSceneAndDestroysItsOwn) {
    // What the campaign map leaves at the scene's root when it starts a mission.
    engine::GameObject& mapBackground = engine::GameObject::Create("MapBackground (map)");
    MapBackground& leftBackground = mapBackground.AddComponent<MapBackground>();
    // Name and bundle differ from the record's bg_arena in bundle 20, so the checks below can tell
    // an adopted backdrop from a built one.
    leftBackground.Init("bg_map", 5);
    engine::GameObject& island = engine::GameObject::Create("Island (map)");
    MapCampaignView& leftIsland = island.AddComponent<MapCampaignView>();
    MapNodeView& leftNode = engine::GameObject::Create("Node", &island).AddComponent<MapNodeView>();
    leftIsland.Nodes = {&leftNode};
    leftIsland.Initialize("IslandMap", 5);
    engine::GameObject& sky = engine::GameObject::Create("Sky (map)");
    engine::SlicedSprite& leftSky = sky.AddComponent<engine::SlicedSprite>();
    leftSky.SetSpriteName("sky_map");

    // The left objects have to be in the scene before this call, because the board looks for them
    // while it is initialised.
    BoardView& view = Initialized(PlayerOpponent());
    const engine::Vector3 ownPlace{0, 0, 9};
    EXPECT_EQ(view.mapBackground.get(), &leftBackground);
    EXPECT_EQ(view.mapIsland.get(), &leftIsland);
    EXPECT_EQ(view.mapSky.get(), &leftSky);
    EXPECT_EQ(leftBackground.image(), SpriteData("bg_map", 5)) << "not loaded again";
    EXPECT_EQ(mapBackground.parent(), &view.gameObject());
    EXPECT_FLOAT_EQ(mapBackground.transform().localPosition().z, ownPlace.z);
    EXPECT_EQ(leftIsland.image(), SpriteData("IslandMap", 5));
    EXPECT_FALSE(leftNode.gameObject().activeSelf());
    EXPECT_FALSE(leftIsland.IsLocked());
    EXPECT_EQ(leftSky.spriteName(), "sky_map");
    // The board's own copies go once a frame has passed. Their names lack the "(map)" suffix, so a
    // search by name tells them from the adopted objects.
    StepFrames(1);
    EXPECT_EQ(view.gameObject().Find("MapBackground"), nullptr) << "the board's own went";
    EXPECT_EQ(view.gameObject().Find("MapIsland"), nullptr);
    EXPECT_EQ(view.gameObject().Find("MapSky"), nullptr);

    // The adopted objects go with the board.
    const engine::Handle<engine::GameObject> adoptedSky = &sky, adoptedIsland = &island;
    // The handles taken above turn empty when their objects go, whereas the plain references would
    // dangle, so they have to be taken before the destruction.
    engine::Destroy(&view.gameObject());
    StepFrames(1);
    EXPECT_FALSE(adoptedSky);
    EXPECT_FALSE(adoptedIsland);
}

}  // namespace
}  // namespace boardtest
