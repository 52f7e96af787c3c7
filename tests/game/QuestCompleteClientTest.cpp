// Finished quests in the running client: the sprite loading test screen first shows the
// completion popup of each finished quest (the fixture's quest 1201), claims it, and only then
// times its loads.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "ClientFixture.h"
#include "campaign/AchievementManager.h"
#include "campaign/QuestCompletePopup.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Lifetime.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/Ui.h"
#include "records/ServiceAchievementData.h"
#include "records/ServiceRewardData.h"
#include "rewards/RewardPopup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace {

class QuestCompleteClient : public ClientFixture {
  protected:
    // Boots, then opens the test screen, counting its "SCENE_READY".
    void OpenTestScreen() {
        StartProcess();
        ASSERT_TRUE(BootToFirstScreen());
        ASSERT_TRUE(RunUntil([] { return !Managers::Screen()->IsLoading(); }));
        Messenger::AddListener<>("SCENE_READY", owner_.Watch(), [this]() { ++ready_; });
        ASSERT_TRUE(Managers::Screen()->NavigateTo(TScreen::SpriteLoadingTest));
    }

    // The completion popup once its claim has answered (it then takes the closing tap).
    QuestCompletePopup* AnsweredPopup() {
        QuestCompletePopup* popup = nullptr;
        const bool found = RunUntil([&] {
            popup = engine::GameObject::FindObjectOfType<QuestCompletePopup>();
            return popup && popup->ClaimAnswered();
        });
        return found ? popup : nullptr;
    }

    int ClaimsOf(int questID) const {
        int claims = 0;
        for (const auto& request : server_->RequestsFor("completeAchievement"))
            if (request.FormValue("achievement_id") == std::to_string(questID)) ++claims;
        return claims;
    }

    engine::Lifetime owner_;
    int ready_ = 0;
};

TEST_F(QuestCompleteClient, FinishedQuest_IsClaimedAndItsRewardsShownBeforeTheScreenGoesOn) {
    OpenTestScreen();
    QuestCompletePopup* popup = AnsweredPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsVisible() && popup->CanClose && popup->IsTouchEnabled());
    EXPECT_EQ(popup->questData()->ID, 1201);
    EXPECT_EQ(ClaimsOf(1201), 1);
    ASSERT_NE(popup->Rewards(), nullptr);
    EXPECT_EQ(popup->Rewards()->SoftCurrency, 500);
    EXPECT_TRUE(popup->RewardBox->activeSelf());
    // The screen waits on the player.
    for (int i = 0; i < 30; ++i) Engine().Step();
    EXPECT_EQ(ready_, 0);

    // The player's tap anywhere on the popup opens the rewards.
    engine::GameObject* tapArea = popup->gameObject().Find("TapArea");
    ASSERT_NE(tapArea, nullptr);
    ASSERT_TRUE(engine::Ui::Tap(*tapArea));
    RewardPopup* reward = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        reward = engine::GameObject::FindObjectOfType<RewardPopup>();
        return reward && reward->IsVisible();
    }));
    EXPECT_EQ(reward->_title->text(), "Quest Rewards");
    EXPECT_EQ(reward->Rewards().front()->SoftCurrency, 500);
    EXPECT_EQ(ready_, 0);

    std::vector<int> progressed;
    Messenger::AddListener<int>("ACHIEVEMENT_PROGRESS_UPDATED", owner_.Watch(),
                                [&progressed](int id) { progressed.push_back(id); });
    reward->OnContinue();
    ASSERT_TRUE(RunUntil([&] { return ready_ == 1; }));
    // Claimed, the quest counts as unseen again; the toast is told of the next unfinished quest.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ach_1201", -1), 0);
    const int next = Managers::Achievement()->GetNextAchievementID();
    ASSERT_GT(next, 0);
    EXPECT_EQ(progressed, std::vector<int>{next});
    // The claim's reply carried the quest list: nothing is left to show.
    EXPECT_TRUE(Managers::Achievement()->GetFinishedAchievements().empty());
    EXPECT_FALSE(Managers::Achievement()->IsShowingCompleted());
    EXPECT_EQ(ClaimsOf(1201), 1);
}

TEST_F(QuestCompleteClient, AutoClaim_HidesEachPopupOnItsReplyWithoutRewards) {
    engine::PlayerPrefs::SetInt("autoCompleteQuests", 1);
    OpenTestScreen();
    ASSERT_TRUE(RunUntil([&] { return ready_ == 1; }));
    EXPECT_EQ(ClaimsOf(1201), 1);
    EXPECT_EQ(engine::GameObject::FindObjectOfType<RewardPopup>(), nullptr);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("autoCompleteQuests", -1), 0);
}

