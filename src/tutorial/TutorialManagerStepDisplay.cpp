// The step display: the overlay with its mask, the highlights and arrows lifted above it, the
// message and the step's action, one step at a time.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "assets/AudioManager.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/SLog.h"
#include "core/VyxDebug.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Physics.h"
#include "engine/Templates.h"
#include "engine/Tween.h"
#include "engine/TweenFlow.h"
#include "engine/TweenTo.h"
#include "engine/UiButton.h"
#include "engine/UiSpriteView.h"
#include "records/Tutorial.h"
#include "tutorial/TutorialHighlightView.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialMessageView.h"
#include "tutorial/TutorialViewTemplates.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"

using Quobbly::Data::TutorialArrow;
using Quobbly::Data::TutorialHighlight;
using Quobbly::Data::TutorialStep;

namespace {

constexpr const char* kContainerName = "TutorialContainer";
constexpr const char* kDefaultHighlightTag = "Highlight";

// Empty until SetCrashKeySetter is called, so Activate tests it before each use.
TutorialManager::CrashKeySetter& CrashKeys() {
    static TutorialManager::CrashKeySetter setter;
    return setter;
}

}  // namespace

void TutorialManager::SetCrashKeySetter(CrashKeySetter setter) {
    CrashKeys() = std::move(setter);
}

// ShowStep calls this for every step. The active id is updated each time, but the overlay is
// created and the broadcast sent only when the display was closed.
void TutorialManager::Activate(int tutorialID) {
    _activeTutorialID = tutorialID;
    if (CrashKeys()) CrashKeys()("active_tutorial_id", std::to_string(tutorialID));
    if (_displayOpen) return;
    _displayOpen = true;
    CreateContainer();
    Messenger::Broadcast("TUTORIAL_ACTIVATED");
}

void TutorialManager::Deactivate(int tutorialID) {
    // A positive id closes the display only if that tutorial is still the active one: with 4
    // active, a late call for 3 does nothing. An id of 0 closes whichever is active.
    if (tutorialID > 0 && tutorialID != _activeTutorialID) return;
    _activeTutorialID = 0;
    if (!_displayOpen) return;
    // Cleared before the broadcast, so a listener that activates a tutorial gets a new display
    // instead of being taken for a step of the old one.
    _displayOpen = false;
    DestroyContainer();
    Messenger::Broadcast("TUTORIAL_DEACTIVATED");
}

void TutorialManager::CreateContainer() {
    if (_container) return;
    PopupManager* popups = Managers::Popup();
    engine::GameObject* layer = popups ? popups->V2Container() : nullptr;
    engine::GameObject* made = engine::Templates::Instantiate(kContainerTemplate, layer);
    if (!made) {
        SLog::Manager::Error(std::string("Tutorial view template missing: ") + kContainerTemplate);
        // A bare object stands in for the missing template. The mask, collider and tap button are
        // then absent, which is why the fades test for them before use.
        made = &engine::GameObject::Create(kContainerName, layer);
    }
    engine::GameObject& container = *made;
    container.SetName(kContainerName);
    // Under the popup layer, whose camera draws it and takes its taps.
    container.transform().SetLocalPosition({0, 0, -5});
    container.SetLayerRecursively(Popup::kEnabledLayer);
    // What a highlight lifts is drawn again by the overlay's camera, over the mask.
    for (engine::Camera* camera : engine::GameObject::FindObjectsOfType<engine::Camera>(false))
        if (camera->Draws(Popup::kEnabledLayer))
            camera->SetCullingMask(camera->cullingMask() | engine::LayerMask::Bit(TutorialHighlightView::kTutorialLayer));
    _container = container.handle();
    _containerIsActive = false;
    _mask = container.GetComponent<engine::SpriteView>();
    _containerCollider = container.GetComponent<engine::BoxCollider>();
    if (engine::Button* tap = container.GetComponent<engine::Button>()) {
        // The listener sits on the overlay's button, so it holds a handle and checks it, rather
        // than relying on the manager outliving the button.
        engine::Handle<TutorialManager> self(this);
        tap->onClick.AddListener(*this, [self](engine::Vector2) {
            if (self) self->OnContainerTap();
        });
    }
    engine::GameObject* message = PlaceView(TutorialMessageView::kTemplate);
    if (message) message->transform().SetLocalPosition({0, 0, 0});
    _messageView = message ? message->GetComponent<TutorialMessageView>() : nullptr;
}

