// The rumble screen in the running client after a real start-up, over the fixture server's rumble
// status in its three forms (before the first match, during it, between matches): what each visit
// announces, the refreshes within a match, the rankings popup with its own row and the refresh it
// holds back, the fight, the defense deck and the explosions.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "arena/LeaderboardEntryView.h"
#include "collection/DeckSelectPopup.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Lifetime.h"
#include "engine/Time.h"
#include "events/EventInfoPopup.h"
#include "fixture/FixtureReply.h"
#include "guild/GuildWarManager.h"
#include "guild/war/GuildMatchRankingsPopup.h"
#include "guild/war/GuildWarMatchDisplay.h"
#include "guild/war/GuildWarMatchResultPopup.h"
#include "guild/war/GuildWarSceneController.h"
#include "records/ServiceGuildWarData.h"
#include "state/DeckManager.h"
#include "ui/Counter.h"
#include "ui/MessagePopup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace {

// Runs whole visits to the rumble screen: Visit goes there from home and returns once the screen
// has settled, Leave goes back, and between them the tests press its buttons or broadcast a status
// refresh. What the screen shows depends on the status reply and on what the war manager remembers
// from earlier visits, so the number and order of visits matter. Tests either let the server go
// through its own replies or script them, often with DuringMatch, which edits the stored reply
// loaded by ReadReply. ReadReply gives empty text when the file cannot be opened.
std::string ReadReply(const std::string& name) {
    std::ifstream in(std::string(QUOBBLY_REPLIES_DIR) + "/" + name + ".json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The during-the-match form with other points or energy, compact as the server sends it.
std::string DuringMatch(int us, int them, int energy = 3) {
    // The edits are made on the stored text, whose keys are followed by a colon and a space. They
    // must come before the compact dump at the end, which removes that space. DuringMatch(46, 25)
    // turns the 40 of us_kills into 46 and leaves 25 and the energy of 3 as they are.
    std::string text = ReadReply("getGuildWarStatus-2");
    const auto replace = [&text](const std::string& from, const std::string& to) {
        const auto at = text.find(from);
        // Replaces the first occurrence only. A pattern that is not found changes nothing and
        // raises no error, so a stored reply with other numbers keeps them.
        if (at != std::string::npos) text.replace(at, from.size(), to);
    };
    replace("\"us_kills\": 40", "\"us_kills\": " + std::to_string(us));
    replace("\"them_kills\": 25", "\"them_kills\": " + std::to_string(them));
    replace("\"current_value\": 3", "\"current_value\": " + std::to_string(energy));
    // Parsing also checks the edited text: nlohmann throws on invalid JSON, empty text included.
    return nlohmann::json::parse(text).dump();
}

class RumbleClient : public ClientFixture {
  protected:
    void SetUp() override {
        ClientFixture::SetUp();
        BootHome();
        // Counts scene announcements for Visit. The handler captures this fixture, so it must not
        // outlive it.
        Messenger::AddListener<>("SCENE_READY", watcher_.Watch(), [this] { ++ready_; });
    }
    void TearDown() override {
        // Ends the listener before the client is torn down, so that nothing broadcast meanwhile
        // reaches the fixture.
        watcher_.End();
        ClientFixture::TearDown();
    }

    // Looked up on every call and not kept, because the screen object belongs to one visit; null
    // while another screen is up.
    static GuildWarSceneController* Screen() {
        return engine::GameObject::FindObjectOfType<GuildWarSceneController>();
    }
    // The first visible popup that is a T, or null when there is none.
    template <class T>
    static T* Visible() {
        for (Popup* popup : Managers::Popup()->visiblePopups())
            if (auto* found = dynamic_cast<T*>(popup)) return found;
        return nullptr;
    }
    // From the home screen; the results of every result popup seen on the way (-1 for none).
    std::vector<int> Visit() {
        std::vector<int> results;
        // The count runs over the whole test, so a visit needs one more than it started with; an
        // earlier scene's announcement does not count.
        const int before = ready_;
        Managers::GuildWar()->GoToGuildWar();
        engine::Handle<Popup> last;
        const bool arrived = RunUntil([&] {
            // The predicate runs again and again while the same popup is up; remembering the last
            // one seen records its result once.
            if (auto* popup = Visible<GuildWarMatchResultPopup>(); popup && popup != last.get()) {
                last = popup;
                results.push_back(popup->result());
            }
            // The screen test comes first because the later terms dereference it. Being loaded is
            // not enough: the first status update must also have finished and its animation ended,
            // or the tests would read values still in motion.
            return Screen() && ready_ > before && !Managers::Screen()->IsLoading() && Screen()->updatesFinished() > 0 &&
                   !Screen()->isAnimating();
        });
        // Spells out each part of the condition, so that a timeout shows which one was missing; -1
        // updates means there was no screen.
        EXPECT_TRUE(arrived) << "screen " << (Screen() != nullptr) << " ready " << ready_ - before << " updates "
                             << (Screen() ? Screen()->updatesFinished() : -1) << " animating "
                             << (Screen() && Screen()->isAnimating()) << " status requests "
                             << server_->RequestsFor("getGuildWarStatus").size() << " record "
                             << (Managers::GuildWar()->CurrentGuildWar() != nullptr);
        return results;
    }
    // Returns void so that it can use ASSERT. A fatal failure leaves only this function, which is
    // why callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void Leave() {
        Screen()->GoBack();
        ASSERT_TRUE(RunUntil([] {
            return Managers::Screen()->CurrentScreen() == TScreen::Home && !Managers::Screen()->IsLoading();
        }));
    }
    // Callers pass the count taken before the refresh plus one. Checking only that nothing
    // animates would succeed at once, before the refresh had begun.
    bool AnimationEnds(int updates) {
        return RunUntil([updates] { return Screen()->updatesFinished() >= updates && !Screen()->isAnimating(); });
    }
    // Dereferences the screen, so it is only for use while a visit is under way.
    static GuildWarMatchDisplay& Display() { return *Screen()->CurrentMatchDisplay; }

  private:
    engine::Lifetime watcher_;
    int ready_ = 0;
};

TEST_F(RumbleClient, Visits_WaitingThenNewMatchThenTheResultOnce) {
    // Before the first match: waiting, and the rankings stay closed.
    EXPECT_EQ(Visit(), std::vector<int>{});
    EXPECT_FALSE(Display().matchStarted());
    EXPECT_EQ(Display().OpponentGuildNameText->text(), "Searching...");
    EXPECT_EQ(Screen()->currentButtonOnScreen(), Screen()->WaitingText.get());
    Screen()->ShowMatchRankings();
    // A predicate that is always false simply lets ten frames pass, enough for a popup or a
    // request to appear if one were coming.
    RunUntil([] { return false; }, 10);
    EXPECT_EQ(Visible<GuildMatchRankingsPopup>(), nullptr);
    EXPECT_TRUE(server_->RequestsFor("getRankings").empty());
    ASSERT_NO_FATAL_FAILURE(Leave());

    // The first match has begun: announced, then shown without any points animation.
    EXPECT_EQ(Visit(), std::vector<int>{ServiceGuildWarMatchData::MATCH_RESULT_MISSED});
    // The manager outlives the screen. What it stores here is what later visits and refreshes are
    // compared with.
    GuildWarManager* war = Managers::GuildWar();
    EXPECT_EQ(war->LastMatchID(), 1);
    EXPECT_EQ(war->LastPlayerGuildPoints(), 40);
    EXPECT_EQ(war->LastOpponentGuildPoints(), 25);
    EXPECT_TRUE(Display().matchStarted());
    EXPECT_EQ(Display().PlayerGuildPoints->count(), 40);
    EXPECT_EQ(Display().OpponentGuildPoints->count(), 25);
    EXPECT_EQ(Display().OpponentGuildNameText->text(), "Ravens");
    EXPECT_EQ(Screen()->currentButtonOnScreen(), Screen()->FightButtonGroup.get());
    EXPECT_NEAR(Screen()->PlayerRankingsTab->transform().localPosition().x, 0.3f, 1e-4f);
    EXPECT_NEAR(Screen()->OpponentRankingsTab->transform().localPosition().x, -0.3f, 1e-4f);
    ASSERT_NO_FATAL_FAILURE(Leave());

    // Between matches the won match is told once; the next visit tells nothing.
    EXPECT_EQ(Visit(), std::vector<int>{ServiceGuildWarMatchData::MATCH_RESULT_WIN});
    EXPECT_FALSE(Display().matchStarted());
    ASSERT_NO_FATAL_FAILURE(Leave());
    // The server still reports the same finished match; it is the manager's memory of having told
    // it that keeps this visit quiet.
    EXPECT_EQ(Visit(), std::vector<int>{});
    // Four visits, one status request each.
    EXPECT_EQ(server_->RequestsFor("getGuildWarStatus").size(), 4u);
}

TEST_F(RumbleClient, RefreshInTheSameMatch_AnimatesOnlyChangesOfOneOrMore_WithoutMovingTheCliffs) {
    // One reply for each of the two visits, with equal points, so the second visit has nothing to
    // announce or animate.
    server_->ScriptReplies("getGuildWarStatus", {fixture::FixtureReply::Text(DuringMatch(40, 25)),
                                                 fixture::FixtureReply::Text(DuringMatch(40, 25))});
    // This visit announces the new match and stores 40 and 25; its result is not what is tested
    // here.
    Visit();
    ASSERT_NO_FATAL_FAILURE(Leave());
    // The second visit listens for refreshes: the record was there when the screen was made.
    EXPECT_EQ(Visit(), std::vector<int>{});
    GuildWarManager* war = Managers::GuildWar();
    // The counters show the points before the changes and run only for a change of one or more.
    struct Case {
        const char* name;
        int us, them;
        // Expected after the refresh both in the manager and on the counters.
        int storedUs, storedThem;
    };
    // The cases build on one another and cannot be reordered: the first leaves 40 and 25, the
    // second stores 46 and 25, and the third, answered with 45 and 24, must leave those in place.
    const Case table[] = {
        {"no change: nothing animates, the stored points stay", 40, 25, 40, 25},
        {"one side gained: both stored, the counters run", 46, 25, 46, 25},
        {"a drop on both sides: nothing stored, the old points stay shown", 45, 24, 46, 25},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        const std::size_t cliffMoves = Screen()->LeftCliffAnimator->requests().size();
        const int updates = Screen()->updatesFinished();
        // Scripted before the broadcast, because the broadcast is what makes the screen ask.
        server_->ScriptReplies("getGuildWarStatus", {fixture::FixtureReply::Text(DuringMatch(c.us, c.them))});
        Messenger::Broadcast("UPDATE_GUILD_WAR_STATUS");
        // A refresh that changes nothing still counts as a finished update, so the same wait
        // serves all three cases.
        ASSERT_TRUE(AnimationEnds(updates + 1));
        EXPECT_EQ(war->LastPlayerGuildPoints(), c.storedUs);
        EXPECT_EQ(war->LastOpponentGuildPoints(), c.storedThem);
        EXPECT_EQ(Display().PlayerGuildPoints->count(), c.storedUs);
        EXPECT_EQ(Display().OpponentGuildPoints->count(), c.storedThem);
        EXPECT_EQ(Screen()->LeftCliffAnimator->requests().size(), cliffMoves);
    }
}

TEST_F(RumbleClient, RankingsPopup_SlidesInFromItsSide_SkipsRankZero_MarksTheOwnRow_AndHoldsTheRefreshBack) {
    // Four replies: two for the visits and one for the refresh that each of the two cases lets
    // through.
    server_->ScriptReplies("getGuildWarStatus", std::vector<fixture::FixtureReply>(4, fixture::FixtureReply::Text(DuringMatch(40, 25))));
    Visit();
    ASSERT_NO_FATAL_FAILURE(Leave());
    // The refresh part needs this second visit, since a screen made before there was a record does
    // not listen for refreshes.
    Visit();
    struct Case {
        bool opponent;
        const char* name;
        float slid;
        std::vector<bool> own;
    };
    // The own guild's content ends at 1.0 + 4.7 = 5.7 and the opponent's at the mirrored -5.7. The
    // flags are one per listed row, so they also fix the number of rows at two; the player's own
    // row appears only in the own guild's list, as its first.
    for (const Case& c : {Case{false, "Night Owls", 1.0f + 4.7f, {true, false}}, Case{true, "Ravens", -1.0f - 4.7f, {false, false}}}) {
        SCOPED_TRACE(c.name);
        engine::GameObject* tab = c.opponent ? Screen()->OpponentRankingsTab.get() : Screen()->PlayerRankingsTab.get();
        c.opponent ? Screen()->ShowOpponentMatchRankings() : Screen()->ShowMatchRankings();
        // Held by handle because closing may destroy the popup, and the wait after Hide has to be
        // able to ask.
        engine::Handle<GuildMatchRankingsPopup> popup(Screen()->rankingsPopup());
        ASSERT_TRUE(popup);
        // The popup can be visible before its rankings have arrived, so the rows are waited for
        // too.
        ASSERT_TRUE(RunUntil([popup] { return popup->IsVisible() && popup->RowCount() > 0; }));
        EXPECT_FALSE(tab->activeSelf());
        EXPECT_EQ(popup->GuildNameText->text(), c.name);
        EXPECT_FALSE(popup->NoEntriesMessage->activeSelf());
        EXPECT_FALSE(popup->Loading->activeSelf());
        EXPECT_NEAR(popup->ContentContainer->transform().localPosition().x, c.slid, 1e-3f);
        std::vector<bool> own;
        for (const auto& item : popup->MemberListContainer->items())
            own.push_back(item.object->GetComponent<LeaderboardEntryView>()->IsPlayer());
        EXPECT_EQ(own, c.own);

        // A refresh while it is open waits until it closes, then runs once.
        const std::size_t asked = server_->RequestsFor("getGuildWarStatus").size();
        const int updates = Screen()->updatesFinished();
        Messenger::Broadcast("UPDATE_GUILD_WAR_STATUS");
        // Twenty frames in which a refresh that was not held back would have sent its request.
        RunUntil([] { return false; }, 20);
        EXPECT_EQ(server_->RequestsFor("getGuildWarStatus").size(), asked);
        popup->Hide();
        ASSERT_TRUE(RunUntil([popup, tab] { return (!popup || !popup->IsVisible()) && tab->activeSelf(); }));
        ASSERT_TRUE(AnimationEnds(updates + 1));
        // One more request than before: the refresh was neither lost nor run twice.
        EXPECT_EQ(server_->RequestsFor("getGuildWarStatus").size(), asked + 1);
    }
}

TEST_F(RumbleClient, RankingsPopup_EmptyListsAndRefusals_TheNoEntriesMessageOnlyForAnEmptyList) {
    server_->ScriptReplies("getGuildWarStatus", std::vector<fixture::FixtureReply>(2, fixture::FixtureReply::Text(DuringMatch(40, 25))));
    Visit();
    struct Case {
        const char* name;
        std::string reply;
        bool noEntries;
        const char* guildName;
    };
    // Stops right after the data key; each case adds its list and the two braces that close the
    // rankings and the reply.
    const std::string head = R"({"result":true,"message":"getRankings","rankings":{"name":"Night Owls","note":"n","data":)";
    // Having no rows does not decide the message. A list with only a rank 0 row also shows none,
    // yet stays without the message, and a refusal brings no rankings at all, so the guild name is
    // empty as well.
    const std::vector<Case> table = {
        {"only rank-0 rows: nothing listed, no message", head + R"([{"rank":0,"user_id":100001,"name":"A"}]}})", false,
         "Night Owls"},
        {"an empty list: the message", head + "[]}}", true, "Night Owls"},
        {"a refusal: empty and no message", R"({"result":false,"message":"getRankings","result_message":["No"]})", false,
         ""},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        server_->SetReply("getRankings", fixture::FixtureReply::Text(c.reply));
        const std::size_t asked = server_->RequestsFor("getRankings").size();
        Screen()->ShowMatchRankings();
        engine::Handle<GuildMatchRankingsPopup> popup(Screen()->rankingsPopup());
        ASSERT_TRUE(popup);
        // Loading may be off before the request goes out, so the wait also asks for a request
        // newer than the count above.
        ASSERT_TRUE(RunUntil([&] {
            return popup->IsVisible() && server_->RequestsFor("getRankings").size() > asked && !popup->Loading->activeSelf();
        }));
        EXPECT_EQ(popup->RowCount(), 0u);
        EXPECT_EQ(popup->NoEntriesMessage->activeSelf(), c.noEntries);
        EXPECT_EQ(popup->GuildNameText->text(), c.guildName);
        Managers::Popup()->HideAllPopups(true);
        ASSERT_TRUE(RunUntil([popup] { return !popup || !popup->IsVisible(); }));
    }
}

TEST_F(RumbleClient, Fight_SendsFightGuildWarAndLoadsTheBattle_ButNotWithoutEnergy) {
    // Lowered to one, so that the size of the fixture player's deck does not decide whether a
    // fight starts.
    Managers::Deck()->MinDeckCards = 1;
    // One reply per visit: the first leaves no energy, the second has three.
    server_->ScriptReplies("getGuildWarStatus", {fixture::FixtureReply::Text(DuringMatch(40, 25, 0)),
                                                 fixture::FixtureReply::Text(DuringMatch(40, 25, 3))});
    Visit();
    Screen()->OnFight();
    // Gives a wrongly sent fight request time to reach the server before its absence is checked.
    RunUntil([] { return false; }, 10);
    EXPECT_TRUE(server_->RequestsFor("fightGuildWar").empty());
    ASSERT_NE(Visible<MessagePopup>(), nullptr);
    EXPECT_EQ(Visible<MessagePopup>()->Message->text(), "Energy refreshes with each match.");
    ASSERT_NO_FATAL_FAILURE(Leave());

    Visit();
    Screen()->OnFight();
    ASSERT_TRUE(RunUntil([] {
        return Managers::Screen()->CurrentScreen() == TScreen::Combat && !Managers::Screen()->IsLoading();
    }));
    // Counts over both visits, so the refused attempt is covered again.
    EXPECT_EQ(server_->RequestsFor("fightGuildWar").size(), 1u);
}

TEST_F(RumbleClient, DetailsAndRewards_OpenTheirTabs_AndTheDetailsFightIsTheScreensFight) {
    Managers::Deck()->MinDeckCards = 1;
    server_->ScriptReplies("getGuildWarStatus", {fixture::FixtureReply::Text(DuringMatch(40, 25, 3))});
    Visit();
    struct Case {
        const char* name;
        // A pointer to the screen's method, so one loop body can press either button.
        void (GuildWarSceneController::*open)();
        EventInfoPopup::PopupTabs tab;
        // Whether the popup is given a fight to start; only the one opened for details is.
        bool fights;
    };
    const Case table[] = {
        {"details", &GuildWarSceneController::ShowEventPopup, EventInfoPopup::PopupTabs::Rankings, true},
        {"rewards", &GuildWarSceneController::ShowRewardsPopup, EventInfoPopup::PopupTabs::Rewards, false},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        (Screen()->*c.open)();
        // The screen keeps the popup under a more general type; should another kind be open, the
        // cast gives null and the assertion stops the test.
        engine::Handle<EventInfoPopup> popup(dynamic_cast<EventInfoPopup*>(Screen()->infoPopup()));
        ASSERT_TRUE(popup);
        ASSERT_TRUE(RunUntil([popup] { return popup && popup->IsVisible(); }));
        EXPECT_EQ(popup->CurrentTab(), c.tab);
        EXPECT_EQ(popup->HasOnFight(), c.fights);
        Managers::Popup()->HideAllPopups(true);
        ASSERT_TRUE(RunUntil([popup] { return !popup || !popup->IsVisible(); }));
    }

    // The details popup's fight closes it and fights as the screen's own button does.
    Screen()->ShowEventPopup();
    engine::Handle<EventInfoPopup> popup(dynamic_cast<EventInfoPopup*>(Screen()->infoPopup()));
    ASSERT_TRUE(RunUntil([popup] { return popup && popup->IsVisible(); }));
    // Called on the popup, not the screen: the popup has to pass the fight on and close itself, as
    // the last check confirms.
    popup->OnFight();
    ASSERT_TRUE(RunUntil([] {
        return Managers::Screen()->CurrentScreen() == TScreen::Combat && !Managers::Screen()->IsLoading();
    }));
    EXPECT_EQ(server_->RequestsFor("fightGuildWar").size(), 1u);
    EXPECT_EQ(Visible<EventInfoPopup>(), nullptr);
}

TEST_F(RumbleClient, DefenseDeck_TheSameDeckSendsNothing_AnotherIsSentOnce) {
    Managers::Deck()->MinDeckCards = 1;
    Visit();
    DeckManager& decks = *Managers::Deck();
    // Every request so far as deck and type, with a dash for a field that was not sent. The whole
    // list is compared each time, so an extra request shows up as well as a wrong one.
    const auto sentDecks = [this] {
        std::vector<std::string> sent;
        for (const auto& request : server_->RequestsFor("setDeckType"))
            sent.push_back(request.FormValue("deck_id").value_or("-") + "/" +
                           request.FormValue("deck_type").value_or("-"));
        return sent;
    };
    // Returns null when the screen opened something else, which callers assert on, as this lambda
    // cannot.
    const auto open = [this] {
        Screen()->ShowSelectDeckPopup();
        auto* popup = dynamic_cast<DeckSelectPopup*>(Screen()->deckPopup());
        EXPECT_NE(popup, nullptr) << "the defense deck is chosen in the deck selection popup";
        EXPECT_TRUE(popup && RunUntil([popup] { return popup->IsVisible(); }));
        return popup;
    };
    // Closed means that the popup has gone and touch is back, so that the next opening is not made
    // while input is still blocked.
    const auto closed = [this] {
        return RunUntil(
            [] { return !RumbleClient::Visible<DeckSelectPopup>() && Managers::Screen()->TouchEnabled(); });
    };

    // The fixture player has no rumble defense deck yet: the popup offers the current deck, and
    // closing it makes that the defense deck.
    ASSERT_EQ(decks.CurrentRumbleDefenseDeckID(), 0);
    const int active = decks.CurrentDeckID();
    ASSERT_NE(active, 0);
    DeckSelectPopup* popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->IsEditable());
    EXPECT_EQ(popup->SelectedDeckID(), active);
    popup->Hide();
    ASSERT_TRUE(closed());
    // The current defense deck changes some frames after the popup has closed, so it is waited
    // for.
    ASSERT_TRUE(RunUntil([&decks, active] { return decks.CurrentRumbleDefenseDeckID() == active; }));
    // Type 2 is what the client sends for the rumble defense deck.
    const std::vector<std::string> first{std::to_string(active) + "/2"};
    EXPECT_EQ(sentDecks(), first);

    // The same deck again: nothing is sent.
    popup = open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->SelectedDeckID(), active);
    popup->Hide();
    ASSERT_TRUE(closed());
    // Nothing signals that no request is coming, so thirty frames are allowed for one to appear.
    RunUntil([] { return false; }, 30);
    EXPECT_EQ(sentDecks(), first);

    // The other of the two decks: sent once.
    popup = open();
    ASSERT_NE(popup, nullptr);
    int other = 0;
    // Takes the last deck that is not the active one; with two decks that is the other one.
    for (const ServiceDeckData& deck : *decks.Decks())
        if (deck.DeckID != active) other = deck.DeckID;
    ASSERT_NE(other, 0);
    // Selecting closes the popup by itself, so no Hide follows.
    popup->SelectDeck(other, true);
    ASSERT_TRUE(closed());
    ASSERT_TRUE(RunUntil([&decks, other] { return decks.CurrentRumbleDefenseDeckID() == other; }));
    // The change has already been seen; these frames would reveal a second request for it.
    RunUntil([] { return false; }, 30);
    EXPECT_EQ(sentDecks(), (std::vector<std::string>{first[0], std::to_string(other) + "/2"}));
}

