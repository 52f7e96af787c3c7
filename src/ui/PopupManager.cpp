#include "ui/PopupManager.h"

#include <algorithm>

#include "core/Messenger.h"
#include "engine/CrashReports.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/Tween.h"
#include "engine/Vector.h"
#include "ui/ConfirmSyncPopup.h"
#include "ui/NewUpdatePopup.h"
#include "ui/RestartQorvPopup.h"

namespace {

constexpr std::string_view kPopupsPrefix = "Prefabs/Popups/";
constexpr std::string_view kSolidPattern = "solid_pattern";

float Distance2(const engine::Color& a, const engine::Color& b) {
    const float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
    return r * r + g * g + bl * bl + al * al;
}

std::string NameOf(const Popup* popup) {
    return popup ? popup->gameObject().name() : std::string();
}

// Two scale steps in one tween: to `peak` over `first` seconds, then to `end` over `second`.
std::shared_ptr<engine::Tween> ScaleChain(engine::Transform& transform, engine::LifetimeWatch target,
                                          float peak, double first, engine::Ease firstEase, float end,
                                          double second, engine::Ease secondEase) {
    const float start = transform.localScale().x;
    const double total = first + second;
    auto tween = engine::Tween::Create(
        total, [&transform, target, start, peak, end, first, second, total, firstEase, secondEase](double p) {
            if (!target.Alive()) return;
            const double at = p * total;
            float s;
            if (at < first) {
                s = start + (peak - start) * static_cast<float>(engine::ApplyEase(firstEase, at / first));
            } else {
                const double q = second > 0 ? (at - first) / second : 1.0;
                s = peak + (end - peak) * static_cast<float>(engine::ApplyEase(secondEase, std::min(1.0, q)));
            }
            transform.SetLocalScale({s, s, 1});
        });
    tween->SetTarget(target);
    return tween;
}

// Starts the popup's tween on the next frame, unless the popup is gone by then, and waits until
// it has run its course.
engine::Routine PlayFromNextFrame(std::shared_ptr<engine::Tween> tween, engine::LifetimeWatch popup) {
    co_yield nullptr;
    if (!popup.Alive()) co_return;
    tween->Play();
    const double duration = tween->duration();
    co_yield engine::WaitForSeconds(duration);
}

}  // namespace

void PopupManager::Startup() {
    queue_.clear();
    routines_.clear();
    _status = TManagerStatus::Started;
}

void PopupManager::Shutdown() {
    _status = TManagerStatus::Shutdown;
}

void PopupManager::OnEnable() {
    // The templates of the system dialogs, unless a build or a test brought its own.
    MessagePopup::RegisterTemplate();
    NewUpdatePopup::RegisterTemplate();
    RestartQorvPopup::RegisterTemplate();
    ConfirmSyncPopup::RegisterTemplate();
    MakeLayer();
    Messenger::AddListener("SCREEN_NAVIGATING_AWAY", this, &PopupManager::OnScreenNavigatingAway);
    const engine::LifetimeWatch self = Watch();
    sceneLoadedId_ =
        engine::SceneManager::AddSceneLoaded([this, self](engine::Scene&, engine::LoadSceneMode) {
            if (self.Alive()) OnSceneLoaded();
        });
}

void PopupManager::MakeLayer() {
    if (container_) return;
    engine::GameObject& container = engine::GameObject::Create("V2Container");
    engine::DontDestroyOnLoad(&container);
    container_ = container.handle();
    engine::GameObject& dimmer = engine::GameObject::Create("V2Background", &container);
    auto& sprite = dimmer.AddComponent<engine::SpriteView>(std::string(kSolidPattern));
    sprite.SetColor(engine::Color::clear());
    dimmer_ = &sprite;
    dimmer.SetActive(false);
    engine::GameObject& blocker = engine::GameObject::Create("V2Blocker", &container);
    // Full screen, whatever the screen: it swallows every tap behind the top popup.
    auto& swallow = blocker.AddComponent<engine::SpriteView>("");
    swallow.SetSize({100000, 100000});
    swallow.SetRaycastTarget(true);
    swallow.SetColor(engine::Color::clear());
    blocker_ = blocker.handle();
    blocker.SetActive(false);
}

