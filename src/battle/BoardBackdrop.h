#pragma once
// A campaign island (its terrain from a bundle, the mission nodes on it, a locked look and the
// unlock animation) and the map background behind the islands. The campaign map's pager owns a few
// of each; the battle board adopts the ones the map leaves in the scene when it starts a mission, or
// loads its own from the mission's campaign or the battle record, and shows the island unlocked
// without nodes.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Task.h"
#include "engine/TemplateDocument.h"
#include "engine/Templates.h"
#include "engine/TweenFlow.h"
#include "engine/UiSpriteView.h"
#include "records/SpriteData.h"
#include "ui/MapNodeView.h"

namespace Quobbly::Data {
class Campaign;
}
namespace engine {
class Animator;
class SpriteAnimator;
}  // namespace engine

// Loads an object template of a bundle (the asset bundle manager's, unless replaced).
using BackdropTemplateLoader =
    std::function<engine::Task<std::shared_ptr<engine::TemplateAsset>>(std::string name, int bundleId)>;
const BackdropTemplateLoader& BackdropTemplates();
// None restores the asset bundle manager's.
void SetBackdropTemplates(BackdropTemplateLoader loader);

class MapBackground : public engine::Component {
  public:
    engine::Handle<engine::GameObject> Background;
    // Used when a campaign names no background (and when one fails to load).
    std::string DefaultBackgroundPrefab = "MapBackgroundDefault";

    void Init(const Quobbly::Data::Campaign* campaign);
    void Init(const Quobbly::Data::Campaign& campaign) { Init(&campaign); }
    void Init(const std::string& backgroundImage, int bundleId);
    // The picture it was last given.
    const SpriteData& image() const { return image_; }
    // The template name a background image is stored under.
    static std::string AssetName(const std::string& image);

    float alpha() const { return alpha_; }
    void setAlpha(float alpha);
    // None: the default background.
    void SetBackground(const std::shared_ptr<engine::TemplateAsset>& loaded);
    void PlayAnimation();
    void StopAnimation();
    std::vector<engine::SpriteView*> backgroundSprites() const;

  private:
    engine::Task<void> Load(std::string asset, int bundleId, int request);

    SpriteData image_;
    float alpha_ = 1;
    int request_ = 0;
    // The bundle whose reference the shown background holds.
    int heldBundle_ = 0;
};

class MapCampaignView : public engine::Component, public MapIslandLock {
  public:
    // Campaigns whose unlock sends an attribution event, with their event ids.
    struct UnlockEvent {
        int campaignID;
        const char* token;
    };
    static constexpr UnlockEvent kUnlockEvents[] = {
        {2, "adjust.q7cp02"}, {3, "adjust.q7cp03"}, {4, "adjust.q7cp04"}, {5, "adjust.q7cp05"}};
    static constexpr const char* kLoadErrorSuffix = " (LoadError)";

    // The root of the island's art.
    engine::Handle<engine::GameObject> Island;
    engine::Handle<engine::GameObject> TerrainPlaceHolder;
    // The node slots, in mission order.
    std::vector<engine::Handle<MapNodeView>> Nodes;
    engine::Handle<engine::SkeletonAnimation> UnlockAnimation;

    // With none the id becomes 0 and nothing else changes.
    void Initialize(const Quobbly::Data::Campaign* campaign);
    void Initialize(const Quobbly::Data::Campaign& campaign) { Initialize(&campaign); }
    // Starts loading the terrain and hides every node.
    void Initialize(const std::string& terrainImage, int bundleId);
    int CampaignID() const { return campaignID_; }
    const Quobbly::Data::Campaign* campaign() const { return campaign_.get(); }
    // The terrain last requested.
    const SpriteData& image() const { return image_; }
    engine::GameObject* TerrainLoaded() const { return terrainLoaded_.get(); }

    void ShowNodes();
    void HideNodes();
    bool IsLocked() const { return isLocked_; }
    void SetLocked(bool locked) override;
    void PlayAnimation();
    void StopAnimation();
    // Built when the island's unlock begins, played once the pager has scrolled to it.
    std::shared_ptr<engine::TweenFlow> UnlockTween();

    std::vector<engine::SpriteView*> islandSprites() const;
    std::vector<engine::Animator*> islandAnimators() const;
    std::vector<engine::SpriteAnimator*> islandSpriteAnimators() const;

  private:
    engine::Task<void> LoadTerrain(std::string image, int bundleId, int request);

    std::shared_ptr<const Quobbly::Data::Campaign> campaign_;
    int campaignID_ = 0;
    bool isLocked_ = true;
    SpriteData image_;
    engine::Handle<engine::GameObject> terrainLoaded_;
    int request_ = 0;
    // The bundle whose reference the shown terrain holds.
    int heldBundle_ = 0;
};

// Sets the island's or background's sprites to the colour with the blend (or additive) shader.
void TintBackdropSprites(const std::vector<engine::SpriteView*>& sprites, const engine::Color& colour,
                         bool additive = false);
