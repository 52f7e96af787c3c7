// The home screen in the running client against the fixture server: the stored reward of the
// "init" reply shown first by the start-up queue, the islands and the HUD placed, "SCENE_READY",
// the tutorial mission from the adventure island (started and refused), the VIP pass expiry asking
// for the store data, and the event news only when arriving from the boot scene.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ClientFixture.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "engine/UiTree.h"
#include "net/TimeManager.h"
#include "state/ItemManager.h"
#include "state/PlayerManager.h"
#include "ui/MessagePopup.h"
#include "ui/PopupManager.h"
#include "rewards/RewardPopup.h"
#include "ui/ScreenManager.h"
#include "ui/home/HomeSceneController.h"

namespace {

class HomeSceneClient : public ClientFixture {
  protected:
    HomeSceneController* Home() { return engine::GameObject::FindObjectOfType<HomeSceneController>(); }

    // Boots to the home screen and steps until its queue is ready, closing each start-up popup it
    // waits on; the names of those popups, in order.
    std::vector<std::string> BootAndCloseStartupPopups() {
        std::vector<std::string> closed;
        // The finished quest is claimed without its popup.
        engine::PlayerPrefs::SetInt("autoCompleteQuests", 1);
        StartProcess();
        EXPECT_TRUE(BootToFirstScreen());
        EXPECT_EQ(FirstScreen(), "HomeScreen");
        CloseHomeStartupPopups(closed);
        return closed;
    }
    std::vector<std::string> MessageTexts() {
        std::vector<std::string> texts;
        for (MessagePopup* message : engine::GameObject::FindObjectsOfType<MessagePopup>(true))
            if (message->Message) texts.push_back(message->Message->text());
        return texts;
    }
    void NavigateAndBack(TScreen away) {
        ASSERT_TRUE(Managers::Screen()->NavigateTo(away));
        ASSERT_TRUE(RunUntil([] { return !Managers::Screen()->IsLoading() && Managers::Screen()->CurrentScreen() != TScreen::Home; }));
        ASSERT_TRUE(Managers::Screen()->NavigateTo(TScreen::Home));
        ASSERT_TRUE(RunUntil([this] {
            HomeSceneController* home = Home();
            return home && home->SceneStarted() && !Managers::Screen()->IsLoading();
        }));
    }
};

TEST_F(HomeSceneClient, Startup_ShowsTheStoredRewardFirst_ThenPlacesTheIslandsAndIsReady) {
    const std::vector<std::string> closed = BootAndCloseStartupPopups();
    ASSERT_FALSE(closed.empty());
    EXPECT_EQ(closed.front(), "RewardPopup") << "the reward stored at login comes first";
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(HomeSceneController::kInitRewardsKey)) << "shown once";
    HomeSceneController* home = Home();
    ASSERT_TRUE(home && home->SceneReady()) << ::testing::PrintToString(closed);
    EXPECT_TRUE(home->UIContainer->activeSelf()) << "the first-time layout is complete for this player";
    EXPECT_TRUE(home->BackgroundScroller->gameObject().activeInHierarchy());
    const std::string tree = engine::UiTree::Print(false);
    for (const char* part : {"ResearchIsland", "AdventureIsland", "ArenaIsland", "ShopIsland", "TopBar", "PlayerHUD",
                             "SlidingMenu", "Island_Arena"})
        EXPECT_NE(tree.find(part), std::string::npos) << part;
    // The arena's level is reached but its unlock was never shown: it opens with its animation.
    ASSERT_TRUE(RunUntil([home] { return !home->_arenaIsland->IsLocked; }));
    EXPECT_FALSE(home->_arenaIsland->ShouldUnlock);
}

TEST_F(HomeSceneClient, AdventureIsland_StartsTheTutorialMissionOverTheServer_AndOpensTheBattle) {
    BootAndCloseStartupPopups();
    HomeSceneController* home = Home();
    ASSERT_TRUE(home);
    home->_adventureIsland->_button->onClick.Invoke(engine::Vector2{});
    ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("startMission").empty(); }));
    EXPECT_EQ(server_->RequestsFor("startMission")[0].FormValue("mission_id"), "3")
        << "the first tutorial mission not completed";
    ASSERT_TRUE(RunUntil([] { return Managers::Screen()->CurrentScreen() == TScreen::Combat; }));
}

TEST_F(HomeSceneClient, AdventureIsland_ARefusedTutorialMissionStaysHomeWithTheServersMessage) {
    server_->SetReply("startMission", fixture::FixtureReply::Text(
                                          R"({"result":false,"result_message":["Mission unavailable"],"message":"startMission"})"));
    BootAndCloseStartupPopups();
    HomeSceneController* home = Home();
    ASSERT_TRUE(home);
    home->_adventureIsland->_button->onClick.Invoke(engine::Vector2{});
    EXPECT_FALSE(Managers::Screen()->TouchEnabled());
    ASSERT_TRUE(RunUntil([this] { return !MessageTexts().empty(); }));
    EXPECT_EQ(MessageTexts().back(), "Mission unavailable");
    EXPECT_TRUE(Managers::Screen()->TouchEnabled());
    EXPECT_EQ(Managers::Screen()->CurrentScreen(), TScreen::Home);
}

TEST_F(HomeSceneClient, VIPPassExpired_AsksForTheStoreData_AndOffersThePassOnTheNextVisit) {
    BootAndCloseStartupPopups();
    // The player's pass has gone from the inventory.
    ASSERT_TRUE(Managers::Items()->HasVIPPass());
    nlohmann::json reply = nlohmann::json::parse(ReplyFile("getUserData.json"));
    reply["time"] = Managers::GameTime()->seconds();
    nlohmann::json items = nlohmann::json::array();
    const nlohmann::json held = nlohmann::json::parse(ReplyFile("init.d/30-combos-items.json"));
    for (const auto& item : held["user_items"])
        if (item.value("id", 0) != ItemManager::VIP_PASS_ID) items.push_back(item);
    reply["user_items"] = items;
    server_->SetReply("getUserData", fixture::FixtureReply::Text(reply.dump()));
    bool read = false;
    Managers::Player()->Refresh([&read](const VyxCore::Data::JSONObjectPtr&) { read = true; });
    ASSERT_TRUE(RunUntil([&read] { return read; }));
    ASSERT_FALSE(Managers::Items()->HasVIPPass());
    ItemManager::SetHadVIPPass(true);
    NavigateAndBack(TScreen::Research);
    std::vector<std::string> closed;
    CloseHomeStartupPopups(closed);
    ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("getStoreData").empty(); }));
    EXPECT_TRUE(ItemManager::HadVIPPass());

    NavigateAndBack(TScreen::Research);
    closed.clear();
    CloseHomeStartupPopups(closed);
    EXPECT_NE(std::find(closed.begin(), closed.end(), "VIPPassPopup"), closed.end());
    EXPECT_FALSE(ItemManager::HadVIPPass());
}

TEST_F(HomeSceneClient, EventNews_NotDecidedWhenArrivingFromAnotherScreen) {
    BootAndCloseStartupPopups();
    NavigateAndBack(TScreen::Research);
    EXPECT_EQ(Managers::Screen()->PreviousScreen(), TScreen::Research);
    EXPECT_FALSE(Home()->ShowsEventNewsPopup());
}

}  // namespace
