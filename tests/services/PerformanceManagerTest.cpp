#include <gtest/gtest.h>

#include <string>

#include "core/Managers.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "services/PerformanceManager.h"
#include "support/EngineTest.h"
#include "ui/PopupManager.h"

namespace {

using Segment = PerformanceManager::SegmentData;
using SegmentState = PerformanceManager::SegmentState;

class SegmentPopup : public Popup {};

class PerformanceManagerTest : public testsupport::EngineTest {
  protected:
    PerformanceManagerTest() {
        engine::GameObject& registry = engine::GameObject::Create("Managers");
        popups = &registry.AddComponent<PopupManager>();
        performance = &registry.AddComponent<PerformanceManager>();
        Managers::SetPopup(popups, popups->Watch());
        popups->Startup();
        engine::Templates::Register("Prefabs/Popups/SegmentPopup",
                                    [](engine::GameObject& root) { root.AddComponent<SegmentPopup>(); });
    }
    const Segment& At(const std::string& id) {
        static const Segment none;
        const Segment* s = performance->FindSegment(id);
        EXPECT_NE(s, nullptr) << id;
        return s ? *s : none;
    }

    PopupManager* popups = nullptr;
    PerformanceManager* performance = nullptr;
};

TEST_F(PerformanceManagerTest, PopupSegments_LoadOnLoadingActiveWhenShownDormantWhenHidden) {
    performance->Startup();
    Step();
    EXPECT_EQ(At("startup").state, SegmentState::Loading);
    EXPECT_EQ(At("full_session").state, SegmentState::Loading);

    SegmentPopup* popup = popups->Load<SegmentPopup>();
    ASSERT_NE(popup, nullptr);
    popup->gameObject().SetName("Segment Popup(clone)");
    EXPECT_EQ(At("SegmentPopup").state, SegmentState::Loading);
    popup->Init();
    popup->DontDestroyOnHide = true;
    const double shownAt = engine::Time::realtimeSinceStartup();
    popup->Show();
    ASSERT_TRUE(StepUntil([&] { return popup->State == Popup::TState::Visible; }));
    // Named after the object: spaces become "_" and "(clone)" goes.
    const Segment& shown = At("Segment_Popup");
    EXPECT_EQ(shown.state, SegmentState::Active);
    EXPECT_EQ(shown.eventCount, 1);
    EXPECT_EQ(shown.loadTimeCount, 1);
    EXPECT_NEAR(shown.loadTimeSum, engine::Time::realtimeSinceStartup() - shownAt, 1e-9);

    AdvanceSeconds(1);
    popup->Hide();
    ASSERT_TRUE(StepUntil([&] { return popup->State == Popup::TState::Hidden; }));
    EXPECT_EQ(At("Segment_Popup").state, SegmentState::Dormant);
    EXPECT_GT(At("Segment_Popup").duration, 1.0);

    // Once shut down the popups are no longer followed.
    performance->Shutdown();
    popup->Show();
    ASSERT_TRUE(StepUntil([&] { return popup->State == Popup::TState::Visible; }));
    EXPECT_EQ(At("Segment_Popup").state, SegmentState::Dormant);
}

TEST_F(PerformanceManagerTest, Marks_KeepTheFirstBeginOfAFrameAndIgnoreUnknownDormancy) {
    StepFrames(10);
    performance->MarkSegmentLoading("HomeScreen");
    const double begun = At("HomeScreen").beginTime;
    engine().AdvanceRealtime(0.5);
    performance->MarkSegmentLoading("HomeScreen");
    EXPECT_EQ(At("HomeScreen").beginTime, begun) << "marked twice in one frame";
    Step();
    performance->MarkSegmentActive("HomeScreen");
    performance->MarkSegmentActive("HomeScreen");
    EXPECT_EQ(At("HomeScreen").eventCount, 2);
    EXPECT_EQ(At("HomeScreen").loadTimeCount, 1);

    // Never marked loading: one load from the start of the application.
    performance->MarkSegmentActive("MapScreen");
    EXPECT_NEAR(At("MapScreen").loadTimeSum, engine::Time::realtimeSinceStartup(), 1e-9);

    performance->MarkSegmentDormant("Nowhere");
    EXPECT_EQ(performance->FindSegment("Nowhere"), nullptr);

    // Dormant, then active again: the active time adds up.
    performance->MarkSegmentDormant("HomeScreen");
    const double first = At("HomeScreen").duration;
    AdvanceSeconds(2);
    performance->MarkSegmentActive("HomeScreen");
    AdvanceSeconds(1);
    performance->MarkSegmentDormant("HomeScreen");
    EXPECT_NEAR(At("HomeScreen").duration, first + 1, 1e-6);
    EXPECT_EQ(At("HomeScreen").loadTimeCount, 1);
}

}  // namespace
