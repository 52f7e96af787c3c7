// The siege's views: islands and banner by phase, side and health; the bars; victory and defeat;
// the rank trend; the claim message; bad input that leaves defaults and a log line.
#include <gtest/gtest.h>

#include "SiegeScreenFixture.h"
#include "guild/GuildSiegeViews.h"
#include "records/ServiceSiegeHistoryData.h"
#include "records/ServiceSiegeStatusData.h"
#include "ui/Counter.h"

namespace guildtest {
namespace {

using GuildSiegeViewsTest = SiegeScreenTest;

// Only labels the trace of a failing row. A time without a case of its own, kEnded included, is
// called "ended".
const char* PhaseName(std::int64_t now) {
    switch (now) {
        case kOptIn: return "opt-in";
        case kMatchmaking: return "matchmaking";
        case kPrep: return "prep";
        case kBattle: return "battle";
        case kScoring: return "scoring";
        default: return "ended";
    }
}

// Puts one island under test on either side and checks its marks and health bar after a redraw.
TEST_F(GuildSiegeViewsTest, IslandsByPhaseSideAndHealth) {
    struct Case {
        std::int64_t now;
        bool rival;
        int hp;
        bool bonus;
        bool defeat;
        bool here;
    };
    // The player (7) defends every own island of the table.
    const std::vector<Case> cases = {
        {kPrep, true, 0, false, false, false},   {kPrep, false, 0, false, false, true},
        {kPrep, true, 500, false, false, false}, {kBattle, true, 0, true, true, false},
        {kBattle, false, 0, false, true, true},  {kBattle, true, 500, false, false, false},
        {kBattle, false, 500, false, false, true},
    };
    // A pointer and not a reference, because the loop moves on to a newly opened screen after a
    // defeat.
    GuildSiegeSceneController* screen = &Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(PhaseName(c.now)) + (c.rival ? " rival " : " own ") + std::to_string(c.hp));
        clock->updateTime(c.now);
        // The island lists 7 as defender on both sides, so the rival rows also show that the
        // "youAreHere" mark is never set on a rival island. The last argument, 40, is the bonus
        // that shows up as "+40".
        const std::string location = Location(1, 101, c.hp, {7}, 40);
        if (c.rival)
            Status(FiveOwn(), location);
        else
            Status(location, FiveRival());
        screen->OnGuildSiegeStatusUpdated();
        // The tested location is the only one in its list and is therefore drawn by the first
        // island of that side.
        GuildSiegeIsland& island = c.rival ? *screen->OpponentIslands[0] : *screen->PlayerIslands[0];
        // Zero health counts as a defeat only in battle. In prep it changes nothing, and only a
        // fallen rival island offers bonus points.
        EXPECT_EQ(Shown(island.BonusPoints), c.bonus);
        if (c.bonus) { EXPECT_EQ(island.BonusPointsText->text(), "+40"); }
        EXPECT_EQ(island.AnimatorBool("defeat"), c.defeat);
        EXPECT_EQ(island.AnimatorBool("youAreHere"), c.here);
        // The bar's top stays at 1200 even for an island at 0, so the value alone shows the
        // damage.
        EXPECT_FLOAT_EQ(island.Progress->MaxValue(), 1200);
        EXPECT_FLOAT_EQ(island.Progress->Value(), static_cast<float>(c.hp));
        EXPECT_EQ(island.IsOpponent, c.rival);
        // A fallen island keeps its state until the screen is reloaded.
        if (c.defeat) screen = &Open();
        // After a defeat `screen` is already the new one, so this also proves that no defeat is
        // carried into the next row.
        EXPECT_FALSE(screen->PlayerIslands[0]->AnimatorBool("defeat"));
    }
}

