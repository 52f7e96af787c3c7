#include "ui/Popup.h"

#include "core/Managers.h"
#include "core/SLog.h"
#include "engine/GameObject.h"
#include "engine/UiCanvasGroup.h"
#include "ui/PopupManager.h"

namespace {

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
    Raise(OnHideEvent);
}

bool Popup::IsVisible() const {
    return gameObject().activeSelf();
}

bool Popup::IsTouchEnabled() const {
    return gameObject().layer() == kEnabledLayer;
}

void Popup::IsTouchEnabled(bool enabled) {
    gameObject().SetLayerRecursively(enabled ? kEnabledLayer : kDisabledLayer);
    // The engine's taps know no layers: a canvas group carries the switch to the widgets.
    gameObject().GetOrAddComponent<engine::CanvasGroup>().SetInteractable(enabled);
}

bool Popup::WantsDimmer(const engine::Color& c) {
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
