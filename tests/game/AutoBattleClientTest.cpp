// Auto-battles in the running client: the rows' energy pools and texts, their batch runs against
// the fixture server (batch sizes, progress, the followed challenge level, a refused batch), and
// the auto-battle button's lock.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "ClientFixture.h"
#include "arena/ArenaManager.h"
#include "battle/AutoBattleButton.h"
#include "battle/AutoBattleEntry.h"
#include "battle/AutoBattleList.h"
#include "campaign/ChallengeManager.h"
#include "campaign/MissionManager.h"
#include "core/Managers.h"
#include "engine/GameObject.h"
#include "engine/HttpClient.h"
#include "engine/PlayerPrefs.h"
#include "engine/UiButton.h"
#include "events/LTEManager.h"
#include "net/JSONObject.h"
#include "net/TimeManager.h"
#include "records/ServiceCombatData.h"
#include "records/ServiceEventData.h"
#include "responses/BattleResponses.h"
#include "rewards/EventPointsDisplay.h"
#include "ui/LoadingPopup.h"
#include "ui/MapNodeView.h"
#include "ui/MessagePopup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/SliderBar.h"

namespace {

using Row = AutoBattleEntry;

// Hands a reply to the managers directly, without a request to the fixture server, so a test can
// change the player's data at an exact point between two frames.
void Dispatch(const std::string& json) {
    Managers::DispatchAPIResponse(*VyxCore::Data::JSONObject::FromText(json));
}

// Event and energy times in these tests are built from the game clock, not from the machine's.
std::int64_t Now() {
    return Managers::GameTime()->seconds();
}

bool LoadingShown() {
    for (Popup* popup : Managers::Popup()->visiblePopups())
        if (dynamic_cast<LoadingPopup*>(popup)) return true;
    return false;
}

// MakeRow leaves its list in list_, and Run starts the row's coroutine on that list, so Run needs
// a row from the latest MakeRow. Forms then reads back what the server was sent.
class AutoBattleClient : public ClientFixture {
  protected:
    // Requests made while starting up are forgotten, so the counts and field lists in the tests
    // begin at the home screen.
    void BootHome() {
        ClientFixture::BootHome();
        server_->ClearRequests();
    }

    // A list of one row on the home screen, populated with the data.
    Row& MakeRow(const Row::Data& data) {
        // Each call creates a new list and points list_ at it. The returned row belongs to that
        // list, so the reference must not be used after the list's object is destroyed.
        list_ = &engine::GameObject::Create("AutoBattleRows").AddComponent<AutoBattleList>();
        list_->Populate({data});
        EXPECT_EQ(list_->Entries().size(), 1u);
        return *list_->Entries().front();
    }

    // Runs the row's batches to their end; the result, or none when nothing was called back.
    std::optional<Row::Result> Run(Row& row) {
        // Both values are shared with the callback, not captured by reference: if the wait below
        // gives up, the coroutine can still call back after this function has returned.
        auto result = std::make_shared<std::optional<Row::Result>>();
        auto loadingAtCallback = std::make_shared<bool>(false);
        list_->StartCoroutine(row.AutoBattle([result, loadingAtCallback](const Row::Result& r) {
            *result = r;
            *loadingAtCallback = LoadingShown();
        }));
        RunUntil([&result] { return result->has_value(); }, 2000);
        // The flag is sampled inside the callback itself. It also stays false when no callback
        // came, so callers must check that the returned optional holds a result.
        EXPECT_FALSE(*loadingAtCallback) << "the progress popup hides before the callback";
        return *result;
    }

    std::vector<std::string> Forms(const std::string& message, const std::string& field) const {
        std::vector<std::string> values;
        for (const auto& request : server_->RequestsFor(message))
            values.push_back(request.FormValue(field).value_or("<none>"));
        return values;
    }

