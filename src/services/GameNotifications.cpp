/*
 * Queues short in-game notifications and shows them one after another. Send puts one straight into
 * the pending queue, while Schedule keeps it in a list from which Update moves it once its game
 * second has passed. The Process coroutine takes the front of the queue and waits for the
 * presenter's Show to end before taking the next. The presenter holds the notification on display
 * in one pointer, which Show sets, a tap or the end of the display time clears, and LateUpdate
 * draws from.
 */
#include "services/GameNotifications.h"

#include <algorithm>
#include <cmath>

#include "core/Managers.h"
#include "core/VyxDebug.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "net/TimeManager.h"
#include "ui/Popup.h"

namespace {

constexpr const char* kPopupCameraTag = "PopupCamera";
constexpr float kFontSize = 1.4f;

// Without a clock the time reads 0, so notifications with a positive trigger time stay scheduled.
std::int64_t GameSeconds() {
    const TimeManager* clock = Managers::GameTime();
    return clock ? clock->seconds() : 0;
}

}  // namespace

// ---- presenter

void SimpleNotificationPopup::Awake() {
    // The box is a child object, so hiding it leaves this component running and LateUpdate can
    // show it again.
    engine::GameObject& box = engine::GameObject::Create("NotificationBox", &gameObject());
    // On the popup camera's layer that takes touches, above the screens.
    box.SetLayer(Popup::kEnabledLayer);
    auto& sprite = box.AddComponent<engine::SpriteView>("solid_pattern");
    sprite.SetColor({0.12f, 0.14f, 0.2f, 0.92f});
    auto& button = box.AddComponent<engine::Button>();
    button.onClick.AddListener(*this, [this](engine::Vector2) { OnTap(); });
    engine::GameObject& text = engine::GameObject::Create("Text", &box);
    text.SetLayer(Popup::kEnabledLayer);
    label_ = &text.AddComponent<engine::Label>();
    label_->SetFontSize(kFontSize);
    label_->SetColor({1, 1, 1, 1});
    button_ = &button;
    box_ = box.handle();
    box.SetActive(false);
}

// The pointer is compared after the wait because a tap may have cleared it meanwhile. A tap does
// not shorten the wait: tapped after 1 of 3 seconds, the box vanishes, but this routine ends 2
// seconds later.
engine::Routine SimpleNotificationPopup::Show(GameNotificationPtr notification) {
    current_ = notification;
    co_yield engine::WaitForSeconds(DisplayTime);
    if (current_ == notification) current_.reset();
}

// current_ is cleared before the callback runs, so a second tap cannot run the action again. The
// local copy keeps the notification alive during the call.
void SimpleNotificationPopup::OnTap() {
    if (!current_) return;
    const GameNotificationPtr tapped = current_;
    current_.reset();
    if (tapped->callback) tapped->callback();
}

void SimpleNotificationPopup::LateUpdate() {
    engine::GameObject* box = box_.get();
    if (!box) return;
    box->SetActive(current_ != nullptr);
    if (!current_) return;
    label_->SetText(current_->title + "\n" + current_->message);
    // (screen width - width) / 2 from the left, at the top: the box's centre in world units.
    const engine::GameObject* cameraObject = engine::GameObject::FindWithTag(kPopupCameraTag);
    const engine::Camera* camera = cameraObject ? cameraObject->GetComponent<engine::Camera>() : engine::Camera::main();
    if (!camera) return;
    const float screenW = static_cast<float>(engine::Screen::width());
    const float screenH = static_cast<float>(engine::Screen::height());
    // Pixel y grows upwards here, so the top edge is screenH. On a 1080 x 1920 screen the centre
    // is pixel (540, 1900) and the second point (940, 1940). They are a full width and height
    // apart, not half, so their distance in world units is the box's whole size.
    const engine::Vector3 centre = camera->ScreenToWorldPoint({screenW / 2, screenH - height / 2, 0});
    const engine::Vector3 corner = camera->ScreenToWorldPoint({screenW / 2 + width, screenH - height / 2 + height, 0});
    const engine::Vector2 size{std::fabs(corner.x - centre.x), std::fabs(corner.y - centre.y)};
    box->transform().SetPosition({centre.x, centre.y, 0});
    box->GetComponent<engine::SpriteView>()->SetSize(size);
    button_->SetSize(size);
    label_->SetSize(size);
}

