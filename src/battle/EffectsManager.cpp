/*
 * Rates the device by matching the start of its graphics chip name against a fixed list.
 * GetInstance passes each object it creates through EnsureQuality, which applies that rating. The
 * quality flags are a separate store in the player preferences, and the rating does not read them.
 */
#include "battle/EffectsManager.h"

#include <array>
#include <string_view>

#include "engine/Application.h"
#include "engine/ParticleSystem.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Templates.h"

namespace {

// As rated when the effects were made: these older families count as high, the rest as low.
constexpr std::array<std::string_view, 5> kHighQualityChips{"PowerVR SGX 54", "Adreno (TM) 3", "NVIDIA Tegra 3",
                                                            "Mali-4", "Mali-T6"};

}  // namespace

// "Adreno (TM) 330" starts with a listed family and rates high, "Adreno (TM) 640" does not and
// rates low. QUALITY_MED is never returned, so an effect asking for it is silenced on a low
// device, just like one asking for high.
int EffectsManager::GetDeviceQuality() const {
    if (engine::Application::isEditor()) return QUALITY_HIGH;
    const std::string& device = engine::Application::graphicsDeviceName();
    for (std::string_view family : kHighQualityChips)
        if (device.starts_with(family)) return QUALITY_HIGH;
    return QUALITY_LOW;
}

void EffectsManager::EnsureQuality(engine::GameObject* effect, int minQuality) const {
    if (!effect || GetDeviceQuality() >= minQuality) return;
    engine::ParticleSystem::StopUnder(*effect, true);
}

engine::GameObject* EffectsManager::GetInstance(int effectType, const std::string& name, int minQuality) const {
    engine::GameObject* effect = nullptr;
    if (effectType == 0) effect = engine::Templates::Instantiate("BattleFX/" + name);
    EnsureQuality(effect, minQuality);
    return effect;
}

engine::GameObject* EffectsManager::GetRandomInstance(int effectType, int minQuality) const {
    if (effectType != 0) return GetInstance(effectType, "", minQuality);
    // Checked before the draw, since an empty list has no valid index.
    if (SkillEffects.empty()) return nullptr;
    const int index = engine::Random::Range(0, static_cast<int>(SkillEffects.size()));
    return engine::Templates::Instantiate(SkillEffects[static_cast<std::size_t>(index)]);
}

void EffectsManager::setQualityFlag(const std::string& key, int value) {
    engine::PlayerPrefs::SetInt(QualityPrefPrefix + key, value);
}

int EffectsManager::getQualityFlag(const std::string& key, int def) {
    return engine::PlayerPrefs::GetInt(QualityPrefPrefix + key, def);
}
