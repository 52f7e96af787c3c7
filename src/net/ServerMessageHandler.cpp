/*
 * Sends a named game request as a signed form post and hands the JSON reply to the managers, then
 * to the caller's handler. Send is a coroutine: it stamps and signs the arguments, has
 * FormatMessage build the URL and CreateForm the body, then yields until the request is done or
 * the timeout passes. Failures are logged or broadcast by kind and end the routine before a reply
 * is parsed. The timeout, the request observer, the popup hook and the current node type are
 * shared static state, and a reply's node type header changes what later requests send.
 */
#include "net/ServerMessageHandler.h"

#include <openssl/evp.h>

#include <algorithm>

#include "core/AbstractManagers.h"
#include "core/AccountPrefs.h"
#include "core/AppInfo.h"
#include "core/ErrorReporting.h"
#include "core/InterfaceSlots.h"
#include "core/Messenger.h"
#include "core/VyxDebug.h"
#include "engine/CrashReports.h"
#include "engine/HttpRequest.h"
#include "engine/Log.h"
#include "engine/PlayerPrefsBatch.h"
#include "engine/Time.h"
#include "net/CredentialFields.h"
#include "net/ReplyCheck.h"
#include "net/RequestTimeout.h"
#include "net/TimeManager.h"
#include "platform/GameServices.h"

using VyxCore::ErrorReporting;
using VyxCore::Data::JSONObject;

std::optional<std::string> ServerMessageHandler::currentNodeType;

namespace {

HookSlot<void(const std::string&, float, float, float, float)> popupHook(
    "ServerMessageHandler::SetMessagePopup");

// A function-local static is initialised at its first use, so the setting can be read or written
// during static initialisation elsewhere.
double& TimeoutSetting() {
    static double seconds = RequestTimeout::kDefaultSeconds;
    return seconds;
}

ServerMessageHandler::RequestObserver& Observer() {
    static ServerMessageHandler::RequestObserver observer;
    return observer;
}

// Without a clock the time is 0, and Send signs and sends that 0.
std::int64_t GameSeconds() {
    TimeManager* clock = VyxCore::AbstractManagers::GameTime();
    return clock ? clock->seconds() : 0;
}

}  // namespace

MessageArgs::MessageArgs(std::initializer_list<Entry> entries) {
    // Going through Set keeps names unique: {a=1, b=2, a=3} ends as a=3, b=2, with the later value
    // in the earlier place.
    for (const Entry& entry : entries) Set(entry.first, entry.second);
}

void MessageArgs::Set(std::string name, std::string value) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == name; });
    if (it != entries_.end()) {
        it->second = std::move(value);
    } else {
        entries_.emplace_back(std::move(name), std::move(value));
    }
}

bool MessageArgs::Has(std::string_view name) const {
    return Get(name).has_value();
}

// Returns a copy, so the result stays valid after a later Set. An argument with an empty value is
// still found; only a missing name gives nullopt.
std::optional<std::string> MessageArgs::Get(std::string_view name) const {
    for (const Entry& entry : entries_) {
        if (entry.first == name) return entry.second;
    }
    return std::nullopt;
}

void ServerMessageHandler::SetRequestObserver(RequestObserver observer) {
    Observer() = std::move(observer);
}

void RequestTimeout::Set(double seconds) {
    // The comparison is false for NaN too, so NaN also becomes 0, meaning no limit.
    TimeoutSetting() = seconds > 0 ? seconds : 0;
}

double RequestTimeout::Seconds() {
    return TimeoutSetting();
}

void ServerMessageHandler::SetMessagePopup(MessagePopup popup) {
    popupHook.Set(std::move(popup));
}

int ServerMessageHandler::AddCommonFormFields(engine::LifetimeWatch owner, FormFieldsHandler handler) {
    // Ids come from a rising counter, not from the position in the list, so removing one
    // subscription leaves the other ids valid.
    const int id = nextSubscriptionId_++;
    commonFormFields_.push_back({id, std::move(owner), std::move(handler)});
    return id;
}

void ServerMessageHandler::RemoveCommonFormFields(int id) {
    std::erase_if(commonFormFields_, [id](const Subscription& s) { return s.id == id; });
}

engine::RoutineHandle ServerMessageHandler::SendMessage(std::string apiName, std::optional<MessageArgs> args,
                                                        bool broadcastError) {
    // No reply handler is passed, so a good reply reaches only the managers. Absent args become an
    // empty list.
    return CoroutineUtil::StartInBackground(
        Send(std::move(apiName), std::move(args).value_or(MessageArgs{}), {}, broadcastError));
}

bool ServerMessageHandler::IsCredentialField(std::string_view name) {
    return credentials::IsCredentialField(name);
}

