/*
 * Formats argument values for server messages: lists become bracket text, and ad messages get a
 * time and a hash.
 */
#include "responses/ServerCall.h"

#include "core/AbstractManagers.h"
#include "core/AppInfo.h"
#include "core/AccountPrefs.h"
#include "net/TimeManager.h"

namespace server_args {

namespace {

// The caller's text function renders one item; a comma goes before every item but the first, so 4
// and 7 give "[4,7]" with no trailing comma.
template <class Range, class Text>
std::string Join(const Range& items, Text text) {
    std::string out = "[";
    bool first = true;
    for (const auto& item : items) {
        if (!first) out += ',';
        out += text(item);
        first = false;
    }
    out += ']';
    return out;
}

}  // namespace

std::string Bracket(const std::vector<int>& ids) {
    return Join(ids, [](int id) { return std::to_string(id); });
}

std::string Bracket(const std::vector<UnitIndex>& indexes) {
    return Join(indexes, [](const UnitIndex& index) { return index.ToString(); });
}

void AddAdHash(MessageArgs& args) {
    TimeManager* clock = VyxCore::AbstractManagers::GameTime();
    // Read once, so the field and the hash agree; without a clock it is 0. User id "12" at time 50
    // hashes "1250" followed by the salt.
    const std::int64_t clientTime = clock ? clock->seconds() : 0;
    args.Set("client_time", clientTime);
    args.Set("adsig", ServerMessageHandler::GenerateHash(AccountPrefs::UserID() +
                                                         std::to_string(clientTime) + AppInfo::AdSalt()));
}

}  // namespace server_args
