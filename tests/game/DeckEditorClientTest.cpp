// The deck editor in the running client over the fixture server: when a save goes out and when
// not, the leave sequence's refusals, clearing, the counts and their colour, the auto-deck switch,
// switching decks, the editor opened as a popup, the tutorial rules for touch and the redirect,
// and bad deck data that is refused without a crash.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "DeckScreenFixture.h"
#include "WidgetRects.h"
#include "cardviews/SwapDeckButton.h"
#include "collection/DeckSelectPopup.h"
#include "engine/Log.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "fixture/FixtureReply.h"
#include "responses/CardResponses.h"
#include "state/PlayerManager.h"
#include "ui/EditDeckPopup.h"
#include "ui/home/HomeSceneNeighbours.h"

namespace {

// The tests build on the fixture's first deck: units 1, 3 and 4 under leader 1005, with 3 to 4
// cards allowed. Unit 2 starts in the library and is the usual card to move in.
class DeckEditorClient : public DeckScreenClient {
  protected:
    // Back to home through the leave sequence, answering yes to a question when one comes.
    void LeaveToHome() {
        // The question is answered inside the wait's condition, because it may come some frames
        // after the back press or not at all. A failed ASSERT leaves only this helper, so callers
        // wrap it in ASSERT_NO_FATAL_FAILURE.
        engine::Input::State().PressBack();
        ASSERT_TRUE(RunUntil([this] {
            if (ConfirmPopup* confirm = FindConfirm()) confirm->OnYes();
            return Managers::Screen()->CurrentScreen() == TScreen::Home && !Managers::Screen()->IsLoading();
        }));
    }
    // The editor opened as a popup by a swap-deck button on the home screen.
    DeckEditorPopup* OpenAsPopup() {
        // Builds the button by hand, with a size and a raycast target so that it can be clicked,
        // and runs one frame after adding SwapDeckButton before the click. Returns null if the
        // click is not taken.
        engine::GameObject& object = engine::GameObject::Create("SwapDeck");
        auto& button = object.AddComponent<engine::Button>();
        button.SetSize({100, 60});
        button.SetRaycastTarget(true);
        object.AddComponent<SwapDeckButton>();
        Engine().Step();
        if (!button.Click()) return nullptr;
        DeckEditorPopup* editor = nullptr;
        // Being visible is not enough: the editor must also report SetUp() before a test moves
        // cards in it.
        RunUntil([&] {
            editor = engine::GameObject::FindObjectOfType<DeckEditorPopup>();
            return editor && editor->State == Popup::TState::Visible && editor->SetUp();
        });
        return editor;
    }
    // Counts every save since the server started, so a test that loops over cases has to compare
    // with the count taken before.
    std::size_t Saves() const { return server_->RequestsFor("setDeckUnits").size(); }
};

TEST_F(DeckEditorClient, SaveGoesOutOnlyAfterAChange_WithTheDecksFields) {
    // With no units given, no save is expected; otherwise the text is the exact list the save must
    // carry.
    struct Case {
        const char* name;
        std::function<void(DeckEditorPopup&)> act;
        std::optional<std::string> units;
    };
    // The cases run in turn on the same client, so each starts from the deck the last one left.
    // Moving unit 2 in and out ends at [1,3,4] again and is still saved: a move marks the deck as
    // changed even if the cards end up the same. The last case leaves two cards, below the minimum
    // of 3, so leaving asks first and LeaveToHome says yes.
    const Case cases[] = {
        {"nothing changed", [](DeckEditorPopup&) {}, std::nullopt},
        {"a card in and back out", [this](DeckEditorPopup& e) {
             ASSERT_TRUE(e.MoveToDeck(UnitIndex(2)));
             ASSERT_TRUE(Landed());
             ASSERT_TRUE(e.MoveToLibrary(UnitIndex(2)));
             ASSERT_TRUE(Landed());
         }, "[1,3,4]"},
        {"a card out", [this](DeckEditorPopup& e) {
             ASSERT_TRUE(e.MoveToLibrary(UnitIndex(3)));
             ASSERT_TRUE(Landed());
         }, "[1,4]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(OpenFromHome(nullptr, false));
        const std::size_t before = Saves();
        // An ASSERT that fails inside the lambda returns from the lambda only; this wrapper ends
        // the test as well.
        ASSERT_NO_FATAL_FAILURE(c.act(*Editor()));
        ASSERT_NO_FATAL_FAILURE(LeaveToHome());
        const auto sent = server_->RequestsFor("setDeckUnits");
        ASSERT_EQ(sent.size(), before + (c.units ? 1 : 0));
        if (c.units) {
            EXPECT_EQ(sent.back().FormValue("deck_id"), "1");
            EXPECT_EQ(sent.back().FormValue("commander_index"), "1005");
            EXPECT_EQ(sent.back().FormValue("units"), *c.units);
        }
    }
}

TEST_F(DeckEditorClient, LeaveSequence_RefusesOversize_AsksWithTheShortfall_ReportsDuplicates) {
    ASSERT_TRUE(OpenFromHome(nullptr, false));
    DeckManager* decks = Managers::Deck();
    // Oversized (server data only): refused with the size named, nothing sent, still on the screen.
    decks->MaxDeckCards = 2;
    // The deck holds three cards against a limit of 2, so the leave sequence must stop with a
    // message and not with a question.
    engine::Input::State().PressBack();
    ASSERT_TRUE(RunUntil([] { return MessageShown(); }));
    EXPECT_EQ(MessageText(), "Your deck can only have up to 2 cards.");
    CloseMessage();
    EXPECT_EQ(Managers::Screen()->CurrentScreen(), TScreen::EditDeck);
    decks->MaxDeckCards = 4;

    // Short: the question names the exact shortfall; refusing stays.
    decks->MinDeckCards = 10;
    // Three cards against a minimum of 10 are 7 short. The text is searched from the closing
    // bracket of the colour tag on, so the colour itself is not fixed here.
    engine::Input::State().PressBack();
    ASSERT_TRUE(RunUntil([] { return FindConfirm() != nullptr; }));
    EXPECT_NE(FindConfirm()->Message->text().find(">7</color> cards short"), std::string::npos)
        << FindConfirm()->Message->text();
    // Hiding the question without OnYes counts as a refusal, so the editor stays open.
    FindConfirm()->Hide();
    ASSERT_TRUE(RunUntil([] { return FindConfirm() == nullptr; }));
    EXPECT_EQ(Managers::Screen()->CurrentScreen(), TScreen::EditDeck);
    decks->MinDeckCards = 3;

    // A duplicated unit is reported and sent as it stands.
    std::vector<std::string> errors;
    // The sink writes into a local vector by reference, so it has to be removed before the test
    // ends.
    const int sink = engine::Log::AddSink([&errors](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
    ASSERT_TRUE(Editor()->MoveToDeck(UnitIndex(2)));
    ASSERT_TRUE(Landed());
    // Puts unit 1 in a second time directly in the deck's data, past the checks of MoveToDeck.
    // With unit 2 moved in before, the deck holds 1, 3, 4, 2, 1, which is five cards; the limit
    // goes up to 5 so that the oversize refusal does not stop the leave.
    decks->CurrentDeck()->cards.push_back(decks->CurrentDeck()->cards.front());
    decks->MaxDeckCards = 5;
    ASSERT_NO_FATAL_FAILURE(LeaveToHome());
    engine::Log::RemoveSink(sink);
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& line) {
        return line.find("Client is about to send duplicate Unit IDs 1 to the server") != std::string::npos;
    }));
    const auto sent = server_->RequestsFor("setDeckUnits");
    // One save in all, which also proves that neither of the two refused attempts sent anything.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].FormValue("units"), "[1,3,4,2,1]");
}

TEST_F(DeckEditorClient, Clearing_EmptiesTheDeck_KeepsTheLeader_CountsAndColourFollow) {
    ASSERT_TRUE(OpenFromHome(nullptr, false));
    DeckEditorPopup* editor = Editor();
    // Taken before clearing, so that the deck's three cards can be seen to return to the library.
    const int library = editor->LibraryScroller->Count();
    // A complete deck is white; the storage count is the collection against the capacity.
    EXPECT_EQ(editor->CountBackground->color(), DeckEditorPopup::ValidDeckColor);
    EXPECT_EQ(editor->StorageCountText->text(),
              std::to_string(Managers::Deck()->GetCardsInInventory().size()) + "/" +
                  std::to_string(Managers::Player()->MaxCards()));
    // This only asks; the cards go once the question is answered with yes.
    editor->ClearDeck();
    ASSERT_TRUE(RunUntil([] { return FindConfirm() != nullptr; }));
    EXPECT_EQ(FindConfirm()->Message->text(), "Are you sure you want to remove ALL cards from this deck?");
    FindConfirm()->OnYes();
    ASSERT_TRUE(RunUntil([editor] { return editor->DeckScroller->Count() == 0; }));
    EXPECT_TRUE(Managers::Deck()->CurrentDeckCards().empty());
    EXPECT_EQ(editor->DeckCardCountText->text(), "0");
    EXPECT_EQ(editor->LibraryScroller->Count(), library + 3);
    EXPECT_EQ(editor->LibraryCardCountText->text(), std::to_string(library + 3));
    // An emptied deck counts as new and as changed at the same time.
    EXPECT_TRUE(editor->IsNewDeck());
    EXPECT_TRUE(editor->HasUnsavedDeckChanges());
    // The leader is held apart from the deck's cards, so clearing must leave it in place.
    ASSERT_TRUE(Managers::Deck()->CurrentDeck()->commander);
    EXPECT_EQ(Managers::Deck()->CurrentDeck()->commander->CardID, 1005);
    // Short now: the count and the name turn red.
    EXPECT_EQ(editor->CountBackground->color(), DeckEditorPopup::InvalidDeckColor);
    EXPECT_EQ(editor->DeckNameTexts[0]->color(), DeckEditorPopup::InvalidDeckColor);
    EXPECT_EQ(editor->TotalComboText->text(), "0");

    // Cleared and oversized (server bounds only): the save holds it back and goes on.
    bool went = false;
    // Even an empty deck is larger than -1, which makes it oversized without any cards. The
    // callback must have run by the time SaveDeck returns, as no frame is stepped before the
    // check.
    Managers::Deck()->MaxDeckCards = -1;
    editor->SaveDeck(false, false, [&went] { went = true; });
    EXPECT_TRUE(went);
    EXPECT_EQ(Saves(), 0u);
    Managers::Deck()->MaxDeckCards = 4;
    // A refused save goes on too but keeps the deck marked changed.
    server_->SetReply("setDeckUnits", fixture::FixtureReply::Text(
                                          R"({"result":false,"message":"setDeckUnits","result_message":["No"]})"));
    // With a request under way the callback comes only with the reply, so here frames have to run.
    // The changed mark must survive the refusal, or the next save would have nothing to send.
    went = false;
    editor->SaveDeck(false, false, [&went] { went = true; });
    ASSERT_TRUE(RunUntil([&went] { return went; }));
    EXPECT_TRUE(editor->HasUnsavedDeckChanges());
    // Back to the fixture's own reply, so the same save now succeeds and clears the changed mark.
    server_->SetReply("setDeckUnits", fixture::FixtureReply::File());
    went = false;
    editor->SaveDeck(false, false, [&went] { went = true; });
    ASSERT_TRUE(RunUntil([&went] { return went; }));
    EXPECT_FALSE(editor->HasUnsavedDeckChanges());
    const auto sent = server_->RequestsFor("setDeckUnits");
    // Two requests, the refused one and the accepted one; the oversized attempt sent none.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].FormValue("units"), "[]");
}

TEST_F(DeckEditorClient, DragHandlers_DropTestAtTheDestination_FliesTheCardIn) {
    ASSERT_TRUE(OpenFromHome(nullptr, false));
    DeckEditorPopup* editor = Editor();
    CardView* dragged = nullptr;
    // Finds the view by its card's unit and not by its place in the list; a view can be without
    // card data, hence the null check.
    for (CardView* view : editor->LibraryScroller->CardViews())
        if (view->CardData() && view->CardData()->UnitIndex == UnitIndex(2)) dragged = view;
    ASSERT_NE(dragged, nullptr);
    const engine::Vector3 deck = editor->DeckScroller->transform().position();
    // The drop test goes by the card's world position against the list's area, so the test places
    // the card 0.05 beyond and then 0.05 within the upper edge and calls the drag handler itself.
    const float halfHeight = editor->DeckScroller->Size.y / 2;
    // Just outside the deck's area: refused, nothing changes.
    dragged->transform().SetPosition({deck.x, deck.y + halfHeight + 0.05f, deck.z});
    EXPECT_FALSE(editor->OnLibraryDragEnd(*editor->LibraryScroller, 0, *dragged));
    EXPECT_EQ(DeckUnits(), (std::vector<int>{1, 3, 4}));
    EXPECT_FALSE(editor->CardInFlight());
    // Just inside: taken, the flying card lands in the deck list with touch off meanwhile.
    dragged->transform().SetPosition({deck.x, deck.y + halfHeight - 0.05f, deck.z});
    EXPECT_TRUE(editor->OnLibraryDragEnd(*editor->LibraryScroller, 0, *dragged));
    // The deck's data changes at the drop, while the card is still flying; the list's count is
    // checked only after the landing.
    EXPECT_EQ(DeckUnits(), (std::vector<int>{1, 3, 4, 2}));
    EXPECT_TRUE(editor->CardInFlight());
    EXPECT_TRUE(editor->DraggedCard->gameObject().activeSelf());
    EXPECT_FALSE(Managers::Screen()->TouchEnabled());
    // Landing hides the flying card and gives touch back, so the state checked above must be
    // reversed below.
    ASSERT_TRUE(Landed());
    EXPECT_EQ(editor->DeckScroller->Count(), 4);
    EXPECT_FALSE(editor->DraggedCard->gameObject().activeSelf());
    EXPECT_TRUE(Managers::Screen()->TouchEnabled());
    EXPECT_EQ(editor->DeckCardCountText->text(), "4");
}

TEST_F(DeckEditorClient, AutoDeck_SendsTheSwitch_ShowsTheServersDeck_HidesClear_RefusesMoves) {
    ASSERT_TRUE(OpenFromHome(nullptr, false));
    DeckEditorPopup* editor = Editor();
    EXPECT_TRUE(editor->ClearDeckButton->activeSelf());
    // Turning the switch on sends the request. The list going from 3 to 4 cards is the sign that
    // the server's deck has arrived.
    editor->AutoDeckButton->SetIsOn(true);
    ASSERT_TRUE(RunUntil([editor] { return editor->DeckScroller->Count() == 4; }));
    const auto sent = server_->RequestsFor("setAutoDeck");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].FormValue("deck_id"), "1");
    EXPECT_EQ(sent[0].FormValue("value"), "1");
    EXPECT_FALSE(editor->ClearDeckButton->activeSelf());
    // The new cards came from the server, so they are no change of the player's to be saved.
    EXPECT_FALSE(editor->HasUnsavedDeckChanges());
    EXPECT_FALSE(editor->MoveToLibrary(UnitIndex(1)));
    ASSERT_TRUE(RunUntil([] { return MessageShown(); }));
    EXPECT_EQ(MessageText(), "Turn Auto Deck off to modify your deck.");
}

