/*
 * Puts player, popup, screen and audio managers on one persistent object and registers them with
 * Managers beside those GuildTest provides. Tests then drive the chat from two sides: JSON handed
 * to the managers, and an in-process service whose recorded calls are read back as strings. The
 * guild has to be sent before a connection can complete, so ConnectOnline does both in that order.
 */
#pragma once
// The guild managers with a player Ann (user id 42, aged 21, own chat switched on), the popup
// manager and a fresh in-process chat service; the player is the leader of guild 41.
#include <gtest/gtest.h>

#include <string>

#include "GuildFixture.h"
#include "assets/AudioManager.h"
#include "engine/PlayerPrefs.h"
#include "guild/ChatPopup.h"
#include "platform/ChatService.h"
#include "state/PlayerManager.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace guildtest {

// Keep the order Ann, Zed, Bo, Cy: the popup tests expect it in the first member rows, in the
// AddFriends call and in the colour indices.
constexpr const char* kChatGuild =
    R"({"faction":{"faction_id":41,"name":"Night Owls","guild_icon":3,"num_members":4,"members":[)"
    R"({"user_id":42,"name":"Ann","member_role":10},{"user_id":5,"name":"Zed","member_role":5},)"
    R"({"user_id":9,"name":"Bo","member_role":0},{"user_id":11,"name":"Cy","member_role":0}]},)"
    R"("guild_icons":[{"id":3,"name":"Owl"}]})";

class ChatTest : public GuildTest {
  protected:
    void SetUp() override {
        GuildTest::SetUp();
        platform::LocalChatService::Reset();
        engine::PlayerPrefs::SetInt("user_age", 21);
        engine::GameObject& registry = engine::GameObject::Create("ChatRegistry");
        engine::DontDestroyOnLoad(&registry);
        player = &registry.AddComponent<PlayerManager>();
        popups = &registry.AddComponent<PopupManager>();
        screens = &registry.AddComponent<ScreenManager>();
        audio = &registry.AddComponent<AudioManager>();
        Managers::SetPlayer(player, player->Watch());
        Managers::SetPopup(popups, popups->Watch());
        Managers::SetScreen(screens, screens->Watch());
        Managers::SetAudio(audio, audio->Watch());
        popups->Startup();
        audio->Startup();
        chat->Startup();
        ChatPopup::RegisterTemplates();
        Player(R"({"photon_chat_enabled":1})");
    }
    void TearDown() override {
        platform::LocalChatService::Reset();
        GuildTest::TearDown();
    }

    // The player record and the configuration.
    void Player(const std::string& config) {
        // The config text is spliced in as it stands, so it must be a complete JSON object; the
        // outer brace is closed here.
        auto reply = VyxCore::Data::JSONObject::FromText(
            R"({"user_data":{"user_id":42,"name":"Ann","level":12},"config_data":)" + config + "}", false);
        player->OnAPIResponse(*reply);
    }
    void JoinGuild() { Send(kChatGuild); }
    // Connects to guild 41 and waits until the channel is held.
    bool ConnectOnline() {
        JoinGuild();
        chat->Connect();
        // Being connected is not enough, because the channel arrives later and can time out by
        // itself.
        return StepUntil([this] { return chat->IsConnected() && chat->IsStoredChannelPopulated(); });
    }
    static platform::LocalChatService& Service() { return platform::LocalChatService::Current(); }
    static std::string Line(const std::string& text, long long timestamp) {
        return ChatManager::ChatMessageFormat(text, timestamp);
    }
    int CallsStartingWith(const std::string& prefix) const {
        int count = 0;
        // Searching from position 0 matches prefixes alone; each comparison adds 0 or 1.
        for (const auto& call : Service().Calls()) count += call.rfind(prefix, 0) == 0;
        return count;
    }

    PlayerManager* player = nullptr;
    PopupManager* popups = nullptr;
    ScreenManager* screens = nullptr;
    AudioManager* audio = nullptr;
};

}  // namespace guildtest