void PopupManager::OnDisable() {
    Messenger::RemoveListener("SCREEN_NAVIGATING_AWAY", this, &PopupManager::OnScreenNavigatingAway);
    if (sceneLoadedId_) engine::SceneManager::RemoveSceneLoaded(sceneLoadedId_);
    sceneLoadedId_ = 0;
    StopDimmerTween();
    if (container_) engine::Destroy(container_.get());
    container_.Reset();
    queue_.clear();
}

engine::GameObject* PopupManager::Instantiate(const std::string& name, const std::string& templateName) {
    RaiseBeginLoad(name);
    const std::string path = templateName.empty() ? std::string(kPopupsPrefix) + name : templateName;
    if (!engine::Templates::IsRegistered(path)) {
        SLog::Default::Error(name + " prefab not found");
        return nullptr;
    }
    engine::GameObject* object = engine::Templates::Instantiate(path, container_.get());
    if (object) object->SetName(name);
    return object;
}

void PopupManager::Adopt(engine::GameObject& object) {
    object.SetActive(false);
    if (container_ && object.parent() != container_.get()) object.SetParent(container_.get(), false);
}

std::vector<Popup*> PopupManager::visiblePopups() const {
    std::vector<Popup*> out;
    if (!container_) return out;
    for (engine::GameObject* child : container_->Children()) {
        if (!child->activeSelf() || child->IsDestroying()) continue;
        if (Popup* popup = child->GetComponent<Popup>()) out.push_back(popup);
    }
    return out;
}

Popup* PopupManager::TopVisible() const {
    const auto visible = visiblePopups();
    return visible.empty() ? nullptr : visible.back();
}

bool PopupManager::IsQueued(const Popup* popup) const {
    return std::any_of(queue_.begin(), queue_.end(),
                       [popup](const engine::Handle<Popup>& h) { return h.get() == popup; });
}

void PopupManager::RemoveFromQueue(const Popup* popup) {
    queue_.remove_if([popup](const engine::Handle<Popup>& h) { return !h || h.get() == popup; });
}

void PopupManager::SetLastPopupKey() {
    const auto visible = visiblePopups();
    if (!visible.empty()) engine::CrashReports::SetCustomKey("last_popup", NameOf(visible.front()));
}

void PopupManager::SetListKeys() {
    std::string queued, visible;
    for (const auto& h : queue_) {
        if (!h) continue;
        if (!queued.empty()) queued += "/";
        queued += NameOf(h.get());
    }
    for (Popup* popup : visiblePopups()) {
        if (!visible.empty()) visible += ",";
        visible += NameOf(popup);
    }
    engine::CrashReports::SetCustomKey("popup_queue", queued);
    engine::CrashReports::SetCustomKey("visible_popups", visible);
}

void PopupManager::Show(Popup* popup) {
    if (!popup) return;
    SetLastPopupKey();
    if (popup->Stackable) {
        if (Popup* top = TopVisible()) top->OnLostFocus();
    } else {
        const auto visible = visiblePopups();
        const auto below =
            std::find_if(visible.rbegin(), visible.rend(), [](Popup* p) { return !p->Stackable; });
        if (below != visible.rend()) {
            Popup* shown = *below;
            RemoveFromQueue(popup);
            queue_.push_front(popup);
            // Its hide ends by showing the queue's head.
            if (shown->State == Popup::TState::Hiding) return;
            // It comes back after the new one; being queued, its hide does not destroy it.
            RemoveFromQueue(shown);
            queue_.insert(std::next(queue_.begin()), shown);
            StartCoroutine(HideSequence(shown), false);
            return;
        }
    }
    StartCoroutine(ShowSequence(popup), false);
}

void PopupManager::ShowOrQueue(Popup* popup) {
    if (!popup) return;
    SetLastPopupKey();
    RemoveFromQueue(popup);
    queue_.push_back(popup);
    ShowNextInQueue();
}

