// The mission and quest managers in the running client: what they hold after the start-up, the
// finished quests claimed in turn on the home screen (a refused claim tried once per run), the
// toast by screen, and the mission requests as the fixture server records them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "ClientFixture.h"
#include "FixtureReplies.h"
#include "campaign/AchievementManager.h"
#include "campaign/MissionManager.h"
#include "campaign/QuestCompletePopup.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "fixture/BaseUrl.h"
#include "engine/Lifetime.h"
#include "engine/PlayerPrefs.h"
#include "records/ServiceAchievementData.h"
#include "responses/BattleResponses.h"
#include "ui/CharacterSpeechPopup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/home/HomeSceneController.h"

namespace {

// Drives the start-up and the quest runs frame by frame and compares what the managers hold with
// what the server was asked. Claims are read back from the server's recorded requests, so their
// order is the order of sending, while the popups are noted on the client side during the
// stepping. Each test prepares the server's replies and the saved preferences before StartProcess,
// then boots to the first screen and waits on conditions, not on fixed times. The popup record
// grows only while a test steps through RunNoting; frames stepped in other ways add nothing to it.
class QuestManagerClient : public ClientFixture {
  protected:
    // The quests' ids in the order the server was asked to claim them.
    std::vector<std::string> Claims() const {
        std::vector<std::string> ids;
        // A request without the field still adds an entry, "?", so the list's size stays the
        // number of claims sent.
        for (const auto& request : server_->RequestsFor("completeAchievement"))
            ids.push_back(request.FormValue("achievement_id").value_or("?"));
        return ids;
    }
    // Steps until done, noting each popup when it becomes visible.
    bool RunNoting(const std::function<bool()>& done, int maxFrames = 5000) {
        return RunUntil(
            [&] {
                // Noting comes before the check, so popups visible on the last frame are in the
                // record when done ends the run.
                NotePopups();
                return done();
            },
            maxFrames);
    }
    // Compares the popups visible now with those of the previous call and records the type name of
    // each newcomer. A popup that stays open over many frames is therefore recorded once.
    void NotePopups() {
        std::set<const Popup*> now;
        for (Popup* popup : Managers::Popup()->visiblePopups()) {
            now.insert(popup);
            if (!seen_.contains(popup)) shown.push_back(logtext::PlainTypeName(typeid(*popup)));
        }
        // The whole set is replaced, not added to: a popup that has gone drops out, and counts as
        // new if it is seen again.
        seen_ = now;
    }
    // Null while the scene has no home controller; the callers check for that.
    static HomeSceneController* Home() { return engine::GameObject::FindObjectOfType<HomeSceneController>(); }

    // Type names in order of appearance, over the whole test. A test cuts it at a remembered size
    // to look at one phase.
    std::vector<std::string> shown;
    engine::Lifetime owner_;

  private:
    std::set<const Popup*> seen_;
};

TEST_F(QuestManagerClient, Startup_BothManagersHoldTheInitReplysState) {
    StartProcess();
    // The managers are read only after the first screen is reached.
    ASSERT_TRUE(BootToFirstScreen());
    const MissionManager& missions = *Managers::Mission();
    ASSERT_NE(missions.CurrentMission(), nullptr);
    // 21 has a completion entry (its flag 0 counts as completed too): 22 is the current one.
    EXPECT_EQ(missions.CurrentMission()->MissionID, 22);
    EXPECT_EQ(missions.UnlockedMissionID(), 21) << "the first reply unlocks all it carries";
    EXPECT_EQ(missions.CompleteCampaignCount(), 1);
    // Without a track, all three campaigns come back; the "winter" track narrows them to two.
    EXPECT_EQ(missions.GetCampaigns(std::nullopt).size(), 3u);
    EXPECT_EQ(missions.GetCampaigns("winter").size(), 2u);
    EXPECT_EQ(missions.GetCampaignsWithStoreItems(std::nullopt).size(), 2u);
    // An assertion that stops the test, because the next line reads the first element.
    ASSERT_EQ(missions.PreviousLimitedAdventures.size(), 1u);
    EXPECT_EQ(missions.PreviousLimitedAdventures[0].TrackID, "winter");
    EXPECT_FALSE(missions.TutorialMissionsActive());
    EXPECT_EQ(missions.GetMissionRewards(22, 2).size(), 1u);

    const AchievementManager& quests = *Managers::Achievement();
    std::vector<int> order;
    for (const auto& quest : quests.Achievements()) order.push_back(quest->ID);
    // By order, then id.
    EXPECT_EQ(order, (std::vector<int>{1202, 1203, 1201, 1204, 1002, 1020, 1021, 1022, 1032, 1023, 1024, 1025, 1026,
                                       1027, 1031, 1033, 1034}));
    EXPECT_EQ(quests.GetFinishedAchievements().size(), 1u);
    EXPECT_TRUE(quests.ShowMegaQuest());
    EXPECT_EQ(quests.MegaQuest()->Id, 7);
    EXPECT_EQ(quests.RemainingGameplayQuestCount(), 3);
    EXPECT_TRUE(quests.HasDialog(1202, "end"));

    // The home screen holds the toast on the popup layer.
    ASSERT_TRUE(RunUntil([] { return !Managers::Screen()->IsLoading(); }));
    engine::GameObject* toast = quests.QuestToast();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->name(), "QuestToast");
    EXPECT_EQ(toast->transform().parent(), &Managers::Popup()->V2Container()->transform());
    EXPECT_FLOAT_EQ(toast->transform().localPosition().z, -20);
    EXPECT_TRUE(quests.AutoShowCompleted());
}

