#pragma once
// The terrain behind the battle board: the map's background and its island. The campaign map
// leaves its own in the scene when it starts a mission, and the board adopts them; otherwise the
// board loads them from the mission's campaign or the battle record.
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiSpriteView.h"
#include "records/SpriteData.h"

namespace Quobbly::Data {
class Campaign;
}

class MapBackground : public engine::Component {
  public:
    engine::Handle<engine::SpriteView> Background;

    void Init(const Quobbly::Data::Campaign& campaign);
    void Init(const std::string& backgroundImage, int bundleId);
    // The picture it was last given.
    const SpriteData& image() const { return image_; }

  private:
    SpriteData image_;
};

class MapCampaignView : public engine::Component {
  public:
    engine::Handle<engine::SpriteView> Terrain;
    // Parent of the mission nodes.
    engine::Handle<engine::GameObject> Nodes;

    void Initialize(const Quobbly::Data::Campaign& campaign);
    void Initialize(const std::string& terrainImage, int bundleId);
    const SpriteData& image() const { return image_; }
    void HideNodes();
    bool IsLocked() const { return isLocked_; }
    void IsLocked(bool locked) { isLocked_ = locked; }

  private:
    SpriteData image_;
    bool isLocked_ = true;
};

// Shows the named picture of the bundle on the sprite once it has loaded; an empty name changes
// nothing.
void LoadBackdropSprite(engine::SpriteView* sprite, const std::string& name, int bundleId);
