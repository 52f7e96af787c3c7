#pragma once
// The hosted realtime chat service, as the client reaches it: a client connects with an application
// id and a user id, subscribes to public channels (with their history), publishes lines, sets its own
// online status and hears the status of the users it added as friends. Callbacks reach the listener
// only from inside Service(), the per-frame pump, on the caller's thread.
//
// On this machine the service is a LocalChatService in the process: channels keep their history,
// every message id of a channel is the previous one plus one, and a test (or the executable) can post
// lines of other users, change their status, and make connections fail.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace platform {

// The user's own status as others see it.
constexpr int kChatOffline = 0;
constexpr int kChatOnline = 2;

enum class ChatTransport { Udp, Tcp, WebSocket };
enum class ChatLogLevel { Off, Error, Warning, Info, All };
enum class ChatDisconnectCause { None, ClientLogic, ServerLogic, Timeout, ConnectRefused };

struct ChatConnectSettings {
    std::string appId;
    // 0: the service's default.
    int port = 0;
    ChatTransport transport = ChatTransport::Udp;
    bool allowTransportFallback = true;
    ChatLogLevel logLevel = ChatLogLevel::Error;
};

// A subscribed channel as the client holds it: the senders and the messages in order, and the id of
// the last message.
struct ChatChannel {
    std::string name;
    std::vector<std::string> senders;
    std::vector<std::string> messages;
    int lastMsgId = 0;
};

class ChatListener {
  public:
    virtual ~ChatListener() = default;
    virtual void OnConnected() = 0;
    virtual void OnDisconnected() = 0;
    virtual void OnGetMessages(const std::string& channel, const std::vector<std::string>& senders,
                               const std::vector<std::string>& messages) = 0;
    virtual void OnStatusUpdate(const std::string& user, int status, bool gotMessage, const std::string& message) = 0;
    virtual void OnUserSubscribed(const std::string& channel, const std::string& user) = 0;
    virtual void OnUserUnsubscribed(const std::string& channel, const std::string& user) = 0;
    virtual void DebugReturn(const std::string& /*text*/) {}
    virtual void OnChatStateChange(int /*state*/) {}
    virtual void OnPrivateMessage(const std::string& /*sender*/, const std::string& /*message*/) {}
    virtual void OnSubscribed(const std::vector<std::string>& /*channels*/) {}
    virtual void OnUnsubscribed(const std::vector<std::string>& /*channels*/) {}
};

class ChatClient {
  public:
    virtual ~ChatClient() = default;
    // The library's own worker sends what the client queued.
    virtual void SetBackgroundSending(bool on) = 0;
    virtual void SetAuthUserId(const std::string& userId) = 0;
    // False when the attempt could not even start.
    virtual bool Connect(const ChatConnectSettings& settings) = 0;
    // Delivers the queued callbacks.
    virtual void Service() = 0;
    virtual bool Subscribe(const std::string& channel, int fromMessageId, int historyCount) = 0;
    // None until the channel arrived.
    virtual const ChatChannel* TryGetChannel(const std::string& name) const = 0;
    virtual bool Publish(const std::string& channel, const std::string& message, bool forwardAsWebhook) = 0;
    virtual bool SetOnlineStatus(int status) = 0;
    virtual bool AddFriends(const std::vector<std::string>& users) = 0;
    virtual void Disconnect(ChatDisconnectCause cause) = 0;

    // A client of the process's service, talking to the listener, over the transport.
    static std::unique_ptr<ChatClient> Create(ChatListener& listener, ChatTransport transport);
};

class LocalChatClient;

class LocalChatService {
  public:
    // The process's service. Reset empties it: no channels, statuses, failures or calls.
    static LocalChatService& Current();
    static void Reset();

    // History present before anyone connects: one line of a sender.
    void Seed(const std::string& channel, const std::string& sender, const std::string& message);
    // Seeds from a JSON file {"<channel>": [{"sender": ..., "msg": ..., "timestamp": ...}, ...]}: each
    // line is stored as the client writes it. False, and nothing seeded, when the file is unreadable.
    // Given `now` (the device clock, Unix seconds) and a file whose "as_of" names the moment its
    // stamps were written against, every stamp moves by now − as_of: the lines keep their age.
    bool SeedFromFile(const std::string& path, std::optional<std::int64_t> now = std::nullopt);
    // A line of another user, delivered to every client subscribed to the channel.
    void Post(const std::string& channel, const std::string& sender, const std::string& message);
    // Another user's status, reported to the clients that added them as friends.
    void SetUserStatus(const std::string& user, int status);
    // Another user subscribes to (or leaves) a channel.
    void Join(const std::string& channel, const std::string& user);
    void Leave(const std::string& channel, const std::string& user);

    // Failures: connections are refused; a channel's subscription never arrives; every client is
    // dropped by the server.
    void SetRefuseConnections(bool refuse) { refuse_ = refuse; }
    void WithholdChannel(const std::string& channel) { withheld_.insert(channel); }
    void ReleaseChannel(const std::string& channel) { withheld_.erase(channel); }
    void DropAll();

    // What the service holds.
    std::optional<ChatChannel> Channel(const std::string& name) const;
    int Status(const std::string& user) const;
    std::size_t ClientCount() const { return clients_.size(); }
    // One line per call a client made ("Connect(<app id>,<user>)", "Publish(41,...)"), in order.
    const std::vector<std::string>& Calls() const { return calls_; }

  private:
    friend class LocalChatClient;
    struct Line {
        std::string sender;
        std::string message;
    };
    struct Room {
        std::vector<Line> lines;
        std::set<std::string> users;
    };

    void Attach(LocalChatClient* client) { clients_.push_back(client); }
    void Detach(LocalChatClient* client);
    void Record(std::string call) { calls_.push_back(std::move(call)); }
    Room& RoomOf(const std::string& channel) { return rooms_[channel]; }
    void Deliver(const std::string& channel, const Line& line);
    void AnnounceStatus(const std::string& user, int status);
    void AnnounceMembership(const std::string& channel, const std::string& user, bool joined,
                            const LocalChatClient* except);

    std::map<std::string, Room> rooms_;
    std::map<std::string, int> statuses_;
    std::set<std::string> withheld_;
    std::vector<LocalChatClient*> clients_;
    std::vector<std::string> calls_;
    bool refuse_ = false;
};

}  // namespace platform
