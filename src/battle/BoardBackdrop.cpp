/*
 * Shows the picture behind the campaign islands and the terrain of one island, each loaded as an
 * object template through one shared, replaceable loader. A view counts its requests, and a load
 * that comes back after a newer request, or after its view has gone, gives its bundle reference
 * back and changes nothing. A load that is accepted releases the reference held before, then puts
 * its object where the old one or the placeholder stood. Alpha and the locked look are kept in the
 * view and applied again to new art, since fresh sprites arrive with their own colours.
 */
#include "battle/BoardBackdrop.h"

#include <cctype>

#include "assets/AssetBundleManager.h"
#include "assets/SpriteManager.h"
#include "battle/MapIslandNeighbours.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "core/ScreenUtil.h"
#include "engine/Animator.h"
#include "engine/Renderer.h"
#include "engine/SpriteAnimator.h"
#include "records/Campaign.h"
#include "records/Mission.h"
#include "state/CardManager.h"

namespace {
// One loader serves both kinds of view. As a static inside the function it is built at first use,
// so it can be set while other globals are still being built.
BackdropTemplateLoader& Loader() {
    static BackdropTemplateLoader loader;
    return loader;
}

// The name is taken by value because the coroutine can outlast the caller's string. On a null
// result the bundle is already flagged as unloaded here, so callers release only what did load.
engine::Task<std::shared_ptr<engine::TemplateAsset>> LoadFromBundles(std::string name, int bundleId) {
    Ostrolux::AssetBundleManager* assets = Managers::Assets();
    if (!assets) co_return nullptr;
    engine::Task<std::shared_ptr<engine::TemplateAsset>> loading =
        assets->LoadAsset<engine::TemplateAsset>(std::move(name), bundleId);
    std::shared_ptr<engine::TemplateAsset> loaded = co_await loading;
    // A load that gave nothing holds nothing.
    if (!loaded) assets->FlagAssetUnloaded(bundleId);
    co_return loaded;
}

// An empty loader counts as the bundles', since BackdropTemplates puts LoadFromBundles there at
// its next call. Otherwise the type of the stored callable decides: a lambda set as the loader
// does not match, and Release then leaves the bundle counts alone.
bool UsingBundles() { return !Loader() || Loader().target<decltype(&LoadFromBundles)>() != nullptr; }

// Gives back the bundle reference a kept template held.
void Release(int bundleId) {
    // An id of 0 means that nothing is held, which lets the views release their held bundle
    // without a check, even before the first load.
    if (!UsingBundles() || bundleId <= 0) return;
    if (Ostrolux::AssetBundleManager* assets = Managers::Assets()) assets->FlagAssetUnloaded(bundleId);
}

// The defaultOnly flag narrows only the starting of sprite animators, to those with a default
// clip. Stopping reaches all of them, and plain animators are switched either way.
void PlayAnimators(const std::vector<engine::Animator*>& animators,
                   const std::vector<engine::SpriteAnimator*>& spriteAnimators, bool play, bool defaultOnly) {
    for (engine::Animator* animator : animators) animator->SetEnabled(play);
    for (engine::SpriteAnimator* animator : spriteAnimators) {
        if (!play)
            animator->Stop();
        else if (!defaultOnly || !animator->defaultClip().empty())
            animator->Play();
    }
}

// The new object stands where the one it replaces stood.
engine::GameObject* Place(engine::GameObject* made, engine::GameObject* parent, const engine::Transform* like) {
    // Position and scale are copied, rotation is not. The replaced object must still exist at this
    // point, because its transform is read here.
    if (!made) return nullptr;
    made->SetParent(parent, false);
    if (like) {
        made->transform().SetLocalPosition(like->localPosition());
        made->transform().SetLocalScale(like->localScale());
    }
    return made;
}
}  // namespace

// The default is filled in on demand, so setting an empty loader is enough to return to the
// bundles.
const BackdropTemplateLoader& BackdropTemplates() {
    if (!Loader()) Loader() = LoadFromBundles;
    return Loader();
}

