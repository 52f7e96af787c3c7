/*
 * Keeps server calls in the preferences store until a transport can send them, and holds helpers
 * for response override files. RegisterServerCall reads the stored JSON queue, adds one stamped
 * call and writes it back. SendDelayedCalls takes the whole queue out of the store and sends it,
 * both when the managers become ready and when the application resumes. ReadQueue and WriteQueue
 * must agree on one format, an object whose Calls array holds Message and Args. The live instance
 * and the transport sit in process-wide slots, and SubstituteTime uses the same clock as the
 * queue.
 */
#include "session/DelayedServerMessageHandler.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <exception>
#include <nlohmann/json.hpp>
#include <regex>
#include <system_error>

#include "core/AbstractManagers.h"
#include "core/Messenger.h"
#include "core/SLog.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Paths.h"
#include "engine/PlayerPrefs.h"
#include "net/JsonNumber.h"
#include "net/ServerMessageHandler.h"
#include "net/TimeManager.h"

namespace {

using Json = nlohmann::ordered_json;

// A function-local static is built on first use, so callers do not depend on the order of static
// initialization. The pointer is weak: the slot does not keep the transport alive, and Server()
// gives null once it is gone.
std::weak_ptr<ServerMessageHandler>& ServerSlot() {
    static std::weak_ptr<ServerMessageHandler> server;
    return server;
}

engine::Handle<DelayedServerMessageHandler>& InstanceSlot() {
    static engine::Handle<DelayedServerMessageHandler> instance;
    return instance;
}

// Without a clock the time is 0, both for the call stamp and for the placeholders.
std::int64_t ClockSeconds() {
    const TimeManager* clock = VyxCore::AbstractManagers::GameTime();
    return clock ? clock->seconds() : 0;
}

// Empty text counts as blank. The parameter is unsigned char because isspace must not be given a
// negative value, which a plain char beyond ASCII can be.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// An empty result means a damaged entry, which is different from a valid call without arguments.
std::optional<DelayedServerMessageHandler::CallData> ReadCall(const Json& entry) {
    if (!entry.is_object()) return std::nullopt;
    const auto message = entry.find("Message");
    const auto args = entry.find("Args");
    if (message == entry.end() || !message->is_string()) return std::nullopt;
    DelayedServerMessageHandler::CallData call;
    call.Message = message->get<std::string>();
    // Absent or null Args is a call with none; Args of another type than object is damage.
    if (args == entry.end() || args->is_null()) return call;
    if (!args->is_object()) return std::nullopt;
    for (auto it = args->begin(); it != args->end(); ++it) {
        // Strings and integers are kept apart, so "5" and 5 come back as they were stored.
        // Fractions, booleans, nulls and nested values make the entry unreadable.
        if (it->is_string()) {
            call.Args.emplace_back(it.key(), it->get<std::string>());
        } else if (const auto number = it->is_number_integer() ? jsonbinding::NumberOf<std::int64_t>(*it)
                                                               : std::optional<std::int64_t>()) {
            call.Args.emplace_back(it.key(), *number);  // an integer beyond 64 bits reads as no call
        } else {
            return std::nullopt;
        }
    }
    return call;
}

void SetArg(DelayedServerMessageHandler::CallArgs& args, const std::string& name,
            DelayedServerMessageHandler::ArgValue value) {
    // An existing name is overwritten where it stands, so setting it again neither adds a
    // duplicate nor changes the order.
    for (auto& [key, existing] : args) {
        if (key == name) {
            existing = std::move(value);
            return;
        }
    }
    args.emplace_back(name, std::move(value));
}

MessageArgs ToMessageArgs(const DelayedServerMessageHandler::CallArgs& args) {
    MessageArgs out;
    for (const auto& [name, value] : args) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            out.Set(name, *text);
        } else {
            out.Set(name, std::get<std::int64_t>(value));
        }
    }
    return out;
}

}  // namespace

std::shared_ptr<ServerMessageHandler> DelayedServerMessageHandler::Server() {
    return ServerSlot().lock();
}

