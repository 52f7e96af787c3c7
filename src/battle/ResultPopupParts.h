#pragma once
// What the victory and defeat popups share: the current deck's leader, the pictures and art they
// load without waiting, and the texts and icons of their score tiles.
#include <memory>
#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiSpriteView.h"
#include "records/ServiceAssetPrefabData.h"
#include "records/SpriteData.h"

namespace Quobbly::Data {
class Card;
}
class AssetPrefab;
class RatingReward;
class ServiceEventData;

namespace resultparts {

// The base card of the current deck's leader; none without a deck, leader or catalogue entry.
std::shared_ptr<const Quobbly::Data::Card> CurrentLeaderCard();
void LoadPicture(engine::SpriteView* view, SpriteData sprite);
// The tile's "Text" child shows the text.
void SetTileText(engine::GameObject* tile, const std::string& text);
// The tile's "Asset" child loads the art from "Prefabs/", with the loading wheel meanwhile.
void LoadTileAsset(engine::GameObject* tile, const std::optional<ServiceAssetPrefabData>& asset);
void LoadAsset(AssetPrefab* loader, const std::optional<ServiceAssetPrefabData>& asset);
// The icon of the player's top-league rank; none without a record or a rank table entry.
std::optional<ServiceAssetPrefabData> PlayerSFCRankIcon();
std::shared_ptr<const ServiceEventData> CurrentGuildWar();
std::string Signed(int number);
// The arena tile: the rating bar shown and started from the player's arena record (an empty record
// before the first reply carries one).
void ShowArenaPoints(RatingReward* tile, int points);

// The kind of the event a battle's points belong to, as the events manager tells it; without the
// events manager no event is known.
struct EventKind {
    explicit EventKind(int eventID);
    std::shared_ptr<const ServiceEventData> event;
    bool brawl = false;
    bool challenge = false;
    bool guildChallenge = false;
    bool pvpChallenge = false;
    bool bossChallenge = false;
    // The points read as a plain number, not after the "Level" text.
    bool PlainPoints() const { return !challenge || guildChallenge || pvpChallenge || bossChallenge; }
};

}  // namespace resultparts
