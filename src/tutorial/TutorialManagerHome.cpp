// What the home scene asks of the tutorials beyond the navigator's questions.
#include "engine/PlayerPrefs.h"
#include "tutorial/TutorialManager.h"

bool TutorialManager::IsFirstCombatTutorialComplete() const {
    return engine::PlayerPrefs::GetInt(kFirstCombatPref, 0) == 1;
}

// No tutorial definitions are held yet, so completing one is storing its completion marker; the
// completion is then offered as an event, as a completed tutorial offers it.
void TutorialManager::AutoCompleteTutorial(int tutorialID) {
    if (IsTutorialComplete(tutorialID)) return;
    engine::PlayerPrefs::SetInt(kCompletePrefFormat + std::to_string(tutorialID), 1);
    EventTriggered(std::string_view("turorialComplete"), std::to_string(tutorialID));
}
