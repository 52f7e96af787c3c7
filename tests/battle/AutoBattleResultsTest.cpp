// The results of auto-battle batches: the reward popup's victories and defeats line and buttons,
// the history popup chosen by battle type and league, the results button opening the history
// again, and the routine ending when the reward popup closes by its exit or the back key.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BattleBatches.h"
#include "ResultPopupsFixture.h"
#include "battle/AdventureResultEntry.h"
#include "battle/BattleResultsPopup.h"
#include "battle/ResultsPopup.h"
#include "battle/RewardPopupAutoBattle.h"
#include "engine/PlayerPrefs.h"
#include "engine/Ui.h"
#include "events/LTEManager.h"
#include "records/ServiceChallengeData.h"
#include "state/PlayerManager.h"
#include "ui/MessagePopup.h"

namespace resulttest {
namespace {

// Adds to the popup fixture the templates of the popups used here and a player whose coins the
// tests can set. The tests start the results routine with Run, step frames until a popup is
// visible, act on it as the user would, and watch the handle to see when the routine ends.
class AutoBattleResultsTest : public ResultPopupsTest {
  protected:
    void SetUp() override {
        ResultPopupsTest::SetUp();
        MessagePopup::RegisterTemplate();
        RewardPopupAutoBattle::RegisterTemplate();
        ResultsPopup::RegisterTemplates();
        engine::GameObject& registry = engine::GameObject::Create("Player");
        engine::DontDestroyOnLoad(&registry);
        player = &registry.AddComponent<PlayerManager>();
        Managers::SetPlayer(player, player->Watch());
        player->Startup();
        // 100 coins of 1000 keeps the player below the cap, so the coin warning does not hold up
        // the routine in tests that are not about it.
        auto tree =
            VyxCore::Data::JSONObject::FromText(R"({"user_data":{"id":5,"money":100,"money_cap":1000}})");
        player->OnAPIResponse(*tree);
        BattleResultsPopup::SetPvPChallengeTest(
            [](const ServiceChallengeData* challenge) { return LTEManager::IsPvPChallengeEvent(challenge); });
    }
    void TearDown() override {
        // The hook is set on the class and not on an object, so it would stay in place for later
        // tests if it were not cleared here.
        BattleResultsPopup::SetPvPChallengeTest(nullptr);
        ResultPopupsTest::TearDown();
    }

    engine::RoutineHandle Run(BattleResultsPopup::CombatDataList batch,
                              std::optional<ServiceAssetPrefabData> icon = std::nullopt,
                              std::shared_ptr<const ServiceChallengeData> challenge = nullptr) {
        return popups->StartPopupCoroutine(BattleResultsPopup::ShowAutoBattleResults(
            std::move(batch), std::move(icon), std::move(challenge)));
    }

    // Finds a popup by type among those on screen. The state check leaves out popups that are
    // listed but not in the Visible state, so a wait on this function ends when the popup has
    // really arrived.
    template <class P>
    P* Visible() {
        for (Popup* popup : popups->visiblePopups())
            if (auto* p = dynamic_cast<P*>(popup); p && p->State == Popup::TState::Visible) return p;
        return nullptr;
    }
    // Steps until the reward popup is up with its buttons.
    RewardPopupAutoBattle* RevealedRewards() {
        // The exit button is inactive until ShowButtons, so its being active tells that the popup
        // has finished its reveal and can be clicked. The check is an EXPECT because gtest's fatal
        // assertions cannot be used in a function that returns a value; callers test the pointer
        // themselves.
        RewardPopupAutoBattle* rewards = nullptr;
        EXPECT_TRUE(StepUntil([&] {
            rewards = Visible<RewardPopupAutoBattle>();
            return rewards && rewards->_exitButton->activeSelf();
        }));
        return rewards;
    }

