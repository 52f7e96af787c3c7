#pragma once
// Campaigns and missions: the static definitions ("campaign_data", "mission_data"), the player's
// unlocked missions ("current_missions") and completions ("mission_completions"), and the mission
// battle start ("startMission"). Starts at once.
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/AutoBattleNeighbours.h"
#include "battle/BattleResultsNeighbours.h"
#include "battle/CombatNeighbours.h"
// Multi auto-battles.
#include "battle/MultiAutoBattleNeighbours.h"
#include "core/GameManager.h"
#include "engine/UiEvent.h"
#include "net/JSONObject.h"
#include "records/Campaign.h"
#include "records/ICampaignCatalog.h"
#include "records/Mission.h"
#include "records/ServiceMissionData.h"
#include "ui/BadgeNeighbours.h"
#include "ui/home/HomeNeighbours.h"
#include "ui/home/HomeSceneNeighbours.h"

class AutoBattleResponse;
class StartMissionResponse;

class MissionManager : public GameManager,
                       public ICampaignCatalog,
                       public ICombatMissions,
                       public IHomeAdventures,
                       public IHomeMissions,
                       public ILimitedAdventureTrack,
                       public IAutoBattleMissions,
                       public IBattleCampaigns,
                       // Multi auto-battles.
                       public IMultiAutoBattleMissions {
  public:
    using CampaignPtr = std::shared_ptr<const Quobbly::Data::Campaign>;

    void Startup() override;
    void Shutdown() override;
    void OnDestroy() override;
    void OnAPIResponse(VyxCore::Data::JSONObject& response) override;

    // The campaigns whose Track equals the track exactly (none: the classic track, campaigns
    // without one), in ascending id order.
    std::vector<CampaignPtr> GetCampaigns(const std::optional<std::string>& track) const override;
    CampaignPtr GetCampaign(int campaignID) const override;
    const Quobbly::Data::Mission* GetMission(int missionID) const;
    // The player's record of the mission; none while it is locked.
    const ServiceMissionData* GetUnlockedMissionData(int missionID) const override;
    bool CheckMissionCompletion(int missionID) const { return _completions.contains(missionID); }

    // The configuration's last tutorial mission (6 by default).
    int LastTutorialMissionID() const;
    bool IsTutorialMission(int missionID) const override;
    // The last tutorial mission has no completion; never without tutorial missions (last id 0).
    bool TutorialMissionsActive() const override;
    // The first unlocked tutorial mission without a completion; 0 when there is none.
    int CurrentTutorialMissionID() const override;
    int LastMissionID() const override { return _lastMissionID; }
    void SetLastMissionID(int missionID) { _lastMissionID = missionID; }
    CampaignPtr UnlockedMissionCampaign(int missionID) const override;

    // Remembers the mission as the last one and sends "startMission"; the reply's battle record
    // goes to the battle manager, the callback gets the reply whatever its result.
    void StartMission(int missionID, std::function<void(StartMissionResponse&)> callback = {});

    // IHomeMissions.
    void StartMission(int missionID, std::function<void(bool, const std::string&)> done) override;
    // Unless the feature "adventure" is locked, the adventure islands' popup.
    void ShowAdventurePopup() override;
    bool HasPreviousLimitedAdventures() const override { return !PreviousLimitedAdventures.empty(); }
    // "limited_adventure_track" of "config_data": empty while no limited adventure runs.
    std::string LimitedAdventureTrackID() const override { return _limitedAdventureTrackID; }
    std::string LimitedAdventureTrackName() const override { return _limitedAdventureTrackName; }
    bool LimitedAdventureTrackShowChapterSelect() const { return _limitedAdventureTrackShowChapterSelect; }
    // The earlier limited tracks that stay playable; an unreadable list keeps the one held.
    std::vector<ServiceAdventureExpansionData> PreviousLimitedAdventures;

    // ICampaignCatalog.
    std::vector<CampaignPtr> Campaigns() const override;

    // The limited adventure: its end from "config_data" ("limited_adventure_end_time"), and the home
    // island's unlock from "limited_adventure_island_unlock".
    static constexpr std::int64_t kNoEnd = std::numeric_limits<std::int64_t>::max();
    std::int64_t LimitedAdventureTrackEndTime() const override { return _limitedAdventureTrackEndTime; }
    bool LimitedAdventureIslandUnlocked() const override { return _limitedAdventureIslandUnlocked; }

    // Auto-battles (MissionManagerAutoBattle.cpp).
    const ServiceMissionData* CurrentMission() const override;
    int GetMissionMaxBattles(const ServiceMissionData& mission) const override;
    // The definitions of the campaign's missions in play order; empty for an unknown campaign.
    std::vector<const Quobbly::Data::Mission*> CampaignMissions(int campaignID) const;
    // Remembers the mission as the last one and sends "startMission" with "auto_battle"; the
    // handle ends with the request (empty when there is no server to tell).
    engine::RoutineHandle AutoBattle(int missionID, int battles, AutoBattleCallback callback) override;
    // The player's campaigns ("current_campaigns"), by id; a campaign is unlocked when it has one.
    const std::map<int, ServiceCampaignData>& CurrentCampaigns() const { return _currentCampaigns; }
    // The current campaigns marked completed (IBattleCampaigns).
    int CompleteCampaignCount() const override;

    // --- Multi auto-battles (MissionManagerMultiAutoBattle.cpp) ---
    // "setAutoBattleSetting" (type 1): the auto-battle list's mission; no callback, not waited for.
    void SetAutoBattleMission(int missionID) override;
    // The lowest mission a reply unlocked, kept until the map has shown it (a later unlock does
    // not replace a pending one); 0 when none.
    int UnlockedMissionID() const override { return _unlockedMissionID; }
    // --- end of multi auto-battles ---

    // --- Mission news and lookups (MissionManagerNews.cpp) ---
    // Raised after each reply that carried "current_missions".
    engine::UiEvent<> MissionsUpdated;
    // Their consumers (the campaign pager, the mission popup) clear them once shown.
    void SetUnlockedMissionID(int missionID) { _unlockedMissionID = missionID; }
    // The last played mission, when a reply raised its mastery level.
    int IncreasedMissionMastery() const { return _increasedMissionMastery; }
    void SetIncreasedMissionMastery(int missionID) { _increasedMissionMastery = missionID; }
    // The last played mission, when its new mastery level grants a reward.
    int UnlockedMissionReward() const { return _unlockedMissionReward; }
    void SetUnlockedMissionReward(int missionID) { _unlockedMissionReward = missionID; }

    // The track's campaigns with an adventure offer in the store (StoreItemID above 0).
    std::vector<CampaignPtr> GetCampaignsWithStoreItems(const std::optional<std::string>& track) const;
    // The adventure offers the store's adventure tab lists: the completed campaigns with store
    // offers of the classic track, then of the limited track when one is offered, whose offer the
    // store holds. The map's shortcut badge counts these against the tab's saved count.
    std::vector<CampaignPtr> CompletedAdventureOffers() const;
    // The unlocked mission's rewards granted at that mastery level; empty for a locked mission.
    std::vector<ServiceMissionRewardData> GetMissionRewards(int missionID, int level) const;
    bool IsCampaignLocked(int campaignID) const { return !_currentCampaigns.contains(campaignID); }
    bool IsCampaignCompleted(int campaignID) const;
    // The campaign the player last looked at on the track ("current_campaign" for the classic
    // track, "current_campaign_" + track otherwise); -1 when never set.
    static std::string CurrentCampaignKey(const std::optional<std::string>& track);
    int GetCurrentCampaignID(const std::optional<std::string>& track) const;
    void SetCurrentCampaignID(const std::optional<std::string>& track, int campaignID);
    // Names of the adventure offers' preferences.
    static constexpr const char* AVAILABLE_CAMPAIGN_STORE_ITEMS_KEY = "available_campaign_store_items";
    static constexpr const char* AVAILABLE_CAMPAIGN_STORE_ITEMS_COUNT_KEY = "available_campaign_store_items_count";
    // --- end of mission news ---

  private:
    void Unregister();
    // Compares the reply's missions with those held, before they replace them: a new unlock, and
    // the mastery news of the last played mission.
    void NoteMissionNews(const std::map<int, ServiceMissionData>& missions);
    void ReadLimitedAdventure(const VyxCore::Data::JSONObjectPtr& config);
    void ReadCurrentCampaigns(VyxCore::Data::JSONObject& response);
    // "previous_limited_adventures" (a list, or one object), when present.
    void ReadPreviousLimitedAdventures(VyxCore::Data::JSONObject& holder);

    std::map<int, CampaignPtr> _campaigns;
    std::map<int, Quobbly::Data::Mission> _missions;
    std::map<int, ServiceMissionData> _currentMissions;
    std::map<int, ServiceMissionCompleteData> _completions;
    std::map<int, ServiceCampaignData> _currentCampaigns;
    int _lastMissionID = 0;
    // Multi auto-battles.
    int _unlockedMissionID = 0;
    int _increasedMissionMastery = 0;
    int _unlockedMissionReward = 0;
    bool _limitedAdventureTrackShowChapterSelect = false;
    std::int64_t _limitedAdventureTrackEndTime = kNoEnd;
    bool _limitedAdventureIslandUnlocked = false;
    std::string _limitedAdventureTrackID;
    std::string _limitedAdventureTrackName;
};
