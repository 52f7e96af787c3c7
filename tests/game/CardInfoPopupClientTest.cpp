// The card details popup in the running client: opened on the fixture inventory at an index, it
// draws that card with the source widget's mastery, swipes within the list, keeps one upgrade
// popup, and tells the card lists to redraw once it has closed.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ClientFixture.h"
#include "cardviews/CardInfoPopup.h"
#include "cardviews/CardView.h"
#include "cardviews/UpgradeCardPopup.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Lifetime.h"
#include "state/DeckManager.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace {

// Boots the client over the fixture inventory and drives one card details popup directly, with no
// card list in front of it. SetUp waits until the first screen has loaded, builds a separate
// record for each inventory card and loads the popup, so both tests start from cards_ and popup_.
// The first test calls Init repeatedly to change what the popup draws, while the second follows
// one showing from open to hidden. It ends by destroying the popup's game object, after which
// popup_ must not be used.
class CardInfoPopupClient : public ClientFixture {
  protected:
    void SetUp() override {
        ClientFixture::SetUp();
        StartProcess();
        ASSERT_TRUE(BootToFirstScreen());
        ASSERT_TRUE(RunUntil([] { return !Managers::Screen()->IsLoading(); }));
        for (const auto& [index, owned] : Managers::Deck()->Inventory())
            cards_.push_back(std::make_shared<ServiceCardData>(owned));
        ASSERT_GE(cards_.size(), 3u);
        popup_ = Managers::Popup()->Load<CardInfoPopup>();
        ASSERT_NE(popup_, nullptr);
    }

    std::vector<CardView::RecordPtr> cards_;
    CardInfoPopup* popup_ = nullptr;
};

TEST_F(CardInfoPopupClient, Init_DrawsTheCardAtTheIndexWithTheSourcesMasteryAndSwipesWithinTheList) {
    CardView* source = CardView::instantiateCard()->GetComponent<CardView>();
    source->Initialize(cards_[1], CardView::CardStatus::inHand, 0);
    // The 2 goes in through the widget; the test later expects it in the record's MasteryLevel,
    // not just on screen.
    source->Mastery(2);
    popup_->Init(cards_, 1, source, std::nullopt, std::nullopt, false).Show();
    ASSERT_TRUE(RunUntil([&] { return popup_->IsVisible(); }));

    CardView* card = popup_->Card();
    ASSERT_NE(card, nullptr);
    EXPECT_NE(card, source);
    // The very same record, not an equal copy, though the widget drawing it is not the source.
    EXPECT_EQ(card->CardData(), cards_[1]);
    EXPECT_EQ(card->CardID(), cards_[1]->CardID);
    EXPECT_EQ(cards_[1]->MasteryLevel, 2);
    EXPECT_FALSE(card->TouchEnabled());
    EXPECT_EQ(popup_->SourceCard(), source);
    // An Init given no combo text reads back as an empty string.
    EXPECT_EQ(popup_->ComboMessage(), "");

    const int last = static_cast<int>(cards_.size()) - 1;
    struct Step {
        bool next;
        int expected;
    };
    // SetUp's minimum of three cards keeps last - 1 a valid index: 1 at the lowest.
    popup_->Init(cards_, last - 1, nullptr, "Combo!", "banner", false);
    EXPECT_EQ(popup_->ComboMessage(), "Combo!");
    for (const Step& step : {Step{true, last}, Step{true, last}, Step{false, last - 1}}) {
        step.next ? popup_->NextCard() : popup_->PrevCard();
        EXPECT_EQ(popup_->SelectedIndex(), step.expected);
        EXPECT_EQ(popup_->Card()->CardData(), cards_[static_cast<std::size_t>(step.expected)]);
    }
    // One card alone: no list to swipe through.
    popup_->Init(cards_[0], nullptr, std::nullopt, std::nullopt, false);
    popup_->NextCard();
    EXPECT_TRUE(popup_->CardList().empty());
    EXPECT_EQ(popup_->Card()->CardData(), cards_[0]);
}

TEST_F(CardInfoPopupClient, UpgradePopup_IsLoadedOnceAndKept_AndClosingAsksTheListsToRedraw) {
    UpgradeCardPopup* upgrade = popup_->UpgradeCardPopup();
    ASSERT_NE(upgrade, nullptr);
    EXPECT_TRUE(upgrade->DontDestroyOnHide);
    EXPECT_EQ(popup_->UpgradeCardPopup(), upgrade);
    upgrade->SetSourceCardPosition(1, 2, 3);
    EXPECT_EQ(upgrade->CardSourcePos(), (engine::Vector3{1, 2, 3}));

    engine::Lifetime owner;
    int refreshes = 0;
    Messenger::AddListener<>("REFRESH_CARD_SCROLLER_DISPLAY", owner.Watch(), [&refreshes]() { ++refreshes; });
    // The popup has to outlive its own hiding, since the wait below reads its State and the end of
    // the test destroys it explicitly.
    popup_->DontDestroyOnHide = true;
    popup_->Init(cards_, 0, nullptr, std::nullopt, std::nullopt, false).Show();
    ASSERT_TRUE(RunUntil([&] { return popup_->IsVisible(); }));
    EXPECT_EQ(refreshes, 0);
    popup_->Hide();
    ASSERT_TRUE(RunUntil([&] { return popup_->State == Popup::TState::Hidden; }));
    EXPECT_EQ(refreshes, 1);

    // A handle turns false once its object is gone, which a raw pointer cannot show. Only the
    // details popup is destroyed here, so the upgrade popup must go with it.
    engine::Handle<UpgradeCardPopup> kept = upgrade;
    engine::Destroy(&popup_->gameObject());
    Engine().Step();
    EXPECT_FALSE(kept);
}

}  // namespace
