/*
 * Fills an arena level badge from the level record, the arena ranks and the top-league table.
 * initialize sets plates and number first, then gives the trophy one of three looks: tier icon,
 * crown or top-league emblem. The helpers look up the current player, league and sprite manager on
 * each call and turn a missing one into a plain fallback.
 */
#include "ui/PVPTierBar.h"

#include <optional>
#include <string>

#include "assets/SpriteManager.h"
#include "core/Managers.h"
#include "engine/GameObject.h"
#include "records/IArenaLeague.h"
#include "records/IArenaRanks.h"
#include "records/IPlayerState.h"
#include "records/ServiceConfigData.h"
#include "records/ServicePVPLevelData.h"
#include "records/ServiceSFCRankData.h"

namespace {

bool LeagueRanksShown() {
    const IPlayerState* player = IPlayerState::Current();
    const auto config = player ? player->ConfigData() : nullptr;
    return config && config->VxLeagueMinRankEnabled;
}

// The top-league rank at that position; none outside the table.
std::shared_ptr<const ServiceSFCRankData> LeagueRank(int position) {
    // The table is indexed from 0: with five entries, 0 to 4 give a rank while -1 and 5 give null.
    const IArenaLeague* league = IArenaLeague::Current();
    if (!league || !league->SFCRankData() || position < 0) return nullptr;
    const auto& table = *league->SFCRankData();
    return position < static_cast<int>(table.size()) ? table[position] : nullptr;
}

void LoadIcon(engine::SpriteView& icon, const std::string& name) {
    // The load result is dropped, so nothing here waits for the picture. Without a manager the
    // bare name goes straight to the view.
    if (SpriteManager* sprites = Managers::Sprite())
        engine::Forget(sprites->LoadSprite(&icon, std::optional<SpriteData>(SpriteData(name, 0))));
    else
        icon.SetSpriteName(name);
}

}  // namespace

void PVPTierBar::initialize(const ServicePVPLevelData& data, int pvpLevel, int pvpSfcLevel) {
    const IArenaRanks* ranks = IArenaRanks::Current();
    const auto level = ranks ? ranks->GetRankData(data.Id) : nullptr;
    const bool platinum = level && level->IsPlatinum;
    if (FrontPlate) FrontPlate->SetSpriteName("icon_tierPlate_" + data.Image);
    if (EndPlate) EndPlate->SetSpriteName("icon_tierPlateEnd_" + data.Image);
    if (TierText) TierText->SetText(std::to_string(pvpLevel));
    if (!TrophyIcon) return;
    SetTierPlatesVisibility(!platinum);
    engine::Transform& icon = TrophyIcon->transform();
    if (!platinum) {
        // An earlier platinum call may have left the icon at 0.4 or 0.6, so full size is restored.
        icon.SetLocalScale({1, 1, 1});
        LoadIcon(*TrophyIcon, "icon_tier_" + data.Image);
        return;
    }
    if (!LeagueRanksShown()) {
        TrophyIcon->SetSpriteName(kOffsetCrown);
        return;
    }
    // A rank outside the table keeps the crown rather than naming an emblem that is not there.
    const auto rank = LeagueRank(pvpSfcLevel);
    if (rank)
        LoadIcon(*TrophyIcon, "SFC_" + rank->Name);
    else
        TrophyIcon->SetSpriteName(kOffsetCrown);
    // Position 3 gives scale 0.6 and position 4 gives 0.4. The crown used for a position outside
    // the table is scaled by the same test.
    icon.SetLocalScale(pvpSfcLevel > 3 ? TROPHY_ICON_SIZE_SMALL : TROPHY_ICON_SIZE_BIG);
}

void PVPTierBar::SetTierPlatesVisibility(bool isVisible) {
    if (TierText) TierText->gameObject().SetActive(isVisible);
    if (FrontPlate) FrontPlate->gameObject().SetActive(isVisible);
}
