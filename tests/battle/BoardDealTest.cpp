// Cards coming out of the decks: the player's draws dealt into the hand with the hand closing up
// first, and the opponent's played card flying to the play position and hovering there. Times are
// combat time: at speed s every wait and tween is s times as fast.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "BoardLoopFixture.h"
#include "engine/Physics.h"
#include "engine/Time.h"
#include "engine/Tween.h"

namespace boardtest {
namespace {

using nlohmann::json;
using engine::Vector3;

// Checks the timing and the end state of cards dealt into the player's hand and of the card the
// opponent plays. A test builds its own board, starts one of the view's routines and steps the
// engine at a fixed frame length, comparing the game time at which things happen with waits
// divided by the combat speed. For deals, the view's animation counter marks the end, while the
// opponent's draw is wrapped in a small routine that sets a flag. The two deal tests repeat their
// run at speeds 1 and 4 on a new board, with other card UIDs.
class BoardDeal : public BoardLoopTest {
  protected:
    // Every combat time of these routines, at speeds 1 and 4, is a whole number of frames.
    static constexpr double kFrame = 1.0 / 240;
    // The base set-up runs first, then the frame length is fixed. At speed 4 a wait of 0.1 s
    // becomes 0.025 s, which is exactly 6 frames of 1/240 s.
    void SetUp() override {
        BoardLoopTest::SetUp();
        engine().SetFixedDeltaTime(kFrame);
    }
    // The pile counts 20 and 15 are the starting points of the remaining counts expected below, so
    // changing them means changing those too.
    BoardView& StandaloneView() {
        BoardView& view = engine::GameObject::Create("board").AddComponent<BoardView>();
        BoardView::Build(view);
        view.playerNumCardsRemaining = 20;
        view.opponentNumCardsRemaining = 15;
        return view;
    }
    void Speed(int speed) {
        player->SetCombatSpeedSetting(speed);
        ASSERT_EQ(player->CombatSpeedSetting(), speed);
    }
    // UIDs run on from firstUID and card IDs cycle through 101, 102, 103. Callers pick firstUID so
    // that hands and draws do not overlap: at speed 4 the hand has 40 to 43 and the draws 44 to
    // 46.
    static std::vector<BoardView::EntityPtr> Cards(int firstUID, int count) {
        std::vector<BoardView::EntityPtr> cards;
        for (int i = 0; i < count; ++i)
            cards.push_back(std::make_shared<ServiceCombatCardMapData>(firstUID + i, 101 + i % 3, 1));
        return cards;
    }
    // Steps frame by frame until the view's counter falls back to 0, calling `each` after every
    // frame; returns the game time the routine took.
    double RunToEnd(BoardView& view, engine::Routine routine, const std::function<void(double)>& each = {}) {
        // The view must be idle on entry, because the counter has to read exactly 1 as soon as the
        // routine starts. The cap of 2000 frames, over 8 s, turns a routine that never ends into a
        // failed isReady check instead of a hang.
        const double start = engine::Time::time();
        view.StartCoroutine(std::move(routine));
        EXPECT_EQ(view.animationCount(), 1);
        for (int frame = 0; frame < 2000 && !view.isReady(); ++frame) {
            Step();
            if (each) each(engine::Time::time() - start);
        }
        EXPECT_TRUE(view.isReady());
        return engine::Time::time() - start;
    }
    static void ExpectNear(Vector3 actual, Vector3 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f);
        EXPECT_NEAR(actual.y, expected.y, 1e-3f);
        EXPECT_NEAR(actual.z, expected.z, 1e-3f);
    }
};

TEST_F(BoardDeal, ThreeIntoAHandOfFour_HeldCardsShiftFirstThenEachFliesToItsSlotAndTheCounterFallsOnArrival) {
    for (const int speed : {1, 4}) {
        SCOPED_TRACE("speed " + std::to_string(speed));
        Speed(speed);
        BoardView& view = StandaloneView();
        RunToEnd(view, view.DealCards(Cards(10 * speed, 4)));
        ASSERT_EQ(view.hand.size(), 4u);
        EXPECT_EQ(view.playerNumCardsRemaining, 16);

        const std::vector<BoardView::EntityPtr> drawn = Cards(10 * speed + 4, 3);
        const double s = speed;
        // Shift: four held cards, 0.1 apart; the pile tween and 0.3; then the cards 0.2 apart.
        const double shiftEnd = 0.4 / s;
        // At speed 1 the first card leaves at 0.4 + 0.3 = 0.7 s, at speed 4 at 0.175 s, which is
        // frame 42.
        const double firstFlight = shiftEnd + 0.3 / s;
        // A shown time of -1 means the card has not been seen active yet, so only its first active
        // frame is kept.
        std::vector<double> shown(3, -1), counted;
        int lastCount = view.playerNumCardsRemaining;
        bool heldAtSevenSlotsBeforeFlights = false;
        const double length = RunToEnd(view, view.DealCards(drawn), [&](double t) {
            for (int k = 0; k < 3; ++k) {
                engine::GameObject* card = view.GetObjectByUID(drawn[k]->CardUID);
                ASSERT_NE(card, nullptr) << "registered before it is shown";
                if (shown[k] < 0 && card->activeSelf()) shown[k] = t;
                // While the count is still 16 - k, k cards have landed and card k has not, so if
                // it is active it must be in flight.
                if (card->activeSelf() && view.playerNumCardsRemaining == 16 - k) {
                    EXPECT_FALSE(card->GetComponent<engine::BoxCollider>()->enabled()) << "untouchable in flight";
                }
            }
            // Records one time per change of the count. Two cards landing in the same frame would
            // leave fewer than three entries and fail the size check below.
            if (view.playerNumCardsRemaining != lastCount) {
                counted.push_back(t);
                lastCount = view.playerNumCardsRemaining;
                EXPECT_EQ(view.PlayerDeckCount->text(), std::to_string(lastCount));
            }
            // Runs once, in the first frame the first drawn card is visible: by then the held
            // cards must already stand where a hand of 4 + 3 cards puts them.
            if (!heldAtSevenSlotsBeforeFlights && shown[0] >= 0) {
                heldAtSevenSlotsBeforeFlights = true;
                for (int i = 0; i < 4; ++i)
                    ExpectNear(view.hand[i]->transform().localPosition(), view.CardInHandPosition(i, 7));
            }
        });
        EXPECT_TRUE(heldAtSevenSlotsBeforeFlights);
        // Times are sampled after a whole step, so an event may be seen up to one frame off; the
        // 1e-9 absorbs rounding.
        const double frame = kFrame + 1e-9;
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(shown[k], firstFlight + 0.2 * k / s, frame) << "card " << k;
        }
        ASSERT_EQ(counted.size(), 3u);
        // A flight lasts 1 s of combat time, so at speed 1 the cards land at 1.7, 1.9 and 2.1 s.
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(counted[k], firstFlight + (0.2 * k + 1) / s, frame);
        // The routine ends with the last landing: 0.2 * 2 + 1 = 1.4 after the first flight begins.
        EXPECT_NEAR(length, firstFlight + 1.4 / s, frame);
        EXPECT_EQ(view.playerNumCardsRemaining, 13);

        ASSERT_EQ(view.hand.size(), 7u);
        for (int j = 0; j < 7; ++j) {
            SCOPED_TRACE("slot " + std::to_string(j));
            engine::GameObject& card = *view.hand[j];
            EXPECT_EQ(card.parent(), view.CardsInHandContainer.get());
            ExpectNear(card.transform().localPosition(), view.CardInHandPosition(j, 7));
            EXPECT_NEAR(card.transform().localScale().x, view.CardInHandScale(j, 7), 1e-4f);
            EXPECT_TRUE(card.GetComponent<engine::BoxCollider>()->enabled());
        }
        // The board stays in the scene after its pass, so its tweens are killed and it is switched
        // off before the next one is built.
        engine::Tween::KillAll();
        view.gameObject().SetActive(false);
    }
}

