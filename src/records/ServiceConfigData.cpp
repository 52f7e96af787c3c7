/*
 * Fills the configuration record from a JSON reply and answers some questions derived from it. Map
 * starts with the plain keys: one table ties a key name to a member and a way of reading it, a
 * hash table finds the name's row, and a record as constructed supplies the defaults. Lists,
 * nested records, offer styles and the asset bundle address follow, with their own rules for
 * missing data. The tables and defaults are function-local statics, built on first use and only
 * read afterwards. Mapping again resets plain scalars, while templates, offer styles and the
 * bundle address survive a reply without them.
 */
#include "records/ServiceConfigData.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <variant>

#include "core/AppInfo.h"
#include "core/SLog.h"
#include "core/VyxDebug.h"
#include "engine/Narrow.h"
#include "net/JSONObjectExtension_ServiceData.h"
#include "net/JSONUtils.h"
#include "net/JsonNodeRead.h"
#include "records/IAdEligibility.h"

using VyxCore::Data::JSONObjectExtension_ServiceData;
using VyxCore::Data::JSONObjectPtr;

namespace {

using C = ServiceConfigData;

// How a key's JSON value is converted. Bool and Flag both fill a bool but differ in the rule: Bool
// looks at the JSON value itself and never uses the default once the key is present, while Flag
// converts to an int, with the default as the fallback, and tests for above 0. Choosing the other
// form for a key can therefore change what a given reply means.
enum class Form { Bool, Flag, Int, Float, String, Template };

using Member = std::variant<bool C::*, int C::*, float C::*, std::string C::*,
                            std::optional<ServiceAssetPrefabData> C::*>;

// One row of the table. The form and the member's type must agree, since ReadPlainKey takes the
// member out with std::get, which throws std::bad_variant_access on a mismatch. The compiler
// doesn't notice a wrong pair: Form::Int beside a float member builds and fails only when a reply
// names that key.
struct PlainKey {
    std::string_view key;
    Form form;
    Member member;
};

// Every plain key with its member; the defaults are the members' initial values.
const std::vector<PlainKey>& PlainKeys() {
    // A new plain key needs a member with its default in the class and one row here; reset, lookup
    // and reading then follow from the row. Names must be unique. With a name listed twice, the
    // lookup finds the earlier row only, and the member of the later one would stay at its
    // default. The names are string literals, so the views held in the rows remain valid for the
    // whole run.
    static const std::vector<PlainKey> keys = {
        {"combat_autoshift", Form::Bool, &C::CombatAutoShift},
        {"combat_trample", Form::Bool, &C::CombatTrample},
        {"combat_health_mod", Form::Float, &C::CombatHealthMod},
        {"battle_speed_unlock_level", Form::Int, &C::BattleSpeedUnlockLevel},
        {"pvp_practice_enabled", Form::Flag, &C::PracticeModeEnabled},
        {"winstreaks_enabled", Form::Bool, &C::WinStreaksEnabled},
        {"squad_unlock_rank", Form::Int, &C::SquadUnlockRank},
        {"energy_recharge_cost", Form::Int, &C::EnergyRechargeCost},
        {"stamina_recharge_cost", Form::Int, &C::StaminaRechargeCost},
        {"max_energy_overflow", Form::Int, &C::MaxEnergyOverflow},
        {"speed_up_base", Form::Int, &C::SpeedUpCostBase},
        {"speed_up_coefficient", Form::Float, &C::SpeedUpCostExponent},
        {"hero_squad_speed_up_base", Form::Int, &C::TrainingSpeedUpCostBase},
        {"hero_squad_speed_up_coefficient", Form::Float, &C::TrainingSpeedUpCostExponent},
        {"instant_upgrade_sc_per_watt", Form::Float, &C::InstantUpgradeSCPerWatt},
        {"instant_upgrade_hc_per_watt", Form::Float, &C::InstantUpgradeHCPerWatt},
        {"instant_upgrade_hc_per_hero_token", Form::Float, &C::InstantUpgradeHCPerHeroToken},
        {"reward_popup_speed_level", Form::Int, &C::RewardPopupSpeedLevel},
        {"reward_popup_speed_multiplier", Form::Float, &C::RewardPopupSpeedMultiplier},
        {"min_deck_size", Form::Int, &C::MinimumDeckSizeRequirement},
        {"max_deck_size", Form::Int, &C::MaximumDeckSizeRequirement},
        {"max_decks", Form::Int, &C::MaximumNumDecks},
        {"restrict_salvaging_starting_cards_level", Form::Int, &C::StartingCardSalvageLevel},
        {"salvaging_autodeck_cards_enabled", Form::Bool, &C::RecycleAutoDeckCardsEnabled},
        {"new_card_time_period", Form::Int, &C::NewCardTimePeriod},
        {"wait_response_to_fuse", Form::Bool, &C::WaitResponseToFuse},
        {"combo_power_multiplier", Form::Float, &C::ComboBaseMultiplier},
        {"fetch_extended_combo_data_enabled", Form::Bool, &C::FetchExtendedComboDataEnabled},
        {"combo_mastery_combo_points_preview", Form::Int, &C::ComboPreviewPoints},
        {"last_tutorial_mission_id", Form::Int, &C::LastTutorialMissionID},
        {"max_adventure_mission_level", Form::Int, &C::MaxAdventureMissionLevel},
        {"onyx_mastery_enabled", Form::Bool, &C::OnyxMasteryEnabled},
        {"mastery_rewards_enabled", Form::Bool, &C::MasteryRewardsEnabled},
        {"show_mastery_boosts", Form::Bool, &C::ShowMasteryBoosts},
        {"hide_empty_mastery_token_rewards", Form::Bool, &C::HideEmptyMasteryTokenRewards},
        {"combo_mastery_enabled", Form::Bool, &C::ComboMasteryEnabled},
        {"metacurrency_id", Form::Int, &C::MetaCurrencyID},
        {"masterycurrency_id", Form::Int, &C::MasteryCurrencyID},
        {"auto_battle_enabled", Form::Bool, &C::AutoBattleEnabled},
        {"multi_auto_battle_enabled", Form::Bool, &C::MultiAutoBattleEnabled},
        {"multi_auto_battle_vip_level", Form::Int, &C::MultiAutoBattleVIPLevel},
        {"multiautobattles_per_call", Form::Int, &C::MultiAutoBattlesPerCall},
        {"home_research_prefab", Form::Template, &C::HomeResearchsAsset},
        {"home_editdeck_prefab", Form::Template, &C::HomeEditDeckAsset},
        {"home_adventure_prefab", Form::Template, &C::HomeAdventureAsset},
        {"home_classic_adventure_prefab", Form::Template, &C::ClassicAdventureAsset},
        {"home_limited_adventure_prefab", Form::Template, &C::HomeLimitedAdventureAsset},
        {"home_shop_prefab", Form::Template, &C::HomeShopAsset},
        {"home_arena_prefab", Form::Template, &C::HomeArenaAsset},
        {"home_squad_prefab", Form::Template, &C::HomeHeroSquadAsset},
        {"home_guild_prefab", Form::Template, &C::HomeGuildAsset},
        {"home_guildevent_prefab", Form::Template, &C::HomeGuildEventAsset},
        {"home_guildwar_prefab", Form::Template, &C::HomeGuildWarAsset},
        {"home_guildsiege_prefab", Form::Template, &C::HomeGuildSiegeAsset},
        {"home_events_prefab", Form::Template, &C::HomeEventsAsset},
        {"home_events_bar_prefab", Form::Template, &C::HomeEventsBarAsset},
        {"home_events_icon_prefab", Form::Template, &C::HomeEventsIconAsset},
        {"home_events_icon_back_prefab", Form::Template, &C::HomeEventsIconBackAsset},
        {"home_challenges_prefab", Form::Template, &C::HomeChallengesAsset},
        {"challenge_island_overlay", Form::Template, &C::ChallengeOverlayAsset},
        {"home_screen_background_prefab", Form::Template, &C::HomeScreenBackgroundPrefab},
        {"home_screen_clouds", Form::Template, &C::HomeScreenClouds},
        {"home_events_name", Form::String, &C::HomeEventsName},
        {"events_island_enabled", Form::Bool, &C::EventsIslandEnabled},
        {"guild_island_enabled", Form::Bool, &C::GuildIslandEnabled},
        {"adventure_islands_popup_enabled", Form::Flag, &C::AdventureIslandsPopupEnabled},
        {"display_event_popup", Form::Flag, &C::DisplayEventPopup},
        {"special_events_popup_time_threshold", Form::Int, &C::SpecialEventsPopupThreshold},
        {"bge_announcement_enabled", Form::Bool, &C::BGEAnnouncementEnabled},
        {"megaquest_announcement_enabled", Form::Bool, &C::MegaquestAnnouncementEnabled},
        {"show_intro", Form::Bool, &C::ShowIntro},
        {"vt_feature_enabled", Form::Flag, &C::VelvetineEnabled},
        {"auto_select_character_enabled", Form::Int, &C::AutoSelectPackID},
        {"mythic_rarity_tutorial_enabled", Form::Bool, &C::MythicRarityTutorialEnabled},
        {"leader_select_deck_preview_enabled", Form::Bool, &C::LeaderSelectDeckPreviewEnabled},
        {"guild_unlock_level", Form::Int, &C::GuildUnlockLevel},
        {"guild_level_req", Form::Int, &C::GuildLevelReq},
        {"guild_cost", Form::Int, &C::GuildCost},
        {"guild_siege_enabled", Form::Bool, &C::SiegeEnabled},
        {"guild_leave_during_rumble", Form::Bool, &C::AllowGuildLeaveDuringRumble},
        {"ranking_update_minutes", Form::Int, &C::GuildUpdateMinutes},
        {"guild_war_forum_post_url", Form::String, &C::GuildWarForumPostURL},
        {"combo_mastery_forum_post_url", Form::String, &C::ComboMasteryForumPostURL},
        {"photon_chat_enabled", Form::Flag, &C::PhotonChatEnabled},
        {"manual_chat_connection_enabled", Form::Flag, &C::ManualChatConnectionEnabled},
        {"guild_chat_coppa_required", Form::Bool, &C::GuildChatRequiresCoppa},
        {"coppa_message", Form::String, &C::COPPAMessage},
        {"vx_leagues_guild_min_ranking", Form::Bool, &C::VxLeagueMinRankEnabled},
        {"leaderboard_enabled", Form::Bool, &C::LeaderboardEnabled},
        {"google_leaderboard_enabled", Form::Bool, &C::GoogleLeaderboardEnabled},
        {"extended_player_profile_enabled", Form::Bool, &C::ExtendedPlayerProfileEnabled},
        {"mega_quest_enabled", Form::Bool, &C::MegaQuestEnabled},
        {"challenge_unlock_level", Form::Int, &C::ChallengeUnlockLevel},
        {"mailbox_disabled", Form::Bool, &C::MailboxDisabled},
        {"mailclaim_enabled", Form::Bool, &C::MailClaimEnabled},
        {"mailbox_delay", Form::Int, &C::MailboxRewardDelay},
        {"inventory_enabled", Form::Flag, &C::InventoryEnabled},
        {"buyback_enabled", Form::Flag, &C::BuybackEnabled},
        {"stack_inventory_enabled", Form::Flag, &C::StackInventoryEnabled},
        {"show_challenges_event_filter", Form::Bool, &C::ShowChallengesEventFilter},
        {"review_popup", Form::Bool, &C::ReviewEnabled},
        {"review_max_count", Form::Int, &C::ReviewMaxCount},
        {"review_trigger_threshold", Form::Int, &C::ReviewTriggerThreshold},
        {"review_min_level", Form::Int, &C::ReviewMinLevel},
        {"review_research_req", Form::Bool, &C::ReviewResearchRequired},
        {"review_feedback_link", Form::String, &C::ReviewFeedbackLink},
        {"review_feedback_forum", Form::Bool, &C::ReviewFeedbackToForum},
        {"black_market_enabled", Form::Bool, &C::BlackMarketEnabled},
        {"adventure_iaps_enabled", Form::Bool, &C::AdventureIAPsEnabled},
        {"adventure_iaps_card_previews_enabled", Form::Bool, &C::AdventureIAPsCardPreviewsEnabled},
        {"slot_machine_enabled", Form::Bool, &C::SlotMachineEnabled},
        {"slot_machine_stamps_enabled", Form::Bool, &C::SlotMachineStampsEnabled},
        {"slot_cost_base", Form::Int, &C::SlotCostBase},
        {"slot_cost_increment", Form::Int, &C::SlotCostIncrement},
        {"mystery_box_display", Form::Int, &C::MysteryBoxDisplayCount},
        {"mystery_box_free_pull_enabled", Form::Bool, &C::MysteryBoxFreePullEnabled},
        {"store_sort_limited_bundles_by_most_recent", Form::Bool, &C::StoreSortLimitedBundlesByMostRecent},
        {"use_offer_styles_sorting", Form::Bool, &C::UseOfferStyleSorting},
        {"use_offer_ui_variant", Form::Bool, &C::UseOfferUIVariant},
        {"hide_alternative_popup_rewards_if_only_one_reward", Form::Bool,
         &C::HideAlternativePopupRewardsWhenOnlyOneReward},
        {"expose_purchase_error_messages", Form::Bool, &C::ExposePurchaseErrorMessages},
        {"verification_delay", Form::Float, &C::PurchaseVerifyDelaySeconds},
        {"track_nav_exit", Form::Bool, &C::TrackNavExit},
        {"daily_gift_notifications_enabled", Form::Bool, &C::DailyGiftNotificationsEnabled},
        {"bonus_weekly_calendar_enabled", Form::Bool, &C::BonusWeeklyCalendarEnabled},
        {"display_offers", Form::Bool, &C::DisplayOffers},
        {"offer_display_interval_in_hours", Form::Float, &C::OfferDisplayIntervalInHours},
        {"min_repeat_offer_display_interval_in_hours", Form::Float, &C::MinRepeatOfferDisplayIntervalInHours},
        {"new_ad_boosts_enabled", Form::Bool, &C::NewAdBoostsEnabled},
        {"ad_arena_energy_bonus_enabled", Form::Bool, &C::AdArenaEnergyBonusEnabled},
        {"daily_ad_hc_enabled", Form::Bool, &C::DailyAdGemRewardEnabled},
        {"daily_ad_hc_amount", Form::Int, &C::DailyAdGemReward},
        {"ad_research_tube_enabled", Form::Bool, &C::AdResearchEnabled},
        {"research_ad_speed_up", Form::Bool, &C::ResearchAdSpeedUpEnabled},
        {"research_ad_speedup_time", Form::Int, &C::ResearchAdSpeedUpTime},
        {"hero_training_ad_speedup_enabled", Form::Bool, &C::HeroTrainingAdSpeedUpEnabled},
        {"hero_training_ad_speedup_time", Form::Int, &C::HeroTrainingAdSpeedUpTime},
        {"web_ads_backfill_enabled", Form::Bool, &C::BackfillAdsEnabled},
        {"ecpm_segment_threshold_android", Form::Int, &C::ECPMSegmentThreshold},
        {"vip_enabled", Form::Bool, &C::VIPEnabled},
        {"asset_bundles_v3_enabled", Form::Bool, &C::AssetBundlesV3Enabled},
        {"move_sprites_enabled", Form::Bool, &C::MoveSpritesEnabled},
        {"show_download_prompt", Form::Flag, &C::ShowDownloadPrompt},
        {"asset_unloading_optimization", Form::Bool, &C::AssetUnloadingOptimization},
        {"sprite_lookup_cache_release_optimization", Form::Bool, &C::SpriteLookupCacheReleaseOptimization},
        {"partitions_manager_enabled", Form::Bool, &C::PartitionsManagerEnabled},
        {"inline_text_icons_prefab", Form::Template, &C::InlineTextIconsAsset},
        {"localization_bundle_id_v2", Form::Int, &C::LocalizationBundleID},
        {"localization_version", Form::Int, &C::LocalizationVersion},
        {"time_hack_threshold", Form::Int, &C::TimeHackThreshold},
        {"slow_network_time", Form::Float, &C::SlowNetworkTime},
        {"delayed_quit_optimization", Form::Bool, &C::DelayedQuitOptimization},
        {"user_bug_reporting_enabled", Form::Bool, &C::UserBugReportingEnabled},
        {"can_delete_qorv_data", Form::Bool, &C::CanDeleteQorvData},
        {"privacy_policy_url", Form::String, &C::PrivacyPolicyURL},
        {"terms_of_service_url", Form::String, &C::TermsOfServiceURL},
    };
    return keys;
}

// Each plain key's place in PlainKeys(), by name: an open table hashed on the name's length and
// three of its characters, since a reply's members are looked up in it one by one.
class PlainKeyPlaces {
  public:
    PlainKeyPlaces() {
        const std::vector<PlainKey>& keys = PlainKeys();
        // Rows are entered in table order with linear probing: a taken slot sends the row on to
        // the next, and the modulo wraps from the last slot to the first. Because earlier rows are
        // placed first, they also come first on a shared probe path.
        for (std::size_t i = 0; i < keys.size(); ++i) {
            std::size_t at = Hash(keys[i].key);
            while (slots_[at] != 0) at = (at + 1) % kSlots;
            // Stored as the row number plus 1, because 0 marks an empty slot; row 0 is kept as 1.
            slots_[at] = static_cast<std::uint16_t>(i + 1);
        }
    }
    // The key's place; none for a name that is no plain key.
    std::optional<std::size_t> Find(std::string_view name) const {
        const std::vector<PlainKey>& keys = PlainKeys();
        // Follows the path the constructor took, and stops at the first empty slot, since an
        // entered name would have filled it. This needs at least one empty slot: with as many rows
        // as slots, the search for an unknown name would never end.
        for (std::size_t at = Hash(name); slots_[at] != 0; at = (at + 1) % kSlots) {
            // Different names can share a hash, so only the comparison of the full name decides;
            // subtracting 1 turns the slot's content back into the row number.
            if (keys[slots_[at] - 1].key == name) return slots_[at] - 1;
        }
        return std::nullopt;
    }

