#pragma once
// One limited-time event: a brawl, a top-league event or season, a challenge, a guild war or
// siege, a hero-training event. Identity and texts, schedule (scoring end, claim window, siege
// phase ends), the player's standing, reward tiers and milestones, its effect, its art and popup
// settings, and for a cycling event the previous cycle.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/ServiceData.h"
#include "records/ServiceAssetPrefabData.h"
#include "records/ServiceChallengeData.h"
#include "records/ServiceCombatBattlegroundEffectData.h"
#include "records/ServiceEventRewardData.h"
#include "records/ServiceGuildWarData.h"

class FieldFilter;

class ServiceEventData : public VyxCore::Data::ServiceData {
  public:
    static constexpr int EVENT_ACTION_PVP = 1;
    static constexpr int EVENT_ACTION_PVE = 2;
    static constexpr int EVENT_ACTION_GUILD_WAR = 3;
    static constexpr int EVENT_ACTION_QUEST = 4;
    static constexpr int EVENT_TYPE_BRAWL = 2;
    static constexpr int EVENT_TYPE_SFC = 5;
    static constexpr int EVENT_TYPE_CHALLENGE = 6;
    static constexpr int EVENT_TYPE_GUILD_WAR = 8;
    static constexpr int EVENT_TYPE_GUILD_SIEGE = 9;
    static constexpr int EVENT_TYPE_HERO_TRAINING = 10;
    static constexpr int EVENT_TYPE_SFC_SEASON = 12;

    enum class DisplayPopupTypes : std::int32_t { IAP = 0, Event = 1 };

    using RewardList = std::vector<std::shared_ptr<ServiceEventRewardData>>;

    int EventID = 0;
    int ConfigID = 0;
    std::string Desc2;
    std::string PointsDesc;
    std::string Trait;
    std::string Portrait;
    std::vector<int> Campaigns;
    std::int64_t StartTime = 0;
    // End of the claim window.
    std::int64_t ClaimEndTime = 0;
    // End of scoring.
    std::int64_t EndTime = 0;
    std::int64_t ClaimStartTime = 0;
    int Type = 0;
    int MegaQuestID = 0;
    // Stored in the server's order; each tier's MaxRank is set from its neighbour by Tier.
    RewardList EventRewards;
    RewardList MilestoneRewards;
    int Points = 0;
    int GuildPoints = 0;
    int GuildMatchRank = 0;
    std::optional<ServiceAssetPrefabData> PointsAsset;
    std::optional<ServiceAssetPrefabData> PointsRewardAsset;
    int Rank = 0;
    std::optional<ServiceAssetPrefabData> RankAsset;
    bool HasClaimed = false;
    bool Permanent = false;
    int Priority = 0;
    std::string WebPicture;
    std::string LargeWebPicture;
    std::string FullWebPicture;
    int StoreItem = 0;
    int Action = 0;
    std::optional<ServiceAssetPrefabData> ImagePrefab;
    std::shared_ptr<ServiceChallengeData> ChallengeData;
    int HeroRequirement = 0;
    int HeroIPRequirement = 0;
    bool HasRankings = false;
    std::shared_ptr<ServiceCombatBattlegroundEffectData> BGE;
    // Built from the event's own object for every type once mapped.
    std::shared_ptr<ServiceGuildWarData> GuildWarData;
    bool IsCycling = false;
    int CycleID = 0;
    std::shared_ptr<ServiceEventData> PreviousCycle;
    std::int64_t OptInEndTime = 0;
    std::int64_t MatchmakingEndTime = 0;
    std::int64_t PrepEndTime = 0;
    std::int64_t ScoringEndTime = 0;
    bool DisplayPopup = false;
    int DisplayPopupFrequencyHours = 0;
    DisplayPopupTypes DisplayPopupType = DisplayPopupTypes::IAP;
    std::optional<ServiceAssetPrefabData> PopupPrefab;
    int DisplayPopupSession = 0;
    std::optional<ServiceAssetPrefabData> PropBackgroundAsset;
    std::optional<ServiceAssetPrefabData> WheelBackgroundAsset;
    std::optional<ServiceAssetPrefabData> DividerAsset;
    std::optional<ServiceAssetPrefabData> BackgroundAsset;
    std::optional<ServiceAssetPrefabData> ButtonIconAsset;
    std::optional<ServiceAssetPrefabData> FrameBackgroundAsset;
    std::optional<ServiceAssetPrefabData> CharacterAsset;
    std::string BGEDescription;
    bool ExcludedFromEventIsland = false;
    bool DefenseDeckAvailable = false;

    ServiceEventData() = default;
    explicit ServiceEventData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;

    // The challenge's texts when it has a name, else the event's own.
    std::string Name() const;
    std::string Desc() const;
    // Always the event's own description.
    const std::string& EventDesc() const { return _desc; }
    void SetName(std::string name) { _name = std::move(name); }
    void SetDesc(std::string desc) { _desc = std::move(desc); }

  private:
    void MapTexts(const FieldFilter& fields);
    void MapRewards(const FieldFilter& fields);
    void MapAssets(const FieldFilter& fields);

    std::string _name;
    std::string _desc;
};
