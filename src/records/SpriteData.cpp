/*
 * Hashes and prints a sprite from its name and bundle id, the same two members Equals compares, so
 * equal sprites hash alike.
 */
#include "records/SpriteData.h"

#include <functional>

std::size_t SpriteData::GetHashCode() const {
    std::size_t h = Name ? std::hash<std::string>{}(*Name) : 0x9e3779b9u;
    return h ^ (std::hash<int>{}(BundleId) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
}

std::string SpriteData::ToString() const {
    return "SpriteData { Name = " + Name.value_or("") + ", BundleId = " + std::to_string(BundleId) + " }";
}