  private:
    // Tied to the shift in Hash: 1024 slots need a 10-bit result, so changing one means changing
    // the other. It also has to stay well above the number of rows to keep the probe paths short.
    static constexpr std::size_t kSlots = 1024;
    static std::size_t Hash(std::string_view name) {
        // An empty name has no characters to index, and name.size() - 1 would wrap around. Slot 0
        // is only a starting point here; the comparison in Find still rejects the name.
        if (name.empty()) return 0;
        const auto at = [&name](std::size_t i) {
            return static_cast<std::uint32_t>(static_cast<unsigned char>(name[i]));
        };
        // Packs the length and the first, middle and last characters into one byte each. For
        // "vip_enabled" these are 11, 'v', 'n' (index 11 / 2 = 5) and 'd', giving 0x646E760B. A
        // length above 255 runs into the first character's bits, which costs at most an extra
        // collision, as names are compared in full.
        const std::uint32_t key = static_cast<std::uint32_t>(name.size()) | at(0) << 8 |
                                  at(name.size() / 2) << 16 | at(name.size() - 1) << 24;
        // The unsigned product wraps modulo 2 to the 32nd, and the shift by 22 keeps its top 10
        // bits, so the result lies between 0 and 1023 and is always a valid slot.
        return (key * 0x9E3779B1u) >> 22;
    }
    std::array<std::uint16_t, kSlots> slots_{};
};

const PlainKeyPlaces& Places() {
    static const PlainKeyPlaces places;
    return places;
}

// A record as constructed: the source of every key's default.
const ServiceConfigData& Defaults() {
    static const ServiceConfigData defaults;
    return defaults;
}

// The key's read from `c`, its first member of that name in `json`: the conversions of the JSONUtils
// read of the name (the float's, which logs, goes through it).
void ReadPlainKey(const JSONObjectPtr& json, const JSONObjectPtr& child, const PlainKey& entry,
                  ServiceConfigData& config) {
    using Type = VyxCore::Data::JSONObject::Type;
    VyxCore::Data::JSONObject& c = *child;
    const ServiceConfigData& defaults = Defaults();
    switch (entry.form) {
        case Form::Bool: {
            auto member = std::get<bool C::*>(entry.member);
            // A JSON true, a number from 1 up or the text "1" switches the member on. The default
            // plays no part once the key is present, so a JSON false turns off a switch that is on
            // by default.
            config.*member = c.b() || c.n() >= 1 || (c.type() == Type::STRING && c.str() == "1");
            break;
        }
        case Form::Flag: {
            auto member = std::get<bool C::*>(entry.member);
            // The default goes in as 1 or 0, so that falling back to it yields the same bool
            // again. Numbers above 0 count as on: 2 is on, 0 and -1 are off.
            config.*member = JSONUtils::OwnToJSONInt(child, defaults.*member ? 1 : 0) > 0;
            break;
        }
        case Form::Int: {
            auto member = std::get<int C::*>(entry.member);
            config.*member = JSONUtils::OwnToJSONInt(child, defaults.*member);
            break;
        }
        case Form::Float: {
            auto member = std::get<float C::*>(entry.member);
            // A number within the float's range as JSONUtils reads it; the rest (texts, misfits
            // that log) through JSONUtils itself.
            if (c.type() == Type::NUMBER) {
                // Narrow gives no value for a number it can't represent as a float; control then
                // drops out of both ifs to the read below. The break here leaves the switch, not
                // just the if.
                if (const std::optional<float> value = engine::Narrow<float>(c.n())) {
                    config.*member = *value;
                    break;
                }
            }
            // This read looks the key up by name, which is why the whole reply is passed in beside
            // the child. It matches the child because only the first member of a repeated name
            // gets this far.
            config.*member = JSONUtils::ToJSONFloat(json, entry.key, defaults.*member);
            break;
        }
        case Form::String: {
            auto member = std::get<std::string C::*>(entry.member);
            // A JSON null is treated like an empty text, and both give the default. A reply
            // therefore can't blank a text whose default is not empty.
            const std::string_view text = c.type() == Type::NULL_ ? std::string_view() : c.parseString();
            config.*member = text.empty() ? defaults.*member : std::string(text);
            break;
        }
        case Form::Template: {
            auto member = std::get<std::optional<ServiceAssetPrefabData> C::*>(entry.member);
            // Reads into the member as it stands, since ResetPlainKey doesn't clear templates
            // beforehand.
            jsonnode::Deserialize(c, config.*member);
            break;
        }
    }
}

// An absent key reads as its default; a template keeps what it held.
void ResetPlainKey(const PlainKey& entry, ServiceConfigData& config) {
    const ServiceConfigData& defaults = Defaults();
    std::visit(
        [&](auto member) {
            using M = std::remove_cvref_t<decltype(config.*member)>;
            // The member expression is an lvalue, so its reference has to be stripped before the
            // types can be compared. The test is made at compile time for each member type: bool,
            // int, float and string members take their default, and for templates no assignment is
            // generated.
            if constexpr (!std::is_same_v<M, std::optional<ServiceAssetPrefabData>>)
                config.*member = defaults.*member;
        },
        entry.member);
}

// The reply names a few dozen of the keys: its members are walked once and each key it names is
// read as ReadPlainKey reads it (the first of a repeated name counts), rather than looking up
// every key, most of them absent.
void ReadPlainKeys(const JSONObjectPtr& json, ServiceConfigData& config) {
    const std::vector<PlainKey>& keys = PlainKeys();
    // The reset runs before the check of the reply, so a null reply or one that isn't an object
    // still leaves the plain scalars at their defaults rather than at the values of an earlier
    // Map.
    for (const PlainKey& entry : keys) ResetPlainKey(entry, config);
    if (!json || json->type() != VyxCore::Data::JSONObject::Type::OBJECT) return;
    const PlainKeyPlaces& places = Places();
    // One mark per row lets the first of a repeated name win: with "guild_cost" sent as 5 and then
    // as 9, the second is skipped and GuildCost stays 5.
    std::vector<bool> read(keys.size(), false);
    const std::vector<std::string_view>& names = json->keys();
    std::size_t i = 0;
    for (const JSONObjectPtr& child : json->list()) {
        // Names and values are parallel lists, matched by position. The index has to advance for
        // every child, including unknown and repeated keys, so it is incremented in the lookup
        // below, before the continue. Should there be fewer names than values, the walk ends with
        // the last name.
        if (i >= names.size()) break;
        const std::optional<std::size_t> found = places.Find(names[i++]);
        if (!found || read[*found]) continue;
        read[*found] = true;
        ReadPlainKey(json, child, keys[*found], config);
    }
}

// An absolute URL: a scheme (a letter, then letters, digits, "+", "-" or "."), a colon, and a
// rest without white space or control characters.
bool IsAbsoluteUrl(std::string_view text) {
    const std::size_t colon = text.find(':');
    // Rejects a text without a colon, one that starts with it and one that ends with it, so both
    // the scheme and the rest have at least one character.
    if (colon == std::string_view::npos || colon == 0 || colon + 1 >= text.size()) return false;
    if (!std::isalpha(static_cast<unsigned char>(text[0]))) return false;
    for (std::size_t i = 1; i < colon; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // A slash ahead of the first colon fails here, so a relative path such as "assets/v3:2"
        // isn't taken for a scheme with a rest.
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
    }
    return std::none_of(text.begin() + static_cast<std::ptrdiff_t>(colon) + 1, text.end(), [](char ch) {
        // The cast matters where char is signed: bytes from 0x80 up would be negative, compare
        // below a space and be refused. As unsigned values they pass, and only control characters,
        // the space and 0x7f are rejected.
        const unsigned char c = static_cast<unsigned char>(ch);
        return c <= ' ' || c == 0x7f;
    });
}

}  // namespace

