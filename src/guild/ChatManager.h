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

  private:
    int _connectRequests = 0;
};