// ---- queue

engine::Handle<GameNotifications>& GameNotifications::Instance_() {
    // A static inside the function is created on first use, so it does not depend on the order in
    // which other files' statics are set up.
    static engine::Handle<GameNotifications> instance;
    return instance;
}

GameNotifications* GameNotifications::instance() {
    GameNotifications* found = Instance_().get();
    if (!found) VyxDebug::Assert(false, "GameNotifications object does not exist");
    return found;
}

// The latest object to wake becomes the instance, and it survives scene changes.
void GameNotifications::Awake() {
    Instance_() = engine::Handle<GameNotifications>(this);
    engine::DontDestroyOnLoad(&gameObject());
}

// Without a presenter the coroutine is not started, so notifications gather in the queue without
// being shown.
void GameNotifications::Start() {
    AbstractNotificationPopup* presenter = gameObject().GetComponent<AbstractNotificationPopup>();
    if (!presenter) {
        VyxDebug::Assert(false, "GameNotifications requires sibling component of type AbstractNotificationPopup ({0})",
                         gameObject().name());
        return;
    }
    popup_ = engine::Handle<AbstractNotificationPopup>(presenter);
    StartCoroutine(Process());
}

void GameNotifications::Send(std::string title, std::string message, std::string iconName, std::string soundName,
                             std::function<void()> callback) {
    GameNotifications* self = instance();
    if (!self) return;
    self->pending_.push_back(std::make_shared<GameNotification>(std::move(title), std::move(message),
                                                                std::move(iconName), std::move(soundName),
                                                                std::move(callback)));
}

// A key appears at most once in the scheduled list: a second call with the same key replaces the
// entry in place, even if the time is the same.
void GameNotifications::Schedule(std::int64_t triggerTime, std::string key, std::string title, std::string message,
                                 std::string iconName, std::string soundName, std::function<void()> callback) {
    GameNotifications* self = instance();
    if (!self) return;
    auto notification = std::make_shared<GameNotification>(std::move(title), std::move(message), std::move(iconName),
                                                           std::move(soundName), std::move(callback));
    notification->key = std::move(key);
    notification->TriggerTime = triggerTime;
    for (GameNotificationPtr& scheduled : self->scheduled_) {
        if (scheduled->key == notification->key) {
            scheduled = notification;
            return;
        }
    }
    // Already fired at that time: nothing more.
    for (const GameNotificationPtr& posted : self->posted_)
        if (posted->key == notification->key && posted->TriggerTime == notification->TriggerTime) return;
    self->scheduled_.push_back(std::move(notification));
}

std::optional<GameNotifications::Configured> GameNotifications::SelectNotification(const std::string& key) const {
    for (const Configured& configured : notifications)
        if (configured.key == key) return configured;
    return std::nullopt;
}

void GameNotifications::TestSend() {
    Send("Test Title 1", "Test message 1 test message 1 test message 1", "", "", {});
    Send("Test Title 2", "Test message 2 test message 2 test message 2", "ProductButton", "victory_loot", {});
}

// The comparison is strict, so a trigger time of 100 fires once the clock reads 101. Entries that
// fall due together are queued in list order, not by time. The posted list keeps the same shared
// object for Schedule's repeat check.
void GameNotifications::Update() {
    const std::int64_t now = GameSeconds();
    for (auto it = scheduled_.begin(); it != scheduled_.end();) {
        if ((*it)->TriggerTime < now) {
            pending_.push_back(*it);
            posted_.push_back(*it);
            it = scheduled_.erase(it);
        } else {
            ++it;
        }
    }
}

// The yield at the top is reached on every turn, including after continue; without it an empty
// queue would loop forever within one frame. A front entry that is not showable holds back those
// behind it. The presenter is fetched anew each turn because it may be gone after a wait.
engine::Routine GameNotifications::Process() {
    while (true) {
        co_yield nullptr;
        AbstractNotificationPopup* presenter = popup_.get();
        if (!presenter || pending_.empty() || !presenter->IsShowable(*pending_.front())) continue;
        GameNotificationPtr next = pending_.front();
        pending_.pop_front();
        engine::Routine shown = presenter->Show(std::move(next));
        co_yield std::move(shown);
    }
}
