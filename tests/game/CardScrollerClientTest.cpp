// The card details popup and the card strip in the running client, over the fixture server's
// inventory after a real start-up. The popup, opened at an index, draws that card with the source
// widget's mastery, swipes within the list, keeps one upgrade popup, and tells the card lists to
// redraw once it has closed. The strip binds only the widgets of its pool, a tap on a card opens
// the popup on that card (and while the strip coasts only stops it), an upgraded card's place
// becomes the upgrade popup's source position, and the deck-scroll sound plays only once the
// player has touched the strip.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "cardviews/CardInfoPopup.h"
#include "cardviews/CardScrollerViewNew.h"
#include "cardviews/CardView.h"
#include "cardviews/UpgradeCardPopup.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Lifetime.h"
#include "engine/Transform.h"
#include "state/DeckManager.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace {

// The running client at its first screen, once it has loaded.
class CardListClient : public ClientFixture {
  protected:
    void SetUp() override {
        ClientFixture::SetUp();
        StartProcess();
        ASSERT_TRUE(BootToFirstScreen());
        ASSERT_TRUE(RunUntil([] { return !Managers::Screen()->IsLoading(); }));
    }
};

class CardInfoPopupClient : public CardListClient {
  protected:
    void SetUp() override {
        CardListClient::SetUp();
        if (HasFatalFailure()) return;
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
    source->Mastery(2);
    popup_->Init(cards_, 1, source, std::nullopt, std::nullopt, false).Show();
    ASSERT_TRUE(RunUntil([&] { return popup_->IsVisible(); }));

    CardView* card = popup_->Card();
    ASSERT_NE(card, nullptr);
    EXPECT_NE(card, source);
    EXPECT_EQ(card->CardData(), cards_[1]);
    EXPECT_EQ(card->CardID(), cards_[1]->CardID);
    EXPECT_EQ(cards_[1]->MasteryLevel, 2);
    EXPECT_FALSE(card->TouchEnabled());
    EXPECT_EQ(popup_->SourceCard(), source);
    EXPECT_EQ(popup_->ComboMessage(), "");

    const int last = static_cast<int>(cards_.size()) - 1;
    struct Step {
        bool next;
        int expected;
    };
    popup_->Init(cards_, last - 1, nullptr, "Combo!", "banner", false);
    EXPECT_EQ(popup_->ComboMessage(), "Combo!");
    // Swiping wraps at both ends.
    for (const Step& step : {Step{true, last}, Step{true, 0}, Step{false, last}, Step{false, last - 1}}) {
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
    popup_->DontDestroyOnHide = true;
    // The lists redraw once the card has flown back onto the widget it came from.
    CardView* source = CardView::instantiateCard()->GetComponent<CardView>();
    source->Initialize(cards_[0], CardView::CardStatus::inHand, 0);
    popup_->Init(cards_, 0, source, std::nullopt, std::nullopt, false).Show();
    ASSERT_TRUE(RunUntil([&] { return popup_->IsVisible(); }));
    EXPECT_EQ(refreshes, 0);
    popup_->Hide();
    ASSERT_TRUE(RunUntil([&] { return popup_->State == Popup::TState::Hidden; }));
    EXPECT_EQ(refreshes, 1);

    engine::Handle<UpgradeCardPopup> kept = upgrade;
    engine::Destroy(&popup_->gameObject());
    Engine().Step();
    EXPECT_FALSE(kept);
}

class CardScrollerClient : public CardListClient {
  protected:
    void SetUp() override {
        CardListClient::SetUp();
        if (HasFatalFailure()) return;
        camera_ = engine::Camera::main();
        ASSERT_NE(camera_, nullptr);
        // In front of the main camera, three slots wide.
        engine::GameObject& object = engine::GameObject::Create("Library");
        const engine::Vector3 at = camera_->transform().position();
        object.transform().SetPosition({at.x, at.y, at.z + 10});
        strip_ = &object.AddComponent<CardScrollerViewNew>();
        strip_->Size = {3, 2};
        std::vector<InventoryCard> owned;
        for (const auto& [index, card] : Managers::Deck()->Inventory()) owned.push_back(card);
        ASSERT_GT(owned.size(), 4u);
        strip_->Init(owned, true);
        Engine().Step();
    }

    engine::Vector2 ScreenPointOf(int index) const {
        const engine::Vector3 screen = camera_->WorldToScreenPoint(strip_->GetCardPositionAt(index));
        return {screen.x, screen.y};
    }
    static int ScrollSounds() {
        int heard = 0;
        for (const engine::AudioEvent& e : engine::AudioRecord::Events())
            if (e.clip.find("quobbly_deck_scroll") != std::string::npos) ++heard;
        return heard;
    }

    engine::Camera* camera_ = nullptr;
    CardScrollerViewNew* strip_ = nullptr;
};

TEST_F(CardScrollerClient, FixtureInventory_BindsOnlyThePoolsWidgets) {
    const std::size_t owned = Managers::Deck()->Inventory().size();
    ASSERT_EQ(static_cast<std::size_t>(strip_->Count()), owned);
    // ceil(3 / 1.2875) + 1 widgets for the whole inventory; three slots show.
    const std::vector<CardView*> widgets = strip_->gameObject().GetComponentsInChildren<CardView>(true);
    EXPECT_EQ(widgets.size(), 4u);
    EXPECT_EQ(strip_->CardViews(), widgets);
    int bound = 0;
    for (CardView* view : widgets) {
        if (!view->gameObject().activeSelf()) continue;
        ++bound;
        SCOPED_TRACE(view->gameObject().name());
        // "Library Card " and the stack index.
        const int index = std::stoi(view->gameObject().name().substr(13));
        EXPECT_EQ(view->CardData(), strip_->CardStacks()[static_cast<std::size_t>(index)].CardData);
        EXPECT_TRUE(view->HasDataLoaded());
    }
    EXPECT_EQ(bound, 3);
}

TEST_F(CardScrollerClient, Tap_OpensTheCardDetailsPopupOnTheTappedCard_WhileCoastingOnlyStops) {
    // A popup's blocker takes the finger: the player taps the strip once the start-up popups are gone.
    CloseHomeStartupPopups();
    ASSERT_TRUE(RunUntil([] { return !Managers::Popup()->popupIsOpen(); }));
    Engine().Step();
    Engine().input().Tap(ScreenPointOf(1));
    CardInfoPopup* popup = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        popup = engine::GameObject::FindObjectOfType<CardInfoPopup>();
        return popup && popup->IsVisible();
    }));
    EXPECT_EQ(popup, strip_->InfoPopup());
    EXPECT_EQ(popup->CardScrollerView.get(), strip_);
    EXPECT_TRUE(popup->DontDestroyOnHide);
    EXPECT_EQ(popup->SelectedIndex(), 1);
    EXPECT_EQ(popup->CardList().size(), strip_->CardStacks().size());
    EXPECT_EQ(popup->CardData(), strip_->CardStacks()[1].CardData);
    ASSERT_NE(popup->SourceCard(), nullptr);
    EXPECT_EQ(popup->SourceCard()->gameObject().name(), "Library Card 1");
    EXPECT_EQ(popup->Card()->CardID(), strip_->CardStacks()[1].CardData->CardID);
    popup->Hide();
    // The popups' blocker stays while the dimmer fades out: the player's next tap comes after.
    ASSERT_TRUE(RunUntil([&] {
        const engine::GameObject* blocker = Managers::Popup()->V2Blocker();
        return popup->State == Popup::TState::Hidden && !(blocker && blocker->activeInHierarchy());
    }));

    // Set coasting by a drag, then tap: the strip stops and no popup opens.
    const engine::Vector2 from = ScreenPointOf(1);
    for (const engine::Vector2& at : {from, from + engine::Vector2{-30, 0}, from + engine::Vector2{-60, 0}}) {
        Engine().input().InjectTouch(
            {0, at, at == from ? engine::TouchPhase::Began : engine::TouchPhase::Moved});
        Engine().Step();
    }
    Engine().input().InjectTouch({0, from + engine::Vector2{-60, 0}, engine::TouchPhase::Ended});
    Engine().Step();
    ASSERT_NE(strip_->ScrollSpeed(), 0);
    Engine().input().Tap(ScreenPointOf(0));
    for (int i = 0; i < 10; ++i) Engine().Step();
    EXPECT_EQ(strip_->ScrollSpeed(), 0);
    EXPECT_FALSE(popup->IsVisible());
}

