#include "net/JSONRecordMemo.h"

#include <algorithm>

namespace VyxCore::Data::JSONRecordMemo {

namespace {

struct Entry {
    const JSONObject* at;
    // Expires with the node's tree, so a later tree's node at the same address is not taken for it.
    std::weak_ptr<JSONObject> node;
    const std::type_info* kind;
    std::vector<std::weak_ptr<void>> records;
};

// A reply carries few such lists; entries of replies gone are dropped at each Keep.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace

std::optional<std::vector<std::shared_ptr<void>>> Find(const JSONObjectPtr& node,
                                                       const std::type_info& kind) {
    for (const Entry& entry : Entries()) {
        if (entry.at != node.get() || *entry.kind != kind || entry.node.expired()) continue;
        std::vector<std::shared_ptr<void>> records;
        records.reserve(entry.records.size());
        for (const std::weak_ptr<void>& weak : entry.records) {
            std::shared_ptr<void> record = weak.lock();
            if (!record) return std::nullopt;
            records.push_back(std::move(record));
        }
        return records;
    }
    return std::nullopt;
}

void Keep(const JSONObjectPtr& node, const std::type_info& kind,
          const std::vector<std::shared_ptr<void>>& records) {
    std::vector<Entry>& entries = Entries();
    std::erase_if(entries, [&](const Entry& entry) {
        return entry.node.expired() || (entry.at == node.get() && *entry.kind == kind);
    });
    entries.push_back(
        {node.get(), node, &kind, std::vector<std::weak_ptr<void>>(records.begin(), records.end())});
}

}  // namespace VyxCore::Data::JSONRecordMemo
