#include "ui/PopupManager.h"

#include <algorithm>

#include "core/Messenger.h"
#include "engine/CrashReports.h"
#include "engine/Templates.h"
#include "engine/Tween.h"
#include "engine/Vector.h"
#include "ui/ConfirmSyncPopup.h"
#include "ui/NewUpdatePopup.h"
#include "ui/RestartQorvPopup.h"

namespace {

constexpr std::string_view kPopupsPrefix = "Prefabs/Popups/";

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
    if (!container_) {
        engine::GameObject& container = engine::GameObject::Create("V2Container");
        engine::DontDestroyOnLoad(&container);
        container_ = container.handle();
    }
    Messenger::AddListener("SCREEN_NAVIGATING_AWAY", this, &PopupManager::OnScreenNavigatingAway);
}

void PopupManager::OnDisable() {
    Messenger::RemoveListener("SCREEN_NAVIGATING_AWAY", this, &PopupManager::OnScreenNavigatingAway);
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

    std::shared_ptr<engine::Tween> tween;
    if (popup->PopAnimation == Popup::TPopAnimation::PopSettle) {
        popup->transform().SetLocalScale({0.5f, 0.5f, 1});
        tween = ScaleChain(popup->transform(), popup->Watch(), 1.1f, 0.1, engine::Ease::InQuad, 1.0f, 0.075,
                           engine::Ease::OutQuad);
    } else if (popup->PopAnimation == Popup::TPopAnimation::Custom) {
        tween = popup->PopInAnimation();
    }
    if (tween) {
        co_yield nullptr;
        if (!handle) co_return;
        tween->Play();
        const double duration = tween->duration();
        co_yield engine::WaitForSeconds(duration);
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
        co_yield nullptr;
        if (!handle) co_return;
        tween->Play();
        const double duration = tween->duration();
        co_yield engine::WaitForSeconds(duration);
        if (!handle) co_return;
    }
    popup = handle.get();
    popup->gameObject().SetAsFirstSibling();
    popup->gameObject().SetActive(false);
    popup->OnHide();
    if (handle && !handle->DontDestroyOnHide && !IsQueued(handle.get()))
        engine::Destroy(&handle->gameObject());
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
        if (popup && popup->Persistent) continue;
        child->SetParent(nullptr, false);
        engine::Destroy(child);
    }
}

std::vector<std::function<void(const std::string&)>>& PopupManager::PerformanceTrackingOnBeginLoad() {
    static std::vector<std::function<void(const std::string&)>> listeners;
    return listeners;
}

void PopupManager::RaiseBeginLoad(const std::string& popupName) {
    for (const auto& listener : PerformanceTrackingOnBeginLoad()) listener(popupName);
}
