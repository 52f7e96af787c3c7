#pragma once
// The reads the typed responses share, over the reply's top level (or a child object of it).
#include <memory>
#include <string_view>
#include <vector>

#include "net/JSONObject.h"
#include "net/JSONObjectExtension_ServiceData.h"

namespace response_reads {

using VyxCore::Data::JSONObjectPtr;

inline bool Has(const JSONObjectPtr& json, std::string_view key) {
    return json && json->HasField(key);
}

inline JSONObjectPtr Field(const JSONObjectPtr& json, std::string_view key) {
    return json ? json->GetField(key) : nullptr;
}

// A new record from the key's node, made even when the key is absent.
template <class T>
std::shared_ptr<T> Built(const JSONObjectPtr& json, std::string_view key) {
    return std::make_shared<T>(Field(json, key));
}

// A new record from the key's node when the key is present; otherwise none.
template <class T>
std::shared_ptr<T> BuiltWhenPresent(const JSONObjectPtr& json, std::string_view key) {
    return Has(json, key) ? std::make_shared<T>(Field(json, key)) : nullptr;
}

// One record per child of the key's node; empty when absent.
template <class T>
std::vector<std::shared_ptr<T>> RecordList(const JSONObjectPtr& json, std::string_view key) {
    return VyxCore::Data::JSONObjectExtension_ServiceData::ToJSONList<T>(json, key);
}

// A record mapped from the key's node; none when absent or null.
template <class T>
std::shared_ptr<T> Record(const JSONObjectPtr& json, std::string_view key) {
    return VyxCore::Data::JSONObjectExtension_ServiceData::ToJSONValue<T>(json, key);
}

// The record's own factory over the key's node; none when absent.
template <class T>
std::shared_ptr<T> Factory(const JSONObjectPtr& json, std::string_view key) {
    std::shared_ptr<T> result;
    VyxCore::Data::JSONObjectExtension_ServiceData::FieldValue(json, key, result);
    return result;
}

// The general serializer's read; the member keeps its value when absent.
template <class T>
void Serialized(const JSONObjectPtr& json, std::string_view key, T& member) {
    VyxCore::Data::JSONObjectExtension_ServiceData::DeserializeField(json, key, member);
}

}  // namespace response_reads
