// Played cards on the board: the entrance of a record's play by rarity, the player's own play into
// the play slot (one card, or a combo carrying its components' gains and losses), the absorbed card
// of a battlefield combo, a play into a held slot, the tidying of the rows, and the animation
// counter on every way out, including the tutorial steps that keep it raised. Times are combat
// time (s times as fast at speed s) except the row slide, which is real time.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BoardLoopFixture.h"
#include "battle/CombatNeighbours.h"
#include "battle/LeaderPortrait.h"
#include "engine/Animator.h"
#include "engine/Lifetime.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "records/ServiceSkillData.h"

namespace boardtest {
namespace {

using engine::Vector3;
using nlohmann::json;

// Answers the events named in `answers`, and records every event offered.
class StepTutorial : public ICombatTutorial {
  public:
    bool IsActive() const override { return true; }
    // Stores and compares the name together with the value, so a test can answer "skillPlayed
    // heal" and leave "skillPlayed slow" unanswered.
    bool EventTriggered(std::string_view eventName, std::optional<std::string> value) override {
        const std::string offered = std::string(eventName) + " " + value.value_or("");
        events.push_back(offered);
        return std::find(answers.begin(), answers.end(), offered) != answers.end();
    }
    std::vector<std::string> answers;
    std::vector<std::string> events;
};

// Most tests here drive a BoardView of their own by running its coroutines directly, so no
// controller or phase loop takes part in the timing.
class BoardPlay : public BoardLoopTest {
  protected:
    // Every combat time here is a whole number of frames at speeds 1 and 4.
    static constexpr double kFrame = 1.0 / 240;
    // An end is noticed on the first frame at or after it, so a measured time may be off by up to
    // one frame. The small extra absorbs rounding in the summed times. At speed 4 the lift of 0.3
    // s takes 0.075 s, which is 18 frames.
    static constexpr double kNear = kFrame + 1e-9;

