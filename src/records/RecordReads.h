#pragma once
// Small reads shared by the card and battle records.
#include <charconv>
#include <string_view>
#include <vector>

#include "net/JSONObject.h"

namespace RecordReads {

// A node's member key as a decimal integer; an empty, missing or non-numeric key gives 0.
inline int KeyAsInt(const VyxCore::Data::JSONObjectPtr& node) {
    if (!node) return 0;
    const std::string_view key = node->Key();
    int value = 0;
    const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), value);
    return ec == std::errc() && end == key.data() + key.size() ? value : 0;
}

// One record per child of the key's node (array elements or an id-keyed object's values), each a
// fresh T given the child with Map; an absent key gives an empty list.
template <class T>
std::vector<T> List(const VyxCore::Data::JSONObjectPtr& json, std::string_view key) {
    std::vector<T> records;
    VyxCore::Data::JSONObjectPtr node;
    if (!json || !json->TryGetField(key, node) || !node) return records;
    records.reserve(node->list().size());
    for (const VyxCore::Data::JSONObjectPtr& child : node->list()) {
        T& record = records.emplace_back();
        record.Map(child);
    }
    return records;
}

}  // namespace RecordReads
