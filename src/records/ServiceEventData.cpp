#include "records/ServiceEventData.h"

#include <algorithm>
#include <limits>

#include "core/LocalizationUtil.h"
#include "core/StringFormat.h"
#include "net/JSONObjectExtension_ServiceData.h"
#include "net/JSONUtils.h"

using Quobbly::Utils::LocalizationUtil;
using VyxCore::Data::JSONObjectExtension_ServiceData;
using VyxCore::Data::JSONObjectPtr;

namespace {

template <class T>
std::shared_ptr<T> BuiltWhenPresent(const JSONObjectPtr& json, std::string_view key) {
    JSONObjectPtr node;
    if (!json || !json->TryGetField(key, node)) return nullptr;
    return std::make_shared<T>(node);
}

// Each tier's best rank is one below the worst rank of the tier before it in the walk order; the
// stored list keeps the server's order.
void SetRankBands(ServiceEventData::RewardList& rewards, bool descendingTiers) {
    std::vector<ServiceEventRewardData*> walk;
    walk.reserve(rewards.size());
    for (const auto& reward : rewards) walk.push_back(reward.get());
    std::stable_sort(walk.begin(), walk.end(), [descendingTiers](const auto* a, const auto* b) {
        return descendingTiers ? a->Tier > b->Tier : a->Tier < b->Tier;
    });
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
    EventID = JSONUtils::ToJSONInt(json, "id", 0);
    ConfigID = JSONUtils::ToJSONInt(json, "config_id", 0);
    MapTexts(json);
    Trait = JSONUtils::ToJSONString(json, "trait", "");
    Portrait = JSONUtils::ToJSONString(json, "portrait", "");
    Campaigns = JSONUtils::ToJSONIntList(json, "campaign");
    StartTime = JSONUtils::ToJSONLong(json, "start_time", 0);
    ClaimEndTime = JSONUtils::ToJSONLong(json, "end_time", 0);
    EndTime = JSONUtils::ToJSONLong(json, "tracking_end_time", ClaimEndTime);
    ClaimStartTime = EndTime + JSONUtils::ToJSONLong(json, "claim_delay", 0);
    Type = JSONUtils::ToJSONInt(json, "type", 0);
    MegaQuestID = JSONUtils::ToJSONInt(json, "mega_quest_id", 0);
    MapRewards(json);
    Points = JSONUtils::ToJSONInt(json, "points", 0);
    GuildPoints = JSONUtils::ToJSONInt(json, "guild_points", 0);
    GuildMatchRank = JSONUtils::ToJSONInt(json, "match_rank", 0);
    PointsAsset.reset();
    JSONObjectExtension_ServiceData::DeserializeField(json, "points_prefab", PointsAsset);
    PointsRewardAsset.reset();
    JSONObjectExtension_ServiceData::DeserializeField(json, "points_reward_prefab", PointsRewardAsset);
    Rank = JSONUtils::ToJSONInt(json, "rank", 0);
    RankAsset.reset();
    JSONObjectExtension_ServiceData::DeserializeField(json, "rank_prefab", RankAsset);
    HasClaimed = JSONUtils::ToJSONBool(json, "has_claimed", false);
    Permanent = JSONUtils::ToJSONBool(json, "permanent", false);
    Priority = JSONUtils::ToJSONInt(json, "priority", 0);
    WebPicture = JSONUtils::ToJSONString(json, "web_picture", "");
    LargeWebPicture = JSONUtils::ToJSONString(json, "web_picture_large", "");
    FullWebPicture = JSONUtils::ToJSONString(json, "web_picture_full", "");
    // Each key present overrides the one before.
    StoreItem = 0;
    for (const char* key : {"event_box", "bundle_package", "store_item", "step_box"}) {
        StoreItem = JSONUtils::ToJSONInt(json, key, StoreItem);
    }
    Action = JSONUtils::ToJSONInt(json, "view_action", 0);
    ImagePrefab.reset();
    JSONObjectExtension_ServiceData::DeserializeField(json, "prefab", ImagePrefab);
    ChallengeData = BuiltWhenPresent<ServiceChallengeData>(json, "challenge_data");
    HeroRequirement = JSONUtils::ToJSONInt(json, "hero_requirement", 0);
    HeroIPRequirement = JSONUtils::ToJSONInt(json, "hero_ip_requirement", 0);
    HasRankings = !JSONUtils::ToJSONBool(json, "no_ranks", false);
    BGE = BuiltWhenPresent<ServiceCombatBattlegroundEffectData>(json, "effect");
    GuildWarData = std::make_shared<ServiceGuildWarData>(json);
    IsCycling = JSONUtils::ToJSONBool(json, "is_cycling", false);
    CycleID = JSONUtils::ToJSONInt(json, "cycle", 0);
    PreviousCycle = BuiltWhenPresent<ServiceEventData>(json, "previous_event");
    OptInEndTime = JSONUtils::ToJSONLong(json, "opt_in_end_time", 0);
    MatchmakingEndTime = JSONUtils::ToJSONLong(json, "matchmaking_end_time", 0);
    PrepEndTime = JSONUtils::ToJSONLong(json, "prep_end_time", 0);
    ScoringEndTime = JSONUtils::ToJSONLong(json, "scoring_end_time", 0);
    DisplayPopup = JSONUtils::ToJSONInt(json, "display_popup", 0) == 1;
    DisplayPopupFrequencyHours = JSONUtils::ToJSONInt(json, "display_popup_delay", 0);
    DisplayPopupType = static_cast<DisplayPopupTypes>(JSONUtils::ToJSONInt(json, "display_popup_type", 0));
    MapAssets(json);
    BGEDescription = JSONUtils::ToJSONString(json, "bge_desc", "");
    ExcludedFromEventIsland = JSONUtils::ToJSONBool(json, "exclude_event_island", false);
    DefenseDeckAvailable = JSONUtils::ToJSONBool(json, "defense_deck_available", false);
}

void ServiceEventData::MapTexts(const JSONObjectPtr& json) {
    auto localised = [&](std::string_view key, const std::string& term) {
        return LocalizationUtil::LocalizeString(JSONUtils::ToJSONString(json, key, ""), term);
    };
    // A configured event shares the texts of its configuration.
    const bool configured = ConfigID >= 1;
    const int textID = configured ? ConfigID : EventID;
    _name = localised("name",
                      StringFormat::Format(configured ? "event_config_{0}_name" : "event_{0}_name", textID));
    _desc = localised("desc",
                      StringFormat::Format(configured ? "event_config_{0}_desc" : "event_{0}_desc", textID));
    Desc2 = localised("desc2", StringFormat::Format("event_{0}_desc2", EventID));
    PointsDesc = localised("points_desc", StringFormat::Format("event_{0}_points_desc", EventID));
}

void ServiceEventData::MapRewards(const JSONObjectPtr& json) {
    EventRewards = JSONObjectExtension_ServiceData::ToJSONList<ServiceEventRewardData>(json, "event_reward");
    for (const auto& reward : EventRewards) reward->EventID = EventID;
    SetRankBands(EventRewards, false);
    MilestoneRewards =
        JSONObjectExtension_ServiceData::ToJSONList<ServiceEventRewardData>(json, "milestone_reward");
    for (const auto& reward : MilestoneRewards) reward->EventID = EventID;
    SetRankBands(MilestoneRewards, true);
}

void ServiceEventData::MapAssets(const JSONObjectPtr& json) {
    DisplayPopupSession = JSONUtils::ToJSONInt(json, "display_popup_session", 0);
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
        JSONObjectExtension_ServiceData::DeserializeField(json, key, *asset);
    }
}

std::string ServiceEventData::Name() const {
    if (ChallengeData && !ChallengeData->Name.empty()) return ChallengeData->Name;
    return _name;
}

std::string ServiceEventData::Desc() const {
    if (ChallengeData && !ChallengeData->Description.empty()) return ChallengeData->Description;
    return _desc;
}
