#include "core/EpicGamesScript.h"

void EpicGamesScript::Startup() {
    _status = TManagerStatus::Started;
}

void EpicGamesScript::Shutdown() {
    _status = TManagerStatus::Shutdown;
}

void EpicGamesScript::RecordAchievement(const std::string&) {}

void EpicGamesScript::RecordStat(const std::string&, int) {}
