// Every guild, rumble and siege request against the fixture server: the message and form fields it
// went out with, what its reply changed, and the leave's chat side effects whatever the answer.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../state/LoopbackRegistryFixture.h"
#include "core/Managers.h"
#include "core/ManagerTable.h"
#include "core/Messenger.h"
#include "guild/ChatManager.h"
#include "guild/GuildManager.h"
#include "guild/GuildSiegeManager.h"
#include "guild/GuildWarManager.h"
#include "net/TimeManager.h"
#include "platform/QorvaneAPI.h"
#include "records/IPlayerIdentity.h"
#include "records/ServiceEventData.h"
#include "records/ServiceGuildInviteData.h"
#include "records/ServiceSiegeStatusData.h"
#include "responses/BattleResponses.h"
#include "responses/GuildResponses.h"
#include "responses/HeaderResponses.h"

namespace guildtest {
namespace {

// The id matches the member with role 10 in the guild record of SetUp, which is what makes this
// player the leader of guild 41.
class Player100001 : public IPlayerIdentity {
  public:
    int UserID() const override { return 100001; }
};

// Puts the manager on the registry's own object and registers it with its watch. Written out by
// hand because the clock is set through AbstractManagers, while the macro below goes through
// Managers.
IManager* TakeClock(VyxCore::AbstractManagers& registry) {
    auto& clock = registry.gameObject().GetOrAddComponent<TimeManager>();
    VyxCore::AbstractManagers::SetGameTime(&clock, clock.Watch());
    return &clock;
}
// Pastes the property name into both the function and the setter: QUOBBLY_TAKE(Guild,
// GuildManager) defines TakeGuild, which calls Managers::SetGuild. The names must therefore match
// a setter of Managers.
#define QUOBBLY_TAKE(Property, Type)                                          \
    IManager* Take##Property(VyxCore::AbstractManagers& registry) {           \
        auto& manager = registry.gameObject().GetOrAddComponent<Type>();      \
        Managers::Set##Property(&manager, manager.Watch());                   \
        return &manager;                                                      \
    }
// No semicolons, because each use expands to a whole function definition.
QUOBBLY_TAKE(Guild, GuildManager)
QUOBBLY_TAKE(Chat, ChatManager)
QUOBBLY_TAKE(GuildWar, GuildWarManager)
QUOBBLY_TAKE(GuildSiege, GuildSiegeManager)
#undef QUOBBLY_TAKE

using Fields = std::vector<std::pair<std::string, std::string>>;

// Runs the real managers against the loopback server, with a local SDK and a fixed player. The
// tests share one pattern: set a reply if needed, send, run until answered, then look at the
// request or at the managers.
class GuildRequestsTest : public statetest::LoopbackRegistryFixture {
  protected:
    // The order matters: the SDK, its bridge, the player and the manager table are all in place
    // before the registry component is added and starts the managers. Only then can a guild record
    // be fed in.
    void SetUp() override {
        LoopbackRegistryFixture::SetUp();
        auto api = std::make_unique<platform::LocalQorvaneAPI>();
        // Keeps a plain pointer, because ownership moves to QorvaneAPI a few lines down.
        sdk = api.get();
        sdk->SetReady(true);
        platform::QorvaneAPI::SetCurrent(std::move(api), 0);
        // Turns each SDK event into a Messenger broadcast of the same name. This is how a token
        // request made on the SDK reaches the guild code and becomes a server request.
        platform::LocalQorvaneAPI::SetBridge([](const std::string& event) { Messenger::Broadcast(event); });
        IPlayerIdentity::SetCurrent(&player_);
        // Each entry names the function that creates and registers its manager. The registry is
        // given a pointer to this table, not a copy made here, so the table has to outlive it as a
        // member of the fixture.
        table_.entries = {{"GameTime", "TimeManager", ManagerAttribute(), &TakeClock},
                          {"Guild", "GuildManager", ManagerAttribute(), &TakeGuild},
                          {"Chat", "ChatManager", ManagerAttribute(), &TakeChat},
                          {"GuildWar", "GuildWarManager", ManagerAttribute(), &TakeGuildWar},
                          {"GuildSiege", "GuildSiegeManager", ManagerAttribute(), &TakeGuildSiege}};
        table_.createServer = &statetest::MakeServer;
        VyxCore::AbstractManagers::SetManagerTable(&table_);
        registryObject_ = engine::GameObject::Create("Managers").handle();
        registryObject_->AddComponent<VyxCore::AbstractManagers>();
        // The managers start over several frames. Before the registry is ready the guild record
        // below would have no started manager to go to.
        ASSERT_TRUE(StepUntil([] { return VyxCore::AbstractManagers::IsReady(); }));
        // A member of guild 41 holding the build's token.
        Guilds().OnAPIResponse(*VyxCore::Data::JSONObject::FromText(
            R"({"faction":{"faction_id":41,"members":[{"user_id":100001,"member_role":10}]}})", false));
        // Added after the guild record is fed in, so the counter starts at 0 and sees only updates
        // caused by the test.
        Messenger::AddListener<>("MY_GUILD_UPDATED", owner_.Watch(), [this] { ++guildUpdates; });
    }
    // Listeners end first, because their callback points into this fixture. The identity and the
    // bridge are cleared before the base class takes the rest down, and the SDK goes last, so it
    // still exists while the managers are torn down.
    void TearDown() override {
        owner_.End();
        IPlayerIdentity::SetCurrent(nullptr);
        platform::LocalQorvaneAPI::SetBridge({});
        LoopbackRegistryFixture::TearDown();
        platform::QorvaneAPI::SetCurrent(nullptr, platform::QorvaneAPI::kDefaultFrames);
    }

