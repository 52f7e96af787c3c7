#pragma once
// A child found by name without taking a share of its tree, for values read at once: the lookup of
// GetField, without the count that a JSONObjectPtr takes and gives back.
#include <string_view>

#include "net/JSONObject.h"

namespace VyxCore::Data {

// The child of that name (as GetField finds it), or null. Valid while `node` is held and keeps it.
JSONObject* FieldNodeOf(JSONObject& node, std::string_view name);

}  // namespace VyxCore::Data