    // The base class comes first because it sets up the engine whose step is changed here. The
    // play templates are registered before a test builds its view.
    void SetUp() override {
        BoardLoopTest::SetUp();
        engine().SetFixedDeltaTime(kFrame);
        BoardView::RegisterPlayTemplates();
    }
    void TearDown() override {
        ICombatTutorial::SetCurrent(nullptr, {});
        BoardLoopTest::TearDown();
    }
    // The visible length of 30 is far more than the slots used on it need (slot 5 lies at 10.75),
    // so a play does not scroll and adds no scrolling time. The scrolling test shortens it. The
    // view stays in the scene, and tests that build several deactivate each one when done.
    BoardView& StandaloneView() {
        BoardView& view = engine::GameObject::Create("board").AddComponent<BoardView>();
        BoardView::Build(view);
        view.Scroller->SetVisibleLength(30);
        return view;
    }
    // Reads the setting back, because a speed that was not accepted would make every expected time
    // wrong. A failed ASSERT leaves this helper only, not the test that called it.
    void Speed(int speed) {
        player->SetCombatSpeedSetting(speed);
        ASSERT_EQ(player->CombatSpeedSetting(), speed);
    }
    // Switches the mode by a user reply, as the game receives it, and confirms that it took
    // effect.
    void Battlefield(bool on) {
        const json user = {{"user_id", 100001}, {"battlefield_combos", on ? 1 : 0}};
        player->OnAPIResponse(*VyxCore::Data::JSONObject::FromText(json{{"user_data", user}}.dump(), false));
        ASSERT_EQ(player->UsingBattlefieldCombos(), on);
    }
    // Card 101 (common) of the catalogue shown with another rarity.
    static BoardView::EntityPtr Card(int uid, int rarity = 1, int cardID = 101) {
        auto card = std::make_shared<ServiceCombatCardMapData>(uid, cardID, 1);
        card->Stats().SetRarity(rarity);
        return card;
    }
    // A card object registered and held in a row's slot, as an earlier play leaves it.
    static engine::GameObject& OnBoard(BoardView& view, int uid, bool opponent, int slot) {
        // The card has to be entered twice: in allCards, where GetObjectByUID finds it, and in the
        // row's map, which tells who holds the slot. With only one of them a play would see a slot
        // and a card that do not match.
        engine::GameObject* object = view.CreateCard(Card(uid));
        object->SetParent(view.CardsOnBoardContainer.get(), false);
        object->transform().SetLocalPosition(BoardView::CardOnBoardPosition(slot, opponent));
        view.allCards[uid] = object->handle();
        (opponent ? view.oppBoard : view.playerBoard)[slot] = object->handle();
        return *object;
    }
    // The hand is a plain list, so the order of these calls is the order of the cards. The object
    // is entered in allCards as well, for the lookup by uid.
    static engine::GameObject& InHand(BoardView& view, const BoardView::EntityPtr& card) {
        engine::GameObject* object = view.CreateCard(card);
        object->SetParent(view.CardsInHandContainer.get(), false);
        view.allCards[card->CardUID] = object->handle();
        view.hand.push_back(object->handle());
        return *object;
    }
    // Steps until the routine has ended, calling `each` with the time since it began; returns its
    // length in game time.
    double Run(BoardView& view, engine::Routine routine, const std::function<void(double)>& each = {}) {
        bool done = false;
        // Wraps the routine so that its end becomes visible: yielding the inner routine waits for
        // it, and the flag is set after that. Both are passed as parameters because a coroutine
        // keeps its parameters in its own frame, which it does not do for a lambda's captures.
        auto watch = [](engine::Routine inner, bool& finished) -> engine::Routine {
            co_yield std::move(inner);
            finished = true;
        };
        // Taken before the coroutine starts, so whatever it does on starting falls within the
        // measured time.
        const double start = engine::Time::time();
        view.StartCoroutine(watch(std::move(routine), done));
        // The limit of 4000 frames, about 16.7 s at 240 frames a second, turns a routine that does
        // not end into a failure instead of a hang. The callback runs after each step, the last
        // one included, so its first time is one frame and not zero.
        for (int frame = 0; frame < 4000 && !done; ++frame) {
            Step();
            if (each) each(engine::Time::time() - start);
        }
        EXPECT_TRUE(done);
        return engine::Time::time() - start;
    }
    static CardView& Face(engine::GameObject* object) { return *object->GetComponent<CardView>(); }
    // Looks among the direct children of the board container. An object on its way to being
    // destroyed can still be listed there, so it is passed over and counts as gone.
    static engine::GameObject* Effect(BoardView& view, const std::string& name) {
        for (engine::GameObject* child : view.CardsOnBoardContainer->Children())
            if (child->name() == name && !child->IsDestroying()) return child;
        return nullptr;
    }
    static void ExpectNear(Vector3 actual, Vector3 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f);
        EXPECT_NEAR(actual.y, expected.y, 1e-3f);
        EXPECT_NEAR(actual.z, expected.z, 1e-3f);
    }
};

// Each rarity plays at both speeds and is sampled frame by frame. A common card takes 0.3 + 0.2 +
// 0.3 = 0.8 s, the others 0.3 + 0.7 + 0.3 = 1.3 s, and speed 4 divides these to 0.2 and 0.325 s.
TEST_F(BoardPlay, OwnPlay_EntranceByFaceRarityAtSpeedsOneAndFour) {
    const struct {
        int rarity;
        double length;  // lift 0.3, drop 0.2 or the flourish 0.7, landing 0.3
        float swell;    // scale at the swell's end; 0 for no flourish
        bool twirl;
        const char* effect;
    } rarities[] = {{1, 0.8, 0, false, nullptr},
                    {2, 1.3, 0.625f, false, "rare_cardDrop"},
                    {3, 1.3, 0.625f, true, "superRare_cardDrop"},
                    {4, 1.3, 0.75f, true, "epic_cardDrop"},
                    {5, 1.3, 0.75f, true, "mythic_cardDrop"}};
    for (const int speed : {1, 4}) {
        for (const auto& r : rarities) {
            SCOPED_TRACE("rarity " + std::to_string(r.rarity) + " speed " + std::to_string(speed));
            Speed(speed);
            BoardView& view = StandaloneView();
            // Gives each round its own uid: rarity 2 at speed 4 is 24.
            const int uid = 10 * r.rarity + speed;
            const double s = speed;
            std::optional<float> scaleAtSwellEnd;
            std::optional<float> zAtLiftEnd;
            bool twirled = false;
            bool effectBeforeReturnEnd = false;
            // The flourish of 0.7 starts after the lift of 0.3, so it ends at 1.0 s, or 0.25 s at
            // speed 4. The drop effect may not show earlier than that, give or take a frame.
            const double returnEnd = (0.3 + 0.7) / s;
            const double length = Run(view, view.ShowCardPlay(Card(uid, r.rarity), false, 1), [&](double t) {
                engine::GameObject* card = view.GetObjectByUID(uid);
                ASSERT_NE(card, nullptr);
                // The first sample at or after a moment is kept. The 1e-9 lets a frame count that
                // falls short of the moment only through rounding.
                if (!zAtLiftEnd && t >= 0.3 / s - 1e-9) zAtLiftEnd = card->transform().localPosition().z;
                // The swell ends at 0.8 s, 0.5 into the flourish, and the remaining 0.2 is the
                // return.
                if (!scaleAtSwellEnd && t >= 0.8 / s - 1e-9)
                    scaleAtSwellEnd = card->transform().localScale().x;
                if (Face(card).CardFlipAnimator->currentState() == "Twirl") twirled = true;
                if (r.effect && Effect(view, r.effect) && t < returnEnd - kNear) effectBeforeReturnEnd = true;
            });
            EXPECT_NEAR(length, r.length / s, kNear);
            ASSERT_TRUE(zAtLiftEnd);
            EXPECT_NEAR(*zAtLiftEnd, -6, 1e-3f) << "lifted in front";
            // Cards rest at scale 0.5, so 0.625 is a swell to 1.25 times and 0.75 to 1.5 times. A
            // common card has no swell, and its sample is not looked at.
            if (r.swell > 0) {
                EXPECT_NEAR(*scaleAtSwellEnd, r.swell, 1e-3f);
            }
            EXPECT_EQ(twirled, r.twirl);
            EXPECT_FALSE(effectBeforeReturnEnd);
            if (r.effect) {
                engine::GameObject* effect = Effect(view, r.effect);
                ASSERT_NE(effect, nullptr) << "the drop effect after the return";
                ExpectNear(effect->transform().localPosition(),
                           {BoardView::kSlotWidth, BoardView::kPlayerRowY, -0.1f});
            }
            EXPECT_NE(Effect(view, "FXLandingDust"), nullptr);
            engine::GameObject* card = view.GetObjectByUID(uid);
            ExpectNear(card->transform().localPosition(), BoardView::CardOnBoardPosition(1, false));
            EXPECT_FLOAT_EQ(card->transform().localScale().x, 0.5f);
            EXPECT_EQ(view.playerBoard.at(1).get(), card);
            // A landed card is in its slot and can be touched but is not active yet; activateCards
            // turns that on separately.
            EXPECT_FALSE(Face(card).IsActivated());
            EXPECT_TRUE(Face(card).TouchEnabled());
            // A common face has no glow to turn on.
            EXPECT_EQ(Face(card).rarityGlowVisible(), r.rarity >= 2);
            EXPECT_TRUE(view.isReady());
            EXPECT_FALSE(view.PlayUI->activeSelf());
            // The effects go after four real seconds.
            AdvanceSeconds(4.1);
            EXPECT_EQ(Effect(view, "FXLandingDust"), nullptr);
            if (r.effect) {
                EXPECT_EQ(Effect(view, r.effect), nullptr);
            }
            // The view is not destroyed between rounds. Ending its tweens and deactivating it
            // keeps this round from running on into the next.
            engine::Tween::KillAll();
            view.gameObject().SetActive(false);
        }
    }
}

// Follows one common card in detail: where it starts and when it is down again.
TEST_F(BoardPlay, CommonCard_LiftsDropsAndLandsInCombatTimeFromThePlayResultSlot) {
    for (const int speed : {1, 4}) {
        SCOPED_TRACE("speed " + std::to_string(speed));
        Speed(speed);
        BoardView& view = StandaloneView();
        // Taken in world space because the result slot and the card on the board have different
        // parents, so their local positions cannot be compared.
        const Vector3 result = view.PlayResultCard->gameObject().transform().position();
        std::optional<Vector3> first;
        std::optional<double> dropped;
        const double s = speed;
        Run(view, view.ShowCardPlay(Card(5), false, 0), [&](double t) {
            engine::GameObject* card = view.GetObjectByUID(5);
            if (!first) first = card->transform().position();
            // The card also starts at about zero depth, so the first 0.05 s are left out.
            // Otherwise the start of the lift would pass for the end of the drop.
            if (!dropped && card->transform().localPosition().z > -1e-4f && t > 0.05 / s) dropped = t;
        });
        ASSERT_TRUE(first);
        // One frame into the lift from where the player's play was shown.
        EXPECT_NEAR(first->x, result.x, 0.2f);
        EXPECT_NEAR(first->y, result.y, 0.2f);
        ASSERT_TRUE(dropped);
        EXPECT_NEAR(*dropped, 0.5 / s, kNear) << "lift 0.3 then drop 0.2";
        engine::Tween::KillAll();
        view.gameObject().SetActive(false);
    }
}

// Slots 0, 1 and 3 are held, so -1 takes the gap at 2 and not the place after the last card.
TEST_F(BoardPlay, Slots_FirstFreeForMinusOneAndSkipPlacesAtOnce) {
    BoardView& view = StandaloneView();
    for (const int slot : {0, 1, 3}) OnBoard(view, 100 + slot, false, slot);
    Run(view, view.ShowCardPlay(Card(7), false, -1));
    EXPECT_EQ(view.playerBoard.at(2).get(), view.GetObjectByUID(7));
    // Lets the first play's effects disappear, so that the checks below for absent effects speak
    // of the skipped play alone.
    AdvanceSeconds(4.1);

    view.skipActions = true;
    // A skip leaves out the movement but not the result: slot, scale, touch and glow end up as
    // after a full entrance, even for the highest rarity tested, which has the longest one.
    const double length = Run(view, view.ShowCardPlay(Card(8, 5), true, 4));
    EXPECT_NEAR(length, 0, kNear) << "no flight, lift or flourish under a skip";
    engine::GameObject* card = view.GetObjectByUID(8);
    EXPECT_EQ(view.oppBoard.at(4).get(), card);
    ExpectNear(card->transform().localPosition(), BoardView::CardOnBoardPosition(4, true));
    EXPECT_FLOAT_EQ(card->transform().localScale().x, 0.5f);
    EXPECT_FALSE(Face(card).IsActivated());
    EXPECT_TRUE(Face(card).TouchEnabled());
    EXPECT_TRUE(Face(card).rarityGlowVisible());
    EXPECT_EQ(Effect(view, "mythic_cardDrop"), nullptr);
    EXPECT_EQ(Effect(view, "FXLandingDust"), nullptr);
    EXPECT_TRUE(view.isReady());
}

// With battlefield combos on, a play into a held slot absorbs its card. The two sides differ in
// when the old card goes: the opponent's stays visible until the new one has come down, the
// player's own goes at once.
TEST_F(BoardPlay, BattlefieldCombo_OpponentsAbsorbedCardStaysUntilTheSettleAndThePlayersGoesFirst) {
    Battlefield(true);
    BoardView& view = StandaloneView();
    engine::GameObject& theirs = OnBoard(view, 40, true, 1);
    // A handle and not a plain reference, because the object is expected to go while the routine
    // runs.
    const engine::Handle<engine::GameObject> absorbed = &theirs;
    std::optional<double> gone;
    double newCardLifted = -1;
    const double length = Run(view, view.ShowCardPlay(Card(41), true, 1), [&](double t) {
        const bool present = view.GetObjectByUID(40) != nullptr;
        if (!gone && !present) gone = t;
        engine::GameObject* card = view.GetObjectByUID(41);
        // The lift ends at a depth of -6, so passing -5.9 shows that the new card was up in front.
        // The value -1 means that this has not happened yet.
        if (newCardLifted < 0 && card && card->transform().localPosition().z < -5.9f) newCardLifted = t;
        if (present) {
            EXPECT_TRUE(absorbed->activeInHierarchy()) << "on show while the new card comes in";
        }
    });
    EXPECT_EQ(view.oppBoard.at(1).get(), view.GetObjectByUID(41));
    ASSERT_TRUE(gone);
    EXPECT_GT(newCardLifted, 0);
    // The opponent's draw (1.9), the lift and the drop, then the settle removes it.
    EXPECT_NEAR(*gone, 1.9 + 0.5, 2 * kNear);
    EXPECT_NEAR(length, 1.9 + 0.8, 2 * kNear);

    OnBoard(view, 50, false, 2);
    std::optional<double> ownGone;
    Run(view, view.ShowCardPlay(Card(51), false, 2), [&](double t) {
        if (!ownGone && !view.GetObjectByUID(50)) ownGone = t;
    });
    ASSERT_TRUE(ownGone);
    EXPECT_LE(*ownGone, kNear) << "removed before the new card shows";
    EXPECT_EQ(view.playerBoard.at(2).get(), view.GetObjectByUID(51));
    // The new card replaced the old one under the same slot key, so the row still has a single
    // entry.
    EXPECT_EQ(view.playerBoard.size(), 1u);
}

// With the mode off, a held slot means that the record and the board disagree. The play goes
// through all the same: the occupant is removed, the new card takes the slot, and a warning is
// logged.
TEST_F(BoardPlay, HeldSlotWithoutBattlefieldCombos_TheOccupantLeavesTheBoardWithAWarning) {
    Battlefield(false);
    for (const bool opponent : {false, true}) {
        SCOPED_TRACE(opponent ? "opponent" : "player");
        BoardView& view = StandaloneView();
        engine::GameObject& old = OnBoard(view, 60, opponent, 0);
        const engine::Handle<engine::GameObject> occupant = &old;
        log.Clear();
        Run(view, view.ShowCardPlay(Card(61), opponent, 0));
        const auto& row = opponent ? view.oppBoard : view.playerBoard;
        ASSERT_EQ(row.size(), 1u);
        EXPECT_EQ(row.at(0).get(), view.GetObjectByUID(61));
        EXPECT_EQ(view.GetObjectByUID(60), nullptr);
        // Accepts either way of leaving: the object is destroyed and the handle empty, or it is
        // kept but inactive.
        EXPECT_TRUE(!occupant || !occupant->activeInHierarchy())
            << "back in the pool, not under the new card";
        EXPECT_TRUE(log.Contains("data inconsistency"));
        EXPECT_TRUE(view.isReady());
        engine::Tween::KillAll();
        view.gameObject().SetActive(false);
    }
}

// Plays the combo from the hand, then lets the record's play land, and checks what passes from the
// one to the other.
TEST_F(BoardPlay, ComboResultCard_CarriesTheComponentsGainsAndLossesAndReplacesThemInThePlaySlot) {
    for (const int speed : {1, 4}) {
        SCOPED_TRACE("speed " + std::to_string(speed));
        Speed(speed);
        BoardView& view = StandaloneView();
        const Vector3 rest = view.PlayResultCard->gameObject().transform().localPosition();
        CardView& first = Face(&InHand(view, Card(1)));
        CardView& second = Face(&InHand(view, Card(2, 2, 102)));
        InHand(view, Card(3));
        // Set as differences from the base values: -2 and +5 health add up to +3 on the result,
        // and the single -1 attack is carried over as it is.
        first.SetCombatStatus("health", first.BaseHealth() - 2, "");
        second.SetCombatStatus("health", second.BaseHealth() + 5, "");
        second.SetCombatStatus("attack", second.BaseAttack() - 1, "");
        const auto result = std::make_shared<ServiceCombatCardMapData>(70, 201, 1);
        // The steps add up to 0.25 + 0.6667 + 0.1667 + 0.5 + 0.5 = 2.0834 s, about 0.52 s at speed
        // 4.
        const double length = Run(view, view.PlayComboResultCard(result, 1, 2, false));
        // Move 0.25, merge 0.6667, flash 0.1667, reveal 0.5, hover 0.5; the first frame waits for
        // the result's uid, and the two uneven waits end on the frame after.
        EXPECT_NEAR(length, 2.0834 / speed, 4 * kNear);
        CardView& shown = *view.PlayResultCard;
        EXPECT_EQ(shown.GetCombatStatus("health", ""), shown.BaseHealth() + 3);
        EXPECT_EQ(shown.GetCombatStatus("attack", ""), shown.BaseAttack() - 1);
        EXPECT_TRUE(view.PlayUI->activeSelf());
        EXPECT_TRUE(shown.gameObject().activeSelf());
        EXPECT_FALSE(view.PlayLeftCard->gameObject().activeSelf());
        EXPECT_EQ(view.PlayComboAnimator->currentState(), "Combo");
        // The two components leave both the lookup and the hand, and the third card stays as the
        // only one.
        EXPECT_EQ(view.GetObjectByUID(1), nullptr);
        EXPECT_EQ(view.GetObjectByUID(2), nullptr);
        ASSERT_EQ(view.hand.size(), 1u);
        EXPECT_EQ(view.hand[0].get(), view.GetObjectByUID(3));
        // The play spans two routines. This one ends with the flag still set and the counter back
        // at zero, so the loop may go on and bring the record's play, which clears the flag.
        EXPECT_TRUE(view._isCardBeingPlayed) << "until the record's play lands";
        EXPECT_TRUE(view.isReady());

        // The record's play lands where the result was shown and ends the play.
        Run(view, view.ShowCardPlay(Card(70, 3, 201), false, 0));
        EXPECT_FALSE(view._isCardBeingPlayed);
        EXPECT_FALSE(view.PlayUI->activeSelf());
        // The result slot stops hovering where it rests, ready for the next play.
        EXPECT_FALSE(engine::Tween::IsTweening(view.PlayResultCard->gameObject()));
        ExpectNear(view.PlayResultCard->gameObject().transform().localPosition(), rest);
        engine::Tween::KillAll();
        view.gameObject().SetActive(false);
    }
}

// The partner uid 0 marks a play of one card: there is no merge, flash or reveal, just the flight
// and the hover, 0.25 + 0.5 s.
TEST_F(BoardPlay, SingleCardPlay_FliesToTheResultSlotAndUnderASkipOnlyLeavesTheHand) {
    BoardView& view = StandaloneView();
    InHand(view, Card(1)).transform().SetLocalEulerAngles({0, 0, 350});
    InHand(view, Card(2));
    const double length = Run(view, view.PlayComboResultCard(Card(1), 1, 0, false));
    EXPECT_NEAR(length, 0.75, kNear) << "flight 0.25, hover 0.5";
    EXPECT_EQ(view.GetObjectByUID(1), nullptr);
    EXPECT_EQ(view.PlayComboAnimator->currentState(), "NoCombo");
    EXPECT_TRUE(view.PlayResultCard->gameObject().activeSelf());
    EXPECT_EQ(view.PlayResultCard->CardUID(), 1);
    ASSERT_EQ(view.hand.size(), 1u);

    // Under a skip nothing is flown, but the card still has to leave the hand and the lookup, and
    // the counter has to be even again.
    view.skipActions = true;
    const double skipped = Run(view, view.PlayComboResultCard(Card(2), 2, 0, false));
    EXPECT_LE(skipped, kNear);
    EXPECT_EQ(view.GetObjectByUID(2), nullptr);
    EXPECT_TRUE(view.hand.empty());
    EXPECT_TRUE(view.isReady());
}

// The cards in slots 0, 2 and 5 close up to places 0, 1 and 2, so the last one moves from 10.75 to
// 4.3. All times are the same at speeds 1, 2 and 4.
TEST_F(BoardPlay, SlideLeft_ReturnsItsLengthAndRunsInRealTimeAtEverySpeed) {
    for (const int speed : {1, 2, 4}) {
        SCOPED_TRACE("speed " + std::to_string(speed));
        Speed(speed);
        BoardView& view = StandaloneView();
        for (const int slot : {0, 2, 5}) OnBoard(view, 80 + slot, false, slot);
        const double start = engine::Time::time();
        EXPECT_NEAR(view.slideCardsLeft(false, 0), 0.8, 1e-9);
        // The function returns at once with the length, while the slide runs on and holds the
        // counter at one. An empty row returns zero.
        EXPECT_EQ(view.animationCount(), 1);
        EXPECT_NEAR(view.slideCardsLeft(true, 0), 0, 1e-9) << "an empty row";
        engine::GameObject& last = *view.GetObjectByUID(85);
        std::optional<double> began, ended;
        const float from = last.transform().localPosition().x;
        // Bounded by 2 s, so a counter that is not lowered fails the checks below instead of
        // looping for ever.
        while (view.animationCount() > 0 && engine::Time::time() - start < 2) {
            Step();
            const double t = engine::Time::time() - start;
            const float x = last.transform().localPosition().x;
            // A change is first seen one frame after the slide began, hence the frame taken off.
            // The last card starts at 0.2 s and arrives at 0.7 s, inside the returned 0.8 s.
            if (!began && x != from) began = t - kFrame;
            if (!ended && std::abs(x - 2 * BoardView::kSlotWidth) < 1e-5f) ended = t;
        }
        ASSERT_TRUE(began && ended);
        EXPECT_NEAR(*began, 0.2, kNear);
        EXPECT_NEAR(*ended, 0.7, kNear);
        EXPECT_TRUE(view.isReady());
        // The row keeps its slot keys; the faces take their places.
        EXPECT_EQ(view.playerBoard.at(5).get(), &last);
        EXPECT_EQ(Face(&last).Index(), 2);
        view.gameObject().SetActive(false);
    }
}

// Starts from a card with the wrong scale and height and from an object without a card face, to
// show what is reset: scale 0.5 for a card and 1 for the other, the row's height for both, while
// the depth of -2 is kept.
TEST_F(BoardPlay, ArrangeBoard_ResetsBothRowsSlidesWhenAskedAndAStoppedSlideStillLowersTheCounter) {
    BoardView& view = StandaloneView();
    engine::GameObject& card = OnBoard(view, 90, true, 3);
    card.transform().SetLocalScale({0.9f, 0.9f, 0.9f});
    card.transform().SetLocalPosition({3 * BoardView::kSlotWidth, 0, -2});
    engine::GameObject& leader = engine::GameObject::Create("leader", view.CardsOnBoardContainer.get());
    leader.transform().SetLocalScale({0.3f, 0.3f, 0.3f});
    // Placed in the row's map by hand, since OnBoard would give it a card face.
    view.playerBoard[1] = &leader;

    Run(view, view.ArrangeBoard(false));
    EXPECT_TRUE(view.isReady());
    EXPECT_FLOAT_EQ(card.transform().localScale().x, 0.5f);
    ExpectNear(card.transform().localPosition(), {3 * BoardView::kSlotWidth, BoardView::kOpponentRowY, -2});
    EXPECT_FLOAT_EQ(leader.transform().localScale().x, 1) << "no card face";
    EXPECT_FLOAT_EQ(leader.transform().localPosition().y, BoardView::kPlayerRowY);

    Run(view, view.ArrangeBoard(true));
    // The routine does not wait for the slides, so each row still holds the counter once after it
    // has ended.
    EXPECT_EQ(view.animationCount(), 2) << "both rows still sliding";
    StepFrames(10);
    // Stopping the tweens from outside means that the slides do not reach their normal end. The
    // counter has to come down even so, or the board would stay busy.
    engine::Tween::StopAll(card);
    engine::Tween::StopAll(leader);
    StepFrames(2);
    EXPECT_TRUE(view.isReady()) << "stopped slides let the counter go";
}

// A counter left raised would keep the board busy and the phase loop waiting, so each early way
// out is tried: no card at all, a card destroyed on the way, and a routine stopped from outside.
TEST_F(BoardPlay, Counter_BalancedOnEveryExit) {
    BoardView& view = StandaloneView();
    const struct {
        const char* name;
        // Held as a function so that the routine is created in its own round and not while the
        // table is built.
        std::function<engine::Routine()> routine;
        std::function<void()> during;
    } exits[] = {
        {"no card to show", [&] { return view.ShowCardPlay(nullptr, false, 0); }, {}},
        {"no card to play", [&] { return view.PlayComboResultCard(nullptr, 0, 0, false); }, {}},
        {"card destroyed in its lift", [&] { return view.ShowCardPlay(Card(30, 4), false, 0); },
         [&] {
             if (view.GetObjectByUID(30)) view.DestroyCard(30);
         }},
        {"opponent's card destroyed in its flight", [&] { return view.ShowCardPlay(Card(31), true, 0); },
         [&] {
             if (view.GetObjectByUID(31)) view.DestroyCard(31);
         }},
    };
    for (const auto& e : exits) {
        SCOPED_TRACE(e.name);
        bool stepped = false;
        // Interferes once, after the first frame, when the card exists but its movement is far
        // from done. The cases without a card have nothing to do there.
        Run(view, e.routine(), [&](double) {
            if (!stepped && e.during) e.during();
            stepped = true;
        });
        EXPECT_TRUE(view.isReady());
        EXPECT_FALSE(view._isCardBeingPlayed);
    }
    // A routine stopped with its view's object lowers the counter too.
    view.StartCoroutine(view.ShowCardPlay(Card(32, 5), false, 0));
    // Three frames are enough for the play to be under way with the counter at one. Deactivating
    // the object then stops the coroutine in the middle.
    StepFrames(3);
    EXPECT_EQ(view.animationCount(), 1);
    view.gameObject().SetActive(false);
    EXPECT_TRUE(view.isReady());
}

// After a play the tutorial is offered the rarity, if it is above common, and then the skills in
// order until one is answered. An answer leaves the counter raised, so the board stays busy for
// that step, and records the card and the skill's index, or -1 for a rarity step.
TEST_F(BoardPlay, TutorialHooks_KeepTheCounterRaisedForRarityOrTheFirstAnsweredSkill) {
    engine::Lifetime owner;
    StepTutorial tutorial;
    ICombatTutorial::SetCurrent(&tutorial, owner.Watch());
    // Gives the card exactly two skills in a known order, so index 0 is "slow" and index 1 is
    // "heal".
    const auto skilled = [](int uid, int rarity) {
        auto card = Card(uid, rarity);
        ServiceSkillData slow, heal;
        slow.SkillID = "slow";
        heal.SkillID = "heal";
        card->Stats().Skills = {slow, heal};
        return card;
    };
    const struct {
        const char* name;
        int rarity;
        std::vector<std::string> answers;
        bool held;
        int skillIndex;
        std::vector<std::string> offered;
    } cases[] = {
        {"a rare card's rarity step", 2, {"rarityPlayed 2"}, true, -1, {"rarityPlayed 2"}},
        {"a common card offers no rarity",
         1,
         {"rarityPlayed 1"},
         false,
         -1,
         {"skillPlayed slow", "skillPlayed heal"}},
        {"the second skill's step",
         1,
         {"skillPlayed heal"},
         true,
         1,
         {"skillPlayed slow", "skillPlayed heal"}},
        {"rarity unanswered, then the skills",
         3,
         {"skillPlayed slow"},
         true,
         0,
         {"rarityPlayed 3", "skillPlayed slow"}},
    };
    int uid = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BoardView& view = StandaloneView();
        // Skipping removes the entrance but not the offers to the tutorial, so the cases run
        // without waiting.
        view.skipActions = true;
        tutorial.answers = c.answers;
        tutorial.events.clear();
        Run(view, view.ShowCardPlay(skilled(++uid, c.rarity), false, 0));
        EXPECT_EQ(tutorial.events, c.offered);
        EXPECT_EQ(view.animationCount(), c.held ? 1 : 0);
        EXPECT_EQ(view.tutorialCard.get(), c.held ? &Face(view.GetObjectByUID(uid)) : nullptr);
        EXPECT_EQ(view.tutorialSkillIndex, c.skillIndex);
        // The raised counter belongs to the tutorial step. The play itself is over.
        EXPECT_FALSE(view._isCardBeingPlayed);
        view.gameObject().SetActive(false);
    }
}

