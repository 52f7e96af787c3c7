// The guild's home views in the running client: against the running-siege variant, where a rumble
// match runs too, the guild button shows the guild's badge, its marker and both countdowns taking
// turns, and the guild event island its double layout; against the variant whose rumble start has
// passed without a status, "Rumble ended." and one status request from each view; the chat button's
// visibility, count and connection dot.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "FixtureReplies.h"
#include "fixture/BaseUrl.h"
#include "core/AbstractManagers.h"
#include "core/Managers.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Ui.h"
#include "guild/ChatManager.h"
#include "guild/GuildChatButton.h"
#include "guild/GuildEventEntries.h"
#include "guild/GuildEventIsland.h"
#include "guild/GuildManager.h"
#include "guild/GuildPopups.h"
#include "guild/GuildWarManager.h"
#include "net/JSONObject.h"
#include "net/TimeManager.h"
#include "state/PlayerManager.h"
#include "ui/Fader.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/home/GuildButton.h"

namespace {

constexpr const char* kGuildButton = "/UIContainer/SlidingMenu/Container/InnerFrame/GuildButton";
constexpr const char* kChatButton = "/UIContainer/SlidingMenu/Container/InnerFrame/GuildButton/GuildChatButton";
// With the guild island on, the island carries the guild button in place of the side menu's.
constexpr const char* kGuildIsland = "/IslandStrip/BackgroundScroller/Content/UpperIslandRow/GuildsIsland";
constexpr const char* kEventIsland = "/IslandStrip/BackgroundScroller/Content/UpperIslandRow/GuildEventsIsland";

template <class T>
T* At(const char* path) {
    engine::GameObject* object = engine::GameObject::FindByPath(path, true);
    return object ? object->GetComponent<T>() : nullptr;
}

bool StartsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}

class GuildHomeButtonsClient : public ClientFixture {
  protected:
    std::size_t Sent(const char* message) const { return server_->RequestsFor(message).size(); }
};

TEST_F(GuildHomeButtonsClient, GuildButtonShowsTheBadgeAndTheCountdownsTakeTurns) {
    UseVariant("replies-siege");
    BootHome();
    EXPECT_FALSE(engine::GameObject::FindByPath(kGuildButton, true)->activeSelf());
    GuildButton* button = At<GuildButton>(kGuildIsland);
    ASSERT_NE(button, nullptr);
    const std::string badge = Managers::Guild()->BadgeSpriteName();
    EXPECT_NE(badge, "guildNone");
    EXPECT_EQ(button->GuildIcons[0]->spriteName(), badge);
    EXPECT_TRUE(button->ActiveGuildEventNotification->activeSelf());
    ASSERT_TRUE(button->TimerFrame->activeSelf());
    EXPECT_TRUE(StartsWith(button->RumbleTimerText->text(), "Rumble Ends:")) << button->RumbleTimerText->text();
    // The fixture's guild takes part in the siege, which prepares.
    EXPECT_TRUE(StartsWith(button->SiegeTimerText->text(), "Siege Begins:")) << button->SiegeTimerText->text();
    // Both have something to show: they swap every 5 s, each way.
    Fader* rumble = button->rumbleFader();
    Fader* siege = button->siegeFader();
    ASSERT_TRUE(rumble && siege);
    const bool rumbleFirst = rumble->alpha() == 1.0f;
    EXPECT_EQ(siege->alpha(), rumbleFirst ? 0.0f : 1.0f);
    ASSERT_TRUE(RunUntil([&] { return rumble->alpha() == (rumbleFirst ? 0.0f : 1.0f) && siege->alpha() == (rumbleFirst ? 1.0f : 0.0f); }));
    ASSERT_TRUE(RunUntil([&] { return rumble->alpha() == (rumbleFirst ? 1.0f : 0.0f) && siege->alpha() == (rumbleFirst ? 0.0f : 1.0f); }));
    // A rumble record is held: no status is asked for.
    EXPECT_FALSE(button->updatingGuildWar());

    // The guild event island shows both events side by side.
    GuildEventIsland* island = At<GuildEventIsland>(kEventIsland);
    ASSERT_NE(island, nullptr);
    ASSERT_TRUE(RunUntil([island] { return island->_doubleEventContainer->activeSelf(); }));
    EXPECT_FALSE(island->_singularEventContainer->activeSelf());
    EXPECT_EQ(island->_guildIcon->spriteName(), badge);
    EXPECT_EQ(island->_rumbleStateTexts[1]->text(), "Live");
    EXPECT_EQ(island->_siegeStateTexts[1]->text(), "Live");
}

