// Taking one node's text apart: its type and value, and for an OBJECT or ARRAY its direct
// children, which are created unparsed (or queued for the caller when parsing immediately).
#include <algorithm>
#include <cstring>

#include "engine/Log.h"
#include "net/JSONObject.h"
#include "net/JSONText.h"

namespace VyxCore::Data {

namespace {

bool EqualsIgnoreCase(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != lower[i]) return false;
    }
    return true;
}

// Position of the next double quote or backslash at or after `from`, or the end.
std::size_t NextStringStop(const char* text, std::size_t from, std::size_t len) {
    while (from < len) {
        char c = text[from];
        if (c == '"' || c == '\\') return from;
        ++from;
    }
    return len;
}

}  // namespace

void JSONObject::ParseSelf(bool immediate, std::vector<JSONObject*>* pending) {
    if (parseRuns_ < UINT16_MAX) ++parseRuns_;
    if (!hasSource_) {
        _type = Type::NULL_;
        parsed_ = true;
        return;
    }
    std::string_view text = baseString();
    if (text.empty()) {
        parsed_ = true;
        return;
    }
    if (EqualsIgnoreCase(text, "true") || EqualsIgnoreCase(text, "false")) {
        _type = Type::BOOL;
        _b = text.size() == 4;
        parsed_ = true;
        return;
    }
    if (text == "null") {
        _type = Type::NULL_;
        parsed_ = true;
        return;
    }
    if (text.front() == '"') {
        _type = Type::STRING;
        std::string_view inner = text.size() >= 2 ? text.substr(1, text.size() - 2) : std::string_view();
        strOwned_ = inner.find('\\') != std::string_view::npos;
        if (strOwned_) owned().str = jsontext::Unescape(inner);
        parsed_ = true;
        return;
    }
    double number = 0;
    if (jsontext::ParseNumber(text, number)) {
        _type = Type::NUMBER;
        _n = number;
        parsed_ = true;
        return;
    }
    if (text.front() == '[') {
        _type = Type::ARRAY;
    } else if (text.front() == '{') {
        _type = Type::OBJECT;
        _keys.clear();
    } else {
        _type = Type::NULL_;
        engine::Log::Warning("improper JSON formatting:" + std::string(strOwned_ ? owned_->str : ""));
        return;
    }
    _list.clear();
    ScanChildren(immediate, pending);
    parsed_ = true;
}

void JSONObject::ScanChildren(bool immediate, std::vector<JSONObject*>* pending) {
    const char* text = src_;
    const std::size_t len = srcLen_;
    const bool isObject = _type == Type::OBJECT;
    JSONSource& source = *text_;
    const std::uint32_t base = static_cast<std::uint32_t>(src_ - source.text->data());
    // The first scan of the whole text records its brackets; later scans jump over nested values.
    const bool building = !source.indexed && base == 0;
    std::vector<std::uint32_t> open;
    std::vector<JSONSource::Bracket>& brackets = source.brackets;
    std::size_t cursor = 0;
    if (source.indexed) {
        auto first =
            std::lower_bound(brackets.begin(), brackets.end(), base + 1,
                             [](const JSONSource::Bracket& b, std::uint32_t pos) { return b.open < pos; });
        cursor = static_cast<std::size_t>(first - brackets.begin());
    }

    std::size_t i = 1;
    long depth = 0;
    bool inString = false;
    std::size_t tokenStart = 0;
    bool afterColon = false;
    // The name cut since the last separator; each child of an OBJECT gets one entry in _keys
    // (empty when no name was cut) so that names and children stay index-parallel.
    std::string_view name;
    bool hasName = false;

    while (i < len) {
        char c = text[i];
        if (c == '\\') {
            i += 2;
            if (inString) i = NextStringStop(text, i, len);
            continue;
        }
        if (c == '"') {
            inString = !inString;
            if (inString) {
                i = NextStringStop(text, i + 1, len);
                continue;
            }
        } else if (!inString) {
            if (c == '[' || c == '{') {
                const std::uint32_t at = base + static_cast<std::uint32_t>(i);
                if (building) {
                    open.push_back(static_cast<std::uint32_t>(brackets.size()));
                    brackets.push_back({at, 0, 0});
                } else if (source.indexed && depth == 0) {
                    while (cursor < brackets.size() && brackets[cursor].open < at) ++cursor;
                    if (cursor < brackets.size() && brackets[cursor].open == at &&
                        brackets[cursor].close > at && brackets[cursor].close - base < len) {
                        i = brackets[cursor].close - base + 1;
                        cursor = brackets[cursor].end;
                        continue;
                    }
                }
                ++depth;
            } else if (depth == 0) {
                if (c == ':' && !afterColon) {
                    if (i < tokenStart + 3) {
                        engine::Log::Info(std::to_string(i) + " - " + std::to_string(len) + " - " +
                                          std::string(text, len));
                        name = {};
                    } else {
                        name = std::string_view(text + tokenStart + 2, i - 1 - (tokenStart + 2));
                    }
                    hasName = true;
                    tokenStart = i;
                    afterColon = true;
                } else if (c == ']' || c == '}' || c == ',') {
                    std::size_t valueStart = tokenStart + 1;
                    if (i > valueStart) {
                        auto child = std::make_shared<JSONObject>();
                        child->SetSource(text_, text + valueStart, i - valueStart);
                        if (isObject) {
                            std::string_view childName = hasName ? name : std::string_view();
                            child->key_ = childName;
                            _keys.push_back(childName);
                        }
                        if (immediate) pending->push_back(child.get());
                        _list.push_back(std::move(child));
                    }
                    if (c == ',') {
                        tokenStart = i;
                        afterColon = false;
                        hasName = false;
                    }
                }
            }
            if (c == ']' || c == '}') {
                if (building && !open.empty()) {
                    JSONSource::Bracket& bracket = brackets[open.back()];
                    bracket.close = base + static_cast<std::uint32_t>(i);
                    bracket.end = static_cast<std::uint32_t>(brackets.size());
                    open.pop_back();
                }
                // The node's own closing bracket ends it; whatever follows is ignored.
                if (--depth < 0) break;
            }
        }
        ++i;
    }
    if (building) source.indexed = true;
    // Trees are mostly read, rarely added to: give back the vectors' growth slack.
    if (_list.capacity() > _list.size() + _list.size() / 4) {
        _list.shrink_to_fit();
        _keys.shrink_to_fit();
    }
}

}  // namespace VyxCore::Data
