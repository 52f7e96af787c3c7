// The arena screen in the running client against the fixture server: arrival with the opponent,
// its rewards, the arena bar, the win streak and the season check; the fight through the versus
// popup and the board and back; the start-up popup and the post-battle choice; the stamina check;
// practice; the refresh; and the bad replies that must leave the screen usable.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClientFixture.h"
#include "DrawnArt.h"
#include "FixtureReplies.h"
#include "arena/ArenaManager.h"
#include "arena/PvPLeaderboardPopup.h"
#include "arena/PvPSceneController.h"
#include "arena/VSPopup.h"
#include "assets/AssetBundleManager.h"
#include "battle/MultiAutoBattlePopup.h"
#include "battle/PostBattleSuggestionPopup.h"
#include "battle/RewardPopupNormalBattle.h"
#include "campaign/AchievementManager.h"
#include "core/GameManager.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/Application.h"
#include "engine/CairoPainter.h"
#include "engine/Display.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Ui.h"
#include "engine/UiButton.h"
#include "engine/UiSpriteView.h"
#include "net/JSONObject.h"
#include "net/TimeManager.h"
#include "records/ServiceOpponentData.h"
#include "records/TutorialStepData.h"
#include "rewards/ItemsPopup.h"
#include "state/ItemManager.h"
#include "state/PlayerManager.h"
#include "store/AdCratePopup.h"
#include "ui/CallToActionPopup.h"
#include "ui/MessagePopup.h"
#include "ui/OutOfItemPopup.h"
#include "ui/PopupManager.h"
#include "ui/PvPXPProgressBar.h"
#include "ui/RateUs5StarPopup.h"
#include "ui/RechargePopup.h"
#include "ui/ScreenManager.h"
#include "ui/UIProgressBar.h"
#include "ui/home/WatchAdsLootBoosterController.h"

