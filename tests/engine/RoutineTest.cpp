/*
 * Steps the engine's frames by hand and checks when coroutines run, wait, nest and end. The
 * routines at the top take pointers to locals of the tests and report through them, so those
 * locals have to outlive the routine's last step. StartCoroutine runs a routine to its first wait
 * within the call; later progress comes from Step and its relatives, or from MoveNext, which needs
 * no engine frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "support/EngineTest.h"

using engine::GameObject;
using engine::Routine;
using engine::RoutineHandle;
using testing::ElementsAre;

namespace {

struct Runner : engine::Component {};

// Sets a flag when destroyed: tells that a routine's frame (and its locals) went away.
struct Guard {
    bool* destroyed;
    ~Guard() { *destroyed = true; }
};

// Has no end of its own, so it stops only when its frame is destroyed from outside. The guard
// lives in that frame, and its destructor then writes through localsGone.
Routine Counting(int* steps, bool* localsGone) {
    Guard guard{localsGone};
    for (;;) {
        ++*steps;
        co_yield nullptr;
    }
}

Routine Inner(std::vector<std::string>* log) {
    log->push_back("inner 1");
    co_yield nullptr;
    log->push_back("inner 2");
    co_yield nullptr;
    log->push_back("inner end");
}

Routine Outer(std::vector<std::string>* log) {
    log->push_back("outer start");
    co_yield Inner(log);
    log->push_back("outer end");
}

Routine Instant(int* count) {
    ++*count;
    co_return;
}

Routine ManyInstantChildren(int* count, int n) {
    for (int i = 0; i < n; ++i) co_yield Instant(count);
}

Routine WaitGame(bool* done, double seconds) {
    co_yield engine::WaitForSeconds(seconds);
    *done = true;
}

Routine WaitReal(bool* done, double seconds) {
    co_yield engine::WaitForSecondsRealtime(seconds);
    *done = true;
}

Routine FirstStep(std::vector<std::string>* log) {
    log->push_back("first step");
    co_yield nullptr;
    log->push_back("second step");
}

// Goes on when the other routine is over, also when that one was stopped and did not finish.
Routine WaitOn(RoutineHandle other, bool* resumed) {
    co_yield other;
    *resumed = true;
}

Routine Until(int* asked, bool* flag, bool* done) {
    // The lambda copies the pointers, not the values, so it sees a flag that the test changes
    // later.
    co_yield engine::WaitUntil([asked, flag] {
        ++*asked;
        return *flag;
    });
    *done = true;
}

class CountingInstruction : public engine::CustomYieldInstruction {
  public:
    CountingInstruction(int* asked, int waitFor) : asked_(asked), waitFor_(waitFor) {}
    // Counts first, then compares: with waitFor_ = 3 the questions are 1 < 3, 2 < 3 and 3 < 3, so
    // the third one ends the wait.
    bool keepWaiting() override { return ++*asked_ < waitFor_; }

  private:
    int* asked_;
    int waitFor_;
};

Routine Custom(int* asked, bool* done) {
    co_yield CountingInstruction(asked, 3);
    *done = true;
}

Routine Throws(bool* reached) {
    // Yields first so that the exception is thrown in a later frame and not inside StartCoroutine.
    co_yield nullptr;
    throw std::runtime_error("boom");
    *reached = true;
}

// The name is taken by value because the body first runs at MoveNext; a reference would by then
// point to a string that is gone.
Routine Steps(std::vector<std::string>* log, std::string name, int n) {
    for (int i = 1; i <= n; ++i) {
        log->push_back(name + std::to_string(i));
        co_yield engine::WaitForSeconds(1000);  // ignored when stepped by hand
    }
}

// Records the stage of the frame in which it resumes.
struct Late : engine::Component {
    std::vector<std::string>* log = nullptr;
    void LateUpdate() override { log->push_back("LateUpdate"); }
};

Routine EndOfFrame(std::vector<std::string>* log) {
    co_yield engine::WaitForEndOfFrame{};
    log->push_back("end of frame");
}

class RoutineTest : public testsupport::EngineTest {
  protected:
    Runner& MakeRunner(const char* name = "Runner") {
        return GameObject::Create(name).AddComponent<Runner>();
    }
};

TEST_F(RoutineTest, Start_RunsTheFirstStepBeforeTheStarterContinues) {
    std::vector<std::string> log;
    auto& r = MakeRunner();
    RoutineHandle h = r.StartCoroutine(FirstStep(&log));
    log.push_back("starter");
    EXPECT_TRUE(h.IsRunning());
    Step();
    EXPECT_THAT(log, ElementsAre("first step", "starter", "second step"));
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, Deactivation_StopsForGoodAndDestroysTheFrame) {
    int steps = 0;
    bool gone = false;
    auto& r = MakeRunner();
    RoutineHandle h = r.StartCoroutine(Counting(&steps, &gone));
    StepFrames(2);
    // One step within StartCoroutine plus one in each of the two frames.
    EXPECT_EQ(steps, 3);
    r.gameObject().SetActive(false);
    EXPECT_TRUE(gone);
    EXPECT_FALSE(h.IsRunning());
    // Activating again does not revive the routine: its frame is gone, so steps stays at 3.
    r.gameObject().SetActive(true);
    StepFrames(3);
    EXPECT_EQ(steps, 3);
}

TEST_F(RoutineTest, Destruction_StopsTheRoutineAndTellsItsWaiter) {
    int steps = 0;
    bool gone = false, resumed = false;
    auto& doomed = MakeRunner("Doomed");
    auto& watcher = MakeRunner("Watcher");
    RoutineHandle h = doomed.StartCoroutine(Counting(&steps, &gone));
    // The waiter sits on another object, or the destruction would end it as well.
    watcher.StartCoroutine(WaitOn(h, &resumed));
    Step();
    EXPECT_FALSE(resumed);
    engine::Destroy(&doomed.gameObject());
    Step();
    EXPECT_TRUE(gone);
    Step();
    EXPECT_TRUE(resumed);
}

TEST_F(RoutineTest, StopOneAndStopAll) {
    int a = 0, b = 0;
    bool goneA = false, goneB = false;
    auto& r = MakeRunner();
    RoutineHandle ha = r.StartCoroutine(Counting(&a, &goneA));
    r.StartCoroutine(Counting(&b, &goneB));
    r.StopCoroutine(ha);
    EXPECT_TRUE(goneA);
    Step();
    // The first routine ran one step at its start and was stopped before the frame; the second got
    // that frame too.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    r.StopAllCoroutines();
    EXPECT_TRUE(goneB);
}

TEST_F(RoutineTest, Nested_ChildCompletesBeforeTheOuterResumes) {
    std::vector<std::string> log;
    auto& r = MakeRunner();
    r.StartCoroutine(Outer(&log));
    EXPECT_THAT(log, ElementsAre("outer start", "inner 1"));
    // The first frame logs "inner 2". In the second the child ends and Outer goes on at once,
    // without a frame between them.
    Step();
    Step();
    EXPECT_THAT(log, ElementsAre("outer start", "inner 1", "inner 2", "inner end", "outer end"));
}

TEST_F(RoutineTest, Nested_HundredThousandInstantChildrenDoNotGrowTheStack) {
    int count = 0;
    auto& r = MakeRunner();
    // The children all end within this call. If each one resumed its parent by a nested call, the
    // depth would grow with n.
    RoutineHandle h = r.StartCoroutine(ManyInstantChildren(&count, 100000));
    EXPECT_EQ(count, 100000);
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, TimeScaleZero_GameTimeWaitNeverEndsRealTimeWaitDoes) {
    bool game = false, real = false;
    auto& r = MakeRunner();
    engine().SetTimeScale(0);
    r.StartCoroutine(WaitGame(&game, 0.5));
    r.StartCoroutine(WaitReal(&real, 0.5));
    // Five seconds pass in real time, but at scale 0 game time stands still, so the game wait of
    // 0.5 gets no nearer its end until the scale is 1 again.
    AdvanceSeconds(5);
    EXPECT_FALSE(game);
    EXPECT_TRUE(real);
    engine().SetTimeScale(1);
    AdvanceSeconds(0.6);
    EXPECT_TRUE(game);
}

TEST_F(RoutineTest, GameTimeWait_EndsInTheFirstFrameAtOrAfterItsTime) {
    bool done = false;
    engine().SetFixedDeltaTime(0.1);
    MakeRunner().StartCoroutine(WaitGame(&done, 0.3));
    // Two frames of 0.1 bring the clock to 0.2, short of 0.3; two more bring it to 0.4.
    StepFrames(2);
    EXPECT_FALSE(done);
    StepFrames(2);
    EXPECT_TRUE(done);
}

TEST_F(RoutineTest, Conditions_AreAskedAtOnceThenOncePerFrame) {
    int asked = 0;
    bool flag = false, done = false;
    auto& r = MakeRunner();
    r.StartCoroutine(Until(&asked, &flag, &done));
    // The condition is asked within StartCoroutine, then once in each of three frames: 1 + 3 = 4.
    EXPECT_EQ(asked, 1);
    StepFrames(3);
    EXPECT_EQ(asked, 4);
    flag = true;
    Step();
    EXPECT_TRUE(done);

    int customAsked = 0;
    bool customDone = false;
    r.StartCoroutine(Custom(&customAsked, &customDone));
    EXPECT_EQ(customAsked, 1);
    Step();
    EXPECT_FALSE(customDone);
    Step();
    EXPECT_EQ(customAsked, 3);
    EXPECT_TRUE(customDone);
}

TEST_F(RoutineTest, InactiveObject_CannotStartARoutine) {
    // Hides the fixture's log of engine messages, which is why that one is reached through
    // this->log below.
    std::vector<std::string> log;
    auto& r = MakeRunner("Sleeper");
    r.gameObject().SetActive(false);
    RoutineHandle h = r.StartCoroutine(FirstStep(&log));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(
        this->log.Contains("Coroutine couldn't be started because the game object 'Sleeper' is inactive!"));
}

TEST_F(RoutineTest, Exception_EndsTheRoutineAndIsLogged) {
    bool reached = false;
    RoutineHandle h = MakeRunner().StartCoroutine(Throws(&reached));
    Step();
    EXPECT_FALSE(h.IsRunning());
    EXPECT_FALSE(reached);
    EXPECT_TRUE(log.Contains("boom"));
}

TEST_F(RoutineTest, MoveNext_StepsByHandIgnoringWaits) {
    std::vector<std::string> log;
    Routine a = Steps(&log, "a", 2);
    Routine b = Steps(&log, "b", 1);
    EXPECT_TRUE(a.MoveNext());
    EXPECT_TRUE(a.MoveNext());
    EXPECT_TRUE(b.MoveNext());
    // The third call leaves the loop and finds the end, while the two before it each stopped at a
    // yield.
    EXPECT_FALSE(a.MoveNext());
    EXPECT_FALSE(a.MoveNext()) << "a finished routine stepped again reports its end";
    EXPECT_FALSE(b.MoveNext());
    EXPECT_THAT(log, ElementsAre("a1", "a2", "b1"));
}

TEST_F(RoutineTest, EndOfFrame_ResumesAfterLateUpdateOfTheSameFrame) {
    std::vector<std::string> log;
    auto& late = GameObject::Create("Late").AddComponent<Late>();
    late.log = &log;
    late.StartCoroutine(EndOfFrame(&log));
    Step();
    EXPECT_THAT(log, ElementsAre("LateUpdate", "end of frame"));
}

TEST_F(RoutineTest, Owned_EndsWithoutRunningOnceItsOwnerIsGone) {
    int steps = 0;
    bool gone = false;
    auto& host = MakeRunner("Host");
    GameObject& owner = GameObject::Create("Owner");
    // The routine runs on host but is tied to owner, so it ends although host lives on. The first
    // step and one frame make 2; the frame after the destruction ends it before its body runs
    // again.
    RoutineHandle h = host.StartCoroutine(Counting(&steps, &gone).OwnedBy(owner.Watch()));
    Step();
    EXPECT_EQ(steps, 2);
    engine::DestroyImmediate(&owner);
    Step();
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(gone);
    EXPECT_FALSE(h.IsRunning());
}

}  // namespace