    AutoBattleList* list_ = nullptr;
};

TEST_F(AutoBattleClient, ArenaRow_SendsSevenBattlesAsBatchesOfFiveAndTwoAndHandsBackBothRecords) {
    BootHome();
    Row::Data data;
    data.InitForArena();
    // Stamina 10 of 10: the pool is full.
    EXPECT_EQ(data.EnergyAvailable(), 10);
    EXPECT_TRUE(data.HasReachedEnergyCap());
    Row& row = MakeRow(data);
    EXPECT_EQ(row.BattleCount(), 10) << "every row starts at its maximum";
    // Seven is more than one batch of five holds, so the run has to be split: 5, then the
    // remaining 2.
    row.Slider->SetValue(7);
    EXPECT_EQ(row.BattleCount(), 7);
    EXPECT_EQ(row.EnergyCostText->text(), "7/<color=#FFFF00>10</color>");
    EXPECT_FALSE(row.RefillInText->gameObject().activeSelf());

    // Started by hand instead of through Run, because the test has to look at the progress popup
    // between the last reply and the callback.
    auto result = std::make_shared<std::optional<Row::Result>>();
    list_->StartCoroutine(row.AutoBattle([result](const Row::Result& r) { *result = r; }));
    // Between the last reply and the end of the run the progress popup shows its maximum.
    ASSERT_TRUE(RunUntil([this] {
        // Both conditions are needed: two requests alone could mean the second is still on its
        // way, and no active request is also true before the first one is sent.
        return server_->RequestsFor("startHuntingBattle").size() == 2 &&
               engine::HttpClient::Shared().ActiveCount() == 0;
    }));
    ASSERT_TRUE(RunUntil(
        [] {
            auto* loading = engine::GameObject::FindObjectOfType<LoadingPopup>();
            return loading && loading->ProgressText && loading->ProgressText->text() == "7/7";
        },
        30));
    // The progress text has reached 7/7 while the callback is still to come, so the full count is
    // on screen before the run hands over its result.
    EXPECT_FALSE(result->has_value());
    ASSERT_TRUE(RunUntil([&result] { return result->has_value(); }, 200));

    EXPECT_EQ(Forms("startHuntingBattle", "auto_battle"), (std::vector<std::string>{"5", "2"}));
    EXPECT_EQ(Forms("startHuntingBattle", "target_user_id"), (std::vector<std::string>{"100077", "100077"}));
    const Row::Result& run = **result;
    EXPECT_FALSE(run.Failed);
    ASSERT_EQ(run.CombatDataList.size(), 2u);
    for (const auto& battle : run.CombatDataList) {
        ASSERT_TRUE(battle->Results);
        // Both records hold five results although the second batch asked for two, so this size is
        // not the requested count.
        EXPECT_EQ(battle->Results->size(), 5u);
        EXPECT_EQ(battle->BattleType, 5);
        EXPECT_TRUE(battle->HasRewards);
    }
    EXPECT_FALSE(LoadingShown());
}

TEST_F(AutoBattleClient, ArenaRow_ARefusedSecondBatchStopsTheRunWithTheFirstRecordAndFailed) {
    BootHome();
    // The scripted replies are used in order: the first batch gets the ordinary reply file, the
    // second the refusal. With the slider at 10 the batches are 5 and 5, so the refusal meets the
    // last one.
    server_->ScriptReplies(
        "startHuntingBattle-auto",
        {fixture::FixtureReply::File(), fixture::FixtureReply::Text(nlohmann::ordered_json::parse(ReplyFile("auto-battle-refused.json")).dump())});
    Row::Data data;
    data.InitForArena();
    Row& row = MakeRow(data);
    row.Slider->SetValue(10);
    const auto result = Run(row);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->Failed);
    // The refusal sets Failed but does not discard what was won: the record of the first batch is
    // still handed back.
    EXPECT_EQ(result->CombatDataList.size(), 1u);
    EXPECT_EQ(Forms("startHuntingBattle", "auto_battle"), (std::vector<std::string>{"5", "5"}));
    // The server's message is shown; nothing more is sent after the refusal.
    EXPECT_TRUE(engine::GameObject::FindObjectOfType<MessagePopup>() != nullptr);
}

