#pragma once
// JSON string escaping shared by every writer of JSON text: quotes, backslashes and control
// characters are escaped; everything else, UTF-8 included, goes out as it is.
#include <string>
#include <string_view>

// Appends the escaped text without the surrounding quotes.
void AppendJsonEscaped(std::string& out, std::string_view text);
