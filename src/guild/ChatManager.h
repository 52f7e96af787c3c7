#pragma once
#include "core/GameManager.h"

// Guild chat channels.
// Starts at once; the state it owns arrives with the replies it reads.
class ChatManager : public GameManager {
  public:
    void Startup() override;
    void Shutdown() override;

    // The client's own realtime guild chat: the player passes the age check and the configuration
    // switches it on.
    bool OwnChatEnabled() const;
    bool IsConnected() const { return false; }
    // Connects the guild chat (asynchronous, no result).
    void Connect();
    int ConnectRequests() const { return _connectRequests; }
    void Disconnect();
    int DisconnectRequests() const { return _disconnectRequests; }
    // The stored id of the last chat message read becomes 0.
    void ResetLastStoredMessageId();
    int LastStoredMessageId() const { return _lastStoredMessageId; }
    void SetLastStoredMessageId(int id) { _lastStoredMessageId = id; }

  private:
    int _connectRequests = 0;
    int _disconnectRequests = 0;
    int _lastStoredMessageId = 0;
};