namespace {

using Change = std::function<void(nlohmann::ordered_json&)>;

// Shared steps for the arena tests. A test calls Boot first, then Enter or its own navigation, and
// steers the client through server_ replies or by feeding JSON straight into a manager. The
// controller is looked up through Scene() at each use because navigation can replace it; a
// reference from Enter holds only while the client stays on that arena visit.
class ArenaScene : public ClientFixture {
  protected:
    // The change edits the init reply before the client asks for it, so the managers start from
    // the changed state. An empty change is skipped, since calling an empty std::function throws.
    // Requests made on the way to the home screen are cleared, so a test counts only those that
    // follow.
    void Boot(const Change& change = {}) {
        nlohmann::ordered_json init = MergedInitJson();
        if (change) change(init);
        server_->SetReply("init", fixture::FixtureReply::Text(init.dump()));
        BootHome();
        server_->ClearRequests();
    }
    // From the home screen to the arena, until its start routine has ended.
    PvPSceneController& Enter() {
        // Registered before the navigation, so the arena's own load is the first name recorded.
        engine::SceneManager::AddSceneLoaded([this](engine::Scene& loaded, engine::LoadSceneMode) {
            scenes_.push_back(loaded.name());
        });
        Managers::Screen()->NavigateTo(TScreen::PvP);
        // The controller does not exist until the scene has loaded, hence the null test before
        // SceneReady(). The loading check is separate: both must hold before a test presses
        // anything.
        EXPECT_TRUE(RunUntil([] {
            const PvPSceneController* scene = Scene();
            return scene && scene->SceneReady() && !Managers::Screen()->IsLoading();
        }));
        // The screen's transition and its announcements are over.
        RunUntil([] { return false; }, 60);
        return *Scene();
    }
    static PvPSceneController* Scene() { return engine::GameObject::FindObjectOfType<PvPSceneController>(); }
    static std::string Label(const std::string& path) { return engine::Ui::LabelText(path).value_or("<none>"); }
    // An object counts as shown only if its parents are active too; a null handle counts as
    // hidden.
    static bool Shown(const engine::Handle<engine::GameObject>& object) { return object && object->activeInHierarchy(); }
    template <class P>
    static P* Visible() {
        // Gives the first popup that is a P or derives from it, or null. The popup may still be
        // opening; WaitFor is the one that waits for that to end.
        for (Popup* popup : Managers::Popup()->visiblePopups())
            if (auto* typed = dynamic_cast<P*>(popup)) return typed;
        return nullptr;
    }
    template <class P>
    bool WaitFor() {
        // Being listed is not enough: the state must have reached Visible, so a test can read
        // texts and press actions on a popup that has finished opening.
        return RunUntil([] { return Visible<P>() && Visible<P>()->State == Popup::TState::Visible; });
    }
    // Until none is open: a popup may show another as it hides.
    bool CloseAll() {
        // The hide is repeated on each pass, which catches a popup opened by the hiding of
        // another. A single call would miss it.
        return RunUntil([] {
            if (!Managers::Popup()->popupIsOpen()) return true;
            Managers::Popup()->HideAllPopups(true);
            return false;
        });
    }
    // Hands the text to the manager's reply handler without the server. The handler runs inside
    // this call, so a test can check the result on the next line without waiting.
    static void Feed(GameManager& manager, const std::string& json) {
        manager.OnAPIResponse(*VyxCore::Data::JSONObject::FromText(json, false));
    }
    // The player's arena record as "init" has it, changed.
    static void FeedRecord(const Change& change) {
        nlohmann::ordered_json reply;
        reply["pvp_data"] = MergedInitJson()["pvp_data"];
        change(reply["pvp_data"]);
        Feed(*Managers::Arena(), reply.dump());
    }
    // The update time is the current game time, so no time has passed since the last update that
    // could count towards more stamina.
    static void SetStamina(int stamina) {
        Feed(*Managers::Player(), R"({"user_data":{"stamina":)" + std::to_string(stamina) +
                                      R"(,"max_stamina":10,"last_stam_update_time":)" +
                                      std::to_string(Managers::GameTime()->seconds()) + "}}");
    }
    // Scene names in load order, filled by the listener that Enter adds. After Enter the arena is
    // in it, so a size above one means that the client has left.
    std::vector<std::string> scenes_;
    // Parsing and dumping again drops the file's whitespace, and a file that is not valid JSON
    // throws here instead of reaching the client.
    static std::string Compact(const std::string& file) { return nlohmann::json::parse(ReplyFile(file)).dump(); }
    // An absent field gives an empty string, in which no key is found, so the checks on it fail
    // rather than crash.
    static std::string PrefsSent(const fixture::RecordedRequest& request) {
        return request.FormValue("player_prefs_data").value_or("");
    }
};

constexpr const char* kRewards = "/OpponentPanel/RewardPanel";

// Navigates by hand instead of through Enter, which returns only after the start routine has
// ended; this test has to watch that routine run.
TEST_F(ArenaScene, Arrival_DrawsOpponentRewardsBarAndStreak_ThenGivesTouchBackAndStoresTheSeason) {
    Boot();
    Managers::Screen()->NavigateTo(TScreen::PvP);
    // Waits only until the controller exists, so that the listener below is in place before
    // SCENE_READY is sent.
    ASSERT_TRUE(RunUntil([] { return Scene() != nullptr; }));
    bool ready = false, touchOff = false;
    Messenger::AddListener<>("SCENE_READY", Scene()->Watch(), [&ready] { ready = true; });
    // Touch is sampled on each pass and the result latched: it is back on by the time the scene is
    // ready, so one look at the end would not show that it had been off.
    ASSERT_TRUE(RunUntil([&ready, &touchOff] {
        touchOff = touchOff || !Managers::Screen()->TouchEnabled();
        return ready;
    }));
    EXPECT_TRUE(touchOff) << "no touch while the start routine runs";
    PvPSceneController& scene = *Scene();
    EXPECT_TRUE(Managers::Screen()->TouchEnabled());
    // The ad loot booster tracks its popups as the arena's.
    ASSERT_NE(scene._watchAdsLootBoosterController, nullptr);
    EXPECT_EQ(scene._watchAdsLootBoosterController->Origin(), "PVP Screen");

    // The screen asked for a fresh opponent and draws it.
    ASSERT_EQ(server_->RequestsFor("getHuntingTargets").size(), 1u);
    // The request is out by now, but its reply comes later, so the name is awaited. The rewards
    // checked next belong to the same opponent.
    ASSERT_TRUE(RunUntil([] { return Label("/OpponentPanel/OpponentName") == "Odessa"; }));
    EXPECT_EQ(Label(std::string(kRewards) + "/CoinReward/Text"), "+310");
    EXPECT_EQ(Label(std::string(kRewards) + "/BattlePointsReward/Text"), "+26");
    EXPECT_TRUE(Shown(scene._battlePointsReward));
    EXPECT_FALSE(Shown(scene._itemReward));
    EXPECT_EQ(Label("/OpponentPanel/OppIsland/NameFrame/Name"), "Captain Loam");

    // The bar and the streak of the record: 2 of 5 wins at half a bonus.
    EXPECT_EQ(Label("/UIContainer/UpperCenter/PvPProgressBar/Level"), "2");
    EXPECT_TRUE(Shown(scene._winStreakPanel));
    // The streak of 2 gives x2 and 50%. The fight test raises it to 3 and reads x3 and 75%, so in
    // both cases each win adds 25 points to the bonus.
    EXPECT_EQ(scene._winStreakBonusMultiplierText->text(), "Win Streak <color=red>x2</color>");
    EXPECT_EQ(scene._winStreakBonusPercentText->text(), "<color=red>50%</color> Win Streak Bonus");
    EXPECT_EQ(scene._winStreakProgress->progressText->text(), "2 wins");
    std::vector<bool> flames;
    for (const auto& flame : scene._winStreakFlames) flames.push_back(flame->activeSelf());
    // One flame is lit for each win, from the left: 2 wins light the first two of five.
    EXPECT_EQ(flames, (std::vector<bool>{true, true, false, false, false}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PvPSceneController::LAST_WIN_STREAK_KEY), 2);
    EXPECT_TRUE(scene._winStreakTimer.IsRunning());
    EXPECT_FALSE(Shown(scene._practiceButton));

    // The season check: placements remain, so nothing opens; the season and rank go in one request.
    EXPECT_FALSE(scene._leaderboardPopup->IsVisible());
    // Exactly one request must have gone out, so finding both keys in its body proves that they
    // travel together. The assertion also guards the index 0 below.
    ASSERT_EQ(server_->RequestsFor("setPlayerPrefs").size(), 1u);
    const std::string sent = PrefsSent(server_->RequestsFor("setPlayerPrefs")[0]);
    EXPECT_NE(sent.find("vx_league_cycle_id"), std::string::npos) << sent;
    EXPECT_NE(sent.find("latest_sfc_rank"), std::string::npos) << sent;
    // The same two values are kept in the local preferences as well as sent.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PvPSceneController::kSeasonKey), 4);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PvPSceneController::kSeasonRankKey), 1);
}

TEST_F(ArenaScene, Fight_ShowsTheVersusPopupLeavesForTheBoard_AndTheArenaAfterShowsTheNewLevelStreakAndSuggestion) {
    // The tests that carry a fight through to startHuntingBattle set the minimum deck size to 3 in
    // the init reply; the practice battle in the stamina test starts without this.
    Boot([](nlohmann::ordered_json& init) { init["config_data"]["min_deck_size"] = 3; });
    PvPSceneController& scene = Enter();
    const auto [own, theirs] = scene.GetBustBundleIDs();
    // Without this check, two equal negative ids would pass the comparison that follows.
    EXPECT_GE(own, 0);
    EXPECT_EQ(own, theirs);
    // A list of its own, empty at this point, so that any entry is a load that happened after the
    // fight was pressed; scenes_ already holds the arena.
    std::vector<std::string> scenes;
    engine::SceneManager::AddSceneLoaded([&scenes](engine::Scene& loaded, engine::LoadSceneMode) {
        scenes.push_back(loaded.name());
    });
    scene.OnFight();
    // The popup is awaited before the request: it covers the time until the server answers, and
    // touch must already be off while it is up.
    ASSERT_TRUE(RunUntil([] { return Visible<VSPopup>() != nullptr; }));
    EXPECT_FALSE(Managers::Screen()->TouchEnabled()) << "no touch under the versus popup";
    EXPECT_TRUE(scene._isVSMode);
    EXPECT_FALSE(Managers::Achievement()->AutoShowCompleted());
    ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("startHuntingBattle").empty(); }));
    EXPECT_EQ(server_->RequestsFor("startHuntingBattle")[0].FormValue("target_user_id"), "100081");

    // The reply leaves for the board at once, keeping the bundles of the two busts it shows first:
    // both leaders are Captain Loam here.
    ASSERT_TRUE(RunUntil([] {
        // Either sign proves the departure: the flag on the controller, or no controller at all if
        // the scene was already replaced between two passes.
        const PvPSceneController* now = Scene();
        return !now || now->_isNavigatingToCombat;
    }));
    ASSERT_TRUE(RunUntil([&scenes] { return !scenes.empty() && scenes.back() == "CombatScreen"; }));
    EXPECT_EQ(Managers::Arena()->PlayerArenaLevel(), 3) << "the battle's reply carries the new record";

    // Back on the arena, as the battle leaves for it, with the suggestion it chose.
    auto params = std::make_shared<ScreenManager::ScreenParameters>();
    (*params)["POPUP_PROMPT"] = "UPGRADE_PROMPT";
    // The board's name is recorded when its scene loads, while the screen manager may still be
    // finishing. The next navigation waits for that to end.
    ASSERT_TRUE(RunUntil([] { return !Managers::Screen()->IsLoading(); }));
    Managers::Screen()->NavigateTo(TScreen::PvP, params, false, false);
    // The last scene loaded must be the arena again, so that neither the board nor the controller
    // of the first visit can satisfy the wait.
    ASSERT_TRUE(RunUntil([&scenes] {
        const PvPSceneController* back = Scene();
        return scenes.back() == "PvPScreen" && back && back->SceneReady();
    }, 20000));
    // The prompt passed as a navigation parameter decides the popup: UPGRADE_PROMPT gives the
    // suggestion whose first action reads "Upgrade".
    ASSERT_TRUE(WaitFor<PostBattleSuggestionPopup>());
    EXPECT_EQ(Visible<PostBattleSuggestionPopup>()->ActionTexts.front()->text(), "Upgrade");
    // The reference named scene belongs to the first visit, so the controller of this visit is
    // fetched anew.
    PvPSceneController& again = *Scene();
    // Level and streak were both 2 on arrival and are now 3. The record came with the battle's
    // reply, and the new scene draws it from the manager.
    EXPECT_EQ(Label("/UIContainer/UpperCenter/PvPProgressBar/Level"), "3");
    EXPECT_EQ(again._pvpProgressBar->Level(), 3);
    EXPECT_EQ(Managers::Arena()->WinStreak(), 3);
    EXPECT_EQ(again._winStreakBonusMultiplierText->text(), "Win Streak <color=red>x3</color>");
    EXPECT_EQ(again._winStreakBonusPercentText->text(), "<color=red>75%</color> Win Streak Bonus");
    EXPECT_FALSE(again._isVSMode);
    EXPECT_TRUE(Managers::Screen()->TouchEnabled());
}

