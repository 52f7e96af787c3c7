// The mission manager's reading of the replies: their order, the limited adventure, the news a
// reply brings for the map, the lookups and the current campaign of each track.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "campaign/MissionManager.h"
#include "core/Managers.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "net/JSONObject.h"
#include "net/JsonConverter.h"
#include "state/PlayerManager.h"
#include "support/EngineTest.h"

namespace {

// Replays server replies as JSON text into a mission manager and checks what its getters, events
// and lookups give afterwards. Send parses a reply and hands it over in one synchronous call, so a
// test can read the result on the next line. The managers keep state from reply to reply, and many
// expectations depend on what an earlier Send left behind. Tests that need a clean start for each
// table row take a new manager from Fresh, while others reuse one manager on purpose, which makes
// the order of their rows part of the test.
class MissionNewsTest : public testsupport::EngineTest {
  protected:
    // The object and the player are member initialisers, so they already exist when this runs and
    // the player can be registered here. The converters are registered before a test sends its
    // first reply.
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        JsonConverterSetup::RegisterCustomConverters();
        Managers::SetPlayer(&player, player.Watch());
    }
    static void Send(GameManager& manager, const std::string& reply) {
        manager.OnAPIResponse(*VyxCore::Data::JSONObject::FromText(reply, false));
    }
    // Each call puts the manager on a game object of its own, so held missions, completions and
    // pending news of one table row cannot reach the next. The player manager stays shared by the
    // whole test.
    MissionManager& Fresh() {
        engine::GameObject& holder = engine::GameObject::Create("Missions");
        return holder.AddComponent<MissionManager>();
    }
    engine::GameObject& object = engine::GameObject::Create("Managers");
    PlayerManager& player = object.AddComponent<PlayerManager>();
};

// The reply names its keys in the reverse of the order under test, so a manager that followed the
// text would fail. The listener records what was readable at the moment the event was raised,
// which the final state alone could not show.
TEST_F(MissionNewsTest, Reply_CampaignsThenMissionsThenCompletions) {
    MissionManager& missions = Fresh();
    int updates = 0;
    // Each flag starts at the opposite of its expected value, so a listener that never ran fails
    // all three checks.
    bool campaignRead = false, completionRead = true, missionRead = false;
    // Declared after the variables the listener captures by reference, so it is destroyed before
    // them.
    engine::Lifetime owner;
    missions.MissionsUpdated.AddListener(owner, [&] {
        ++updates;
        campaignRead = !missions.IsCampaignLocked(3);
        missionRead = missions.GetUnlockedMissionData(31) != nullptr;
        completionRead = missions.CheckMissionCompletion(31);
    });
    Send(missions, R"({"mission_completions":{"31":{"mission_id":31}},"current_missions":{"31":{"id":31}},)"
                   R"("current_campaigns":{"3":{"id":3}}})");
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(campaignRead) << "the campaigns come before the missions";
    EXPECT_TRUE(missionRead) << "raised once the missions are held";
    EXPECT_FALSE(completionRead) << "the completions come after";
    EXPECT_TRUE(missions.CheckMissionCompletion(31));
    EXPECT_EQ(missions.Status(), TManagerStatus::Uninitialized) << "only Startup starts it";
    // The missions key is absent here while the completions are present but empty: the event stays
    // silent and mission 31 remains held.
    Send(missions, R"({"mission_completions":{}})");
    EXPECT_EQ(updates, 1) << "only a reply with missions raises it";
    EXPECT_NE(missions.GetUnlockedMissionData(31), nullptr) << "an absent key keeps its table";
}

// Three states are told apart: before any configuration the name is empty, a configuration without
// the key gives the default name, and a reply without config_data changes nothing.
TEST_F(MissionNewsTest, LimitedAdventure_AbsentKeysTakeTheirDefaults) {
    MissionManager& missions = Fresh();
    EXPECT_EQ(missions.LimitedAdventureTrackName(), "");
    Send(missions, R"({"config_data":{"limited_adventure_track":"winter","limited_adventure_track_name":"Winter",)"
                   R"("limited_adventure_track_show_chapter_select":true,"limited_adventure_end_time":1767312001}})");
    EXPECT_EQ(missions.LimitedAdventureTrackID(), "winter");
    EXPECT_EQ(missions.LimitedAdventureTrackName(), "Winter");
    EXPECT_TRUE(missions.LimitedAdventureTrackShowChapterSelect());
    EXPECT_EQ(missions.LimitedAdventureTrackEndTime(), 1767312001);
    Send(missions, R"({"user_data":{"id":1}})");
    EXPECT_EQ(missions.LimitedAdventureTrackID(), "winter") << "no configuration: kept";
    // An empty configuration still counts as one. Every limited adventure value missing from it
    // falls back to its default instead of keeping the winter values.
    Send(missions, R"({"config_data":{}})");
    EXPECT_EQ(missions.LimitedAdventureTrackID(), "");
    EXPECT_EQ(missions.LimitedAdventureTrackName(), "Limited Adventure");
    EXPECT_FALSE(missions.LimitedAdventureTrackShowChapterSelect());
    EXPECT_EQ(missions.LimitedAdventureTrackEndTime(), MissionManager::kNoEnd);
    EXPECT_FALSE(missions.LimitedAdventureIslandUnlocked());
    // The island unlock is read from the top level of the reply, not from config_data like the
    // values above.
    Send(missions, R"({"limited_adventure_island_unlock":true})");
    EXPECT_TRUE(missions.LimitedAdventureIslandUnlocked());
}

