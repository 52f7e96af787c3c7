#pragma once
// The history row of an auto-resolved mission: the opponent's name and the mission's mastery as
// up to three stars of the tier's sprite.
#include <array>

#include "battle/ResultEntry.h"
#include "engine/UiSpriteView.h"

class AdventureResultEntry : public ResultEntry {
  public:
    static constexpr const char* kTemplate = "Prefabs/Battle/AdventureResultEntry";
    static constexpr int kMaxMastery = 12;

    std::array<engine::Handle<engine::SpriteView>, 3> _masteryIcons;
    engine::Handle<engine::Label> _textName;

    void Init(const ServiceResultData& result,
              const std::optional<ServiceAssetPrefabData>& pointsIcon) override;
    // Three steps per tier, four tiers ("icon_star01" to "icon_star04"); above 12 shows as 12.
    void SetMastery(int mastery);
};