// The handles are reset before the object is destroyed, so code that runs in between already sees
// no overlay and does not reach for its views.
void TutorialManager::DestroyContainer() {
    if (!_container) return;
    engine::GameObject* container = _container.get();
    _container.Reset();
    _messageView.Reset();
    _mask.Reset();
    _containerCollider.Reset();
    _containerIsActive = false;
    // Detaching takes the overlay out of the popup layer at once, whenever the destruction itself
    // is carried out.
    container->SetParent(nullptr, false);
    engine::Destroy(container);
}

engine::GameObject* TutorialManager::PlaceView(const char* templateName) {
    if (!_container) return nullptr;
    engine::GameObject* view = engine::Templates::Instantiate(templateName, _container.get());
    if (!view) {
        SLog::Manager::Error(std::string("Tutorial view template missing: ") + templateName);
        return nullptr;
    }
    // The view takes the overlay's layer, children included, so that the same camera draws it.
    view->SetLayerRecursively(_container->layer());
    return view;
}

void TutorialManager::OnContainerTap() {
    // Taps during the mask's fade-in are not the player's answer to the step yet.
    if (!_container || !_containerIsActive) return;
    EventTriggered("tap", std::nullopt);
}

void TutorialManager::DisableContainer() {
    if (_container) _container->SetActive(false);
}

void TutorialManager::EnabledContainer() {
    if (_container) _container->SetActive(true);
}

bool TutorialManager::ContainerShown() const {
    return _container && _container->activeSelf();
}

// Blocks taps on what lies beneath at once, through the collider, but accepts the player's taps as
// an answer only when the mask has finished fading. OnContainerTap reads _containerIsActive for
// this.
void TutorialManager::ContainerFadeIn(double delay, bool visible) {
    if (!_container) return;
    if (_containerCollider) _containerCollider->SetEnabled(true);
    engine::SpriteView* mask = _mask.get();
    // A fade-out that ShowStep has just begun may still be running, and the two tweens would pull
    // the colour in different directions.
    if (mask) engine::Tween::StopAll(mask->gameObject());
    _containerIsActive = false;
    // Without a visible mask there is no fade to wait for, so taps count immediately. The delay is
    // not applied in this case, and the mask keeps the colour it has.
    if (!visible || !mask) {
        _containerIsActive = true;
        return;
    }
    auto chain = engine::TweenChain::Create();
    if (delay > 0) chain->AppendInterval(delay);
    chain->Append(engine::TweenTo::Colour(*mask, {0, 0, 0, kMaskAlpha}, kMaskFadeSeconds, engine::Ease::OutQuad));
    engine::Handle<TutorialManager> self(this);
    chain->SetTarget(mask->gameObject());
    chain->OnComplete([self] {
        if (self) self->_containerIsActive = true;
    });
    chain->Play();
}

void TutorialManager::ContainerFadeOut(double delay) {
    if (!_container) return;
    // The flag and the collider go off before the mask starts to move, so the overlay stops taking
    // taps during the delay and the fade.
    _containerIsActive = false;
    if (_containerCollider) _containerCollider->SetEnabled(false);
    engine::SpriteView* mask = _mask.get();
    if (!mask) return;
    engine::Tween::StopAll(mask->gameObject());
    auto chain = engine::TweenChain::Create();
    if (delay > 0) chain->AppendInterval(delay);
    chain->Append(engine::TweenTo::Colour(*mask, {0, 0, 0, 0}, kMaskFadeSeconds, engine::Ease::InQuad));
    chain->SetTarget(mask->gameObject());
    chain->Play();
}