TEST_F(MissionNewsTest, PreviousAdventures_AListOrOneObjectAnythingElseKeepsTheList) {
    struct Case {
        const char* node;
        std::vector<std::string> tracks;
        bool logged;
    };
    // The rows share one manager and must stay in this order. The number and the bare string are
    // refused and leave the autumn entry of the second row in place; the empty list is a valid
    // list, so it clears the entries without a log line.
    const Case cases[] = {
        {R"([{"track":"winter","track_name":"Winter Wonder","prefab":{"asset":"WinterIsland","bundle_id":14}},)"
         R"({"track":"spring"}])",
         {"winter", "spring"}, false},
        {R"({"track":"autumn","track_name":"Autumn"})", {"autumn"}, false},
        {"7", {"autumn"}, true},
        {R"("winter")", {"autumn"}, true},
        {"[]", {}, false},
    };
    MissionManager& missions = Fresh();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        // Without this, the message logged for the number row would still be found when the empty
        // list row is checked.
        log.Clear();
        Send(missions, std::string(R"({"config_data":{"previous_limited_adventures":)") + c.node + "}}");
        std::vector<std::string> tracks;
        // An entry whose track is missing shows up as a question mark instead of being dropped
        // from the comparison.
        for (const auto& adventure : missions.PreviousLimitedAdventures)
            tracks.push_back(adventure.TrackID.value_or("?"));
        EXPECT_EQ(tracks, c.tracks);
        EXPECT_EQ(log.Contains("Node 'previous_limited_adventures' was an unsupported type."), c.logged);
    }
    // The same node is also accepted at the top level of a reply, and its prefab object is
    // converted into the Asset of the entry.
    Send(missions, R"({"previous_limited_adventures":{"track":"winter","track_name":"Winter Wonder",)"
                   R"("prefab":{"asset":"WinterIsland","bundle_id":14}}})");
    ASSERT_EQ(missions.PreviousLimitedAdventures.size(), 1u);
    EXPECT_EQ(missions.PreviousLimitedAdventures[0].TrackName, "Winter Wonder");
    ASSERT_TRUE(missions.PreviousLimitedAdventures[0].Asset.has_value());
    EXPECT_TRUE(missions.HasPreviousLimitedAdventures());
}

// Mission 7 is held at level 3; its held rewards grant something at level 4.
constexpr const char* kHeld =
    R"({"current_missions":{"7":{"id":7,"level":3,"rewards":{"card":[{"id":102,"min_level":4}]}},)"
    R"("8":{"id":8,"level":1}}})";

