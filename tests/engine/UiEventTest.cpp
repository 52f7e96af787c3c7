#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Lifetime.h"
#include "engine/UiEvent.h"

namespace {

TEST(UiEventTest, Invoke_ListenersChangingTheListDuringARunTakeEffectSafely) {
    engine::UiEvent<int> event;
    engine::Lifetime owner;
    std::vector<std::string> calls;
    int second = 0;
    bool first = true;
    event.AddListener(owner, [&](int v) {
        calls.push_back("A" + std::to_string(v));
        if (!first) return;
        first = false;
        event.RemoveListener(second);
        // Many additions reallocate the list while it is being run.
        for (int i = 0; i < 20; ++i)
            event.AddListener(owner, [&](int w) { calls.push_back("C" + std::to_string(w)); });
    });
    second = event.AddListener(owner, [&](int v) { calls.push_back("B" + std::to_string(v)); });
    event.Invoke(1);
    EXPECT_EQ(calls, std::vector<std::string>{"A1"});
    calls.clear();
    event.Invoke(2);
    EXPECT_EQ(calls.size(), 21u);
    EXPECT_EQ(calls.front(), "A2");
    EXPECT_EQ(calls.back(), "C2");
}

TEST(UiEventTest, Listeners_GoWithTheirOwner) {
    engine::UiEvent<> event;
    int calls = 0;
    engine::Lifetime kept;
    {
        engine::Lifetime ended;
        event.AddListener(ended, [&] { calls += 10; });
        event.AddListener(kept, [&] { ++calls; });
        event.AddListener(kept, [&] { ++calls; });
        EXPECT_EQ(event.listenerCount(), 3u);
    }
    event.Invoke();
    EXPECT_EQ(calls, 2);
    event.RemoveListeners(kept);
    event.Invoke();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(event.listenerCount(), 0u);
}

}  // namespace
