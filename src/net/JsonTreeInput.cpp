// The general serializer's input read from the JSON tree's nodes (net/JsonNodeRead.h). The
// value must be exactly what nlohmann-json's parse of the node's text gives, failures included,
// so the nodes are used only where that text is strict compact JSON: every byte covered by the
// nodes' spans and separators, every string valid (escapes, UTF-8, no control characters),
// every number in the strict syntax and finite as a double, every word exact, no name repeated,
// no node changed since it was read. Anything else is parsed from the text as before.
#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Log.h"
#include "net/JSONExtra.h"
#include "net/JSONFieldNode.h"
#include "net/JSONObject.h"
#include "net/JSONText.h"
#include "net/JSONTree.h"
#include "net/JsonConverter.h"
#include "net/JsonNodeRead.h"

namespace VyxCore::Data {

class JSONTreeReader {
  public:
    // The node's value built from the tree (or, without `out`, only checked, and then names
    // with escapes fail too); false where the text must be parsed instead.
    static bool Read(JSONObject& top, nlohmann::json* out);

    static JSONObject& Child(JSONObject& node, std::size_t index) { return *node.ChildNode(index); }
    static JSONObject* Field(JSONObject& node, std::string_view name) {
        // IndexOf answers only the index of a child the node holds.
        const int index = node.IndexOf(name);
        if (index < 0) return nullptr;
        return node.ChildNode(static_cast<std::size_t>(index));
    }
    static std::size_t Count(JSONObject& node) { return node.ChildCount(); }
    static void Parse(JSONObject& node) { node.EnsureParsed(); }
    // Whether no changed node of the tree lies inside `text` (a node's text): a change is made on
    // the node changed, so a node whose own text lies inside is one of the subtree's.
    static bool UnchangedWithin(const JSONTree& tree, std::string_view text) {
        // A tree changed in many places is walked instead.
        if (tree.extended.size() > 64) return false;
        for (const JSONObject* node : tree.extended) {
            if (node->mode() != JSONObject::Mode::EXTRA) return false;
            const char* at = node->ExtraSource().data();
            // An ancestor's text holds the whole of `text`; only a descendant's starts inside and
            // is shorter.
            if (at >= text.data() && at < text.data() + text.size() &&
                !(at == text.data() && node->ExtraSource().size() >= text.size()))
                return false;
        }
        return true;
    }
    // ScannedName(), without a call for a node read from text and not changed.
    static std::string_view Name(JSONObject& child) {
        if (child.mode() == JSONObject::Mode::EXTRA || !child.inArena_ ||
            child.nameLen_ == JSONObject::LONG_NAME)
            return child.ScannedName();
        return std::string_view(JSONArena::RegionOf(&child).text + child.span_.off - 2 - child.nameLen_,
                                child.nameLen_);
    }
    // baseString(), without a call for a node read from text and not changed.
    static std::string_view Text(JSONObject& node) {
        if (node.mode() == JSONObject::Mode::EXTRA || !node.inArena_) return node.baseString();
        return std::string_view(JSONArena::RegionOf(&node).text + node.span_.off, node.span_.len);
    }
    // The children of a parsed object or array when they lie in one run, else null.
    static JSONObject* Run(JSONObject& node) {
        if (node.mode() != JSONObject::Mode::KIDS) return nullptr;
        JSONBlock* block = node.Block();
        return block->count <= JSONBlock::kInlineNodes ? block->inlineNodes() : nullptr;
    }

  private:
    struct Pending {
        JSONObject* node;
        nlohmann::json* target;
    };

