/*
 * Gathers what the two result popups need from the managers and neighbour slots, and fills score
 * tiles by looking up their children by name. The lookups give null or nullopt when a manager,
 * record or table entry is absent, and the tile helpers do nothing when the tile or child is
 * missing. Popups can therefore be filled before the player's data has arrived.
 */
#include "battle/ResultPopupParts.h"

#include "assets/AssetPrefab.h"
#include "assets/SpriteManager.h"
#include "battle/RatingReward.h"
#include "battle/ResultNeighbours.h"
#include "core/Managers.h"
#include "engine/Task.h"
#include "engine/UiLabel.h"
#include "records/Card.h"
#include "records/IArenaLeague.h"
#include "records/PvpRankData.h"
#include "records/ServiceDeckCommanderData.h"
#include "records/ServiceSFCRankData.h"
#include "state/DeckManager.h"
#include "ui/BadgeNeighbours.h"

namespace resultparts {

std::shared_ptr<const Quobbly::Data::Card> CurrentLeaderCard() {
    const DeckManager* decks = Managers::Deck();
    const auto commander = decks ? decks->CurrentDeckCommander() : nullptr;
    return commander ? commander->BaseCard() : nullptr;
}

// The load is handed to Forget, so this returns at once and the picture may appear later. Without
// a view or a sprite manager no load starts.
void LoadPicture(engine::SpriteView* view, SpriteData sprite) {
    SpriteManager* sprites = Managers::Sprite();
    if (!view || !sprites) return;
    engine::Forget(sprites->LoadSprite(view, std::optional<SpriteData>(std::move(sprite))));
}

// The child's name is an agreement with the template that builds the tile; after a rename there
// the text is skipped without an error.
void SetTileText(engine::GameObject* tile, const std::string& text) {
    engine::GameObject* child = tile ? tile->Find("Text") : nullptr;
    if (auto* label = child ? child->GetComponent<engine::Label>() : nullptr) label->SetText(text);
}

void LoadAsset(AssetPrefab* loader, const std::optional<ServiceAssetPrefabData>& asset) {
    if (loader)
        loader->LoadAsset(asset, std::string(AssetPrefab::DefaultPrefix),
                          std::string(AssetPrefab::DefaultLoadingPath));
}

// The name has to be "Asset" here. The platinum tiles call their loader "Icon", so the popups
// reach it through a handle of their own.
void LoadTileAsset(engine::GameObject* tile, const std::optional<ServiceAssetPrefabData>& asset) {
    engine::GameObject* child = tile ? tile->Find("Asset") : nullptr;
    LoadAsset(child ? child->GetComponent<AssetPrefab>() : nullptr, asset);
}

std::optional<ServiceAssetPrefabData> PlayerSFCRankIcon() {
    const IArenaLeague* league = IArenaLeague::Current();
    if (!league || !league->PlayerPvPData() || !league->SFCRankData()) return std::nullopt;
    const int rank = league->PlayerPvPData()->SFCRank;
    const auto& table = *league->SFCRankData();
    // The rank is used directly as a table index, so with three entries 0 to 2 give an icon, while
    // -1 and 3 give none.
    if (rank < 0 || rank >= static_cast<int>(table.size())) return std::nullopt;
    return table[rank]->AssetPrefabData;
}

std::shared_ptr<const ServiceEventData> CurrentGuildWar() {
    const IGuildWarBadges* wars = IGuildWarBadges::Current();
    return wars ? wars->CurrentGuildWar() : nullptr;
}

// The plus is added without a look at the sign, so this suits zero and gains: 5 reads "+5".
std::string Signed(int number) {
    return "+" + std::to_string(number);
}

EventKind::EventKind(int eventID) {
    const IResultEvents* events = IResultEvents::Current();
    // With the slot empty, event stays null and the flags stay false, for which PlainPoints gives
    // true.
    if (!events) return;
    event = events->GetActiveEvent(eventID);
    brawl = events->IsBrawlEvent(eventID);
    challenge = events->IsChallengeEvent(eventID);
    guildChallenge = events->IsGuildChallengeEvent(eventID);
    pvpChallenge = events->IsPvPChallengeEvent(eventID);
    bossChallenge = events->IsFrippleBossChallengeEvent(eventID);
}

void ShowArenaPoints(RatingReward* tile, int points) {
    if (!tile) return;
    const IArenaLeague* league = IArenaLeague::Current();
    tile->gameObject().SetActive(true);
    // The conditional makes a temporary record that lives until the call ends, which is enough
    // because init copies the numbers out. The bar is now at the old standing; moving it is left
    // to whoever runs AnimateRoutine.
    tile->init(points, league && league->PlayerPvPData() ? *league->PlayerPvPData() : PlayerPvpData());
}

}  // namespace resultparts
