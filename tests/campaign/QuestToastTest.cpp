// The quest toast: which progress broadcasts it queues, one toast at a time sliding in and out, the
// wait while a popup is open, a quest gone from the list dropped, and a tap that asks for the
// quests popup at that quest.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/AudioManager.h"
#include "campaign/AchievementManager.h"
#include "campaign/QuestToastNotification.h"
#include "campaign/QuestView.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Templates.h"
#include "net/JSONObject.h"
#include "net/JsonConverter.h"
#include "records/ServiceAchievementData.h"
#include "state/PlayerManager.h"
#include "support/EngineTest.h"
#include "ui/MessagePopup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace {

class QuestToastTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        JsonConverterSetup::RegisterCustomConverters();
        engine::DontDestroyOnLoad(&registry);
        Managers::SetPopup(&popups, popups.Watch());
        Managers::SetScreen(&screens, screens.Watch());
        Managers::SetAudio(&audio, audio.Watch());
        Managers::SetPlayer(&player, player.Watch());
        Managers::SetAchievement(&quests, quests.Watch());
        popups.Startup();
        audio.Startup();
        // Off the boot screen, where toasts never show.
        screens.Shutdown();
        MessagePopup::RegisterTemplate();
        quests.OnAPIResponse(*VyxCore::Data::JSONObject::FromText(
            R"({"user_achievements":[{"id":31,"name":"Win battles","progress":2,"max_progress":5},)"
            R"({"id":32,"name":"Open crates","progress":1,"max_progress":3}]})",
            false));
        AchievementManager::RegisterQuestToastTemplate();
        engine::GameObject* object =
            engine::Templates::Instantiate(AchievementManager::kQuestToastTemplate, popups.V2Container());
        ASSERT_NE(object, nullptr);
        toast = object->GetComponent<QuestToastNotification>();
        ASSERT_NE(toast, nullptr);
        ASSERT_NE(toast->questView, nullptr);
        StepFrames(2);
    }
    bool Showing() const { return toast->questView->gameObject().activeSelf(); }
    int Shown() const { return Showing() && toast->questView->model() ? toast->questView->model()->ID : 0; }
    static void Progress(int questID) { Messenger::Broadcast<int>("ACHIEVEMENT_PROGRESS_UPDATED", questID); }

    engine::GameObject& registry = engine::GameObject::Create("Managers");
    PopupManager& popups = registry.AddComponent<PopupManager>();
    ScreenManager& screens = registry.AddComponent<ScreenManager>();
    AudioManager& audio = registry.AddComponent<AudioManager>();
    PlayerManager& player = registry.AddComponent<PlayerManager>();
    AchievementManager& quests = registry.AddComponent<AchievementManager>();
    engine::Handle<QuestToastNotification> toast;
};

TEST_F(QuestToastTest, Queue_OnceAQuestAndNeverAQuestAlreadyToasted) {
    engine::PlayerPrefs::SetInt("old_ach_32", 1);
    struct Case {
        int quest;
        std::vector<int> queued;
    };
    // The run takes the first id off the queue only after its half-second wait.
    const Case cases[] = {
        {31, {31}},
        {31, {31}},      // already queued
        {32, {31}},      // toasted before
        {77, {31, 77}},  // not held: queued, dropped when its turn comes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quest);
        Progress(c.quest);
        EXPECT_EQ(
            std::vector<int>(toast->achievementsToDisplay().begin(), toast->achievementsToDisplay().end()),
            c.queued);
    }
    EXPECT_TRUE(toast->isActive());
    EXPECT_FALSE(Showing());
}

TEST_F(QuestToastTest, Run_SlidesInMarksTheQuestToastedWaitsThenSlidesOut) {
    Progress(31);
    Progress(77);
    Progress(32);
    AdvanceSeconds(0.6);
    ASSERT_EQ(Shown(), 31);
    EXPECT_FALSE(quests.IsNewAchievement(31));
    AdvanceSeconds(0.3);
    EXPECT_NEAR(toast->questView->transform().localPosition().y, toast->activeTransform.y, 1e-4);
    // In sight for the slide and the display time (4.25 s), then out in 0.25 s.
    AdvanceSeconds(3.9);
    EXPECT_EQ(Shown(), 31);
    EXPECT_NE(toast->questView->transform().localPosition().y, toast->activeTransform.y) << "sliding out";
    // 77 is not held: the next toast, 32's, follows at once.
    AdvanceSeconds(0.6);
    EXPECT_EQ(Shown(), 32);
    AdvanceSeconds(5.5);
    EXPECT_FALSE(Showing());
    EXPECT_FALSE(toast->isActive());
    EXPECT_TRUE(toast->achievementsToDisplay().empty());
}

TEST_F(QuestToastTest, Run_WaitsWhileAPopupIsOpen) {
    MessagePopup* message = popups.Message("open", {}, {}, 0);
    ASSERT_NE(message, nullptr);
    StepFrames(30);
    Progress(31);
    AdvanceSeconds(3);
    EXPECT_FALSE(Showing());
    EXPECT_TRUE(quests.IsNewAchievement(31));
    message->Hide();
    StepFrames(30);
    AdvanceSeconds(1.2);
    EXPECT_EQ(Shown(), 31);
}

TEST_F(QuestToastTest, Tap_AsksForTheQuestsPopupAtThatQuest) {
    std::vector<int> asked;
    engine::Lifetime owner;
    Messenger::AddListener<int>("DISPLAY_ACHIEVEMENTS_POPUP", owner.Watch(),
                                [&asked](int id) { asked.push_back(id); });
    Progress(32);
    AdvanceSeconds(0.6);
    ASSERT_EQ(Shown(), 32);
    toast->questView->ShowInfo();
    EXPECT_EQ(asked, std::vector<int>{32});
}

}  // namespace
