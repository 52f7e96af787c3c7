/*
 * Checks how guild, invite, feed and guild war records are filled from JSON, using the shared
 * guilds.json for full replies and short inline texts for single rules. The icon catalogue is
 * state shared with the guild record: it must be filled before a guild is read, because the
 * guild's icon is checked against it during the read. War tests follow values that pass from the
 * war down to its matches. The last test feeds mistyped values and looks at both the defaults and
 * the captured log.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "records/ServiceGuildActivityData.h"
#include "records/ServiceGuildData.h"
#include "records/ServiceGuildInviteData.h"
#include "records/ServiceGuildWarData.h"
#include "records/SocialRecordsFixture.h"

namespace {

// Adds the icon step to the social fixture. The catalogue, guildIcons, comes from the base class,
// and RegisterIcons appends to it without clearing, so a second call in one test would leave
// duplicates.
class GuildRecordsTest : public SocialRecordsTest {
  protected:
    // The guild manager reads "guild_icons" before "faction".
    void RegisterIcons(const VyxCore::Data::JSONObjectPtr& reply) {
        for (const auto& icon : ListOf<ServiceGuildIconData>(reply, "guild_icons"))
            guildIcons.icons.push_back(icon);
    }
};

TEST_F(GuildRecordsTest, Fixture_ReadsGuildInvitesAndFeed) {
    auto reply = Fixture("guilds.json");
    // Has to run before the guild is built. With an empty catalogue the guild would keep its icon
    // number as sent instead of falling back to 3.
    RegisterIcons(reply);
    ASSERT_EQ(guildIcons.icons.size(), 2u);
    EXPECT_EQ(guildIcons.icons[1]->IconId, 7);
    EXPECT_EQ(guildIcons.icons[1]->Name, "Fox");
    EXPECT_FALSE(guildIcons.icons[1]->RawData().has_value());

    const ServiceGuildData guild(reply->GetField("faction"));
    EXPECT_EQ(guild.GuildID, 41);
    EXPECT_EQ(guild.LeaderID, 555);
    EXPECT_EQ(guild.Name, "Night Owls");
    EXPECT_FALSE(guild.Inactive);
    EXPECT_EQ(guild.Message, "Be kind");
    EXPECT_EQ(guild.RecruitmentStatus, ServiceGuildData::RECRUITMENT_INVITE);
    EXPECT_EQ(guild.TotalMemberRank, 9000);
    EXPECT_EQ(guild.MinMemberRank, 100);
    EXPECT_EQ(guild.MinSfcMemberRank, 5);
    EXPECT_EQ(guild.MaxMembers, 50);
    EXPECT_EQ(guild.MemberCount, 2);
    EXPECT_EQ(guild.ActiveMemberCount, 2);
    EXPECT_EQ(guild.OnlineMemberCount, 1);
    EXPECT_EQ(guild.Rank, 17);
    EXPECT_EQ(guild.Icon, 3);  // 12 is not in the catalogue
    EXPECT_FALSE(guild.RawData().has_value());
    ASSERT_TRUE(guild.Members().has_value());
    ASSERT_EQ(guild.Members()->size(), 2u);
    const ServiceGuildMemberData& leader = guild.Members()->at(0);
    EXPECT_EQ(leader.Name, "Rex");
    EXPECT_EQ(leader.PVPRank, 4);
    EXPECT_EQ(leader.CommanderID, 1005);
    EXPECT_EQ(leader.LastUpdateTime, 1700000000);
    EXPECT_EQ(leader.Online, ServiceGuildMemberData::ONLINE_NOW);
    EXPECT_TRUE(leader.IsLeader());
    EXPECT_FALSE(leader.IsOfficer());
    ASSERT_EQ(leader.Trophies.size(), 1u);
    const ServiceGuildMemberData& officer = guild.Members()->at(1);
    EXPECT_TRUE(officer.IsOfficer());
    EXPECT_FALSE(officer.IsLeader());
    EXPECT_FALSE(officer.Name.has_value());
    ASSERT_TRUE(guild.Bonuses.has_value());
    ASSERT_EQ(guild.Bonuses->size(), 1u);
    EXPECT_EQ(guild.Bonuses->at(0)->Type, 2);
    EXPECT_EQ(guild.Bonuses->at(0)->ActiveMembers, 5);
    // 0.1 has no exact binary form, so the comparison allows a few units of rounding.
    EXPECT_FLOAT_EQ(guild.Bonuses->at(0)->GoldBonus, 0.1f);
    EXPECT_TRUE(guild.Bonuses->at(0)->Active);

    const auto invites = ListOf<ServiceGuildInviteData>(reply, "faction_invites");
    ASSERT_EQ(invites.size(), 1u);
    EXPECT_EQ(invites[0]->GuildID, 42);
    EXPECT_EQ(invites[0]->GuildName, "Foxes");
    EXPECT_EQ(invites[0]->MemberCount, 8);
    EXPECT_EQ(invites[0]->TotalMemberRank, 4000);
    EXPECT_EQ(invites[0]->LeaderName, "Vix");
    EXPECT_EQ(invites[0]->InviterName, "Tod");
    EXPECT_EQ(invites[0]->MaxMembers, 50);

    const auto feed = ListOf<ServiceGuildActivityData>(reply, "guild_feed");
    ASSERT_EQ(feed.size(), 1u);
    EXPECT_EQ(feed[0]->ActivityID, 900);
    EXPECT_EQ(feed[0]->Timestamp, 1700000500);
    EXPECT_EQ(feed[0]->Type, ServiceGuildActivityData::TYPE_PROMOTE);
    EXPECT_EQ(feed[0]->UserName, "Rex");
    EXPECT_EQ(feed[0]->TargetUserID, 556);
    EXPECT_EQ(feed[0]->TargetUserName, "Ada");
    EXPECT_EQ(feed[0]->TargetRole, 5);
}

TEST_F(GuildRecordsTest, GuildIdAndIcon_FirstKeyPresentAndCatalogueFallback) {
    struct Case {
        const char* json;
        bool catalogue;
        int guildID;
        int icon;
    };
    // The first key present wins, in the order "faction_id", "guild_id", "id", even when its value
    // is 0: the third row gives 0, not 7. For the icon, "guild_icon" goes before "icon_id". An
    // empty catalogue lets 12 through unchanged, while a filled one turns the unknown 12, or no
    // icon at all, into 3 and keeps the known 7.
    const Case cases[] = {
        {R"({"guild_id":7,"id":9})", false, 7, 0},
        {R"({"id":9})", false, 9, 0},
        {R"({"faction_id":0,"guild_id":7})", false, 0, 0},
        {R"({"faction_id":5,"guild_icon":12})", false, 5, 12},
        {R"({"guild_icon":12})", true, 0, 3},
        {R"({"guild_icon":7})", true, 0, 7},
        {R"({"icon_id":7,"guild_icon":3})", true, 0, 3},
        {R"({"icon_id":7})", true, 0, 7},
        {R"({})", true, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // The fixture object lives through the whole loop, so icons from an earlier row would
        // otherwise still be there for the next one.
        guildIcons.icons.clear();
        if (c.catalogue) RegisterIcons(Fixture("guilds.json"));
        const auto guild = Read<ServiceGuildData>(c.json);
        EXPECT_EQ(guild.GuildID, c.guildID);
        EXPECT_EQ(guild.Icon, c.icon);
    }
}

// A missing list key leaves the optional without a value, while a key with [] gives a value that
// is an empty list. Callers can thus tell "not sent" from "sent with no entries".
TEST_F(GuildRecordsTest, AbsentLists_NoneNotEmpty) {
    const auto guild = Read<ServiceGuildData>(R"({"faction_id":3,"message":12})");
    EXPECT_FALSE(guild.Members().has_value());
    EXPECT_FALSE(guild.Bonuses.has_value());
    EXPECT_EQ(guild.MaxMembers, 50);
    EXPECT_EQ(guild.Message, "");  // only a string counts

    const auto empty = Read<ServiceGuildData>(R"({"members":[],"guild_bonuses":[]})");
    ASSERT_TRUE(empty.Members().has_value());
    EXPECT_TRUE(empty.Members()->empty());
    ASSERT_TRUE(empty.Bonuses.has_value());
}

TEST_F(GuildRecordsTest, GuildWar_MatchesTakeTheWarsRankAndStart) {
    // Name and EnergyName are plain fields filled while the war is built, so the translations must
    // be in place first. Their keys carry the war's id, 61.
    Translate({{"Strings/guild_war_61_name", "The Great Rumble"}, {"Strings/guild_war_61_energy", "Flames"}});
    const ServiceGuildWarData war(Fixture("guilds.json")->GetField("guild_war_event_data"));
    EXPECT_EQ(war.GuildWarID, 61);
    EXPECT_EQ(war.Name, "The Great Rumble");
    EXPECT_EQ(war.Description, "Fight!");
    EXPECT_EQ(war.GuildRank, 4);
    EXPECT_EQ(war.GuildMatchRank, 2);
    EXPECT_EQ(war.GuildPoints, 300);
    EXPECT_EQ(war.PersonalPoints, 45);
    ASSERT_TRUE(war.EnergyAsset.has_value());
    EXPECT_EQ(war.EnergyAsset->assetName, "WarEnergy");
    EXPECT_EQ(war.EnergyName, "Flames");
    EXPECT_EQ(war.MaxEnergy, 5);
    EXPECT_EQ(war.Energy, 3);
    EXPECT_EQ(war.MatchStartTime, 800);
    EXPECT_EQ(war.MatchDuration, 3600);
    EXPECT_EQ(war.MinimumGuildSizeReq, 5);
    EXPECT_EQ(war.VictoryPointFormat, 1);

    ASSERT_TRUE(war.Matches.has_value());
    ASSERT_EQ(war.Matches->size(), 1u);
    const ServiceGuildWarMatchData& match = *war.Matches->at(0);
    EXPECT_EQ(match.PlayerGuildRank, 4);  // its own "guild_rank" 9 is not kept
    EXPECT_EQ(match.PlayerGuildName, "Night Owls");
    EXPECT_EQ(match.PlayerGuildKills, 12);
    EXPECT_EQ(match.PlayerGuildIcon, 3);
    ASSERT_EQ(match.PlayerLeaders.size(), 1u);
    EXPECT_EQ(match.PlayerLeaders[0].Name, "Rex");
    EXPECT_EQ(match.OpponentGuildName, "Foxes");
    EXPECT_EQ(match.OpponentGuildRank, 6);
    EXPECT_EQ(match.OpponentGuildKills, 8);
    EXPECT_TRUE(match.OpponentLeaders.empty());
    EXPECT_EQ(match.Result, ServiceGuildWarMatchData::MATCH_RESULT_WIN);
    // A match from the list does not take the war's start of 800, unlike the current match below.
    EXPECT_EQ(match.StartTime, 100);
    EXPECT_EQ(match.EndTime, 200);

    ASSERT_TRUE(war.CurrentMatch);
    EXPECT_EQ(war.CurrentMatch->MatchID, 2);
    EXPECT_EQ(war.CurrentMatch->StartTime, 800);  // the war's match start, not its own 500
    // The end is derived from the war's values: start 800 plus duration 3600 gives 4400.
    EXPECT_EQ(war.CurrentMatch->EndTime, 4400);
    EXPECT_EQ(war.CurrentMatch->PlayerGuildRank, 4);
}

TEST_F(GuildRecordsTest, GuildWar_ManagerReplacesMatchesFromItsReply) {
    // Without a match list Matches has no value, yet CurrentMatch exists even though the text has
    // none, and it already carries the war's start time.
    ServiceGuildWarData war(Node(R"({"id":5,"guild_rank":3,"match_start_time":70})"));
    EXPECT_FALSE(war.Matches.has_value());
    ASSERT_TRUE(war.CurrentMatch);
    EXPECT_EQ(war.CurrentMatch->StartTime, 70);

    auto reply = Node(R"({"guild_war_matches":{"8":{"id":8,"guild_rank":1},"9":{"id":9}},)"
                      R"("guild_war_current_match":{"id":9,"start_time":1}})");
    // Both methods take the whole reply and pick their own key from it. The war's values win
    // again: match 8 sends rank 1 but gets 3, and the current match sends start 1 but gets 70.
    war.ReadMatches(reply);
    war.ReadCurrentMatch(reply);
    ASSERT_TRUE(war.Matches.has_value());
    ASSERT_EQ(war.Matches->size(), 2u);
    EXPECT_EQ(war.Matches->at(0)->MatchID, 8);
    EXPECT_EQ(war.Matches->at(0)->PlayerGuildRank, 3);
    EXPECT_EQ(war.CurrentMatch->MatchID, 9);
    EXPECT_EQ(war.CurrentMatch->StartTime, 70);
    EXPECT_EQ(war.CurrentMatch->PlayerGuildRank, 3);
}

TEST_F(GuildRecordsTest, BadInput_DefaultsAndLogLines) {
    // Must exist before the first read, or that read's errors would not be captured.
    engine::LogCapture log;
    // A "guild_bonuses" of the wrong type counts as present, so the result is an empty list and
    // not a missing one. A bad "max_members" falls back to 50, the same as an absent one.
    const auto guild = Read<ServiceGuildData>(
        R"({"faction_id":"x","max_members":"many","members":{"a":1},"guild_bonuses":5})");
    EXPECT_EQ(guild.GuildID, 0);
    EXPECT_EQ(guild.MaxMembers, 50);
    ASSERT_TRUE(guild.Bonuses.has_value());
    EXPECT_TRUE(guild.Bonuses->empty());
    // "energy" is sent as a bare number here, which leaves MaxEnergy at 0. The mistyped match list
    // becomes an empty one, and a bad leader list inside the current match does not stop that
    // match from being made.
    const auto war = Read<ServiceGuildWarData>(
        R"({"id":"w","energy":4,"guild_war_matches":7,"us_leaders":3,"guild_war_current_match":{"us_leaders":"x"}})");
    EXPECT_EQ(war.GuildWarID, 0);
    EXPECT_EQ(war.MaxEnergy, 0);
    ASSERT_TRUE(war.Matches.has_value());
    EXPECT_TRUE(war.Matches->empty());
    ASSERT_TRUE(war.CurrentMatch);
    EXPECT_TRUE(war.CurrentMatch->PlayerLeaders.empty());
    const auto invite = Read<ServiceGuildInviteData>(R"({"num_members":"lots"})");
    EXPECT_EQ(invite.MemberCount, 0);
    EXPECT_TRUE(log.Contains("'x' is not a valid int"));
    EXPECT_TRUE(log.Contains("'many' is not a valid int"));
    EXPECT_TRUE(log.Contains("'lots' is not a valid int"));
    // Only a lower bound, so further error lines for the same input do not break the test.
    EXPECT_GE(log.Count(engine::LogLevel::Error), 5u);
}

}  // namespace
