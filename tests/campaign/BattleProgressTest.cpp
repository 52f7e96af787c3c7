// The progress a finished battle reports to the platform's game services through the quest
// manager: completed campaigns and campaign wins after a won mission, the arena level, rank score
// and arena wins after a won battle against a player, nothing else.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "battle/BattleResultsPopup.h"
#include "campaign/AchievementManager.h"
#include "campaign/MissionManager.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "net/JSONObject.h"
#include "net/JsonConverter.h"
#include "platform/GameServices.h"
#include "platform/RecordingGameServices.h"
#include "records/IArenaLeague.h"
#include "records/PvpRankData.h"
#include "records/ServiceCombatData.h"
#include "state/DeckManager.h"
#include "state/PlayerManager.h"
#include "ui/home/HomeNeighbours.h"
#include "support/EngineTest.h"
#include "engine/PlayerPrefs.h"

namespace {

// Level 4 with 50 of the 200 points to the next level.
class ArenaStanding : public IArenaLeague {
  public:
    // Level 4 yields the rank percentages 400, 80, 40 and 26.6667 expected below, and the score
    // 4250 agrees with 4 * 1000 plus 50 / 200 of a further 1000.
    ArenaStanding() {
        PlayerPvpData record;
        record.Level = 4;
        record.PVPPoints = 50;
        record.NextLevelPoints = 200;
        data = record;
    }
    const std::optional<PlayerPvpData>& PlayerPvPData() const override { return data; }
    const std::optional<SFCRankList>& SFCRankData() const override { return ranks; }
    int GetSFCRank(int) const override { return -1; }
    std::optional<PlayerPvpData> data;
    std::optional<SFCRankList> ranks;
};

class BattleProgressTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        JsonConverterSetup::RegisterCustomConverters();
        auto recording = std::make_unique<platform::RecordingGameServices>();
        // The raw pointer is taken before the move, because the service slot owns the recorder
        // afterwards. It stays usable until another SetCurrent replaces that recorder.
        services = recording.get();
        platform::GameServices::SetCurrent(std::move(recording));
        engine::GameObject& registry = engine::GameObject::Create("Managers");
        player = &registry.AddComponent<PlayerManager>();
        missions = &registry.AddComponent<MissionManager>();
        quests = &registry.AddComponent<AchievementManager>();
        Managers::SetPlayer(player, player->Watch());
        player->Startup();
        missions->Startup();
        quests->Startup();
        // The arena is a plain fixture member, so its registration is tied to owner, which
        // TearDown ends while the arena still exists.
        IArenaLeague::SetCurrent(&arena, owner.Watch());
        // The two counters differ so that a mix-up shows: 17 won missions come back as
        // leaderboard_pve_level#17 and 9 arena wins as unused#9.
        Send(*player, R"({"user_data":{"id":5,"num_missions_won":17,"pvp_wins":9}})");
        // Three of four campaigns completed.
        Send(*missions,
             R"({"current_campaigns":{"1":{"id":1,"completed":true},"2":{"id":2,"completed":true},)"
             R"("3":{"id":3,"completed":true},"4":{"id":4,"completed":false}}})");
    }
    void TearDown() override {
        // Ending owner first ends the lifetime given to the arena and guild registrations before
        // the engine is torn down. The recorder is replaced last, and services must not be used
        // after that.
        owner.End();
        testsupport::EngineTest::TearDown();
        platform::GameServices::SetCurrent(nullptr);
    }
    static void Send(GameManager& manager, const std::string& reply) {
        // The reply has to be valid JSON, since the parsed object is dereferenced straight away.
        manager.OnAPIResponse(*VyxCore::Data::JSONObject::FromText(reply, false));
    }
    void SignIn() { services->SetLocalUser({"g-1", "Player", true}); }
    // Flattens the recorder into comparable strings: progress as "id=percent" first, then scores
    // as "id#score". The order within each kind is kept, but how the two kinds interleaved is
    // lost, so a score stands after the progress lines even if it was sent earlier.
    std::vector<std::string> Reports() const {
        std::vector<std::string> out;
        for (const auto& p : services->ProgressReports()) {
            std::ostringstream line;
            // The stream's default six significant digits turn 4 of 15, 26.666..., into the
            // expected "26.6667". Changing the precision here would break that text.
            line << p.id << "=" << p.percent;
            out.push_back(line.str());
        }
        for (const auto& s : services->ScoreReports()) out.push_back(s.id + "#" + std::to_string(s.score));
        return out;
    }

    platform::RecordingGameServices* services = nullptr;
    PlayerManager* player = nullptr;
    MissionManager* missions = nullptr;
    AchievementManager* quests = nullptr;
    ArenaStanding arena;
    engine::Lifetime owner;
};

