/*
 * Hands both JSON conversions of the hash to Hash128Converter; the full JSON header is needed only
 * here.
 */
#include "net/Hash128.h"

#include <nlohmann/json.hpp>

#include "net/JsonConverter.h"

namespace nlohmann {

void adl_serializer<engine::Hash128>::from_json(const json& j, engine::Hash128& value) {
    value = Hash128Converter::Read(j);
}
void adl_serializer<engine::Hash128>::to_json(json& j, const engine::Hash128& value) {
    Hash128Converter::Write(j, value);
}

}  // namespace nlohmann