    static bool ReadOne(JSONObject& node, nlohmann::json* target, std::vector<Pending>& pending);
    static bool ReadObject(JSONObject& node, std::string_view text, nlohmann::json* target,
                           std::vector<Pending>& pending);
    static bool ReadArray(JSONObject& node, std::string_view text, nlohmann::json* target,
                          std::vector<Pending>& pending);
};

namespace {

bool IsHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

unsigned Hex4(std::string_view s, std::size_t at) {
    unsigned value = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        const char c = s[at + k];
        value = value * 16 + static_cast<unsigned>(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
    }
    return value;
}

// The length of the UTF-8 sequence at `at` as RFC 3629 allows it (no overlong forms, no
// surrogates, nothing past U+10FFFF), or 0.
std::size_t Utf8Length(std::string_view s, std::size_t at) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[at + k]); };
    const auto tail = [&](std::size_t k) { return at + k < s.size() && (byte(k) & 0xC0) == 0x80; };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return tail(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (!tail(1) || !tail(2)) return 0;
        if (lead == 0xE0 && byte(1) < 0xA0) return 0;
        if (lead == 0xED && byte(1) > 0x9F) return 0;
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (!tail(1) || !tail(2) || !tail(3)) return 0;
        if (lead == 0xF0 && byte(1) < 0x90) return 0;
        if (lead == 0xF4 && byte(1) > 0x8F) return 0;
        return 4;
    }
    return 0;
}

// A JSON string's characters as the standard allows them, from `i` on: with kToQuote, up to its
// closing quote (whose index is returned; `escaped` tells whether it held an escape), else to the
// end of `s` (which must hold no quote; s.size() is returned). npos where they are not allowed.
template <bool kToQuote>
std::size_t StrictStringScan(std::string_view s, std::size_t i, bool& escaped) {
    // Eight plain characters at a time (printable ASCII, neither quote nor backslash).
    constexpr std::uint64_t ones = 0x0101010101010101ull;
    constexpr std::uint64_t highs = 0x8080808080808080ull;
    const auto anyZero = [](std::uint64_t v) { return (v - ones) & ~v & highs; };
    constexpr std::size_t npos = std::string_view::npos;
    while (i < s.size()) {
        if (i + 8 <= s.size()) {
            std::uint64_t w;
            std::memcpy(&w, s.data() + i, 8);
            const std::uint64_t special = (w & highs) | ((w - ones * 0x20) & ~w & highs) |
                                          anyZero(w ^ (ones * '"')) | anyZero(w ^ (ones * '\\'));
            if (special == 0) {
                i += 8;
                continue;
            }
            // The lowest flag marks the first special character exactly (a borrow only flags
            // characters after it); the plain ones before it are passed at once.
            i += static_cast<std::size_t>(std::countr_zero(special)) >> 3;
        }
        const auto c = static_cast<unsigned char>(s[i]);
        if (c == '"') return kToQuote ? i : npos;
        if (c < 0x20) return npos;
        if (c == '\\') {
            escaped = true;
            if (i + 1 >= s.size()) return npos;
            const char e = s[i + 1];
            if (e == '"' || e == '\\' || e == '/' || e == 'b' || e == 'f' || e == 'n' || e == 'r' ||
                e == 't') {
                i += 2;
                continue;
            }
            if (e != 'u' || i + 6 > s.size()) return npos;
            for (std::size_t k = 2; k < 6; ++k)
                if (!IsHex(s[i + k])) return npos;
            const unsigned unit = Hex4(s, i + 2);
            i += 6;
            if (unit >= 0xDC00 && unit <= 0xDFFF) return npos;
            if (unit >= 0xD800 && unit <= 0xDBFF) {
                if (i + 6 > s.size() || s[i] != '\\' || s[i + 1] != 'u') return npos;
                for (std::size_t k = 2; k < 6; ++k)
                    if (!IsHex(s[i + k])) return npos;
                const unsigned low = Hex4(s, i + 2);
                if (low < 0xDC00 || low > 0xDFFF) return npos;
                i += 6;
            }
            continue;
        }
        const std::size_t length = Utf8Length(s, i);
        if (length == 0) return npos;
        i += length;
    }
    return kToQuote ? npos : s.size();
}

