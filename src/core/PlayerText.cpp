/*
 * Rewrites player text byte by byte without decoding it; this works on UTF-8 because "<" never
 * occurs inside a longer sequence and continuation bytes can be told by their top bits.
 */
#include "core/PlayerText.h"

namespace {

constexpr std::string_view kZeroWidthSpace = "\u200B";

// A byte that does not continue a UTF-8 sequence starts a character.
bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

}  // namespace

namespace PlayerText {

std::string Neutralise(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        out.push_back(c);
        if (c == '<') out.append(kZeroWidthSpace);
    }
    return out;
}

// With longest 5 and keep 3, "abcdef" counts 6 characters, cut stops at byte 3 and "abc..."
// results.
std::string Shorten(std::string_view text, std::size_t longest, std::size_t keep) {
    std::size_t characters = 0;
    std::size_t cut = text.size();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!StartsCharacter(text[i])) continue;
        if (characters == keep) cut = i;
        ++characters;
    }
    if (characters <= longest) return std::string(text);
    return std::string(text.substr(0, cut)) + "...";
}

}  // namespace PlayerText