TEST_F(ArenaScene, BadReplies_NoOpponentSendsNothing_ARefusedBattleHidesTheVersusPopup_ARefusedRefreshKeepsTheOpponent) {
    Boot([](nlohmann::ordered_json& init) { init["config_data"]["min_deck_size"] = 3; });
    PvPSceneController& scene = Enter();
    // The scene can be ready before its opponent has arrived, and the steps below need one.
    ASSERT_TRUE(RunUntil([&scene] { return scene._opponent && scene._opponent->Name == "Odessa"; }));

    // Refused battle: the versus popup goes, touch and the quest popups come back.
    server_->ScriptReplies("startHuntingBattle",
                           {fixture::FixtureReply::Text(Compact("startHuntingBattle-refused.json"))});
    scene.OnFight();
    ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("startHuntingBattle").empty(); }));
    // The wait ends on recovery or on a second scene load. If the client wrongly left for the
    // board, the scene list checked below says so, instead of the wait merely running out.
    const bool settled = RunUntil([this] {
        const PvPSceneController* now = Scene();
        return scenes_.size() > 1 || (now && !now->_isVSMode && Managers::Screen()->TouchEnabled());
    });
    EXPECT_TRUE(settled) << ReplyFile("startHuntingBattle-refused.json").size() << " " << server_->RequestsFor("startHuntingBattle").size() << scene._isVSMode << Managers::Screen()->TouchEnabled() << (Visible<VSPopup>() != nullptr) << scenes_.size();
    // An assertion, not an expectation: the rest of the test uses scene, which is valid only while
    // the client is still on this arena.
    ASSERT_EQ(scenes_, std::vector<std::string>{"PvPScreen"});
    ASSERT_TRUE(Scene()) << scene._isVSMode << Managers::Screen()->TouchEnabled() << (Visible<VSPopup>() != nullptr);
    int sets = 0;
    Messenger::AddListener<>("SCREEN_LOADED", scene.Watch(), [&sets] { ++sets; });
    EXPECT_TRUE(Managers::Achievement()->AutoShowCompleted()) << sets;
    EXPECT_EQ(Scene(), &scene) << "still on the arena";
    ASSERT_TRUE(CloseAll());

    // While the versus popup is up a new opponent is not drawn.
    server_->SetReply("getHuntingTargets", fixture::FixtureReply::Text(Compact("refreshHuntingTargets.json")));
    // Shows the versus popup directly, without asking for a battle, so only the opponent's reply
    // can change anything while it is up.
    ASSERT_NE(scene.ShowVS(), nullptr);
    Managers::Arena()->GetArenaOpponent();
    // Waiting for the manager's opponent proves that the reply was handled. Only then does the old
    // name on the label mean that drawing was held back, and not that the reply was late.
    ASSERT_TRUE(RunUntil([] { return Managers::Arena()->PVPOpponent()->Name == "Bartholomew"; }));
    EXPECT_EQ(Label("/OpponentPanel/OpponentName"), "Odessa");
    ASSERT_TRUE(CloseAll());
    // Hiding the popup ends the versus mode, and new opponents are drawn again from then on.
    ASSERT_TRUE(RunUntil([&scene] { return !scene._isVSMode; }));

    // Refused refresh: the old opponent stays and touch returns.
    Managers::Arena()->GetArenaOpponent();
    server_->SetReply("getHuntingTargets", fixture::FixtureReply::Text(Compact("getHuntingTargets.json")));
    Managers::Arena()->GetArenaOpponent();
    ASSERT_TRUE(RunUntil([] { return Label("/OpponentPanel/OpponentName") == "Odessa"; }));
    server_->SetReply("refreshHuntingTargets",
                      fixture::FixtureReply::Text(R"({"result":false,"message":"refreshHuntingTargets","time":1767229201})"));
    // With the confirmation already recorded for the session, OnRefresh sends at once instead of
    // opening the popup.
    Managers::Player()->SessionEventAdd(PvPSceneController::kRefreshConfirmedEvent, true);
    scene.OnRefresh();
    // Touch goes off within the press itself, before the request is answered, so a second tap
    // cannot send another refresh.
    EXPECT_FALSE(Managers::Screen()->TouchEnabled());
    ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("refreshHuntingTargets").empty(); }));
    ASSERT_TRUE(RunUntil([] { return Managers::Screen()->TouchEnabled(); }));
    EXPECT_EQ(Label("/OpponentPanel/OpponentName"), "Odessa");

    // No opponent: the buttons send nothing.
    server_->ClearRequests();
    // Cleared on the controller only, so each button has to check its own opponent before it sends
    // or shows anything.
    scene._opponent = nullptr;
    scene.OnFight();
    scene.OnPractice();
    scene.OnAutoFight();
    scene.OnRefresh();
    // Runs the client a little longer, so a request that goes out with a delay would be seen.
    // Checking right after the presses could pass too early.
    for (int i = 0; i < 10; ++i) RunUntil([] { return false; }, 1);
    for (const char* message : {"startHuntingBattle", "startPracticeBattle", "refreshHuntingTargets"})
        EXPECT_TRUE(server_->RequestsFor(message).empty()) << message;
    EXPECT_FALSE(Visible<VSPopup>());
}

