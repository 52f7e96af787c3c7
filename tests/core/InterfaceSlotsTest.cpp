// The slots through which lower folders reach higher ones: filled and emptied by their owners,
// empty once an owner is gone, and listed by name when nobody filled them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/InterfaceSlots.h"
#include "engine/Lifetime.h"

namespace {

using ::testing::Contains;
using ::testing::Not;

class ISample {
  public:
    virtual ~ISample() = default;
};
class Sample : public ISample {};

InterfaceSlot<ISample> sampleSlot("ISampleForTests");
HookSlot<int(int)> sampleHook("SampleHookForTests");

TEST(InterfaceSlots, FilledSlotsReadBackEmptyOnesAreListedByName) {
    Sample first;
    Sample second;
    sampleSlot.Clear();
    sampleHook.Clear();
    EXPECT_THAT(InterfaceSlots::Empty(), Contains("ISampleForTests"));
    EXPECT_THAT(InterfaceSlots::Empty(), Contains("SampleHookForTests"));
    EXPECT_EQ(InterfaceSlots::Find("ISampleForTests"), &sampleSlot);
    EXPECT_EQ(InterfaceSlots::Find("INoSuchSlot"), nullptr);

    sampleSlot.Set(&first);
    sampleHook.Set([](int x) { return x + 1; });
    EXPECT_EQ(sampleSlot.Get(), &first);
    EXPECT_EQ(sampleHook.Get()(1), 2);
    EXPECT_THAT(InterfaceSlots::Empty(), Not(Contains("ISampleForTests")));
    EXPECT_THAT(InterfaceSlots::Empty(), Not(Contains("SampleHookForTests")));

    // Only the filler that holds the slot empties it.
    sampleSlot.Set(&second);
    sampleSlot.Release(&first);
    EXPECT_EQ(sampleSlot.Get(), &second);
    sampleSlot.Release(&second);
    EXPECT_EQ(sampleSlot.Get(), nullptr);

    // The registry lists in name order, whatever order the slots were made in.
    const std::vector<InterfaceSlotBase*> all = InterfaceSlots::All();
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end(),
                               [](const auto* a, const auto* b) { return a->Name() < b->Name(); }));
}

TEST(InterfaceSlots, ASlotFilledWithAnOwnerEmptiesWhenTheOwnerEnds) {
    Sample sample;
    engine::Lifetime owner;
    sampleSlot.Set(&sample, owner.Watch());
    EXPECT_TRUE(sampleSlot.Filled());
    owner.End();
    EXPECT_EQ(sampleSlot.Get(), nullptr);
    EXPECT_THAT(InterfaceSlots::Empty(), Contains("ISampleForTests"));
}

}  // namespace
