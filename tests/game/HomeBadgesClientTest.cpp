// The home screen's badges in the running client against the fixture server: each stands on its
// island or button, lit or dark as the "init" reply has it; the daily gift's marker goes with the
// shop island's tap; the slow-network sign follows the transport's events.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "ClientFixture.h"
#include "FixtureReplies.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/UiTree.h"
#include "ui/NetworkStatusView.h"
#include "ui/NewChallengeNotification.h"
#include "ui/NewDailyGiftNotification.h"
#include "ui/NewFoilsNotification.h"
#include "ui/NewFragmentsNotification.h"
#include "ui/NewGuildEventNotification.h"
#include "ui/NewLimitedAdventureNotification.h"
#include "ui/home/HomeSceneController.h"

namespace {

using engine::GameObject;

class HomeBadgesClient : public ClientFixture {
  protected:
    HomeSceneController& BootHome() {
        engine::PlayerPrefs::SetInt("autoCompleteQuests", 1);
        StartProcess();
        EXPECT_TRUE(BootToFirstScreen());
        CloseHomeStartupPopups();
        HomeSceneController* home = GameObject::FindObjectOfType<HomeSceneController>();
        EXPECT_TRUE(home && home->SceneReady());
        return *home;
    }
    // A self-hiding badge's object at that path under the home scene's root object.
    static GameObject* Badge(const char* path) { return GameObject::FindByPath(path, true); }
    static bool Lit(const char* path) {
        const GameObject* badge = Badge(path);
        return badge && badge->activeInHierarchy();
    }
};

TEST_F(HomeBadgesClient, FixtureData_TheRunningChallengeAndTheFreeFoilAreMarked) {
    HomeSceneController& home = BootHome();
    const struct {
        const char* path;
        bool lit;
    } cases[] = {
        // Challenge 71 runs and its dialog was never shown.
        {"/UIContainer/EventsButton/NewChallengeNotification", true},
        // No ad-watch item in the store, no guild war or siege, no limited adventure.
        {"/IslandStrip/BackgroundScroller/Content/LowerIslandRow/ShopIsland/NewDailyGiftNotification", false},
        {"/IslandStrip/BackgroundScroller/Content/UpperIslandRow/GuildEventsIsland/NewGuildEventNotification", false},
        {"/IslandStrip/BackgroundScroller/Content/LowerIslandRow/LimitedAdventureIsland/NewLimitedAdventureNotification",
         false},
        {"/IslandStrip/BackgroundScroller/Content/UpperIslandRow/EditDeckIsland/NewFragmentsNotification", false},
        // The player holds a free foil of a card they own.
        {"/IslandStrip/BackgroundScroller/Content/UpperIslandRow/EditDeckIsland/NewFoilsNotification", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        ASSERT_NE(Badge(c.path), nullptr) << "placed";
        EXPECT_EQ(Lit(c.path), c.lit);
    }
    ASSERT_NE(home._shopIsland->gameObject().GetComponent<NewDailyGiftNotification>(), nullptr);
    ASSERT_NE(home._limitedAdventureIsland->gameObject().GetComponent<NewLimitedAdventureNotification>(), nullptr);
    ASSERT_NE(Badge("/UIContainer/EventsButton/NewChallengeNotification")->GetComponent<NewChallengeNotification>(),
              nullptr);
    EXPECT_EQ(Badge("/UIContainer/EventsButton/NewChallengeNotification")
                  ->GetComponent<NewChallengeNotification>()
                  ->ChallengeID(),
              0)
        << "the challenges button marks any challenge";
    EXPECT_NE(engine::UiTree::Print(false).find("NewChallengeNotification [Sprite \"notification_dot\"]"),
              std::string::npos);

    // The slow-network sign: hidden at the scene's start, then as the transport says.
    GameObject* network = Badge("/UIContainer/NetworkStatusView");
    ASSERT_TRUE(network && network->GetComponent<NetworkStatusView>());
    EXPECT_FALSE(network->activeSelf());
    Messenger::Broadcast("NETWORK_SLOW");
    EXPECT_TRUE(network->activeSelf());
    Messenger::Broadcast("NETWORK_NORMAL");
    EXPECT_FALSE(network->activeSelf());
}

TEST_F(HomeBadgesClient, NewDailyGiftLimitedAdventureAndGuildWar_AreMarked_AndTheShopTapAcknowledgesTheGift) {
    nlohmann::ordered_json init = MergedInitJson();
    const std::int64_t now = init["time"].get<std::int64_t>();
    const std::int64_t reset = now + 86400;
    // Ahead of the fixture's own ad-watch item: the first one is the daily gift.
    const nlohmann::ordered_json dailyGift{{"id", 399},
                                           {"item_type", 2},
                                           {"name", "Daily Gift"},
                                           {"tier_cost_item_data", nlohmann::ordered_json::object()},
                                           {"reset_time", reset},
                                           {"is_free", true}};
    init["store_items"].insert(init["store_items"].begin(), dailyGift);
    init["config_data"]["limited_adventure_track"] = "winter";
    init["guild_war_active"] = true;
    init["guild_war_event_data"]["end_time"] = now + 7200;
    server_->SetReply("init", fixture::FixtureReply::Text(init.dump()));
    HomeSceneController& home = BootHome();

    const char* gift = "/IslandStrip/BackgroundScroller/Content/LowerIslandRow/ShopIsland/NewDailyGiftNotification";
    EXPECT_TRUE(Lit(gift));
    EXPECT_TRUE(Lit("/IslandStrip/BackgroundScroller/Content/LowerIslandRow/LimitedAdventureIsland/"
                    "NewLimitedAdventureNotification"));
    EXPECT_TRUE(Lit("/IslandStrip/BackgroundScroller/Content/UpperIslandRow/GuildEventsIsland/"
                    "NewGuildEventNotification"));
    const std::string tree = engine::UiTree::Print(false);
    for (const char* badge : {"NewDailyGiftNotification", "NewLimitedAdventureNotification", "NewGuildEventNotification"})
        EXPECT_NE(tree.find(std::string(badge) + " [Sprite"), std::string::npos) << badge;

    // The shop island's tap acknowledges this reset: the marker stays away until the next one.
    ASSERT_TRUE(home._shopIsland->_button);
    home._shopIsland->_button->onClick.Invoke({});
    EXPECT_FALSE(Lit(gift));
    EXPECT_EQ(engine::PlayerPrefs::GetString(NewDailyGiftNotification::DAILY_GIFT_NOTIFICATION_KEY, ""),
              std::to_string(reset));
}

}  // namespace
