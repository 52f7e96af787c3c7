// What the results read of the features a battle belongs to: whether another battle of the same
// kind can follow (challenge energy and stored level, guild war energy, the siege island's health
// and the attacks left), the coins-cap message over the reward popup, and the ad crate a batch of
// auto-battles offers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ResultPopupsFixture.h"
#include "battle/BattleResultsNeighbours.h"
#include "battle/BattleResultsPopup.h"
#include "battle/CombatManager.h"
#include "battle/RewardPopupNormalBattle.h"
#include "battle/VictoryPopup.h"
#include "engine/PlayerPrefs.h"
#include "guild/GuildSiegeManager.h"
#include "records/ServiceCombatData.h"
#include "records/ServiceItemData.h"
#include "state/ItemManager.h"
#include "state/PlayerManager.h"
#include "ui/MessagePopup.h"

namespace resulttest {
namespace {

// The siege manager with the island a siege fight would have remembered.
class AttackedSiege : public GuildSiegeManager {
  public:
    // The test picks the attacked island by setting slot. Until it does, the answer is 0, which
    // matches neither of the enemy slots 1 and 2 that the siege replies list.
    int LastSlotID() const override { return slot; }
    int slot = 0;
};

// Stands in for the crate offer: it notes the ID of a crate it is handed and shows no popup, so
// the prompt can run to its end without a player.
class CrateOffers : public IBattleAdCrates {
  public:
    // This is a plain function rather than a coroutine, so the ID is recorded at the call itself
    // and not when the returned routine is first run. A null crate is recorded as 0, which makes
    // such an offer fail the comparison with the expected list.
    engine::Routine OfferAdCrate(std::shared_ptr<const ServiceItemData> crate) override {
        offered.push_back(crate ? crate->ItemID : 0);
        return Nothing();
    }
    // The co_return makes this a coroutine with an empty body, a routine that ends as soon as it
    // runs.
    static engine::Routine Nothing() { co_return; }
    std::vector<int> offered;
};

// The tests put state into the managers by feeding them server replies, then ask the results code
// what it makes of that state.
class BattleResultsNextTest : public ResultPopupsTest {
  protected:
    // The message template is registered here because the coins-cap warning loads a MessagePopup.
    // The managers sit on one object that is kept over scene loads, and player, combat and items
    // are entered in Managers before Startup runs.
    void SetUp() override {
        ResultPopupsTest::SetUp();
        MessagePopup::RegisterTemplate();
        engine::GameObject& registry = engine::GameObject::Create("Player");
        engine::DontDestroyOnLoad(&registry);
        player = &registry.AddComponent<PlayerManager>();
        combat = &registry.AddComponent<CombatManager>();
        items = &registry.AddComponent<ItemManager>();
        siege = &registry.AddComponent<AttackedSiege>();
        Managers::SetPlayer(player, player->Watch());
        Managers::SetCombat(combat, combat->Watch());
        Managers::SetItems(items, items->Watch());
        player->Startup();
        siege->Startup();
    }

    // The reply must be valid JSON, as the parsed tree is dereferenced straight away.
    void Send(GameManager& manager, const std::string& reply) {
        manager.OnAPIResponse(*VyxCore::Data::JSONObject::FromText(reply, false));
    }
    // Equal numbers put the player at the cap: User(1000, 1000) is what makes the coins-cap
    // message due.
    void User(int coins, int cap) {
        Send(*player, R"({"user_data":{"id":5,"money":)" + std::to_string(coins) + R"(,"money_cap":)" +
                          std::to_string(cap) + "}}");
    }

    // The battle carries nothing but its type and event, so the answer rests on what the managers
    // hold at that moment. Send the replies before calling this.
    static bool Next(int type, std::optional<int> eventID = std::nullopt) {
        ServiceCombatData battle;
        battle.BattleType = type;
        battle.EventID = eventID;
        return RewardPopupNormalBattle::NextBattlePossible(battle);
    }

    template <class P>
    P* Visible() {
        // A popup in the list that is still opening or already closing has another State and is
        // passed over. The result is null when no popup of type P is fully shown.
        for (Popup* popup : popups->visiblePopups())
            if (auto* p = dynamic_cast<P*>(popup); p && p->State == Popup::TState::Visible) return p;
        return nullptr;
    }

