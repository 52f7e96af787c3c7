#pragma once
// The scene "QuitScreen": once the navigator announces it loaded ("SCREEN_LOADED"), the controller
// waits one frame and ends the application.
#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {
class Scene;
}

class QuitSceneController : public engine::Component {
  public:
    void Awake() override;
    engine::Routine Quit();

  private:
    void OnScreenLoaded();
};

class QuitScreen {
  public:
    static void Build(engine::Scene& scene);
};