// The inside of a JSON string (between its quotes) as the standard allows it.
bool StrictStringContent(std::string_view s) {
    bool escaped = false;
    return StrictStringScan<false>(s, 0, escaped) != std::string_view::npos;
}

// The standard number syntax; `integer` when it has neither fraction nor exponent.
bool StrictNumber(std::string_view s, bool& integer) {
    std::size_t i = 0;
    if (i < s.size() && s[i] == '-') ++i;
    if (i >= s.size()) return false;
    if (s[i] == '0') {
        ++i;
    } else if (s[i] >= '1' && s[i] <= '9') {
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    } else {
        return false;
    }
    integer = true;
    if (i < s.size() && s[i] == '.') {
        integer = false;
        ++i;
        const std::size_t digits = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
        if (i == digits) return false;
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        integer = false;
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        const std::size_t digits = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
        if (i == digits) return false;
    }
    return i == s.size();
}

// Whether a number in the standard syntax reads as a finite double, as the serializer's parser
// requires of every number that is not a 64-bit integer (1e309 fails the whole parse).
bool FiniteNumber(std::string_view s, bool integer) {
    const std::size_t digits = s.size() - (s.front() == '-' ? 1 : 0);
    // Up to 308 digits are below the largest double.
    if (integer && digits <= 308) return true;
    // Read in the "C" locale, as the parser reads it whatever the process's locale.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    const std::string copy(s);
    return c && std::isfinite(strtod_l(copy.c_str(), nullptr, c));
}

// An integer as the serializer's parser stores it: signed when negative, unsigned otherwise;
// false when it does not fit 64 bits (the parser then reads it as a double, which must be
// finite).
bool IntegerValue(std::string_view s, nlohmann::json& target) {
    if (s.front() == '-') {
        std::int64_t value = 0;
        auto res = std::from_chars(s.data(), s.data() + s.size(), value);
        if (res.ec != std::errc()) return false;
        target = value;
    } else {
        std::uint64_t value = 0;
        auto res = std::from_chars(s.data(), s.data() + s.size(), value);
        if (res.ec != std::errc()) return false;
        target = value;
    }
    return true;
}

// The names of the object being checked (one object at a time), kept between checks.
std::vector<std::string_view>& CheckedNames() {
    thread_local std::vector<std::string_view> names;
    return names;
}

// Names in the order of the serializer's objects, compared in place (they are short).
bool NameBefore(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[i]);
        if (x != y) return x < y;
    }
    return a.size() < b.size();
}

bool Repeats(const std::string_view* names, std::size_t count) {
    // Each name's length and first, middle and last characters pick one of 256 bits: only a name
    // whose bit is already set is compared with the names before it (few are, in an object of a
    // few dozen distinct names; larger ones go through a table).
    const auto keyOf = [](std::string_view name) {
        if (name.empty()) return std::uint32_t{0};
        const auto at = [&name](std::size_t i) {
            return static_cast<std::uint32_t>(static_cast<unsigned char>(name[i]));
        };
        return (static_cast<std::uint32_t>(name.size()) & 0xFF) | at(0) << 8 | at(name.size() / 2) << 16 |
               at(name.size() - 1) << 24;
    };
    if (count > 64) {
        // Open addressing over the names' hashes, each slot 1 + a name's index.
        thread_local std::vector<std::uint32_t> slots;
        slots.assign(std::bit_ceil(count * 2), 0);
        const std::size_t mask = slots.size() - 1;
        for (std::size_t i = 0; i < count; ++i) {
            std::uint64_t h = 1469598103934665603ull;
            for (char c : names[i]) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
            for (std::size_t at = h & mask;; at = (at + 1) & mask) {
                if (slots[at] == 0) {
                    slots[at] = static_cast<std::uint32_t>(i + 1);
                    break;
                }
                if (names[slots[at] - 1] == names[i]) return true;
            }
        }
        return false;
    }
    std::uint64_t seen[4] = {};
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t key = keyOf(names[i]);
        const unsigned bit = (key * 0x9E3779B1u) >> 24;
        if (seen[bit >> 6] >> (bit & 63) & 1) {
            for (std::size_t j = 0; j < i; ++j)
                if (keyOf(names[j]) == key && names[j] == names[i]) return true;
        }
        seen[bit >> 6] |= std::uint64_t{1} << (bit & 63);
    }
    return false;
}