TEST_F(AutoBattleClient, EventRow_FollowsTheChallengeLevelFromTheReplyAndNeverSendsALevelOfZeroOrLess) {
    BootHome();
    // The event comes from the fixture's own data; its challenge has the id 71 that the requests
    // below must carry.
    auto event = Managers::Events()->GetEvent(18);
    ASSERT_TRUE(event && event->ChallengeData);
    Row::Data data;
    data.InitForEvent(event);
    EXPECT_EQ(data.EnergyAvailable(), 10);
    Row& row = MakeRow(data);
    EXPECT_EQ(row.EventNameText->text(), "Gear Gauntlet");
    EXPECT_TRUE(row.PointsDisplay->gameObject().activeSelf());
    // An event row shows its points display and hides the boss node; the adventure row further
    // down has the boss node showing.
    EXPECT_FALSE(row.BossNode->gameObject().activeSelf());
    row.Slider->SetValue(7);
    const auto result = Run(row);
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->Failed);
    EXPECT_EQ(result->CombatDataList.size(), 2u);
    EXPECT_EQ(result->ChallengeData, event->ChallengeData);
    EXPECT_EQ(Forms("startChallenge", "challenge_id"), (std::vector<std::string>{"71", "71"}));
    EXPECT_EQ(Forms("startChallenge", "auto_battle"), (std::vector<std::string>{"5", "2"}));
    // The first reply lists the event at level 2.
    EXPECT_EQ(Forms("startChallenge", "level"), (std::vector<std::string>{"1", "2"}));

    server_->ClearRequests();
    // The challenge manager is called directly here, to give it levels of 0 and -1 without a row
    // in between.
    for (int level : {0, -1}) {
        bool answered = false;
        Managers::Challenge()->StartAutoChallenge(71, level, 3,
                                                  [&answered](AutoBattleResponse&) { answered = true; });
        // The callback refers to a variable of this loop pass, so the answer has to arrive before
        // the pass ends.
        ASSERT_TRUE(RunUntil([&answered] { return answered; }));
    }
    EXPECT_EQ(Forms("startChallenge", "level"), (std::vector<std::string>{"<none>", "<none>"}));
}

TEST_F(AutoBattleClient, AdventureRow_ShowsTheRememberedMissionAndRunsItWhileACountOfZeroSendsNothing) {
    BootHome();
    Row::Data data;
    data.InitForAdventure();
    ASSERT_TRUE(data.AdventureMissionData());
    EXPECT_EQ(data.AdventureMissionData()->MissionID, 21);
    // Energy 26 pays for costs 5, 5, 6 and 6 (the level stops at 4), 4 left.
    EXPECT_EQ(data.EnergyAvailable(), 4);
    Row& row = MakeRow(data);
    EXPECT_EQ(row.ChapterNameText->text(), "2-1: Captain Fen");
    EXPECT_TRUE(row.BossNode->gameObject().activeSelf());
    EXPECT_EQ(row.BossNode->Mastery(), 1);
    EXPECT_FALSE(row.BossNode->IsLocked());
    EXPECT_FALSE(row.EntryImage->gameObject().activeSelf());
    // It is the text's parent object that must be hidden; checking the text alone would miss a
    // container left on screen.
    EXPECT_FALSE(row.TimeRemainingText->gameObject().parent()->activeSelf());
    EXPECT_TRUE(row.AdventureEnergyContainer->activeSelf());
    EXPECT_FALSE(row.EnergyIconObject->activeSelf());

    row.Slider->SetValue(0);
    // A run of zero battles never calls back, so Run would wait out its whole limit. The coroutine
    // is started by hand and watched for a fixed number of frames instead.
    bool called = false;
    list_->StartCoroutine(row.AutoBattle([&called](const Row::Result&) { called = true; }));
    int frames = 0;
    // The condition counts its own checks and turns true on the 91st, which gives a late callback
    // or request time to appear before the checks below.
    ASSERT_TRUE(RunUntil([&frames] { return ++frames > 90; }));
    EXPECT_FALSE(called);
    EXPECT_FALSE(LoadingShown());
    EXPECT_TRUE(server_->RequestsFor("startMission").empty());

    row.Slider->SetValue(4);
    const auto result = Run(row);
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->Failed);
    EXPECT_EQ(result->CombatDataList.size(), 1u);
    EXPECT_FALSE(result->PointsIconPrefabData);
    EXPECT_EQ(Forms("startMission", "mission_id"), (std::vector<std::string>{"21"}));
    // Four battles fit in one batch of five, so a single request is expected, and a single record
    // above.
    EXPECT_EQ(Forms("startMission", "auto_battle"), (std::vector<std::string>{"4"}));
    EXPECT_EQ(Managers::Mission()->LastMissionID(), 21);
}

