#pragma once
// The check of player-entered names (player, deck and guild names).
#include <string_view>

class RegexExtensions {
  public:
    // The allowed characters, as the pattern the server and other clients share.
    static constexpr std::string_view VALID_CHARACTERS = "(^$)|(^[a-zA-Z\\p{L}0-9!@#.,_\\s\\-]+$)";

    // True when the text holds anything but letters of any script, the digits 0 to 9, the marks
    // ! @ # . , _ - and white space, or is not valid UTF-8. The empty text is valid.
    static bool ContainsInvalidCharacters(std::string_view text);
};
