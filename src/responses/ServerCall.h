#pragma once
// One server message as a builder fills it: its name, its argument table and, as the type
// parameter, the typed response its reply becomes. Nothing is sent until Send's routine runs, so a
// call can be inspected (tests read the table) before it goes out.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/SLog.h"
#include "engine/Component.h"
#include "engine/Task.h"
#include "net/ServerMessageHandler.h"
#include "records/InventoryCard.h"

// The reply type of a message whose sender takes no reply: it goes out without a callback.
struct NoReply {};

template <class T>
struct ServerCall {
    using Response = T;
    using Callback = std::function<void(T&)>;

    std::string message;
    MessageArgs args;

    engine::Routine Send(ServerMessageHandler& server, Callback callback = {}) const& {
        return server.SendMessage<T>(message, args, std::move(callback), true);
    }
};

// Started at once on the background runner, without a callback.
template <>
struct ServerCall<NoReply> {
    using Response = NoReply;

    std::string message;
    MessageArgs args;

    engine::RoutineHandle Send(ServerMessageHandler& server) const& {
        return server.SendMessage(message, args, true);
    }
};

// Starts a call as a routine of the component that makes it (a manager), so the reply dies with it.
// Without a transport (never pre-initialised) the call is logged and dropped.
template <class T>
engine::RoutineHandle SendOn(engine::Component& owner, ServerMessageHandler* server, const ServerCall<T>& call,
                             typename ServerCall<T>::Callback callback = {}) {
    if (!server) {
        SLog::Manager::Error("{0} not sent: no transport", call.message);
        return {};
    }
    return owner.StartCoroutine(call.Send(*server, std::move(callback)));
}

// The awaited form: without a transport the task has already failed.
template <class T>
engine::Task<T> SendAsyncOn(ServerMessageHandler* server, std::string message, MessageArgs args,
                            engine::CancellationToken token) {
    if (!server) {
        SLog::Manager::Error("{0} not sent: no transport", message);
        engine::TaskCompletionSource<T> failed;
        failed.TrySetException("no transport");
        return failed.task();
    }
    return server->SendMessageAsync<T>(std::move(message), std::move(args), true, token);
}

namespace server_args {

// The bracket form of a list: "[1,2,3]", no blanks, "[]" when empty.
std::string Bracket(const std::vector<int>& ids);
std::string Bracket(const std::vector<UnitIndex>& indexes);
// A boolean parameter as the server takes it almost everywhere: 1 or 0.
inline int Flag(bool value) {
    return value ? 1 : 0;
}

// The ad signature: "client_time" from the game clock, then "adsig" over the user id, that time
// and the ad salt. The transport's own signatures then use the same time.
void AddAdHash(MessageArgs& args);

}  // namespace server_args
