// What the multi auto-battle popups ask of the mission manager: the auto-battle list's mission.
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
