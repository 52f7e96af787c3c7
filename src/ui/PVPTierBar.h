#pragma once
// A compact arena level badge: the tier plates, the level number and the tier's trophy icon, or on
// a platinum level the top-league emblem (or the crown while the league-rank switch is off).
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/SpriteKinds.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "engine/Vector.h"

class ServicePVPLevelData;

class PVPTierBar : public engine::Component {
  public:
    static constexpr engine::Vector3 TROPHY_ICON_SIZE_SMALL{0.4f, 0.4f, 1};
    static constexpr engine::Vector3 TROPHY_ICON_SIZE_BIG{0.6f, 0.6f, 1};
    static constexpr const char* kOffsetCrown = "icon_crown_97_offset";

    engine::Handle<engine::SlicedSprite> FrontPlate;
    engine::Handle<engine::SpriteView> EndPlate;
    engine::Handle<engine::SpriteView> TrophyIcon;
    engine::Handle<engine::Label> TierText;

    // `data` gives the plates, `pvpLevel` the number shown, `pvpSfcLevel` the top-league rank
    // position shown on a platinum level.
    void initialize(const ServicePVPLevelData& data, int pvpLevel, int pvpSfcLevel);
    // Shows or hides the level number and the front plate; the end plate stays.
    void SetTierPlatesVisibility(bool isVisible);
};
