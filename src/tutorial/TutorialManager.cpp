/*
 * Holds the tutorials read from a server reply and moves them on as events arrive. OnAPIResponse
 * fills the map and sets the status to Started; until then the two scene handlers do nothing.
 * EventTriggered offers an event to the waiting step of one tutorial after another, and a step
 * whose trigger matches is tracked and, as a rule, shown by the ShowStep routine. A scene becoming
 * ready takes the same route as an event, while loading a scene ends the display but not the
 * progress. Startup and Shutdown pair the scene subscriptions; Awake and OnDestroy pair the
 * interface registrations.
 */
#include "tutorial/TutorialManager.h"

#include <string>
#include <utility>

#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/SLog.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "net/JSONObject.h"
#include "platform/QorvaneAPI.h"
#include "records/ServiceConfigData.h"
#include "records/TutorialStepData.h"
#include "state/PlayerManager.h"
#include "state/ReplyReads.h"
#include "state/TutorialVocabulary.h"
#include "tutorial/TutorialMessageView.h"

using Quobbly::Data::Tutorial;
using Quobbly::Data::TutorialStep;
using VyxCore::Data::JSONObject;
using VyxCore::Data::JSONObjectPtr;

namespace {

// The sender is built on first use, so it can be installed before a manager exists. Until one is
// installed it is empty, which is why TrackStep tests it.
TutorialManager::BasicEventSender& BasicEvents() {
    static TutorialManager::BasicEventSender sender;
    return sender;
}

}  // namespace

void TutorialManager::SetBasicEventSender(BasicEventSender sender) {
    BasicEvents() = std::move(sender);
}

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
    Messenger::AddListener("SCENE_READY", this, &TutorialManager::OnSceneReady);
    // Zero means not subscribed, so a repeated Startup does not add a second callback.
    if (_sceneLoadedId == 0) {
        _sceneLoadedId = engine::SceneManager::AddSceneLoaded(
            [this](engine::Scene&, engine::LoadSceneMode) { OnSceneLoaded(); });
    }
}

void TutorialManager::Shutdown() {
    Messenger::RemoveListener("SCENE_READY", this, &TutorialManager::OnSceneReady);
    if (_sceneLoadedId != 0) engine::SceneManager::RemoveSceneLoaded(_sceneLoadedId);
    _sceneLoadedId = 0;
    // With this status both scene handlers return early; the next reply with tutorial data sets it
    // back to Started.
    _status = TManagerStatus::Shutdown;
}

void TutorialManager::OnDestroy() {
    Messenger::RemoveListener("SCENE_READY", this, &TutorialManager::OnSceneReady);
    if (_sceneLoadedId != 0 && engine::Engine::HasCurrent())
        engine::SceneManager::RemoveSceneLoaded(_sceneLoadedId);
    _sceneLoadedId = 0;
    Unregister();
}

// Each registration is cleared only if it still points here, so a manager that registered itself
// later keeps its place.
void TutorialManager::Unregister() {
    if (ITutorialEvents::Current() == this) ITutorialEvents::SetCurrent(nullptr, {});
    if (ITutorialProgress::Current() == this) ITutorialProgress::SetCurrent(nullptr, {});
    if (ITutorialNavigation::Current() == this) ITutorialNavigation::SetCurrent(nullptr, {});
    if (ICombatTutorial::Current() == this) ICombatTutorial::SetCurrent(nullptr, {});
    if (IHomeTutorial::Current() == this) IHomeTutorial::SetCurrent(nullptr, {});
    if (IBattleTutorials::Current() == this) IBattleTutorials::SetCurrent(nullptr, {});
}

void TutorialManager::OnAPIResponse(JSONObject& response) {
    JSONObjectPtr node;
    // A reply without the field leaves the held tutorials, their progress and the status as they
    // were.
    if (!response.TryGetField("tutorial_data", node)) return;
    SLog::Manager::Info("loading tutorial data...");
    // Clearing comes before reading, so unreadable data leaves no tutorials, yet the status still
    // becomes Started. Progress kept in the old states goes with them.
    _tutorials.clear();
    auto tutorials = ReplyReads::Read<std::map<int, Tutorial>>(node);
    if (!tutorials) SLog::Manager::Warn("tutorial_data unreadable; no tutorials held");
    // The player, deck and mission managers read the same reply first, so the inference sees it.
    for (auto& [id, tutorial] : tutorials ? *tutorials : std::map<int, Tutorial>{}) {
        if (IsTutorialComplete(id) && !tutorial.AllowsMultipleViews()) continue;
        _tutorials.emplace(id, TutorialState(std::move(tutorial)));
    }
    SLog::Manager::Info("tutorials loaded");
    _status = TManagerStatus::Started;
}

bool TutorialManager::EventTriggered(std::string_view eventName) {
    return EventTriggered(eventName, std::nullopt);
}

