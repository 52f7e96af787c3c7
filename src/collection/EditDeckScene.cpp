/*
 * Runs the deck screen from its opening to its exit. Start hooks the controller to the screen's
 * messages, takes the panels from the editor and shifts them apart; StartRoutine then brings them
 * in, turns touch on and broadcasts SCENE_READY. The screen's transition messages scale the
 * background, and on the way out also drive the panels apart again. Movement is done by coroutines
 * that read the starting position once and then set absolute positions each frame, so two moves of
 * the same panel must follow one another, not overlap.
 */
#include "collection/EditDeckScene.h"

#include <algorithm>

#include "battle/CombatNeighbours.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/UiSpriteView.h"
#include "engine/SlicedArt.h"
#include "ui/ScreenManager.h"
#include "ui/home/HomeSceneNeighbours.h"

namespace {

// Ease-in starts slowly and ease-out ends slowly. At t = 0.5 the first gives 0.25 and the second
// 0.75; both give 0 at 0 and 1 at 1, so a move ends exactly on its target.
float Eased(float t, bool easeIn) { return easeIn ? t * t : 1 - (1 - t) * (1 - t); }
float EasedInOut(float t) { return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t); }

void SetY(const engine::Handle<engine::GameObject>& panel, float y) {
    if (!panel) return;
    engine::Vector3 at = panel->transform().localPosition();
    at.y = y;
    panel->transform().SetLocalPosition(at);
}

// A missing panel reads as 0, and SetY ignores it, so callers can compute with absent panels
// without testing them first.
float GetY(const engine::Handle<engine::GameObject>& panel) {
    return panel ? panel->transform().localPosition().y : 0.0f;
}

struct PanelMove {
    engine::Handle<engine::GameObject> deck, library;
};

// The deck panel moves by deckBy and the library panel by the opposite, over the given time.
engine::Routine MovePanels(PanelMove move, float deckBy, float seconds, bool easeIn) {
    const float deckFrom = GetY(move.deck);
    const float libraryFrom = GetY(move.library);
    // The yield comes before the time is added, so the first step uses the next frame's delta.
    // Progress is capped at 1, which makes a long last frame land on the full distance instead of
    // passing it.
    double elapsed = 0;
    while (elapsed < seconds) {
        co_yield nullptr;
        elapsed += engine::Time::deltaTime();
        const float t = Eased(static_cast<float>(std::min(1.0, elapsed / seconds)), easeIn);
        SetY(move.deck, deckFrom + deckBy * t);
        SetY(move.library, libraryFrom - deckBy * t);
    }
}

engine::Routine ScaleTo(engine::Handle<engine::GameObject> target, float to, float seconds) {
    if (!target) co_return;
    // The x scale stands for both axes: x and y are set to one value on every step, so a target
    // with unequal scales would become uniform.
    const float from = target->transform().localScale().x;
    double elapsed = 0;
    while (elapsed < seconds) {
        co_yield nullptr;
        elapsed += engine::Time::deltaTime();
        // The target can go away while the routine is suspended, so it is tested again after each
        // yield.
        if (!target) co_return;
        const float s = from + (to - from) * EasedInOut(static_cast<float>(std::min(1.0, elapsed / seconds)));
        target->transform().SetLocalScale({s, s, 1});
    }
}

}  // namespace

void EditDeckSceneController::Start() {
    const engine::LifetimeWatch watch = Watch();
    Messenger::AddListener<>("SCREEN_INITIALIZED", watch, [this] {
        // The message and the check at the end of Start can both ask for the opening; _started
        // lets it run once.
        if (!_started) {
            _started = true;
            StartCoroutine(StartRoutine());
        }
    });
    Messenger::AddListener<>("SCREEN_LOADED", watch, [this] { OnScreenLoaded(); });
    Messenger::AddListener<>("SCREEN_TRANSITION_IN", watch, [this] { ScreenTransitionIn(); });
    Messenger::AddListener<>("SCREEN_TRANSITION_OUT", watch, [this] { ScreenTransitionOut(); });
    Messenger::AddListener<>("BACK_BUTTON_PRESSED", watch, [this] { GoBack(); });
    if (EditDeckPopup) {
        // The panels must be taken over before the offsets below are applied, because SetY does
        // nothing on an empty handle.
        DeckPanel = EditDeckPopup->DeckPanel;
        LibraryPanel = EditDeckPopup->LibraryPanel;
        DeckScroller = EditDeckPopup->DeckScroller;
        LibraryScroller = EditDeckPopup->LibraryScroller;
    }
    // Both panels start off their places and come in by the opening routine.
    SetY(DeckPanel, GetY(DeckPanel) + kPanelOffset);
    SetY(LibraryPanel, GetY(LibraryPanel) - kPanelOffset);
    if (Background) Background->transform().SetLocalScale({kBackgroundOutScale, kBackgroundOutScale, 1});
    touchEnabled(false);
    // The screen was initialised before this scene's first frame: the routine starts now.
    const ScreenManager* screens = Managers::Screen();
    // Without a screen manager there is nobody to announce the screen, so the opening starts here
    // as well.
    if (!_started && (!screens || screens->CurrentScreen() == TScreen::EditDeck)) {
        _started = true;
        StartCoroutine(StartRoutine());
    }
}

