#pragma once
// Text that another player chose (names, guild names, dialog lines) is shown as typed: its mark-up
// is neutralised so that no colour or sprite tag in it acts, and it is shortened by characters,
// never through the middle of one.
#include <cstddef>
#include <string>
#include <string_view>

namespace PlayerText {

// Every "<" is followed by a zero-width space, so no tag reads as one; the text looks the same.
std::string Neutralise(std::string_view text);
// Longer than `longest` characters: the first `keep` characters and "..."; otherwise the whole text.
std::string Shorten(std::string_view text, std::size_t longest, std::size_t keep);

}  // namespace PlayerText
