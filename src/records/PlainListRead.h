#pragma once
// A record's list of plain integers or texts, or its map of texts, read from a checked tree's node
// in place, where the member read would first build the serializer's value of the whole member.
// Only a list or object whose every element is plain (an integer that fits, a text without
// escapes) is read here, into the values the serializer gives; anything else, and every read from
// a serializer's value, is the member read as before.
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "net/JsonNodeRead.h"

namespace plainlist {

template <class J, class T, std::size_t N>
void ReadMember(const J& j, const char (&key)[N], std::vector<T>& member) {
    static_assert(std::is_integral_v<T> || std::is_same_v<T, std::string>);
    if constexpr (std::is_same_v<J, jsonnode::Node> && !std::is_same_v<T, bool>) {
        const std::string_view name(key, N - 1);
        if (!j.MayHave(name)) return;
        std::optional<jsonnode::Node> list = j.Find(name, jsonnode::SlotFor(key).hint);
        if (!list) return;
        if (list->IsArray()) {
            std::vector<T> values(list->Size());
            bool plain = true;
            for (std::size_t i = 0; i < values.size() && plain; ++i)
                plain = jsonbinding::ReadPlainScalar(list->At(i).Text(), values[i]);
            if (plain) {
                member = std::move(values);
                return;
            }
        }
    }
    jsonbinding::ReadMember(j, key, member);
}

template <class J, std::size_t N>
void ReadMember(const J& j, const char (&key)[N], std::optional<std::map<std::string, std::string>>& member) {
    if constexpr (std::is_same_v<J, jsonnode::Node>) {
        const std::string_view name(key, N - 1);
        if (!j.MayHave(name)) return;
        std::optional<jsonnode::Node> object = j.Find(name, jsonnode::SlotFor(key).hint);
        if (!object) return;
        if (object->IsObject()) {
            // A checked tree's names are unescaped and never repeated.
            std::map<std::string, std::string> values;
            bool plain = true;
            for (std::size_t i = 0; i < object->Size() && plain; ++i) {
                std::string text;
                plain = jsonbinding::ReadPlainScalar(object->At(i).Text(), text);
                if (plain) values.emplace(object->NameAt(i), std::move(text));
            }
            if (plain) {
                member = std::move(values);
                return;
            }
        }
    }
    jsonbinding::ReadMember(j, key, member);
}

}  // namespace plainlist