void DelayedServerMessageHandler::SetServer(const std::shared_ptr<ServerMessageHandler>& server) {
    ServerSlot() = server;
}

DelayedServerMessageHandler* DelayedServerMessageHandler::Instance() {
    return InstanceSlot().get();
}

DelayedServerMessageHandler& DelayedServerMessageHandler::EnsureInstance() {
    // The slot is filled by Awake and not here; a live instance is returned as it is, so repeated
    // calls create no second object.
    if (DelayedServerMessageHandler* live = Instance()) return *live;
    engine::GameObject& object = engine::GameObject::Create("DelayedServerMessageHandler");
    return object.AddComponent<DelayedServerMessageHandler>();
}

void DelayedServerMessageHandler::Awake() {
    // A second instance removes its own object and returns before isInstance_ is set, so it adds
    // no listener and its OnDestroy leaves the slot alone.
    if (Instance() != nullptr && Instance() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    InstanceSlot() = engine::Handle<DelayedServerMessageHandler>(this);
    isInstance_ = true;
    engine::DontDestroyOnLoad(&gameObject());
    // Kept for the life of the process: after a restart the new registry's readiness sends again.
    Messenger::AddListener<>("MANAGERS_BECAME_READY", Watch(), [this]() {
        // A fault here must not keep the readiness from the other listeners.
        try {
            SendDelayedCalls();
        } catch (const std::exception& ex) {
            SLog::Network::Exception("Sending the delayed server calls failed", ex);
        }
    });
}

void DelayedServerMessageHandler::OnDestroy() {
    if (isInstance_ && Instance() == this) InstanceSlot().Reset();
}

void DelayedServerMessageHandler::OnApplicationPause(bool paused) {
    // Only a resume sends, which picks up calls registered since the last readiness event.
    if (!paused) SendDelayedCalls();
}

void DelayedServerMessageHandler::RegisterServerCall(std::string message, CallArgs args) {
    const std::string stored = engine::PlayerPrefs::GetString(DELAYED_SERVER_CALLS_PLAYER_PREFS_KEY);
    std::optional<CallWrapper> queue = ReadQueue(stored);
    if (!queue) {
        SLog::Network::Error("Dropped a damaged queue of delayed server calls");
        // The damaged queue gives way to an empty one, so the new call is still stored.
        queue.emplace();
    }
    // Stamped now because sending may happen much later, even in another run. A client_time passed
    // by the caller is replaced.
    SetArg(args, "client_time", ClockSeconds());
    queue->Calls.push_back({std::move(message), std::move(args)});
    engine::PlayerPrefs::SetString(DELAYED_SERVER_CALLS_PLAYER_PREFS_KEY, WriteQueue(*queue));
}

void DelayedServerMessageHandler::SendDelayedCalls() {
    // The shared pointer keeps the transport alive through the loop. It is tested before the store
    // is touched, so without a transport the queue stays for a later attempt.
    const std::shared_ptr<ServerMessageHandler> server = Server();
    if (!server) return;
    const std::string stored = engine::PlayerPrefs::GetString(DELAYED_SERVER_CALLS_PLAYER_PREFS_KEY);
    if (IsBlank(stored)) return;
    // Deleted before sending: a call that fails is not sent twice.
    engine::PlayerPrefs::DeleteKey(DELAYED_SERVER_CALLS_PLAYER_PREFS_KEY);
    // The key is already gone, so a damaged queue is reported once and not at each resume.
    const std::optional<CallWrapper> queue = ReadQueue(stored);
    if (!queue) {
        SLog::Network::Error("Dropped a damaged queue of delayed server calls");
        return;
    }
    // Calls go out in the order they were registered.
    for (const CallData& call : queue->Calls)
        server->SendMessage(call.Message, ToMessageArgs(call.Args), false);
}

std::optional<DelayedServerMessageHandler::CallWrapper> DelayedServerMessageHandler::ReadQueue(
    std::string_view text) {
    CallWrapper queue;
    // Blank text and an absent or null Calls give an empty queue. Text that is not a JSON object,
    // or a Calls that is not an array, gives no queue at all.
    if (IsBlank(text)) return queue;
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return std::nullopt;
    const auto calls = root.find("Calls");
    if (calls == root.end() || calls->is_null()) return queue;
    if (!calls->is_array()) return std::nullopt;
    for (const Json& entry : *calls) {
        std::optional<CallData> call = ReadCall(entry);
        // One unreadable entry rejects the whole queue, including the calls read before it.
        if (!call) return std::nullopt;
        queue.Calls.push_back(std::move(*call));
    }
    return queue;
}

// One call m with n set to 5 becomes {"Calls":[{"Message":"m","Args":{"n":5}}]}. Names and texts
// must be valid UTF-8, since dump() throws on other bytes.
std::string DelayedServerMessageHandler::WriteQueue(const CallWrapper& queue) {
    Json calls = Json::array();
    for (const CallData& call : queue.Calls) {
        Json args = Json::object();
        for (const auto& [name, value] : call.Args) {
            if (const auto* text = std::get_if<std::string>(&value)) {
                args[name] = *text;
            } else {
                args[name] = std::get<std::int64_t>(value);
            }
        }
        calls.push_back(Json{{"Message", call.Message}, {"Args", std::move(args)}});
    }
    return Json{{"Calls", std::move(calls)}}.dump();
}

std::filesystem::path ResponseOverrides::ResponseOverridePath() {
    return engine::Paths::PersistentDataDir() / "ResponseOverrides";
}

std::vector<std::filesystem::path> ResponseOverrides::GetOverrideFiles() {
    const std::filesystem::path folder = ResponseOverridePath();
    std::error_code error;
    // Creating the folder first lets the first listing succeed with no files. A failure here
    // surfaces below, when the iterator opens the folder and sets the error anew.
    std::filesystem::create_directories(folder, error);
    std::vector<std::filesystem::path> files;
    // increment(error) ends the loop on a failure where ++ would throw; the files found so far are
    // still returned.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        // The extension is compared exactly, so a name ending in ".JSON" is passed over.
        if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
    }
    if (error) SLog::Network::Error("Cannot list " + folder.string() + ": " + error.message());
    // Directory order is unspecified; sorting gives the same order each time.
    std::sort(files.begin(), files.end());
    return files;
}