  public:
    // Looks the component up on each call, so it works only between the end of SetUp and TearDown.
    GuildManager& Guilds() { return *registryObject_->GetComponent<GuildManager>(); }
    GuildWarManager& Wars() { return *registryObject_->GetComponent<GuildWarManager>(); }
    GuildSiegeManager& Sieges() { return *registryObject_->GetComponent<GuildSiegeManager>(); }
    ChatManager& Chat() { return *registryObject_->GetComponent<ChatManager>(); }

    // Runs a routine form on the guild manager.
    void Run(engine::Routine routine) { Guilds().StartCoroutine(std::move(routine)); }

  protected:
  public:
    // Not owned, and valid until TearDown replaces the current API. Public because the case tables
    // reach it through a GuildRequestsTest reference, which a derived test class could not do with
    // a protected member.
    platform::LocalQorvaneAPI* sdk = nullptr;

  protected:
    // Counts the MY_GUILD_UPDATED broadcasts since the end of SetUp.
    int guildUpdates = 0;

  private:
    Player100001 player_;
    ManagerTable table_;
    // Ties the fixture's listener to its own lifetime. Ending it in TearDown stops the callback
    // before the fixture is gone.
    engine::Lifetime owner_;
    engine::Handle<engine::GameObject> registryObject_;
};

// All rows run in one fixture, one after the other, so what an earlier reply changed in the
// managers is still there for the later rows.
TEST_F(GuildRequestsTest, EveryRequestSendsItsMessageAndFields) {
    struct Case {
        std::string message;
        // Takes the fixture as an argument, so a row can pick its manager. Methods that return a
        // routine go through Run, since nothing is sent until the routine is started. The others
        // start their own work.
        std::function<void(GuildRequestsTest&)> send;
        Fields fields;
    };
    // Rows that share getRankings differ in ranking_id and ranking_index: for the war and siege
    // matches, false asks for index 0 and true for index 1. The ban flag travels as "1" or "0",
    // and the siege lists as JSON text, with "[]" for an empty one.
    const std::vector<Case> table = {
        {"createGuild", [](auto& t) { t.Run(t.Guilds().CreateGuild("New Dawn")); }, {{"guild_name", "New Dawn"}}},
        {"updateGuild", [](auto& t) { t.Guilds().UpdateGuild(); }, {}},
        {"joinGuild", [](auto& t) { t.Guilds().JoinGuild(44); }, {{"faction_id", "44"}}},
        {"setGuildSettings",
         [](auto& t) { t.Run(t.Guilds().SetGuildSettings("Dawn & Co", 2, 300, "Hi there", 7, {}, 5)); },
         {{"name", "Dawn & Co"},
          {"recruitment_status", "2"},
          {"min_rating", "300"},
          {"min_sfc_rating", "5"},
          {"text", "Hi there"},
          {"icon_id", "7"}}},
        {"assignGuildLeader", [](auto& t) { t.Guilds().AssignGuildLeader(100002); }, {{"target_user_id", "100002"}}},
        {"promoteMember", [](auto& t) { t.Guilds().PromoteMember(100003); }, {{"target_user_id", "100003"}}},
        {"demoteMember", [](auto& t) { t.Guilds().DemoteMember(100002); }, {{"target_user_id", "100002"}}},
        {"kickGuildMember", [](auto& t) { t.Guilds().KickMember(100003, true); },
         {{"target_user_id", "100003"}, {"ban", "1"}}},
        {"kickGuildMember", [](auto& t) { t.Guilds().KickMember(100004, false); },
         {{"target_user_id", "100004"}, {"ban", "0"}}},
        {"sendGuildInvite", [](auto& t) { t.Guilds().SendInvite(100009); }, {{"target_user_id", "100009"}}},
        {"revokeGuildInvite", [](auto& t) { t.Guilds().RevokeInvite(100009); }, {{"target_user_id", "100009"}}},
        {"revokeAllGuildInvites", [](auto& t) { t.Guilds().RevokeAllInvites(); }, {}},
        {"acceptGuildInvite", [](auto& t) { t.Guilds().AcceptInvite(42); }, {{"faction_id", "42"}}},
        {"rejectGuildInvite", [](auto& t) { t.Guilds().RejectInvite(42); }, {{"faction_id", "42"}}},
        {"getGuildFeed", [](auto& t) { t.Run(t.Guilds().GetGuildFeed()); }, {}},
        {"getRecruitingGuilds", [](auto& t) { t.Guilds().GetRecruitingGuilds(); }, {}},
        {"searchGuildName", [](auto& t) { t.Guilds().SearchGuilds("Rav"); }, {{"name", "Rav"}}},
        {"getTopGuilds", [](auto& t) { t.Guilds().GetTopGuilds(); }, {}},
        {"getGuildInfo", [](auto& t) { t.Guilds().GetGuildInfo(44); }, {{"faction_id", "44"}}},
        // The SDK asks through its bridge.
        {"getNewCharacterToken", [](auto& t) { t.sdk->RequestCharacterToken(); }, {}},
        {"getGuildWarStatus", [](auto& t) { t.Wars().GetGuildWarStatus(); }, {}},
        {"getRankings", [](auto& t) { t.Wars().GetEventRankings(); }, {{"ranking_id", "event"}, {"ranking_index", "70"}}},
        {"getRankings", [](auto& t) { t.Wars().GetGuildEventRankings(71); },
         {{"ranking_id", "event_guild"}, {"ranking_index", "71"}}},
        {"getRankings", [](auto& t) { t.Run(t.Wars().GetCurrentMatchRankings(false)); },
         {{"ranking_id", "event_guild_war"}, {"ranking_index", "0"}}},
        {"getRankings", [](auto& t) { t.Run(t.Wars().GetCurrentMatchRankings(true)); },
         {{"ranking_id", "event_guild_war"}, {"ranking_index", "1"}}},
        {"getRankings", [](auto& t) { t.Wars().GetGuildWarHistory(); },
         {{"ranking_id", "event_guild_war"}, {"ranking_index", "2"}}},
        {"getRankings", [](auto& t) { t.Wars().GetGuildWarMatchRankings(); },
         {{"ranking_id", "event_guild_war"}, {"ranking_index", "3"}}},
        {"getGuildSiegeStatus", [](auto& t) { t.Run(t.Sieges().GetGuildSiegeStatus()); }, {}},
        {"joinGuildSiege", [](auto& t) { t.Sieges().JoinGuildSiege(); }, {}},
        {"getGuildSiegeHistory", [](auto& t) { t.Run(t.Sieges().GetGuildSiegeHistory()); }, {}},
        {"selectUserGuildSiegeLocation", [](auto& t) { t.Run(t.Sieges().SelectUserGuildSiegeLocation(3)); },
         {{"slot_id", "3"}}},
        {"selectGuildSiegeLocation",
         [](auto& t) { t.Run(t.Sieges().SelectGuildSiegeLocation({1, 2, 3, 4, 5}, {7, 3, 12, 9, 4})); },
         {{"slot_id", "[1,2,3,4,5]"}, {"location_id", "[7,3,12,9,4]"}}},
        {"selectGuildSiegeLocation", [](auto& t) { t.Run(t.Sieges().SelectGuildSiegeLocation({}, {})); },
         {{"slot_id", "[]"}, {"location_id", "[]"}}},
        {"setGuildSiegeDefenseDeck", [](auto& t) { t.Sieges().SetGuildSiegeDefenseDeck(2); }, {{"deck_id", "2"}}},
        {"getRankings", [](auto& t) { t.Run(t.Sieges().GetGuildSiegeCurrentMatchRankings(false)); },
         {{"ranking_id", "event_guild_siege"}, {"ranking_index", "0"}}},
        {"getRankings", [](auto& t) { t.Run(t.Sieges().GetGuildSiegeCurrentMatchRankings(true)); },
         {{"ranking_id", "event_guild_siege"}, {"ranking_index", "1"}}},
        {"getRankings", [](auto& t) { t.Run(t.Sieges().GetGlobalGuildSiegeRankings()); },
         {{"ranking_id", "event_guild_siege"}, {"ranking_index", "2"}}},
    };
    // The war's record, for the event rankings' index.
    Wars().OnAPIResponse(*VyxCore::Data::JSONObject::FromText(
        R"({"guild_war_active":true,"guild_war_event_data":{"id":70,"type":8}})", false));
    // Only the listed fields are compared, so an empty list checks just that the message went out
    // once.
    for (const Case& c : table) {
        // Adds the row's index to the trace, because several rows carry the same message name. It
        // is worked out from the address, so c has to stay a reference into the table.
        SCOPED_TRACE(c.message + " " + std::to_string(&c - table.data()));
        // Forgets the requests of earlier rows, so the count of one below belongs to this row
        // alone.
        server_->ClearRequests();
        c.send(*this);
        ASSERT_TRUE(RunUntilAnswered(c.message, 1));
        const auto sent = server_->RequestsFor(c.message);
        // Exactly one request: a call that sends its message twice fails here even if the fields
        // are right.
        ASSERT_EQ(sent.size(), 1u);
        // A field that was not sent reads as "<absent>", which keeps it apart from one sent empty.
        for (const auto& [name, value] : c.fields) EXPECT_EQ(sent[0].FormValue(name).value_or("<absent>"), value) << name;
    }
}

// The three rankings use the same message and response type, so each gets its own recorded reply
// and must hand its own rows to the callback.
TEST_F(GuildRequestsTest, EachGuildRankingReadsItsOwnReply) {
    struct Case {
        // Serves twice: as part of the reply's file name and as the ranking_id that the file must
        // name as its request.
        const char* id;
        std::function<void(GuildRequestsTest&, GuildWarManager::RankingsCallback)> send;
        std::vector<std::pair<std::string, int>> guilds;
    };
    const std::vector<Case> table = {
        {"event_guild", [](auto& t, auto callback) { t.Wars().GetGuildEventRankings(71, std::move(callback)); },
         {{"Iron Tide", 12}, {"Night Owls", 41}, {"Red Lanterns", 19}}},
        {"event_guild_war", [](auto& t, auto callback) { t.Run(t.Wars().GetCurrentMatchRankings(false, std::move(callback))); },
         {{"Night Owls", 41}, {"Iron Tide", 12}}},
        {"event_guild_siege",
         [](auto& t, auto callback) { t.Run(t.Sieges().GetGuildSiegeCurrentMatchRankings(false, std::move(callback))); },
         {{"Red Lanterns", 19}, {"Night Owls", 41}}},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.id);
        std::ifstream in(std::string(QUOBBLY_REPLIES_DIR) + "/getRankings-" + c.id + ".json");
        const nlohmann::json file = nlohmann::json::parse(in);
        // Guards against a reply file that belongs to another ranking, which would make the
        // comparison below meaningless.
        EXPECT_EQ(file["request"]["ranking_id"], c.id);
        // The reply is set per message name, so each case replaces the one before it.
        server_->SetReply("getRankings", fixture::FixtureReply::Text(file.dump()));
        std::vector<std::pair<std::string, int>> read;
        // Kept apart from the rows, so that a reply with an empty ranking still ends the wait.
        bool answered = false;
        c.send(*this, [&](GetRankingsResponse& reply) {
            answered = true;
            for (const auto& row : reply.Rankings) read.emplace_back(row.Name, row.GuildID);
        });
        ASSERT_TRUE(RunUntil([&answered] { return answered; }));
        // Compares names and ids in the order received, so a changed order fails as well.
        EXPECT_EQ(read, c.guilds);
    }
}

