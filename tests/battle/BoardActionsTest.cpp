// The board's own moments: one action of the record by its skill (or all at once under a skip), a
// leader's speech bubble with its expression, the death and victory of a leader, and the sweep
// that clears the board at the end. Speech holds are combat time; the death and the sweep are not.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CombatAnimatorFixture.h"
#include "battle/LeaderPortrait.h"
#include "engine/SpriteKinds.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "records/Card.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace boardtest {
namespace {

// A popup with no behaviour of its own, there to be open when the board is swept.
class TestClosablePopup : public Popup {};

// Drives the routines of the board view frame by frame and measures their length in game time.
class BoardActions : public CombatAnimatorTest {
  protected:
    // Every time of these routines, at speeds 1 and 4, is a whole number of frames.
    static constexpr double kFrame = 1.0 / 240;
    // The end of a routine is seen only at a frame, so a measured time may be off by one frame;
    // the 1e-9 takes up rounding.
    static constexpr double kSlack = kFrame + 1e-9;

    // Leader -1 is the player's and gets card 1005, leader -2 is the opponent's and gets card
    // 1006; the expected pictures are looked up by these cards. The hand is switched on so that
    // the sweep can be seen to switch it off.
    void SetUp() override {
        CombatAnimatorTest::SetUp();
        engine().SetFixedDeltaTime(kFrame);
        Portrait(-1).initialize(std::make_shared<ServiceCombatCardMapData>(-1, 1005, 1, 30));
        Portrait(-2).initialize(std::make_shared<ServiceCombatCardMapData>(-2, 1006, 1, 30));
        view->SetHandEnabled(true);
    }

    LeaderPortrait& Portrait(int uid) const { return *view->LeaderPortraitOf(uid); }

