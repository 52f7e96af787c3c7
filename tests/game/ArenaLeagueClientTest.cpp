// The arena screen's standing in the running client: the top-league rank or placements on the bar,
// the win-streak panel's texts, flames and one-time exit, the countdown, and each branch of the
// season check with what it stores and sends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClientFixture.h"
#include "FixtureReplies.h"
#include "arena/ArenaManager.h"
#include "arena/PvPLeaderboardPopup.h"
#include "arena/PvPSceneController.h"
#include "core/GameManager.h"
#include "core/Managers.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "net/JSONObject.h"
#include "net/TimeManager.h"
#include "ui/MessagePopup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/UIProgressBar.h"

namespace {

using Change = std::function<void(nlohmann::ordered_json&)>;

// Boots the client with an adjustable "init" reply, opens the arena screen and feeds changed
// records straight to the arena manager, so a test can redraw the standing without a server round
// trip. Tests then read the scene's own widgets, the stored preferences and the requests sent. The
// log capture lasts the whole test, so a test that checks for a line clears it first.
class ArenaLeague : public ClientFixture {
  protected:
    // The reply must be in place before BootHome, which requests it. An empty `change` leaves the
    // merged reply as it is.
    void Boot(const Change& change = {}) {
        nlohmann::ordered_json init = MergedInitJson();
        if (change) change(init);
        server_->SetReply("init", fixture::FixtureReply::Text(init.dump()));
        BootHome();
        server_->ClearRequests();
    }
    PvPSceneController& Enter() {
        Managers::Screen()->NavigateTo(TScreen::PvP);
        EXPECT_TRUE(RunUntil([] {
            // Looked up again on each pass, because it is null until the navigation has created
            // the scene.
            const PvPSceneController* scene = Scene();
            return scene && scene->SceneReady() && !Managers::Screen()->IsLoading();
        }));
        // The screen's transition and its announcements are over.
        RunUntil([] { return false; }, 60);
        return *Scene();
    }
    static PvPSceneController* Scene() { return engine::GameObject::FindObjectOfType<PvPSceneController>(); }
    // The player's arena record as "init" has it, changed, handed to the arena manager.
    static void FeedRecord(const Change& change) {
        nlohmann::ordered_json reply;
        // Each call starts from a fresh copy of the "init" record, so changes made by an earlier
        // call do not carry over.
        reply["pvp_data"] = MergedInitJson()["pvp_data"];
        change(reply["pvp_data"]);
        Managers::Arena()->OnAPIResponse(*VyxCore::Data::JSONObject::FromText(reply.dump(), false));
    }
    static std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (Popup* popup : Managers::Popup()->visiblePopups())
            if (auto* message = dynamic_cast<MessagePopup*>(popup); message && message->Message)
                texts.push_back(message->Message->text());
        return texts;
    }
    // Until none is open: a popup may show another as it hides.
    bool CloseAll() {
        // Succeeds only on a pass that begins with no popup open; each other pass hides whatever
        // is there, including popups opened by the previous hide.
        return RunUntil([] {
            if (!Managers::Popup()->popupIsOpen()) return true;
            Managers::Popup()->HideAllPopups(true);
            return false;
        });
    }
    static long long Now() { return Managers::GameTime()->seconds(); }

    engine::LogCapture log;
};

