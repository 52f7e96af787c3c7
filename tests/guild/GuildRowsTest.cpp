// The guild list rows: last-seen and activity ages, perk percentages, the average rank, the join
// button by recruitment and invitation, the admin buttons by role, and bad records.
#include <gtest/gtest.h>

#include "GuildPopupFixture.h"
#include "engine/Templates.h"
#include "guild/GuildRows.h"
#include "records/ServiceGuildInviteData.h"
#include "ui/UIProgressBar.h"

namespace guildtest {
namespace {

using GuildRowsTest = GuildPopupTest;

// Copies a row template, switches it on and returns its row component, so the template must carry
// a component of type Row. Tests pass the row's own kTemplate, which keeps name and type together.
template <class Row>
Row& Make(const char* name) {
    engine::GameObject* object = engine::Templates::Instantiate(name);
    EXPECT_NE(object, nullptr);
    object->SetActive(true);
    return *object->GetComponent<Row>();
}

// Exact comparison is enough, because the colours come straight from the named constants and no
// arithmetic touches them.
bool SameColour(const engine::Color& a, const engine::Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Colour goes by age: green below an hour, yellow below a day, red from then on.
TEST(GuildRowRules, LastSeenTextsAndColours) {
    struct Case {
        std::int64_t elapsed;
        std::string text;
        engine::Color colour;
    };
    constexpr std::int64_t day = 86400;
    // Ages are cut down to whole units, so 3599 seconds are 59 minutes. A negative age, a last
    // update ahead of the clock, counts as online. Exactly 99 days is still counted, and one
    // second more turns the text to "Absent".
    const std::vector<Case> cases = {
        {-50, "Online", guildrows::kGreen},
        {90, "Online", guildrows::kGreen},
        {120, "2 minutes", guildrows::kGreen},
        {3599, "59 minutes", guildrows::kGreen},
        {3600, "1 hour", guildrows::kYellow},
        {7200, "2 hours", guildrows::kYellow},
        {day, "1 day", guildrows::kRed},
        {2 * day, "2 days", guildrows::kRed},
        {99 * day, "99 days", guildrows::kRed},
        {99 * day + 1, "Absent", guildrows::kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elapsed);
        const auto seen = guildrows::LastSeenText(c.elapsed);
        EXPECT_EQ(seen.text, c.text);
        EXPECT_TRUE(SameColour(seen.color, c.colour));
    }
}

TEST(GuildRowRules, ActivityAgesPerksAndAverageRank) {
    // Below a minute there is no text at all. Above it, whole units count: 150 seconds are 2.5
    // minutes and read as 2.
    const std::vector<std::pair<std::int64_t, std::string>> ages = {
        {59, ""}, {61, "1 minute ago"}, {150, "2 minutes ago"}, {3600, "1 hour ago"}, {172800, "2 days ago"}};
    for (const auto& [seconds, text] : ages) {
        SCOPED_TRACE(seconds);
        EXPECT_EQ(guildrows::RelativeTime(seconds), text);
    }
    // Halves go to the even neighbour: 12.5 becomes 12, while 37.5 becomes 38.
    EXPECT_EQ(guildrows::PerkPercent(0.125f), 12);
    EXPECT_EQ(guildrows::PerkPercent(0.1f), 10);
    EXPECT_EQ(guildrows::PerkPercent(0.375f), 38);
    // 199 over 50 is 3.98 and is cut to 3, not rounded to 4. With no members the answer is 0 and
    // nothing is divided.
    EXPECT_EQ(guildrows::AverageRank(199, 50), 3);
    EXPECT_EQ(guildrows::AverageRank(199, 0), 0);
}

// The buttons depend on two roles, that of the row's member and that of the player looking at it,
// and on admin mode being on.
TEST(GuildRowRules, AdminButtonsByRole) {
    struct Case {
        int member;
        int player;
        bool admin;
        guildrows::AdminButtons expect;
    };
    const guildrows::AdminButtons none{};
    const std::vector<Case> cases = {
        // An officer's row: only the leader manages it, with promote (handover) and demote.
        {5, 10, true, {true, true, true, false}},
        {5, 5, true, {false, true, true, false}},
        {5, 0, true, {false, true, true, false}},
        // The leader's row never shows the panel.
        {10, 10, true, none},
        {10, 5, true, none},
        // A plain member's row: officers and the leader promote or kick.
        {0, 10, true, {true, true, false, true}},
        {0, 5, true, {true, true, false, true}},
        {0, 0, true, {false, true, false, true}},
        // Outside admin mode nothing.
        {0, 10, false, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.member) + " seen by " + std::to_string(c.player));
        const auto got = guildrows::AdminFor(c.member, c.player, c.admin);
        EXPECT_EQ(got.panel, c.expect.panel);
        // The buttons sit inside the panel, so they matter only when it shows. For rows without a
        // panel the other three expected values are not compared.
        if (got.panel) {
            EXPECT_EQ(got.promote, c.expect.promote);
            EXPECT_EQ(got.demote, c.expect.demote);
            EXPECT_EQ(got.kick, c.expect.kick);
        }
    }
}

// Three things decide the button: a member of some guild never gets it, status 0 lets anyone in,
// and status 1 needs an invitation.
TEST_F(GuildRowsTest, JoinButtonByRecruitmentInvitationAndMembership) {
    Badges();
    // Only guild 52 has invited the player, so 52 and 53 differ in nothing but the invitation.
    Send(R"({"faction_invites":[{"faction_id":52,"name":"Invited"}]})");
    struct Case {
        int guildId;
        int status;
        bool member;
        bool join;
        std::string type;
    };
    // The last row has the invitation and still no button: a closed guild takes nobody. The type
    // text follows the status alone, whoever looks.
    const std::vector<Case> cases = {
        {51, 0, false, true, " <color=green>Public</color>"},
        {51, 0, true, false, " <color=green>Public</color>"},
        {52, 1, false, true, " <color=yellow>Invite Only</color>"},
        {53, 1, false, false, " <color=yellow>Invite Only</color>"},
        {52, 1, true, false, " <color=yellow>Invite Only</color>"},
        {52, 2, false, false, " <color=red>Closed</color>"},
    };
    // One row is filled again for each case, as in a recycled list, so init must also undo what
    // the case before it set.
    auto& row = Make<GuildEntry>(GuildEntry::kTemplate);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.guildId) + "/" + std::to_string(c.status) + (c.member ? " member" : ""));
        if (c.member)
            Guild(0);
        else
            NoGuild();
        auto guild = std::make_shared<ServiceGuildData>();
        guild->GuildID = c.guildId;
        guild->RecruitmentStatus = c.status;
        guild->Name = "Row";
        guild->Icon = 4;
        row.init(guild);
        EXPECT_EQ(row.JoinButton->activeSelf(), c.join);
        EXPECT_EQ(row.GuildTypeText->text(), c.type);
        EXPECT_TRUE(row.GuildTypePanel->activeSelf());
        EXPECT_EQ(row.BadgeIcon->spriteName(), "badge4");
    }
}

