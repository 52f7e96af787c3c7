/*
 * Checks the server configuration record: what it reads, which defaults fill the gaps, and which
 * values it works out from others or from outside state. Most tests build the record from the
 * config_data part of a fixture or from a short inline node. Some results are fixed while the
 * record is built, such as the asset bundle address and the default offer style. Others, such as
 * the availability of ads features, are worked out at each call from the registered ad and pass
 * doubles, which the tests change between calls.
 */
#include <string>
#include <vector>

#include "core/AppInfo.h"
#include "engine/Application.h"
#include "records/ConfigRecordsFixture.h"
#include "records/ServiceConfigData.h"

namespace {

using C = ServiceConfigData;

TEST_F(ConfigRecordsTest, ConfigData_ReadsTheFixture) {
    C config(Field(Fixture("config.json"), "config_data"));

    EXPECT_TRUE(config.CombatAutoShift);
    EXPECT_FLOAT_EQ(config.CombatHealthMod, 1.25f);
    EXPECT_EQ(config.EnergyRechargeCost, 12);
    EXPECT_TRUE(config.PracticeModeEnabled);
    EXPECT_EQ(config.HomeEventsName, "Happenings");
    // The fixture's 0 is kept as a real value; a configuration without this key has 60, as the
    // replacement test shows.
    EXPECT_EQ(config.TimeHackThreshold, 0);
    EXPECT_EQ(config.PrivacyPolicyURL, C::kDefaultPrivacyPolicyURL) << "an empty text gives the default";
    ASSERT_TRUE(config.HomeArenaAsset);
    EXPECT_EQ(config.HomeArenaAsset->assetName, "ArenaIsland");
    EXPECT_EQ(config.FinalFormSets, (std::vector<int>{7, 9}));
    EXPECT_EQ(config.StorePinnedBundles, (std::vector<int>{501, 502})) << "an object gives its values";

    ASSERT_EQ(config.BoostRewards.size(), 2u);
    EXPECT_EQ(config.BoostRewards[0]->Level, 1);
    EXPECT_FLOAT_EQ(config.BoostRewards[0]->Gold, 0.5f);
    EXPECT_FLOAT_EQ(config.BoostRewards[1]->Stones, 12.5f);
    EXPECT_EQ(config.BoostRewards[1]->Duration, 7200);
    ASSERT_EQ(config.DeckTypes.size(), 1u);
    EXPECT_EQ(config.DeckTypes[0]->Name, "Siege Defense");

    // Presence is asserted first because the following lines dereference the result.
    ASSERT_TRUE(config.MenuCharacters());
    ASSERT_EQ(config.MenuCharacters()->size(), 1u);
    EXPECT_EQ((*config.MenuCharacters())[0].Character1, "zed");
    ASSERT_TRUE(config.VIP());
    EXPECT_EQ(config.VIP()->DeepLinkStoreItemID, 900);
    EXPECT_EQ(config.VIP()->PointItemID, 213);
    EXPECT_EQ(config.VIP()->ActiveBonusesText, "While active");
    ASSERT_TRUE(config.MegaQuest());
    EXPECT_EQ(config.MegaQuest()->DaysLeftReminder, 2);
    EXPECT_FLOAT_EQ(config.MegaQuest()->ProgressCompleteReminder, 0.75f);
    EXPECT_TRUE(config.MegaQuest()->TierPurchaseEnabled());
    ASSERT_TRUE(config.BackfillAdsList());
    ASSERT_EQ(config.BackfillAdsList()->size(), 1u);
    EXPECT_EQ((*config.BackfillAdsList())[0].Url, "https://ads.test/3");
    EXPECT_FLOAT_EQ((*config.BackfillAdsList())[0].Time, 5.5f);
    ASSERT_TRUE(config.HomeScreenBackground);
    EXPECT_EQ(*config.HomeScreenBackground, SpriteData("bg_winter", 40));
}

// The rewards come as lists grouped by kind, and only the "item" list is used. Each entry ends up
// with type "item", whatever type it was read with, and keeps its quantity and minimum level.
TEST_F(ConfigRecordsTest, ConfigData_MasteryRewardsAreItemsWithTheirAmounts) {
    C config(Field(Fixture("config.json"), "config_data"));
    ASSERT_EQ(config.MasteryRewards.size(), 2u) << "the \"card\" list is not taken";
    EXPECT_EQ(config.MasteryRewards[0].Type, "item");
    EXPECT_EQ(config.MasteryRewards[0].Value, 3001);
    EXPECT_EQ(config.MasteryRewards[0].Quantity, 2);
    EXPECT_EQ(config.MasteryRewards[1].Type, "item") << "even a reward read as gold becomes an item";
    EXPECT_EQ(config.MasteryRewards[1].Quantity, 40);
    EXPECT_EQ(config.MasteryRewards[1].MinLevel, 2);

    // With nothing but a "card" list there are no rewards at all.
    EXPECT_TRUE(C(Node(R"({"mastery_rewards":{"card":[{"id":1}]}})")).MasteryRewards.empty());
}

// A missing table and an empty one are told apart by has_value, though both lock nothing and give
// level 0. The rows also show that the first entry wins for a repeated feature (8, not 20), that
// "Arena" does not match "arena", that the text "12" reads as 12, and that an object is taken as
// the list of its values.
TEST_F(ConfigRecordsTest, ConfigData_FeatureLocks) {
    struct Case {
        const char* json;
        bool hasTable;
        int arena;
        int guilds;
    };
    const Case cases[] = {
        {R"({})", false, 0, 0},
        {R"({"feature_lock":[]})", true, 0, 0},
        {R"({"feature_lock":[{"feature":"arena","level":8},{"feature":"arena","level":20}]})", true, 8, 0},
        {R"({"feature_lock":[{"feature":"Arena","level":8},{"feature":"guilds","level":"12"}]})", true, 0,
         12},
        {R"({"feature_lock":{"a":{"feature":"guilds","level":4}}})", true, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        C config(Node(c.json));
        EXPECT_EQ(config.FeatureLevelLocks.has_value(), c.hasTable);
        EXPECT_EQ(config.FeatureLockLevel("arena"), c.arena);
        EXPECT_EQ(config.FeatureLockLevel("guilds"), c.guilds);
        // A feature no row mentions has level 0, with or without a table.
        EXPECT_EQ(config.FeatureLockLevel("shop"), 0);
    }
    ServiceFeatureLevelLockingData made("siege", 15);
    EXPECT_EQ(made.Feature, "siege");
    EXPECT_EQ(made.Level, 15);
    // The record does not hold on to the JSON node it was built from.
    EXPECT_FALSE(ServiceFeatureLevelLockingData(Node(R"({"feature":"a","level":1})")).RawData());
}

// The plain list keeps all three styles, while the map by name holds two because one name occurs
// twice. The map keeps the first of them and the repeat is logged.
TEST_F(ConfigRecordsTest, ConfigData_OfferStyles) {
    C config(Field(Fixture("config.json"), "config_data"));
    ASSERT_TRUE(config.OfferStyleList());
    EXPECT_EQ(config.OfferStyleList()->size(), 3u);
    ASSERT_TRUE(config.OfferStyles);
    ASSERT_EQ(config.OfferStyles->size(), 2u);
    EXPECT_EQ(config.OfferStyles->at("plain")->SortingPriority, 1) << "the first style of a name is kept";
    ASSERT_TRUE(config.DefaultOfferStyle);
    EXPECT_EQ(config.DefaultOfferStyle->Name, "gold");
    ASSERT_TRUE(config.DefaultOfferStyle->Badge);
    EXPECT_EQ(config.DefaultOfferStyle->Badge->assetName, "GoldBadge");
    EXPECT_TRUE(log.Contains("listed twice"));
    EXPECT_FALSE(log.Contains(C::kNoDefaultOfferStyle));

    // Cleared before each new record, so that the count below belongs to that record alone.
    log.Clear();
    // Neither style is marked as the default, so the first one is used and one message is logged.
    C noDefault(Node(R"({"offer_styles":[{"name":"a"},{"name":"b"}]})"));
    ASSERT_TRUE(noDefault.DefaultOfferStyle);
    EXPECT_EQ(noDefault.DefaultOfferStyle->Name, "a") << "the first style stands in";
    EXPECT_EQ(log.CountContaining(C::kNoDefaultOfferStyle), 1u);

    log.Clear();
    // The key is present, so the map exists but is empty. There is no style to fall back on, and
    // the missing default is still logged once.
    C empty(Node(R"({"offer_styles":[]})"));
    ASSERT_TRUE(empty.OfferStyles);
    EXPECT_TRUE(empty.OfferStyles->empty());
    EXPECT_FALSE(empty.DefaultOfferStyle) << "an empty list has no style to stand in";
    EXPECT_EQ(log.CountContaining(C::kNoDefaultOfferStyle), 1u);

    log.Clear();
    C bad(Node(R"({"offer_styles":"gold"})"));
    ASSERT_TRUE(bad.OfferStyles) << "the key is there, its value is not a list";
    EXPECT_TRUE(bad.OfferStyles->empty());
    EXPECT_FALSE(bad.DefaultOfferStyle);
    EXPECT_GE(log.Count(engine::LogLevel::Error), 2u);
}

// The development address is considered only on the development server, and the live one is used
// when it is missing. On a live server a development address is ignored, even if that leaves no
// address. When the live address cannot be used, the current one stays in place.
TEST_F(ConfigRecordsTest, ConfigData_AssetBundleUrlRule) {
    using Text = std::optional<std::string>;
    struct Case {
        bool developmentServer;
        Text dev;
        Text live;
        Text current;
        Text expected;
    };
    const Text dev = "https://bundles.test/dev/";
    const Text live = "https://bundles.test/live/";
    const Text kept = "https://bundles.test/old/";
    const Case cases[] = {
        {true, dev, live, std::nullopt, dev},
        {true, std::string(), live, std::nullopt, live},
        {true, std::nullopt, live, std::nullopt, live},
        {false, dev, live, std::nullopt, live},
        {false, dev, std::nullopt, std::nullopt, std::nullopt},
        {false, std::nullopt, std::string(), kept, kept},
        {false, std::nullopt, std::string("not a url"), kept, kept},
        {false, std::nullopt, std::string("bundles.test/live"), std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.developmentServer ? "dev " : "live ") + c.dev.value_or("-") + " " +
                     c.live.value_or("-"));
        EXPECT_EQ(C::ResolveAssetBundleUri(c.developmentServer, c.dev, c.live, c.current), c.expected);
    }
    // Two rows carry a text that is not a full address: "not a url", and "bundles.test/live",
    // which has no scheme. Missing addresses are passed over without this message.
    EXPECT_EQ(log.CountContaining("is not a valid URI"), 2u);

    C config(Field(Fixture("config.json"), "config_data"));
    // The expected address depends on how the test program runs, so it is worked out from the same
    // application state.
    const bool developmentServer = AppInfo::DevMode() && AppInfo::TargetServer() == GameServer::Development;
    EXPECT_EQ(config.AssetBundleUri, developmentServer ? dev : live);

    // The flag is shared by the whole process, so it is saved and put back right after the record
    // is built. That is early enough for the check, because the address is settled during
    // construction.
    const bool debugBuild = engine::Application::isDebugBuild();
    engine::Application::SetDebugBuild(false);
    C release(Field(Fixture("config.json"), "config_data"));
    engine::Application::SetDebugBuild(debugBuild);
    EXPECT_EQ(release.AssetBundleUri, live) << "a release build ignores the development URL";
}

TEST_F(ConfigRecordsTest, ConfigData_DerivedValues) {
    C config(Field(Fixture("config.json"), "config_data"));
    EXPECT_EQ(config.OfferDisplayIntervalInSeconds(), 5400);
    EXPECT_EQ(config.MinRepeatOfferDisplayIntervalInSeconds(), 0);
    // Without any JSON the intervals are two hours (7200 s) and one day (86400 s). The fixture's
    // repeat interval of 0 above is therefore a value that was given and kept.
    C defaults;
    EXPECT_EQ(defaults.OfferDisplayIntervalInSeconds(), 7200);
    EXPECT_EQ(defaults.MinRepeatOfferDisplayIntervalInSeconds(), 86400);

    // The research speed-up needs ads and no pass, while the free pull needs ads or a pass. A
    // player with both therefore gets the free pull but not the speed-up.
    struct Case {
        bool ads;
        bool pass;
        bool researchSpeedUp;
        bool freePull;
    };
    const Case cases[] = {
        {true, false, true, true},
        {true, true, false, true},
        {false, true, false, true},
        {false, false, false, false},
    };
    // Both features are switched on here; in the default record they are off, so no combination of
    // ads and pass makes them available there.
    C on(Node(R"({"research_ad_speed_up":1,"mystery_box_free_pull_enabled":true})"));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ads ? "ads" : "no ads") + (c.pass ? " pass" : " no pass"));
        // The record is not rebuilt between rows, so the getters have to ask the doubles at each
        // call and may not keep an earlier answer.
        ads.supportsAds = c.ads;
        vipPass.hasPass = c.pass;
        EXPECT_EQ(on.ResearchAdSpeedUpAvailable(), c.researchSpeedUp);
        EXPECT_EQ(on.MysteryBoxFreePullAvailable(), c.freePull);
        EXPECT_FALSE(defaults.ResearchAdSpeedUpAvailable());
        EXPECT_FALSE(defaults.MysteryBoxFreePullAvailable());
    }

    IAdSupport::SetCurrent(nullptr);
    IVIPPassHolder::SetCurrent(nullptr);
    EXPECT_FALSE(on.MysteryBoxFreePullAvailable()) << "without the managers: no ads and no pass";
}