TEST_F(ArenaLeague, Standing_TheRankOrThePlacementsWithAGreyedTrophyAndItsBar) {
    Boot();
    PvPSceneController& scene = Enter();
    // Set by hand so that the top-league branch is drawn whatever rank "init" gives the player.
    scene._isPlatinumRank = true;
    struct Case {
        const char* name;
        int remaining, total, rank;
        std::string text;
        bool glow, playToRank, bar;
        std::string barText;
    };
    // The bar counts battles played, total minus remaining: 5 - 3 gives "2/5", while 5 - 9 would
    // be -4 and is held at "0/5". With none remaining the rank replaces the placements and the bar
    // goes.
    const Case cases[] = {
        {"ranked", 0, 5, 2, "sfc_rank_2", true, false, false, ""},
        {"placements 2 of 5 played", 3, 5, 1, "Placements", false, true, true, "2/5"},
        {"more left than the count", 9, 5, 1, "Placements", false, true, true, "0/5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FeedRecord([&c](nlohmann::ordered_json& data) {
            data["sfc_rank_unlock_battles_remaining"] = c.remaining;
            data["sfc_rank_unlock_battles_amount"] = c.total;
            data["sfc_rank"] = c.rank;
        });
        EXPECT_NE(scene._sfcRankText->text().find(c.text), std::string::npos) << scene._sfcRankText->text();
        EXPECT_EQ(scene._rankGlow->activeSelf(), c.glow);
        EXPECT_EQ(scene._playToRankText->gameObject().activeSelf(), c.playToRank);
        EXPECT_EQ(scene._battlesRemainingProgressBar->gameObject().activeSelf(), c.bar);
        if (c.bar) {
            EXPECT_EQ(scene._battlesRemainingProgressBar->progressText->text(), c.barText);
        }
    }
    // Below the top league only the bar is drawn.
    scene._isPlatinumRank = false;
    // The first case above lit the glow with none remaining as well; here only the league flag
    // keeps it off.
    FeedRecord([](nlohmann::ordered_json& data) { data["sfc_rank_unlock_battles_remaining"] = 0; });
    EXPECT_FALSE(scene._rankGlow->activeSelf());
    EXPECT_FALSE(scene._battlesRemainingProgressBar->gameObject().activeSelf());
}