// Walks through two runs. In the first, both quests are claimed automatically: 1202 is refused,
// then 1201 succeeds. The second run starts after "SCENE_READY" and offers 1202 again, so the
// claims in total are 1202, 1201, 1202.
TEST_F(QuestManagerClient, HomeScreen_ClaimsEachFinishedQuestInTurnAndARefusedOneOncePerRun) {
    // Two finished quests: 1202 (its closing dialog first) comes before 1201 in display order.
    nlohmann::ordered_json init = MergedInitJson();
    for (auto& quest : init["user_achievements"])
        if (quest["id"] == 1202) quest["status"] = 1;
    // The patched reply has to be in place before StartProcess, since the start-up reads its
    // quests from it. The server's own base URL is filled into the text.
    server_->SetReply("init", fixture::FixtureReply::Text(fixture::FillBaseUrl(init.dump(), server_->BaseUrl())));
    // 1202's claim is refused; 1201's reply leaves 1202 finished.
    nlohmann::ordered_json claimed = nlohmann::ordered_json::parse(ReplyFile("completeAchievement.json"));
    for (auto& quest : claimed["user_achievements"])
        if (quest["id"] == 1202) quest["status"] = 1;
    // The replies are used in the order of the claims: the first refuses 1202, the second answers
    // 1201 with a quest list in which 1202 still has status 1.
    server_->ScriptReplies("completeAchievement",
                           {fixture::FixtureReply::Text(nlohmann::ordered_json::parse(ReplyFile("completeAchievement-refused.json")).dump()),
                            fixture::FixtureReply::Text(claimed.dump())});
    // The first flag makes the run claim without a tap. The override is stored as 0, so the later
    // read with default -1 can tell an untouched value from a missing one.
    engine::PlayerPrefs::SetInt("autoCompleteQuests", 1);
    engine::PlayerPrefs::SetInt("autoCompleteQuestsOverride", 0);
    int ready = 0;
    std::size_t shownBeforeReady = 0;
    Messenger::AddListener<>("SCENE_READY", owner_.Watch(), [&] {
        // Only the first "SCENE_READY" takes the snapshot, which separates the popups of the
        // home's own run from those of later runs.
        if (++ready == 1) shownBeforeReady = shown.size();
    });

    StartProcess();
    ASSERT_TRUE(BootToFirstScreen());
    // The start-up's own popups close as a player closes them; the dialog is tapped through.
    for (int i = 0; i < 12 && ready == 0; ++i) {
        std::string waiting;
        // Ends when the screen is ready or when the home waits on a popup other than the
        // completion popup. That one is left alone, because under auto-claim it goes without a
        // tap.
        ASSERT_TRUE(RunNoting([&] {
            waiting = Home() ? Home()->StartupWaitingPopup() : std::string();
            return ready > 0 || (!waiting.empty() && waiting != "QuestCompletePopup");
        }));
        if (ready > 0) break;
        if (auto* dialog = engine::GameObject::FindObjectOfType<CharacterSpeechPopup>();
            dialog && waiting == "CharacterSpeechPopup") {
            dialog->SkipAll();
        } else {
            // Reward reveals are finished first, then the popup on top is closed.
            ASSERT_TRUE(FinishRewardReveals());
            Managers::Popup()->HideTopPopup();
        }
    }
    ASSERT_EQ(ready, 1);
    std::vector<std::string> closed;
    CloseLoginCalendar(closed);
    // The home's own run: each finished quest once, the refused one not sent again.
    const std::vector<std::string> firstRun = Claims();

    EXPECT_EQ(firstRun, (std::vector<std::string>{"1202", "1201"}));
    // Just the popups recorded before the first "SCENE_READY".
    const std::vector<std::string> home(shown.begin(), shown.begin() + shownBeforeReady);
    auto dialogAt = std::find(home.begin(), home.end(), "CharacterSpeechPopup");
    ASSERT_NE(dialogAt, home.end()) << "the closing dialog of 1202";
    EXPECT_EQ(std::count(home.begin(), home.end(), "QuestCompletePopup"), 2);
    // A distance of 1 means that the very next popup recorded after the dialog is a completion
    // popup.
    EXPECT_EQ(std::find(dialogAt, home.end(), "QuestCompletePopup") - dialogAt, 1)
        << "the completion popup comes after the dialog";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("autoCompleteQuestsOverride", -1), 0) << "never written";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("questDialog.1202.end", 0), 1);

    // "SCENE_READY" starts a new run: 1202 is offered again, without auto-claim now and without
    // its dialog, which was shown once.
    ASSERT_TRUE(RunNoting([&] { return Claims().size() == 3; }));
    EXPECT_EQ(Claims().back(), "1202");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("autoCompleteQuests", -1), 0);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "CharacterSpeechPopup"), 1);
    for (int i = 0; i < 60; ++i) Engine().Step();
    EXPECT_EQ(Claims().size(), 3u) << "the open popup waits on the player";
}