void SetBackdropTemplates(BackdropTemplateLoader loader) { Loader() = std::move(loader); }

// The colour replaces the sprite's whole colour, alpha included. The shader changes only where the
// sprite's own object carries a renderer.
void TintBackdropSprites(const std::vector<engine::SpriteView*>& sprites, const engine::Color& colour, bool additive) {
    for (engine::SpriteView* sprite : sprites) {
        if (auto* renderer = sprite->gameObject().GetComponent<engine::Renderer>()) {
            if (additive)
                Quobbly::Utils::ScreenUtil::SetAdditiveShader(renderer);
            else
                Quobbly::Utils::ScreenUtil::SetBlendShader(renderer);
        }
        sprite->SetColor(colour);
    }
}

// --- MapBackground ---

std::string MapBackground::AssetName(const std::string& image) {
    // Only the first letter changes: "forest" becomes "ForestBackground", and an empty name gives
    // just "Background". The cast to unsigned char is needed because toupper is undefined for
    // negative char values.
    std::string name = image;
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name + "Background";
}

// A campaign whose background bundle is 0 keeps the picture in its own bundle. With no campaign
// the shown background stays.
void MapBackground::Init(const Quobbly::Data::Campaign* campaign) {
    if (!campaign) return;
    Init(campaign->BackgroundImage, campaign->BackgroundBundleID != 0 ? campaign->BackgroundBundleID : campaign->BundleID);
}

void MapBackground::Init(const std::string& backgroundImage, int bundleId) {
    image_ = SpriteData(backgroundImage, bundleId);
    // Counted before the early return below, so that choosing the default also turns away a load
    // still on its way.
    const int request = ++request_;
    if (backgroundImage.empty() || bundleId == 0 || backgroundImage == "default") {
        SetBackground(nullptr);
        return;
    }
    engine::Forget(Load(AssetName(backgroundImage), bundleId, request));
}

engine::Task<void> MapBackground::Load(std::string asset, int bundleId, int request) {
    // The watch is taken before the wait because the component can be destroyed meanwhile. It has
    // to be tested first afterwards: request_ and Background are members and may be gone with it.
    const engine::LifetimeWatch alive = Watch();
    engine::Task<std::shared_ptr<engine::TemplateAsset>> loading = BackdropTemplates()(asset, bundleId);
    std::shared_ptr<engine::TemplateAsset> loaded = co_await loading;
    // A view asked for another picture meanwhile keeps that one.
    if (!alive.Alive() || request != request_ || !Background) {
        // This is the late load's own reference; heldBundle_ still belongs to the picture on show
        // and is left as it is.
        if (loaded) Release(bundleId);
        co_return;
    }
    // The old reference goes only once the new load has finished. When bundle 7 follows bundle 7,
    // the new load's reference is already there as the old one is given back, so one remains.
    Release(heldBundle_);
    heldBundle_ = loaded ? bundleId : 0;
    if (!loaded) _Log<MapBackground>::Warn("Background " + asset + " of bundle " + std::to_string(bundleId) + " did not load");
    SetBackground(loaded);
}

// Tries the loaded template, or the registered default when there is none. If neither yields an
// object the current background stays, so a missing default does not leave the map bare.
void MapBackground::SetBackground(const std::shared_ptr<engine::TemplateAsset>& loaded) {
    engine::GameObject* current = Background.get();
    engine::GameObject* parent = current ? current->parent() : &gameObject();
    engine::GameObject* made = loaded ? loaded->document.Instantiate(parent)
                               : engine::Templates::IsRegistered(DefaultBackgroundPrefab)
                                   ? engine::Templates::Instantiate(DefaultBackgroundPrefab, parent)
                                   : nullptr;
    if (!made) {
        if (!loaded) _Log<MapBackground>::Warn("No default background " + DefaultBackgroundPrefab);
        return;
    }
    // Has to come before the old background is destroyed, as the new one takes its place and scale
    // from it.
    Place(made, parent, current ? &current->transform() : nullptr);
    if (current) engine::Destroy(current);
    Background = made;
    // The new sprites carry the alpha of their template; without this a background swapped in
    // during a fade would jump to that value.
    setAlpha(alpha_);
}