std::string ServerMessageHandler::GenerateHash(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // MD5 fills 16 bytes of the buffer, which gives 32 hex digits. A failure gives an empty
    // string, which callers must tell from a hash themselves.
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr) != 1) {
        SLog::Network::Error("MD5 digest failed");
        return {};
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first, then low: byte 0xA3 becomes "a3".
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 0x0F];
    }
    return hex;
}

std::string ServerMessageHandler::FormatMessage(std::string_view message, bool includeCredentials) {
    const std::string base = AppInfo::MeridaneServerUrl();
    VyxDebug::Assert(!base.empty(), "Server url is undefined");
    // Query values are encoded so that a name cannot add parameters; digits pass unchanged.
    const std::string name = engine::HttpForm::UrlEncode(message);
    if (!includeCredentials) return logtext::Format(SERVER_URL_NO_CREDENTIALS, base, name);
    return logtext::Format(SERVER_URL, base, name, engine::HttpForm::UrlEncode(AccountPrefs::UserID()));
}

std::string ServerMessageHandler::UnityVersion(std::string_view engineVersion) {
    std::string text(engineVersion);
    std::replace(text.begin(), text.end(), '.', '_');
    // Cuts at the last 'b' or 'f', dropping the build suffix: "1.2.3f4" becomes "1_2_3f4", then
    // "Unity1_2_3". Text with neither letter is kept whole.
    const std::size_t cut = text.find_last_of("bf");
    if (cut != std::string::npos) text.resize(cut);
    return "Unity" + text;
}

engine::HttpForm ServerMessageHandler::CreateForm(const MessageArgs& args, bool includeCredentials) {
    engine::HttpForm form;
    if (includeCredentials && AccountPrefs::HasCredentials())
        form.AddField("password", AccountPrefs::Password());
    if (AppInfo::TargetServer() == GameServer::Development)
        form.AddField("dev_password", AppInfo::DevPassword());
    const platform::GameServices& services = platform::GameServices::Current();
    if (services.HasLocalUser()) {
        const platform::GameServicesUser& user = services.localUser();
        // A local user whose id is empty or "0" counts as having no id, and neither field is sent.
        if (!user.id.empty() && user.id != "0") {
            form.AddField("gc_id", user.id);
            form.AddField("gc_name", user.userName);
        }
    }
    form.AddField("unity", UnityVersion());
    // Only reads the pending errors; Send takes them off the queue after the form is built.
    if (ErrorReporting::HasErrors()) form.AddField("client_errors", ErrorReporting::JSONString());
    // A handler may subscribe another while it runs; walk by index over what exists now.
    const std::size_t count = commonFormFields_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Subscription& subscription = commonFormFields_[i];
        if (subscription.owner.Alive() && subscription.handler) {
            // Copied because a handler that subscribes another can make the vector reallocate,
            // which would destroy the function while it runs. For the same reason the subscription
            // reference must not be used after the call.
            FormFieldsHandler handler = subscription.handler;
            handler(form);
        }
    }
    for (const auto& [name, value] : args.Entries()) form.AddField(name, value);
    if (AppInfo::DevMode()) {
        std::string shown;
        for (const auto& [name, value] : form.Fields()) {
            if (!shown.empty()) shown += '&';
            shown += engine::HttpForm::UrlEncode(name) + "=";
            // A credential field shows as its name and "=" with no value, so the log tells that it
            // was sent but not what it held.
            if (!IsCredentialField(name)) shown += engine::HttpForm::UrlEncode(value);
        }
        engine::Log::Info("request params: " + shown);
    }
    return form;
}

void ServerMessageHandler::ReportRefusal(bool result, const std::string& message) {
    if (result) return;
    engine::Log::Warning("Server response message: " + message);
    if (!message.empty() && popupHook.Get()) popupHook.Get()(message, 4.0f, 0.0f, 600.0f, 208.0f);
}

void ServerMessageHandler::SetCrashReportKeys(const std::string& url, const std::string& params) {
    // The same limits the analytics manager applies to custom keys.
    const auto set = [](const std::string& key, std::string value) {
        if (value.empty()) value = " ";
        engine::CrashReports::SetCustomKey(key, value.substr(0, 1024));
    };
    // "host?a=1&b=2" is split into "host" and "a=1,b=2". Without a '?' the position is npos, so
    // the whole URL is kept and the args key is not touched.
    const std::size_t query = url.find('?');
    set("last_web_request_url", url.substr(0, query));
    if (query != std::string::npos) {
        std::string args = url.substr(query + 1);
        std::replace(args.begin(), args.end(), '&', ',');
        set("last_web_request_url_args", args);
    }
    set("last_web_request_params", params);
}