TEST_F(ArenaScene, Refresh_ChecksCoins_AsksOnceASession_AndSwapsTheOpponentWithTouchOff) {
    Boot();
    PvPSceneController& scene = Enter();
    ASSERT_TRUE(RunUntil([&scene] { return scene._opponent && scene._opponent->Name == "Odessa"; }));
    // The costs below are set relative to this balance, which puts them on both sides of the
    // limit: one coin more is refused, the exact amount is accepted.
    const int coins = Managers::Player()->SoftCurrency();

    // One coin short: the message for 4 s, nothing sent.
    scene._opponent->RefreshCost = coins + 1;
    scene.OnRefresh();
    ASSERT_TRUE(WaitFor<MessagePopup>());
    EXPECT_TRUE(server_->RequestsFor("refreshHuntingTargets").empty());
    ASSERT_TRUE(CloseAll());

    // Exactly enough: the confirmation first; its action sends and records the confirmation.
    scene._opponent->RefreshCost = coins;
    scene.OnRefresh();
    ASSERT_TRUE(WaitFor<CallToActionPopup>());
    EXPECT_NE(Visible<CallToActionPopup>()->Message->text().find(std::to_string(coins) + " Coins"), std::string::npos);
    // The action's picture is the large coin, placed above the message's text, not over it.
    {
        const CallToActionPopup& confirm = *Visible<CallToActionPopup>();
        ASSERT_TRUE(confirm.ActionPrefab);
        const auto* coin = confirm.ActionPrefab->gameObject().GetComponentInChildren<engine::SpriteView>();
        ASSERT_NE(coin, nullptr) << "the coin template was placed";
        EXPECT_EQ(coin->spriteName(), "coin_icon");
        // Both in the dialog frame's space.
        const float coinBottom = confirm.ActionPrefab->transform().localPosition().y +
                                 coin->transform().localPosition().y - coin->size().y / 2;
        const engine::Label& message = *confirm.Message;
        // The text's top is its centre plus half its preferred height, and the coin's bottom is
        // its centre minus half its height. With y growing upwards, a bottom greater than the top
        // means that they do not overlap.
        const float textTop = message.transform().localPosition().y + message.PreferredSize().y / 2;
        EXPECT_GT(coinBottom, textTop);
    }
    EXPECT_TRUE(server_->RequestsFor("refreshHuntingTargets").empty());
    // Calls the popup's action as its button would. Until now nothing was sent, so the request
    // that follows comes from this confirmation.
    Visible<CallToActionPopup>()->OnAction();
    ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("refreshHuntingTargets").empty(); }));
    EXPECT_TRUE(Managers::Player()->SessionEventExists(PvPSceneController::kRefreshConfirmedEvent));
    // The manager takes the new opponent as soon as the reply is handled, ahead of the label. This
    // moment lies inside the swap, where touch is still off and the old name is still drawn.
    ASSERT_TRUE(RunUntil([] { return Managers::Arena()->PVPOpponent()->Name == "Bartholomew"; }));
    EXPECT_FALSE(Managers::Screen()->TouchEnabled()) << "the swap runs";
    EXPECT_EQ(Label("/OpponentPanel/OpponentName"), "Odessa") << "drawn only halfway through the swap";
    // Touch coming back marks the end of the swap, so the new name must be on the label by then.
    ASSERT_TRUE(RunUntil([] { return Managers::Screen()->TouchEnabled(); }));
    EXPECT_EQ(Label("/OpponentPanel/OpponentName"), "Bartholomew");
    ASSERT_TRUE(CloseAll());

    // The second refresh of the session goes straight out.
    server_->ClearRequests();
    // A cost of one coin keeps the coin check out of the way, so only the recorded confirmation
    // decides whether a popup opens.
    scene._opponent->RefreshCost = 1;
    scene.OnRefresh();
    EXPECT_FALSE(Visible<CallToActionPopup>());
    ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("refreshHuntingTargets").empty(); }));
    ASSERT_TRUE(RunUntil([] { return Managers::Screen()->TouchEnabled(); }));
}

