// The tutorial manager without tutorial definitions: no event is consumed, and completion comes
// from the stored markers, the starting leader and the player's skipped-tutorials setting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "records/TutorialStepData.h"
#include "state/DeckManager.h"
#include "state/ItemNeighbours.h"
#include "state/PlayerManager.h"
#include "state/PlayerNeighbours.h"
#include "support/EngineTest.h"
#include "tutorial/TutorialManager.h"

namespace {

// Leaves the creation of the manager to each test, because the first one checks what the
// interfaces answer before it exists. No tutorial data is ever loaded here.
class TutorialManagerTest : public testsupport::EngineTest {
  protected:
    TutorialManager& Create() {
        return engine::GameObject::Create("Tutorials").AddComponent<TutorialManager>();
    }
};

// The manager stands behind three interfaces at once. Each Current() must follow the life of the
// object and not its status, so starting and shutting down change nothing.
TEST_F(TutorialManagerTest, Registration_AnswersFromCreationUntilDestroyed) {
    EXPECT_EQ(ITutorialEvents::Current(), nullptr);
    EXPECT_EQ(ITutorialProgress::Current(), nullptr);
    TutorialManager& tutorials = Create();
    EXPECT_EQ(ITutorialEvents::Current(), &tutorials);
    EXPECT_EQ(ITutorialProgress::Current(), &tutorials);
    EXPECT_EQ(ICombatTutorial::Current(), &tutorials);
    tutorials.Startup();
    tutorials.Shutdown();
    EXPECT_EQ(ITutorialProgress::Current(), &tutorials);  // queries answer in any status

    // Destroys the object within the call, so the interfaces can be checked for null right after
    // it, without a frame.
    engine::DestroyImmediate(&tutorials.gameObject());
    EXPECT_EQ(ITutorialEvents::Current(), nullptr);
    EXPECT_EQ(ITutorialProgress::Current(), nullptr);
    EXPECT_EQ(ICombatTutorial::Current(), nullptr);
}

TEST_F(TutorialManagerTest, EventTriggered_NoTutorialReactsWithoutDefinitions) {
    TutorialManager& tutorials = Create();
    for (const char* event : {"coppaComplianceCheck", "tap", "sceneOpen"}) {
        SCOPED_TRACE(event);
        EXPECT_FALSE(tutorials.EventTriggered(event));
    }
    EXPECT_FALSE(tutorials.IsActive());
    // Events are logged even when no tutorial reacts, with the value, if there is one, after a
    // space.
    EXPECT_TRUE(log.Contains("Tutorial Event: coppaComplianceCheck"));
    EXPECT_FALSE(tutorials.EventTriggered("missionStarted", "12"));
    EXPECT_TRUE(log.Contains("Tutorial Event: missionStarted 12"));
}

TEST_F(TutorialManagerTest, Display_OpensOnceForTheActiveTutorialAndPassesOnTheActionsItDoesNotPerform) {
    TutorialManager& tutorials = Create();
    std::vector<std::string> heard;
    // Ties the listeners to this test, as their lambdas refer to the local list above.
    engine::Lifetime owner;
    for (const char* event : {"TUTORIAL_ACTIVATED", "TUTORIAL_DEACTIVATED"})
        Messenger::AddListener<>(event, owner.Watch(), [&heard, event] { heard.emplace_back(event); });
    Messenger::AddListener<Quobbly::Data::TutorialAction>(
        "TUTORIAL_ACTION", owner.Watch(), [&heard](const Quobbly::Data::TutorialAction& action) {
            heard.push_back("action " + action.Name());
        });
    tutorials.Activate(3);
    // A second activation changes the active id but opens no second display, so TUTORIAL_ACTIVATED
    // is heard once.
    tutorials.Activate(4);
    EXPECT_EQ(tutorials.ActiveTutorialID(), 4);
    EXPECT_TRUE(tutorials.IsActive());
    tutorials.Deactivate(3);
    EXPECT_TRUE(tutorials.IsActive()) << "another tutorial's end";
    Quobbly::Data::TutorialAction action;
    // The manager does not perform resumeCombat itself, so it broadcasts the action for others to
    // handle.
    action.Entries["name"] = "resumeCombat";
    tutorials.PerformAction(action);
    tutorials.Deactivate(0);
    EXPECT_FALSE(tutorials.IsActive());
    // Nothing is active by now, so no second TUTORIAL_DEACTIVATED may follow.
    tutorials.Deactivate(0);
    EXPECT_EQ(heard, (std::vector<std::string>{"TUTORIAL_ACTIVATED", "action resumeCombat",
                                               "TUTORIAL_DEACTIVATED"}));
}

TEST_F(TutorialManagerTest, IsTutorialComplete_FromTheMarkerOrWhatThePlayerStateImplies) {
    auto& registry = engine::GameObject::Create("Managers");
    PlayerManager& player = registry.AddComponent<PlayerManager>();
    Managers::SetPlayer(&player, player.Watch());
    TutorialManager& tutorials = Create();

    struct Case {
        const char* name;
        int tutorialID;
        int marker;  // -1: none stored
        int startingCommander;
        int tutorialSetting;
        bool complete;
    };
    // A stored marker decides first, and one stored as zero counts like none. Without it, 700 and
    // 60001 follow the skip setting, 1 follows the stored leader, and 2 and 30001 stay open since
    // no mission manager exists here to report their missions.
    for (const Case& c : {
             Case{"nothing known", 700, -1, 0, 0, false},
             Case{"marker stored", 700, 1, 0, 0, true},
             Case{"marker zero", 700, 0, 0, 0, false},
             Case{"tutorials skipped", 700, -1, 0, 1, true},
             Case{"intro: leader stored", 1, -1, 9001, 0, true},
             Case{"intro: skipping does not count", 1, -1, 0, 1, false},
             Case{"first battle waits for its mission", 2, -1, 9001, 1, false},
             Case{"battle tutorial waits for its mission", 30001, -1, 0, 1, false},
             Case{"battle tutorial with its marker", 30001, 1, 0, 0, true},
             Case{"last show counts as any other", 60001, -1, 0, 1, true},
         }) {
        SCOPED_TRACE(c.name);
        // Id 700 appears both with and without a marker, so the markers of earlier rows have to go
        // before this row stores its own.
        engine::PlayerPrefs::DeleteAll();
        // Minus one leaves the key absent, which is a different case from a key stored as 0.
        if (c.marker >= 0)
            engine::PlayerPrefs::SetInt("TutorialComplete_" + std::to_string(c.tutorialID), c.marker);
        DeckManager::SetStartingCommander(c.startingCommander);
        player.SetTutorialSetting(c.tutorialSetting);
        EXPECT_EQ(tutorials.IsTutorialComplete(c.tutorialID), c.complete);
    }
}

}  // namespace