// The parameters are taken by value because the coroutine outlives the call that starts it;
// references could dangle after the first yield.
engine::Routine ServerMessageHandler::Send(std::string messageName, MessageArgs args, ReplyHandler onReply,
                                           bool broadcastError) {
    std::string params;
    for (const auto& [name, value] : args.Entries()) {
        // Built before the time and signatures are added, so the crash report shows just the
        // caller's arguments, with credential values blanked.
        params += name + "=" + (IsCredentialField(name) ? std::string() : value) + ", ";
    }

    std::string clientTime;
    // A time given by the caller is kept and signed as it stands. Otherwise the one made here must
    // go into the arguments, since both signatures cover it.
    if (auto preset = args.Get("client_time")) {
        clientTime = *preset;
    } else {
        clientTime = std::to_string(GameSeconds());
        args.Set("client_time", clientTime);
    }
    const std::string userId = AccountPrefs::UserID();
    args.Set("msgsig", GenerateHash(userId + clientTime + messageName + AppInfo::MessageSalt()));
    args.Set("clisig", GenerateHash(userId + clientTime + std::string(kPlatformKey) +
                                    std::to_string(AppInfo::CLIENT_VERSION()) + AppInfo::ClientSalt()));

    const std::string url = FormatMessage(messageName, true);
    std::unique_ptr<engine::HttpRequest> request = engine::HttpRequest::Post(url, CreateForm(args, true));
    if (currentNodeType) request->SetRequestHeader(std::string(X_NODE_TYPE), *currentNodeType);
    if (VyxCore::AbstractManagers::IsReady()) SetCrashReportKeys(url, params);
    std::vector<ErrorReporting::ErrorData> errors;
    // Must follow CreateForm, which writes the pending errors into the form; popping them first
    // would leave client_errors out. The copy is kept in case the request fails.
    if (ErrorReporting::HasErrors()) errors = ErrorReporting::PopErrors();
    if (const RequestObserver& observer = Observer()) observer(messageName);
    request->Send();

    // Waited on the engine's real-time clock, so that a stalled answer ends the same way in a
    // stepped test as in the running client.
    const double sent = engine::Time::realtimeSinceStartup();
    const double timeout = RequestTimeout::Seconds();
    bool timedOut = false;
    while (!request->isDone()) {
        // Tested once per resume, so the wait can overrun a little: sent at 100 with a limit of
        // 30, it aborts at the first resume at 130 or later. A request already done leaves the
        // loop first, however late.
        if (timeout > 0 && engine::Time::realtimeSinceStartup() - sent >= timeout) {
            timedOut = true;
            request->Abort();
            break;
        }
        co_yield nullptr;
    }

    // A reply the tree cannot read is no answer: it takes the network failure's road, since
    // reading it would give an empty tree whose "result" counts as true.
    const bool unreadable = !timedOut && !request->isNetworkError() && request->responseCode() < 400 &&
                            !request->text().empty() && !jsontext::IsReadableReply(request->text());
    // An empty body or a status of 400 and above is not counted as unreadable; each has its own
    // branch below. The timeout is named first, so its text wins whatever error the aborted
    // request holds.
    if (timedOut || unreadable || request->isNetworkError()) {
        const std::string error = timedOut     ? std::string(RequestTimeout::kTimedOutError)
                                  : unreadable ? std::string(RequestTimeout::kUnreadableError)
                                               : request->error();
        // Puts back the errors taken before sending, since this request did not deliver them.
        ErrorReporting::PushErrors(errors);
        ErrorReporting::ReportError(ErrorReporting::Code::NETWORK_ERROR, 0, error);
        SLog::Network::Error("Error loading " + url + " Error=" + error);
        // The flag silences only the broadcast; the error is still reported and logged.
        if (broadcastError) Messenger::Broadcast<std::string>("CONNECTION_WWW_ERROR", error);
        co_return;
    }
    if (request->responseCode() >= 400) {
        SLog::Network::Error("Server responded with error code {0}, url: {1}", request->responseCode(), url);
        if (broadcastError)
            Messenger::Broadcast<std::string>("CONNECTION_WWW_ERROR",
                                              std::to_string(request->responseCode()));
        co_return;
    }
    if (request->text().empty()) {
        if (broadcastError) Messenger::Broadcast<std::string>("CONNECTION_BAD_RESPONSE", std::string());
        co_return;
    }

    const VyxCore::Data::JSONObjectPtr tree = JSONObject::FromText(request->text(), false);
    // The managers and the typed reply write their preferences of this reply as one.
    engine::PlayerPrefsBatch preferences;
    // The managers see the reply before the caller's handler, which can therefore rely on their
    // updated state. The preferences batch lives until the routine ends, so it spans both.
    VyxCore::AbstractManagers::DispatchAPIResponse(*tree);
    // Stored before the handler runs, so a request started there carries the new node type. A
    // missing or empty header keeps the old one.
    if (auto node = request->GetResponseHeader(X_NODE_TYPE); node && !node->empty()) currentNodeType = *node;
    if (onReply) onReply(tree);
}