TEST_F(ArenaScene, Rewards_PointsOrTheFirstKnownItem) {
    Boot();
    PvPSceneController& scene = Enter();
    struct Case {
        const char* name;
        int points;
        std::vector<int> items;
        bool pointsShown, itemShown;
    };
    // Points win over an item when there are both, as in the first case. Both 0 and -1 count as no
    // points, and an item that is not known leaves the panel without either reward.
    const Case cases[] = {
        {"points", 5, {1001}, true, false},
        {"no points, a known item", 0, {1001, 1021}, false, true},
        {"no points, an unknown item", 0, {999999}, false, false},
        {"no points, no items", -1, {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Parsed afresh for each case, so the changes of one do not carry over into the next.
        nlohmann::ordered_json reply = nlohmann::ordered_json::parse(ReplyFile("getHuntingTargets.json"));
        reply["hunting_targets"][0]["points_reward"] = c.points;
        reply["hunting_targets"][0]["item_reward"] = c.items;
        Feed(*Managers::Arena(), reply.dump());
        // No wait is needed: the fed reply is handled and drawn within the call.
        EXPECT_EQ(Shown(scene._battlePointsReward), c.pointsShown);
        EXPECT_EQ(Shown(scene._itemReward), c.itemShown);
        if (c.pointsShown) {
            EXPECT_EQ(scene._battlePointsRewardText->text(), "+" + std::to_string(c.points));
        }
    }
}

TEST_F(ArenaScene, Stamina_EachButtonsOutcome_AndPracticeWithoutStamina) {
    // An owned refill makes the stamina check open the inventory instead of the recharge popup.
    // Items 1021 and 1023 are therefore taken out of init; 1021 is given back further down to test
    // that branch.
    Boot([](nlohmann::ordered_json& init) {
        nlohmann::ordered_json kept = nlohmann::ordered_json::array();
        for (const auto& item : init["user_items"])
            if (item["id"] != 1021 && item["id"] != 1023) kept.push_back(item);
        init["user_items"] = kept;
    });
    PvPSceneController& scene = Enter();
    EXPECT_TRUE(scene.CheckStaminaBeforeFight("battle")) << "stamina left";
    SetStamina(0);
    // At zero stamina the practice button takes over and the streak bonus panel is hidden; on
    // arrival, with stamina left, the practice button was hidden.
    EXPECT_TRUE(scene._showPracticeButton());
    EXPECT_TRUE(Shown(scene._practiceButton));
    EXPECT_FALSE(Shown(scene._winStreakBonusPanel));

    struct Case {
        const char* name;
        void (PvPSceneController::*press)();
        const char* navigation;
    };
    // Both buttons end in the same recharge popup, and only the navigation element tells which one
    // opened it. That is why each case names its own.
    const Case cases[] = {{"fight", &PvPSceneController::OnFight, "battle"},
                          {"auto-battle", &PvPSceneController::OnAutoFight, "auto_battle"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (scene.*c.press)();
        ASSERT_TRUE(WaitFor<RechargePopup>());
        EXPECT_TRUE(Visible<RechargePopup>()->Stamina);
        EXPECT_EQ(Visible<RechargePopup>()->Navigation.NavElement(), c.navigation);
        ASSERT_TRUE(CloseAll());
    }
    // A refill item owned: the inventory instead.
    Feed(*Managers::Items(), R"({"user_items":[{"id":1021,"name":"Small Stamina Refill","number":1,"stamina_refill":{"quantity":5}}]})");
    // False means that the fight must not go on; the check has itself opened the popup awaited
    // next.
    EXPECT_FALSE(scene.CheckStaminaBeforeFight("battle"));
    ASSERT_TRUE(WaitFor<ItemsPopup>());
    ASSERT_TRUE(CloseAll());

    // Practice needs neither stamina nor a full deck.
    scene.OnPractice();
    ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("startPracticeBattle").empty(); }));
    EXPECT_TRUE(server_->RequestsFor("startHuntingBattle").empty());
}