bool Repeats(const std::vector<std::string_view>& names) {
    return Repeats(names.data(), names.size());
}

// Whether `s` is one value in strict compact JSON (no whitespace between tokens) without an
// escaped or repeated name in any object: what the node walk below accepts, read straight off the
// text, for a tree none of whose nodes has changed since it was read.
bool StrictCompactText(std::string_view s) {
    constexpr std::size_t npos = std::string_view::npos;
    // Per open container: whether it is an object, and where its names start in `names`.
    struct Open {
        bool object;
        std::uint32_t names;
    };
    thread_local std::vector<Open> open;
    thread_local std::vector<std::string_view> names;
    open.clear();
    names.clear();
    std::size_t i = 0;
    const std::size_t n = s.size();
    for (;;) {
        // A value starts at i.
        if (i >= n) return false;
        const char c = s[i];
        if (c == '{' || c == '[') {
            const bool object = c == '{';
            ++i;
            if (i < n && s[i] == (object ? '}' : ']')) {
                ++i;
            } else {
                open.push_back({object, static_cast<std::uint32_t>(names.size())});
                if (object) goto name;
                continue;
            }
        } else if (c == '"') {
            bool escaped = false;
            const std::size_t end = StrictStringScan<true>(s, i + 1, escaped);
            if (end == npos) return false;
            i = end + 1;
        } else if (c == 't' || c == 'f' || c == 'n') {
            const std::string_view word = c == 't' ? "true" : c == 'f' ? "false" : "null";
            if (s.compare(i, word.size(), word) != 0) return false;
            i += word.size();
        } else {
            // The standard number syntax; what may follow it is checked as after any value.
            const std::size_t start = i;
            bool integer = true;
            const auto digit = [&](std::size_t k) { return k < n && s[k] >= '0' && s[k] <= '9'; };
            if (s[i] == '-') ++i;
            if (!digit(i)) return false;
            if (s[i++] != '0')
                while (digit(i)) ++i;
            if (i < n && s[i] == '.') {
                integer = false;
                if (!digit(++i)) return false;
                while (digit(i)) ++i;
            }
            if (i < n && (s[i] == 'e' || s[i] == 'E')) {
                integer = false;
                ++i;
                if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
                if (!digit(i)) return false;
                while (digit(i)) ++i;
            }
            if (!FiniteNumber(s.substr(start, i - start), integer)) return false;
        }
        // After a value: the end of the text, the next member or element, or a container's end.
        for (;;) {
            if (open.empty()) return i == n;
            if (i >= n) return false;
            const Open top = open.back();
            if (s[i] == ',') {
                ++i;
                if (top.object) goto name;
                break;
            }
            if (s[i] != (top.object ? '}' : ']')) return false;
            ++i;
            if (top.object) {
                if (Repeats(names.data() + top.names, names.size() - top.names)) return false;
                names.resize(top.names);
            }
            open.pop_back();
        }
        continue;
    name:
        // A member's name and its colon; the value follows.
        {
            if (i >= n || s[i] != '"') return false;
            bool escaped = false;
            const std::size_t end = StrictStringScan<true>(s, i + 1, escaped);
            if (end == npos || escaped) return false;
            names.push_back(s.substr(i + 1, end - i - 1));
            i = end + 1;
            if (i >= n || s[i] != ':') return false;
            ++i;
        }
    }
}

}  // namespace

