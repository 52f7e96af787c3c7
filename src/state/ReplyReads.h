#pragma once
// Whole-key reads of a reply through the general JSON serializer.
#include <optional>

#include "net/JSONObject.h"
#include "net/JsonConverter.h"

namespace ReplyReads {

// The node read as a T; a JSON null gives an empty T, unreadable text nothing (logged). The
// serializer reads the tree's nodes, not the text again.
template <class T>
std::optional<T> Read(const VyxCore::Data::JSONObjectPtr& node) {
    if (!node) return std::nullopt;
    if (node->type() == VyxCore::Data::JSONObject::Type::NULL_) return T{};
    return jsonnode::Deserialize<T>(*node);
}

}  // namespace ReplyReads
