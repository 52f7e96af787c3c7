/*
 * Writes the inventory as one string: card 12 at unit index 7, level 3 adds 12-7-3-, last dash
 * included.
 */
#include "state/InventoryChecksum.h"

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