    // Runs the routine on the view to its end, calling `each` after every frame with the time
    // since the start; returns the game time it took.
    double RunOnView(engine::Routine routine, const std::function<void(double)>& each = {}) {
        // The loop stops after 2000 frames, a little over 8 seconds at 240 frames a second, so a
        // routine that hangs fails the check below instead of blocking the run. The callback also
        // runs after the frame in which the routine ended; callers that collect samples drop that
        // last one.
        const double start = engine::Time::time();
        const engine::RoutineHandle running = view->StartCoroutine(std::move(routine));
        for (int frame = 0; frame < 2000 && running.IsRunning(); ++frame) {
            Step();
            if (each) each(engine::Time::time() - start);
        }
        EXPECT_FALSE(running.IsRunning());
        return engine::Time::time() - start;
    }

    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
};

// Each case runs the same record with another skill and compares what shows: status values, a
// lunge, a loaded effect or a speech bubble. The animation counter must be raised during the run
// and back at 0 after it.
TEST_F(BoardActions, CardAction_BySkillOrAllAtOnceUnderASkipWithTheCounterBalanced) {
    // Gives the skill "zap" an effect on its actor, so a load of "SkillGlow" is the sign that the
    // skill's effect was played.
    Config({{"skill_id", {"zap"}}, {"actor_effect", {{"asset", "SkillGlow"}, {"bundle", 1}}}});
    enum class Shows { Statuses, Lunge, Effect, Bubble };
    const struct {
        const char* name;
        const char* skill;
        bool skip;
        Shows shows;
    } cases[] = {
        {"skip: an attack", "0", true, Shows::Statuses},
        {"skip: a skill", "zap", true, Shows::Statuses},
        {"skip: a speech", "commanderMessage", true, Shows::Statuses},
        {"the attack", "0", false, Shows::Lunge},
        {"a skill", "zap", false, Shows::Effect},
        {"a speech", "commanderMessage", false, Shows::Bubble},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& actor = Card(1, false, 0);
        GameObject& target = Card(101, true, 0);
        GameObject& other = Card(102, true, 1);
        // Cards are made anew for each case, but the view and the animator are shared, so the flag
        // is set and the load list emptied each time.
        view->skipActions = c.skip;
        animator->loads.clear();
        // A speech needs a leader as its actor, and the skipped cases use the leader too. The
        // attack and the skill come from card 1, whose movement is measured.
        const int actorUID = c.shows == Shows::Bubble || c.skip ? -1 : 1;
        const auto action = Action({{"card_uid", actorUID},
                                    {"skill_id", c.skill},
                                    {"targets", {101, 102}},
                                    {"value", 3},
                                    {"message", "Hold!"},
                                    {"status", {Entry(101, "health", 4), Entry(102, "wait", 2)}}});
        // The lunge ends where it began, so the end position would show nothing. The greatest
        // distance from rest during the run is kept instead.
        const Vector3 rest = actor.transform().position();
        float moved = 0;
        std::vector<int> counts;
        const std::int64_t started = engine().frameCount();
        const engine::RoutineHandle running = view->StartCoroutine(view->CardAction(action, nullptr));
        // Starting the routine runs it up to its first wait. This sample, taken before a frame is
        // stepped, therefore already shows the raised counter, or 0 if the routine is over.
        counts.push_back(view->animationCount());
        for (int frame = 0; frame < 900 && running.IsRunning(); ++frame) {
            Step();
            moved = std::max(moved, Distance(actor.transform().position(), rest));
            // The frame in which the routine ends is left out, as the counter is back at 0 by
            // then.
            if (running.IsRunning()) counts.push_back(view->animationCount());
        }
        EXPECT_FALSE(running.IsRunning());
        EXPECT_EQ(view->animationCount(), 0) << "lowered at the end";
        if (c.skip) {
            // The single sample means that the loop was never entered.
            EXPECT_TRUE(counts == std::vector<int>{0}) << "over before the first frame";
            for (GameObject* card : {&target, &other}) {
                // Under a skip both entries are applied, to 101 and to 102, once each and in the
                // frame in which the routine was started.
                ASSERT_EQ(Entity(*card).sets.size(), 1u) << card->name() << ": every entry, whoever it names";
                EXPECT_EQ(Entity(*card).sets[0].first, started);
            }
        } else {
            EXPECT_THAT(counts, testing::Each(1)) << "raised while it runs";
        }
        // A distance above 0.1 counts as a lunge, so small shifts do not.
        EXPECT_EQ(moved > 0.1f, c.shows == Shows::Lunge) << "only the attack lunges";
        EXPECT_EQ(testing::Value(animator->loads, testing::Contains("SkillGlow")), c.shows == Shows::Effect);
        EXPECT_EQ(view->PlayerCommanderMessage->activeSelf(), c.shows == Shows::Bubble);
        // The health is the 4 given by the status entry, not something worked out from the
        // action's value of 3.
        if (c.shows == Shows::Lunge) {
            EXPECT_EQ(Entity(target).values["health"], 4);
        }

        // Tweens are killed before their cards are destroyed, so none goes on moving a card that
        // is gone. The bubble outlives its routine and is hidden by hand, and the board lists are
        // cleared because they still point to the destroyed cards.
        engine::Tween::KillAll();
        view->PlayerCommanderMessage->SetActive(false);
        for (GameObject* card : {&actor, &target, &other}) engine::DestroyImmediate(card);
        view->playerBoard.clear();
        view->oppBoard.clear();
    }

    // A routine stopped half-way (the scene going) still lowers the counter.
    view->skipActions = false;
    Card(1, false, 0);
    Card(101, true, 0);
    const engine::RoutineHandle running =
        view->StartCoroutine(view->CardAction(Action({{"card_uid", 1}, {"skill_id", "0"}, {"targets", {101}}}), nullptr));
    // Five frames are about 0.02 seconds, well inside the lunge.
    StepFrames(5);
    ASSERT_TRUE(running.IsRunning());
    EXPECT_EQ(view->animationCount(), 1);
    running.Stop();
    StepFrames(1);
    EXPECT_EQ(view->animationCount(), 0);
}

// The speech has two clocks. The bubble's opening and closing take the same time at every speed,
// while its hold and the expression shrink as the speed rises.
TEST_F(BoardActions, Speech_ExpressionByValueBubbleHoldInCombatTimeAndAnEarlyReturn) {
    const auto victory = cards->GetCardByID(1006)->LeaderPictureVictoryFull();
    const auto defeat = cards->GetCardByID(1006)->LeaderPictureDefeatFull();
    // Value 1 asks for the victory picture, 2 for the defeat picture, and 3 for none. Each is
    // tried at speeds 1 and 4.
    const struct {
        int value;
        int speed;
        std::optional<SpriteData> expression;
    } cases[] = {{1, 1, victory}, {2, 1, defeat}, {3, 1, std::nullopt},
                 {1, 4, victory}, {2, 4, defeat}, {3, 4, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE("value " + std::to_string(c.value) + " at speed " + std::to_string(c.speed));
        Speed(c.speed);
        LeaderPortrait& portrait = Portrait(-2);
        // Puts the default picture back before the loads are counted, so that an expression left
        // from the case before is not taken for this one's.
        portrait.playAnimation("default", 0);
        const int loads = portrait.pictureLoads();
        GameObject& bubble = *view->OpponentCommanderMessage;
        const double s = c.speed;
        const double length = RunOnView(
            view->CommanderMessageSkillTween(Action({{"card_uid", -2},
                                                     {"skill_id", "commanderMessage"},
                                                     {"value", c.value},
                                                     {"message", "You shall not pass!"}})),
            [&](double t) {
                // The bubble swells past its full size while opening, and it must not reach 1.1
                // before 0.1 seconds.
                if (t < 0.1 - 1e-9) {
                    EXPECT_LT(bubble.transform().localScale().x, 1.1f);
                }
            });
        // The routine takes 0.5 seconds at speed 1 and 0.125 at speed 4, so the next action can
        // begin while the bubble is still up.
        EXPECT_NEAR(length, 0.5 / s, kSlack) << "the routine ends before the bubble";
        EXPECT_FALSE(view->PlayerCommanderMessage->activeSelf()) << "the other leader's bubble stays hidden";
        if (c.expression) {
            // Exactly one picture is loaded, and it is the one of this leader's own card.
            ASSERT_EQ(portrait.pictureLoads(), loads + 1);
            EXPECT_EQ(portrait.requestedPictures().front(), *c.expression);
        } else {
            EXPECT_EQ(portrait.pictureLoads(), loads) << "no expression";
        }

        // The speed changes after the routine: the hold was fixed when the chain was built.
        Speed(c.speed == 1 ? 4 : 1);
        // Opening takes 0.1 + 0.075, closing 0.075 + 0.1, and only the hold between them is
        // divided by the speed. At speed 1 the bubble goes after 2.35 seconds, at speed 4 after
        // 0.85.
        const double hidesAt = 0.1 + 0.075 + 2 / s + 0.075 + 0.1;
        double hidden = -1;
        double last = length;
        // No frame passed since the routine ended, so taking its length off the present time gives
        // back its start. The times below are then on the same clock as those above.
        const double start = engine::Time::time() - length;
        for (int frame = 0; frame < 1000 && hidden < 0; ++frame) {
            Step();
            last = engine::Time::time() - start;
            if (!bubble.activeSelf()) hidden = last;
            // The bubble stands at full size from 0.175 until the hold ends, from 0.175 to 0.675
            // at speed 4. The edges are left out, as a tween ends or begins right there.
            if (last > 0.175 + 1e-6 && last < 0.175 + 2 / s - 1e-6) {
                ASSERT_TRUE(bubble.activeSelf());
                EXPECT_FLOAT_EQ(bubble.transform().localScale().x, 1) << "held at " << last;
            }
        }
        EXPECT_NEAR(hidden, hidesAt, kSlack);
        // The bubble is left at half size, ready to grow at the next speech. Its z scale is not
        // touched by the tweens.
        EXPECT_FLOAT_EQ(bubble.transform().localScale().x, 0.5f);
        EXPECT_FLOAT_EQ(bubble.transform().localScale().z, 1);
        if (c.expression) {
            // Back to the default picture after 2 combat seconds of the speed it began with.
            EXPECT_EQ(portrait.requestedPictures(), (std::vector<SpriteData>{portrait.defaultSprite()}));
        }
    }
}

TEST_F(BoardActions, Speech_TheBoxAndBackgroundGrowWithTheTextsHeightAndKeepTheirWidth) {
    GameObject& bubble = *view->PlayerCommanderMessage;
    // The bubble is hidden before the first speech, so the search has to include inactive objects.
    engine::Label& text = *bubble.GetComponentInChildren<engine::Label>(true);
    engine::SlicedSprite& background = *bubble.GetComponentInChildren<engine::SlicedSprite>(true);
    const float textWidth = text.size().x;
    const float backgroundWidth = background.dimensions().x;
    std::string longText;
    // Long enough to wrap over many lines, which takes the text above the least height of 1.6.
    for (int i = 0; i < 12; ++i) longText += "The harbour holds while the tide turns. ";
    const struct {
        const char* name;
        std::string message;
        bool grows;
    } cases[] = {{"one short line: the least box", "Hold!", false},
                 {"many lines: as tall as the text", longText, true},
                 {"short again: back to the least box", "On!", false}};
    // The order matters: the third message follows the long one and shows that the box also
    // shrinks again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RunOnView(view->CommanderMessageSkillTween(
            Action({{"card_uid", -1}, {"skill_id", "commanderMessage"}, {"message", c.message}})));
        ASSERT_TRUE(bubble.activeSelf());
        EXPECT_EQ(text.text(), c.message);
        // The height the text asks for decides the box: 1.6 is the least, and a greater height is
        // taken as it is.
        const float h = text.preferredHeight();
        EXPECT_EQ(h > 1.6f, c.grows) << h;
        EXPECT_FLOAT_EQ(text.size().y, c.grows ? h : 1.6f);
        // The background is measured in hundredths of the text's units. A text 2.4 high needs 240,
        // and the least box of 1.6 needs 160.
        EXPECT_FLOAT_EQ(background.dimensions().y, c.grows ? 100 * h : 160);
        EXPECT_FLOAT_EQ(text.size().x, textWidth);
        EXPECT_FLOAT_EQ(background.dimensions().x, backgroundWidth);
        EXPECT_FLOAT_EQ(background.size().y, background.dimensions().y / 100) << "the drawn box follows";
    }
    // A new message while the bubble shows keeps it up for the whole new hold.
    StepFrames(static_cast<int>(1.5 / kFrame));
    RunOnView(view->CommanderMessageSkillTween(
        Action({{"card_uid", -1}, {"skill_id", "commanderMessage"}, {"message", "Again!"}})));
    StepFrames(static_cast<int>(1.5 / kFrame));
    EXPECT_TRUE(bubble.activeSelf());
}

