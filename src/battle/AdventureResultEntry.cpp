/*
 * Fills the mission row on top of the base row and turns a mastery number into a star sprite and a
 * count of stars.
 */
#include "battle/AdventureResultEntry.h"

#include <algorithm>
#include <string>

void AdventureResultEntry::Init(const ServiceResultData& result,
                                const std::optional<ServiceAssetPrefabData>& pointsIcon) {
    ResultEntry::Init(result, pointsIcon);
    if (_textName) _textName->SetText(result.Opponent ? result.Opponent->Name.value_or("") : "");
    SetMastery(result.MasteryLevel);
}

void AdventureResultEntry::SetMastery(int mastery) {
    const int m = std::min(mastery, kMaxMastery);
    // Hidden first, so a row filled again with a lower mastery keeps no old star.
    for (auto& icon : _masteryIcons)
        if (icon) icon->gameObject().SetActive(false);
    if (m <= 0) return;
    // Mastery 7 gives tier (7 + 2) / 3 = 3 and 6 % 3 + 1 = 1 star; 12 gives tier 4 and 3 stars.
    const std::string sprite = "icon_star0" + std::to_string((m + 2) / 3);
    const int shown = (m - 1) % 3 + 1;
    for (int i = 0; i < shown; ++i) {
        if (!_masteryIcons[i]) continue;
        _masteryIcons[i]->gameObject().SetActive(true);
        _masteryIcons[i]->SetSpriteName(sprite);
    }
}