TEST_F(BattleProgressTest, TrackProgress_ReportsOfEachBattleKindAfterAWin) {
    SignIn();
    EXPECT_EQ(missions->CompleteCampaignCount(), 3);
    struct Case {
        const char* what;
        int type;
        int enemyID;
        bool won;
        std::vector<std::string> reports;
    };
    // Each percentage is the count over the number in the achievement's id, without a cap at 100.
    // Three completed campaigns give 3 / 1 = 300, 3 / 5 = 60 and 3 / 25 = 12; arena level 4 gives
    // 4 / 1 = 400 and 4 / 10 = 40. The last two rows expect no report, one for a win of a kind
    // that does not count and one for a loss.
    const std::vector<Case> cases = {
        {"a won mission",
         ServiceCombatData::BATTLE_MISSION,
         0,
         true,
         {"achievement_chapter_1=300", "achievement_chapter_5=60", "achievement_chapter_10=30",
          "achievement_chapter_15=20", "achievement_chapter_20=15", "achievement_chapter_25=12",
          "leaderboard_pve_level#17"}},
        {"a won arena battle",
         ServiceCombatData::BATTLE_HUNTING,
         777,
         true,
         {"achievement_pvp_rank_1=400", "achievement_pvp_rank_5=80", "achievement_pvp_rank_10=40",
          "achievement_pvp_rank_15=26.6667", "leaderboard_pvp_score#4250", "unused#9"}},
        {"a won challenge against the computer", ServiceCombatData::BATTLE_CHALLENGE, 0, true, {}},
        {"a lost arena battle", ServiceCombatData::BATTLE_HUNTING, 777, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new recorder per case keeps the earlier reports out of the comparison. Installing it
        // drops the old one, so services has to be repointed and the sign-in repeated.
        auto fresh = std::make_unique<platform::RecordingGameServices>();
        services = fresh.get();
        platform::GameServices::SetCurrent(std::move(fresh));
        SignIn();
        // Seeded with 2 in each case, so that both outcomes are visible: a win counts up to 3 and
        // a loss resets to 0. The challenge counts as a win here although it reports nothing.
        engine::PlayerPrefs::SetInt("review_wins", 2);
        ServiceCombatData battle;
        battle.BattleType = c.type;
        battle.EnemyID = c.enemyID;
        battle.IsWinner = c.won;
        BattleResultsPopup::TrackProgress(battle);
        EXPECT_EQ(Reports(), c.reports);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("review_wins"), c.won ? 3 : 0);
    }
}

TEST_F(BattleProgressTest, TrackProgress_NothingReachesThePlatformWithoutASignIn) {
    ServiceCombatData battle;
    battle.BattleType = ServiceCombatData::BATTLE_MISSION;
    battle.IsWinner = true;
    BattleResultsPopup::TrackProgress(battle);
    EXPECT_TRUE(Reports().empty());
    EXPECT_TRUE(log.Contains("Attempting to record progress id=achievement_chapter_1 progress=300"));
    // The capital R matters: the attempt is logged as "Attempting to record progress id=", which
    // this search must not match.
    EXPECT_FALSE(log.Contains("Record progress id="));
    SignIn();
    BattleResultsPopup::TrackProgress(battle);
    // Six chapter achievements and one score. More than seven would mean that the attempt made
    // before the sign-in had been kept and sent later.
    EXPECT_EQ(Reports().size(), 7u);
    EXPECT_TRUE(log.Contains("Record score id=leaderboard_pve_level score=17 success=True"));
}

