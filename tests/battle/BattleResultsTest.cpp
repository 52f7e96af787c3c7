// The results flow after a battle on the board: the victory or defeat popup, the reward popup with
// its choice, the coins-cap warning, the wins counter, and the flow answering Exit on an error.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ResultPopupsFixture.h"
#include "battle/BattleResultsPopup.h"
#include "battle/CombatManager.h"
#include "battle/DefeatPopup.h"
#include "battle/RewardPopupNormalBattle.h"
#include "battle/VictoryPopup.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/UiSpriteView.h"
#include "records/ServiceCombatData.h"
#include "state/PlayerManager.h"
#include "ui/MessagePopup.h"

namespace resulttest {
namespace {

// The default music's starts since the time.
std::size_t MusicPlaysSince(double since) {
    // An event counts when it is a Play whose source name contains "Music" and whose clip name
    // contains "main_theme". The 1e-9 lets a start stamped with the very time given count in spite
    // of rounding.
    std::size_t plays = 0;
    for (const engine::AudioEvent& e : engine::AudioRecord::Events())
        if (e.kind == engine::AudioEvent::Kind::Play && e.time >= since - 1e-9 &&
            e.source.find("Music") != std::string::npos && e.clip.find("main_theme") != std::string::npos)
            ++plays;
    return plays;
}

// Records each trigger with its value.
class TriggerRecorder : public ICombatTutorial {
  public:
    // Inactive, and answering false to each trigger, the recorder only listens.
    bool IsActive() const override { return false; }
    bool EventTriggered(std::string_view eventName, std::optional<std::string> value) override {
        heard.push_back(std::string(eventName) + "=" + value.value_or("<none>"));
        return false;
    }
    std::vector<std::string> heard;
};

// Runs the whole flow on real popups: a test registers the templates it needs, starts Show, steps
// frames until a popup is up, and presses its button by calling the handler.
class BattleResultsTest : public ResultPopupsTest {
  protected:
    // Victory, defeat and reward templates are left to the tests, because one of them needs the
    // load to fail. The message template is registered for all.
    void SetUp() override {
        ResultPopupsTest::SetUp();
        MessagePopup::RegisterTemplate();
        engine::GameObject& registry = engine::GameObject::Create("Player");
        engine::DontDestroyOnLoad(&registry);
        player = &registry.AddComponent<PlayerManager>();
        combat = &registry.AddComponent<CombatManager>();
        Managers::SetPlayer(player, player->Watch());
        Managers::SetCombat(combat, combat->Watch());
        player->Startup();
        ICombatTutorial::SetCurrent(&triggers, owner.Watch());
        // With 100 coins of 1000 the player starts below the cap, so no warning comes up unless a
        // test raises the coins first.
        User(100, 1000, 0);
    }

    // The numbers go in as a server reply through the player manager, so a later call replaces the
    // earlier values in the middle of a test.
    void User(int coins, int cap, int stamina) {
        auto tree = VyxCore::Data::JSONObject::FromText(
            R"({"user_data":{"id":5,"money":)" + std::to_string(coins) + R"(,"money_cap":)" +
                std::to_string(cap) + R"(,"stamina":)" + std::to_string(stamina) + "}}",
            false);
        player->OnAPIResponse(*tree);
    }

    // Makes a mission battle. With coins above 0 it has one reward holding them; with 0 the reward
    // list stays empty, and a test may add its own.
    static std::shared_ptr<ServiceCombatData> Battle(bool won, int coins, std::optional<int> mission = std::nullopt) {
        auto battle = std::make_shared<ServiceCombatData>();
        battle->IsWinner = won;
        battle->MissionID = mission;
        battle->BattleType = ServiceCombatData::BATTLE_MISSION;
        if (coins > 0) {
            auto reward = std::make_shared<ServiceRewardData>();
            reward->SoftCurrency = coins;
            battle->HasRewards = true;
            battle->Rewards.push_back(reward);
        }
        return battle;
    }

    template <class P>
    P* Visible() {
        // A popup that is listed but still opening or closing does not count as visible, so
        // waiting on this means waiting until the opening is over.
        for (Popup* popup : popups->visiblePopups())
            if (auto* p = dynamic_cast<P*>(popup); p && p->State == Popup::TState::Visible) return p;
        return nullptr;
    }

