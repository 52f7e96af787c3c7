#pragma once
// Server calls kept in the preferences store and sent later: play-time reports registered while
// the application pauses or quits, when no request can be relied on to finish. The queue goes out
// once the managers are ready (after every restart too) and whenever the application resumes,
// each call its own background request without failure broadcasts; delivery is at most once.
//
// The stored queue is JSON: {"Calls":[{"Message":"recordEvent","Args":{"focus":"0",...}}]}, with
// texts as strings and integers as numbers.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/Component.h"

class ServerMessageHandler;
namespace VyxCore::Data {
class JSONObject;
}

class DelayedServerMessageHandler : public engine::Component {
  public:
    using ArgValue = std::variant<std::string, std::int64_t>;
    // A message's arguments in order; a name appears once.
    using CallArgs = std::vector<std::pair<std::string, ArgValue>>;

    struct CallData {
        std::string Message;
        CallArgs Args;
        bool operator==(const CallData&) const = default;
    };
    struct CallWrapper {
        std::vector<CallData> Calls;
    };

    static constexpr std::string_view DELAYED_SERVER_CALLS_PLAYER_PREFS_KEY = "delayed_server_calls";

    // The transport of the registry that made it last; absent once that registry is gone.
    static std::shared_ptr<ServerMessageHandler> Server();
    static void SetServer(const std::shared_ptr<ServerMessageHandler>& server);

    // The one live component, or null.
    static DelayedServerMessageHandler* Instance();
    // Makes the component on an object of its own when none lives (the start-up's one creation).
    static DelayedServerMessageHandler& EnsureInstance();

    // Appends the call with "client_time" = the game clock's seconds (set over a "client_time" the
    // table already has) to the stored queue. A stored queue that cannot be read is dropped
    // (logged) and the new call starts a fresh one.
    static void RegisterServerCall(std::string message, CallArgs args);

    // Takes the stored queue out of the store and sends its calls. Without a transport, or with a
    // missing or blank stored text, nothing changes. A damaged queue is dropped with one log line.
    void SendDelayedCalls();

    // The stored text read as a queue; none when it is not one. Blank or missing text reads as an
    // empty queue.
    static std::optional<CallWrapper> ReadQueue(std::string_view text);
    static std::string WriteQueue(const CallWrapper& queue);

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

  private:
    bool isInstance_ = false;
};

// A debugging aid for replacing server replies with local JSON files; nothing calls it.
class ResponseOverrides {
  public:
    ResponseOverrides() = delete;

    // The persistent data folder followed by "/ResponseOverrides".
    static std::filesystem::path ResponseOverridePath();
    // Creates the folder when it is missing; the paths of its "*.json" files, sorted.
    static std::vector<std::filesystem::path> GetOverrideFiles();
    static bool ShouldOverride(const std::filesystem::path& file, std::optional<std::string> apiCall = {},
                               std::optional<std::string> set = {});
    static void Process(VyxCore::Data::JSONObject& reply);
    // Every quoted "~NOW+S~" / "~NOW-S~" becomes the game clock's seconds plus or minus S, unquoted.
    static std::string SubstituteTime(std::string text);
};
