// The siege screen in the running client against the fixture's running-siege variant: the
// home's siege entry opens it, the status it asks for draws both guilds' islands, defending sends
// the slot, and once the battle begins a rival island offers the attack.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "ClientFixture.h"
#include "DrawnArt.h"
#include "arena/LeaderboardEntryView.h"
#include "assets/AssetBundleManager.h"
#include "assets/AssetPrefab.h"
#include "core/AbstractManagers.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Ui.h"
#include "engine/UiSpriteView.h"
#include "events/EventInfoPopup.h"
#include "guild/GuildSiegeIslandPopup.h"
#include "guild/GuildSiegePanels.h"
#include "guild/GuildSiegeSceneController.h"
#include "guild/GuildSiegeViews.h"
#include "guild/SiegeIslandsSelectPopup.h"
#include "net/TimeManager.h"
#include "records/ServiceSiegeStatusData.h"
#include "records/TutorialStepData.h"
#include "state/DeckManager.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace {
// Drives the siege screen against a fixture server of its own and judges it by what it shows and
// by the requests that server received. SetUp swaps the server in before the client boots,
// OpenSiege takes the client from the home to a settled siege screen, and MoveTo carries it into a
// later phase by moving the game clock. Input comes as taps on scene paths, as broadcasts or as
// direct calls on the controllers, and RunUntil then waits for the expected state. Request counts
// run on from the last ClearRequests, so where a test clears decides what its counts mean.
constexpr const char* kPanel = "/V2Container/GuildSiegeIslandPopup/CameraAnchor/Panel";


// GoogleTest builds a new fixture object for each test, so the replacement server and its recorded
// requests start afresh every time.
class SiegeScreenClient : public ClientFixture {
  protected:
    // The base class has already put up a server with the ordinary replies. It is stopped and
    // replaced by one whose replies come from replies-siege, a folder beside the ordinary one, so
    // the swap has to come after the base SetUp and before a test boots the client.
    void SetUp() override {
        ClientFixture::SetUp();
        server_->Stop();
        auto config = fixture::FixtureServerConfig::Defaults();
        config.repliesDir = std::filesystem::path(QUOBBLY_REPLIES_DIR).parent_path() / "replies-siege";
        server_ = std::make_unique<fixture::FixtureServer>(config);
        ASSERT_TRUE(server_->Start()) << server_->StartError();
        // The override must name the new server's address, or the client would go on calling the
        // one just stopped.
        AppInfo::SetServerUrlOverride(server_->BaseUrl());
        server_->SetReply("recordEvent", fixture::FixtureReply::Text(R"({"result":true,"message":"recordEvent"})"));
    }
    // Looked up afresh on each call and null while no siege screen exists, so conditions polled
    // during loading test it before use.
    static GuildSiegeSceneController* Screen() {
        return engine::GameObject::FindObjectOfType<GuildSiegeSceneController>();
    }
    // Taps once, as soon as the control shows and takes taps.
    bool Tap(const std::string& path) {
        // The flag keeps a click that was accepted from being repeated if the condition is
        // evaluated again. A click that is refused leaves it false, so the next poll tries once
        // more.
        bool tapped = false;
        return RunUntil([&path, &tapped] {
            if (!tapped && engine::Ui::IsShown(path)) tapped = engine::Ui::Click(path);
            return tapped;
        });
    }
    std::size_t Sent(const char* message) const { return server_->RequestsFor(message).size(); }
    // The siege screen drawn from its first status, with no popup open and touch on.
    GuildSiegeSceneController& OpenSiege() {
        // Requests are cleared after the boot and before the broadcast, so the single status
        // request waited for is the one the screen itself sends. ASSERT_TRUE needs a function
        // returning void, so the wait is reported with EXPECT_TRUE here.
        BootHome();
        server_->ClearRequests();
        Messenger::Broadcast("GO_TO_GUILD_SIEGE");
        EXPECT_TRUE(RunUntil([this] { return Screen() && Sent("getGuildSiegeStatus") == 1 && Settled(); }));
        return *Screen();
    }
    // Tests tap or read the screen only once this holds: the match display is active, which needs
    // a status, no popup is open and touch is enabled. The null check comes first because polling
    // starts before the screen exists.
    static bool Settled() {
        const GuildSiegeSceneController* screen = Screen();
        return screen && screen->CurrentMatchDisplay->gameObject().activeInHierarchy() &&
               !Managers::Popup()->popupIsOpen() && Managers::Screen()->TouchEnabled();
    }
    // Moves the clock on and waits for the phase watch's status.
    bool MoveTo(std::int64_t seconds, TSiegePhase phase) {
        // The count is taken before the clock moves, so the wait can demand exactly one further
        // status. A second request would take the count past before + 1 and the condition would
        // never hold again.
        const std::size_t before = Sent("getGuildSiegeStatus");
        // In steps below the clock check's threshold, which would restart the game.
        for (std::int64_t left = seconds; left > 0; left -= 50)
            Managers::GameTime()->updateTime(Managers::GameTime()->seconds() + std::min<std::int64_t>(left, 50));
        return RunUntil([this, before, phase] {
            return Screen()->eventPhase() == phase && Sent("getGuildSiegeStatus") == before + 1 && Settled();
        });
    }
    template <class T>
    static T* Visible() {
        // Asking for State Visible as well leaves out a popup that is listed but has not finished
        // appearing. The first match wins, and null means none, which lets the call serve directly
        // as a wait condition.
        for (Popup* popup : Managers::Popup()->visiblePopups())
            if (auto* typed = dynamic_cast<T*>(popup); typed && typed->State == Popup::TState::Visible) return typed;
        return nullptr;
    }
    // Sends what a tutorial step would send: one action whose name entry tells the listeners what
    // to do.
    static void Action(const char* name) {
        Quobbly::Data::TutorialAction action;
        action.Entries["name"] = name;
        Messenger::Broadcast<Quobbly::Data::TutorialAction>("TUTORIAL_ACTION", action);
    }
};

