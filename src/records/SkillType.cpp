/*
 * Looks up the display texts of skills and traits under keys built from their id or name, handing
 * over the catalogue's own text as the fallback, and reads traits from JSON.
 */
#include "records/SkillType.h"

#include <algorithm>
#include <cctype>

#include "core/LocalizationUtil.h"

namespace Quobbly::Data {

namespace {
std::string Localized(const std::string& key, const std::optional<std::string>& fallback) {
    return Quobbly::Utils::LocalizationUtil::getLocalizedString(key, fallback.value_or(""));
}
}  // namespace

std::string SkillType::Name() const {
    return Localized("Strings/skill_" + SkillTypeID.value_or("") + "_name", _name);
}
std::string SkillType::Desc() const {
    return Localized("Strings/skill_" + SkillTypeID.value_or("") + "_desc", _desc);
}
std::string SkillType::ShortDesc() const {
    return Localized("Strings/skill_" + SkillTypeID.value_or("") + "_short_desc", _shortDesc);
}

std::string UnitTrait::Name() const {
    std::string lower = _name.value_or("");
    // The unsigned char parameter matters: tolower is undefined for the negative values a plain
    // char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return Localized("Strings/trait_" + lower + "_name", _name);
}

void from_json(const nlohmann::json& j, UnitTrait& trait) {
    if (!jsonbinding::BeginRead(j, "UnitTrait")) return;
    int hidden = 0;
    jsonbinding::ReadMember(j, "hidden", hidden);
    // Replaces the whole trait, which resets every member to its default, so the other fields must
    // be read after this line.
    trait = UnitTrait(hidden);
    jsonbinding::ReadMember(j, "icon", trait._icon);
    jsonbinding::ReadMember(j, "asset_bundle", trait._bundleId);
    jsonbinding::ReadMember(j, "name", trait._name);
    jsonbinding::ReadMember(j, "id", trait.ID);
}

}  // namespace Quobbly::Data