    PlayerManager* player = nullptr;
    CombatManager* combat = nullptr;
    TriggerRecorder triggers;
};

// Follows a won battle with nothing to present: trigger, victory popup, music, Exit, and one more
// win counted.
TEST_F(BattleResultsTest, Show_WonWithoutRewardsShowsTheVictoryThenAnswersExitWithTheDefaultMusic) {
    VictoryPopup::RegisterTemplate();
    // The reward popup could be loaded here. Its absence later thus means the flow chose not to
    // show it.
    RewardPopupNormalBattle::RegisterTemplate();
    // The counter starts at 2 and must read 3 at the end.
    engine::PlayerPrefs::SetInt("review_wins", 2);
    // Combat music plays first, so the start of the default music is a change the flow itself has
    // to make.
    audio->PlayCombatMusic();
    engine::Task<PostBattleAction> shown = BattleResultsPopup::Show(Battle(true, 0, 7));
    ASSERT_TRUE(StepUntil([&] { return Visible<VictoryPopup>() != nullptr; }));
    // The trigger has already fired by the time the victory is fully shown, and its value is the
    // battle's mission ID, 7.
    EXPECT_EQ(triggers.heard, std::vector<std::string>{"combatComplete=7"});
    // Starts of the default music before this moment are not counted; after it there must be
    // exactly one.
    const double victoryUp = engine::Time::time();
    ASSERT_TRUE(StepUntil([&] { return shown.IsDone(); }));
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_EQ(shown.Result(), PostBattleAction::Exit);
    EXPECT_EQ(Visible<RewardPopupNormalBattle>(), nullptr);
    // The music loads before it plays.
    EXPECT_TRUE(StepUntil([&] { return MusicPlaysSince(victoryUp) == 1u; }, 60));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("review_wins"), 3);
}

// The wins counter goes from 4 straight to 0, not down by one. This battle has no mission ID, and
// no trigger is heard.
TEST_F(BattleResultsTest, Show_LostShowsTheDefeatAndResetsTheWins) {
    DefeatPopup::RegisterTemplate();
    engine::PlayerPrefs::SetInt("review_wins", 4);
    engine::Task<PostBattleAction> shown = BattleResultsPopup::Show(Battle(false, 0));
    ASSERT_TRUE(StepUntil([&] { return Visible<DefeatPopup>() != nullptr; }));
    EXPECT_TRUE(triggers.heard.empty());
    ASSERT_TRUE(StepUntil([&] { return shown.IsDone(); }));
    EXPECT_EQ(shown.Result(), PostBattleAction::Exit);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("review_wins"), 0);
}

TEST_F(BattleResultsTest, Show_RewardsThenTheCapWarningBeforeTheChoiceAndNotAgain) {
    VictoryPopup::RegisterTemplate();
    RewardPopupNormalBattle::RegisterTemplate();
    User(1000, 1000, 0);
    engine::Task<PostBattleAction> shown = BattleResultsPopup::Show(Battle(true, 50));
    ASSERT_TRUE(StepUntil([&] { return Visible<RewardPopupNormalBattle>() != nullptr; }));
    // The pointer is kept to compare later: after the warning the same popup must be back, not a
    // new one.
    RewardPopupNormalBattle* rewards = Visible<RewardPopupNormalBattle>();
    EXPECT_EQ(Visible<VictoryPopup>(), nullptr);
    // The single reward of 50 coins gives a single tile.
    ASSERT_EQ(rewards->Tiles().size(), 1u);
    EXPECT_EQ(rewards->Tiles()[0].kind, RewardPopup::TileKind::Coins);
    // The warning comes after the reveal and before the player chooses.
    ASSERT_TRUE(StepUntil([&] { return player->SessionEventExists("COINS_CAP_WARNING"); }));
    EXPECT_FALSE(shown.IsDone());
    ASSERT_TRUE(StepUntil([&] { return Visible<RewardPopupNormalBattle>() == rewards; }));
    // A mission battle offers no next battle, whatever the stamina, so the exit button is there
    // and the next-battle container stays hidden.
    EXPECT_TRUE(rewards->_exitButton->activeSelf());
    EXPECT_FALSE(rewards->_nextBattleContainer->activeSelf());
    rewards->OnContinue();
    ASSERT_TRUE(StepUntil([&] { return shown.IsDone(); }));
    EXPECT_EQ(shown.Result(), PostBattleAction::Exit);
    EXPECT_EQ(Visible<MessagePopup>(), nullptr);
}

