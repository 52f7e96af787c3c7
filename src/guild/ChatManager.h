#pragma once
// Guild chat: the client's own chat over the realtime chat service (one channel per guild, unread
// counts for the chat buttons, the chat popup's lines), or the publisher SDK's chat window for
// players who fail the age check or when the configuration switches the own chat off.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/Messenger.h"
#include "engine/CancellationToken.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "platform/ChatService.h"

class ChatPopup;
class GuildChatButton;

class ChatManager : public GameManager, public platform::ChatListener {
  public:
    enum class ConnectionStatus { Offline = 0, Connecting = 1, Online = 2 };

    static constexpr const char* CHAT_CODE = "{#}";
    static constexpr const char* LAST_MSG_STORED = "LastMessageStored";
    // The chat service's application ids, one per target server.
    static constexpr const char* kAppIdDevelopment = "3f2a9c4e-7b1d-4e8a-9c6f-0d2b5e7a1c30";
    static constexpr const char* kAppIdStaging = "8c1e5a7d-2f4b-4a9e-b3d6-6e0f9a2c4b71";
    static constexpr const char* kAppIdLive = "d54b0e2a-9a7c-4f1e-8b2d-1c3e5f7a9b02";
    // An attempt whose guild channel has not arrived after this many seconds gives up.
    static constexpr double kChannelTimeoutSeconds = 10.0;

    void Startup() override;
    void Shutdown() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    // The player passes the age check ("user_age" above 13) and the configuration switches the own
    // chat on.
    bool IsOwnChatEnabled() const;
    bool OwnChatEnabled() const { return IsOwnChatEnabled(); }
    ConnectionStatus ConnectionState() const { return _connection; }
    bool IsConnected() const { return _connection == ConnectionStatus::Online; }
    bool IsStoredChannelPopulated() const { return StoredChannel() != nullptr; }
    const platform::ChatChannel* StoredChannel() const;
    // Unix seconds of the player's join of the guild; 0 until read from the feed, 1 when the feed
    // holds no join of the player.
    std::int64_t GuildTimestamp = 0;
    int UnreadCount() const { return _unread; }

    // Loaded on first use (hidden), kept when hidden.
    ::ChatPopup* GetChatPopup();
    bool HasChatPopup() const { return static_cast<bool>(_chatPopup); }
    void OpenChatPopup();

    // Asynchronous: returns at once; the status tells how it went.
    void Connect();
    int ConnectRequests() const { return _connectRequests; }
    void Disconnect();
    int DisconnectRequests() const { return _disconnectRequests; }
    void CheckConnection();

    void SendChatMessage(const std::string& text);
    void SetOnlineStatus(int status);
    void AddFriends(const std::vector<std::string>& users);

    void SuscribeChatButton(GuildChatButton& button);
    void UnsuscribeChatButton(GuildChatButton& button);
    void ClearNotifications();
    void UpdateNotifications();

    // The last message id that counts as read ("LastMessageStored").
    void StoreLastMessageID();
    void ResetLastStoredMessageId();
    int LastStoredMessageId() const;
    void SetLastStoredMessageId(int id);
    void LoadStoredMessages();

    // Reads the player's join time from the guild feed; the feed request stops at a screen change.
    engine::Routine PopulateGuildTimestamp();

    // "<name>{#}<user id>".
    std::string GetUsername() const;
    static std::string FormatMemberId(const std::string& name, int userId);
    // The guild id in decimal; empty without a guild.
    std::string GetChannel() const;
    // {"msg": text, "timestamp": seconds}, in that order.
    static std::string ChatMessageFormat(const std::string& text, std::int64_t timestamp);
    static std::string AppIdFor(int targetServer);
    static double DateTimeToUnixTimestamp(std::chrono::system_clock::time_point time);

    // ChatListener.
    void OnConnected() override;
    void OnDisconnected() override;
    void OnGetMessages(const std::string& channel, const std::vector<std::string>& senders,
                       const std::vector<std::string>& messages) override;
    void OnStatusUpdate(const std::string& user, int status, bool gotMessage, const std::string& message) override;
    void OnUserSubscribed(const std::string& channel, const std::string& user) override;
    void OnUserUnsubscribed(const std::string& channel, const std::string& user) override;

  private:
    engine::Routine ConnectRoutine(engine::CancellationToken token);
    void EndAttempt();
    void DropClient();
    bool ChatPopupActive();

    ConnectionStatus _connection = ConnectionStatus::Offline;
    int _unread = 0;
    std::vector<engine::Handle<GuildChatButton>> _buttons;
    std::optional<std::string> _storedChannel;
    std::unique_ptr<engine::CancellationTokenSource> _attempt;
    engine::RoutineHandle _attemptRoutine;
    std::unique_ptr<platform::ChatClient> _client;
    engine::Handle<::ChatPopup> _chatPopup;
    int _connectRequests = 0;
    int _disconnectRequests = 0;
    ListenerId _screenListener;
};
