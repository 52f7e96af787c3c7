/*
 * Builds a stress scene for rendering and fills it on demand. RegisterScene has to run before the
 * scene is loaded by name; on load, BuildScene creates the controller, two parents for test
 * objects and a row of buttons bound to the controller's methods. Each test first clears both
 * parents, then fills one of them, so two tests never show at once. Update then moves whatever
 * children the parents hold, frame by frame, with no list of objects kept elsewhere.
 */
#include "game/DebugSceneController.h"


#include "core/Managers.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/Texture.h"
#include "engine/Time.h"
#include "engine/UiButton.h"
#include "engine/UiSpriteView.h"
#include "engine/SlicedArt.h"
#include "ui/ScreenManager.h"
#include "ui/home/TemplateParts.h"

namespace {

// Returns null, after logging an error, when nothing loads at the path. The sprite tests stop on
// that null, but only after their Cleanup, so a failed load leaves the scene empty.
std::shared_ptr<engine::Sprite> FirstSprite() {
    auto sprites = engine::Resources::LoadAll<engine::Sprite>(DebugSceneController::kSpriteResource);
    if (sprites.empty()) engine::Log::Error(std::string("Debug scene: no sprite at ") + DebugSceneController::kSpriteResource);
    return sprites.empty() ? nullptr : sprites.front();
}

engine::Vector3 WorldPosition() {
    return {engine::Random::Range(-5.0f, 5.0f), engine::Random::Range(-3.0f, 3.0f), engine::Random::Range(-1.0f, 1.0f)};
}

void DestroyChildren(engine::GameObject* parent) {
    if (!parent) return;
    for (engine::GameObject* child : parent->Children()) engine::DestroyImmediate(child);
}

// Derives direction and speed from the child's index alone, so the children need no state of their
// own. Child 5 takes directions[1], downwards, at 5/30 of a unit per second times the factor; the
// fastest, such as child 16, moves at 16/30.
void Move(engine::GameObject* parent, const std::array<engine::Vector3, 4>& directions, float factor) {
    if (!parent) return;
    const float dt = static_cast<float>(engine::Time::deltaTime());
    for (std::size_t i = 0; i < parent->childCount(); ++i) {
        engine::Transform& child = parent->GetChild(i)->transform();
        // The cast comes before the division: as integers, a remainder of at most 16 over 30 would
        // be 0 and nothing would move.
        const float speed = static_cast<float>(i % 17) / 30.0f * dt * factor;
        const engine::Vector3& d = directions[i % 4];
        engine::Vector3 at = child.localPosition();
        child.SetLocalPosition({at.x + d.x * speed, at.y + d.y * speed, at.z + d.z * speed});
    }
}

void BuildScene(engine::Scene&) {
    using templateparts::Child;
    engine::GameObject& root = engine::GameObject::Create("DebugScene");
    auto& controller = root.AddComponent<DebugSceneController>();
    controller.Main3D = Child("Main3D", root).handle();
    engine::GameObject& canvas = Child("MainCanvas", root);
    // One unit below the canvas is a hundredth of a world unit. Positions of up to 800 in
    // TestCanvas thus land within 8 world units, and Update passes a factor of 100 to give both
    // parents' children the same apparent speed.
    canvas.transform().SetLocalScale({0.01f, 0.01f, 1});
    controller.MainCanvas = canvas.handle();
    using Test = void (DebugSceneController::*)();
    const std::pair<const char*, Test> buttons[] = {{"TestSprite", &DebugSceneController::TestSprite},
                                                    {"TestCanvas", &DebugSceneController::TestCanvas},
                                                    {"Test3D", &DebugSceneController::Test3D},
                                                    {"Cleanup", &DebugSceneController::Cleanup},
                                                    {"Back", &DebugSceneController::GoBack}};
    float x = -6.0f;
    for (const auto& [name, test] : buttons) {
        // Buttons hang from the root, not from either test parent, so Cleanup leaves them in
        // place. They are 2.4 wide and 3 apart, at x = -6, -3, 0, 3 and 6.
        engine::GameObject& button = Child(name, root, {x, -4.3f, 0});
        engine::Sliced(button.AddComponent<engine::SpriteView>("btn_blue")).SetSize({2.4f, 0.6f});
        templateparts::Text(button, "Label", name, {}).SetFontSize(1.4f);
        // The member pointer is copied into the lambda because the loop's binding is gone by the
        // time of a tap; the controller is held by reference, as the component outlives this
        // function.
        templateparts::Tappable(button, {2.4f, 0.6f})
            .onClick.AddListener(controller, [&controller, test = test](engine::Vector2) { (controller.*test)(); });
        x += 3.0f;
    }
}

void BuildCardMesh(engine::GameObject& root) {
    root.AddComponent<engine::MeshRenderer>();
    root.AddComponent<engine::SpriteView>("cardBack").SetSize({0.63f, 0.88f});
    root.transform().SetLocalScale({1, 1, 1});
}

}  // namespace

