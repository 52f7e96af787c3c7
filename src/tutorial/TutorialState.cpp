/*
 * Turns a tutorial's step counter into its current step and a stored completion marker.
 * SetProgress moves the counter, and Complete() decides both whether the marker is saved and
 * whether CurrentStep has a step to give.
 */
#include "tutorial/TutorialState.h"

#include <string>

#include "core/Managers.h"
#include "core/VyxDebug.h"
#include "engine/PlayerPrefs.h"
#include "state/PlayerManager.h"

namespace {

std::string NameOf(const Quobbly::Data::Tutorial& data) {
    return data.Name.value_or("");
}

}  // namespace

void TutorialState::SetProgress(std::int32_t progress) {
    _progress = progress;
    // Complete() reads _progress, so the new value must be stored first. With three steps, 2 saves
    // nothing and 3 saves the marker.
    if (Complete()) SaveComplete(Data.ID);
}

void TutorialState::SaveComplete(int tutorialID) {
    const std::string key = "TutorialComplete_" + std::to_string(tutorialID);
    if (PlayerManager* player = Managers::Player()) {
        player->SaveIntPlayerPref(key, 1);
    } else {
        // Without the player's manager the marker still holds on this device.
        engine::PlayerPrefs::SetInt(key, 1);
    }
}

const Quobbly::Data::TutorialStep* TutorialState::CurrentStep() const {
    if (Complete()) {
        VyxDebug::Fail("TutorialState currentStep retrieved for complete tutorial=" + NameOf(Data));
        return nullptr;
    }
    if (_progress < 0) {
        VyxDebug::Fail("TutorialState Progress negative for tutorial=" + NameOf(Data));
        return nullptr;
    }
    // The checks above leave an index from 0 to size - 1; with no steps, 0 is already complete.
    return &Data.Steps[static_cast<std::size_t>(_progress)];
}
