#include <gtest/gtest.h>

#include "engine/Log.h"
#include "records/ContentRecordsFixture.h"
#include "records/ServiceBlackMarketData.h"
#include "records/ServiceStoreItemData.h"
#include "records/StoreOfferContents.h"

namespace {

struct Offer {
    std::shared_ptr<ServiceStoreItemData> entry;
    StoreOfferContents contents;
};

class StoreContentsTest : public ContentRecordsTest {
  protected:
    static Offer Read(const VyxCore::Data::JSONObjectPtr& json) {
        Offer offer{std::make_shared<ServiceStoreItemData>(json), {}};
        offer.contents.Map(json, *offer.entry);
        return offer;
    }
    static Offer Read(const std::string& text) { return Read(Node(text)); }
    static Offer FromFixture(std::size_t index) {
        return Read(Fixture("store_contents.json")->GetField("store_items")->list()[index]);
    }
};

TEST_F(StoreContentsTest, Box_PoolProgressChaseAndLeaderTokens) {
    const Offer box = FromFixture(0);
    const StoreOfferContents& c = box.contents;
    ASSERT_EQ(c.BoxPool.size(), 4u);
    EXPECT_EQ(c.BoxPool[0]->ID, 1);
    EXPECT_EQ(c.BoxPool[0]->Level, 2);
    EXPECT_EQ(c.BoxPool[0]->Count, 3);
    EXPECT_FALSE(c.BoxPool[0]->IsItem);
    EXPECT_EQ(c.BoxPool[1]->Level, 1);
    EXPECT_TRUE(c.BoxPool[2]->IsItem);
    EXPECT_EQ(c.BoxPool[2]->Count, 5);
    // The item 2 shares the card 2's entry; "x" is no id.
    EXPECT_EQ(c.BoxProgress, (std::map<int, int>{{1, 2}, {2, 1}, {212, 0}}));
    EXPECT_EQ(box.entry->CardID, 0);  // a list under "card" reads as 0
    EXPECT_EQ(c.BoxRewardCardID, 77);

    EXPECT_EQ(c.ChaseCardID, 5);
    EXPECT_EQ(c.ChaseCardIDs, (std::vector<int>{5, 6}));
    ASSERT_EQ(c.ChaseCards.size(), 1u);  // "chase_card" wins over "chase_cards"
    EXPECT_EQ(c.ChaseCards[0]->CardID(), 5);
    EXPECT_EQ(c.ChaseCards[0]->CardLevel(), 3);
    EXPECT_TRUE(c.ChaseCards[0]->IsFoil());
    EXPECT_EQ(c.ChaseMilestones, (std::vector<int>{10, 20}));
    EXPECT_EQ(c.ChaseCardDescription, "Get it");
    EXPECT_EQ(c.StepBoxChaseItem, 14);
    ASSERT_TRUE(c.FeaturedCards.has_value());
    EXPECT_EQ(*c.FeaturedCards, (std::vector<int>{5, 6}));
    EXPECT_FALSE(c.NewCombos.has_value());

    // The last token with a decimal leader id wins; "random" and "abc" are passed over.
    EXPECT_EQ(c.HeroXPID, 1234);
    ASSERT_TRUE(c.HeroTokens.has_value());
    EXPECT_EQ(c.HeroTokens->size(), 3u);
    ASSERT_TRUE(c.InventoryItems.has_value());
    ASSERT_EQ(c.InventoryItems->size(), 2u);
    EXPECT_EQ((*c.InventoryItems)[1]->InventoryId, 212);
    EXPECT_EQ((*c.InventoryItems)[1]->RewardQuantity, 4);

    EXPECT_TRUE(c.IsDeckSlot);
    EXPECT_FALSE(c.IsChancePack);
    EXPECT_TRUE(c.IsGenericBox);
    EXPECT_TRUE(c.BuyMultiple);
    EXPECT_EQ(c.MultiAmount, 0);  // "item" is a list here
    ASSERT_TRUE(c.MythicBonusItem());
    EXPECT_EQ(c.MythicBonusItem()->ItemID, 900);
}

TEST_F(StoreContentsTest, Box_LeaderTokenAsOneObjectGivesOnlyTheID) {
    const Offer currency = FromFixture(2);
    EXPECT_EQ(currency.contents.HeroXPID, 7);
    EXPECT_FALSE(currency.contents.HeroTokens.has_value());
    // The grants under "item" are pool entries too.
    ASSERT_EQ(currency.contents.BoxPool.size(), 2u);
    EXPECT_TRUE(currency.contents.BoxPool[0]->IsItem);
    EXPECT_EQ(currency.contents.BoxProgress, (std::map<int, int>{{212, 0}, {999, 0}}));
}

TEST_F(StoreContentsTest, Feature_FilterAndPlaceholdersTraitsFirst) {
    Translate({{"Strings/unit_type_2_name", "Townsfolk"}, {"Strings/unit_type_5_name", "Harbour"}});
    const Offer box = FromFixture(0);
    ASSERT_TRUE(box.contents.Feature.has_value());
    const ServiceStoreFeatureData& feature = *box.contents.Feature;
    EXPECT_EQ(feature.RarityMin, 2);
    EXPECT_EQ(feature.RarityMax, 4);
    EXPECT_EQ(feature.Sets, (std::vector<int>{3, 4}));
    EXPECT_EQ(feature.IPs, (std::vector<int>{2, 5}));
    EXPECT_EQ(feature.Traits, (std::vector<std::string>{"brave"}));
    EXPECT_EQ(box.entry->Desc, "Find brave cards of Townsfolk and Harbour");
    EXPECT_EQ(box.entry->Desc2, "brave only");

    struct Case {
        const char* type;
        const char* desc;
        const char* expected;
    };
    for (const Case& c : {
             Case{"brave", "{trait1} and {ip1}", "brave and {ip1}"},
             Case{"2", "{traitip1}/{iptrait1}/{ip1}/{trait1}", "Townsfolk/Townsfolk/Townsfolk/{trait1}"},
             Case{"brave,2", "{traitip1} {ip1} {trait1}{trait1} {trait2}",
                  "brave Townsfolk bravebrave {trait2}"},
             Case{"", "{trait1}", "{trait1}"},
         }) {
        SCOPED_TRACE(c.type);
        const ServiceStoreFeatureData filter("", c.type);
        std::string desc = c.desc;
        std::string desc2 = c.desc;
        filter.ReplacePlaceholders(desc, desc2);
        EXPECT_EQ(desc, c.expected);
        EXPECT_EQ(desc2, c.expected);
    }
}

TEST_F(StoreContentsTest, Bundle_ElementsTakeTheClassOfTheirType) {
    const Offer bundle = FromFixture(1);
    const auto& contents = bundle.contents.BundleContents();
    ASSERT_EQ(contents.size(), 15u);
    auto gems = std::dynamic_pointer_cast<ServiceStoreBundleItemHardCurrencyData>(contents[0]);
    ASSERT_TRUE(gems);
    EXPECT_EQ(gems->Quantity, 500);
    EXPECT_EQ(gems->IP, "gems");
    auto specific = std::dynamic_pointer_cast<ServiceStoreBundleItemCardData>(contents[2]);
    ASSERT_TRUE(specific);
    EXPECT_EQ(specific->CardLevel, 1);
    EXPECT_EQ(specific->FoilID, 2);
    auto random = std::dynamic_pointer_cast<ServiceStoreBundleItemRandomCardData>(contents[3]);
    ASSERT_TRUE(random);
    EXPECT_EQ(random->MinRarity, 2);
    EXPECT_EQ(random->MaxRarity, 2);
    EXPECT_EQ(random->IP, "Heroes");
    EXPECT_EQ(static_cast<ServiceStoreBundleItemData&>(*random).IP, "card");
    auto token = std::dynamic_pointer_cast<ServiceStoreBundleItemHeroTokenData>(contents[9]);
    ASSERT_TRUE(token);
    EXPECT_EQ(token->CommanderID, "1234");
    EXPECT_EQ(token->Sets, (std::vector<int>{1, 2}));
    auto generic = std::dynamic_pointer_cast<ServiceStoreBundleItemGenericData>(contents[10]);
    ASSERT_TRUE(generic);
    EXPECT_EQ(generic->IconBundleId, 3);
    // An unknown type survives as a base-class element.
    const ServiceStoreBundleItemData& unknown = *contents[12];
    EXPECT_EQ(typeid(unknown), typeid(ServiceStoreBundleItemData));
    EXPECT_EQ(contents[12]->IP, "mystery");
    EXPECT_EQ(contents[12]->Descriptor, "?");
}

TEST_F(StoreContentsTest, StepBox_TiersPoolsChoicesAndDiscount) {
    const Offer step = FromFixture(3);
    const StoreOfferContents& c = step.contents;
    ASSERT_EQ(c.StepBoxTiers.size(), 2u);
    const StepBoxTierData& first = c.StepBoxTiers[0];
    EXPECT_EQ(first.TierName, "First");
    EXPECT_EQ(first.HardCurrencyCost, 100);
    EXPECT_TRUE(first.HasRibbon());
    EXPECT_FALSE(first.IsIAP());
    ASSERT_TRUE(first.Contents.has_value());
    ASSERT_EQ(first.Contents->size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<ServiceStoreBundleItemHardCurrencyData>((*first.Contents)[0]));
    const StepBoxTierData& second = c.StepBoxTiers[1];
    EXPECT_FALSE(second.HasRibbon());  // an empty label
    EXPECT_TRUE(second.IsIAP());
    EXPECT_EQ(second.IsFree, 1);
    EXPECT_FALSE(second.Contents.has_value());

    ASSERT_EQ(c.StepBoxCardPool.size(), 2u);
    EXPECT_EQ(c.StepBoxCardPool[0].Level, 1);
    EXPECT_EQ(c.StepBoxCardPool[0].Quantity, 1);
    EXPECT_EQ(c.StepBoxCardPool[0].MinRarity, 2);
    EXPECT_EQ(c.StepBoxCardPool[1].Quantity, 2);
    EXPECT_EQ(c.StepBoxItemPool, (std::vector<int>{212, 213}));
    ASSERT_TRUE(c.StepBoxChaseCard.has_value());
    EXPECT_EQ(c.StepBoxChaseCard->ID, 503);
    EXPECT_EQ(c.StepBoxChaseCards().size(), 2u);
    EXPECT_EQ(c.StepBoxChaseItem, -1);
    EXPECT_EQ(c.StepBoxId, 9);
    EXPECT_TRUE(c.IsTieredIAP);
    EXPECT_EQ(c.CurrentStepBoxTier, 1);
    EXPECT_EQ(c.MaxStepBoxTier, 3);

    EXPECT_TRUE(c.IsChoiceBundle);
    EXPECT_EQ(c.ChoiceID, 4);
    ASSERT_EQ(c.ChoiceOptions.size(), 2u);
    EXPECT_EQ(c.ChoiceOptions[1]->Name, "Option B");

    ASSERT_TRUE(c.BoxDiscount);
    EXPECT_EQ(c.BoxDiscount->ItemID, 304);
    EXPECT_EQ(c.BoxDiscount->ItemType, 2);
    EXPECT_EQ(c.BoxDiscount->Picture, "step_pic");
    EXPECT_EQ(c.BoxDiscount->PremiumCost, 50);
    EXPECT_EQ(c.BoxDiscount->Name, "Cheaper");
}

TEST_F(StoreContentsTest, StepBox_DefaultsWithoutKeys) {
    const Offer plain = Read(R"({"id":1})");
    const Offer emptyChoice = Read(R"({"id":2,"choice":[]})");
    EXPECT_TRUE(plain.contents.StepBoxTiers.empty());
    EXPECT_EQ(plain.contents.CurrentStepBoxTier, -1);
    EXPECT_EQ(plain.contents.MaxStepBoxTier, -1);
    EXPECT_FALSE(plain.contents.IsChoiceBundle);
    EXPECT_EQ(plain.contents.ChoiceID, -1);
    EXPECT_FALSE(plain.contents.BoxDiscount);
    EXPECT_FALSE(plain.contents.InventoryItems.has_value());
    EXPECT_FALSE(plain.contents.Feature.has_value());
    EXPECT_FALSE(plain.contents.MythicBonusItem());
    EXPECT_TRUE(emptyChoice.contents.IsChoiceBundle);
    EXPECT_TRUE(emptyChoice.contents.ChoiceOptions.empty());
}

TEST_F(StoreContentsTest, BlackMarket_FixtureAndDefaults) {
    const auto market =
        ServiceBlackMarketData::Read(Fixture("store_contents.json")->GetField("black_market"));
    EXPECT_EQ(market->StartTime, 1700000000);
    EXPECT_EQ(market->EndTime, 1700086400);
    EXPECT_EQ(market->MaxItemPurchases, 4);
    EXPECT_EQ(market->MaxCardPurchases, 2);
    EXPECT_EQ(market->TabPosition, -1);
    ASSERT_TRUE(market->CharacterCard);
    EXPECT_EQ(market->CharacterCard->ItemID, 601);
    EXPECT_FALSE(market->ObjectCard);
    ASSERT_EQ(market->Items.size(), 2u);
    EXPECT_EQ(market->Items[1]->ItemID, 612);

    const auto empty = ServiceBlackMarketData::Read(Node("{}"));
    EXPECT_FALSE(empty->CharacterCard);
    EXPECT_TRUE(empty->Items.empty());
    EXPECT_EQ(empty->MaxItemPurchases, 4);
}

TEST_F(StoreContentsTest, BadInput_LogsAndKeepsDefaults) {
    engine::LogCapture log;
    const Offer bad =
        Read(R"({"id":5,"contents":"gems","tier":{"tier_id":"x"},"feature":7,"card_pool":[{"level":"high"}],)"
             R"("cards_received":[1,2],"card":[{"id":1}],"hero_xp":"lots","step_chase":[1]})");
    EXPECT_TRUE(bad.contents.BundleContents().empty());
    EXPECT_FALSE(bad.contents.Feature.has_value());
    ASSERT_EQ(bad.contents.StepBoxCardPool.size(), 1u);
    EXPECT_EQ(bad.contents.StepBoxCardPool[0].Level, 1);
    EXPECT_TRUE(bad.contents.BoxProgress.empty());
    EXPECT_EQ(bad.contents.HeroXPID, 0);
    EXPECT_FALSE(bad.contents.StepBoxChaseCard.has_value());
    EXPECT_GT(log.Count(engine::LogLevel::Error), 0u);
}

}  // namespace
