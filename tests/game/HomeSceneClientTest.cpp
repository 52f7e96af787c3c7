// The home screen in the running client against the fixture server: the stored reward of the
// "init" reply shown first by the start-up queue, the islands and the HUD placed, "SCENE_READY",
// the tutorial mission from the adventure island (started and refused), the VIP pass expiry asking
// for the store data, the event news only when arriving from the boot scene, and what the screen
// shows under the first popup.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <nlohmann/json.hpp>

#include "ClientFixture.h"
#include "FixtureReplies.h"
#include "fixture/BaseUrl.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/PlayerPrefs.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "engine/UiScrollArea.h"
#include "engine/UiTree.h"
#include "net/TimeManager.h"
#include "state/ItemManager.h"
#include "state/PlayerManager.h"
#include "ui/MessagePopup.h"
#include "ui/PopupManager.h"
#include "rewards/RewardPopup.h"
#include "store/VIPPassPopup.h"
#include "ui/ScreenManager.h"
#include "ui/home/HomeSceneController.h"

namespace {

using engine::GameObject;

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
    // The "init" reply of a server whose first six missions are the tutorial's.
    void WithTutorialMissions() {
        nlohmann::ordered_json init = MergedInitJson();
        init["config_data"]["last_tutorial_mission_id"] = 6;
        // The player has reached the third tutorial mission: it is unlocked, the first two completed.
        init["current_missions"]["3"] = {{"id", 3}, {"campaign_id", 1}, {"energy", 1}};
        server_->SetReply("init", fixture::FixtureReply::Text(fixture::FillBaseUrl(init.dump(), server_->BaseUrl())));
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
    WithTutorialMissions();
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
    WithTutorialMissions();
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
    // The offer goes ahead of the popup queue; the start-up does not wait for it, so it may show
    // only once the screen is ready.
    VIPPassPopup* offer = nullptr;
    ASSERT_TRUE(RunUntil([&offer] {
        for (Popup* popup : Managers::Popup()->visiblePopups())
            if (auto* pass = dynamic_cast<VIPPassPopup*>(popup); pass && pass->State == Popup::TState::Visible)
                offer = pass;
        return offer != nullptr;
    }));
    EXPECT_EQ(offer->Navigation().NavElement(), "vip_expiration");
    EXPECT_FALSE(ItemManager::HadVIPPass());
}

TEST_F(HomeSceneClient, Display_TheCentredStripSpansTheScreen_AndTheWholeSceneDrawsUnderThePopups) {
    StartProcess();
    ASSERT_TRUE(BootToFirstScreen());
    // The stored reward's popup waits over the screen once the islands' art and clouds are in.
    ASSERT_TRUE(RunUntil([this] {
        HomeSceneController* home = Home();
        return home && home->StartupWaitingPopup() == "RewardPopup" && !Managers::Screen()->IsLoading();
    }));
    // One frame more: the strip's frame has placed it.
    int frames = 0;
    ASSERT_TRUE(RunUntil([&frames] { return ++frames > 1; }));
    HomeSceneController& home = *Home();
    const engine::Camera* main = engine::Camera::main();
    const GameObject* popupCameraObject = GameObject::FindWithTag("PopupCamera");
    ASSERT_TRUE(main && popupCameraObject);
    const engine::Camera* popups = popupCameraObject->GetComponent<engine::Camera>();
    ASSERT_NE(popups, nullptr);
    EXPECT_LT(main->depth(), popups->depth());

    // Every object of the scene, loaded island art and clouds included, is the main camera's.
    int objects = 0;
    std::function<void(const GameObject&)> visit = [&](const GameObject& object) {
        ++objects;
        EXPECT_TRUE(main->Draws(object.layer()) && !popups->Draws(object.layer())) << object.name();
        for (const GameObject* child : object.Children()) visit(*child);
    };
    for (const GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects()) visit(*root);
    EXPECT_GT(objects, 50);
    EXPECT_NE(engine::UiTree::Print(false).find("IslandClouds"), std::string::npos);

    // The strip's rectangle is its visible share of the screen's width, centred, top to bottom;
    // the screen's side edges (the side menu's place) lie outside it. Its centred content's middle
    // stands at the screen's centre.
    const engine::ScrollArea& strip = *home.BackgroundScroller;
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    const float inLeft = w * (1 - HomeSceneController::kVisibleShare) / 2 + 1, inRight = w - inLeft;
    const struct {
        float x, y;
        bool inside;
    } points[] = {
        {inLeft, 1, true},      {inRight, 1, true},     {inLeft, h - 1, true},
        {inRight, h - 1, true}, {w / 2, h / 2, true},   {1, h / 2, false},
        {w - 1, h / 2, false},  {inLeft - 3, 1, false}, {inRight + 3, h - 1, false},
    };
    for (const auto& p : points) {
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
        const engine::Vector3 world = main->ScreenToWorldPoint({p.x, p.y, 0});
        EXPECT_EQ(strip.ContainsWorldPoint({world.x, world.y}), p.inside);
    }
    EXPECT_FLOAT_EQ(strip.value(), 0.5f);
    const float middle = strip.content()->transform().position().x + strip.contentLength() / 2;
    EXPECT_NEAR(middle, main->transform().position().x, 1e-3);
}

TEST_F(HomeSceneClient, EventNews_NotDecidedWhenArrivingFromAnotherScreen) {
    BootAndCloseStartupPopups();
    NavigateAndBack(TScreen::Research);
    EXPECT_EQ(Managers::Screen()->PreviousScreen(), TScreen::Research);
    EXPECT_FALSE(Home()->ShowsEventNewsPopup());
}

}  // namespace

