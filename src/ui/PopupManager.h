#pragma once
// Loads, shows, queues and hides every popup. While the manager is enabled it keeps a popup layer
// that survives scene loads: the container under which every popup lives (with the runner of the
// routines that outlive screen changes), the popup camera (it draws the layers "Popups" and
// "Disabled Popups" and takes touches on "Popups" only), the canvas drawn through it, a dimmer
// behind the top popup and a blocker that swallows the taps meant for what lies behind. Visible
// popups are the active popups under the container in child order (the last is the top); popups
// that must wait form a queue whose head is shown first. Show, hide and dimmer sequences run as
// routines on the manager that a screen change stops; those of a Persistent popup run on the
// persistent runner, so that a screen change never leaves one half shown or half hidden.
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/GameManager.h"
#include "core/SLog.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Tween.h"
#include "engine/UiCanvas.h"
#include "engine/UiEvent.h"
#include "engine/UiSpriteView.h"
#include "ui/LoadingPopup.h"
#include "ui/MessagePopup.h"
#include "ui/Popup.h"
#include "ui/StoreNavigationData.h"

class ServiceStoreItemData;
enum class ShopTab : std::int32_t;

// Runs the routines that must outlive screen changes; it sits on the popup container.
class PopupCoroutineRunner : public engine::Component {};

class PopupManager : public GameManager {
  public:
    using Handler = Popup::Handler;
    // A popup's name; the performance tracking listens.
    using TrackingEvent = engine::UiEvent<const std::string&>;

    // The templates of Message and Loading; the build's own unless a test sets others.
    std::string MessagePopupPrefab = MessagePopup::kTemplate;
    std::string LoadingPopupPrefab = LoadingPopup::kTemplate;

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
    // The first queued popup of exactly type T, taken out of the queue; else a new one.
    template <class T>
    T* GetOrLoadPopup() {
        for (auto it = queue_.begin(); it != queue_.end(); ++it) {
            Popup* queued = it->get();
            if (queued && typeid(*queued) == typeid(T)) {
                queue_.erase(it);
                return static_cast<T*>(queued);
            }
        }
        return Load<T>();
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
    // A loading indicator, shown; the caller hides it when its work is done.
    LoadingPopup* Loading(const std::string& text, Handler onShow = {}, Handler onHide = {},
                          bool stackable = false, bool showProgress = false, float maximum = 1.0f);
    // The shop, prepared and unshown; the caller shows it.
    Popup* Shop(const StoreNavigationData& navigation, ShopTab tab, bool fullScreen,
                std::shared_ptr<const ServiceStoreItemData> scrollTo, bool animateScroll);
    // The shop's loading (the popup and its Init) and its template come from the store, which
    // installs them with the shop.
    using ShopLoader = std::function<Popup*(PopupManager&, const StoreNavigationData&, ShopTab, bool,
                                            std::shared_ptr<const ServiceStoreItemData>, bool)>;
    static void SetShopLoader(ShopLoader loader, std::function<void()> registerTemplate);
    static void RegisterShopTemplate();
    // The shop last handed out still exists.
    bool IsShopOpen() const { return static_cast<bool>(shop_); }

    // Waits the delay in seconds, then hides the popup if it still exists.
    engine::Routine AutoHidePopup(engine::Handle<Popup> popup, float delay);
    // Starts a routine on the manager; one that is not persistent ends at the next screen change.
    engine::RoutineHandle StartCoroutine(engine::Routine routine, bool persistent);
    using engine::Component::StartCoroutine;
    // Starts a routine on the persistent runner: it survives screen changes.
    engine::RoutineHandle StartPopupCoroutine(engine::Routine routine);
    void StopAllPopupCoroutines();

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
    engine::Camera* V2Camera() const { return camera_.get(); }
    engine::Canvas* CanvasContainer() const { return canvas_.get(); }
    // The popup camera, taken again after every scene load.
    engine::Camera* CurrentCamera() const { return currentCamera_.get(); }

    // The popup camera's UI camera: false stops all touches on popups.
    bool TouchEnabled() const;
    void TouchEnabled(bool enabled);

    // A popup begins loading or showing, has finished showing, has hidden. Listeners are owned and
    // go with their owners.
    static TrackingEvent& PerformanceTrackingOnBeginLoad();
    static TrackingEvent& PerformanceTrackingOnEndLoad();
    static TrackingEvent& PerformanceTrackingOnClose();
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
    // A popup's show or hide sequence: on the persistent runner for a Persistent popup.
    void RunSequence(const Popup& popup, engine::Routine sequence);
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
    void StopDimmerTweens();
    void SetDimmerPattern(const std::string& pattern);
    std::shared_ptr<engine::Tween> FadeDimmer(engine::Color to);
    static void PlayPopupSound(const std::string& sound);
    static engine::Routine PlayPop(std::shared_ptr<engine::Tween> tween, engine::LifetimeWatch popup,
                                   std::string sound);

    engine::Handle<engine::GameObject> container_;
    engine::Handle<engine::GameObject> staging_;
    engine::Handle<engine::SpriteView> dimmer_;
    engine::Handle<engine::GameObject> blocker_;
    engine::Handle<engine::Camera> camera_;
    engine::Handle<engine::UICamera> uiCamera_;
    engine::Handle<engine::Camera> currentCamera_;
    engine::Handle<engine::Canvas> canvas_;
    engine::Handle<PopupCoroutineRunner> runner_;
    engine::Handle<Popup> shop_;
    int sceneLoadedId_ = 0;
    std::list<engine::Handle<Popup>> queue_;
    std::vector<engine::RoutineHandle> routines_;
};
