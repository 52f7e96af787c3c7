/*
 * Supplies the mastery popups with counts, texts, messages and stat comparison as free functions
 * without state of their own. Holdings and settings are read from the managers on each call, and a
 * missing manager gives 0 or no message instead of a failure. HighlightChangedStats draws what
 * ChangedStatFields finds.
 */
#include "heroes/MasteryDisplay.h"

#include <cmath>

#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "records/ServiceConfigData.h"
#include "state/ItemManager.h"
#include "state/PlayerManager.h"
#include "ui/MessagePopup.h"
#include "ui/PopupManager.h"

using Quobbly::Utils::LocalizationUtil;

namespace mastery {

int TokensHeld(int comboCardID) {
    const ItemManager* items = Managers::Items();
    return items ? items->GetMasteryTokens(comboCardID) : 0;
}

int StonesHeld() {
    const ItemManager* items = Managers::Items();
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    // A currency id of 0 or less means no stones are configured, and the count is then 0.
    return items && config && config->MasteryCurrencyID > 0 ? items->GetNumItem(config->MasteryCurrencyID) : 0;
}

void WriteCount(engine::Label* text, int held, int cost) {
    if (!text) return;
    text->SetText(std::to_string(held) + "/" + std::to_string(cost));
    text->SetColor(held >= cost ? kWhite : kRed);
}

void WriteMaxLevel(engine::Label* text) {
    if (!text) return;
    text->SetText(LocalizationUtil::LocalizeUI("Max Level"));
    text->SetColor(kGreen);
}

std::string BoostText(float boost) {
    // The product is rounded, not cut: 0.125 gives 12.5 and shows as 12, while 0.375 gives 37.5
    // and shows as 38.
    const long percent = std::lrint(static_cast<double>(boost) * 100.0);
    return LocalizationUtil::LocalizeUI("Boost:") + "+" + std::to_string(percent) + "%";
}

void ShowMessage(const std::string& text, bool stackable) {
    PopupManager* popups = Managers::Popup();
    if (!popups) return;
    if (!stackable) {
        popups->Message(text, {}, {}, 4.0f, 0.0f, 600.0f, 208.0f);
        return;
    }
    // Built by hand because Stackable has to be set before Show. The timed hide runs on the popup
    // manager, with the same 4 seconds as the plain message.
    MessagePopup* popup = popups->Load<MessagePopup>(popups->MessagePopupPrefab);
    if (!popup) return;
    popup->Init(text, 0.0f, 600.0f, 208.0f);
    popup->Stackable = true;
    popup->Show();
    popups->StartCoroutine(popups->AutoHidePopup(popup, 4.0f), false);
}

void ShowMessageKey(const char* key, bool stackable) {
    ShowMessage(LocalizationUtil::getLocalizedString(key, ""), stackable);
}

namespace {

std::string SkillText(const ServiceSkillData& skill) {
    return skill.SkillID.value_or("") + " " + std::to_string(skill.X);
}

}  // namespace

std::vector<CardView::CardField> ChangedStatFields(const ServiceCardStatsData& before,
                                                   const ServiceCardStatsData& after) {
    using Field = CardView::CardField;
    std::vector<Field> fields;
    if (before.Level != after.Level) fields.push_back(Field::level);
    if (before.Attack != after.Attack) fields.push_back(Field::attack);
    if (before.Health != after.Health) fields.push_back(Field::health);
    constexpr Field kSkills[] = {Field::skill1, Field::skill2, Field::skill3};
    for (std::size_t i = 0; i < after.Skills.size() && i < std::size(kSkills); ++i) {
        const ServiceSkillData& skill = after.Skills[i];
        // SkillText puts a space between id and value, so this marker can never equal it, and a
        // skill the old stats lack counts as changed.
        std::string old = "noSkill";
        // Matched by id, not by position: with A 2, B 3 before and B 3, A 4 after, only the second
        // skill is reported. A skill that has disappeared is not reported.
        for (const ServiceSkillData& held : before.Skills)
            if (held.SkillID == skill.SkillID) old = SkillText(held);
        if (old != SkillText(skill)) fields.push_back(kSkills[i]);
    }
    return fields;
}

void HighlightChangedStats(CardView& preview, const ServiceCardStatsData& before, const ServiceCardStatsData& after) {
    // Cleared first because a card view can be reused, and marks from the last comparison would
    // otherwise stay.
    preview.unhighlightAllCardFields();
    for (CardView::CardField field : ChangedStatFields(before, after)) preview.highlightCardField(field);
}

}  // namespace mastery
