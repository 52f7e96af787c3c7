// The three-card shuffle screen under a fixed seed: the swap count and pairs, the swap durations
// as the speed grows, Restart in the middle of a sequence, the pick and the result popup's paths.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "MinigameFixture.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "events/MinigameResultPopup.h"
#include "events/ThreeCardMonteController.h"
#include "fixture/FixtureReply.h"
#include "ui/ConfirmPopup.h"

namespace {

using minigametest::kDefinitions;

// One engine step at 60 frames a second, about 0.0167 s. It is the tolerance for swap durations,
// which are made of whole frames, and it turns the frame index of the intro test into seconds.
constexpr double kFrame = 1.0 / 60.0;

// Each test sends an offer, loads the real screen through Open, then drives it by its buttons and
// steps frames until something shows. The helpers build on each other: Open gives the screen,
// ShuffleToPick brings it to the pick, and Pick brings it to the result popup.
class ThreeCardMonteTest : public minigametest::MinigameTest {
  protected:
    void SetUp() override {
        minigametest::MinigameTest::SetUp();
        MinigameResultPopup::RegisterTemplate();
        // Scenes stay registered between the tests of one process, so only the first test to get
        // here registers it.
        if (!engine::SceneManager::IsRegistered(ThreeCardMonteController::kSceneName))
            ThreeCardMonteController::RegisterScene();
        // Reseeding before each test makes its draws the same whichever tests ran earlier, so the
        // number of swaps and the swapped pairs don't depend on the test order.
        engine::Random::InitState(20261229);
    }
    // The offer with this configuration, then the screen.
    ThreeCardMonteController& Open(const std::string& config) {
        // The config argument must be a whole JSON object, since it is pasted in as a value.
        // Open("{}") ends the message with "three_card_monte_config":{}}}, where the last two
        // braces close show_minigame and the outer object.
        Send(minigames, std::string("{") + kDefinitions + R"(,"show_minigame":{"id":0,"three_card_monte_config":)" +
                            config + "}}");
        engine::SceneManager::LoadScene(ThreeCardMonteController::kSceneName);
        StepFrames(3);
        auto* screen = engine::GameObject::FindObjectOfType<ThreeCardMonteController>();
        // ASSERT_NE can't be used here, because it returns without a value and this function
        // returns a reference.
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    // Shuffles and steps until the cards can be picked.
    void ShuffleToPick(ThreeCardMonteController& screen) {
        screen.Shuffle();
        // The end overlay turning active is the sign that the cards can be picked. The limit of
        // 3000 frames is 50 s. A failed ASSERT leaves only this helper, so the calling test still
        // runs its next line.
        ASSERT_TRUE(StepUntil([&] { return screen._endOverlay->activeSelf(); }, 3000));
    }
    // Picks the winning card or another and steps until the result popup shows.
    MinigameResultPopup& Pick(ThreeCardMonteController& screen, bool correct) {
        // For a wrong pick the loop doesn't stop at the first match, so it ends on the last card
        // that isn't the winner. Either losing card would do, as the screen only compares the pick
        // with the winner.
        ThreeCardMonteCard* card = screen._correctCard.get();
        if (!correct)
            for (const auto& each : screen._cards)
                if (each != screen._correctCard) card = each.get();
        EXPECT_TRUE(card->_button->Click());
        EXPECT_TRUE(StepUntil([&] { return !Visible<MinigameResultPopup>().empty(); }, 300));
        return *screen.ResultsPopup();
    }
    // An empty handle counts as not shown, so a missing view fails an EXPECT_TRUE instead of
    // crashing the test.
    static bool Shown(const engine::Handle<engine::GameObject>& object) { return object && object->activeSelf(); }
};

TEST_F(ThreeCardMonteTest, TheSwapCountRunsFromTheMinimumToBelowTheMaximum) {
    struct Case {
        const char* name;
        // The maximum is exclusive: 15 and 20 give 15 to 19. Equal bounds would leave an empty
        // range, and there the count is the minimum itself, so 15 and 15 give 15.
        int min, max;
        std::set<int> counts;
    } cases[] = {{"15 to 20", 15, 20, {15, 16, 17, 18, 19}}, {"15 and 15", 15, 15, {15}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServiceThreeCardMonteConfigData config;
        config.MinShuffles = c.min;
        config.MaxShuffles = c.max;
        std::set<int> seen;
        // With five possible counts, 400 draws leave practically no chance of missing one.
        // Comparing whole sets then catches both a count out of range and one that never comes up.
        for (int i = 0; i < 400; ++i) seen.insert(ThreeCardMonteController::ShuffleCount(config));
        EXPECT_EQ(seen, c.counts);
    }
}

TEST_F(ThreeCardMonteTest, ASwapIsNeverOfOneCard) {
    std::set<std::pair<int, int>> pairs;
    for (int i = 0; i < 1000; ++i) {
        // The two indices are drawn for three cards, and order matters: (0,1) and (1,0) are
        // different entries, which makes 3 * 2 = 6 possible pairs.
        const auto [a, b] = ThreeCardMonteController::DrawSwap(3);
        ASSERT_NE(a, b);
        ASSERT_TRUE(a >= 0 && a < 3 && b >= 0 && b < 3);
        pairs.insert({a, b});
    }
    EXPECT_EQ(pairs.size(), 6u) << "every ordered pair comes up";
}

TEST_F(ThreeCardMonteTest, EverySwapIsFasterAndTheCardsEndOnEachOthersPlaces) {
    // Equal bounds fix the count at ten, so swaps[9] below is known to be the last one.
    ThreeCardMonteController& screen = Open(R"({"id":9,"min_shuffles":10,"max_shuffles":10,"base_speed":4,"speed_multiplier":1.05})");
    EXPECT_TRUE(Shown(engine::Handle<engine::GameObject>(&screen._shuffleButton->gameObject())));
    log.Clear();
    ShuffleToPick(screen);
    const auto& swaps = screen.Swaps();
    ASSERT_EQ(swaps.size(), 10u);
    EXPECT_TRUE(log.Contains("Number of shuffles: 10"));
    EXPECT_TRUE(log.Contains("Done!"));
    // A swap lasts one second divided by its speed, and the speed grows by the multiplier after
    // each swap. The first takes 1 / 4 = 0.25 s. The tenth runs at 4 * 1.05^9, about 6.2, and
    // takes about 0.161 s.
    EXPECT_NEAR(swaps[0].seconds, 0.25, kFrame);
    EXPECT_NEAR(swaps[9].seconds, 0.161, kFrame);
    for (std::size_t n = 0; n < swaps.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_NE(swaps[n].a, swaps[n].b);
        EXPECT_NEAR(swaps[n].speed, 4 * std::pow(1.05, static_cast<double>(n)), 1e-3);
    }
    std::set<float> places;
    for (const auto& card : screen._cards) {
        EXPECT_FALSE(card->FaceUp());
        EXPECT_TRUE(card->Interactable());
        EXPECT_NEAR(card->transform().localPosition().y, 0, 1e-4) << "back at the table's height";
        // Rounding to hundredths absorbs the small float error a movement leaves, which would
        // otherwise make this set differ from the starting places. Two cards resting on one spot
        // would leave the set an entry short.
        places.insert(std::round(card->transform().localPosition().x * 100) / 100);
    }
    std::set<float> first;
    for (const auto& card : screen._cards) first.insert(std::round(card->IniPos().x * 100) / 100);
    EXPECT_EQ(places, first) << "the cards only changed places";
    EXPECT_EQ(screen.Data()->ThreeCardMonteConfig->ID, 9);
}

TEST_F(ThreeCardMonteTest, RestartInTheMiddleStopsTheSequenceAndResetsTheTable) {
    // Bounds of 30 and 31 give exactly 30 swaps, long enough for Restart to come well before the
    // sequence ends.
    ThreeCardMonteController& screen = Open(R"({"min_shuffles":30,"max_shuffles":31})");
    screen.Shuffle();
    ASSERT_TRUE(StepUntil([&] { return screen.Swaps().size() >= 2; }, 600));
    StepFrames(3);
    screen.Restart();
    // The count is read after Restart, so the check holds whether or not Restart empties the list:
    // it must only stay the same for the next 300 frames, which is 5 s.
    const std::size_t swaps = screen.Swaps().size();
    StepFrames(300);
    EXPECT_EQ(screen.Swaps().size(), swaps) << "no swap after Restart";
    EXPECT_FALSE(screen.Running());
    EXPECT_TRUE(screen._shuffleButton->gameObject().activeSelf());
    EXPECT_FALSE(screen._endOverlay->activeSelf());
    EXPECT_FLOAT_EQ(screen._cardContainer->transform().localPosition().z, -10);
    for (const auto& card : screen._cards) {
        EXPECT_TRUE(card->FaceUp());
        EXPECT_FALSE(card->Interactable());
        // Each card is compared with its own starting place, unlike in the swap test, where the
        // cards may have traded places.
        EXPECT_EQ(card->transform().localPosition(), card->IniPos());
    }
}

TEST_F(ThreeCardMonteTest, AConfigurationWithoutBoundsOrArtRunsOnTheDefaults) {
    ThreeCardMonteController& screen = Open("{}");
    ShuffleToPick(screen);
    // An empty configuration falls back to 15 to 19 swaps and a first swap of 0.25 s, which is a
    // base speed of 4.
    EXPECT_GE(screen.Swaps().size(), 15u);
    EXPECT_LT(screen.Swaps().size(), 20u);
    EXPECT_NEAR(screen.Swaps()[0].seconds, 0.25, kFrame);
}

TEST_F(ThreeCardMonteTest, TheIntroPopsTheWinningCardWithBackEases) {
    ThreeCardMonteController& screen = Open("{}");
    ASSERT_TRUE(screen._correctCard);
    engine::Transform& card = screen._correctCard->transform();
    engine::RoutineHandle intro = screen.StartCoroutine(screen.IntroAnimation());
    // Frame by frame: the back-out grow overshoots 1.2 before it settles there, and the back-in-out
    // shrink dips below 1 before it ends there.
    float peak = 1, low = 2, settled = 0;
    // The cap of 240 frames, 4 s, keeps an intro that never ends from hanging the test; the
    // IsRunning check after the loop then fails.
    for (int frame = 0; frame < 60 * 4 && intro.IsRunning(); ++frame) {
        Step();
        const float x = card.localScale().x;
        const double t = (frame + 1) * kFrame;
        if (t < 1.0) peak = std::max(peak, x);
        // Every frame in this window overwrites the value, so what remains is the scale just
        // before 1.2 s, after the grow has come to rest and before the shrink is sampled from 1.3
        // s on.
        if (t > 0.5 && t < 1.2) settled = x;
        if (t > 1.3) low = std::min(low, x);
    }
    EXPECT_FALSE(intro.IsRunning());
    // The usual back ease overshoots by about a tenth of the change. Growing from 1 to 1.2 is a
    // change of 0.2, so the peak is near 1.22; the shrink dips to about 0.98 in the same way.
    EXPECT_GT(peak, 1.21f) << "back-out overshoot";
    EXPECT_LT(peak, 1.23f);
    EXPECT_NEAR(settled, 1.2f, 1e-4f);
    EXPECT_LT(low, 0.99f) << "back-in-out undershoot";
    EXPECT_NEAR(card.localScale().x, 1.0f, 1e-4f);
}

TEST_F(ThreeCardMonteTest, ALossOffersARetryThatSendsNothingAndKeepsTheWinningCard) {
    ThreeCardMonteController& screen = Open(R"({"min_shuffles":2,"max_shuffles":3})");
    const ThreeCardMonteCard* winner = screen._correctCard.get();
    ShuffleToPick(screen);
    log.Clear();
    MinigameResultPopup& result = Pick(screen, false);
    EXPECT_TRUE(log.Contains("Chose correct card: False"));
    EXPECT_TRUE(Shown(result._lostView));
    EXPECT_FALSE(Shown(result._wonView));
    EXPECT_FALSE(screen._skipButton->gameObject().activeSelf()) << "hidden by the pick";
    for (const auto& card : screen._cards) EXPECT_TRUE(card->FaceUp());
    ASSERT_TRUE(result._retryButton->Click());
    StepFrames(60);
    EXPECT_TRUE(screen._shuffleButton->gameObject().activeSelf());
    EXPECT_EQ(screen._correctCard.get(), winner);
    EXPECT_TRUE(Stored()) << "the offer stays stored";
    // The count covers the whole test so far, so opening the offer, shuffling, losing and retrying
    // must all have sent nothing.
    EXPECT_EQ(fixture_->RequestCount(), 0u);
    ShuffleToPick(screen);
    MinigameResultPopup& again = Pick(screen, true);
    EXPECT_TRUE(Shown(again._wonView));
    EXPECT_EQ(again._adWatchRewardMultiplier->text(), "1.5x");
}

TEST_F(ThreeCardMonteTest, AWinIsClaimedPlainWithAVIPPassOrAfterTheNoVideoNotice) {
    struct Case {
        const char* name;
        bool vip;
        const char* adWatch;
        bool notice;
    } cases[] = {
        {"plain claim", false, "0", false},
        {"VIP pass", true, "1", false},
        {"watch ad without a video", false, "0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fixture_->ClearRequests();
        // The items are sent before the screen opens. The cases without a pass send empty lists,
        // so the pass given in the second case is gone again in the third.
        Send(items, c.vip ? R"({"item_data":[{"id":212,"decay_time":5000}],"user_items":[{"id":212,"number":1}]})"
                          : R"({"item_data":[],"user_items":[]})");
        ThreeCardMonteController& screen = Open(R"({"id":9,"min_shuffles":1,"max_shuffles":2})");
        int completed = 0;
        engine::Lifetime listener;
        // The callback holds a reference to this round's counter, so the listener is ended before
        // the counter goes out of scope.
        screen.ResultsPopup()->OnComplete.AddListener(listener, [&completed] { ++completed; });
        ShuffleToPick(screen);
        MinigameResultPopup& result = Pick(screen, true);
        EXPECT_EQ(Shown(result._vipElements[0]), c.vip);
        EXPECT_EQ(Shown(result._nonVipElements[0]), !c.vip);
        if (c.vip) {
            ASSERT_TRUE(result._vipButton->Click());
        } else if (c.notice) {
            ASSERT_TRUE(result._watchAdButton->Click());
            ASSERT_TRUE(StepUntil([&] { return !Visible<MessagePopup>().empty(); }, 120));
            EXPECT_EQ(Visible<MessagePopup>()[0]->Message->text(), "No videos available now. Regular rewards granted.");
            EXPECT_EQ(Sent("winMinigame"), 0u) << "nothing is claimed before the notice closes";
            StepFrames(30);
            Visible<MessagePopup>()[0]->Hide();
        } else {
            ASSERT_TRUE(result._skipAdButton->Click());
        }
        // RunUntil is used where the server's answer is awaited, StepUntil where stepping frames
        // is enough.
        ASSERT_TRUE(RunUntil([&] { return !Visible<RewardPopup>().empty(); }));
        const auto requests = fixture_->RequestsFor("winMinigame");
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].FormValue("ad_watch"), c.adWatch);
        EXPECT_EQ(requests[0].FormValue("config_minigame_id"), "9");
        // The rewards are on show but not yet closed, so completion must not have been reported.
        // It comes only after Hide.
        EXPECT_EQ(completed, 0);
        StepFrames(30);
        Visible<RewardPopup>()[0]->Hide();
        StepFrames(30);
        EXPECT_EQ(completed, 1) << "the screen goes back once the rewards close";
        listener.End();
    }
}

TEST_F(ThreeCardMonteTest, ARefusedClaimShowsTheMessageAndReturnsThePlayer) {
    fixture_->SetReply("winMinigame", fixture::FixtureReply::Text(
                                          R"({"result":false,"result_message":["No longer claimable"],"message":"winMinigame"})"));
    ThreeCardMonteController& screen = Open(R"({"min_shuffles":1,"max_shuffles":2})");
    int completed = 0;
    engine::Lifetime listener;
    screen.ResultsPopup()->OnComplete.AddListener(listener, [&completed] { ++completed; });
    ShuffleToPick(screen);
    MinigameResultPopup& result = Pick(screen, true);
    ASSERT_TRUE(result._skipAdButton->Click());
    // Nothing is tapped after the claim, and completion must still arrive. A refusal shows no
    // rewards and removes the stored offer, so the player can't be left on a screen that has
    // nothing to give.
    ASSERT_TRUE(RunUntil([&] { return completed > 0; }));
    EXPECT_TRUE(Visible<RewardPopup>().empty());
    EXPECT_FALSE(Stored());
    listener.End();
}

TEST_F(ThreeCardMonteTest, SkippingAsksFirstAndReportsOnlyOnYes) {
    ThreeCardMonteController& screen = Open(R"({"min_shuffles":1,"max_shuffles":2})");
    struct Case {
        const char* name;
        // "No" has to run first: both cases share one screen and one offer, and "yes" removes the
        // offer. The request count isn't cleared in between, which works because "no" adds nothing
        // to it.
        bool yes;
    } cases[] = {{"no", false}, {"yes", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(screen._skipButton->Click());
        ASSERT_TRUE(StepUntil([&] { return !Visible<ConfirmPopup>().empty(); }, 120));
        StepFrames(30);
        ConfirmPopup* confirm = Visible<ConfirmPopup>()[0];
        ASSERT_TRUE((c.yes ? confirm->YesButton : confirm->NoButton)->Click());
        if (c.yes) {
            ASSERT_TRUE(RunUntil([&] { return Sent("skipMinigame") > 0; }));
        }
        StepFrames(30);
        EXPECT_EQ(Sent("skipMinigame"), c.yes ? 1u : 0u);
        EXPECT_EQ(Stored(), !c.yes);
    }
}

TEST_F(ThreeCardMonteTest, TheMultiplierReadsInItsShortestForm) {
    struct Case {
        float multiplier;
        // Trailing zeros and a bare point are dropped. 3.1f is stored as roughly 3.0999999 and
        // must still read "3.1x".
        const char* text;
    } cases[] = {{2.0f, "2x"}, {1.5f, "1.5x"}, {2.25f, "2.25x"}, {3.1f, "3.1x"}};
    for (const Case& c : cases) EXPECT_EQ(MinigameResultPopup::MultiplierText(c.multiplier), c.text);
}

}  // namespace