// Names and messages come from other players and the labels understand markup, so a tag in them
// must not reach the label intact.
TEST_F(GuildRowsTest, ServerTextsAreShownNeutralised) {
    auto guild = std::make_shared<ServiceGuildData>();
    guild->Name = "<color=red>Evil</color>";
    guild->Message = "<sprite=1>";
    auto& row = Make<GuildEntry>(GuildEntry::kTemplate);
    row.init(guild);
    // Only the tag has to go. The words inside it stay readable, as the next check shows.
    EXPECT_EQ(row.GuildNameText->text().find("<color"), std::string::npos);
    EXPECT_NE(row.GuildNameText->text().find("Evil"), std::string::npos);
    EXPECT_EQ(row.DescriptionText->text().find("<sprite"), std::string::npos);

    auto invite = std::make_shared<ServiceGuildInviteData>();
    invite->GuildName = "Dawn";
    invite->InviterName = "<b>Ann</b>";
    invite->MemberCount = 3;
    invite->MaxMembers = 50;
    auto& inviteRow = Make<GuildInvite>(GuildInvite::kTemplate);
    inviteRow.init(invite);
    EXPECT_EQ(inviteRow.InviteText->text().find("<b>"), std::string::npos);
    EXPECT_NE(inviteRow.InviteText->text().find("invited you."), std::string::npos);
    EXPECT_EQ(inviteRow.MembersText->text(), "Members: 3/50");
}

// The texts come from the bonus record, while the bar compares the guild's active members with the
// number the perk asks for.
TEST_F(GuildRowsTest, PerkRowFollowsTheGuildsActiveMembers) {
    auto perk = std::make_shared<ServiceGuildBonusData>();
    perk->GoldBonus = 0.125f;
    perk->ActiveMembers = 10;
    auto& row = Make<GuildPerkEntry>(GuildPerkEntry::kTemplate);
    NoGuild();
    row.init(perk);
    EXPECT_EQ(row.DescriptionText->text(), "Earn 12% More Coins");
    EXPECT_EQ(row.RequirementsText->text(), "Have 10 or more active members");
    // Without a guild the bar is empty and its number is hidden, and the two texts are there all
    // the same.
    EXPECT_FLOAT_EQ(row.PerkProgress->Value(), 0.0f);
    EXPECT_FALSE(row.PerkProgress->progressText->gameObject().activeSelf());
    // The last argument is spliced into the guild record, hence its leading comma. The guild lists
    // 2 members but reports 6 active, and the bar shows 6 of 10: it follows the reported figure,
    // not the list.
    Guild(0, R"({"user_id":8,"name":"Ada"})", 2, R"(,"active_members":6)");
    row.init(perk);
    EXPECT_FLOAT_EQ(row.PerkProgress->MaxValue(), 10.0f);
    EXPECT_FLOAT_EQ(row.PerkProgress->Value(), 6.0f);
    EXPECT_TRUE(row.PerkProgress->progressText->gameObject().activeSelf());
}

