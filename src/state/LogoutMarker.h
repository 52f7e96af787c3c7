#pragma once
// The forced-logout marker of the preferences store: Base64 of "{time}.{user id}.{force flag}",
// the flag written "True" or "False".
#include <optional>
#include <string>
#include <string_view>

struct LogoutMarker {
    // Texts as stored, so that a marker reads back exactly as it was written.
    std::string time = "0";
    std::string userId = "0";
    std::string force = "false";

    // A missing, non-Base64 or malformed text (an empty time, not three parts) reads as "0", "0",
    // "false".
    static LogoutMarker Decode(std::string_view stored);
    static std::string Encode(std::string_view time, std::string_view userId, bool force);

    // The parts as numbers and a flag; a part that is not a number reads as 0, a flag other than
    // "true" (any case) as false.
    long long TimeValue() const;
    long long UserIdValue() const;
    bool ForceValue() const;

    static std::string ToBase64(std::string_view text);
    // None when the text is not Base64.
    static std::optional<std::string> FromBase64(std::string_view text);
};
