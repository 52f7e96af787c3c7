#pragma once
// A rule the server puts in force on a battle or an event: a named, illustrated effect that grants
// or changes skills, optionally limited to some cards.
#include <optional>
#include <string>
#include <vector>

#include "net/ServiceData.h"
#include "records/ServiceAssetPrefabData.h"
#include "records/ServiceSkillData.h"
#include "records/SpriteData.h"

class ServiceCombatBattlegroundEffectData : public VyxCore::Data::ServiceData {
  public:
    int EffectID = 0;
    std::string Name;
    std::string Description;
    std::string Icon;
    SpriteData BGEBackground{std::string("BGE_HUD_x1"), 0};
    std::optional<ServiceAssetPrefabData> Asset;
    std::vector<ServiceSkillData> Effects;
    // Card ids; no list at all when the reply carried no "effect".
    std::optional<std::vector<int>> AffectedCards;

    ServiceCombatBattlegroundEffectData() = default;
    explicit ServiceCombatBattlegroundEffectData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;

    std::string ToString() const { return std::string(); }
};