// Follows one siege from preparation into battle. It opens the screen itself instead of through
// OpenSiege so that the wait also covers the Prep phase.
TEST_F(SiegeScreenClient, HomeEntryOpensTheSiegeWhereDefendingIsSent) {
    BootHome();
    server_->ClearRequests();
    // The home's siege entry, which the guild events' siege row asks for.
    Messenger::Broadcast("GO_TO_GUILD_SIEGE");
    ASSERT_TRUE(RunUntil([this] {
        const GuildSiegeSceneController* screen = Screen();
        return screen && Sent("getGuildSiegeStatus") == 1 && screen->eventPhase() == TSiegePhase::Prep &&
               screen->CurrentMatchDisplay->gameObject().activeInHierarchy() && !Managers::Popup()->popupIsOpen() &&
               Managers::Screen()->TouchEnabled();
    }));
    EXPECT_EQ(Sent("getGuildSiegeStatus"), 1u);
    GuildSiegeSceneController& screen = *Screen();
    EXPECT_EQ(screen.eventPhase(), TSiegePhase::Prep);
    EXPECT_TRUE(screen.PlayerIslandsContainer->activeInHierarchy());
    EXPECT_TRUE(screen.OpponentIslandsContainer->activeInHierarchy());
    EXPECT_TRUE(screen.ChangeButton->activeInHierarchy());
    EXPECT_EQ(screen.CurrentMatchDisplay->MessageText->text(), "Siege Battle Starts in:");
    // The marker starts on the first island, index 0, which gives the later check that it moves to
    // index 1 something to differ from.
    EXPECT_TRUE(screen.PlayerIslands[0]->AnimatorBool("youAreHere"));

    // Defending the second island sends its slot; the popup and the screen follow the new status.
    ASSERT_TRUE(Tap("/GuildSiegeSceneController/PlayerIslandsContainer/Island2"));
    ASSERT_TRUE(RunUntil([&screen] { return screen.islandPopup()->State == Popup::TState::Visible; }));
    {
        // The panel draws the island's terrain from the bundle its record names.
        const auto& island = screen.PlayerIslands[1]->LocationData->Island;
        // The record is asserted before it is used, since the lines below read its bundle and
        // terrain. The block also ends these references before defending brings a new status.
        ASSERT_TRUE(island);
        EXPECT_TRUE(Managers::Assets()->GetBundleHash(island->BundleID).has_value()) << island->BundleID;
        const engine::GameObject& holder = screen.islandPopup()->Island->gameObject();
        // A matching sprite name alone would pass with nothing on the screen, so the same view
        // must also have drawn art. It is polled because the art may arrive after the popup is
        // visible.
        EXPECT_TRUE(RunUntil([&holder, &island] {
            for (const engine::SpriteView* art : holder.GetComponentsInChildren<engine::SpriteView>(false))
                if (art->spriteName() == island->Terrain && drawnart::Of(*art)) return true;
            return false;
        })) << island->Terrain;
    }
    ASSERT_TRUE(Tap(std::string(kPanel) + "/DefendButton"));
    // The label changes only once the new status is in, so after this wait the request has been
    // sent and the markers can be compared without waiting again.
    ASSERT_TRUE(RunUntil([&screen] { return screen.islandPopup()->DefendButtonText[0]->text() == "Defending"; }));
    ASSERT_EQ(Sent("selectUserGuildSiegeLocation"), 1u);
    EXPECT_EQ(server_->RequestsFor("selectUserGuildSiegeLocation")[0].FormValue("slot_id"), "2");
    EXPECT_FALSE(screen.islandPopup()->DefendButton.enabled());
    // Both islands are checked because the marker has to move: setting the new one without
    // clearing the old would show the player in two places.
    EXPECT_TRUE(screen.PlayerIslands[1]->AnimatorBool("youAreHere"));
    EXPECT_FALSE(screen.PlayerIslands[0]->AnimatorBool("youAreHere"));
    screen.islandPopup()->Hide();
    ASSERT_TRUE(RunUntil([] { return !Managers::Popup()->popupIsOpen(); }));

    // The battle begins: a rival island is attacked.
    Managers::GameTime()->updateTime(Managers::GameTime()->seconds() + 7300);
    // No frames run between the clock change and this check, so the phase must follow from the
    // clock alone, without a new status from the server.
    ASSERT_EQ(Managers::GuildSiege()->GetSiegePhase(), TSiegePhase::Battle);
    // The click handler is called directly, so this part depends on the phase and on which side
    // the island belongs to, not on the tap reaching it.
    screen.OnIslandClick(*screen.OpponentIslands[0]);
    ASSERT_TRUE(RunUntil([&screen] { return screen.islandPopup()->IsVisible(); }));
    EXPECT_TRUE(screen.islandPopup()->AttackButtonGroup->activeSelf());
    EXPECT_FALSE(screen.islandPopup()->DefendButton.Object->activeSelf());
}

