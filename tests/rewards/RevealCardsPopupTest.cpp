// The card reveal popup's own parts: what Init prepares, the pop-in it asks for, and its pop-out
// chain on the contents. Its hand-over to the reward popup runs in the client (tests/game).
#include <gtest/gtest.h>

#include <memory>

#include "RewardFixture.h"
#include "engine/Templates.h"
#include "rewards/RevealCardsPopup.h"

namespace {

// Builds the reveal popup from its template, without the popup manager, and checks what Init
// leaves on it and how its pop-out tween moves the contents. The tween is asked for and played by
// the test itself, so its timing can be followed by advancing the engine clock.
class RevealCardsPopupTest : public rewardtest::RewardFixture {
  protected:
    RevealCardsPopup& NewPopup() {
        RevealCardsPopup::RegisterTemplate();
        engine::GameObject* object = engine::Templates::Instantiate(RevealCardsPopup::kTemplate);
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<RevealCardsPopup>();
    }
};

TEST_F(RevealCardsPopupTest, Init_SetsTheTextsAndKeepsTheCardsAndItem_WithoutAHideSound) {
    RevealCardsPopup& popup = NewPopup();
    auto item = StoreItem(R"({"id":301,"hc":120})");
    // Init returns the popup itself so calls can be chained. It also attaches one handler to the
    // before-hide event, which is counted below.
    EXPECT_EQ(&popup.Init("New Cards", "Three cards join you.", {101, 103}, item), &popup);
    EXPECT_EQ(popup.TitleText->text(), "New Cards");
    EXPECT_EQ(popup.MessageText->text(), "Three cards join you.");
    EXPECT_EQ(popup.CardIDs(), (std::vector<int>{101, 103}));
    EXPECT_EQ(popup.StoreItem(), item);
    EXPECT_EQ(popup.HideSound, "");
    EXPECT_EQ(popup.OnBeforeHideEvent.size(), 1u);
    EXPECT_EQ(popup.PopAnimation, Popup::TPopAnimation::PopSettle);
}

TEST_F(RevealCardsPopupTest, PopOut_GrowsTheContentsThenShrinksThemToHalf) {
    RevealCardsPopup& popup = NewPopup();
    // Empty texts, no cards and a null item are accepted, since the pop-out concerns the contents
    // object alone.
    popup.Init("", "", {}, nullptr);
    popup.gameObject().SetActive(true);
    engine::Transform& contents = popup.Contents->transform();
    const std::shared_ptr<engine::Tween> chain = popup.PopOutAnimation();
    ASSERT_NE(chain, nullptr);
    EXPECT_NEAR(chain->duration(), 0.175, 1e-9);
    chain->Play();
    struct Step {
        double seconds;  // since the start
        float scale;
    };
    double elapsed = 0;
    // The first sample falls on the peak of the growth. The second lies past the chain's 0.175
    // seconds, so it reads the resting scale. Times count from the start, hence only the
    // difference is advanced.
    for (const Step& s : {Step{0.075, 1.1f}, Step{0.2, 0.5f}}) {
        SCOPED_TRACE(s.seconds);
        AdvanceSeconds(s.seconds - elapsed);
        elapsed = s.seconds;
        EXPECT_NEAR(contents.localScale().x, s.scale, 0.02f);
        EXPECT_FLOAT_EQ(contents.localScale().x, contents.localScale().y);
    }
    EXPECT_EQ(popup.transform().localScale(), (engine::Vector3{1, 1, 1})) << "the popup itself stays";
}

}  // namespace
