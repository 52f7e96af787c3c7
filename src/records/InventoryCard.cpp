/*
 * Reads inventory indexes from JSON and supplies the hashing and polymorphic equality of cards.
 * The hashes chain their fields through one mixer, and they must stay consistent with Equals:
 * equal cards have to give equal hashes.
 */
#include "records/InventoryCard.h"

#include <charconv>
#include <stdexcept>

#include "net/JsonNumber.h"

namespace {
// The shifted seed makes order count, so level 1 with foil 2 generally hashes apart from level 2
// with foil 1.
std::size_t Mix(std::size_t seed, std::size_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2));
}
}  // namespace

void from_json(const nlohmann::json& j, UnitIndex& index) {
    if (j.is_number_integer()) {
        int value = 0;
        jsonbinding::ReadNumber(j, value);  // throws out_of_range beyond an int
        index = UnitIndex(value);
        return;
    }
    if (j.is_string()) {
        const std::string& text = j.get_ref<const std::string&>();
        int value = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The parse must consume the whole text: "12" gives 12, while "12a", " 12" and a value
        // beyond an int throw and leave the index untouched.
        if (ec == std::errc() && end == text.data() + text.size() && !text.empty()) {
            index = UnitIndex(value);
            return;
        }
        throw std::invalid_argument("Could not convert string '" + text + "' to UnitIndex");
    }
    const char* kind = "Undefined";
    switch (j.type()) {
        case nlohmann::json::value_t::null:
            kind = "Null";
            break;
        case nlohmann::json::value_t::boolean:
            kind = "Boolean";
            break;
        case nlohmann::json::value_t::number_float:
            kind = "Float";
            break;
        case nlohmann::json::value_t::object:
            kind = "StartObject";
            break;
        case nlohmann::json::value_t::array:
            kind = "StartArray";
            break;
        // Integers and texts were handled above, so only the remaining kinds, such as binary, keep
        // "Undefined".
        default:
            break;
    }
    throw std::invalid_argument(std::string("Cannot cast ") + kind + " to UnitIndex");
}

std::size_t CardId::GetHashCode() const {
    std::size_t h = std::hash<int>{}(UnitId);
    h = Mix(h, std::hash<int>{}(Level));
    h = Mix(h, std::hash<int>{}(FoilID));
    return Mix(h, std::hash<bool>{}(IsFoil));
}

bool InventoryCard::EqualsObject(const CardId& other) const {
    const auto* card = dynamic_cast<const InventoryCard*>(&other);
    return card != nullptr && Equals(*card);
}

// Foil is left out though Equals compares it: cards differing only in foil share a hash, which is
// allowed.
std::size_t InventoryCard::GetHashCode() const {
    std::size_t h = UnitIndex.GetHashCode();
    h = Mix(h, std::hash<int>{}(UnitId));
    return Mix(h, std::hash<int>{}(Level));
}