std::vector<engine::SpriteView*> MapBackground::backgroundSprites() const {
    return Background ? Background->GetComponentsInChildren<engine::SpriteView>(true)
                      : std::vector<engine::SpriteView*>{};
}

// The value is stored even while there is no background, and SetBackground applies it to the next
// one. Red, green and blue are kept.
void MapBackground::setAlpha(float alpha) {
    alpha_ = alpha;
    for (engine::SpriteView* sprite : backgroundSprites()) {
        engine::Color colour = sprite->color();
        colour.a = alpha;
        sprite->SetColor(colour);
    }
}

// Starts each sprite animator whether or not it names a default clip, unlike the island's
// PlayAnimation.
void MapBackground::PlayAnimation() {
    if (!Background) return;
    PlayAnimators(Background->GetComponentsInChildren<engine::Animator>(true),
                  Background->GetComponentsInChildren<engine::SpriteAnimator>(true), true, false);
}

void MapBackground::StopAnimation() {
    if (!Background) return;
    PlayAnimators(Background->GetComponentsInChildren<engine::Animator>(true),
                  Background->GetComponentsInChildren<engine::SpriteAnimator>(true), false, false);
}

// --- MapCampaignView ---

void MapCampaignView::Initialize(const Quobbly::Data::Campaign* campaign) {
    if (!campaign) {
        campaign_.reset();
        campaignID_ = 0;
        return;
    }
    // The view keeps its own copy, so the caller's record may go away afterwards.
    campaign_ = std::make_shared<const Quobbly::Data::Campaign>(*campaign);
    campaignID_ = campaign->ID;
    Initialize(campaign->TerrainImage, campaign->TerrainBundleID != 0 ? campaign->TerrainBundleID : campaign->BundleID);
    // Must follow the terrain call, which hides every node, and the setting of campaignID_, which
    // decides whose missions are shown.
    ShowNodes();
}

void MapCampaignView::Initialize(const std::string& terrainImage, int bundleId) {
    image_ = SpriteData(terrainImage, bundleId);
    // Raised even when no load follows, so an older terrain still loading cannot appear under the
    // new request.
    const int request = ++request_;
    if (!terrainImage.empty() && bundleId > 0) engine::Forget(LoadTerrain(terrainImage, bundleId, request));
    HideNodes();
}

engine::Task<void> MapCampaignView::LoadTerrain(std::string image, int bundleId, int request) {
    const engine::LifetimeWatch alive = Watch();
    _Log<MapCampaignView>::Info("Map Loading Step 1: Call to Load Asset. Bundle ID:" +
                                                              std::to_string(bundleId) + " imageName: " + image);
    engine::Task<std::shared_ptr<engine::TemplateAsset>> loading = BackdropTemplates()(image, bundleId);
    std::shared_ptr<engine::TemplateAsset> loaded = co_await loading;
    // Views are set again on every layout: an older load arriving last would show another
    // campaign's terrain.
    if (!alive.Alive() || request != request_) {
        if (loaded) Release(bundleId);
        co_return;
    }
    Release(heldBundle_);
    heldBundle_ = loaded ? bundleId : 0;
    // The old terrain goes even when the new one failed to load: the placeholder then stands in
    // rather than another campaign's island.
    if (terrainLoaded_) engine::Destroy(terrainLoaded_.get());
    terrainLoaded_ = nullptr;
    engine::GameObject* placeholder = TerrainPlaceHolder.get();
    // Terrain goes beside the placeholder when there is one, otherwise under the island root,
    // otherwise under the view itself.
    engine::GameObject* parent = placeholder ? placeholder->parent() : (Island ? Island.get() : &gameObject());
    if (engine::GameObject* made = loaded ? loaded->document.Instantiate(parent) : nullptr) {
        made->SetParent(parent, false);
        terrainLoaded_ = made;
        if (placeholder) placeholder->SetActive(false);
    } else {
        _Log<MapCampaignView>::Warn("Terrain " + image + " of bundle " + std::to_string(bundleId) + " did not load");
        if (placeholder) {
            // The failed image can be read from the object's name: "isle" shows as "isle
            // (LoadError)".
            placeholder->SetName(image + kLoadErrorSuffix);
            placeholder->SetActive(true);
        }
    }
    // Tint and animation were last applied to the previous sprites, so the stored lock state is
    // applied again to the new terrain.
    SetLocked(isLocked_);
}