TEST_F(QuestCompleteClient, FailedAutoClaim_HidesAtOnceAndTheQuestComesBack) {
    engine::PlayerPrefs::SetInt("autoCompleteQuests", 1);
    server_->ScriptReplies(
        "completeAchievement",
        {fixture::FixtureReply::Text(R"({"result":false,"message":"completeAchievement"})"),
         fixture::FixtureReply::Text(
             nlohmann::ordered_json::parse(ReplyFile("completeAchievement.json")).dump())});
    OpenTestScreen();
    engine::Handle<QuestCompletePopup> refused;
    ASSERT_TRUE(RunUntil([&] {
        refused =
            engine::Handle<QuestCompletePopup>(engine::GameObject::FindObjectOfType<QuestCompletePopup>());
        return static_cast<bool>(refused);
    }));
    // No tap: the refused claim's popup goes by itself, its quest's turn ends and the screen goes on.
    ASSERT_TRUE(RunUntil([&] { return ready_ == 1; }));
    EXPECT_EQ(ClaimsOf(1201), 1);
    EXPECT_TRUE(!refused || !refused->IsVisible());
    EXPECT_EQ(engine::GameObject::FindObjectOfType<RewardPopup>(), nullptr);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("autoCompleteQuests", -1), 0);
    // The quest is still finished: the next run, no longer auto-claiming, claims it again and
    // waits on the player with its rewards.
    QuestCompletePopup* again = AnsweredPopup();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, refused.get());
    EXPECT_EQ(ClaimsOf(1201), 2);
    EXPECT_TRUE(again->IsVisible() && again->CanClose);
    ASSERT_NE(again->Rewards(), nullptr);
    EXPECT_EQ(again->Rewards()->SoftCurrency, 500);
}

TEST_F(QuestCompleteClient, FailedClaim_EndsTheTurnAndTheQuestComesBack) {
    server_->ScriptReplies("completeAchievement",
                           {fixture::FixtureReply::Text(R"({"result":false,"message":"completeAchievement"})"),
                            fixture::FixtureReply::Text(nlohmann::ordered_json::parse(ReplyFile("completeAchievement.json")).dump())});
    OpenTestScreen();
    QuestCompletePopup* failed = AnsweredPopup();
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(failed->Rewards(), nullptr);
    EXPECT_FALSE(failed->RewardBox->activeSelf());
    engine::LifetimeWatch gone = failed->Watch();
    Managers::Popup()->HideTopPopup();
    // No rewards: the same quest is claimed again by a new popup.
    ASSERT_TRUE(RunUntil([&] { return !gone.Alive() && ClaimsOf(1201) == 2; }));
    EXPECT_EQ(engine::GameObject::FindObjectOfType<RewardPopup>(), nullptr);
    QuestCompletePopup* again = AnsweredPopup();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->Rewards(), nullptr);
}

// The combat screen switches the automatic showing off for the battle; switching it on again shows
// what finished meanwhile.
TEST_F(QuestCompleteClient, AutoShowSwitchedOn_ShowsTheFinishedQuests) {
    StartProcess();
    ASSERT_TRUE(BootToFirstScreen());
    ASSERT_TRUE(RunUntil([] { return !Managers::Screen()->IsLoading(); }));
    // The home screen first shows the reward stored at login; the finished quest comes after it.
    RewardPopup* stored = nullptr;
    ASSERT_TRUE(RunUntil([&stored] {
        stored = engine::GameObject::FindObjectOfType<RewardPopup>();
        return stored && stored->State == Popup::TState::Visible;
    }));
    stored->OnContinue();
    AchievementManager& quests = *Managers::Achievement();
    quests.SetAutoShowCompleted(false);
    EXPECT_FALSE(quests.IsShowingCompleted());
    quests.SetAutoShowCompleted(true);
    // The login bonus's rewards may come first in the home's queue: the player continues them.
    QuestCompletePopup* popup = nullptr;
    ASSERT_TRUE(RunUntil([&popup] {
        RewardPopup* other = engine::GameObject::FindObjectOfType<RewardPopup>();
        if (other && other->State == Popup::TState::Visible) other->OnContinue();
        popup = engine::GameObject::FindObjectOfType<QuestCompletePopup>();
        return popup && popup->ClaimAnswered();
    }));
    EXPECT_EQ(popup->questData()->ID, 1201);
    EXPECT_TRUE(quests.IsShowingCompleted());
}

TEST_F(QuestCompleteClient, BootScene_ShowsNothing) {
    StartProcess();
    AchievementManager* quests = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        quests = Managers::Achievement();
        return quests && !quests->GetFinishedAchievements().empty();
    }));
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), "BootLoader");
    engine::Routine run = quests->ShowCompletedAchievements();
    EXPECT_FALSE(run.MoveNext());
    EXPECT_FALSE(quests->IsShowingCompleted());
    EXPECT_EQ(ClaimsOf(1201), 0);
}

}  // namespace
