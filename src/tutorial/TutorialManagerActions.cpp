// The actions the step display performs itself; every other goes to the screen that knows it.
#include <charconv>
#include <string>

#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/SLog.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "records/TutorialStepData.h"
#include "state/PlayerManager.h"
#include "tutorial/DragHintView.h"
#include "tutorial/IPIntroView.h"
#include "tutorial/LeaderSelectView.h"
#include "tutorial/NameInputView.h"
#include "tutorial/TutorialHighlightView.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialMessageView.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/home/HomeSceneNeighbours.h"

// Chooses by the action's name; a name not known here is broadcast by PerformAction. Views are
// made by PlaceView, which gives none without an overlay, so each result is tested before use.
void TutorialManager::ShowAction(const Quobbly::Data::TutorialAction& action) {
    const std::string name = action.Name();
    if (name == "startMission") {
        StartMissionAction(action);
    } else if (name == "showDragHint") {
        ShowDragHint(action);
    } else if (name == "selectLeader") {
        ContainerFadeIn(0, true);
        engine::GameObject* object = PlaceView(LeaderSelectView::kTemplate);
        if (LeaderSelectView* view = object ? object->GetComponent<LeaderSelectView>() : nullptr)
            view->Show();
    } else if (name == "enterName") {
        ContainerFadeIn(0, true);
        const PlayerManager* player = Managers::Player();
        const std::string current = player ? player->PlayerName() : std::string();
        // "Player" counts as no name yet. For "Ada" no input opens: the event is raised at once,
        // so a step waiting for it can follow. An empty name or "Player" opens the input.
        if (!current.empty() && current != "Player") {
            EventTriggered("nameEntered");
            return;
        }
        engine::GameObject* object = PlaceView(NameInputView::kTemplate);
        if (NameInputView* view = object ? object->GetComponent<NameInputView>() : nullptr) view->Show();
    } else if (name == "showIPIntro") {
        const auto ip = action.Entries.find("ip");
        // Tested before the mask darkens, so an action without the entry changes nothing.
        if (ip == action.Entries.end()) return;
        ContainerFadeIn(0, true);
        const auto island = action.Entries.find("show_island");
        // A missing entry means true; of the values present only "true" and "1" do, so "True" and
        // "0" both give false.
        const bool showIsland =
            island == action.Entries.end() || island->second == "true" || island->second == "1";
        engine::GameObject* object = PlaceView(IPIntroView::kTemplate);
        IPIntroView* view = object ? object->GetComponent<IPIntroView>() : nullptr;
        if (!view) return;
        view->SetIP(ip->second, showIsland);
        view->Show(3);
    } else if (name == "showSiegeIntro" || name == "showHeroSquadIntro") {
        ShowIntroPopup(name == "showSiegeIntro" ? kSiegeIntroTemplate : kHeroSquadIntroTemplate);
    } else {
        PerformAction(action);
    }
}

void TutorialManager::ShowIntroPopup(const char* templateName) {
    ContainerFadeIn(0, true);
    // The intro's own type lives in a folder above this one; its template and Init do the rest.
    // Under the overlay it goes with the overlay, and finds the step's message beside it.
    engine::GameObject* object = PlaceView(templateName);
    Popup* intro = object ? object->GetComponent<Popup>() : nullptr;
    if (!intro) return;
    intro->Init();
    intro->Show();
}

namespace {

// The whole text must be a number that fits an int. "12" gives 12 and "-3" gives -3; an empty
// text, "+12", " 12" and "12a" give none, as does a number too large.
std::optional<int> DecimalEntry(const Quobbly::Data::TutorialAction& action, const char* key) {
    const auto entry = action.Entries.find(key);
    if (entry == action.Entries.end()) return std::nullopt;
    const std::string& text = entry->second;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// An entry with empty text is returned as present, which differs from a missing key: in
// ShowDragHint an empty tag still overrides the name.
std::optional<std::string> TextEntry(const Quobbly::Data::TutorialAction& action, const char* key) {
    const auto entry = action.Entries.find(key);
    if (entry == action.Entries.end()) return std::nullopt;
    return entry->second;
}

void SetScreenTouch(bool enabled) {
    if (ScreenManager* screens = Managers::Screen()) screens->TouchEnabled(enabled);
}

}  // namespace

void TutorialManager::StartMissionAction(const Quobbly::Data::TutorialAction& action) {
    const std::optional<int> missionID = DecimalEntry(action, "missionId");
    IHomeMissions* missions = IHomeMissions::Current();
    // The checks come before touch is turned off, so a refused action does not leave the screen
    // locked. An id that is not wholly decimal counts as missing.
    if (!missionID || !missions) {
        SLog::Manager::Warn("Tutorial action startMission without a mission to start");
        return;
    }
    SetScreenTouch(false);
    // The answer may come after this manager is gone, so the callback holds a handle and tests it
    // before Deactivate; the other managers are looked up when it runs.
    engine::Handle<TutorialManager> self(this);
    missions->StartMission(*missionID, [self](bool result, const std::string& message) {
        if (result) {
            if (ScreenManager* screens = Managers::Screen()) screens->NavigateTo(TScreen::Combat);
            return;
        }
        // The step stays consumed; the tutorial goes on with the next tutorial data.
        SetScreenTouch(true);
        // Zero ends the display whichever tutorial is active by then, not only the one that
        // started the mission.
        if (self) self->Deactivate(0);
        if (PopupManager* popups = Managers::Popup()) popups->Message(message);
    });
}

void TutorialManager::ShowDragHint(const Quobbly::Data::TutorialAction& action) {
    const std::optional<std::string> dragTag = TextEntry(action, "dragObjectTag");
    const std::optional<std::string> dragName = TextEntry(action, "dragObject");
    const std::optional<std::string> destinationName = TextEntry(action, "destinationObject");
    TutorialHighlightView* drag = nullptr;
    TutorialHighlightView* destination = nullptr;
    // The search does not stop at a match, so the last one made wins: of two highlights on objects
    // with the tag, the hint drags the later one. The step's highlights must therefore exist
    // before this action.
    for (TutorialHighlightView* view : HighlightViews()) {
        const engine::GameObject* target = view->Target();
        // A given tag decides alone, and dragObject is then ignored. The tag needs a target that
        // still exists, while the name is compared with the text kept in the view.
        if (dragTag ? (target && target->CompareTag(*dragTag)) : (dragName && view->TargetName == *dragName))
            drag = view;
        if (destinationName && view->TargetName == *destinationName) destination = view;
    }
    if (!drag || !destination) {
        SLog::Manager::Warn("Tutorial drag hint without its highlights");
        return;
    }
    engine::GameObject* object = PlaceView(DragHintView::kTemplate);
    DragHintView* hint = object ? object->GetComponent<DragHintView>() : nullptr;
    if (hint) hint->Show(*drag, *destination, TextEntry(action, "closeOnAction").value_or(""));
}
