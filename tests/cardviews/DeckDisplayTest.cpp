// The battle board's draw pile: what it shows for a deck, which cards a draw flies, and the two
// tweens it builds for the board to play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CardListFixture.h"
#include "cardviews/DeckDisplay.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"

namespace {

using engine::GameObject;

// Every test starts from a pile of five cards that has been built and stepped for one frame but
// not yet given a deck.
class DeckDisplayTest : public cardviewstest::CardListFixture {
  protected:
    void SetUp() override {
        CardListFixture::SetUp();
        pile = &GameObject::Create("Pile").AddComponent<DeckDisplay>();
        DeckDisplay::Build(*pile, 5, 3);
        StepFrames(1);
    }
    // Lists the pile in index order. Hidden cards gather at the low indices, so the top-most shown
    // card is the first true entry.
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const auto& card : pile->Cards) shown.push_back(card->activeSelf());
        return shown;
    }
    // Tweens arrive paused, so they are started here, then run 0.05 s past their length so that
    // whatever happens at the end has happened before the checks.
    void Play(const std::shared_ptr<engine::TweenFlow>& tween) {
        tween->Play();
        AdvanceSeconds(tween->duration() + 0.05);
    }

    DeckDisplay* pile = nullptr;
};

TEST_F(DeckDisplayTest, Initialize_ShowsTheLastCardsOfThePileForTheDeck) {
    // The shown cards are the last min(deck, 5) of the pile. A deck of 3 hides indices 0 and 1,
    // while 12 and 5 look alike.
    const struct {
        int deck;
        std::vector<bool> shown;
    } cases[] = {{12, {true, true, true, true, true}},
                 {5, {true, true, true, true, true}},
                 {3, {false, false, true, true, true}},
                 {0, {false, false, false, false, false}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deck);
        pile->Initialize(c.deck, 1);
        // The remaining count keeps the real deck size, 12 for instance, although at most five
        // cards can be shown.
        EXPECT_EQ(pile->numCardsRemaining(), c.deck);
        EXPECT_EQ(Shown(), c.shown);
        for (const auto& top : pile->TopCards) EXPECT_FALSE(top->activeSelf());
    }
}

TEST_F(DeckDisplayTest, Draws_FlyTopCardsWhileMoreRemainThenThePilesTopMostShownCard) {
    pile->Initialize(7, 1);
    // Seven left, five shown: the first two draws fly top cards and the pile keeps its height.
    for (int draw = 0; draw < 2; ++draw) {
        SCOPED_TRACE(draw);
        auto tween = pile->DrawCardsTween(1, false);
        EXPECT_EQ(tween->state(), engine::TweenState::Paused) << "built, not played";
        GameObject& top = *pile->TopCards[0];
        Play(tween);
        EXPECT_FALSE(top.activeSelf()) << "hidden when its flight ends";
        EXPECT_EQ(pile->numVisibleCards(), 5);
    }
    EXPECT_EQ(pile->numCardsRemaining(), 5);
    // Now each draw takes the top-most shown pile card away.
    auto tween = pile->DrawCardsTween(2, true);
    // Both counts drop as soon as the tween is built, from 5 to 3, before anything is played. Only
    // the objects' visibility waits for the flight.
    EXPECT_EQ(pile->numVisibleCards(), 3);
    EXPECT_EQ(pile->numCardsRemaining(), 3);
    // With the second start at 0.2 s, a total of 0.6 s leaves 0.4 s for one flight.
    EXPECT_NEAR(tween->duration(), 0.6, 1e-6) << "the second card starts 0.2 s after the first";
    Play(tween);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true, true, true}));
}

TEST_F(DeckDisplayTest, Draws_MoreThanShownRaiseTheShownCountFirstAndFlyFromTheRememberedPlaces) {
    pile->Initialize(2, 1);
    // A deck of 2 shows indices 3 and 4, so a draw of three must also use hidden card 2. Its
    // flight starts from this stored place.
    const engine::Vector3 origin = pile->originalCardPositions()[2];
    auto tween = pile->DrawCardsTween(3, false);
    EXPECT_EQ(pile->numVisibleCards(), 0);
    tween->Play();
    StepFrames(2);
    EXPECT_TRUE(pile->Cards[2]->activeSelf()) << "a hidden pile card is shown when its flight begins";
    // Samples the flight midway, when the card is raised, moved right and tilted, but not yet
    // gone.
    AdvanceSeconds(0.2);
    const engine::Vector3 lifted = pile->Cards[2]->transform().localPosition();
    EXPECT_NEAR(lifted.y, origin.y + 0.25f, 0.02f) << "the player's cards rise";
    EXPECT_GE(lifted.x, origin.x + 0.3f);
    EXPECT_LE(pile->Cards[2]->transform().localEulerAngles().z, -9.5f);
    // The third flight starts at 0.4 s and ends at 0.8 s; 0.2 s, this 0.6 s and the two frames
    // before them reach past that.
    AdvanceSeconds(0.6);
    EXPECT_EQ(Shown(), (std::vector<bool>(5, false)));
}

TEST_F(DeckDisplayTest, DropIn_EachShownCardOvershootsFurtherAndSettlesOnItsPlace) {
    pile->Initialize(3, 1);
    auto tween = pile->DeckDropInTween();
    EXPECT_EQ(tween->state(), engine::TweenState::Paused);
    // The sum is 0.4 s, so the sample at 0.15 s falls inside the motion and the one at 0.65 s
    // comes after it.
    EXPECT_NEAR(tween->duration(), 0.25 + 0.05 * 2 + 0.05, 1e-6) << "the last card's settling ends it";
    tween->Play();
    AdvanceSeconds(0.15);
    // After the first step the first shown card is out by about 2 units.
    const float first = pile->Cards[2]->transform().localPosition().x - pile->originalCardPositions()[2].x;
    EXPECT_NEAR(first, 2, 0.3f);
    AdvanceSeconds(0.5);
    // Only indices 2 to 4 are shown for a deck of 3, and each must be back on its stored x without
    // any leftover tilt.
    for (int k = 2; k < 5; ++k) {
        SCOPED_TRACE(k);
        const engine::Vector3 at = pile->Cards[k]->transform().localPosition();
        EXPECT_NEAR(at.x, pile->originalCardPositions()[k].x, 1e-5f);
        EXPECT_NEAR(pile->Cards[k]->transform().localEulerAngles().z, 0, 1e-5f);
    }
}

}  // namespace