// The death ignores the combat speed: the same 0.9 seconds and the same shake are expected at 1, 2
// and 4.
TEST_F(BoardActions, HeroDeath_HoldsThenShakesTheDeadLeaderInNineTenthsOfARealSecondAtEverySpeed) {
    for (const int speed : {1, 2, 4}) {
        SCOPED_TRACE(speed);
        Speed(speed);
        LeaderPortrait& portrait = Portrait(-2);
        const float rest = portrait.transform().localPosition().y;
        const int loads = portrait.pictureLoads();
        struct Sample {
            double at;
            float y;
        };
        // The portrait is still until 0.5 seconds, then goes 0.15 up, down and up again at steps
        // of 0.1, and is back at rest at 0.9.
        const Sample samples[] = {{0.5, rest}, {0.6, rest + 0.15f}, {0.7, rest - 0.15f}, {0.8, rest + 0.15f}};
        std::vector<int> counts;
        const double length = RunOnView(view->HeroDeath(-2), [&](double t) {
            counts.push_back(view->animationCount());
            for (const Sample& sample : samples) {
                // A sample is checked on the frame that falls on its time. That works because 0.5
                // to 0.8 seconds are whole frames, 120 to 192; another frame length has to keep
                // this.
                if (std::abs(t - sample.at) < 1e-6) {
                    EXPECT_NEAR(portrait.transform().localPosition().y, sample.y, 1e-4f) << t;
                }
            }
        });
        EXPECT_NEAR(length, 0.9, kSlack);
        // The last sample was taken after the routine had ended, with the counter already lowered.
        counts.pop_back();
        EXPECT_THAT(counts, testing::Each(1));
        EXPECT_EQ(view->animationCount(), 0);
        EXPECT_NEAR(portrait.transform().localPosition().y, rest, 1e-5f);
        ASSERT_EQ(portrait.pictureLoads(), loads + 1);
        EXPECT_EQ(portrait.requestedPictures().front(), cards->GetCardByID(1006)->LeaderPictureDefeatFull());
        // 600 frames are 2.5 seconds, more than the 2 after which a speech's expression gives way
        // to the default picture.
        StepFrames(600);
        EXPECT_EQ(portrait.pictureLoads(), loads + 1) << "the dead look stays";
        EXPECT_FALSE(engine::Tween::IsTweening(portrait.gameObject())) << "the chains have gone";
    }
    // No time limit on the winner's look either; the routine is over at once.
    LeaderPortrait& winner = Portrait(-1);
    const int loads = winner.pictureLoads();
    const engine::RoutineHandle victory = view->StartCoroutine(view->HeroVictory(-1));
    // The routine ends within its start, so the counter is back at 0 before a frame is stepped.
    EXPECT_FALSE(victory.IsRunning());
    EXPECT_EQ(view->animationCount(), 0);
    StepFrames(600);
    EXPECT_EQ(winner.pictureLoads(), loads + 1);
    EXPECT_EQ(winner.requestedPictures().front(), cards->GetCardByID(1005)->LeaderPictureVictoryFull());
}

