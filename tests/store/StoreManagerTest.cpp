// The store manager's catalogue and black market, and what the store records ask of them.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "net/JSONObject.h"
#include "net/JsonConverter.h"
#include "core/Managers.h"
#include "records/ServiceBlackMarketData.h"
#include "records/ServiceAdRecords.h"
#include "records/ServiceStoreItemData.h"
#include "responses/InitResponse.h"
#include "state/PlayerManager.h"
#include "store/AdManager.h"
#include "store/StoreManager.h"
#include "support/EngineTest.h"

namespace {

// Feeds reply text straight into a store manager component and checks what the manager, its static
// helpers and the store records then answer. Replies build on one another within a test: a reply
// that lacks a member leaves what an earlier one brought, while a new catalogue or black market
// takes the old one's place. Marking a new offer also depends on the ids saved in the player
// preferences by the catalogue before. The cost and exit tests add a player manager, because the
// price coefficients and the exit switch come from its configuration.
class StoreManagerTest : public testsupport::EngineTest {
  protected:
    // Registering the converters on each call means a test needs no set-up step of its own and can
    // send several replies in a row. The parsed object lives only for the call here, so a test
    // that needs it afterwards must parse it itself.
    void Send(const std::string& reply) {
        JsonConverterSetup::RegisterCustomConverters();
        store.OnAPIResponse(*VyxCore::Data::JSONObject::FromText(reply, false));
    }
    // The component belongs to its game object, the fixture only refers to it. It is not started
    // here: reading replies and looking things up work without Startup().
    StoreManager& store = engine::GameObject::Create("Managers").AddComponent<StoreManager>();
};

TEST_F(StoreManagerTest, Catalogue_ItemsByIdAndTheBlackMarketsOffers) {
    Send(R"({"store_items":[{"id":301,"name":"Box"},{"id":302},{"id":301,"name":"Second"}]})");
    ASSERT_NE(store.GetStoreItemByID(301), nullptr);
    // Two items carry id 301, and the lookup has to give the first of them.
    EXPECT_EQ(store.GetStoreItemByID(301), store.storeItems().front());
    EXPECT_EQ(store.GetStoreItemByID(999), nullptr);
    // No black market has arrived yet, which is told by an absent value and not by an empty list.
    EXPECT_FALSE(store.BlackMarketItemIDs().has_value());

    // The ids come out as character, object, then items. The null object adds nothing, so the
    // result is 102, 101, 103 and not a list with a gap or a 0.
    Send(R"({"black_market":{"character_of_the_day":{"id":102},"object_of_the_day":null,)"
         R"("items":[{"id":101},{"id":103}]}})");
    EXPECT_EQ(store.BlackMarketItemIDs(), (std::vector<int>{102, 101, 103}));
    // The second reply had no "store_items", so the catalogue stays. Its size of 3 also shows that
    // the item with the repeated id is kept.
    EXPECT_EQ(store.storeItems().size(), 3u);

    // The records ask through the slot while the manager is started.
    store.Startup();
    // The market still holds 102, 101 and 103 at this point, so 302 is not among its ids.
    EXPECT_FALSE(store.GetStoreItemByID(302)->IsBlackMarketItem());
    Send(R"({"black_market":{"items":[{"id":302}]}})");
    EXPECT_TRUE(store.GetStoreItemByID(302)->IsBlackMarketItem());
    store.Shutdown();
    // The market data still lists 302, but after Shutdown() the record finds no manager to ask and
    // answers false.
    EXPECT_FALSE(store.GetStoreItemByID(302)->IsBlackMarketItem());
}

TEST_F(StoreManagerTest, Ads_SupportedUnlessTheBuildIsADesktopBuild) {
    AdManager& ads = engine::GameObject::Create("Ads").AddComponent<AdManager>();
    struct Case {
        engine::RuntimePlatform platform;
        bool ads;
    };
    // The two desktop players are the ones without ads; the browser player counts as supported
    // like Android.
    for (const Case& c :
         {Case{engine::RuntimePlatform::Android, true}, Case{engine::RuntimePlatform::WebGLPlayer, true},
          Case{engine::RuntimePlatform::LinuxPlayer, false},
          Case{engine::RuntimePlatform::WindowsPlayer, false}}) {
        SCOPED_TRACE(static_cast<int>(c.platform));
        engine::Application::SetPlatform(c.platform);
        EXPECT_EQ(ads.PlatformSupportsAds(), c.ads);
    }
    // The platform is a static setting. Without this line the last case's WindowsPlayer would
    // still be in force when the test ends.
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
}

}  // namespace

