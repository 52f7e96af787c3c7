#pragma once
// A kind of minigame the server offers ("minigame_data"): name, call to action, preview, the
// reward multiplier of an ad watch and its event. A plain record read by the general serializer.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "net/JsonConverter.h"
#include "records/SpriteData.h"

enum class MinigameID : std::int32_t { ThreeCardMonte = 0 };

// The member's name; the number for a value without one.
std::string MinigameIDName(MinigameID id);

class ServiceMinigameDefinition {
  public:
    std::optional<std::string> Name;
    std::optional<std::string> CallToAction;
    SpriteData PreviewImage;
    MinigameID ID = MinigameID::ThreeCardMonte;
    float RewardMultiplier = 2.0f;
    int EventID = 0;

    QUOBBLY_JSON_FIELDS(ServiceMinigameDefinition, (Name, "name"), (CallToAction, "call_to_action"),
                        (PreviewImage, "preview_image"), (ID, "id"), (RewardMultiplier, "multiplier_adWatch"),
                        (EventID, "event_id"))
};