// A rise in mastery needs a higher level than the held one, on the last played mission, with
// mission 6 completed. In the first row mission 7 goes from level 3 to 4, so mastery is 7, and the
// held reward with min_level 4 matches, so reward is 7. In the second row level 5 skips past that
// reward: mastery is 7 and reward 0.
TEST_F(MissionNewsTest, News_UnlocksMasteryAndRewardsOfTheLastPlayedMission) {
    struct Case {
        const char* name;
        const char* completions;  // held before the reply
        int lastMission;
        const char* reply;
        // Mission ids, with 0 for no news of that kind.
        int unlocked, mastery, reward;
    };
    // The completion of mission 6 separates the two sets: with it mastery and rewards are
    // reported, while with mission 5 alone a reply can bring unlocks but neither of the others.
    const char* done6 = R"({"6":{"mission_id":6}})";
    const char* open6 = R"({"5":{"mission_id":5}})";
    // When several missions are new the lowest is reported: missions 12 and 13 arrive together and
    // 12 is expected. The row that delivers completion 6 along with the level rise still gives
    // nothing, because the missions are read before the completions.
    const Case cases[] = {
        {"mastery and reward", done6, 7, R"({"current_missions":{"7":{"id":7,"level":4},"8":{"id":8}}})", 0, 7, 7},
        {"mastery without a reward at its level", done6, 7,
         R"({"current_missions":{"7":{"id":7,"level":5},"8":{"id":8}}})", 0, 7, 0},
        {"the reward is judged on the held mission", done6, 8,
         R"({"current_missions":{"7":{"id":7,"level":3},"8":{"id":8,"level":4,)"
         R"("rewards":{"card":[{"id":1,"min_level":4}]}}}})",
         0, 8, 0},
        {"another mission than the last played", done6, 8,
         R"({"current_missions":{"7":{"id":7,"level":4},"8":{"id":8}}})", 0, 0, 0},
        {"no rise", done6, 7, R"({"current_missions":{"7":{"id":7,"level":3},"8":{"id":8}}})", 0, 0, 0},
        {"a fall", done6, 7, R"({"current_missions":{"7":{"id":7,"level":2},"8":{"id":8}}})", 0, 0, 0},
        {"tutorial missions run: unlocks only", open6, 7,
         R"({"current_missions":{"7":{"id":7,"level":4},"8":{"id":8},"12":{"id":12},"13":{"id":13}}})", 12, 0,
         0},
        {"judged on the completions held before the reply", open6, 7,
         R"({"current_missions":{"7":{"id":7,"level":4},"8":{"id":8}},"mission_completions":{"6":{"mission_id":6}}})",
         0, 0, 0},
        {"a dropped mission is no news", done6, 7, R"({"current_missions":{"7":{"id":7,"level":3}}})", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MissionManager& missions = Fresh();
        Send(missions, kHeld);
        // Sent on its own before the reply under test, because the news is judged on the
        // completions already held at that point.
        Send(missions, std::string(R"({"mission_completions":)") + c.completions + "}");
        ASSERT_EQ(missions.UnlockedMissionID(), 7) << "the first reply unlocks all it carries";
        // A pending unlock is not replaced, so mission 7 from the first reply would hide whatever
        // the reply under test unlocks.
        missions.SetUnlockedMissionID(0);
        missions.SetLastMissionID(c.lastMission);
        Send(missions, c.reply);
        EXPECT_EQ(missions.UnlockedMissionID(), c.unlocked);
        EXPECT_EQ(missions.IncreasedMissionMastery(), c.mastery);
        EXPECT_EQ(missions.UnlockedMissionReward(), c.reward);
    }
}

// Each kind of news is held and cleared separately. Clearing the unlock and the mastery makes room
// for new ones, while the reward is left uncleared to show that later replies do not remove it.
TEST_F(MissionNewsTest, News_StayUntilTheirConsumersClearThem) {
    MissionManager& missions = Fresh();
    Send(missions, std::string(kHeld));
    Send(missions, R"({"mission_completions":{"6":{"mission_id":6}}})");
    missions.SetLastMissionID(7);
    // Mission 7 rises from 3 to 4, which brings both mastery and reward. Mission 9 is new as well,
    // but the unlock of 7 is still pending and wins.
    Send(missions, R"({"current_missions":{"7":{"id":7,"level":4},"8":{"id":8},"9":{"id":9}}})");
    EXPECT_EQ(missions.UnlockedMissionID(), 7) << "pending from the first reply";
    // The identical reply holds no rise and no new mission, yet the news from the one before must
    // survive it.
    Send(missions, R"({"current_missions":{"7":{"id":7,"level":4},"8":{"id":8},"9":{"id":9}}})");
    EXPECT_EQ(missions.IncreasedMissionMastery(), 7);
    EXPECT_EQ(missions.UnlockedMissionReward(), 7);
    missions.SetUnlockedMissionID(0);
    missions.SetIncreasedMissionMastery(0);
    // Mission 9 is already held by now, so 10 is the one new mission. The level of 7 is unchanged,
    // so the cleared mastery stays 0.
    Send(missions, R"({"current_missions":{"7":{"id":7,"level":4},"8":{"id":8},"9":{"id":9},"10":{"id":10}}})");
    EXPECT_EQ(missions.UnlockedMissionID(), 10);
    EXPECT_EQ(missions.IncreasedMissionMastery(), 0);
    EXPECT_EQ(missions.UnlockedMissionReward(), 7) << "until the mission popup has shown it";
}

// The search skips completed missions and gives 0 when nothing qualifies. With missions 3 and 8
// open it gives 3, while 7 and 8 open give 0, so those later missions do not count as tutorial
// ones.
TEST_F(MissionNewsTest, TutorialMission_TheFirstUnlockedOneWithoutACompletion) {
    struct Case {
        const char* missions;
        const char* completions;
        int current;
    };
    const Case cases[] = {
        {"{}", "{}", 0},
        {R"({"1":{"id":1},"2":{"id":2},"3":{"id":3}})", R"({"1":{"mission_id":1}})", 2},
        {R"({"3":{"id":3},"8":{"id":8}})", R"({"1":{"mission_id":1}})", 3},
        {R"({"7":{"id":7},"8":{"id":8}})", "{}", 0},
        {R"({"0":{"id":0},"6":{"id":6}})", R"({"6":{"mission_id":6}})", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.missions) + " " + c.completions);
        MissionManager& missions = Fresh();
        Send(missions, std::string(R"({"current_missions":)") + c.missions + R"(,"mission_completions":)" +
                           c.completions + "}");
        EXPECT_EQ(missions.CurrentTutorialMissionID(), c.current);
    }
}

