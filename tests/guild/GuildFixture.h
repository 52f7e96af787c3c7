/*
 * Builds the common ground of the guild tests: SetUp puts the managers on one engine object,
 * publishes them through the global registries and sets the game clock to 1000, and TearDown
 * withdraws the player identity and the SDK again. A test pushes a JSON reply in with Send, then
 * checks manager state directly or the broadcasts recorded in counts and order. The manager
 * pointers are null until SetUp has run.
 */
#pragma once
// The guild managers on one object, a player id of 7 and a ready local SDK; counts of the events
// they broadcast, and replies read by each in the registry's order.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "core/AbstractManagers.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "guild/ChatManager.h"
#include "guild/GuildManager.h"
#include "guild/GuildSiegeManager.h"
#include "guild/GuildWarManager.h"
#include "net/JSONObject.h"
#include "net/JsonConverter.h"
#include "net/TimeManager.h"
#include "platform/QorvaneAPI.h"
#include "records/IPlayerIdentity.h"
#include "support/EngineTest.h"

namespace guildtest {

class FixedPlayer : public IPlayerIdentity {
  public:
    int UserID() const override { return 7; }
};

class GuildTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        JsonConverterSetup::RegisterCustomConverters();
        auto api = std::make_unique<platform::LocalQorvaneAPI>();
        // Taken before the move below, which leaves api empty.
        sdk = api.get();
        sdk->SetReady(true);
        platform::QorvaneAPI::SetCurrent(std::move(api), 0);
        IPlayerIdentity::SetCurrent(&player_);
        engine::GameObject& object = engine::GameObject::Create("Managers");
        guilds = &object.AddComponent<GuildManager>();
        wars = &object.AddComponent<GuildWarManager>();
        sieges = &object.AddComponent<GuildSiegeManager>();
        chat = &object.AddComponent<ChatManager>();
        clock = &object.AddComponent<TimeManager>();
        Managers::SetGuild(guilds, guilds->Watch());
        Managers::SetGuildWar(wars, wars->Watch());
        Managers::SetGuildSiege(sieges, sieges->Watch());
        Managers::SetChat(chat, chat->Watch());
        VyxCore::AbstractManagers::SetGameTime(clock, clock->Watch());
        clock->updateTime(1000);
        guilds->Startup();
        wars->Startup();
        sieges->Startup();
        // Listening starts after the Startup calls, so a broadcast made during them is not
        // recorded. The lambda keeps the bare event pointer, which stays valid because it points
        // at a string literal.
        for (const char* event : {"MY_GUILD_UPDATED", "CHARACTER_TOKEN_UPDATED", "GUILD_WAR_STATUS_UPDATED",
                                  "EVENTS_UPDATED", "GUILD_SIEGE_STATUS_UPDATED", "GUILD_SIEGE_HISTORY_UPDATED"}) {
            Messenger::AddListener<>(event, owner_.Watch(), [this, event] {
                ++counts[event];
                order.push_back(event);
            });
        }
    }
    void TearDown() override {
        // The listeners write to counts and order through this, so their lifetime ends before the
        // rest is taken down.
        owner_.End();
        IPlayerIdentity::SetCurrent(nullptr);
        testsupport::EngineTest::TearDown();
        platform::QorvaneAPI::SetCurrent(nullptr, platform::QorvaneAPI::kDefaultFrames);
    }

    // Hands the same parsed tree to the three managers in turn. A reply that does not parse
    // records a fatal failure and returns from Send only; the calling test goes on with its next
    // line.
    void Send(const std::string& reply) {
        auto tree = VyxCore::Data::JSONObject::FromText(reply, false);
        ASSERT_TRUE(tree) << reply;
        guilds->OnAPIResponse(*tree);
        wars->OnAPIResponse(*tree);
        sieges->OnAPIResponse(*tree);
    }

    platform::LocalQorvaneAPI* sdk = nullptr;
    GuildManager* guilds = nullptr;
    GuildWarManager* wars = nullptr;
    GuildSiegeManager* sieges = nullptr;
    ChatManager* chat = nullptr;
    TimeManager* clock = nullptr;
    // Reading an event that never came through operator[] yields 0, so tests compare counts
    // without looking for the key first.
    std::map<std::string, int> counts;
    std::vector<std::string> order;

  private:
    FixedPlayer player_;
    engine::Lifetime owner_;
};

}  // namespace guildtest
