// The popup layer kept across scene loads: container, camera, canvas, dimmer and blocker, and what
// a screen change and a scene load do to it.
#include "core/Messenger.h"
#include "engine/Layers.h"
#include "engine/SceneManager.h"
#include "ui/COPPACompliancePopup.h"
#include "ui/CallToActionPopup.h"
#include "ui/ConfirmPopup.h"
#include "ui/ConfirmSyncPopup.h"
#include "ui/NewUpdatePopup.h"
#include "ui/OutOfItemPopup.h"
#include "ui/PopupManager.h"
#include "ui/RateUs5StarPopup.h"
#include "ui/RestartQorvPopup.h"

namespace {

constexpr const char* kSolidPattern = "solid_pattern";
constexpr float kPopupCameraDepth = 10;
constexpr float kDimmerSize = 1000;

std::uint32_t PopupLayers() {
    return engine::LayerMask::Bit(Popup::kEnabledLayer) | engine::LayerMask::Bit(Popup::kDisabledLayer);
}

// Objects made here outlive scene loads, so OnDisable has to destroy them itself.
engine::GameObject& PersistentRoot(const char* name) {
    engine::GameObject& object = engine::GameObject::Create(name);
    engine::DontDestroyOnLoad(&object);
    return object;
}

}  // namespace

void PopupManager::OnEnable() {
    // The layers are named before MakeLayer puts objects and camera masks on them.
    Popup::RegisterLayers();
    // The templates of the system dialogs, unless a build or a test brought its own.
    MessagePopup::RegisterTemplate();
    LoadingPopup::RegisterTemplate();
    RegisterShopTemplate();
    NewUpdatePopup::RegisterTemplate();
    RestartQorvPopup::RegisterTemplate();
    ConfirmSyncPopup::RegisterTemplate();
    ConfirmPopup::RegisterTemplate();
    CallToActionPopup::RegisterTemplate();
    OutOfItemPopup::RegisterTemplate();
    PlatinumWelcomePopup::RegisterTemplate();
    COPPACompliancePopup::RegisterTemplate();
    RateUs5StarPopup::RegisterTemplate();
    MakeLayer();
    Messenger::AddListener("SCREEN_NAVIGATING_AWAY", this, &PopupManager::OnScreenNavigatingAway);
    // The scene callback captures a bare pointer to the manager, so the watch is checked before
    // that pointer is used.
    const engine::LifetimeWatch self = Watch();
    sceneLoadedId_ =
        engine::SceneManager::AddSceneLoaded([this, self](engine::Scene&, engine::LoadSceneMode) {
            if (self.Alive()) OnSceneLoaded();
        });
}