// Returns a separate list, so callers can destroy views while walking through it. Views already
// being destroyed are left out; otherwise ShowHighlight could pick up one that the same step had
// just cleared.
std::vector<TutorialHighlightView*> TutorialManager::HighlightViews() const {
    std::vector<TutorialHighlightView*> views;
    if (!_container) return views;
    for (TutorialHighlightView* view : _container->GetComponentsInChildren<TutorialHighlightView>(true))
        if (!view->gameObject().IsDestroying()) views.push_back(view);
    return views;
}

void TutorialManager::ClearHighlight(const std::string& targetName) {
    for (TutorialHighlightView* view : HighlightViews())
        if (view->TargetName == targetName) engine::Destroy(&view->gameObject());
}

void TutorialManager::ClearAllHighlights() {
    for (TutorialHighlightView* view : HighlightViews()) engine::Destroy(&view->gameObject());
}

// Only the arrows go. The highlight views stay from step to step until a step names them in its
// unhighlight.
void TutorialManager::ClearArrows() {
    for (TutorialHighlightView* view : HighlightViews()) view->HideArrow();
}

// The highlight is taken by value because the routine can wait beyond the life of the step it was
// started from.
engine::Routine TutorialManager::ShowHighlight(TutorialHighlight highlight) {
    // The fade gets the same delay as the highlight, so the mask starts to darken as the highlight
    // appears, while the collider already blocks taps during the wait.
    ContainerFadeIn(highlight.Delay(), highlight.ShowHighlight());
    // Remembered before the wait and handed to StillShown after it, so the check concerns the
    // overlay this routine began with.
    const engine::GameObject* container = _container.get();
    if (highlight.Delay() > 0) co_yield engine::WaitForSeconds(highlight.Delay());
    if (!StillShown(container)) co_return;
    TutorialHighlightView* view = nullptr;
    // A view left over from an earlier step is reused by name, so the same object is not
    // highlighted twice.
    if (highlight.Name()) {
        for (TutorialHighlightView* existing : HighlightViews()) {
            if (existing->TargetName != *highlight.Name()) continue;
            view = existing;
            break;
        }
    }
    const std::string tag = highlight.Tag().value_or(kDefaultHighlightTag);
    // The tag selects the candidates and the name, if given, narrows them down. The first match
    // creates the view when none exists.
    for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag(tag)) {
        if (highlight.Name() && object->name() != *highlight.Name()) continue;
        if (view) {
            // The view already has its object, so only its tap, drag, order and visibility
            // settings are renewed.
            view->Init(highlight.OnTap(), highlight.OnDrag(), highlight.DragTarget(), highlight.Order(), highlight.ShowHighlight());
            continue;
        }
        engine::GameObject* made = PlaceView(TutorialHighlightView::kTemplate);
        view = made ? made->GetComponent<TutorialHighlightView>() : nullptr;
        if (!view) break;
        view->Init(*object, *_container, highlight.OnTap(), highlight.OnDrag(), highlight.DragTarget(), highlight.Order(),
                   highlight.ShowHighlight());
    }
    if (view) TutorialViewTemplates::ReportShown("Highlight");
    VyxDebug::Assert(view != nullptr, "Tutorial Manager, can not find an object with the name " +
                                          highlight.Name().value_or("") + " to be highlighted");
}

// An arrow is drawn on an existing highlight view whose target has the arrow's object id. With no
// such view nothing is drawn and a warning is logged.
engine::Routine TutorialManager::ShowArrow(TutorialArrow arrow) {
    ContainerFadeIn(arrow.Delay, arrow.ShowHighlight);
    const engine::GameObject* container = _container.get();
    if (arrow.Delay > 0) co_yield engine::WaitForSeconds(arrow.Delay);
    if (!StillShown(container)) co_return;
    if (AudioManager* audio = Managers::Audio()) audio->PlaySound(kArrowSound);
    const std::string objectID = arrow.ObjectID.value_or("");
    bool shown = false;
    for (TutorialHighlightView* view : HighlightViews()) {
        if (view->TargetName != objectID) continue;
        view->ShowArrow(arrow.Position.value_or(""), arrow.OffsetX, arrow.OffsetY);
        shown = true;
    }
    if (shown) TutorialViewTemplates::ReportShown("Arrow");
    if (!shown) SLog::Manager::Warn("Tutorial arrow without a highlight: " + objectID);
}

