/*
 * Checks how item records and the smaller link, guide and call-to-action records are filled from
 * JSON, with items.json as the catalogue and inline nodes for single rules. Some item answers are
 * fixed while reading, such as the prefab chosen for the platform, and others are worked out on
 * request from the id or from a current source that a test installs. Platform, mega quest source
 * and inventory are global state, so the order of setting them and reading matters. The last three
 * tests need no catalogue and use the base fixture directly.
 */
#include "engine/Application.h"
#include "net/JSONObjectExtension_ServiceData.h"
#include "records/PlayerRecordsFixture.h"
#include "records/ServiceAnimatedPrefabData.h"
#include "records/ServiceCallToActionData.h"
#include "records/ServiceDeepLinkData.h"
#include "records/ServiceItemData.h"
#include "records/ServicePostBattleGuideData.h"

using VyxCore::Data::JSONObjectExtension_ServiceData;

namespace {

class ItemRecordsTest : public PlayerRecordsTest {
  protected:
    // Reads the list anew on every call and hands out shared pointers. Tests that take references
    // to entries keep the returned vector in a local, since it keeps the records alive.
    std::vector<std::shared_ptr<ServiceItemData>> Catalogue() {
        return JSONObjectExtension_ServiceData::ToJSONList<ServiceItemData>(Fixture("items.json"),
                                                                            "item_data");
    }
};

TEST_F(ItemRecordsTest, ItemData_ReadsTheCatalogue) {
    auto items = Catalogue();
    ASSERT_EQ(items.size(), 4u);

    const ServiceItemData& crest = *items[0];
    EXPECT_EQ(crest.ItemID, 2001);
    EXPECT_EQ(crest.LevelReq, 5);
    EXPECT_EQ(crest.Rarity, 3);
    EXPECT_EQ(crest.Name(), "Leader Crest") << "untranslated names fall back to the server's";
    EXPECT_EQ(crest.NamePlural(), "Leader Crests");
    EXPECT_EQ(crest.Description(), "Part of a leader.");
    EXPECT_EQ(crest.Icon, "crest");
    EXPECT_EQ(crest.IconBundleID, 4);
    EXPECT_EQ(crest.Order, 20);
    EXPECT_TRUE(crest.IsUsable);
    EXPECT_EQ(crest.Quantity, 1);
    EXPECT_EQ(crest.QuantityCap, 99);
    EXPECT_EQ(crest.ConsumeQuantity, 3);
    ASSERT_EQ(crest.Components.size(), 2u);
    EXPECT_EQ(crest.Components[0]->ItemID, 2002);
    EXPECT_EQ(crest.Components[0]->Quantity, 4);
    EXPECT_EQ(crest.Components[1]->ItemID, 2001) << "consume adds the item itself, after consume_item";
    EXPECT_EQ(crest.Components[1]->Quantity, 3);
    // The component that stands for the item itself is a record of its own: it has the order
    // 10000, not the 20 of the crest, and its quantity comes from the consume count of 3.
    EXPECT_EQ(crest.Components[1]->Order, 10000);
    ASSERT_TRUE(crest.WhereToFind);
    ASSERT_EQ(crest.WhereToFind->size(), 2u);
    EXPECT_EQ((*crest.WhereToFind)[0]->ActionType, ServiceCallToActionData::STORE_TYPE);
    EXPECT_EQ((*crest.WhereToFind)[0]->ActionId, 77);
    EXPECT_EQ((*crest.WhereToFind)[1]->ActionType, ServiceCallToActionData::EVENT_TYPE);
    ASSERT_TRUE(crest.AssetPrefab);
    EXPECT_EQ(crest.AssetPrefab->assetName, "CrestFx") << "not a desktop build";
    EXPECT_FALSE(crest.AssetPrefabSmall);
    EXPECT_FALSE(crest.DoesGiveCard());

    const ServiceItemData& crate = *items[1];
    EXPECT_FALSE(crate.IsUsable);
    EXPECT_EQ(crate.Quantity, 2);
    EXPECT_TRUE(crate.DoesGiveCard());
    ASSERT_EQ(crate.GiveCard.size(), 1u);
    EXPECT_EQ(crate.GiveCard[0].Rarity, 4);
    EXPECT_EQ(crate.GiveCard[0].Sets, (std::vector<int>{1, 2}));
    EXPECT_EQ(crate.GiveCard[0].MinPower, 10);
    // INT_MAX works as an open upper end, as no int power can exceed it.
    EXPECT_EQ(crate.GiveCard[0].MaxPower, INT_MAX);
    EXPECT_EQ(crate.GiveCard[0].CardsType, CardType::Character);
    ASSERT_EQ(crate.GiveFragment.size(), 2u);
    EXPECT_EQ(crate.GiveFragment[0].ID(), 0);
    EXPECT_EQ(crate.GiveFragment[1].ID(), 4501);
    EXPECT_TRUE(crate.DoesGiveChoices());
    EXPECT_EQ(crate.GiveChoices[0].GiveCard[0].Rarity, 2);
    EXPECT_TRUE(crate.DoesGivePack());
    EXPECT_EQ(crate.GivePackData[0].Quantity, 2);
    ASSERT_TRUE(crate.OpenEffect);
    EXPECT_EQ(crate.OpenEffect->Sound, "pop");
    EXPECT_FALSE(crate.WhereToFind);
    EXPECT_FALSE(crate.IsComboPass);

    const ServiceItemData& drink = *items[2];
    EXPECT_EQ(drink.EnergyRefill(), 20);
    EXPECT_TRUE(drink.IsEnergyRefill());
    EXPECT_EQ(drink.StaminaRefill(), 0);
    EXPECT_FALSE(drink.IsArenaRefill()) << "a refill of 0 is none";
    EXPECT_EQ(drink.DecayTime, 1800086400);
    EXPECT_TRUE(drink.ShowSlider);
    ASSERT_TRUE(drink.ItemLink());
    EXPECT_EQ(drink.ItemLink()->Id, 14);
    EXPECT_EQ(drink.ItemLink()->Parameter, 0) << "the declared -1 is not applied when reading";
    EXPECT_FALSE(drink.ItemLink()->Name);

    const ServiceItemData& dust = *items[3];
    EXPECT_TRUE(dust.IsComboPass) << "add_time 0: the key's presence counts";
    EXPECT_TRUE(dust.IsMetaCurrency());
    EXPECT_TRUE(dust.IsResearchBoost());
    EXPECT_FALSE(dust.IsMasteryBoost());
    EXPECT_TRUE(dust.IsMasteryShard);
    EXPECT_TRUE(dust.IsStone);
    EXPECT_TRUE(dust.IsDeckSlot);
    EXPECT_TRUE(dust.IsMythicFragment);
    EXPECT_TRUE(dust.HideChancePool);
    EXPECT_FALSE(dust.ItemLink());
    EXPECT_TRUE(dust.Components.empty());
}

TEST_F(ItemRecordsTest, ItemData_IdRanges) {
    struct Case {
        int id;
        bool leaderComponent, adCrate, metaCurrency;
    };
    // The rows sit on both sides of each edge. Leader components run from 2001 to 2199 and ad
    // crates from 30001 to 30199, ends included, so 2000, 2200, 30000 and 30200 must fail. The
    // nodes hold nothing but an id, so the answers rest on it alone.
    const Case cases[] = {
        {2000, false, false, false},   {2001, true, false, false},   {2199, true, false, false},
        {2200, false, false, false},   {30000, false, false, false}, {30001, false, true, false},
        {30199, false, true, false},   {30200, false, false, false}, {200005, false, false, true},
        {200006, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ServiceItemData item(Node("{\"id\":" + std::to_string(c.id) + "}"));
        EXPECT_EQ(item.IsLeaderComponent(), c.leaderComponent);
        EXPECT_EQ(item.IsAdCrate(), c.adCrate);
        EXPECT_EQ(item.IsMetaCurrency(), c.metaCurrency);
    }
}

TEST_F(ItemRecordsTest, ItemData_ConsumeAndUsable) {
    // "usable" is read as a flag, so 2 counts as true just as 1 would.
    ServiceItemData none(Node(R"({"id":500,"consume":0,"usable":2})"));
    EXPECT_TRUE(none.Components.empty()) << "consume 0 adds no component";
    EXPECT_TRUE(none.IsUsable);
    ServiceItemData three(Node(R"({"id":500,"consume":3})"));
    ASSERT_EQ(three.Components.size(), 1u);
    EXPECT_EQ(three.Components[0]->ItemID, 500);
    EXPECT_EQ(three.Components[0]->Quantity, 3);
}

TEST_F(ItemRecordsTest, ItemData_DesktopArtReplacesThePrefab) {
    const engine::RuntimePlatform saved = engine::Application::platform();
    // Set before the catalogue is read, because the prefab is chosen during the read and stays
    // with the record after the platform changes back.
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    auto items = Catalogue();
    // Restored before the first ASSERT: a failing one returns at once, and the desktop platform
    // would then leak into later tests.
    engine::Application::SetPlatform(saved);
    ASSERT_TRUE(items[0]->AssetPrefab);
    EXPECT_EQ(items[0]->AssetPrefab->assetName, "CrestFxDesktop");
}

TEST_F(ItemRecordsTest, ItemData_MegaQuestPointsItem) {
    ServiceItemData points(Node(R"({"id":70001})"));
    // The same record is asked throughout and its answer changes with the source, so IsMegaQuest
    // looks the source up on each call and stores nothing. With no source set it answers false.
    EXPECT_FALSE(points.IsMegaQuest()) << "no achievement manager";
    FakeMegaQuestSource megaQuest;
    IMegaQuestSource::SetCurrent(&megaQuest);
    EXPECT_FALSE(points.IsMegaQuest()) << "no mega quest";
    megaQuest.pointsItem = 70001;
    EXPECT_TRUE(points.IsMegaQuest());
    megaQuest.pointsItem = 70002;
    EXPECT_FALSE(points.IsMegaQuest());
}

TEST_F(ItemRecordsTest, ItemData_CopyAndConversionFromTheOwnedStack) {
    auto items = Catalogue();
    // The copy is partial by design of the checks below: id, names, flags and quantity come along,
    // while give lists, open effect and raw data stay behind.
    ServiceItemData copy(*items[1]);
    EXPECT_EQ(copy.ItemID, 30005);
    EXPECT_EQ(copy.Name(), "Ad Crate");
    EXPECT_FALSE(copy.IsUsable);
    EXPECT_EQ(copy.Quantity, 2);
    EXPECT_TRUE(copy.GiveCard.empty()) << "give lists are not copied";
    EXPECT_FALSE(copy.OpenEffect);
    EXPECT_FALSE(copy.RawData());
    ServiceItemData crestCopy(*items[0]);
    // Components are carried over, unlike the give lists, the places to find the item and the
    // prefab.
    EXPECT_EQ(crestCopy.Components, items[0]->Components);
    EXPECT_FALSE(crestCopy.WhereToFind);
    EXPECT_FALSE(crestCopy.AssetPrefab);

    ServiceItemData grant(Node(R"({"id":501,"number":7})"));
    // With no inventory set there is no owned stack to convert from, so the result is null and the
    // log names the id, 501.
    EXPECT_FALSE(ServiceItemData::ConvertFromUserItem(grant));
    EXPECT_TRUE(log.Contains("owns no item 501"));
    FakeItemInventory inventory;
    // The stack is found under the key 501, whatever id the drink itself has. The result mixes two
    // sources: the name comes from the owned stack and the quantity, 7, from the grant.
    inventory.owned[501] = items[2];
    IItemInventory::SetCurrent(&inventory);
    auto converted = ServiceItemData::ConvertFromUserItem(grant);
    ASSERT_TRUE(converted);
    EXPECT_EQ(converted->Name(), "Energy Drink");
    EXPECT_EQ(converted->Quantity, 7);
    EXPECT_EQ(converted->EnergyRefill(), 0) << "refills are not copied";
}

TEST_F(ItemRecordsTest, ItemData_MistypedValuesGiveDefaults) {
    ServiceItemData item(
        Node(R"({"id":"x","give_card":"all","energy_refill":[1],"link":7,"consume_item":5})"));
    EXPECT_EQ(item.ItemID, 0);
    EXPECT_TRUE(item.GiveCard.empty());
    EXPECT_FALSE(item.IsEnergyRefill());
    EXPECT_FALSE(item.ItemLink());
    // Either outcome is accepted for a "consume_item" that is a bare number: no component, or one
    // with id 0. The empty test stands first so that the index is not used on an empty list.
    EXPECT_TRUE(item.Components.empty() || item.Components[0]->ItemID == 0);
    EXPECT_GE(log.Lines().size(), 3u);
}

TEST_F(PlayerRecordsTest, DeepLinkData_RequirementOnlyForMissionsWithACampaign) {
    struct Case {
        const char* json;
        bool hasRequirement;
        int campaign, mission;
    };
    // A requirement needs both type 1 and a "campaign" inside "req". The second row fails on its
    // type and the third has only a level. In the last row an empty campaign object is enough: the
    // requirement exists, with both ids 0.
    const Case cases[] = {
        {R"({"id":3,"type":1})", false, 0, 0},
        {R"({"id":3,"type":2,"req":{"campaign":{"id":4,"mission_id":5}}})", false, 0, 0},
        {R"({"id":3,"type":1,"req":{"level":4}})", false, 0, 0},
        {R"({"id":3,"type":1,"req":{"campaign":{"id":4,"mission_id":5}}})", true, 4, 5},
        {R"({"id":3,"type":1,"req":{"campaign":{}}})", true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        ServiceDeepLinkData link(Node(c.json));
        EXPECT_EQ(link.ID, 3);
        ASSERT_EQ(link.Requirement != nullptr, c.hasRequirement);
        if (link.Requirement) {
            EXPECT_EQ(link.Requirement->CampaignID, c.campaign);
            EXPECT_EQ(link.Requirement->MissionID, c.mission);
        }
    }
}

TEST_F(PlayerRecordsTest, PostBattleGuideData_TextsPortraitAndLink) {
    ServicePostBattleGuideData guide(Node(
        R"({"id":8,"type":11,"title":"Stronger","desc":"Upgrade","button_text":"Go","character_text":"Hey",)"
        R"("character":"loam","asset_bundle":9,"nav":"shop"})"));
    EXPECT_EQ(guide.ID, 8);
    EXPECT_EQ(guide.Type, static_cast<int>(ServiceDeepLinkData::QuestType::Store));
    EXPECT_EQ(guide.Title, "Stronger");
    EXPECT_EQ(guide.Description, "Upgrade");
    EXPECT_EQ(guide.ButtonText, "Go");
    EXPECT_EQ(guide.CharacterText, "Hey");
    EXPECT_EQ(guide.Navigation, "shop");
    // The sprite name is built from the character plus "_dialog", so "loam" gives "loam_dialog",
    // and the bundle is taken from "asset_bundle".
    EXPECT_EQ(guide.DialogSprite(), SpriteData(std::string("loam_dialog"), 9));

    ServicePostBattleGuideData bare(Node(R"({"character":"loam"})"));
    EXPECT_EQ(bare.DialogSprite(), SpriteData(std::string("loam_dialog"), 1)) << "bundle 1 by default";
}

TEST_F(PlayerRecordsTest, CallToActionData_DefaultsAndScoringActions) {
    // With no "type" the action counts as an event, and ActionId is filled from the key "id".
    ServiceCallToActionData source(Node(R"({"id":12})"));
    EXPECT_EQ(source.ActionType, "event");
    EXPECT_EQ(source.ActionId, 12);
    EXPECT_EQ(ServiceCallToActionData(Node(R"({"type":"mystery_box"})")).ActionType,
              ServiceCallToActionData::MYSTERY_BOX_TYPE);

    // This record is filled in place by the converter and not built from a node, so it starts
    // default-made. "score" is not in the text, and Score is then 0.
    ServiceEconomyScoringActionData scoring;
    ASSERT_TRUE(JsonConvert::DeserializeObject(R"({"name":"Win a battle","points":5,"link":3,"sub_type":2})",
                                               scoring));
    EXPECT_EQ(scoring.Name, "Win a battle");
    EXPECT_EQ(scoring.Points, 5);
    EXPECT_EQ(scoring.Score, 0);
    EXPECT_EQ(scoring.Link, 3);
    EXPECT_EQ(scoring.SubType, 2);
}

}  // namespace
