// Leaving a battle: the screen it returns to (first match wins), the parameters handed over and
// when each is set, the follow-up suggestion's decision table, and the next battle of the same
// kind asked of the managers, with what a refusal or nothing to ask does.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "BoardLoopFixture.h"
#include "battle/CombatNeighbours.h"
#include "battle/LeaveNeighbours.h"
#include "engine/PlayerPrefs.h"
#include "net/GameServiceResponse.h"
#include "net/ServiceBasicData.h"
#include "records/ILimitedTimeEvents.h"
#include "records/ServiceCombatData.h"
#include "records/ServiceEventData.h"
#include "records/ServiceRewardData.h"
#include "state/ItemManager.h"
#include "ui/ScreenManager.h"

namespace boardtest {
namespace {

using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Params = std::map<std::string, std::string>;

// Answers whether a tutorial runs and nothing more; events offered to it are dropped.
class TutorialDouble : public ICombatTutorial {
  public:
    bool IsActive() const override { return active; }
    bool EventTriggered(std::string_view, std::optional<std::string>) override { return false; }
    bool active = false;
};

// Two answers matter here: whether the tutorial missions are running, which a test sets, and
// whether a mission is one of them. The other two are fixed at zero and null.
class MissionsDouble : public ICombatMissions {
  public:
    int LastMissionID() const override { return 0; }
    std::shared_ptr<const Quobbly::Data::Campaign> UnlockedMissionCampaign(int) const override {
        return nullptr;
    }
    bool TutorialMissionsActive() const override { return tutorialMissions; }
    // The range includes both ends, so mission 4 of the tests is a tutorial mission and mission 21
    // is not.
    bool IsTutorialMission(int missionID) const override { return missionID >= 1 && missionID <= 6; }
    bool tutorialMissions = false;
};

// A quest counts as active when its id is in the list, so a test opens or closes a suggestion by
// listing ids.
class QuestsDouble : public ILeaveQuests {
  public:
    bool IsAchievementActive(int questID) const override {
        return std::find(active.begin(), active.end(), questID) != active.end();
    }
    std::vector<int> active;
};

// Just the list of challenges can be filled; the remaining answers are the empty ones, so no
// announcement or mega quest has a say in these tests.
class EventsDouble : public ILimitedTimeEvents {
  public:
    std::vector<int> WatchedAnnouncements() const override { return {}; }
    void MarkAnnouncementWatched(int) override {}
    std::optional<int> ActiveEventForMegaQuest(int) const override { return std::nullopt; }
    int EventTimeLeft(int) const override { return 0; }
    std::vector<std::shared_ptr<const ServiceEventData>> GetChallenges() const override { return challenges; }
    std::vector<std::shared_ptr<const ServiceEventData>> challenges;
};

// Every next-battle request, as "<message> <arguments>", with the callback kept for the test to answer.
class NextBattlesDouble : public IArenaNextBattle,
                          public IChallengeNextBattle,
                          public IGuildWarNextBattle,
                          public IGuildSiegeNextBattle {
  public:
    // The four kinds of request are served by one object and end in the same list, so a test also
    // sees when a request of the wrong kind goes out.
    bool StartArenaBattle(NextBattleCallback callback) override {
        return Sent("startHuntingBattle", callback);
    }
    bool StartChallenge(int challengeID, int level, NextBattleCallback callback) override {
        return Sent("startChallenge " + std::to_string(challengeID) + " " + std::to_string(level), callback);
    }
    bool FightGuildWar(NextBattleCallback callback) override { return Sent("fightGuildWar", callback); }
    bool FightGuildSiege(int slotID, NextBattleCallback callback) override {
        return Sent("fightGuildSiege " + std::to_string(slotID), callback);
    }
    // The siege request takes its slot from here, which is why the test expects "fightGuildSiege
    // 3".
    int LastSlotID() const override { return 3; }

    // Plays the server's reply to the last request. A request must have been sent since the last
    // answer, as the callback is used up by it. The reply carries the message in both cases, so
    // result alone tells success from refusal.
    void Answer(bool result) {
        GameServiceResponse reply(VyxCore::Data::JSONObject::FromText(
            json{{"result", result}, {"result_message", {"Not now"}}}.dump(), false));
        // Moved out before the call, so that a callback which sends a further request can store
        // its own in pending without the two getting mixed up.
        NextBattleCallback callback = std::move(pending);
        callback(reply);
    }
    std::vector<std::string> sent;
    NextBattleCallback pending;

  private:
    // Reports the request as sent and keeps the callback without calling it, so the test decides
    // when the reply comes. A later request replaces the callback of an earlier one.
    bool Sent(const std::string& what, NextBattleCallback callback) {
        sent.push_back(what);
        pending = std::move(callback);
        return true;
    }
};

// The event and its challenge have separate ids. Requests name the challenge, while the stored
// level is looked up by the event, so the tests give them different numbers.
std::shared_ptr<const ServiceEventData> Challenge(int eventID, int challengeID, int level) {
    return std::make_shared<ServiceEventData>(VyxCore::Data::JSONObject::FromText(
        json{{"id", eventID}, {"type", 6}, {"challenge_data", {{"id", challengeID}, {"level", level}}}}
            .dump(),
        false));
}

// Works on a controller of its own, with no battle played. Battle gives it a finished record, User
// fills the player, and the doubles answer for tutorial, missions, quests and events; the screen
// chosen is then read from the controller or from the screen manager.
class BoardLeave : public BoardLoopTest {
  protected:
    void SetUp() override {
        BoardLoopTest::SetUp();
        screens = &managersObject->AddComponent<ScreenManager>();
        Managers::SetScreen(screens, screens->Watch());
        ICombatTutorial::SetCurrent(&tutorial, owner.Watch());
        ICombatMissions::SetCurrent(&missions, owner.Watch());
        ILeaveQuests::SetCurrent(&quests, owner.Watch());
        // Unlike the other three, this setter takes no lifetime, so ending owner does not cover it
        // and TearDown has to set it back to null itself.
        ILimitedTimeEvents::SetCurrent(&events);
        controller = &engine::GameObject::Create("Controller").AddComponent<BoardSceneController>();
    }
    void TearDown() override {
        ILimitedTimeEvents::SetCurrent(nullptr);
        owner.End();
        BoardLoopTest::TearDown();
    }
    // The controller's record: the board's usual one with the kind of battle and its outcome.
    void Battle(const json& kv, int enemy, bool won, const json& rewards = nullptr) {
        // The record is built anew and replaces the former one whole, so no field of one table row
        // carries over into the next.
        json record = Record({{"0", json::object()}});
        record["kv_store"] = kv;
        record["enemy_id"] = enemy;
        record["winner"] = won;
        // A null default leaves the rewards out of the record, which is how the rows without
        // rewards are made; an empty object would be something else.
        if (!rewards.is_null()) record["rewards"] = rewards;
        controller->_combatData =
            std::make_shared<ServiceCombatData>(VyxCore::Data::JSONObject::FromText(record.dump(), false));
    }
    void User(const json& fields) {
        json user = {{"user_id", 100001}};
        // The given fields are laid over the user id, so a test names just what it needs and may
        // even replace the id.
        user.update(fields);
        player->OnAPIResponse(*VyxCore::Data::JSONObject::FromText(json{{"user_data", user}}.dump(), false));
    }