TEST_F(SiegeScreenClient, AttackingARivalIslandInTheBattleSendsItsSlotAndLoadsTheCombatScreen) {
    GuildSiegeSceneController& screen = OpenSiege();
    // In the fixture's siege, 7300 seconds on from the start lies in the battle. MoveTo also waits
    // for the screen to settle, so the checks below need no wait of their own.
    ASSERT_TRUE(MoveTo(7300, TSiegePhase::Battle));
    // The battle: no island change, the rankings tabs, the rival's islands.
    EXPECT_FALSE(screen.ChangeButton->activeInHierarchy());
    EXPECT_TRUE(screen.PlayerRankingsTab->activeInHierarchy());
    EXPECT_TRUE(screen.OpponentIslandsContainer->activeInHierarchy());
    // The attack is about the siege, not the deck: the current deck counts as complete.
    DeckManager& decks = *Managers::Deck();
    // The minimum is only ever lowered. With a minimum of 20 and 12 cards in the deck it becomes
    // 12; with a minimum of 10 it stays 10.
    decks.MinDeckCards = std::min(decks.MinDeckCards, static_cast<int>(decks.GetCardsInDeck(decks.CurrentDeckID()).size()));
    ASSERT_TRUE(Tap("/GuildSiegeSceneController/OpponentIslandsContainer/Island3"));
    ASSERT_TRUE(RunUntil([&screen] { return screen.islandPopup()->State == Popup::TState::Visible; }));
    ASSERT_TRUE(Tap(std::string(kPanel) + "/AttackButtonGroup/AttackButton"));
    // The lambda after the assertion runs only when the wait fails. It lists the popups on show,
    // which tells whether another popup came up instead of the fight being sent.
    ASSERT_TRUE(RunUntil([this] { return Sent("fightGuildSiege") == 1; })) << [] {
        std::string names;
        for (Popup* popup : Managers::Popup()->visiblePopups()) names += popup->gameObject().name() + " ";
        return names;
    }();
    // Sending the request is not the end of the attack: the combat screen has to become current.
    // On failure the current and next screens are printed as their enum numbers.
    ASSERT_TRUE(RunUntil([] { return Managers::Screen()->CurrentScreen() == TScreen::Combat; }))
        << static_cast<int>(Managers::Screen()->CurrentScreen()) << " " << static_cast<int>(Managers::Screen()->NextScreen());
    EXPECT_EQ(server_->RequestsFor("fightGuildSiege")[0].FormValue("slot_id"), "3");
    // The manager keeps the attacked slot too, and it must agree with the slot_id sent, 3 for
    // Island3.
    EXPECT_EQ(Managers::GuildSiege()->LastSlotID(), 3);
}

