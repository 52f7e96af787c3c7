/*
 * Checks how the JSON of a store offer becomes StoreOfferContents, and how black market data and
 * the small records for pools, grants, tokens and cards are read. Read builds the store entry from
 * a node first and then maps the contents from the same node with that entry, so a test can look
 * at both results. Some tests take offers by position from store_contents.json, others write the
 * JSON inline to reach defaults, conversions and malformed values. Two tests hold no fixed answers
 * for the bulk of their input: they read the same text through the serializer or the JSONUtils
 * lookups and require equal results.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/Log.h"
#include "net/JSONUtils.h"
#include "records/ContentRecordsFixture.h"
#include "records/ServiceBlackMarketData.h"
#include "records/ServiceStoreItemData.h"
#include "records/StepBoxTierData.h"
#include "records/StoreOfferContents.h"

namespace {

// Holds both results of reading one node: the entry has the descriptions and the card id, the
// contents have what the offer grants.
struct Offer {
    std::shared_ptr<ServiceStoreItemData> entry;
    StoreOfferContents contents;
};

// Every member of a bundle element, with its class.
std::string Describe(const std::shared_ptr<ServiceStoreBundleItemData>& element) {
    // A null element gets a text of its own, so it can match only another null at the same
    // position and does not crash the comparison.
    if (!element) return "none";
    std::ostringstream out;
    // The elements are polymorphic, so typeid gives the class actually created and not the
    // declared one. The text of the name differs between compilers, which does no harm because it
    // is compared only with names from the same program.
    out << typeid(*element).name() << " ip=" << element->IP << " descriptor=" << element->Descriptor;
    // Writes a comma after each number, so 1 and 2 give "1,2," and an empty list gives nothing.
    const auto ints = [&out](const std::vector<int>& values) {
        for (int value : values) out << value << ',';
    };
    // The first cast that succeeds decides which members are added. An element that fits none of
    // the casts keeps just the class name, IP and descriptor, which is what a plain base-class
    // element should show. A new element class needs a branch here, or differences in its own
    // members would go unnoticed.
    if (auto* card = dynamic_cast<const ServiceStoreBundleItemCardData*>(element.get())) {
        out << " card " << card->CardID << ' ' << card->CardLevel << ' ' << card->FoilID << ' '
            << card->IsFoil << ' ' << card->Quantity;
    } else if (auto* random = dynamic_cast<const ServiceStoreBundleItemRandomCardData*>(element.get())) {
        // This IP is the random card's own member, which hides the base member of the same name
        // printed above. Both have to be in the text, since they hold different values.
        out << " random " << random->Rarity << ' ' << random->MinRarity << ' ' << random->MaxRarity << ' '
            << random->Trait << ' ' << random->IP << ' ' << random->Quantity << ' ' << random->Copies << ' '
            << random->MinPower << ' ' << random->MaxPower << ' ' << random->CardLevel << ' '
            << random->FoilID << ' ' << random->IsFoil << " sets ";
        ints(random->Sets);
    } else if (auto* item = dynamic_cast<const ServiceStoreBundleItemInventoryData*>(element.get())) {
        out << " item " << item->InventoryId << ' ' << item->Quantity;
    } else if (auto* generic = dynamic_cast<const ServiceStoreBundleItemGenericData*>(element.get())) {
        out << " generic " << generic->Name << ' ' << generic->IconAssetName << ' ' << generic->IconBundleId
            << ' ' << generic->TooltipText << ' ' << generic->Quantity;
    } else if (auto* gems = dynamic_cast<const ServiceStoreBundleItemHardCurrencyData*>(element.get())) {
        out << " gems " << gems->Quantity;
    } else if (auto* token = dynamic_cast<const ServiceStoreBundleItemHeroTokenData*>(element.get())) {
        out << " token " << token->Quantity << ' ' << token->CommanderID << ' ' << token->Name << " sets ";
        ints(token->Sets);
    }
    return out.str();
}

// Keeps order and length, so a dropped, added or moved element makes two described lists unequal.
std::vector<std::string> Describe(const std::vector<std::shared_ptr<ServiceStoreBundleItemData>>& elements) {
    std::vector<std::string> described;
    for (const auto& element : elements) described.push_back(Describe(element));
    return described;
}

class StoreContentsTest : public ContentRecordsTest {
  protected:
    // The entry must exist before Map runs, because Map takes it as its second argument. The
    // contents start value-initialized, so members that Map leaves alone show their defaults.
    static Offer Read(const VyxCore::Data::JSONObjectPtr& json) {
        Offer offer{std::make_shared<ServiceStoreItemData>(json), {}};
        offer.contents.Map(json, *offer.entry);
        return offer;
    }
    static Offer Read(const std::string& text) { return Read(Node(text)); }
    // The order of store_items in the fixture is part of these tests: 0 is the box, 1 the bundle,
    // 2 the currency offer and 3 the step box. Inserting an offer before these would shift them.
    static Offer FromFixture(std::size_t index) {
        return Read(Fixture("store_contents.json")->GetField("store_items")->list()[index]);
    }
};

TEST_F(StoreContentsTest, Box_PoolProgressChaseAndLeaderTokens) {
    const Offer box = FromFixture(0);
    const StoreOfferContents& c = box.contents;
    // The size is asserted and not just expected, because the lines below index into the pool and
    // the test has to stop if it is shorter.
    ASSERT_EQ(c.BoxPool.size(), 4u);
    EXPECT_EQ(c.BoxPool[0]->ID, 1);
    EXPECT_EQ(c.BoxPool[0]->Level, 2);
    EXPECT_EQ(c.BoxPool[0]->Count, 3);
    // IsItem tells card entries from item entries in the one pool: entry 0 is a card, entry 2 an
    // item.
    EXPECT_FALSE(c.BoxPool[0]->IsItem);
    EXPECT_EQ(c.BoxPool[1]->Level, 1);
    EXPECT_TRUE(c.BoxPool[2]->IsItem);
    EXPECT_EQ(c.BoxPool[2]->Count, 5);
    // The item 2 shares the card 2's entry; "x" is no id.
    EXPECT_EQ(c.BoxProgress, (std::map<int, int>{{1, 2}, {2, 1}, {212, 0}}));
    EXPECT_EQ(box.entry->CardID, 0);  // a list under "card" reads as 0
    // The reward card has a field of its own, so it is still known although CardID above is 0.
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
    // The optional separates a key that is absent from a list that is empty. NewCombos below shows
    // the absent case.
    ASSERT_TRUE(c.FeaturedCards.has_value());
    EXPECT_EQ(*c.FeaturedCards, (std::vector<int>{5, 6}));
    EXPECT_FALSE(c.NewCombos.has_value());

    // The last token with a decimal leader id wins; "random" and "abc" are passed over.
    EXPECT_EQ(c.HeroXPID, 1234);
    ASSERT_TRUE(c.HeroTokens.has_value());
    // Passing over a token for HeroXPID does not drop it: the three tokens, with or without a
    // decimal id, stay in the list.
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
    // Asserted before use, since the bonus item is null for an offer that has none.
    ASSERT_TRUE(c.MythicBonusItem());
    EXPECT_EQ(c.MythicBonusItem()->ItemID, 900);
}

TEST_F(StoreContentsTest, Box_LeaderTokenAsOneObjectGivesOnlyTheID) {
    const Offer currency = FromFixture(2);
    // A single object still gives the leader's id, but the token list stays absent, so code that
    // needs the id must not go through HeroTokens.
    EXPECT_EQ(currency.contents.HeroXPID, 7);
    EXPECT_FALSE(currency.contents.HeroTokens.has_value());
    // The grants under "item" are pool entries too.
    ASSERT_EQ(currency.contents.BoxPool.size(), 2u);
    EXPECT_TRUE(currency.contents.BoxPool[0]->IsItem);
    // Both granted items stand in the progress map with 0, so an item that has not been received
    // is still found there.
    EXPECT_EQ(currency.contents.BoxProgress, (std::map<int, int>{{212, 0}, {999, 0}}));
}

TEST_F(StoreContentsTest, Feature_FilterAndPlaceholdersTraitsFirst) {
    // The translations have to be in place before the offer is read, because reading already puts
    // the translated names into the description. IPs 2 and 5 become Townsfolk and Harbour through
    // their unit_type keys.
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
    // Numbers in the type text become IPs and other words become traits. With "brave,2" the first
    // trait is brave and the first IP is Townsfolk, so {traitip1} gives brave and {ip1} gives
    // Townsfolk. With "2" there is no trait, and {traitip1} falls to Townsfolk. A placeholder
    // without a value stays in the text as written, like {trait2} here, and a repeated one is
    // replaced at both places.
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
        // Changes both strings in place. They start out equal, so the same expected text shows
        // that the second is treated like the first.
        filter.ReplacePlaceholders(desc, desc2);
        EXPECT_EQ(desc, c.expected);
        EXPECT_EQ(desc2, c.expected);
    }
}

TEST_F(StoreContentsTest, Bundle_ElementsTakeTheClassOfTheirType) {
    const Offer bundle = FromFixture(1);
    const auto& contents = bundle.contents.BundleContents();
    ASSERT_EQ(contents.size(), 15u);
    // The cast gives null if the element was created as another class, so the assertion checks the
    // class and also guards the member reads that follow.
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
    // Through the base class the other IP comes into view. It holds the element's type, "card",
    // while the derived member holds "Heroes".
    EXPECT_EQ(static_cast<ServiceStoreBundleItemData&>(*random).IP, "card");
    auto token = std::dynamic_pointer_cast<ServiceStoreBundleItemHeroTokenData>(contents[9]);
    ASSERT_TRUE(token);
    // The leader id of a bundle token is kept as text, unlike HeroXPID, which is a number.
    EXPECT_EQ(token->CommanderID, "1234");
    EXPECT_EQ(token->Sets, (std::vector<int>{1, 2}));
    auto generic = std::dynamic_pointer_cast<ServiceStoreBundleItemGenericData>(contents[10]);
    ASSERT_TRUE(generic);
    EXPECT_EQ(generic->IconBundleId, 3);
    // An unknown type survives as a base-class element.
    const ServiceStoreBundleItemData& unknown = *contents[12];
    // A cast to the base class would succeed for a derived element too, so the exact class is
    // compared instead.
    EXPECT_EQ(typeid(unknown), typeid(ServiceStoreBundleItemData));
    EXPECT_EQ(contents[12]->IP, "mystery");
    EXPECT_EQ(contents[12]->Descriptor, "?");
}

TEST_F(StoreContentsTest, Members_EachFromItsNameWithTheLookupsConversions) {
    // The flags arrive here as 1, 2, true and the text "1", and they read as true alike. The
    // numbers differ from one another nearly throughout, so a member filled from a neighbouring
    // key shows up as a wrong value.
    const Offer full =
        Read(R"({"id":3,"hc":100,"gold":200,"salvage":30,"bonus_gems":7,"deck_slot":1,"chance_pack":2,)"
             R"("generic_box":1,"bundle_list":true,"display_alternative_offer_popup":1,"no_desc":"1",)"
             R"("display_v2":true,"chase_item_id":44,"step_box_id":5,"tiered_iap":1,"current_tier":2,)"
             R"("max_tier":4,"choice_id":6,"featuredCards":[9,8],"chase_card_ids":[1,2],"chase_card_id":3,)"
             R"("chase_milestones":[5],"buy_multiple":true,"item":{"quantity":12},)"
             R"("reward":{"card":{"id":77}}})");
    const StoreOfferContents& c = full.contents;
    EXPECT_EQ(c.HardCurrencyAmount, 100);
    EXPECT_EQ(c.SoftCurrencyAmount, 200);
    EXPECT_EQ(c.SalvageAmount, 30);
    EXPECT_EQ(c.BonusHardCurrencyAmount, 7);
    EXPECT_TRUE(c.IsDeckSlot);
    EXPECT_TRUE(c.IsChancePack);
    EXPECT_TRUE(c.IsGenericBox);
    EXPECT_TRUE(c.DisplayRewardList);
    EXPECT_TRUE(c.DisplayAlternativeOfferPopup);
    EXPECT_TRUE(c.NoDescriptionRewardList);
    EXPECT_TRUE(c.IsDisplayV2);
    EXPECT_EQ(c.StepBoxChaseItem, 44);
    EXPECT_EQ(c.StepBoxId, 5);
    EXPECT_TRUE(c.IsTieredIAP);
    EXPECT_EQ(c.CurrentStepBoxTier, 2);
    EXPECT_EQ(c.MaxStepBoxTier, 4);
    EXPECT_EQ(c.ChoiceID, 6);
    EXPECT_EQ(c.FeaturedCards, (std::vector<int>{9, 8}));
    // The list and the single id come from separate keys: ChaseCardID is 3 although the list holds
    // just 1 and 2.
    EXPECT_EQ(c.ChaseCardIDs, (std::vector<int>{1, 2}));
    EXPECT_EQ(c.ChaseCardID, 3);
    EXPECT_EQ(c.ChaseMilestones, (std::vector<int>{5}));
    EXPECT_TRUE(c.BuyMultiple);
    // The amount is the quantity inside the "item" object. In the box offer "item" is a list, and
    // the amount there is 0.
    EXPECT_EQ(c.MultiAmount, 12);
    // Found two levels down, as the id of the card inside "reward".
    EXPECT_EQ(c.BoxRewardCardID, 77);

    // The first of a repeated name; text and fractions as numbers; null as 0.
    struct Case {
        const char* json;
        int hc;
        int maxTier;
        bool deckSlot;
        std::vector<int> featured;
    };
    // An absent key and a null differ: max_tier is missing in the first case and gives the default
    // -1, but is null in the third and gives 0. In the second case featuredCards is an object, and
    // its values 3 and "4" are taken as the list 3, 4 with the names ignored.
    const Case cases[] = {
        {R"({"hc":1,"hc":2,"featuredCards":[1],"featuredCards":[2]})", 1, -1, false, {1}},
        {R"({"hc":"5","max_tier":2.0,"deck_slot":"1","featuredCards":{"a":3,"b":"4"}})", 5, 2, true, {3, 4}},
        {R"({"hc":null,"max_tier":null,"deck_slot":0,"featuredCards":[]})", 0, 0, false, {}},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.json);
        const Offer offer = Read(t.json);
        EXPECT_EQ(offer.contents.HardCurrencyAmount, t.hc);
        EXPECT_EQ(offer.contents.MaxStepBoxTier, t.maxTier);
        EXPECT_EQ(offer.contents.IsDeckSlot, t.deckSlot);
        // Holds for the empty list as well: a key that is there gives a list with no entries, not
        // an absent one.
        ASSERT_TRUE(offer.contents.FeaturedCards.has_value());
        EXPECT_EQ(*offer.contents.FeaturedCards, t.featured);
    }
}

// The serializer's reading of a text is the expected value, whatever it is. A change to how either
// side treats an element, a number or a malformed value has to be made on both sides, or this test
// fails.
TEST_F(StoreContentsTest, Bundle_TheTreeReadsWhatTheSerializerReadsFromTheSameText) {
    // Besides well-formed elements the texts hold values of the wrong kind, list entries that are
    // no objects, repeated names and contents that are no list. The quantity 4294967301 is 5 above
    // two to the power of 32, so it does not fit a 32-bit int, and both readers have to make the
    // same of it.
    const char* contents[] = {
        R"([{"type":"specific_card","id":5,"level":2,"foil_id":1,"is_foil":true,"quantity":3,"descriptor":"d"}])",
        R"([{"type":"card","rarity":3,"trait":"t","ip":"Heroes","quantity":2,"copies":1,"min_power":1,)"
        R"("max_power":9,"set":[1,2],"level":"x","is_foil":1,"foil_id":2.5}])",
        R"([{"type":"card","min_rarity":1,"max_rarity":4,"set":"1,2"},{"type":"item","item_id":7,"quantity":2.5}])",
        R"([{"type":"generic_element","name":"G","icon_asset":"a","icon_bundle":3,"tooltip_text":"tip",)"
        R"("quantity":null},{"type":"gems","quantity":-4},{"type":"gems","quantity":"many"}])",
        R"([{"type":"hero_token","quantity":1,"id":"1234","name":"Lead","set":[3]},{"type":"hero_token","id":12}])",
        R"([{"type":"mystery","descriptor":"?"},{"type":5},{"quantity":true},{}])",
        R"([null,3,"x",[],{"type":"gems","quantity":1,"quantity":2}])",
        R"([{"type":"gems","descriptor":"caf\u00e9 \"x\"","quantity":4294967301}])",
        R"("gems")",
        R"({})",
        R"(null)",
        R"([])",
    };
    for (const char* text : contents) {
        SCOPED_TRACE(text);
        const auto serializer =
            JsonConvert::DeserializeObject<std::vector<std::shared_ptr<ServiceStoreBundleItemData>>>(text);
        const Offer offer = Read(std::string(R"({"contents":)") + text + "}");
        // If the serializer gives no list for the whole text, an empty list is expected, so the
        // contents must then come out empty too.
        EXPECT_EQ(Describe(offer.contents.BundleContents()),
                  Describe(serializer.value_or(StoreOfferContents::BundleList{})));

        // A tier's contents alike.
        const std::string tiers = std::string(R"([{"tier_id":1,"contents":)") + text + "}]";
        const auto serializerTiers = JsonConvert::DeserializeObject<std::vector<StepBoxTierData>>(tiers);
        const Offer step = Read(R"({"tier":)" + tiers + "}");
        // The tier list itself has to be read whatever stands under "contents": bad contents must
        // not cost the tier.
        ASSERT_TRUE(serializerTiers.has_value());
        ASSERT_EQ(step.contents.StepBoxTiers.size(), serializerTiers->size());
        const auto& read = step.contents.StepBoxTiers[0].Contents;
        const auto& expected = (*serializerTiers)[0].Contents;
        // Compared before the elements, because Describe sees a list only and could not tell
        // absent contents from empty ones.
        ASSERT_EQ(read.has_value(), expected.has_value());
        if (read) EXPECT_EQ(Describe(*read), Describe(*expected));
    }
}

TEST_F(StoreContentsTest, StepBox_TiersPoolsChoicesAndDiscount) {
    const Offer step = FromFixture(3);
    const StoreOfferContents& c = step.contents;
    ASSERT_EQ(c.StepBoxTiers.size(), 2u);
    const StepBoxTierData& first = c.StepBoxTiers[0];
    EXPECT_EQ(first.TierName, "First");
    EXPECT_EQ(first.HardCurrencyCost, 100);
    EXPECT_TRUE(first.HasRibbon());
    // The first tier costs hard currency and is no IAP, the second is one. HardCurrencyCost is 100
    // for the first.
    EXPECT_FALSE(first.IsIAP());
    ASSERT_TRUE(first.Contents.has_value());
    ASSERT_EQ(first.Contents->size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<ServiceStoreBundleItemHardCurrencyData>((*first.Contents)[0]));
    const StepBoxTierData& second = c.StepBoxTiers[1];
    EXPECT_FALSE(second.HasRibbon());  // an empty label
    EXPECT_TRUE(second.IsIAP());
    // IsFree is compared as a number here, unlike the bool of the same name on a store item.
    EXPECT_EQ(second.IsFree, 1);
    // Absent contents stay an empty optional, so they must be tested before use, as is done for
    // the first tier.
    EXPECT_FALSE(second.Contents.has_value());

    ASSERT_EQ(c.StepBoxCardPool.size(), 2u);
    EXPECT_EQ(c.StepBoxCardPool[0].Level, 1);
    EXPECT_EQ(c.StepBoxCardPool[0].Quantity, 1);
    EXPECT_EQ(c.StepBoxCardPool[0].MinRarity, 2);
    EXPECT_EQ(c.StepBoxCardPool[1].Quantity, 2);
    EXPECT_EQ(c.StepBoxItemPool, (std::vector<int>{212, 213}));
    ASSERT_TRUE(c.StepBoxChaseCard.has_value());
    EXPECT_EQ(c.StepBoxChaseCard->ID, 503);
    // The list of chase cards has two entries, while StepBoxChaseCard holds one card, the one with
    // ID 503.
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

    // The discount carries an ID, type, picture, price and name of its own, separate from those of
    // the step box that contains it.
    ASSERT_TRUE(c.BoxDiscount);
    EXPECT_EQ(c.BoxDiscount->ItemID, 304);
    EXPECT_EQ(c.BoxDiscount->ItemType, 2);
    EXPECT_EQ(c.BoxDiscount->Picture, "step_pic");
    EXPECT_EQ(c.BoxDiscount->PremiumCost, 50);
    EXPECT_EQ(c.BoxDiscount->Name, "Cheaper");
}

TEST_F(StoreContentsTest, StepBox_DefaultsWithoutKeys) {
    const Offer plain = Read(R"({"id":1})");
    // An empty list under "choice" still marks the offer as a choice bundle. Code that sees
    // IsChoiceBundle can therefore not count on there being an option.
    const Offer emptyChoice = Read(R"({"id":2,"choice":[]})");
    EXPECT_TRUE(plain.contents.StepBoxTiers.empty());
    // Without the keys both tiers are -1, which keeps "not given" apart from a tier 0.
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
    // The two daily cards are independent: the character card is read while the object card is
    // null.
    EXPECT_FALSE(market->ObjectCard);
    ASSERT_EQ(market->Items.size(), 2u);
    EXPECT_EQ(market->Items[1]->ItemID, 612);

    // An empty object still gives a market record, with null cards, no items and the default of 4
    // item purchases.
    const auto empty = ServiceBlackMarketData::Read(Node("{}"));
    EXPECT_FALSE(empty->CharacterCard);
    EXPECT_TRUE(empty->Items.empty());
    EXPECT_EQ(empty->MaxItemPurchases, 4);
}

// The keyed members follow the serializer's rules, which differ from those of an offer's lookups.
// With a repeated name the last value counts here but the first one in an offer, and a null
// tab_position keeps -1 where a null max_tier becomes 0.
TEST_F(StoreContentsTest, BlackMarket_KeyedMembersAsTheSerializerReadsThemBesideTheOffers) {
    struct Case {
        const char* json;
        std::int64_t start;
        int maxItems;
        int tab;
        std::size_t items;
        bool character;
    };
    // In the last case 1.5 is cut to 1 and true counts as 1. In the second the text "x" leaves the
    // purchases at 4, while the start time after it and both items are still read.
    const Case cases[] = {
        {R"({"start_time":5,"items":[{"id":1,"tabs":{"x":{"y":[1]}}}],"tab_position":2,)"
         R"("character_of_the_day":{"id":2,"cards":{"card":[{"id":3}]}}})",
         5, 4, 2, 1, true},
        // A mistyped member keeps its default; the others and the offers are read.
        {R"({"max_item_purchases":"x","start_time":6,"items":[{"id":1},{"id":2}],"character_of_the_day":null})",
         6, 4, -1, 2, false},
        // A repeated name: the serializer keeps the last.
        {R"({"start_time":1,"start_time":2,"max_item_purchases":3})", 2, 3, -1, 0, false},
        {R"({"start_time":1.5,"max_item_purchases":true,"tab_position":null})", 1, 1, -1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const auto market = ServiceBlackMarketData::Read(Node(c.json));
        EXPECT_EQ(market->StartTime, c.start);
        EXPECT_EQ(market->MaxItemPurchases, c.maxItems);
        EXPECT_EQ(market->TabPosition, c.tab);
        EXPECT_EQ(market->Items.size(), c.items);
        EXPECT_EQ(market->CharacterCard != nullptr, c.character);
        // None of the cases names an object card, so it has to stay null throughout.
        EXPECT_FALSE(market->ObjectCard);
    }
}

TEST_F(StoreContentsTest, BadInput_LogsAndKeepsDefaults) {
    // Opened before the read, so that the errors logged while mapping are counted.
    engine::LogCapture log;
    const Offer bad =
        Read(R"({"id":5,"contents":"gems","tier":{"tier_id":"x"},"feature":7,"card_pool":[{"level":"high"}],)"
             R"("cards_received":[1,2],"card":[{"id":1}],"hero_xp":"lots","step_chase":[1]})");
    EXPECT_TRUE(bad.contents.BundleContents().empty());
    EXPECT_FALSE(bad.contents.Feature.has_value());
    // A pool entry with an unreadable level is kept with level 1 and not dropped, so the pool has
    // as many entries as the JSON list.
    ASSERT_EQ(bad.contents.StepBoxCardPool.size(), 1u);
    EXPECT_EQ(bad.contents.StepBoxCardPool[0].Level, 1);
    // A list under cards_received gives no progress at all, although "card" holds an entry with id
    // 1.
    EXPECT_TRUE(bad.contents.BoxProgress.empty());
    EXPECT_EQ(bad.contents.HeroXPID, 0);
    EXPECT_FALSE(bad.contents.StepBoxChaseCard.has_value());
    EXPECT_GT(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(StoreContentsTest, SmallRecords_EachMemberAsTheLookupsReadIt) {
    // Each text is read as a pool entry, an item grant, a leader token and a card, and set beside
    // the lookups of the same names.
    const char* texts[] = {
        R"({"id":5,"level":2,"count":3,"quantity":4,"num":6,"name":"Lead","rarity":3,"min_rarity":1,)"
        R"("max_rarity":2,"min_power":7,"max_power":9,"number_different":2,"number":8,"type":"Heroes",)"
        R"("trait":"t","set":"1,2","foil_id":1,"is_foil":true})",
        R"({"id":"12","level":"x","count":null,"quantity":2.5,"num":"3","min_rarity":1,"max_rarity":4,)"
        R"("number":5,"type":7,"trait":null,"set":"3,a","is_foil":"1","foil_id":2.5})",
        R"({"id":1,"id":2,"level":3,"level":4,"name":"A","name":"B","number":1,"number":2,"is_foil":1})",
        R"({"id":{"a":1},"quantity":[1],"name":"","type":"","set":" ","is_foil":0.5})",
        R"({})",
        R"([{"id":5}])",
        R"(7)",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const auto json = Node(text);
        using U = JSONUtils;
        const ServiceBoxPoolData pool(json);
        EXPECT_EQ(pool.ID, U::ToJSONInt(json, "id", 0));
        // The last argument of each lookup is the default that the record must have: with an empty
        // object the level is 1, while the id and the count are 0.
        EXPECT_EQ(pool.Level, U::ToJSONInt(json, "level", 1));
        EXPECT_EQ(pool.Count, U::ToJSONInt(json, "count", 0));
        const ServiceStoreItemInventoryData grant(json);
        EXPECT_EQ(grant.InventoryId, U::ToJSONInt(json, "id", 0));
        EXPECT_EQ(grant.RewardQuantity, U::ToJSONInt(json, "quantity", 0));
        const ServiceStoreItemHeroXPData token(json);
        EXPECT_EQ(token.CommanderID, U::ToJSONString(json, "id", ""));
        EXPECT_EQ(token.Name, U::ToJSONString(json, "name", ""));
        // A token takes its amount from "num", a grant from "quantity". The first text has both, 6
        // and 4, so mixing them up would show.
        EXPECT_EQ(token.RewardQuantity, U::ToJSONInt(json, "num", 0));
        const ServiceStoreItemCardData card(json);
        // If "rarity" is there it sets both bounds, and min_rarity and max_rarity are ignored. The
        // first text has 3, 1 and 2 for them and gives 3 for both. The type is tested first, so
        // that HasField is asked of objects only and not of the list or the number among the
        // texts.
        const bool rarity =
            json->type() == VyxCore::Data::JSONObject::Type::OBJECT && json->HasField("rarity");
        EXPECT_EQ(card.MinRarity, U::ToJSONInt(json, rarity ? "rarity" : "min_rarity", 0));
        EXPECT_EQ(card.MaxRarity, U::ToJSONInt(json, rarity ? "rarity" : "max_rarity", 0));
        EXPECT_EQ(card.MinPower, U::ToJSONInt(json, "min_power", 0));
        EXPECT_EQ(card.MaxPower, U::ToJSONInt(json, "max_power", 0));
        // The same precedence holds for the quantity: number_different, 2 in the first text, wins
        // over number, which is 8.
        const bool different =
            json->type() == VyxCore::Data::JSONObject::Type::OBJECT && json->HasField("number_different");
        EXPECT_EQ(card.Quantity, U::ToJSONInt(json, different ? "number_different" : "number", 0));
        EXPECT_EQ(card.IP, U::ToJSONString(json, "type", ""));
        EXPECT_EQ(card.Trait, U::ToJSONString(json, "trait", ""));
        // The sets come as one text with commas, so "1,2" gives the list 1, 2.
        EXPECT_EQ(card.Sets, U::ToJSONListFromCommaSeparatedString(json, "set"));
        EXPECT_EQ(card.CardID(), U::ToJSONInt(json, "id", 0));
        EXPECT_EQ(card.CardLevel(), U::ToJSONInt(json, "level", 1));
        EXPECT_EQ(card.FoilID(), U::ToJSONInt(json, "foil_id", 0));
        EXPECT_EQ(card.IsFoil(), U::ToJSONBool(json, "is_foil", false));
    }
    // A few of the values, so that the lookups themselves are pinned too.
    const ServiceStoreItemCardData first(Node(texts[0]));
    EXPECT_EQ(first.MinRarity, 3);
    EXPECT_EQ(first.Quantity, 2);
    EXPECT_EQ(first.Sets, (std::vector<int>{1, 2}));
    EXPECT_TRUE(first.IsFoil());
    // With repeated names the first value counts: id 1 and not 2, level 3 and not 4.
    const ServiceBoxPoolData repeated(Node(texts[2]));
    EXPECT_EQ(repeated.ID, 1);
    EXPECT_EQ(repeated.Level, 3);
}

}  // namespace
