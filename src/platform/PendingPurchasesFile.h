#pragma once
// The local payment service's file of bought, unconfirmed purchases:
//   {"next_transaction":N,"pending":[{"id":"...","receipt":"..."},...]}
// A file that does not read whole is moved aside (to "<name>.damaged", an older one replaced) with
// a log line, and every entry that still reads on its own is recovered from it, so one bad byte
// loses no purchase that can still be named.
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

struct PendingPurchase {
    std::string id;
    std::string receipt;
};

struct PendingPurchases {
    std::vector<PendingPurchase> entries;
    // The next local transaction number; above every one a recovered receipt names.
    int nextTransaction = 1;
    // The file did not read whole and was moved aside.
    bool damaged = false;
};

// An absent file gives no entries.
PendingPurchases ReadPendingPurchases(const std::filesystem::path& file);
std::string PendingPurchasesText(const PendingPurchases& pending);
// The entries of a damaged text: each object with a string "id" that parses on its own.
std::vector<PendingPurchase> RecoverPendingEntries(const std::string& text);

}  // namespace platform