namespace {

TEST_F(StoreManagerTest, Replies_OneNoticePerReplyCarryingItemsOrTheBlackMarket) {
    int notices = 0;
    // The listener counts into a local variable by reference, so the event must not be raised once
    // this body has returned.
    store.ItemsUpdated().AddListener(store, [&notices] { ++notices; });
    struct Case {
        const char* reply;
        int notices;
    };
    // The first reply carries both members and must still give one notice, not two. An empty black
    // market object is enough for a notice, while an offerwall bonus or an unknown member gives
    // none.
    for (const Case& c : {Case{R"({"store_items":[{"id":1}],"black_market":{"items":[{"id":2}]}})", 1},
                          Case{R"({"store_items":[{"id":1}]})", 1}, Case{R"({"black_market":{}})", 1},
                          Case{R"({"offerwall_bonus":{"text":"Double","start_time":5,"end_time":9}})", 0},
                          Case{R"({"other":1})", 0}}) {
        SCOPED_TRACE(c.reply);
        notices = 0;
        Send(c.reply);
        EXPECT_EQ(notices, c.notices);
    }
    // The bonus came with the fourth reply and survives the fifth, which does not mention it.
    ASSERT_NE(store.OfferwallBonus(), nullptr);
    EXPECT_EQ(store.OfferwallBonus()->Text, "Double");
    EXPECT_EQ(store.OfferwallBonus()->EndTime, 9);
    notices = 0;
    // Raises the same notice without any reply being read.
    store.CheckForItemUpdates();
    EXPECT_EQ(notices, 1);
}

// The start-up reads the catalogue of "init" once: the typed reply read after the managers holds the
// records the store manager holds; another reply, or a reply the manager never read, is read anew.
TEST_F(StoreManagerTest, Replies_TheTypedReplySharesTheCatalogueTheManagerRead) {
    JsonConverterSetup::RegisterCustomConverters();
    const std::string text = R"({"store_items":[{"id":11,"name":"Box"},{"id":12,"sc_cost":40}]})";
    auto reply = VyxCore::Data::JSONObject::FromText(text, false);
    // The manager must read this very object before the typed reply is built from it, since the
    // sharing is between readers of one parsed object.
    store.OnAPIResponse(*reply);
    InitResponse typed(reply);
    ASSERT_EQ(typed.StoreItems.size(), 2u);
    // The lists hold shared pointers, so equality here means the same records and not merely equal
    // contents.
    EXPECT_EQ(typed.StoreItems, store.storeItems());
    EXPECT_EQ(typed.StoreItems[1]->RegularCost, 40);

    // Parsing the same text again gives another object, and with it new records: equal text alone
    // does not share anything.
    auto again = VyxCore::Data::JSONObject::FromText(text, false);
    InitResponse unread(again);
    ASSERT_EQ(unread.StoreItems.size(), 2u);
    EXPECT_NE(unread.StoreItems[0], store.storeItems()[0]);
    EXPECT_EQ(unread.StoreItems[0]->ItemID, 11);
    // Sharing works in the other order too: the manager takes over the records that the typed
    // reply has already made from this object.
    store.OnAPIResponse(*again);
    EXPECT_EQ(store.storeItems(), unread.StoreItems);
    EXPECT_NE(store.storeItems()[0], typed.StoreItems[0]);
}

TEST_F(StoreManagerTest, Replies_MistypedMembersTakeTheDefaults) {
    // Wrong types must not make the read fail or drop a record: the item with a text id still
    // counts towards the two, and a black market whose members are all mistyped still exists, with
    // an empty item list.
    Send(R"({"store_items":[{"id":"x","sc_cost":"lots"},{"id":7}],)"
         R"("black_market":{"max_item_purchases":"four","items":3,"character_of_the_day":[]}})");
    ASSERT_EQ(store.storeItems().size(), 2u);
    EXPECT_EQ(store.storeItems()[1]->ItemID, 7);
    ASSERT_NE(store.BlackMarketData(), nullptr);
    EXPECT_TRUE(store.BlackMarketData()->Items.empty());
}

TEST_F(StoreManagerTest, Lookups_FirstMatchInCatalogueOrder) {
    Send(R"({"store_items":[)"
         R"({"id":1,"item_type":6},{"id":2,"item_type":11,"tabs":{"featured":1}},{"id":3,"item_type":19},)"
         R"({"id":4,"item_type":20},{"id":5,"item_type":6,"premium_pass":true},{"id":6,"premium_pass":true}]})");
    // Reduces a list to its ids, so that a failed comparison prints numbers instead of pointers.
    auto ids = [](const std::vector<std::shared_ptr<ServiceStoreItemData>>& items) {
        std::vector<int> out;
        for (const auto& item : items) out.push_back(item->ItemID);
        return out;
    };
    // Types 11 and 19 are challenge items, the neighbouring type 20 is not.
    EXPECT_EQ(ids(store.GetAllChallengeItems()), (std::vector<int>{2, 3}));
    // Items 1 and 5 both have type 6, and the earlier one is returned.
    EXPECT_EQ(store.GetBGEItem()->ItemID, 1);
    // Items 5 and 6 both have the premium pass flag; 5 comes first, and its type 6 does not rule
    // it out.
    EXPECT_EQ(store.MegaQuestPass()->ItemID, 5);
    // Item 2 is the only one that names a tab, so it is the only one listed in the shop.
    EXPECT_EQ(ids(store.GetAllShopItems()), (std::vector<int>{2}));
    EXPECT_EQ(store.DeckSlotItem(), nullptr);
    Send(R"({"store_items":[{"id":8},{"id":9,"deck_slot":1},{"id":10,"deck_slot":1}]})");
    ASSERT_NE(store.DeckSlotItem(), nullptr);
    // Item 8 has no deck slot and is passed over, then 9 wins over 10 by its place in the
    // catalogue.
    EXPECT_EQ(store.DeckSlotItem()->ItemID, 9);
    // Without a configuration there is no VIP deep link.
    EXPECT_EQ(store.VipPass(), nullptr);
}

TEST_F(StoreManagerTest, NewItems_TheFirstEligibleNewOfferByPriority) {
    // The first catalogue on the device marks nothing, and is saved.
    Send(R"({"store_items":[{"id":1},{"id":2,"product_id":"p2","num_available":1}]})");
    // Item 2 would qualify as a limited offer, but with no saved list there is nothing to compare
    // it with.
    EXPECT_EQ(StoreManager::NewStoreItemID(), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetString(StoreManager::kLastStoreItemsPref), "[1,2]");
    struct Case {
        const char* items;
        int marked;
    };
    // The cases form a chain and must keep their order, because each catalogue is compared with
    // the ids saved by the one before. Starting from [1,2], the first case saves [1,3,4] and the
    // second [5,6,7]. In the second, 6 and 7 share priority 10 and beat 5 with 20, so 6 is marked.
    // In the third, 5 is already known and the mark stays 6.
    for (const Case& c : {
             // New but not a limited real-money offer.
             Case{R"([{"id":1},{"id":3,"sc_cost":5},{"id":4,"product_id":"p4"}])", 0},
             // Two new offers: the lower priority wins, equal ones keep catalogue order.
             Case{R"([{"id":5,"product_id":"p5","end_time":9,"priority":20},)"
                  R"({"id":6,"product_id":"p6","num_available":2,"priority":10},)"
                  R"({"id":7,"product_id":"p7","num_available":2,"priority":10}])",
                  6},
             // Nothing new leaves the mark as it is.
             Case{R"([{"id":5,"product_id":"p5","end_time":9}])", 6},
         }) {
        SCOPED_TRACE(c.items);
        Send(std::string(R"({"store_items":)") + c.items + "}");
        EXPECT_EQ(StoreManager::NewStoreItemID(), c.marked);
    }
    EXPECT_EQ(engine::PlayerPrefs::GetString(StoreManager::kLastStoreItemsPref), "[5]");
    // A saved list that is not one marks nothing.
    StoreManager::NewStoreItemID(0);
    // The mark was reset to 0 just before, as a 6 left from the cases would hide whether item 8
    // got marked. The preference is valid JSON but an object, and it must not be taken for an
    // empty list, which would make 8 new.
    engine::PlayerPrefs::SetString(StoreManager::kLastStoreItemsPref, "{\"x\":1}");
    Send(R"({"store_items":[{"id":8,"product_id":"p8","end_time":9}]})");
    EXPECT_EQ(StoreManager::NewStoreItemID(), 0);
}

TEST_F(StoreManagerTest, NewItems_TheSavedIdsAreTheCataloguesAsACompactList) {
    // An empty first catalogue is saved as well.
    ASSERT_FALSE(engine::PlayerPrefs::HasKey(StoreManager::kLastStoreItemsPref));
    Send(R"({"store_items":[]})");
    // HasKey tells a saved empty list from nothing saved. That matters for the next catalogue,
    // which is only compared when a list exists.
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(StoreManager::kLastStoreItemsPref));
    EXPECT_EQ(engine::PlayerPrefs::GetString(StoreManager::kLastStoreItemsPref), "[]");
    // Saved in another spelling: the same ids, nothing new, saved compact.
    engine::PlayerPrefs::SetString(StoreManager::kLastStoreItemsPref, "[ 1, -2 ]");
    // Item -2 is a limited offer with a product id, so it would be marked if the spaced, negative
    // id in the saved list were not recognised.
    const char* catalogue = R"({"store_items":[{"id":1},{"id":-2,"product_id":"p","end_time":9}]})";
    Send(catalogue);
    EXPECT_EQ(StoreManager::NewStoreItemID(), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetString(StoreManager::kLastStoreItemsPref), "[1,-2]");
    // The same catalogue again marks nothing.
    Send(catalogue);
    EXPECT_EQ(StoreManager::NewStoreItemID(), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetString(StoreManager::kLastStoreItemsPref), "[1,-2]");
    // One id more: the new eligible offer is marked.
    Send(R"({"store_items":[{"id":1},{"id":3,"product_id":"p3","num_available":1},{"id":-2}]})");
    // Only 3 is missing from the saved [1,-2]. It stands between the known items, and the saved
    // list follows the catalogue's order rather than adding new ids at the end.
    EXPECT_EQ(StoreManager::NewStoreItemID(), 3);
    EXPECT_EQ(engine::PlayerPrefs::GetString(StoreManager::kLastStoreItemsPref), "[1,3,-2]");
}

