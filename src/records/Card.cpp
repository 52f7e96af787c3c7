/*
 * Turns a card record into a catalogue entry and works out its stats, type and texts. Both JSON
 * entry points run ReadCard, which fills the fields and ends in Complete; that adds the base
 * values to Upgrades as the level 1 step and sorts the list. getLevel relies on this order: it
 * starts from the front step and folds the later ones over it. The health in its result stays
 * unscaled until CardLevelStats::Health applies the combat modifier.
 */
#include "records/Card.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/AssetUtils.h"
#include "core/LocalizationUtil.h"
#include "core/SLog.h"
#include "engine/Narrow.h"
#include "net/JsonNodeRead.h"
#include "records/ICardCatalog.h"
#include "records/IPlayerConfig.h"

namespace Quobbly::Data {

namespace {
void WarnIfNotFirstLevel(const CardUpgrade& upgrade) {
    if (upgrade.Level != 1) {
        _Log<SLog::Data>::Warn(
            "Initializing a CardLevelStats from a CardUpgrade at level {0} (should only use the level 1 "
            "upgrade)",
            upgrade.Level);
    }
}

// A step's skill replaces every skill of the same id.
void ApplySkills(std::vector<ServiceSkillData>& skills, const std::vector<ServiceSkillData>& stepSkills) {
    for (const ServiceSkillData& skill : stepSkills) {
        // Erasing before appending moves a replaced skill to the end of the list. Ids can be
        // absent, and two absent ids compare equal, so a skill without an id replaces a held one
        // without an id.
        std::erase_if(skills, [&](const ServiceSkillData& held) { return held.SkillID == skill.SkillID; });
        skills.push_back(skill);
    }
}
}  // namespace

CardLevelStats::CardLevelStats(const CardUpgrade& upgrade)
    : _health(upgrade.Health),
      Level(upgrade.Level),
      Attack(upgrade.Attack),
      Power(upgrade.Power),
      Skills(upgrade.Skills) {
    WarnIfNotFirstLevel(upgrade);
}

int CardLevelStats::Health() const {
    // Single-precision product; nearbyint rounds halves to the even neighbour.
    const float scaled = static_cast<float>(_health) * PlayerConfig::CombatHealthMod();
    // With a modifier of 0.5, health 5 gives 2.5 and rounds to 2, while 7 gives 3.5 and rounds to
    // 4. A product that doesn't fit an int is logged and the unscaled health is returned.
    const std::optional<int> health = engine::Narrow<int>(std::nearbyintf(scaled));
    if (!health)
        _Log<SLog::Data>::Error(
            "CardLevelStats: health {0} scaled by the combat health mod does not fit an int", _health);
    return health.value_or(_health);
}

int Card::GetCardPower(int attack, int health) {
    // Widened to 64 bits before multiplying, since 3 times an attack of 1,000,000,000 already
    // exceeds a 32-bit int. Attack 10 and health 25 give 55.
    const std::optional<int> power = engine::Narrow<int>(std::int64_t{health} + 3 * std::int64_t{attack});
    if (!power)
        _Log<SLog::Data>::Error("Card: the power of attack {0} and health {1} does not fit an int", attack,
                                health);
    return power.value_or(0);
}

Card Card::CloneOf(const Card& source, std::optional<int> rarity, const std::vector<CardUpgrade>* upgrades,
                   std::optional<RecycledCardData> recycledCard) {
    Card card;
    card.ID = source.ID;
    card.Rarity = rarity.value_or(source.Rarity);
    card.CardSet = source.CardSet;
    card._baseHealth = source._baseHealth;
    card._baseAttack = source._baseAttack;
    card._cardType = source._cardType;
    card._picture = source._picture;
    card.IP = source.IP;
    card.BundleID = source.BundleID;
    card._name = source._name;
    // Taken as they are: Complete isn't run on the clone, so a replacement list must already hold
    // its level 1 step in front, as the source's list does after reading.
    card.Upgrades = upgrades != nullptr ? *upgrades : source.Upgrades;
    card.Traits = source.Traits;
    card.RecycledCard = recycledCard ? recycledCard : source.RecycledCard;
    return card;
}

void Card::Complete() {
    CardUpgrade first(_baseHealth, _baseAttack, _baseSkills, GetCardPower(_baseAttack, _baseHealth));
    // Goes in front so that the stable sort keeps it ahead of a read step that is also level 1.
    // Read steps 3 and 2 end up as 1, 2, 3. A second call would add another level 1 step and raise
    // MaxLevel by one.
    Upgrades.insert(Upgrades.begin(), std::move(first));
    std::stable_sort(Upgrades.begin(), Upgrades.end(),
                     [](const CardUpgrade& a, const CardUpgrade& b) { return a.Level < b.Level; });
}

std::string Card::Name() const {
    return Quobbly::Utils::LocalizationUtil::getLocalizedString(
        "Strings/unit_" + std::to_string(ID) + "_name", _name.value_or(""));
}

std::string Card::Desc() const {
    return Quobbly::Utils::LocalizationUtil::getLocalizedString(
        "Strings/unit_" + std::to_string(ID) + "_desc", _desc.value_or(""));
}

::CardType Card::CardType() const {
    // The order of the tests is the precedence: a set 6000 card is Defense even if it names a
    // character, and the type read from the data counts only when no test matches.
    if (CardSet == 6000) return ::CardType::Defense;
    if (CardSet == 9000) return ::CardType::UpgradeBoost;
    if (Character && !Character->empty()) return ::CardType::Character;
    if (_commander > 0) return ::CardType::Commander;
    if (CardSet == 1001 || CardSet == 1002) return ::CardType::Combo;
    if (PlayerConfig::IsFinalFormSet(CardSet)) return ::CardType::Power;
    return _cardType;
}

std::string Card::LeaderPictureLowFirst() const {
    std::string picture = _picture.value_or("");
    if (!picture.empty())
        picture[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(picture[0])));
    return picture;
}

