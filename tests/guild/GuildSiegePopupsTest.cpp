// The siege screen's popups and panels: the island popup by phase and side, the defense island
// choice, history paging, the rankings panel and the intro steps.
#include <gtest/gtest.h>

#include <vector>

#include "SiegeScreenFixture.h"
#include "guild/GuildMatchRankings.h"
#include "guild/GuildSiegeIslandPopup.h"
#include "guild/GuildSiegePanels.h"
#include "guild/GuildSiegeViews.h"
#include "guild/SiegeIslandsSelectPopup.h"
#include "records/IPlayerIdentity.h"
#include "records/PvpRankData.h"
#include "records/ServiceSiegeStatusData.h"
#include "records/TutorialStepData.h"
#include "responses/BattleResponses.h"
#include "ui/Counter.h"

namespace guildtest {
namespace {

using GuildSiegePopupsTest = SiegeScreenTest;

// Gives null for an index past the end, so a wrong slot in a table row does not read outside the
// list.
std::shared_ptr<const ServiceSiegeLocationData> At(const std::vector<std::shared_ptr<ServiceSiegeLocationData>>& list,
                                                   std::size_t i) {
    return i < list.size() ? list[i] : nullptr;
}

// Reuses one popup for all rows, so each Init must also undo what the row before it set. The first
// row greys out the defend button, for example, and the second expects it enabled again.
TEST_F(GuildSiegePopupsTest, IslandPopupByPhaseAndSide) {
    struct Case {
        std::int64_t now;
        bool rival;
        std::size_t slot;  // index in the list
        bool attackGroup;
        bool defend;
        std::string defendText;
        std::string defendSprite;
        bool attackEnabled;
        std::string attackSprite;
        bool empty;
        std::string hp;
    };
    // Own slot 1 is defended by the player, slot 2 by nobody; rival slot 1 by 90, rival slot 4 by nobody
    // and fallen.
    const std::string own = Location(1, 101, 1200, {7, 8}) + "," + Location(2, 102, 900, {});
    const std::string rival = Location(1, 201, 1200, {90}) + "," + Location(4, 204, 0, {});
    // The attack group shows only for a rival island in battle, the defend button only for an own
    // island in prep. The state of a hidden button is checked too: attack is enabled wherever the
    // island has a defender, even while its group is hidden, and "Defending" stays on the hidden
    // defend button in battle.
    const std::vector<Case> cases = {
        {kPrep, false, 0, false, true, "Defending", "btn_green_dis", true, "btn_red", false, "HP: 1200/1200"},
        {kPrep, false, 1, false, true, "Defend", "btn_green", false, "btn_red_dis", true, "HP: 900/1200"},
        {kPrep, true, 0, false, false, "Defend", "btn_green", true, "btn_red", false, "HP: 1200/1200"},
        {kBattle, false, 0, false, false, "Defending", "btn_green_dis", true, "btn_red", false, "HP: 1200/1200"},
        {kBattle, true, 0, true, false, "Defend", "btn_green", true, "btn_red", false, "HP: 1200/1200"},
        {kBattle, true, 1, true, false, "Defend", "btn_green", false, "btn_red_dis", true, "HP: 0/1200"},
    };
    GuildSiegeSceneController& screen = Open();
    GuildSiegeIslandPopup* popup = screen.islandPopup();
    ASSERT_NE(popup, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.now == kPrep ? "prep" : "battle") + (c.rival ? " rival " : " own ") +
                     std::to_string(c.slot));
        clock->updateTime(c.now);
        Status(own, rival);
        // Read inside the loop, after the row's own status was sent, so that the locations belong
        // to this row.
        const auto status = sieges->SiegeStatus();
        popup->Init(events.siege, At(c.rival ? status->EnemyLocations : status->Locations, c.slot), c.rival);
        // The popup does not go through the popup queue here, so its step after showing is called
        // by hand.
        popup->OnAfterShow();
        EXPECT_EQ(popup->AttackButtonGroup->activeSelf(), c.attackGroup);
        EXPECT_EQ(popup->DefendButton.Object->activeSelf(), c.defend);
        EXPECT_EQ(popup->DefendButtonText[0]->text(), c.defendText);
        EXPECT_EQ(popup->DefendButton.sprite(), c.defendSprite);
        // The button can be pressed exactly when it reads "Defend". Once the player defends the
        // island it is disabled.
        EXPECT_EQ(popup->DefendButton.enabled(), c.defendText == "Defend");
        EXPECT_EQ(popup->AttackButton.enabled(), c.attackEnabled);
        EXPECT_EQ(popup->AttackButton.sprite(), c.attackSprite);
        EXPECT_EQ(popup->NoEntriesMessage->activeSelf(), c.empty);
        EXPECT_EQ(popup->IslandHealth->progressText->text(), c.hp);
        // One row for each defender: {90} gives one on the rival side, {7, 8} gives two on the own
        // side.
        EXPECT_EQ(popup->rows().size(), c.empty ? 0u : (c.rival ? 1u : 2u));
        // The title uses the location's slot number and not the list index: index 1 of the rival
        // list is slot 4, so it reads "Attack Island #4".
        const std::string title = (c.rival ? "Attack Island #" : "Defense Island #") +
                                  std::to_string(popup->locationData()->SlotID);
        EXPECT_EQ(popup->GuildNameText->text(), title);
        // The player's own row is yellow.
        if (!c.rival && c.slot == 0) {
            // Rows follow the order of the defender list {7, 8}, so the player, 7, comes first.
            EXPECT_TRUE(popup->rows()[0]->IsPlayer());
            EXPECT_FALSE(popup->rows()[1]->IsPlayer());
        }
    }
}

