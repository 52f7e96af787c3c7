// Completion of the tutorials: the stored markers, the inference for players who skipped or
// outgrew them, completing with and without showing, and the new player's starter pack chosen
// for them when the configuration asks for it.
#include <algorithm>
#include <string>
#include <utility>

#include "campaign/LeaderChosenAchievement.h"
#include "campaign/MissionManager.h"
#include "core/Managers.h"
#include "core/Restart.h"
#include "core/SLog.h"
#include "core/VyxDebug.h"
#include "engine/PlayerPrefs.h"
#include "net/ServiceBasicData.h"
#include "records/ServiceConfigData.h"
#include "responses/HeaderResponses.h"
#include "state/DeckManager.h"
#include "state/PlayerManager.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialVocabulary.h"

namespace {

// Built on first use and shared by all managers, so a source can be set before a manager exists.
// It starts empty, and callers must test it before calling it.
TutorialManager::StarterPackSource& StarterPacks() {
    static TutorialManager::StarterPackSource source;
    return source;
}

// With no mission manager the answer is false, so a tutorial is not taken as done just because the
// manager is absent.
bool MissionCompleted(int missionID) {
    const MissionManager* missions = Managers::Mission();
    return missions && missions->CheckMissionCompletion(missionID);
}

}  // namespace

void TutorialManager::SetStarterPackSource(StarterPackSource source) {
    StarterPacks() = std::move(source);
}

// The stored marker wins; without one the answer is inferred from the player's state. The
// inference is not written back, so it is worked out again on the next call.
bool TutorialManager::IsTutorialComplete(int tutorialID) const {
    if (engine::PlayerPrefs::GetInt(kCompletePrefFormat + std::to_string(tutorialID), 0) > 0) return true;
    return CheckBreakingTutorials(tutorialID);
}

// Infers completion from what the player has already achieved. Finishing mission 3, for example,
// makes the Starquay tutorial count as complete even if its marker was never stored.
bool TutorialManager::CheckBreakingTutorials(int tutorialID) {
    switch (tutorialID) {
        case TutorialIDs::INTRO_TUTORIAL_ID:
            return DeckManager::GetStartingCommanderID() != 0;
        case TutorialIDs::FIRST_COMBAT_TUTORIAL_ID:
            return MissionCompleted(1);
        case TutorialIDs::QUEST_TUTORIAL_ID:
        case TutorialIDs::MARLOWROW_BATTLE_TUTORIAL_ID:
            return MissionCompleted(2);
        case TutorialIDs::STARQUAY_BATTLE_TUTORIAL_ID:
            return MissionCompleted(3);
        case TutorialIDs::COBBLETON_BATTLE_TUTORIAL_ID:
            return MissionCompleted(4);
        case TutorialIDs::BRINDLEWOOD_BATTLE_TUTORIAL_ID:
            return MissionCompleted(5);
        case TutorialIDs::DUNMARSH_BATTLE_TUTORIAL_ID:
            return MissionCompleted(6);
        // Tutorials without a case of their own depend on the player's setting, where just the
        // value 1 counts as complete. Without a player they stay incomplete.
        default: {
            const PlayerManager* player = Managers::Player();
            return player && player->TutorialSetting() == 1;
        }
    }
}

void TutorialManager::ActivateTutorial(int tutorialID) {
    // A request made while another tutorial is active is dropped, not queued.
    if (IsActive()) return;
    const auto it = _tutorials.find(tutorialID);
    if (it == _tutorials.end()) return;
    it->second.SetProgress(0);
    StartCoroutine(ShowStep(tutorialID, 0));
}

