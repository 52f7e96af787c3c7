#pragma once
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "responses/StoreResponses.h"
#include "responses/ServerCall.h"

// Store purchases and their verification.
// Starts at once; the state it owns arrives with the replies it reads.
class IapManager : public GameManager {
  public:
    void Startup() override;
    void Shutdown() override;

    // A purchase the platform store completed whose verification has not reached the server.
    void QueueUnclaimedPurchase(ServerCall<VerifyPurchaseResponse> verification) {
        _unclaimedPurchases.push_back(std::move(verification));
    }
    // Verifies each queued purchase with the game server and empties the queue.
    void ProcessUnclaimedPurchases();
    std::size_t UnclaimedPurchaseCount() const { return _unclaimedPurchases.size(); }

  private:
    std::vector<ServerCall<VerifyPurchaseResponse>> _unclaimedPurchases;
};
