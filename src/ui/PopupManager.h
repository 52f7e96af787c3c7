#pragma once
// Loads, shows, queues and hides every popup. Popups live under a container that survives scene
// loads while the manager is enabled. Visible popups are the active popups under the container in
// child order (the last is the top); popups that must wait form a queue whose head is shown first.
// Show, hide and auto-hide run as routines on the manager that a screen change stops.
#include <functional>
#include <list>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/GameManager.h"
#include "core/SLog.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Tween.h"
#include "engine/UiSpriteView.h"
#include "ui/MessagePopup.h"
#include "ui/Popup.h"

class PopupManager : public GameManager {
  public:
    using Handler = Popup::Handler;

    // The template of Message; the build's own unless a test sets another.
    std::string MessagePopupPrefab = MessagePopup::kTemplate;

    void Startup() override;
    void Shutdown() override;
    void OnEnable() override;
    void OnDisable() override;

    // A new popup of type T on the popup layer, hidden; the caller initialises and shows it. The
    // template is the given one, else "Prefabs/Popups/" followed by T's name. Null when there is
    // no such template (logged as T's name followed by " prefab not found").
    template <class T>
    T* Load(const std::string& templateName = {}) {
        const std::string name = logtext::PlainTypeName(typeid(T));
        engine::GameObject* object = Instantiate(name, templateName);
        return object ? Add<T>(*object) : nullptr;
    }
    // Puts the object under the container, inactive, its popup hidden; null when it holds no T.
    template <class T>
    T* Add(engine::GameObject& object) {
        Adopt(object);
        T* popup = object.GetComponent<T>();
        if (popup) popup->State = Popup::TState::Hidden;
        return popup;
    }

    void Show(Popup* popup);
    // Queued at the tail, shown once no popup is visible.
    void ShowOrQueue(Popup* popup);
    // Queued at the head, shown once no popup is visible.
    void ShowNext(Popup* popup);
    void Hide(Popup* popup);
    void HideTopPopup();
    void HideAllPopups(bool emptyQueue);

    // A timed text message; with a duration of 0 it stays until it is closed. Handlers may be
    // empty. Null when the message template is missing.
    MessagePopup* Message(const std::string& text, Handler onShow = {}, Handler onHide = {},
                          float duration = 4.0f, float verticalOffset = 0.0f, float width = 600.0f,
                          float height = 208.0f);

    // Waits the delay in seconds, then hides the popup if it still exists.
    engine::Routine AutoHidePopup(engine::Handle<Popup> popup, float delay);
    // Starts a routine on the manager; one that is not persistent ends at the next screen change.
    engine::RoutineHandle StartCoroutine(engine::Routine routine, bool persistent);
    using engine::Component::StartCoroutine;

    // True while at least one popup is visible.
    bool popupIsOpen() const { return openPopupCount() > 0; }
    int openPopupCount() const { return static_cast<int>(visiblePopups().size()); }
    int V2PopupCount() const { return openPopupCount(); }
    std::vector<Popup*> visiblePopups() const;
    bool queueIsEmpty() const { return queue_.empty(); }
    bool IsQueued(const Popup* popup) const;
    engine::GameObject* V2Container() const { return container_.get(); }
    // The dimmer behind the top popup that wants one, and the full-screen object that swallows the
    // taps meant for what lies behind the top popup.
    engine::SpriteView* V2Background() const { return dimmer_.get(); }
    engine::GameObject* V2Blocker() const { return blocker_.get(); }

    // False stops all touches on popups.
    bool TouchEnabled() const { return touchEnabled_; }
    void TouchEnabled(bool enabled) { touchEnabled_ = enabled; }

    // Listeners of the popup loads (the performance tracking listens); static as the loads are.
    static std::vector<std::function<void(const std::string&)>>& PerformanceTrackingOnBeginLoad();
    static void RaiseBeginLoad(const std::string& popupName);

    engine::Routine ShowSequence(engine::Handle<Popup> popup);
    engine::Routine HideSequence(engine::Handle<Popup> popup);
    // The dimmer follows the top popup: its pattern, and the colour of the topmost popup that
    // wants a dimmer; without visible popups (and none queued) it fades out.
    engine::Routine ShowBackground();
    engine::Routine HideBackground();

  private:
    engine::GameObject* Instantiate(const std::string& name, const std::string& templateName);
    void Adopt(engine::GameObject& object);
    void ShowNextInQueue();
    void RemoveFromQueue(const Popup* popup);
    Popup* TopVisible() const;
    void SetLastPopupKey();
    void SetListKeys();
    void OnScreenNavigatingAway();
    void OnSceneLoaded();
    void StopTrackedRoutines();
    void MakeLayer();
    void HideDimmerNow();
    void StopDimmerTween();
    void SetDimmerPattern(const std::string& pattern);
    std::shared_ptr<engine::Tween> FadeDimmer(engine::Color to);

    engine::Handle<engine::GameObject> container_;
    engine::Handle<engine::SpriteView> dimmer_;
    engine::Handle<engine::GameObject> blocker_;
    std::shared_ptr<engine::Tween> dimmerTween_;
    int sceneLoadedId_ = 0;
    std::list<engine::Handle<Popup>> queue_;
    std::vector<engine::RoutineHandle> routines_;
    bool touchEnabled_ = true;
};
