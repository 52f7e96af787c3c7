// The multi auto-battle popups: their texts and slider, the batch loop with its progress popup,
// what each of the adventure, event and arena runs does before, between and after the batches, a
// refused or unanswered batch, and a screen change stopping the run. The managers above the battle
// are one stand-in that answers every batch request a frame later and logs what it is asked.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ResultPopupsFixture.h"
#include "battle/AutoBattleNeighbours.h"
#include "battle/BattleResultsNeighbours.h"
#include "battle/MultiAutoBattleNeighbours.h"
#include "battle/MultiAutoBattlePopup.h"
#include "battle/ResultsPopup.h"
#include "battle/RewardPopupAutoBattle.h"
#include "core/Messenger.h"
#include "records/ServiceChallengeData.h"
#include "records/ServiceEventData.h"
#include "records/ServiceItemData.h"
#include "responses/BattleResponses.h"
#include "state/ItemManager.h"
#include "state/PlayerManager.h"
#include "ui/LoadingPopup.h"
#include "ui/MessagePopup.h"
#include "ui/SliderBar.h"
#include "ui/home/HomeSceneNeighbours.h"
#include "ui/home/TemplateParts.h"

namespace resulttest {
namespace {

// An accepted batch of `rows` result rows, the first won and then every other one, with an ad
// crate among its rewards when asked; `eventLevel` above 0 lists event 41 at that challenge level.
std::string Accepted(int rows, bool crate = false, int eventLevel = 0) {
    // Rows are won at even indexes, so five rows give three wins and two losses. The number of
    // rows equals the battles in the request, which lets the tests count the history's entries.
    std::string results;
    for (int i = 0; i < rows; ++i) {
        if (i > 0) results += ",";
        results += std::string(R"({"winner":)") + (i % 2 == 0 ? "true" : "false") +
                   R"(,"mastery_level":1,"opponent":{"name":"Scout","commander_id":0}})";
    }
    std::string reply =
        R"({"result":true,"battle_data":{"battle_id":7,"kv_store":{"battle_type":1},"results":[)" + results +
        "]";
    // The rewards belong inside battle_data, so they are added before the brace below closes it.
    // The event list comes after that brace, next to battle_data, and the last brace closes the
    // whole reply.
    if (crate) reply += R"(,"rewards":[{"gold":10,"items":[{"id":30001,"number":1}]}])";
    reply += "}";
    if (eventLevel > 0)
        reply += R"(,"active_events":[{"id":41,"type":6,"challenge_data":{"id":71,"level":)" +
                 std::to_string(eventLevel) + "}}]";
    return reply + "}";
}
const std::string kRefused = R"({"result":false,"result_message":["Not enough energy"]})";

// The first yield puts the reply a frame after the request, so the caller has its handle back and
// can wait before the callback runs. Both parameters are taken by value because the coroutine
// outlives the call that made it.
engine::Routine Answer(AutoBattleCallback callback, std::optional<std::string> reply) {
    co_yield nullptr;
    // With no reply the routine ends without calling back, which is how a run meets an unanswered
    // batch.
    if (!reply || !callback) co_return;
    AutoBattleResponse response(VyxCore::Data::JSONObject::FromText(*reply));
    callback(response);
}

// A routine that finishes without waiting a frame. It owns its entry, but holds the log by
// pointer, so the log must outlive it.
engine::Routine Logged(std::vector<std::string>* log, std::string entry) {
    log->push_back(entry);
    co_return;
}

// Shown or still waiting to be.
std::string LoadingText() {
    // The search includes inactive objects, so a popup still waiting its turn is found as well.
    // "none" stands both for no popup and for one without a progress text.
    auto* loading = engine::GameObject::FindObjectOfType<LoadingPopup>(true);
    return loading && loading->ProgressText ? loading->ProgressText->text() : "none";
}

// The managers above the battle, as far as the runs reach them.
class World : public IAutoBattleMissions,
              public IAutoBattleArena,
              public IAutoBattleChallenges,
              public IMultiAutoBattleMissions,
              public ICombatQuests,
              public IHomeQuests,
              public IMultiAutoBattleEvents,
              public IBattleAdCrates {
  public:
    // The request methods fill the first four fields; Send adds the progress text and the touch
    // state as they are at the moment of the request.
    struct Sent {
        std::string message;
        int battles;
        int id;     // mission or challenge
        int level;  // challenges only
        std::string progress = {};
        bool touch = true;
    };

    // Requests.
    const ServiceMissionData* CurrentMission() const override { return nullptr; }
    // The mission lookups give nothing back, so the runs here rest on the ids and counts handed to
    // Init.
    const ServiceMissionData* GetUnlockedMissionData(int) const override { return nullptr; }
    int GetMissionMaxBattles(const ServiceMissionData&) const override { return 0; }
    CampaignPtr GetCampaign(int) const override { return nullptr; }
    std::vector<CampaignPtr> GetCampaigns(const std::optional<std::string>&) const override { return {}; }
    engine::RoutineHandle AutoBattle(int missionID, int battles, AutoBattleCallback callback) override {
        return Send({"startMission", battles, missionID, 0}, std::move(callback));
    }
    engine::RoutineHandle StartAutoBattle(int battles, AutoBattleCallback callback) override {
        return Send({"startHuntingBattle", battles, 0, 0}, std::move(callback));
    }
    engine::RoutineHandle StartAutoChallenge(int challengeID, int level, int battles,
                                             AutoBattleCallback callback) override {
        // The battles come before the id in Sent but last among the numbers here, so the order
        // changes on the way; arena requests leave both id and level at 0.
        return Send({"startChallenge", battles, challengeID, level}, std::move(callback));
    }

    // Missions.
    void SetAutoBattleMission(int missionID) override {
        log.push_back("setting " + std::to_string(missionID));
    }
    // Send can change this value in the middle of a run, so a run that compares it before and
    // after sees an unlock.
    int UnlockedMissionID() const override { return unlocked; }

    // Quests.
    void SetProgressCheckpointForAllAchievements() override {}
    // The switch is both kept and logged, so the log shows where in the run the automatic quest
    // display goes off and comes back.
    void SetAutoShowCompleted(bool show) override {
        autoShow = show;
        log.push_back(show ? "quests on" : "quests off");
    }
    bool AutoShowCompleted() const override { return autoShow; }
    engine::Routine ShowCompletedAchievements() override { return Logged(&log, "quests shown"); }
    void ShowQuestsPopup(int) override {}

    // Events and ad crates.
    void InstantShowCompleteMilestone(int eventType) override {
        // The touch state is part of the entry, so the log proves whether the milestones came up
        // before touch was given back.
        log.push_back("milestones " + std::to_string(eventType) +
                      (screens->TouchEnabled() ? " touch" : " no touch"));
    }
    // A missing crate is logged as 0 instead of being dereferenced.
    engine::Routine OfferAdCrate(std::shared_ptr<const ServiceItemData> crate) override {
        return Logged(&log, "ad crate " + std::to_string(crate ? crate->ItemID : 0));
    }

    std::vector<Sent> sent;
    std::vector<std::string> log;
    // Replies in order; once they run out every batch is accepted. None: no reply at all.
    std::deque<std::optional<std::string>> replies;
    // Applies to the generated replies; a queued reply is sent just as it was queued, with or
    // without a crate.
    bool crate = false;
    int unlocked = 0;
    int unlockOnBatch = 0;  // the batch (1-based) whose reply unlocks mission 22
    bool autoShow = true;
    PopupCoroutineRunner* host = nullptr;
    ScreenManager* screens = nullptr;

  private:
    // All three kinds of request end here, so one log and one numbering cover them. The request is
    // recorded and its reply chosen at once, while the callback runs a frame later.
    engine::RoutineHandle Send(Sent request, AutoBattleCallback callback) {
        // Read before the reply exists, so the second request of twelve battles records "5/12",
        // the state left by the first batch.
        request.progress = LoadingText();
        request.touch = screens->TouchEnabled();
        sent.push_back(request);
        log.push_back(request.message + " " + std::to_string(request.battles));
        std::optional<std::string> reply = Accepted(request.battles, crate);
        // The queue itself is tested, not the value taken from it: a queued nullopt is a valid
        // choice and must replace the accepted reply, so that the batch goes unanswered.
        if (!replies.empty()) {
            reply = replies.front();
            replies.pop_front();
        }
        // The request is already in the list, so its size is this batch's number, counted from 1.
        // An unlockOnBatch of 0 therefore never matches. The unlock is in place before the
        // callback runs.
        if (static_cast<int>(sent.size()) == unlockOnBatch) unlocked = 22;
        // The answer runs on the host object and not on the popup that asked, so its life does not
        // depend on that popup.
        return host->StartCoroutine(Answer(std::move(callback), std::move(reply)));
    }
};

enum class Kind { Adventure, Event, Arena };

// Each test opens a popup through Open and mostly drives it with Confirm, then compares the
// world's log with the expected order. One World stands behind all the interfaces, so calls to
// different managers land in a single sequence.
class MultiAutoBattleTest : public ResultPopupsTest {
  protected:
    void SetUp() override {
        ResultPopupsTest::SetUp();
        // Templates are registered before anything loads a popup, including the progress, reward
        // and history popups that the runs bring up themselves.
        MessagePopup::RegisterTemplate();
        LoadingPopup::RegisterTemplate();
        RewardPopupAutoBattle::RegisterTemplate();
        ResultsPopup::RegisterTemplates();
        AdventureMultiAutoBattlePopup::RegisterTemplate();
        EventMultiAutoBattlePopup::RegisterTemplate();
        PVPMultiAutoBattlePopup::RegisterTemplate();
        engine::GameObject& registry = engine::GameObject::Create("Player");
        // The managers and the host of the answers sit on an object that survives a scene load.
        engine::DontDestroyOnLoad(&registry);
        player = &registry.AddComponent<PlayerManager>();
        items = &registry.AddComponent<ItemManager>();
        Managers::SetPlayer(player, player->Watch());
        Managers::SetItems(items, items->Watch());
        player->Startup();
        // The limit of 5 battles per call comes from here and shapes the batches below: 12 become
        // 5, 5 and 2, and 7 become 5 and 2.
        player->OnAPIResponse(*VyxCore::Data::JSONObject::FromText(
            R"({"user_data":{"id":5,"money":100,"money_cap":1000},"config_data":{"multiautobattles_per_call":5}})"));
        // Makes item 30001 known, the one that Accepted lists as the ad crate among the rewards.
        items->OnAPIResponse(*VyxCore::Data::JSONObject::FromText(R"({"item_data":[{"id":30001}]})"));
        world.host = &registry.AddComponent<PopupCoroutineRunner>();
        world.screens = screens;
        // The same object is registered under each interface it implements, tied to the fixture's
        // owner.
        IAutoBattleMissions::SetCurrent(&world, owner.Watch());
        IAutoBattleArena::SetCurrent(&world, owner.Watch());
        IAutoBattleChallenges::SetCurrent(&world, owner.Watch());
        IMultiAutoBattleMissions::SetCurrent(&world, owner.Watch());
        ICombatQuests::SetCurrent(&world, owner.Watch());
        IHomeQuests::SetCurrent(&world, owner.Watch());
        IMultiAutoBattleEvents::SetCurrent(&world, owner.Watch());
        IBattleAdCrates::SetCurrent(&world, owner.Watch());
        // The id 41 matches the event that Accepted can list. Its level 3 is the top level that
        // the event runs are compared with.
        event = std::make_shared<ServiceEventData>();
        event->EventID = 41;
        event->ChallengeData = std::make_shared<ServiceChallengeData>();
        event->ChallengeData->ChallengeID = 71;
        event->ChallengeData->Level = 3;
    }

