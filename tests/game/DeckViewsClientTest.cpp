// The deck rows and the deck editor button in the running client, over the fixture server's decks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "cardviews/CardFilterPopup.h"
#include "cardviews/DeckEntry.h"
#include "cardviews/RecycleCardScroller.h"
#include "cardviews/SwapDeckButton.h"
#include "core/Managers.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/UiButton.h"
#include "state/DeckManager.h"
#include "ui/EditDeckPopup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace {

using DeckViewsClient = ClientFixture;

TEST_F(DeckViewsClient, OneRowPerDeckWithItsLeaderAndValidity_AndTheEditorOpens) {
    StartProcess();
    ASSERT_TRUE(BootToFirstScreen());
    // Taps reach the screen once its transition is over.
    ASSERT_TRUE(RunUntil([] { return !Managers::Screen()->IsLoading(); }));
    DeckManager* deck = Managers::Deck();
    ASSERT_NE(deck, nullptr);
    ASSERT_TRUE(deck->Decks());
    // As the deck select popup makes them.
    engine::GameObject& list = engine::GameObject::Create("DeckList");
    std::vector<DeckEntry*> rows;
    for (const ServiceDeckData& data : *deck->Decks()) {
        engine::GameObject* object = engine::Templates::Instantiate(DeckEntry::kTemplate, &list);
        ASSERT_NE(object, nullptr) << "the client registers the row's template";
        object->SetName("DeckEntry " + std::to_string(data.DeckID));
        DeckEntry* row = object->GetComponent<DeckEntry>();
        row->initialize(data, true);
        rows.push_back(row);
    }
    ASSERT_EQ(rows.size(), 2u) << "the two decks of the reply";
    // The card list owners find their views' templates in the client.
    EXPECT_TRUE(engine::Templates::IsRegistered(RecycleCardScroller::kTemplate));
    EXPECT_TRUE(engine::Templates::IsRegistered(CardFilterPopup::kTemplate));
    for (DeckEntry* row : rows) {
        const ServiceDeckData& model = *row->Model();
        SCOPED_TRACE(model.DeckID);
        EXPECT_EQ(row->DeckNameText->text(), model.DeckID == 1 ? "Main" : "Second");
        ASSERT_TRUE(row->LeaderPortrait->Card());
        EXPECT_EQ(row->LeaderPortrait->Card()->ID, 1005);
        EXPECT_EQ(row->LeaderPortrait->Level(), 1);
        EXPECT_EQ(row->InvalidDeckBadge->activeSelf(),
                  static_cast<int>(model.cards.size()) < deck->MinDeckCards);
    }

    engine::GameObject& buttonObject = engine::GameObject::Create("SwapDeck");
    auto& button = buttonObject.AddComponent<engine::Button>();
    button.SetSize({100, 60});
    button.SetRaycastTarget(true);
    buttonObject.AddComponent<SwapDeckButton>();
    // Its button is bound once it has started.
    Engine().Step();
    ASSERT_TRUE(button.Click());
    EditDeckPopup* editor = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        editor = engine::GameObject::FindObjectOfType<EditDeckPopup>();
        return editor && editor->State == Popup::TState::Visible;
    }));
    const std::vector<Popup*> open = Managers::Popup()->visiblePopups();
    EXPECT_NE(std::find(open.begin(), open.end(), editor), open.end());

    // While open the editor answers the inventory refreshes, then lets the caller go on.
    bool done = false;
    ServiceCardData card(101, 2);
    card.UnitIndex = UnitIndex::FromRaw(1);
    deck->OnRefreshCardInventory(card, [&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_EQ(editor->RefreshedUnits(), (std::vector<int>{1}));
}

}  // namespace