// Works through one choice popup twice: first from five empty slots, then from a guild that
// already holds five islands. The selection is a list of fixed positions. Taking an island out
// leaves a gap, and the next pick fills the first gap instead of moving the others up.
TEST_F(GuildSiegePopupsTest, IslandChoiceFillsTheFirstEmptySlotAndSendsOnlyAChange) {
    // Six islands for five slots, so that one is left over to test a full selection and a refill.
    const std::string offered = Island(301) + "," + Island(302) + "," + Island(303) + "," + Island(304) + "," +
                                Island(305) + "," + Island(306);
    Status("", "", {}, offered);
    GuildSiegeSceneController& screen = Open();
    screen.OnGuildSiegeStatusUpdated();
    screen.ShowIslandSelectPopup();
    auto* popup = engine::GameObject::FindObjectOfType<SiegeIslandsSelectPopup>();
    ASSERT_NE(popup, nullptr);
    // Writes an empty slot as 0, so an expected list shows where the gaps are. It reads the popup
    // anew on each call and so gives the current state.
    const auto ids = [popup] {
        std::vector<int> out;
        for (const auto& island : popup->selected()) out.push_back(island ? island->LocationID : 0);
        return out;
    };
    auto offeredViews = popup->AllIslands();
    ASSERT_EQ(offeredViews.size(), 6u);
    // A guild without locations starts with five empty slots; done refuses until five are chosen.
    EXPECT_EQ(ids(), (std::vector<int>{0, 0, 0, 0, 0}));
    for (const auto& empty : popup->EmptyIslands) EXPECT_TRUE(empty->activeSelf());
    popup->OnDone();
    StepFrames(5);
    // The refusal waits behind the choice, which stays open.
    EXPECT_TRUE(popup->IsVisible());
    EXPECT_FALSE(popups->queueIsEmpty());
    const auto messages = engine::GameObject::FindObjectsOfType<MessagePopup>(true);
    ASSERT_EQ(messages.size(), 1u);
    // The text names the five islands that are needed, and the choice stays open so that the
    // player can go on picking.
    EXPECT_EQ(messages[0]->Message->text(), "You must select 5 defense Islands to continue.");
    for (std::size_t i = 0; i < 5; ++i) popup->OnIslandClick(*offeredViews[i]);
    EXPECT_EQ(ids(), (std::vector<int>{301, 302, 303, 304, 305}));
    // A sixth pick changes nothing.
    popup->OnIslandClick(*offeredViews[5]);
    EXPECT_EQ(ids(), (std::vector<int>{301, 302, 303, 304, 305}));
    // The view must not look selected either, since the pick was refused.
    EXPECT_FALSE(offeredViews[5]->IsSelected());
    // Slot 2 freed by tapping its island, and refilled by the next pick.
    popup->OnIslandClick(*offeredViews[1]);
    EXPECT_EQ(ids(), (std::vector<int>{301, 0, 303, 304, 305}));
    EXPECT_TRUE(popup->EmptyIslands[1]->activeSelf());
    popup->OnIslandClick(*offeredViews[5]);
    // 306 lands in the second position, where 302 was, and the islands behind it keep their
    // places.
    EXPECT_EQ(ids(), (std::vector<int>{301, 306, 303, 304, 305}));
    // A slot's tap empties it.
    popup->OnSelectedIslandClick(*popup->SelectedIslands[3]);
    EXPECT_EQ(ids(), (std::vector<int>{301, 306, 303, 0, 305}));
    // Emptying the slot also clears the mark on the offered view of the same island, 304. Both
    // lists show one selection and have to agree.
    EXPECT_FALSE(offeredViews[3]->IsSelected());

    // Against a guild holding 301..305: the same set is no change, an order swap is one.
    const std::string held = Location(1, 301, 1200, {}) + "," + Location(2, 302, 1200, {}) + "," +
                             Location(3, 303, 1200, {}) + "," + Location(4, 304, 1200, {}) + "," +
                             Location(5, 305, 1200, {});
    Status(held, "", {}, offered);
    // Init on the popup already in use must throw away the half-finished choice 301, 306, 303, 0,
    // 305 and start from the islands the guild holds.
    popup->Init(sieges->SiegeStatus());
    // Taken again after Init, so that the clicks below go to the views of the new status.
    offeredViews = popup->AllIslands();
    EXPECT_EQ(ids(), (std::vector<int>{301, 302, 303, 304, 305}));
    EXPECT_FALSE(popup->Changed());
    // Four taps swap two islands. Removing 301 and 302 leaves 0, 0, 303, 304, 305. Tapping 302
    // then fills the first gap, and tapping 301 fills the second.
    popup->OnIslandClick(*offeredViews[0]);
    popup->OnIslandClick(*offeredViews[1]);
    popup->OnIslandClick(*offeredViews[1]);
    popup->OnIslandClick(*offeredViews[0]);
    EXPECT_EQ(ids(), (std::vector<int>{302, 301, 303, 304, 305}));
    // The comparison goes by position: the same five islands in another order count as a change.
    EXPECT_TRUE(popup->Changed());
}

