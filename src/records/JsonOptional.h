#pragma once
// The general serializer's reading of optional members: a JSON null or an absent key is none.
#include <optional>

#include "net/JsonConverter.h"

#ifndef QUOBBLY_JSON_HAS_OPTIONAL
#define QUOBBLY_JSON_HAS_OPTIONAL
namespace nlohmann {
template <class T>
struct adl_serializer<std::optional<T>> {
    static void from_json(const json& j, std::optional<T>& value) {
        if (j.is_null()) {
            value.reset();
        } else {
            value = j.get<T>();
        }
    }
    static void to_json(json& j, const std::optional<T>& value) {
        if (value) {
            j = *value;
        } else {
            j = nullptr;
        }
    }
};
}  // namespace nlohmann
#endif
