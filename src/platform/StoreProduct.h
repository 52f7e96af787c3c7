#pragma once
// A product as the platform's payment package hands it over after a purchase: the game's id, the
// store's own id for it and the receipt text (empty when the store attached none). The receipt is
// a secret of the purchase: it is never written to a log.
#include <string>

namespace platform {

struct StoreProduct {
    std::string definitionId;
    std::string storeSpecificId;
    // A JSON object with "Store", "TransactionID" and "Payload".
    std::string receipt;
};

}  // namespace platform
