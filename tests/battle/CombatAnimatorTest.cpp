// The combat animator's combat time at the speeds the player can choose: the attack's phases, the
// starts of a skill's target routines, pulses, projectile paths, re-timing mid-animation, turbo,
// hits and blocks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CombatAnimatorFixture.h"

namespace boardtest {
namespace {

// Drives the animator's coroutines one engine frame at a time and checks when things happen by
// counting frames, 60 to a second, so 0.2 seconds at speed 1 is 12 frames. The helpers of the
// shared fixture set the speed, place cards by uid, side and slot, build actions, and run a
// routine to its end. Starting a routine carries it to its first wait at once; each step then
// moves it on. Tests that loop over speeds reuse one board, so they destroy their cards and empty
// the board lists before the next pass.
TEST_F(CombatAnimatorTest, CombatTime_DividesBySpeedAndMarksCombatTweensAndAnimators) {
    const struct {
        int speed;
        int milliseconds;
    } speeds[] = {{1, 250}, {2, 125}, {4, 62}};
    for (const auto& s : speeds) {
        SCOPED_TRACE(s.speed);
        Speed(s.speed);
        EXPECT_EQ(CombatAnimator::Speed(), s.speed);
        EXPECT_DOUBLE_EQ(CombatAnimator::CombatTime(0.3), 0.3 / s.speed);
        EXPECT_DOUBLE_EQ(CombatAnimator::CombatWait(0.2).seconds, 0.2 / s.speed);
        EXPECT_EQ(CombatAnimator::CombatTimeInMiliSeconds(0.25), s.milliseconds) << "truncated";
        // The id 8888 is how running combat tweens are found again, both by the helper below that
        // notes the phases and by the test of a speed change, so a combat tween without it would
        // go unnoticed there.
        const auto tween = CombatAnimator::UpdateTween(engine::Tween::Create(1, {}));
        EXPECT_EQ(tween->id(), 8888);
        EXPECT_DOUBLE_EQ(tween->timeScale(), s.speed);
        const auto group = CombatGoTween::Create();
        EXPECT_EQ(group->id(), 8888);
        EXPECT_DOUBLE_EQ(group->timeScale(), s.speed);
        GameObject& effect = GameObject::Create("effect");
        GameObject& art = GameObject::Create("Art", &effect);
        // The clip's object is switched off before the speed is applied, so a search that passed
        // over inactive objects would leave its speed unchanged and fail here.
        art.SetActive(false);
        auto& clip = art.AddComponent<engine::Animator>();
        CombatAnimator::ApplySpeed(effect);
        EXPECT_FLOAT_EQ(clip.speed(), static_cast<float>(s.speed)) << "inactive children too";
    }
    player->SkipCombatActions = true;
    EXPECT_EQ(CombatAnimator::Speed(), 4) << "skipping plays at 4";
}

// Each combat tween of the routine as it ends: how many frames it ran and where the actor stood.
struct Phase {
    // Seconds as the tween was made, before the speed: a wind-up at speed 4 still reads 0.2 here.
    // The speed shows only in the scale and in the frames counted.
    double duration;
    double scale;
    std::int64_t frames;
    // World position, read straight after the step in which the tween completed. The angle below
    // is the local turn about z and is signed: -40, not 320.
    Vector3 at;
    float angle;
};

// Steps a routine to its end and notes every combat tween it plays, as each ends.
std::vector<Phase> TrackPhases(engine::Engine& engine, engine::RoutineHandle running,
                               const GameObject& actor) {
    // The shared pointer keeps a finished tween alive after the engine lets go of it, so its state
    // and duration can still be read.
    struct Tracked {
        std::shared_ptr<engine::Tween> tween;
        // The frame count when the tween was first seen, which is the count its length is measured
        // from.
        std::int64_t born;
        bool ended = false;
    };
    std::vector<Tracked> tracked;
    std::vector<Phase> phases;
    // The cap of 600 frames keeps a routine that never ends from hanging the test; the caller has
    // to check that the routine is no longer running.
    for (int frame = 0; frame < 600 && running.IsRunning(); ++frame) {
        // The search comes before the step. A tween begun during one step is found before the
        // next, so its first frame of progress is still to come and is counted; searching after
        // the step and noting the new count would have to allow for that separately.
        for (const auto& tween : engine::Tween::FindById(8888)) {
            const bool known = std::any_of(tracked.begin(), tracked.end(),
                                           [&tween](const Tracked& t) { return t.tween == tween; });
            if (!known) tracked.push_back({tween, engine.frameCount()});
        }
        engine.Step();
        for (Tracked& t : tracked) {
            // A completed tween stays in the list, and without the ended mark it would be noted
            // again on each later frame. Phases are therefore added once per tween, in the order
            // of completion.
            if (t.ended || t.tween->state() != engine::TweenState::Complete) continue;
            t.ended = true;
            phases.push_back({t.tween->duration(), t.tween->timeScale(), engine.frameCount() - t.born,
                              actor.transform().position(), actor.transform().localEulerAngles().z});
        }
    }
    return phases;
}

TEST_F(CombatAnimatorTest, Attack_WindUpLungeTrampleAndReturnInCombatTimeAtEachSpeed) {
    const struct {
        int speed;
        std::vector<std::int64_t> frames;
    } speeds[] = {{1, {12, 12, 18, 18}}, {2, {6, 6, 9, 9}}, {4, {3, 3, 5, 5}}};
    for (const auto& s : speeds) {
        SCOPED_TRACE(s.speed);
        Speed(s.speed);
        GameObject& actor = Card(1, false, 0);
        GameObject& target = Card(101, true, 1);
        // Skill id "0" marks a plain attack; another skill id makes this routine report an error
        // instead. The trample entry adds the third phase, the move on to the leader.
        const auto action = Action({{"card_uid", 1}, {"skill_id", "0"}, {"targets", {101}}, {"trample", 2}});
        const Vector3 rest = actor.transform().localPosition();
        // The attack starts from the card's place shifted in z by the attack offset. The wind-up
        // and the lunge keep this z, which is why both expected points below take start.z and not
        // the target's z.
        const Vector3 start = actor.transform().position() + Vector3{0, 0, CombatAnimator::CARD_ATTACK_Z};
        // The first tween already exists when this returns, so the helper finds it before its
        // first step and counts the whole wind-up.
        const engine::RoutineHandle running = animator->StartCoroutine(animator->CardAttackTween(action));
        const std::vector<Phase> phases = TrackPhases(engine(), running, actor);
        EXPECT_FALSE(running.IsRunning());

        ASSERT_EQ(phases.size(), 4u);
        const double durations[] = {0.2, 0.2, 0.3, 0.3};
        for (std::size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_DOUBLE_EQ(phases[i].duration, durations[i]);
            EXPECT_DOUBLE_EQ(phases[i].scale, s.speed);
            EXPECT_EQ(phases[i].frames, s.frames[i]);
        }
        // The wind-up backs off half a unit from the target, the lunge stops half a unit short of
        // it, the trample half a unit short of the opponent's leader; the turns add up to 0.
        const Vector3 to = target.transform().position();
        const Vector3 back = Unit(to - start);
        const Vector3 windUp{start.x - 0.5f * back.x, start.y - 0.5f * back.y, start.z};
        ExpectNear(phases[0].at, windUp);
        EXPECT_NEAR(phases[0].angle, 30, 1e-3);
        // The direction is taken again from the end of the wind-up, because that is where the
        // actor stands when the lunge begins.
        const Vector3 dir = Unit(to - windUp);
        const Vector3 lunge{to.x - 0.5f * dir.x, to.y - 0.5f * dir.y, start.z};
        ExpectNear(phases[1].at, lunge);
        EXPECT_NEAR(phases[1].angle, -40, 1e-3);
        const Vector3 leader = view->OpponentPortrait->transform().position();
        // Aimed from the end of the lunge, not from the actor's own slot. Here z follows the
        // direction to the leader as well, unlike in the first two phases.
        ExpectNear(phases[2].at, leader - Unit(leader - lunge) * 0.5f);
        // The return ends at the attack start, and the actor is put back at rest at once.
        EXPECT_NEAR(phases[3].angle, 0, 1e-3);
        ExpectNear(actor.transform().localPosition(), rest);

        // The next pass places cards with the same uids in the same slots, so the old objects and
        // the board lists that point to them both have to go.
        engine::DestroyImmediate(&actor);
        engine::DestroyImmediate(&target);
        view->playerBoard.clear();
        view->oppBoard.clear();
    }
}

TEST_F(CombatAnimatorTest, Skill_TargetRoutinesStartEightTenthsOfACombatSecondApart) {
    // No actor or target effect is configured, so the frames noted below show the gap between the
    // targets and not the length of an effect.
    Config({{"skill_id", {"zap"}}});
    for (const int speed : {1, 2, 4}) {
        SCOPED_TRACE(speed);
        Speed(speed);
        GameObject& actor = Card(1, false, 0);
        std::vector<GameObject*> targets = {&Card(101, true, 0), &Card(102, true, 1), &Card(103, true, 2)};
        // The wait flag changes a value without an effect or a pop-up, so each target's routine
        // adds no showing time of its own. The actor's entry stands last and is checked
        // separately.
        const auto action = Action({{"card_uid", 1},
                                    {"skill_id", "zap"},
                                    {"targets", {101, 102, 103}},
                                    {"value", 1},
                                    {"status",
                                     {{{"card_uid", 101}, {"status_flag", "wait"}, {"value", 2}},
                                      {{"card_uid", 102}, {"status_flag", "wait"}, {"value", 2}},
                                      {{"card_uid", 103}, {"status_flag", "wait"}, {"value", 2}},
                                      {{"card_uid", 1}, {"status_flag", "wait"}, {"value", 1}}}}});
        // The frame count runs on across the passes, so each pass measures from its own start.
        const std::int64_t started = engine().frameCount();
        Run(animator->PlaySkillEffect(action));
        std::vector<std::int64_t> at;
        for (GameObject* target : targets) {
            ASSERT_EQ(Entity(*target).sets.size(), 1u);
            // Each entity double keeps the frame of every value set on it; the first of a pair is
            // that frame. The size is asserted beforehand because an empty list has no element 0.
            at.push_back(Entity(*target).sets[0].first - started);
        }
        // 0.8 combat seconds: 48 frames at speed 1.
        EXPECT_EQ(at[1] - at[0], 48 / speed);
        EXPECT_EQ(at[2] - at[1], 48 / speed);
        ASSERT_EQ(Entity(actor).sets.size(), 1u);
        // Only the order is fixed here: the actor's entry may land on the same frame as the last
        // target's or on a later one.
        EXPECT_GE(Entity(actor).sets[0].first - started, at[2]) << "the actor's own entries come last";
        for (GameObject* object : {&actor, targets[0], targets[1], targets[2]})
            engine::DestroyImmediate(object);
        view->playerBoard.clear();
        view->oppBoard.clear();
    }
}

TEST_F(CombatAnimatorTest, NegativeValue_AppliesEachTargetsEntriesInTurnWithoutEffects) {
    // An actor effect and a pulse are both configured, so their absence below can only come from
    // the negative value and not from a skill that has nothing to show.
    Config({{"skill_id", {"weaken"}},
            {"actor_effect", {{"asset", "SkillGlow"}, {"bundle", 1}}},
            {"pulse_actor", true}});
    GameObject& actor = Card(1, false, 0);
    GameObject& first = Card(101, true, 0);
    GameObject& second = Card(102, true, 1);
    // Starting both at 1 makes the entries of 3 a real change.
    Entity(first).values["wait"] = 1;
    Entity(second).values["wait"] = 1;
    const auto action = Action({{"card_uid", 1},
                                {"skill_id", "weaken"},
                                {"targets", {101, 102}},
                                {"value", -1},
                                {"status",
                                 {{{"card_uid", 101}, {"status_flag", "wait"}, {"value", 3}},
                                  {{"card_uid", 102}, {"status_flag", "wait"}, {"value", 3}},
                                  {{"card_uid", 1}, {"status_flag", "wait"}, {"value", 2}}}}});
    Run(animator->PlaySkillEffect(action));
    EXPECT_EQ(Entity(first).values["wait"], 3);
    EXPECT_EQ(Entity(second).values["wait"], 3);
    // Both entries may be applied on the same frame, so the check is for order and not for the gap
    // of 0.8 seconds that a positive value brings.
    EXPECT_LE(Entity(first).sets[0].first, Entity(second).sets[0].first);
    EXPECT_TRUE(Entity(actor).sets.empty()) << "the actor's own entries are not applied";
    // The list holds the names of the templates asked for; the configured SkillGlow must not be
    // among them.
    EXPECT_TRUE(animator->loads == std::vector<std::string>{"CardHit"}) << "no effect loaded";
    EXPECT_FLOAT_EQ(actor.transform().localScale().x, 1) << "no pulse";
}

TEST_F(CombatAnimatorTest, Pulse_GrowsByThreeTenthsAndBackInCombatTime) {
    const struct {
        int speed;
        // The counts fit 0.4 combat seconds plus one frame: 24 + 1 at speed 1, 12 + 1 at speed 2
        // and 6 + 1 at speed 4. The check allows one frame either way.
        int frames;
    } speeds[] = {{1, 25}, {2, 13}, {4, 7}};
    for (const auto& s : speeds) {
        SCOPED_TRACE(s.speed);
        Speed(s.speed);
        GameObject& object = GameObject::Create("pulsed");
        float largest = 0;
        const engine::RoutineHandle running = animator->StartCoroutine(animator->PulseCard(&object));
        int frames = 0;
        while (running.IsRunning() && frames < 100) {
            Step();
            ++frames;
            // The largest scale is sampled once a frame, so 1.3 is found only because the growth
            // ends on a frame before the shrinking starts.
            largest = std::max(largest, object.transform().localScale().x);
        }
        EXPECT_NEAR(frames, s.frames, 1);
        EXPECT_NEAR(largest, 1.3f, 1e-3f);
        EXPECT_FLOAT_EQ(object.transform().localScale().x, 1);
    }
}

// The flight and the curve follow from the two end points alone, apart from ends at the same
// height, where the side that fires decides whether the curve bows up or down.
TEST_F(CombatAnimatorTest, ProjectilePath_FlightFromTheDistanceAndAControlPointThatBowsAwayFromTheRow) {
    const struct {
        const char* name;
        Vector3 source, target;
        bool opponent;
        // A fifth of the distance, held between 0.5 and 1 second: 4.3 / 5 = 0.86 and 3 / 5 = 0.6,
        // while 1.2 / 5 = 0.24 is raised to 0.5 and 9 / 5 = 1.8 is cut to 1.
        double flight;
        // At equal heights it lies midway, half the distance up or down: 1 + 2.15 = 3.15 for the
        // opponent, 1 - 2.15 = -1.15 for the player. Otherwise it lies at the middle height, half
        // the distance sideways from the source: 1 - 1.5 = -0.5, 0 - 0.6 = -0.6, and 9 + 4.5 =
        // 13.5 when flying left. The last row's target sits 0.001 lower so that it does not count
        // as equal height.
        Vector3 control;
    } paths[] = {
        {"same height, from the opponent", {0, 1, 0}, {4.3f, 1, 0}, true, 0.86, {2.15f, 3.15f, -2.5f}},
        {"same height, from the player", {0, 1, 0}, {4.3f, 1, 0}, false, 0.86, {2.15f, -1.15f, -2.5f}},
        {"straight up", {1, 0, 0}, {1, 3, 0}, false, 0.6, {-0.5f, 1.5f, -2.5f}},
        {"short", {0, 0, 0}, {0.6f, 1.2f * 0.8660254f, 0}, false, 0.5, {-0.6f, 0.5196f, -2.5f}},
        {"long, leftwards", {9, 0, 0}, {0, -0.001f, 0}, false, 1.0, {13.5f, -0.0005f, -2.5f}},
    };
    for (const auto& p : paths) {
        SCOPED_TRACE(p.name);
        const auto path = CombatAnimator::ProjectilePathFor(p.source, p.target, p.opponent);
        EXPECT_NEAR(path.flight, p.flight, 1e-4);
        ExpectNear(path.control, p.control);
        // Both ends keep their x and y but are moved to z -2.5, the same depth as the control
        // point, so the whole curve stays in one plane.
        ExpectNear(path.start, {p.source.x, p.source.y, -2.5f});
        ExpectNear(path.end, {p.target.x, p.target.y, -2.5f});
    }
}

TEST_F(CombatAnimatorTest, SpeedChange_RetimesRunningAndPausedCombatTweensButNotAWaitBegun) {
    Speed(1);
    GameObject& actor = Card(1, false, 0);
    Card(101, true, 1);
    // A paused combat group does not advance, yet it must be re-timed too, or it would go on at
    // the old speed when resumed.
    auto paused = CombatGoTween::Create();
    paused->Insert(0, engine::Tween::Create(1, {}));
    paused->Play();
    paused->Pause();
    // A tween without the combat id, as a check that the change leaves other animations alone.
    auto plain = engine::Tween::Create(5, {});
    plain->Play();
    const auto action = Action({{"card_uid", 1}, {"skill_id", "0"}, {"targets", {101}}});
    const engine::RoutineHandle running = animator->StartCoroutine(animator->CardAttackTween(action));
    // Taken before any step, so it holds the paused group and the wind-up. The pointers keep the
    // wind-up within reach after it has completed and is no longer found by its id.
    const auto windUp = engine::Tween::FindById(8888);
    StepFrames(6);
    Speed(2);
    // Tweens that already exist take the new speed on this message, so it has to follow the change
    // of the setting.
    Messenger::Broadcast("PLAYER_SETTING_UPDATED");
    for (const auto& tween : engine::Tween::FindById(8888)) EXPECT_DOUBLE_EQ(tween->timeScale(), 2);
    EXPECT_DOUBLE_EQ(paused->timeScale(), 2);
    EXPECT_DOUBLE_EQ(plain->timeScale(), 1);
    // Half the wind-up was run at speed 1; the other half takes 3 frames at speed 2, while the
    // wait begun at speed 1 still lasts its 12 frames: the lunge starts then.
    std::shared_ptr<engine::Tween> first;
    for (const auto& tween : windUp)
        if (tween != paused) first = tween;
    ASSERT_TRUE(first);
    StepFrames(3);
    EXPECT_EQ(first->state(), engine::TweenState::Complete);
    // Frame 11 of the routine: the wind-up ended at frame 9, but the wait of 12 frames still runs,
    // so only the paused group carries the combat id. Two more frames pass the end of the wait.
    StepFrames(2);
    EXPECT_EQ(engine::Tween::FindById(8888).size(), 1u) << "only the paused group: the lunge has not begun";
    StepFrames(2);
    EXPECT_EQ(engine::Tween::FindById(8888).size(), 2u) << "the lunge";
    StepUntil([&running] { return !running.IsRunning(); });
    (void)actor;
}

TEST_F(CombatAnimatorTest, Turbo_AnActorEffectWaitedForHoldsTheSkillOneFrame) {
    Config({{"skill_id", {"zap"}},
            {"actor_effect",
             {{"asset", "SkillGlow"}, {"bundle", 1}, {"duration", 0.8}, {"wait_for_animation", true}}}});
    const auto action = Action({{"card_uid", 1},
                                {"skill_id", "zap"},
                                {"targets", {101}},
                                {"value", 1},
                                {"status", {{{"card_uid", 101}, {"status_flag", "wait"}, {"value", 2}}}}});
    // The frame at which the target's entry was applied, first for normal play and then for turbo.
    std::vector<std::int64_t> reached;
    for (const bool turbo : {false, true}) {
        SCOPED_TRACE(turbo);
        player->SetTurboBattleSetting(turbo);
        Card(1, false, 0);
        GameObject& target = Card(101, true, 0);
        const std::int64_t started = engine().frameCount();
        Run(animator->PlaySkillEffect(action));
        ASSERT_EQ(Entity(target).sets.size(), 1u);
        reached.push_back(Entity(target).sets[0].first - started);
        // Effects outlive the routine and are destroyed about 4 seconds, or 240 frames, after
        // their end. Stepping 300 frames lets them go before their cards are removed.
        StepFrames(300);
        // The leaders are listed here under negative uids and are needed in the second pass, so
        // only the cards are destroyed.
        for (const auto& [uid, object] : view->allCards)
            if (uid > 0 && object) engine::DestroyImmediate(object.get());
        view->playerBoard.clear();
        view->oppBoard.clear();
    }
    // Normal play: the effect's start and the loop that fills its 0.8 seconds (48 frames), and a
    // frame for each wait of 0 on the way.
    EXPECT_GE(reached[0], 48);
    EXPECT_LE(reached[0], 54);
    // With turbo the 48 frames of the effect fall away, and what remains is a few frames for waits
    // of 0.
    EXPECT_LE(reached[1], 3);
}

TEST_F(CombatAnimatorTest, Hit_ShakesByTheHealthEntryOrTheValueAndFiresTheTutorialsEvent) {
    TutorialDouble tutorial;
    engine::Lifetime alive;
    ICombatTutorial::SetCurrent(&tutorial, alive.Watch());
    const struct {
        const char* name;
        json action;
        // A health entry takes precedence over the value: the last row has a value of 5 and still
        // does not shake. The value decides only when the target has no health entry.
        bool shakes;
    } hits[] = {
        {"no health entry, a value", {{"card_uid", 2}, {"targets", {101}}, {"value", 3}}, true},
        {"no health entry, no value", {{"card_uid", 2}, {"targets", {101}}, {"value", 0}}, false},
        {"a health entry of the shown value (the double is no card face)",
         {{"card_uid", 2},
          {"targets", {101}},
          {"value", 0},
          {"status", {{{"card_uid", 101}, {"status_flag", "health"}, {"value", 4}}}}},
         false},
        {"a health entry of 0: the death is the status change's",
         {{"card_uid", 2},
          {"targets", {101}},
          {"value", 5},
          {"status", {{{"card_uid", 101}, {"status_flag", "health"}, {"value", 0}}}}},
         false},
    };
    for (const auto& h : hits) {
        SCOPED_TRACE(h.name);
        tutorial.events.clear();
        GameObject& card = Card(101, true, 0);
        const Vector3 rest = card.transform().localPosition();
        const engine::RoutineHandle running =
            animator->StartCoroutine(animator->CardHitTween(Action(h.action), 101));
        Step();
        Step();
        // Compared exactly, so any offset in y counts as a shake. After the routine the card has
        // to be back at its resting height.
        EXPECT_EQ(card.transform().localPosition().y != rest.y, h.shakes);
        StepUntil([&running] { return !running.IsRunning(); });
        EXPECT_FLOAT_EQ(card.transform().localPosition().y, rest.y);
        // The event is expected with each shake and also with the row for a health of 0. That row
        // is picked out by the text "of 0" in its name, so renaming rows can change what is
        // expected.
        EXPECT_EQ(tutorial.events, h.shakes || std::string(h.name).find("of 0") != std::string::npos
                                       ? std::vector<std::string>{"cardHit"}
                                       : std::vector<std::string>{});
        engine::DestroyImmediate(&card);
    }
    // The current tutorial is held outside this test and points to a local object, so it has to be
    // cleared before the test returns.
    ICombatTutorial::SetCurrent(nullptr, {});
}

TEST_F(CombatAnimatorTest, LeaderHit_ShakesTheCameraByTheHealthLostAndShowsNoLessThanZero) {
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.SetTag(engine::Camera::kMainCameraTag);
    cameraObject.AddComponent<engine::Camera>();
    CameraShake& shake = cameraObject.AddComponent<CameraShake>();
    auto* portrait = view->OpponentPortrait->GetComponent<LeaderPortrait>();
    TutorialDouble tutorial;
    engine::Lifetime alive;
    ICombatTutorial::SetCurrent(&tutorial, alive.Watch());
    const struct {
        int shown, next;
        // Picked by the health lost: 1 gives 0.1 and 0.2, losses of 4 and 5 give 0.3 and 0.4,
        // losses of 6 and 7 give 0.6 and 0.6. The rows for 5 and 6 pin the border between the two
        // stronger shakes.
        float duration, amount;
        // What the portrait shows afterwards: going from 4 to -3 shows 0, though all 7 points
        // count for the shake.
        int health;
    } hits[] = {{4, -3, 0.6f, 0.6f, 0},
                {10, 6, 0.3f, 0.4f, 6},
                {10, 5, 0.3f, 0.4f, 5},
                {10, 9, 0.1f, 0.2f, 9},
                {10, 4, 0.6f, 0.6f, 4}};
    for (const auto& h : hits) {
        SCOPED_TRACE(std::to_string(h.shown) + " to " + std::to_string(h.next));
        portrait->health(h.shown);
        const auto action =
            Action({{"card_uid", 1},
                    {"targets", {-2}},
                    {"value", h.shown - h.next},
                    {"status", {{{"card_uid", -2}, {"status_flag", "health"}, {"value", h.next}}}}});
        // Clears the shake left by the row before. Two rows in succession expect the same 0.3 and
        // 0.4, so an old shake could otherwise pass for a new one.
        shake.Shake(0, 0);
        const engine::RoutineHandle running = animator->StartCoroutine(animator->CardHitTween(action, -2));
        Step();
        EXPECT_FLOAT_EQ(shake.shakeAmount, h.amount);
        // The step above has already used up one frame, about 0.017 seconds, which the tolerance
        // of 0.02 covers.
        EXPECT_NEAR(shake.shakeDuration, h.duration, 0.02f);
        EXPECT_EQ(portrait->health(), h.health);
        StepUntil([&running] { return !running.IsRunning(); });
        const std::vector<std::string> events =
            h.next <= 0 ? std::vector<std::string>{"heroHit", "first combat complete"}
                        : std::vector<std::string>{"heroHit"};
        EXPECT_EQ(tutorial.events, events);
        tutorial.events.clear();
    }
    ICombatTutorial::SetCurrent(nullptr, {});
}

TEST_F(CombatAnimatorTest, Block_ArmoredBeforeBarrierBeforeBodyguardAndGoneAfterTwoCombatSeconds) {
    const struct {
        // The first two rows list the block that should win second, so taking the first entry of
        // the list would fail.
        std::vector<std::string> blocks;
        const char* shown;
    } cases[] = {{{"barrier", "armored"}, "Sturdy_Blocking"},
                 {{"bodyguard", "barrier"}, "Shield_Blocking"},
                 {{"bodyguard"}, "Bodyguard_Blocking"}};
    Speed(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        animator->loads.clear();
        GameObject& card = Card(101, true, 0);
        json blocks = json::array();
        for (const std::string& skill : c.blocks)
            blocks.push_back({{"card_uid", 101}, {"skill", skill}, {"value", 1}});
        // This call starts the routine itself and returns its handle. The effect is loaded and
        // placed before it returns, so it can be checked without a step.
        const engine::RoutineHandle block =
            animator->CardBlockTween(Action({{"card_uid", 1}, {"targets", {101}}, {"block", blocks}}), 101);
        EXPECT_EQ(animator->loads, std::vector<std::string>{c.shown});
        // The effect is a sibling of the card and not its child, so it has to be looked for under
        // the card's parent.
        GameObject* shown = card.parent()->Find(c.shown);
        ASSERT_TRUE(shown);
        EXPECT_NEAR(shown->transform().position().z, card.transform().position().z - 2, 1e-4f);
        StepFrames(59);
        EXPECT_TRUE(block.IsRunning()) << "2 combat seconds at speed 2: 60 frames";
        StepFrames(2);
        EXPECT_FALSE(block.IsRunning());
        EXPECT_FALSE(card.parent()->Find(c.shown));
        engine::DestroyImmediate(&card);
    }
    // An action without any block entry still leaves a report, and it does so at once, with no
    // frame stepped.
    animator->CardBlockTween(Action({{"card_uid", 1}, {"targets", {101}}}), 101);
    EXPECT_TRUE(log.Contains("No block found in action"));
}

}  // namespace
}  // namespace boardtest
