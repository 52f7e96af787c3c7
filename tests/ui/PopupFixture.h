#pragma once
// The popup manager on a registry object with the screen and audio managers beside it, a plain
// dialog template, and counts of the "POPUP_HIDDEN" broadcasts and of the effects played.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/AudioManager.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "support/AudioHeard.h"
#include "support/EngineTest.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace popuptest {

// A plain dialog of the tests, with the focus hooks counted.
class TestDialogPopup : public Popup {
  public:
    int lostFocus = 0;
    int regainedFocus = 0;
    void OnLostFocus() override { ++lostFocus; }
    void OnRegainFocus() override { ++regainedFocus; }
};

class PopupManagerTest : public testsupport::EngineTest {
  protected:
    using State = Popup::TState;

    PopupManagerTest() {
        // Kept across scene loads, as the registry's object is.
        engine::GameObject& registry = engine::GameObject::Create("Managers");
        engine::DontDestroyOnLoad(&registry);
        popups = &registry.AddComponent<PopupManager>();
        screens = &registry.AddComponent<ScreenManager>();
        audio = &registry.AddComponent<AudioManager>();
        Managers::SetPopup(popups, popups->Watch());
        Managers::SetScreen(screens, screens->Watch());
        Managers::SetAudio(audio, audio->Watch());
        popups->Startup();
        audio->Startup();
        engine::Templates::Register("Prefabs/Popups/TestDialogPopup",
                                    [](engine::GameObject& root) { root.AddComponent<TestDialogPopup>(); });
        Messenger::AddListener<>("POPUP_HIDDEN", owner.Watch(), [this]() { ++popupHiddenBroadcasts; });
    }

    TestDialogPopup* Dialog(bool stackable = false) {
        auto* dialog = popups->Load<TestDialogPopup>();
        if (dialog) {
            dialog->Init();
            dialog->Stackable = stackable;
        }
        return dialog;
    }

    bool StepUntilState(Popup* popup, State state) {
        engine::Handle<Popup> handle(popup);
        return StepUntil([&] { return handle && handle->State == state; }, 120);
    }

    // The effects heard since the record was last cleared (the music left out).
    // The effects heard (the music left out).
    static std::vector<std::string> Effects() { return testsupport::ClipsHeard("SoundFX"); }

    PopupManager* popups = nullptr;
    ScreenManager* screens = nullptr;
    AudioManager* audio = nullptr;
    engine::Lifetime owner;
    int popupHiddenBroadcasts = 0;
};

}  // namespace popuptest