TEST_F(BoardDeal, NoDraws_StillShiftsAndWaitsForThePileThenEnds) {
    for (const int speed : {1, 4}) {
        SCOPED_TRACE("speed " + std::to_string(speed));
        Speed(speed);
        BoardView& view = StandaloneView();
        RunToEnd(view, view.DealCards(Cards(100 * speed, 2)));
        const double length = RunToEnd(view, view.DealCards({}));
        // Two held cards take 0.2 and the pile wait 0.3, so an empty deal lasts 0.5 s at speed 1
        // and 0.125 s at speed 4.
        EXPECT_NEAR(length, (0.2 + 0.3) / speed, kFrame + 1e-9);
        EXPECT_EQ(view.hand.size(), 2u);
        EXPECT_EQ(view.playerNumCardsRemaining, 18);
        // Without draws on the player's turn: the hand's own size.
        view.hand[0]->transform().SetLocalPosition({5, 5, 0});
        // The card was pushed out of its slot just before, so the position check passes only if
        // this shift really moves it back.
        view.StartCoroutine(view.ShiftCardsInHand(-1));
        AdvanceSeconds(0.5);
        ExpectNear(view.hand[0]->transform().localPosition(), view.CardInHandPosition(0, 2));
        engine::Tween::KillAll();
        view.gameObject().SetActive(false);
    }
}