void ServiceConfigData::Map(const JSONObjectPtr& json) {
    ReadPlainKeys(json, *this);

    FinalFormSets = JSONUtils::ToJSONIntList(json, "final_form_sets");
    StorePinnedBundles = JSONUtils::ToJSONIntList(json, "store_pinned_bundles");
    BoostRewards = JSONObjectExtension_ServiceData::ToJSONList<ServiceBoostRewardData>(json, "boost_reward");
    DeckTypes = JSONObjectExtension_ServiceData::ToJSONList<ServiceDeckTypeData>(json, "deck_type");

    JSONObjectExtension_ServiceData::DeserializeField(json, "intro_characters", _menuCharacters);
    JSONObjectExtension_ServiceData::DeserializeField(json, "vip_config_data", _vip);
    JSONObjectExtension_ServiceData::DeserializeField(json, "mega_quest_config_data", _megaQuest);
    JSONObjectExtension_ServiceData::DeserializeField(json, "backfill_ads", _backfillAdsList);
    JSONObjectExtension_ServiceData::DeserializeField(json, "home_screen_background", HomeScreenBackground);

    // Cleared first, so a reply without "mastery_rewards" leaves no rewards from an earlier one.
    MasteryRewards.clear();
    JSONObjectPtr mastery;
    if (json && json->TryGetField("mastery_rewards", mastery)) {
        std::vector<ServiceMissionRewardData> items;
        JSONObjectExtension_ServiceData::DeserializeField(mastery, "item", items);
        // These rewards come from the "item" list, so their place gives the type; it is set here
        // over whatever each element was read with.
        for (ServiceMissionRewardData& reward : items) reward.Type = ServiceMissionRewardData::TYPE_ITEM;
        MasteryRewards = std::move(items);
    }

    // Unset and empty are kept apart: without "feature_lock" the list stays unset.
    // FeatureLockLevel answers 0 for both.
    FeatureLevelLocks.reset();
    if (JSONObjectPtr locks; json && json->TryGetField("feature_lock", locks))
        FeatureLevelLocks =
            JSONObjectExtension_ServiceData::ToJSONList<ServiceFeatureLevelLockingData>(locks);

    MapOfferStyles(json);

    std::optional<std::string> url;
    std::optional<std::string> devUrl;
    JSONObjectExtension_ServiceData::DeserializeField(json, "asset_bundle_url", url);
    JSONObjectExtension_ServiceData::DeserializeField(json, "dev_asset_bundle_url", devUrl);
    // Both conditions are needed: developer mode against another server still uses the regular
    // address, and so does the development server outside developer mode.
    const bool developmentServer = AppInfo::DevMode() && AppInfo::TargetServer() == GameServer::Development;
    // The current address is moved into the by-value parameter and handed back when no new one is
    // usable, so the member gets its old value again instead of staying moved-from.
    AssetBundleUri = ResolveAssetBundleUri(developmentServer, devUrl, url, std::move(AssetBundleUri));
}

