/*
 * Keeps three developer labels in step with the game: messages drive their text, and a debug
 * switch drives their visibility. PLAYER_DATA_UPDATED rebuilds the user line and SCREEN_LOADED
 * rebuilds the opponent lines, whether or not the labels are shown, so they hold current text when
 * the switch turns on. Update only compares the switch with the last state applied and touches the
 * labels on a change.
 */
#include "session/UserIDOverlay.h"

#include <cmath>

#include "battle/CombatManager.h"
#include "core/AppInfo.h"
#include "core/DateTimeUtils.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "records/ServiceCombatData.h"
#include "services/DebugController.h"
#include "state/PlayerManager.h"
#include "ui/ScreenManager.h"

namespace {

const char* ServerName(GameServer server) {
    switch (server) {
        case GameServer::Development:
            return "Development";
        case GameServer::Staging:
            return "Staging";
        case GameServer::Production:
            return "Production";
    }
    // Reached only by a value outside the three enumerators.
    return "Production";
}

// Text of nothing but whitespace gives an empty string; " 2h " gives "2h".
std::string Trimmed(std::string text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace

void UserIDOverlay::Start() {
    if (!AppInfo::DevMode()) {
        gameObject().SetActive(false);
        return;
    }
    // The first state is applied outright, because Update acts only on a change and would leave
    // the labels as they were when the switch starts off.
    _enabled = DebugController::ShowIDs();
    ShowTexts(_enabled);
}

void UserIDOverlay::OnEnable() {
    Messenger::AddListener("PLAYER_DATA_UPDATED", this, &UserIDOverlay::RefreshUserID);
    Messenger::AddListener("SCREEN_LOADED", this, &UserIDOverlay::RefreshEnemyID);
}

void UserIDOverlay::OnDisable() {
    Messenger::RemoveListener("PLAYER_DATA_UPDATED", this, &UserIDOverlay::RefreshUserID);
    Messenger::RemoveListener("SCREEN_LOADED", this, &UserIDOverlay::RefreshEnemyID);
}

void UserIDOverlay::Update() {
    const bool showIDs = DebugController::ShowIDs();
    if (showIDs == _enabled) return;
    _enabled = showIDs;
    ShowTexts(_enabled);
}

void UserIDOverlay::ShowTexts(bool shown) {
    for (const auto& text : {_text, _enemyID, _enemyScore})
        if (text) text->gameObject().SetActive(shown);
}

void UserIDOverlay::RefreshUserID() {
    if (!_text) return;
    const PlayerManager* player = Managers::Player();
    std::string line = "User ID: " + std::to_string(player ? player->UserID() : 0);
    if (AppInfo::IsCustomServerActive()) {
        line += " (" + AppInfo::DevBranch() + ")";
    } else {
        line += std::string(" (") + ServerName(AppInfo::TargetServer()) + ")";
    }
    if (AppInfo::UseLocalServer()) line += " LOCAL";
    const double offset = player ? player->TimeOffsetSetting() : 0.0;
    if (offset != 0.0) {
        // The span is formatted from the magnitude, so the sign is put in front by hand; a span of
        // "Now" adds nothing to the line.
        const std::string span = DateTimeUtils::DaysHoursAndMinutesInTimestamp(std::fabs(offset));
        if (span != "Now")
            line += " <color=red>(" + std::string(offset < 0 ? "-" : "") + Trimmed(span) + ")</color>";
    }
    _text->SetText(std::move(line));
}

void UserIDOverlay::RefreshEnemyID() {
    const ScreenManager* screens = Managers::Screen();
    const CombatManager* combat = Managers::Combat();
    const bool inBattle = screens && screens->CurrentScreen() == TScreen::Combat;
    const std::shared_ptr<ServiceCombatData> battle = combat ? combat->CombatData : nullptr;
    // An opponent id of 0 counts as no opponent.
    if (inBattle && battle && battle->EnemyID != 0) {
        if (_enemyID) _enemyID->SetText("Enemy ID: " + std::to_string(battle->EnemyID));
        if (_enemyScore)
            _enemyScore->SetText(battle->EnemyRank != 0 ? "Enemy Rank: " + std::to_string(battle->EnemyRank)
                                                        : "");
        return;
    }
    // Outside a battle the labels are emptied, or the last opponent would stay on display.
    if (_enemyID) _enemyID->SetText("");
    if (_enemyScore) _enemyScore->SetText("");
}