namespace {

// The world rectangle of the first shown button under the object, if any.
std::optional<engine::Rect> ShownButtonRect(const GameObject& holder) {
    for (const engine::Button* button : holder.GetComponentsInChildren<engine::Button>(false)) {
        if (!button->gameObject().activeInHierarchy()) continue;
        const engine::Vector3 at = button->transform().position();
        const engine::Rect r = button->rect();
        return engine::Rect{at.x + r.x, at.y + r.y, r.width, r.height};
    }
    return std::nullopt;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace

TEST_F(HomeSceneClient, Layout_HiddenIslandsLeaveNoGap_AndTheRightHandButtonsStandApart) {
    BootAndCloseStartupPopups();
    HomeSceneController* home = Home();
    ASSERT_TRUE(home && home->SceneReady());
    // The default player has no guild island nor hero squad: the islands left stand side by side.
    EXPECT_FALSE(home->_guildsIsland->gameObject().activeSelf());
    for (const engine::LayoutContainer* row : {home->_upperIslandRow.get(), home->_lowerIslandRow.get()}) {
        SCOPED_TRACE(row->gameObject().name());
        std::vector<float> xs;
        for (const GameObject* island : row->gameObject().Children())
            if (island->activeSelf() && island->GetComponent<MainMenuIslandView>())
                xs.push_back(island->transform().localPosition().x);
        std::sort(xs.begin(), xs.end());
        ASSERT_GE(xs.size(), 3u);
        for (std::size_t i = 1; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[i - 1], 4.5f, 1e-3f) << i;
    }
    // The buttons down the right edge, whichever show, take no tap from one another.
    std::vector<std::pair<std::string, engine::Rect>> shown;
    for (const char* name :
         {"MegaQuestButton", "MegaQuestRewardsButton", "OfferwallButton", "HomeVIPButton", "AdCrateButton"}) {
        const GameObject* holder = home->UIContainer->Find(name);
        if (!holder || !holder->activeInHierarchy()) continue;
        if (auto rect = ShownButtonRect(*holder)) shown.emplace_back(name, *rect);
    }
    ASSERT_GE(shown.size(), 4u);
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(Overlap(shown[i].second, shown[j].second)) << shown[i].first << " and " << shown[j].first;
}
