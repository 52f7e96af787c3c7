#pragma once
// The checksum the server sends with an inventory delta: MD5 of a text listing every owned card.
#include <map>
#include <string>
#include <string_view>

#include "records/InventoryCard.h"

class InventoryChecksum {
  public:
    // "cardId-unitIndex-level-" for each card in ascending unit index order, into `text`
    // (cleared first, so one buffer serves every checksum).
    static void BuildText(const std::map<UnitIndex, InventoryCard>& inventory, std::string& text);
    // 32 lower-case hex digits of the MD5 of the text's bytes.
    static std::string Md5Hex(std::string_view text);
};
