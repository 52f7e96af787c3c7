#pragma once
// A sprite by name and asset bundle: the shared sprite reference of the whole client.
#include <cstddef>
#include <optional>
#include <string>

#include "net/JsonConverter.h"

struct SpriteData {
    // Absent name: a valid reference that names no sprite.
    std::optional<std::string> Name;
    // Below 1: the sprites built into the application.
    int BundleId = 0;

    SpriteData() = default;
    SpriteData(std::optional<std::string> name, int bundleId) : Name(std::move(name)), BundleId(bundleId) {}

    bool Equals(const SpriteData& other) const { return Name == other.Name && BundleId == other.BundleId; }
    bool operator==(const SpriteData& other) const { return Equals(other); }
    std::size_t GetHashCode() const;
    // "SpriteData { Name = {0}, BundleId = {1} }".
    std::string ToString() const;

    QUOBBLY_JSON_FIELDS(SpriteData, (Name, "name"), (BundleId, "bundle_id"))
};

template <>
struct std::hash<SpriteData> {
    std::size_t operator()(const SpriteData& sprite) const { return sprite.GetHashCode(); }
};