void PopupManager::ShowNext(Popup* popup) {
    if (!popup) return;
    SetLastPopupKey();
    RemoveFromQueue(popup);
    queue_.push_front(popup);
    ShowNextInQueue();
}

void PopupManager::ShowNextInQueue() {
    RemoveFromQueue(nullptr);
    if (queue_.empty()) {
        Messenger::Broadcast("POPUP_HIDDEN");
        return;
    }
    if (popupIsOpen()) return;
    Popup* next = queue_.front().get();
    queue_.pop_front();
    Show(next);
}

void PopupManager::Hide(Popup* popup) {
    if (!popup) return;
    engine::CrashReports::SetCustomKey("last_popup", NameOf(popup));
    std::string next;
    for (Popup* other : visiblePopups()) {
        if (other != popup) {
            next = NameOf(other);
            break;
        }
    }
    if (next.empty()) {
        for (const auto& h : queue_) {
            if (h && h.get() != popup) {
                next = NameOf(h.get());
                break;
            }
        }
    }
    engine::CrashReports::SetCustomKey("next_popup", next);
    engine::CrashReports::SetCustomKey("current_popup", next);
    RemoveFromQueue(popup);
    // A popup that was queued and never shown is thrown away.
    if (popup->State == Popup::TState::Hidden && !popup->DontDestroyOnHide)
        engine::Destroy(&popup->gameObject());
    StartCoroutine(HideSequence(popup), false);
}

void PopupManager::HideTopPopup() {
    Popup* top = TopVisible();
    if (!top) {
        SLog::Default::Warn("Trying to hide popup when none are visible");
        return;
    }
    if (top->CanClose && touchEnabled_ && top->IsTouchEnabled()) top->Hide();
}

void PopupManager::HideAllPopups(bool emptyQueue) {
    if (emptyQueue) queue_.clear();
    const auto visible = visiblePopups();
    if (visible.empty()) {
        SLog::Default::Warn("Trying to hide popup when none are visible");
        return;
    }
    for (Popup* popup : visible) {
        if (popup->CanClose && popup->IsTouchEnabled() && touchEnabled_) popup->Hide();
    }
}

engine::Routine PopupManager::ShowSequence(engine::Handle<Popup> handle) {
    Popup* popup = handle.get();
    if (!popup) co_return;
    if (popup->State == Popup::TState::Visible || popup->State == Popup::TState::Showing) {
        SLog::Default::Warn("Trying to show popup that's already visible");
        co_return;
    }
    engine::CrashReports::SetCustomKey("next_popup", NameOf(popup));
    RaiseBeginLoad(NameOf(popup));
    const Popup* top = TopVisible();
    const float z = top ? top->transform().localPosition().z - 1.0f : 0.0f;
    popup->transform().SetLocalPosition({0, 0, z});
    popup->gameObject().SetAsLastSibling();
    popup->gameObject().SetActive(true);
    popup->OnShow();
    if (!handle) co_return;
    StartCoroutine(ShowBackground(), false);
    if (!handle) co_return;

    std::shared_ptr<engine::Tween> tween;
    if (popup->PopAnimation == Popup::TPopAnimation::PopSettle) {
        popup->transform().SetLocalScale({0.5f, 0.5f, 1});
        tween = ScaleChain(popup->transform(), popup->Watch(), 1.1f, 0.1, engine::Ease::InQuad, 1.0f, 0.075,
                           engine::Ease::OutQuad);
    } else if (popup->PopAnimation == Popup::TPopAnimation::Custom) {
        tween = popup->PopInAnimation();
    }
    if (tween) {
        co_yield PlayFromNextFrame(tween, popup->Watch());
        if (!handle) co_return;
    }
    handle->OnAfterShow();
    if (!handle) co_return;
    engine::CrashReports::SetCustomKey("current_popup", NameOf(handle.get()));
    SetListKeys();
}

