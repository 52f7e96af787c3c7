#pragma once
// A pair of characters shown on the home screen (the configuration's "intro_characters"). Read by
// the general serializer.
#include <optional>
#include <string>

#include "net/JsonConverter.h"
#include "records/SpriteData.h"

class ServiceMenuCharacterData {
  public:
    std::optional<std::string> Character1;
    int Character1_BundleID = 0;
    std::optional<std::string> Character2;
    int Character2_BundleID = 0;

    SpriteData Character1SpriteData() const { return Sprite(Character1, "_small", Character1_BundleID); }
    SpriteData Character1FlippedSpriteData() const {
        return Sprite(Character1, "_small_flipped", Character1_BundleID);
    }
    SpriteData Character2SpriteData() const { return Sprite(Character2, "_small", Character2_BundleID); }
    SpriteData Character2FlippedSpriteData() const {
        return Sprite(Character2, "_small_flipped", Character2_BundleID);
    }

    QUOBBLY_JSON_FIELDS(ServiceMenuCharacterData, (Character1, "c1"), (Character1_BundleID, "c1_bundle"),
                        (Character2, "c2"), (Character2_BundleID, "c2_bundle"))

  private:
    // A missing base name is read as empty text, as text concatenation does.
    static SpriteData Sprite(const std::optional<std::string>& base, const char* suffix, int bundle) {
        return SpriteData(base.value_or(std::string()) + suffix, bundle);
    }
};
