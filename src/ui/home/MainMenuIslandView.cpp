/*
 * Manages one island's art, clouds and lock state. Init sets the feature key and the tap handler,
 * and Load replaces the art; both end in RefreshLockStatus, which works out the lock and then
 * tints the art and switches the clouds to match. When that leaves ShouldUnlock set,
 * PlayUnlockAnimation can clear the clouds and fade the art in. Tinting and fading work on cached
 * lists of sprites and labels, which must be fetched again whenever the art under the main
 * container changes.
 */
#include "ui/home/MainMenuIslandView.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "engine/PlayerPrefs.h"
#include "engine/Templates.h"
#include "engine/TweenFlow.h"
#include "engine/TweenTo.h"
#include "records/ServiceConfigData.h"
#include "state/PlayerManager.h"
#include "ui/home/HomeNeighbours.h"

namespace {

constexpr engine::Color kOpen{1, 1, 1, 1};

// Empty text counts as blank too. The unsigned parameter matters, since isspace is undefined for
// negative character values.
bool Blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

}  // namespace

// Fills only the links that are still empty, so those set beforehand are kept.
void MainMenuIslandView::Reset() {
    if (!_assetPrefab) _assetPrefab = gameObject().GetComponentInChildren<AssetPrefab>(true);
    if (!_button) _button = gameObject().GetComponent<engine::Button>();
    if (!_cloudsAnimator && _cloudContainer)
        _cloudsAnimator = _cloudContainer->GetComponentInChildren<engine::Animator>(true);
}

void MainMenuIslandView::Init(const std::string& feature, std::function<void()> onTap,
                              const std::string& nameOverride, const std::string& lockedGraphicTemplate) {
    // The key must be set before RefreshLockStatus below, which looks up both the level lock and
    // the marker by it.
    Feature = feature;
    if (_button && onTap)
        _button->onClick.AddListener(*this, [onTap = std::move(onTap)](engine::Vector2) { onTap(); });
    if (_nameLabel && !nameOverride.empty() && !Blank(nameOverride))
        _nameLabel->SetText(Quobbly::Utils::LocalizationUtil::LocalizeUI(nameOverride));
    // New clouds must be in place before the refresh, so that they are the ones shown or hidden.
    if (!lockedGraphicTemplate.empty()) LoadLockedGraphic(lockedGraphicTemplate);
    RefreshLockStatus();
}

void MainMenuIslandView::Load(const std::optional<ServiceAssetPrefabData>& art,
                              std::function<void(engine::GameObject*)> onLoaded) {
    if (!_assetPrefab) return;
    LoadingAsset = true;
    // The callback may come after the island is destroyed, so it checks this watch before touching
    // any member.
    const engine::LifetimeWatch self = Watch();
    _assetPrefab->SetCallback([this, self, onLoaded = std::move(onLoaded)](engine::GameObject* loaded) {
        if (!self.Alive()) return;
        // The new art is under the main container.
        FetchReferences();
        if (onLoaded) onLoaded(loaded);
        // Colours the newly fetched art to match the lock; without this it would keep its own
        // colours under the clouds.
        RefreshLockStatus();
        LoadingAsset = false;
    });
    _assetPrefab->LoadAsset(art, std::string(AssetPrefab::DefaultPrefix),
                            std::string(AssetPrefab::DefaultLoadingPath));
}

// Swaps the clouds for a copy of the template at the same parent and position. The old clouds are
// destroyed only once the copy exists, so a failed copy leaves them in place.
void MainMenuIslandView::LoadLockedGraphic(const std::string& templateName) {
    if (!_cloudContainer) return;
    engine::GameObject* parent = _cloudContainer->parent();
    engine::GameObject* copy = engine::Templates::Instantiate(templateName, parent);
    if (!copy) return;
    copy->transform().SetLocalPosition(_cloudContainer->transform().localPosition());
    engine::Destroy(_cloudContainer.get());
    _cloudContainer = copy;
    _cloudsAnimator = copy->GetComponentInChildren<engine::Animator>(true);
}