engine::Routine PopupManager::HideSequence(engine::Handle<Popup> handle) {
    Popup* popup = handle.get();
    if (!popup) co_return;
    if (popup->State == Popup::TState::Hidden || popup->State == Popup::TState::Hiding) {
        SLog::Default::Warn("Trying to hide popup that's already hidden");
        co_return;
    }
    popup->OnBeforeHide();
    if (!handle) co_return;

    std::shared_ptr<engine::Tween> tween;
    if (popup->PopAnimation == Popup::TPopAnimation::PopSettle) {
        tween = ScaleChain(popup->transform(), popup->Watch(), 1.1f, 0.075, engine::Ease::OutQuad, 0.5f, 0.1,
                           engine::Ease::InQuad);
    } else if (popup->PopAnimation == Popup::TPopAnimation::Custom) {
        tween = popup->PopOutAnimation();
    }
    if (tween) {
        co_yield PlayFromNextFrame(tween, popup->Watch());
        if (!handle) co_return;
    }
    popup = handle.get();
    popup->gameObject().SetAsFirstSibling();
    popup->gameObject().SetActive(false);
    popup->OnHide();
    if (handle && !handle->DontDestroyOnHide && !IsQueued(handle.get()))
        engine::Destroy(&handle->gameObject());
    StartCoroutine(ShowBackground(), false);
    if (Popup* top = TopVisible()) top->OnRegainFocus();
    ShowNextInQueue();
    SetListKeys();
}

MessagePopup* PopupManager::Message(const std::string& text, Handler onShow, Handler onHide, float duration,
                                    float verticalOffset, float width, float height) {
    MessagePopup* popup = Load<MessagePopup>(MessagePopupPrefab);
    if (!popup) return nullptr;
    popup->Init(text, verticalOffset, width, height);
    popup->setOnShow(std::move(onShow));
    popup->setOnHide(std::move(onHide));
    popup->Show();
    if (duration > 0) StartCoroutine(AutoHidePopup(popup, duration), false);
    return popup;
}

engine::Routine PopupManager::AutoHidePopup(engine::Handle<Popup> popup, float delay) {
    co_yield engine::WaitForSeconds(delay);
    if (popup) popup->Hide();
}

engine::RoutineHandle PopupManager::StartCoroutine(engine::Routine routine, bool persistent) {
    engine::RoutineHandle handle = engine::Component::StartCoroutine(std::move(routine));
    if (!persistent && handle.IsRunning()) {
        std::erase_if(routines_, [](const engine::RoutineHandle& h) { return !h.IsRunning(); });
        routines_.push_back(handle);
    }
    return handle;
}

void PopupManager::StopTrackedRoutines() {
    for (const engine::RoutineHandle& routine : routines_) routine.Stop();
    routines_.clear();
}

void PopupManager::OnScreenNavigatingAway() {
    StopTrackedRoutines();
    queue_.remove_if([](const engine::Handle<Popup>& h) { return !h || !h->Persistent; });
    if (!container_) return;
    for (engine::GameObject* child : container_->Children()) {
        Popup* popup = child->GetComponent<Popup>();
        if (!popup || popup->Persistent) continue;
        child->SetParent(nullptr, false);
        engine::Destroy(child);
    }
    HideDimmerNow();
}

void PopupManager::OnSceneLoaded() {
    HideDimmerNow();
    touchEnabled_ = true;
}

void PopupManager::HideDimmerNow() {
    StopDimmerTween();
    if (dimmer_) dimmer_->gameObject().SetActive(false);
    if (blocker_) blocker_->SetActive(false);
}

void PopupManager::StopDimmerTween() {
    if (dimmerTween_) dimmerTween_->Destroy();
    dimmerTween_.reset();
}

void PopupManager::SetDimmerPattern(const std::string& pattern) {
    if (dimmer_) dimmer_->SetSpriteName(pattern);
}

