/*
 * Runs the coroutine helpers, singleton base, timer and tweens against a small engine that the
 * tests step frame by frame. Routines write into a shared trace, each step stamped with the frame
 * number, so one comparison of the trace checks what ran, in what order and in which frame. A
 * routine's first piece runs while it is being started, so it carries the frame before the next
 * step. Log lines are captured, since misuse of the singleton shows up there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/AsyncUtils.h"
#include "core/CoroutineRunner.h"
#include "core/CoroutineUtil.h"
#include "core/LocalTimer.h"
#include "core/MonobehaviorSingletonBase.h"
#include "core/WaitForTween.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Tween.h"

namespace coretest {

using Trace = std::shared_ptr<std::vector<std::string>>;

// The stamp is read when the routine gets here, so "a1@1" proves that the second piece ran in
// frame 1 and not merely after the first.
std::string At(const std::string& what) {
    return what + "@" + std::to_string(engine::Time::frameCount());
}

// Sets a flag when the routine's frame is destroyed, however it ended.
struct FrameGuard {
    // Shared ownership lets a routine frame that is destroyed later than the fixture's own pointer
    // still write its last entry.
    Trace trace;
    std::string name;
    ~FrameGuard() { trace->push_back(name + " frame gone"); }
};

// The parameters are taken by value because the coroutine frame outlives the call; references to
// the caller's temporaries would dangle after the first yield. With steps = 3 the body is entered
// four times: 0, 1, 2, then "end". The guard's entry follows "end" on a normal finish and stands
// without it when the frame is destroyed at a yield.
engine::Routine Counter(Trace trace, std::string name, int steps) {
    FrameGuard guard{trace, name};
    for (int i = 0; i < steps; ++i) {
        trace->push_back(At(name + std::to_string(i)));
        co_yield nullptr;
    }
    trace->push_back(At(name + " end"));
}

// Takes 0, 1 or 2 routines. Both have three steps, so the trace of two shows whether they overlap
// or queue up.
engine::Routine WaitAll(Trace trace, int routines) {
    std::vector<engine::Routine> list;
    if (routines > 0) list.push_back(Counter(trace, "a", 3));
    if (routines > 1) list.push_back(Counter(trace, "b", 3));
    // The list is moved because WaitForAll takes over the routines and steps them itself.
    co_yield CoroutineUtil::WaitForAll(std::move(list));
    trace->push_back(At("all done"));
}

// The frame keeps its own pointer to the tween, so the tween stays alive for as long as the
// routine waits on it.
engine::Routine PlayTween(Trace trace, std::shared_ptr<engine::Tween> tween) {
    co_yield WaitForTween(tween);
    trace->push_back(At("tween over"));
}

// Counts OnAwake calls, so that a test can tell the instance that was kept was awakened exactly
// once.
class TestSingleton : public VyxCore::MonobehaviorSingletonBase<TestSingleton> {
  public:
    int awakened = 0;

  protected:
    void OnAwake() override { ++awakened; }
};

class RoutineRunnersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        // An empty scene is enough: loading it is only meant to take the current scene's objects
        // away.
        engine::SceneManager::Register("Other", [](engine::Scene&) {});
    }
    void TearDown() override { engine::Log::SetEcho(true); }

    void LoadOther() {
        engine::SceneManager::LoadScene("Other");
        // The load is followed by one frame, which also steps any running routine. Tests that
        // count frames must include it.
        engine_.Step();
    }

    // Declared first and therefore destroyed last, after the capture and the fixture's trace
    // pointer.
    engine::Engine engine_;
    engine::LogCapture capture_;
    Trace trace_ = std::make_shared<std::vector<std::string>>();
};

TEST_F(RoutineRunnersTest, Runner_IsPersistentAndMadeAgainWhenDestroyed) {
    CoroutineRunner& first = CoroutineRunner::Instance();
    EXPECT_EQ(first.gameObject().name(), "Coroutine Runner");
    EXPECT_EQ(&CoroutineRunner::Instance(), &first);
    LoadOther();
    EXPECT_EQ(&CoroutineRunner::Instance(), &first);

    // After this call the reference "first" must not be used. The new runner could be placed at
    // the same address, so the test asks it whether it is destroyed instead of comparing pointers.
    engine::DestroyImmediate(&first.gameObject());
    CoroutineRunner& second = CoroutineRunner::Instance();
    EXPECT_FALSE(second.IsDestroyed());
    EXPECT_EQ(second.gameObject().name(), "Coroutine Runner");
}

TEST_F(RoutineRunnersTest, BackgroundRoutine_OutlivesTheSceneThatStartedIt) {
    // The view belongs to the scene that is unloaded, but the routine is not tied to it. Nothing
    // else uses it, hence the cast to void.
    engine::GameObject& view = engine::GameObject::Create("View");
    auto handle = CoroutineUtil::StartInBackground(Counter(trace_, "bg", 4));
    (void)view;
    engine_.Step();
    LoadOther();
    // Four steps and the end need four frames after the start; one frame, one scene load and these
    // three make five, so the routine has surely finished.
    engine_.StepFrames(3);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(trace_->back(), "bg frame gone");
    // Only the text before the stamp is compared, so the test does not depend on the exact frame
    // of the end.
    EXPECT_EQ((*trace_)[trace_->size() - 2].substr(0, 6), "bg end");
}

TEST_F(RoutineRunnersTest, OwnedRoutine_RunsNoFurtherCodeOnceOwnerIsGone) {
    engine::GameObject& owner = engine::GameObject::Create("Owner");
    auto handle = CoroutineUtil::StartCoroutineOwned(&owner, Counter(trace_, "owned", 10));
    engine_.Step();
    // One entry comes from the start itself and one from the single step.
    ASSERT_EQ(trace_->size(), 2u);
    engine::DestroyImmediate(&owner);
    engine_.StepFrames(3);
    EXPECT_FALSE(handle.IsRunning());
    // "owned end" is missing: the frame was destroyed at its yield, so the guard ran but no later
    // line of the body did.
    EXPECT_EQ(*trace_, (std::vector<std::string>{"owned0@0", "owned1@1", "owned frame gone"}));

    // No owner at all: the routine never takes a step.
    trace_->clear();
    // The trace must stay empty even of "frame gone". The guard is created inside the body, so its
    // silence shows that the body was never entered.
    const engine::GameObject* none = nullptr;
    auto orphan = CoroutineUtil::StartCoroutineOwned(none, Counter(trace_, "orphan", 2));
    EXPECT_FALSE(orphan.IsRunning());
    EXPECT_TRUE(trace_->empty());
}

// The second routine starts in the very frame in which the first ends, and the waiting routine
// goes on in the frame of the last end. Two routines of three yields thus take 3 + 3 = 6 frames;
// the eight steps leave some to spare.
TEST_F(RoutineRunnersTest, WaitForAll_StepsRoutinesOneAfterAnother) {
    CoroutineUtil::StartInBackground(WaitAll(trace_, 2));
    engine_.StepFrames(8);
    EXPECT_EQ(*trace_, (std::vector<std::string>{"a0@0", "a1@1", "a2@2", "a end@3", "a frame gone", "b0@3",
                                                 "b1@4", "b2@5", "b end@6", "b frame gone", "all done@6"}));
}

TEST_F(RoutineRunnersTest, WaitForAll_OverNothingDoesNotWait) {
    CoroutineUtil::StartInBackground(WaitAll(trace_, 0));
    // No frame has been stepped, so the waiting routine went straight through the empty wait
    // during its start.
    EXPECT_EQ(*trace_, (std::vector<std::string>{"all done@0"}));
}

TEST_F(RoutineRunnersTest, Singleton_KeepsFirstInstanceAndReportsMisuse) {
    EXPECT_FALSE(TestSingleton::HasInstance());
    EXPECT_EQ(TestSingleton::Instance(), nullptr);
    // The second access must be reported again: the count of 2 below rules out a message that is
    // written once only.
    EXPECT_EQ(TestSingleton::Instance(), nullptr);
    EXPECT_EQ(capture_.CountContaining(
                  "[Default] coretest::TestSingleton.Instance accessed before component was created."),
              2u);

    engine::GameObject& a = engine::GameObject::Create("A");
    TestSingleton& first = a.AddComponent<TestSingleton>();
    engine::GameObject& b = engine::GameObject::Create("B");
    b.AddComponent<TestSingleton>();  // destroyed at once: the returned reference is gone
    EXPECT_EQ(b.GetComponent<TestSingleton>(), nullptr);
    EXPECT_EQ(TestSingleton::Instance(), &first);
    EXPECT_EQ(first.awakened, 1);
    // The two early accesses are not warnings, so the one warning comes from the second component.
    ASSERT_EQ(capture_.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(capture_.Contains(
        "[Default] Additional instance of type coretest::TestSingletondetected. Destroying newer instance."));

    // Destroy takes effect with the next step, unlike DestroyImmediate, so the instance is checked
    // only after a frame.
    engine::Destroy(&a);
    engine_.Step();
    EXPECT_FALSE(TestSingleton::HasInstance());
}

TEST_F(RoutineRunnersTest, CancelAndDispose_CancelsClearsAndReturnsNone) {
    std::unique_ptr<engine::CancellationTokenSource> source;
    // An empty pointer is accepted and gives an empty pointer back.
    EXPECT_EQ(AsyncUtils::CancelAndDispose(source), nullptr);

    source = std::make_unique<engine::CancellationTokenSource>();
    // The token is taken before the source is disposed of and must still report the cancellation
    // afterwards.
    const engine::CancellationToken token = source->Token();
    source = AsyncUtils::CancelAndDispose(source);
    EXPECT_EQ(source, nullptr);
    EXPECT_TRUE(token.IsCancellationRequested());
}

TEST_F(RoutineRunnersTest, WaitForTween_EndsWhenTweenCompletesOrIsDestroyed) {
    // Declared before the tween because the callback writes to it by reference.
    std::vector<double> progress;
    auto tween = engine::Tween::Create(0.05, [&](double p) { progress.push_back(p); });
    CoroutineUtil::StartInBackground(PlayTween(trace_, tween));
    EXPECT_EQ(tween->state(), engine::TweenState::Running);
    engine_.StepFrames(2);
    // The tween is still unfinished after two frames. Three paused frames must neither end it nor
    // wake the waiting routine.
    tween->Pause();
    engine_.StepFrames(3);
    EXPECT_TRUE(trace_->empty());
    tween->Play();
    engine_.StepFrames(3);
    EXPECT_EQ(tween->state(), engine::TweenState::Complete);
    ASSERT_EQ(trace_->size(), 1u);
    // The last callback gets exactly 1.0, even though frame times need not add up to the duration.
    EXPECT_EQ(progress.back(), 1.0);

    trace_->clear();
    // Ten seconds cannot pass in two frames, so only Destroy can end this wait.
    auto doomed = engine::Tween::Create(10, nullptr);
    CoroutineUtil::StartInBackground(PlayTween(trace_, doomed));
    engine_.Step();
    doomed->Destroy();
    engine_.Step();
    EXPECT_EQ(trace_->size(), 1u);
    EXPECT_EQ(engine::Tween::ActiveCount(), 0u);
}

TEST_F(RoutineRunnersTest, TweenWithTarget_IsDestroyedWithIt) {
    engine::GameObject& target = engine::GameObject::Create("Target");
    auto tween = engine::Tween::Create(1, nullptr);
    tween->SetTarget(target.Watch());
    tween->Play();
    engine::DestroyImmediate(&target);
    // The state changes without a step; the count of active tweens is checked after one.
    EXPECT_EQ(tween->state(), engine::TweenState::Destroyed);
    engine_.Step();
    EXPECT_EQ(engine::Tween::ActiveCount(), 0u);
}

// Receives the timer's notification by message name, which must match the NotifyMethod set in the
// test.
class Ticks : public engine::Component {
  public:
    int count = 0;
    void Awake() override {
        RegisterMessage("OnTick", [this](const engine::MessageArg&) { ++count; });
    }
};

TEST_F(RoutineRunnersTest, LocalTimer_NotifiesByGameTime) {
    struct Case {
        const char* what;
        double timeScale;
        bool runOnce;
        int frames;
        int expected;
    };
    // The frozen case runs more frames than the first and still expects nothing, so the timer
    // follows scaled time and not the number of frames.
    const Case cases[] = {
        {"about once per second", 1.0, false, 200, 3},
        {"frozen time", 0.0, false, 300, 0},
        {"run once", 1.0, true, 300, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::GameObject& object = engine::GameObject::Create("Timer");
        Ticks& ticks = object.AddComponent<Ticks>();
        LocalTimer& timer = object.AddComponent<LocalTimer>();
        timer.NotifyMethod = "OnTick";
        timer.RunOnce = c.runOnce;
        // The engine is shared by the cases, so each must set its own scale.
        engine_.SetTimeScale(c.timeScale);
        engine_.StepFrames(120);
        EXPECT_EQ(ticks.count, 0);  // not started yet
        timer.StartTimer();
        engine_.StepFrames(c.frames);
        EXPECT_EQ(ticks.count, c.expected);
        // A run-once timer removes its component after firing. The object is asked for it because
        // the reference "timer" is then no longer valid.
        EXPECT_EQ(object.GetComponent<LocalTimer>() == nullptr, c.runOnce);
        engine::DestroyImmediate(&object);
    }
}

}  // namespace coretest
