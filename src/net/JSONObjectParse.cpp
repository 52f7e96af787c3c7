// Taking one node's text apart: its type and value, and for an OBJECT or ARRAY its direct
// children, which are created unparsed (or queued for the caller when parsing immediately).
#include <algorithm>
#include <cstring>
#include <new>

#include "engine/Log.h"
#include "net/JSONExtra.h"
#include "net/JSONObject.h"
#include "net/JSONText.h"
#include "net/JSONTree.h"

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

// Brackets closer together than this are not indexed: scanning through them costs little.
constexpr std::uint32_t kIndexedSpan = 128;

}  // namespace

void JSONObject::ParseSelf(bool immediate, std::vector<JSONObject*>* pending) {
    if (parseRuns_ < 15) ++parseRuns_;
    if (!hasSource_) {
        SetKind(Type::NULL_);
        parsed_ = true;
        return;
    }
    // A compact node is parsed once, from TREE mode; the full form takes every result itself.
    JSONExtra* extra = mode() == Mode::EXTRA ? slot_.extra : nullptr;
    if (!extra && !slot_.tree) extra = &Extend();
    std::string_view text = baseString();
    if (text.empty()) {
        parsed_ = true;
        return;
    }
    if (EqualsIgnoreCase(text, "true") || EqualsIgnoreCase(text, "false")) {
        SetKind(Type::BOOL);
        if (extra) extra->b = text.size() == 4;
        parsed_ = true;
        return;
    }
    if (text == "null") {
        SetKind(Type::NULL_);
        parsed_ = true;
        return;
    }
    if (text.front() == '"') {
        SetKind(Type::STRING);
        std::string_view inner = text.size() >= 2 ? text.substr(1, text.size() - 2) : std::string_view();
        const bool escaped = inner.find('\\') != std::string_view::npos;
        if (extra) {
            extra->strOwned = escaped;
            if (escaped) extra->str = jsontext::Unescape(inner);
        } else if (escaped) {
            slot_.escaped = slot_.tree->NewEscaped(jsontext::Unescape(inner));
            SetMode(Mode::ESCAPED);
        }
        parsed_ = true;
        return;
    }
    double number = 0;
    if (jsontext::ParseNumber(text, number)) {
        SetKind(Type::NUMBER);
        if (extra) extra->n = number;
        parsed_ = true;
        return;
    }
    if (text.front() == '[') {
        SetKind(Type::ARRAY);
    } else if (text.front() == '{') {
        SetKind(Type::OBJECT);
    } else {
        SetKind(Type::NULL_);
        engine::Log::Warning("improper JSON formatting:" +
                             std::string(extra && extra->strOwned ? extra->str : ""));
        return;
    }
    JSONTree* tree = extra ? extra->tree : slot_.tree;
    if (!tree) {
        // Only text read into a tree has children.
        parsed_ = true;
        return;
    }
    JSONBlock* block = ScanChildren(*tree, immediate, pending);
    if (extra) {
        StoreChildrenInto(*extra, block, kind() == Type::OBJECT);
    } else {
        slot_.kids = block;
        SetMode(Mode::KIDS);
    }
    parsed_ = true;
}

JSONBlock* JSONObject::ScanChildren(JSONTree& tree, bool immediate, std::vector<JSONObject*>* pending) {
    const char* text = src_;
    const std::size_t len = srcLen_;
    const bool isObject = kind() == Type::OBJECT;
    JSONSource& source = tree.source;
    const std::uint32_t base = static_cast<std::uint32_t>(src_ - source.text->data());
    // The first scan of the whole text records its brackets; later scans jump over nested values.
    const bool building = !source.indexed && base == 0;
    std::vector<std::uint32_t> open;
    std::vector<JSONSource::Bracket>& brackets = source.brackets;
    std::vector<JSONTree::Scanned>& found = tree.scratch;
    found.clear();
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
    // The length of the name cut since the last separator; each child of an OBJECT has one
    // (0 when no name was cut) so that names and children stay index-parallel.
    std::size_t nameLen = 0;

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
                        nameLen = 0;
                    } else {
                        nameLen = i - 1 - (tokenStart + 2);
                    }
                    tokenStart = i;
                    afterColon = true;
                } else if (c == ']' || c == '}' || c == ',') {
                    std::size_t valueStart = tokenStart + 1;
                    if (i > valueStart) {
                        found.push_back({text + valueStart, static_cast<std::uint32_t>(i - valueStart),
                                         isObject ? static_cast<std::uint32_t>(nameLen) : 0});
                    }
                    if (c == ',') {
                        tokenStart = i;
                        afterColon = false;
                        nameLen = 0;
                    }
                }
            }
            if (c == ']' || c == '}') {
                if (building && !open.empty()) {
                    const std::uint32_t at = base + static_cast<std::uint32_t>(i);
                    if (open.back() + 1 == brackets.size() &&
                        at - brackets[open.back()].open < kIndexedSpan) {
                        // Short values are scanned through; what they nest is shorter still, so
                        // this bracket is the last one recorded.
                        brackets.pop_back();
                    } else {
                        JSONSource::Bracket& bracket = brackets[open.back()];
                        bracket.close = at;
                        bracket.end = static_cast<std::uint32_t>(brackets.size());
                    }
                    open.pop_back();
                }
                // The node's own closing bracket ends it; whatever follows is ignored.
                if (--depth < 0) break;
            }
        }
        ++i;
    }
    if (building) {
        source.indexed = true;
        brackets.shrink_to_fit();
    }

    JSONBlock* block = tree.NewBlock(static_cast<std::uint32_t>(found.size()));
    JSONObject* nodes = block->nodes();
    for (std::size_t k = 0; k < found.size(); ++k) {
        const JSONTree::Scanned& child = found[k];
        const bool longName = child.nameLen >= LONG_NAME;
        JSONObject* node = new (nodes + k) JSONObject(
            child.src, child.len, longName ? LONG_NAME : static_cast<std::uint16_t>(child.nameLen), &tree);
        if (longName) {
            std::string_view name(child.src - 2 - child.nameLen, child.nameLen);
            JSONExtra& extra = node->Extend();
            extra.scannedName = name;
            extra.key = name;
        }
        if (immediate) pending->push_back(node);
    }
    // The largest object's children need not stay reserved for the next scan.
    if (found.capacity() > 1024) std::vector<JSONTree::Scanned>().swap(found);
    return block;
}

}  // namespace VyxCore::Data
