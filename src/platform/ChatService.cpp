/*
 * Runs a chat service inside the process, together with the clients that talk to it. Client calls
 * change the shared rooms and statuses at once, and the service passes each change to the attached
 * clients. A client turns what it hears into queued callbacks, so its listener runs only when that
 * client's Service() is called. The service holds plain pointers to clients, which attach on
 * construction and detach on destruction. Each client also keeps its own copy of the channels that
 * have arrived, and most channel events are checked against that copy.
 */
#include "platform/ChatService.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace platform {

// A client of the local service: what the service does for it waits in a queue until Service().
class LocalChatClient : public ChatClient {
  public:
    LocalChatClient(LocalChatService& service, ChatListener& listener) : service_(service), listener_(listener) {
        service_.Attach(this);
    }
    ~LocalChatClient() override { service_.Detach(this); }

    void SetBackgroundSending(bool on) override { backgroundSending_ = on; }
    void SetAuthUserId(const std::string& userId) override { user_ = userId; }

    bool Connect(const ChatConnectSettings& settings) override {
        service_.Record("Connect(" + settings.appId + "," + user_ + ")");
        // The attempt is already in the call list even when it is turned down here.
        if (user_.empty() || settings.appId.empty()) return false;
        if (service_.refuse_) {
            // A refusal still counts as a started attempt: the caller gets true and learns of the
            // failure at the next Service(). connecting_ stays false, so a later Drop() does not
            // report a second disconnect.
            Queue([this] { listener_.OnDisconnected(); });
            return true;
        }
        connecting_ = true;
        Queue([this] {
            // Drop() may have cancelled the attempt before the pump; without this check the client
            // would become connected after its own Disconnect().
            if (!connecting_) return;
            connecting_ = false;
            connected_ = true;
            listener_.OnConnected();
        });
        return true;
    }

    void Service() override {
        // Callbacks queued by a callback wait for the next pump.
        std::deque<std::function<void()>> now;
        // Looping over queue_ itself would be unsound, because a callback that queues another one
        // invalidates a deque's iterators.
        now.swap(queue_);
        for (auto& call : now) call();
    }

    // Both numbers are only recorded; Arrive() hands over all lines whatever they say. True means
    // the request was accepted, not that the channel is there: TryGetChannel() stays null until a
    // later Service() runs Arrive().
    bool Subscribe(const std::string& channel, int fromMessageId, int historyCount) override {
        service_.Record("Subscribe(" + channel + "," + std::to_string(fromMessageId) + "," +
                        std::to_string(historyCount) + ")");
        if (!connected_) return false;
        // A withheld channel looks accepted, but nothing is queued, so it does not arrive even if
        // it is released later; that takes a new Subscribe().
        if (service_.withheld_.count(channel)) return true;
        auto& room = service_.RoomOf(channel);
        room.users.insert(user_);
        service_.AnnounceMembership(channel, user_, true, this);
        Queue([this, channel] { Arrive(channel); });
        return true;
    }

    // The pointer leads into channels_, so it must not be used after a disconnect has cleared the
    // map.
    const ChatChannel* TryGetChannel(const std::string& name) const override {
        const auto found = channels_.find(name);
        return found == channels_.end() ? nullptr : &found->second;
    }

    bool Publish(const std::string& channel, const std::string& message, bool /*forwardAsWebhook*/) override {
        service_.Record("Publish(" + channel + "," + message + ")");
        // The channel must have arrived, so publishing right after Subscribe() fails until
        // Service() has run.
        if (!connected_ || !channels_.count(channel)) return false;
        // The publisher is among the receivers: its own line comes back through OnGetMessages at
        // its next Service().
        service_.Deliver(channel, {user_, message});
        return true;
    }

    bool SetOnlineStatus(int status) override {
        service_.Record("SetOnlineStatus(" + std::to_string(status) + ")");
        if (!connected_) return false;
        service_.statuses_[user_] = status;
        service_.AnnounceStatus(user_, status);
        return true;
    }

    bool AddFriends(const std::vector<std::string>& users) override {
        std::string list;
        for (const auto& user : users) list += (list.empty() ? "" : ";") + user;
        service_.Record("AddFriends(" + list + ")");
        if (!connected_) return false;
        for (const auto& user : users) {
            // A user already added is passed over, so the known status is not reported twice.
            if (!friends_.insert(user).second) continue;
            const auto status = service_.statuses_.find(user);
            if (status != service_.statuses_.end()) {
                // The value is copied because the entry may change or be erased before the
                // callback runs.
                const int value = status->second;
                Queue([this, user, value] { listener_.OnStatusUpdate(user, value, false, {}); });
            }
        }
        return true;
    }