TEST_F(SiegeScreenClient, AfterTheBattleTheResultPanelShowsAndTheRankingsPanelsSlideAndFetch) {
    GuildSiegeSceneController& screen = OpenSiege();
    // The longer move passes over the battle altogether, and still just one status request is
    // expected, because the phase is looked at only after the last step.
    ASSERT_TRUE(MoveTo(93700, TSiegePhase::Scoring));
    ASSERT_TRUE(screen.VictoryDefeat->gameObject().activeInHierarchy());
    // Both guilds hold 0 points: a defeat, with the rankings still being worked out.
    EXPECT_FALSE(screen.VictoryDefeat->victory());
    EXPECT_EQ(screen.VictoryDefeat->ClaimMessageText->text(), "Calculating rankings & rewards...");
    EXPECT_FALSE(screen.PlayerIslandsContainer->activeInHierarchy());
    EXPECT_TRUE(screen.OpponentRankingsTab->activeInHierarchy());
    // A toggle slides the rival's panel in and fetches its members' rankings; a second slides it out.
    GuildSiegeRankingsPanel& panel = *screen.OpponentRankingsPanel;
    // Clearing here makes the count of 1 below belong to this toggle alone.
    server_->ClearRequests();
    panel.Toggle();
    EXPECT_TRUE(panel.isOpen());
    // The request may be counted before its reply is in, so the wait also needs the loading sign
    // gone before the rows are counted.
    ASSERT_TRUE(RunUntil([this, &panel] { return Sent("getRankings") == 1 && !panel.Loading->activeSelf(); }));
    EXPECT_GT(panel.rowCount(), 0u);
    // Its rows are leaderboard rows, and the scroller spans them.
    EXPECT_NE(panel.MemberListContainer->gameObject().GetComponentInChildren<LeaderboardEntryView>(),
              nullptr);
    // If the scroller's length fell short of the container's height, the last rows could not be
    // reached.
    EXPECT_FLOAT_EQ(panel.MemberListScroller->contentLength(), panel.MemberListContainer->innerHeight());
    panel.Toggle();
    EXPECT_FALSE(panel.isOpen());
}