    ScreenManager* screens = nullptr;
    BoardSceneController* controller = nullptr;
    TutorialDouble tutorial;
    MissionsDouble missions;
    QuestsDouble quests;
    EventsDouble events;
    engine::Lifetime owner;
};

TEST_F(BoardLeave, NextScreen_TheFirstMatchingRowWins_WithHomeForTheTutorials) {
    struct Case {
        const char* what;
        json kv;
        int enemy;
        bool tutorialActive;
        bool tutorialMissions;
        TScreen screen;
    };
    // Some rows fit more than one rule on purpose, to fix the order. Type 10 with challenge type 4
    // still goes to the guild war screen, the siege and the arena win over a running tutorial, and
    // a mission does not: it leads to the map unless a tutorial runs, the tutorial missions run or
    // the mission is one of them. Enemy 9 is a player, 0 none.
    const Case cases[] = {
        {"guild war against a player in an event",
         {{"battle_type", 10}, {"challenge_type", 4}},
         9,
         false,
         false,
         TScreen::GuildWar},
        {"siege while a tutorial runs", {{"battle_type", 11}}, 9, true, false, TScreen::GuildSiege},
        {"boss challenge",
         {{"battle_type", 9}, {"challenge_type", 4}, {"extra_battle_id", 71}},
         0,
         false,
         false,
         TScreen::FrippleBoss},
        {"event with the squad bonus",
         {{"battle_type", 9}, {"extra_battle_id", 71}, {"hero_squad_active", 1}},
         9,
         false,
         false,
         TScreen::HeroSquad},
        {"event without it", {{"battle_type", 9}, {"extra_battle_id", 71}}, 9, false, false, TScreen::Home},
        {"arena", {{"battle_type", 5}}, 9, true, true, TScreen::PvP},
        {"guild practice", {{"battle_type", 8}, {"guild_practice", 1}}, 9, false, false, TScreen::Home},
        {"practice outside the guild", {{"battle_type", 8}}, 9, false, false, TScreen::PvP},
        {"mission", {{"battle_type", 1}, {"extra_battle_id", 21}}, 0, false, false, TScreen::Map},
        {"mission while a tutorial runs",
         {{"battle_type", 1}, {"extra_battle_id", 21}},
         0,
         true,
         false,
         TScreen::Home},
        {"mission while the tutorial missions run",
         {{"battle_type", 1}, {"extra_battle_id", 21}},
         0,
         false,
         true,
         TScreen::Home},
        {"a tutorial mission", {{"battle_type", 1}, {"extra_battle_id", 4}}, 0, false, false, TScreen::Home},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tutorial.active = c.tutorialActive;
        missions.tutorialMissions = c.tutorialMissions;
        Battle(c.kv, c.enemy, true);
        const BoardSceneController::NextScreen next = controller->ChooseNextScreen();
        EXPECT_EQ(next.screen, c.screen);
        // The guild popup is expected for one row, found by its label. Changing the text of that
        // label means changing it here too.
        EXPECT_EQ(next.parameters->contains("SHOW_GUILD_POPUP"), std::string(c.what) == "guild practice");
    }
}

TEST_F(BoardLeave, NextScreen_ParametersComeWithTheirOwnConditions) {
    // The item names are loaded because the rewards in the record hold just ids and quantities.
    ItemManager& items = managersObject->AddComponent<ItemManager>();
    Managers::SetItems(&items, items.Watch());
    items.OnAPIResponse(*VyxCore::Data::JSONObject::FromText(
        R"({"item_data":[{"id":1001,"name":"Refill"},{"id":30007,"name":"Crate"},{"id":30002,"name":"Crate"}]})",
        false));
    // Level 12 falls under the rules for young players. With energy left and 10 coins neither the
    // arena nor the shop comes up, which leaves the upgrade for the winner and the deck for the
    // loser. Quest 116 is what lets the upgrade through.
    User({{"level", 12}, {"energy", 5}, {"max_energy", 30}, {"stamina", 0}, {"money", 10}});
    quests.active = {116};
    // 30150 is not in the item data and 1001 is no crate there. Of the two crates, 30007 comes
    // before 30002, so it is the one expected in SHOW_AD_CRATE.
    const json crates = json::array({{{"card", {{{"unit_id", 103}}}},
                                      {"item",
                                       {{{"id", 30150}, {"quantity", 1}},
                                        {{"id", 1001}, {"quantity", 1}},
                                        {{"id", 30007}, {"quantity", 1}},
                                        {{"id", 30002}, {"quantity", 1}}}}}});
    struct Case {
        const char* what;
        json kv;
        bool won;
        json rewards;
        Params expected;
    };
    // The whole map is compared, so a parameter too many fails as well as a missing one. The crate
    // and the mission id come with a defeat too, while COMBAT_WON does not. A challenge hands over
    // its id, or an empty text when the record has none.
    const Case cases[] = {
        {"won mission with a card and crates",
         {{"battle_type", 1}, {"extra_battle_id", 21}},
         true,
         crates,
         {{"POPUP_PROMPT", "UPGRADE_PROMPT"},
          {"COMBAT_WON", "won"},
          {"SHOW_AD_CRATE", "30007"},
          {"PARAM_MISSION_ID", "21"}}},
        {"lost mission",
         {{"battle_type", 1}, {"extra_battle_id", 21}},
         false,
         crates,
         {{"POPUP_PROMPT", "EDIT_DECK_PROMPT"}, {"SHOW_AD_CRATE", "30007"}, {"PARAM_MISSION_ID", "21"}}},
        {"won challenge without rewards",
         {{"battle_type", 9}, {"extra_battle_id", 71}},
         true,
         nullptr,
         {{"SHOW_CHALLENGES", "71"}}},
        {"challenge without its event", {{"battle_type", 9}}, true, nullptr, {{"SHOW_CHALLENGES", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Battle(c.kv, 0, c.won, c.rewards);
        EXPECT_EQ(*controller->ChooseNextScreen().parameters, c.expected);
    }
    // Suggested before in this run: no suggestion, so no victory either.
    player->SessionEventAdd("UPGRADE_PROMPT", 1);
    Battle({{"battle_type", 1}, {"extra_battle_id", 21}}, 0, true, crates);
    EXPECT_EQ(*controller->ChooseNextScreen().parameters,
              (Params{{"SHOW_AD_CRATE", "30007"}, {"PARAM_MISSION_ID", "21"}}));

    // The navigation carries them.
    controller->LoadNextScreenScene();
    EXPECT_EQ(screens->NextScreen(), TScreen::Map);
}

TEST_F(BoardLeave, Suggestion_TheDecisionTableByLevelOutcomeOpponentAndSurrender) {
    using Situation = BoardSceneController::SuggestionSituation;
    // The columns are positional, so three flags in a row, then three numbers, are easily swapped
    // when a row is added: won, pvp, surrendered, and energy, stamina, coins. No expected value
    // means that nothing is suggested.
    struct Case {
        const char* what;
        int level;
        bool won, pvp, surrendered;
        int energy, stamina, coins;
        bool research;
        bool card;
        std::vector<int> quests;
        std::vector<std::string> before;
        std::optional<std::string> expected;
    };
    // Quest 1001 opens the prompts that depend on a quest. In the rows below, 9 opens the arena
    // but not the shop, and 116 the upgrade but not the shop.
    const std::vector<int> all = {1001};
    const std::optional<std::string> none;
    // The first five rows follow one young winner down the list. With no energy it is the arena;
    // with 3 energy and 500 coins the shop; with 99 coins the upgrade, as a card was won; without
    // the card research; and without research nothing. For veterans some prompts return though
    // suggested before and with no quest active, as the deck after a defeat does. Surrendering
    // ends all suggestions at both levels.
    const Case cases[] = {
        {"young winner: the arena first",
         15,
         true,
         false,
         false,
         0,
         1,
         500,
         true,
         true,
         all,
         {},
         "ARENA_PROMPT"},
        {"young winner: the shop", 15, true, false, false, 3, 1, 500, true, true, all, {}, "SHOP_PROMPT"},
        {"young winner: coins short",
         15,
         true,
         false,
         false,
         3,
         1,
         99,
         true,
         true,
         all,
         {},
         "UPGRADE_PROMPT"},
        {"young winner: no card", 15, true, false, false, 3, 1, 99, true, false, all, {}, "RESEARCH_PROMPT"},
        {"young winner: nothing left", 15, true, false, false, 3, 1, 99, false, false, all, {}, none},
        {"young winner: arena quests only",
         15,
         true,
         false,
         false,
         0,
         1,
         500,
         true,
         true,
         {9},
         {},
         "ARENA_PROMPT"},
        {"young winner: no quest for the shop", 15, true, false, false, 3, 1, 500, true, true, {9}, {}, none},
        {"young winner: the deck quest enables the upgrade",
         15,
         true,
         false,
         false,
         3,
         1,
         500,
         true,
         true,
         {116},
         {},
         "UPGRADE_PROMPT"},
        {"young winner: shop suggested before",
         15,
         true,
         false,
         false,
         3,
         1,
         500,
         true,
         true,
         all,
         {"SHOP_PROMPT"},
         "UPGRADE_PROMPT"},
        {"young winner of the arena", 15, true, true, false, 0, 1, 500, true, true, all, {}, none},
        {"young loser", 15, false, false, false, 0, 1, 99, false, false, all, {}, "ARENA_PROMPT"},
        {"young loser: research before the arena",
         15,
         false,
         false,
         false,
         0,
         1,
         99,
         true,
         false,
         all,
         {},
         "RESEARCH_PROMPT"},
        {"young loser: the deck",
         15,
         false,
         false,
         false,
         3,
         1,
         99,
         false,
         false,
         all,
         {},
         "EDIT_DECK_PROMPT"},
        {"young loser: the deck suggested",
         15,
         false,
         false,
         false,
         3,
         1,
         99,
         false,
         false,
         all,
         {"EDIT_DECK_PROMPT"},
         none},
        {"young loser of the arena: no arena",
         15,
         false,
         true,
         false,
         0,
         1,
         99,
         false,
         false,
         all,
         {},
         "EDIT_DECK_PROMPT"},
        {"young loser who surrendered", 15, false, false, true, 3, 1, 500, true, false, all, {}, none},
        {"veteran winner", 25, true, false, false, 3, 1, 500, true, true, all, {}, "SHOP_PROMPT"},
        {"veteran winner of the arena",
         25,
         true,
         true,
         false,
         3,
         1,
         500,
         true,
         true,
         {},
         {"PVP_FIGHT_PROMPT"},
         "PVP_FIGHT_PROMPT"},
        {"veteran winner of the arena without stamina",
         25,
         true,
         true,
         false,
         3,
         0,
         500,
         true,
         true,
         all,
         {},
         none},
        {"veteran loser: shop", 25, false, false, false, 3, 1, 500, true, false, all, {}, "SHOP_PROMPT"},
        {"veteran loser: arena", 25, false, false, false, 0, 1, 99, false, false, all, {}, "ARENA_PROMPT"},
        {"veteran loser: always the deck",
         25,
         false,
         false,
         false,
         5,
         1,
         99,
         false,
         false,
         {},
         {"EDIT_DECK_PROMPT"},
         "EDIT_DECK_PROMPT"},
        {"veteran loser: arena suggested, so the deck",
         25,
         false,
         false,
         false,
         0,
         1,
         99,
         false,
         false,
         all,
         {"ARENA_PROMPT"},
         "EDIT_DECK_PROMPT"},
        {"veteran loser of the arena: the deck",
         25,
         false,
         true,
         false,
         0,
         1,
         99,
         false,
         false,
         all,
         {},
         "EDIT_DECK_PROMPT"},
        {"veteran loser of the arena: then the fight",
         25,
         false,
         true,
         false,
         0,
         1,
         99,
         false,
         false,
         {},
         {"PVP_FIGHT_PROMPT"},
         "PVP_FIGHT_PROMPT"},
        {"veteran loser of the arena without stamina",
         25,
         false,
         true,
         false,
         0,
         0,
         99,
         false,
         false,
         {},
         {},
         none},
        {"veteran who surrendered", 25, false, false, true, 0, 1, 500, true, false, all, {}, none},
        {"level 20 is a veteran", 20, true, true, false, 3, 2, 500, true, true, {}, {}, "PVP_FIGHT_PROMPT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Situation situation;
        situation.level = c.level;
        situation.energy = c.energy;
        situation.stamina = c.stamina;
        situation.coins = c.coins;
        // With the cheapest item at 100, the 99 coins of the table fall one short and 500 are
        // enough.
        situation.minimumItemCost = 100;
        situation.researchPossible = c.research;
        // The two lambdas hold the row by reference. That works because the situation is built
        // inside the loop and does not outlive the row.
        situation.questActive = [&c](int quest) {
            return std::find(c.quests.begin(), c.quests.end(), quest) != c.quests.end();
        };
        situation.suggestedBefore = [&c](const std::string& name) {
            return std::find(c.before.begin(), c.before.end(), name) != c.before.end();
        };
        ServiceRewardData reward;
        // Whether a card was won is all the table varies in the reward, so an empty unit record
        // will do.
        if (c.card) reward.Cards.push_back(std::make_shared<ServiceRewardUnitData>());
        // A static function that gets everything through its arguments: no player, record or
        // manager takes part, so a row alone decides the result.
        EXPECT_EQ(BoardSceneController::PostBattleSuggestion(c.won, reward, c.pvp, c.surrendered, situation),
                  c.expected);
    }
}

TEST_F(BoardLeave, ReloadBoard_AsksForTheNextBattleOfTheKind_AndARefusalOrNothingLeaves) {
    NextBattlesDouble next;
    // The same double is registered for all four kinds, under the lifetime that TearDown ends.
    IArenaNextBattle::SetCurrent(&next, owner.Watch());
    IChallengeNextBattle::SetCurrent(&next, owner.Watch());
    IGuildWarNextBattle::SetCurrent(&next, owner.Watch());
    IGuildSiegeNextBattle::SetCurrent(&next, owner.Watch());
    events.challenges = {Challenge(18, 71, 2), Challenge(19, 72, 5)};
    // The level the player chose is stored under the event's id, 19, not under the challenge's,
    // 72. It takes the place of the listed level 5, so the request reads "startChallenge 72 4".
    // Event 18 has no stored level and goes out at its own, 2.
    engine::PlayerPrefs::SetInt("ChallengeLevel_19", 4);
    struct Case {
        const char* what;
        json kv;
        int enemy;
        std::optional<bool> answer;  // none: nothing was sent
        std::vector<std::string> sent;
        TScreen screen;
    };
    // A granted request leads to the combat screen. A refused one leads to the screen that leaving
    // would have chosen, as in the table of NextScreen: PvP for the arena, home for a challenge.
    // Where nothing can be asked, the controller leaves at once, without waiting for a reply.
    const Case cases[] = {
        {"arena", {{"battle_type", 5}}, 9, true, {"startHuntingBattle"}, TScreen::Combat},
        {"arena refused", {{"battle_type", 5}}, 9, false, {"startHuntingBattle"}, TScreen::PvP},
        {"challenge at its own level",
         {{"battle_type", 9}, {"extra_battle_id", 71}},
         0,
         true,
         {"startChallenge 71 2"},
         TScreen::Combat},
        {"challenge at the chosen level",
         {{"battle_type", 9}, {"extra_battle_id", 72}},
         0,
         false,
         {"startChallenge 72 4"},
         TScreen::Home},
        {"a challenge no longer listed",
         {{"battle_type", 9}, {"extra_battle_id", 73}},
         0,
         std::nullopt,
         {},
         TScreen::Home},
        {"guild war", {{"battle_type", 10}}, 9, true, {"fightGuildWar"}, TScreen::Combat},
        {"guild war refused", {{"battle_type", 10}}, 9, false, {"fightGuildWar"}, TScreen::GuildWar},
        {"siege on the last slot",
         {{"battle_type", 11}},
         9,
         false,
         {"fightGuildSiege 3"},
         TScreen::GuildSiege},
        {"a mission has no next battle",
         {{"battle_type", 1}, {"extra_battle_id", 21}},
         0,
         std::nullopt,
         {},
         TScreen::Map},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The double is shared by the rows, so its list is emptied to show the requests of this
        // row alone.
        next.sent.clear();
        Battle(c.kv, c.enemy, true);
        controller->ReloadBoard();
        EXPECT_EQ(next.sent, c.sent);
        // Skipped when nothing was sent, since there is then no callback to call. The screen is
        // read after the answer, because a reply decides where a sent request leads.
        if (c.answer) next.Answer(*c.answer);
        EXPECT_EQ(screens->NextScreen(), c.screen);
    }
    // A vanished challenge is no next battle; the others are.
    Battle({{"battle_type", 9}, {"extra_battle_id", 73}}, 0, true);
    EXPECT_FALSE(controller->HasNextBattle());
    Battle({{"battle_type", 9}, {"extra_battle_id", 71}}, 0, true);
    EXPECT_TRUE(controller->HasNextBattle());
    Battle({{"battle_type", 11}}, 0, true);
    EXPECT_TRUE(controller->HasNextBattle());
    Battle({{"battle_type", 8}}, 9, true);
    EXPECT_FALSE(controller->HasNextBattle());
}

}  // namespace
}  // namespace boardtest
