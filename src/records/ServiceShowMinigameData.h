#pragma once
// The server's order to show a minigame now ("show_minigame"), with the tuning of the three-card
// shuffle. Plain records read by the general serializer.
#include <optional>
#include <string>

#include "net/JsonConverter.h"
#include "records/ServiceAssetPrefabData.h"
#include "records/ServiceMinigameDefinition.h"
#include "records/SpriteData.h"

class ServiceThreeCardMonteConfigData {
  public:
    int ID = 0;
    int MinShuffles = 15;
    int MaxShuffles = 20;
    float BaseSpeed = 4.0f;
    float SpeedMultiplier = 1.05f;
    float YOffset = 2.0f;
    std::optional<ServiceAssetPrefabData> Background;
    std::optional<ServiceAssetPrefabData> Arm;
    SpriteData CardBack;
    SpriteData CardCorrect;
    SpriteData CardIncorrect;
    int HandDownRotation = -34;
    std::string HandName = "Hand";

    QUOBBLY_JSON_FIELDS(ServiceThreeCardMonteConfigData, (ID, "id"), (MinShuffles, "min_shuffles"),
                        (MaxShuffles, "max_shuffles"), (BaseSpeed, "base_speed"),
                        (SpeedMultiplier, "speed_multiplier"), (YOffset, "y_offset"),
                        (Background, "background"), (Arm, "arm"), (CardBack, "card_back"),
                        (CardCorrect, "card_correct"), (CardIncorrect, "card_incorrect"),
                        (HandDownRotation, "hand_down_rotation"), (HandName, "hand_name_override"))
};

class ServiceShowMinigameData {
  public:
    MinigameID ID = MinigameID::ThreeCardMonte;
    std::optional<ServiceThreeCardMonteConfigData> ThreeCardMonteConfig;

    // The minigame manager's first definition of this ID; none without a list or a match.
    std::optional<ServiceMinigameDefinition> Definition() const;
    // A definition and a configuration; otherwise asserts "Received broken minigame config for {0}".
    bool IsValid() const;

    QUOBBLY_JSON_FIELDS(ServiceShowMinigameData, (ID, "id"),
                        (ThreeCardMonteConfig, "three_card_monte_config"))
};
