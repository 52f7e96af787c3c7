#pragma once
// Text-to-value conversions for data read from the server and the resources.
#include <cstdint>
#include <string_view>

namespace Quobbly::Utils {

class DataExtensions {
  public:
    // 0 for the empty text; otherwise a 32-bit decimal integer with optional sign and white space
    // around it. A text that is no such number is logged as an error and gives 0.
    static std::int32_t ToInt(std::string_view text);
    // False for the empty text; "1" is true and "0" false; otherwise "true" or "false" in any letter
    // case with white space around allowed. Anything else is logged as an error and gives false.
    static bool ToBool(std::string_view text);
    // True when the text is not empty and every character, lower-cased, is a to z or 0 to 9.
    static bool IsAlphaNumeric(std::string_view text);
};

}  // namespace Quobbly::Utils
