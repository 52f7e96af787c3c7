#pragma once
// An object template by name and asset bundle, with an optional card to show in it; and the
// trophy badge that is one such template with a label.
#include <optional>
#include <string>

#include "engine/Vector.h"
#include "net/JsonConverter.h"
#include "records/SpriteData.h"

struct ServiceAssetPrefabData {
    std::optional<std::string> assetName;
    int assetBundleID = 0;
    // Above 0: a card view in the loaded template shows this card.
    int assetCardID = 0;
    // 0 is shown as level 1.
    int assetCardLevel = 0;
    float assetScale = 1.0f;
    float OffsetX = 0.0f;
    float OffsetY = 0.0f;

    engine::Vector2 Offset() const { return engine::Vector2{OffsetX, OffsetY}; }
    // The same reference used as a picture.
    SpriteData Sprite() const { return SpriteData(assetName, assetBundleID); }
    // The level a card view in the template shows.
    int ShownCardLevel() const { return assetCardLevel > 0 ? assetCardLevel : 1; }

    QUOBBLY_JSON_FIELDS(ServiceAssetPrefabData, (assetName, "asset"), (assetBundleID, "bundle_id"),
                        (assetCardID, "card_id"), (assetCardLevel, "card_level"), (assetScale, "scale"),
                        (OffsetX, "offset_x"), (OffsetY, "offset_y"))
};

struct TrophyData {
    std::optional<ServiceAssetPrefabData> Prefab;
    std::optional<std::string> Label;

    QUOBBLY_JSON_FIELDS(TrophyData, (Prefab, "asset_prefab"), (Label, "label"))
};
