/*
 * Puts character art into a portrait and forwards clicks. LoadCharacters makes random picks until
 * both characters of a pair have their art at hand, then gives the first its plain drawing and the
 * second a mirrored one. The second goes through a coroutine, because whether to flip the view is
 * known only after loading.
 */
#include "ui/home/MainMenuCharacter.h"

#include <optional>
#include <vector>

#include "assets/AssetBundleManager.h"
#include "assets/SpriteManager.h"
#include "core/Managers.h"
#include "engine/Random.h"
#include "records/ServiceConfigData.h"
#include "records/ServiceMenuCharacterData.h"
#include "state/PlayerManager.h"

namespace {

// An id of zero or below needs no bundle. Without an asset manager, art that does need one counts
// as not at hand.
bool AtHand(int bundleId) {
    if (bundleId <= 0) return true;
    const Ostrolux::AssetBundleManager* assets = Managers::Assets();
    return assets && assets->IsBundleCached(bundleId);
}

}  // namespace

void MainMenuCharacter::OnClick() {
    if (_OnClick) _OnClick();
}

void MainMenuCharacter::Init(const SpriteData& sprite) {
    SpriteManager* sprites = Managers::Sprite();
    if (!Portrait || !sprites) return;
    // Clears a flip that an earlier InitFlipped may have left.
    Portrait->SetFlipX(false);
    engine::Forget(sprites->LoadSprite(Portrait.get(), std::optional<SpriteData>(sprite)));
}

void MainMenuCharacter::InitFlipped(const SpriteData& sprite, const SpriteData& flipped) {
    if (!Portrait || !Managers::Sprite()) return;
    StartCoroutine(LoadFlipped(sprite, flipped));
}

// The sprites are taken by value because the coroutine can run on after the caller's references
// are gone.
engine::Routine MainMenuCharacter::LoadFlipped(SpriteData sprite, SpriteData flipped) {
    SpriteManager* sprites = Managers::Sprite();
    if (!sprites || !Portrait) co_return;
    engine::Task<void> loading = sprites->LoadFirstValidSprite(Portrait.get(), {flipped, sprite});
    co_yield loading;
    // The portrait may have gone during the wait, so it is checked again. The view is flipped
    // unless the mirrored drawing is the one showing.
    if (Portrait) Portrait->SetFlipX(Portrait->spriteName() != flipped.Name);
}

void MainMenuCharacter::LoadCharacters(MainMenuCharacter& first, MainMenuCharacter& second) {
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    // An empty list has nothing usable to pick: every pick fails.
    if (!config || !config->MenuCharacters() || config->MenuCharacters()->empty()) return;
    const std::vector<ServiceMenuCharacterData>& characters = *config->MenuCharacters();
    const int count = static_cast<int>(characters.size());
    // Picks are independent, so the same pair can come up twice, and a usable pair can be missed
    // in a long list.
    for (int pick = 0; pick < kMaxPicks; ++pick) {
        const ServiceMenuCharacterData& pair =
            characters[static_cast<std::size_t>(engine::Random::Range(0, count))];
        if (!AtHand(pair.Character1_BundleID) || !AtHand(pair.Character2_BundleID)) continue;
        first.Init(pair.Character1SpriteData());
        second.InitFlipped(pair.Character2SpriteData(), pair.Character2FlippedSpriteData());
        return;
    }
}
