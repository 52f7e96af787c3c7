/*
 * Checks how the item manager presents reward choices and the rewards of a used item, and which
 * requests it sends. The neighbours object takes the place of the screens: it records what would
 * be shown and supplies the home, popup and hide signals that the manager waits for or reacts to.
 * The display tests dispatch replies or build them by hand, so their order is fixed. The last two
 * tests go through the fixture server, and must run frames until the callbacks or the task finish
 * before reading results.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ComboItemFixture.h"
#include "engine/Routine.h"
#include "responses/CardResponses.h"

namespace comboitemtest {
namespace {

// Runs the item manager's routines on an object of the test.
class RoutineHost : public engine::Component {};

class ItemRewards : public ComboItemFixture {
  protected:
    // Builds the tree a typed reply is made from, so a test can hand a reply to the manager
    // without a request.
    static VyxCore::Data::JSONObjectPtr Tree(const std::string& json) {
        return VyxCore::Data::JSONObject::FromText(nlohmann::json::parse(json).dump(), false);
    }
    // Choice(7) gives type 7 with a reroll cost of 20 and two options.
    static std::string Choice(int type) {
        return R"({"type": )" + std::to_string(type) +
               R"(, "reroll_hc_cost": 20, "options": [{"id": 1}, {"id": 2}]})";
    }
};

// Of types 3 and 4, just 3 is shown, and just when on the home screen.
TEST_F(ItemRewards, ActiveChoices_ShowTheFirstAtOnceOnlyOutsideTheStartScreens) {
    struct Case {
        bool onHome;
        const char* choices;
        std::vector<int> shown;
    } cases[] = {
        {true, "[]", {}},
        {false, "[{\"type\": 3}, {\"type\": 4}]", {}},
        {true, "[{\"type\": 3}, {\"type\": 4}]", {3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.onHome ? "home: " : "intro: ") + c.choices);
        // The recorder adds to its list, so it is emptied before each dispatch.
        neighbours.shownChoices.clear();
        // Must be set before the dispatch, because the manager decides whether to show while it
        // handles the reply.
        neighbours.onHome = c.onHome;
        Dispatch(std::string(R"({"active_choices": )") + c.choices + "}");
        EXPECT_EQ(neighbours.shownChoices, c.shown);
    }
    // The last case has shown type 3, yet both choices are held: showing one does not take it off
    // the list.
    EXPECT_EQ(Items().ActiveChoices().size(), 2u) << "held on every screen";
}

// The routine runs as far as its first wait inside StartCoroutine, so what it shows can be checked
// before any frame is stepped.
TEST_F(ItemRewards, ShowRewardChoices_ShowsTheFirstThenWaitsWhileAPopupIsOpen) {
    RoutineHost& host = engine::GameObject::Create("Host").AddComponent<RoutineHost>();
    // Nothing pending: done at once, nothing shown.
    engine::RoutineHandle none = host.StartCoroutine(Items().ShowRewardChoices());
    EXPECT_TRUE(!none.IsRunning());
    EXPECT_TRUE(neighbours.shownChoices.empty());

    // Away from the home screen the dispatch itself shows nothing, so the 7 recorded below comes
    // from the routine.
    neighbours.onHome = false;
    Dispatch(R"({"active_choices": [)" + Choice(7) + "," + Choice(8) + "]}");
    // Opened before the routine starts, so that it has something to wait for.
    neighbours.popupOpen = true;
    engine::RoutineHandle routine = host.StartCoroutine(Items().ShowRewardChoices());
    EXPECT_EQ(neighbours.shownChoices, (std::vector<int>{7}));
    StepFrames(5);
    EXPECT_TRUE(routine.IsRunning()) << "the popup is still open";
    neighbours.popupOpen = false;
    // One frame is enough for the routine to see that the popup has closed.
    Step();
    EXPECT_FALSE(routine.IsRunning());
}

// The sound falls back to the crate sound when the catalogue has no open effect, an empty sound or
// no such item, as with 99. A crafted title needs the stone flag as well as the reward: 13 and 17
// both give a rarity 4 card, but 17 is no stone item and gets no title. Rarity 2 has none either.
TEST_F(ItemRewards, UsedItem_PresentsItsRewardsWithTheItemsSoundAndTitle) {
    Dispatch(R"({"item_data": [
        {"id": 10, "open_effect": {"prefab": "Crate", "open_sound": "UI/gold_open"}},
        {"id": 11, "open_effect": {"prefab": "Crate", "open_sound": ""}},
        {"id": 12},
        {"id": 13, "stone_item": 1, "give_card": [{"rarity": 4}]},
        {"id": 14, "stone_item": 1, "give_card": [{"rarity": 3}]},
        {"id": 15, "stone_item": 1, "give_card": [{"rarity": 2}]},
        {"id": 16, "stone_item": 1, "give_mythic_fragment": [{"fragment_id": "random"}]},
        {"id": 17, "give_card": [{"rarity": 4}]}]})");
    struct Case {
        int item;
        const char* sound;
        const char* title;
        bool effect;
    } cases[] = {
        {10, "UI/gold_open", "", true},
        {11, "UI/quobbly_crate_open", "", true},
        {12, "UI/quobbly_crate_open", "", false},
        {13, "UI/quobbly_crate_open", "Crafted a Legendary Card!", false},
        {14, "UI/quobbly_crate_open", "Crafted an Epic Card!", false},
        {15, "UI/quobbly_crate_open", "", false},
        {16, "UI/quobbly_crate_open", "Gained Mythic Fragments!", false},
        {17, "UI/quobbly_crate_open", "", false},
        {99, "UI/quobbly_crate_open", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        neighbours.shownRewards.clear();
        // The reply names the item but carries no sound, title or effect; the manager has to look
        // those up in the catalogue.
        UseItemResponse reply(Tree(R"({"result": true, "request": {"item_id": )" + std::to_string(c.item) +
                                   R"(}, "rewards": {"hc": 5}})"));
        int callbacks = 0;
        bool hidden = false;
        // The two callbacks run at different times: the first within this call, the second once
        // the rewards are hidden.
        Items().OnUseItem(
            reply, [&callbacks](UseItemResponse&) { ++callbacks; }, [&hidden] { hidden = true; });
        // Stops the test here if nothing was recorded, since the lines below index the first
        // entry.
        ASSERT_EQ(neighbours.shownRewards.size(), 1u);
        EXPECT_EQ(neighbours.shownRewards[0].sound, c.sound);
        EXPECT_EQ(neighbours.shownRewards[0].title, c.title);
        EXPECT_EQ(neighbours.shownRewards[0].reward->OpenEffect != nullptr, c.effect);
        EXPECT_EQ(callbacks, 1) << "called while the rewards show";
        EXPECT_FALSE(hidden);
        // Plays the part of the player closing the rewards, by calling the function the manager
        // handed over.
        neighbours.rewardHidden();
        EXPECT_TRUE(hidden);
    }
}

// The refused reply still lists hard currency, so it is the false result that keeps the rewards
// from showing. The recorder is not cleared between cases because it must stay empty throughout.
TEST_F(ItemRewards, UsedItem_RefusedOrEmptyShowsNothingAndStillCallsBack) {
    struct Case {
        const char* name;
        const char* reply;
    } cases[] = {
        {"refused", R"({"result": false, "request": {"item_id": 12}, "rewards": {"hc": 5}})"},
        {"empty rewards", R"({"result": true, "request": {"item_id": 12}, "rewards": {}})"},
        {"no rewards", R"({"result": true, "request": {"item_id": 12}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseItemResponse reply(Tree(c.reply));
        int callbacks = 0;
        Items().OnUseItem(reply, [&callbacks](UseItemResponse&) { ++callbacks; }, {});
        EXPECT_TRUE(neighbours.shownRewards.empty());
        EXPECT_EQ(callbacks, 1);
    }
}

// All six requests are started before any frame is run, and the check of each form also shows that
// its message was sent exactly once.
TEST_F(ItemRewards, Requests_SendTheirFieldsAndPassTheReplyOn) {
    std::vector<std::string> calls;
    // The order of showing and calling back is noted inside the callback, since afterwards both
    // would have happened either way.
    Items().UseItem(30010, 2, [&calls, this](UseItemResponse& r) {
        // The rewards show before the callback runs.
        calls.push_back("use:" + std::to_string(r.itemID) +
                        (neighbours.shownRewards.empty() ? "" : ":shown"));
    });
    Items().UseAdLockedItem(30010, [&calls](UseItemResponse&) { calls.push_back("ad"); });
    // The order of arguments is item, slot, callback, quantity: 5, 1 and 3 are sent as item_id=5,
    // slot_index=1 and quantity=3.
    Items().UseResearchSpeedUpItem(
        5, 1, [&calls](GameServiceResponse&) { calls.push_back("research"); }, 3);
    // No quantity is passed here, and the request carries 1.
    Items().UseComboMasterySpeedUpItem(6, [&calls](GameServiceResponse&) { calls.push_back("mastery"); });
    Items().GetVIPData([&calls](GameServiceResponse&) { calls.push_back("vip"); });
    ServiceRewardChoiceData choice(Tree(Choice(3)));
    Items().SelectRewardChoice(choice, 2, [&calls](RewardChoiceResponse& r) {
        // The number is the reply's hard currency, not the choice's type, although both are 3
        // here; -1 would mean a reply without rewards.
        calls.push_back("choice:" + std::to_string(r.rewards ? r.rewards->HardCurrency : -1));
    });
    RunUntil([&calls] { return calls.size() == 6; });
    // The replies may arrive in any order, so the names are sorted before they are compared.
    std::sort(calls.begin(), calls.end());
    EXPECT_EQ(calls,
              (std::vector<std::string>{"ad", "choice:3", "mastery", "research", "use:30010:shown", "vip"}));
    EXPECT_EQ(Sent("useItem", {"item_id", "quantity"}),
              (std::vector<std::string>{"item_id=30010&quantity=2"}));
    EXPECT_EQ(Sent("useAdLockedItem", {"item_id"}), (std::vector<std::string>{"item_id=30010"}));
    // Checks that the field is present, not what it holds.
    EXPECT_TRUE(server_->RequestsFor("useAdLockedItem")[0].FormValue("adsig").has_value());
    EXPECT_EQ(Sent("useResearchSpeedUpItem", {"slot_index", "item_id", "quantity"}),
              (std::vector<std::string>{"slot_index=1&item_id=5&quantity=3"}));
    EXPECT_EQ(Sent("useComboMasterySpeedUpItem", {"item_id", "quantity"}),
              (std::vector<std::string>{"item_id=6&quantity=1"}));
    EXPECT_EQ(Sent("confirmUserChoice", {"type", "choice"}), (std::vector<std::string>{"type=3&choice=2"}));
    EXPECT_TRUE(Items().ActiveChoices().empty()) << "the reply's choices reached the manager first";
}

// The reply arrives as the result of a task and not through a callback.
TEST_F(ItemRewards, Reroll_YieldsTheNewOptions) {
    engine::Task<RewardOptionsResponse> task = Items().RerollRewardChoice();
    RunUntil([&task] { return task.IsDone(); });
    // Must hold before Result is read; the assertion ends the test otherwise.
    ASSERT_TRUE(task.IsCompleted());
    ASSERT_EQ(task.Result().rewards.size(), 1u);
    // The 40 and the three options come from the fixture server, unlike the 20 and two options
    // that Choice builds.
    EXPECT_EQ(task.Result().rewards[0]->RerollHCCost, 40);
    EXPECT_EQ(task.Result().rewards[0]->Options.size(), 3u);
    EXPECT_EQ(server_->RequestsFor("rerollUserChoice").size(), 1u);
}

}  // namespace
}  // namespace comboitemtest