TEST_F(CardScrollerClient, UpgradedCard_ItsPlaceOnScreenBecomesTheUpgradePopupsSourcePosition) {
    CardInfoPopup* popup = strip_->InfoPopup();
    ASSERT_NE(popup, nullptr);
    UpgradeCardPopup* upgrade = popup->UpgradeCardPopup();
    ASSERT_NE(upgrade, nullptr);
    // A new record of the second card: it replaces the listed one, which is shown at once.
    const CardView::RecordPtr shown = strip_->CardStacks()[1].CardData;
    auto upgraded = std::make_shared<ServiceCardData>(*shown);
    upgraded->Level = shown->Level + 1;
    strip_->UpdateCardData(upgraded);
    const std::vector<CardView::RecordPtr> all = strip_->GetAllCardsData();
    EXPECT_EQ(std::count(all.begin(), all.end(), upgraded), 1);
    EXPECT_EQ(std::count(all.begin(), all.end(), shown), 0);
    CardView* widget = nullptr;
    for (CardView* view : strip_->CardViews())
        if (view->CardData() && view->CardData()->UnitIndex == upgraded->UnitIndex) widget = view;
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->CardData(), upgraded);
    EXPECT_EQ(upgrade->CardSourcePos(), widget->transform().position());
    // Without stacking a card's stack is the strip itself.
    EXPECT_EQ(strip_->GetCardStackPosition(*upgraded), strip_->transform().position());
}

TEST_F(CardScrollerClient, DeckScrollSound_OnlyOnceThePlayerHasTouchedTheStrip) {
    engine::AudioRecord::Clear();
    // Moved by the code while coasting: no touch yet, no sound.
    strip_->ScrollX(strip_->MaxScrollX());
    for (int i = 0; i < 5; ++i) Engine().Step();
    EXPECT_EQ(ScrollSounds(), 0);

    strip_->ScrollX(0);
    for (int i = 0; i < 5; ++i) Engine().Step();
    const engine::Vector2 from = ScreenPointOf(2);
    for (const engine::Vector2& at :
         {from, from + engine::Vector2{-40, 0}, from + engine::Vector2{-400, 0}}) {
        Engine().input().InjectTouch(
            {0, at, at == from ? engine::TouchPhase::Began : engine::TouchPhase::Moved});
        Engine().Step();
    }
    EXPECT_GT(strip_->ScrollX(), 0);
    for (int i = 0; i < 5; ++i) Engine().Step();
    EXPECT_GT(ScrollSounds(), 0);
}

}  // namespace
