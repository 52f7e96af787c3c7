#include "battle/CombatScreen.h"

#include "battle/BoardSceneController.h"
#include "battle/BoardView.h"
#include "engine/CameraAnchor.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"

void CombatScreen::RegisterScene() {
    engine::SceneManager::Register(kSceneName, [](engine::Scene&) {
        engine::GameObject& board = engine::GameObject::Create(BoardSceneController::kBoardObject);
        BoardView& view = board.AddComponent<BoardView>();
        BoardView::Build(view);
        engine::GameObject& infoButton = engine::GameObject::Create("OpponentInfoButton", &board);
        engine::GameObject& infoIcon = engine::GameObject::Create("OpponentInfoIcon", &infoButton);
        engine::GameObject& anchor = engine::GameObject::Create("LeftCameraAnchor");
        anchor.AddComponent<engine::CameraAnchor>().anchor = engine::CameraAnchor::Anchor::MiddleLeft;

        BoardSceneController& controller =
            engine::GameObject::Create("BoardSceneController").AddComponent<BoardSceneController>();
        controller.OpponentInfoButton = &infoButton.AddComponent<engine::Button>();
        controller.OpponentInfoIcon = infoIcon.handle();
        controller.LeftCameraAnchor = anchor.GetComponent<engine::CameraAnchor>();
        view.Controller = &controller;
    });
}
