#include "net/ReplyCheck.h"

#include <vector>

namespace jsontext {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsNumberChar(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

bool EqualsIgnoreCase(std::string_view text, std::string_view word) {
    if (text.size() < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != word[i]) return false;
    }
    return true;
}

// Moves `at` past the string that starts there; false when it is not closed.
bool SkipString(std::string_view text, std::size_t& at) {
    for (std::size_t i = at + 1; i < text.size(); ++i) {
        if (text[i] == '\\') {
            ++i;
        } else if (text[i] == '"') {
            at = i + 1;
            return true;
        }
    }
    return false;
}

// A number per JSON's grammar: -?int(.digits)?([eE][+-]?digits)?.
bool SkipNumber(std::string_view text, std::size_t& at) {
    std::size_t end = at;
    while (end < text.size() && IsNumberChar(text[end])) ++end;
    const std::string_view number = text.substr(at, end - at);
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < number.size() && number[i] >= '0' && number[i] <= '9') ++i;
        return i > from;
    };
    if (i < number.size() && number[i] == '-') ++i;
    if (!digits()) return false;
    if (i < number.size() && number[i] == '.') {
        ++i;
        if (!digits()) return false;
    }
    if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
        ++i;
        if (i < number.size() && (number[i] == '+' || number[i] == '-')) ++i;
        if (!digits()) return false;
    }
    if (i != number.size()) return false;
    at = end;
    return true;
}

// Moves `at` past a scalar value (string, number, true, false, null).
bool SkipScalar(std::string_view text, std::size_t& at) {
    const char c = text[at];
    if (c == '"') return SkipString(text, at);
    if (c == '-' || (c >= '0' && c <= '9')) return SkipNumber(text, at);
    const std::string_view rest = text.substr(at);
    // The tree reads true and false in any case, and null only as written.
    for (std::string_view word : {std::string_view("true"), std::string_view("false")}) {
        if (EqualsIgnoreCase(rest, word)) {
            at += word.size();
            return true;
        }
    }
    if (rest.starts_with("null")) {
        at += 4;
        return true;
    }
    return false;
}

}  // namespace

bool IsReadableReply(std::string_view text, std::size_t maxDepth) {
    if (text.empty() || text.front() != '{') return false;
    // Each open container: true for an object (its members are "name":value).
    std::vector<bool> open;
    std::size_t at = 0;
    // After an opening bracket or a comma a value (or, in an object, a name) must follow.
    while (true) {
        if (at >= text.size()) return false;
        const char c = text[at];
        if (c == '{' || c == '[') {
            if (open.size() >= maxDepth) return false;
            open.push_back(c == '{');
            ++at;
            if (at < text.size() && (text[at] == '}' || text[at] == ']')) {
                if ((text[at] == '}') != open.back()) return false;
                open.pop_back();
                ++at;
            } else {
                if (open.back()) {
                    if (at >= text.size() || text[at] != '"' || !SkipString(text, at)) return false;
                    if (at >= text.size() || text[at] != ':') return false;
                    ++at;
                }
                continue;
            }
        } else if (!SkipScalar(text, at)) {
            return false;
        }
        // After a value: a comma, or the closing of its container.
        while (true) {
            if (open.empty()) {
                for (; at < text.size(); ++at)
                    if (!IsSpace(text[at])) return false;
                return true;
            }
            if (at >= text.size()) return false;
            const char next = text[at];
            if (next == ',') {
                ++at;
                if (open.back()) {
                    if (at >= text.size() || text[at] != '"' || !SkipString(text, at)) return false;
                    if (at >= text.size() || text[at] != ':') return false;
                    ++at;
                }
                break;
            }
            if (next != '}' && next != ']') return false;
            if ((next == '}') != open.back()) return false;
            open.pop_back();
            ++at;
        }
    }
}

}  // namespace jsontext