// Completes a tutorial without playing its steps. If a display is open, the work goes through
// CompleteTutorial so that the overlay fades out; otherwise the entry is removed here and the
// event raised directly.
void TutorialManager::AutoCompleteTutorial(int tutorialID) {
    if (IsTutorialComplete(tutorialID)) return;
    if (IsActive()) {
        // Saved here too, or the tutorial would be loaded again with the next tutorial data.
        TutorialState::SaveComplete(tutorialID);
        StartCoroutine(CompleteTutorial(tutorialID));
        return;
    }
    const auto it = _tutorials.find(tutorialID);
    VyxDebug::Assert(it != _tutorials.end(), "Attempt failed to autocomplete tutorial=" + std::to_string(tutorialID));
    if (it != _tutorials.end()) {
        // For four steps this sets 4, the same value ShowStep leaves after its last step (index 3
        // plus 1). It has to come before the erase, which invalidates the iterator.
        it->second.SetProgress(static_cast<std::int32_t>(it->second.Data.Steps.size()));
        _tutorials.erase(it);
    }
    // Raised even when the tutorial was not in the list.
    EventTriggered(TutorialEvents::TUTORIAL_COMPLETE, std::to_string(tutorialID));
}

engine::Routine TutorialManager::CompleteTutorial(int tutorialID) {
    const auto it = _tutorials.find(tutorialID);
    VyxDebug::Assert(it != _tutorials.end(),
                     "Attempting to complete tutorial not in tutorial list=" + std::to_string(tutorialID));
    // Tutorials that may be viewed again keep their entry, so ActivateTutorial can still find
    // them. The iterator must not be used after this line.
    if (it != _tutorials.end() && !it->second.Data.AllowsMultipleViews()) _tutorials.erase(it);
    EventTriggered(TutorialEvents::TUTORIAL_COMPLETE, std::to_string(tutorialID));
    // The mask fades away while the overlay waits out its last half second.
    ContainerFadeOut(0);
    co_yield engine::WaitForSeconds(0.5);
    // The id matters here: if another tutorial became active during the half second, Deactivate
    // sees the mismatch and leaves its display open.
    Deactivate(tutorialID);
}

engine::Routine TutorialManager::WaitWhileActive() {
    while (IsActive()) co_yield nullptr;
}

void TutorialManager::AutoSelectStarterPack() {
    // One request at a time: a run of events would otherwise stack requests and restarts.
    if (_starterPackPending) return;
    PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    if (!player || !config) return;
    const std::vector<int> packs = StarterPacks() ? StarterPacks()() : std::vector<int>{};
    const int configured = config->AutoSelectPackID;
    // The configured pack is used only if it is on offer. With 7 configured, the offer {3, 7}
    // gives 7, while {3, 5} or an empty list gives the fallback.
    const int pack =
        std::find(packs.begin(), packs.end(), configured) != packs.end() ? configured : kFallbackStarterPack;
    SLog::Manager::Info("Tutorial starter pack auto-selected: " + std::to_string(pack));
    // Set before the request goes out; if the answer came at once, setting it afterwards would
    // leave it stuck on true.
    _starterPackPending = true;
    // The request runs on the player's manager, which may outlive this one.
    player->SetTutorialStarterPack(pack, [this, alive = Watch()](SetTutorialPackResponse& response) {
        // The check has to come before any use of this manager.
        if (alive.Alive()) OnStarterPackSelected(response);
    });
}

void TutorialManager::OnStarterPackSelected(SetTutorialPackResponse& response) {
    // Cleared before the outcome is looked at, so a refusal does not block a later request.
    _starterPackPending = false;
    const bool accepted = response.Response && response.Response->Result;

    const DeckManager* decks = Managers::Deck();
    const auto commander = decks ? decks->CurrentDeckCommander() : nullptr;
    if (!accepted || !commander) {
        SLog::Manager::Warn("selectStarterPack refused or without a leader; restarting");
        Restart::RestartGame();
        return;
    }
    LeaderChosenAchievement::recordLeaderChosen(Managers::Achievement());
    // From here on CheckBreakingTutorials reports the intro as complete, provided the card id is
    // not 0. CompleteTutorial is therefore called directly, since AutoCompleteTutorial would
    // return at its first check.
    DeckManager::SetStartingCommander(commander->CardID);
    StartCoroutine(CompleteTutorial(TutorialIDs::INTRO_TUTORIAL_ID));
    ActivateTutorial(TutorialIDs::FIRST_COMBAT_TUTORIAL_ID);
}
