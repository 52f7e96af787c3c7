// The quest and mission managers' reading of the replies and what they answer.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "campaign/AchievementManager.h"
#include "campaign/MissionManager.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "net/JSONObject.h"
#include "net/JsonConverter.h"
#include "records/ServiceAchievementData.h"
#include "support/EngineTest.h"

namespace {

using QuestType = ServiceDeepLinkData::QuestType;

class CampaignManagersTest : public testsupport::EngineTest {
  protected:
    void Send(GameManager& manager, const std::string& reply) {
        JsonConverterSetup::RegisterCustomConverters();
        manager.OnAPIResponse(*VyxCore::Data::JSONObject::FromText(reply, false));
    }
    engine::GameObject& object = engine::GameObject::Create("Managers");
};

TEST_F(CampaignManagersTest, Quests_OrderedByIdAndOrderAndFoundByType) {
    AchievementManager& quests = object.AddComponent<AchievementManager>();
    int updates = 0;
    engine::Lifetime owner;
    Messenger::AddListener<>("ACHIEVEMENTS_UPDATED", owner.Watch(), [&updates] { ++updates; });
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
    EXPECT_EQ(quests.MegaQuest(), nullptr);
    EXPECT_FALSE(quests.MegaQuestPointsItemId().has_value());

    // An absent mega quest key keeps the list; the first of a new list is the mega quest.
    Send(quests, R"({"user_mega_quest":[{"id":7,"points_item_id":200010},{"id":8,"points_item_id":5}]})");
    Send(quests, R"({"result":true})");
    EXPECT_EQ(quests.MegaQuestPointsItemId(), 200010);
    EXPECT_EQ(updates, 1);
}

TEST_F(CampaignManagersTest, Campaigns_OfATrackInIdOrderTheClassicOnesWithout) {
    MissionManager& missions = object.AddComponent<MissionManager>();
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

}  // namespace
