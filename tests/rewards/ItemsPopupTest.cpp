// The items popup on a started registry: the list, the stone tutorials, the selection, the details
// and its buttons, the slider's maximum, the info button's cards, the events on showing, the
// scroll to a tile, and the inventory button's badge.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "RewardFixture.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/UiSpriteView.h"
#include "records/ServiceItemData.h"
#include "rewards/InventoryButton.h"
#include "rewards/ItemsPopup.h"
#include "state/ItemNeighbours.h"

namespace rewardtest {
namespace {

using Tutorial = ItemsPopup::TutorialToShow;

// Stands in for the player's tutorial progress. The popup asks this object, so changing the set in
// the middle of a test affects the next time it asks.
class StoneTutorials : public ITutorialProgress {
  public:
    bool IsTutorialComplete(int tutorialID) const override { return done.count(tutorialID) > 0; }
    std::set<int> done;
};

class ItemsPopupTest : public RewardFixture {
  protected:
    void SetUp() override {
        RewardFixture::SetUp();
        // The registry gets a bare pointer to a member of the fixture, along with a watch on
        // owner_ that bounds its use. TearDown ends owner_ while the member still exists.
        ITutorialProgress::SetCurrent(&tutorials, owner_.Watch());
        ItemsPopup::RegisterTemplate();
    }
    void TearDown() override {
        owner_.End();
        RewardFixture::TearDown();
    }

    // Replaces the whole inventory: an item left out of the list is no longer held. A popup that
    // is already open rebuilds its tiles in answer.
    static void Hold(const std::string& items) { Dispatch(R"({"user_items": )" + items + "}"); }

    ItemsPopup& NewPopup() {
        engine::GameObject* object = engine::Templates::Instantiate(ItemsPopup::kTemplate);
        // ASSERT_NE cannot be used in a function that returns a value, so a missing template is
        // reported here but does not stop the helper.
        EXPECT_NE(object, nullptr);
        ItemsPopup& popup = *object->GetComponent<ItemsPopup>();
        // Init builds the list and picks the tutorial and the selection, so the inventory and the
        // completed tutorials must be set before this helper is called.
        popup.Init();
        return popup;
    }

    static std::vector<int> TileIDs(const ItemsPopup& popup) {
        std::vector<int> ids;
        // A tile that is gone shows as -1, so it spoils the comparison with the expected list
        // instead of being skipped.
        for (const auto& tile : popup.Tiles()) ids.push_back(tile ? tile->itemID() : -1);
        return ids;
    }
    static int SelectedID(const ItemsPopup& popup) {
        return popup.SelectedItem() ? popup.SelectedItem()->ItemID : 0;
    }

    StoneTutorials tutorials;

  private:
    engine::Lifetime owner_;
};

TEST_F(ItemsPopupTest, List_LeavesOutFragmentsAndShards_OrdersByOrder_AndShowsTheEmptyStates) {
    struct Case {
        const char* name;
        const char* held;
        std::vector<int> tiles;
        bool noItemsMessage;
    };
    // Item 4 has order 1 and leads; items 1 and 3 share order 5 and keep their held order; item 2
    // names no order and comes last. Fragments and shards get no tile but still count as held, so
    // the second case has an empty list without the "no items" message.
    for (const Case& c : {
             Case{"ordered, ties in held order",
                  R"([{"id":1,"number":1,"order":5},{"id":2,"number":1},{"id":3,"number":1,"order":5},
                      {"id":10501,"number":4,"mythic":true},{"id":2004100,"number":3,"mastery":1},
                      {"id":4,"number":1,"order":1}])",
                  {4, 1, 3, 2},
                  false},
             Case{"fragments and shards only",
                  R"([{"id":10501,"number":4,"mythic":true},{"id":2004100,"mastery":1}])",
                  {},
                  false},
             Case{"nothing held", "[]", {}, true},
         }) {
        SCOPED_TRACE(c.name);
        Hold(c.held);
        ItemsPopup& popup = NewPopup();
        EXPECT_EQ(TileIDs(popup), c.tiles);
        EXPECT_EQ(popup.NoItemsMessage->activeSelf(), c.noItemsMessage);
        if (c.tiles.empty()) {
            EXPECT_EQ(popup.SelectedItem(), nullptr);
            EXPECT_FALSE(popup.UseItemButton->activeSelf());
            EXPECT_FALSE(popup.InfoButton->activeSelf());
            EXPECT_EQ(popup.SelectedItemView->TitleText->text(), "No Items");
        } else {
            EXPECT_EQ(SelectedID(popup), c.tiles.front())
                << "elsewhere than the arena and the map: the first";
            EXPECT_EQ(popup.Tiles().front()->gameObject().name(), "Item " + std::to_string(c.tiles.front()));
        }
        // An open popup reacts to inventory changes, so it is destroyed, and a frame run, before
        // the next case changes what is held.
        engine::Destroy(&popup.gameObject());
        Step();
    }
}