TEST_F(AutoBattleClient, EmptyRow_ShowsItsRefillTimeAndAsksForARefreshWhenEnergyReturnsOrTheEventEnds) {
    BootHome();
    struct Case {
        std::int64_t refill;
        const char* text;
    };
    // The two values sit on either side of a full hour: 3599 seconds is 59 minutes and 59 seconds,
    // shown without hours, while 3600 brings in the hour digit.
    for (const Case& c : {Case{3599, "Refill In: 59:59"}, Case{3600, "Refill In: 1:00:00"}}) {
        SCOPED_TRACE(c.text);
        // Copying the event copies just the pointer to its challenge data, so that is duplicated
        // as well. Otherwise the energy and times set here would change the manager's own event
        // and leak into the next case.
        auto event = std::make_shared<ServiceEventData>(*Managers::Events()->GetEvent(18));
        event->ChallengeData = std::make_shared<ServiceChallengeData>(*event->ChallengeData);
        event->ChallengeData->Energy = 0;
        // The refill falls at the update time plus the recharge time, so the update time is worked
        // out backwards. With a recharge time of 600 and a refill of 3599, it is set to Now() +
        // 2999.
        event->ChallengeData->EnergyUpdateTime = Now() + c.refill - event->ChallengeData->EnergyRechargeTime;
        // The end lies past both refill times, so the refresh counted below comes from the energy
        // and not from the event ending.
        event->EndTime = Now() + 7200;
        Row::Data data;
        data.InitForEvent(event);
        Row& row = MakeRow(data);
        int refreshes = 0;
        row.OnNeedsRefreshing.AddListener(*list_, [&refreshes] { ++refreshes; });
        EXPECT_EQ(row.RefillInText->text(), c.text);
        EXPECT_TRUE(row.RefillInText->gameObject().activeSelf());
        EXPECT_FALSE(row.Slider->gameObject().activeSelf());
        EXPECT_FALSE(row.EnergyContainer->activeSelf());
        EXPECT_EQ(row.BattleCount(), 0);

        // Energy comes back: one refresh, however many frames follow.
        event->ChallengeData->Energy = 1;
        int frames = 0;
        ASSERT_TRUE(RunUntil([&frames] { return ++frames > 5; }));
        EXPECT_EQ(refreshes, 1);
        EXPECT_FALSE(row.RefillInText->gameObject().activeSelf());
        // The listener refers to this pass's counter, so the list does not stay behind for the
        // next pass, which makes a list of its own.
        engine::Destroy(&list_->gameObject());
    }

    // A row whose event ends asks once, and shows it ended.
    auto ending = std::make_shared<ServiceEventData>(*Managers::Events()->GetEvent(18));
    // The end is one second ahead, so the row is filled while the event still runs and the end
    // then passes in front of it.
    ending->EndTime = Now() + 1;
    Row::Data data;
    data.InitForEvent(ending);
    Row& row = MakeRow(data);
    int refreshes = 0;
    row.OnNeedsRefreshing.AddListener(*list_, [&refreshes] { ++refreshes; });
    ASSERT_TRUE(RunUntil([&refreshes] { return refreshes > 0; }, 300));
    int frames = 0;
    // Further frames after the first refresh: a row that asked again on each frame would push the
    // counter past 1.
    ASSERT_TRUE(RunUntil([&frames] { return ++frames > 5; }));
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(row.TimeRemainingText->text(), "Ended");
}