    void Disconnect(ChatDisconnectCause /*cause*/) override {
        service_.Record("Disconnect");
        Drop();
    }

    // The service's side.
    void Drop() {
        // Makes a repeated drop do nothing, so one connection yields one OnDisconnected.
        if (!connected_ && !connecting_) return;
        connected_ = connecting_ = false;
        // channels_ names the rooms to leave, so it can be cleared only after this loop.
        for (const auto& [name, channel] : channels_) {
            service_.RoomOf(name).users.erase(user_);
            service_.AnnounceMembership(name, user_, false, this);
        }
        channels_.clear();
        // With the entry gone, Status() answers kChatOffline for this user.
        service_.statuses_.erase(user_);
        Queue([this] { listener_.OnDisconnected(); });
    }

    void Receive(const std::string& channel, const LocalChatService::Line& line) {
        if (!channels_.count(channel)) return;
        Queue([this, channel, line] {
            // Looked up again because a drop between queueing and the pump may have removed the
            // channel.
            auto found = channels_.find(channel);
            if (found == channels_.end()) return;
            found->second.senders.push_back(line.sender);
            found->second.messages.push_back(line.message);
            // Ids are line counts: a channel that arrived with 3 lines has lastMsgId 3, and the
            // next line makes it 4. The copy is updated before the listener is called, so
            // TryGetChannel() inside the callback already shows the line.
            found->second.lastMsgId += 1;
            listener_.OnGetMessages(channel, {line.sender}, {line.message});
        });
    }

    void StatusOf(const std::string& user, int status) {
        if (!connected_ || !friends_.count(user)) return;
        Queue([this, user, status] { listener_.OnStatusUpdate(user, status, false, {}); });
    }

    void Membership(const std::string& channel, const std::string& user, bool joined) {
        if (!channels_.count(channel)) return;
        Queue([this, channel, user, joined] {
            if (joined) {
                listener_.OnUserSubscribed(channel, user);
            } else {
                listener_.OnUserUnsubscribed(channel, user);
            }
        });
    }

    const std::string& user() const { return user_; }

  private:
    void Queue(std::function<void()> call) { queue_.push_back(std::move(call)); }

    // The subscription arrives with the whole history.
    void Arrive(const std::string& channel) {
        // The client may have been dropped after Subscribe() and before this pump.
        if (!connected_) return;
        ChatChannel held{channel, {}, {}, 0};
        // History is read now, not at Subscribe(). A line posted in between is ignored by
        // Receive(), as the channel is not yet held, and is picked up here once.
        for (const auto& line : service_.RoomOf(channel).lines) {
            held.senders.push_back(line.sender);
            held.messages.push_back(line.message);
        }
        held.lastMsgId = static_cast<int>(held.messages.size());
        // Stored before the callbacks so that the listener can already find the channel. The
        // callbacks use the local copy, which stays valid even if the listener disconnects and
        // clears channels_.
        channels_[channel] = held;
        listener_.OnSubscribed({channel});
        if (!held.messages.empty()) listener_.OnGetMessages(channel, held.senders, held.messages);
    }

    LocalChatService& service_;
    ChatListener& listener_;
    std::string user_;
    bool backgroundSending_ = false;
    bool connecting_ = false;
    bool connected_ = false;
    std::map<std::string, ChatChannel> channels_;
    // Not cleared by Drop(), so friends carry over to the next connection.
    std::set<std::string> friends_;
    std::deque<std::function<void()>> queue_;
};

namespace {

std::unique_ptr<LocalChatService>& Holder() {
    static std::unique_ptr<LocalChatService> service;
    return service;
}

}  // namespace

std::unique_ptr<ChatClient> ChatClient::Create(ChatListener& listener, ChatTransport /*transport*/) {
    return std::make_unique<LocalChatClient>(LocalChatService::Current(), listener);
}

LocalChatService& LocalChatService::Current() {
    if (!Holder()) Holder() = std::make_unique<LocalChatService>();
    return *Holder();
}

// Clients are not dropped: each keeps its connection flags, its copies of channels and its queued
// callbacks.
void LocalChatService::Reset() {
    // In place: clients still alive keep a valid service and detach from it when they go.
    LocalChatService& service = Current();
    service.rooms_.clear();
    service.statuses_.clear();
    service.withheld_.clear();
    service.calls_.clear();
    service.refuse_ = false;
}