TEST_F(ItemsPopupTest, StoneTutorial_FirstMatchWins_SelectsTheStone_AndIsSentOnEveryShowing) {
    struct Case {
        const char* name;
        std::vector<int> stones;
        std::set<int> done;
        Tutorial tutorial;
        int selected;
        const char* event;
    };
    // Held order does not matter: 200001 wins though 200002 is listed first, and 200003 wins over
    // an earlier 200014. Completing 701 closes the epic tutorial, which leaves 200014 to be
    // picked. With 703 complete, 200010 is passed over and the epic stone is chosen. With both
    // complete no tutorial is left and the first tile, item 7, is selected.
    for (const Case& c : {
             Case{"mythic before epic",
                  {200002, 200001},
                  {},
                  Tutorial::MythicStone,
                  200001,
                  "inventoryHasMythicStones"},
             Case{"super mythic while 703 and 705 are open",
                  {200002, 200010},
                  {},
                  Tutorial::SuperMythicStone,
                  200010,
                  "inventoryHasSuperMythicStones"},
             Case{"super mythic waits for 703",
                  {200002, 200010},
                  {703},
                  Tutorial::EpicStone,
                  200002,
                  "inventoryHasEpicStones"},
             Case{"legendary before super legendary",
                  {200014, 200003},
                  {},
                  Tutorial::LegendaryStone,
                  200003,
                  "inventoryHasLegendaryStones"},
             Case{"super legendary",
                  {200014, 200002},
                  {701},
                  Tutorial::SuperLegendaryStone,
                  200014,
                  "inventoryHasSuperLegendaryStones"},
             Case{"all done", {200002, 200001}, {701, 703}, Tutorial::None, 7, nullptr},
         }) {
        SCOPED_TRACE(c.name);
        tutorials.done = c.done;
        // Item 7 has order 1 and the stones name none, so it is the first tile. A stone being
        // selected is then due to the tutorial and not to its place in the list.
        std::string held = R"([{"id":7,"number":1,"order":1})";
        for (int stone : c.stones)
            held += R"(,{"id":)" + std::to_string(stone) + R"(,"number":3,"stone_item":1,"consume":5})";
        Hold(held + "]");
        int viewed = 0;
        // Declared after the counter that the listener refers to, so it is destroyed before the
        // counter at the end of each case.
        engine::Lifetime watcher;
        Items().AddItemInventoryViewed(watcher.Watch(), [&viewed] { ++viewed; });
        ItemsPopup& popup = NewPopup();
        EXPECT_EQ(popup.PendingTutorial(), c.tutorial);
        EXPECT_EQ(SelectedID(popup), c.selected);
        // Drops whatever was sent while the popup was being built; the comparison covers the
        // showing alone.
        above.tutorialEvents.clear();
        popup.OnAfterShow();
        // The general event comes first and the stone's event after it; the vectors are compared
        // in order.
        std::vector<std::string> expected{"inventoryOpened"};
        if (c.event) expected.emplace_back(c.event);
        EXPECT_EQ(above.tutorialEvents, expected);
        EXPECT_EQ(viewed, 1) << "stones are held";
        if (c.tutorial != Tutorial::None) {
            // The stone goes; nothing puts the tutorial back to None while the popup lives.
            Hold(R"([{"id":7,"number":1}])");
            // The pending tutorial outlives its stone, so a second showing sends both events
            // again. The viewed count depends on what is held now and stays at 1.
            EXPECT_EQ(popup.PendingTutorial(), c.tutorial);
            above.tutorialEvents.clear();
            popup.OnAfterShow();
            EXPECT_EQ(above.tutorialEvents, expected);
            EXPECT_EQ(viewed, 1) << "no stone held: the viewing is not told";
        }
        engine::Destroy(&popup.gameObject());
        Step();
    }
}