TEST_F(GuildHomeButtonsClient, PassedRumbleStartShowsRumbleEndedAndAsksOncePerView) {
    UseVariant("replies-rumble-due");
    // The status that comes back still holds no rumble.
    server_->SetReply("getGuildWarStatus",
                      fixture::FixtureReply::Text(R"({"result":true,"message":"getGuildWarStatus","guild_war_active":false})"));
    BootHome();
    GuildButton* button = At<GuildButton>(kGuildIsland);
    GuildEventIsland* island = At<GuildEventIsland>(kEventIsland);
    ASSERT_TRUE(button && island);
    ASSERT_TRUE(RunUntil([&] { return button->updatingGuildWar() && island->updatingGuildWar() && Sent("getGuildWarStatus") == 2; }))
        << button->updatingGuildWar() << island->updatingGuildWar() << Sent("getGuildWarStatus");
    EXPECT_EQ(button->RumbleTimerText->text(), "Rumble ended.");
    // No siege event: the siege's countdown shows its expired text, and the rumble stays in view.
    EXPECT_EQ(button->SiegeTimerText->text(), "Siege ended.");
    EXPECT_EQ(button->rumbleFader()->alpha(), 1.0f);
    EXPECT_FALSE(button->ActiveGuildEventNotification->activeSelf());
    // Neither event: the island shows neither layout.
    EXPECT_FALSE(island->_singularEventContainer->activeSelf());
    EXPECT_FALSE(island->_doubleEventContainer->activeSelf());
    // Many seconds later each view has still asked once.
    RunUntil([] { return false; }, 900);
    EXPECT_EQ(Sent("getGuildWarStatus"), 2u);
}

TEST_F(GuildHomeButtonsClient, GuildButtonShowsOnlyTheBadgeWithTheIslandSwitchOff) {
    // The default fixture leaves "guild_island_enabled" off.
    BootHome();
    GuildButton* button = At<GuildButton>(kGuildButton);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GuildIcons[0]->spriteName(), Managers::Guild()->BadgeSpriteName());
    RunUntil([] { return false; }, 120);
    EXPECT_FALSE(button->ActiveGuildEventNotification->activeSelf());
    EXPECT_EQ(button->RumbleTimerText->text(), "");
    EXPECT_EQ(button->SiegeTimerText->text(), "");
    EXPECT_FALSE(button->updatingGuildWar());
}

TEST_F(GuildHomeButtonsClient, GuildButtonUnlockPlaysOncePerPlayer) {
    // A player at the guilds' level who was never shown their unlock.
    nlohmann::ordered_json init = MergedInitJson();
    ASSERT_EQ(init["player_prefs_data"].value("feature_unlocked_guilds", 0), 1) << "the fixture's guild member saw it";
    init["player_prefs_data"].erase("feature_unlocked_guilds");
    server_->SetReply("init", fixture::FixtureReply::Text(fixture::FillBaseUrl(init.dump(), server_->BaseUrl())));
    const auto marksSent = [this] {
        std::size_t sent = 0;
        for (const auto& request : server_->RequestsFor("setPlayerPrefs"))
            if (request.FormValue("player_prefs_data").value_or("") == R"({"feature_unlocked_guilds":1})") ++sent;
        return sent;
    };
    BootHome();
    GuildButton* button = At<GuildButton>(kGuildButton);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(RunUntil([&] { return marksSent() == 1 && !button->IsLocked() && !button->UpStateLock->activeSelf(); }))
        << marksSent() << button->IsLocked();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("feature_unlocked_guilds", 0), 1);

    // A later visit finds the mark: the button is open from the start and nothing plays again.
    ASSERT_TRUE(Managers::Screen()->NavigateTo(TScreen::Research));
    ASSERT_TRUE(RunUntil([] { return !Managers::Screen()->IsLoading() && Managers::Screen()->CurrentScreen() == TScreen::Research; }));
    ASSERT_TRUE(Managers::Screen()->NavigateTo(TScreen::Home));
    ASSERT_TRUE(RunUntil([] { return !Managers::Screen()->IsLoading() && At<GuildButton>(kGuildButton) != nullptr; }));
    button = At<GuildButton>(kGuildButton);
    EXPECT_FALSE(button->IsLocked());
    EXPECT_FALSE(button->UpStateLock->activeSelf());
    CloseHomeStartupPopups();
    RunUntil([] { return false; }, 300);
    EXPECT_EQ(marksSent(), 1u);
    EXPECT_FALSE(button->IsLocked());
}