std::shared_ptr<engine::Tween> PopupManager::FadeDimmer(engine::Color to) {
    StopDimmerTween();
    if (!dimmer_) return nullptr;
    const engine::Color from = dimmer_->color();
    engine::Handle<engine::SpriteView> dimmer = dimmer_;
    dimmerTween_ = engine::Tween::Create(0.1, [dimmer, from, to](double p) {
        if (!dimmer) return;
        const float t = static_cast<float>(p);
        dimmer->SetColor({from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                          from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t});
    });
    dimmerTween_->SetTarget(dimmer_->Watch());
    return dimmerTween_;
}

engine::Routine PopupManager::ShowBackground() {
    if (!dimmer_ || !blocker_) co_return;
    const auto visible = visiblePopups();
    if (visible.empty()) {
        // The next popup follows at once: the dimmer stays as it is.
        if (!queue_.empty()) co_return;
        co_yield HideBackground();
        co_return;
    }
    Popup* top = visible.back();
    const float z = top->transform().localPosition().z + 0.02f;
    for (engine::GameObject* layer : {&dimmer_->gameObject(), blocker_.get()}) {
        layer->transform().SetLocalPosition({0, 0, z});
        // Just before the top popup in the container's order, so that taps reach the popup first.
        const int topIndex = top->gameObject().GetSiblingIndex();
        layer->SetSiblingIndex(layer->GetSiblingIndex() < topIndex ? topIndex - 1 : topIndex);
    }
    blocker_->SetActive(true);

    const std::string wanted =
        top->BackgroundPattern.empty() ? std::string(kSolidPattern) : top->BackgroundPattern;
    const bool patternChanges = wanted != dimmer_->spriteName();
    const bool tweening = dimmerTween_ && dimmerTween_->state() == engine::TweenState::Running;
    const bool colourChanges = !(dimmer_->gameObject().activeSelf() && !tweening &&
                                 Distance2(dimmer_->color(), top->Background) < 1e-10f);
    if (!patternChanges && !colourChanges) co_return;

    Popup* wanting = nullptr;
    for (auto it = visible.rbegin(); it != visible.rend(); ++it) {
        if (Popup::WantsDimmer((*it)->Background)) {
            wanting = *it;
            break;
        }
    }
    if (!wanting) {
        StopDimmerTween();
        SetDimmerPattern(wanted);
        dimmer_->SetColor(top->Background);
        dimmer_->gameObject().SetActive(true);
        co_return;
    }
    bool deferred = false;
    if (dimmer_->gameObject().activeSelf()) {
        StopDimmerTween();
        if (patternChanges && dimmer_->spriteName() == kSolidPattern) {
            SetDimmerPattern(wanted);
        } else if (patternChanges) {
            deferred = true;
        }
    } else {
        SetDimmerPattern(wanted);
        dimmer_->SetColor(engine::Color::clear());
        dimmer_->gameObject().SetActive(true);
    }
    const std::shared_ptr<engine::Tween> fade = FadeDimmer(wanting->Background);
    if (fade) fade->Play();
    co_yield engine::WaitForSeconds(0.1);
    if (deferred) SetDimmerPattern(wanted);
}

engine::Routine PopupManager::HideBackground() {
    if (!dimmer_ || !blocker_) co_return;
    if (!dimmer_->gameObject().activeSelf()) {
        blocker_->SetActive(false);
        co_return;
    }
    const std::shared_ptr<engine::Tween> fade = FadeDimmer(engine::Color::clear());
    if (fade) {
        engine::Handle<engine::SpriteView> dimmer = dimmer_;
        engine::Handle<engine::GameObject> blocker = blocker_;
        fade->OnComplete([dimmer, blocker] {
            if (dimmer) dimmer->gameObject().SetActive(false);
            if (blocker) blocker->SetActive(false);
        });
        fade->Play();
    }
    co_yield engine::WaitForSeconds(0.1);
}

std::vector<std::function<void(const std::string&)>>& PopupManager::PerformanceTrackingOnBeginLoad() {
    static std::vector<std::function<void(const std::string&)>> listeners;
    return listeners;
}

void PopupManager::RaiseBeginLoad(const std::string& popupName) {
    for (const auto& listener : PerformanceTrackingOnBeginLoad()) listener(popupName);
}