// Only the leader on the side of the played card reacts, and from rarity 3 upwards: 2 gives
// nothing, 3 and 5 do.
TEST_F(BoardPlay, Landing_TheLeaderOfTheCardsSideIsHappyForHighStatsRarity) {
    const auto leader = cards->GetCardByID(1005);
    const SpriteData victory = leader->LeaderPictureVictoryFull();
    const struct {
        const char* name;
        int rarity;
        bool opponent;
        bool happy;
    } cases[] = {{"rare: no reaction", 2, false, false},
                 {"epic of the player", 3, false, true},
                 {"mythic of the opponent", 5, true, true}};
    int uid = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BoardView& view = StandaloneView();
        LeaderPortrait* portraits[] = {view.PlayerPortrait->GetComponent<LeaderPortrait>(),
                                       view.OpponentPortrait->GetComponent<LeaderPortrait>()};
        // Both portraits show the same leader, so one victory picture serves to check the side
        // that reacts and the side that must not.
        for (LeaderPortrait* portrait : portraits)
            portrait->initialize(std::make_shared<ServiceCombatCardMapData>(-1, 1005, 1, 30));
        StepFrames(1);
        Run(view, view.ShowCardPlay(Card(++uid, c.rarity), c.opponent, 0));
        const LeaderPortrait& side = *portraits[c.opponent ? 1 : 0];
        const LeaderPortrait& other = *portraits[c.opponent ? 0 : 1];
        // Compared with the expected flag, so the check also fails when a leader is happy without
        // cause. An empty list counts as no reaction.
        EXPECT_EQ(!side.requestedPictures().empty() && side.requestedPictures().front() == victory, c.happy);
        EXPECT_TRUE(other.requestedPictures().empty() || other.requestedPictures().front() != victory);
        engine::Tween::KillAll();
        view.gameObject().SetActive(false);
    }
}

