#pragma once
// A 128-bit hash: sixteen bytes, written as 32 hexadecimal digits in byte order. It names content
// versions (asset bundles, the download cache); all zeros is the invalid hash.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

struct Hash128 {
    std::array<std::uint8_t, 16> bytes{};

    bool isValid() const;
    // Exactly 32 hexadecimal digits (either case); anything else gives the invalid hash.
    static Hash128 Parse(std::string_view text);
    // A stable digest of the text's bytes (MD5), the same on every run and machine.
    static Hash128 Compute(std::string_view text);
    // 32 lower-case hexadecimal digits.
    std::string ToString() const;

    friend bool operator==(const Hash128&, const Hash128&) = default;
    friend auto operator<=>(const Hash128&, const Hash128&) = default;
};

}  // namespace engine