    // The popup of that kind, loaded and initialised as its caller does, unshown.
    MultiAutoBattlePopup* Open(Kind kind, int maximum, int eventLevel = 3) {
        switch (kind) {
            case Kind::Adventure: {
                auto* popup = popups->Load<AdventureMultiAutoBattlePopup>();
                popup->Init(21, "icon_pve", 26, maximum, nullptr);
                // Kept with its own type, because one test calls Init again with a parent popup
                // and adds a hook that the base type does not offer through Open.
                adventure = popup;
                popup->OnFinished.AddListener(owner, [this](int mission) {
                    world.log.push_back("finished " + std::to_string(mission));
                });
                return popup;
            }
            case Kind::Event: {
                auto* popup = popups->Load<EventMultiAutoBattlePopup>();
                // The icon is spelled out as a std::string because Init also takes an asset icon,
                // which another test passes.
                popup->Init(event, eventLevel, std::string("icon_bolt"), maximum, maximum);
                return popup;
            }
            case Kind::Arena: {
                auto* popup = popups->Load<PVPMultiAutoBattlePopup>();
                popup->Init("icon_pvp", maximum, maximum);
                // Only the arena popup gets this listener, so "after battling" in a log comes from
                // an arena run.
                popup->OnAfterBattling.AddListener(owner, [this] { world.log.push_back("after battling"); });
                return popup;
            }
        }
        // Not reached for the three kinds; it gives the function a result after the switch.
        return nullptr;
    }

