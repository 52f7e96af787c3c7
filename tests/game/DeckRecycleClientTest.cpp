// The deck editor's recycle tab in the running client over the fixture server: the checks that
// keep a card out of the bin (each at its boundary, in their order), the used-in-decks question,
// recycle-all by rarity with its confirmations, the bin going back on the deck tab, the
// recycling with its counters, events and reward popup, and a refused recycling.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "DeckScreenFixture.h"
#include "engine/Lifetime.h"
#include "engine/Transform.h"
#include "engine/UiLabel.h"
#include "rewards/RewardPopup.h"
#include "state/PlayerManager.h"
#include "ui/CallToActionPopup.h"

namespace {

// Drives a running client through the recycle tab and reads the outcome from the editor, the deck
// manager and the requests the fixture server has recorded. A single card goes into the bin
// through MoveToBin, and Landed() is awaited before the bin is read, because the card spends some
// frames in flight. Consuming the bin also runs over several frames and has ended once Consuming()
// is false. DeckRecycleClient boots in SetUp, while a DeckRecycleChecks test must call BootWith
// itself before opening the tab. In expected bins and requests, 22 is kRare and 23 is kEpic.
constexpr UnitIndex kStarter = UnitIndex::FromRaw(21);    // common, reserved
constexpr UnitIndex kRare = UnitIndex::FromRaw(22);       // in no deck, value 10
constexpr UnitIndex kEpic = UnitIndex::FromRaw(23);       // in no deck, value 30
constexpr UnitIndex kBoost = UnitIndex::FromRaw(6);
constexpr UnitIndex kDeckCard = UnitIndex::FromRaw(3);    // in the first deck

class DeckRecycleClient : public DeckScreenClient {
  protected:
    // Passing false keeps MinDeckCards as the start-up set it, instead of raising it to the
    // short-deck minimum. Returns null when the screen was not reached, so callers assert on the
    // result; a timeout while waiting for touch records a failure but still returns the editor.
    DeckEditorPopup* OpenRecycleTab() {
        if (!OpenFromHome(nullptr, false)) return nullptr;
        DeckEditorPopup* editor = Editor();
        editor->OnUpperTabChange(DeckEditorPopup::RECYCLE_TAB);
        EXPECT_TRUE(RunUntil([editor] { return editor->TouchEnabled() && !Managers::Screen()->IsLoading(); }));
        return editor;
    }
    static bool InLibrary(UnitIndex unit) {
        for (const auto& record : Editor()->LibraryScroller->GetAllCardsData())
            if (record && record->UnitIndex == unit) return true;
        return false;
    }
    // Raw values in bin order, so a comparison with literals checks the order of the cards as well
    // as their presence.
    static std::vector<int> Bin() {
        std::vector<int> units;
        for (UnitIndex unit : Editor()->RecycleBin()) units.push_back(unit.RawValue());
        return units;
    }
    // The message shown, closed again; empty when none shows.
    std::string TakeMessage() {
        // A popup raised by the call just made gets two frames to become visible. Closing it
        // afterwards keeps its text from being read again by the next check.
        engine().StepFrames(2);
        const std::string text = MessageText();
        if (!text.empty()) CloseMessage();
        return text;
    }
    engine::Engine& engine() { return Engine(); }
    template <class T>
    T* WaitFor() {
        T* found = nullptr;
        // The predicate stores what it finds, so the popup is still at hand when the wait ends. On
        // a timeout the result is null and no failure is recorded here; the caller has to assert.
        RunUntil([&found] { return (found = Visible<T>()) != nullptr; });
        return found;
    }
};

TEST_F(DeckRecycleClient, PulsesFollowTheCreditedValue) {
    // The pairs sit on both sides of each step: 10 still gives one pulse and 11 gives two, 30 and
    // 31 part two from three, 50 and 51 part three from four.
    const std::pair<int, int> cases[] = {{0, 1}, {10, 1}, {11, 2}, {12, 2}, {30, 2}, {31, 3}, {50, 3}, {51, 4}};
    for (const auto& [credited, pulses] : cases) {
        SCOPED_TRACE(credited);
        EXPECT_EQ(DeckEditorPopup::PulseCount(credited), pulses);
    }
}

class DeckRecycleChecks : public DeckRecycleClient {
  protected:
    // Set in the constructor because GoogleTest runs it before SetUp, which reads the flag. The
    // client then stays unbooted until BootWith has put its changed init reply on the server.
    DeckRecycleChecks() { bootInSetUp_ = false; }
};

TEST_F(DeckRecycleChecks, EachCheckAtItsBoundary_TheFirstFailingOneSpeaks) {
    // 85 salvage held; the cap lets exactly one epic (30) through with an empty bin.
    BootWith([](nlohmann::ordered_json& init) { init["user_data"]["caps"]["max_salvage"] = 115; });
    DeckEditorPopup* editor = OpenRecycleTab();
    ASSERT_NE(editor, nullptr);
    DeckManager* decks = Managers::Deck();
    // The arithmetic in the case names rests on these two figures, so the test stops here if the
    // fixture's inventory or salvage differs.
    ASSERT_EQ(decks->GetCardsInInventory().size(), 7u);
    ASSERT_EQ(editor->TotalSalvagePoints(), 85);
    // A mythic is never owned here: the checks take any card.
    InventoryCard mythic;
    mythic.UnitId = 10501;
    mythic.Level = 1;
    mythic.UnitIndex = UnitIndex::FromRaw(99);
    // The mythic comes from the local object: index 99 is not in the inventory, so there would be
    // no card to dereference in the deck manager's answer.
    const auto card = [&](UnitIndex unit) { return unit == mythic.UnitIndex ? mythic : *decks->GetCard(unit); };
    const auto check = [&](UnitIndex unit) { return editor->CheckRecycleEligibilityForData(card(unit), true, true); };
    // The same text is expected with MinDeckCards at 6 and at 7; the 3 in it does not follow the
    // value set by the cases.
    const std::string tooFew = "Recycling this card will leave less than 3 cards in your inventory.";
    struct Case {
        const char* name;
        int minDeckCards;
        UnitIndex unit;
        bool eligible;
        std::string message;
    };
    // The count check compares inventory - bin - 1 with MinDeckCards. Rows meant for a later check
    // use 3, which 7 - 0 - 1 = 6 clears easily. The mythic appears twice: at 7 the count speaks,
    // at 3 its own refusal does, which fixes the order of the two.
    const Case empty[] = {
        {"7 - 0 - 1 = 6 is not below 6", 6, kRare, true, ""},
        {"6 is below 7", 7, kRare, false, tooFew},
        {"too few speaks before mythic", 7, mythic.UnitIndex, false, tooFew},
        {"mythic", 3, mythic.UnitIndex, false, "You can't recycle Mythic Cards. Are you insane?"},
        {"starter below the level", 3, kStarter, false, "Reach level 13 to recycle starter cards."},
        {"85 + 0 + 30 = 115 is not above the cap", 3, kEpic, true, ""},
    };
    for (const Case& c : empty) {
        SCOPED_TRACE(c.name);
        decks->MinDeckCards = c.minDeckCards;
        EXPECT_EQ(check(c.unit), c.eligible);
        // Eligible rows expect an empty string, so a check that passes but still raises a message
        // fails too.
        EXPECT_EQ(TakeMessage(), c.message);
    }
    decks->MinDeckCards = 3;
    ASSERT_TRUE(editor->MoveToBin(kRare));
    ASSERT_TRUE(Landed());
    ASSERT_EQ(Bin(), std::vector<int>{22});
    EXPECT_FALSE(InLibrary(kRare));
    // The bin now holds one card worth 10, and both numbers enter the checks. In the first row the
    // starter's own refusal is the proof that the count check let 5 against 5 through.
    const Case filled[] = {
        {"the bin counts: 7 - 1 - 1 = 5 is not below 5", 5, kStarter, false,
         "Reach level 13 to recycle starter cards."},
        {"5 is below 6", 6, kEpic, false, tooFew},
        {"85 + 10 + 30 is above the cap", 3, kEpic, false,
         "Recycling this card would put you over the 115 power limit."},
    };
    for (const Case& c : filled) {
        SCOPED_TRACE(c.name);
        decks->MinDeckCards = c.minDeckCards;
        EXPECT_EQ(check(c.unit), c.eligible);
        EXPECT_EQ(TakeMessage(), c.message);
    }
    decks->MinDeckCards = 3;
    // An upgrade made in the editor lowers its count: the same card now passes.
    Messenger::Broadcast<int>("DEDUCT_SALVAGE_POINTS_FOR_CARD_UPGRADE", 10);
    // The deduction of 10 leaves 75 held, and 75 + 10 + 30 = 115 is exactly the cap.
    EXPECT_TRUE(check(kEpic));
    EXPECT_EQ(TakeMessage(), "");
    // Without the cap check the cap never refuses.
    Messenger::Broadcast<int>("DEDUCT_SALVAGE_POINTS_FOR_CARD_UPGRADE", -10);
    // The broadcast of -10 brings the held salvage back to 85, so 85 + 10 + 30 = 125 would exceed
    // 115; only the false in the last argument lets the epic pass.
    EXPECT_TRUE(editor->CheckRecycleEligibilityForData(card(kEpic), true, false));
}

TEST_F(DeckRecycleChecks, StarterCardsPassFromTheConfiguredLevel) {
    BootWith([](nlohmann::ordered_json& init) {
        // With the unchanged setting this same card is refused with a message naming level 13.
        // Lowering the level by one is enough to let it pass, so the two tests enclose the limit.
        init["config_data"]["restrict_salvaging_starting_cards_level"] = 12;
    });
    DeckEditorPopup* editor = OpenRecycleTab();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->CheckRecycleEligibilityForData(*Managers::Deck()->GetCard(kStarter), true, true));
    EXPECT_EQ(TakeMessage(), "");
}