TEST_F(ItemsPopupTest, Selection_SurvivesARebuildWhileHeld_FramesFollowIt_ThenFallsBackToTheFirstTile) {
    Hold(R"([{"id":1,"number":1,"order":1},{"id":2,"number":3,"order":2},{"id":3,"number":1,"order":3}])");
    ItemsPopup& popup = NewPopup();
    ASSERT_EQ(SelectedID(popup), 1);
    // A tile's info action is what selects it: the second tile, item 2, takes over from the first.
    popup.Tiles()[1]->ShowInfo();
    EXPECT_EQ(SelectedID(popup), 2);
    // Item 2 drops from 3 to 2, so the quantity tells the new record from the one selected before
    // the rebuild.
    Hold(R"([{"id":1,"number":1,"order":1},{"id":2,"number":2,"order":2},{"id":3,"number":1,"order":3}])");
    Step();
    ASSERT_EQ(popup.Tiles().size(), 3u);
    EXPECT_EQ(SelectedID(popup), 2);
    EXPECT_EQ(popup.SelectedItem()->Quantity, 2) << "the rebuilt tile's record";
    std::vector<std::string> frames;
    for (const auto& tile : popup.Tiles())
        frames.push_back(tile->Frame->GetComponent<engine::SpriteView>()->spriteName());
    // Yellow marks the selected tile, here the second, and blue the others.
    EXPECT_EQ(frames, (std::vector<std::string>{"btn_blue", "btn_yellow", "btn_blue"}));
    // A pending stone tutorial takes precedence over the selection.
    Hold(R"([{"id":1,"number":1,"order":1},{"id":2,"number":2,"order":2},
             {"id":200002,"number":3,"order":3,"stone_item":1,"consume":5}])");
    EXPECT_EQ(SelectedID(popup), 200002);
    // The epic tutorial is completed before the stone is taken away, so no stone tutorial has a
    // claim on the next selection.
    tutorials.done = {701};
    Hold(R"([{"id":1,"number":1,"order":1},{"id":3,"number":1,"order":3}])");
    EXPECT_EQ(SelectedID(popup), 1) << "the selected stone is gone";
    Hold("[]");
    EXPECT_EQ(popup.SelectedItem(), nullptr);
    EXPECT_FALSE(popup.UseItemButton->activeSelf());
    EXPECT_FALSE(popup.InfoButton->activeSelf());
}

TEST_F(ItemsPopupTest, Details_UseAndInfoButtons_AndTheUseLabel) {
    // Item 61 has a feature block and 62 has none, while 63, used in the last case, is not in the
    // store at all. Of the three packs only 61 brings up the info button.
    above.storeItems = {StoreItem(R"({"id":61,"feature":{"sets":"0","type":""}})"),
                        StoreItem(R"({"id":62})")};
    struct Case {
        const char* item;
        bool use;
        bool info;
        const char* label;
    };
    // An item with usable 0 loses its use button unless it has a link, whose name then becomes the
    // label. The info button appears for cards, fragments, a choice, even one with an empty card
    // list, and a pack with a feature; hide_chancepool turns it off.
    for (const Case& c : {
             Case{R"({"id":1,"number":1})", true, false, "Use Item"},
             Case{R"({"id":1,"number":1,"usable":0})", false, false, "Use Item"},
             Case{R"({"id":1,"number":1,"usable":0,"link":{"id":1,"parameter":0,"name":"Go to Arena"}})",
                  true, false, "Go to Arena"},
             Case{R"({"id":1,"number":1,"give_card":[{"rarity":3}]})", true, true, "Use Item"},
             Case{R"({"id":1,"number":1,"give_card":[{"rarity":3}],"hide_chancepool":true})", true, false,
                  "Use Item"},
             Case{R"({"id":1,"number":1,"give_mythic_fragment":[{"sets":[0]}]})", true, true, "Use Item"},
             Case{R"({"id":1,"number":1,"choice":[{"give_card":[]}]})", true, true, "Use Item"},
             Case{R"({"id":1,"number":1,"give_pack":[{"id":61,"quantity":1}]})", true, true, "Use Item"},
             Case{R"({"id":1,"number":1,"give_pack":[{"id":62,"quantity":1}]})", true, false, "Use Item"},
             Case{R"({"id":1,"number":1,"give_pack":[{"id":63,"quantity":1}]})", true, false, "Use Item"},
         }) {
        SCOPED_TRACE(c.item);
        Hold(std::string("[") + c.item + "]");
        ItemsPopup& popup = NewPopup();
        EXPECT_EQ(popup.UseItemButton->activeSelf(), c.use);
        EXPECT_EQ(popup.InfoButton->activeSelf(), c.info);
        EXPECT_EQ(popup.UseItemTexts.front()->text(), c.label);
        engine::Destroy(&popup.gameObject());
        Step();
    }
}