// Pages through a history stored newest first, so index 0 is the latest siege. An arrow shows only
// while there is an entry to go to on its side.
TEST_F(GuildSiegePopupsTest, HistoryPagesOneSiegeAtATime) {
    GuildSiegeSceneController& screen = Open();
    // Looks the popup up on each call and uses it without a null check, so it may only be called
    // once the popup exists.
    const auto arrows = [] {
        auto* popup = engine::GameObject::FindObjectOfType<GuildSiegeHistoryPopup>();
        return std::make_pair(popup->LeftScroller->activeSelf(), popup->RightScroller->activeSelf());
    };
    // No history: the empty message and no arrow.
    screen.ShowHistoryPopup();
    StepFrames(60);
    auto* popup = engine::GameObject::FindObjectOfType<GuildSiegeHistoryPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->NoEntriesMessage->activeSelf());
    EXPECT_EQ(arrows(), std::make_pair(false, false));
    EXPECT_EQ(popup->GuildNameText->text(), "Night Owls Siege History");

    Send(R"({"guild_siege_history":[{"event_id":3,"end_rank":3,"date":"c"},{"event_id":2,"end_rank":5,"date":"b"},)"
         R"({"event_id":1,"end_rank":4,"date":"a"}]})");
    // Runs on the popup that is already open, so the empty message and the missing arrows have to
    // give way to the first entry without reopening it.
    popup->updateHistory();
    struct Step {
        int by;  // -1 left (older), +1 right (newer), 0 none
        int index;
        bool left, right;
        std::string date;
    };
    // Left raises the index and right lowers it, opposite to the sign of `by`. The fourth and the
    // last step push past an end: index 2 stays 2 and index 0 stays 0, with no wrap to the other
    // end.
    const std::vector<Step> steps = {{0, 0, true, false, "c"}, {-1, 1, true, true, "b"}, {-1, 2, false, true, "a"},
                                     {-1, 2, false, true, "a"}, {1, 1, true, true, "b"}, {1, 0, true, false, "c"},
                                     {1, 0, true, false, "c"}};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        if (steps[i].by < 0) popup->scrollLeft();
        if (steps[i].by > 0) popup->scrollRight();
        EXPECT_EQ(popup->currentHistoryIndex(), steps[i].index);
        EXPECT_EQ(arrows(), std::make_pair(steps[i].left, steps[i].right));
        EXPECT_FALSE(popup->NoEntriesMessage->activeSelf());
        EXPECT_EQ(popup->VictoryDefeat->SiegeDateText->text(), steps[i].date);
    }
}