    // Gives the first popup of the type that has fully appeared, or null. One still on its way in
    // or out does not count, so a test does not press its buttons too early.
    template <class P>
    P* Visible() {
        for (Popup* popup : popups->visiblePopups())
            if (auto* p = dynamic_cast<P*>(popup); p && p->State == Popup::TState::Visible) return p;
        return nullptr;
    }

    // Shows the popup, confirms, and steps until the run is over, closing what it shows (the
    // rewards by their exit, a history on its own by hiding it), each logged as "results".
    bool Confirm(MultiAutoBattlePopup& popup) {
        // The popup is destroyed at the end of the run, so the lambdas below go through this
        // handle, which then turns false, and not through the reference.
        engine::Handle<MultiAutoBattlePopup> run(&popup);
        popup.Show();
        // Confirming waits until the popup has finished appearing; if it never does, the helper
        // reports failure to the caller's assertion.
        if (!StepUntil([&] { return run->State == Popup::TState::Visible; })) return false;
        popup.OnConfirm();
        // The condition is checked step after step and acts as the player: it closes whatever
        // result popup is up, then asks whether the run's popup is gone. Without this the run
        // would wait on an open popup until the 3000 steps are used up.
        return StepUntil(
            [&] {
                // The rewards are left only once their exit button is active. They are logged
                // without a number, unlike a history shown on its own.
                if (auto* rewards = Visible<RewardPopupAutoBattle>();
                    rewards && rewards->_exitButton->activeSelf()) {
                    world.log.push_back("results");
                    // A history is closed here only while no reward popup is visible. Its entry
                    // carries the row count, so five accepted battles without rewards read
                    // "results 5".
                    rewards->OnContinue();
                } else if (auto* history = Visible<ResultsPopup>();
                           history && !Visible<RewardPopupAutoBattle>()) {
                    world.log.push_back("results " + std::to_string(history->Entries().size()));
                    history->Hide();
                }
                return !run;
            },
            3000);
    }

