#pragma once
// The scene "LostConnection": the registry loads it on the first connection failure. Its controller
// tears the managers down at once, tells the player and offers a retry that probes the game
// server's base URL and restarts the game when the probe succeeds. No automatic retry.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/HttpRequest.h"
#include "engine/Routine.h"

namespace engine {
class Scene;
class Label;
class Button;
class GameObject;
}  // namespace engine

class ConnectionLostSceneController : public engine::Component {
  public:
    engine::Handle<engine::Label> MessageText;
    engine::Handle<engine::Label> RetryText;
    engine::Handle<engine::GameObject> RetryButton;
    std::vector<engine::Handle<engine::Label>> RetryButtonTexts;

    // Set by the scene builder before the controller wakes.
    void Wire(engine::Label& message, engine::Label& retry, engine::GameObject& button,
              std::vector<engine::Label*> buttonTexts);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ShowRetryButton();
    void OnRetry();
    engine::Routine ConnectRoutine();

    bool WasReady() const { return wasReady_; }

  private:
    bool wasReady_ = false;
    std::unique_ptr<engine::HttpRequest> probe_;
};

class LostConnectionScene {
  public:
    // Builds the scene: "LostConnection" with "MessageText", "RetryText" and "RetryButton" (its
    // label "Label") under it, and the controller on the root.
    static void Build(engine::Scene& scene);
};