// Opens the panel, feeds it two replies and closes it again. Rows are made by a replaceable maker,
// which lets the test record what each row is given instead of loading the real one.
TEST_F(GuildSiegePopupsTest, RankingsPanelTogglesAndLeavesOutUnrankedRows) {
    clock->updateTime(kBattle);
    Status(FiveOwn(), FiveRival());
    GuildSiegeSceneController& screen = Open();
    GuildSiegeRankingsPanel& panel = *screen.OpponentRankingsPanel;
    // The rows come from the installed maker: a recording one here.
    std::vector<GuildMatchRankings::MemberRow> made;
    // The maker is set on the class and not on this panel, and it holds a reference to `made`. It
    // must therefore be taken out again before `made` goes out of scope.
    GuildMatchRankings::SetRowMaker(
        [&made](engine::GameObject& parent, const GuildMatchRankings::MemberRow& row) {
            made.push_back(row);
            return &engine::GameObject::Create("Row", &parent);
        });
    // Positions are compared with the measured resting place, so the test does not depend on where
    // the layout puts the panel.
    const float rest = panel.Panel->transform().localPosition().x;
    // The panel's own tap control toggles it.
    ASSERT_TRUE(panel.UIItem);
    ASSERT_TRUE(panel.UIItem->Click());
    EXPECT_TRUE(panel.isOpen());
    // The loading sign stays up from opening until the first reply has been handled.
    EXPECT_TRUE(panel.Loading->activeSelf());
    AdvanceSeconds(0.5);
    // Opening slides the panel 4.7 units to the left, and half a second is enough for the slide to
    // end.
    EXPECT_NEAR(panel.Panel->transform().localPosition().x, rest - 4.7f, 1e-3);
    // Rows of rank 0 are left out; a list of only such rows is not empty.
    GetRankingsResponse reply(VyxCore::Data::JSONObject::FromText(
        R"({"result":true,"rankings":{"name":"Raiders","note":"Live","data":[{"rank":0,"user_id":91,"name":"Z"}]}})", false));
    panel.OnRankingsUpdate(reply);
    EXPECT_FALSE(panel.Loading->activeSelf());
    // The empty message follows the length of the reply's list, here one entry, and not the number
    // of rows drawn, here none.
    EXPECT_FALSE(panel.NoEntriesMessage->activeSelf());
    EXPECT_EQ(panel.rowCount(), 0u);
    EXPECT_EQ(panel.GuildNameText->text(), "Raiders");
    GetRankingsResponse rows(VyxCore::Data::JSONObject::FromText(
        R"({"result":true,"rankings":{"data":[{"rank":1,"user_id":7,"name":"Me"},{"rank":0,"user_id":9},{"rank":2,"user_id":90,"name":"Ost"}]}})",
        false));
    panel.OnRankingsUpdate(rows);
    EXPECT_EQ(panel.rowCount(), 2u);
    // `made` is not cleared between the replies, so a size of 2 also shows that the rank 0 entry
    // of the first reply never reached the maker. In the second reply user 9 is dropped and users
    // 7 and 90 remain.
    ASSERT_EQ(made.size(), 2u);
    for (const auto& row : made) {
        // The template is a C string, so its text is compared and not its address.
        EXPECT_STREQ(row.rowTemplate, "Prefabs/Arena/LeaderboardEntry");
        EXPECT_TRUE(row.opponent);
        EXPECT_EQ(row.isPlayer, row.row && row.row->UserId == PlayerIdentity::UserID());
    }
    // With 0.8 for each of the two rows the length has to pass 1.6, so a scroller that counted a
    // single row would fail.
    EXPECT_GT(panel.MemberListScroller->contentLength(), 0.8f * 2) << "the scroller spans both rows";
    // From here on no maker refers to this test's local list.
    GuildMatchRankings::SetRowMaker({});
    panel.Toggle();
    EXPECT_FALSE(panel.isOpen());
    AdvanceSeconds(0.5);
    EXPECT_NEAR(panel.Panel->transform().localPosition().x, rest, 1e-3);
}