TEST_F(DeckRecycleChecks, ACardInTwoDecksAsksFirst_AndLeavesBothWhenRecycled) {
    BootWith([](nlohmann::ordered_json& init) {
        const nlohmann::ordered_json unit = {{"unit_id", 102}, {"unit_index", 22}, {"level", 1}};
        // Goes into every deck of the init reply; the count of 2 asserted below confirms that the
        // fixture has two of them.
        for (auto& deck : init["user_decks"]) deck["units"].push_back(unit);
    });
    DeckEditorPopup* editor = OpenRecycleTab();
    ASSERT_NE(editor, nullptr);
    DeckManager* decks = Managers::Deck();
    ASSERT_EQ(decks->GetNumberOfDecksContainingCard(kRare), 2);
    // The recycle tab's collection lists the deck's cards too.
    EXPECT_TRUE(InLibrary(kRare));
    EXPECT_TRUE(InLibrary(kDeckCard));

    // False here means that nothing has moved yet, not that the card is refused for good: the move
    // waits for the answer, and OnYes carries it out.
    EXPECT_FALSE(editor->MoveToBin(kRare));
    ConfirmPopup* confirm = WaitFor<ConfirmPopup>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->Message->text(),
              "This card is used in <color=#FFED00>2</color> decks. Do you still want to recycle it?");
    EXPECT_TRUE(Bin().empty());
    confirm->OnYes();
    ASSERT_TRUE(Landed());
    ASSERT_EQ(Bin(), std::vector<int>{22});
    EXPECT_FALSE(InLibrary(kRare));
    // Still in its decks until the bin is consumed.
    EXPECT_EQ(decks->GetNumberOfDecksContainingCard(kRare), 2);
    ASSERT_TRUE(editor->MoveToBin(kEpic));
    ASSERT_TRUE(Landed());

    engine::Lifetime watcher;
    std::vector<int> credited;
    std::vector<bool> foilResets;
    // The listeners are in place before ConsumeCards so that no broadcast is missed. Collecting
    // the values in lists also shows up an event sent twice.
    Messenger::AddListener<int>("ADD_SALVAGE_POINTS_FOR_RECYCLE", watcher.Watch(),
                                [&credited](int value) { credited.push_back(value); });
    Messenger::AddListener<bool>("FOIL_INVENTORY_UPDATED", watcher.Watch(),
                                 [&foilResets](bool reset) { foilResets.push_back(reset); });
    editor->ConsumeCards();
    ASSERT_TRUE(RunUntil([&] { return !editor->Consuming(); }));
    const auto sent = server_->RequestsFor("salvageUnitList");
    ASSERT_EQ(sent.size(), 1u);
    // One request carries the whole bin, in the order in which the cards were put there.
    EXPECT_EQ(sent[0].FormValue("units"), "[22,23]");
    // A single event with the sum 10 + 30 = 40, not one per card; the total then goes from 85 to
    // 125.
    EXPECT_EQ(credited, std::vector<int>{40});
    EXPECT_EQ(foilResets, std::vector<bool>{false});
    EXPECT_EQ(editor->TotalSalvagePoints(), 125);
    EXPECT_TRUE(Bin().empty());
    EXPECT_EQ(decks->GetNumberOfDecksContainingCard(kRare), 0);
    EXPECT_FALSE(decks->GetCard(kRare).has_value());
    EXPECT_TRUE(editor->HasUnsavedDeckChanges());
    EXPECT_EQ(editor->RecycleCardCountText->text(), "0");
    EXPECT_TRUE(editor->EmptyRecycleBinMessage->activeSelf());
    // The reply carried an item and a foil: the reward popup shows them.
    RewardPopup* reward = WaitFor<RewardPopup>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->DefaultTitle(), "Recycle Result");
    // Touch may still be held off while a popup is up, so either state is accepted.
    EXPECT_TRUE(editor->TouchEnabled() || Managers::Popup()->visiblePopups().size() > 0);
}

