/*
 * Feeds JSON replies to the item manager and checks what it reports about the held stacks, the VIP
 * pass, mythic fragments and its inventory listeners. A reply reaches the fixture's manager
 * through Dispatch, and the answers are then read through Items(); the two tests that begin from
 * an unstarted manager build their own on a new object and call OnAPIResponse directly. The stacks
 * come from "user_items" and the catalogue from "item_data", and several answers need both. Marks
 * kept in PlayerPrefs and the test clock also affect results, so the tests set them before the
 * query.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ComboItemFixture.h"
#include "engine/PlayerPrefs.h"

namespace comboitemtest {
namespace {

class ItemInventory : public ComboItemFixture {
  protected:
    // The text is spliced in unquoted, so it must be a complete JSON array. A reply sent this way
    // leaves out the catalogue, and the manager keeps the one it had.
    static void SetUserItems(const std::string& items) { Dispatch(R"({"user_items": )" + items + "}"); }
    static void SetCatalogue(const std::string& items) { Dispatch(R"({"item_data": )" + items + "}"); }
};

TEST_F(ItemInventory, Status_StartsOnceBothListsAreHeld) {
    struct Case {
        const char* name;
        std::vector<std::string> replies;
        // Runs parallel to replies: after[i] is the status expected once replies[i] is handled, so
        // both lists need the same length.
        std::vector<TManagerStatus> after;
    } cases[] = {
        {"catalogue, then stacks",
         {R"({"item_data": []})", R"({"user_items": []})"},
         {TManagerStatus::Uninitialized, TManagerStatus::Started}},
        {"stacks, then something else",
         {R"({"user_items": []})", R"({"active_choices": []})"},
         {TManagerStatus::Uninitialized, TManagerStatus::Uninitialized}},
        {"both in one reply", {R"({"item_data": [], "user_items": []})"}, {TManagerStatus::Started}},
        {"neither", {R"({"user_data": {"user_id": 1}})"}, {TManagerStatus::Uninitialized}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new manager, since one that has started would carry both lists into the
        // next case.
        engine::GameObject& object = engine::GameObject::Create("Items");
        ItemManager& items = object.AddComponent<ItemManager>();
        items.Startup();
        for (std::size_t i = 0; i < c.replies.size(); ++i) {
            // Parsing first makes a typing error in the table throw here instead of reaching the
            // manager as a strange reply.
            items.OnAPIResponse(
                *VyxCore::Data::JSONObject::FromText(nlohmann::json::parse(c.replies[i]).dump(), false));
            // Checked after each reply, not just at the end, so that a start on the first list
            // alone is caught.
            EXPECT_EQ(items.Status(), c.after[i]) << "after reply " << i;
        }
        // Shutdown is expected to set its status even in the cases that did not reach Started.
        items.Shutdown();
        EXPECT_EQ(items.Status(), TManagerStatus::Shutdown);
        engine::Destroy(&object);
    }
}

// One reply brings both lists. At clock 1000 a held item 212 that decays at 2000 is a running
// pass, and handling the reply is enough to store the mark; nobody has to ask HasVIPPass first.
TEST_F(ItemInventory, Startup_RemembersARunningVIPPass) {
    SetClock(1000);
    engine::GameObject& object = engine::GameObject::Create("Items");
    ItemManager& items = object.AddComponent<ItemManager>();
    // Read before the reply, to show that the mark comes from the reply and was not left in the
    // preferences.
    EXPECT_FALSE(ItemManager::HadVIPPass());
    items.OnAPIResponse(*VyxCore::Data::JSONObject::FromText(
        R"({"item_data":[{"id":212,"decay_time":2000}],"user_items":[{"id":212,"number":1}]})", false));
    EXPECT_TRUE(ItemManager::HadVIPPass());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("VIPPass"), 1);
    ItemManager::SetHadVIPPass(false);
    // HasKey tells a removed key from a stored 0, which reading the number with a default of 0
    // could not.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("VIPPass"));
}

// The comparison with the clock is strict: at 1000 a decay time of 1001 still runs, while 1000
// itself has ended. The other rows take away one condition each: the held number, the catalogue
// entry, or the right item id.
TEST_F(ItemInventory, VIPPass_RunsWhileHeldAndBeforeTheCataloguesDecayTime) {
    SetClock(1000);
    struct Case {
        const char* name;
        const char* catalogue;
        const char* held;
        bool running;
    } cases[] = {
        {"held, decays later", R"([{"id": 212, "decay_time": 1001}])", R"([{"id": 212, "number": 1}])", true},
        {"decayed a second ago", R"([{"id": 212, "decay_time": 999}])", R"([{"id": 212, "number": 1}])",
         false},
        {"decays now", R"([{"id": 212, "decay_time": 1000}])", R"([{"id": 212, "number": 1}])", false},
        {"none held", R"([{"id": 212, "decay_time": 5000}])", R"([{"id": 212, "number": 0}])", false},
        {"not in the catalogue", R"([])", R"([{"id": 212, "number": 1}])", false},
        {"other item", R"([{"id": 212, "decay_time": 5000}])", R"([{"id": 213, "number": 1}])", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both lists are sent anew in every case, so no row depends on what the row before it left
        // behind.
        SetCatalogue(c.catalogue);
        SetUserItems(c.held);
        EXPECT_EQ(Items().HasVIPPass(), c.running);
        EXPECT_EQ(AdEligibility::HasVIPPass(), c.running) << "through the records' interface";
    }
}

// A stone stack must hold more than it consumes: 51 of 50 can be exchanged, 50 of 50 cannot. A
// consume quantity of 0 gives false however many are held, and without the stone flag 51 of 50 is
// refused too.
TEST_F(ItemInventory, StoneExchange_NeedsMoreThanTheConsumeQuantity) {
    struct Case {
        int held, consume;
        bool stone;
        bool exchange;
    } cases[] = {{50, 50, true, false}, {51, 50, true, true}, {2, 1, true, true},
                 {1, 0, true, false},   {9, 0, true, false},  {51, 50, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.held) + " of " + std::to_string(c.consume));
        // The plain stack with id 1 comes first and cannot qualify, so the search has to go on
        // past it to 30010.
        SetUserItems(R"([{"id": 1, "number": 3}, {"id": 30010, "number": )" + std::to_string(c.held) +
                     R"(, "consume": )" + std::to_string(c.consume) + R"(, "stone_item": )" +
                     (c.stone ? "1" : "0") + "}]");
        EXPECT_EQ(Items().CanExchangeStonesItems(), c.exchange);
    }
}

// Mastery tokens for 4100 lie in the stack whose id is 2000000 higher, 2004100. Mythic fragments
// lie under the card's own id, and the VIP points under whatever id the configuration names, here
// 300.
TEST_F(ItemInventory, Queries_ReadTheHeldStacksByIdConvention) {
    Dispatch(R"({"config_data": {"vip_config_data": {"vip_point_item_id": 300}}})");
    SetUserItems(R"([{"id": 1001, "number": 2}, {"id": 2004100, "number": 7, "mastery": 1},
                     {"id": 1021, "number": 1, "stamina_refill": {"quantity": 5}}, {"id": 300, "number": 45},
                     {"id": 10501, "number": 12, "mythic": true}])");
    // The whole list is compared, so an extra event, a missing one or a changed order fails.
    EXPECT_EQ(events, (std::vector<std::string>{"ITEM_INVENTORY_UPDATED", "PLAYER_CURRENCY_UPDATED"}));
    EXPECT_TRUE(Items().HasItems());
    EXPECT_EQ(Items().GetNumItem(1001), 2);
    EXPECT_EQ(Items().GetNumItem(4), 0);
    EXPECT_EQ(Items().GetMasteryTokens(4100), 7);
    EXPECT_EQ(Items().GetMasteryTokens(4101), 0);
    // Found by its stamina_refill entry and not by a fixed id; without such a stack the answer is
    // 0, as the end of the test shows.
    EXPECT_EQ(Items().GetArenaRefillItem(), 1021);
    EXPECT_EQ(Items().VIPPoints(), 45);
    EXPECT_EQ(Items().GetMythicFragments(10501), 12);
    // A card that is not mythic and a card that does not exist both give 0, so the log text is
    // what tells them apart.
    EXPECT_EQ(Items().GetMythicFragments(101), 0);
    EXPECT_TRUE(log.Contains("Trying to lookup mythic fragments for non-mythic card 101"));
    EXPECT_EQ(Items().GetMythicFragments(9999), 0);
    EXPECT_TRUE(log.Contains("Unable to lookup mythic fragments for missing card 9999"));
    // An empty list replaces the held stacks; it is not merged into them.
    SetUserItems("[]");
    EXPECT_FALSE(Items().HasItems());
    EXPECT_EQ(Items().GetArenaRefillItem(), 0);
}

// While unmarked and before the tutorial step, holding a fragment item is enough for the badge.
// The first call after the step stores the mark and shows no badge, even with 99 fragments. Once
// marked, the badge depends on price: 30 crafts an unowned card but 29 does not, and 10 lifts
// level 1 while 19 is too few at level 2.
TEST_F(ItemInventory, FragmentBadge_WaitsForTheTutorialThenForAnAffordableUpgrade) {
    // The mythic card 10501 has three levels; crafting costs 30 fragments, level 1 to 2 costs 10.
    struct Case {
        const char* name;
        bool marked;
        bool tutorialDone;
        int ownedLevel;  // 0: not owned
        int fragments;   // 0: no fragment item
        bool badge;
        // The call itself may write the mark; "first call after the step" is the one row where it
        // goes from 0 to 1.
        int markAfter;
    } cases[] = {
        {"before the tutorial step", false, false, 0, 1, true, 0},
        {"first call after the step", false, true, 0, 99, false, 1},
        {"no fragment item, unmarked", false, false, 0, 0, false, 0},
        {"enough to craft", true, true, 0, 30, true, 1},
        {"one short of crafting", true, true, 0, 29, false, 1},
        {"enough to upgrade", true, true, 1, 10, true, 1},
        {"short of the next level", true, true, 2, 19, false, 1},
        {"at the highest level", true, true, 3, 999, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The mark outlives a case, so each one sets or deletes it before asking.
        if (c.marked) {
            engine::PlayerPrefs::SetInt("fragmentReceived", 1);
        } else {
            engine::PlayerPrefs::DeleteKey("fragmentReceived");
        }
        neighbours.fragmentTutorialDone = c.tutorialDone;
        // An unowned card is sent as an empty unit list, which also clears the level the previous
        // case gave it.
        Dispatch(c.ownedLevel > 0 ? R"({"user_units": [{"unit_id": 10501, "unit_index": 1, "level": )" +
                                        std::to_string(c.ownedLevel) + "}]}"
                                  : std::string(R"({"user_units": []})"));
        SetUserItems(c.fragments > 0
                         ? R"([{"id": 1001, "number": 1}, {"id": 10501, "mythic": true, "number": )" +
                               std::to_string(c.fragments) + "}]"
                         : std::string(R"([{"id": 1001, "number": 1}])"));
        EXPECT_EQ(Items().IsNewFragmentsNotification(), c.badge);
        // Read after the query above, because that call is what stores the mark.
        EXPECT_EQ(engine::PlayerPrefs::GetInt("fragmentReceived", 0), c.markAfter);
    }
}

TEST_F(ItemInventory, InventoryViewed_ReachesLiveListenersOnly) {
    // Lives outside the block because the listeners hold a reference to it and the last check
    // reads it after their owner is gone.
    int calls = 0;
    // With no listener added yet, the call must simply do nothing.
    Items().OnItemInventoryViewed();
    {
        engine::Lifetime owner;
        Items().AddItemInventoryViewed(owner.Watch(), [&calls] { ++calls; });
        // Adding 10 instead of 1 lets the sum show who ran: 11 means both, and a further 1 to 12
        // means just the first.
        const int id = Items().AddItemInventoryViewed(owner.Watch(), [&calls] { calls += 10; });
        Items().OnItemInventoryViewed();
        EXPECT_EQ(calls, 11);
        Items().RemoveItemInventoryViewed(id);
        Items().OnItemInventoryViewed();
        EXPECT_EQ(calls, 12);
    }
    Items().OnItemInventoryViewed();
    EXPECT_EQ(calls, 12) << "the owner is gone";
}

}  // namespace
}  // namespace comboitemtest
