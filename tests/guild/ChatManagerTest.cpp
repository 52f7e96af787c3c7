// The guild chat's connection over the in-process chat service: the states and how attempts fail,
// the user and channel names, the line on the wire, unread counts and the publisher's window.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "ChatFixture.h"
#include "guild/GuildChatButton.h"

namespace guildtest {
namespace {

using ChatManagerTest = ChatTest;
using Status = ChatManager::ConnectionStatus;

TEST_F(ChatManagerTest, ConnectStartsOneAttemptAtATimeAndWaitsForAGuild) {
    // Without a guild the attempt waits and reaches no service.
    chat->Connect();
    EXPECT_EQ(chat->ConnectionState(), Status::Connecting);
    StepFrames(30);
    EXPECT_EQ(CallsStartingWith("Connect("), 0);
    // Asked again while connecting: still the one attempt.
    chat->Connect();
    JoinGuild();
    ASSERT_TRUE(StepUntil([this] { return chat->IsConnected() && chat->IsStoredChannelPopulated(); }));
    EXPECT_EQ(CallsStartingWith("Connect("), 1);
    EXPECT_EQ(Service().Calls().front(), std::string("Connect(") + ChatManager::kAppIdDevelopment + ",Ann{#}42)");
    EXPECT_EQ(CallsStartingWith("Subscribe(41,0,-1)"), 1);
    // Online: nothing more.
    chat->Connect();
    StepFrames(5);
    EXPECT_EQ(CallsStartingWith("Connect("), 1);
    EXPECT_EQ(Service().ClientCount(), 1u);
}

TEST_F(ChatManagerTest, FailedAttemptsReturnToOfflineAndTheNextOneConnects) {
    struct Case {
        const char* name;
        std::function<void(ChatManagerTest&)> fail;
        std::function<void(ChatManagerTest&)> heal;
        // Seconds stepped before the attempt gives up.
        double wait;
    };
    const Case cases[] = {
        {"connection refused", [](auto&) { Service().SetRefuseConnections(true); },
         [](auto&) { Service().SetRefuseConnections(false); }, 0.1},
        {"the channel never arrives", [](auto&) { Service().WithholdChannel("41"); },
         [](auto&) { Service().ReleaseChannel("41"); }, ChatManager::kChannelTimeoutSeconds},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::LocalChatService::Reset();
        c.fail(*this);
        JoinGuild();
        chat->Connect();
        if (c.wait > 1) {
            AdvanceSeconds(c.wait - 1);
            // Connected, still waiting for the channel.
            EXPECT_NE(chat->ConnectionState(), Status::Offline);
            EXPECT_FALSE(chat->IsStoredChannelPopulated());
        }
        ASSERT_TRUE(StepUntil([this] { return chat->ConnectionState() == Status::Offline; }, 200));
        // The failed attempt's client is gone, so it holds nothing up.
        EXPECT_EQ(Service().ClientCount(), 0u);
        c.heal(*this);
        chat->CheckConnection();
        ASSERT_TRUE(StepUntil([this] { return chat->IsConnected() && chat->IsStoredChannelPopulated(); }));
        chat->Disconnect();
        ASSERT_TRUE(StepUntil([this] { return chat->ConnectionState() == Status::Offline; }));
    }
    // Dropped by the service while online; a screen load connects again.
    ASSERT_TRUE(ConnectOnline());
    Service().DropAll();
    ASSERT_TRUE(StepUntil([this] { return chat->ConnectionState() == Status::Offline; }));
    Messenger::Broadcast("SCREEN_LOADED");
    EXPECT_TRUE(StepUntil([this] { return chat->IsConnected(); }));
}

TEST_F(ChatManagerTest, NamesAndTheLineOnTheWire) {
    EXPECT_EQ(chat->GetUsername(), "Ann{#}42");
    EXPECT_EQ(ChatManager::ChatMessageFormat("hi", 1767225601), R"({"msg":"hi","timestamp":1767225601})");
    for (int server : {0, 1, 2}) {
        SCOPED_TRACE(server);
        EXPECT_EQ(ChatManager::AppIdFor(server).size(), 36u);
    }
    EXPECT_NE(ChatManager::AppIdFor(1), ChatManager::AppIdFor(2));
    ASSERT_TRUE(ConnectOnline());
    EXPECT_EQ(chat->GetChannel(), "41");
    engine().SetNowUtc(std::chrono::system_clock::time_point(std::chrono::seconds(1767225601)));
    chat->SendChatMessage("");
    chat->SendChatMessage("hi");
    EXPECT_EQ(CallsStartingWith("Publish("), 1);
    EXPECT_EQ(Service().Calls().back(), R"(Publish(41,{"msg":"hi","timestamp":1767225601}))");
    // The service echoes it into the channel.
    ASSERT_TRUE(StepUntil([this] { return chat->StoredChannel()->lastMsgId == 1; }));
    EXPECT_EQ(chat->StoredChannel()->senders.back(), "Ann{#}42");
}

TEST_F(ChatManagerTest, UnreadCountsFromTheStoredMarker) {
    for (int i = 0; i < 250; ++i) Service().Seed("41", "Zed{#}5", Line("old " + std::to_string(i), 100));
    engine::GameObject& object = engine::GameObject::Create("ChatButton");
    auto& button = object.AddComponent<GuildChatButton>();
    button.BuildParts();
    ASSERT_TRUE(ConnectOnline());
    Step();
    // The first connection counts the history as read.
    EXPECT_EQ(chat->LastStoredMessageId(), 250);
    EXPECT_EQ(chat->UnreadCount(), 0);
    EXPECT_EQ(button._notificationText->text(), "");
    for (int i = 0; i < 100; ++i) Service().Post("41", "Zed{#}5", Line("new", 200));
    ASSERT_TRUE(StepUntil([this] { return chat->StoredChannel()->lastMsgId == 350; }));
    EXPECT_EQ(chat->UnreadCount(), 100);
    EXPECT_EQ(button._notificationText->text(), "99+");
    EXPECT_TRUE(button._notificationIcon->gameObject().activeSelf());
    // A marker above the channel's id never counts below 0.
    chat->SetLastStoredMessageId(400);
    chat->UpdateNotifications();
    EXPECT_EQ(chat->UnreadCount(), 0);
    EXPECT_EQ(button._notificationText->text(), "");
    // With the popup open new lines are read at once; the buttons hear nothing new.
    chat->OpenChatPopup();
    chat->SetLastStoredMessageId(350);
    button._notificationText->SetText("unchanged");
    Service().Post("41", "Zed{#}5", Line("seen", 300));
    ASSERT_TRUE(StepUntil([this] { return chat->StoredChannel()->lastMsgId == 351; }));
    EXPECT_EQ(chat->LastStoredMessageId(), 351);
    EXPECT_EQ(button._notificationText->text(), "unchanged");
    // Leaving the guild resets the marker, so the next guild's history counts as read.
    guilds->LeaveGuild();
    EXPECT_EQ(chat->LastStoredMessageId(), 0);
    EXPECT_FALSE(chat->HasChatPopup());
    EXPECT_TRUE(StepUntil([this] { return chat->ConnectionState() == Status::Offline; }));
}

TEST_F(ChatManagerTest, CountTexts) {
    const std::pair<int, const char*> cases[] = {{100, "99+"}, {99, "99"}, {1, "1"}, {0, ""}, {-3, ""}};
    for (const auto& [count, text] : cases) {
        SCOPED_TRACE(count);
        EXPECT_EQ(GuildChatButton::CountText(count), text);
    }
}

TEST_F(ChatManagerTest, PlayersFailingTheAgeCheckGetThePublishersWindow) {
    struct Case {
        const char* name;
        int age;
        const char* config;
        bool sdkReady;
        bool window;
    };
    const Case cases[] = {
        {"aged 13", 13, R"({"photon_chat_enabled":1})", true, true},
        {"own chat switched off", 21, R"({"photon_chat_enabled":0})", true, true},
        {"SDK not ready", 13, R"({"photon_chat_enabled":1})", false, false},
    };
    JoinGuild();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::PlayerPrefs::SetInt("user_age", c.age);
        Player(c.config);
        sdk->SetReady(c.sdkReady);
        const auto before = sdk->Calls().size();
        EXPECT_FALSE(chat->IsOwnChatEnabled());
        chat->OpenChatPopup();
        const bool opened = sdk->Calls().size() > before && sdk->Calls().back() == "OpenQorvaneWindow(guild_chat)";
        EXPECT_EQ(opened, c.window);
        EXPECT_FALSE(chat->HasChatPopup());
        // Nor does it ever connect.
        chat->CheckConnection();
        EXPECT_EQ(chat->ConnectionState(), Status::Offline);
    }
}

TEST_F(ChatManagerTest, WithoutAFeedTheJoinTimeIsOne) {
    // No server to ask: no join entry, so every line counts as written after the join.
    JoinGuild();
    guilds->StartCoroutine(chat->PopulateGuildTimestamp());
    ASSERT_TRUE(StepUntil([this] { return chat->GuildTimestamp != 0; }));
    EXPECT_EQ(chat->GuildTimestamp, 1);
    chat->LoadStoredMessages();
    EXPECT_TRUE(log.Contains("Can't load Messages without a stored channel"));
}

}  // namespace
}  // namespace guildtest
