#pragma once
// One row of a battle history popup: the result letter in the won or lost colour and, when the
// popup gives one, the points icon. The variants add what their columns show.
#include <optional>

#include "assets/AssetPrefab.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/UiColor.h"
#include "engine/UiLabel.h"
#include "records/ServiceAssetPrefabData.h"
#include "records/ServiceCombatData.h"

class ResultEntry : public engine::Component {
  public:
    engine::Handle<engine::Label> _textResult;
    engine::Handle<AssetPrefab> _pointsIcon;
    // The row's points, where the layout has a points column and the row kind shows them.
    engine::Handle<engine::Label> _textPoints;
    engine::Color _wonColor{0.29f, 0.94f, 0.14f, 1};
    engine::Color _lostColor{1, 0.12f, 0.11f, 1};

    // The icon when the popup gives one, and the result letter.
    virtual void Init(const ServiceResultData& result,
                      const std::optional<ServiceAssetPrefabData>& pointsIcon);
    // "W" in the won colour, "L" in the lost colour.
    void SetResult(bool isWinner);
    // The plain number (a gain has no sign), in the won colour only above zero.
    void SetPoints(int pointsDelta);
};
