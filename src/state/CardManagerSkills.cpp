// The card manager's skill lookups and texts, and what the records ask of its content.
#include <algorithm>
#include <cctype>

#include "core/SLog.h"
#include "core/StringFormat.h"
#include "records/ServiceCardData.h"
#include "state/CardManager.h"

using Quobbly::Data::Card;

const Quobbly::Data::SkillType* CardManager::GetSkillTypeByID(const std::string& skillTypeID) const {
    if (skillTypeID.empty()) return nullptr;
    const auto it = _skillTypes.find(skillTypeID);
    return it != _skillTypes.end() ? &it->second : nullptr;
}

// An unknown type weighs 0, so such a skill adds nothing to the card value that the combo preview
// sums up.
int CardManager::getSkillPower(const std::string& skillTypeID) const {
    const Quobbly::Data::SkillType* type = GetSkillTypeByID(skillTypeID);
    return type ? type->Power : 0;
}

std::string CardManager::getSkillName(const std::string& skillTypeID) const {
    const Quobbly::Data::SkillType* type = GetSkillTypeByID(skillTypeID);
    return type ? type->Name() : std::string("???");
}

std::string CardManager::FillSkillText(const Quobbly::Data::SkillType& type, const ServiceSkillData& skill,
                                       bool shortText, bool withS) const {
    std::string text = shortText ? type.ShortDesc() : type.Desc();
    StringFormat::ReplaceAll(text, "{x}", std::to_string(skill.X));
    std::string y = skill.Y.value_or(std::string());
    // A Y that is not a whole number goes into the text as it is. A number without a known show
    // becomes empty, so the bare id does not reach the player.
    if (const std::optional<int> ip = ParseWholeNumber(y)) {
        const Quobbly::Data::UnitIP* show = GetUnitIPByID(*ip);
        y = show ? show->Name.value_or(std::string()) : std::string();
    }
    StringFormat::ReplaceAll(text, "{y}", y);
    if (withS) {
        const Quobbly::Data::SkillType* named =
            skill.S && !skill.S->empty() ? GetSkillTypeByID(*skill.S) : nullptr;
        StringFormat::ReplaceAll(text, "{s}", named ? named->Name() : std::string());
    }
    // An empty filling leaves the spaces on both sides of its placeholder: "all {y} allies"
    // without a Y becomes "all  allies", and this turns it into "all allies".
    StringFormat::ReplaceAll(text, "  ", " ");
    const auto first = text.find_first_not_of(" \t\r\n");
    // Must come before the trim: with nothing but blanks first is npos, and substr would throw.
    if (first == std::string::npos) return {};
    // The length counts both ends: for " ab " first is 1 and last is 2, which gives 2 characters.
    text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    // The cast to unsigned char is needed because std::toupper is undefined for negative values,
    // which bytes above 127 are where char is signed.
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

// The skill type supplies the wording and the card's stats at the level supply the numbers; the
// first skill with the id wins.
std::string CardManager::getSkillDisplay(int cardID, const std::string& skillID, int level,
                                         bool shortText) const {
    const CardPtr card = GetCardByID(cardID);
    const Quobbly::Data::SkillType* type = GetSkillTypeByID(skillID);
    if (!card || !type) {
        SLog::Manager::Error("unknown card and skill display. card id: {0}, skill id: {1}", cardID, skillID);
        return {};
    }
    const Quobbly::Data::CardLevelStats stats = card->getLevel(level);
    for (const ServiceSkillData& skill : stats.Skills) {
        if (skill.SkillID == skillID) return FillSkillText(*type, skill, shortText, false);
    }
    // A known card that lacks the skill at this level is not an error, so the empty text is
    // returned without a log entry.
    return {};
}

std::string CardManager::getSkillDisplay(const ServiceSkillData& skill, bool shortText) const {
    const Quobbly::Data::SkillType* type = GetSkillTypeByID(skill.SkillID.value_or(std::string()));
    return type ? FillSkillText(*type, skill, shortText, true) : std::string();
}

std::vector<CardManager::CardPtr> CardManager::GetCardsBySkill(const ServiceSkillData& skill) const {
    std::vector<CardPtr> out;
    const std::string wanted = skill.Y.value_or(std::string());
    for (const CardPtr& card : GetAttainableCards()) {
        if (card->CardType() == CardType::Power) continue;
        // Level 1 stands for the whole card here, so a skill that appears only at a higher level
        // does not count.
        const Quobbly::Data::CardLevelStats stats = card->getLevel(1);
        const bool matches =
            std::any_of(stats.Skills.begin(), stats.Skills.end(), [&](const ServiceSkillData& s) {
                if (s.SkillID != skill.SkillID) return false;
                // Without a Y the record asks for the skill alone, so the matching id is enough.
                if (wanted.empty()) return true;
                if (const std::optional<int> ip = ParseWholeNumber(s.Y.value_or(std::string())))
                    return card->IP == *ip;
                return std::find(card->Traits.begin(), card->Traits.end(), wanted) != card->Traits.end();
            });
        if (matches) out.push_back(card);
    }
    return out;
}

std::string CardManager::getCardSkillName(const ServiceSkillData& skill) const {
    return getSkillName(skill.SkillID.value_or(std::string()));
}

std::optional<SpriteData> CardManager::GetSkillIconInfo(const std::string& skillTypeID) const {
    const Quobbly::Data::SkillType* type = GetSkillTypeByID(skillTypeID);
    if (!type) return std::nullopt;
    return type->IconInfo();
}

namespace {
// Returns a copy, so the result stays valid after the stats it came from are gone, as in the
// overload below whose stats are a local.
std::optional<ServiceSkillData> FirstSkill(const std::vector<ServiceSkillData>& skills,
                                           const std::string& skillID) {
    for (const ServiceSkillData& skill : skills) {
        if (skill.SkillID == skillID) return skill;
    }
    return std::nullopt;
}
}  // namespace

std::optional<ServiceSkillData> CardManager::getCardSkill(const ServiceCardData& card,
                                                          const std::string& skillID) const {
    return FirstSkill(card.Stats().Skills, skillID);
}

std::optional<ServiceSkillData> CardManager::getCardSkill(int cardID, const std::string& skillID,
                                                          int level) const {
    const auto stats = GetCardStats(cardID, level);
    return stats ? FirstSkill(stats->Skills, skillID) : std::nullopt;
}

// A 0 can mean a missing skill or an X of 0; call getCardSkill where the difference matters.
int CardManager::getCardSkillValue(const ServiceCardData& card, const std::string& skillID) const {
    const auto skill = getCardSkill(card, skillID);
    return skill ? skill->X : 0;
}

int CardManager::getCardSkillValue(int cardID, int level, const std::string& skillID) const {
    const auto skill = getCardSkill(cardID, skillID, level);
    return skill ? skill->X : 0;
}

std::optional<std::string> CardManager::GetTraitName(const std::string& traitID) const {
    const Quobbly::Data::UnitTrait* trait = GetTraitByID(traitID);
    if (!trait) return std::nullopt;
    return trait->Name();
}