TEST_F(ArenaScene, StartPopup_PlatinumWelcomeFirstThenTheAdCrateThenThePostBattleChoice) {
    Boot();
    PvPSceneController& scene = Enter();
    // A reference to the screen's live parameters, so assigning a case to it changes what
    // PickStartPopup reads.
    auto& params = *Managers::Screen()->ScreenParams();
    struct Case {
        const char* name;
        ScreenManager::ScreenParameters params;
        bool platinum;
        std::string expected;  // the popup's type, or its action text for a suggestion
    };
    // The order matters. The first two cases have the same input, but the first one stores that
    // the welcome was seen, so the second falls through to the shop. The crate "12x" is not a
    // usable id and gives way to the suggestion.
    const Case cases[] = {
        {"platinum welcome before the shop", {{"POPUP_PROMPT", "SHOP_PROMPT"}}, true, "PlatinumWelcomePopup"},
        {"welcome seen: the shop", {{"POPUP_PROMPT", "SHOP_PROMPT"}}, true, "Shop"},
        {"research", {{"POPUP_PROMPT", "RESEARCH_PROMPT"}}, false, "Research"},
        {"upgrade", {{"POPUP_PROMPT", "UPGRADE_PROMPT"}}, false, "Upgrade"},
        {"edit deck", {{"POPUP_PROMPT", "EDIT_DECK_PROMPT"}}, false, "Edit Deck"},
        {"arena prompt shows nothing", {{"POPUP_PROMPT", "ARENA_PROMPT"}}, false, ""},
        {"fight prompt shows nothing", {{"POPUP_PROMPT", "PVP_FIGHT_PROMPT"}}, false, ""},
        {"ad crate", {{"SHOW_AD_CRATE", "30020"}, {"POPUP_PROMPT", "SHOP_PROMPT"}}, false, "AdCratePopup"},
        {"unknown crate: the suggestion", {{"SHOW_AD_CRATE", "12x"}, {"POPUP_PROMPT", "UPGRADE_PROMPT"}}, false,
         "Upgrade"},
        {"nothing asked", {}, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        params = c.params;
        // Set directly on the controller, so the case does not need an arena record with that
        // rank.
        scene._isPlatinumRank = c.platinum;
        Popup* popup = scene.PickStartPopup();
        std::string got;
        if (dynamic_cast<PlatinumWelcomePopup*>(popup)) got = "PlatinumWelcomePopup";
        if (dynamic_cast<AdCratePopup*>(popup)) got = "AdCratePopup";
        // The "?" keeps a suggestion without action texts from passing as a case that expects no
        // popup.
        if (auto* suggestion = dynamic_cast<PostBattleSuggestionPopup*>(popup))
            got = suggestion->ActionTexts.empty() ? "?" : suggestion->ActionTexts.front()->text();
        EXPECT_EQ(got, c.expected);
        // The test owns what it asked for here: each popup is destroyed before the next case picks
        // its own.
        if (popup) engine::Destroy(&popup->gameObject());
    }
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PvPSceneController::kPlatinumPopupKey), 1);
    EXPECT_TRUE(Managers::Player()->SessionEventExists("RESEARCH_PROMPT")) << "a suggestion made is recorded";
    // A prompt that shows nothing is not recorded either.
    EXPECT_FALSE(Managers::Player()->SessionEventExists("ARENA_PROMPT"));
}

