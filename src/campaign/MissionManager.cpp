/*
 * Holds the campaigns, missions, unlocked missions and completions that server replies deliver,
 * and answers questions about them. Startup publishes the manager as the current provider of
 * several interfaces, and Shutdown or OnDestroy withdraws it. In between, OnAPIResponse takes
 * whichever sections a reply carries and replaces the matching map as a whole, leaving the others
 * alone. Campaigns are handed out as shared pointers that outlive a replacement, while missions
 * are raw pointers into the maps and last only until the next one.
 */
#include "campaign/MissionManager.h"

#include "core/Managers.h"
#include "core/SLog.h"
#include "net/JSONObject.h"
#include "net/JSONUtils.h"
#include "records/ServiceConfigData.h"
#include "responses/DrovakMobileService.h"
#include "state/PlayerManager.h"
#include "state/ReplyReads.h"

using Quobbly::Data::Campaign;
using Quobbly::Data::Mission;
using VyxCore::Data::JSONObject;
using VyxCore::Data::JSONObjectPtr;

// Each interface set here needs its counterpart in Unregister, or it would still point to this
// manager after Shutdown.
void MissionManager::Startup() {
    ICampaignCatalog::SetCurrent(this);
    ICombatMissions::SetCurrent(this, Watch());
    IHomeAdventures::SetCurrent(this, Watch());
    IHomeMissions::SetCurrent(this, Watch());
    ILimitedAdventureTrack::SetCurrent(this, Watch());
    IAutoBattleMissions::SetCurrent(this, Watch());
    IBattleCampaigns::SetCurrent(this, Watch());
    // Multi auto-battles.
    IMultiAutoBattleMissions::SetCurrent(this, Watch());
    _status = TManagerStatus::Started;
}

void MissionManager::Shutdown() {
    Unregister();
    _status = TManagerStatus::Shutdown;
}

// Covers a manager destroyed without a Shutdown; after one, Unregister finds nothing left to
// withdraw.
void MissionManager::OnDestroy() {
    Unregister();
}

// Each slot is cleared only while it still holds this manager, so one that has since taken over a
// slot keeps it.
void MissionManager::Unregister() {
    if (ICampaignCatalog::Current() == this) ICampaignCatalog::SetCurrent(nullptr);
    if (IBattleCampaigns::Current() == this) IBattleCampaigns::SetCurrent(nullptr, {});
    if (ICombatMissions::Current() == this) ICombatMissions::SetCurrent(nullptr, {});
    if (IHomeAdventures::Current() == this) IHomeAdventures::SetCurrent(nullptr, {});
    if (IHomeMissions::Current() == this) IHomeMissions::SetCurrent(nullptr, {});
    if (ILimitedAdventureTrack::Current() == this) ILimitedAdventureTrack::SetCurrent(nullptr, {});
    if (IAutoBattleMissions::Current() == this) IAutoBattleMissions::SetCurrent(nullptr, {});
    // Multi auto-battles.
    if (IMultiAutoBattleMissions::Current() == this) IMultiAutoBattleMissions::SetCurrent(nullptr, {});
}

// A field that is absent or null leaves the state it feeds as it was. The order matters:
// completions are read last because the mission news is judged against the earlier ones.
void MissionManager::OnAPIResponse(JSONObject& response) {
    JSONObjectPtr node;
    if (response.TryGetField("campaign_data", node) && node) {
        if (auto campaigns = ReplyReads::Read<std::map<int, Campaign>>(node)) {
            // Cleared only after the new map was read, so an unreadable section keeps the old
            // campaigns. A campaign missing from the new map is dropped here but lives on for
            // whoever still holds its pointer.
            _campaigns.clear();
            for (auto& [id, campaign] : *campaigns)
                _campaigns.emplace(id, std::make_shared<const Campaign>(std::move(campaign)));
        }
    }
    if (response.TryGetField("mission_data", node) && node) {
        if (auto missions = ReplyReads::Read<std::map<int, Mission>>(node)) _missions = std::move(*missions);
    }
    // The present value is passed as the fallback, so a value that can't be read as a bool changes
    // nothing.
    if (response.TryGetField("limited_adventure_island_unlock", node) && node)
        _limitedAdventureIslandUnlocked = JSONUtils::OwnToJSONBool(node, _limitedAdventureIslandUnlocked);
    if (response.TryGetField("config_data", node) && node) ReadLimitedAdventure(node);
    // Replies have also carried the list beside the configuration.
    ReadPreviousLimitedAdventures(response);
    ReadCurrentCampaigns(response);
    if (response.TryGetField("current_missions", node) && node) {
        if (auto missions = ReplyReads::Read<std::map<int, ServiceMissionData>>(node)) {
            // Judged on the completions held before this reply.
            NoteMissionNews(*missions);
            _currentMissions = std::move(*missions);
            // Raised once the new map is in place, so listeners can look missions up. Completions
            // from the same reply are not stored yet at this point.
            MissionsUpdated.Invoke();
        }
    }
    if (response.TryGetField("mission_completions", node) && node) {
        if (auto completions = ReplyReads::Read<std::map<int, ServiceMissionCompleteData>>(node))
            _completions = std::move(*completions);
    }
    // The status stays Startup's: a reply that reaches the manager before its stage has started
    // must not make it count as started (it would be shut down without ever starting).
}