TEST_F(DeckRecycleClient, TheDeckTabTakesTheBinBack_NothingIsSent) {
    DeckEditorPopup* editor = OpenRecycleTab();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->DeckScroller && !editor->DeckScroller->gameObject().activeInHierarchy());
    ASSERT_TRUE(editor->RecycleContents->activeInHierarchy());
    EXPECT_TRUE(editor->BuyBackTab->activeSelf());
    ASSERT_TRUE(editor->MoveToBin(kEpic));
    ASSERT_TRUE(Landed());
    EXPECT_EQ(editor->RecycleCardCountText->text(), "1");
    EXPECT_FALSE(editor->EmptyRecycleBinMessage->activeSelf());
    // The way back is tried for a single card first; the epic then returns to the bin so that the
    // tab change below has something to give back.
    ASSERT_TRUE(editor->MoveFromBin(kEpic));
    ASSERT_TRUE(Landed());
    EXPECT_TRUE(Bin().empty());
    EXPECT_TRUE(InLibrary(kEpic));
    ASSERT_TRUE(editor->MoveToBin(kEpic));
    ASSERT_TRUE(Landed());

    editor->OnUpperTabChange(DeckEditorPopup::DECK_TAB);
    // Read without waiting for Landed(): the tab change empties the bin within the call.
    EXPECT_TRUE(Bin().empty());
    EXPECT_TRUE(InLibrary(kEpic));
    // The deck tab's collection again leaves out the deck's cards.
    EXPECT_FALSE(InLibrary(kDeckCard));
    EXPECT_TRUE(editor->DeckScroller->gameObject().activeInHierarchy());
    EXPECT_FALSE(editor->RecycleContents->activeInHierarchy());
    EXPECT_FALSE(editor->BuyBackTab->activeSelf());
    // A request sent by mistake gets a few frames to reach the server before its absence is
    // checked.
    engine().StepFrames(5);
    EXPECT_TRUE(server_->RequestsFor("salvageUnitList").empty());
}