void ServiceConfigData::MapOfferStyles(const JSONObjectPtr& json) {
    JSONObjectPtr node;
    // Returning before anything is touched keeps the earlier styles, table and default when the
    // reply has no "offer_styles". An empty list is different: it goes on and replaces them.
    if (!json || !json->TryGetField("offer_styles", node)) return;
    std::vector<ServiceOfferStyleData> styles;
    jsonnode::Deserialize(*node, styles);

    _offerStyles.emplace();
    OfferStyles.emplace();
    DefaultOfferStyle.reset();
    for (ServiceOfferStyleData& style : styles) {
        // The list, the name table and the default all share this one const object, so the default
        // can be compared by pointer with a list entry. The element of the local vector is moved
        // from and must not be used after this.
        auto shared = std::make_shared<const ServiceOfferStyleData>(std::move(style));
        _offerStyles->push_back(shared);
        if (!shared->Name) {
            // emplace leaves an existing entry alone, so the table keeps the first style of a
            // name, while the list has them all. Two styles named "gold" and one without a name
            // make three list entries but one table entry.
            _Log<SLog::Data>::Warn("An offer style without a name is left out of the style table");
        } else if (!OfferStyles->emplace(*shared->Name, shared).second) {
            _Log<SLog::Data>::Warn("Offer style '{0}' is listed twice; the first one is kept", *shared->Name);
        }
        // Independent of the table: a style left out of it for a missing or repeated name can
        // still become the default. Of several marked styles the first wins.
        if (!DefaultOfferStyle && shared->IsDefault) DefaultOfferStyle = shared;
    }
    if (!DefaultOfferStyle) {
        VyxDebug::Assert(false, kNoDefaultOfferStyle);
        // An empty list has no first style to fall back on: the default stays none.
        if (!_offerStyles->empty()) DefaultOfferStyle = _offerStyles->front();
    }
}

