/*
 * Connects the game to the portal's web page through one persistent component, created on first
 * use. Outgoing calls pass a readiness check and are then handed to the page by function name.
 * Answers come back later as named messages to OnPageMessage, which updates the cached state,
 * parses any JSON and fires the matching event. Off the web player, or with no page set, the
 * component becomes Unavailable as soon as it awakes, and guarded calls log an error.
 */
#include "platform/QorvaneWeb.h"

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Log.h"

namespace platform {
namespace {

// Returned by reference so that reading and setting share one slot. The pointer is not owned:
// whoever sets a page must clear it before the page is destroyed.
QorvanePage*& PageSlot() {
    static QorvanePage* page = nullptr;
    return page;
}

engine::Handle<QorvaneWeb>& Single() {
    static engine::Handle<QorvaneWeb> instance;
    return instance;
}

// The page of the web player; elsewhere none, and the fixed defaults answer.
QorvanePage* Page() {
    return engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer ? PageSlot() : nullptr;
}

// Texts a and b give ["a","b"], and an empty list gives [].
std::string JsonTexts(const std::vector<std::string>& texts) {
    return nlohmann::json(texts).dump();
}

// The page's JSON array; none (logged) when it is not one.
std::optional<nlohmann::json> ReadArray(const std::string& operation, const std::string& text) {
    // The last argument turns exceptions off, so malformed text yields a discarded value. An
    // object such as {"id":1} parses but is refused as well, while [] is accepted as an empty
    // list.
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_array()) {
        engine::Log::Error("QorvaneWeb: " + operation + " answer is not a JSON array");
        return std::nullopt;
    }
    return parsed;
}

// A key that is missing, null or of the wrong type gives the fallback, so one bad field does not
// lose the entry. A price sent as the text "50" reads as 0, and a tags array holding a number
// reads as no tags.
template <class T>
T Member(const nlohmann::json& object, const char* key, T fallback = T{}) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return fallback;
    try {
        return found->get<T>();
    } catch (const nlohmann::json::exception&) {
        return fallback;
    }
}

}  // namespace

QorvanePage* QorvanePage::Current() {
    return PageSlot();
}

void QorvanePage::SetCurrent(QorvanePage* page) {
    PageSlot() = page;
}

void QorvaneWeb::Awake() {
    // A second component removes its own game object and returns before it touches the shared
    // handle or the page.
    if (Single() && Single().get() != this) {
        engine::Log::Warning(
            "Removing a duplicate QorvaneWeb object: only one QorvaneWeb may be active at a time");
        engine::Destroy(&gameObject());
        return;
    }
    // Set before the page is called: a page that answers at once enters OnPageMessage, where
    // Ensure would otherwise create another object.
    Single() = engine::Handle<QorvaneWeb>(this);
    engine::DontDestroyOnLoad(&gameObject());
    if (QorvanePage* page = Page()) {
        page->Call("initQorvaneAPI", {gameObject().name()});
    } else {
        // Without a page no initialisation answer will come, so the status is settled here.
        _status = ApiStatus::Unavailable;
    }
}

void QorvaneWeb::OnDestroy() {
    // A duplicate being destroyed must not clear the handle of the component that stays.
    if (Single().get() == this) Single().Reset();
}

QorvaneWeb& QorvaneWeb::Ensure() {
    // Awake fills the handle while the component is being added, and the dereference below depends
    // on that.
    if (!Single()) engine::GameObject::Create(kObjectName).AddComponent<QorvaneWeb>();
    return *Single();
}

std::string QorvaneWeb::NotReadyMessage() {
    return "Do not call any methods on QorvaneWeb until the Qorvane web API has finished loading";
}

// Passing also means the instance exists, so the accessors can dereference Single() straight after
// it.
bool QorvaneWeb::Guard() {
    if (Ensure()._status == ApiStatus::Ready) return true;
    engine::Log::Error(NotReadyMessage());
    return false;
}

// True means the bridge was ready, not that the page did what was asked; results arrive later
// through OnPageMessage.
bool QorvaneWeb::Request(const std::string& function, const std::vector<std::string>& args) {
    if (!Guard()) return false;
    if (QorvanePage* page = Page()) page->Call(function, args);
    return true;
}