TEST_F(DeckRecycleClient, RecycleAllStopsAtARefusal_SpeakingOnlyForAnEmptyBin_ConfirmingEpics) {
    DeckEditorPopup* editor = OpenRecycleTab();
    ASSERT_NE(editor, nullptr);
    // In no deck: a starter card and the boost (common), a rare, an epic.
    EXPECT_EQ(editor->CommonSalvageTexts[0]->text(), "2");
    EXPECT_EQ(editor->RareSalvageTexts[0]->text(), "1");
    EXPECT_EQ(editor->EpicSalvageTexts[0]->text(), "1");
    EXPECT_EQ(editor->LegendarySalvageTexts[0]->text(), "0");
    // The only common card besides the boost is a starter card: refused, and said so.
    editor->RecycleAllCommonCards();
    EXPECT_EQ(TakeMessage(), "Reach level 13 to recycle starter cards.");
    EXPECT_TRUE(Bin().empty());
    editor->RecycleAllRareCards();
    EXPECT_EQ(Bin(), std::vector<int>{22});
    // Cards in the bin no longer count towards the number on the button.
    EXPECT_EQ(editor->RareSalvageTexts[0]->text(), "0");
    // The starter is refused as before, but the rare is already in the bin, so no message appears.
    // The boost stays out as well.
    editor->RecycleAllCommonCards();
    EXPECT_EQ(TakeMessage(), "");
    EXPECT_EQ(Bin(), std::vector<int>{22});

    // Epics ask first; the bin fills once the question has gone.
    editor->RecycleAllEpicCards();
    CallToActionPopup* ask = WaitFor<CallToActionPopup>();
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->Title->text(), "Recycle All Epics?");
    EXPECT_EQ(ask->Message->text(), "Are you sure you want to recycle ALL your Epic cards?");
    ask->OnAction();
    ASSERT_TRUE(RunUntil([] { return Visible<CallToActionPopup>() == nullptr; }));
    // The outer parentheses keep the preprocessor from splitting the macro's arguments at the
    // comma inside the braces.
    EXPECT_EQ(Bin(), (std::vector<int>{22, 23}));
    // Legendaries declined: nothing moves.
    editor->RecycleAllLegendaryCards();
    // The question comes even though the legendary count is 0.
    ask = WaitFor<CallToActionPopup>();
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->Title->text(), "Recycle All Legendaries?");
    ask->Hide();
    ASSERT_TRUE(RunUntil([] { return Visible<CallToActionPopup>() == nullptr; }));
    EXPECT_EQ(Bin(), (std::vector<int>{22, 23}));
    // Without a counter the expression yields 0 and the check fails; with one, the rare's 10 and
    // the epic's 30 make 40.
    EXPECT_EQ(editor->RecyclePointsCounter ? editor->CalculateRecycleValue() : 0, 40);
}

