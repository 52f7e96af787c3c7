// Battle statuses on the card widget: lookups that fall back to the card's own values, skills
// given or boosted by statuses, and the health and attack numbers coloured against their base.
#include <algorithm>

#include "cardviews/CardView.h"
#include "core/CheckedMath.h"
#include "core/Managers.h"
#include "state/CardManager.h"

namespace {

using StatusData = ServiceCombatStatusData;

// STATUS_SKILL has to match exactly, while STATUS_IMBUED may stand anywhere in the flag, so longer
// flags that contain it count as skill flags too.
bool IsSkillFlag(std::string_view flag) {
    return flag == StatusData::STATUS_SKILL || flag.find(StatusData::STATUS_IMBUED) != std::string_view::npos;
}

// Gives the first skill with this id, or null. A skill without a SkillID compares as the empty
// string. The pointer leads into the vector passed in, so it must not be kept across a change to
// that vector.
const ServiceSkillData* OwnSkill(const std::vector<ServiceSkillData>& skills, const std::string& id) {
    for (const ServiceSkillData& skill : skills)
        if (skill.SkillID.value_or(std::string()) == id) return &skill;
    return nullptr;
}

}  // namespace

// A stored status wins, even when its value is 0. Without one, health falls back to base health
// and then to _health, and attack does the same towards _attack. With _health 7 and a base health
// status of 9 but no health status, health reads 9; with neither status it reads 7.
int CardView::GetCombatStatus(const std::string& StatusFlag, const std::string& StatusString) const {
    if (_combatStatus) {
        if (const StatusData* status =
                _combatStatus->Find(CombatStatusTable::KeyOf(StatusFlag, StatusString)))
            return status->StatusValue;
    }
    if (StatusFlag == StatusData::STATUS_HEALTH)
        return GetCombatStatus(std::string(StatusData::STATUS_BASE_HEALTH), "");
    if (StatusFlag == StatusData::STATUS_ATTACK)
        return GetCombatStatus(std::string(StatusData::STATUS_BASE_ATTACK), "");
    if (StatusFlag == StatusData::STATUS_BASE_HEALTH) return _health;
    if (StatusFlag == StatusData::STATUS_BASE_ATTACK) return _attack;
    // An absent status and a stored zero look the same to the caller.
    return 0;
}

int CardView::BaseHealth() const {
    return GetCombatStatus(std::string(StatusData::STATUS_BASE_HEALTH), "");
}

int CardView::BaseAttack() const {
    return GetCombatStatus(std::string(StatusData::STATUS_BASE_ATTACK), "");
}

// Replaces the whole set of statuses. No list drops the table, while an empty list leaves an empty
// table; lookups then fall back to the card's values in both cases.
void CardView::SetCombatStatus(const std::optional<std::vector<ServiceCombatStatusData>>& statuses) {
    if (!statuses) {
        _combatStatus.reset();
    } else {
        CombatStatusTable table;
        table.reserve(statuses->size());
        // Of two statuses with one key, the later stays.
        for (const StatusData& status : *statuses) table.Set(CombatStatusTable::KeyOf(status), status);
        _combatStatus = std::move(table);
    }
    updateHealthDisplay();
    updateAttackDisplay();
}

void CardView::SetCombatStatus(const std::string& StatusFlag, int StatusValue,
                               const std::string& StatusString) {
    // The table has to exist before the Set call below dereferences it.
    if (!_combatStatus) _combatStatus.emplace();
    // Read before the new value is stored; read afterwards it would equal StatusValue, and the
    // pulse at the end would never run.
    const int previous = GetCombatStatus(StatusFlag, StatusString);
    _combatStatus->Set(CombatStatusTable::KeyOf(StatusFlag, StatusString),
                       StatusData(_cardUID, StatusFlag, StatusValue, StatusString));
    const bool skillFlag = IsSkillFlag(StatusFlag);
    if (skillFlag && StatusValue == 0 && _combatStatus->Contains(CombatStatusTable::KeyOf(StatusFlag, "")))
        _combatStatus->RemoveFlag(StatusFlag);
    updateHealthDisplay();
    updateAttackDisplay();
    if (!skillFlag) return;
    // Must run before the pulse: it rebuilds _skillIndexMap, through which pulseCardField finds
    // the slot to animate.
    UpdateSkillsDisplay(false);
    // Only a rise to a positive value pulses: 2 to 3 does, 3 to 3 or 3 to 0 does not.
    if (StatusValue <= 0 || StatusValue <= previous) return;
    // No pulse either while the card's own skill is at least as strong, such as X 4 against a
    // status of 3.
    if (const ServiceSkillData* own = OwnSkill(_skills, StatusString); own && own->X >= StatusValue) return;
    const std::vector<std::string> ids = GetCombatSkillIDs();
    const auto found = std::find(ids.begin(), ids.end(), StatusString);
    const auto position = found - ids.begin();
    // Only four skill fields can be pulsed, so a position past 3 has no CardField to map to.
    if (found == ids.end() || position > 3) return;
    // Relies on skill1 to skill4 being consecutive enum values: position 2 becomes skill3.
    pulseCardField(static_cast<CardField>(static_cast<int>(CardField::skill1) + position), 0.3f);
}

std::vector<ServiceCombatStatusData> CardView::GetCombatStatusList() const {
    std::vector<ServiceCombatStatusData> list;
    if (!_combatStatus) return list;
    for (const auto& entry : _combatStatus->entries()) list.push_back(entry.second);
    return list;
}

