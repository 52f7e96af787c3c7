#pragma once
// The engine's 128-bit hash, read and written by the general serializer through Hash128Converter
// (net/JsonConverter.h).
#include <nlohmann/json_fwd.hpp>

#include "engine/Hash128.h"

using Hash128 = engine::Hash128;

namespace nlohmann {
template <>
struct adl_serializer<engine::Hash128> {
    static void from_json(const json& j, engine::Hash128& value);
    static void to_json(json& j, const engine::Hash128& value);
};
}  // namespace nlohmann
