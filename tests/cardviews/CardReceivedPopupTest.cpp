// The received-card popup: the card is shown as given, touch is held while a tutorial runs, and the
// card flies into its widget (or shrinks in place without one) when the popup closes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CardInfoPopupFixture.h"
#include "cardviews/CardReceivedPopup.h"
#include "engine/Lifetime.h"
#include "ui/ScreenNeighbours.h"

namespace {

using cardviewstest::CardInfoPopupFixture;

// IsActive and IsVisible both report the one flag, so a test starts or ends a tutorial for the
// popup by setting active.
class Tutorials : public ITutorialNavigation {
  public:
    bool IsActive() const override { return active; }
    bool IsVisible() const override { return active; }
    bool EventTriggered(std::string_view) override { return false; }
    bool active = false;
};

class CardReceivedPopupTest : public CardInfoPopupFixture {
  protected:
    void SetUp() override {
        CardInfoPopupFixture::SetUp();
        // The registration is bound to owner_, whose lifetime TearDown ends before the base
        // fixture is taken down.
        ITutorialNavigation::SetCurrent(&tutorials_, owner_.Watch());
        CardReceivedPopup::RegisterTemplate();
        received_ = popups_->Load<CardReceivedPopup>(CardReceivedPopup::kTemplate);
        ASSERT_NE(received_, nullptr);
        // The tests read the popup and its card after Hidden is reached and show the same instance
        // again in the next pass of their loops, so hiding must not destroy it.
        received_->DontDestroyOnHide = true;
    }
    void TearDown() override {
        owner_.End();
        CardInfoPopupFixture::TearDown();
    }
    bool Reaches(Popup::TState state) {
        return StepUntil([this, state] { return received_->State == state; });
    }

    Tutorials tutorials_;
    engine::Lifetime owner_;
    CardReceivedPopup* received_ = nullptr;
};

TEST_F(CardReceivedPopupTest, TouchIsHeldWhileATutorialRuns) {
    for (const bool tutorial : {false, true}) {
        SCOPED_TRACE(tutorial ? "tutorial running" : "no tutorial");
        // Set before Init and Show, so the popup meets the flag for the whole pass. The second
        // pass reuses the popup of the first and so also shows that touch is worked out anew on
        // each showing.
        tutorials_.active = tutorial;
        received_->Init(std::make_shared<ServiceCardData>(301, 2), nullptr);
        received_->Show();
        ASSERT_TRUE(Reaches(Popup::TState::Visible));
        EXPECT_EQ(received_->IsTouchEnabled(), !tutorial);
        ASSERT_NE(received_->Card(), nullptr);
        EXPECT_EQ(received_->Card()->CardData()->Level, 2);
        EXPECT_FALSE(received_->Card()->TouchEnabled());
        EXPECT_EQ(received_->Card()->gameObject().tag(), CardReceivedPopup::kTutorialHighlightTag);
        EXPECT_TRUE(received_->ShowSound.empty());
        EXPECT_EQ(received_->HideSound, CardReceivedPopup::kSwipeSound);
        received_->Hide();
        ASSERT_TRUE(Reaches(Popup::TState::Hidden));
    }
}

TEST_F(CardReceivedPopupTest, ClosingFliesTheCardIntoItsWidgetOrShrinksItInPlace) {
    CardView& source = NewCard();
    source.Initialize(std::make_shared<ServiceCardData>(301, 1), CardView::CardStatus::ui, 0);
    source.transform().SetPosition({3, -2, 0});
    source.transform().SetLocalScale({0.4f, 0.4f, 0.4f});
    for (CardView* from : {&source, static_cast<CardView*>(nullptr)}) {
        SCOPED_TRACE(from ? "with a widget" : "without one");
        received_->Init(std::make_shared<ServiceCardData>(301, 2), from);
        received_->Show();
        ASSERT_TRUE(Reaches(Popup::TState::Visible));
        CardView* card = received_->Card();
        // Taken while the popup is visible, before Hide can move the card. Without a widget the
        // card must end at this same place.
        const engine::Vector3 before = card->transform().position();
        // Switched off by hand so that the last check proves that closing turned the widget on
        // again.
        if (from) from->gameObject().SetActive(false);
        received_->Hide();
        ASSERT_TRUE(Reaches(Popup::TState::Hidden));
        const engine::Vector3 at = card->transform().position();
        // The expected z is copied from the result, so the flight is checked in x and y alone,
        // here (3, -2).
        const engine::Vector3 expected = from ? engine::Vector3{3, -2, at.z} : before;
        EXPECT_NEAR(at.x, expected.x, 1e-3f);
        EXPECT_NEAR(at.y, expected.y, 1e-3f);
        // The card takes over the widget's scale of 0.4; without a widget it shrinks to 0.5.
        EXPECT_NEAR(card->transform().localScale().x, from ? 0.4f : 0.5f, 1e-3f);
        EXPECT_FALSE(card->gameObject().activeSelf());
        if (from) {
            EXPECT_TRUE(from->gameObject().activeSelf()) << "the widget shows the card again";
        }
    }
}

}  // namespace