// Adds what the end of the game needs besides the board: the popups it closes first and the screen
// manager whose touches it switches off.
class BoardEndGame : public BoardActions {
  protected:
    void SetUp() override {
        BoardActions::SetUp();
        popups = &managersObject->AddComponent<PopupManager>();
        screens = &managersObject->AddComponent<ScreenManager>();
        Managers::SetPopup(popups, popups->Watch());
        Managers::SetScreen(screens, screens->Watch());
        popups->Startup();
        // The template is registered under the same path that the test gives to Load.
        engine::Templates::Register("Prefabs/Popups/TestClosablePopup",
                                    [](GameObject& root) { root.AddComponent<TestClosablePopup>(); });
    }

    // Puts the card both under the hand's container and into the hand list, as a held card is in
    // both.
    GameObject& HandCard(int uid) {
        GameObject* card = view->CreateCard(std::make_shared<ServiceCombatCardMapData>(uid, 101, 1));
        EXPECT_NE(card, nullptr);
        card->SetParent(view->CardsInHandContainer.get(), false);
        view->hand.push_back(card);
        return *card;
    }

    struct Panel {
        GameObject* object;
        Vector3 by;
    };
    // The panels that leave, with the way each one goes from its own place: the stars 4 to the
    // left, the right buttons 2 to the right, the first top panel 1.5 up.
    std::vector<Panel> Panels() const {
        return {{view->StarsPanel.get(), {-4, 0, 0}},
                {view->RightButtonsPanel.get(), {2, 0, 0}},
                {view->TopButtonPanels.at(0).get(), {0, 1.5f, 0}}};
    }