// The override alone turns auto-claim on here: "autoCompleteQuests" is not set by the test, yet
// reads 0 afterwards, while the override keeps its 1.
TEST_F(QuestManagerClient, AutoClaimOverride_StaysAfterTheRun) {
    engine::PlayerPrefs::SetInt("autoCompleteQuestsOverride", 1);
    StartProcess();
    ASSERT_TRUE(BootToFirstScreen());
    CloseHomeStartupPopups();
    // The preferences are read after the run has ended.
    ASSERT_TRUE(RunUntil([] { return !Managers::Achievement()->IsShowingCompleted(); }));
    EXPECT_EQ(Claims(), std::vector<std::string>{"1201"});
    EXPECT_EQ(engine::PlayerPrefs::GetInt("autoCompleteQuests", -1), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("autoCompleteQuestsOverride", -1), 1);
}

TEST_F(QuestManagerClient, MissionRequests_SendTheirFields) {
    StartProcess();
    ASSERT_TRUE(BootToFirstScreen());
    ASSERT_TRUE(RunUntil([] { return !Managers::Screen()->IsLoading(); }));
    MissionManager& missions = *Managers::Mission();
    missions.SetAutoBattleMission(22);
    int answered = 0;
    missions.AutoBattle(21, 3, [&answered](AutoBattleResponse&) { ++answered; });
    // Waiting for this answer before the next request fixes the order in which the two mission
    // starts are recorded.
    ASSERT_TRUE(RunUntil([&] { return answered == 1; }));
    EXPECT_EQ(missions.LastMissionID(), 21);
    missions.StartMission(22, [&answered](StartMissionResponse&) { ++answered; });
    // Checked before any frame is stepped: the last mission changes from 21 to 22 with the
    // request, not with its reply.
    EXPECT_EQ(missions.LastMissionID(), 22);
    ASSERT_TRUE(RunUntil([&] { return answered == 2; }));

    const auto settings = server_->RequestsFor("setAutoBattleSetting");
    ASSERT_EQ(settings.size(), 1u);
    EXPECT_EQ(settings[0].FormValue("setting_type"), "1");
    EXPECT_EQ(settings[0].FormValue("setting_value"), "22");
    const auto starts = server_->RequestsFor("startMission");
    // Both calls go out as "startMission"; the auto battle differs by its extra field.
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0].FormValue("mission_id"), "21");
    EXPECT_EQ(starts[0].FormValue("auto_battle"), "3");
    EXPECT_EQ(starts[1].FormValue("mission_id"), "22");
    // A plain start leaves the field out altogether; a value of 0 would fail here.
    EXPECT_FALSE(starts[1].FormValue("auto_battle").has_value());
}

}  // namespace
