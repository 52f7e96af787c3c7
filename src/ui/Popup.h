#pragma once
// The base of every popup: an engine component on the root object of a popup template. The popup
// manager loads it under its container and runs its show and hide sequences; the base holds what
// every popup shares (dimmer colour, animation, sounds, stacking, state, the four events and the
// touch switch).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Task.h"
#include "engine/Tween.h"
#include "engine/UiColor.h"

class Popup : public engine::Component {
  public:
    enum class TState { Hidden = 0, Visible = 1, Hiding = 2, Showing = 3 };
    enum class TPopAnimation { None = 0, PopSettle = 1, Custom = 2 };
    using Handler = std::function<void(Popup&)>;

    static constexpr const char* ENABLED_LAYER = "Popups";
    static constexpr const char* DISABLED_LAYER = "Disabled Popups";
    // The engine's layers are numbers; these are the two popup layers.
    static constexpr int kEnabledLayer = 8;
    static constexpr int kDisabledLayer = 9;
    // Names the two layers in the project's layer table.
    static void RegisterLayers();

    bool Stackable = false;
    bool Persistent = false;
    bool CanClose = true;
    TPopAnimation PopAnimation = TPopAnimation::PopSettle;
    engine::Color Background{0, 0, 0, 0.8f};
    std::string BackgroundPattern;
    std::string ShowSound;
    std::string HideSound;
    bool DontDestroyOnHide = false;
    TState State = TState::Hidden;

    std::vector<Handler> OnShowEvent;
    std::vector<Handler> OnAfterShowEvent;
    std::vector<Handler> OnBeforeHideEvent;
    std::vector<Handler> OnHideEvent;
    // Each replaces the whole list of its event with the one handler (none when empty).
    void setOnShow(Handler handler) { Replace(OnShowEvent, std::move(handler)); }
    void setOnAfterShow(Handler handler) { Replace(OnAfterShowEvent, std::move(handler)); }
    void setOnBeforeHide(Handler handler) { Replace(OnBeforeHideEvent, std::move(handler)); }
    void setOnHide(Handler handler) { Replace(OnHideEvent, std::move(handler)); }

    // The reset every subclass's Init runs first.
    virtual Popup& Init();
    // The tweens of a Custom show and hide; none here.
    virtual std::shared_ptr<engine::Tween> PopInAnimation() { return nullptr; }
    virtual std::shared_ptr<engine::Tween> PopOutAnimation() { return nullptr; }

    virtual void Show();
    virtual void Hide();
    void ShowOrQueue();
    void ShowNext();
    // Completes when the hide event next fires; at once when the popup is hidden or hiding. It
    // listens on the hide event, so a later setOnHide drops it; it ends cancelled, never hanging,
    // when the popup is destroyed first.
    engine::Task<void> WaitForHide();
    engine::Task<void> ShowAndWaitForHide();

    // Overrides call the base, which keeps the state and raises the event.
    virtual void OnShow();
    virtual void OnAfterShow();
    virtual void OnBeforeHide();
    virtual void OnHide();
    // The popup above this one has hidden.
    virtual void OnRegainFocus() {}
    // A stackable popup was shown above this one.
    virtual void OnLostFocus() {}

    bool IsVisible() const;
    bool IsHidden() const { return !IsVisible(); }
    // On "Popups" the popup takes taps; on "Disabled Popups" its widgets refuse them.
    bool IsTouchEnabled() const;
    void IsTouchEnabled(bool enabled);

    // Whether the colour asks for a dimmer (not fully transparent black).
    static bool WantsDimmer(const engine::Color& color);

    // The first-activation hook: on a wide screen the edge anchors move inwards, once.
    void OnEnable() override;
    void OnDestroy() override;

  private:
    static void Replace(std::vector<Handler>& event, Handler handler);
    void Raise(const std::vector<Handler>& event);

    bool anchorsShifted_ = false;
    std::vector<engine::TaskCompletionSource<void>> hideWaiters_;
};