void PopupManager::MakeLayer() {
    // An existing container means the layer is already built; enabling again must not make a
    // second camera and canvas.
    if (container_) return;
    // The popup camera draws both popup layers above the screen and takes touches on the enabled one.
    engine::GameObject& cameraObject = PersistentRoot("V2Camera");
    cameraObject.SetTag("PopupCamera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetCullingMask(PopupLayers());
    camera.SetDepth(kPopupCameraDepth);
    auto& ui = cameraObject.AddComponent<engine::UICamera>();
    // The camera draws both popup layers but takes touches on the enabled one only, so a popup
    // moved to the disabled layer stays visible and stops reacting.
    ui.SetEventReceiverMask(engine::LayerMask::Bit(Popup::kEnabledLayer));
    camera_ = &camera;
    uiCamera_ = &ui;
    currentCamera_ = camera_;

    auto& canvas = PersistentRoot("CanvasContainer").AddComponent<engine::Canvas>();
    canvas.worldCamera = camera_;
    canvas_ = &canvas;

    engine::GameObject& container = PersistentRoot("V2Container");
    container_ = container.handle();
    runner_ = &container.AddComponent<PopupCoroutineRunner>();
    engine::GameObject& staging = PersistentRoot("V2Staging");
    // Whatever is parented under the inactive staging root is inactive in the scene too, whatever
    // its own active flag says.
    staging.SetActive(false);
    staging_ = staging.handle();

    engine::GameObject& dimmer = engine::GameObject::Create("V2Background", &container);
    auto& sprite = dimmer.AddComponent<engine::SpriteView>(kSolidPattern);
    // Over the whole screen (the pattern has no size of its own), yet within what a picture draws.
    sprite.SetSize({kDimmerSize, kDimmerSize});
    // The dimmer starts fully clear as well as inactive, so switching it on does not flash a dark
    // screen before its colour is set.
    sprite.SetColor(engine::Color::clear());
    dimmer_ = &sprite;
    dimmer.SetLayer(Popup::kEnabledLayer);
    dimmer.SetActive(false);
    engine::GameObject& blocker = engine::GameObject::Create("V2Blocker", &container);
    // Full screen, whatever the screen: it swallows every tap behind the top popup.
    auto& swallow = blocker.AddComponent<engine::SpriteView>("");
    swallow.SetSize({100000, 100000});
    // The blocker is invisible, yet as a raycast target on the enabled layer it still catches
    // taps.
    swallow.SetRaycastTarget(true);
    swallow.SetColor(engine::Color::clear());
    blocker.SetLayer(Popup::kEnabledLayer);
    blocker_ = blocker.handle();
    blocker.SetActive(false);
}

// Undoes OnEnable: the listeners go first, then the running tweens, then the objects. Dimmer,
// blocker and loaded popups are children of the container and go with it. Clearing the container
// handle is what lets a later MakeLayer build the layer anew.
void PopupManager::OnDisable() {
    Messenger::RemoveListener("SCREEN_NAVIGATING_AWAY", this, &PopupManager::OnScreenNavigatingAway);
    if (sceneLoadedId_) engine::SceneManager::RemoveSceneLoaded(sceneLoadedId_);
    sceneLoadedId_ = 0;
    StopDimmerTweens();
    // The camera and canvas handles point at components, so their game objects are looked up for
    // destruction; handles already empty give null and are skipped.
    for (engine::GameObject* object :
         {container_.get(), staging_.get(), camera_ ? &camera_->gameObject() : nullptr,
          canvas_ ? &canvas_->gameObject() : nullptr})
        if (object) engine::Destroy(object);
    container_.Reset();
    staging_.Reset();
    camera_.Reset();
    canvas_.Reset();
    queue_.clear();
}

bool PopupManager::TouchEnabled() const {
    return uiCamera_ && uiCamera_->enabled();
}

void PopupManager::TouchEnabled(bool enabled) {
    if (uiCamera_) uiCamera_->SetEnabled(enabled);
}

// Leaving a screen drops its popups, both waiting and loaded, and keeps the ones marked
// Persistent. Tracked routines stop first, before the queue and the container are cleared.
void PopupManager::OnScreenNavigatingAway() {
    StopTrackedRoutines();
    // The test for an empty handle comes first, so queue entries whose popup is already gone are
    // removed without being dereferenced.
    queue_.remove_if([](const engine::Handle<Popup>& h) { return !h || !h->Persistent; });
    if (!container_) return;
    for (engine::GameObject* child : container_->Children()) {
        Popup* popup = child->GetComponent<Popup>();
        // The dimmer and blocker live in the same container but carry no Popup component, so they
        // are passed over here.
        if (!popup || popup->Persistent) continue;
        // Detaching before the destroy takes the popup out of the container at once, so later
        // looks at its children do not find it.
        child->SetParent(nullptr, false);
        engine::Destroy(child);
    }
    HideDimmerNow();
}

void PopupManager::OnSceneLoaded() {
    HideDimmerNow();
    // Only the popup camera draws popups.
    if (engine::Camera* main = engine::Camera::main(); main && main != camera_.get())
        main->SetCullingMask(main->cullingMask() & ~PopupLayers());
    currentCamera_ = camera_;
    if (canvas_) canvas_->worldCamera = camera_;
    // Touch is switched back on with each scene load, so a block set before the load does not
    // carry over into the new scene.
    TouchEnabled(true);
}