// A reward without coins must still bring up the reward popup, here after a lost battle.
TEST_F(BattleResultsTest, Show_EnergyOrFoilsAloneArePresented) {
    DefeatPopup::RegisterTemplate();
    RewardPopupNormalBattle::RegisterTemplate();
    for (const bool foil : {false, true}) {
        SCOPED_TRACE(foil ? "foil" : "energy");
        // Battle is called with 0 coins, so the reward added below is the only one and holds
        // nothing but energy or a foil.
        auto battle = Battle(false, 0);
        auto reward = std::make_shared<ServiceRewardData>();
        if (foil) {
            auto unit = std::make_shared<ServiceRewardUnitData>();
            unit->ID = 101;
            reward->Foils.push_back(unit);
        } else {
            reward->Energy = 3;
        }
        battle->HasRewards = true;
        battle->Rewards.push_back(reward);
        engine::Task<PostBattleAction> shown = BattleResultsPopup::Show(battle);
        // The wait also ends when the flow finishes without the popup. A reward that is not
        // presented then fails at the null check below instead of running out the wait.
        ASSERT_TRUE(StepUntil([&] { return Visible<RewardPopupNormalBattle>() != nullptr || shown.IsDone(); }));
        RewardPopupNormalBattle* rewards = Visible<RewardPopupNormalBattle>();
        ASSERT_NE(rewards, nullptr);
        // The exit button becomes active when the reveal is over, so the choice is made after it.
        ASSERT_TRUE(StepUntil([&] { return rewards->_exitButton->activeSelf(); }));
        rewards->OnContinue();
        // The flow must end before the next round starts, or two flows would share the popup
        // manager.
        ASSERT_TRUE(StepUntil([&] { return shown.IsDone(); }));
        EXPECT_EQ(shown.Result(), PostBattleAction::Exit);
    }
}

TEST_F(BattleResultsTest, Show_TheRewardsLieOnAPanelOverTheBoard) {
    VictoryPopup::RegisterTemplate();
    RewardPopupNormalBattle::RegisterTemplate();
    auto battle = Battle(true, 250);
    // Rewards[0] exists because Battle was given coins. With XP and salvage points added, the
    // reward has three parts and so three tiles.
    battle->Rewards[0]->XP = 40;
    battle->Rewards[0]->SalvagePoints = 20;
    engine::Task<PostBattleAction> shown = BattleResultsPopup::Show(battle);
    ASSERT_TRUE(StepUntil([&] { return Visible<RewardPopupNormalBattle>() != nullptr; }));
    RewardPopupNormalBattle* rewards = Visible<RewardPopupNormalBattle>();
    // The tiles move while they are revealed. Their places are measured once the exit button shows
    // that they have come to rest.
    ASSERT_TRUE(StepUntil([&] { return rewards->_exitButton->activeSelf(); }));
    // The tiles dropped before the centred one stand off to the sides, where the board's leaders
    // stand: a panel behind the tiles covers the board there.
    const engine::GameObject* backdrop = rewards->gameObject().Find("Backdrop");
    ASSERT_NE(backdrop, nullptr);
    const auto* panel = backdrop->GetComponent<engine::SpriteView>();
    ASSERT_NE(panel, nullptr);
    // The distance is taken from the popup's middle and must stay more than one unit inside the
    // panel's edge. On a panel 10 wide, half is 5, so a tile's centre must be less than 4 away.
    const float centre = rewards->transform().position().x;
    const float halfWidth = panel->size().x / 2;
    ASSERT_EQ(rewards->Items().size(), 3u);
    for (const auto& item : rewards->Items()) {
        ASSERT_TRUE(item);
        SCOPED_TRACE(item->name());
        EXPECT_LT(std::abs(item->transform().position().x - centre), halfWidth - 1) << "the tile stands on the panel";
        // A smaller z is nearer to the viewer, so the tiles must have a lower one than the panel.
        EXPECT_LT(item->transform().position().z, backdrop->transform().position().z) << "in front of the panel";
    }
    rewards->OnContinue();
    ASSERT_TRUE(StepUntil([&] { return shown.IsDone(); }));
}

