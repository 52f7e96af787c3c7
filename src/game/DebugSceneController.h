#pragma once
// The developers' render test scene: a thousand moving sprites, interface images or card meshes,
// every child whose index is a multiple of 17 standing still; the back key returns Home.
#include <array>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Vector.h"

class DebugSceneController : public engine::Component {
  public:
    static constexpr const char* kSceneName = "DebugScene";
    static constexpr int kObjectCount = 1000;
    static constexpr const char* kSpriteResource = "Sprites/ZizaRerid1";
    static constexpr const char* kMeshTemplate = "Meshes/card-demo";

    engine::Handle<engine::GameObject> Main3D;
    engine::Handle<engine::GameObject> MainCanvas;
    const std::array<engine::Vector3, 4> directions{
        engine::Vector3{0, 1, 0}, engine::Vector3{0, -1, 0}, engine::Vector3{1, 0, 0}, engine::Vector3{-1, 0, 0}};

    void TestSprite();
    void TestCanvas();
    void Test3D();
    void Cleanup();
    void GoBack();
    void Update() override;

    // The scene with its two parents and its buttons, and the card mesh's template.
    static void RegisterScene();
};
