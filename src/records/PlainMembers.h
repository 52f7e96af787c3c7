#pragma once
// A small record's object read straight from its members' text, when that text is as plain as the
// server sends it: compact, each member one of the record's names, once, unescaped, and each value
// an integer, a truth value or a text of printable ASCII without escapes. Such a text reads the
// same through the general serializer (its plain-member path gives these very values); anything
// else is left to the serializer.
#include <array>
#include <cstddef>
#include <string_view>

#include "net/JSONObject.h"
#include "net/JsonNodeRead.h"

template <std::size_t N>
class PlainMembers {
  public:
    using Names = std::array<std::string_view, N>;

    // False when the serializer must read the node.
    bool Take(VyxCore::Data::JSONObject& node, const Names& names) {
        using VyxCore::Data::JSONObject;
        if (node.type() != JSONObject::Type::OBJECT) return false;
        const std::string_view text = node.baseString();
        if (text.size() < 2 || text.front() != '{' || text.back() != '}') return false;
        // Each member where the compact text puts it: `"name":value` after `{` or `,`.
        std::size_t at = 1;
        for (const VyxCore::Data::JSONObjectPtr& child : node.list()) {
            if (at != 1 && (at >= text.size() || text[at++] != ',')) return false;
            const std::string_view name = child->Key();
            const std::string_view value = child->baseString();
            if (at + name.size() + 3 > text.size() || text[at] != '"' ||
                name.data() != text.data() + at + 1 || text.compare(at + 1 + name.size(), 2, "\":") != 0 ||
                value.data() != text.data() + at + name.size() + 3)
                return false;
            at += name.size() + 3 + value.size();
            std::size_t index = 0;
            while (index < N && names[index] != name) ++index;
            if (index == N || !values_[index].empty() || !PlainValue(value)) return false;
            values_[index] = value;
        }
        return at == text.size() - 1;
    }

    // The member's value text; empty when the object lacks it.
    std::string_view Value(std::size_t index) const { return values_[index]; }

    // The member's value into `member` as the serializer reads it; an absent member leaves it.
    // False when the value is not one the member takes plainly.
    template <class M>
    bool Read(std::size_t index, M& member) const {
        if (values_[index].empty()) return true;
        if constexpr (jsonnode::Shape<M>::kind == 2) {
            typename jsonnode::Shape<M>::Inner value{};
            if (!jsonbinding::ReadPlainScalar(values_[index], value)) return false;
            member = std::move(value);
            return true;
        } else {
            return jsonbinding::ReadPlainScalar(values_[index], member);
        }
    }

  private:
    // An integer in the standard syntax, true, false, or a text of printable ASCII without escapes.
    static bool PlainValue(std::string_view v) {
        if (v.empty()) return false;
        if (v == "true" || v == "false") return true;
        if (v.front() == '"') {
            if (v.size() < 2 || v.back() != '"') return false;
            for (std::size_t i = 1; i + 1 < v.size(); ++i) {
                const char c = v[i];
                if (c < 0x20 || c > 0x7E || c == '"' || c == '\\') return false;
            }
            return true;
        }
        std::size_t i = v.front() == '-' ? 1 : 0;
        if (i >= v.size()) return false;
        if (v[i] == '0') return i + 1 == v.size();
        for (; i < v.size(); ++i)
            if (v[i] < '0' || v[i] > '9') return false;
        return true;
    }

    std::array<std::string_view, N> values_{};
};