// Adds to the history without telling clients, so one that already holds the channel does not see
// the line; Post() does notify.
void LocalChatService::Seed(const std::string& channel, const std::string& sender, const std::string& message) {
    RoomOf(channel).lines.push_back({sender, message});
}

bool LocalChatService::SeedFromFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) return false;
    // With exceptions turned off, malformed text gives a discarded value, which fails the object
    // test below.
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (!doc.is_object()) return false;
    for (const auto& [channel, lines] : doc.items()) {
        if (!lines.is_array()) continue;
        for (const auto& line : lines) {
            if (!line.is_object() || !line.contains("sender") || !line["sender"].is_string()) continue;
            // Each field is read only as its own type: the history is outside data, and a typed
            // read of another type would throw.
            const auto msg = line.find("msg");
            // A wrong "msg" costs the whole line, while a wrong "timestamp" is only logged and
            // replaced by 0.
            if (msg != line.end() && !msg->is_string()) {
                engine::Log::Warning("chat: a history line of " + channel +
                                     " whose \"msg\" is not text was skipped");
                continue;
            }
            const auto stamp = line.find("timestamp");
            const bool stamped = stamp != line.end() && stamp->is_number();
            if (stamp != line.end() && !stamped)
                engine::Log::Warning("chat: a history line of " + channel +
                                     " has a \"timestamp\" that is not a number");
            // An entry with "msg" "hi" and no "timestamp" is stored as {"msg":"hi","timestamp":0}.
            nlohmann::ordered_json payload;
            payload["msg"] = msg != line.end() ? msg->get<std::string>() : std::string();
            payload["timestamp"] = stamped ? *stamp : nlohmann::json(0);
            Seed(channel, line["sender"].get<std::string>(), payload.dump());
        }
    }
    return true;
}

// The sender need not have joined, and an unknown channel is created.
void LocalChatService::Post(const std::string& channel, const std::string& sender, const std::string& message) {
    Deliver(channel, {sender, message});
}

void LocalChatService::Deliver(const std::string& channel, const Line& line) {
    RoomOf(channel).lines.push_back(line);
    for (LocalChatClient* client : clients_) client->Receive(channel, line);
}

void LocalChatService::SetUserStatus(const std::string& user, int status) {
    statuses_[user] = status;
    AnnounceStatus(user, status);
}

void LocalChatService::AnnounceStatus(const std::string& user, int status) {
    for (LocalChatClient* client : clients_)
        if (client->user() != user) client->StatusOf(user, status);
}

void LocalChatService::Join(const std::string& channel, const std::string& user) {
    RoomOf(channel).users.insert(user);
    // No client is left out here, whereas Subscribe() excludes the subscriber, which gets
    // OnSubscribed instead.
    AnnounceMembership(channel, user, true, nullptr);
}

void LocalChatService::Leave(const std::string& channel, const std::string& user) {
    RoomOf(channel).users.erase(user);
    AnnounceMembership(channel, user, false, nullptr);
}

void LocalChatService::AnnounceMembership(const std::string& channel, const std::string& user, bool joined,
                                          const LocalChatClient* except) {
    for (LocalChatClient* client : clients_)
        if (client != except) client->Membership(channel, user, joined);
}

void LocalChatService::DropAll() {
    // Drop() only queues callbacks and never detaches, so clients_ does not change during the
    // loop.
    for (LocalChatClient* client : clients_) client->Drop();
}

void LocalChatService::Detach(LocalChatClient* client) {
    clients_.erase(std::remove(clients_.begin(), clients_.end(), client), clients_.end());
}

std::optional<ChatChannel> LocalChatService::Channel(const std::string& name) const {
    // Uses find because RoomOf() would create the room; a channel nobody has touched gives none.
    const auto room = rooms_.find(name);
    if (room == rooms_.end()) return std::nullopt;
    ChatChannel view{name, {}, {}, static_cast<int>(room->second.lines.size())};
    for (const auto& line : room->second.lines) {
        view.senders.push_back(line.sender);
        view.messages.push_back(line.message);
    }
    return view;
}

int LocalChatService::Status(const std::string& user) const {
    const auto found = statuses_.find(user);
    return found == statuses_.end() ? kChatOffline : found->second;
}

}  // namespace platform
