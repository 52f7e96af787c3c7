// The XP and mythic fragment tiles: their state before the gain, and the fill to after it.
#include <gtest/gtest.h>

#include <memory>

#include "RewardFixture.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "rewards/MythicFragmentReward.h"
#include "rewards/XPReward.h"
#include "state/CardManager.h"

namespace {

using engine::GameObject;

// An empty component: StartCoroutine is called on a component, and this gives a routine one to run
// on without adding behaviour of its own.
class Host : public engine::Component {};

class GainTilesTest : public rewardtest::RewardFixture {
  protected:
    // Runs the routine on a component of its own until it ends.
    void RunToEnd(engine::Routine routine) {
        GameObject& runner = GameObject::Create("Runner");
        auto& host = runner.AddComponent<Host>();
        engine::RoutineHandle handle = host.StartCoroutine(std::move(routine));
        // ASSERT_TRUE leaves this helper and not the calling test, so after a routine that does
        // not end in time the caller's own checks still run.
        ASSERT_TRUE(StepUntil([&handle] { return !handle.IsRunning(); }, 2000));
    }

    XPReward& NewXPTile() {
        GameObject* tile = engine::Templates::Instantiate("Prefabs/Rewards/XPReward");
        return *tile->GetComponent<XPReward>();
    }

    MythicFragmentReward& NewFragmentTile() {
        GameObject* tile = engine::Templates::Instantiate("Prefabs/Rewards/MythicFragmentReward");
        return *tile->GetComponent<MythicFragmentReward>();
    }

    // XP is a running total and BaseXP the total at which the level begins: 420 with a base of 400
    // is 20 into the level.
    static std::shared_ptr<ServiceUserData> User(int level, int xp, int baseXP) {
        auto user = std::make_shared<ServiceUserData>();
        user->Level = level;
        user->XP = xp;
        user->BaseXP = baseXP;
        return user;
    }
};

TEST_F(GainTilesTest, XPReward_OldLevelAndXP) {
    struct Case {
        int level, xp, baseXP, gain;
        int oldLevel, oldXP;
    };
    // Each tile gets the user as they stand after the gain and works backwards. From 420 with a
    // base of 400, a gain of 20 lands on 400, still level 5; a gain of 21 gives 399, below the
    // base, so level 4. A gain of 30 from 10 would be negative and is held at 0.
    for (const Case& c : {
             Case{5, 420, 400, 20, 5, 400},                                 // the gain fits in the level
             Case{5, 420, 400, 15, 5, 405}, Case{5, 420, 400, 21, 4, 399},  // one level-up
             Case{1, 10, 0, 30, 1, 0},                                      // never below level 1 nor XP 0
         }) {
        SCOPED_TRACE(::testing::Message() << c.level << "/" << c.xp << "/" << c.baseXP << " +" << c.gain);
        XPReward& tile = NewXPTile();
        tile.init(c.gain, User(c.level, c.xp, c.baseXP));
        EXPECT_EQ(tile.oldLevel(), c.oldLevel);
        EXPECT_EQ(tile.oldXP(), c.oldXP);
        EXPECT_EQ(tile.newLevel(), c.level);
        EXPECT_EQ(tile.newXP(), c.xp);
        EXPECT_EQ(tile.Text->text(), "+" + std::to_string(c.gain));
        EXPECT_EQ(tile.Progress->Level(), c.oldLevel);
    }
}

TEST_F(GainTilesTest, XPReward_AnimatesToTheCurrentLevel) {
    XPReward& tile = NewXPTile();
    // The gain of 21 makes the tile start at level 4, so ending at level 5 shows that the routine
    // crossed the level boundary.
    tile.init(21, User(5, 420, 400));
    RunToEnd(tile.AnimateRoutine());
    EXPECT_EQ(tile.Progress->Level(), 5);
}

TEST_F(GainTilesTest, MythicFragments_OwnedAndUnownedCard) {
    const auto card = Managers::Card()->GetCardByID(10501);
    ASSERT_NE(card, nullptr);
    // The player holds 25 fragments and no copy: the bar measures the crafting cost (30).
    MythicFragmentReward& unowned = NewFragmentTile();
    // The 25 held already include the 5 gained. numFragments therefore reports 25 while the bar
    // starts at 25 - 5 = 20.
    unowned.Init(card, 5);
    ASSERT_NE(unowned.Card(), nullptr);
    ASSERT_NE(unowned.cardData(), nullptr);
    EXPECT_TRUE(unowned.cardData()->IsUncrafted);
    EXPECT_EQ(unowned.cardData()->Level, 1);
    EXPECT_EQ(unowned.numFragments(), 25);
    EXPECT_FLOAT_EQ(unowned.Progress->MaxValue(), 30);
    EXPECT_FLOAT_EQ(unowned.Progress->Value(), 20);
    EXPECT_EQ(unowned.Text->text(), "+5");
    EXPECT_EQ(unowned.Card()->CardData(), unowned.cardData());

    MythicFragmentReward& still = NewFragmentTile();
    // With no animation to follow, the bar stands at the full held count from the start.
    still.InitWithoutAnimation(card, 5);
    EXPECT_FLOAT_EQ(still.Progress->Value(), 25);

    // An owned copy at level 1: the bar measures the step to level 2 (10).
    Dispatch(R"({"user_units":[{"unit_id":10501,"unit_index":41,"level":1}]})");
    MythicFragmentReward& owned = NewFragmentTile();
    owned.Init(card, 5);
    EXPECT_FALSE(owned.cardData()->IsUncrafted);
    EXPECT_FLOAT_EQ(owned.Progress->MaxValue(), 10);
}

TEST_F(GainTilesTest, MythicFragments_PulseOnlyWhenTheBarFills) {
    const auto card = Managers::Card()->GetCardByID(10501);
    // With a gain of 5 the bar runs from 20 to 25 of 30, or from 25 to 30 of 30; the second one
    // fills it.
    for (const auto& [held, pulses] : {std::pair{25, false}, std::pair{30, true}}) {
        SCOPED_TRACE(held);
        Dispatch(R"({"user_items":[{"id":10501,"number":)" + std::to_string(held) + "}]}");
        MythicFragmentReward& tile = NewFragmentTile();
        tile.Init(card, 5);
        double started = engine::Time::time();
        RunToEnd(tile.AnimateRoutine());
        EXPECT_FLOAT_EQ(tile.Progress->Value(), static_cast<float>(held));
        // The bar ends at this scale in both cases, so the scale cannot tell whether it pulsed.
        // The engine time taken does that instead.
        EXPECT_FLOAT_EQ(tile.Progress->transform().localScale().x, 1.5f);
        const double took = engine::Time::time() - started;
        if (pulses)
            EXPECT_GE(took, 0.4);
        else
            EXPECT_LT(took, 0.4);
    }
}

}  // namespace
