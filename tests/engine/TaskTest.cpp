/*
 * Runs engine coroutine tasks frame by frame and checks how they start, wait, finish, fail and get
 * cancelled. The small coroutines at the top report through pointers to locals of the test, so a
 * test can see how far a body ran and whether its locals were destroyed. Tests step frames or game
 * time by hand, because a waiting task makes progress when frames are stepped. Cancellation comes
 * from a token source, from a linked source or from destroying a component.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/CancellationToken.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Task.h"
#include "support/EngineTest.h"

using engine::CancellationToken;
using engine::CancellationTokenSource;
using engine::Task;

namespace {

// Writes through its pointer on destruction, which shows that a coroutine's locals were released.
// The pointed-to bool must outlive the coroutine.
struct Flag {
    bool* set;
    ~Flag() { *set = true; }
};

struct Probe {
    int before = 0;
    bool after = false;
    bool localsGone = false;
};

Task<void> DelayThenMark(Probe* p, double ms, CancellationToken token) {
    Flag flag{&p->localsGone};
    // Sits ahead of the first await, so it has already run when the call returns its task.
    ++p->before;
    co_await engine::Delay(ms, token);
    p->after = true;
}

Task<int> Answer(double ms) {
    co_await engine::Delay(ms);
    co_return 42;
}

// Passes an awaited value up one level: Answer gives 42, this returns 84.
Task<int> Doubled(double ms) {
    int v = co_await Answer(ms);
    co_return v * 2;
}

Task<void> Outer(Probe* p, CancellationToken token) {
    co_await DelayThenMark(p, 1000, token);
    p->before = 100;  // never runs when the inner task is cancelled
}

Task<int> Fails() {
    // Suspends first, so the throw comes in a later frame, when the awaiting task is already
    // suspended on this one.
    co_await engine::NextFrame{};
    throw std::runtime_error("reply broken");
}

Task<void> AwaitsFailure(bool* after) {
    int v = co_await Fails();
    *after = v > 0;
}

Task<void> Until(int* asked, bool* flag, bool* done) {
    // The condition counts its own calls, which lets a test compare the number of checks with the
    // number of frames.
    co_await engine::WaitUntil([asked, flag] {
        ++*asked;
        return *flag;
    });
    *done = true;
}

Task<std::string> FromSource(engine::TaskCompletionSource<std::string> source) {
    std::string text = co_await source.task();
    co_return text + "!";
}

engine::Routine AwaitTaskInRoutine(Task<int> task, int* seen) {
    // The routine goes on when the task is done. The -1 stands for a task that ended without a
    // value, since Result is read only after IsCompleted.
    co_yield task;
    *seen = task.IsCompleted() ? task.Result() : -1;
}

struct Host : engine::Component {};

// A component whose task awaits with its destroy token.
struct Poller : engine::Component {
    int polls = 0;
    bool* localsGone = nullptr;
    Task<void> Poll() {
        Flag flag{localsGone};
        // The loop has no exit of its own; it ends when the await on the destroy token is
        // cancelled, and flag is then destroyed with the other locals.
        for (;;) {
            co_await engine::Delay(100, destroyCancellationToken());
            ++polls;  // never reached once the component is gone
        }
    }
};

class TaskTest : public testsupport::EngineTest {};

TEST_F(TaskTest, Cancelled_RunsNoneOfItsCodeAfterTheCancellation) {
    Probe p;
    CancellationTokenSource cts;
    Task<void> t = DelayThenMark(&p, 500, cts.Token());
    EXPECT_EQ(p.before, 1) << "a task runs until its first await at once";
    StepFrames(5);
    cts.Cancel();
    // Goes well past the 500 ms delay, so a delay that was still alive would have set after by
    // now.
    AdvanceSeconds(2);
    EXPECT_FALSE(p.after);
    EXPECT_TRUE(p.localsGone);
    EXPECT_TRUE(t.IsCanceled());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << "a cancelled task ends quietly";
}

TEST_F(TaskTest, Cancelled_TasksAwaitingItEndTheSameWay) {
    Probe p;
    CancellationTokenSource cts;
    Task<void> outer = Outer(&p, cts.Token());
    Step();
    cts.Cancel();
    StepFrames(2);
    EXPECT_TRUE(outer.IsCanceled());
    // Still the 1 from DelayThenMark; it would be 100 if Outer had gone on past its await.
    EXPECT_EQ(p.before, 1);
}

TEST_F(TaskTest, Delay_CountsGameTime) {
    Probe p;
    Task<void> t = DelayThenMark(&p, 1000, {});
    // At scale 0 the three seconds add nothing to the delay. At scale 2, 0.45 s counts as 900 ms,
    // still short of 1000, and 0.1 s more brings it to 1100.
    engine().SetTimeScale(0);
    AdvanceSeconds(3);
    EXPECT_FALSE(p.after);
    engine().SetTimeScale(2);
    AdvanceSeconds(0.45);
    EXPECT_FALSE(p.after);
    AdvanceSeconds(0.1);
    EXPECT_TRUE(p.after);
    EXPECT_TRUE(t.IsCompleted());
}

TEST_F(TaskTest, Values_FlowThroughAwaits) {
    Task<int> t = Doubled(100);
    EXPECT_FALSE(t.IsDone());
    StepUntil([&] { return t.IsDone(); });
    ASSERT_TRUE(t.IsCompleted());
    EXPECT_EQ(t.Result(), 84);
}

TEST_F(TaskTest, WaitUntil_IsAskedAtOnceThenOncePerFrame) {
    int asked = 0;
    bool flag = false, done = false;
    Task<void> t = Until(&asked, &flag, &done);
    EXPECT_EQ(asked, 1);
    StepFrames(3);
    // One check at the call plus one for each of the three frames.
    EXPECT_EQ(asked, 4);
    flag = true;
    Step();
    EXPECT_TRUE(done);
}

TEST_F(TaskTest, Faulted_IsLoggedAndItsAwaiterEndsFaulted) {
    bool after = false;
    Task<void> t = AwaitsFailure(&after);
    StepFrames(3);
    EXPECT_TRUE(t.IsFaulted());
    EXPECT_EQ(t.ErrorText(), "reply broken");
    EXPECT_FALSE(after);
    // The exception passes through two tasks, Fails and AwaitsFailure, yet it is logged once.
    EXPECT_EQ(log.CountContaining("reply broken"), 1u);
}

TEST_F(TaskTest, CompletionSource_CompletesFromACallback) {
    engine::TaskCompletionSource<std::string> source;
    // The source is passed by value, and setting the result on the test's own copy still completes
    // the waiting task, so copies share one state.
    Task<std::string> t = FromSource(source);
    Step();
    EXPECT_FALSE(t.IsDone());
    EXPECT_TRUE(source.TrySetResult("hello"));
    EXPECT_FALSE(source.TrySetResult("again"));
    Step();
    ASSERT_TRUE(t.IsCompleted());
    EXPECT_EQ(t.Result(), "hello!");
}

TEST_F(TaskTest, Routine_AwaitsATask) {
    int seen = 0;
    auto& host = engine::GameObject::Create("Host").AddComponent<Host>();
    host.StartCoroutine(AwaitTaskInRoutine(Answer(50), &seen));
    // Both 42 and -1 end the wait, so a task without a value fails the next check.
    StepUntil([&] { return seen != 0; });
    EXPECT_EQ(seen, 42);
}

TEST_F(TaskTest, DestroyToken_EndsTheTasksOfADestroyedComponent) {
    bool gone = false;
    auto& poller = engine::GameObject::Create("Poller").AddComponent<Poller>();
    // Must be set before Poll is called, because Poll copies the pointer into its Flag straight
    // away.
    poller.localsGone = &gone;
    Task<void> t = poller.Poll();
    // Delays of 100 ms end near 0.1, 0.2 and 0.3 s, which gives three polls.
    AdvanceSeconds(0.35);
    EXPECT_EQ(poller.polls, 3);
    // The poller reference dangles from here on, so the checks below read only the task and the
    // local bool.
    engine::DestroyImmediate(&poller.gameObject());
    AdvanceSeconds(1);
    EXPECT_TRUE(t.IsCanceled());
    EXPECT_TRUE(gone);
}

TEST_F(TaskTest, LinkedSource_IsCancelledByEitherParent) {
    struct Case {
        const char* name;
        int cancel;  // 0: first parent, 1: second, 2: none
        bool expected;
    };
    for (const Case& c : {Case{"first", 0, true}, Case{"second", 1, true}, Case{"none", 2, false}}) {
        SCOPED_TRACE(c.name);
        CancellationTokenSource a, b;
        auto linked = CancellationTokenSource::CreateLinkedTokenSource(a.Token(), b.Token());
        // Counts callback runs, to show that one parent's cancellation reaches the linked token
        // exactly once.
        int callbacks = 0;
        linked->Token().Register([&] { ++callbacks; });
        if (c.cancel == 0) a.Cancel();
        if (c.cancel == 1) b.Cancel();
        EXPECT_EQ(linked->IsCancellationRequested(), c.expected);
        EXPECT_EQ(callbacks, c.expected ? 1 : 0);
    }
}

TEST_F(TaskTest, DisposedSource_IgnoresCancel) {
    CancellationTokenSource cts;
    CancellationToken token = cts.Token();
    int callbacks = 0;
    token.Register([&] { ++callbacks; });
    cts.Dispose();
    cts.Cancel();
    EXPECT_FALSE(token.IsCancellationRequested());
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(log.Contains("after Dispose"));

    CancellationTokenSource done;
    done.Cancel();
    int late = 0;
    done.Token().Register([&] { ++late; });
    EXPECT_EQ(late, 1) << "registering on a cancelled token runs at once";
}

}  // namespace