// The index grows towards older sieges: scrollLeft adds one and scrollRight takes one away. With
// four sieges it runs from 0 to 3, and this test steps through 0, 1, 2, 3, 3, 2.
TEST_F(SiegeScreenClient, HistoryPagesThroughTheFixturesSieges) {
    GuildSiegeSceneController& screen = OpenSiege();
    (void)screen;
    ASSERT_TRUE(Tap("/GuildSiegeSceneController/LowerBar/PopupButtons/HistoryButton"));
    ASSERT_TRUE(RunUntil([] { return Visible<GuildSiegeHistoryPopup>() != nullptr; }));
    GuildSiegeHistoryPopup& history = *Visible<GuildSiegeHistoryPopup>();
    const std::size_t count = Managers::GuildSiege()->SiegeHistory().size();
    // The indexes checked below are those of a history of exactly four, so another count stops the
    // test here.
    ASSERT_EQ(count, 4u);
    // The latest first, with only the older arrow.
    EXPECT_EQ(history.currentHistoryIndex(), 0);
    EXPECT_TRUE(history.VictoryDefeat->gameObject().activeSelf());
    EXPECT_TRUE(history.VictoryDefeat->victory());
    EXPECT_TRUE(history.LeftScroller->activeSelf());
    EXPECT_FALSE(history.RightScroller->activeSelf());
    // The third siege found no rival: its score, banner and points hide and the participation text shows.
    history.scrollLeft();
    history.scrollLeft();
    EXPECT_EQ(history.currentHistoryIndex(), 2);
    EXPECT_FALSE(history.VictoryDefeat->OppScore->activeSelf());
    EXPECT_TRUE(history.VictoryDefeat->ParticipateMessageText->gameObject().activeSelf());
    // The oldest: only the newer arrow, and no further step.
    history.scrollLeft();
    // Already at index 3, the last of four, this step must leave the index where it is.
    history.scrollLeft();
    EXPECT_EQ(history.currentHistoryIndex(), 3);
    EXPECT_FALSE(history.LeftScroller->activeSelf());
    EXPECT_TRUE(history.RightScroller->activeSelf());
    history.scrollRight();
    EXPECT_EQ(history.currentHistoryIndex(), 2);
}

TEST_F(SiegeScreenClient, IslandChoiceSendsOnlyAChangedOrderAndTheDetailsOpenOnTheirTab) {
    GuildSiegeSceneController& screen = OpenSiege();
    ASSERT_TRUE(Tap("/GuildSiegeSceneController/LowerBar/ChangeButton"));
    ASSERT_TRUE(RunUntil([] { return Visible<SiegeIslandsSelectPopup>() != nullptr; }));
    SiegeIslandsSelectPopup* choice = Visible<SiegeIslandsSelectPopup>();
    // The guild's five islands fill the slots; confirming them unchanged sends nothing.
    for (std::size_t i = 0; i < 5; ++i) ASSERT_TRUE(choice->selected()[i]) << i;
    choice->OnDone();
    ASSERT_TRUE(RunUntil([] { return !Managers::Popup()->popupIsOpen(); }));
    // Checked only after the popup has closed, so a request sent by confirming would have had its
    // chance to go out.
    EXPECT_EQ(Sent("selectGuildSiegeLocation"), 0u);
    // Swapping the first two islands is a change.
    ASSERT_TRUE(Tap("/GuildSiegeSceneController/LowerBar/ChangeButton"));
    ASSERT_TRUE(RunUntil([] { return Visible<SiegeIslandsSelectPopup>() != nullptr; }));
    // Fetched again because the popup was closed and reopened; the earlier pointer is not relied
    // on.
    choice = Visible<SiegeIslandsSelectPopup>();
    // Both slots are emptied first, then filled in the order of the clicks: the second offered
    // island goes to slot 1 and the first to slot 2.
    choice->OnSelectedIslandClick(*choice->SelectedIslands[0]);
    choice->OnSelectedIslandClick(*choice->SelectedIslands[1]);
    const auto offered = choice->AllIslands();
    ASSERT_GE(offered.size(), 2u);
    choice->OnIslandClick(*offered[1]);
    choice->OnIslandClick(*offered[0]);
    choice->OnDone();
    ASSERT_TRUE(RunUntil([this] { return Sent("selectGuildSiegeLocation") == 1 && !Managers::Popup()->popupIsOpen(); }));
    const auto form = server_->RequestsFor("selectGuildSiegeLocation")[0];
    EXPECT_EQ(form.FormValue("slot_id"), "[1,2,3,4,5]");
    // The two lists are read in parallel, so slot 1 now holds 102 and slot 2 holds 101. All five
    // go out although only two changed.
    EXPECT_EQ(form.FormValue("location_id"), "[102,101,103,104,105]");

    // The rewards button opens the siege's details on their rewards tab.
    ASSERT_TRUE(Tap("/GuildSiegeSceneController/LowerBar/PopupButtons/RewardsButton"));
    ASSERT_TRUE(RunUntil([] { return Visible<EventInfoPopup>() != nullptr; }));
    EXPECT_EQ(Visible<EventInfoPopup>()->CurrentTab(), EventInfoPopup::PopupTabs::Rewards);
    // The screen must hold the very popup that is showing, not another instance of it.
    EXPECT_EQ(screen.infoPopup(), Visible<EventInfoPopup>());
}