// The data separates campaigns that are merely known (campaign_data) from those the player has
// (current_campaigns). Campaign 5 is in the first table but not the second, so it is locked
// without being unknown.
TEST_F(MissionNewsTest, Lookups_UnknownIdsGiveNoneFalseOrEmpty) {
    MissionManager& missions = Fresh();
    Send(missions, R"({"campaign_data":{"1":{"id":1,"store_item":0},"2":{"id":2,"store_item":2201},)"
                   R"("5":{"id":5,"track":"winter","store_item":2205},"6":{"id":6,"track":"winter"}},)"
                   R"("current_campaigns":{"1":{"id":1,"completed":true},"2":{"id":2,"completed":false}},)"
                   R"("current_missions":{"21":{"id":21,"rewards":{"card":[{"id":102,"min_level":3}],)"
                   R"("gold":[{"gold":300,"min_level":3},{"gold":50,"min_level":1}]}}}})");
    const auto ids = [](const std::vector<MissionManager::CampaignPtr>& campaigns) {
        std::vector<int> out;
        for (const auto& campaign : campaigns) out.push_back(campaign->ID);
        return out;
    };
    // No track selects campaigns without a track, so 2 is found and 5 is not. Campaign 1 drops out
    // because store item 0 means no item, and 6 because it has none.
    EXPECT_EQ(ids(missions.GetCampaignsWithStoreItems(std::nullopt)), std::vector<int>{2});
    EXPECT_EQ(ids(missions.GetCampaignsWithStoreItems("winter")), std::vector<int>{5});
    // An empty track name is a track of its own that no campaign carries; it is not treated as no
    // track.
    EXPECT_TRUE(missions.GetCampaignsWithStoreItems("").empty());
    EXPECT_EQ(missions.GetMissionRewards(21, 3).size(), 2u);
    EXPECT_EQ(missions.GetMissionRewards(21, 1).size(), 1u);
    // Rewards are matched on the exact level, not on every level reached: level 3 gives the card
    // and the 300 gold, level 1 gives the 50 gold, and level 2 gives nothing.
    EXPECT_TRUE(missions.GetMissionRewards(21, 2).empty());
    EXPECT_TRUE(missions.GetMissionRewards(22, 3).empty()) << "a locked mission";
    EXPECT_FALSE(missions.IsCampaignLocked(2));
    EXPECT_TRUE(missions.IsCampaignLocked(5));
    EXPECT_TRUE(missions.IsCampaignCompleted(1));
    EXPECT_FALSE(missions.IsCampaignCompleted(2));
    EXPECT_FALSE(missions.IsCampaignCompleted(5)) << "a locked campaign is not completed";
    EXPECT_FALSE(missions.IsCampaignCompleted(99));
    EXPECT_EQ(missions.CompleteCampaignCount(), 1);
    EXPECT_EQ(missions.GetCampaign(99), nullptr);
    EXPECT_EQ(missions.GetMission(99), nullptr);
    EXPECT_EQ(missions.GetUnlockedMissionData(99), nullptr);
    EXPECT_FALSE(missions.CheckMissionCompletion(99));
    EXPECT_TRUE(missions.CampaignMissions(99).empty());
}

// No track uses the plain key, and a track is appended after an underscore. An empty track name
// therefore ends in the underscore and does not share the value of no track.
TEST_F(MissionNewsTest, CurrentCampaign_OnePreferencePerTrack) {
    MissionManager& missions = Fresh();
    struct Case {
        std::optional<std::string> track;
        const char* key;
        int campaign;
    };
    const Case cases[] = {{std::nullopt, "current_campaign", 2}, {"winter", "current_campaign_winter", 5},
                          {"", "current_campaign_", 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(MissionManager::CurrentCampaignKey(c.track), c.key);
        EXPECT_EQ(missions.GetCurrentCampaignID(c.track), -1) << "never visited";
        missions.SetCurrentCampaignID(c.track, c.campaign);
        // Read straight from the preferences to pin the stored key as well as the getter; the
        // fallback of 0 matches none of the expected campaigns.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(c.key, 0), c.campaign);
        EXPECT_EQ(missions.GetCurrentCampaignID(c.track), c.campaign);
    }
    // Checked again after the other tracks were written, so a shared key would show up here as 9
    // or 5.
    EXPECT_EQ(missions.GetCurrentCampaignID(std::nullopt), 2) << "each track keeps its own";
    EXPECT_EQ(missions.GetCurrentCampaignID("spring"), -1);
}

}  // namespace
