#include "tutorial/TutorialManager.h"

#include <string>

#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/SLog.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "records/TutorialStepData.h"
#include "campaign/MissionManager.h"
#include "state/DeckManager.h"
#include "state/PlayerManager.h"

void TutorialManager::Awake() {
    // The queries answer in any status: replies read before the last stage already ask them.
    ITutorialEvents::SetCurrent(this, Watch());
    ITutorialProgress::SetCurrent(this, Watch());
    ITutorialNavigation::SetCurrent(this, Watch());
    ICombatTutorial::SetCurrent(this, Watch());
    IHomeTutorial::SetCurrent(this, Watch());
    IBattleTutorials::SetCurrent(this, Watch());
}

void TutorialManager::Startup() {
    _status = TManagerStatus::Started;
}

void TutorialManager::Shutdown() {
    _status = TManagerStatus::Shutdown;
}

void TutorialManager::OnDestroy() {
    Unregister();
}

void TutorialManager::Unregister() {
    if (ITutorialEvents::Current() == this) ITutorialEvents::SetCurrent(nullptr, {});
    if (ITutorialProgress::Current() == this) ITutorialProgress::SetCurrent(nullptr, {});
    if (ITutorialNavigation::Current() == this) ITutorialNavigation::SetCurrent(nullptr, {});
    if (ICombatTutorial::Current() == this) ICombatTutorial::SetCurrent(nullptr, {});
    if (IHomeTutorial::Current() == this) IHomeTutorial::SetCurrent(nullptr, {});
    if (IBattleTutorials::Current() == this) IBattleTutorials::SetCurrent(nullptr, {});
}

bool TutorialManager::EventTriggered(std::string_view eventName) {
    return EventTriggered(eventName, std::nullopt);
}

bool TutorialManager::EventTriggered(std::string_view eventName, std::optional<std::string> value) {
    SLog::Manager::Info("Tutorial Event: " + std::string(eventName) + " " + value.value_or(""));
    // Without tutorial definitions no step waits for any event.
    return false;
}

void TutorialManager::Activate(int tutorialID) {
    _activeTutorialID = tutorialID;
    if (_displayOpen) return;
    _displayOpen = true;
    Messenger::Broadcast("TUTORIAL_ACTIVATED");
}

void TutorialManager::Deactivate(int tutorialID) {
    if (tutorialID > 0 && tutorialID != _activeTutorialID) return;
    _activeTutorialID = 0;
    if (!_displayOpen) return;
    _displayOpen = false;
    Messenger::Broadcast("TUTORIAL_DEACTIVATED");
}

void TutorialManager::PerformAction(const Quobbly::Data::TutorialAction& action) {
    Messenger::Broadcast<Quobbly::Data::TutorialAction>("TUTORIAL_ACTION", action);
}

bool TutorialManager::IsTutorialComplete(int tutorialID) const {
    if (engine::PlayerPrefs::GetInt(kCompletePrefFormat + std::to_string(tutorialID), 0) > 0) return true;
    return CheckBreakingTutorials(tutorialID);
}

namespace {

bool MissionCompleted(int missionID) {
    const MissionManager* missions = Managers::Mission();
    return missions && missions->CheckMissionCompletion(missionID);
}

}  // namespace

bool TutorialManager::CheckBreakingTutorials(int tutorialID) {
    switch (tutorialID) {
        case 1:
            return DeckManager::GetStartingCommanderID() != 0;
        case 2:
            return MissionCompleted(1);
        case 3:
        case 10001:
            return MissionCompleted(2);
        case 20001:
            return MissionCompleted(3);
        case 30001:
            return MissionCompleted(4);
        case 40001:
            return MissionCompleted(5);
        case 50001:
            return MissionCompleted(6);
        default: {
            const PlayerManager* player = Managers::Player();
            return player && player->TutorialSetting() == 1;
        }
    }
}

void TutorialManager::SetFirstCombatTutorialComplete() {
    engine::PlayerPrefs::SetInt("first_combat_tutorial_complete", 1);
}

void TutorialManager::SetHighlightable(engine::GameObject& object) {
    object.SetTag(kHighlightTag);
}