// Plays one step: waits a frame, takes away what the previous step left, starts the new
// highlights, arrows and message, then runs the action. The display or the tutorial can end at any
// wait, so both are checked again afterwards.
engine::Routine TutorialManager::ShowStep(int tutorialID, int stepIndex) {
    Activate(tutorialID);
    // Progress counts steps begun: showing index 0 stores 1, and the last of three steps, index 2,
    // stores 3.
    if (auto it = _tutorials.find(tutorialID); it != _tutorials.end()) it->second.SetProgress(stepIndex + 1);
    const engine::GameObject* container = _container.get();
    co_yield nullptr;
    // A scene load or a completion ended the display meanwhile.
    if (!StillShown(container)) co_return;
    // Looked up again because the entry may have been erased during the frame that passed.
    const auto it = _tutorials.find(tutorialID);
    if (it == _tutorials.end()) co_return;
    const std::size_t count = it->second.Data.Steps.size();
    if (stepIndex < 0 || static_cast<std::size_t>(stepIndex) >= count) co_return;
    ContainerFadeOut(0);
    SLog::Manager::Info(logtext::Format("Tutorial #{0} Step {1}/{2}", tutorialID, stepIndex + 1, count));
    // A copy, since the entry can be erased while this routine waits or while the action runs.
    const TutorialStep step = it->second.Data.Steps[static_cast<std::size_t>(stepIndex)];
    if (TutorialMessageView* view = MessageView(); view && view->IsVisible) {
        // A step with a message of its own waits until the old one has gone.
        if (step.Message()) {
            engine::Routine hide = view->HideMessage({});
            co_yield std::move(hide);
        } else {
            // This step has no message to show, so the old one leaves while the rest of the step
            // carries on.
            StartCoroutine(view->HideMessage({}));
        }
    }
    if (!StillShown(container)) co_return;

    // Old highlights go before new ones start, so that ShowHighlight finds only those meant to
    // stay.
    if (const auto& unhighlight = step.Unhighlight()) {
        if (*unhighlight == "all") ClearAllHighlights();
        else ClearHighlight(*unhighlight);
    }
    ClearArrows();

    // Collects the longest delay among highlights and arrows: 0.5 and 1.2 for highlights and 0.8
    // for an arrow give 1.2.
    double wait = 0;
    for (const TutorialHighlight& highlight : step.Highlights()) {
        wait = std::max(wait, static_cast<double>(highlight.Delay()));
        StartCoroutine(ShowHighlight(highlight));
    }
    // Started after the highlights, because an arrow needs the view of its highlight to exist.
    for (const TutorialArrow& arrow : step.Arrows()) {
        wait = std::max(wait, static_cast<double>(arrow.Delay));
        StartCoroutine(ShowArrow(arrow));
    }
    if (step.Message()) {
        ContainerFadeIn(step.Message()->Delay(), true);
        if (TutorialMessageView* view = MessageView()) view->ShowMessage(*step.Message(), {});
    }
    if (step.Action()) {
        // The drag hint needs the highlights it runs between.
        if (step.Action()->Name() == "showDragHint" && wait > 0) {
            co_yield engine::WaitForSeconds(wait);
            if (!StillShown(container)) co_return;
        }
        // An action may raise the next event at once, which can end the display or the tutorial.
        ShowAction(*step.Action());
    }
    // Looked up once more, as the action may have removed the entry or closed the display.
    const auto after = _tutorials.find(tutorialID);
    if (!_displayOpen || after == _tutorials.end()) co_return;
    // Only the newest step ends its tutorial.
    if (_activeTutorialStep == stepIndex && after->second.Complete()) StartCoroutine(CompleteTutorial(tutorialID));
}
