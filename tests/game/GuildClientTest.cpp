// The guild managers after a real start-up against the fixture server: the player's guild and role,
// the founding values, and the guild lines the client prints.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ClientFixture.h"
#include "app/GuildReport.h"
#include "core/Managers.h"
#include "guild/GuildManager.h"
#include "guild/GuildSiegeManager.h"
#include "guild/GuildWarManager.h"
#include "records/ServiceGuildIconData.h"

namespace {

using GuildClient = ClientFixture;

TEST_F(GuildClient, AfterStartUp_TheGuildComesFromTheStartUpReply) {
    StartProcess();
    ASSERT_TRUE(BootToFirstScreen());
    const GuildManager& guilds = *Managers::Guild();
    ASSERT_TRUE(guilds.Guild);
    EXPECT_EQ(guilds.Guild->GuildID, 41);
    EXPECT_TRUE(guilds.PlayerIsLeader());
    EXPECT_TRUE(GuildManager::IsOfficer(guilds.GetMember(100002)));
    EXPECT_FALSE(GuildManager::IsOfficer(guilds.GetMember(100003)));
    EXPECT_EQ(guilds.CreateGuildLevelReq, 8);
    EXPECT_EQ(guilds.CreateGuildCost, 500);
    ASSERT_EQ(guilds.Invites.size(), 1u);
    EXPECT_EQ(guilds.GetIcon(guilds.Guild->Icon)->Name, "Owl");
    EXPECT_THAT(GuildReport::Lines(),
                testing::ElementsAre("guild: 41 Night Owls (3 members, badge Owl), role leader",
                                     testing::StartsWith("rumble: "), testing::StartsWith("siege: ")));
}

}  // namespace