// Logs nothing, unlike Guard, so it can be asked before the API has loaded.
QorvaneWeb::ApiStatus QorvaneWeb::Status() {
    return Ensure()._status;
}

bool QorvaneWeb::IsReady() {
    return Status() == ApiStatus::Ready;
}

std::optional<bool> QorvaneWeb::IsGuest() {
    if (!Guard()) return std::nullopt;
    QorvanePage* page = Page();
    // Asked of the page each time, while the name, id and token are copies taken at the last
    // login. Without a page the user counts as a guest.
    return page ? page->IsGuest() : true;
}

std::optional<std::string> QorvaneWeb::Username() {
    if (!Guard()) return std::nullopt;
    return Single()->_username;
}

std::optional<int> QorvaneWeb::UserId() {
    if (!Guard()) return std::nullopt;
    return Single()->_userId;
}

std::optional<std::string> QorvaneWeb::GameAuthToken() {
    if (!Guard()) return std::nullopt;
    return Single()->_gameAuthToken;
}

std::optional<bool> QorvaneWeb::AdsAvailable() {
    if (!Guard()) return std::nullopt;
    return Single()->_adsAvailable;
}

std::optional<bool> QorvaneWeb::IsAdOpen() {
    if (!Guard()) return std::nullopt;
    return Single()->_adIsOpen;
}

// Runs the listener once: inside this call when already ready, otherwise when initialisation
// succeeds. While the API is unavailable it stays queued.
void QorvaneWeb::BecameReady(std::function<void()> listener) {
    if (!listener) return;
    QorvaneWeb& web = Ensure();
    if (web._status == ApiStatus::Ready) {
        listener();
        return;
    }
    web._onBecameReady.push_back(std::move(listener));
}

// The event accessors skip the readiness check, so listeners can be added before the page has
// loaded.
engine::UiEvent<>& QorvaneWeb::LoggedIn() { return Ensure()._onLoggedIn; }
engine::UiEvent<const std::vector<std::string>&>& QorvaneWeb::PurchaseSucceeded() { return Ensure()._onPurchaseSucceeded; }
engine::UiEvent<const std::vector<std::string>&>& QorvaneWeb::PurchaseFailed() { return Ensure()._onPurchaseFailed; }
engine::UiEvent<const std::vector<QorvaneStoreItem>&>& QorvaneWeb::StoreItemsReceived() { return Ensure()._onItemsReceived; }
engine::UiEvent<const std::vector<QorvaneUserItem>&>& QorvaneWeb::UserItemsReceived() { return Ensure()._onUserItemsReceived; }
engine::UiEvent<bool>& QorvaneWeb::AdAvailabilityChanged() { return Ensure()._onAdAvailabilityChanged; }
engine::UiEvent<>& QorvaneWeb::AdOpened() { return Ensure()._onAdOpened; }
engine::UiEvent<bool>& QorvaneWeb::AdClosed() { return Ensure()._onAdClosed; }

bool QorvaneWeb::PrivateMessage(const std::string& message) { return Request("privateMessage", {message}); }
bool QorvaneWeb::ResizeGame(int width, int height) {
    return Request("resizeGame", {std::to_string(width), std::to_string(height)});
}
bool QorvaneWeb::ShowRegistrationBox() { return Request("showRegistrationBox", {}); }
bool QorvaneWeb::ShowPlinkPurchaseDialog(int type) { return Request("showPlinkPurchaseDialog", {std::to_string(type)}); }
bool QorvaneWeb::PurchaseItems(const std::vector<std::string>& items) {
    // The whole list travels as one JSON argument: the single item gem is sent as ["gem"].
    return Request("purchaseItems", {JsonTexts(items)});
}
bool QorvaneWeb::RequestItemList(const std::optional<std::vector<std::string>>& tags) {
    // No tags means no argument at all, whereas an empty list is sent as [].
    return Request("requestItemList", tags ? std::vector<std::string>{JsonTexts(*tags)} : std::vector<std::string>{});
}
bool QorvaneWeb::RequestUserItemList(const std::optional<std::string>& username) {
    return Request("requestUserItemList", username ? std::vector<std::string>{*username} : std::vector<std::string>{});
}
bool QorvaneWeb::InitializeIncentivizedAds() { return Request("initializeIncentivizedAds", {}); }
bool QorvaneWeb::ShowIncentivizedAd() { return Request("showIncentivizedAd", {}); }
bool QorvaneWeb::SubmitStats(const std::string& statisticName, int value) {
    return Request("submitStats", {statisticName, std::to_string(value)});
}