TEST_F(ArenaLeague, WinStreak_TextsBonusIconsAndFlamesForAFullAnEmptyAndAPartialStreak) {
    Boot();
    PvPSceneController& scene = Enter();
    struct Case {
        const char* name;
        int wins, max;
        float bonus;
        std::string bonusText, multiplier, percent;
        bool icons;
        std::vector<bool> flames;
    };
    // Flames light per full fifth of the streak: 3 of 10 lights one of five, 10 of 10 all. A bonus
    // of 0.125 is 12.5 percent and shows 12, where rounding half up would give 13. 21474836 and
    // 21474838 are neighbouring floats on either side of the int limit once multiplied by 100. The
    // exact 2147483600 does not fit a float, which would round it to 2147483648, so the product
    // needs a wider type.
    const Case cases[] = {
        {"partial", 3, 10, 0.15f, "", "Win Streak <color=red>x3</color>", "<color=red>15%</color> Win Streak Bonus",
         true, {true, false, false, false, false}},
        {"full", 10, 10, 0.5f, "", "Win Streak <color=red>x10</color>", "<color=red>MAX</color> Win Streak Bonus",
         true, {true, true, true, true, true}},
        {"half to even", 1, 4, 0.125f, "", "Win Streak <color=red>x1</color>",
         "<color=red>12%</color> Win Streak Bonus", true, {true, false, false, false, false}},
        // Outside data: a percent still within an int, and ones past it (logged, shown as none).
        {"the largest percent", 3, 10, 21474836.0f, "", "Win Streak <color=red>x3</color>",
         "<color=red>2147483600%</color> Win Streak Bonus", true, {true, false, false, false, false}},
        {"a percent past an int", 3, 10, 21474838.0f, "", "Win Streak <color=red>x3</color>",
         "<color=red>0%</color> Win Streak Bonus", true, {true, false, false, false, false}},
        {"a bonus far past an int", 3, 10, 1e30f, "", "Win Streak <color=red>x3</color>",
         "<color=red>0%</color> Win Streak Bonus", true, {true, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FeedRecord([&c](nlohmann::ordered_json& data) {
            // An end time 600 seconds ahead keeps the streak alive through the case, so no exit or
            // countdown end interferes.
            data["winstreak_data"] = {{"wins", c.wins}, {"max_wins", c.max}, {"end_time", Now() + 600},
                                      {"bonus", c.bonus}};
        });
        // Cleared after the record is fed, so the check below sees only what this refresh logs.
        log.Clear();
        EXPECT_FALSE(scene.RefreshWinStreak());
        // The line must be logged exactly when the percent falls back to 0, which is the two cases
        // past an int, and not for the largest one that fits.
        EXPECT_EQ(log.Contains("win streak bonus of"), c.percent.starts_with("<color=red>0%"));
        EXPECT_EQ(scene._winStreakBonusText->text(), c.bonusText);
        EXPECT_EQ(scene._winStreakBonusMultiplierText->text(), c.multiplier);
        EXPECT_EQ(scene._winStreakBonusPercentText->text(), c.percent);
        EXPECT_EQ(scene._winStreakBonusRewardIcons.front()->activeSelf(), c.icons);
        std::vector<bool> flames;
        for (const auto& flame : scene._winStreakFlames) flames.push_back(flame->activeSelf());
        EXPECT_EQ(flames, c.flames);
        EXPECT_TRUE(scene._winStreakPanel->activeSelf());
    }
    // No streak and none remembered: the bonus text alone, no panel.
    FeedRecord([](nlohmann::ordered_json& data) { data.erase("winstreak_data"); });
    // A remembered win count with no current streak would take the lost-streak path and show the
    // old bar instead.
    engine::PlayerPrefs::SetInt(PvPSceneController::LAST_WIN_STREAK_KEY, 0);
    EXPECT_FALSE(scene.RefreshWinStreak());
    // Without a streak the 0% line goes into the bonus text, the very field that stays empty in
    // all the cases above while a streak runs.
    EXPECT_EQ(scene._winStreakBonusText->text(), "<color=red>0%</color> Win Streak Bonus");
    EXPECT_EQ(scene._winStreakBonusMultiplierText->text(), "");
    EXPECT_FALSE(scene._winStreakPanel->activeSelf());
    EXPECT_FALSE(scene._winStreakBonusRewardIcons.front()->activeSelf());
}

TEST_F(ArenaLeague, WinStreak_SwitchedOffHidesThePanelsAndTheBonusIcons) {
    Boot([](nlohmann::ordered_json& init) { init["config_data"]["winstreaks_enabled"] = 0; });
    PvPSceneController& scene = Enter();
    EXPECT_FALSE(scene.RefreshWinStreak());
    EXPECT_FALSE(scene._winStreakPanel->activeSelf());
    EXPECT_FALSE(scene._winStreakBonusPanel->activeSelf());
    // The reward title stays up while both win-streak panels are hidden.
    EXPECT_TRUE(scene._rewardTitlePanel->activeSelf());
    for (const auto& icon : scene._winStreakBonusRewardIcons) EXPECT_FALSE(icon->activeSelf());
}

TEST_F(ArenaLeague, WinStreak_LostWhileAway_ShowsTheOldBarOnceThenTheExit) {
    Boot([](nlohmann::ordered_json& init) { init["pvp_data"].erase("winstreak_data"); });
    // The last visit saw 4 wins; the streak has ended since.
    engine::PlayerPrefs::SetInt(PvPSceneController::LAST_WIN_STREAK_KEY, 4);
    // The remembered count is written after the boot and before this call, because entering the
    // screen is what compares it with the current streak and plays the exit.
    PvPSceneController& scene = Enter();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PvPSceneController::LAST_WIN_STREAK_KEY), 0) << "the exit played";
    EXPECT_FALSE(scene._winStreakPanel->activeSelf());
    EXPECT_FALSE(scene._winStreakTimer.IsRunning());

    // Repeats by hand what entering did, so the state between the old bar and the exit can be
    // checked.
    engine::PlayerPrefs::SetInt(PvPSceneController::LAST_WIN_STREAK_KEY, 4);
    // True means the old bar is up and the exit is still due; ClearWinStreak then plays it, and
    // the next refresh returns false.
    EXPECT_TRUE(scene.RefreshWinStreak());
    EXPECT_EQ(scene._winStreakProgress->Value(), 4) << "the bar at the old value";
    scene.ClearWinStreak();
    EXPECT_EQ(scene._winStreakBonusText->text(), "<color=red>0%</color> Win Streak Bonus");
    EXPECT_FALSE(scene.RefreshWinStreak()) << "once";
    EXPECT_FALSE(scene._winStreakPanel->activeSelf());
}

