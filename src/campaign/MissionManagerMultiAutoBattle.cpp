// What the multi auto-battle popups ask of the mission manager: the auto-battle list's mission
// and the mission the replies unlocked.
#include "campaign/MissionManager.h"
#include "core/SLog.h"
#include "responses/DrovakMobileService.h"

void MissionManager::SetAutoBattleMission(int missionID) {
    if (!Server) {
        SLog::Manager::Error("MissionManager | SetAutoBattleMission | no server to tell");
        return;
    }
    StartCoroutine(DrovakMobileService::SetAutoBattleListMission(*Server, missionID));
}

void MissionManager::NoteUnlockedMissions(const std::map<int, ServiceMissionData>& missions) {
    // A pending unlock stays until the map has shown it.
    if (_unlockedMissionID != 0) return;
    // In ascending id order: the lowest newly unlocked mission wins.
    for (const auto& [id, mission] : missions) {
        if (_currentMissions.contains(id)) continue;
        _unlockedMissionID = id;
        return;
    }
}
