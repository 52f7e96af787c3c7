#pragma once
// What a battle board and its decks can hold. A count or a slot of a battle reply beyond these is a
// bad reply: it keeps the record's default instead of sizing a loop, a row or an allocation.
#include <string_view>

#include "core/SLog.h"

namespace battlelimits {

// A row holds at most a deck's worth of cards, and a deck at most the largest deck the game allows.
inline constexpr int kDeckCards = 999;
inline constexpr int kBoardSlots = kDeckCards;

// `value` when it lies in [low, high], else `fallback` with one log line naming the field.
inline int Checked(int value, int low, int high, int fallback, std::string_view field) {
    if (value >= low && value <= high) return value;
    SLog::Data::Warn("ServiceCombatData | bad reply: {0} {1} is outside {2}..{3}", field, value, low, high);
    return fallback;
}

}  // namespace battlelimits