TEST_F(ArenaScene, RateUs_OnlyWhenEveryConditionHolds_OnceASession) {
    Boot([](nlohmann::ordered_json& init) {
        auto& config = init["config_data"];
        config["review_popup"] = 1;
        config["review_max_count"] = 2;
        config["review_trigger_threshold"] = 3;
        config["review_min_level"] = 1;
        config["review_research_req"] = 1;
    });
    PvPSceneController& scene = Enter();
    const engine::RuntimePlatform platform = engine::Application::platform();
    struct Case {
        const char* name;
        engine::RuntimePlatform platform;
        std::vector<std::pair<const char*, int>> prefs;
        bool shown;
    };
    // The values sit exactly on the limits set in the config: 2 reviews shown of at most 2, and 3
    // wins with a threshold of 3. The failing cases go one step past them, to 3 shown and 2 wins.
    const std::vector<std::pair<const char*, int>> ready = {
        {"skip_review", 0}, {"num_review_shown", 2}, {"review_wins", 3}, {"TutorialComplete_200", 1},
        {"TutorialComplete_201", 1}};
    // Copies the passing set and replaces one value, so each refused case breaks a single
    // condition.
    auto with = [&ready](const char* key, int value) {
        auto prefs = ready;
        for (auto& [k, v] : prefs)
            if (std::string(k) == key) v = value;
        return prefs;
    };
    // The last two cases have the same preferences and both run on a phone platform. Only the
    // session event recorded by the first of them refuses the second, so they must stay in this
    // order and after the refused ones.
    const Case cases[] = {
        {"desktop build", engine::RuntimePlatform::LinuxPlayer, ready, false},
        {"web build", engine::RuntimePlatform::WebGLPlayer, ready, false},
        {"skipped", engine::RuntimePlatform::Android, with("skip_review", 1), false},
        {"shown too often", engine::RuntimePlatform::Android, with("num_review_shown", 3), false},
        {"too few wins", engine::RuntimePlatform::Android, with("review_wins", 2), false},
        {"research tutorial not done", engine::RuntimePlatform::Android, with("TutorialComplete_201", 0), false},
        {"every condition", engine::RuntimePlatform::IPhonePlayer, ready, true},
        {"again in the session", engine::RuntimePlatform::Android, ready, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Application::SetPlatform(c.platform);
        // Each case writes all five keys, which undoes the value that the case before had changed.
        for (const auto& [key, value] : c.prefs) engine::PlayerPrefs::SetInt(key, value);
        Popup* popup = scene.CheckRateUsPopup();
        EXPECT_EQ(dynamic_cast<RateUs5StarPopup*>(popup) != nullptr, c.shown);
        if (popup) engine::Destroy(&popup->gameObject());
    }
    // The platform is global to the process and would otherwise stay changed for later tests. The
    // loop uses expectations, not assertions, so a failed case still gets here.
    engine::Application::SetPlatform(platform);
    EXPECT_TRUE(Managers::Player()->SessionEventExists(PvPSceneController::kRateUsEvent));
}

}  // namespace

