/*
 * Checks what ServiceStoreItemData reads from one store offer and what its methods work out from
 * it: kind, tabs, price, format, texts and prefabs. Texts are translated while the record is
 * constructed, so Translate has to come before Item. OfferStyle, LinkedBundle and
 * IsBlackMarketItem ask the registered catalogs when called, so their fakes may be filled after
 * the read. Tables of short JSON texts fix the order in which rules apply, and prefabs are
 * compared with the serializer's reading of the same text. The last test covers StoreTextScope,
 * within which repeated lookups must give the same texts as separate reads.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/Log.h"
#include "records/ServiceAnimatedPrefabData.h"
#include "records/SocialRecordsFixture.h"
#include "records/StoreItemFields.h"
#include "records/StoreOfferContents.h"

namespace {

class StoreItemRecordTest : public SocialRecordsTest {
  protected:
    static ServiceStoreItemData Item(const std::string& text) { return Read<ServiceStoreItemData>(text); }
};

TEST_F(StoreItemRecordTest, Fixture_ReadsCatalogue) {
    const auto items = ListOf<ServiceStoreItemData>(Fixture("store.json"), "store_items");
    // The items are checked by position below, so the order of the fixture matters: a card pack, a
    // currency offer, one with a list under "card" and one with hardly anything set.
    ASSERT_EQ(items.size(), 4u);

    const ServiceStoreItemData& pack = *items[0];
    EXPECT_EQ(pack.ItemID, 101);
    EXPECT_TRUE(pack.IsCardPack());
    EXPECT_EQ(pack.Cost(), 50);
    // The item price stands beside the currency price: Cost() is still 50 while 3 of item 212 are
    // asked for too.
    EXPECT_TRUE(pack.IsItemCost());
    EXPECT_EQ(pack.ItemCostID, 212);
    EXPECT_EQ(pack.ItemCostAmount, 3);
    EXPECT_TRUE(pack.IsFeatured());
    EXPECT_EQ(pack.Priority, 5);
    EXPECT_EQ(pack.Name, "Starter Pack");
    EXPECT_EQ(pack.Desc, "Three cards");
    EXPECT_EQ(pack.ShopFormat, ShopItemFormat::Default);
    EXPECT_TRUE(pack.IsIAP());
    EXPECT_TRUE(pack.ValidForOfferDisplay());
    EXPECT_EQ(pack.EndTime, 5000);
    EXPECT_EQ(pack.StartTime, 1000);
    EXPECT_FLOAT_EQ(pack.CriticalTimePercentage, 0.1f);
    EXPECT_TRUE(pack.IsAdWatch);  // present, even as null
    ASSERT_TRUE(pack.RibbonData.has_value());
    ASSERT_TRUE(pack.RibbonData->AssetPrefab.has_value());
    EXPECT_EQ(pack.RibbonData->AssetPrefab->assetName, "RibbonRed");
    EXPECT_EQ(pack.RibbonData->LabelType, 1);
    // The ribbon has a prefab and a label type but no label, so the label must be tested before
    // use.
    EXPECT_FALSE(pack.RibbonData->Label.has_value());
    ASSERT_TRUE(pack.AssetPrefab.has_value());
    EXPECT_EQ(pack.AssetPrefab->assetBundleID, 7);
    ASSERT_TRUE(pack.OpenEffect);
    EXPECT_EQ(pack.OpenEffect->PrefabName, "Burst");
    ASSERT_TRUE(pack.Requirements);
    EXPECT_EQ(pack.Requirements->EventID, 33);
    EXPECT_EQ(pack.Requirements->EventMinPoints, 200);
    EXPECT_EQ(pack.Requirements->EventMinLevel, 4);
    EXPECT_EQ(pack.ShopTabs, (std::vector<std::string>{"cards", "featured"}));
    EXPECT_EQ(pack.Quantity, 3);
    EXPECT_TRUE(pack.ShowSlider);
    EXPECT_TRUE(pack.IsFree);
    ASSERT_TRUE(pack.RawData().has_value());
    // A search from the end that may start at position 0 only, so it checks that the text begins
    // this way. The raw data is the item's own object, not the whole reply.
    EXPECT_EQ(pack.RawData()->rfind("{\"id\":101,", 0), 0u);

    const ServiceStoreItemData& gems = *items[1];
    EXPECT_TRUE(gems.IsCurrency());
    EXPECT_EQ(gems.Cost(), 250);
    EXPECT_FALSE(gems.IsPremium());
    EXPECT_EQ(gems.ShopTabs, (std::vector<std::string>{"gems"}));
    EXPECT_EQ(gems.ShopFormat, ShopItemFormat::RewardGrid);
    // AdWatchRequired and IsAdWatch are separate facts. This item requires an ad, yet IsAdWatch is
    // false, as that flag depends on the presence of another key.
    EXPECT_TRUE(gems.AdWatchRequired);
    EXPECT_FALSE(gems.IsRenewingAd);
    EXPECT_EQ(gems.AdsRemaining, 2);
    EXPECT_EQ(gems.MaxAds, 5);
    EXPECT_FALSE(gems.IsAdWatch);

    // A list under "card" is not a card id.
    EXPECT_EQ(items[2]->CardID, 0);
    EXPECT_EQ(items[2]->ShopFormat, ShopItemFormat::Default);

    // Shows the defaults of an item with few keys. They are not plain zeros: type 5, priority
    // 10000, quantity 1 and card -1000, which differs from the 0 that an unusable "card" gives.
    const ServiceStoreItemData& bare = *items[3];
    EXPECT_EQ(bare.ItemType, 5);
    EXPECT_EQ(bare.CardID, -1000);
    EXPECT_EQ(bare.Priority, 10000);
    EXPECT_FLOAT_EQ(bare.CriticalTimePercentage, 0.25f);
    EXPECT_TRUE(bare.IsRenewingAd);
    EXPECT_EQ(bare.Quantity, 1);
    EXPECT_TRUE(bare.ShopTabs.empty());
    EXPECT_FALSE(bare.Requirements);
    EXPECT_FALSE(bare.RibbonData.has_value());
    EXPECT_EQ(bare.ShopFormat, ShopItemFormat::NoDescription);
    EXPECT_EQ(bare.ToString(),
              "[ServiceStoreItemData: ItemType=5, ItemID=404, RegularCost=0, PremiumCost=0]");
}

TEST_F(StoreItemRecordTest, KindAndTabs_FromTypeBannerAndTabs) {
    struct Case {
        const char* json;
        int kinds;  // bits: pack, gacha, currency, effect item, challenge item, challenge gacha
        std::vector<std::string> tabs;
    };
    // Tabs are settled in steps. A "tabs" object decides alone, even when empty, and its names
    // count whatever their values, so "gems":false still adds gems. Without it a banner gives
    // "featured", also for type 3, which would otherwise give "gems". Type 1 gives "cards", and
    // the other types give no tab. Type 12 sets two bits, being both a challenge item and a
    // challenge gacha.
    const Case cases[] = {
        {R"({"id":1})", 0, {}},
        {R"({"banner":1})", 0, {"featured"}},
        {R"({"item_type":1})", 0b000001, {"cards"}},
        {R"({"item_type":2})", 0b000010, {}},
        {R"({"item_type":3,"banner":1})", 0b000100, {"featured"}},
        {R"({"item_type":3})", 0b000100, {"gems"}},
        {R"({"item_type":6})", 0b001000, {}},
        {R"({"item_type":11})", 0b010000, {}},
        {R"({"item_type":12})", 0b110000, {}},
        {R"({"item_type":19})", 0b010000, {}},
        {R"({"item_type":20})", 0, {}},
        {R"({"item_type":1,"banner":1,"tabs":{}})", 0b000001, {}},
        {R"({"tabs":{"mastery":true,"gems":false}})", 0, {"mastery", "gems"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const ServiceStoreItemData item = Item(c.json);
        // Packs the six answers into one number, so a single comparison also shows a kind that is
        // true when it should not be.
        const int kinds = (item.IsCardPack() ? 1 : 0) | (item.IsCardGacha() ? 2 : 0) |
                          (item.IsCurrency() ? 4 : 0) | (item.IsBGEItem() ? 8 : 0) |
                          (item.IsChallengeItem() ? 16 : 0) | (item.IsChallengeCardGacha() ? 32 : 0);
        EXPECT_EQ(kinds, c.kinds);
        EXPECT_EQ(item.ShopTabs, c.tabs);
    }
}

TEST_F(StoreItemRecordTest, ShopTabNames_MasteryAndUnknownAreFeatured) {
    // Names are matched with their case: "cards" is the packs tab, but "Cards" counts as unknown
    // and lands in the featured tab.
    const std::pair<const char*, ShopTab> cases[] = {
        {"featured", ShopTab::Featured},
        {"cards", ShopTab::Packs},
        {"gems", ShopTab::Currency},
        {"mastery", ShopTab::Featured},
        {"black_market", ShopTab::BlackMarket},
        {"adventure", ShopTab::Adventure},
        {"", ShopTab::Featured},
        {"Cards", ShopTab::Featured},
    };
    for (const auto& [name, tab] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ServiceStoreItemData::GetShopTab(name), tab);
    }
    // InShopTab compares the names as they came from the JSON and does not go through GetShopTab,
    // so an unknown name is simply not found.
    const ServiceStoreItemData item = Item(R"({"tabs":{"cards":1}})");
    EXPECT_TRUE(item.InShopTab("cards"));
    EXPECT_FALSE(item.InShopTab("Cards"));
}

TEST_F(StoreItemRecordTest, CostAndOffers_PricesWindowsAndCooldowns) {
    struct Case {
        const char* json;
        int cost;
        bool limitedQuantity, limitedTime, offerDisplay, itemCost;
    };
    // A premium price above 0 is the cost, otherwise the regular one is: 50 and 1000 give 50, 0
    // and 1000 give 1000. An offer is fit for display if it has a product id and also a limit in
    // number or time; a product id alone is not enough. An item price needs an amount above 0, so
    // item 7 with num 0 does not count.
    const Case cases[] = {
        {R"({"hc_cost":50,"sc_cost":1000})", 50, false, false, false, false},
        {R"({"hc_cost":0,"sc_cost":1000})", 1000, false, false, false, false},
        {R"({})", 0, false, false, false, false},
        {R"({"sc_cost":10,"num_available":3})", 10, true, false, false, false},
        {R"({"num_available":3,"product_id":"p"})", 0, true, false, true, false},
        {R"({"end_time":99,"product_id":"p"})", 0, false, true, true, false},
        {R"({"product_id":"p"})", 0, false, false, false, false},
        {R"({"cost":{"item":7,"num":0}})", 0, false, false, false, false},
        {R"({"cost":{"item":7,"num":2}})", 0, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const ServiceStoreItemData item = Item(c.json);
        EXPECT_EQ(item.Cost(), c.cost);
        EXPECT_EQ(item.LimitedQuantity(), c.limitedQuantity);
        EXPECT_EQ(item.LimitedTime(), c.limitedTime);
        EXPECT_EQ(item.ValidForOfferDisplay(), c.offerDisplay);
        EXPECT_EQ(item.IsItemCost(), c.itemCost);
    }

    // The time is passed in, so the result does not depend on the clock.
    const std::int64_t now = 1000;
    EXPECT_FALSE(Item(R"({"reset_time":0})").IsAdWatchOnCooldown(now));
    EXPECT_TRUE(Item(R"({"reset_time":1001})").IsAdWatchOnCooldown(now));
    // The cooldown is over at the reset time itself: 1000 against 1000 is no longer on cooldown,
    // 1001 still is.
    EXPECT_FALSE(Item(R"({"reset_time":1000})").IsAdWatchOnCooldown(now));
}

TEST_F(StoreItemRecordTest, ShopFormat_NameThenExpandedThenDescription) {
    // A given shop_format ends the search even when its name is unknown: "wide" gives Default
    // although isExpanded is set. Without a name, isExpanded counts only if there is no
    // description, so with "x" the format is Default. If neither applies, a description that is
    // present but blank, such as a space and a tab, gives NoDescription.
    const std::pair<const char*, ShopItemFormat> cases[] = {
        {R"({"shop_format":"megaquest","desc":"x"})", ShopItemFormat::Megaquest},
        {R"({"shop_format":"VIP"})", ShopItemFormat::VIP},
        {R"({"shop_format":"bge","desc":""})", ShopItemFormat::BGE},
        {R"({"shop_format":"wide","isExpanded":1})", ShopItemFormat::Default},
        {R"({"isExpanded":1})", ShopItemFormat::Expanded},
        {R"({"isExpanded":true,"desc":"x"})", ShopItemFormat::Default},
        {R"({"desc":" \t "})", ShopItemFormat::NoDescription},
        {R"({"desc":"Three cards"})", ShopItemFormat::Default},
        {R"({"id":5,"desc":""})", ShopItemFormat::Default},  // translated description below
    };
    // Has to run before the items are read. The format goes by the translated description, so the
    // empty "desc" of item 5 becomes "Five" and no longer counts as missing.
    Translate({{"Strings/store_5_desc", "Five"}});
    for (const auto& [json, format] : cases) {
        SCOPED_TRACE(json);
        EXPECT_EQ(Item(json).ShopFormat, format);
    }
}

TEST_F(StoreItemRecordTest, Texts_KeyThenRawAsKeyThenRaw) {
    // The help texts are numbered. The entry with 2 serves items that have no help_text_key, as
    // the first and last cases show.
    Translate({{"Strings/store_7_name", "Mega Pack"},
               {"Strings/promo_desc", "Promo text"},
               {"Strings/promo_name", "Promo"},
               {"Old Name", "Translated Old Name"},
               {"Messages/Cardpool Help 2", "Default help"},
               {"Messages/Cardpool Help 4", "Box help"}});
    struct Case {
        const char* json;
        const char* name;
        const char* desc;
        const char* help;
    };
    // Item 7 finds Strings/store_7_name, so "Mega Pack" replaces "Pack". Item 8 has no such entry,
    // but its raw name is itself a key and gives "Translated Old Name". A localization_key takes
    // the place of store_7 entirely: with "other" nothing is found and the name is the raw "Pack",
    // not "Mega Pack". Help number 9 has no text and gives an empty one, without falling back to
    // the default.
    const Case cases[] = {
        {R"({"id":7,"name":"Pack","desc":"Cards"})", "Mega Pack", "Cards", "Default help"},
        {R"({"id":8,"name":"Old Name","help_text_key":4})", "Translated Old Name", "", "Box help"},
        {R"({"id":7,"localization_key":"promo","name":"Pack","desc":"d","help_text_key":9})", "Promo",
         "Promo text", ""},
        {R"({"id":7,"localization_key":"other","name":"Pack"})", "Pack", "", "Default help"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const ServiceStoreItemData item = Item(c.json);
        EXPECT_EQ(item.Name, c.name);
        EXPECT_EQ(item.Desc, c.desc);
        EXPECT_EQ(item.HelpText, c.help);
    }
}

TEST_F(StoreItemRecordTest, Members_EachFromItsNameWithTheLookupsConversions) {
    // Nearly every member gets a value different from its default, so a key that is not read, or
    // is read into another member, fails its own line below.
    const ServiceStoreItemData full = Item(
        R"({"id":70,"item_type":2,"box_discount_id":3,"sc_cost":11,"hc_cost":12,"reset_time":1700000000123,)"
        R"("ads_remaining":4,"max_ads":6,"is_ad_watch":1,"is_ad_renewing":0,"card":55,"display_price":"$1",)"
        R"("banner":1,"priority":8,"show_on_main_menu":true,"linked_bundle_id":71,"chase_milestones":[2,4],)"
        R"("picture":"pic","web_picture":"web","anim_picture":"anim","icon":"ico","product_id":"p.70",)"
        R"("end_time":900,"start_time":100,"critical_time_percentage":0.5,"popup_banner":"pop",)"
        R"("drop_rate_data":"rates","offer_style":"gold","require_confirmation":true,"discount":"50%",)"
        R"("discount_value":0.75,"banner_prefab":{"asset":"Banner","bundle_id":4},)"
        R"("popup_banner_prefab":{"asset":"Popup"},"is_offerwall":true,"is_tapjoy":"1",)"
        R"("revenue_universe_url":"http://x","rotation_time":3600,"promo_desc":"promo","num_available":2,)"
        R"("is_free":1,"slider":true,"qty":5,"premium_pass":true,"help_text_key":3})");
    EXPECT_EQ(full.ItemID, 70);
    EXPECT_EQ(full.ItemType, 2);
    EXPECT_EQ(full.BoxDiscountID, 3);
    EXPECT_EQ(full.RegularCost, 11);
    EXPECT_EQ(full.PremiumCost, 12);
    // This value is far beyond 32 bits, so the reset time needs a 64-bit field from the parser to
    // the record.
    EXPECT_EQ(full.AdWatchResetTime, 1700000000123);
    EXPECT_EQ(full.AdsRemaining, 4);
    EXPECT_EQ(full.MaxAds, 6);
    // Comes from the key is_ad_watch. The member called IsAdWatch is a different one.
    EXPECT_TRUE(full.AdWatchRequired);
    EXPECT_FALSE(full.IsRenewingAd);
    EXPECT_EQ(full.CardID, 55);
    EXPECT_EQ(full.DisplayPrice, "$1");
    EXPECT_EQ(full.Featured, 1);
    EXPECT_EQ(full.Priority, 8);
    EXPECT_TRUE(full.ShowOnMainMenu);
    EXPECT_EQ(full.LinkedBundleId, 71);
    EXPECT_EQ(full.ChaseMilestones, (std::vector<int>{2, 4}));
    EXPECT_EQ(full.Picture, "pic");
    EXPECT_EQ(full.WebPicture, "web");
    EXPECT_EQ(full.AnimPicture, "anim");
    EXPECT_EQ(full.Icon, "ico");
    EXPECT_EQ(full.ProductID, "p.70");
    EXPECT_EQ(full.EndTime, 900);
    EXPECT_EQ(full.StartTime, 100);
    EXPECT_FLOAT_EQ(full.CriticalTimePercentage, 0.5f);
    EXPECT_EQ(full.PopupBannerImage, "pop");
    EXPECT_EQ(full.DropRateData, "rates");
    EXPECT_EQ(full.offerStyle, "gold");
    EXPECT_TRUE(full.RequireConfirmation);
    EXPECT_EQ(full.Discount, "50%");
    EXPECT_FLOAT_EQ(full.DiscountValue, 0.75f);
    ASSERT_TRUE(full.RewardBanner.has_value());
    EXPECT_EQ(full.RewardBanner->assetName, "Banner");
    EXPECT_EQ(full.RewardBanner->assetBundleID, 4);
    ASSERT_TRUE(full.PopupBannerAssetPrefab.has_value());
    EXPECT_EQ(full.PopupBannerAssetPrefab->assetName, "Popup");
    EXPECT_TRUE(full.IsOfferwall);
    EXPECT_TRUE(full.IsSdkOfferwall);
    EXPECT_EQ(full.RevUniverseURL, "http://x");
    EXPECT_EQ(full.RotationTime, 3600);
    EXPECT_EQ(full.PromoDesc, "promo");
    EXPECT_EQ(full.NumAvailable, 2);
    EXPECT_TRUE(full.IsFree);
    EXPECT_TRUE(full.ShowSlider);
    EXPECT_EQ(full.Quantity, 5);
    EXPECT_TRUE(full.IsMegaQuestPass);
    // There is no "tabs" key in this text, so the tab follows from the banner.
    EXPECT_EQ(full.ShopTabs, (std::vector<std::string>{"featured"}));

    // The lookups' rules: the first of a repeated name, numbers as text, null and empty text as
    // the default text, null as the number 0, bools from true, numbers from 1 and the text "1".
    struct Case {
        const char* json;
        int id;
        std::string displayPrice;
        std::int64_t endTime;
        bool offerwall;
        int quantity;
    };
    // A null quantity gives 0, while a missing one gives the default 1. An object under
    // display_price is kept as its JSON text. The number 0.5 is below 1 and reads as false, as
    // does the word "yes", and 1.5e3 becomes 1500. A list in place of the item leaves the
    // defaults, even though it contains an object with an id.
    const Case cases[] = {
        {R"({"id":1,"id":2,"qty":3,"qty":4})", 1, "", 0, false, 3},
        {R"({"id":"9","display_price":7,"end_time":"12","is_offerwall":"1"})", 9, "7", 12, true, 1},
        {R"({"display_price":null,"end_time":null,"is_offerwall":2,"qty":null})", 0, "", 0, true, 0},
        {R"({"display_price":"","is_offerwall":"yes","qty":2.0})", 0, "", 0, false, 2},
        {R"({"display_price":{"a":1},"is_offerwall":0.5,"end_time":1.5e3})", 0, R"({"a":1})", 1500, false, 1},
        {R"([{"id":5}])", 0, "", 0, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const ServiceStoreItemData item = Item(c.json);
        EXPECT_EQ(item.ItemID, c.id);
        EXPECT_EQ(item.DisplayPrice, c.displayPrice);
        EXPECT_EQ(item.EndTime, c.endTime);
        EXPECT_EQ(item.IsOfferwall, c.offerwall);
        EXPECT_EQ(item.Quantity, c.quantity);
    }
}

TEST_F(StoreItemRecordTest, Texts_KeysFromTheLocalizationKeyEvenNullAndTheHelpNumber) {
    Translate({{"Strings/_name", "Keyless"},
               {"Strings/store_9_desc2", "Second line"},
               {"Strings/store_9_chase_card_description", "Chase this"},
               {"Raw chase", "Translated chase"},
               {"Messages/Cardpool Help 12", "Help twelve"},
               {"Messages/Cardpool Help -1", "Help minus one"}});
    struct Case {
        const char* json;
        const char* name;
        const char* desc2;
        const char* chase;
        const char* help;
    };
    // A localization_key that is null still counts as given and acts as an empty name: item 8
    // looks up Strings/_name and gets "Keyless" instead of using store_8. The help number goes
    // into its key as it is, so -1 finds "Help minus one". A numeric name such as 7 is taken as
    // the text "7".
    const Case cases[] = {
        {R"({"id":9,"name":"N","desc2":"D2","chase_card_description":"C","help_text_key":12})", "N",
         "Second line", "Chase this", "Help twelve"},
        {R"({"id":8,"localization_key":null,"name":"N","chase_card_description":"Raw chase",)"
         R"("help_text_key":-1})",
         "Keyless", "", "Translated chase", "Help minus one"},
        {R"({"id":8,"name":7,"desc2":null,"help_text_key":"x"})", "7", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const auto json = Node(c.json);
        const ServiceStoreItemData item(json);
        EXPECT_EQ(item.Name, c.name);
        EXPECT_EQ(item.Desc2, c.desc2);
        EXPECT_EQ(item.HelpText, c.help);
        // The chase text lives in the item's Contents and not in the item, so the pointer is
        // checked first.
        ASSERT_TRUE(item.Contents);
        EXPECT_EQ(item.Contents->ChaseCardDescription, c.chase);
    }
}

TEST_F(StoreItemRecordTest, ManagerLookups_StyleBundleAndBlackMarket) {
    auto gold = std::make_shared<ServiceOfferStyleData>();
    gold->Name = "gold";
    auto plain = std::make_shared<ServiceOfferStyleData>();
    plain->Name = "plain";
    // Both items are read before the catalogs hold anything. The same objects give different
    // answers further down, so the results are not fixed at the time of reading.
    const ServiceStoreItemData goldItem = Item(R"({"id":1,"offer_style":"gold","linked_bundle_id":2})");
    const ServiceStoreItemData otherItem = Item(R"({"id":2,"offer_style":"silver","linked_bundle_id":9})");

    EXPECT_EQ(goldItem.OfferStyle(), nullptr);  // no styles in the configuration
    offerStyles.styles = IOfferStyleCatalog::StyleMap{{"gold", gold}};
    EXPECT_EQ(otherItem.OfferStyle(), nullptr);  // no default style either
    offerStyles.defaultStyle = plain;
    EXPECT_EQ(goldItem.OfferStyle(), gold);
    // No style is called "silver", so the default style takes its place. With neither, the answer
    // is null.
    EXPECT_EQ(otherItem.OfferStyle(), plain);

    // The store gets copies of the two items and is searched by ID. Item 1 links to 2, which is
    // there. Item 2 links to 9, which is not, and its answer is null.
    store.items = {std::make_shared<ServiceStoreItemData>(goldItem),
                   std::make_shared<ServiceStoreItemData>(otherItem)};
    ASSERT_TRUE(goldItem.LinkedBundle());
    EXPECT_EQ(goldItem.LinkedBundle()->ItemID, 2);
    EXPECT_FALSE(otherItem.LinkedBundle());
    EXPECT_FALSE(Item(R"({"id":3})").LinkedBundle());

    EXPECT_FALSE(otherItem.IsBlackMarketItem());  // no black market held
    // The list holds item IDs: 2 is in it, so the second item belongs to the black market and the
    // first, with ID 1, does not.
    store.blackMarket = std::vector<int>{2, 40};
    EXPECT_TRUE(otherItem.IsBlackMarketItem());
    EXPECT_FALSE(goldItem.IsBlackMarketItem());
}

TEST_F(StoreItemRecordTest, BadInput_DefaultsAndLogLines) {
    // Must exist before the item is read, since the messages checked below are logged during
    // construction.
    engine::LogCapture log;
    const ServiceStoreItemData item = Item(
        R"({"id":"x1","item_type":"pack","priority":"high","cost":5,"ribbon":7,"prefab":"Art","req":{"event":3},)"
        R"("tabs":["cards"],"critical_time_percentage":"soon","open_effect":null})");
    EXPECT_EQ(item.ItemID, 0);
    // Text that is no number leaves the member's own default, here 5, and 10000 for the priority,
    // not a common 0.
    EXPECT_EQ(item.ItemType, 5);
    EXPECT_EQ(item.Priority, 10000);
    EXPECT_EQ(item.ItemCostID, 0);
    EXPECT_FALSE(item.RibbonData.has_value());
    EXPECT_FALSE(item.AssetPrefab.has_value());
    // The requirements object is kept although its "event" is a number and not an object, so
    // having Requirements does not mean that an event is set.
    ASSERT_TRUE(item.Requirements);
    EXPECT_EQ(item.Requirements->EventID, 0);
    // Tab names are taken from an object's keys. The list with "cards" in it therefore gives no
    // tab.
    EXPECT_TRUE(item.ShopTabs.empty());
    EXPECT_FLOAT_EQ(item.CriticalTimePercentage, 0.25f);
    EXPECT_TRUE(log.Contains("'x1' is not a valid int"));
    EXPECT_TRUE(log.Contains("'soon' is not a valid float"));
    EXPECT_GE(log.Count(engine::LogLevel::Error), 5u);

    // A null node is accepted: the item keeps its defaults, and the raw data is absent rather than
    // an empty text.
    const ServiceStoreItemData none(nullptr);
    EXPECT_EQ(none.ItemType, 5);
    EXPECT_FALSE(none.RawData().has_value());
}

// The serializer sets the standard for values and for log lines. A prefab inside an item has to
// give the same fields and the same messages as the bare text read alone, for malformed input as
// well.
TEST_F(StoreItemRecordTest, Prefabs_ReadAsTheSerializerReadsTheSameText) {
    // Among the numbers are the smallest and largest 32-bit int, 3000000000, which is beyond them,
    // and 9007199254740993, which is two to the power of 53 plus 1 and cannot be held exactly by a
    // double. Others test fractions, exponents, negative zero, repeated names, escapes and values
    // that are no object.
    const char* prefabs[] = {
        R"({"asset":"Art","bundle_id":4,"card_id":12,"card_level":3,"scale":2,"offset_x":-1,"offset_y":0})",
        R"({"offset_y":-0,"asset":"","bundle_id":-2147483648,"card_id":2147483647,"scale":0})",
        R"({})",
        R"({"asset":"A","extra":{"x":[1,2]}})",
        R"({"asset":"A","asset":"B","bundle_id":1})",
        R"({"asset":"caf\u00e9","bundle_id":1})",
        R"({"asset":"tab\there"})",
        "{\"asset\":\"caf\xC3\xA9\"}",
        R"({"scale":1.5,"offset_x":2e1,"offset_y":-0.0})",
        R"({"offset_x":9007199254740993,"offset_y":-7})",
        R"({"bundle_id":3000000000,"card_id":"5","card_level":true})",
        R"({"asset":null,"bundle_id":null})",
        R"({"asset":5,"scale":"big"})",
        R"({"asset":["A"],"card_id":{"id":1}})",
        R"(null)",
        R"([])",
        R"("Art")",
        R"(7)",
    };
    const auto describe = [](const std::optional<ServiceAssetPrefabData>& prefab) {
        if (!prefab) return std::string("none");
        std::ostringstream out;
        out << prefab->assetName.value_or("<none>") << "|" << prefab->assetBundleID << "|"
            << prefab->assetCardID << "|" << prefab->assetCardLevel << "|" << prefab->assetScale << "|"
            << prefab->OffsetX << "|" << prefab->OffsetY;
        return out.str();
    };
    const auto lines = [](const engine::LogCapture& log) {
        std::vector<std::string> texts;
        for (const engine::LogLine& line : log.Lines()) texts.push_back(line.text);
        return texts;
    };
    for (const char* text : prefabs) {
        SCOPED_TRACE(text);
        engine::LogCapture serializerLog;
        const auto serializer = JsonConvert::DeserializeObject<std::optional<ServiceAssetPrefabData>>(text);
        // There are two optionals here: the outer one is empty if deserializing failed, the inner
        // one if it gave no prefab. Both are folded into "none", because the item has a single way
        // to say that it has no prefab.
        const std::string expected = describe(serializer.value_or(std::nullopt));
        const std::vector<std::string> expectedLines = lines(serializerLog);
        // The lines have been copied into expectedLines by now, so clearing the capture loses
        // nothing.
        serializerLog.Clear();

        engine::LogCapture log;
        const ServiceStoreItemData one = Item(std::string(R"({"id":1,"prefab":)") + text + "}");
        EXPECT_EQ(describe(one.AssetPrefab), expected);
        // Equality also means that reading the rest of the item adds no message of its own.
        EXPECT_EQ(lines(log), expectedLines);
        const std::string all = text;
        // Places the same text under both banner keys. Just the values are compared here, because
        // the text is read twice and the log would not match that of a single read.
        const ServiceStoreItemData three =
            Item(R"({"id":1,"banner_prefab":)" + all + R"(,"popup_banner_prefab":)" + all + "}");
        EXPECT_EQ(describe(three.RewardBanner), expected);
        EXPECT_EQ(describe(three.PopupBannerAssetPrefab), expected);
    }
}

TEST_F(StoreItemRecordTest, Texts_OneReadAnswersRepeatedLookupsAsEachLookupWould) {
    // In this test "Blank" appears wherever an offer has neither a translated key nor a raw text,
    // which makes such lookups visible in the results.
    Translate({{"", "Blank"},
               {"Messages/Cardpool Help 2", "Default help"},
               {"Messages/Cardpool Help 3", "Three"},
               {"Strings/store_5_desc2", "Five's second"}});
    const char* offers[] = {
        R"({"id":4,"name":"A"})",
        R"({"id":5,"name":"B","help_text_key":3})",
        R"({"id":6,"desc":"","help_text_key":3,"chase_card_description":""})",
        R"({"id":7,"help_text_key":8,"choice":[{"id":9,"help_text_key":3}]})",
    };
    // Joins the five translated texts, so one comparison covers them, including the chase text
    // from Contents.
    const auto texts = [](const ServiceStoreItemData& item) {
        return item.Name + "|" + item.Desc + "|" + item.Desc2 + "|" + item.HelpText + "|" +
               item.Contents->ChaseCardDescription;
    };
    // These reads are made before a scope is opened and serve as the reference for the reads
    // inside one.
    std::vector<std::string> alone;
    for (const char* text : offers) alone.push_back(texts(Item(text)));
    EXPECT_EQ(alone[0], "A|Blank|Blank|Default help|Blank");
    EXPECT_EQ(alone[1], "B|Blank|Five's second|Three|Blank");
    // Offer 7 asks for help 8, which has no text, so its help is empty although its option below
    // has one.
    EXPECT_EQ(alone[3], "Blank|Blank|Blank||Blank");
    {
        // Stays open until the end of the block, across both rounds and the nested scopes.
        const StoreTextScope read;
        for (int round = 0; round < 2; ++round) {
            // A scope inside another must change no answer. In the second round the same lookups
            // come up again, and a remembered text must not reach an offer that asked for a
            // different key: offers 5 and 6 share help 3, but offer 4 uses the default.
            const StoreTextScope nested;
            for (std::size_t i = 0; i < std::size(offers); ++i) EXPECT_EQ(texts(Item(offers[i])), alone[i]);
        }
        const ServiceStoreItemData withOption = Item(offers[3]);
        ASSERT_EQ(withOption.Contents->ChoiceOptions.size(), 1u);
        // The option is read in the middle of its parent's read, but gets the text for its own
        // number 3 and not the parent's empty one.
        EXPECT_EQ(withOption.Contents->ChoiceOptions[0]->HelpText, "Three");
    }
    // The next read looks the texts up again.
    Translate({{"Messages/Cardpool Help 2", "New help"}});
    // Opened after the translations changed and after the earlier scope ended. Offer 4 now shows
    // "New help", and the texts that were "Blank" are empty, so nothing was carried over from the
    // earlier scope.
    const StoreTextScope next;
    EXPECT_EQ(texts(Item(offers[0])), "A|||New help|");
}

}  // namespace
