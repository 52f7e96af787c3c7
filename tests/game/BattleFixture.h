#pragma once
// A battle of the running client against the fixture server: a real start-up, a mission started
// through the mission manager, and the combat screen opened when the battle starts, as the screen
// that started the mission does. The scenes loaded, the battle's events and the "Turn: " lines are
// recorded with their frame numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "battle/BoardSceneController.h"
#include "battle/BoardView.h"
#include "battle/CombatManager.h"
#include "battle/RewardPopupNormalBattle.h"
#include "campaign/MissionManager.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Lifetime.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/UiButton.h"
#include "records/ServiceCombatCardMapData.h"
#include "records/ServiceCombatData.h"
#include "ui/ScreenManager.h"

class BattleFixture : public ClientFixture {
  protected:
    static constexpr const char* kEvents[] = {"MANAGERS_BECAME_READY", "COMBAT_STARTED", "COMBAT_UPDATED",
                                              "SCREEN_LOADED",         "SCENE_READY",    "VIEW_READY",
                                              "PLAYER_SETTING_UPDATED"};

    // The start-up until the first screen is shown, then the battle's listeners.
    void Boot() {
        StartProcess();
        ASSERT_TRUE(BootToFirstScreen());
        ASSERT_TRUE(RunUntil(&ScreenShown));
        Listen();
    }
    // The navigator takes a new screen change only once the last load has ended.
    static bool ScreenShown() {
        const ScreenManager* screens = Managers::Screen();
        return screens && !screens->IsLoading();
    }

    void Listen() {
        // A new run's listeners only.
        listeners_ = std::make_unique<engine::Lifetime>();
        engine::SceneManager::AddSceneLoaded([this](engine::Scene& scene, engine::LoadSceneMode) {
            scenes.push_back(scene.name());
            Note("scene " + scene.name());
        });
        for (const char* event : kEvents) {
            if (std::string(event) == "COMBAT_STARTED" || std::string(event) == "COMBAT_UPDATED") {
                Messenger::AddListener<std::shared_ptr<ServiceCombatData>>(
                    event, listeners_->Watch(), [this, event](std::shared_ptr<ServiceCombatData> battle) {
                        Note(std::string(event) + " " + std::to_string(battle->BattleID));
                        if (std::string(event) != "COMBAT_STARTED") return;
                        if (ScreenManager* screens = Managers::Screen()) screens->NavigateTo(TScreen::Combat);
                    });
            } else if (std::string(event) == "VIEW_READY") {
                Messenger::AddListener<BoardView*>(event, listeners_->Watch(),
                                                   [this](BoardView*) { Note("VIEW_READY"); });
            } else {
                Messenger::AddListener<>(event, listeners_->Watch(), [this, event]() { Note(event); });
            }
        }
    }

    // The mission's reply as the fixture has it, with the battle record changed by the test.
    static nlohmann::json StartMissionReply() {
        return nlohmann::json::parse(ReplyFile("startMission.json"));
    }
    void ScriptStartMission(const nlohmann::json& reply) {
        server_->ScriptReplies("startMission", {fixture::FixtureReply::Text(reply.dump())});
    }

    BoardSceneController* Controller() const {
        return engine::GameObject::FindObjectOfType<BoardSceneController>();
    }
    BoardView* View() const { return engine::GameObject::FindObjectOfType<BoardView>(); }

    bool PausedInPlay() const {
        const BoardSceneController* controller = Controller();
        return controller && controller->_paused &&
               controller->_currentPhase == BoardSceneController::TCombatPhase::Play;
    }
    bool PausedOnTurn(int turn) const { return PausedInPlay() && Controller()->_currentTurn == turn; }
    // The combat screen loaded, then the given screen after it.
    // Leaves the results as a player does, by the reward popup's exit once it shows (the battle's
    // rewards wait on it), and tells whether the battle has left for that screen.
    bool LeftTheBattleFor(const std::string& screen) {
        PressRewardExit();
        const auto combat = std::find(scenes.begin(), scenes.end(), "CombatScreen");
        return combat != scenes.end() && combat + 1 != scenes.end() && scenes.back() == screen &&
               Controller() == nullptr;
    }

    void PressRewardExit() {
        for (RewardPopupNormalBattle* popup : engine::GameObject::FindObjectsOfType<RewardPopupNormalBattle>()) {
            if (!popup->IsVisible() || !popup->_exitButton || !popup->_exitButton->activeInHierarchy()) continue;
            if (auto* button = popup->_exitButton->GetComponent<engine::Button>()) button->Click();
        }
    }

    std::vector<std::string> TurnLines() const {
        std::vector<std::string> lines;
        for (const auto& line : log.Lines())
            if (line.text.starts_with("Turn: ")) lines.push_back(line.text);
        return lines;
    }

    std::vector<int> Uids(const std::vector<BoardSceneController::EntityPtr>& cards) const {
        std::vector<int> uids;
        for (const auto& card : cards) uids.push_back(card->CardUID);
        return uids;
    }

    void Note(const std::string& what) {
        events.push_back(std::to_string(engine::Engine::Current().frameCount()) + " " + what);
    }

    std::unique_ptr<engine::Lifetime> listeners_ = std::make_unique<engine::Lifetime>();
    engine::LogCapture log;
    std::vector<std::string> scenes;
    // "<frame> <event or scene>".
    std::vector<std::string> events;
};
