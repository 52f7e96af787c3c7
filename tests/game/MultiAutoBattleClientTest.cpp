// A multi auto-battle in the running client: the adventure popup loaded and initialised as the
// mission popup does it, confirmed by a tap, its batches sent to the fixture server one at a time,
// then the battle history and the rewards with the victories and defeats, the auto-battle list's
// mission remembered, and the map handed the mission back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClientFixture.h"
#include "FixtureReplies.h"
#include "battle/MultiAutoBattlePopup.h"
#include "campaign/AchievementManager.h"
#include "campaign/MissionManager.h"
#include "core/Managers.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Ui.h"
#include "state/PlayerManager.h"
#include "ui/LoadingPopup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace {

constexpr const char* kPopup = "/V2Container/AdventureMultiAutoBattlePopup";
constexpr const char* kRewards = "/V2Container/RewardPopupAutoBattle";
constexpr const char* kHistory = "/V2Container/AdventureResultsPopup";

// The progress popup's value, shown or still waiting behind the popup that hides.
std::string Progress() {
    auto* loading = engine::GameObject::FindObjectOfType<LoadingPopup>(true);
    return loading ? std::to_string(static_cast<int>(loading->Value())) : "none";
}

class MultiAutoBattleClient : public ClientFixture {};

TEST_F(MultiAutoBattleClient, Adventure_BatchesOneAtATimeThenTheHistoryAndTheRewardsWithVictoriesAndDefeats) {
    // Energy for more battles of mission 21 than one batch holds.
    nlohmann::ordered_json init = MergedInitJson();
    init["user_data"]["energy"] = 40;
    init["user_data"]["max_energy"] = 60;
    init["max_energy"] = 60;
    server_->SetReply("init", fixture::FixtureReply::Text(init.dump()));
    BootHome();
    server_->ClearRequests();

    const ServiceMissionData* mission = Managers::Mission()->GetUnlockedMissionData(21);
    ASSERT_NE(mission, nullptr);
    const int maximum = Managers::Mission()->GetMissionMaxBattles(*mission);
    ASSERT_GT(maximum, 5);
    ASSERT_LE(maximum, 10);
    auto* popup = Managers::Popup()->GetOrLoadPopup<AdventureMultiAutoBattlePopup>();
    ASSERT_NE(popup, nullptr);
    popup->Init(21, "icon_pve", Managers::Player()->Energy(), maximum, nullptr);
    std::vector<int> finished;
    popup->OnFinished.AddListener(Managers::Popup()->gameObject(),
                                  [&finished](int id) { finished.push_back(id); });
    popup->Show();
    ASSERT_TRUE(RunUntil([] { return engine::Ui::IsShown(std::string(kPopup) + "/ConfirmButton"); }));
    EXPECT_EQ(engine::Ui::LabelText(std::string(kPopup) + "/BattlesCounter"), std::to_string(maximum));
    EXPECT_EQ(engine::Ui::LabelText(std::string(kPopup) + "/Title"), "Auto Battle");
    ASSERT_TRUE(engine::Ui::Tap(std::string(kPopup) + "/ConfirmButton"));

    // Each batch goes once the one before has been answered and counted.
    std::vector<std::string> progressAtRequest;
    ASSERT_TRUE(RunUntil([&] {
        const std::size_t sent = server_->RequestsFor("startMission").size();
        if (sent > progressAtRequest.size()) progressAtRequest.push_back(Progress());
        return engine::Ui::IsShown(std::string(kRewards) + "/ExitButton");
    }));
    EXPECT_EQ(progressAtRequest, (std::vector<std::string>{"0", "5"}));
    std::vector<std::string> batches;
    for (const auto& request : server_->RequestsFor("startMission")) {
        EXPECT_EQ(request.FormValue("mission_id"), "21");
        batches.push_back(request.FormValue("auto_battle").value_or("<none>"));
    }
    EXPECT_EQ(batches, (std::vector<std::string>{"5", std::to_string(maximum - 5)}));
    EXPECT_EQ(engine::GameObject::FindObjectOfType<LoadingPopup>(true), nullptr);

    // The auto-battle list now repeats the mission fought.
    const auto settings = server_->RequestsFor("setAutoBattleSetting");
    ASSERT_EQ(settings.size(), 1u);
    EXPECT_EQ(settings[0].FormValue("setting_type"), "1");
    EXPECT_EQ(settings[0].FormValue("setting_value"), "21");

    // Both batches' rows: four won and one lost, then one lost and one won.
    EXPECT_EQ(engine::Ui::LabelText(std::string(kRewards) + "/MultiAutoBattleResult"),
              "<color=#4AEF23>5 Victories <color=#FF1E1C>2 Defeats");
    ASSERT_TRUE(engine::Ui::Tap(std::string(kRewards) + "/ResultsButton"));
    ASSERT_TRUE(RunUntil([] { return engine::Ui::IsShown(std::string(kHistory) + "/CloseButton"); }));
    engine::GameObject* rows = engine::GameObject::FindByPath(std::string(kHistory) + "/ResultList/Rows");
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->childCount(), 7u);
    ASSERT_TRUE(engine::Ui::Tap(std::string(kHistory) + "/CloseButton"));
    ASSERT_TRUE(RunUntil([] { return engine::Ui::IsShown(std::string(kRewards) + "/ExitButton"); }));
    EXPECT_TRUE(finished.empty()) << "the map gets the mission back once the rewards are closed";
    ASSERT_TRUE(engine::Ui::Tap(std::string(kRewards) + "/ExitButton"));
    ASSERT_TRUE(RunUntil([&finished] { return !finished.empty(); }));
    EXPECT_EQ(finished, (std::vector<int>{21}));
    EXPECT_TRUE(Managers::Achievement()->AutoShowCompleted()) << "quests show as they come again";
    EXPECT_EQ(engine::GameObject::FindByPath(kPopup), nullptr);
}

}  // namespace
