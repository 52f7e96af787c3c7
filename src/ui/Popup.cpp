/*
 * Carries out the part of a popup's life that popups share, while the popup manager decides when
 * each step runs. Show, Hide, ShowOrQueue and ShowNext only pass the popup to the manager; the
 * four On... show and hide hooks set State before raising their event, so handlers see the new
 * state. OnAfterShow turns touch on and OnBeforeHide turns it off again. Tasks from WaitForHide
 * end through the hide event, or are cancelled when the popup is destroyed.
 */
#include "ui/Popup.h"

#include "core/Managers.h"
#include "core/SLog.h"
#include "engine/CameraAnchor.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace {

// Callers skip their request when this is null, so without a manager a popup stays as it is and
// only the error is logged.
PopupManager* Manager() {
    PopupManager* manager = Managers::Popup();
    if (!manager) SLog::Default::Error("No popup manager to show or hide a popup");
    return manager;
}

}  // namespace

Popup& Popup::Init() {
    PopupManager::RaiseBeginLoad(gameObject().name());
    gameObject().SetActive(false);
    PopAnimation = TPopAnimation::PopSettle;
    Background = engine::Color(0, 0, 0, 0.8f);
    BackgroundPattern.clear();
    ShowSound = "UI/quobbly_popup_open";
    HideSound = "UI/quobbly_popup_close";
    return *this;
}

void Popup::Show() {
    if (PopupManager* manager = Manager()) manager->Show(this);
}

void Popup::Hide() {
    if (PopupManager* manager = Manager()) manager->Hide(this);
}

void Popup::ShowOrQueue() {
    if (PopupManager* manager = Manager()) manager->ShowOrQueue(this);
}

void Popup::ShowNext() {
    if (PopupManager* manager = Manager()) manager->ShowNext(this);
}

engine::Task<void> Popup::WaitForHide() {
    if (State == TState::Hidden || State == TState::Hiding) return engine::Task<void>::CompletedTask();
    engine::TaskCompletionSource<void> hidden;
    // The completion source is held twice: the event handler's copy completes the task, and this
    // one lets OnDestroy cancel it if the event never comes.
    hideWaiters_.push_back(hidden);
    OnHideEvent.push_back([hidden](Popup&) mutable { hidden.TrySetResult(); });
    return hidden.task();
}

engine::Task<void> Popup::ShowAndWaitForHide() {
    // Show has to come first: WaitForHide returns a finished task while State is still Hidden.
    Show();
    engine::Task<void> hidden = WaitForHide();
    co_await hidden;
}

void Popup::OnEnable() {
    if (anchorsShifted_) return;
    const ScreenManager* screens = Managers::Screen();
    const float offset = screens ? screens->CameraAnchorOffset() : 0.0f;
    // A zero offset leaves the flag unset, so the next activation checks again; once shifted, the
    // anchors must not move a second time.
    if (offset == 0) return;
    engine::CameraAnchor::ShiftEdgeAnchors(gameObject(), offset);
    anchorsShifted_ = true;
}

void Popup::OnDestroy() {
    for (auto& waiter : hideWaiters_) waiter.TrySetCanceled();
    hideWaiters_.clear();
}

void Popup::OnShow() {
    State = TState::Showing;
    Raise(OnShowEvent);
}

void Popup::OnAfterShow() {
    IsTouchEnabled(true);
    State = TState::Visible;
    Raise(OnAfterShowEvent);
}

void Popup::OnBeforeHide() {
    IsTouchEnabled(false);
    State = TState::Hiding;
    Raise(OnBeforeHideEvent);
}

void Popup::OnHide() {
    State = TState::Hidden;
    // A hide handler may destroy the popup, so the waiter list is touched only if the popup
    // outlived the event.
    const engine::LifetimeWatch self = Watch();
    Raise(OnHideEvent);
    if (self.Alive())
        std::erase_if(hideWaiters_, [](const engine::TaskCompletionSource<void>& w) { return w.IsDone(); });
}

bool Popup::IsVisible() const {
    return gameObject().activeSelf();
}

bool Popup::IsTouchEnabled() const {
    return gameObject().layer() == kEnabledLayer;
}

void Popup::IsTouchEnabled(bool enabled) {
    // The popup camera takes touches on the enabled layer only.
    gameObject().SetLayerRecursively(enabled ? kEnabledLayer : kDisabledLayer);
}

void Popup::RegisterLayers() {
    engine::LayerMask::SetLayerName(kEnabledLayer, ENABLED_LAYER);
    engine::LayerMask::SetLayerName(kDisabledLayer, DISABLED_LAYER);
}

bool Popup::WantsDimmer(const engine::Color& c) {
    // The default background (0, 0, 0, 0.8) gives 0.64 and wants a dimmer; fully clear black gives
    // 0 and does not.
    return c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a >= 1e-10f;
}

void Popup::Replace(std::vector<Handler>& event, Handler handler) {
    event.clear();
    if (handler) event.push_back(std::move(handler));
}

void Popup::Raise(const std::vector<Handler>& event) {
    // A handler may replace the list it is called from.
    const std::vector<Handler> handlers = event;
    const engine::LifetimeWatch self = Watch();
    for (const Handler& handler : handlers) {
        if (!self.Alive()) return;
        handler(*this);
    }
}
