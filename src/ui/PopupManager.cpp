/*
 * Decides which popup is on screen and which ones wait. Show, ShowOrQueue, ShowNext and Hide
 * change queue_ and pass a show or hide sequence to RunSequence; the set of visible popups is not
 * stored but read from the container's active children on each call. A hide sequence ends in
 * ShowNextInQueue, and that is what brings up the next waiting popup. Message and Loading build on
 * Load, while Shop goes through hooks installed from outside.
 */
#include "ui/PopupManager.h"

#include <algorithm>

#include "core/Messenger.h"
#include "engine/CrashReports.h"
#include "engine/Templates.h"
#include "ui/Popup.h"

namespace {

constexpr std::string_view kPopupsPrefix = "Prefabs/Popups/";

std::string NameOf(const Popup* popup) {
    return popup ? popup->gameObject().name() : std::string();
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

// Listeners hear the name before the template is looked up, so a load that then fails is reported
// to them as begun. With the name "MessagePopup" and no template name, the path is
// "Prefabs/Popups/MessagePopup".
engine::GameObject* PopupManager::Instantiate(const std::string& name, const std::string& templateName) {
    RaiseBeginLoad(name);
    const std::string path = templateName.empty() ? std::string(kPopupsPrefix) + name : templateName;
    if (!engine::Templates::IsRegistered(path)) {
        SLog::Default::Error(name + " prefab not found");
        return nullptr;
    }
    // Built out of sight, so that the popup first wakes, whole, when it is first shown.
    engine::GameObject* object =
        engine::Templates::Instantiate(path, staging_ ? staging_.get() : container_.get());
    if (!object) return nullptr;
    object->SetName(name);
    // Templates are made on the popup layer.
    object->SetLayerRecursively(Popup::kEnabledLayer);
    return object;
}

// Deactivated before it moves, so that an object arriving active never counts as a visible popup
// of the container.
void PopupManager::Adopt(engine::GameObject& object) {
    object.SetActive(false);
    if (container_ && object.parent() != container_.get()) object.SetParent(container_.get(), false);
}

// A popup counts from its activation until HideSequence deactivates it, so one still playing its
// hide animation is in the list. Objects already marked for destruction are passed over although
// they may still be children.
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

// Also drops handles whose popup no longer exists, whichever popup is asked for; ShowNextInQueue
// passes null to get just that purge.
void PopupManager::RemoveFromQueue(const Popup* popup) {
    queue_.remove_if([popup](const engine::Handle<Popup>& h) { return !h || h.get() == popup; });
}

void PopupManager::SetLastPopupKey() {
    const auto visible = visiblePopups();
    if (!visible.empty()) engine::CrashReports::SetCustomKey("last_popup", NameOf(visible.front()));
}

// Waiting popups A and B are written as "A/B", visible ones as "A,B". Empty lists are written too,
// so that a key does not keep old names.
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

// Without a runner even a Persistent popup goes to the tracked routines, because
// StartPopupCoroutine would log an error and drop the sequence.
void PopupManager::RunSequence(const Popup& popup, engine::Routine sequence) {
    if (popup.Persistent && runner_)
        StartPopupCoroutine(std::move(sequence));
    else
        StartCoroutine(std::move(sequence), false);
}

// A stackable popup opens over whatever is visible. Any other takes the place of the topmost
// visible popup that is not stackable, and opens at once when there is none.
void PopupManager::Show(Popup* popup) {
    if (!popup) return;
    SetLastPopupKey();
    if (popup->Stackable) {
        if (Popup* top = TopVisible()) top->OnLostFocus();
    } else {
        const auto visible = visiblePopups();
        // Searched from the top down; stackable popups lying above the match are passed over and
        // stay on screen.
        const auto below =
            std::find_if(visible.rbegin(), visible.rend(), [](Popup* p) { return !p->Stackable; });
        if (below != visible.rend()) {
            Popup* shown = *below;
            // Taken out first, so that a popup that was already waiting does not stand in the
            // queue twice.
            RemoveFromQueue(popup);
            queue_.push_front(popup);
            // Its hide ends by showing the queue's head.
            if (shown->State == Popup::TState::Hiding) return;
            // It comes back after the new one; being queued, its hide does not destroy it.
            RemoveFromQueue(shown);
            // With A visible and B asked for, the queue becomes B, A. A's hide then shows B, and A
            // returns when B has hidden in its turn.
            queue_.insert(std::next(queue_.begin()), shown);
            RunSequence(*shown, HideSequence(shown));
            return;
        }
    }
    RunSequence(*popup, ShowSequence(popup));
}

// A popup queued again moves instead of being doubled: with A, B waiting, queueing A gives B, A.
// With nothing visible, the head is shown at once.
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

// The empty queue is tested before visibility, so the message goes out even while a stacked popup
// is still on screen.
void PopupManager::ShowNextInQueue() {
    RemoveFromQueue(nullptr);
    if (queue_.empty()) {
        Messenger::Broadcast("POPUP_HIDDEN");
        return;
    }
    if (popupIsOpen()) return;
    // The head is alive, since dead handles were purged above, and with nothing visible Show goes
    // straight to its show sequence.
    Popup* next = queue_.front().get();
    queue_.pop_front();
    Show(next);
}

void PopupManager::Hide(Popup* popup) {
    if (!popup) return;
    engine::CrashReports::SetCustomKey("last_popup", NameOf(popup));
    std::string next;
    // The name reported as next is the lowest other visible popup, else the first other one
    // waiting. It feeds the crash keys only and does not choose what is shown.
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
    // Must come before the hide sequence, which keeps alive a popup it finds in the queue. Show
    // leaves the replaced popup queued for that very reason.
    RemoveFromQueue(popup);
    if (popup->IsDestroying() || popup->gameObject().IsDestroying()) return;
    // A popup that was queued and never shown is thrown away, and that is all.
    if (popup->State == Popup::TState::Hidden && !popup->DontDestroyOnHide) {
        engine::Destroy(&popup->gameObject());
        return;
    }
    // A popup that is already hiding gets here too; HideSequence notices it and returns with a
    // warning.
    RunSequence(*popup, HideSequence(popup));
}

void PopupManager::HideTopPopup() {
    Popup* top = TopVisible();
    if (!top) {
        SLog::Default::Warn("Trying to hide popup when none are visible");
        return;
    }
    // When the popup may not be closed, or touches are off for the layer or for the popup itself,
    // the call does nothing and logs nothing.
    if (top->CanClose && TouchEnabled() && top->IsTouchEnabled()) top->Hide();
}

void PopupManager::HideAllPopups(bool emptyQueue) {
    if (emptyQueue) queue_.clear();
    const auto visible = visiblePopups();
    if (visible.empty()) {
        SLog::Default::Warn("Trying to hide popup when none are visible");
        return;
    }
    // Walks a list taken beforehand, so that changes to the container's children do not disturb
    // the loop. Unless the queue was emptied, waiting popups follow once the hides are done.
    for (Popup* popup : visible) {
        if (popup->CanClose && popup->IsTouchEnabled() && TouchEnabled()) popup->Hide();
    }
}

MessagePopup* PopupManager::Message(const std::string& text, Handler onShow, Handler onHide, float duration,
                                    float verticalOffset, float width, float height) {
    MessagePopup* popup = Load<MessagePopup>(MessagePopupPrefab);
    if (!popup) return nullptr;
    popup->Init(text, verticalOffset, width, height);
    popup->setOnShow(std::move(onShow));
    popup->setOnHide(std::move(onHide));
    popup->Show();
    // The delay counts from here, so the pop-in animation is part of the duration.
    if (duration > 0) StartCoroutine(AutoHidePopup(popup, duration), false);
    return popup;
}

LoadingPopup* PopupManager::Loading(const std::string& text, Handler onShow, Handler onHide, bool stackable,
                                    bool showProgress, float maximum) {
    LoadingPopup* popup = Load<LoadingPopup>(LoadingPopupPrefab);
    if (!popup) return nullptr;
    popup->Init(text, showProgress, maximum);
    popup->setOnShow(std::move(onShow));
    popup->setOnHide(std::move(onHide));
    // Set before the popup is shown, because PopupManager::Show chooses between stacking and
    // replacing by this flag.
    popup->Stackable = stackable;
    popup->Show();
    return popup;
}

namespace {

struct ShopHooks {
    PopupManager::ShopLoader loader;
    std::function<void()> registerTemplate;
};

ShopHooks& Hooks() {
    // Built at first use, so the hooks can be installed even while other static objects are still
    // being initialised.
    static ShopHooks hooks;
    return hooks;
}

}  // namespace

void PopupManager::SetShopLoader(ShopLoader loader, std::function<void()> registerTemplate) {
    Hooks() = {std::move(loader), std::move(registerTemplate)};
}

void PopupManager::RegisterShopTemplate() {
    if (Hooks().registerTemplate) Hooks().registerTemplate();
}

Popup* PopupManager::Shop(const StoreNavigationData& navigation, ShopTab tab, bool fullScreen,
                          std::shared_ptr<const ServiceStoreItemData> scrollTo, bool animateScroll) {
    if (!Hooks().loader) {
        SLog::Default::Error("ShopPopup prefab not found");
        return nullptr;
    }
    Popup* shop = Hooks().loader(*this, navigation, tab, fullScreen, std::move(scrollTo), animateScroll);
    // IsShopOpen tests this handle, so it stays true for a shop that is hidden but not destroyed.
    shop_ = shop;
    return shop;
}

// Holds a handle, not a pointer, since the popup may be closed and destroyed during the wait.
engine::Routine PopupManager::AutoHidePopup(engine::Handle<Popup> popup, float delay) {
    co_yield engine::WaitForSeconds(delay);
    if (popup) popup->Hide();
}

// A routine that finishes within its first step is not recorded. Finished handles are cleared out
// on each addition, which keeps the list from growing with every popup shown.
engine::RoutineHandle PopupManager::StartCoroutine(engine::Routine routine, bool persistent) {
    engine::RoutineHandle handle = engine::Component::StartCoroutine(std::move(routine));
    if (!persistent && handle.IsRunning()) {
        std::erase_if(routines_, [](const engine::RoutineHandle& h) { return !h.IsRunning(); });
        routines_.push_back(handle);
    }
    return handle;
}

engine::RoutineHandle PopupManager::StartPopupCoroutine(engine::Routine routine) {
    if (!runner_) {
        SLog::Default::Error("No popup runner to start a routine on");
        return {};
    }
    return runner_->StartCoroutine(std::move(routine));
}

void PopupManager::StopAllPopupCoroutines() {
    if (runner_) runner_->StopAllCoroutines();
}

// Routines on the persistent runner, and those started here as persistent, are not in the list and
// keep running.
void PopupManager::StopTrackedRoutines() {
    for (const engine::RoutineHandle& routine : routines_) routine.Stop();
    routines_.clear();
}

PopupManager::TrackingEvent& PopupManager::PerformanceTrackingOnBeginLoad() {
    static TrackingEvent event;
    return event;
}

PopupManager::TrackingEvent& PopupManager::PerformanceTrackingOnEndLoad() {
    static TrackingEvent event;
    return event;
}

PopupManager::TrackingEvent& PopupManager::PerformanceTrackingOnClose() {
    static TrackingEvent event;
    return event;
}

void PopupManager::RaiseBeginLoad(const std::string& popupName) {
    PerformanceTrackingOnBeginLoad().Invoke(popupName);
}