// Drives the intro only through broadcast actions, told apart by their "name" entry: one opens it,
// one moves it on a step, one hides it.
TEST_F(GuildSiegePopupsTest, IntroAdvancesAndHidesOnTutorialActions) {
    Open();
    Quobbly::Data::TutorialAction show;
    show.Entries["name"] = "showSiegeIntro";
    Messenger::Broadcast<Quobbly::Data::TutorialAction>("TUTORIAL_ACTION", show);
    StepFrames(30);
    auto* intro = engine::GameObject::FindObjectOfType<GuildSiegeIntroPopup>();
    ASSERT_NE(intro, nullptr);
    EXPECT_TRUE(intro->IsVisible());
    const float start = intro->StepScroller->transform().localPosition().x;
    // The unknown name in the middle must be ignored, so three broadcasts make two steps. The wait
    // after each lets the scroller arrive before the next one.
    for (const char* name : {"advanceSiegeIntro", "somethingElse", "advanceSiegeIntro"}) {
        Quobbly::Data::TutorialAction action;
        action.Entries["name"] = name;
        Messenger::Broadcast<Quobbly::Data::TutorialAction>("TUTORIAL_ACTION", action);
        AdvanceSeconds(0.4);
    }
    EXPECT_EQ(intro->stepsAdvanced(), 2);
    // Two steps move the scroller 10 units to the left in all, 5 for each.
    EXPECT_NEAR(intro->StepScroller->transform().localPosition().x, start - 10.0f, 1e-3);
    Quobbly::Data::TutorialAction hide;
    hide.Entries["name"] = "hideSiegeIntro";
    Messenger::Broadcast<Quobbly::Data::TutorialAction>("TUTORIAL_ACTION", hide);
    StepFrames(60);
    // Searches again instead of using `intro`, which may be gone after hiding. The check holds
    // both when no popup is left and when a hidden one is still there.
    for (auto* open : engine::GameObject::FindObjectsOfType<GuildSiegeIntroPopup>(true)) EXPECT_FALSE(open->IsVisible());
}

}  // namespace
}  // namespace guildtest
