#include <algorithm>

#include "campaign/MissionManager.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "records/ServiceConfigData.h"
#include "responses/DrovakMobileService.h"
#include "state/PlayerManager.h"

const ServiceMissionData* MissionManager::CurrentMission() const {
    for (const auto& [id, mission] : _currentMissions)
        if (id > 0 && !_completions.contains(id)) return &mission;
    return _currentMissions.empty() ? nullptr : &_currentMissions.rbegin()->second;
}

int MissionManager::GetMissionMaxBattles(const ServiceMissionData& mission) const {
    const PlayerManager* player = Managers::Player();
    if (!player) return 0;
    const auto config = player->ConfigData();
    // A maximum of 0 or less is no cap, and the cap never lowers a level below the mission's own:
    // a lowered level would price later battles below what they cost.
    const int maxLevel = config ? config->MaxAdventureMissionLevel : 0;
    const bool capped = maxLevel > 0;
    const int cap = std::max(maxLevel, mission.Level);
    int energy = player->Energy();
    int level = mission.Level;
    int cost = mission.BattleEnergyCost(level);
    int count = 0;
    // Each battle is taken to raise the mission's level, so later ones cost more. A battle that
    // costs nothing is counted once: energy would otherwise pay for battles without end.
    while (energy >= cost) {
        energy -= cost;
        ++count;
        if (cost <= 0) break;
        level = capped && level + 1 > cap ? cap : level + 1;
        cost = mission.BattleEnergyCost(level);
    }
    return count;
}

std::vector<const Quobbly::Data::Mission*> MissionManager::CampaignMissions(int campaignID) const {
    std::vector<const Quobbly::Data::Mission*> missions;
    const CampaignPtr campaign = GetCampaign(campaignID);
    if (!campaign) return missions;
    for (int id : campaign->Missions)
        if (const Quobbly::Data::Mission* mission = GetMission(id)) missions.push_back(mission);
    return missions;
}

engine::RoutineHandle MissionManager::AutoBattle(int missionID, int battles, AutoBattleCallback callback) {
    _lastMissionID = missionID;
    if (!Server) {
        SLog::Manager::Error("MissionManager | AutoBattle | no server to tell");
        return {};
    }
    return StartCoroutine(
        DrovakMobileService::AutoBattleMission(*Server, missionID, battles, std::move(callback)));
}