bool JSONTreeReader::Read(JSONObject& top, nlohmann::json* out) {
    // A subtree none of whose nodes changed is what its text says: the text alone decides,
    // without walking (or first scanning) the nodes.
    if (!out && top.inArena_ && top.hasBaseString() && top.mode() != JSONObject::Mode::EXTRA) {
        const std::string_view text = Text(top);
        if (UnchangedWithin(*JSONArena::RegionOf(&top).tree, text) && StrictCompactText(text)) return true;
    }
    // Records are read one after another: one list of nodes still to read serves them all.
    thread_local std::vector<Pending> kept;
    thread_local bool keptInUse = false;
    std::vector<Pending> own;
    const bool reuse = !keptInUse;
    std::vector<Pending>& pending = reuse ? kept : own;
    pending.clear();
    struct Release {
        bool reuse;
        ~Release() {
            if (reuse) keptInUse = false;
        }
    } release{reuse};
    if (reuse) keptInUse = true;
    if (!ReadOne(top, out, pending)) return false;
    while (!pending.empty()) {
        const Pending next = pending.back();
        pending.pop_back();
        if (!ReadOne(*next.node, next.target, pending)) return false;
    }
    return true;
}

// The node's text decides first, so that a node is parsed only when its text is strict JSON of
// its kind (a parse of anything else could report what the serializer's reading never did).
bool JSONTreeReader::ReadOne(JSONObject& node, nlohmann::json* target, std::vector<Pending>& pending) {
    // A node changed by code may no longer be what its text says.
    if (!node.hasBaseString() || node.mode() == JSONObject::Mode::EXTRA) return false;
    const std::string_view text = node.baseString();
    if (text.empty()) return false;
    switch (text.front()) {
        case '"': {
            if (text.size() < 2 || text.back() != '"') return false;
            const std::string_view inner = text.substr(1, text.size() - 2);
            if (!StrictStringContent(inner)) return false;
            if (!target) return true;
            if (node.parsed_)
                *target = std::string(node.str());
            else
                *target = inner.find('\\') == std::string_view::npos ? std::string(inner)
                                                                     : jsontext::Unescape(inner);
            return true;
        }
        case 't':
        case 'f':
            if (text != "true" && text != "false") return false;
            if (target) *target = text.size() == 4;
            return true;
        case 'n':
            if (text != "null") return false;
            if (target) *target = nullptr;
            return true;
        case '{':
        case '[':
            // Only children a scan already took apart are read; a first scan of this text could
            // report what the serializer's reading never did.
            if (!node.parsed_ && node.mode() != JSONObject::Mode::KIDS) return false;
            node.EnsureParsed();
            return text.front() == '{' ? ReadObject(node, text, target, pending)
                                       : ReadArray(node, text, target, pending);
        default: {
            bool integer = false;
            if (!StrictNumber(text, integer) || !FiniteNumber(text, integer)) return false;
            if (!target) return true;
            // Integers come from their digits; only other numbers need the node's value.
            if (integer && IntegerValue(text, *target)) return true;
            node.EnsureParsed();
            const double value = node.NumberValue();
            if (!std::isfinite(value)) return false;
            *target = value;
            return true;
        }
    }
}

