#pragma once
// The deck screen: one deck editor placed in the scene. The controller slides the editor's two
// panels in from off screen (touch stays off until they have settled), plays the screen's entry
// and exit moves, and gives the editor the back key, whose leave sequence ends at home.
#include <functional>

#include "cardviews/CardScrollerViewNew.h"
#include "collection/DeckEditorPopup.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

class EditDeckSceneController : public engine::Component {
  public:
    static constexpr const char* kSceneName = "EditDeckScreen";
    static constexpr float kPanelOffset = 4.0f;
    static constexpr float kPanelTravel = 4.5f;
    static constexpr float kOvershoot = 0.5f;
    static constexpr float kBackgroundOutScale = 0.8f;
    static constexpr float kTransitionSeconds = 0.6f;

    engine::Handle<DeckEditorPopup> EditDeckPopup;
    engine::Handle<engine::GameObject> Background;
    // Taken from the editor when the controller first runs.
    engine::Handle<engine::GameObject> DeckPanel;
    engine::Handle<engine::GameObject> LibraryPanel;
    engine::Handle<CardScrollerViewNew> DeckScroller;
    engine::Handle<CardScrollerViewNew> LibraryScroller;

    void Start() override;

    bool touchEnabled() const;
    void touchEnabled(bool enabled);
    bool TouchEnabled() const { return touchEnabled(); }
    bool OpeningDone() const { return _openingDone; }
    void InitializeScrollers(bool reset) {
        if (EditDeckPopup) EditDeckPopup->InitializeScrollers(reset);
    }

    // The back key: the editor's leave sequence, then home.
    void GoBack();
    void OnScreenLoaded();
    void ScreenTransitionIn();
    void ScreenTransitionOut();

    static void RegisterScene();

  private:
    engine::Routine StartRoutine();
    engine::Routine TransitionRoutine(bool in);

    bool _openingDone = false;
    bool _started = false;
};