    // The components belong to the registry object made in SetUp; these are plain pointers that
    // own nothing.
    PlayerManager* player = nullptr;
    CombatManager* combat = nullptr;
    ItemManager* items = nullptr;
    AttackedSiege* siege = nullptr;
};

// A challenge can be fought again when its event is still active, its energy covers the cost, and
// the stored level is either absent or the same as the event's level.
TEST_F(BattleResultsNextTest, NextBattle_ChallengeByItsEnergyAndStoredLevel) {
    struct Case {
        const char* what;
        int energy;
        int cost;
        int storedLevel;  // 0: never stored
        std::optional<int> battleEvent;
        bool next;
    };
    // The event is sent with level 3 throughout. Energy 2 against cost 2 is enough, 1 against 2 is
    // not. The last four cases have energy 5 for a cost of 2, so a refusal there can come only
    // from the level (4 against 3) or from the event (42, or none, while 41 is active).
    for (const Case c : {Case{"never stored, energy covers the cost", 2, 2, 0, 41, true},
                         Case{"never stored, energy short of the cost", 1, 2, 0, 41, false},
                         Case{"stored level equal to the challenge's", 5, 2, 3, 41, true},
                         Case{"stored level different from the challenge's", 5, 2, 4, 41, false},
                         Case{"the battle's event is no challenge any more", 5, 2, 0, 42, false},
                         Case{"a battle without an event", 5, 2, 0, std::nullopt, false}}) {
        SCOPED_TRACE(c.what);
        Send(*events,
             R"({"active_events":[{"id":41,"type":6,"end_time":99999999999,"challenge_data":{"id":41,)"
             R"("level":3,"energy":{"current_value":)" +
                 std::to_string(c.energy) + R"(,"max_value":5,"battle_cost":)" + std::to_string(c.cost) +
                 "}}}]}");
        // The preference outlives a case, so it is deleted first: the 4 stored by the fourth case
        // would otherwise still be there for the two after it. A storedLevel of 0 leaves the key
        // absent instead of storing a zero.
        engine::PlayerPrefs::DeleteKey("ChallengeLevel_41");
        if (c.storedLevel != 0) engine::PlayerPrefs::SetInt("ChallengeLevel_41", c.storedLevel);
        EXPECT_EQ(Next(ServiceCombatData::BATTLE_CHALLENGE, c.battleEvent), c.next);
    }
}

TEST_F(BattleResultsNextTest, NextBattle_GuildWarByItsEnergyAndSiegeByTheAttackedIsland) {
    // The reply names no battle cost, and one unit of energy is enough.
    for (const int energy : {0, 1}) {
        SCOPED_TRACE(energy);
        Send(
            *wars,
            R"({"guild_war_active":true,"guild_war_event_data":{"id":30,"type":8,"energy":{"current_value":)" +
                std::to_string(energy) + "}}}");
        EXPECT_EQ(Next(ServiceCombatData::BATTLE_GUILD_WAR), energy > 0);
    }

    // The siege is asked about with nothing known, then with the event alone, then with both event
    // and status. The first two must answer no without needing the missing data.
    EXPECT_FALSE(Next(ServiceCombatData::BATTLE_GUILD_SIEGE)) << "no siege event, no status";
    Send(*events, R"({"active_events":[{"id":60,"type":9,"end_time":99999999999}]})");
    // With the event known to have arrived, the refusal on the next line can be put down to the
    // missing status.
    ASSERT_NE(siege->SiegeEvent(), nullptr);
    EXPECT_FALSE(Next(ServiceCombatData::BATTLE_GUILD_SIEGE)) << "no status yet";
    struct Case {
        const char* what;
        int attacks;
        int health;
        int attackedSlot;
        bool next;
    };
    // Each refusal breaks one condition and keeps the others: health 0 with 3 attacks left, 0
    // attacks with health 12, and slot 7, which is not among the enemy's slots 1 and 2.
    for (const Case c : {Case{"attacks left, the island stands", 1, 12, 2, true},
                         Case{"the island destroyed, attacks left", 3, 0, 2, false},
                         Case{"no attacks left", 0, 12, 2, false},
                         Case{"the attacked island is not the enemy's", 1, 12, 7, false}}) {
        SCOPED_TRACE(c.what);
        // Slot 1 stands at 50 health in all the cases. A check that accepted any standing island,
        // not just the attacked one, would wrongly allow a battle when slot 2 is at 0.
        Send(*siege, R"({"guild_siege_status":{"num_attacks":)" + std::to_string(c.attacks) +
                         R"(,"enemy_locations":[{"slot_id":1,"hp":50},{"slot_id":2,"hp":)" +
                         std::to_string(c.health) + "}]}}");
        siege->slot = c.attackedSlot;
        EXPECT_EQ(Next(ServiceCombatData::BATTLE_GUILD_SIEGE), c.next);
    }
    // A reply ending the status leaves no next battle.
    Send(*siege, R"({"guild_siege_status":null})");
    EXPECT_EQ(siege->SiegeStatus(), nullptr);
    // The last case left slot 7, which is refused anyway. Slot 2 was accepted in the first case,
    // so the refusal now comes from the ended status.
    siege->slot = 2;
    EXPECT_FALSE(Next(ServiceCombatData::BATTLE_GUILD_SIEGE));
}

TEST_F(BattleResultsNextTest, Show_TheCapMessageShowsOverTheRewardsAndTheFlowWaitsForIt) {
    VictoryPopup::RegisterTemplate();
    RewardPopupNormalBattle::RegisterTemplate();
    // The coins equal the cap, which is the condition for the warning.
    User(1000, 1000);
    auto battle = std::make_shared<ServiceCombatData>();
    battle->IsWinner = true;
    battle->BattleType = ServiceCombatData::BATTLE_MISSION;
    // The 50 coins give the flow something to present; HasRewards is set together with the list,
    // as the record keeps the two apart.
    auto reward = std::make_shared<ServiceRewardData>();
    reward->SoftCurrency = 50;
    battle->HasRewards = true;
    battle->Rewards.push_back(reward);
    engine::Task<PostBattleAction> shown = BattleResultsPopup::Show(battle);
    ASSERT_TRUE(StepUntil([&] { return Visible<RewardPopupNormalBattle>() != nullptr; }));
    // The handle is kept because Visible cannot find the popup while the message has its place. It
    // also tells later whether the popup outlived the message.
    engine::Handle<RewardPopupNormalBattle> rewards(Visible<RewardPopupNormalBattle>());

    // The message takes the reward popup's place and stays its 4 seconds; the flow waits on it.
    ASSERT_TRUE(StepUntil([&] { return Visible<MessagePopup>() != nullptr; }));
    // The time is taken when the message is first seen fully shown. The check just past 3 seconds
    // therefore falls inside its 4 seconds.
    const double messageUp = engine::Time::time();
    EXPECT_EQ(Visible<RewardPopupNormalBattle>(), nullptr);
    // The event is recorded when the message is over, not when it appears, so it is absent here
    // and again after 3 seconds.
    EXPECT_FALSE(player->SessionEventExists("COINS_CAP_WARNING"));
    ASSERT_TRUE(StepUntil([&] { return engine::Time::time() - messageUp > 3.0; }));
    EXPECT_NE(Visible<MessagePopup>(), nullptr);
    EXPECT_FALSE(player->SessionEventExists("COINS_CAP_WARNING"));

    // Then the reward popup comes back for the choice, the warning done.
    ASSERT_TRUE(StepUntil([&] { return Visible<RewardPopupNormalBattle>() != nullptr; }, 300));
    EXPECT_EQ(Visible<MessagePopup>(), nullptr);
    EXPECT_TRUE(player->SessionEventExists("COINS_CAP_WARNING"));
    // The popup that comes back must be the very one hidden before, still alive, and not a second
    // one loaded in its place.
    ASSERT_TRUE(rewards);
    EXPECT_EQ(Visible<RewardPopupNormalBattle>(), rewards.get());
    // Showing the rewards again does not end the flow. It waits for the choice, which OnContinue
    // makes here as the exit button would.
    EXPECT_FALSE(shown.IsDone());
    rewards->OnContinue();
    ASSERT_TRUE(StepUntil([&] { return shown.IsDone(); }));
    EXPECT_EQ(shown.Result(), PostBattleAction::Exit);
    EXPECT_EQ(Visible<MessagePopup>(), nullptr) << "shown once in the run";
}

// Battles are walked in list order, and so are the items within them; the walk stops at the first
// crate found.
TEST_F(BattleResultsNextTest, PromptAdCrate_OffersTheFirstCrateOfTheBatchOnly) {
    CrateOffers crates;
    IBattleAdCrates::SetCurrent(&crates, owner.Watch());
    // Item 500 is known but is no crate, while 30150 is left out so that the item manager has no
    // record of it.
    Send(*items, R"({"item_data":[{"id":30001},{"id":30002},{"id":500}]})");
    // Builds a won-items record: one reward holding one of each given item, in the given order,
    // since that order decides which crate is offered.
    const auto battle = [](std::vector<int> itemIDs) {
        auto record = std::make_shared<ServiceCombatData>();
        auto reward = std::make_shared<ServiceRewardData>();
        for (const int id : itemIDs) {
            ServiceUserItemData item;
            item.ItemID = id;
            item.Number = 1;
            reward->Items.push_back(item);
        }
        record->HasRewards = true;
        record->Rewards.push_back(reward);
        return std::shared_ptr<const ServiceCombatData>(record);
    };
    struct Case {
        const char* what;
        std::vector<std::shared_ptr<const ServiceCombatData>> batch;
        std::vector<int> offered;
    };
    const auto noRewards = std::make_shared<const ServiceCombatData>();
    // In the first case the battle without rewards and item 500 are passed over and 30002 is
    // offered; 30001 is a crate too, but it comes in a later battle. In the second, 30150 has no
    // record, so the search goes on to 30001.
    for (const Case& c : {Case{"two crates: the first in list order",
                               {noRewards, battle({500, 30002}), battle({30001})},
                               {30002}},
                          Case{"an unknown id is skipped", {battle({30150, 30001})}, {30001}},
                          Case{"no crate", {battle({500}), noRewards}, {}}}) {
        SCOPED_TRACE(c.what);
        // The recorder is shared by the cases, so the offers of the case before must go first.
        crates.offered.clear();
        engine::RoutineHandle prompt =
            popups->StartCoroutine(BattleResultsPopup::PromptAdCrate(c.batch), false);
        // The offers are compared once the prompt has ended, so a second offer made late would
        // show up as well.
        ASSERT_TRUE(StepUntil([&] { return !prompt.IsRunning(); }));
        EXPECT_EQ(crates.offered, c.offered);
    }
}

}  // namespace
}  // namespace resulttest