TEST_F(StoreManagerTest, BoxOpenSound_TheEffectsSoundThePackIntroOrTheCrate) {
    struct Case {
        const char* item;
        const char* sound;
    };
    // An effect with its own sound plays that one, an effect without a sound falls back to the
    // pack intro, and an item with no effect gets the crate sound.
    for (const Case& c : {Case{R"({"id":1,"open_effect":{"prefab":"Burst","open_sound":"Store/burst"}})", "Store/burst"},
                          Case{R"({"id":1,"open_effect":{"prefab":"Burst"}})", "Store/quobbly_pack_open_intro"},
                          Case{R"({"id":1})", "UI/quobbly_crate_open"}}) {
        SCOPED_TRACE(c.item);
        const ServiceStoreItemData item(VyxCore::Data::JSONObject::FromText(c.item, false));
        EXPECT_EQ(StoreManager::BoxOpenSound(&item), c.sound);
    }
    // A null item is allowed and is treated like an item without an effect.
    EXPECT_EQ(StoreManager::BoxOpenSound(nullptr), "UI/quobbly_crate_open");
}

TEST_F(StoreManagerTest, MinimumItemCost_IgnoresGemAndRealMoneyItems) {
    struct Case {
        const char* items;
        int cheapest;
    };
    // The largest int is the answer when no item qualifies, so a caller comparing a balance with
    // it finds nothing affordable. An item with an hc_cost or a product id is skipped even if its
    // sc_cost is lower: 50 loses to 80 in the third case. A cost of 0 is no price, so the second
    // case gives 120.
    for (const Case& c : {Case{R"([{"id":1,"hc_cost":5},{"id":2,"sc_cost":1,"product_id":"p"}])", 2147483647},
                          Case{R"([{"id":1,"sc_cost":300},{"id":2,"sc_cost":0},{"id":3,"sc_cost":120}])", 120},
                          Case{R"([{"id":1,"sc_cost":50,"hc_cost":1},{"id":2,"sc_cost":80}])", 80},
                          Case{R"([])", 2147483647}}) {
        SCOPED_TRACE(c.items);
        Send(std::string(R"({"store_items":)") + c.items + "}");
        EXPECT_EQ(store.MinimumItemCost(), c.cheapest);
    }
}

}  // namespace

