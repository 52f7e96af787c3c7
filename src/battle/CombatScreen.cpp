/*
 * Registers a builder that assembles the combat scene in code when the scene manager runs it. The
 * builder creates the board and its view first, then the controller, and wires the two to each
 * other and to the buttons, the camera anchor and the leader popup. The order matters, because the
 * later steps look up panels and portraits on the view.
 */
#include "battle/CombatScreen.h"

#include "battle/BoardSceneController.h"
#include "battle/BoardView.h"
#include "cardviews/LeaderInfoPopup.h"
#include "engine/CameraAnchor.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/UiButton.h"

void CombatScreen::RegisterScene() {
    engine::SceneManager::Register(kSceneName, [](engine::Scene&) {
        engine::GameObject& board = engine::GameObject::Create(BoardSceneController::kBoardObject);
        BoardView& view = board.AddComponent<BoardView>();
        // Comes before the reads of TopButtonPanels and the two portraits below, which take what
        // the view holds by then.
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

        // The battle's controls: the options button, the leaders' portraits as touch items and
        // the leader popup kept in the scene.
        engine::GameObject* top = view.TopButtonPanels.empty() ? nullptr : view.TopButtonPanels.front().get();
        // Hangs on the first top panel, or on the board itself when there is no panel or its
        // handle is empty.
        engine::Button& options =
            engine::GameObject::Create("OptionsButton", top ? top : &board).AddComponent<engine::Button>();
        options.gameObject().transform().SetLocalPosition({7.5f, 0, 0});
        options.SetSize({0.8f, 0.8f});
        controller.OptionsButton = &options;
        for (const BoardView::ObjectHandle& portrait : {view.PlayerPortrait, view.OpponentPortrait}) {
            // A portrait the view lacks is passed over and gets no touch area.
            if (portrait) portrait->AddComponent<engine::Button>().SetSize({1.6f, 1.6f});
        }
        // The popup starts inactive. If the template gives no object, the controller's
        // LeaderInfoPopup is left unassigned.
        if (engine::GameObject* leader = engine::Templates::Instantiate(LeaderInfoPopup::kTemplate)) {
            leader->SetActive(false);
            leader->SetLayerRecursively(Popup::kEnabledLayer);
            controller.LeaderInfoPopup = leader->GetComponent<LeaderInfoPopup>();
        }
    });
}