TEST_F(ItemsPopupTest, SliderMaximum_RoomForEnergyOrStaminaAndTheHeldCount) {
    SetClock(1000);
    Dispatch(R"({"config_data": {"max_energy_overflow": 5}})");
    // The last updates are at the clock's present time and recharging is slow, so no energy or
    // stamina grows back to disturb the sums.
    Dispatch(R"({"user_data": {"user_id": 100001, "level": 5, "energy": 70, "max_energy": 100, "stamina": 8,
                 "max_stamina": 10, "last_energy_update_time": 1000, "last_stamina_update_time": 1000,
                 "energy_recharge_time": 100000, "stamina_recharge_time": 100000}})");
    ASSERT_EQ(Player().Energy(), 70);
    struct Case {
        const char* item;
        int most;
    };
    // The room is the maximum plus the overflow of 5, less what the player has: 100 + 5 - 70 = 35
    // for energy and 10 + 5 - 8 = 7 for stamina. Dividing by the refill and dropping the remainder
    // gives 35 / 10 = 3 and 7 / 3 = 2, and the held count caps the result. An item that refills
    // nothing is limited by its count alone.
    for (const Case& c : {
             Case{R"({"id":1001,"number":5,"energy_refill":{"quantity":10}})", 3},  // room 35
             Case{R"({"id":1001,"number":2,"energy_refill":{"quantity":10}})", 2},
             Case{R"({"id":1001,"number":5,"energy_refill":{"quantity":40}})", 0},  // 35 / 40
             Case{R"({"id":1021,"number":5,"stamina_refill":{"quantity":3}})", 2},  // room 7
             Case{R"({"id":1021,"number":1,"stamina_refill":{"quantity":3}})", 1},
             Case{R"({"id":9,"number":12})", 12},
         }) {
        SCOPED_TRACE(c.item);
        const auto tree = VyxCore::Data::JSONObject::FromText(nlohmann::json::parse(c.item).dump(), false);
        EXPECT_EQ(ItemsPopup::CalculateMaxSliderValue(ServiceItemData(tree)), c.most);
    }
    // Energy of 110 is past the limit of 105, so the room is -5.
    Dispatch(R"({"user_data": {"user_id": 100001, "level": 5, "energy": 110, "max_energy": 100,
                 "last_energy_update_time": 1000, "energy_recharge_time": 100000}})");
    const auto full = VyxCore::Data::JSONObject::FromText(
        R"({"id":1001,"number":5,"energy_refill":{"quantity":10}})", false);
    // Zero or below is accepted: -5 / 10 is 0 when truncated and -1 when rounded down, and either
    // means that none can be used.
    EXPECT_LE(ItemsPopup::CalculateMaxSliderValue(ServiceItemData(full)), 0)
        << "beyond the overflow allowance";
}

TEST_F(ItemsPopupTest, InfoButton_CardAndFragmentFilters_InCatalogueOrder) {
    struct Case {
        const char* item;
        std::vector<int> cards;
    };
    // In the first case the second give_card entry adds nothing, although the choice case finds
    // 206 and 208 with the same rarity and set: the first entry decides. The fragment filter names
    // no rarity, so it also finds 4101, which the rarity 3 filter for the same card type leaves
    // out. A set without matches, an empty choice and an item that gives nothing all yield an
    // empty list.
    for (
        const Case& c : {
            // Rarity 3 in set 0 with a top-level power of 50 to 60: 203 (25 + 3 x 10) and 101, whose
            // upgrade names no power of its own and keeps its first level's 60.
            Case{
                R"({"id":1,"give_card":[{"rarity":3,"sets":[0],"min_power":50,"max_power":60},{"rarity":4,"sets":[0]}]})",
                {101, 203}},
            Case{R"({"id":1,"give_card":[{"rarity":3,"sets":[0],"card_type":4}]})", {4100, 4200}},
            Case{R"({"id":1,"give_card":[{"rarity":3,"sets":[1]}]})", {}},
            Case{R"({"id":1,"give_mythic_fragment":[{"sets":[0],"card_type":4}]})", {4100, 4101, 4200}},
            Case{R"({"id":1,"choice":[{"give_card":[{"rarity":4,"sets":[0],"max_power":45}]}]})", {206, 208}},
            Case{R"({"id":1,"choice":[{"give_mythic_fragment":[{"sets":[0],"card_type":4}]}]})",
                 {4100, 4101, 4200}},
            Case{R"({"id":1,"choice":[{}]})", {}},
            Case{R"({"id":1})", {}},
        }) {
        SCOPED_TRACE(c.item);
        const auto tree = VyxCore::Data::JSONObject::FromText(nlohmann::json::parse(c.item).dump(), false);
        EXPECT_EQ(ItemsPopup::ChancePoolCards(ServiceItemData(tree)), c.cards);
    }
}

