// The quest and mission managers' reading of the replies and what they answer.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "campaign/AchievementManager.h"
#include "campaign/MissionManager.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "net/JSONObject.h"
#include "net/JsonConverter.h"
#include "records/ServiceAchievementData.h"
#include "state/PlayerManager.h"
#include "support/EngineTest.h"

namespace {

using QuestType = ServiceDeepLinkData::QuestType;

class CampaignManagersTest : public testsupport::EngineTest {
  protected:
    void Send(GameManager& manager, const std::string& reply) {
        // Runs before each reply is parsed, so registering the converters repeatedly has to stay
        // harmless.
        JsonConverterSetup::RegisterCustomConverters();
        manager.OnAPIResponse(*VyxCore::Data::JSONObject::FromText(reply, false));
    }
    engine::GameObject& object = engine::GameObject::Create("Managers");
};

TEST_F(CampaignManagersTest, Quests_OrderedByIdAndOrderAndFoundByType) {
    AchievementManager& quests = object.AddComponent<AchievementManager>();
    int updates = 0;
    // Declared after updates and so destroyed before it, which matters because the listener holds
    // updates by reference.
    engine::Lifetime owner;
    Messenger::AddListener<>("ACHIEVEMENTS_UPDATED", owner.Watch(), [&updates] { ++updates; });
    // The ids arrive out of order. The sort key is order * 10000 + id, so quest 5 with order 1
    // gets 10005 and comes last, and quest 40, which has no order, counts as order 0.
    Send(quests, R"({"user_achievements":[{"id":30,"type":23,"order":0},{"id":5,"type":1,"order":1},)"
                 R"({"id":20,"type":23,"order":0},{"id":40,"type":1}],"user_mega_quest":[]})");
    std::vector<int> order;
    for (const auto& quest : quests.Achievements()) order.push_back(quest->ID);
    // Keys 30, 10005, 20, 40.
    EXPECT_EQ(order, (std::vector<int>{20, 30, 40, 5}));
    std::vector<int> adBoosts;
    for (const auto& quest : quests.GetAchievements(QuestType::AdBoost)) adBoosts.push_back(quest->ID);
    EXPECT_EQ(adBoosts, (std::vector<int>{20, 30}));
    EXPECT_TRUE(quests.HasQuestOfType(QuestType::AdBoost));
    EXPECT_EQ(quests.GetAchievement(5)->Order, 1);
    EXPECT_EQ(updates, 1);
    // An empty list yields no mega quest, and with it no points item.
    EXPECT_EQ(quests.MegaQuest(), nullptr);
    EXPECT_FALSE(quests.MegaQuestPointsItemId().has_value());

    // An absent mega quest key keeps the list; the first of a new list is the mega quest.
    Send(quests, R"({"user_mega_quest":[{"id":7,"points_item_id":200010},{"id":8,"points_item_id":5}]})");
    Send(quests, R"({"result":true})");
    EXPECT_EQ(quests.MegaQuestPointsItemId(), 200010);
    // Still 1: neither of the two later replies carries user_achievements, so they must not
    // announce an update.
    EXPECT_EQ(updates, 1);
}

TEST_F(CampaignManagersTest, Campaigns_OfATrackInIdOrderTheClassicOnesWithout) {
    MissionManager& missions = object.AddComponent<MissionManager>();
    // Campaign 4 has an empty track and campaigns 1 and 9 have none at all. The two are kept
    // apart: nullopt finds 1 and 9, the empty string finds 4. The reply lists 9 before 1, so the
    // order by id is not an accident of the input.
    Send(missions, R"({"campaign_data":{"9":{"id":9},"2":{"id":2,"track":"adventure"},"1":{"id":1},)"
                   R"("4":{"id":4,"track":""}},"mission_data":{"11":{"id":11,"energy":3}}})");
    const auto ids = [&missions](const std::optional<std::string>& track) {
        std::vector<int> out;
        for (const auto& campaign : missions.GetCampaigns(track)) out.push_back(campaign->ID);
        return out;
    };
    EXPECT_EQ(ids(std::nullopt), (std::vector<int>{1, 9}));
    EXPECT_EQ(ids("adventure"), std::vector<int>{2});
    EXPECT_EQ(ids(""), std::vector<int>{4});
    EXPECT_TRUE(ids("winter").empty());
    EXPECT_EQ(missions.Campaigns().size(), 4u);
    ASSERT_NE(missions.GetMission(11), nullptr);
    EXPECT_EQ(missions.GetMission(12), nullptr);
}

TEST_F(CampaignManagersTest, Quests_ACheckpointKeepsTheProgressOfItsMoment) {
    AchievementManager& quests = object.AddComponent<AchievementManager>();
    Send(quests, R"({"user_achievements":[{"id":7,"progress":2,"max_progress":5},{"id":8,"progress":0}]})");
    EXPECT_EQ(quests.GetPreviousProgressForAchievement(7), 2) << "no checkpoint: the progress";
    // Stores the current progress of each quest, 2 for quest 7 and 0 for quest 8. The next reply
    // raises both by some steps, yet the previous progress keeps the stored values.
    quests.SetProgressCheckpointForAllAchievements();
    Send(quests, R"({"user_achievements":[{"id":7,"progress":4,"max_progress":5},{"id":8,"progress":1}]})");
    EXPECT_EQ(quests.GetPreviousProgressForAchievement(7), 2);
    // A stored 0 counts as a checkpoint; falling back to the current progress would give 1.
    EXPECT_EQ(quests.GetPreviousProgressForAchievement(8), 0);
    // The default of -1 would reveal a key that was never written.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ach_progress_7", -1), 2);
    EXPECT_EQ(quests.GetPreviousProgressForAchievement(99), 0) << "an unknown quest";
    EXPECT_TRUE(quests.AutoShowCompleted());
    quests.SetAutoShowCompleted(false);
    EXPECT_FALSE(quests.AutoShowCompleted());
}

TEST_F(CampaignManagersTest, Missions_TheTutorialMissionsRunUntilTheLastOneIsCompleted) {
    MissionManager& missions = object.AddComponent<MissionManager>();
    PlayerManager& player = object.AddComponent<PlayerManager>();
    Managers::SetPlayer(&player, player.Watch());
    Send(missions, R"({"campaign_data":{"2":{"id":2,"missions":[21]}},)"
                   R"("current_missions":{"21":{"id":21,"campaign_id":2},"3":{"id":3,"campaign_id":9}},)"
                   R"("mission_completions":{"5":{"mission_id":5,"complete":0}}})");
    struct Case {
        const char* config;
        const char* completions;
        bool active;
        std::vector<int> tutorial;
    };
    // The order of the rows matters, because a configuration stays in the player manager once
    // sent; the two rows without one have to run first and see the default range 1 to 6.
    // Completions are replaced by each reply: row four is active again although mission 3 was
    // completed in row three. Row two shows that an entry with complete 0 still counts as
    // completed.
    const Case cases[] = {
        {nullptr, R"({"5":{"mission_id":5}})", true, {1, 6}},
        {nullptr, R"({"6":{"mission_id":6,"complete":0}})", false, {1, 6}},
        {R"({"last_tutorial_mission_id":3})", R"({"3":{"mission_id":3}})", false, {1, 3}},
        {R"({"last_tutorial_mission_id":3})", R"({"6":{"mission_id":6}})", true, {1, 3}},
        {R"({"last_tutorial_mission_id":0})", R"({"1":{"mission_id":1}})", false, {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.config ? c.config : "no configuration") + " " + c.completions);
        if (c.config) Send(player, std::string(R"({"config_data":)") + c.config + "}");
        Send(missions, std::string(R"({"mission_completions":)") + c.completions + "}");
        EXPECT_EQ(missions.TutorialMissionsActive(), c.active);
        // Goes one past the default range on both sides. For a last mission of 0 the range 1 to 0
        // is empty, so no id is a tutorial mission.
        for (int id = 0; id <= 7; ++id) {
            const bool tutorial = id >= c.tutorial.front() && id <= c.tutorial.back();
            EXPECT_EQ(missions.IsTutorialMission(id), tutorial) << id;
        }
    }
    // Three outcomes for the lookup: 21 is unlocked and its campaign 2 is defined, 3 is unlocked
    // but names campaign 9, and 22 is not among the current missions.
    ASSERT_NE(missions.UnlockedMissionCampaign(21), nullptr);
    EXPECT_EQ(missions.UnlockedMissionCampaign(21)->ID, 2);
    EXPECT_EQ(missions.UnlockedMissionCampaign(3), nullptr) << "its campaign is not defined";
    EXPECT_EQ(missions.UnlockedMissionCampaign(22), nullptr) << "a locked mission";
    EXPECT_EQ(missions.LastMissionID(), 0);
    // No server is set up here, so the id has to be remembered whether or not the request goes
    // out.
    missions.StartMission(21);
    EXPECT_EQ(missions.LastMissionID(), 21) << "kept even when nothing could be sent";
    EXPECT_TRUE(log.Contains("MissionManager | StartMission | no server to tell"));
}

}  // namespace