bool EditDeckSceneController::touchEnabled() const {
    const ScreenManager* screens = Managers::Screen();
    // The getter combines the screen's touch state with the deck scroller's, while the setter
    // below passes its value to the editor alone. Reading true therefore needs more than having
    // set true.
    return screens && screens->TouchEnabled() && (!EditDeckPopup || !EditDeckPopup->DeckScroller ||
                                                 EditDeckPopup->DeckScroller->touchEnabled());
}

void EditDeckSceneController::touchEnabled(bool enabled) {
    if (EditDeckPopup) EditDeckPopup->TouchEnabled(enabled);
}

engine::Routine EditDeckSceneController::StartRoutine() {
    touchEnabled(false);
    // Completed achievements are shown first; the panels wait until that routine has finished.
    if (IHomeQuests* quests = IHomeQuests::Current()) {
        engine::Routine shown = quests->ShowCompletedAchievements();
        co_yield std::move(shown);
    }
    co_yield engine::WaitForSeconds(0.3);
    PanelMove move{DeckPanel, LibraryPanel};
    // The deck panel waits 4.0 above its place. Moving by -4.5 carries it 0.5 past, and the second
    // move of +0.5 settles it at its original height. The library panel mirrors this from below.
    // Changing one of the three constants means rebalancing the others: travel equals offset plus
    // overshoot.
    co_yield MovePanels(move, -kPanelTravel, 0.25f, true);
    co_yield MovePanels(move, kOvershoot, 0.1f, false);
    _openingDone = true;
    touchEnabled(true);
    if (EditDeckPopup) EditDeckPopup->PrepareMythicsTutorialSequence();
    Messenger::Broadcast("SCENE_READY");
}

void EditDeckSceneController::OnScreenLoaded() {
    // While any tutorial is still open, the automatic display of completed quests keeps its
    // current setting.
    if (!DeckEditorPopup::AllTutorialsCompleted()) return;
    if (ICombatQuests* quests = ICombatQuests::Current()) quests->SetAutoShowCompleted(false);
}

engine::Routine EditDeckSceneController::TransitionRoutine(bool in) {
    touchEnabled(false);
    co_yield ScaleTo(Background, in ? 1.0f : kBackgroundOutScale, kTransitionSeconds);
}

void EditDeckSceneController::ScreenTransitionIn() { StartCoroutine(TransitionRoutine(true)); }

void EditDeckSceneController::ScreenTransitionOut() {
    // Both routines start together and nothing waits for them: the panels are gone after 0.25
    // seconds, while the background takes 0.6.
    StartCoroutine(TransitionRoutine(false));
    PanelMove move{DeckPanel, LibraryPanel};
    StartCoroutine(MovePanels(move, kPanelTravel, 0.25f, true));
}

void EditDeckSceneController::GoBack() {
    if (!EditDeckPopup) return;
    // The editor decides when to call back. The screen manager is looked up at that moment, not
    // when the key is pressed.
    EditDeckPopup->GoBack([] {
        if (ScreenManager* screens = Managers::Screen()) screens->NavigateTo(TScreen::Home);
    });
}

void EditDeckSceneController::RegisterScene() {
    engine::SceneManager::Register(kSceneName, [](engine::Scene&) {
        engine::GameObject& root = engine::GameObject::Create("EditDeckSceneController");
        auto& controller = root.AddComponent<EditDeckSceneController>();
        engine::GameObject& background = engine::GameObject::Create("Background", &root);
        background.transform().SetLocalPosition({0, 0, 20});
        engine::Sliced(background.AddComponent<engine::SpriteView>("dialog_blue")).SetSize({16.0f, 10.0f});
        controller.Background = &background;
        engine::GameObject& editor = engine::GameObject::Create("EditDeckPopup", &root);
        // The editor has to be assigned before the controller's Start runs, since Start copies the
        // panels and scrollers from it.
        controller.EditDeckPopup = &DeckEditorPopup::Build(editor, true);
    });
}