    PopupManager* popups = nullptr;
    ScreenManager* screens = nullptr;
};

TEST_F(BoardEndGame, Sweep_EachCardMarchesLeftFromTheHighestSlotThenThePanelsLeave) {
    const int playerSlots = 4, opponentSlots = 3;  // M = 3
    // Index 0 is the player's row and index 1 the opponent's, in the arrays of start places and
    // arrival times as well.
    std::vector<GameObject*> row[2];
    std::vector<Vector3> start[2];
    for (int side = 0; side < 2; ++side)
        for (int k = 0; k < (side == 0 ? playerSlots : opponentSlots); ++k) {
            GameObject& card = Card(side == 0 ? 1 + k : 101 + k, side == 1, k);
            // A scale of 0.5 on all axes lets the end show that the width alone has changed.
            card.transform().SetLocalScale({0.5f, 0.5f, 0.5f});
            row[side].push_back(&card);
            start[side].push_back(card.transform().localPosition());
        }
    GameObject& held = HandCard(9);
    // The held card starts half transparent, so the fade has to reach 0 from a value other than 1.
    held.GetComponent<CardView>()->Color({0, 0, 0, 0.6f});
    std::vector<Panel> panels = Panels();
    std::vector<Vector3> panelStart;
    for (const Panel& panel : panels) panelStart.push_back(panel.object->transform().localPosition());

    std::vector<double> arrived[2] = {std::vector<double>(playerSlots, -1), std::vector<double>(opponentSlots, -1)};
    std::vector<bool> touch;
    const double length = RunOnView(view->EndGame(true), [&](double t) {
        touch.push_back(screens->TouchEnabled());
        for (int side = 0; side < 2; ++side)
            for (std::size_t k = 0; k < row[side].size(); ++k) {
                // A card moves 6 to the left and 1.95 more for each slot below its own. Slot 0
                // ends 6 from its start, slot 2 ends 3.9 + 6 = 9.9 from it.
                const float end = start[side][k].x + static_cast<float>(k) * -1.95f - 6;
                // Only the first frame at the end place is noted; -1 means not there yet.
                if (arrived[side][k] < 0 && std::abs(row[side][k]->transform().localPosition().x - end) < 1e-4f)
                    arrived[side][k] = t;
            }
    });
    // The last card arrives at 0.65, and the panels take the 0.3 seconds after that.
    EXPECT_NEAR(length, 0.95, kSlack);
    for (int k = 0; k < playerSlots; ++k) EXPECT_NEAR(arrived[0][k], 0.6, kSlack) << "player slot " << k;
    const double opponent[] = {0.6, 0.625, 0.65};
    for (int k = 0; k < opponentSlots; ++k) EXPECT_NEAR(arrived[1][k], opponent[k], kSlack) << "opponent slot " << k;
    for (int side = 0; side < 2; ++side)
        for (std::size_t k = 0; k < row[side].size(); ++k) {
            SCOPED_TRACE(row[side][k]->name());
            const Vector3 at = row[side][k]->transform().localPosition();
            // Slot 0 comes forward by 0.03, slot 1 by 0.02, and slot 3 not at all. A smaller z is
            // in front, so cards passing over one another have a fixed order.
            EXPECT_NEAR(at.z, start[side][k].z - (3 - static_cast<float>(k)) * 0.01f, 1e-5f) << "left ones in front";
            // The cards get narrower, from 0.5 to 0.4, and keep their height.
            EXPECT_NEAR(row[side][k]->transform().localScale().x, 0.4f, 1e-5f);
            EXPECT_NEAR(row[side][k]->transform().localScale().y, 0.5f, 1e-5f);
        }
    for (std::size_t i = 0; i < panels.size(); ++i) {
        SCOPED_TRACE(panels[i].object->name());
        ExpectNear(panels[i].object->transform().localPosition(), panelStart[i] + panels[i].by);
        ExpectNear(panels[i].object->transform().localScale(), {1, 1, 1});
    }
    EXPECT_FLOAT_EQ(held.GetComponent<Fader>()->alpha(), 0);
    EXPECT_FLOAT_EQ(held.GetComponent<CardView>()->Color().a, 0);
    // What the player sees of the card sits below its top objects and is gone too.
    EXPECT_FLOAT_EQ(held.GetComponent<CardView>()->NameText->color().a, 0);
    EXPECT_FLOAT_EQ(held.GetComponent<CardView>()->BaseFrame->color().a, 0);
    // The last sample was taken after the routine had ended, when touches were on again.
    touch.pop_back();
    EXPECT_THAT(touch, testing::Each(false)) << "no touches while it runs";
    EXPECT_TRUE(screens->TouchEnabled()) << "on again at the end";
    EXPECT_FALSE(view->HandEnabled());
    EXPECT_EQ(view->animationCount(), 0) << "the outcome waits on the routine, not the counter";
}