// The card's own skills come first, in their own order, followed by the ids that statuses add.
// UpdateSkillsDisplay depends on this order when it matches drawn skills to _skills.
std::vector<std::string> CardView::GetCombatSkillIDs() const {
    std::vector<std::string> ids = GetSkillsIDs();
    if (!_combatStatus) return ids;
    const std::vector<std::string> own = ids;
    for (const auto& entry : _combatStatus->entries()) {
        const StatusData& status = entry.second;
        const std::string id = status.StatusString.value_or(std::string());
        // A status at zero or below gives no skill, and one for a skill the card already has only
        // changes its value.
        if (IsSkillFlag(status.StatusFlag) && status.StatusValue > 0 &&
            std::find(own.begin(), own.end(), id) == own.end())
            ids.push_back(id);
    }
    return ids;
}

// Adds up the card's own X, the imbued status and the skill status. Own X 3 with imbued 2 and a
// boost of 1 gives 6; a skill that only statuses give starts from 0.
int CardView::GetCombatSkillValue(const std::string& SkillID) const {
    const ServiceSkillData* own = OwnSkill(_skills, SkillID);
    int value = own ? own->X : 0;
    if (_combatStatus) {
        if (const StatusData* imbued =
                _combatStatus->Find(CombatStatusTable::KeyOf(StatusData::STATUS_IMBUED, SkillID)))
            value = checked::Add(value, imbued->StatusValue);
        if (const StatusData* boost =
                _combatStatus->Find(CombatStatusTable::KeyOf(StatusData::STATUS_SKILL, SkillID)))
            value = checked::Add(value, boost->StatusValue);
    }
    return value;
}

// An own skill is copied with its X as it stands, without boosts; a given skill takes its X from
// GetCombatSkillValue.
std::vector<ServiceSkillData> CardView::GetCombatSkills() const {
    std::vector<ServiceSkillData> skills;
    for (const std::string& id : GetCombatSkillIDs()) {
        if (const ServiceSkillData* own = OwnSkill(_skills, id)) {
            skills.push_back(*own);
        } else {
            ServiceSkillData given;
            given.SkillID = id;
            given.X = GetCombatSkillValue(id);
            skills.push_back(std::move(given));
        }
    }
    return skills;
}

// Asks only whether a status is present, so a stored value of 0 counts as well.
bool CardView::SkillValueModified(const std::string& SkillID) const {
    return _combatStatus &&
           (_combatStatus->Contains(CombatStatusTable::KeyOf(StatusData::STATUS_SKILL, SkillID)) ||
            _combatStatus->Contains(CombatStatusTable::KeyOf(StatusData::STATUS_IMBUED, SkillID)));
}

// Judges a skill against the card's stats at the given level. A skill missing from those stats is
// imbued and not buffed, so with no stats found every skill counts as imbued. Buffed needs both a
// status and a lower X in the stats: X 3 against a value of 5 is buffed with a status and plain
// without one.
void CardView::DetermineSkillBuff(const std::string& skillID, int skillValue, int cardID, int cardLevel,
                                  bool& skillBuffed, bool& isImbued) const {
    skillBuffed = false;
    isImbued = false;
    const CardManager* cards = Managers::Card();
    const auto stats = cards ? cards->GetCardStats(cardID, cardLevel) : std::nullopt;
    // A named empty list, so that the reference below has something to bind to when there are no
    // stats.
    const std::vector<ServiceSkillData> none;
    const std::vector<ServiceSkillData>& skills = stats ? stats->Skills : none;
    bool held = false;
    bool below = false;
    for (const ServiceSkillData& skill : skills) {
        if (skill.SkillID.value_or(std::string()) != skillID) continue;
        held = true;
        if (skill.X < skillValue) below = true;
    }
    if (!held) {
        isImbued = true;
        return;
    }
    skillBuffed = SkillValueModified(skillID) && below;
}

// Takes a position in the card's skill order, not a slot, and translates it through
// _skillIndexMap. The result is null for an index outside the map, as when no skills are drawn, or
// for a slot without an icon.
engine::GameObject* CardView::GetSkillIcon(int skillIndex) const {
    if (skillIndex < 0 || skillIndex >= static_cast<int>(_skillIndexMap.size())) return nullptr;
    const int slot = _skillIndexMap[skillIndex];
    if (slot < 0 || slot >= static_cast<int>(SkillIcons.size()) || !SkillIcons[slot]) return nullptr;
    return &SkillIcons[slot]->gameObject();
}

// A raised or lowered number takes its colour ahead of a highlight, which survives only when value
// equals base. The highlight is read from the label's present colour, so that test has to come
// before SetColor. The label's alpha is kept, so a faded number stays faded.
void CardView::DrawNumber(engine::Label* text, int value, int base, CardField field) {
    if (!text) return;
    text->SetText(std::to_string(value));
    engine::Color colour = engine::Color::white();
    if (value > base)
        colour = kBuffColor;
    else if (value < base)
        colour = engine::Color::red();
    else if (cardFieldIsHighlighted(field))
        colour = _highlightColor;
    text->SetColor(colour.WithAlpha(text->color().a));
}

void CardView::updateHealthDisplay() {
    if (IsFoil()) return;
    DrawNumber(DefenseText.get(), GetCombatStatus(std::string(StatusData::STATUS_HEALTH), ""), BaseHealth(),
               CardField::health);
}

void CardView::updateAttackDisplay() {
    if (IsFoil()) return;
    DrawNumber(AttackText.get(), GetCombatStatus(std::string(StatusData::STATUS_ATTACK), ""), BaseAttack(),
               CardField::attack);
}
