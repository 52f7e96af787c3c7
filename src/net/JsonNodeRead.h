#pragma once
// The general serializer reading from the JSON tree's nodes instead of parsing their text again.
// jsonnode::Deserialize(node, value) has the outcome of JsonConvert::DeserializeObject over the
// node's text, log lines included:
// - where that text is strict compact JSON without a repeated or escaped name, records (a
//   QUOBBLY_JSON_FIELDS type, or a reader with a from_node of its own) and the lists, optionals
//   and maps of records are read from the nodes in place, member by member in the order the
//   serializer reads them; every other member value is handed to jsonbinding::ReadMember as the
//   serializer's own value of its text (so its conversions and checks apply unchanged);
// - where the text is strict compact JSON otherwise, the serializer's value is built from the
//   nodes and read as usual;
// - anything else is parsed from the text as before.
// A type with its own nlohmann::adl_serializer has a from_node only where both go through one
// converter, so that the two reads cannot differ.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "net/JsonConverter.h"

namespace VyxCore::Data {
class JSONObject;
}

namespace jsonnode {

// A node of a tree checked to be strict compact JSON without repeated or escaped names: the
// serializer's value of its text, read in place.
class Node {
  public:
    explicit Node(VyxCore::Data::JSONObject& node);

    bool IsNull() const { return text_ == "null"; }
    // The node's text as the reply has it.
    std::string_view Text() const { return text_; }
    bool IsObject() const { return text_.front() == '{'; }
    bool IsArray() const { return text_.front() == '['; }
    std::size_t Size() const { return count_; }
    Node At(std::size_t index) const;
    std::string_view NameAt(std::size_t index) const;
    // The member of that name. The search starts at `hint` (where the last object of the same
    // record had it), then goes on from the last member found (records read their members in
    // about the order the text has them); `hint` is set to where it was found.
    std::optional<Node> Find(std::string_view name, std::uint32_t& hint) const;
    std::optional<Node> Find(std::string_view name) const {
        std::uint32_t hint = 0;
        return Find(name, hint);
    }
    // False when the object surely has no member of that name.
    bool MayHave(std::string_view name) const;
    // The members' indices in the order of the serializer's objects (by name).
    std::vector<std::size_t> ByName() const;
    // The serializer's value of the node's text.
    nlohmann::json Dom() const;

  private:
    VyxCore::Data::JSONObject* node_;
    std::string_view text_;
    std::size_t count_ = 0;
    // The children when they lie in one run (most objects and arrays).
    VyxCore::Data::JSONObject* children_ = nullptr;
    // One bit per name's length and ends, gathered at the first Find: a name whose bit is not
    // set is not there.
    mutable std::uint64_t nameBits_ = 0;
    mutable bool named_ = false;
    mutable std::size_t cursor_ = 0;
};

// Whether the node's text is strict compact JSON without a repeated or escaped name.
bool PlainTree(VyxCore::Data::JSONObject& node);
// The serializer's value of the node's text built from the nodes; false when the text is not
// strict compact JSON (or repeats a name) and must be parsed.
bool BuildValue(VyxCore::Data::JSONObject& node, nlohmann::json& out);
std::string TextOf(VyxCore::Data::JSONObject& node);
// A read failure as JsonConvert::FromJson reports it.
void ReportReadFailure(std::string_view what);
// What this thread keeps for one member name (a record's literal): where the last object had
// it, and an object of that one member for the serializer's member read, its value replaced at
// each read.
struct MemberSlot {
    std::uint32_t hint = 0;
    nlohmann::json holder;
    nlohmann::json& Hold(nlohmann::json value);
};
MemberSlot& SlotFor(const char* key);

template <class T>
concept HasFromNode = requires(const Node& n, T& v) {
    from_node(n, v);
};

template <class T>
struct Shape {
    static constexpr int kind = 0;
};
template <class E, class A>
struct Shape<std::vector<E, A>> {
    static constexpr int kind = 1;
    using Inner = E;
};
template <class E>
struct Shape<std::optional<E>> {
    static constexpr int kind = 2;
    using Inner = E;
};
template <class K, class V, class C, class A>
struct Shape<std::map<K, V, C, A>> {
    static constexpr int kind = 3;
    using Inner = V;
};

// Numbers and texts read straight from their text where it is their value as it stands.
template <class T>
inline constexpr bool kPlainValue =
    (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) || std::is_same_v<T, std::string>;

template <class T>
bool ReadPlainValue(std::string_view text, T& value);

// Records, plain values, and lists, optionals and maps of what is readable.
template <class T>
consteval bool Readable() {
    if constexpr (HasFromNode<T> || kPlainValue<T>)
        return true;
    else if constexpr (Shape<T>::kind != 0)
        return Readable<typename Shape<T>::Inner>();
    else
        return false;
}

// Reads into `value` as the serializer reads into it from the node's value.
template <class T>
void Get(const Node& node, T& value) {
    static_assert(Readable<T>());
    if constexpr (HasFromNode<T>) {
        from_node(node, value);
    } else if constexpr (kPlainValue<T>) {
        // Anything else as the serializer's own read of the value.
        if (!ReadPlainValue(node.Text(), value)) jsonbinding::Read(node.Dom(), value);
    } else if constexpr (Shape<T>::kind == 1) {
        if (!node.IsArray()) {
            node.Dom().get_to(value);  // fails as the serializer fails it
            return;
        }
        T out;
        out.reserve(node.Size());
        for (std::size_t i = 0; i < node.Size(); ++i) {
            typename Shape<T>::Inner item{};
            Get(node.At(i), item);
            out.push_back(std::move(item));
        }
        value = std::move(out);
    } else if constexpr (Shape<T>::kind == 2) {
        if (node.IsNull()) {
            value.reset();
            return;
        }
        typename Shape<T>::Inner inner{};
        Get(node, inner);
        value = std::move(inner);
    } else {
        using Key = typename T::key_type;
        if (!node.IsObject()) {
            node.Dom().get_to(value);  // an empty map from null, else the serializer's failure
            return;
        }
        T out;
        for (std::size_t i : node.ByName()) {
            const std::string name(node.NameAt(i));
            typename Shape<T>::Inner item{};
            if constexpr (std::is_convertible_v<Key, std::string>) {
                Get(node.At(i), item);
                out.emplace(name, std::move(item));
            } else {
                Key key = DictionaryKeyConverter::ReadKey<Key>(name);
                Get(node.At(i), item);
                if (!out.emplace(std::move(key), std::move(item)).second)
                    throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                                name);
            }
        }
        value = std::move(out);
    }
}

