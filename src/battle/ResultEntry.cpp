/*
 * Fills the cells that history rows share, skipping a cell the layout does not have. Init sets the
 * icon and the result letter but not the points, which a row kind with a points column has to set
 * through SetPoints.
 */
#include "battle/ResultEntry.h"

#include <string>

void ResultEntry::Init(const ServiceResultData& result,
                       const std::optional<ServiceAssetPrefabData>& pointsIcon) {
    if (_pointsIcon) {
        // Without an icon the object is switched off; with one it is switched on before the load
        // starts.
        _pointsIcon->gameObject().SetActive(pointsIcon.has_value());
        if (pointsIcon)
            _pointsIcon->LoadAsset(pointsIcon, std::string(AssetPrefab::DefaultPrefix),
                                   std::string(AssetPrefab::DefaultLoadingPath));
    }
    SetResult(result.Winner);
}

void ResultEntry::SetResult(bool isWinner) {
    if (!_textResult) return;
    _textResult->SetText(isWinner ? "W" : "L");
    _textResult->SetColor(isWinner ? _wonColor : _lostColor);
}

void ResultEntry::SetPoints(int pointsDelta) {
    if (!_textPoints) return;
    _textPoints->SetText(std::to_string(pointsDelta));
    _textPoints->SetColor(pointsDelta > 0 ? _wonColor : _lostColor);
}
