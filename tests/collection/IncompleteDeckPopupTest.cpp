// The incomplete-deck warning: a complete current deck passes, a short one shows its shortfall and
// stops the start, and the edit button closes the warning and opens the deck editor.
#include <gtest/gtest.h>

#include <string>

#include "collection/IncompleteDeckPopup.h"
#include "core/Managers.h"
#include "engine/GameObject.h"
#include "net/JSONObject.h"
#include "state/DeckManager.h"
#include "support/EngineTest.h"
#include "ui/EditDeckPopup.h"
#include "ui/PopupManager.h"

namespace {

// Puts a popup manager and a deck manager on one engine object and registers both with Managers,
// so the static calls under test reach them.
class IncompleteDeckPopupTest : public testsupport::EngineTest {
  protected:
    // The base set-up runs first, and both managers and popup templates are in place before a test
    // asks for a warning. The unit_index values have gaps on purpose of the count: deck 1 ends at
    // index 4 but holds three cards, so a minimum of 4 still leaves it one short.
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        Managers::SetPopup(&popups, popups.Watch());
        Managers::SetDeck(&decks, decks.Watch());
        popups.Startup();
        IncompleteDeckPopup::RegisterTemplate();
        EditDeckPopup::RegisterTemplate();
        // Deck 1 holds three cards, deck 2 one.
        decks.OnAPIResponse(*VyxCore::Data::JSONObject::FromText(
            R"({"user_data":{"active_deck":1},"user_decks":[)"
            R"({"deck_id":1,"units":[{"unit_id":101,"unit_index":1},{"unit_id":102,"unit_index":3},)"
            R"({"unit_id":103,"unit_index":4}]},{"deck_id":2,"units":[{"unit_id":101,"unit_index":2}]}]})",
            false));
    }
    // Returns the first T that is showing or fully visible, or null. The state check matters
    // because a popup object can still exist after it was hidden.
    template <class T>
    T* Shown() const {
        for (T* popup : engine::GameObject::FindObjectsOfType<T>(true))
            if (popup->State == Popup::TState::Visible || popup->State == Popup::TState::Showing) return popup;
        return nullptr;
    }

    // Declaration order matters: registry must be initialised before the two references, which are
    // bound to components created on it.
    engine::GameObject& registry = engine::GameObject::Create("Managers");
    PopupManager& popups = registry.AddComponent<PopupManager>();
    DeckManager& decks = registry.AddComponent<DeckManager>();
};

TEST_F(IncompleteDeckPopupTest, ShortDecksShowTheirShortfallAndStopTheStart) {
    struct Case {
        int minimum;
        int deck;
        bool stopped;
        const char* count;
    };
    // The count is the minimum less the cards held: 25 - 3 = 22 and 12 - 1 = 11. A deck that
    // exactly meets the minimum passes, as 3 for deck 1 does.
    const Case cases[] = {{3, 1, false, ""}, {4, 1, true, "1"}, {25, 1, true, "22"}, {1, 2, false, ""}, {12, 2, true, "11"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.minimum) + " for deck " + std::to_string(c.deck));
        decks.MinDeckCards = c.minimum;
        // Only the active deck changes here; the card lists sent in SetUp must survive this
        // response.
        decks.OnAPIResponse(*VyxCore::Data::JSONObject::FromText(
            R"({"user_data":{"active_deck":)" + std::to_string(c.deck) + "}}", false));
        EXPECT_EQ(IncompleteDeckPopup::ShowIfDeckIsIncomplete(), c.stopped);
        StepFrames(30);
        IncompleteDeckPopup* popup = Shown<IncompleteDeckPopup>();
        EXPECT_EQ(popup != nullptr, c.stopped);
        if (!popup) continue;
        EXPECT_EQ(popup->Title->text(), "Incomplete Deck");
        EXPECT_EQ(popup->Message->text(), std::string("You are <color=#FFED00>") + c.count +
                                              "</color> cards short of a complete deck! \n Add more cards to start a battle");
        // A warning left open would be found by the next case, and {1, 2} expects none after {25,
        // 1} showed one.
        popup->Hide();
        StepFrames(30);
    }
}

TEST_F(IncompleteDeckPopupTest, EditButtonClosesTheWarningAndOpensTheEditor) {
    decks.MinDeckCards = 25;
    ASSERT_TRUE(IncompleteDeckPopup::ShowIfDeckIsIncomplete());
    StepFrames(30);
    IncompleteDeckPopup* popup = Shown<IncompleteDeckPopup>();
    ASSERT_NE(popup, nullptr);
    popup->OnEditDeck();
    StepFrames(30);
    EXPECT_EQ(Shown<IncompleteDeckPopup>(), nullptr);
    EXPECT_NE(Shown<EditDeckPopup>(), nullptr);
}

// Deck 9 is in no deck list, so it counts as zero cards and a minimum of 1 gives a shortfall of 1.
// The search for ">1<" finds that number between the colour tags.
TEST_F(IncompleteDeckPopupTest, AnAbsentDeckCountsAsIncomplete) {
    decks.MinDeckCards = 1;
    decks.OnAPIResponse(*VyxCore::Data::JSONObject::FromText(R"({"user_data":{"active_deck":9}})", false));
    EXPECT_TRUE(IncompleteDeckPopup::ShowIfDeckIsIncomplete());
    StepFrames(30);
    ASSERT_NE(Shown<IncompleteDeckPopup>(), nullptr);
    EXPECT_NE(Shown<IncompleteDeckPopup>()->Message->text().find(">1<"), std::string::npos);
}

}  // namespace