std::string Card::GetRarityDescription(int rarity) {
    switch (rarity) {
        case 1:
            return "common";
        case 2:
            return "rare";
        case 3:
            return "epic";
        case 4:
            return "legendary";
        case 5:
            return "mythic";
        default:
            return "???";
    }
}

std::string Card::GetRarityDescriptionCamelCase(int rarity) {
    return AssetUtils::ToTitleCase(GetRarityDescription(rarity));
}

template <class J>
void ReadCard(const J& j, Card& card) {
    // On a false return the card isn't completed, so a fresh one keeps an empty Upgrades, the case
    // getLevel answers with default stats.
    if (!jsonbinding::BeginRead(j, "Card")) return;
    jsonbinding::ReadMember(j, "commander", card._commander);
    jsonbinding::ReadMember(j, "hidden", card._hidden);
    jsonbinding::ReadMember(j, "no_pvp_drop", card._noPvpDrop);
    jsonbinding::ReadMember(j, "name", card._name);
    jsonbinding::ReadMember(j, "desc", card._desc);
    jsonbinding::ReadMember(j, "card_type", card._cardType);
    jsonbinding::ReadMember(j, "skill", card._baseSkills);
    jsonbinding::ReadMember(j, "health", card._baseHealth);
    jsonbinding::ReadMember(j, "attack", card._baseAttack);
    jsonbinding::ReadMember(j, "id", card.ID);
    jsonbinding::ReadMember(j, "character", card.Character);
    jsonbinding::ReadMember(j, "asset_bundle", card.BundleID);
    jsonbinding::ReadMember(j, "character_bust_asset_bundle", card.CharacterBustBundleID);
    jsonbinding::ReadMember(j, "fight_pose_asset", card.FightPoseAsset);
    jsonbinding::ReadMember(j, "fight_pose_asset_flipped", card.FightPoseAssetFlipped);
    jsonbinding::ReadMember(j, "picture", card._picture);
    jsonbinding::ReadMember(j, "rarity", card.Rarity);
    jsonbinding::ReadMember(j, "type", card.IP);
    jsonbinding::ReadMember(j, "set", card.CardSet);
    jsonbinding::ReadMember(j, "upgrade", card.Upgrades);
    jsonbinding::ReadMember(j, "trait", card.Traits);
    jsonbinding::ReadMember(j, "attack_multiplier", card.ComboAttackMultiplier);
    jsonbinding::ReadMember(j, "health_multiplier", card.ComboHealthMultiplier);
    jsonbinding::ReadMember(j, "defense_card_id", card.DefenseCardID);
    jsonbinding::ReadMember(j, "release_time", card.ReleaseTime);
    jsonbinding::ReadMember(j, "sound_greeting", card.LeaderGreetingSound);
    jsonbinding::ReadMember(j, "sound_happy", card.LeaderHappySound);
    jsonbinding::ReadMember(j, "sound_sad", card.LeaderSadSound);
    // Has to follow the reads, because it uses the base health, attack and skills and sorts the
    // upgrade steps.
    card.Complete();
}

void from_json(const nlohmann::json& j, Card& card) {
    ReadCard(j, card);
}

void from_node(const jsonnode::Node& j, Card& card) {
    ReadCard(j, card);
}

CardLevelStats Card::getLevel(int level) const {
    if (Upgrades.empty()) return CardLevelStats();
    // MaxLevel counts steps, so this cap equals the top level only while the levels run from 1
    // without gaps.
    const int target = std::min(level, MaxLevel());
    CardLevelStats stats(Upgrades.front());
    // With base health 10 and attack 3, a level 2 step of health 12 and a level 3 step of attack
    // 5, level 2 gives 12 and 3, and level 3 gives 12 and 5. A target of 0 skips these steps and
    // leaves the front step's stats.
    for (const CardUpgrade& step : Upgrades) {
        if (step.Level > target) continue;
        if (step.Health > 0) stats._health = step.Health;
        if (step.Attack > 0) stats.Attack = step.Attack;
        if (step.Power > 0) stats.Power = step.Power;
        ApplySkills(stats.Skills, step.Skills);
    }
    std::vector<std::pair<int, ServiceSkillData>> ordered;
    ordered.reserve(stats.Skills.size());
    for (ServiceSkillData& skill : stats.Skills) {
        // A skill without an id gets -1, ahead of orders from 0 up. The stable sort below keeps
        // the folded order among equals.
        const int order = skill.SkillID ? CardCatalog::getSkillOrder(*skill.SkillID) : -1;
        ordered.emplace_back(order, std::move(skill));
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    stats.Skills.clear();
    for (auto& entry : ordered) stats.Skills.push_back(std::move(entry.second));
    return stats;
}

std::string Card::ToString() const {
    return "[Card: ID=" + std::to_string(ID) + ", Name=" + Name() + " Picture=" + Picture().ToString() + "]";
}

}  // namespace Quobbly::Data
