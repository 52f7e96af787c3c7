#pragma once
// Battle effects against the device's graphics quality: rates the chip, instantiates effect
// objects and silences the particles of an effect that asks for more than the device has. The
// registry has no property for it and no battle code calls it.
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "engine/GameObject.h"

class EffectsManager : public GameManager {
  public:
    static constexpr int QUALITY_LOW = 1;
    static constexpr int QUALITY_MED = 2;
    static constexpr int QUALITY_HIGH = 3;
    static constexpr const char* QualityPrefPrefix = "QualitySettings.";

    // Effect templates for GetRandomInstance.
    std::vector<std::string> SkillEffects;

    void Startup() override { _status = TManagerStatus::Started; }
    void Shutdown() override { _status = TManagerStatus::Shutdown; }

    int GetDeviceQuality() const;
    void EnsureQuality(engine::GameObject* effect, int minQuality) const;
    // Effect type 0 is "BattleFX/" followed by the name; other types give none.
    engine::GameObject* GetInstance(int effectType, const std::string& name, int minQuality) const;
    engine::GameObject* GetRandomInstance(int effectType, int minQuality) const;

    static void setQualityFlag(const std::string& key, int value);
    static int getQualityFlag(const std::string& key, int def);
};
