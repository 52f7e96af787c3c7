/*
 * Packs a time, a user id and a force flag into one dot-separated Base64 text and takes it apart
 * again. Encode joins the parts and calls ToBase64; Decode runs FromBase64, splits at the dots and
 * falls back to the default marker on malformed text. The parts stay text until TimeValue,
 * UserIdValue or ForceValue interprets them.
 */
#include "state/LogoutMarker.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <vector>

namespace {

constexpr std::string_view kBase64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The whole text must be one number: "12x", an empty text and a value beyond long long all give 0,
// the same as a stored "0".
long long ParseNumber(std::string_view text) {
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

std::string LogoutMarker::ToBase64(std::string_view text) {
    std::string out;
    std::size_t i = 0;
    // Three bytes make 24 bits, cut into four 6-bit indexes: "Man" is 0x4D616E, indexes 19, 22, 5
    // and 46, so "TWFu".
    for (; i + 2 < text.size(); i += 3) {
        const unsigned v = (static_cast<unsigned char>(text[i]) << 16) |
                           (static_cast<unsigned char>(text[i + 1]) << 8) |
                           static_cast<unsigned char>(text[i + 2]);
        for (int s = 18; s >= 0; s -= 6) out += kBase64[(v >> s) & 63];
    }
    // One byte left over gives two characters and "==", two give three and "=": "M" becomes
    // "TQ==".
    if (i < text.size()) {
        unsigned v = static_cast<unsigned char>(text[i]) << 16;
        if (i + 1 < text.size()) v |= static_cast<unsigned char>(text[i + 1]) << 8;
        out += kBase64[(v >> 18) & 63];
        out += kBase64[(v >> 12) & 63];
        out += i + 1 < text.size() ? kBase64[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<std::string> LogoutMarker::FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out;
    for (std::size_t i = 0; i < text.size(); i += 4) {
        unsigned v = 0;
        int pads = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            v <<= 6;
            if (c == '=') {
                // Padding only at the very end.
                if (i + 4 != text.size() || k < 2) return std::nullopt;
                ++pads;
                continue;
            }
            if (pads > 0) return std::nullopt;
            const std::size_t at = kBase64.find(c);
            if (at == std::string_view::npos) return std::nullopt;
            v |= static_cast<unsigned>(at);
        }
        // Padding was shifted in as zero bits, so the bytes sit at the same places either way;
        // "TWE=" yields two bytes, "TQ==" one.
        out += static_cast<char>((v >> 16) & 0xFF);
        if (pads < 2) out += static_cast<char>((v >> 8) & 0xFF);
        if (pads < 1) out += static_cast<char>(v & 0xFF);
    }
    return out;
}

LogoutMarker LogoutMarker::Decode(std::string_view stored) {
    const std::optional<std::string> text = FromBase64(stored);
    if (!text) return {};
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text->find('.', start);
        parts.push_back(text->substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    // An empty stored text decodes to one empty part and ends here too; an empty user id passes.
    if (parts.size() != 3 || parts[0].empty()) return {};
    return {parts[0], parts[1], parts[2]};
}

std::string LogoutMarker::Encode(std::string_view time, std::string_view userId, bool force) {
    std::string text;
    text.append(time).append(".").append(userId).append(".").append(force ? "True" : "False");
    return ToBase64(text);
}

long long LogoutMarker::TimeValue() const {
    return ParseNumber(time);
}

long long LogoutMarker::UserIdValue() const {
    return ParseNumber(userId);
}

bool LogoutMarker::ForceValue() const {
    // Works on a copy, so the stored text keeps its case.
    std::string flag = force;
    std::transform(flag.begin(), flag.end(), flag.begin(), [](unsigned char c) { return std::tolower(c); });
    return flag == "true";
}
