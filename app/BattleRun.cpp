#include "app/BattleRun.h"

#include "app/HomeRun.h"

#include <memory>

#include "battle/CombatManager.h"
#include "battle/CombatScreen.h"
#include "battle/RewardPopupNormalBattle.h"
#include "campaign/MissionManager.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"  // Scene.h needs it complete
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/UiButton.h"
#include "engine/UiTree.h"
#include "net/ServiceBasicData.h"
#include "records/ServiceCombatData.h"
#include "responses/HeaderResponses.h"
#include "state/PlayerManager.h"
#include "ui/ScreenManager.h"
#include "ui/home/HomeSceneController.h"

BattleRun::BattleRun(int missionID, Writer writer) : missionID_(missionID), writer_(std::move(writer)) {
    sceneLoadedId_ = engine::SceneManager::AddSceneLoaded(
        [this](engine::Scene& scene, engine::LoadSceneMode) { OnSceneLoaded(scene.name()); });
    logSinkId_ = engine::Log::AddSink([this](engine::LogLevel, std::string_view text) {
        if (inCombat_ && text.starts_with("Turn: ")) writer_(std::string(text));
    });
    Messenger::AddListener<std::shared_ptr<ServiceCombatData>>(
        "COMBAT_STARTED", owner_.Watch(), [this](std::shared_ptr<ServiceCombatData> battle) {
            battleArrived_ = true;
            writer_("battle started: " + std::to_string(battle ? battle->BattleID : 0));
            if (ScreenManager* screens = Managers::Screen()) screens->NavigateTo(TScreen::Combat);
        });
    Messenger::AddListener<>("SCENE_READY", owner_.Watch(), [this]() {
        if (!inCombat_) firstScreenReady_ = true;
        engine::GameObject* board = engine::GameObject::FindByPath("/board");
        if (inCombat_ && board) writer_(engine::UiTree::Print(*board));
    });
}

BattleRun::~BattleRun() {
    owner_.End();
    engine::Log::RemoveSink(logSinkId_);
    if (sceneLoadedId_ != 0 && engine::Engine::HasCurrent())
        engine::SceneManager::RemoveSceneLoaded(sceneLoadedId_);
}

void BattleRun::Poll() {
    if (started_) {
        PressRewardExit();
        return;
    }
    // As a player would: once the first screen is shown, since the navigator drops a screen change
    // asked for while it loads one.
    if (const ScreenManager* screens = Managers::Screen(); screens && screens->IsLoading()) return;
    // The home screen's start-up popups come first: a reward still revealing itself would be
    // dropped by the screen change. Once the start-up has played out, or waits on a popup that has
    // ended its opening and now waits on the player, the mission starts.
    if (const auto* home = engine::GameObject::FindObjectOfType<HomeSceneController>(); home && !firstScreenReady_) {
        if (home->StartupWaitingPopup().empty() || !HomeRun::TakesTouches()) return;
    }
    started_ = true;
    PlayerManager* player = Managers::Player();
    MissionManager* missions = Managers::Mission();
    if (!player || !missions) {
        writer_("battle: the managers are not running");
        failed_ = true;
        return;
    }
    player->SetAutoPilotSetting(true);
    writer_("battle: mission " + std::to_string(missionID_) + ", autopilot on");
    const engine::LifetimeWatch alive = owner_.Watch();
    missions->StartMission(missionID_, [this, alive](StartMissionResponse& response) {
        if (!alive.Alive()) return;
        const bool accepted = response.Response && response.Response->Result;
        if (accepted && battleArrived_) return;
        // An accepted start without a battle, or one the battle manager refused as a bad reply.
        const bool badReply =
            accepted || (response.Response && response.Response->ResultMessage() == CombatManager::kBadReply);
        writer_(badReply ? "battle: the reply held no usable battle" : "battle: the server refused the mission");
        failed_ = true;
    });
}

void BattleRun::PressRewardExit() {
    if (!inCombat_) return;
    for (RewardPopupNormalBattle* popup : engine::GameObject::FindObjectsOfType<RewardPopupNormalBattle>()) {
        if (!popup->IsVisible() || !popup->_exitButton || !popup->_exitButton->activeInHierarchy()) continue;
        auto* button = popup->_exitButton->GetComponent<engine::Button>();
        if (button && button->Click()) writer_("reward popup: Exit");
    }
}

void BattleRun::OnSceneLoaded(const std::string& name) {
    if (name == CombatScreen::kSceneName) {
        inCombat_ = true;
        return;
    }
    if (!inCombat_ || !returnedTo_.empty()) return;
    inCombat_ = false;
    returnedTo_ = name;
    const CombatManager* combat = Managers::Combat();
    const auto record = combat ? combat->CombatData : nullptr;
    if (!record || !record->HasOutcome) {
        writer_("battle over: no outcome");
    } else {
        writer_(record->IsWinner ? "battle over: won" : "battle over: lost");
    }
    // What the battle hands to the screen it returns to, in key order.
    std::string parameters;
    if (const ScreenManager* screens = Managers::Screen(); screens && screens->ScreenParams()) {
        for (const auto& [key, value] : *screens->ScreenParams())
            parameters += (parameters.empty() ? " " : ", ") + key + "=" + value;
    }
    writer_("screen parameters:" + (parameters.empty() ? std::string(" none") : parameters));
    writer_("returned to: " + name);
}
