/*
 * Checks how ServiceConfigData turns the keys of a JSON configuration into its members. Five
 * tables pair a key with a pointer to the member it fills and, except for the templates, with the
 * value expected when the key is absent. The tests build JSON text from a table with EveryKey,
 * parse it with the fixture's Node, construct a config from it and walk the same table again to
 * compare the members. A new key of one of these kinds therefore needs a table row and a new total
 * in the defaults test. Some tests also count the messages in the fixture's log.
 */
#include <cmath>
#include <string>
#include <vector>

#include "records/ConfigRecordsFixture.h"
#include "records/ServiceConfigData.h"

namespace {

using C = ServiceConfigData;

// The two ways a switch is read from JSON, which differ on values that are not plain numbers. The
// literal true turns a Bool switch on but a Flag switch off, and the text "true" turns a Bool
// switch off but leaves a Flag switch at its default. A row with the wrong form fails the edge
// value test on such inputs.
enum SwitchForm { Bool, Flag };

struct SwitchKey {
    const char* key;
    // A pointer to a data member, so one loop can reach a different field per row through
    // config.*k.member.
    bool C::*member;
    SwitchForm form;
    // The value expected when the key is missing. It is not the value for a null: a key that is
    // present with null reads as false even where this is true.
    bool absent;
};

// Rows are sorted by how the value is read, not by what the key name suggests:
// vx_leagues_guild_min_ranking sounds like a number but fills a bool. display_event_popup and
// show_download_prompt matter most among the Flag rows, because their default is true and a
// fallback to the default can be told from a plain false there.
const std::vector<SwitchKey> kSwitchKeys = {
    {"combat_autoshift", &C::CombatAutoShift, Bool, false},
    {"combat_trample", &C::CombatTrample, Bool, false},
    {"pvp_practice_enabled", &C::PracticeModeEnabled, Flag, false},
    {"winstreaks_enabled", &C::WinStreaksEnabled, Bool, false},
    {"salvaging_autodeck_cards_enabled", &C::RecycleAutoDeckCardsEnabled, Bool, false},
    {"wait_response_to_fuse", &C::WaitResponseToFuse, Bool, false},
    {"fetch_extended_combo_data_enabled", &C::FetchExtendedComboDataEnabled, Bool, false},
    {"onyx_mastery_enabled", &C::OnyxMasteryEnabled, Bool, false},
    {"mastery_rewards_enabled", &C::MasteryRewardsEnabled, Bool, false},
    {"show_mastery_boosts", &C::ShowMasteryBoosts, Bool, true},
    {"hide_empty_mastery_token_rewards", &C::HideEmptyMasteryTokenRewards, Bool, true},
    {"combo_mastery_enabled", &C::ComboMasteryEnabled, Bool, false},
    {"auto_battle_enabled", &C::AutoBattleEnabled, Bool, false},
    {"multi_auto_battle_enabled", &C::MultiAutoBattleEnabled, Bool, true},
    {"events_island_enabled", &C::EventsIslandEnabled, Bool, false},
    {"guild_island_enabled", &C::GuildIslandEnabled, Bool, false},
    {"adventure_islands_popup_enabled", &C::AdventureIslandsPopupEnabled, Flag, false},
    {"display_event_popup", &C::DisplayEventPopup, Flag, true},
    {"bge_announcement_enabled", &C::BGEAnnouncementEnabled, Bool, false},
    {"megaquest_announcement_enabled", &C::MegaquestAnnouncementEnabled, Bool, false},
    {"show_intro", &C::ShowIntro, Bool, false},
    {"vt_feature_enabled", &C::VelvetineEnabled, Flag, false},
    {"mythic_rarity_tutorial_enabled", &C::MythicRarityTutorialEnabled, Bool, false},
    {"leader_select_deck_preview_enabled", &C::LeaderSelectDeckPreviewEnabled, Bool, false},
    {"guild_siege_enabled", &C::SiegeEnabled, Bool, false},
    {"guild_leave_during_rumble", &C::AllowGuildLeaveDuringRumble, Bool, false},
    {"photon_chat_enabled", &C::PhotonChatEnabled, Flag, false},
    {"manual_chat_connection_enabled", &C::ManualChatConnectionEnabled, Flag, false},
    {"guild_chat_coppa_required", &C::GuildChatRequiresCoppa, Bool, true},
    {"vx_leagues_guild_min_ranking", &C::VxLeagueMinRankEnabled, Bool, false},
    {"leaderboard_enabled", &C::LeaderboardEnabled, Bool, true},
    {"google_leaderboard_enabled", &C::GoogleLeaderboardEnabled, Bool, false},
    {"extended_player_profile_enabled", &C::ExtendedPlayerProfileEnabled, Bool, true},
    {"mega_quest_enabled", &C::MegaQuestEnabled, Bool, false},
    {"mailbox_disabled", &C::MailboxDisabled, Bool, false},
    {"mailclaim_enabled", &C::MailClaimEnabled, Bool, false},
    {"inventory_enabled", &C::InventoryEnabled, Flag, false},
    {"buyback_enabled", &C::BuybackEnabled, Flag, false},
    {"stack_inventory_enabled", &C::StackInventoryEnabled, Flag, false},
    {"show_challenges_event_filter", &C::ShowChallengesEventFilter, Bool, false},
    {"review_popup", &C::ReviewEnabled, Bool, false},
    {"review_research_req", &C::ReviewResearchRequired, Bool, false},
    {"review_feedback_forum", &C::ReviewFeedbackToForum, Bool, false},
    {"black_market_enabled", &C::BlackMarketEnabled, Bool, true},
    {"adventure_iaps_enabled", &C::AdventureIAPsEnabled, Bool, false},
    {"adventure_iaps_card_previews_enabled", &C::AdventureIAPsCardPreviewsEnabled, Bool, false},
    {"slot_machine_enabled", &C::SlotMachineEnabled, Bool, false},
    {"slot_machine_stamps_enabled", &C::SlotMachineStampsEnabled, Bool, false},
    {"mystery_box_free_pull_enabled", &C::MysteryBoxFreePullEnabled, Bool, false},
    {"store_sort_limited_bundles_by_most_recent", &C::StoreSortLimitedBundlesByMostRecent, Bool, false},
    {"use_offer_styles_sorting", &C::UseOfferStyleSorting, Bool, false},
    {"use_offer_ui_variant", &C::UseOfferUIVariant, Bool, false},
    {"hide_alternative_popup_rewards_if_only_one_reward", &C::HideAlternativePopupRewardsWhenOnlyOneReward,
     Bool, false},
    {"expose_purchase_error_messages", &C::ExposePurchaseErrorMessages, Bool, true},
    {"track_nav_exit", &C::TrackNavExit, Bool, false},
    {"daily_gift_notifications_enabled", &C::DailyGiftNotificationsEnabled, Bool, true},
    {"bonus_weekly_calendar_enabled", &C::BonusWeeklyCalendarEnabled, Bool, false},
    {"display_offers", &C::DisplayOffers, Bool, false},
    {"new_ad_boosts_enabled", &C::NewAdBoostsEnabled, Bool, false},
    {"ad_arena_energy_bonus_enabled", &C::AdArenaEnergyBonusEnabled, Bool, false},
    {"daily_ad_hc_enabled", &C::DailyAdGemRewardEnabled, Bool, false},
    {"ad_research_tube_enabled", &C::AdResearchEnabled, Bool, false},
    {"research_ad_speed_up", &C::ResearchAdSpeedUpEnabled, Bool, false},
    {"hero_training_ad_speedup_enabled", &C::HeroTrainingAdSpeedUpEnabled, Bool, false},
    {"web_ads_backfill_enabled", &C::BackfillAdsEnabled, Bool, false},
    {"vip_enabled", &C::VIPEnabled, Bool, false},
    {"asset_bundles_v3_enabled", &C::AssetBundlesV3Enabled, Bool, false},
    {"move_sprites_enabled", &C::MoveSpritesEnabled, Bool, false},
    {"show_download_prompt", &C::ShowDownloadPrompt, Flag, true},
    {"asset_unloading_optimization", &C::AssetUnloadingOptimization, Bool, false},
    {"sprite_lookup_cache_release_optimization", &C::SpriteLookupCacheReleaseOptimization, Bool, false},
    {"partitions_manager_enabled", &C::PartitionsManagerEnabled, Bool, false},
    {"delayed_quit_optimization", &C::DelayedQuitOptimization, Bool, false},
    {"user_bug_reporting_enabled", &C::UserBugReportingEnabled, Bool, false},
    {"can_delete_qorv_data", &C::CanDeleteQorvData, Bool, false},
};

// Keys read as whole numbers. A fraction is cut toward zero, so 2.5 gives 2, and a number outside
// the range of int gives the absent value.
struct IntKey {
    const char* key;
    int C::*member;
    int absent;
};

// The type of the member decides the table here too: auto_select_character_enabled fills an int in
// spite of its name. Many defaults are not zero, which lets the tests tell a key that fell back to
// its default from one that was read as 0. For max_deck_size those two results are 999 and 0.
const std::vector<IntKey> kIntKeys = {
    {"battle_speed_unlock_level", &C::BattleSpeedUnlockLevel, 2},
    {"squad_unlock_rank", &C::SquadUnlockRank, 50},
    {"energy_recharge_cost", &C::EnergyRechargeCost, 999},
    {"stamina_recharge_cost", &C::StaminaRechargeCost, 999},
    {"max_energy_overflow", &C::MaxEnergyOverflow, 100},
    {"speed_up_base", &C::SpeedUpCostBase, 0},
    {"hero_squad_speed_up_base", &C::TrainingSpeedUpCostBase, 0},
    {"reward_popup_speed_level", &C::RewardPopupSpeedLevel, 2147483647},
    {"min_deck_size", &C::MinimumDeckSizeRequirement, 25},
    {"max_deck_size", &C::MaximumDeckSizeRequirement, 999},
    {"max_decks", &C::MaximumNumDecks, 3},
    {"restrict_salvaging_starting_cards_level", &C::StartingCardSalvageLevel, 10},
    {"new_card_time_period", &C::NewCardTimePeriod, 0},
    {"combo_mastery_combo_points_preview", &C::ComboPreviewPoints, 120},
    {"last_tutorial_mission_id", &C::LastTutorialMissionID, 6},
    {"max_adventure_mission_level", &C::MaxAdventureMissionLevel, 0},
    {"metacurrency_id", &C::MetaCurrencyID, 0},
    {"masterycurrency_id", &C::MasteryCurrencyID, 0},
    {"multi_auto_battle_vip_level", &C::MultiAutoBattleVIPLevel, 5},
    {"multiautobattles_per_call", &C::MultiAutoBattlesPerCall, 5},
    {"special_events_popup_time_threshold", &C::SpecialEventsPopupThreshold, 21600},
    {"auto_select_character_enabled", &C::AutoSelectPackID, 0},
    {"guild_unlock_level", &C::GuildUnlockLevel, 3},
    {"guild_level_req", &C::GuildLevelReq, 0},
    {"guild_cost", &C::GuildCost, 0},
    {"ranking_update_minutes", &C::GuildUpdateMinutes, 0},
    {"challenge_unlock_level", &C::ChallengeUnlockLevel, 3},
    {"mailbox_delay", &C::MailboxRewardDelay, 0},
    {"review_max_count", &C::ReviewMaxCount, 0},
    {"review_trigger_threshold", &C::ReviewTriggerThreshold, 0},
    {"review_min_level", &C::ReviewMinLevel, 4},
    {"slot_cost_base", &C::SlotCostBase, 25},
    {"slot_cost_increment", &C::SlotCostIncrement, 25},
    {"mystery_box_display", &C::MysteryBoxDisplayCount, 0},
    {"daily_ad_hc_amount", &C::DailyAdGemReward, 0},
    {"research_ad_speedup_time", &C::ResearchAdSpeedUpTime, 0},
    {"hero_training_ad_speedup_time", &C::HeroTrainingAdSpeedUpTime, 0},
    {"ecpm_segment_threshold_android", &C::ECPMSegmentThreshold, 0},
    {"localization_bundle_id_v2", &C::LocalizationBundleID, 0},
    {"localization_version", &C::LocalizationVersion, 1},
    {"time_hack_threshold", &C::TimeHackThreshold, 60},
};

// Keys read as float. These accept numbers that are too large for the int keys, such as 2147483648
// or 3.4e38, and fall back to the absent value from 1e39 on, in either sign.
struct FloatKey {
    const char* key;
    float C::*member;
    float absent;
};

const std::vector<FloatKey> kFloatKeys = {
    {"combat_health_mod", &C::CombatHealthMod, 1.0f},
    {"speed_up_coefficient", &C::SpeedUpCostExponent, 1.0f},
    {"hero_squad_speed_up_coefficient", &C::TrainingSpeedUpCostExponent, 1.0f},
    {"instant_upgrade_sc_per_watt", &C::InstantUpgradeSCPerWatt, 500.0f},
    {"instant_upgrade_hc_per_watt", &C::InstantUpgradeHCPerWatt, 1.0f},
    {"instant_upgrade_hc_per_hero_token", &C::InstantUpgradeHCPerHeroToken, 1.0f},
    {"reward_popup_speed_multiplier", &C::RewardPopupSpeedMultiplier, 1.0f},
    {"combo_power_multiplier", &C::ComboBaseMultiplier, 1.0f},
    {"verification_delay", &C::PurchaseVerifyDelaySeconds, 0.0f},
    {"offer_display_interval_in_hours", &C::OfferDisplayIntervalInHours, 2.0f},
    {"min_repeat_offer_display_interval_in_hours", &C::MinRepeatOfferDisplayIntervalInHours, 24.0f},
    {"slow_network_time", &C::SlowNetworkTime, 0.0f},
};

// Keys read as text. A number or a boolean is taken as its JSON spelling, so 2.5 becomes the text
// 2.5, while null and the empty text give the absent value.
struct StringKey {
    const char* key;
    std::string C::*member;
    std::string absent;
};

// The last two rows take their defaults from the constants of ServiceConfigData, so changing a
// constant there needs no change here. The text in the first row is repeated by hand and has to
// follow the record.
const std::vector<StringKey> kStringKeys = {
    {"home_events_name", &C::HomeEventsName, "Events"},
    {"guild_war_forum_post_url", &C::GuildWarForumPostURL, ""},
    {"combo_mastery_forum_post_url", &C::ComboMasteryForumPostURL, ""},
    {"coppa_message", &C::COPPAMessage, ""},
    {"review_feedback_link", &C::ReviewFeedbackLink, ""},
    {"privacy_policy_url", &C::PrivacyPolicyURL, std::string(C::kDefaultPrivacyPolicyURL)},
    {"terms_of_service_url", &C::TermsOfServiceURL, std::string(C::kDefaultTermsOfServiceURL)},
};

// Has no absent field because a missing template is the same for each row: an optional without a
// value.
struct TemplateKey {
    const char* key;
    std::optional<ServiceAssetPrefabData> C::*member;
};

// Each member is an optional, so a test has to check that it holds a value before it looks inside.
const std::vector<TemplateKey> kTemplateKeys = {
    {"home_research_prefab", &C::HomeResearchsAsset},
    {"home_editdeck_prefab", &C::HomeEditDeckAsset},
    {"home_adventure_prefab", &C::HomeAdventureAsset},
    {"home_classic_adventure_prefab", &C::ClassicAdventureAsset},
    {"home_limited_adventure_prefab", &C::HomeLimitedAdventureAsset},
    {"home_shop_prefab", &C::HomeShopAsset},
    {"home_arena_prefab", &C::HomeArenaAsset},
    {"home_squad_prefab", &C::HomeHeroSquadAsset},
    {"home_guild_prefab", &C::HomeGuildAsset},
    {"home_guildevent_prefab", &C::HomeGuildEventAsset},
    {"home_guildwar_prefab", &C::HomeGuildWarAsset},
    {"home_guildsiege_prefab", &C::HomeGuildSiegeAsset},
    {"home_events_prefab", &C::HomeEventsAsset},
    {"home_events_bar_prefab", &C::HomeEventsBarAsset},
    {"home_events_icon_prefab", &C::HomeEventsIconAsset},
    {"home_events_icon_back_prefab", &C::HomeEventsIconBackAsset},
    {"home_challenges_prefab", &C::HomeChallengesAsset},
    {"challenge_island_overlay", &C::ChallengeOverlayAsset},
    {"home_screen_background_prefab", &C::HomeScreenBackgroundPrefab},
    {"home_screen_clouds", &C::HomeScreenClouds},
    {"inline_text_icons_prefab", &C::InlineTextIconsAsset},
};

// One object with every key of the table set to the same JSON value.
template <class Table>
std::string EveryKey(const Table& table, const std::string& value) {
    std::string text = "{";
    // The text is longer than its opening brace once an entry has been added, so the comma is left
    // out before the first entry only. The value goes in as raw JSON, which means a text value
    // must bring its own quotes. With 7 and the int table the result starts
    // {"battle_speed_unlock_level":7,"squad_unlock_rank":7 and so on.
    for (const auto& entry : table)
        text += std::string(text.size() > 1 ? "," : "") + "\"" + entry.key + "\":" + value;
    return text + "}";
}

TEST_F(ConfigRecordsTest, ConfigKeys_AbsentKeysTakeTheirDefaults) {
    // An empty object, a null node and the default constructor have to give the same
    // configuration, so the checks below run on the three of them.
    for (const auto& config : {C(Node("{}")), C(nullptr), C()}) {
        for (const SwitchKey& k : kSwitchKeys) {
            // Adds the key to the message of a failure. The checks in these loops share one source
            // line, so without it a failure would not tell which row is wrong.
            SCOPED_TRACE(k.key);
            EXPECT_EQ(config.*k.member, k.absent);
        }
        for (const IntKey& k : kIntKeys) {
            SCOPED_TRACE(k.key);
            EXPECT_EQ(config.*k.member, k.absent);
        }
        for (const FloatKey& k : kFloatKeys) {
            SCOPED_TRACE(k.key);
            // Compares with a tolerance of a few units in the last place instead of exactly.
            EXPECT_FLOAT_EQ(config.*k.member, k.absent);
        }
        for (const StringKey& k : kStringKeys) {
            SCOPED_TRACE(k.key);
            EXPECT_EQ(config.*k.member, k.absent);
        }
        for (const TemplateKey& k : kTemplateKeys) {
            SCOPED_TRACE(k.key);
            EXPECT_FALSE(config.*k.member);
        }
        // Members that hold lists or whole objects have no table and are checked by name. Lists
        // must be empty, and the optional or pointer-like members and getters must hold nothing.
        EXPECT_TRUE(config.FinalFormSets.empty());
        EXPECT_TRUE(config.StorePinnedBundles.empty());
        EXPECT_TRUE(config.BoostRewards.empty());
        EXPECT_TRUE(config.DeckTypes.empty());
        EXPECT_TRUE(config.MasteryRewards.empty());
        EXPECT_FALSE(config.FeatureLevelLocks);
        EXPECT_FALSE(config.MenuCharacters());
        EXPECT_FALSE(config.VIP());
        EXPECT_FALSE(config.MegaQuest());
        EXPECT_FALSE(config.BackfillAdsList());
        EXPECT_FALSE(config.HomeScreenBackground);
        EXPECT_FALSE(config.OfferStyles);
        EXPECT_FALSE(config.DefaultOfferStyle);
        EXPECT_FALSE(config.AssetBundleUri);
        EXPECT_FALSE(config.RawData()) << "the configuration keeps no raw text";
    }
    // Pins the number of rows as 75 switches, 41 ints, 12 floats, 7 strings and 21 templates, 156
    // in total. A row that is dropped by accident would otherwise just go untested, so adding or
    // removing a row means changing this number as well.
    EXPECT_EQ(
        kSwitchKeys.size() + kIntKeys.size() + kFloatKeys.size() + kStringKeys.size() + kTemplateKeys.size(),
        156u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << "a missing key is never reported";
}

TEST_F(ConfigRecordsTest, ConfigKeys_TheFirstOfARepeatedKeyCountsAndAReadAgainStartsFromTheDefaults) {
    // Every key twice, among names that are no keys: the first value counts.
    std::string text = EveryKey(kIntKeys, "7");
    // Joins two objects into one. The closing brace of the first becomes a comma and substr(1)
    // drops the opening brace of the second, which leaves each int key once with 7 and later once
    // with 9. Both objects must have entries for the commas to come out right. The names in
    // between are unknown ones, and Max_decks differs from a real key in case alone.
    text.back() = ',';
    text += R"("no_such_key":1,"Max_decks":3,)" + EveryKey(kIntKeys, "9").substr(1);
    C config(Node(text));
    for (const IntKey& k : kIntKeys) {
        SCOPED_TRACE(k.key);
        EXPECT_EQ(config.*k.member, 7);
    }
    // The same record read from a configuration that names none of them.
    config.Map(Node(R"({"no_such_key":{"max_decks":2},"switches":[1]})"));
    for (const IntKey& k : kIntKeys) {
        SCOPED_TRACE(k.key);
        EXPECT_EQ(config.*k.member, k.absent);
    }
    // The first text named no string key, so these members were at their defaults before Map and
    // must still be there after it. HomeEventsName, for one, has to read "Events" both times.
    for (const StringKey& k : kStringKeys) {
        SCOPED_TRACE(k.key);
        EXPECT_EQ(config.*k.member, k.absent);
    }
}

TEST_F(ConfigRecordsTest, ConfigKeys_SwitchesReadTheirFormOnEdgeValues) {
    // A flag reads an integer; a text that is no number leaves the flag at its default.
    enum Flag { Off, On, Default };
    struct Edge {
        const char* json;
        bool asBool;
        Flag asFlag;
    };
    // For a Bool switch, numbers count as on from 1 upward: 0.5 and -1 are off, 1.5 is on. Quoted
    // numbers read like bare ones. The null row expects off in both forms, so a key present with
    // null does not fall back to its default, and show_mastery_boosts becomes false although its
    // default is true.
    const Edge edges[] = {
        {"true", true, Off}, {"false", false, Off}, {"1", true, On},      {"2", true, On},
        {"0", false, Off},   {"0.5", false, Off},   {"1.5", true, On},    {"-1", false, Off},
        {"\"1\"", true, On}, {"\"0\"", false, Off}, {"null", false, Off}, {"\"true\"", false, Default},
    };
    for (const Edge& edge : edges) {
        SCOPED_TRACE(edge.json);
        C config(Node(EveryKey(kSwitchKeys, edge.json)));
        for (const SwitchKey& k : kSwitchKeys) {
            SCOPED_TRACE(k.key);
            // Default is resolved per key, since the flags do not share one default. For the text
            // "true", display_event_popup must stay true while inventory_enabled must stay false.
            const bool flag = edge.asFlag == Default ? k.absent : edge.asFlag == On;
            EXPECT_EQ(config.*k.member, k.form == Bool ? edge.asBool : flag);
        }
    }
}

TEST_F(ConfigRecordsTest, ConfigKeys_NumbersAndTextsReadLoosely) {
    struct Edge {
        const char* json;
        int asInt;
        float asFloat;
        const char* asString;  // null: the key's default
    };
    // A value that is no number but counts as empty or as a boolean reads as 0, not as the key's
    // default: null makes max_deck_size 0 rather than 999, and combat_health_mod 0 rather than 1.
    // Strings go the other way, so null leaves home_events_name at "Events". Nothing here is out
    // of range; that is the next test's subject.
    const Edge edges[] = {
        {"42", 42, 42.0f, "42"},   {"\"42\"", 42, 42.0f, "42"}, {"2.5", 2, 2.5f, "2.5"},
        {"true", 0, 0.0f, "true"}, {"null", 0, 0.0f, nullptr},  {"\"\"", 0, 0.0f, nullptr},
    };
    for (const Edge& edge : edges) {
        SCOPED_TRACE(edge.json);
        C ints(Node(EveryKey(kIntKeys, edge.json)));
        for (const IntKey& k : kIntKeys) {
            SCOPED_TRACE(k.key);
            EXPECT_EQ(ints.*k.member, edge.asInt);
        }
        C floats(Node(EveryKey(kFloatKeys, edge.json)));
        for (const FloatKey& k : kFloatKeys) {
            SCOPED_TRACE(k.key);
            EXPECT_FLOAT_EQ(floats.*k.member, edge.asFloat);
        }
        C strings(Node(EveryKey(kStringKeys, edge.json)));
        for (const StringKey& k : kStringKeys) {
            SCOPED_TRACE(k.key);
            // The pointer has to be tested first, because building a std::string from a null
            // pointer is undefined behaviour.
            EXPECT_EQ(strings.*k.member, edge.asString ? std::string(edge.asString) : k.absent);
        }
    }
}

// Values a number cannot hold take the key's default and are reported once per key, whatever the
// key's form; the edge values that fit are taken.
TEST_F(ConfigRecordsTest, ConfigKeys_NumbersBeyondTheirTypeTakeTheDefaultAndAreReported) {
    struct Edge {
        const char* json;
        // These choose between the value columns below and the key's default. Where one is false,
        // the matching asInt or asFloat is never looked at and its 0 is just a filler.
        bool intFits, floatFits;
        int asInt;
        float asFloat;
    };
    // The rows sit on both sides of the limits: 2147483647 is the largest int and 2147483648 fits
    // a float only, while 3.4e38 is just under the largest float and 1e39 is above it. The
    // smallest int is written as a subtraction because 2147483648 is not an int literal. The text
    // "x" is handled like a number out of range, unlike the empty text, which reads as 0. The last
    // row is cut to 0 for an int and counts as fitting.
    const Edge edges[] = {
        {"2147483647", true, true, 2147483647, 2147483647.0f},
        {"-2147483648", true, true, -2147483647 - 1, -2147483648.0f},
        {"2147483648", false, true, 0, 2147483648.0f},
        {"3.4e38", false, true, 0, 3.4e38f},
        {"1e39", false, false, 0, 0.0f},
        {"-1e300", false, false, 0, 0.0f},
        {"\"x\"", false, false, 0, 0.0f},
        {"\"1e39\"", false, false, 0, 0.0f},
        {"-0.5", true, true, 0, -0.5f},
    };
    for (const Edge& edge : edges) {
        SCOPED_TRACE(edge.json);
        // Cleared before each of the two constructions, so that a count covers one edge value and
        // one table and nothing left from the round before.
        log.Clear();
        C ints(Node(EveryKey(kIntKeys, edge.json)));
        for (const IntKey& k : kIntKeys) {
            SCOPED_TRACE(k.key);
            EXPECT_EQ(ints.*k.member, edge.intFits ? edge.asInt : k.absent);
        }
        // The count also settles cases the values cannot. With -0.5, guild_cost is 0 whether it
        // was read or fell back to its default of 0, and only the missing message shows that it
        // was read. A value that does not fit must give one message per row, 41 for this table.
        EXPECT_EQ(log.CountContaining("is not a valid int"), edge.intFits ? 0u : kIntKeys.size());
        log.Clear();
        C floats(Node(EveryKey(kFloatKeys, edge.json)));
        for (const FloatKey& k : kFloatKeys) {
            SCOPED_TRACE(k.key);
            EXPECT_FLOAT_EQ(floats.*k.member, edge.floatFits ? edge.asFloat : k.absent);
        }
        EXPECT_EQ(log.CountContaining("is not a valid float"), edge.floatFits ? 0u : kFloatKeys.size());
    }
}

TEST_F(ConfigRecordsTest, ConfigKeys_TemplatesReadWholeAndBadOnesAreLogged) {
    C config(Node(EveryKey(kTemplateKeys, R"({"asset":"Island","bundle_id":5,"scale":2})")));
    for (const TemplateKey& k : kTemplateKeys) {
        SCOPED_TRACE(k.key);
        // ASSERT ends the test at the first empty template, because the lines below dereference
        // the optional.
        ASSERT_TRUE(config.*k.member);
        EXPECT_EQ((config.*k.member)->assetName, "Island");
        EXPECT_EQ((config.*k.member)->assetBundleID, 5);
        EXPECT_FLOAT_EQ((config.*k.member)->assetScale, 2.0f);
    }

    // Drops the messages of the first construction, so the count at the end belongs to the bad
    // configuration alone.
    log.Clear();
    C bad(Node(R"({"home_shop_prefab":7,"home_arena_prefab":{"asset":["x"],"bundle_id":3}})"));
    EXPECT_FALSE(bad.HomeShopAsset) << "a number is not a template";
    ASSERT_TRUE(bad.HomeArenaAsset) << "a bad member is skipped, the rest is read";
    EXPECT_FALSE(bad.HomeArenaAsset->assetName);
    EXPECT_EQ(bad.HomeArenaAsset->assetBundleID, 3);
    // One error is expected for the number in place of a template and one for the list in place of
    // the asset name. The check is a lower bound, so further messages do not break it.
    EXPECT_GE(log.Count(engine::LogLevel::Error), 2u);
}

}  // namespace