TEST_F(ArenaLeague, Countdown_MinutesPastAnHour_EndsAtZeroAndAsksForTheTargets) {
    struct Case {
        long long left;
        const char* text;
    };
    // Minutes are not folded into hours: 3725 seconds is 62 * 60 + 5, so "62:05". A negative rest
    // shows as zero.
    for (const Case& c : {Case{59, "00:59"}, Case{0, "00:00"}, Case{3725, "62:05"}, Case{-5, "00:00"}}) {
        SCOPED_TRACE(c.left);
        EXPECT_EQ(PvPSceneController::CountdownText(c.left), c.text);
    }
    // A far end time stays positive instead of wrapping into a negative 32-bit count.
    EXPECT_EQ(PvPSceneController::SecondsLeft(1767225600LL + (1LL << 32) + 10, 1767225600LL), 2147483647);
    // The end time is the first argument, the current time the second: an end 60 seconds past
    // gives 0, not -60. In the check above the difference is 4294967306, which is held at the
    // largest int; cutting it to 32 bits would leave just 10.
    EXPECT_EQ(PvPSceneController::SecondsLeft(100, 160), 0);
    EXPECT_EQ(PvPSceneController::SecondsLeft(160, 100), 60);

    Boot();
    PvPSceneController& scene = Enter();
    // Put in place before the countdown can end, because its end requests the targets, and this
    // reply is what brings the streak to 0 in the last check.
    server_->SetReply("getHuntingTargets",
                      fixture::FixtureReply::Text(nlohmann::json::parse(ReplyFile("getHuntingTargets-streak-ended.json")).dump()));
    server_->ClearRequests();
    FeedRecord([](nlohmann::ordered_json& data) { data["winstreak_data"]["end_time"] = Now() + 2; });
    // Entering may have started the timer with the old end time. Once it is stopped, a running
    // timer shows that the refresh started it.
    scene._winStreakTimer.Stop();
    EXPECT_FALSE(scene.RefreshWinStreak());
    ASSERT_TRUE(scene._winStreakTimer.IsRunning());
    EXPECT_EQ(scene._winStreakTimerText->text(), "00:02");
    // Moves the game clock to the end time instead of waiting for it; the timer then finds nothing
    // left, writes "00:00" and stops.
    Managers::GameTime()->updateTime(Now() + 2);
    ASSERT_TRUE(RunUntil([&scene] { return !scene._winStreakTimer.IsRunning(); }, 200));
    EXPECT_EQ(scene._winStreakTimerText->text(), "00:00");
    ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("getHuntingTargets").empty(); }));
    EXPECT_FALSE(scene._winStreakPanel->activeSelf()) << "the exit";
    ASSERT_TRUE(RunUntil([] { return Managers::Arena()->WinStreak() == 0; }));
}