TEST_F(GuildHomeButtonsClient, ChatButtonVisibilityCountAndConnectionDot) {
    BootHome();
    GuildChatButton* chat = At<GuildChatButton>(kChatButton);
    ASSERT_NE(chat, nullptr);
    const auto reply = [](const std::string& json) {
        auto tree = VyxCore::Data::JSONObject::FromText(json, false);
        ASSERT_TRUE(tree) << json;
        VyxCore::AbstractManagers::DispatchAPIResponse(*tree);
    };
    const std::string guild = R"({"faction":{"faction_id":41,"name":"Night Owls","guild_icon":3,"members":[]}})";
    struct Case {
        const char* name;
        int age;
        bool coppa, inGuild, token, ownChat;
        bool shown;
    };
    const std::vector<Case> cases = {
        {"adult, own chat", 30, true, true, false, true, true},
        {"adult, no own chat, no token", 30, false, true, false, false, false},
        {"adult, a token", 30, false, true, true, false, true},
        {"child with the switch on", 10, true, true, true, true, false},
        {"child with the switch off and a token", 13, false, true, true, false, true},
        {"child with the switch off, no token", 13, false, true, false, true, false},
        {"no guild", 30, false, false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::PlayerPrefs::SetInt("user_age", c.age);
        reply(std::string(R"({"config_data":{"guild_chat_coppa_required":)") + (c.coppa ? "1" : "0") +
              R"(,"photon_chat_enabled":)" + (c.ownChat ? "1" : "0") + "}}");
        reply(c.inGuild ? guild : R"({"faction":{"faction_id":0}})");
        reply(std::string(R"({"character_token":")") + (c.token ? "tok-1" : "") + "\"}");
        chat->UpdateDisplay();
        EXPECT_EQ(chat->gameObject().activeSelf(), c.shown);
        EXPECT_EQ(Managers::Chat()->IsOwnChatEnabled(), c.ownChat && c.age > 13);
    }
    // The own chat's count.
    for (const auto& [count, text] : std::vector<std::pair<int, std::string>>{{100, "99+"}, {99, "99"}, {1, "1"}, {0, ""}}) {
        chat->UpdateNotifications(count);
        EXPECT_EQ(chat->_notificationText->text(), text) << count;
        EXPECT_EQ(chat->_notificationIcon->gameObject().activeSelf(), count > 0) << count;
        EXPECT_FALSE(chat->NotificationIcon->activeSelf());
    }
    // In manual connection mode the dot always shows: the connected colour without unread lines,
    // the notification colour with them.
    reply(R"({"config_data":{"photon_chat_enabled":1,"manual_chat_connection_enabled":1}})");
    chat->_notificationIcon->gameObject().SetActive(true);
    chat->UpdateNotifications(0);
    EXPECT_TRUE(chat->_notificationIcon->gameObject().activeSelf());
    EXPECT_EQ(chat->_notificationIcon->color().g, chat->_connectedColor.g);
    chat->UpdateNotifications(4);
    EXPECT_TRUE(chat->_notificationIcon->gameObject().activeSelf());
    EXPECT_EQ(chat->_notificationIcon->color().r, chat->_notificationColor.r);
    EXPECT_EQ(chat->_notificationText->text(), "4");
}

TEST_F(GuildHomeButtonsClient, GuildPopupsSiegeTeaserCountsDownToTheBattle) {
    // The fixture's guild prepares for the siege it joined.
    UseVariant("replies-siege");
    BootHome();
    Managers::Guild()->ShowGuildPopup();
    GuildSiegeButton* button = nullptr;
    ASSERT_TRUE(RunUntil([&button] {
        for (Popup* popup : Managers::Popup()->visiblePopups())
            if (auto* guild = dynamic_cast<GuildPopup*>(popup); guild && guild->GuildSiegePanel)
                button = guild->GuildSiegePanel->GetComponent<GuildSiegeButton>();
        return button && button->TimerText && !button->TimerText->text().empty();
    }));
    EXPECT_TRUE(button->TimerFrame->activeInHierarchy());
    EXPECT_TRUE(StartsWith(button->TimerText->text(), "Battle in:")) << button->TimerText->text();
    // The battle: the participating guild's countdown runs to its end without a prefix.
    // In steps below the clock check's threshold, which would restart the game.
    for (int step = 0; step < 146; ++step) Managers::GameTime()->updateTime(Managers::GameTime()->seconds() + 50);
    const std::string before = button->TimerText->text();
    ASSERT_TRUE(RunUntil([button, &before] { return button->TimerText->text() != before; }));
    EXPECT_FALSE(StartsWith(button->TimerText->text(), "Battle in:")) << button->TimerText->text();
    EXPECT_FALSE(StartsWith(button->TimerText->text(), "Next Siege:")) << button->TimerText->text();
}

}  // namespace