// A new configuration is not merged into the old one. Whatever the second text leaves out goes
// back to its default, for example the health modifier from 1.25 to 1.
TEST_F(ConfigRecordsTest, ConfigData_SecondConfigReplacesTheWholeRecord) {
    auto held = std::make_shared<C>(Field(Fixture("config.json"), "config_data"));
    // Makes sure that the first record had a lock, so that the 0 found later proves it is gone.
    ASSERT_EQ(held->FeatureLockLevel("arena"), 8);
    held = std::make_shared<C>(Node(R"({"combat_autoshift":0,"energy_recharge_cost":30})"));
    EXPECT_FALSE(held->CombatAutoShift);
    EXPECT_EQ(held->EnergyRechargeCost, 30);
    EXPECT_FLOAT_EQ(held->CombatHealthMod, 1.0f) << "a key absent from the second returns to its default";
    EXPECT_FALSE(held->PracticeModeEnabled);
    EXPECT_EQ(held->TimeHackThreshold, 60);
    EXPECT_FALSE(held->FeatureLevelLocks);
    EXPECT_EQ(held->FeatureLockLevel("arena"), 0);
    EXPECT_FALSE(held->VIP());
    EXPECT_FALSE(held->OfferStyles);
    EXPECT_TRUE(held->BoostRewards.empty());
    EXPECT_TRUE(held->FinalFormSets.empty());

    // Map on a held record overwrites every plain member the same way.
    C refreshed(Field(Fixture("config.json"), "config_data"));
    // The text holds only feature_lock, so the autoshift flag read as true returns to false and
    // the recharge cost goes from 12 to 999. Calling Map with a partial text therefore resets the
    // members it does not mention.
    refreshed.Map(Node(R"({"feature_lock":[]})"));
    EXPECT_FALSE(refreshed.CombatAutoShift);
    EXPECT_EQ(refreshed.EnergyRechargeCost, 999);
    EXPECT_TRUE(refreshed.FeatureLevelLocks);
    EXPECT_TRUE(refreshed.MasteryRewards.empty());
}

