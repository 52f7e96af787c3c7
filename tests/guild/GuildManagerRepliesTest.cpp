// What the guild manager takes from each reply: the order of its keys, guildlessness, the player's
// own member record, the founding values, the badge lookup and the SDK's character token.
#include <gtest/gtest.h>

#include "GuildFixture.h"
#include "records/ServiceGuildIconData.h"
#include "records/ServiceGuildInviteData.h"

namespace guildtest {
namespace {

// The player, user 7, sits between two other members with role 5. The tests below read role 10 as
// leader, 5 as officer and any other value as plain member.
constexpr const char* kGuild =
    R"({"faction_id":31,"name":"Night Owls","guild_icon":4,"num_members":3,"members":[)"
    R"({"user_id":5,"name":"Ada","member_role":10},{"user_id":7,"name":"Me","member_role":5},)"
    R"({"user_id":9,"name":"Bo","member_role":0}]})";

using GuildManagerRepliesTest = GuildTest;

TEST_F(GuildManagerRepliesTest, BadgesAreReadBeforeTheGuildThatUsesThem) {
    // The badge 4 is unknown to the catalogue held before this reply, but the reply's own catalogue
    // has it: read in the reply's order the guild keeps it.
    Send(R"({"guild_icons":[{"id":2,"name":"guildStar"}]})");
    // "faction" stands ahead of "guild_icons" in the text, while badge 4 is known only from this
    // reply's catalogue. The guild must still end up with icon 4, and the lookup must find its
    // name.
    Send(std::string(R"({"faction":)") + kGuild +
         R"(,"guild_icons":[{"id":3,"name":"guildOwl"},{"id":4,"name":"guildMoon"}],)"
         R"("guild_bonus":[{"gold_bonus":0.05,"active_members":5}]})");
    ASSERT_TRUE(guilds->Guild);
    EXPECT_EQ(guilds->Guild->Icon, 4);
    EXPECT_EQ(guilds->GetIcon(4)->Name, "guildMoon");
    ASSERT_EQ(guilds->GuildBonus.size(), 1u);
    EXPECT_EQ(guilds->GuildBonus[0]->ActiveMembers, 5);
    // One broadcast for each of the two replies, although the second carries three guild keys.
    EXPECT_EQ(counts["MY_GUILD_UPDATED"], 2);
}

TEST_F(GuildManagerRepliesTest, TheGuildAndThePlayersRole) {
    struct Case {
        const char* name;
        std::string faction;
        bool hasGuild;
        bool hasMember;
        bool leader;
        bool officer;
    };
    // A leader does not count as an officer too. Guild id 0 means no guild, and its member list is
    // then ignored even though it names the player as leader. A guild whose list is missing or
    // lacks the player is still a guild, just without an own member record.
    const std::vector<Case> table = {
        {"officer", kGuild, true, true, false, true},
        {"leader", R"({"faction_id":31,"members":[{"user_id":7,"member_role":10}]})", true, true, true, false},
        {"plain member, any other role", R"({"faction_id":31,"members":[{"user_id":7,"member_role":3}]})",
         true, true, false, false},
        {"guild id 0", R"({"faction_id":0,"members":[{"user_id":7,"member_role":10}]})", false, false, false,
         false},
        {"no member list", R"({"faction_id":31})", true, false, false, false},
        {"list lacks the player", R"({"faction_id":31,"members":[{"user_id":5,"member_role":10}]})", true, false,
         false, false},
        {"not an object", R"("x")", false, false, false, false},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        // Each row starts from the full guild with the player as officer, so a row expecting no
        // guild or no member proves that the old values were dropped. The counts are cleared
        // afterwards to leave this reply's broadcast out.
        Send(std::string(R"({"faction":)") + kGuild + "}");
        counts.clear();
        Send(std::string(R"({"faction":)") + c.faction + "}");
        EXPECT_EQ(guilds->PlayerHasGuild(), c.hasGuild);
        EXPECT_EQ(guilds->PlayerMemberData.has_value(), c.hasMember);
        EXPECT_EQ(guilds->PlayerIsLeader(), c.leader);
        EXPECT_EQ(guilds->PlayerIsOfficer(), c.officer);
        EXPECT_EQ(counts["MY_GUILD_UPDATED"], 1);
    }
}

TEST_F(GuildManagerRepliesTest, MembersAndBadgesAreLookedUp) {
    Send(std::string(R"({"guild_icons":[{"id":4,"name":"guildMoon"}],"faction":)") + kGuild + "}");
    ASSERT_TRUE(guilds->GetMember(9));
    EXPECT_EQ(guilds->GetMember(9)->Name.value_or(""), "Bo");
    EXPECT_FALSE(guilds->GetMember(8));
    EXPECT_TRUE(GuildManager::IsLeader(guilds->GetMember(5)));
    EXPECT_FALSE(GuildManager::IsOfficer(guilds->GetMember(5)));
    // An absent member is accepted and simply is not a leader, so the result of a failed GetMember
    // can be passed straight in.
    EXPECT_FALSE(GuildManager::IsLeader(std::nullopt));
    // An unknown badge id gives a placeholder record, not a null, so callers can read its name
    // directly.
    const auto unknown = guilds->GetIcon(99);
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->IconId, 0);
    EXPECT_EQ(unknown->Name, "guildNone");
}

TEST_F(GuildManagerRepliesTest, FoundingValuesKeepTheirFirstNonZeroValues) {
    Send(R"({"faction":{"faction_id":0}})");
    EXPECT_EQ(guilds->CreateGuildLevelReq, 0);
    // A value of 0 counts as not yet set. The level 12 is kept from this reply and the cost stays
    // open, so the next one supplies 500 but cannot raise the level to 30; the third changes
    // neither.
    Send(R"({"faction":{"faction_id":0},"guild_level_req":12,"guild_cost":0})");
    Send(R"({"faction":{"faction_id":0},"guild_level_req":30,"guild_cost":500})");
    Send(R"({"faction":{"faction_id":0},"guild_level_req":40,"guild_cost":900})");
    // Read only beside "faction".
    Send(R"({"guild_level_req":50})");
    EXPECT_EQ(guilds->CreateGuildLevelReq, 12);
    EXPECT_EQ(guilds->CreateGuildCost, 500);
}

TEST_F(GuildManagerRepliesTest, EachGuildKeyAloneBroadcastsOnceAndTheTokenAloneNever) {
    struct Case {
        const char* name;
        const char* reply;
        int updates;
    };
    // The broadcast depends on a guild key being present, not on its content: empty lists and a
    // null faction still count, and four keys together give one broadcast, not four.
    const std::vector<Case> table = {
        {"bonus", R"({"guild_bonus":[]})", 1},
        {"icons", R"({"guild_icons":[]})", 1},
        {"faction", R"({"faction":{"faction_id":0}})", 1},
        {"invites", R"({"faction_invites":[{"faction_id":4}]})", 1},
        {"all four", R"({"guild_bonus":[],"guild_icons":[],"faction":null,"faction_invites":[]})", 1},
        {"token alone", R"({"character_token":"tok-1"})", 0},
        {"no guild key", R"({"user_data":{}})", 0},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        counts.clear();
        Send(c.reply);
        EXPECT_EQ(counts["MY_GUILD_UPDATED"], c.updates);
    }
    // The "all four" row sent an empty invite list and the two rows after it carry no invites, so
    // the one from the "invites" row must be gone.
    EXPECT_TRUE(guilds->Invites.empty());
}

TEST_F(GuildManagerRepliesTest, TheCharacterTokenReachesTheSdkAndNeverTheLog) {
    struct Case {
        const char* name;
        const char* reply;
        bool ready;
        std::string stored;
        int updated;
    };
    // The rows build on each other, because the event fires when the readable token differs from
    // the one before. The same token again gives 0, and an empty token after "0" has cleared it
    // gives 0 as well. In the last row the unready SDK makes the token read as empty, a change
    // from the second token, hence 1.
    const std::vector<Case> table = {
        {"new token", R"({"character_token":"secret-tok-1"})", true, "secret-tok-1", 1},
        {"same token", R"({"character_token":"secret-tok-1"})", true, "secret-tok-1", 0},
        {"token 0 clears", R"({"character_token":"0"})", true, "", 1},
        {"empty stays empty", R"({"character_token":""})", true, "", 0},
        {"again", R"({"character_token":"secret-tok-2"})", true, "secret-tok-2", 1},
        {"unready SDK counts as empty", R"({"character_token":"secret-tok-3"})", false, "", 1},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        sdk->SetReady(c.ready);
        counts.clear();
        Send(c.reply);
        EXPECT_EQ(guilds->CharacterToken(), c.stored);
        EXPECT_EQ(counts["CHARACTER_TOKEN_UPDATED"], c.updated);
    }
    // The token sent while the SDK was unready did not replace the one stored before it.
    EXPECT_TRUE(sdk->HasCharacterToken("secret-tok-2"));
    // The tokens in the table share this prefix, so one search covers them all.
    EXPECT_FALSE(log.Contains("secret-tok"));
}

}  // namespace
}  // namespace guildtest