// Unlike the maps, these fields fall back to defaults when their key is missing: a configuration
// without a track clears the previous one and its end time.
void MissionManager::ReadLimitedAdventure(const JSONObjectPtr& node) {
    _limitedAdventureTrackID = JSONUtils::ToJSONString(node, "limited_adventure_track", "");
    _limitedAdventureTrackName = JSONUtils::ToJSONString(node, "limited_adventure_track_name", "Limited Adventure");
    _limitedAdventureTrackShowChapterSelect =
        JSONUtils::ToJSONBool(node, "limited_adventure_track_show_chapter_select", false);
    _limitedAdventureTrackEndTime = JSONUtils::ToJSONLong(node, "limited_adventure_end_time", kNoEnd);
    ReadPreviousLimitedAdventures(*node);
}

// The track must match exactly. An empty optional is no wildcard and doesn't return campaigns that
// have a named track.
std::vector<MissionManager::CampaignPtr> MissionManager::GetCampaigns(
    const std::optional<std::string>& track) const {
    std::vector<CampaignPtr> campaigns;
    for (const auto& [id, campaign] : _campaigns) {
        if (campaign->Track == track) campaigns.push_back(campaign);
    }
    return campaigns;
}

MissionManager::CampaignPtr MissionManager::GetCampaign(int campaignID) const {
    const auto it = _campaigns.find(campaignID);
    return it != _campaigns.end() ? it->second : nullptr;
}

// Null for an unknown id. The pointer leads into the map, which the next reply with mission data
// replaces, so look it up again and don't keep it.
const Mission* MissionManager::GetMission(int missionID) const {
    const auto it = _missions.find(missionID);
    return it != _missions.end() ? &it->second : nullptr;
}

// Null means the mission wasn't among the current ones in the last reply read. The pointer is as
// short-lived as GetMission's.
const ServiceMissionData* MissionManager::GetUnlockedMissionData(int missionID) const {
    const auto it = _currentMissions.find(missionID);
    return it != _currentMissions.end() ? &it->second : nullptr;
}

// Before the player or the configuration exists, the default of a fresh ServiceConfigData applies.
int MissionManager::LastTutorialMissionID() const {
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    return config ? config->LastTutorialMissionID : ServiceConfigData().LastTutorialMissionID;
}

// Relies on tutorial missions having the lowest ids, from 1 up. If the last is 12, ids 1 to 12
// count while 0 and 13 don't; if it is 0, none do.
bool MissionManager::IsTutorialMission(int missionID) const {
    return missionID > 0 && missionID <= LastTutorialMissionID();
}

bool MissionManager::TutorialMissionsActive() const {
    // A configuration without tutorial missions has none running.
    const int last = LastTutorialMissionID();
    // Completing the last tutorial mission ends the tutorial; earlier ones are not checked.
    return last > 0 && !CheckMissionCompletion(last);
}

// Null when the mission isn't unlocked, and also when its campaign isn't known.
MissionManager::CampaignPtr MissionManager::UnlockedMissionCampaign(int missionID) const {
    const ServiceMissionData* mission = GetUnlockedMissionData(missionID);
    return mission ? GetCampaign(mission->CampaignID) : nullptr;
}

void MissionManager::StartMission(int missionID, std::function<void(StartMissionResponse&)> callback) {
    // Noted before the server check, so the id is kept even when the start can't be sent. On that
    // path the callback isn't called.
    _lastMissionID = missionID;
    if (!Server) {
        SLog::Manager::Error("MissionManager | StartMission | no server to tell");
        return;
    }
    StartCoroutine(DrovakMobileService::StartMission(*Server, missionID, std::move(callback)));
}

// A copy of the pointers across all tracks, so a later reply doesn't change a list already handed
// out.
std::vector<MissionManager::CampaignPtr> MissionManager::Campaigns() const {
    std::vector<CampaignPtr> campaigns;
    campaigns.reserve(_campaigns.size());
    for (const auto& [id, campaign] : _campaigns) campaigns.push_back(campaign);
    return campaigns;
}