// The deck header's switch and buttons hold their captions, the switch's in either state.
TEST_F(DeckEditorClient, HeaderButtons_CaptionsInsideTheirButtons) {
    ASSERT_TRUE(OpenFromHome(nullptr, false));
    DeckEditorPopup* editor = Editor();
    // Compares the rectangle of the drawn text with that of the button's face. An empty caption
    // would fit anywhere, so it is ruled out first.
    const auto expectInside = [](const engine::GameObject& button) {
        SCOPED_TRACE(button.name());
        const auto* face = button.GetComponent<engine::SpriteView>();
        const engine::GameObject* caption = button.Find("Label");
        ASSERT_TRUE(face && caption);
        const engine::Label& label = *caption->GetComponent<engine::Label>();
        ASSERT_FALSE(label.text().empty());
        EXPECT_TRUE(widgetrects::Inside(widgetrects::Text(label), widgetrects::World(*face))) << label.text();
    };
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on);
        editor->AutoDeckButton->SetIsOn(on);
        // The condition is never true, so this simply runs frames up to the limit of 30 and lets
        // the switch settle before measuring.
        RunUntil([] { return false; }, 30);
        expectInside(editor->AutoDeckButton->gameObject());
    }
    expectInside(*editor->SwapDeckButton);
    expectInside(*editor->ClearDeckButton);
}