// The managers take in a reply before the caller's callback runs, so a callback may read the new
// state straight from them.
TEST_F(GuildRequestsTest, RepliesReachTheManagersBeforeTheCallback) {
    std::string seen;
    Guilds().JoinGuild(44, [&](JoinGuildResponse&) {
        // Read inside the callback on purpose. If the manager were updated afterwards, this would
        // not yet be the joined guild.
        seen = Guilds().Guild ? Guilds().Guild->Name : "none";
    });
    ASSERT_TRUE(RunUntilAnswered("joinGuild", 1));
    EXPECT_EQ(seen, "Ravens");
    // The player led guild 41 until now, so this shows that the membership was replaced along with
    // the guild and not carried over.
    EXPECT_FALSE(Guilds().PlayerIsLeader());
    EXPECT_TRUE(Guilds().PlayerMemberData);

    Guilds().GetNewCharacterToken();
    ASSERT_TRUE(RunUntilAnswered("getNewCharacterToken", 1));
    EXPECT_EQ(Guilds().CharacterToken(), "fixture-character-token");
    // The token goes on from the manager to the SDK, and the check after this one makes sure it
    // was not written to the log on the way.
    EXPECT_TRUE(sdk->HasCharacterToken("fixture-character-token"));
    EXPECT_FALSE(log.Contains("fixture-character-token"));

    Run(Sieges().GetGuildSiegeStatus());
    ASSERT_TRUE(RunUntilAnswered("getGuildSiegeStatus", 1));
    // An ASSERT, so that the rank is not asked for when the status never arrived.
    ASSERT_TRUE(Sieges().SiegeStatus());
    EXPECT_EQ(Sieges().GetSiegeRank(), 3);
    Run(Sieges().GetGuildSiegeHistory());
    ASSERT_TRUE(RunUntilAnswered("getGuildSiegeHistory", 1));
    ASSERT_EQ(Sieges().SiegeHistory().size(), 1u);

    Wars().GetGuildWarStatus();
    ASSERT_TRUE(RunUntilAnswered("getGuildWarStatus", 1));
    ASSERT_TRUE(Wars().CurrentGuildWar());
    // The id comes from the status reply here. Unlike the request table, this test feeds in no war
    // record by hand.
    EXPECT_EQ(Wars().CurrentGuildWar()->EventID, 70);
}

