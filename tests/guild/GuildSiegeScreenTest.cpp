// The siege screen's redraw by phase, role and participation, and its phase watch.
#include <gtest/gtest.h>

#include "SiegeScreenFixture.h"
#include "guild/GuildSiegeIslandPopup.h"
#include "guild/GuildSiegeViews.h"
#include "records/ServiceGuildMemberData.h"

namespace guildtest {
namespace {

using GuildSiegeScreenTest = SiegeScreenTest;

// Redraws one screen for each combination of phase, role and participation. As the screen is not
// reopened between rows, a redraw must hide what an earlier row showed as well as show its own
// parts.
TEST_F(GuildSiegeScreenTest, RedrawByPhaseRoleAndParticipation) {
    struct Case {
        const char* name;
        std::int64_t now;
        int role;
        bool participating;
        bool matched;
        // What shows.
        bool join, officerWaiting, joinPic, ownIslands, rivalIslands, rivalWaiting, change, tabs, result;
    };
    constexpr int member = ServiceGuildMemberData::ROLE_NONE, officer = ServiceGuildMemberData::ROLE_OFFICER,
                  leader = ServiceGuildMemberData::ROLE_LEADER;
    // Rows follow the phases in order because the clock cannot go back. An officer may join during
    // opt-in, where a member only sees the waiting text. Officer and leader can change islands
    // until the battle begins: the leader can in prep, no longer in battle. Those not taking part
    // get no ranking tabs in battle, but do get them in scoring.
    const std::vector<Case> cases = {
        {"opt-in, officer", kOptIn, officer, false, false, true, false, true, false, false, false, false, false, false},
        {"opt-in, member", kOptIn, member, false, false, false, true, true, false, false, false, false, false, false},
        {"enrolled, unmatched", kMatchmaking, officer, true, false, false, false, false, true, false, true, true, false, false},
        {"prep, member", kPrep, member, true, true, false, false, false, true, true, false, false, false, false},
        {"prep, leader", kPrep, leader, true, true, false, false, false, true, true, false, true, false, false},
        {"battle, leader", kBattle, leader, true, true, false, false, false, true, true, false, false, true, false},
        {"battle, not taking part", kBattle, leader, false, false, false, false, true, false, false, false, false, false, false},
        {"scoring, not taking part", kScoring, officer, false, false, false, false, true, false, false, false, false, true, false},
        {"ended, taking part", kEnded, officer, true, true, false, false, false, false, false, false, false, true, true},
    };
    GuildSiegeSceneController& screen = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Time, role and status must all be in place before the redraw, which reads all three.
        clock->updateTime(c.now);
        Guild(c.role);
        // Taking part is not a flag of its own: an own location list with entries means the guild
        // is in, an empty one that it is not. In the same way the rival list tells whether an
        // opponent was found.
        Status(c.participating ? FiveOwn() : "", c.matched ? FiveRival() : "");
        screen.OnGuildSiegeStatusUpdated();
        // These two show in every row; only a missing event takes them away, as the end of the
        // test checks.
        EXPECT_TRUE(Shown(screen.CurrentMatchDisplay));
        EXPECT_TRUE(Shown(screen.PopupButtons));
        EXPECT_EQ(Shown(screen.JoinButton), c.join);
        EXPECT_EQ(Shown(screen.OfficerWaitingText), c.officerWaiting);
        EXPECT_EQ(Shown(screen.JoinPic), c.joinPic);
        EXPECT_EQ(Shown(screen.PlayerIslandsContainer), c.ownIslands);
        // The energy bar comes and goes with the guild's own islands.
        EXPECT_EQ(Shown(screen.EnergyBar), c.ownIslands);
        EXPECT_EQ(Shown(screen.OpponentIslandsContainer), c.rivalIslands);
        EXPECT_EQ(Shown(screen.OpponentWaitingText), c.rivalWaiting);
        EXPECT_EQ(Shown(screen.ChangeButton), c.change);
        EXPECT_EQ(Shown(screen.PlayerRankingsTab), c.tabs);
        EXPECT_EQ(Shown(screen.OpponentRankingsTab), c.tabs);
        EXPECT_EQ(Shown(screen.VictoryDefeat), c.result);
        if (c.ownIslands) {
            EXPECT_FLOAT_EQ(screen.EnergyBar->Value(), 3);
            EXPECT_FLOAT_EQ(screen.EnergyBar->MaxValue(), 5);
        }
    }
    // The screen marks the siege seen.
    EXPECT_TRUE(sieges->HasSeenGuildSiege(29));
    // A status without an event draws nothing but the empty screen.
    events.siege.reset();
    // The status of the last row has not been withdrawn, so the missing event alone is what
    // empties the screen.
    screen.OnGuildSiegeStatusUpdated();
    EXPECT_FALSE(Shown(screen.CurrentMatchDisplay));
    EXPECT_FALSE(Shown(screen.PopupButtons));
}

// Follows the screen's periodic phase check through entering, a phase change behind an open popup,
// and the closing of that popup. A change that is held back must not be lost, and must not be made
// up for more than once.
TEST_F(GuildSiegeScreenTest, PhaseChangeRefreshesOnlyOnceNoPopupIsOpen) {
    clock->updateTime(kPrep);
    Status(FiveOwn(), FiveRival());
    GuildSiegeSceneController& screen = Open();
    // Nothing is drawn before the first status.
    EXPECT_FALSE(Shown(screen.CurrentMatchDisplay));
    Messenger::Broadcast("SCREEN_TRANSITION_IN");
    // The first check after entering refreshes at once (the phase starts as none).
    EXPECT_EQ(screen.refreshCount(), 1);
    // The screen remembers the phase it last drew. Going from none to Prep counts as a change,
    // which is why entering alone causes a refresh.
    EXPECT_EQ(screen.eventPhase(), TSiegePhase::Prep);
    AdvanceSeconds(1.5);
    // Clears whatever popup came up on entering, since it would hold back refreshes just as the
    // island popup below does.
    popups->HideAllPopups(true);
    StepFrames(30);
    // Later checks count from here, so they do not depend on how many refreshes came before.
    const int before = screen.refreshCount();
    // An island popup open while the battle begins holds the refresh back.
    screen.OnIslandClick(*screen.PlayerIslands[0]);
    StepFrames(30);
    // Without an open popup the unchanged count below would prove nothing, so the test stops here
    // if none opened.
    ASSERT_TRUE(popups->popupIsOpen());
    clock->updateTime(kBattle);
    AdvanceSeconds(3);
    // The phase has been Battle for three seconds, yet the count stands still while the popup is
    // open.
    EXPECT_EQ(screen.refreshCount(), before);
    screen.islandPopup()->Hide();
    AdvanceSeconds(2);
    // Exactly one more: the change is caught up with once, however many checks passed while the
    // popup was open.
    EXPECT_EQ(screen.refreshCount(), before + 1);
    EXPECT_EQ(screen.eventPhase(), TSiegePhase::Battle);
    // Back leaves for home.
    screen.GoBack();
}

}  // namespace
}  // namespace guildtest