    PlayerManager* player = nullptr;
};

TEST_F(AutoBattleResultsTest, RewardPopup_TheVictoriesAndDefeatsLineAndItsButtons) {
    struct Case {
        int victories, defeats;
        const char* line;
    };
    // The singular is used for exactly one: 1 gives "Victory" or "Defeat", while 0 takes the
    // plural like 2 and 3.
    for (const Case& c : {Case{1, 3, "<color=#4AEF23>1 Victory <color=#FF1E1C>3 Defeats"},
                          Case{2, 1, "<color=#4AEF23>2 Victories <color=#FF1E1C>1 Defeat"},
                          Case{0, 0, "<color=#4AEF23>0 Victories <color=#FF1E1C>0 Defeats"}}) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(RewardPopupAutoBattle::SummaryText({c.victories, c.defeats}), c.line);
    }
    // Without counts there is no line, and the results button stays hidden even after ShowButtons,
    // while the exit button appears in both cases so that the popup can be closed.
    for (const bool counted : {true, false}) {
        SCOPED_TRACE(counted ? "with counts" : "without counts");
        auto* popup = popups->Load<RewardPopupAutoBattle>();
        ASSERT_NE(popup, nullptr);
        auto reward = std::make_shared<ServiceRewardData>();
        reward->SoftCurrency = 30;
        std::optional<RewardPopupAutoBattle::MultiAutoBattleResult> counts;
        if (counted) counts = RewardPopupAutoBattle::MultiAutoBattleResult{1, 3};
        popup->Init(RewardPopup::RewardList{reward}, counts);
        EXPECT_EQ(popup->_textMultiAutoBattleResult->gameObject().activeSelf(), counted);
        if (counted) {
            EXPECT_EQ(popup->_textMultiAutoBattleResult->text(), RewardPopupAutoBattle::SummaryText({1, 3}));
        }
        EXPECT_FALSE(popup->_exitButton->activeSelf());
        EXPECT_FALSE(popup->_resultsButton->activeSelf());
        popup->ShowButtons();
        EXPECT_TRUE(popup->_exitButton->activeSelf());
        EXPECT_EQ(popup->_resultsButton->activeSelf(), counted);
        engine::DestroyImmediate(&popup->gameObject());
    }
}

TEST_F(AutoBattleResultsTest, ShowAutoBattleResults_CountsAllRowsAndTheResultsButtonReopensTheHistory) {
    engine::PlayerPrefs::SetInt("review_wins", 2);
    // The three records hold six rows, four won and two lost, but only two of them carry rewards.
    // Tiles are therefore counted per rewarded record, and the summary line and the history per
    // row.
    engine::RoutineHandle run = Run(battlebatches::Batch({0, 1, 2}));
    RewardPopupAutoBattle* rewards = RevealedRewards();
    ASSERT_NE(rewards, nullptr);
    // The rewards of the two records that carry them; the rows of all three.
    int coinTiles = 0;
    for (const RewardPopup::Tile& tile : rewards->Tiles())
        coinTiles += tile.kind == RewardPopup::TileKind::Coins;
    EXPECT_EQ(coinTiles, 2);
    EXPECT_EQ(rewards->_textMultiAutoBattleResult->text(), RewardPopupAutoBattle::SummaryText({4, 2}));
    EXPECT_TRUE(rewards->_resultsButton->activeSelf());
    EXPECT_EQ(Visible<AdventureResultsPopup>(), nullptr);

    AdventureResultsPopup* first = nullptr;
    // The second round shows that the button works again after the history was hidden, and that
    // the same popup object is reused instead of a new one being loaded.
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(time);
        rewards->OnResultsClicked();
        AdventureResultsPopup* history = nullptr;
        ASSERT_TRUE(StepUntil([&] { return (history = Visible<AdventureResultsPopup>()) != nullptr; }));
        if (!first) first = history;
        EXPECT_EQ(history, first) << "the one history popup, kept while hidden";
        EXPECT_EQ(history->Entries().size(), 6u);
        EXPECT_TRUE(run.IsRunning());
        history->Hide();
        ASSERT_TRUE(StepUntil([&] { return Visible<RewardPopupAutoBattle>() == rewards; }));
        EXPECT_TRUE(run.IsRunning());
    }
    // The handle watches the popup without keeping it alive and turns false once it is destroyed,
    // which makes it fit to check after the routine has ended, where the raw pointer would dangle.
    engine::Handle<ResultsPopup> history(first);
    rewards->OnContinue();
    ASSERT_TRUE(StepUntil([&] { return !run.IsRunning(); }));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("review_wins"), 3) << "the batch counts once, by its first record";
    StepFrames(2);
    EXPECT_FALSE(history) << "nothing can open the history any more";
}

