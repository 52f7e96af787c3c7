#include "battle/ResultEntry.h"

#include <string>

void ResultEntry::Init(const ServiceResultData& result,
                       const std::optional<ServiceAssetPrefabData>& pointsIcon) {
    if (_pointsIcon) {
        _pointsIcon->gameObject().SetActive(pointsIcon.has_value());
        if (pointsIcon)
            _pointsIcon->LoadAsset(pointsIcon, std::string(AssetPrefab::DefaultPrefix),
                                   std::string(AssetPrefab::DefaultLoadingPath));
    }
    if (_textPoints) _textPoints->SetText(std::to_string(result.Points));
    if (_textResult) {
        _textResult->SetText(result.Winner ? "W" : "L");
        _textResult->SetColor(result.Winner ? _wonColor : _lostColor);
    }
}
