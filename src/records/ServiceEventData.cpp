/*
 * Turns one event's json into a full record: ids, texts, schedule, rewards, art and nested
 * records. Map reads through one FieldFilter and hands texts, rewards and popup art to helpers;
 * the ids come first because the texts and rewards use them. Reward tiers are then linked so that
 * each gets a rank band. Name and Desc choose at call time between the nested challenge's texts
 * and the event's own.
 */
#include "records/ServiceEventData.h"

#include <algorithm>
#include <limits>

#include "core/LocalizationUtil.h"
#include "net/JSONObjectExtension_ServiceData.h"
#include "net/JSONUtils.h"
#include "records/FieldFilter.h"

using Quobbly::Utils::LocalizationUtil;
using VyxCore::Data::JSONObjectExtension_ServiceData;
using VyxCore::Data::JSONObjectPtr;

namespace {

// Returns null for an absent key, so the pointer tells whether the json held the object; assigning
// the result also clears a record left by an earlier Map.
template <class T>
std::shared_ptr<T> BuiltWhenPresent(const FieldFilter& fields, std::string_view key) {
    JSONObjectPtr node;
    if (!fields.TryGet(key, node)) return nullptr;
    return std::make_shared<T>(node);
}

// Each tier's best rank is one below the worst rank of the tier before it in the walk order; the
// stored list keeps the server's order.
void SetRankBands(ServiceEventData::RewardList& rewards, bool descendingTiers) {
    // Sorting a list of raw pointers leaves the stored one untouched; rewards still owns the
    // records.
    std::vector<ServiceEventRewardData*> walk;
    walk.reserve(rewards.size());
    for (const auto& reward : rewards) walk.push_back(reward.get());
    std::stable_sort(walk.begin(), walk.end(), [descendingTiers](const auto* a, const auto* b) {
        return descendingTiers ? a->Tier > b->Tier : a->Tier < b->Tier;
    });
    // With MinRank 1, 10 and 50 along the walk, MaxRank becomes 1, 2 and 11, giving the bands 1-1,
    // 2-10 and 11-50.
    const ServiceEventRewardData* previous = nullptr;
    for (ServiceEventRewardData* reward : walk) {
        // The largest rank has none below it: the band stays at that rank rather than overflow.
        reward->MaxRank = previous == nullptr                                    ? 1
                          : previous->MinRank == std::numeric_limits<int>::max() ? previous->MinRank
                                                                                 : previous->MinRank + 1;
        previous = reward;
    }
}

}  // namespace

void ServiceEventData::Map(const JSONObjectPtr& json) {
    ServiceData::Map(json);
    const FieldFilter fields(json);
    EventID = fields.Int("id", 0);
    ConfigID = fields.Int("config_id", 0);
    MapTexts(fields);
    Trait = fields.String("trait", "");
    Portrait = fields.String("portrait", "");
    Campaigns = fields.IntList("campaign");
    StartTime = fields.Long("start_time", 0);
    ClaimEndTime = fields.Long("end_time", 0);
    // Scoring ends with the claim window unless a tracking end is given. With end_time 2000,
    // tracking_end_time 1500 and claim_delay 100, EndTime is 1500 and claims open at 1600.
    EndTime = fields.Long("tracking_end_time", ClaimEndTime);
    ClaimStartTime = EndTime + fields.Long("claim_delay", 0);
    Type = fields.Int("type", 0);
    MegaQuestID = fields.Int("mega_quest_id", 0);
    MapRewards(fields);
    Points = fields.Int("points", 0);
    GuildPoints = fields.Int("guild_points", 0);
    GuildMatchRank = fields.Int("match_rank", 0);
    // Reset before reading, so that no asset from an earlier Map is carried over.
    PointsAsset.reset();
    fields.Deserialize("points_prefab", PointsAsset);
    PointsRewardAsset.reset();
    fields.Deserialize("points_reward_prefab", PointsRewardAsset);
    Rank = fields.Int("rank", 0);
    RankAsset.reset();
    fields.Deserialize("rank_prefab", RankAsset);
    HasClaimed = fields.Bool("has_claimed", false);
    Permanent = fields.Bool("permanent", false);
    Priority = fields.Int("priority", 0);
    WebPicture = fields.String("web_picture", "");
    LargeWebPicture = fields.String("web_picture_large", "");
    FullWebPicture = fields.String("web_picture_full", "");
    // Each key present overrides the one before.
    StoreItem = 0;
    // The order of the keys decides: event_box 5 with step_box 9 gives 9, and event_box 5 alone
    // gives 5.
    for (const char* key : {"event_box", "bundle_package", "store_item", "step_box"}) {
        StoreItem = fields.Int(key, StoreItem);
    }
    Action = fields.Int("view_action", 0);
    ImagePrefab.reset();
    fields.Deserialize("prefab", ImagePrefab);
    ChallengeData = BuiltWhenPresent<ServiceChallengeData>(fields, "challenge_data");
    HeroRequirement = fields.Int("hero_requirement", 0);
    HeroIPRequirement = fields.Int("hero_ip_requirement", 0);
    // The json states the opposite, so rankings are on when the key is missing.
    HasRankings = !fields.Bool("no_ranks", false);
    BGE = BuiltWhenPresent<ServiceCombatBattlegroundEffectData>(fields, "effect");
    // Reads the same fields as the event rather than a nested object, so the event's raw data is
    // handed over separately.
    GuildWarData = std::make_shared<ServiceGuildWarData>();
    if (json) GuildWarData->SetRawData(RawData());
    GuildWarData->MapFields(fields);
    IsCycling = fields.Bool("is_cycling", false);
    CycleID = fields.Int("cycle", 0);
    // Recursive: the previous event passes through this same Map and may carry a previous one of
    // its own.
    PreviousCycle = BuiltWhenPresent<ServiceEventData>(fields, "previous_event");
    OptInEndTime = fields.Long("opt_in_end_time", 0);
    MatchmakingEndTime = fields.Long("matchmaking_end_time", 0);
    PrepEndTime = fields.Long("prep_end_time", 0);
    ScoringEndTime = fields.Long("scoring_end_time", 0);
    DisplayPopup = fields.Int("display_popup", 0) == 1;
    DisplayPopupFrequencyHours = fields.Int("display_popup_delay", 0);
    DisplayPopupType = static_cast<DisplayPopupTypes>(fields.Int("display_popup_type", 0));
    MapAssets(fields);
    BGEDescription = fields.String("bge_desc", "");
    ExcludedFromEventIsland = fields.Bool("exclude_event_island", false);
    DefenseDeckAvailable = fields.Bool("defense_deck_available", false);
}