bool JSONTreeReader::ReadObject(JSONObject& node, std::string_view text, nlohmann::json* target,
                                std::vector<Pending>& pending) {
    const std::size_t count = node.ChildCount();
    if (text.size() < 2 || text.front() != '{' || text.back() != '}') return false;
    nlohmann::json::object_t* members = nullptr;
    if (target) {
        *target = nlohmann::json::object();
        members = &target->get_ref<nlohmann::json::object_t&>();
    }
    if (count == 0) return text.size() == 2;
    // Without a value to build, repeated names are looked for among the names.
    std::vector<std::string_view>& names = CheckedNames();
    names.clear();
    std::size_t at = 1;
    for (std::size_t k = 0; k < count; ++k) {
        JSONObject& child = *node.ChildNode(k);
        if (child.mode() == JSONObject::Mode::EXTRA || child.nameLen_ == JSONObject::LONG_NAME) return false;
        const std::string_view value = child.baseString();
        const std::size_t start = static_cast<std::size_t>(value.data() - text.data());
        const std::size_t nameLen = child.nameLen_;
        if (text[at] != '"' || at + nameLen + 3 != start || text[at + nameLen + 1] != '"' ||
            text[at + nameLen + 2] != ':')
            return false;
        const std::string_view name = text.substr(at + 1, nameLen);
        if (!StrictStringContent(name)) return false;
        const std::size_t end = start + value.size();
        if (end >= text.size() || text[end] != (k + 1 < count ? ',' : '}')) return false;
        at = end + 1;
        const bool escaped = name.find('\\') != std::string_view::npos;
        if (!target) {
            // Reading in place compares names as they stand in the text.
            if (escaped) return false;
            names.push_back(name);
            pending.push_back({&child, nullptr});
            continue;
        }
        auto [slot, added] = members->try_emplace(escaped ? jsontext::Unescape(name) : std::string(name));
        // A repeated name: the serializer's parser keeps the last value; leave that to it.
        if (!added) return false;
        pending.push_back({&child, &slot->second});
    }
    if (!target && Repeats(names)) return false;
    return at == text.size();
}

bool JSONTreeReader::ReadArray(JSONObject& node, std::string_view text, nlohmann::json* target,
                               std::vector<Pending>& pending) {
    const std::size_t count = node.ChildCount();
    if (text.size() < 2 || text.front() != '[' || text.back() != ']') return false;
    nlohmann::json::array_t* elements = nullptr;
    if (target) {
        *target = nlohmann::json::array();
        elements = &target->get_ref<nlohmann::json::array_t&>();
        // Made at full size first: the pending slots point into it.
        elements->resize(count);
    }
    if (count == 0) return text.size() == 2;
    std::size_t at = 1;
    for (std::size_t k = 0; k < count; ++k) {
        JSONObject& child = *node.ChildNode(k);
        if (child.mode() == JSONObject::Mode::EXTRA) return false;
        const std::string_view value = child.baseString();
        if (static_cast<std::size_t>(value.data() - text.data()) != at) return false;
        const std::size_t end = at + value.size();
        if (end >= text.size() || text[end] != (k + 1 < count ? ',' : ']')) return false;
        at = end + 1;
        pending.push_back({&child, elements ? &(*elements)[k] : nullptr});
    }
    return at == text.size();
}

JSONObject* FieldNodeOf(JSONObject& node, std::string_view name) {
    return JSONTreeReader::Field(node, name);
}

}  // namespace VyxCore::Data

