#pragma once
// The research screen's scene ("ResearchScreen"), so far a navigation target: its controller
// names the screen and reports the scene ready once it has started, as every screen does.
#include "engine/Component.h"

class ResearchSceneController : public engine::Component {
  public:
    static constexpr const char* kSceneName = "ResearchScreen";

    void Start() override;

    static void RegisterScene();
};
