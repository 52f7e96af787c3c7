/*
 * Reads a battleground effect: its identity and texts, its pictures, then the skills it brings and
 * the cards it touches. The id is settled first because the text keys contain it, and the nested
 * "effect" object comes last because Map returns early without it.
 */
#include "records/ServiceCombatBattlegroundEffectData.h"

#include "core/LocalizationUtil.h"
#include "net/JSONObjectExtension_ServiceData.h"
#include "net/JSONUtils.h"

using VyxCore::Data::JSONObjectExtension_ServiceData;
using VyxCore::Data::JSONObjectPtr;

void ServiceCombatBattlegroundEffectData::Map(const JSONObjectPtr& json) {
    using Quobbly::Utils::LocalizationUtil;
    ServiceData::Map(json);
    EffectID = JSONUtils::ToJSONInt(json, "id", 0);
    // With no "id" but "bg_effect" 7, the name key becomes "Strings/battleground_effect_7_name".
    if (EffectID == 0) EffectID = JSONUtils::ToJSONInt(json, "bg_effect", 0);
    const std::string key = "Strings/battleground_effect_" + std::to_string(EffectID);
    Name = LocalizationUtil::getLocalizedString(key + "_name", JSONUtils::ToJSONString(json, "name", ""));
    Description =
        LocalizationUtil::getLocalizedString(key + "_desc", JSONUtils::ToJSONString(json, "desc", ""));
    Icon = JSONUtils::ToJSONString(json, "web_picture", "");
    Asset.reset();
    JSONObjectExtension_ServiceData::DeserializeField(json, "prefab", Asset);
    BGEBackground = SpriteData(std::string("BGE_HUD_x1"), 0);
    JSONObjectExtension_ServiceData::DeserializeField(json, "bge_background", BGEBackground);

    Effects.clear();
    AffectedCards.reset();
    JSONObjectPtr effect;
    if (!json || !json->TryGetField("effect", effect) || !effect) return;
    // Created before the ids are read, so an effect without "card_ids" has an empty list, not an
    // unset one.
    AffectedCards.emplace();
    JSONObjectExtension_ServiceData::DeserializeField(effect, "card_ids", *AffectedCards);
    if (JSONObjectPtr skill; effect->TryGetField("skill", skill)) {
        Effects = JSONObjectExtension_ServiceData::DeserializeList<ServiceSkillData>(skill);
        return;
    }
    // Reached only without "skill"; "add_skill" wins when both of these are present.
    const char* fallback = effect->HasField("add_skill") ? "add_skill" : "evolve_skill";
    std::vector<ServiceSkillData> skills =
        JSONObjectExtension_ServiceData::DeserializeList<ServiceSkillData>(effect, fallback);
    if (!skills.empty()) Effects = std::move(skills);
}