// jsonnode::Deserialize: see the top of this header.
template <class T>
bool Deserialize(VyxCore::Data::JSONObject& node, T& result) {
    if constexpr (Readable<T>()) {
        if (PlainTree(node)) {
            try {
                T value{};
                Get(Node(node), value);
                result = std::move(value);
                return true;
            } catch (const std::exception& error) {
                ReportReadFailure(error.what());
                return false;
            }
        }
    }
    nlohmann::json j;
    if (!BuildValue(node, j)) return JsonConvert::DeserializeObject(TextOf(node), result);
    return JsonConvert::FromJson(j, result);
}

template <class T>
std::optional<T> Deserialize(VyxCore::Data::JSONObject& node) {
    T value{};
    if (!Deserialize(node, value)) return std::nullopt;
    return value;
}

}  // namespace jsonnode

namespace jsonbinding {

// The record reads of the serializer over a node (QUOBBLY_JSON_FIELDS makes both readers).
inline bool BeginRead(const jsonnode::Node& j, std::string_view typeName) {
    if (j.IsNull()) return false;
    if (!j.IsObject()) return BeginRead(j.Dom(), typeName);  // fails as the serializer fails it
    return true;
}

template <class T>
inline constexpr bool kPlainScalar = std::is_arithmetic_v<T> || std::is_same_v<T, std::string>;

// A number, text or truth value whose text is its value as it stands (an integer that fits, a
// string without escapes, true or false), read without building the serializer's value: the same
// value the serializer's read gives. False for anything the serializer has to read itself.
template <class T>
bool ReadPlainScalar(std::string_view text, T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        if (text == "true" || text == "false") {
            value = text.front() == 't';
            return true;
        }
        return false;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (text.size() < 2 || text.front() != '"') return false;
        const std::string_view inner = text.substr(1, text.size() - 2);
        if (inner.find('\\') != std::string_view::npos) return false;
        value.assign(inner);
        return true;
    } else {
        if (text.empty() || !(text.front() == '-' || (text.front() >= '0' && text.front() <= '9'))) return false;
        if constexpr (std::is_integral_v<T>) {
            T number{};
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
            if (error != std::errc() || end != text.data() + text.size()) return false;
            value = number;
        } else {
            std::int64_t number = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
            if (error == std::errc() && end == text.data() + text.size()) {
                value = static_cast<T>(number);
                return true;
            }
            // Other numbers as the parser rounds them (both round correctly), then checked for
            // range as the serializer's read checks them.
            double real = 0;
            const auto [realEnd, realError] = std::from_chars(text.data(), text.data() + text.size(), real);
            if (realError != std::errc() || realEnd != text.data() + text.size()) return false;
            const std::optional<T> narrowed = engine::Narrow<T>(real);
            if (!narrowed) return false;
            value = *narrowed;
        }
        return true;
    }
}

}  // namespace jsonbinding

namespace jsonnode {
template <class T>
bool ReadPlainValue(std::string_view text, T& value) {
    return jsonbinding::ReadPlainScalar(text, value);
}
}  // namespace jsonnode

namespace jsonbinding {

// The key is a record's literal: its length is known here, and its address names its slot.
template <class M, std::size_t N>
void ReadMember(const jsonnode::Node& j, const char (&key)[N], M& member) {
    const std::string_view name(key, N - 1);
    if (!j.MayHave(name)) return;
    jsonnode::MemberSlot& slot = jsonnode::SlotFor(key);
    std::optional<jsonnode::Node> it = j.Find(name, slot.hint);
    if (!it) return;
    if constexpr (jsonnode::Readable<M>()) {
        if (it->IsNull() && JsonConverterSetup::DefaultSettings().ignoreNullValues) return;
        try {
            M value = member;
            jsonnode::Get(*it, value);
            member = std::move(value);
        } catch (const std::exception& error) {
            if (!JsonConverterSetup::HandleError(key, error)) throw;
        }
    } else {
        if constexpr (kPlainScalar<M>) {
            if (ReadPlainScalar(it->Text(), member)) return;
        } else if constexpr (jsonnode::Shape<M>::kind == 2) {
            if constexpr (kPlainScalar<typename jsonnode::Shape<M>::Inner>) {
                typename jsonnode::Shape<M>::Inner value{};
                if (ReadPlainScalar(it->Text(), value)) {
                    member = std::move(value);
                    return;
                }
            }
        }
        // The serializer's own member read, over an object holding that member alone.
        ReadMember(slot.Hold(it->Dom()), key, member);
    }
}

}  // namespace jsonbinding