TEST_F(DeckRecycleClient, RecycleAllButtons_CaptionAndATwoDigitCountStandApartOnTheButton) {
    DeckEditorPopup* editor = OpenRecycleTab();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->RecycleAllByRarityButtons.size(), 4u);
    const float half = DeckEditorPopup::kRecycleAllWidth / 2;
    for (const auto& button : editor->RecycleAllByRarityButtons) {
        ASSERT_TRUE(button);
        SCOPED_TRACE(button->name());
        engine::GameObject* caption = button->Find("Label");
        engine::GameObject* count = button->Find("Count");
        ASSERT_TRUE(caption && count);
        count->GetComponent<engine::Label>()->SetText("99");
        // Takes each label as centred on its position: x = 10 with a width of 6 spans 7 to 13.
        // Caption and count are both measured in the button's local space, so their edges compare
        // directly with each other and with half the button's width.
        const auto extent = [](engine::GameObject& object) {
            const float x = object.transform().localPosition().x;
            const float w = object.GetComponent<engine::Label>()->PreferredSize().x;
            return std::pair<float, float>{x - w / 2, x + w / 2};
        };
        const auto [captionLeft, captionRight] = extent(*caption);
        const auto [countLeft, countRight] = extent(*count);
        EXPECT_LT(captionRight, countLeft);
        EXPECT_GE(captionLeft, -half);
        EXPECT_LE(countRight, half);
        EXPECT_FLOAT_EQ(button->transform().localScale().x, 1) << "a squeezed button squeezes its texts";
    }
}

TEST_F(DeckRecycleClient, ARefusedRecyclingKeepsTheBinAndGivesTouchBack) {
    server_->SetReply("salvageUnitList", fixture::FixtureReply::Text(
                                             R"({"result":false,"message":"salvageUnitList","result_message":["No."]})"));
    DeckEditorPopup* editor = OpenRecycleTab();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->MoveToBin(kEpic));
    ASSERT_TRUE(Landed());
    editor->ConsumeCards();
    // Both conditions are needed: Consuming() alone could be false before the request has gone
    // out, and the request alone says nothing about the reply having been handled.
    ASSERT_TRUE(RunUntil([&] { return !server_->RequestsFor("salvageUnitList").empty() && !editor->Consuming(); }));
    EXPECT_EQ(Bin(), std::vector<int>{23});
    EXPECT_TRUE(Managers::Deck()->GetCard(kEpic).has_value());
    EXPECT_EQ(editor->TotalSalvagePoints(), 85);
    EXPECT_EQ(Visible<RewardPopup>(), nullptr);
    EXPECT_TRUE(RunUntil([&] { return editor->TouchEnabled(); }));
}

TEST_F(DeckRecycleClient, ABoostDroppedOnTheDeckGoesToTheBin_OnTheRecycleTab) {
    ASSERT_TRUE(OpenFromHome(nullptr, false));
    DeckEditorPopup* editor = Editor();
    engine::GameObject* object = CardView::instantiateCard(&editor->gameObject());
    ASSERT_NE(object, nullptr);
    CardView& card = *object->GetComponent<CardView>();
    card.Initialize(kBoost, CardView::CardStatus::offScreen, 0);
    // Puts the card over the deck list, since where it lies when the drag ends decides which list
    // receives it.
    card.transform().SetPosition(editor->DeckScroller->transform().position());
    EXPECT_TRUE(editor->OnLibraryDragEnd(*editor->LibraryScroller, 0, card));
    EXPECT_EQ(editor->UpperTab(), DeckEditorPopup::RECYCLE_TAB);
    ASSERT_TRUE(Landed());
    EXPECT_EQ(Bin(), std::vector<int>{6});
    // A deck card dropped on the bin asks first and flies back.
    card.Initialize(kDeckCard, CardView::CardStatus::offScreen, 0);
    card.transform().SetPosition(editor->RecycleScroller->transform().position());
    // False because the deck question is now open. Hiding it below counts as a no, so the bin
    // keeps only the boost.
    EXPECT_FALSE(editor->OnLibraryDragEnd(*editor->LibraryScroller, 0, card));
    ConfirmPopup* confirm = WaitFor<ConfirmPopup>();
    ASSERT_NE(confirm, nullptr);
    confirm->Hide();
    EXPECT_EQ(Bin(), std::vector<int>{6});
}

}  // namespace
