// The minigame offer: kept as text in the preferences, available only with its definition, read
// back after a restart, and withdrawn before the win or skip report goes to the fixture server.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/PlayerPrefs.h"
#include "events/MinigameManager.h"
#include "events/MinigamePopup.h"
#include "fixture/FixtureReply.h"
#include "records/ServiceRewardData.h"
#include "MinigameFixture.h"

namespace {

using minigametest::kDefinitions;
using minigametest::kOffer;

// Adds a wait for the manager's tasks. The tests hand in an offer, start a report, and check what
// has changed before and after the network has answered.
class MinigameManagerTest : public minigametest::MinigameTest {
  protected:
    // Runs the task to its end with the network served.
    template <class T>
    bool Finish(const engine::Task<T>& task) {
        // Gives false when the task has not finished within the frame limit of RunUntil, so a
        // hanging report fails the test instead of blocking it.
        return RunUntil([&] { return task.IsCompleted(); });
    }
};

// An offer needs both a definition with its id and a configuration. When either is absent it is
// logged as broken and nothing is stored, so no unusable offer is left for the next start.
TEST_F(MinigameManagerTest, AnOfferIsStoredAsItsTextAndAvailableOnlyWithDefinitionAndConfiguration) {
    struct Case {
        const char* name;
        std::string reply;
        bool available;
    } cases[] = {
        {"definition and configuration", std::string("{") + kDefinitions + "," + kOffer + "}", true},
        {"no definition of its id", std::string(R"({"minigame_data":[],)") + kOffer + "}", false},
        {"no configuration", std::string("{") + kDefinitions + R"(,"show_minigame":{"id":0}})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows use the same manager, so the stored text and the log are cleared; otherwise the
        // first row's offer would still be found in the second.
        engine::PlayerPrefs::DeleteKey(MinigameManager::SHOW_MINIGAME_KEY);
        log.Clear();
        Send(minigames, c.reply);
        EXPECT_EQ(minigames.MinigameAvailable(), c.available);
        EXPECT_EQ(Stored(), c.available);
        EXPECT_EQ(log.Contains("Received broken minigame config for ThreeCardMonte"), !c.available);
        if (c.available) {
            const std::string text = engine::PlayerPrefs::GetString(MinigameManager::SHOW_MINIGAME_KEY);
            const auto node = VyxCore::Data::JSONObject::FromText(c.reply, false);
            VyxCore::Data::JSONObjectPtr offer;
            ASSERT_TRUE(node->TryGetField("show_minigame", offer));
            // The comparison is with the printed form of the reply's node and not with the literal
            // above, because the stored text is what print() writes.
            EXPECT_EQ(text, offer->print());
        }
    }
}

// A second manager plays the part of the restarted game, and the preferences are all it shares
// with the first. The offer is stored there but the definitions are not, so the offer is known at
// once and becomes available only when a reply brings them.
TEST_F(MinigameManagerTest, AfterARestartTheStoredOfferIsReadBackAndWaitsForTheDefinitions) {
    Offer();
    ASSERT_TRUE(Stored());
    engine::GameObject& object = engine::GameObject::Create("Restarted");
    MinigameManager& restarted = object.AddComponent<MinigameManager>();
    restarted.Startup();
    const auto offer = restarted.CurrentMinigame();
    ASSERT_TRUE(offer.has_value());
    ASSERT_TRUE(offer->ThreeCardMonteConfig.has_value());
    EXPECT_EQ(offer->ThreeCardMonteConfig->ID, 9);
    EXPECT_TRUE(restarted.MinigameDefinitions()->empty());
    EXPECT_FALSE(restarted.MinigameAvailable()) << "no definitions yet";
    EXPECT_TRUE(Stored()) << "reading does not drop the stored text";
    // This reply has no "show_minigame" field, which must leave the stored offer alone and not
    // count as a withdrawal.
    Send(restarted, std::string("{") + kDefinitions + "}");
    EXPECT_TRUE(restarted.MinigameAvailable());
}

// Startup is never called here, so reading a reply and storing its offer must not depend on it.
TEST_F(MinigameManagerTest, TheStartUpReplyReachesTheManagerBeforeItStartsAndKeepsItsOffer) {
    engine::PlayerPrefs::DeleteKey(MinigameManager::SHOW_MINIGAME_KEY);
    engine::GameObject& object = engine::GameObject::Create("NotStarted");
    MinigameManager& early = object.AddComponent<MinigameManager>();
    Send(early, std::string("{") + kDefinitions + "," + kOffer + "}");
    EXPECT_TRUE(early.MinigameAvailable());
    EXPECT_TRUE(Stored());
}

// Broken text is removed with a log line, so it is not met again at each query. Blank text simply
// counts as no offer, without a log line.
TEST_F(MinigameManagerTest, AStoredPreferenceThatIsNotAnOfferIsDroppedWithALogLine) {
    struct Case {
        const char* name;
        const char* text;
        bool logged;
    } cases[] = {
        {"not JSON", "{not json", true},
        {"a list", "[1,2]", true},
        {"blank", "   ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject& object = engine::GameObject::Create("Fresh");
        MinigameManager& fresh = object.AddComponent<MinigameManager>();
        // The text is written after the manager was created, and the manager is never started, so
        // it must be the query itself that reads the preference.
        engine::PlayerPrefs::SetString(MinigameManager::SHOW_MINIGAME_KEY, c.text);
        log.Clear();
        EXPECT_FALSE(fresh.CurrentMinigame().has_value());
        EXPECT_FALSE(fresh.MinigameAvailable());
        if (c.logged) {
            EXPECT_TRUE(log.Contains("Dropped a stored minigame offer"));
            EXPECT_FALSE(Stored());
        }
        // The next row gets a new manager, so nothing this one remembers can affect it.
        engine::Destroy(&object);
    }
}

// The report gathers its fields from several places: 9 is the id in the offer's configuration, 17
// the event id of the definition, and "ad_watch" the caller's flag written as 1 or 0.
// "minigame_id" is the game's name and not the numeric id 0.
TEST_F(MinigameManagerTest, TheWinReportCarriesTheOfferAndWithdrawsItBeforeSending) {
    struct Case {
        const char* name;
        bool adWatched;
        const char* adWatch;
    } cases[] = {{"video or VIP pass", true, "1"}, {"plain", false, "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fixture_->ClearRequests();
        Offer();
        ASSERT_TRUE(minigames.MinigameAvailable());
        // No frame is stepped between this call and the checks below, so the offer must be
        // withdrawn and the loading popup shown before the call returns. Otherwise the same offer
        // could be claimed again while the report is on its way.
        const engine::Task<std::shared_ptr<ServiceRewardData>> claim = minigames.GetRewards(c.adWatched);
        EXPECT_FALSE(Stored()) << "withdrawn before the request goes";
        EXPECT_FALSE(minigames.MinigameAvailable());
        EXPECT_FALSE(Visible<LoadingPopup>().empty()) << "the loading popup shows while the report goes";
        ASSERT_TRUE(Finish(claim));
        const auto requests = fixture_->RequestsFor("winMinigame");
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].FormValue("minigame_id"), "ThreeCardMonte");
        EXPECT_EQ(requests[0].FormValue("config_minigame_id"), "9");
        EXPECT_EQ(requests[0].FormValue("minigame_event_id"), "17");
        EXPECT_EQ(requests[0].FormValue("ad_watch"), c.adWatch);
        ASSERT_NE(claim.Result(), nullptr);
        // The reward comes from the server's answer; the offer names no amount.
        EXPECT_EQ(claim.Result()->SoftCurrency, 800);
        // Hiding a popup takes some frames, so the check waits for them.
        StepFrames(30);
        EXPECT_TRUE(Visible<LoadingPopup>().empty());
    }
}

// A refusal in a readable reply and an HTTP error end alike: the task completes with a null
// result, which callers must check. If it never completed, the player would be left behind the
// loading popup.
TEST_F(MinigameManagerTest, ARefusedOrLostWinStillCompletesWithoutRewardsAndHidesTheLoading) {
    struct Case {
        const char* name;
        fixture::FixtureReply reply;
    } cases[] = {
        {"refused", fixture::FixtureReply::Text(
                        R"({"result":false,"result_message":["No longer claimable"],"message":"winMinigame"})")},
        {"lost", fixture::FixtureReply::Status(500)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fixture_->SetReply("winMinigame", c.reply);
        Offer();
        const engine::Task<std::shared_ptr<ServiceRewardData>> claim = minigames.GetRewards(false);
        ASSERT_TRUE(Finish(claim));
        EXPECT_EQ(claim.Result(), nullptr);
        // The offer is withdrawn before the outcome is known and is not put back on failure, so a
        // failed claim cannot be repeated with the same offer.
        EXPECT_FALSE(Stored()) << "the offer stays withdrawn";
        StepFrames(30);
        EXPECT_TRUE(Visible<LoadingPopup>().empty());
    }
}

// As with the win report, the offer is gone when the call returns, before any frame is stepped.
TEST_F(MinigameManagerTest, TheSkipReportSendsNoFieldsAfterWithdrawingTheOffer) {
    Offer();
    const engine::Task<void> skip = minigames.SkipMinigame();
    EXPECT_FALSE(Stored());
    ASSERT_TRUE(Finish(skip));
    const auto requests = fixture_->RequestsFor("skipMinigame");
    ASSERT_EQ(requests.size(), 1u);
    // The fields must be absent, not just empty, which is why the optional itself is checked.
    for (const char* field : {"minigame_id", "config_minigame_id", "minigame_event_id", "ad_watch"})
        EXPECT_FALSE(requests[0].FormValue(field).has_value()) << field;
}

// Closing by the skip button or through the popup manager counts as declining and sends one skip
// report. Play sends none and keeps the stored offer.
TEST_F(MinigameManagerTest, TheOfferPopupWithdrawsTheOfferOnEveryCloseButPlay) {
    struct Case {
        const char* name;
        std::function<void(MinigamePopup&)> close;
        std::size_t skips;
    } cases[] = {
        {"skip button", [](MinigamePopup& p) { p._skipButton->Click(); }, 1},
        {"the popup manager hides the top popup", [this](MinigamePopup&) { popups.HideTopPopup(); }, 1},
        {"play", [](MinigamePopup& p) { p._playButton->Click(); }, 0},
    };
    // The template must be registered before the manager can load a popup from it.
    MinigamePopup::RegisterTemplate();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fixture_->ClearRequests();
        Offer();
        MinigamePopup* popup = minigames.LoadMinigamePopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->_nameText->text(), "Card Shuffle");
        EXPECT_EQ(popup->_callToActionText->text(), "Play now");
        popup->Show();
        // Lets the popup finish showing, so the closing action meets it fully open.
        StepFrames(60);
        c.close(*popup);
        // The wait ends early once a report arrives. For "play" none is expected, so all 120
        // frames run, which gives an unwanted report time to turn up before the count is checked.
        RunUntil([&] { return Sent("skipMinigame") > 0; }, 120);
        StepFrames(30);
        EXPECT_EQ(Sent("skipMinigame"), c.skips);
        EXPECT_EQ(Stored(), c.skips == 0) << "play keeps the offer for the screen";
        EXPECT_TRUE(Visible<MinigamePopup>().empty());
    }
}

}  // namespace