namespace {

TEST_F(ArenaScene, AutoFight_OpensTheArenasMultiAutoBattleForAsManyBattlesAsStamina) {
    Boot([](nlohmann::ordered_json& init) { init["config_data"]["min_deck_size"] = 3; });
    PvPSceneController& scene = Enter();
    server_->ClearRequests();
    scene.OnAutoFight();
    ASSERT_TRUE(WaitFor<PVPMultiAutoBattlePopup>());
    PVPMultiAutoBattlePopup& popup = *Visible<PVPMultiAutoBattlePopup>();
    // The popup's limit comes from the player's stamina, not from a fixed number.
    EXPECT_EQ(popup.MaxBattles(), Managers::Player()->Stamina()) << "as many battles as stamina";
    {
        // As drawn, every sprite with its art, the arena's battle icon included.
        RunUntil([] { return false; }, 30);
        // An empty string means that no art was missing. The frames run before it let the popup be
        // drawn first.
        EXPECT_EQ(drawnart::MissingAfterDrawing(), "");
    }
    popup.OnConfirm();
    ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("startHuntingBattle").empty(); }));
    // A missing field reads as "0" and fails, so the request must carry the flag explicitly.
    EXPECT_NE(server_->RequestsFor("startHuntingBattle")[0].FormValue("auto_battle").value_or("0"), "0");
}

}  // namespace

namespace {

TEST_F(ArenaScene, TutorialHighlight_MovesTheRewardPanel_AndLeavesTheCountdownRunning) {
    Boot();
    PvPSceneController& scene = Enter();
    ASSERT_TRUE(scene._winStreakTimer.IsRunning());
    Quobbly::Data::TutorialAction highlight;
    highlight.Entries["name"] = "highlightBattleRewards";
    scene.OnTutorialAction(highlight);
    // The panel grows to 1.2 over several frames. The small tolerance allows for an animation that
    // ends a rounding error short of the target.
    ASSERT_TRUE(RunUntil([&scene] { return scene._rewardPanel->transform().localScale().x >= 1.2f - 1e-4f; }, 120));
    EXPECT_NEAR(scene._rewardPanel->transform().localPosition().y, 0, 1e-4);
    // Moving the panel must not stop the win streak's countdown, which runs on the same
    // controller.
    EXPECT_TRUE(scene._winStreakTimer.IsRunning()) << "the countdown goes on";

    Quobbly::Data::TutorialAction back;
    back.Entries["name"] = "unhighlightBattleRewards";
    scene.OnTutorialAction(back);
    ASSERT_TRUE(RunUntil([&scene] { return scene._rewardPanel->transform().localScale().x <= 1.0f + 1e-4f; }, 120));
    // The resting height is -1.9, so the highlight had raised the panel by 1.9 to 0. Both scale
    // and height must return, or the panel would stay out of place after the tutorial step.
    EXPECT_NEAR(scene._rewardPanel->transform().localPosition().y, -1.9f, 1e-4);
    EXPECT_TRUE(scene._winStreakTimer.IsRunning());
}

}  // namespace