std::optional<std::string> ServiceConfigData::ResolveAssetBundleUri(bool developmentServer,
                                                                    const std::optional<std::string>& devUrl,
                                                                    const std::optional<std::string>& url,
                                                                    std::optional<std::string> current) {
    // Points at the chosen argument rather than copying it; null means that neither address is
    // usable. An empty development address counts as missing and lets the regular one through.
    const std::optional<std::string>* chosen = nullptr;
    if (developmentServer && devUrl && !devUrl->empty()) {
        chosen = &devUrl;
    } else if (url && !url->empty()) {
        chosen = &url;
    }
    if (chosen == nullptr) return current;
    // The check comes after the choice, so a malformed development address doesn't fall back to
    // the regular one: the current address stays in use.
    if (!IsAbsoluteUrl(**chosen)) {
        _Log<SLog::Data>::Error(
            "Asset bundle URL '{0}' is not a valid URI; the bundle base is left unchanged", **chosen);
        return current;
    }
    return **chosen;
}

// Returns the level of the first lock whose feature name matches exactly, skipping null entries.
// The result 0 stands for no list, no such feature and a lock of level 0 alike, so a caller can't
// tell these apart.
int ServiceConfigData::FeatureLockLevel(std::string_view feature) const {
    if (!FeatureLevelLocks) return 0;
    for (const std::shared_ptr<ServiceFeatureLevelLockingData>& lock : *FeatureLevelLocks) {
        if (lock && lock->Feature == feature) return lock->Level;
    }
    return 0;
}