// Card upgrades and fusions.
TEST_F(BattleProgressTest, UpgradesAndFusionsReportTheirLevelsAchievementAndMarkIt) {
    struct Case {
        bool upgrade;
        int level;
        std::vector<std::string> reports;
        // The preference key expected to hold 1 after the call; null for a level without an
        // achievement, where the marker check is skipped.
        const char* marker;
    } cases[] = {
        {true, 1, {"achievement_upgrade=100"}, "ach_card_upgrade_lv1"},
        {true, 3, {}, nullptr},
        {true, 5, {"achievement_upgrade_lv5=100"}, "ach_card_upgrade_lv5"},
        {false, 1, {"achievement_fusion_lv1=100"}, "ach_card_fusion_lv1"},
        {false, 2, {"achievement_fusion_lv2=100"}, "ach_card_fusion_lv2"},
        {false, 3, {}, nullptr},
    };
    SignIn();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.upgrade ? "upgrade " : "fusion ") + std::to_string(c.level));
        // The recorder is shared by all the cases, so each one compares just the tail added since
        // this count. Counting progress reports is enough because Reports() lists them first and
        // these calls send no scores; a score would otherwise show up in the tail.
        const std::size_t before = services->ProgressReports().size();
        c.upgrade ? quests->recordCardUpgrade(c.level) : quests->recordFusion(c.level);
        const std::vector<std::string> all = Reports();
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()), c.reports);
        if (c.marker) { EXPECT_EQ(engine::PlayerPrefs::GetInt(c.marker, 0), 1); }
    }
    // Level 3 has no achievement, so it must not leave a marker of its own either.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ach_card_upgrade_lv3", 0), 0);
}

// The full report each time the managers become ready, in its order: chapters, arena level,
// researched combos, the leader, the guild, then the upgrade and fusion markers already set.
TEST_F(BattleProgressTest, ManagersBecameReady_ReportsEverythingAgainInOrder) {
    class OneGuild : public IHomeGuild {
      public:
        bool PlayerHasGuild() const override { return true; }
    } guild;
    IHomeGuild::SetCurrent(&guild, owner.Watch());
    Managers::SetMission(missions, missions->Watch());
    DeckManager::SetStartingCommander(1005);
    // Two of the markers are set beforehand and the others are left alone, so the full report has
    // to end with exactly these two achievements, the upgrade before the fusion.
    engine::PlayerPrefs::SetInt(AchievementManager::CARD_UPGRADE_LV5, 1);
    engine::PlayerPrefs::SetInt(AchievementManager::CARD_FUSION_LV1, 1);
    SignIn();
    // The reports are compared right after the broadcast without stepping a frame, so the listener
    // has to do its work within the call. No leaderboard score is expected from this path.
    Messenger::Broadcast("MANAGERS_BECAME_READY");
    EXPECT_EQ(Reports(), (std::vector<std::string>{
                             "achievement_chapter_1=300", "achievement_chapter_5=60", "achievement_chapter_10=30",
                             "achievement_chapter_15=20", "achievement_chapter_20=15", "achievement_chapter_25=12",
                             "achievement_pvp_rank_1=400", "achievement_pvp_rank_5=80",
                             "achievement_pvp_rank_10=40", "achievement_pvp_rank_15=26.6667",
                             "achievement_leader_chosen=100", "achievement_guild_joined=100",
                             "achievement_upgrade_lv5=100", "achievement_fusion_lv1=100"}))
        << "no combo manager: no research report";

    // Researched combos: n, n / 100 and n / 150 of the whole.
    auto fresh = std::make_unique<platform::RecordingGameServices>();
    // Starts from an empty recorder again, otherwise the fourteen reports above would precede the
    // research ones.
    services = fresh.get();
    platform::GameServices::SetCurrent(std::move(fresh));
    SignIn();
    // With 30 combos the three shares are 30 / 1 = 3000, 30 / 100 = 30 and 30 / 150 = 20 percent,
    // again not capped.
    quests->recordComboResearch(30);
    EXPECT_EQ(Reports(), (std::vector<std::string>{"achievement_combo_research_1=3000",
                                                   "achievement_combo_research_100=30",
                                                   "achievement_combo_research_150=20"}));
}

}  // namespace