TEST_F(AutoBattleClient, Button_UnlocksOnceThroughThePreferenceAndWhileLockedShowsTheUnlockLevel) {
    BootHome();
    const auto makeButton = [] {
        engine::GameObject& object = engine::GameObject::Create("AutoBattleButton");
        // The object is put together while inactive, so its first activation happens with the five
        // faces and the engine button already in place.
        object.SetActive(false);
        for (const char* face : {"UpLocked", "UpUnlocked", "DownLocked", "DownUnlocked", "LockContainer"})
            engine::GameObject::Create(face, &object);
        object.AddComponent<engine::Button>();
        auto& button = object.AddComponent<AutoBattleButton>();
        object.SetActive(true);
        return &button;
    };
    int clicks = 0;
    // Level 12 of 6: the feature is on, and it plays its unlock the first time.
    AutoBattleButton* button = makeButton();
    button->onClickAction = [&clicks] { ++clicks; };
    // Level 12 is enough, yet the button starts locked because the unlock still has to play. It
    // does not listen for player data, since there is no level left to wait for.
    EXPECT_EQ(button->State(), AutoBattleButton::ButtonState::LOCKED);
    EXPECT_FALSE(button->ListeningForPlayerData());
    EXPECT_TRUE(button->LockContainer->activeSelf());
    // The preference is waited for first, so the next line can show that the mark is written
    // before the button changes state. A client closed in between would have the mark already.
    ASSERT_TRUE(
        RunUntil([] { return engine::PlayerPrefs::GetInt("feature_unlocked_autobattle", 0) == 1; }, 200));
    EXPECT_EQ(button->State(), AutoBattleButton::ButtonState::LOCKED);
    ASSERT_TRUE(
        RunUntil([button] { return button->State() == AutoBattleButton::ButtonState::UNLOCKED; }, 200));
    EXPECT_FALSE(button->LockContainer->activeSelf());
    EXPECT_TRUE(button->UpUnlocked->activeSelf());
    // Other features unlocking at the same level send their own marks too.
    ASSERT_TRUE(RunUntil([this] {
        for (const auto& request : server_->RequestsFor("setPlayerPrefs"))
            if (request.FormValue("player_prefs_data").value_or("").find("feature_unlocked_autobattle") != std::string::npos)
                return true;
        return false;
    }));
    button->gameObject().GetComponent<engine::Button>()->Click();
    EXPECT_EQ(clicks, 1);

    // Once unlocked it is unlocked at once on every activation, without a second unlock.
    button->gameObject().SetActive(false);
    button->gameObject().SetActive(true);
    // No frame is stepped between the activation and this check, so the state has to be set during
    // the activation itself.
    EXPECT_EQ(button->State(), AutoBattleButton::ButtonState::UNLOCKED);

    // Below the unlock level it stays locked, listens while active, and a tap tells the level.
    Dispatch(R"({"user_data":{"user_id":100001,"level":3,"xp":100,"base_xp":60,"next_xp":120}})");
    AutoBattleButton* locked = makeButton();
    locked->onClickAction = [&clicks] { ++clicks; };
    EXPECT_EQ(locked->State(), AutoBattleButton::ButtonState::LOCKED);
    EXPECT_TRUE(locked->ListeningForPlayerData());
    // The button takes its taps once its object has started.
    int frames = 0;
    ASSERT_TRUE(RunUntil([&frames] { return ++frames > 2; }));
    locked->gameObject().GetComponent<engine::Button>()->Click();
    // The count is still the 1 from the first button: a tap on a locked button opens the message
    // and leaves onClickAction alone.
    EXPECT_EQ(clicks, 1);
    auto* message = engine::GameObject::FindObjectOfType<MessagePopup>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->Message->text(), "Complete Quests to reach Level 6 and unlock the Auto Battle Mode.");
    // The listening follows the object's active state: off with it, on with it. The level update
    // below can therefore reach the button only after it is active again.
    locked->gameObject().SetActive(false);
    EXPECT_FALSE(locked->ListeningForPlayerData());
    locked->gameObject().SetActive(true);
    EXPECT_TRUE(locked->ListeningForPlayerData());
    // The new level reaches the button inside the dispatch. It stops listening and is unlocked
    // before another frame runs.
    Dispatch(R"({"user_data":{"user_id":100001,"level":12,"xp":1200,"base_xp":1100,"next_xp":1450}})");
    EXPECT_FALSE(locked->ListeningForPlayerData());
    EXPECT_EQ(locked->State(), AutoBattleButton::ButtonState::UNLOCKED);
}

}  // namespace
