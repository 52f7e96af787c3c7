/*
 * Registers listeners under event names, broadcasts to them and checks who was called, in what
 * order and what was logged. A listener is either an object with a method, removed by naming the
 * same pair, or a callable with a lifetime watch, removed by the id that AddListener returned.
 * Listeners append to the shared calls vector, so one comparison covers both number and order of
 * calls. The first listener of a name fixes its signature until no live listener is left.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "engine/Lifetime.h"
#include "engine/Log.h"

namespace {

// A listener object shaped like an engine component: it owns a lifetime and exposes Watch().
struct View {
    // Registrations made for a view are tied to this lifetime and stop being called once it ends,
    // without an explicit removal. The tests fill the members by position, as in {{}, &calls,
    // "v"}, so their order matters.
    engine::Lifetime lifetime;
    std::vector<std::string>* calls = nullptr;
    std::string tag;

    engine::LifetimeWatch Watch() const { return lifetime.Watch(); }
    // Both handlers write through calls, which is null by default, so it has to be set before a
    // broadcast reaches the view.
    void OnUpdated() { calls->push_back(tag); }
    void OnCount(int n) { calls->push_back(tag + std::to_string(n)); }
};

class MessengerTest : public ::testing::Test {
  protected:
    // The tests provoke errors on purpose, so the echo is off while they run; the capture still
    // receives the lines. The setting is global, which is why TearDown restores it.
    void SetUp() override { engine::Log::SetEcho(false); }
    void TearDown() override { engine::Log::SetEcho(true); }

    // Each test uses its own event names: the table is process-wide.
    std::string Name(const char* suffix) const {
        // Several tests use the suffix "EVT"; the test name in front keeps their listeners apart.
        return std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" + suffix;
    }

    // Declared before owner_ and so destroyed after it: the lambdas that append here lose their
    // owner while the vector still exists.
    std::vector<std::string> calls;
    engine::LogCapture capture;
    // Ends with the test, so that no listener of a test outlives what it captured.
    engine::Lifetime owner_;
};

TEST_F(MessengerTest, AddedTwice_CalledTwice_OneRemovalLeavesOne) {
    const std::string name = Name("DECK_UPDATED");
    View view{{}, &calls, "v"};
    EXPECT_TRUE(Messenger::AddListener(name, &view, &View::OnUpdated));
    EXPECT_TRUE(Messenger::AddListener(name, &view, &View::OnUpdated));
    Messenger::Broadcast(name);
    EXPECT_EQ(calls, (std::vector<std::string>{"v", "v"}));

    // One call takes away one registration, not every equal one, so of the two added a single "v"
    // is left.
    Messenger::RemoveListener(name, &view, &View::OnUpdated);
    calls.clear();
    Messenger::Broadcast(name);
    EXPECT_EQ(calls, (std::vector<std::string>{"v"}));

    // Another target with the same method is another listener: removing it changes nothing.
    View other{{}, &calls, "o"};
    Messenger::RemoveListener(name, &other, &View::OnUpdated);
    Messenger::RemoveListener("NO_SUCH_EVENT", &other, &View::OnUpdated);
    // Neither removal touched the listener of view, and removing something that is not registered
    // is silent: the log stays empty.
    EXPECT_EQ(MessengerInternal::ListenerCount(name), 1u);
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(MessengerTest, RemoveLastOccurrence_KeepsEarlierOrder) {
    const std::string name = Name("X");
    View a{{}, &calls, "a"};
    View b{{}, &calls, "b"};
    Messenger::AddListener(name, &a, &View::OnUpdated);
    Messenger::AddListener(name, &b, &View::OnUpdated);
    Messenger::AddListener(name, &a, &View::OnUpdated);
    // The order was a, b, a. Taking the last match leaves a, b; taking the first would leave b, a.
    Messenger::RemoveListener(name, &a, &View::OnUpdated);
    Messenger::Broadcast(name);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
}

TEST_F(MessengerTest, IdListeners_TakeArgumentsAndRemoveById) {
    const std::string name = Name("MAP_SCROLL_TO_CAMPAIGN");
    std::vector<std::string> got;
    // The signature is given as template arguments. The callable only has to accept them, so this
    // one takes the text by const reference and the next one by value.
    auto first = Messenger::AddListener<int, std::string>(
        name, owner_.Watch(),
        [&](int id, const std::string& track) { got.push_back(std::to_string(id) + track); });
    auto second = Messenger::AddListener<int, std::string>(name, owner_.Watch(),
                                                           [&](int, std::string) { got.push_back("2"); });
    EXPECT_NE(first, second);
    // Const and reference do not count in the comparison of signatures, so this reaches listeners
    // added with a plain std::string. It records "4main" and "2"; after the removal the second
    // broadcast adds only "2".
    Messenger::Broadcast<int, const std::string&>(name, 4, "main");  // the same signature
    Messenger::RemoveListener(name, first);
    Messenger::Broadcast<int, std::string>(name, 5, "x");
    EXPECT_EQ(got, (std::vector<std::string>{"4main", "2", "2"}));
}

TEST_F(MessengerTest, DuringBroadcast_RemovedLaterListenerStillCalled_AddedOneNot) {
    const std::string name = Name("EVT");
    // Declared ahead of the first listener, which captures it by reference, and assigned before
    // the broadcast that reads it.
    ListenerId later;
    Messenger::AddListener(name, owner_.Watch(), [&] {
        calls.push_back("first");
        Messenger::RemoveListener(name, later);
        Messenger::AddListener(name, owner_.Watch(), [&] { calls.push_back("added"); });
    });
    later = Messenger::AddListener(name, owner_.Watch(), [&] { calls.push_back("later"); });
    // A broadcast works on the listeners present when it starts, so "later" is still called after
    // its removal and "added" has to wait.
    Messenger::Broadcast(name);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "later"}));
    calls.clear();
    // The first listener runs again: its removal now finds nothing, and the second "added" it
    // registers is not called in this round, so only one shows up.
    Messenger::Broadcast(name);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST_F(MessengerTest, LastRemoval_FreesNameForAnotherSignature) {
    const std::string name = Name("EVT");
    View view{{}, &calls, "v"};
    // An empty watch ties the listener to no owner, yet it counts as live. Both are therefore
    // removed by id, and the name is free only when the second one is gone.
    auto a = Messenger::AddListener(name, {}, [] {});
    auto b = Messenger::AddListener(name, {}, [] {});
    Messenger::RemoveListener(name, a);
    // One listener remains: another signature is refused.
    EXPECT_FALSE(Messenger::AddListener(name, &view, &View::OnCount));
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
    Messenger::RemoveListener(name, b);
    EXPECT_TRUE(Messenger::AddListener(name, &view, &View::OnCount));
    Messenger::Broadcast<int>(name, 7);
    EXPECT_EQ(calls, (std::vector<std::string>{"v7"}));
}

TEST_F(MessengerTest, Failures_AreLoggedWithExactTextsAndRefused) {
    const std::string name = Name("SHOW_CHALLENGES");
    View view{{}, &calls, "v"};
    // This listener fixes the signature as one int; the mismatch cases below all clash with it.
    Messenger::AddListener(name, &view, &View::OnCount);

    // The call is stored, not made, so that it runs after the capture has been cleared for its
    // case.
    struct Case {
        const char* what;
        std::function<void()> call;
        std::string text;
    };
    const std::string missing = Name("NOBODY");
    const std::vector<Case> cases = {
        {"add", [&] { EXPECT_FALSE(Messenger::AddListener(name, &view, &View::OnUpdated)); },
         "Attempting to add listener with inconsistent signature for event type " + name +
             ". Current listeners have type Callback<int> and listener being added has type Callback"},
        {"add two arguments",
         [&] {
             // The inner parentheses keep the preprocessor from reading the comma between the
             // template arguments as a second macro argument.
             EXPECT_FALSE(
                 (Messenger::AddListener<int, std::string>(name, owner_.Watch(), [](int, std::string) {})));
         },
         "Attempting to add listener with inconsistent signature for event type " + name +
             ". Current listeners have type Callback<int> and listener being added has type Callback<int, "
             "std::string>"},
        {"remove", [&] { Messenger::RemoveListener(name, &view, &View::OnUpdated); },
         "Attempting to remove listener with inconsistent signature for event type " + name +
             ". Current listeners have type Callback<int> and listener being removed has type Callback"},
        {"broadcast", [&] { Messenger::Broadcast(name); },
         "Broadcasting message " + name + " but listeners have a different signature than the broadcaster."},
        {"require listener", [&] { Messenger::Broadcast(missing, MessengerMode::REQUIRE_LISTENER); },
         "Broadcasting message " + missing + " but no listener found."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        capture.Clear();
        c.call();
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_EQ(capture.Lines()[0].level, engine::LogLevel::Error);
        EXPECT_EQ(capture.Lines()[0].text, c.text);
    }
    // Nothing was called or changed; the default mode says nothing about a missing listener.
    capture.Clear();
    Messenger::Broadcast(missing);
    EXPECT_TRUE(capture.Lines().empty());
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(MessengerInternal::ListenerCount(name), 1u);
    // Names differ by case.
    std::string lower = name;
    // The cast to unsigned char is needed because std::tolower is undefined for negative char
    // values. The lowered name has no listeners, so requiring one logs an error.
    for (auto& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    Messenger::Broadcast(lower, MessengerMode::REQUIRE_LISTENER);
    EXPECT_TRUE(capture.Contains("but no listener found."));
}

TEST_F(MessengerTest, DestroyedOwner_IsNeverCalled) {
    const std::string name = Name("PLAYER_DATA_UPDATED");
    auto gone = std::make_unique<View>();
    gone->calls = &calls;
    gone->tag = "gone";
    View kept{{}, &calls, "kept"};
    engine::Lifetime lambdaOwner;
    // The first listener destroys the second one's owner in the middle of a broadcast.
    Messenger::AddListener(name, owner_.Watch(), [&] {
        // The test for null matters in the second broadcast, which runs this listener again after
        // gone has been reset.
        if (gone) gone->lifetime.End();
    });
    Messenger::AddListener(name, gone.get(), &View::OnUpdated);
    Messenger::AddListener(name, lambdaOwner.Watch(), [&] { calls.push_back("lambda"); });
    Messenger::AddListener(name, &kept, &View::OnUpdated);
    lambdaOwner.End();
    // Unlike a listener removed during a broadcast, one whose owner ends during it is skipped at
    // once. The lambda's owner ended earlier, so only "kept" is recorded.
    Messenger::Broadcast(name);
    gone.reset();
    Messenger::Broadcast(name);
    EXPECT_EQ(calls, (std::vector<std::string>{"kept", "kept"}));
    // The two left are the first lambda and the one of kept; those of ended owners are not
    // counted.
    EXPECT_EQ(MessengerInternal::ListenerCount(name), 2u);
}

TEST_F(MessengerTest, ListenersOfDeadOwnersOnly_FreeTheName) {
    const std::string name = Name("EVT");
    {
        // The view ends with this block and its registration no longer holds the name to a
        // signature without arguments, so the int listener is accepted and nothing is logged.
        View view{{}, &calls, "v"};
        Messenger::AddListener(name, &view, &View::OnUpdated);
    }
    EXPECT_TRUE(Messenger::AddListener<int>(name, owner_.Watch(), [](int) {}));
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(MessengerTest, ThrowingListener_EndsBroadcastAndPassesToCaller) {
    const std::string name = Name("EVT");
    Messenger::AddListener(name, owner_.Watch(), [] { throw std::runtime_error("listener failed"); });
    Messenger::AddListener(name, owner_.Watch(), [&] { calls.push_back("after"); });
    // The exception leaves Broadcast and the listeners after the throwing one are not reached.
    // Both stay registered.
    EXPECT_THROW(Messenger::Broadcast(name), std::runtime_error);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(MessengerInternal::ListenerCount(name), 2u);
}

}  // namespace