// A list that fits its view sets no scroll position (the ratio's length would be zero or less); a
// longer one scrolls to the selected tile.
TEST_F(ItemsPopupTest, ScrollToTile_OnlyWhenTheListIsLongerThanItsView) {
    // With no tutorial complete the epic stone is selected although it is the last tile, which
    // gives the popup a reason to scroll.
    tutorials.done = {};
    Hold(R"([{"id":1,"number":1,"order":1},{"id":200002,"number":3,"order":2,"stone_item":1,"consume":5}])");
    ItemsPopup& short_ = NewPopup();
    EXPECT_EQ(SelectedID(short_), 200002);
    EXPECT_EQ(short_.ItemsScroller->value(), 0.0f);
    std::string held = "[";
    // Nine items with orders 1 to 9 go before the stone, whose order of 20 puts it at index 9.
    // Each piece ends in a comma, so the stone's piece has to close the list.
    for (int i = 1; i <= 9; ++i)
        held += R"({"id":)" + std::to_string(i) + R"(,"number":1,"order":)" + std::to_string(i) + "},";
    Hold(held + R"({"id":200002,"number":3,"order":20,"stone_item":1,"consume":5}])");
    // The same popup is used again: the change of inventory rebuilds its list, and the scroll
    // position is worked out afresh.
    ASSERT_EQ(short_.Tiles().size(), 10u);
    const engine::ScrollArea& scroller = *short_.ItemsScroller;
    const float spacing = short_.ItemsContainer->spacing;
    // The expected value divides by the difference of these two lengths, so it has to be above
    // zero.
    ASSERT_GT(scroller.contentLength(), scroller.visibleLength());
    // Nine tiles and nine gaps lie before the stone. Their length is divided by the distance that
    // the list can scroll, and the result is capped at 1, the end of the list.
    const float expected = std::min(1.0f, (ItemsPopup::kTileSize.y * 9 + spacing * 9) /
                                              (scroller.contentLength() - scroller.visibleLength()));
    EXPECT_FLOAT_EQ(scroller.value(), expected);
}

TEST_F(ItemsPopupTest, InventoryBadge_OnlyAboveTheConsumeQuantity_FollowingTheInventoryAndItsViewing) {
    InventoryButton::RegisterComponentType();
    engine::GameObject& object = engine::GameObject::Create("Inventory Button");
    // The test never assigns the button's badge field. The button finds this child itself, so the
    // child exists before the component is added and the frame is run.
    engine::GameObject& badge = engine::GameObject::Create("NewItemsNotification", &object);
    object.AddComponent<engine::Button>();
    auto& button = object.AddComponent<InventoryButton>();
    Step();
    EXPECT_EQ(button.NewItemsNotification.get(), &badge);
    struct Case {
        const char* held;
        bool badge;
    };
    // The held number has to exceed the consume amount: 50 of 50 is not enough and 51 is. A
    // consume amount of 0 never lights the badge, nor does an item without stone_item, whatever
    // its count.
    for (const Case& c : {
             Case{R"([{"id":200002,"number":50,"stone_item":1,"consume":50}])", false},
             Case{R"([{"id":200002,"number":51,"stone_item":1,"consume":50}])", true},
             Case{R"([{"id":200002,"number":5,"stone_item":1,"consume":0}])", false},
             Case{R"([{"id":7,"number":51,"consume":50}])", false},
         }) {
        SCOPED_TRACE(c.held);
        Hold(c.held);
        EXPECT_EQ(badge.activeSelf(), c.badge);
    }
    // Item 7, still held from the last case, calls for no badge. Lighting it by hand means that
    // only a redraw on viewing can put it out.
    badge.SetActive(true);
    Items().OnItemInventoryViewed();
    EXPECT_FALSE(badge.activeSelf()) << "redrawn when the inventory is viewed";
}

}  // namespace
}  // namespace rewardtest
