#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "engine/UiEvent.h"
#include "responses/ServerCall.h"
#include "responses/StoreResponses.h"

// Store purchases and their verification.
// Starts at once; the state it owns arrives with the replies it reads.
class IapManager : public GameManager {
  public:
    void Startup() override;
    void Shutdown() override;

    // Buys a real-money product; the verified reply goes to the callback. No platform store is
    // connected yet, so every purchase is refused at once.
    void BuyProduct(const std::string& productId, std::function<void(VerifyPurchaseResponse&)> callback);
    static constexpr const char* kNoStoreMessage = "Purchases are not available right now.";

    // A purchase the platform store completed whose verification has not reached the server.
    void QueueUnclaimedPurchase(ServerCall<VerifyPurchaseResponse> verification) {
        _unclaimedPurchases.push_back(std::move(verification));
    }
    // Verifies each queued purchase with the game server and empties the queue; each reply raises
    // UnclaimedPurchaseProcessed with the product it verified.
    void ProcessUnclaimedPurchases();
    std::size_t UnclaimedPurchaseCount() const { return _unclaimedPurchases.size(); }
    engine::UiEvent<const std::string&, VerifyPurchaseResponse&> UnclaimedPurchaseProcessed;

  private:
    std::vector<ServerCall<VerifyPurchaseResponse>> _unclaimedPurchases;
};
