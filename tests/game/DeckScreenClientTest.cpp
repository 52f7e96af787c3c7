// The deck screen in the running client after a real start-up, over the fixture server's decks:
// the panels' opening with touch held off, cards moved between the deck and the collection, the
// refusals that leave both lists as they were, and the back key's leave sequence that saves only
// a changed deck, asks before saving a short one, and stays when the server refuses the save.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DeckScreenFixture.h"
#include "collection/EditDeckScene.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Lifetime.h"
#include "fixture/FixtureReply.h"
#include "state/DeckManager.h"
#include "ui/ConfirmPopup.h"
#include "ui/MessagePopup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/home/HomeSceneController.h"

namespace {

// Plays the deck screen through the editor's own calls and the back key, then compares the lists,
// the current screen and the requests the server received. Each test enters through OpenFromHome,
// which by default raises the minimum deck size to 25, so leaving asks a question even when
// nothing was edited. After a successful move a test waits for Landed() before it goes on.
// LeaveConfirmingShortDeck answers yes, and only then can a save be sent.
TEST_F(DeckScreenClient, Opening_ShowsDeckAndCollection_PanelsSettleAfterOvershoot_TouchOffUntilReady) {
    bool touchEarly = false;
    ASSERT_TRUE(OpenFromHome(&touchEarly));
    EditDeckSceneController* screen = Screen();
    EXPECT_FALSE(touchEarly);
    EXPECT_TRUE(screen->TouchEnabled());
    // The template's places: the moves are -4.5 then +0.5 from 4 units off.
    EXPECT_NEAR(screen->DeckPanel->transform().localPosition().y, 2.0f, 1e-4f);
    // The moves cancel the starting offset, 4 - 4.5 + 0.5 = 0, so a panel ends on its template
    // place; the tolerance absorbs rounding from the added steps.
    EXPECT_NEAR(screen->LibraryPanel->transform().localPosition().y, -2.2f, 1e-4f);
    const DeckManager* decks = Managers::Deck();
    EXPECT_EQ(screen->DeckScroller->Count(), static_cast<int>(decks->CurrentDeckCards().size()));
    // The collection outside the deck, then the upgrade boosts.
    EXPECT_EQ(screen->LibraryScroller->Count(),
              static_cast<int>(decks->GetCardsNotInDeck(0).size() + decks->GetUpgradeBoostsInInventory().size()));
    // Keeps the comparison above from passing on two empty lists.
    EXPECT_GT(screen->LibraryScroller->Count(), 0);
    EXPECT_EQ(Editor()->DeckNameTexts[0]->text(), "Main");
    EXPECT_EQ(Editor()->DeckCardCountText->text(), std::to_string(screen->DeckScroller->Count()));
}

TEST_F(DeckScreenClient, MovedCards_SentInOneSetDeckUnits_AfterTheShortDeckQuestion_ThenHome) {
    ASSERT_TRUE(OpenFromHome());
    EditDeckSceneController* screen = Screen();
    const int deckBefore = screen->DeckScroller->Count();
    // Unit 2 lies in the collection, unit 4 in the deck.
    ASSERT_TRUE(Editor()->MoveToDeck(UnitIndex(2)));
    ASSERT_TRUE(Landed());
    ASSERT_TRUE(Editor()->MoveToLibrary(UnitIndex(4)));
    ASSERT_TRUE(Landed());
    EXPECT_EQ(screen->DeckScroller->Count(), deckBefore);
    EXPECT_TRUE(Editor()->HasUnsavedDeckChanges());
    // A fatal assertion inside the helper only leaves the helper; this wrapper makes it end the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(LeaveConfirmingShortDeck());
    ASSERT_TRUE(AtHome());
    const auto sent = server_->RequestsFor("setDeckUnits");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].FormValue("deck_id"), "1");
    EXPECT_EQ(sent[0].FormValue("commander_index"), "1005");
    // The deck starts as 1, 3, 4. Adding 2 puts it at the end, and taking out 4 closes the gap,
    // which gives 1, 3, 2.
    EXPECT_EQ(sent[0].FormValue("units"), "[1,3,2]");
}

TEST_F(DeckScreenClient, UnchangedDeck_LeavesWithoutSaving_AndRefusingTheQuestionStays) {
    ASSERT_TRUE(OpenFromHome());
    engine::Input::State().PressBack();
    ASSERT_TRUE(RunUntil([] { return FindConfirm() != nullptr; }));
    // Hiding the question without OnYes is the refusal.
    FindConfirm()->Hide();
    ASSERT_TRUE(RunUntil([] { return FindConfirm() == nullptr; }));
    // Gives a departure that was wrongly started some frames to show before the screen is checked.
    for (int i = 0; i < 10; ++i) Engine().Step();
    EXPECT_EQ(Managers::Screen()->CurrentScreen(), TScreen::EditDeck);
    ASSERT_NO_FATAL_FAILURE(LeaveConfirmingShortDeck());
    ASSERT_TRUE(AtHome());
    EXPECT_TRUE(server_->RequestsFor("setDeckUnits").empty());
}

