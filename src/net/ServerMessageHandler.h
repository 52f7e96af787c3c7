#pragma once
// The request transport: every server message is one signed form POST to "api.php?message=NAME".
// The registry creates the one instance, holds it and hands it to every manager in PreInit.
//
//   co_yield Server->SendMessage<APIResponse>("getUserData", args, [this](APIResponse& r) {...});
//   Server->SendMessage("recordEvent", args, false);          // no callback, on the background runner
//   auto task = Server->SendMessageAsync<InitResponse>("init", args, true, token);
//
// A send routine reads the transport only in its first step (building the request); start it while
// the transport lives, as every manager does with its Server. Everything runs on the main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/CoroutineUtil.h"
#include "core/SLog.h"
#include "engine/CancellationToken.h"
#include "engine/HttpForm.h"
#include "engine/Lifetime.h"
#include "engine/Routine.h"
#include "engine/Task.h"
#include "net/JSONObject.h"

// One request's arguments: a table from name to the value's text. Setting a name again replaces
// its value (in place). Values go out as texts: integers in decimal, floats in their shortest
// decimal form, booleans as "True"/"False".
class MessageArgs {
  public:
    using Entry = std::pair<std::string, std::string>;

    MessageArgs() = default;
    MessageArgs(std::initializer_list<Entry> entries);

    void Set(std::string name, std::string value);
    void Set(std::string name, const char* value) { Set(std::move(name), std::string(value)); }
    void Set(std::string name, bool value) { Set(std::move(name), std::string(value ? "True" : "False")); }
    template <class N>
    requires(std::is_arithmetic_v<N> && !std::is_same_v<N, bool> &&
             !std::is_same_v<N, char>) void Set(std::string name, N value) {
        Set(std::move(name), logtext::ToText(value));
    }

    bool Has(std::string_view name) const;
    std::optional<std::string> Get(std::string_view name) const;
    const std::vector<Entry>& Entries() const { return entries_; }
    bool Empty() const { return entries_.empty(); }

  private:
    std::vector<Entry> entries_;
};

class ServerMessageHandler {
  public:
    using FormFieldsHandler = std::function<void(engine::HttpForm&)>;
    // The reply tree, after every manager has handled it.
    using ReplyHandler = std::function<void(const VyxCore::Data::JSONObjectPtr&)>;
    // The message popup of a refused request: text, seconds shown, vertical offset, width, height.
    using MessagePopup = std::function<void(const std::string&, float, float, float, float)>;

    static constexpr std::string_view SERVER_URL = "{0}api.php?message={1}&user_id={2}";
    static constexpr std::string_view SERVER_URL_NO_CREDENTIALS = "{0}api.php?message={1}";
    static constexpr std::string_view X_NODE_TYPE = "X-Node-Type";
    // The platform key the server knows this client by.
    static constexpr std::string_view kPlatformKey = "Droid";
    // The engine's version text, as the server is told it in "unity".
    static constexpr std::string_view kEngineVersion = "1.4.2f1";

    ServerMessageHandler() = default;
    ServerMessageHandler(const ServerMessageHandler&) = delete;
    ServerMessageHandler& operator=(const ServerMessageHandler&) = delete;

    // The last non-empty "X-Node-Type" of a reply, for the life of the process.
    static std::optional<std::string> currentNodeType;

    // The popup that shows a refused request's message; installed by the composition root (the
    // popup manager lives above the transport). None: the message is only logged.
    static void SetMessagePopup(MessagePopup popup);

    // Told the message name of every request just before it goes out (the executable prints
    // them). None by default.
    using RequestObserver = std::function<void(const std::string& messageName)>;
    static void SetRequestObserver(RequestObserver observer);

    // Handlers of the common form fields, called for every form in subscription order. A handler
    // whose owner is gone is skipped.
    int AddCommonFormFields(engine::LifetimeWatch owner, FormFieldsHandler handler);
    void RemoveCommonFormFields(int id);

    template <class T>
    engine::Routine SendMessage(std::string messageName, std::optional<MessageArgs> args = std::nullopt,
                                std::function<void(T&)> callback = {}, bool broadcastError = true) {
        ReplyHandler onReply;
        if (callback) {
            onReply = [callback = std::move(callback)](const VyxCore::Data::JSONObjectPtr& tree) {
                T response(tree);
                ReportOutcome(response);
                callback(response);
            };
        }
        return Send(std::move(messageName), std::move(args).value_or(MessageArgs{}), std::move(onReply),
                    broadcastError);
    }

    // A message without a callback, on the persistent background runner.
    engine::RoutineHandle SendMessage(std::string apiName, std::optional<MessageArgs> args = std::nullopt,
                                      bool broadcastError = true);

    // A task of the typed response. A failed request never completes it: only the token ends it,
    // and cancelling does not stop the request (its reply still reaches the managers).
    template <class T>
    engine::Task<T> SendMessageAsync(std::string message, std::optional<MessageArgs> args = std::nullopt,
                                     bool broadcastError = true,
                                     engine::CancellationToken token = engine::CancellationToken::None()) {
        engine::TaskCompletionSource<T> source;
        std::function<void(T&)> complete = [source](T& response) mutable {
            source.TrySetResult(std::move(response));
        };
        token.Register([source]() mutable { source.TrySetCanceled(); });
        CoroutineUtil::StartInBackground(
            SendMessage<T>(std::move(message), std::move(args), std::move(complete), broadcastError));
        return source.task();
    }

    // The routine behind every SendMessage: onReply (may be empty) gets the tree of a good reply.
    engine::Routine Send(std::string messageName, MessageArgs args, ReplyHandler onReply,
                         bool broadcastError);

    // MD5 of the text's bytes, 32 lower-case hex digits.
    static std::string GenerateHash(std::string_view text);
    // The request URL; query values are URL-encoded.
    static std::string FormatMessage(std::string_view message, bool includeCredentials = true);
    engine::HttpForm CreateForm(const MessageArgs& args, bool includeCredentials);
    static std::string UnityVersion(std::string_view engineVersion = kEngineVersion);

    // Names whose values carry a credential; they never reach a log line or a crash-report key.
    static bool IsCredentialField(std::string_view name);

  private:
    struct Subscription {
        int id;
        engine::LifetimeWatch owner;
        FormFieldsHandler handler;
    };

    static void ReportRefusal(bool result, const std::string& message);
    // The reply header is held by value or through a pointer; a missing header refuses nothing.
    template <class T>
    static void ReportOutcome(const T& response) {
        const auto& header = response.Response;
        if constexpr (requires { header->Result; }) {
            if (header) ReportRefusal(header->Result, header->ResultMessage());
        } else {
            ReportRefusal(header.Result, header.ResultMessage());
        }
    }
    static void SetCrashReportKeys(const std::string& url, const std::string& params);

    std::vector<Subscription> commonFormFields_;
    int nextSubscriptionId_ = 1;
};