TEST_F(RumbleClient, Explosions_UnderAFixedSeed_OnlyDuringAMatchAndNeverWhileAnimating) {
    // Before the first match: none.
    Visit();
    // 720 frames are 12 seconds at 60 a second, twice the longest gap between explosions checked
    // below.
    RunUntil([] { return false; }, 60 * 12);
    EXPECT_TRUE(Screen()->explosions().empty());
    ASSERT_NO_FATAL_FAILURE(Leave());

    Visit();
    // A fixed seed repeats the same delays and sides on each run, so the check that both sides
    // come up does not depend on luck.
    Screen()->random().InitState(7);
    std::vector<double> times;
    // Starts from what is already recorded, since explosions may have gone off before the seed was
    // set.
    std::size_t seen = Screen()->explosions().size();
    const double from = engine::Time::time();
    // Watches 30 seconds of engine time; the limit of 2400 frames, 40 seconds at 60 a second, only
    // ends a clock that runs slow.
    RunUntil(
        [&] {
            if (Screen()->explosions().size() != seen) {
                seen = Screen()->explosions().size();
                times.push_back(engine::Time::time());
                EXPECT_FALSE(Screen()->isAnimating());
            }
            return engine::Time::time() - from > 30;
        },
        60 * 40);
    // Even at the longest gap of 6 seconds, explosions at about 6, 12, 18 and 24 seconds fit into
    // the 30 watched.
    ASSERT_GE(times.size(), 4u);
    for (std::size_t i = 1; i < times.size(); ++i) {
        SCOPED_TRACE(i);
        // Times are taken from the frame in which the explosion is noticed, so a gap may be off by
        // a frame, about 0.017 seconds; 0.05 leaves room for three.
        EXPECT_GE(times[i] - times[i - 1], 4.0 - 0.05);
        EXPECT_LE(times[i] - times[i - 1], 6.0 + 0.05);
    }
    // Both sides come up.
    const auto& sides = Screen()->explosions();
    // The record holds one entry per explosion, with the side it went off on as 0 or 1.
    EXPECT_NE(std::count(sides.begin(), sides.end(), 0), 0);
    EXPECT_NE(std::count(sides.begin(), sides.end(), 1), 0);

    // While the update animation runs nothing goes off.
    const std::size_t before = Screen()->explosions().size();
    Messenger::Broadcast("UPDATE_GUILD_WAR_STATUS");
    // The animation must be seen to start, or the wait below would end at once and prove nothing.
    ASSERT_TRUE(RunUntil([] { return Screen()->isAnimating(); }));
    // Checked on every step of the animation, so an explosion in the middle is caught in the frame
    // it appears.
    RunUntil([&] {
        EXPECT_EQ(Screen()->explosions().size(), before);
        return !Screen()->isAnimating();
    });
}

}  // namespace