// Checks the banner's two faces, the match with its score bars and the plain message, along with
// the time it counts down to.
TEST_F(GuildSiegeViewsTest, BannerByPhaseAndParticipation) {
    struct Case {
        std::int64_t now;
        bool participating;
        std::string message;
        bool match;
        std::int64_t end;
        bool newSiegePrefix;
    };
    // Taking part changes the countdown as well as the text: in opt-in the end moves from 1100 to
    // 1200, in battle from 1600 to 1400. Matchmaking and prep share 1300, as both wait for the
    // battle.
    const std::vector<Case> cases = {
        {kOptIn, false, "Join the Siege!", false, 1100, false},
        {kOptIn, true, "Siege Battle Starts in:", false, 1200, false},
        {kMatchmaking, true, "Siege Battle Starts in:", false, 1300, false},
        {kPrep, true, "Siege Battle Starts in:", false, 1300, false},
        {kBattle, true, "", true, 1400, false},
        {kBattle, false, "Next Siege:", false, 1600, false},
        {kScoring, true, "", true, 1600, true},
        {kEnded, false, "Next Siege:", false, 1600, false},
    };
    GuildSiegeSceneController& screen = Open();
    GuildSiegeMatchDisplay& banner = *screen.CurrentMatchDisplay;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(PhaseName(c.now)) + (c.participating ? " taking part" : " not taking part"));
        clock->updateTime(c.now);
        Status(c.participating ? FiveOwn() : "", c.participating ? FiveRival() : "", R"("points":120,"enemy_points":80)");
        screen.OnGuildSiegeStatusUpdated();
        // Exactly one of the two faces is on. The message text is compared only where it shows, so
        // the match rows leave it empty in the table.
        EXPECT_EQ(Shown(banner.MatchContents), c.match);
        EXPECT_EQ(Shown(banner.MessageContents), !c.match);
        if (!c.match) { EXPECT_EQ(banner.MessageText->text(), c.message); }
        EXPECT_EQ(Shown(banner.MessageText2), c.now == kOptIn);
        EXPECT_EQ(banner.timerEndTime(), c.end);
        const std::string& timer = banner.TimerTexts[0]->text();
        // Searching backwards from position 0 can only match at the very start, so this tests for
        // a prefix.
        EXPECT_EQ(timer.rfind(GuildSiegeMatchDisplay::kNewSiegePrefix, 0) == 0, c.newSiegePrefix) << timer;
        if (c.match) {
            // 120 : 80, each side starting at 100.
            EXPECT_FLOAT_EQ(banner.PlayerGuildBar->MaxValue(), 400);
            EXPECT_FLOAT_EQ(banner.PlayerGuildBar->Value(), 220);
            EXPECT_FLOAT_EQ(banner.OpponentGuildBar->MaxValue(), 400);
            EXPECT_FLOAT_EQ(banner.OpponentGuildBar->Value(), 180);
            // The counter shows the real points, without the 100 that the bar starts from.
            EXPECT_FLOAT_EQ(banner.PlayerGuildPoints->count(), 120);
            EXPECT_EQ(banner.OpponentGuildNameText->text(), "Raiders");
        }
    }
    // Without a status the banner says so and counts to nothing.
    banner.initialize(events.siege, nullptr, 0, 0);
    EXPECT_EQ(banner.MessageText->text(), "No active siege");
    EXPECT_EQ(banner.timerEndTime(), 0);
    EXPECT_EQ(banner.PlayerGuildRankText->text(), "N/A");
}

// Calls the rule directly, with a new status for each row and no screen.
TEST_F(GuildSiegeViewsTest, VictoryByPointsAndTiesByTheEarlierUpdate) {
    struct Case {
        int points, opponent, last, enemyLast;
        bool victory;
    };
    // Points decide first: 120 to 80 wins although the own update came later, and 80 to 120 loses
    // although it came earlier. At 50 to 50 the side with the earlier update wins, here 100
    // against 140. At 0 to 0 the guild does not win even with the earlier time.
    const std::vector<Case> cases = {
        {50, 50, 100, 140, true}, {50, 50, 140, 100, false}, {0, 0, 100, 140, false},
        {120, 80, 200, 100, true}, {80, 120, 100, 200, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.points) + ":" + std::to_string(c.opponent) + " at " + std::to_string(c.last) +
                     "/" + std::to_string(c.enemyLast));
        ServiceSiegeStatusData status;
        status.Points = c.points;
        status.OpponentPoints = c.opponent;
        status.LastUpdateTime = c.last;
        status.LastEnemyUpdateTime = c.enemyLast;
        EXPECT_EQ(siegeviews::IsVictory(status), c.victory);
    }
}

