/*
 * Converts 128-bit hashes to and from hexadecimal text and computes them from arbitrary text with
 * OpenSSL's MD5. Failure is reported through the all-zero value, which isValid rejects.
 */
#include "engine/Hash128.h"

#include <openssl/evp.h>

#include "engine/HexDigit.h"
#include "engine/Log.h"

namespace engine {

bool Hash128::isValid() const {
    for (std::uint8_t b : bytes) {
        if (b != 0) return true;
    }
    return false;
}

Hash128 Hash128::Parse(std::string_view text) {
    Hash128 hash;
    if (text.size() != 32) return hash;
    for (std::size_t i = 0; i < 16; ++i) {
        int hi = HexDigit(text[2 * i]);
        int lo = HexDigit(text[2 * i + 1]);
        // A fresh hash is returned because `hash` may already hold the bytes of earlier pairs.
        if (hi < 0 || lo < 0) return Hash128{};
        // The first digit of a pair is the high half: "7f" gives 7 * 16 + 15 = 127.
        hash.bytes[i] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return hash;
}

Hash128 Hash128::Compute(std::string_view text) {
    Hash128 hash;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // The length test guards the fixed copy of 16 bytes below.
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr) != 1 || length != 16) {
        Log::Error("Hash128: the MD5 digest failed");
        return hash;
    }
    for (std::size_t i = 0; i < 16; ++i) hash.bytes[i] = digest[i];
    return hash;
}

std::string Hash128::ToString() const {
    static const char* const hex = "0123456789abcdef";
    std::string out;
    out.reserve(32);
    for (std::uint8_t b : bytes) {
        out += hex[b >> 4];
        out += hex[b & 0xF];
    }
    return out;
}

}  // namespace engine
