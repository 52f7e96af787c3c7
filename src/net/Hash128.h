#pragma once
// A 128-bit hash: sixteen bytes, written as 32 hexadecimal digits in byte order.
#include <array>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

struct Hash128 {
    std::array<std::uint8_t, 16> bytes{};

    // All zeros is the invalid hash.
    bool isValid() const;
    // Exactly 32 hexadecimal digits (either case); anything else gives the invalid hash.
    static Hash128 Parse(std::string_view text);
    // 32 lower-case hexadecimal digits.
    std::string ToString() const;

    friend bool operator==(const Hash128&, const Hash128&) = default;
};

// Through Hash128Converter (net/JsonConverter.h).
void from_json(const nlohmann::json& j, Hash128& value);
void to_json(nlohmann::json& j, const Hash128& value);
