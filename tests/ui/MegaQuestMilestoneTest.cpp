// The mega quest's milestone view and its points bar under a reward carousel.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "support/EngineTest.h"
#include "ui/MegaQuestMilestone.h"

namespace {

using engine::GameObject;

// Checks the milestone view and its points bar on a hand-built object tree instead of a template.
// The constructor puts both components on one root and connects their labels and progress bar to
// child objects, after which each test drives one of them directly.
class MegaQuestMilestoneTest : public testsupport::EngineTest {
  protected:
    MegaQuestMilestoneTest() {
        GameObject& root = GameObject::Create("MegaQuest");
        view = &root.AddComponent<MegaQuestMilestone>();
        view->TitleText = &GameObject::Create("Name", &root).AddComponent<engine::Label>();
        view->MilestoneText = &GameObject::Create("Milestone", &root).AddComponent<engine::Label>();
        view->RewardText = &GameObject::Create("Reward", &root).AddComponent<engine::Label>();
        bar = &root.AddComponent<MegaQuestMilestoneProgressBar>();
        bar->Progress = &GameObject::Create("Points", &root).AddComponent<UIProgressBar>();
    }

    MegaQuestMilestone* view = nullptr;
    MegaQuestMilestoneProgressBar* bar = nullptr;
};

TEST_F(MegaQuestMilestoneTest, Populate_ShowsTheCurrentMilestoneAndClearsWithoutAQuest) {
    // The progress of 2 selects the milestone with number 2, hence the reward "Chest"; the first
    // entry has no reward name.
    const auto quest = nlohmann::json::parse(R"({"id":7,"name":"Season 7","milestone_progress":2,
        "milestones":[{"number":1,"points_req":0},{"number":2,"points_req":150,"reward_name":"Chest"}]})")
                           .get<ServiceMegaQuestData>();
    view->Populate(&quest);
    EXPECT_EQ(view->TitleText->text(), "Season 7");
    EXPECT_EQ(view->MilestoneText->text(), "2");
    EXPECT_EQ(view->RewardText->text(), "Chest");
    // A null quest is valid input and must wipe what the previous call showed.
    view->Populate(nullptr);
    EXPECT_EQ(view->TitleText->text(), "");
    EXPECT_EQ(view->milestoneNumber(), 0);
}

// Points add up from 100 by 30 to 130 and by 20 to 150, and only reaching the goal of 150 counts
// as full.
TEST_F(MegaQuestMilestoneTest, Bar_FullOnceThePointsReachTheMilestone) {
    bar->Init(100, 150);
    EXPECT_FALSE(bar->ProgressBarFull());
    EXPECT_FLOAT_EQ(bar->Progress->Value(), 100);
    bar->SetPoints(30);
    EXPECT_FALSE(bar->ProgressBarFull());
    EXPECT_FLOAT_EQ(bar->Progress->Value(), 130);
    // The routine runs on another object's component, so it must not depend on being started by
    // the bar itself.
    auto& host = GameObject::Create("Host").AddComponent<MegaQuestMilestoneProgressBar>();
    engine::RoutineHandle fill = host.StartCoroutine(bar->AnimateRoutine(20));
    ASSERT_TRUE(StepUntil([&fill] { return !fill.IsRunning(); }));
    EXPECT_TRUE(bar->ProgressBarFull());
    EXPECT_FLOAT_EQ(bar->Progress->Value(), 150);
    // With a goal of 0, zero points would already reach it, so this case must be excluded
    // explicitly.
    bar->Init(0, 0);
    EXPECT_FALSE(bar->ProgressBarFull()) << "no milestone to fill";
}

}  // namespace