void MainMenuIslandView::FetchReferences() {
    _sprites.clear();
    _texts.clear();
    // Set even without a main container, so Tint doesn't search again on each call.
    fetched_ = true;
    if (!_mainContainer) return;
    for (engine::SpriteView* sprite : _mainContainer->GetComponentsInChildren<engine::SpriteView>(true))
        _sprites.emplace_back(sprite);
    for (engine::Label* text : _mainContainer->GetComponentsInChildren<engine::Label>(true))
        _texts.emplace_back(text);
}

void MainMenuIslandView::Tint(const engine::Color& color) {
    if (!fetched_) FetchReferences();
    for (auto& sprite : _sprites)
        if (sprite) sprite->SetColor(color);
    for (auto& text : _texts)
        if (text) text->SetColor(color);
}

// Without a configuration or its lock list the current state stays as it is. An island with a lock
// opens only when its condition is met and its marker is set.
void MainMenuIslandView::RefreshLockStatus() {
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    if (!config || !config->FeatureLevelLocks) return;
    const int marker = engine::PlayerPrefs::GetInt(kUnlockedPrefix + Feature, 0);
    int lockLevel = 0;
    for (const auto& entry : *config->FeatureLevelLocks) {
        if (entry && entry->Feature == Feature) {
            // The first entry for the feature wins; a level of 0 counts as no level lock.
            lockLevel = entry->Level;
            break;
        }
    }
    bool met = false;
    bool locked = false;
    if (lockLevel > 0) {
        met = player->Level() >= lockLevel;
        // With a lock at level 5, level 4 is locked whatever the marker says. Level 5 with marker
        // 0 is still locked but ready to unlock, and with marker 1 it is open.
        locked = !met || marker <= 0;
    } else if (!_shouldBeLockedUntilAdventureIsCompleted) {
        // With no condition at all the island is open without a marker, so no unlock animation is
        // due.
        met = true;
    } else {
        const IHomeAdventures* adventures = IHomeAdventures::Current();
        met = adventures && adventures->LimitedAdventureIslandUnlocked();
        locked = !met || marker <= 0;
    }
    IsLocked = locked;
    ShouldUnlock = met && locked;
    // The default locked colour has zero alpha, so locked art is fully transparent behind the
    // clouds.
    Tint(locked ? _lockedColor : kOpen);
    if (_cloudContainer) _cloudContainer->SetActive(IsLocked);
}

void MainMenuIslandView::PlayUnlockAnimation() {
    StartCoroutine(UnlockRoutine());
}

engine::Routine MainMenuIslandView::UnlockRoutine() {
    // Saved before the animation starts, so an animation cut short doesn't leave the feature
    // without its marker.
    if (PlayerManager* player = Managers::Player()) player->SaveIntPlayerPref(kUnlockedPrefix + Feature, 1);
    ShouldUnlock = false;
    if (_cloudsAnimator) _cloudsAnimator->Play(kCloudsClearState);
    co_yield engine::WaitForSeconds(1.5);
    if (!fetched_) FetchReferences();
    // Every tween starts at 0 and lasts 0.6 seconds, so the art fades in as one.
    auto fade = engine::TweenFlow::Create();
    for (auto& sprite : _sprites)
        if (sprite) fade->Insert(0, engine::TweenTo::Colour(*sprite, kOpen, 0.6));
    for (auto& text : _texts)
        if (text) fade->Insert(0, engine::TweenTo::Colour(*text, kOpen, 0.6));
    fade->SetTarget(gameObject());
    fade->Play();
    // Matches the fade's length; change both together. IsLocked turns false only after the whole
    // run, about 2.1 seconds.
    co_yield engine::WaitForSeconds(0.6);
    if (_cloudContainer) _cloudContainer->SetActive(false);
    IsLocked = false;
}
