// Challenge starts after a real start-up: the fields "startChallenge" carries for one battle and
// for a batch, the challenges found (one past its claim period is not), and the intro dialog
// marker across a restart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClientFixture.h"
#include "campaign/ChallengeManager.h"
#include "core/Managers.h"
#include "net/JSONObject.h"
#include "net/TimeManager.h"
#include "responses/BattleResponses.h"
#include "responses/HeaderResponses.h"

namespace {

using ChallengeStartsClient = ClientFixture;

// Drives ChallengeManager in the booted client, first through the requests it sends and then
// through its lookups and dialog markers. Each start call is followed by stepping frames until its
// callback runs, and only then is the server's record of requests read. The lookup test feeds
// events straight into the managers, then ends and restarts the process over the same data folder
// to see what persists.
TEST_F(ChallengeStartsClient, Starts_SendTheChallengeTheBatchAndTheLevelOnlyWhenItIsNotZero) {
    BootHome();
    ChallengeManager& challenges = *Managers::Challenge();
    struct Case {
        const char* what;
        int level, battles;  // battles 0: one battle
        const char* autoBattle;
        const char* sentLevel;
    };
    const Case cases[] = {
        {"one battle, no level", 0, 0, "0", "<none>"},
        {"one battle at level 3", 3, 0, "0", "3"},
        {"a batch, no level", 0, 5, "5", "<none>"},
        {"a batch at level 3", 3, 5, "5", "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Requests from the previous case would otherwise break the count of one below.
        server_->ClearRequests();
        bool answered = false;
        if (c.battles > 0) {
            const engine::RoutineHandle running = challenges.StartAutoChallenge(
                42, c.level, c.battles, [&answered](AutoBattleResponse&) { answered = true; });
            // The reply may already have arrived when the call returns, so a finished routine is
            // accepted if the callback has run.
            EXPECT_TRUE(running.IsRunning() || answered) << "the caller can wait for the request";
        } else if (c.level == 0) {
            ASSERT_TRUE(challenges.StartChallenge(42, [&answered](StartChallengeResponse&) { answered = true; }));
        } else {
            ASSERT_TRUE(
                challenges.StartChallenge(42, c.level, [&answered](StartChallengeResponse&) { answered = true; }));
        }
        ASSERT_TRUE(RunUntil([&answered] { return answered; }));
        const auto sent = server_->RequestsFor("startChallenge");
        // A batch of five is also one request, with the number of battles in auto_battle.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].FormValue("challenge_id").value_or("<none>"), "42");
        EXPECT_EQ(sent[0].FormValue("auto_battle").value_or("<none>"), c.autoBattle);
        EXPECT_EQ(sent[0].FormValue("level").value_or("<none>"), c.sentLevel);
    }
}

TEST_F(ChallengeStartsClient, Lookups_SkipAChallengePastItsClaimPeriodAndTheDialogMarkerOutlivesARestart) {
    BootHome();
    ChallengeManager* challenges = Managers::Challenge();
    // The end times are set around the game clock: at 1000, the events end at 4600 and 990, one
    // open and one over. Lookups go by the challenge IDs 81 and 83, not the event IDs 80 and 82.
    const std::int64_t now = Managers::GameTime()->seconds();
    Managers::DispatchAPIResponse(*VyxCore::Data::JSONObject::FromText(
        R"({"active_events":[{"id":80,"type":6,"end_time":)" + std::to_string(now + 3600) +
        R"(,"challenge_data":{"id":81,"level":1}},{"id":82,"type":6,"end_time":)" + std::to_string(now - 10) +
        R"(,"challenge_data":{"id":83,"level":1}}]})"));
    ASSERT_NE(challenges->GetChallenge(81), nullptr);
    EXPECT_EQ(challenges->GetChallenge(81)->EventID, 80);
    EXPECT_EQ(challenges->GetChallenge(83), nullptr) << "its claim period has ended";
    EXPECT_EQ(challenges->GetChallenge(9999), nullptr);
    ASSERT_EQ(challenges->GetChallengeEvents().size(), 1u);

    EXPECT_FALSE(challenges->HasDisplayedDialog(81));
    challenges->SetDisplayedDialog(81);
    EXPECT_TRUE(challenges->HasDisplayedDialog(81));
    EXPECT_FALSE(challenges->HasDisplayedDialog(83));
    // Ending the process saves and closes the preferences, so the next start has to read the
    // marker back from storage.
    EndProcess();

    StartProcess();
    ASSERT_TRUE(BootToFirstScreen());
    EXPECT_TRUE(Managers::Challenge()->HasDisplayedDialog(81)) << "the marker survives the restart";
    EXPECT_FALSE(Managers::Challenge()->HasDisplayedDialog(83));
}

}  // namespace