// Covers the small text helpers first, then the result panel from past sieges, then the same panel
// from a current status.
TEST_F(GuildSiegeViewsTest, ResultPanelRanksTrendsAndClaimMessage) {
    // The new rank comes first and the earlier one second. A lower number is better, so going from
    // 5 to 3 points up.
    EXPECT_EQ(siegeviews::RankTrendSprite(3, 5), "iconRank_up");
    EXPECT_EQ(siegeviews::RankTrendSprite(5, 3), "iconRank_dwn");
    EXPECT_EQ(siegeviews::RankTrendSprite(4, 4), "iconRank_still");
    // Rank 0 means that no rank is known yet, and it must not appear as "Rank #0".
    EXPECT_EQ(siegeviews::ResultRankText(0), "??");
    EXPECT_EQ(siegeviews::ResultRankText(3), "Rank #3");
    // With 0 hours there is no figure to give, so the message stays vague; any "up to 0 hours"
    // would mislead.
    EXPECT_NE(siegeviews::ClaimMessage(0).find("up to a few hours"), std::string::npos) << siegeviews::ClaimMessage(0);
    EXPECT_NE(siegeviews::ClaimMessage(6).find("up to 6 hours"), std::string::npos);

    // History newest first: ranks 3, 5, then an unmatched siege at 8.
    Send(R"({"guild_siege_history":[{"event_id":3,"end_rank":3,"enemy_faction_id":88,"enemy_faction_name":"Raiders",)"
         R"("points":300,"enemy_points":250,"is_win":1,"date":"2026-12-14"},)"
         R"({"event_id":2,"end_rank":5,"enemy_faction_id":90,"is_win":0,"date":"2026-11-30"},)"
         R"({"event_id":1,"end_rank":8,"enemy_faction_id":0,"is_win":0}]})");
    GuildSiegeSceneController& screen = Open();
    GuildSiegeVictoryDefeat& result = *screen.VictoryDefeat;
    // The test asks for no redraw, so the panel is switched on by hand before its parts are
    // checked.
    result.gameObject().SetActive(true);
    struct Case {
        int index;
        bool icon;
        std::string sprite;
        bool matched;
        bool victory;
        bool date;
    };
    // The trend compares an entry with the next older one: 3 against 5 and 5 against 8 both point
    // up. The oldest entry has nothing to compare with and shows no icon. Its enemy id of 0 also
    // makes it an unmatched siege, which hides the rival's side.
    const std::vector<Case> cases = {{0, true, "iconRank_up", true, true, true},
                                     {1, true, "iconRank_up", true, false, true},
                                     {2, false, "", false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // Cleared for each row, so that a line about a missing date can only come from the Init
        // below.
        log.Clear();
        result.Init(sieges->SiegeHistory(), c.index);
        EXPECT_EQ(Shown(result.PlayerRankIcon), c.icon);
        if (c.icon) { EXPECT_EQ(result.PlayerRankIcon->spriteName(), c.sprite); }
        EXPECT_EQ(Shown(result.OppScore), c.matched);
        EXPECT_EQ(Shown(result.Banner), c.matched);
        EXPECT_EQ(Shown(result.ParticipateMessageText), !c.matched);
        EXPECT_EQ(Shown(result.PlayerGuildPoints), c.matched);
        // The score stands to the left, at -3.3, when a rival's score shows beside it, and moves
        // to -1.35 when it stands alone.
        EXPECT_NEAR(result.PlayerScore->transform().position().x, c.matched ? -3.3f : -1.35f, 1e-4);
        EXPECT_EQ(result.victory(), c.victory);
        // An entry without a date shows none and says so.
        EXPECT_EQ(log.Contains("has no date"), !c.date);
    }
    // The current siege after a rank 5 one rose; the claim message waits for the scoring.
    clock->updateTime(kEnded);
    ServiceSiegeStatusData status;
    status.EndRank = 4;
    status.OpponentEndRank = 0;
    status.Points = 10;
    result.Init(status);
    // The current rank 4 is measured against the newest history entry, rank 3, so the trend points
    // down.
    EXPECT_EQ(result.PlayerRankIcon->spriteName(), "iconRank_dwn");
    EXPECT_EQ(result.PlayerGuildRank->text(), "Rank #4");
    EXPECT_EQ(result.OpponentGuildRank->text(), "??");
    EXPECT_NE(result.ClaimMessageText->text().find("a few"), std::string::npos);
    // Only past sieges carry a date; Init from a status must hide the text that the history rows
    // had used.
    EXPECT_FALSE(Shown(result.SiegeDateText));
}

// Feeds the screen locations with keys missing or of the wrong kind, then an event stripped of its
// times. The redraw has to get through both.
TEST_F(GuildSiegeViewsTest, LocationsWithMissingKeysDrawDefaultsAndLog) {
    // The battle phase matters here: a missing health reads as 0, and only in battle does that
    // make an island fallen.
    clock->updateTime(kBattle);
    // No island record, no health, no slot; a rival list of bare objects.
    Status(R"({"location_id":5},{})", R"({},{"slot_id":"x"})");
    GuildSiegeSceneController& screen = Open();
    screen.OnGuildSiegeStatusUpdated();
    EXPECT_TRUE(Shown(screen.PlayerIslandsContainer));
    EXPECT_EQ(screen.PlayerIslands[0]->IslandSprite->spriteName(), "");
    EXPECT_TRUE(log.Contains("has no island record"));
    // A fallen rival island without bonus points shows "+0".
    EXPECT_EQ(screen.OpponentIslands[0]->BonusPointsText->text(), "+0");
    // An event without its phase times: a log line, a countdown to nothing.
    events.siege->OptInEndTime = 0;
    events.siege->MatchmakingEndTime = 0;
    events.siege->PrepEndTime = 0;
    events.siege->EndTime = 0;
    events.siege->ScoringEndTime = 0;
    events.siege->ClaimEndTime = 5000;
    log.Clear();
    screen.OnGuildSiegeStatusUpdated();
    EXPECT_EQ(screen.eventPhase(), TSiegePhase::Ended);
    EXPECT_TRUE(Shown(screen.VictoryDefeat));
}

}  // namespace
}  // namespace guildtest