TEST_F(BattleResultsTest, Show_AnErrorIsLoggedAndAnswersExit) {
    // No victory popup can be loaded.
    engine::Task<PostBattleAction> shown = BattleResultsPopup::Show(Battle(true, 50));
    ASSERT_TRUE(StepUntil([&] { return shown.IsDone(); }));
    // The error stays inside Show: the task ends as completed, so a caller waiting on it gets Exit
    // and no exception.
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_EQ(shown.Result(), PostBattleAction::Exit);
    EXPECT_TRUE(log.Contains("BattleResultsPopup | Show |"));
}

// The three cases form one sequence and depend on their order. 999 is under the cap and must not
// use up the single showing; the first 1000 shows the message; the second finds it already shown.
TEST_F(BattleResultsTest, CoinsCapWarning_AtTheCapOnlyOncePerRun) {
    struct Case {
        int coins;
        bool shows;
    };
    for (const Case c : {Case{999, false}, Case{1000, true}, Case{1000, false}}) {
        SCOPED_TRACE(c.coins);
        User(c.coins, 1000, 0);
        engine::Task<void> warning = BattleResultsPopup::ShowCoinsCapWarning();
        // The message may need some frames to open, so an unfinished task counts as showing too.
        // Where nothing is due, the task must be done at once, before a single frame is stepped.
        EXPECT_EQ(Visible<MessagePopup>() != nullptr || !warning.IsDone(), c.shows);
        // Hiding the message spares waiting out its time. If it is not fully shown yet, the wait
        // below lets it run its course.
        if (MessagePopup* message = Visible<MessagePopup>()) message->Hide();
        ASSERT_TRUE(StepUntil([&] { return warning.IsDone(); }));
    }
}

TEST_F(BattleResultsTest, NextBattle_ByBattleType) {
    struct Case {
        int type;
        int stamina;
        bool next;
    };
    // Hunting needs at least one stamina: 0 refuses, 1 allows. A mission is refused even with 5,
    // so its answer does not come from stamina.
    for (const Case c : {Case{ServiceCombatData::BATTLE_HUNTING, 0, false},
                         Case{ServiceCombatData::BATTLE_HUNTING, 1, true},
                         Case{ServiceCombatData::BATTLE_MISSION, 5, false}}) {
        SCOPED_TRACE(::testing::Message() << c.type << " stamina " << c.stamina);
        // Stamina is read from the player manager, not from the battle, so it has to be sent
        // before the question.
        User(0, 1000, c.stamina);
        ServiceCombatData battle;
        battle.BattleType = c.type;
        EXPECT_EQ(RewardPopupNormalBattle::NextBattlePossible(battle), c.next);
    }
}

// The popup's task can end in three ways, and hiding it from outside must end it as well, or the
// flow would wait forever.
TEST_F(BattleResultsTest, WaitForResult_TheButtonTakenOrExitWithAnAssertionWhenHiddenOtherwise) {
    RewardPopupNormalBattle::RegisterTemplate();
    struct Case {
        const char* way;
        PostBattleAction result;
        bool asserted;
    };
    // Hiding gives the same Exit as the exit button. The two are told apart only by the logged
    // assertion.
    for (const Case c : {Case{"next", PostBattleAction::NextBattle, false}, Case{"exit", PostBattleAction::Exit, false},
                         Case{"hide", PostBattleAction::Exit, true}}) {
        SCOPED_TRACE(c.way);
        // Log lines of the previous way would otherwise count for this one.
        log.Clear();
        RewardPopupNormalBattle* popup = popups->Load<RewardPopupNormalBattle>();
        ASSERT_NE(popup, nullptr);
        auto reward = std::make_shared<ServiceRewardData>();
        reward->SoftCurrency = 5;
        popup->Init(reward);
        // The wait starts before the popup is shown, so it is already listening when the button is
        // pressed.
        engine::Task<PostBattleAction> result = popup->WaitForResult();
        ASSERT_TRUE(ShowAndSettle(*popup));
        // As a std::string the comparisons below compare the text; on the const char* they would
        // compare addresses.
        const std::string way = c.way;
        if (way == "next") popup->OnNextBattleClicked();
        if (way == "exit") popup->OnContinue();
        if (way == "hide") popup->Hide();
        ASSERT_TRUE(StepUntil([&] { return result.IsDone(); }));
        EXPECT_EQ(result.Result(), c.result);
        EXPECT_EQ(log.Contains("Closed RewardPopupNormalBattle without clicking dismiss or next battle button"),
                  c.asserted);
    }
}

}  // namespace
}  // namespace resulttest