void QorvaneWeb::OnPageMessage(const std::string& operation, const std::string& argument) {
    QorvaneWeb& web = Ensure();
    if (operation == "OnInitSucceeded") {
        // Set before the listeners run, because their requests have to pass Guard; the store asks
        // for its lists from such a listener.
        web._status = ApiStatus::Ready;
        // Moved out first, so a repeated success message does not run the same listeners again.
        std::vector<std::function<void()>> listeners = std::move(web._onBecameReady);
        web._onBecameReady.clear();
        for (auto& listener : listeners) listener();
    } else if (operation == "OnInitFailed") {
        web._status = ApiStatus::Unavailable;
    } else if (operation == "OnLogin") {
        QorvanePage* page = Page();
        // The message itself brings no identity, so it is read from the page. All three values are
        // stored before the event, and its listeners see the new user.
        web._userId = page ? page->GetUserId() : 0;
        web._username = page ? page->GetUsername().value_or("") : "";
        web._gameAuthToken = page ? page->GetGameAuthToken().value_or("") : "";
        web._onLoggedIn.Invoke();
    } else if (operation == "OnPurchaseItemsSucceeded" || operation == "OnPurchaseItemsFailed") {
        const auto codes = ReadArray(operation, argument);
        // Malformed JSON ends here with the logged error, and neither purchase event fires.
        if (!codes) return;
        std::vector<std::string> texts;
        // Codes that are not texts are dropped: ["gem",5] delivers only gem.
        for (const auto& code : *codes)
            if (code.is_string()) texts.push_back(code.get<std::string>());
        if (operation == "OnPurchaseItemsSucceeded") {
            web._onPurchaseSucceeded.Invoke(texts);
        } else {
            web._onPurchaseFailed.Invoke(texts);
        }
    } else if (operation == "OnItemList") {
        const auto entries = ReadArray(operation, argument);
        if (!entries) return;
        std::vector<QorvaneStoreItem> items;
        for (const auto& entry : *entries) {
            if (!entry.is_object()) continue;
            // The values are given by position and must follow the field order of
            // QorvaneStoreItem. An entry with only id 4 and identifier gem is kept, with price 0
            // and empty texts.
            items.push_back({Member<int>(entry, "id"), Member<std::string>(entry, "identifier"),
                             Member<std::string>(entry, "name"), Member<std::string>(entry, "description"),
                             Member<int>(entry, "price"), Member<std::vector<std::string>>(entry, "tags"),
                             Member<std::string>(entry, "image_url")});
        }
        web._onItemsReceived.Invoke(items);
    } else if (operation == "OnUserItems") {
        const auto entries = ReadArray(operation, argument);
        if (!entries) return;
        std::vector<QorvaneUserItem> items;
        for (const auto& entry : *entries) {
            if (!entry.is_object()) continue;
            // By position again, in the field order of QorvaneUserItem. An entry without an
            // identifier is still delivered, and the store skips it.
            items.push_back({Member<int>(entry, "id"), Member<std::string>(entry, "identifier"),
                             Member<std::string>(entry, "data"), Member<int>(entry, "remaining_uses")});
        }
        web._onUserItemsReceived.Invoke(items);
    } else if (operation == "OnAdsAvailable") {
        // Three spellings count as true; other text, such as "TRUE" or "yes", counts as false.
        web._adsAvailable = argument == "true" || argument == "True" || argument == "1";
        web._onAdAvailabilityChanged.Invoke(web._adsAvailable);
    } else if (operation == "OnAdOpened") {
        web._adIsOpen = true;
        web._onAdOpened.Invoke();
    } else if (operation == "OnAdClosed") {
        // Cleared before the event, so a listener that asks IsAdOpen already gets false.
        web._adIsOpen = false;
        web._onAdClosed.Invoke(argument == "true" || argument == "True" || argument == "1");
    } else {
        // An unknown name is logged and changes no state.
        engine::Log::Warning("QorvaneWeb: no operation " + operation);
    }
}

}  // namespace platform