    std::vector<int> Batches() const {
        std::vector<int> battles;
        for (const auto& request : world.sent) battles.push_back(request.battles);
        return battles;
    }

    World world;
    PlayerManager* player = nullptr;
    ItemManager* items = nullptr;
    std::shared_ptr<ServiceEventData> event;
    AdventureMultiAutoBattlePopup* adventure = nullptr;
};

TEST_F(MultiAutoBattleTest, Init_TextsAndASliderFromOneToTheMaximumStartingThere) {
    MultiAutoBattlePopup* popup = Open(Kind::Adventure, 12);
    EXPECT_EQ(popup->TitleText->text(), "Auto Battle");
    EXPECT_EQ(popup->InfoText->text(), "Auto Battle will resolve battles immediately using Auto-Play.");
    EXPECT_EQ(popup->BattlesText->text(), "Battles:");
    ASSERT_FALSE(popup->ActionTexts.empty());
    for (const auto& text : popup->ActionTexts) EXPECT_EQ(text->text(), "Confirm");
    EXPECT_EQ(popup->EnergyText->text(), "26");
    EXPECT_EQ(popup->Icon->spriteName(), "icon_pve");
    // A sprite name shows the plain icon and leaves the holder for asset icons hidden.
    EXPECT_TRUE(popup->Icon->gameObject().activeSelf());
    EXPECT_FALSE(popup->IconHolder->gameObject().activeSelf());
    EXPECT_EQ(popup->Slider->Min, 1);
    EXPECT_EQ(popup->Slider->Max, 12);
    EXPECT_EQ(popup->Slider->Value, 12);
    EXPECT_EQ(popup->BattleCount(), 12);
    EXPECT_EQ(popup->BattlesCounterText->text(), "12");
    // Moving the slider must carry through to both the count and its text.
    popup->Slider->SetValue(7);
    EXPECT_EQ(popup->BattleCount(), 7);
    EXPECT_EQ(popup->BattlesCounterText->text(), "7");
    popup->Slider->SetValue(0);
    EXPECT_EQ(popup->BattleCount(), 1) << "never below one on the slider";

    // A maximum of 0: the slider cannot go below 1, the count stays 0.
    MultiAutoBattlePopup* none = Open(Kind::Arena, 0);
    // The count and the slider part ways here: the slider is held at its lowest value of 1, while
    // the count keeps the real maximum. The run takes the count, so confirming sends nothing.
    EXPECT_EQ(none->BattleCount(), 0);
    EXPECT_EQ(none->BattlesCounterText->text(), "0");
    EXPECT_EQ(none->Slider->Value, 1);

    // An asset icon takes the sprite's place once it has loaded.
    templateparts::RegisterOnce("Prefabs/icon_bolt_asset", [](engine::GameObject& root) {
        root.AddComponent<engine::SpriteView>("icon_bolt");
    });
    auto* eventPopup = popups->Load<EventMultiAutoBattlePopup>();
    ServiceAssetPrefabData icon;
    icon.assetName = "icon_bolt_asset";
    eventPopup->Init(event, 3, std::optional<ServiceAssetPrefabData>(icon), 4, 4);
    // The asset arrives some frames after Init, so the holder becoming active is what the test
    // waits for.
    ASSERT_TRUE(StepUntil([&] { return eventPopup->IconHolder->gameObject().activeSelf(); }, 60));
    EXPECT_FALSE(eventPopup->Icon->gameObject().activeSelf());
    EXPECT_EQ(eventPopup->EnergyText->text(), "4");
    EXPECT_EQ(eventPopup->BattleCount(), 4);
}

TEST_F(MultiAutoBattleTest, Batches_TwelveInFivesAreFiveFiveAndTwoWithProgressByWholeBatches) {
    struct Case {
        Kind kind;
        const char* message;
    };
    for (const Case& c : {Case{Kind::Adventure, "startMission"}, Case{Kind::Event, "startChallenge"},
                          Case{Kind::Arena, "startHuntingBattle"}}) {
        SCOPED_TRACE(c.message);
        // The World is shared by the three kinds, so the requests of the previous one are cleared
        // before counting to three again.
        world.sent.clear();
        MultiAutoBattlePopup* popup = Open(c.kind, 12);
        engine::Handle<MultiAutoBattlePopup> run(popup);
        popup->Show();
        ASSERT_TRUE(StepUntil([&] { return run->State == Popup::TState::Visible; }));
        popup->OnConfirm();
        // A second tap while the run is already going must not start another; it would show up as
        // more than three requests.
        popup->OnConfirm();
        // Waiting for the text as well as the third request makes sure the last reply has arrived,
        // since that is what moves the progress from 10 to 12.
        ASSERT_TRUE(StepUntil([&] { return world.sent.size() == 3 && LoadingText() == "12/12"; }));
        ASSERT_TRUE(run) << "the run goes on with the popup hidden";
        EXPECT_NE(run->State, Popup::TState::Visible);
        EXPECT_EQ(Batches(), (std::vector<int>{5, 5, 2})) << "one run, whatever the taps";
        for (const auto& request : world.sent) EXPECT_EQ(request.message, c.message);
        EXPECT_NE(world.sent[0].progress, "none") << "the progress popup comes with the first request";
        // The progress counts answered battles, not requested ones: 5 after the first reply, then
        // 5 + 5 = 10 when the last two are asked for.
        EXPECT_EQ(world.sent[1].progress, "5/12");
        EXPECT_EQ(world.sent[2].progress, "10/12");
        // The progress popup stays 1 s after the last reply.
        AdvanceSeconds(0.9);
        EXPECT_EQ(LoadingText(), "12/12");
        ASSERT_TRUE(StepUntil([&] { return Visible<LoadingPopup>() == nullptr; }, 30));
        ASSERT_TRUE(StepUntil(
            [&] {
                if (auto* history = Visible<ResultsPopup>()) {
                    EXPECT_EQ(history->Entries().size(), 12u) << "the rows of all three batches";
                    // The popup object carries the run, so it has to stay alive, hidden, until the
                    // history is closed.
                    EXPECT_TRUE(run && !run->IsVisible());
                    history->Hide();
                }
                return !run;
            },
            600));
    }
}

// With a count of 0 the steps around the batches still happen: the quest display is switched off
// and on, the event shows its milestones and the arena calls its listener. What depends on a
// result, such as the setting or the rewards, is left out.
TEST_F(MultiAutoBattleTest, NoBattles_AMaximumOfZeroSendsNothingWhileTheArenaStillHandsBack) {
    struct Case {
        Kind kind;
        std::vector<std::string> log;
    };
    for (const Case& c :
         {Case{Kind::Adventure, {"quests off", "quests on"}}, Case{Kind::Event, {"milestones 0 no touch"}},
          Case{Kind::Arena, {"quests off", "after battling", "quests on"}}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        world.log.clear();
        MultiAutoBattlePopup* popup = Open(c.kind, 0);
        ASSERT_TRUE(Confirm(*popup));
        EXPECT_TRUE(world.sent.empty());
        EXPECT_EQ(world.log, c.log);
        // The search covers inactive objects too, so no progress popup is even waiting to be
        // shown.
        EXPECT_EQ(engine::GameObject::FindObjectOfType<LoadingPopup>(true), nullptr);
        EXPECT_TRUE(screens->TouchEnabled());
    }
}

TEST_F(MultiAutoBattleTest, Adventure_AfterTheRunSettingResultsCallerQuestsAdCrateThenTheUnlockedMission) {
    // Every generated reply now carries the ad crate, yet the log below has a single offer for the
    // two batches.
    world.crate = true;
    world.unlockOnBatch = 1;
    MultiAutoBattlePopup* popup = Open(Kind::Adventure, 7);
    // The mission popup it came from goes with the first batch.
    MessagePopup* parent = popups->Message("Mission 21", {}, {}, 0.0f);
    ASSERT_NE(parent, nullptr);
    engine::Handle<Popup> parentHandle(parent);
    // Init is called a second time because Open passes no parent, and the parent needs to exist
    // and be visible before the run can close it.
    adventure->Init(21, "icon_pve", 26, 7, parent);
    ASSERT_TRUE(StepUntil([&] { return parentHandle->State == Popup::TState::Visible; }));
    // The caller's hook returns a routine, and its entry must fall between the results and the
    // quests.
    adventure->OnBeforeAchievements.push_back([this] { return Logged(&world.log, "caller"); });
    ASSERT_TRUE(Confirm(*popup));
    // The setting names the fought mission 21, while "finished" names 22, which the first batch
    // unlocked. The quest display goes off again after the quests are shown, so it stays off
    // during the ad crate and comes back last.
    EXPECT_EQ(world.log,
              (std::vector<std::string>{"quests off", "startMission 5", "startMission 2", "setting 21",
                                        "results", "caller", "quests shown", "quests off", "ad crate 30001",
                                        "finished 22", "quests on"}));
    for (const auto& request : world.sent) EXPECT_EQ(request.id, 21) << "the fought mission every batch";
    // Either outcome is fine: the parent may be destroyed already or just hidden.
    EXPECT_FALSE(parentHandle && parentHandle->IsVisible());

    // News the map had not shown before the run is not this run's unlock.
    world.log.clear();
    world.sent.clear();
    world.crate = false;
    // Set before the popup opens, so 30 is the same at the start and at the end of the run. With
    // no change during it, the fought mission 21 is reported.
    world.unlocked = 30;
    world.unlockOnBatch = 0;
    ASSERT_TRUE(Confirm(*Open(Kind::Adventure, 3)));
    ASSERT_FALSE(world.log.empty());
    // The entry before the last one, as "quests on" closes the adventure log.
    EXPECT_EQ(world.log[world.log.size() - 2], "finished 21");
}

TEST_F(MultiAutoBattleTest, Refused_WonBatchesStillShowAndAFailedFirstBatchShowsNothing) {
    struct Case {
        const char* what;
        Kind kind;
        std::deque<std::optional<std::string>> replies;
        std::vector<std::string> log;
    };
    // Ten battles make two batches of five. When the second is refused, the first five still go
    // through results, quests and crate as usual; when the first fails, nothing has been won and
    // just the closing steps remain. A refused batch and an unanswered one leave the same log.
    const std::vector<Case> cases{
        {"adventure, second refused",
         Kind::Adventure,
         {Accepted(5, true), kRefused},
         {"quests off", "startMission 5", "startMission 5", "setting 21", "results", "quests shown",
          "quests off", "ad crate 30001", "finished 21", "quests on"}},
        {"adventure, first refused",
         Kind::Adventure,
         {kRefused},
         {"quests off", "startMission 5", "quests on"}},
        {"adventure, first unanswered",
         Kind::Adventure,
         {std::nullopt},
         {"quests off", "startMission 5", "quests on"}},
        {"event, first refused", Kind::Event, {kRefused}, {"startChallenge 5", "milestones 0 no touch"}},
        {"arena, second refused",
         Kind::Arena,
         {Accepted(5), kRefused},
         {"quests off", "startHuntingBattle 5", "startHuntingBattle 5", "results 5", "after battling",
          "quests on"}},
        {"arena, first refused",
         Kind::Arena,
         {kRefused},
         {"quests off", "startHuntingBattle 5", "after battling", "quests on"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world.log.clear();
        world.sent.clear();
        // Assigning the whole queue also drops replies that an earlier case left unused.
        world.replies = c.replies;
        ASSERT_TRUE(Confirm(*Open(c.kind, 10)));
        EXPECT_EQ(world.log, c.log);
        EXPECT_TRUE(screens->TouchEnabled());
        EXPECT_EQ(Visible<LoadingPopup>(), nullptr);
    }
}

// Twelve battles need three requests. Only the first reply can list event 41, now at level 4: a
// run at the top level 3 moves on to 4 and stays there, as the later replies list no event. A run
// at level 2 keeps its level.
TEST_F(MultiAutoBattleTest, Event_TheLevelIsFollowedOnlyWhenFightingAtTheTopLevel) {
    struct Case {
        const char* what;
        int chosen;
        int listedLevel;  // 0: the reply does not list the event
        std::vector<int> levels;
    };
    for (const Case& c : {Case{"at the top level", 3, 4, {3, 4, 4}}, Case{"below it", 2, 4, {2, 2, 2}},
                          Case{"the reply without the event", 3, 0, {3, 3, 3}}}) {
        SCOPED_TRACE(c.what);
        world.sent.clear();
        world.log.clear();
        world.replies = {Accepted(5, false, c.listedLevel)};
        ASSERT_TRUE(Confirm(*Open(Kind::Event, 12, c.chosen)));
        std::vector<int> levels;
        for (const auto& request : world.sent) {
            levels.push_back(request.level);
            EXPECT_EQ(request.id, 71);
            // Touch is off at each request and, as the end of the loop checks, on again after the
            // run.
            EXPECT_FALSE(request.touch) << "no touches on the screen during the run";
        }
        EXPECT_EQ(levels, c.levels);
        // The last entry is made while touch is still off, so a tap cannot get in between the run
        // and its milestones.
        EXPECT_EQ(world.log.back(), "milestones 0 no touch") << "shown before touch comes back";
        EXPECT_TRUE(screens->TouchEnabled());
    }
}

TEST_F(MultiAutoBattleTest, ScreenChange_StopsTheRunWithThePopupAndItsProgress) {
    MultiAutoBattlePopup* popup = Open(Kind::Adventure, 12);
    engine::Handle<MultiAutoBattlePopup> run(popup);
    popup->Show();
    ASSERT_TRUE(StepUntil([&] { return run->State == Popup::TState::Visible; }));
    popup->OnConfirm();
    // Stops right after the first request, while its answer is still to come, so the screen change
    // hits a run that is waiting for a reply.
    ASSERT_TRUE(StepUntil([&] { return world.sent.size() == 1; }));
    Messenger::Broadcast("SCREEN_NAVIGATING_AWAY");
    // Long enough for the answer and a second request, had the run gone on; the count of one below
    // shows that it did not.
    StepFrames(120);
    EXPECT_FALSE(run);
    EXPECT_EQ(world.sent.size(), 1u);
    EXPECT_EQ(engine::GameObject::FindObjectOfType<LoadingPopup>(true), nullptr);
    // The log ends at the request: after a screen change neither the results nor the steps that
    // normally follow the batches take place.
    EXPECT_EQ(world.log, (std::vector<std::string>{"quests off", "startMission 5"}));
}

}  // namespace
}  // namespace resulttest