void DebugSceneController::RegisterScene() {
    engine::SceneManager::Register(kSceneName, &BuildScene);
    // The template is registered only if the name is still free, so an earlier registration wins
    // and a repeated call does no harm.
    if (!engine::Templates::IsRegistered(kMeshTemplate)) engine::Templates::Register(kMeshTemplate, &BuildCardMesh);
}

void DebugSceneController::Cleanup() {
    DestroyChildren(Main3D.get());
    DestroyChildren(MainCanvas.get());
}

void DebugSceneController::TestSprite() {
    Cleanup();
    const auto sprite = FirstSprite();
    if (!sprite || !Main3D) return;
    for (int i = 0; i < kObjectCount; ++i) {
        engine::GameObject& object = engine::GameObject::Create("Sprite" + std::to_string(i), Main3D.get());
        object.AddComponent<engine::SpriteRenderer>().SetSprite(sprite);
        object.transform().SetLocalPosition(WorldPosition());
        const float scale = engine::Random::Range(0.2f, 2.0f);
        object.transform().SetLocalScale({scale, scale, scale});
    }
}

void DebugSceneController::TestCanvas() {
    Cleanup();
    const auto sprite = FirstSprite();
    if (!sprite || !MainCanvas) return;
    for (int i = 0; i < kObjectCount; ++i) {
        engine::GameObject& object = engine::GameObject::Create("Image" + std::to_string(i), MainCanvas.get());
        object.AddComponent<engine::SpriteView>(kSpriteResource).SetSize({220, 332});
        object.transform().SetLocalPosition(
            {engine::Random::Range(-800.0f, 800.0f), engine::Random::Range(-450.0f, 450.0f), 0});
        const float scale = engine::Random::Range(0.2f, 2.0f);
        object.transform().SetLocalScale({scale, scale, scale});
    }
}

void DebugSceneController::Test3D() {
    Cleanup();
    if (!Main3D) return;
    for (int i = 0; i < kObjectCount; ++i) {
        engine::GameObject* object = engine::Templates::Instantiate(kMeshTemplate, Main3D.get());
        // Every pass asks for the same template, so the first failure ends the loop with one log
        // entry instead of a thousand.
        if (!object) {
            engine::Log::Error(std::string("Debug scene: no template ") + kMeshTemplate);
            return;
        }
        object->transform().SetLocalPosition(WorldPosition());
        const float factor = engine::Random::Range(0.1f, 1.0f);
        // Multiplies the template's own scale rather than replacing it, which keeps the
        // proportions of a template that is not uniformly scaled.
        const engine::Vector3 scale = object->transform().localScale();
        object->transform().SetLocalScale({scale.x * factor, scale.y * factor, scale.z * factor});
    }
}

void DebugSceneController::GoBack() {
    if (ScreenManager* screens = Managers::Screen()) screens->NavigateTo(TScreen::Home);
}

void DebugSceneController::Update() {
    Move(Main3D.get(), directions, 1);
    Move(MainCanvas.get(), directions, 100);
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) GoBack();
}