namespace jsonnode {

using VyxCore::Data::JSONObject;
using VyxCore::Data::JSONTreeReader;

bool PlainTree(JSONObject& node) {
    return JSONTreeReader::Read(node, nullptr);
}

bool BuildValue(JSONObject& node, nlohmann::json& out) {
    return JSONTreeReader::Read(node, &out);
}

std::string TextOf(JSONObject& node) {
    return node.print();
}

void ReportReadFailure(std::string_view what) {
    engine::Log::Error("JSON serializer: " + std::string(what));
}

Node::Node(JSONObject& node) : node_(&node), text_(JSONTreeReader::Text(node)) {
    if (IsObject() || IsArray()) {
        // A checked text may not have been taken apart yet.
        JSONTreeReader::Parse(node);
        count_ = JSONTreeReader::Count(node);
        children_ = JSONTreeReader::Run(node);
    }
}

Node Node::At(std::size_t index) const {
    return Node(children_ ? children_[index] : JSONTreeReader::Child(*node_, index));
}

std::string_view Node::NameAt(std::size_t index) const {
    return JSONTreeReader::Name(children_ ? children_[index] : JSONTreeReader::Child(*node_, index));
}

namespace {

// Names are short: compared in place rather than through a library call.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

std::uint64_t NameBit(std::string_view name) {
    const unsigned ends = name.empty() ? 0u
                                       : static_cast<unsigned char>(name.front()) +
                                             3u * static_cast<unsigned char>(name.back());
    return std::uint64_t{1} << ((name.size() * 7 + ends) & 63);
}

}  // namespace

bool Node::MayHave(std::string_view name) const {
    if (!IsObject()) return false;
    if (!named_) {
        for (std::size_t i = 0; i < count_; ++i) nameBits_ |= NameBit(NameAt(i));
        named_ = true;
    }
    return (nameBits_ & NameBit(name)) != 0;
}

std::optional<Node> Node::Find(std::string_view name, std::uint32_t& hint) const {
    if (!MayHave(name)) return std::nullopt;
    if (hint < count_ && SameName(NameAt(hint), name)) return At(hint);
    for (std::size_t k = 0; k < count_; ++k) {
        std::size_t at = cursor_ + k;
        if (at >= count_) at -= count_;
        if (SameName(NameAt(at), name)) {
            cursor_ = at + 1;
            hint = static_cast<std::uint32_t>(at);
            return At(at);
        }
    }
    return std::nullopt;
}

std::vector<std::size_t> Node::ByName() const {
    std::vector<std::pair<std::string_view, std::size_t>> named(count_);
    for (std::size_t i = 0; i < count_; ++i) named[i] = {NameAt(i), i};
    // No two names are the same (the tree was checked).
    std::sort(named.begin(), named.end(),
              [](const auto& a, const auto& b) { return VyxCore::Data::NameBefore(a.first, b.first); });
    std::vector<std::size_t> order(count_);
    for (std::size_t i = 0; i < count_; ++i) order[i] = named[i].second;
    return order;
}

MemberSlot& SlotFor(const char* key) {
    // Each record's member read asks for its literal's slot: the recent ones answer without the map
    // (its nodes never move).
    struct Recent {
        const char* key = nullptr;
        MemberSlot* slot = nullptr;
    };
    thread_local std::array<Recent, 512> recent;
    Recent& seen = recent[(reinterpret_cast<std::uintptr_t>(key) >> 2) % recent.size()];
    if (seen.key == key) return *seen.slot;
    thread_local std::unordered_map<const char*, MemberSlot> slots;
    auto [it, added] = slots.try_emplace(key);
    if (added) it->second.holder = nlohmann::json::object({{key, nullptr}});
    seen = {key, &it->second};
    return it->second;
}

nlohmann::json& MemberSlot::Hold(nlohmann::json value) {
    holder.get_ref<nlohmann::json::object_t&>().begin()->second = std::move(value);
    return holder;
}

nlohmann::json Node::Dom() const {
    // A word, a string or an integer of a checked tree is its value as it stands.
    switch (text_.front()) {
        case '"': {
            const std::string_view inner = text_.substr(1, text_.size() - 2);
            if (inner.find('\\') == std::string_view::npos) return nlohmann::json(std::string(inner));
            break;
        }
        case 't':
            return nlohmann::json(true);
        case 'f':
            return nlohmann::json(false);
        case 'n':
            return nlohmann::json(nullptr);
        default:
            // An integer as the serializer's parser keeps it; other numbers need the node's value.
            if ((text_.front() == '-' || (text_.front() >= '0' && text_.front() <= '9')) &&
                text_.find_first_of(".eE") == std::string_view::npos) {
                nlohmann::json whole;
                if (VyxCore::Data::IntegerValue(text_, whole)) return whole;
            }
            break;
    }
    nlohmann::json value;
    // A checked tree always builds; parsing its text is the same value.
    if (!BuildValue(*node_, value)) value = nlohmann::json::parse(node_->print(), nullptr, false);
    return value;
}

}  // namespace jsonnode
