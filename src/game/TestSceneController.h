#pragma once
// The controller of developer test scenes: switches the scene's canvas interactivity and goes
// home on the back key.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/UiCanvasGroup.h"

class TestSceneController : public engine::Component {
  public:
    engine::Handle<engine::CanvasGroup> MainCanvas;

    bool touchEnabled() const { return _touchEnabled; }
    void SetTouchEnabled(bool enabled);
    void OnTouchEnable();
    void OnTouchDisable();
    void GoBack();

    void Start() override;
    void OnDestroy() override;
    void Update() override;

  private:
    bool _touchEnabled = false;
};
