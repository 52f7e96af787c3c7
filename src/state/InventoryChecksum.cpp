#include "state/InventoryChecksum.h"

#include <openssl/evp.h>

#include "core/SLog.h"

void InventoryChecksum::BuildText(const std::map<UnitIndex, InventoryCard>& inventory, std::string& text) {
    text.clear();
    for (const auto& [index, card] : inventory) {
        text += std::to_string(card.UnitId);
        text += '-';
        text += std::to_string(index.RawValue());
        text += '-';
        text += std::to_string(card.Level);
        text += '-';
    }
}

std::string InventoryChecksum::Md5Hex(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr) != 1) {
        SLog::Manager::Error("MD5 digest failed");
        return {};
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 0x0F];
    }
    return hex;
}
