#include "battle/BoardBackdrop.h"

#include <optional>

#include "assets/SpriteManager.h"
#include "core/Managers.h"
#include "records/Campaign.h"

void LoadBackdropSprite(engine::SpriteView* sprite, const std::string& name, int bundleId) {
    SpriteManager* sprites = Managers::Sprite();
    if (!sprite || name.empty() || !sprites) return;
    engine::Forget(sprites->LoadSprite(sprite, std::optional<SpriteData>(SpriteData(name, bundleId))));
}

void MapBackground::Init(const Quobbly::Data::Campaign& campaign) {
    Init(campaign.BackgroundImage, campaign.BackgroundBundleID);
}

void MapBackground::Init(const std::string& backgroundImage, int bundleId) {
    image_ = SpriteData(backgroundImage, bundleId);
    LoadBackdropSprite(Background.get(), backgroundImage, bundleId);
}

void MapCampaignView::Initialize(const Quobbly::Data::Campaign& campaign) {
    Initialize(campaign.TerrainImage, campaign.TerrainBundleID);
}

void MapCampaignView::Initialize(const std::string& terrainImage, int bundleId) {
    image_ = SpriteData(terrainImage, bundleId);
    LoadBackdropSprite(Terrain.get(), terrainImage, bundleId);
}

void MapCampaignView::HideNodes() {
    if (Nodes) Nodes->SetActive(false);
}