TEST_F(AutoBattleResultsTest, ShowAutoBattleResults_WithoutRewardsOnlyTheHistoryUntilItCloses) {
    engine::PlayerPrefs::SetInt("review_wins", 2);
    // Record 2 is the one without rewards, so the routine has no reward popup to show and goes
    // straight to the history.
    auto batch = battlebatches::Batch({2});
    // The batch holds pointers to const records, so the cast changes the shared record in place.
    // It has to happen before Run, and it turns the batch into a defeat, which sets review_wins
    // from 2 to 0 instead of raising it to 3.
    std::const_pointer_cast<ServiceCombatData>(batch[0])->IsWinner = false;
    engine::RoutineHandle run = Run(batch);
    AdventureResultsPopup* history = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (history = Visible<AdventureResultsPopup>()) != nullptr; }));
    EXPECT_EQ(Visible<RewardPopupAutoBattle>(), nullptr);
    EXPECT_EQ(history->Entries().size(), 1u);
    // A few idle frames show that the routine is waiting for the history to close and does not end
    // by itself.
    StepFrames(5);
    EXPECT_TRUE(run.IsRunning());
    history->Hide();
    ASSERT_TRUE(StepUntil([&] { return !run.IsRunning(); }));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("review_wins"), 0);
}

TEST_F(AutoBattleResultsTest, ShowAutoBattleResults_TheBackKeyOnTheRewardsEndsItAndTheCapWarningFollows) {
    // A second reply replaces the balance from SetUp with 1000 of 1000, which puts the player at
    // the cap, the condition for the warning after the rewards.
    auto tree =
        VyxCore::Data::JSONObject::FromText(R"({"user_data":{"id":5,"money":1000,"money_cap":1000}})");
    player->OnAPIResponse(*tree);
    engine::RoutineHandle run = Run(battlebatches::Batch({0}));
    ASSERT_NE(RevealedRewards(), nullptr);
    engine::Ui::PressBack();
    ASSERT_TRUE(StepUntil([&] { return Visible<RewardPopupAutoBattle>() == nullptr; }));
    MessagePopup* warning = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (warning = Visible<MessagePopup>()) != nullptr; }));
    // The warning belongs to the routine: whoever waits for the results also waits until this
    // message is closed.
    EXPECT_TRUE(run.IsRunning());
    warning->Hide();
    ASSERT_TRUE(StepUntil([&] { return !run.IsRunning(); }));
    EXPECT_TRUE(player->SessionEventExists("COINS_CAP_WARNING"));
}

TEST_F(AutoBattleResultsTest, HistoryPopup_ByBattleTypeAndLeague) {
    ServiceAssetPrefabData icon;
    icon.assetName = "pts_18";
    auto challenge = [](int type) {
        auto data = std::make_shared<ServiceChallengeData>();
        data->Type = type;
        return data;
    };
    struct Case {
        const char* name;
        int battleType;
        int arenaLevel;
        std::shared_ptr<ServiceChallengeData> challenge;
        std::string popup;
        bool rowsHaveIcon;
    };
    // Battle type 1 is a mission and 5 an arena fight, where the league level decides: 5 gives the
    // arena popup, 6 the top league's. For type 9 the challenge decides, with Type 1 leading to
    // the PvE popup and Type 2 to the PvP one.
    const std::vector<Case> cases{
        {"mission", 1, 5, nullptr, "AdventureResultsPopup", false},
        {"arena", 5, 5, nullptr, "ArenaResultsPopup", false},
        {"top league", 5, 6, nullptr, "SFCResultsPopup", false},
        {"pve challenge", 9, 5, challenge(1), "PVEChallengeResultsPopup", true},
        {"pvp challenge", 9, 5, challenge(2), "PVPChallengeResultsPopup", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto pvp = VyxCore::Data::JSONObject::FromText(R"({"pvp_data":{"level":)" +
                                                       std::to_string(c.arenaLevel) + R"(,"points":3}})");
        // The league is not an argument of LoadHistoryPopup but is taken from the arena state, so
        // the reply has to be applied before the popup is loaded.
        arena->OnAPIResponse(*pvp);
        ResultsPopup* popup = BattleResultsPopup::LoadHistoryPopup(battlebatches::Batch({0, 1}, c.battleType),
                                                                   icon, c.challenge.get());
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->gameObject().name(), c.popup);
        ASSERT_EQ(popup->Entries().size(), 5u);
        // The icon is passed in all five cases, yet rows show it for challenges alone. A row
        // without an icon view counts as not showing one, hence the null check before the view is
        // asked.
        for (ResultEntry* row : popup->Entries())
            EXPECT_EQ(row->_pointsIcon && row->_pointsIcon->gameObject().activeSelf(), c.rowsHaveIcon);
        engine::DestroyImmediate(&popup->gameObject());
    }
}

}  // namespace
}  // namespace resulttest