TEST_F(ArenaLeague, SeasonCheck_EachBranchAndWhatItStores) {
    Boot();
    PvPSceneController& scene = Enter();
    // Popups that opened on entering would otherwise be taken for results of the first case.
    ASSERT_TRUE(CloseAll());
    struct Case {
        const char* name;
        int storedSeason, storedRank;
        int rank, maxRank, remaining;
        bool unclaimed;  // the rank table's ranks all unclaimed, else all claimed
        std::string message;
        int tab;  // the leaderboard's tab, -1 when it stays shut
    };
    // The current season is 4, as the stored value checked below shows. A stored 3 gives the reset
    // notice alone, even with unclaimed ranks, while a stored 0 counts as a first visit and gives
    // none. Within season 4 the promotion opens for a rank above the stored one (2 over 1) or for
    // unclaimed rewards at the rank. Placements left suppress everything. In the last case the
    // rank is 1 but the best was 2, so the notice comes before the leaderboard.
    const Case cases[] = {
        {"new season: the reset notice only", 3, 1, 2, 2, 0, true,
         "A new season has started and your rank has been reset. Play battles to become ranked and claim rewards!", -1},
        {"first visit, nothing new", 0, 2, 2, 2, 0, false, "", -1},
        {"a higher rank: the promotion", 4, 1, 2, 2, 0, false, "", 2},
        {"unclaimed at the rank: the promotion", 4, 2, 2, 2, 0, true, "", 2},
        {"placements left: nothing opens", 4, 0, 2, 2, 3, true, "", -1},
        {"unclaimed above the rank: the notice, then milestones", 4, 1, 1, 2, 0, true, "You have unclaimed rewards!", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written before the check, which compares both values with the current season and rank
        // and then overwrites them.
        engine::PlayerPrefs::SetInt(PvPSceneController::kSeasonKey, c.storedSeason);
        engine::PlayerPrefs::SetInt(PvPSceneController::kSeasonRankKey, c.storedRank);
        nlohmann::ordered_json reply;
        reply["pvp_data"] = MergedInitJson()["pvp_data"];
        reply["pvp_data"]["sfc_rank"] = c.rank;
        reply["pvp_data"]["max_sfc_rank"] = c.maxRank;
        reply["pvp_data"]["sfc_rank_unlock_battles_remaining"] = c.remaining;
        // The rank table goes in the same reply as the player's record, so the check sees the rank
        // and the claimed flags change together.
        reply["pvp_sfc_ranks"] = MergedInitJson()["pvp_sfc_ranks"];
        for (auto& rank : reply["pvp_sfc_ranks"]) rank["claimed"] = c.unclaimed ? 0 : 1;
        Managers::Arena()->OnAPIResponse(*VyxCore::Data::JSONObject::FromText(reply.dump(), false));
        // Cleared after the record is fed, so the count of one below covers the season check
        // alone.
        server_->ClearRequests();

        scene.CheckSFCRankUp();
        ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("setPlayerPrefs").empty(); }));
        EXPECT_EQ(server_->RequestsFor("setPlayerPrefs").size(), 1u) << "both in one request";
        EXPECT_EQ(engine::PlayerPrefs::GetInt(PvPSceneController::kSeasonKey), 4);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(PvPSceneController::kSeasonRankKey), c.rank);
        // Gives popups time to open; without it the cases that expect nothing would pass before
        // anything could appear.
        RunUntil([] { return false; }, 30);
        const std::vector<std::string> shown = Messages();
        EXPECT_EQ(shown.empty() ? std::string() : shown.front(), c.message);
        // Only the last case has both a message and tab 0. Hiding its notice is what sends the
        // claim, so the request is awaited after that.
        if (!c.message.empty() && c.tab == 0) {
            Managers::Popup()->HideTopPopup();
            ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("claimSFCSeasonReward").empty(); }));
            // The claimed rewards come in their own popup.
            ASSERT_TRUE(RunUntil([] {
                for (Popup* popup : Managers::Popup()->visiblePopups())
                    if (dynamic_cast<RewardPopup*>(popup)) return true;
                return false;
            }));
        }
        // For -1 only visibility is checked; the selected tab says nothing about whether the popup
        // is open.
        if (c.tab < 0)
            EXPECT_FALSE(scene._leaderboardPopup->IsVisible());
        else
            EXPECT_EQ(scene._leaderboardPopup->SelectedTab(), c.tab);
        // A leaderboard left open would make the next case that expects it shut fail.
        ASSERT_TRUE(CloseAll());
    }
}

TEST_F(ArenaLeague, SeasonCheck_WithoutASeasonStoresAndSendsNothing) {
    Boot([](nlohmann::ordered_json& init) {
        // Rebuilds the event list without the entries of type 12, in their old order. It is done
        // in the "init" reply, so the season check on entering finds no season either.
        nlohmann::ordered_json kept = nlohmann::ordered_json::array();
        for (const auto& event : init["active_events"])
            if (event["type"] != 12) kept.push_back(event);
        init["active_events"] = kept;
    });
    PvPSceneController& scene = Enter();
    scene.CheckSFCRankUp();
    RunUntil([] { return false; }, 30);
    // Other preferences may be sent by the same request, so each body is searched for the season's
    // key instead of expecting no request at all.
    for (const auto& request : server_->RequestsFor("setPlayerPrefs"))
        EXPECT_EQ(request.FormValue("player_prefs_data").value_or("").find("vx_league_cycle_id"), std::string::npos);
    // Asks whether the key exists, since reading its value could not tell an absent entry from a
    // stored default.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(PvPSceneController::kSeasonKey));
    EXPECT_FALSE(scene._leaderboardPopup->IsVisible());
}

}  // namespace
