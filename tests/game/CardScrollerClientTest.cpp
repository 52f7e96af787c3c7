// The card strip in the running client, fed the fixture server's inventory after a real start-up:
// it binds only the widgets of its pool, a tap on a card opens the card details popup on that card
// (and while the strip coasts only stops it), and the deck-scroll sound plays only once the player
// has touched the strip.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "cardviews/CardInfoPopup.h"
#include "cardviews/CardScrollerViewNew.h"
#include "cardviews/CardView.h"
#include "core/Managers.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "state/DeckManager.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace {

class CardScrollerClient : public ClientFixture {
  protected:
    void SetUp() override {
        ClientFixture::SetUp();
        StartProcess();
        ASSERT_TRUE(BootToFirstScreen());
        ASSERT_TRUE(RunUntil([] { return !Managers::Screen()->IsLoading(); }));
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
    ASSERT_TRUE(RunUntil([&] { return popup->State == Popup::TState::Hidden; }));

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