namespace {

class StoreManagerConfigTest : public StoreManagerTest {
  protected:
    // The manager slot is filled before the configuration is read, so the store manager can reach
    // the player by the time a test asks for a price. Calling it again replaces the settings,
    // which the exit test relies on.
    void Configure(const std::string& config) {
        Managers::SetPlayer(&player, player.Watch());
        player.OnAPIResponse(*VyxCore::Data::JSONObject::FromText(R"({"config_data":)" + config + "}", false));
    }
    // The slot is static and would keep pointing at this test's player, so it is emptied before
    // the base fixture tears the engine down.
    void TearDown() override {
        Managers::SetPlayer(nullptr, {});
        StoreManagerTest::TearDown();
    }
    PlayerManager& player = engine::GameObject::Create("Player").AddComponent<PlayerManager>();
};

TEST_F(StoreManagerConfigTest, FinishNowCost_HoursToTheCoefficientTimesTheBase) {
    EXPECT_EQ(store.GetFinishNowCost(7200), 0) << "base 0 without configuration";
    Configure(R"({"speed_up_coefficient":1.5,"speed_up_base":10,)"
              R"("hero_squad_speed_up_coefficient":1,"hero_squad_speed_up_base":4})");
    struct Case {
        int seconds;
        int gems;
        int training;
    };
    // The hours are raised to the coefficient, multiplied by the base and rounded up. For 7200
    // seconds that is 2 to the power 1.5, about 2.83, times 10, so 28.3 becomes 29; training gives
    // 2 times 4, so 8. One second is a tiny fraction and still costs 1, while 0 seconds cost
    // nothing.
    for (const Case& c : {Case{7200, 29, 8}, Case{0, 0, 0}, Case{3600, 10, 4}, Case{1, 1, 1}}) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(store.GetFinishNowCost(c.seconds), c.gems);
        EXPECT_EQ(store.GetTrainingFinishNowCost(c.seconds), c.training);
    }
    // The static form takes the coefficient and base directly; with base 0 even 25 hours cost 0.
    EXPECT_EQ(StoreManager::FinishNowCost(90000, 1.5f, 0), 0);
}

TEST_F(StoreManagerConfigTest, NavigationExit_ReportedOnlyWithTrackNavExit) {
    std::vector<std::string> sent;
    // The sender is static and holds a reference to the local list, which is why it is taken out
    // again at the end of the test.
    StoreManager::SetBasicEventSender(
        [&sent](const std::string& name, const AnalyticsArgs&) { sent.push_back(name); });
    const StoreNavigationData navigation{"vip_home", "home_screen", -1};
    Configure(R"({"track_nav_exit":false})");
    store.TrackNavAction(&navigation, StoreNavigationAction::Exit, std::optional<std::string>("Box"));
    EXPECT_TRUE(sent.empty());
    Configure(R"({"track_nav_exit":true})");
    store.TrackNavAction(&navigation, StoreNavigationAction::Exit, std::optional<std::string>("Box"));
    EXPECT_EQ(sent, (std::vector<std::string>{"nav_actions"}));
    // Tab -1 has no tracking name, so the SNE part is printed empty.
    EXPECT_TRUE(log.Contains("A: exit; SI: Box; SNE: ; NE: vip_home; O: home_screen"));
    StoreManager::SetBasicEventSender({});
}

}  // namespace