// Missions fill the slots by position. With five slots and three missions, slots 0 to 2 show and 3
// and 4 are hidden; missions beyond the last slot get no node. Without a mission source every slot
// is hidden.
void MapCampaignView::ShowNodes() {
    if (campaignID_ <= 0) return;
    IMapIslandMissions* source = IMapIslandMissions::Current();
    const std::vector<const Quobbly::Data::Mission*> missions =
        source ? source->CampaignMissions(campaignID_) : std::vector<const Quobbly::Data::Mission*>{};
    CardManager* cards = Managers::Card();
    SpriteManager* sprites = Managers::Sprite();
    for (std::size_t i = 0; i < Nodes.size(); ++i) {
        MapNodeView* node = Nodes[i].get();
        if (!node) continue;
        const Quobbly::Data::Mission* mission = i < missions.size() ? missions[i] : nullptr;
        node->gameObject().SetActive(mission != nullptr);
        if (!mission) continue;
        node->CampaignID = campaignID_;
        node->MissionID = mission->ID;
        node->IsFirstMissionInCampaign = i == 0;
        // A commander whose card is not found leaves the portrait as it was; the node is shown all
        // the same.
        const auto card = cards ? cards->GetCardByID(mission->CommanderID) : nullptr;
        if (card && sprites && node->Portrait)
            engine::Forget(sprites->LoadSprite(node->Portrait.get(), std::optional<SpriteData>(card->LeaderPictureNode())));
    }
}

void MapCampaignView::HideNodes() {
    for (const auto& node : Nodes)
        if (node) node->gameObject().SetActive(false);
}

std::vector<engine::SpriteView*> MapCampaignView::islandSprites() const {
    std::vector<engine::SpriteView*> out;
    if (!Island) return out;
    // Sprites under a mission node are left out, so that locking dims the island's art and not the
    // nodes standing on it.
    for (engine::SpriteView* sprite : Island->GetComponentsInChildren<engine::SpriteView>(true))
        if (!sprite->gameObject().GetComponentInParent<MapNodeView>()) out.push_back(sprite);
    return out;
}

std::vector<engine::Animator*> MapCampaignView::islandAnimators() const {
    return Island ? Island->GetComponentsInChildren<engine::Animator>(true) : std::vector<engine::Animator*>{};
}

std::vector<engine::SpriteAnimator*> MapCampaignView::islandSpriteAnimators() const {
    return Island ? Island->GetComponentsInChildren<engine::SpriteAnimator>(true)
                  : std::vector<engine::SpriteAnimator*>{};
}

// Locked art is multiplied down to half brightness and stands still; unlocked art gets plain
// white, which shows its own colours. A view starts locked, so terrain that arrives before any
// call here comes up dim.
void MapCampaignView::SetLocked(bool locked) {
    isLocked_ = locked;
    TintBackdropSprites(islandSprites(), locked ? engine::Color{0.5f, 0.5f, 0.5f, 1} : engine::Color{1, 1, 1, 1});
    if (locked)
        StopAnimation();
    else
        PlayAnimation();
}

// Only sprite animators with a default clip start here; the others stay as they are.
void MapCampaignView::PlayAnimation() { PlayAnimators(islandAnimators(), islandSpriteAnimators(), true, true); }

void MapCampaignView::StopAnimation() { PlayAnimators(islandAnimators(), islandSpriteAnimators(), false, false); }