void ServiceEventData::MapTexts(const FieldFilter& fields) {
    auto localised = [&](std::string_view key, const std::string& term) {
        return LocalizationUtil::LocalizeString(fields.String(key, ""), term);
    };
    // A configured event shares the texts of its configuration.
    const bool configured = ConfigID >= 1;
    // With ConfigID 12 and EventID 340 the name's term is "event_config_12_name"; with ConfigID 0
    // it is "event_340_name". Desc2 and PointsDesc use "event_340" in both cases.
    const std::string textTerm =
        (configured ? "event_config_" : "event_") + std::to_string(configured ? ConfigID : EventID);
    const std::string eventTerm = "event_" + std::to_string(EventID);
    _name = localised("name", textTerm + "_name");
    _desc = localised("desc", textTerm + "_desc");
    Desc2 = localised("desc2", eventTerm + "_desc2");
    PointsDesc = localised("points_desc", eventTerm + "_points_desc");
}

void ServiceEventData::MapRewards(const FieldFilter& fields) {
    EventRewards = fields.List<ServiceEventRewardData>("event_reward");
    for (const auto& reward : EventRewards) reward->EventID = EventID;
    // Event tiers are walked from the lowest Tier up, milestones from the highest down, so the
    // milestone band that starts at rank 1 belongs to the highest Tier.
    SetRankBands(EventRewards, false);
    MilestoneRewards = fields.List<ServiceEventRewardData>("milestone_reward");
    for (const auto& reward : MilestoneRewards) reward->EventID = EventID;
    SetRankBands(MilestoneRewards, true);
}

void ServiceEventData::MapAssets(const FieldFilter& fields) {
    DisplayPopupSession = fields.Int("display_popup_session", 0);
    // Pointers to the members let one loop reset and read them; a further asset needs one more
    // row.
    const std::pair<const char*, std::optional<ServiceAssetPrefabData>*> assets[] = {
        {"popup_prefab", &PopupPrefab},
        {"background_prefab_prop", &PropBackgroundAsset},
        {"background_prefab_wheel", &WheelBackgroundAsset},
        {"background_prefab_wall_divider", &DividerAsset},
        {"background_prefab_wallFloor", &BackgroundAsset},
        {"button_icon_prefab", &ButtonIconAsset},
        {"background_prefab_frame", &FrameBackgroundAsset},
        {"character_prefab", &CharacterAsset},
    };
    for (const auto& [key, asset] : assets) {
        asset->reset();
        fields.Deserialize(key, *asset);
    }
}

std::string ServiceEventData::Name() const {
    if (ChallengeData && !ChallengeData->Name.empty()) return ChallengeData->Name;
    return _name;
}

// Tests the description by itself: a challenge with a name but no description supplies the name,
// while this text comes from the event.
std::string ServiceEventData::Desc() const {
    if (ChallengeData && !ChallengeData->Description.empty()) return ChallengeData->Description;
    return _desc;
}