class OpponentDraw : public BoardDeal {
  protected:
    // The opponent's leader 1006 defends with card 103.
    void DefenseCard() {
        // Changes a single field of the stock catalogue and hands the whole reply to the card
        // manager's response handler.
        std::ifstream part(std::string(QUOBBLY_REPLIES_DIR) + "/init.d/20-cards.json");
        json catalogue = json::parse(part);
        catalogue["card_data"]["1006"]["defense_card_id"] = 103;
        cards->OnAPIResponse(*VyxCore::Data::JSONObject::FromText(catalogue.dump(), false));
    }
    // Activates the card by hand and parks it at (3, 3, 0), away from the play position, so that
    // both a flight and the lack of one can be seen.
    engine::GameObject& Played(BoardView& view, int uid, int cardID) {
        engine::GameObject* card = view.CreateCard(std::make_shared<ServiceCombatCardMapData>(uid, cardID, 1));
        EXPECT_NE(card, nullptr);
        card->SetActive(true);
        card->transform().SetPosition({3, 3, 0});
        return *card;
    }
};

TEST_F(OpponentDraw, FliesToThePlayPositionHoversAndCountsOneDrawButNoneForTheDefenseCard) {
    DefenseCard();
    // A full presentation adds up to 1.9 s. Skipping takes no time but still counts the draw, from
    // 15 to 14, while the defense card leaves the count at 15.
    const struct {
        const char* name;
        int cardID;
        bool skip;
        int remaining;
        double length;
    } cases[] = {{"a deck card", 102, false, 14, 0.4 + 0.75 + 0.25 + 0.5},
                 {"the leader's defense card", 103, false, 15, 0.4 + 0.75 + 0.25 + 0.5},
                 {"skipping", 102, true, 14, 0}};
    int uid = 200;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Speed(1);
        BoardView& view = StandaloneView();
        view.opponentLeaderCardID = 1006;
        view.skipActions = c.skip;
        engine::GameObject& card = Played(view, ++uid, c.cardID);
        const double start = engine::Time::time();
        bool done = false;
        // The lambda captures nothing, since a coroutine reaches captures through the closure
        // object. Its arguments are references, so the view, the card and the flag must outlive
        // the routine.
        auto watch = [](BoardView& v, engine::GameObject& played, bool& finished) -> engine::Routine {
            co_yield v.ShowOpponentDraw(played.handle());
            finished = true;
        };
        view.StartCoroutine(watch(view, card, done));
        ASSERT_TRUE(StepUntil([&done] { return done; }));
        EXPECT_NEAR(engine::Time::time() - start, c.length, kFrame + 1e-9);
        EXPECT_EQ(view.opponentNumCardsRemaining, c.remaining);
        EXPECT_EQ(view.OpponentDeckCount->text(), std::to_string(c.remaining));
        if (c.skip) {
            ExpectNear(card.transform().position(), {3, 3, 0});
            EXPECT_FALSE(engine::Tween::IsTweening(card)) << "left as the presentation made it";
        } else {
            // Without a play result card the flight ends at the board's origin.
            const float resultX =
                view.PlayResultCard ? view.PlayResultCard->gameObject().transform().position().x : 0;
            const Vector3 at = card.transform().position();
            EXPECT_NEAR(at.x, resultX, 1e-3f);
            EXPECT_NEAR(at.z, -5, 1e-3f);
            EXPECT_EQ(card.parent(), view.CardsOnBoardContainer.get());
            // Still bobbing after the routine: up by at most 0.1 above where it landed, and back.
            float lowest = at.y, highest = at.y;
            // 360 frames are 1.5 s. The swing is measured as highest minus lowest, so it does not
            // matter where in the bob the sampling starts.
            for (int i = 0; i < 360; ++i) {
                Step();
                lowest = std::min(lowest, card.transform().position().y);
                highest = std::max(highest, card.transform().position().y);
            }
            EXPECT_TRUE(engine::Tween::IsTweening(card));
            EXPECT_GT(highest - lowest, 0.05f);
            EXPECT_LE(highest - lowest, 0.1f + 1e-4f);
            engine::Tween::StopAll(card);
            const float stopped = card.transform().position().y;
            StepFrames(10);
            EXPECT_FLOAT_EQ(card.transform().position().y, stopped) << "ends with its tweens";
        }
        engine::Tween::KillAll();
        view.gameObject().SetActive(false);
    }
}

}  // namespace
}  // namespace boardtest