TEST_F(DeckScreenClient, RefusedSave_KeepsTheEditsAndStaysWithTouchBack) {
    ASSERT_TRUE(OpenFromHome());
    server_->SetReply("setDeckUnits", fixture::FixtureReply::Text(
                                          R"({"result":false,"message":"setDeckUnits","result_message":["No"]})"));
    ASSERT_TRUE(Editor()->MoveToDeck(UnitIndex(2)));
    ASSERT_TRUE(Landed());
    ASSERT_NO_FATAL_FAILURE(LeaveConfirmingShortDeck());
    // The request alone would be too early, as the reply may still be on its way; touch coming
    // back marks the end of the failed save.
    ASSERT_TRUE(RunUntil([this] { return server_->RequestsFor("setDeckUnits").size() == 1 && Screen()->TouchEnabled(); }));
    for (int i = 0; i < 10; ++i) Engine().Step();
    EXPECT_EQ(Managers::Screen()->CurrentScreen(), TScreen::EditDeck);
    EXPECT_TRUE(Editor()->HasUnsavedDeckChanges());
    EXPECT_EQ(DeckUnits(), (std::vector<int>{1, 3, 4, 2}));
}

TEST_F(DeckScreenClient, Refusals_LeaveBothListsAsTheyWere_WithAMessage) {
    ASSERT_TRUE(OpenFromHome());
    EditDeckSceneController* screen = Screen();
    DeckManager* decks = Managers::Deck();
    struct Case {
        const char* name;
        bool toDeck;
        int unit;
        bool autoDeck;
        bool full;
    };
    // Each row has one reason for refusal. Both settings are written anew for every row, so an
    // earlier row's auto deck or limit does not carry over.
    const Case cases[] = {
        {"auto deck, into the deck", true, 2, true, false},
        {"auto deck, out of the deck", false, 4, true, false},
        {"full deck", true, 2, false, true},
        {"a leader", true, 5, false, false},
        {"a card outside the deck", false, 2, false, false},
    };
    const int maxCards = decks->MaxDeckCards;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        decks->CurrentDeck()->AutoDeck = c.autoDeck;
        // Lowering the limit to the present count makes the deck full without adding cards.
        decks->MaxDeckCards = c.full ? screen->DeckScroller->Count() : maxCards;
        const std::vector<int> before = DeckUnits();
        const int libraryBefore = screen->LibraryScroller->Count();
        const bool moved = c.toDeck ? Editor()->MoveToDeck(UnitIndex(c.unit))
                                    : Editor()->MoveToLibrary(UnitIndex(c.unit));
        EXPECT_FALSE(moved);
        EXPECT_EQ(DeckUnits(), before);
        EXPECT_EQ(screen->LibraryScroller->Count(), libraryBefore);
        EXPECT_FALSE(Editor()->HasUnsavedDeckChanges());
        EXPECT_TRUE(RunUntil([] { return MessageShown(); }));
        Managers::Popup()->HideTopPopup();
        // The message must be gone before the next row, or that row's wait would be met by the old
        // popup.
        EXPECT_TRUE(RunUntil([] { return !MessageShown(); }));
    }
    decks->CurrentDeck()->AutoDeck = false;
    decks->MaxDeckCards = maxCards;
}

TEST_F(DeckScreenClient, DropTest_AtTheDestinationsBounds) {
    ASSERT_TRUE(OpenFromHome());
    const CardScrollerViewNew& deck = *Screen()->DeckScroller;
    const engine::Vector3 centre = deck.transform().position();
    const float halfW = deck.Size.x / 2, halfH = deck.Size.y / 2;
    // The offsets lie 0.01 to either side of the edge. The inside points are two opposite corners,
    // testing both axes at once; the outside points cross one edge each, right and bottom, so a
    // single axis is enough to miss.
    const struct {
        float dx, dy;
        bool over;
    } cases[] = {{0, 0, true}, {halfW - 0.01f, halfH - 0.01f, true}, {-halfW + 0.01f, -halfH + 0.01f, true}, {halfW + 0.01f, 0, false},
                 {0, -halfH - 0.01f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        EXPECT_EQ(DeckEditorPopup::IsOver(deck, {centre.x + c.dx, centre.y + c.dy, centre.z}), c.over);
    }
}

}  // namespace