TEST_F(BoardPlay, Scrolling_APlayBringsItsSlotIntoViewAndArrangingGoesBackToTheStart) {
    BoardView& view = StandaloneView();
    // Short enough that slot 6, at 6 * 2.15 = 12.9, lies outside the view.
    view.Scroller->SetVisibleLength(5);
    const auto boardX = [&view] { return view.Scroller->content()->transform().localPosition().x; };
    // Slot 6 lies at 12.9: the board moves it to the right edge, then the common card comes in.
    const double length = Run(view, view.ShowCardPlay(Card(3), false, 6));
    // The board moves by 12.9 - 5 = 7.9 to the left, which puts the slot at the right edge. This
    // takes 0.25 s before the entrance of 0.8 s begins.
    EXPECT_NEAR(boardX(), -(6 * BoardView::kSlotWidth - 5), 1e-3f);
    EXPECT_NEAR(length, 0.25 + 0.8, kNear);
    // The content is longer than the last slot's position by 1.75 slot widths: 7.75 * 2.15 =
    // 16.66.
    EXPECT_NEAR(view.Scroller->contentLength(), (6 + 1.75f) * BoardView::kSlotWidth, 1e-3f);

    const double arranged = Run(view, view.ArrangeBoard(false));
    EXPECT_NEAR(boardX(), 0, 1e-3f);
    EXPECT_NEAR(arranged, 0.25, kNear);
    EXPECT_TRUE(view.isReady());
}

TEST_F(BoardPlay, ActivateCards_SetsRegisteredFacesActiveAndIgnoresOthers) {
    BoardView& view = StandaloneView();
    // Both faces are switched off first, so an active face afterwards can only come from the call.
    // Uid 999 is not registered and has to be passed over without stopping the others.
    Face(&OnBoard(view, 11, false, 0)).IsActivated(false);
    Face(&OnBoard(view, 12, false, 1)).IsActivated(false);
    view.activateCards({11, 999});
    EXPECT_TRUE(Face(view.GetObjectByUID(11)).IsActivated());
    EXPECT_FALSE(Face(view.GetObjectByUID(12)).IsActivated());
}

}  // namespace
}  // namespace boardtest