// Three SDK calls give one activity event and one guild update: repeating the same notification
// count adds nothing.
TEST_F(GuildRequestsTest, TheSdkBridgeBroadcastsItsGuildEvents) {
    int activity = 0;
    engine::Lifetime listener;
    Messenger::AddListener<>("NEW_GUILD_ACTIVITY", listener.Watch(), [&] { ++activity; });
    sdk->SetGuildNotificationCount(2);
    sdk->SetGuildNotificationCount(2);
    sdk->ChangeGuildUser();
    EXPECT_EQ(activity, 1);
    EXPECT_EQ(guildUpdates, 1);
    // Ends the listener while the counter it refers to still exists.
    listener.End();
}

// The chat is cut off when the leave is asked for and not when it is granted, so even a refused
// leave has disconnected it.
TEST_F(GuildRequestsTest, LeavingDisconnectsTheChatWhateverTheAnswer) {
    struct Case {
        const char* name;
        bool refused;
        bool guildAfter;
    };
    // The refused case has to come first: it keeps the guild, which the accepted case then needs
    // in order to leave it.
    for (const Case& c : {Case{"refused keeps the guild", true, true}, Case{"accepted", false, false}}) {
        SCOPED_TRACE(c.name);
        server_->ClearRequests();
        if (c.refused) {
            // Compact, as the server sends it.
            std::ifstream in(std::string(QUOBBLY_REPLIES_DIR) + "/leaveGuild-refused.json");
            server_->SetReply("leaveGuild", fixture::FixtureReply::Text(nlohmann::json::parse(in).dump()));
        } else {
            // Removes the refusal set by the first case, which would otherwise answer this request
            // too.
            server_->ClearReplies();
        }
        // Any value but 0 would do. It makes the reset below visible, and it is set again for each
        // case because the first one clears it.
        Chat().SetLastStoredMessageId(55);
        // The count runs on across the cases, so the check is for one more than before.
        const int disconnects = Chat().DisconnectRequests();
        bool called = false;
        Guilds().LeaveGuild([&](LeaveGuildResponse&) { called = true; });
        // Before any reply.
        EXPECT_EQ(Chat().DisconnectRequests(), disconnects + 1);
        // Nothing has been run since LeaveGuild, so both chat effects must come from the call
        // itself.
        EXPECT_EQ(Chat().LastStoredMessageId(), 0);
        ASSERT_TRUE(RunUntilAnswered("leaveGuild", 1));
        // The caller hears the answer either way.
        EXPECT_TRUE(called);
        // Only the guild depends on the answer: kept after the refusal, gone after the acceptance.
        EXPECT_EQ(Guilds().PlayerHasGuild(), c.guildAfter);
    }
}

}  // namespace
}  // namespace guildtest
