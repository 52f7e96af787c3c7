#pragma once
// Record lists read once per reply. The first reader of a reply's list reads it; a later reader of
// the same node (the typed reply after the managers) is given the same records, while they live.
// Only for records that are replaced whole and never edited, so that sharing them is invisible.
// The memo holds nothing alive: neither the reply nor its records.
#include <memory>
#include <optional>
#include <typeinfo>
#include <vector>

#include "net/JSONObject.h"
#include "net/JSONObjectExtension_ServiceData.h"

namespace VyxCore::Data::JSONRecordMemo {

// The records of that kind kept for the node, when every one of them still lives.
std::optional<std::vector<std::shared_ptr<void>>> Find(const JSONObjectPtr& node, const std::type_info& kind);
void Keep(const JSONObjectPtr& node, const std::type_info& kind,
          const std::vector<std::shared_ptr<void>>& records);

// JSONObjectExtension_ServiceData::ToJSONList of the node, read once per reply.
template <class T>
std::vector<std::shared_ptr<T>> ReadList(const JSONObjectPtr& node) {
    std::vector<std::shared_ptr<T>> records;
    if (!node) return records;
    if (auto kept = Find(node, typeid(T))) {
        records.reserve(kept->size());
        for (std::shared_ptr<void>& record : *kept)
            records.push_back(std::static_pointer_cast<T>(std::move(record)));
        return records;
    }
    records = JSONObjectExtension_ServiceData::ToJSONList<T>(node);
    Keep(node, typeid(T), std::vector<std::shared_ptr<void>>(records.begin(), records.end()));
    return records;
}

template <class T>
std::vector<std::shared_ptr<T>> ReadList(const JSONObjectPtr& json, std::string_view fieldName) {
    JSONObjectPtr node;
    if (json) json->TryGetField(fieldName, node);
    return ReadList<T>(node);
}

}  // namespace VyxCore::Data::JSONRecordMemo