TEST_F(DeckEditorClient, SwitchingDecks_SendsSetActiveDeck_AndTheEditorRedraws) {
    ASSERT_TRUE(OpenFromHome(nullptr, false));
    DeckEditorPopup* editor = Editor();
    ASSERT_TRUE(editor->SwapDeckButton->activeSelf());
    // A change first: it is saved before the selection shows.
    ASSERT_TRUE(editor->MoveToDeck(UnitIndex(2)));
    ASSERT_TRUE(Landed());
    // Saves the pending move first and opens the selection afterwards, so once the popup is
    // visible the save must already have reached the server.
    editor->SwapDeck();
    ASSERT_TRUE(RunUntil([] { return Visible<DeckSelectPopup>() != nullptr; }));
    ASSERT_EQ(Saves(), 1u);
    EXPECT_EQ(server_->RequestsFor("setDeckUnits")[0].FormValue("units"), "[1,3,4,2]");
    EXPECT_FALSE(editor->HasUnsavedDeckChanges());
    DeckSelectPopup* select = Visible<DeckSelectPopup>();
    EXPECT_TRUE(select->IsEditable());
    EXPECT_EQ(select->TitleText->text(), "Deck Selection");
    // The second deck is short (1 card) and still accepted here.
    select->SelectDeck(2, true);
    // The new name in the header shows that the editor has redrawn; the request and the counts are
    // checked only then.
    ASSERT_TRUE(RunUntil([editor] { return editor->DeckNameTexts[0]->text() == "Second"; }));
    const auto sent = server_->RequestsFor("setActiveDeck");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].FormValue("deck_id"), "2");
    EXPECT_EQ(Managers::Deck()->CurrentDeckID(), 2);
    EXPECT_EQ(editor->DeckScroller->Count(), 1);
    // One card is below the minimum of 3, so the count turns red although the switch was accepted.
    EXPECT_EQ(editor->CountBackground->color(), DeckEditorPopup::InvalidDeckColor);
}