TEST_F(SiegeScreenClient, TheIntroShowsAdvancesAndHidesOnTutorialActions) {
    OpenSiege();
    Action("showSiegeIntro");
    ASSERT_TRUE(RunUntil([] { return Visible<GuildSiegeIntroPopup>() != nullptr; }));
    GuildSiegeIntroPopup& intro = *Visible<GuildSiegeIntroPopup>();
    // The scroller's place is read before advancing, so the slide is measured from wherever the
    // popup put it.
    const float start = intro.StepScroller->transform().localPosition().x;
    Action("advanceSiegeIntro");
    // An unknown name must be ignored; if it counted as a step, stepsAdvanced would be 2.
    Action("somethingElse");
    EXPECT_EQ(intro.stepsAdvanced(), 1);
    // One step slides the scroller 5 units to the left, from 0 to -5 for example. The slide takes
    // time and ends in floating point, hence the wait and the small tolerance.
    ASSERT_TRUE(RunUntil([&intro, start] { return std::abs(intro.StepScroller->transform().localPosition().x - (start - 5.0f)) < 1e-3f; }));
    Action("hideSiegeIntro");
    ASSERT_TRUE(RunUntil([] { return !Managers::Popup()->popupIsOpen(); }));
}

TEST_F(SiegeScreenClient, TheSameDefenseDeckSendsNothingAndAnotherIsSet) {
    GuildSiegeSceneController& screen = OpenSiege();
    DeckManager& decks = *Managers::Deck();
    const int current = decks.CurrentSiegeDefenseDeckID();
    server_->ClearRequests();
    screen.OnDeckChosen(current);
    // A condition that never holds uses up the whole limit, which gives an unwanted request time
    // to show. The false result is expected and ignored.
    RunUntil([] { return false; }, 10);
    EXPECT_EQ(Sent("setDeckType"), 0u);
    EXPECT_FALSE(Managers::Popup()->popupIsOpen());
    // 0 stands for no deck found. The loop takes the first deck whose ID is not the current one,
    // and with no decks or just one the assertion below stops the test.
    int other = 0;
    for (const ServiceDeckData& deck : decks.Decks().value_or(std::vector<ServiceDeckData>{}))
        if (deck.DeckID != current && other == 0) other = deck.DeckID;
    ASSERT_NE(other, 0);
    screen.OnDeckChosen(other);
    // The new deck counts as set once the request is out, the popups are closed and touch is back,
    // so the manager is read after the exchange is over.
    ASSERT_TRUE(RunUntil([this] {
        return Sent("setDeckType") == 1 && !Managers::Popup()->popupIsOpen() && Managers::Screen()->TouchEnabled();
    }));
    EXPECT_EQ(decks.CurrentSiegeDefenseDeckID(), other);
}

}  // namespace