bool TutorialManager::EventTriggered(std::string_view eventName, std::optional<std::string> value) {
    SLog::Manager::Info("Tutorial Event: " + std::string(eventName) + " " + value.value_or(""));
    // The map is ordered by id, so when several tutorials wait for the same event the lowest id
    // takes it.
    for (auto& [id, state] : _tutorials) {
        // While one tutorial shows, only the completion event reaches the others.
        if (IsActive() && id != _activeTutorialID && eventName != TutorialEvents::TUTORIAL_COMPLETE) continue;
        // A tutorial shown to its end has no step waiting; asking for one would report a failure.
        if (state.Complete()) continue;
        const TutorialStep* step = state.CurrentStep();
        if (!step) continue;
        const PlayerManager* player = Managers::Player();
        const auto config = player ? player->ConfigData() : nullptr;
        // With a configured pack, the intro tutorial past its first step picks the pack on
        // whatever event reaches it, without testing the trigger. The event counts as not
        // consumed, and tutorials with higher ids are not asked.
        if (config && config->AutoSelectPackID > 0 && id == TutorialIDs::INTRO_TUTORIAL_ID &&
            state.Progress() != 0) {
            AutoSelectStarterPack();
            return false;
        }
        if (!TriggerMatches(*step, eventName, value)) continue;
        TrackStep(state, *step);
        _activeTutorialStep = state.Progress();
        // The first step of a completed tutorial uses up the event but shows nothing; its tracking
        // has been sent by now.
        if (state.Progress() == 0 && IsTutorialComplete(id)) return true;
        StartCoroutine(ShowStep(id, state.Progress()));
        return true;
    }
    return false;
}

// A part the trigger leaves out matches anything, and a step without a trigger takes whatever
// event is offered. A trigger with event "tap" and value "3" refuses "tap" without a value and
// "tap" with "4", but accepts "tap" with "3" in any scene.
bool TutorialManager::TriggerMatches(const TutorialStep& step, std::string_view eventName,
                                     const std::optional<std::string>& value) {
    const auto& trigger = step.Trigger();
    if (!trigger) return true;
    if (trigger->Scene && *trigger->Scene != engine::SceneManager::GetActiveScene().name()) return false;
    if (trigger->Event && *trigger->Event != eventName) return false;
    if (trigger->Value && (!value || *trigger->Value != *value)) return false;
    return true;
}

void TutorialManager::TrackStep(const TutorialState& state, const TutorialStep& step) {
    const std::string trackingStep = step.TrackingStep().value_or("");
    const std::string description = step.TrackingDescription().value_or("");
    // Both texts are needed: with one missing, not even the final-step event below goes out.
    if (trackingStep.empty() || description.empty()) return;
    if (BasicEvents()) {
        BasicEvents()("tutorial_step_ends", AnalyticsArgs{{"tutorial_type", state.Data.Name.value_or("")},
                                                          {"is_final", step.TrackingFinal()},
                                                          {"description", description},
                                                          {"step_number", trackingStep}});
    }
    if (!step.TrackingFinal()) return;
    // Unlike the once-per-installation attribution events, this one goes out every time.
    platform::QorvaneAPI* sdk = platform::QorvaneAPI::Current();
    platform::QorvaneAnalytics* analytics = sdk ? sdk->Analytics() : nullptr;
    if (analytics) analytics->AddEvent(std::string("adjust.") + kFinalStepEventToken, {});
}

bool TutorialManager::IsVisible() const {
    const TutorialStep* step = ActiveTutorialStep();
    return step && (step->Message() || !step->Highlights().empty() || !step->Arrows().empty());
}

const Tutorial* TutorialManager::ActiveTutorial() const {
    if (!IsActive()) return nullptr;
    const auto it = _tutorials.find(_activeTutorialID);
    // The pointer leads into the map, so it holds only until the entry is erased or the next
    // tutorial data clears the map.
    return it != _tutorials.end() ? &it->second.Data : nullptr;
}

const TutorialStep* TutorialManager::ActiveTutorialStep() const {
    if (!IsActive()) return nullptr;
    const auto it = _tutorials.find(_activeTutorialID);
    if (it == _tutorials.end() || it->second.Complete()) return nullptr;
    return it->second.CurrentStep();
}

void TutorialManager::PerformAction(const Quobbly::Data::TutorialAction& action) {
    Messenger::Broadcast<Quobbly::Data::TutorialAction>("TUTORIAL_ACTION", action);
}

void TutorialManager::OnSceneReady() {
    // A scene that becomes ready before the data is read is not remembered; its event is dropped.
    if (_status != TManagerStatus::Started) return;
    EventTriggered(TutorialEvents::SCENE_OPEN, engine::SceneManager::GetActiveScene().name());
}

void TutorialManager::OnSceneLoaded() {
    if (_status != TManagerStatus::Started) return;
    // The display goes; every tutorial keeps its progress for the next matching event.
    Deactivate(0);
}