bool ServiceConfigData::ResearchAdSpeedUpAvailable() const {
    // A VIP pass rules this offer out, and so does a platform without ads; the config switch alone
    // is not enough.
    return ResearchAdSpeedUpEnabled && AdEligibility::PlatformSupportsAds() && !AdEligibility::HasVIPPass();
}

bool ServiceConfigData::MysteryBoxFreePullAvailable() const {
    // Here the pass works the other way round: it opens the free pull even on a platform without
    // ads. Without the pass, ad support is needed. The config switch has to be on in both cases.
    return MysteryBoxFreePullEnabled && (AdEligibility::PlatformSupportsAds() || AdEligibility::HasVIPPass());
}

int ServiceConfigData::HoursToSeconds(float hours) {
    // 1.5 hours give 5400 seconds. A very large input may become infinity here, which the clamps
    // below also catch.
    const float seconds = hours * 3600.0f;
    // Beyond an int the interval is clamped rather than left to an undefined conversion.
    if (std::isnan(seconds)) return 0;
    // NaN must be gone by now, as it fails both comparisons and would reach the cast. The largest
    // int has no exact float and rounds up to 2147483648, so "at least" is the right test:
    // whatever is below it fits an int. For example, 600000 hours are 2160000000 seconds and
    // return 2147483647.
    if (seconds >= static_cast<float>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (seconds <= static_cast<float>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    // The cast cuts toward zero, so 0.0001 hours, or 0.36 seconds, become 0.
    return static_cast<int>(seconds);
}
