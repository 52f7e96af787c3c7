#pragma once
// The names of the request fields that carry a secret (passwords, tokens, tickets, receipts):
// their values never reach a log line, a crash-report key or a record of requests. One list for
// the transport and the fixture server, which both read it from here (header only, no library).
#include <algorithm>
#include <array>
#include <string_view>

namespace credentials {

inline constexpr std::array<std::string_view, 11> kCredentialFields = {
    "password",       "dev_password", "new_password", "qorv_token", "qorv_auth_token", "steam_ticket",
    "firebase_token", "receipt",      "receipt_data", "signature",  "epic_token"};

constexpr bool IsCredentialField(std::string_view name) {
    return std::find(kCredentialFields.begin(), kCredentialFields.end(), name) != kCredentialFields.end();
}

}  // namespace credentials
