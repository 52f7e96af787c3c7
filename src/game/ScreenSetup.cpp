/*
 * Builds in code the objects that screens expect from the editor: a cloud transition for the
 * navigator and a main camera for scenes lacking one. The transition is made on request, while the
 * camera is added by a scene-load listener that does nothing until InstallMainCameras has run.
 */
#include "game/ScreenSetup.h"

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/UiImage.h"
#include "ui/CameraShake.h"
#include "ui/ScreenTransition.h"

namespace {

// Looks at root objects alone, so a tagged camera deeper in the hierarchy does not count and a
// second one would be added.
void AddMainCamera(engine::Scene& scene, engine::LoadSceneMode) {
    for (engine::GameObject* root : scene.GetRootGameObjects())
        if (root->CompareTag(engine::Camera::kMainCameraTag)) return;
    engine::GameObject& object = engine::GameObject::Create("Main Camera");
    // This is the tag the check above looks for, so a camera made here is recognised if the check
    // meets it again.
    object.SetTag(engine::Camera::kMainCameraTag);
    object.transform().SetLocalPosition({0, 0, -10});
    // The popup layers are the popup camera's.
    object.AddComponent<engine::Camera>().SetCullingMask(
        engine::LayerMask::kEverything & ~engine::LayerMask::GetMask({"Popups", "Disabled Popups"}));
    object.AddComponent<engine::UICamera>();
    // The battle's hits shake the main camera.
    object.AddComponent<CameraShake>();
}

}  // namespace

ScreenTransition& ScreenSetup::BuildTransitionOverlay() {
    engine::GameObject& root = engine::GameObject::Create("TransitionOverlay");
    auto& overlay = engine::GameObject::Create("Overlay", &root).AddComponent<engine::Image>();
    overlay.SetColor({kOverlayColor[0], kOverlayColor[1], kOverlayColor[2], kOverlayColor[3]});
    // The screen size is read once, at build time.
    overlay.SetSize(
        {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())});
    auto& clouds = engine::GameObject::Create("Clouds", &root).AddComponent<engine::Animator>();
    clouds.AddState("OffScreen", 0);
    clouds.AddState("In", kCloudsSeconds);
    clouds.AddState("Out", kCloudsSeconds);
    return root.AddComponent<ScreenTransition>(&overlay, &clouds);
}

void ScreenSetup::InstallMainCameras() {
    engine::SceneManager::AddSceneLoaded(&AddMainCamera);
}