TEST_F(GuildRowsTest, MemberRowOwnRowAndMissingTimes) {
    Guild(10, R"({"user_id":8,"name":"Ada","member_role":5,"last_update_time":900})");
    auto& row = Make<GuildMemberEntry>(GuildMemberEntry::kTemplate);
    // The player comes first in the list and Ada second.
    const auto& members = *guilds->Guild->Members();
    // The leader's own row: no challenge, no admin panel.
    row.init(members[0], true);
    EXPECT_FALSE(row.ChallengeButton->activeSelf());
    EXPECT_FALSE(row.AdminPanel->activeSelf());
    EXPECT_EQ(row.RoleText->text(), "Leader");
    // The officer, seen 100 s ago.
    row.init(members[1], true);
    EXPECT_TRUE(row.ChallengeButton->activeSelf());
    EXPECT_TRUE(row.AdminPanel->activeSelf());
    EXPECT_TRUE(row.DemoteButton->activeSelf());
    // An officer can only be demoted from here. Kicking is offered once the member holds no role.
    EXPECT_FALSE(row.KickButton->activeSelf());
    EXPECT_EQ(row.OnlineStatusText->text(), "Online");
    EXPECT_EQ(row.RoleText->text(), "Officer");
    // A member without times or name: counted from time 0, with a log line, never a crash.
    ServiceGuildMemberData bare;
    // Nothing but an id, and one that is not in the guild's list.
    bare.UserID = 9;
    row.init(bare, true);
    EXPECT_EQ(row.NameText->text(), "");
    EXPECT_EQ(row.OnlineStatusText->text(), "16 minutes");  // the fixture clock is at 1000 s
    // 200 days after time 0 is past the 99-day limit, so the same record now reads as absent.
    clock->updateTime(200 * 86400);
    row.init(bare, true);
    EXPECT_EQ(row.OnlineStatusText->text(), "Absent");
}

// A row greys out when the player it is about is no longer in the guild. Who acted does not
// matter.
TEST_F(GuildRowsTest, ActivityRowsByTypeAndDepartedPlayers) {
    Guild(0, R"({"user_id":8,"name":"Ada","level":31})");
    struct Case {
        int type;
        int user;
        int target;
        std::string text;
        bool grey;
    };
    // A kick is about its target: 77 is gone, so the row is grey although Ada did it. The last
    // case turns this round: 77 acted, but Ada is the one demoted, so the row keeps its colour and
    // her level 31.
    const std::vector<Case> cases = {
        {1, 8, 0, "Ada joined the guild", false},
        {2, 8, 77, "Gone was kicked from the guild by Ada", true},
        {3, 77, 0, "Gone left the guild", true},
        {4, 7, 8, "Ada was promoted to Officer by Gone", false},
        {5, 77, 8, "Ada was demoted by Gone", false},
    };
    auto& row = Make<GuildActivityEntry>(GuildActivityEntry::kTemplate);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        auto activity = std::make_shared<ServiceGuildActivityData>();
        activity->Type = c.type;
        activity->UserID = c.user;
        // The names are carried by the record itself, so a departed player can still be named.
        activity->UserName = c.user == 8 ? "Ada" : "Gone";
        activity->TargetUserID = c.target;
        activity->TargetUserName = c.target == 8 ? "Ada" : "Gone";
        activity->TargetRole = 5;
        // An hour before the fixture clock's 1000 seconds. The result is negative and still gives
        // a proper age.
        activity->Timestamp = 1000 - 3600;
        row.Init(activity);
        EXPECT_EQ(row.ActivityText->text(), c.text);
        EXPECT_EQ(row.greyed(), c.grey);
        EXPECT_EQ(row.LevelText->text(), c.grey ? "" : "31");
        if (c.grey) { EXPECT_EQ(row.Portrait->spriteName(), GuildActivityEntry::kPlaceholderHud); }
        EXPECT_EQ(row.TimeText->text(), "1 hour ago");
    }
    // An unknown type keeps the text and shows the placeholder.
    auto odd = std::make_shared<ServiceGuildActivityData>();
    // The same row object is used again, so the text left standing is that of the last case. User
    // 8 is still a member, which shows that the unknown type alone greys the row.
    odd->Type = 42;
    odd->UserID = 8;
    row.Init(odd);
    EXPECT_EQ(row.ActivityText->text(), "Ada was demoted by Gone");
    EXPECT_TRUE(row.greyed());
}

}  // namespace
}  // namespace guildtest