TEST_F(DeckEditorClient, AsAPopupFromTheSwapDeckButton_HidingSavesTheMove) {
    DeckEditorPopup* editor = OpenAsPopup();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->CloseButton->activeSelf());
    ASSERT_TRUE(editor->MoveToDeck(UnitIndex(2)));
    ASSERT_TRUE(Landed());
    // The popup is closed without the screen's leave sequence, so hiding it has to send the save
    // itself.
    editor->Hide();
    // Waits until the editor object is gone and not merely hidden, and looks at the requests after
    // that.
    ASSERT_TRUE(RunUntil([] { return engine::GameObject::FindObjectOfType<DeckEditorPopup>() == nullptr; }));
    const auto sent = server_->RequestsFor("setDeckUnits");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].FormValue("units"), "[1,3,4,2]");
}

TEST_F(DeckEditorClient, FullDeckAndBadUnits_RefusedWithAMessage_NothingChanges) {
    ASSERT_TRUE(OpenFromHome(nullptr, false));
    DeckEditorPopup* editor = Editor();
    // The fixture's deck of three takes one more card, then it is full.
    ASSERT_TRUE(editor->MoveToDeck(UnitIndex(2)));
    ASSERT_TRUE(Landed());
    // The first case needs the deck at 4 of 4 cards, which the move above brings about; the second
    // does not depend on the room left.
    const struct {
        const char* name;
        bool toDeck;
        int unit;
        const char* message;
    } cases[] = {
        {"full deck", true, 6, "Your deck can only have up to 4 cards."},
        {"unknown unit out", false, 99, "Failed to remove card from deck."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<int> before = DeckUnits();
        EXPECT_FALSE(c.toDeck ? editor->MoveToDeck(UnitIndex(c.unit)) : editor->MoveToLibrary(UnitIndex(c.unit)));
        ASSERT_TRUE(RunUntil([] { return MessageShown(); }));
        EXPECT_EQ(MessageText(), c.message);
        // Closed in each round, so that the next wait cannot be met by the message of the case
        // before.
        CloseMessage();
        EXPECT_EQ(DeckUnits(), before);
    }
    // An unknown unit into a deck with room.
    ASSERT_TRUE(editor->MoveToLibrary(UnitIndex(2)));
    ASSERT_TRUE(Landed());
    EXPECT_FALSE(editor->MoveToDeck(UnitIndex(99)));
    ASSERT_TRUE(RunUntil([] { return MessageShown(); }));
    EXPECT_EQ(MessageText(), "Failed to add card to deck.");
}

TEST_F(DeckEditorClient, UnknownCurrentDeck_FromTheServer_OpensEmptyAndLeavesWithoutSaving) {
    ASSERT_TRUE(OpenFromHome(nullptr, false));
    // A reply that names no held deck: the editor shows nothing and leaves without a request.
    server_->SetReply("setActiveDeck", fixture::FixtureReply::Text(
                                           R"({"result":true,"message":"setActiveDeck","result_message":[],)"
                                           R"("user_data":{"active_deck":77}})"));
    // Deck 2 is asked for but the reply names 77, and the client follows the reply. As no held
    // deck has that number, the list must become empty.
    Managers::Deck()->SetActiveDeck(2);
    ASSERT_TRUE(RunUntil([] { return Managers::Deck()->CurrentDeckID() == 77; }));
    ASSERT_TRUE(RunUntil([] { return Editor()->DeckScroller->Count() == 0; }));
    EXPECT_FALSE(Editor()->MoveToDeck(UnitIndex(2)));
    ASSERT_TRUE(RunUntil([] { return MessageShown(); }));
    CloseMessage();
    // The refused move must not count as a change, so leaving sends no save.
    ASSERT_NO_FATAL_FAILURE(LeaveToHome());
    EXPECT_EQ(Saves(), 0u);
}

TEST_F(DeckEditorClient, Tutorials_TouchStaysOffBefore501_RedirectBefore500_501CompletedAfter500) {
    engine::Lifetime owner;
    TutorialProgress tutorials;
    // Only the first part done: creating the editor completes the second part itself.
    tutorials.complete = {DeckEditorPopup::UPGRADE_TUTORIAL_1_ID};
    IHomeTutorial::SetCurrent(&tutorials, owner.Watch());
    {
        // The inner block ends with this editor destroyed, so that later lookups cannot find it in
        // place of the one on the deck screen.
        DeckEditorPopup* editor = OpenAsPopup();
        ASSERT_NE(editor, nullptr);
        // The second part first; then the opening's mythics check (the player holds mythic fragments)
        // completes the mythics tab's tutorial.
        EXPECT_EQ(tutorials.autoCompleted, (std::vector<int>{DeckEditorPopup::UPGRADE_TUTORIAL_2_ID,
                                                             DeckEditorPopup::MYTHICS_TAB_TUTORIAL_ID}));
        editor->Hide();
        ASSERT_TRUE(RunUntil([] { return engine::GameObject::FindObjectOfType<DeckEditorPopup>() == nullptr; }));
    }
    // Neither part done: the popup sends the player to the deck screen, where touch stays off.
    tutorials.complete.clear();
    // Emptied as well, so that the later check sees only what the redirect completes.
    tutorials.autoCompleted.clear();
    PopupManager* popups = Managers::Popup();
    // Opened through the popup manager like any popup, but it ends on the deck screen. The wait
    // includes OpeningDone, so touch is judged only after the opening has run its course.
    EditDeckPopup* popup = popups->Load<EditDeckPopup>();
    ASSERT_NE(popup, nullptr);
    popup->Init();
    popup->Show();
    ASSERT_TRUE(RunUntil([] {
        return Managers::Screen()->CurrentScreen() == TScreen::EditDeck && !Managers::Screen()->IsLoading() &&
               Screen() && Screen()->OpeningDone();
    }));
    EXPECT_TRUE(tutorials.autoCompleted.empty());
    EXPECT_FALSE(Editor()->TouchEnabled());
    // A direct request for touch must be held back too while the tutorial parts are open.
    Editor()->TouchEnabled(true);
    EXPECT_FALSE(Managers::Screen()->TouchEnabled());
    EXPECT_FALSE(DeckEditorPopup::AllTutorialsCompleted());
    // With these six marked complete the same call takes effect, which shows that the tutorials
    // alone held touch off.
    tutorials.complete = {500, 501, 550, 600, 640, 650};
    EXPECT_TRUE(DeckEditorPopup::AllTutorialsCompleted());
    Editor()->TouchEnabled(true);
    EXPECT_TRUE(Managers::Screen()->TouchEnabled());
}

}  // namespace