// Most keys are present with a value of the wrong kind. Lists end up empty, optional records stay
// absent, and the number given as the bundle address is not turned into text.
TEST_F(ConfigRecordsTest, ConfigData_WrongTypesGiveDefaultsNeverACrash) {
    C config(Node(R"({"feature_lock":5,"boost_reward":"x","deck_type":null,"vip_config_data":[1],)"
                  R"("mega_quest_config_data":"soon","intro_characters":{"c1":3},"backfill_ads":true,)"
                  R"("home_screen_background":4,"final_form_sets":"7","mastery_rewards":{"item":{"id":1}},)"
                  R"("asset_bundle_url":12})"));
    ASSERT_TRUE(config.FeatureLevelLocks);
    EXPECT_TRUE(config.FeatureLevelLocks->empty()) << "a scalar has no elements";
    EXPECT_TRUE(config.BoostRewards.empty());
    EXPECT_TRUE(config.DeckTypes.empty());
    EXPECT_FALSE(config.VIP());
    EXPECT_FALSE(config.MegaQuest());
    EXPECT_FALSE(config.BackfillAdsList());
    EXPECT_FALSE(config.HomeScreenBackground);
    EXPECT_TRUE(config.FinalFormSets.empty());
    // The "item" entry is a single object instead of a list, and it is not taken as a list of one.
    EXPECT_TRUE(config.MasteryRewards.empty());
    EXPECT_FALSE(config.AssetBundleUri);
    // A lower bound, because the exact number of messages for this input is not part of what is
    // checked.
    EXPECT_GE(log.Count(engine::LogLevel::Error), 6u);
}

}  // namespace