TEST_F(BoardEndGame, Sweep_EmptyBoardAndAnOpenPopupClosedFirst) {
    // Without cards the half second still passes, followed by the same 0.3 for the panels.
    EXPECT_NEAR(RunOnView(view->EndGame(false)), 0.8, kSlack) << "T is at least half a second";

    auto* popup = popups->Load<TestClosablePopup>("Prefabs/Popups/TestClosablePopup");
    ASSERT_NE(popup, nullptr);
    popup->Init();
    popup->Show();
    // The popup must be fully open before the sweep starts, so that the first change of its State
    // is the closing done by EndGame.
    ASSERT_TRUE(StepUntil([&] { return popups->popupIsOpen() && popup->State == Popup::TState::Visible; }, 240));
    // The popup may be destroyed once it is hidden. The handle then reads as empty, where the
    // plain pointer would dangle.
    const engine::Handle<Popup> shown = popup;
    double closing = -1;
    const double length = RunOnView(view->EndGame(false), [&](double t) {
        if (closing < 0 && shown && shown->State != Popup::TState::Visible) closing = t;
    });
    // Closing the popup comes before the sweep and adds 0.25 seconds, 1.05 in all; with nothing
    // open that wait is left out.
    EXPECT_NEAR(length, 0.25 + 0.8, kSlack);
    EXPECT_GE(closing, 0) << "hidden";
    // The popup must start to close within that 0.25, before the cards and panels move.
    EXPECT_LT(closing, 0.25);
    EXPECT_TRUE(screens->TouchEnabled());
}

}  // namespace
}  // namespace boardtest