bool ResponseOverrides::ShouldOverride(const std::filesystem::path&, std::optional<std::string>,
                                       std::optional<std::string>) {
    return false;
}

void ResponseOverrides::Process(VyxCore::Data::JSONObject&) {}

std::string ResponseOverrides::SubstituteTime(std::string text) {
    // The quotes belong to the match, so a JSON string turns into a bare number. With the clock at
    // 1000, "~NOW+60~" becomes 1060 and "~NOW-60~" becomes 940.
    static const std::regex placeholder("\"~NOW([+-])([0-9]*)~\"");
    struct Replacement {
        std::size_t at, length;
        std::string value;
    };
    const std::int64_t now = ClockSeconds();
    // Matches are gathered first because changing the text would invalidate the regex iterators
    // walking over it.
    std::vector<Replacement> replacements;
    for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it) {
        const std::string digits = (*it)[2].str();
        std::int64_t seconds = 0;
        // The pattern allows no digits at all; parsing then fails without touching seconds, so
        // "~NOW+~" stands for the current time.
        const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), seconds);
        // An offset beyond 64 bits, or one that takes the time beyond them, is left as written.
        if (parsed.ec == std::errc::result_out_of_range) continue;
        std::int64_t value = 0;
        // The builtins return true on overflow instead of running into undefined signed
        // arithmetic.
        const bool beyond = (*it)[1].str() == "+" ? __builtin_add_overflow(now, seconds, &value)
                                                  : __builtin_sub_overflow(now, seconds, &value);
        if (beyond) continue;
        replacements.push_back({static_cast<std::size_t>(it->position(0)),
                                static_cast<std::size_t>(it->length(0)), std::to_string(value)});
    }
    // From the last match back, so the positions of earlier ones stay valid.
    for (auto r = replacements.rbegin(); r != replacements.rend(); ++r)
        text.replace(r->at, r->length, r->value);
    return text;
}
