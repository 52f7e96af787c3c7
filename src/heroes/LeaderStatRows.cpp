/*
 * Fills a set of skill rows, a health line and a show logo from one card record, and marks what
 * differs from a second, optional record. Draw handles logo and health itself and passes each row
 * to FillSkillRow, which looks up the matching skill in the comparison record. Both start icon
 * animations through Pulse and count them, so the caller learns from the sum whether anything
 * moved. Nothing is kept between calls, and absent managers or widgets are skipped.
 */
#include "heroes/LeaderStatRows.h"

#include <string>

#include "assets/SpriteManager.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "engine/Task.h"
#include "engine/Tween.h"
#include "records/Card.h"
#include "records/SkillType.h"
#include "state/CardManager.h"

using Quobbly::Utils::LocalizationUtil;

namespace leaderstats {
namespace {

constexpr const char* kYellow = "<color=yellow>";
constexpr const char* kColorEnd = "</color>";

// Matches by skill ID, not by position, so a skill that moved to another row is still compared
// with itself. The result points into the given vector and is valid only while that vector is
// unchanged.
const ServiceSkillData* FindSkill(const std::vector<ServiceSkillData>& skills, const ServiceSkillData& skill) {
    for (const ServiceSkillData& held : skills)
        if (held.SkillID == skill.SkillID) return &held;
    return nullptr;
}

void SetChildActive(engine::GameObject& row, const char* name, bool active) {
    if (engine::GameObject* child = row.Find(name)) child->SetActive(active);
}

engine::Label* ChildLabel(engine::GameObject& row, const char* name) {
    engine::GameObject* child = row.Find(name);
    return child ? child->GetComponent<engine::Label>() : nullptr;
}

// Returns 1 if the icon pulsed, else 0. A null skill hides the row. For X rising from 3 to 5 the
// title reads name, two spaces and a yellow 5; a skill the comparison record lacks gets a yellow
// name and a plain number, with no pulse.
int FillSkillRow(engine::GameObject& row, const ServiceSkillData* skill, const ServiceCardData* comparison) {
    row.SetActive(skill != nullptr);
    if (!skill) return 0;
    const CardManager* cards = Managers::Card();
    engine::GameObject* iconObject = row.Find("Icon");
    engine::SpriteView* icon = iconObject ? iconObject->GetComponent<engine::SpriteView>() : nullptr;
    const std::string skillID = skill->SkillID.value_or(std::string());
    if (SpriteManager* sprites = Managers::Sprite(); sprites && icon && cards)
        engine::Forget(sprites->LoadSprite(icon, cards->GetSkillIconInfo(skillID)));
    SetChildActive(row, "Modifier", skill->HasTraitModifier());
    SetChildActive(row, "IPModifier", skill->HasIPModifier());
    if (engine::Label* body = ChildLabel(row, "BodyText"))
        body->SetText(cards ? cards->getSkillDisplay(*skill, false) : std::string());
    std::string title = cards ? cards->getCardSkillName(*skill) : skillID;
    int pulses = 0;
    // A skill with X of zero or less shows its bare name, with no number and no highlight.
    if (skill->X > 0) {
        const ServiceSkillData* before = comparison ? FindSkill(comparison->Stats().Skills, *skill) : nullptr;
        if (!before) title = kYellow + title + kColorEnd;
        const bool raised = before && before->X < skill->X;
        if (raised) title += kYellow;
        title += "  " + std::to_string(skill->X);
        if (raised) {
            title += kColorEnd;
            Pulse(icon);
            pulses = icon ? 1 : 0;
        }
    }
    if (engine::Label* text = ChildLabel(row, "TitleText")) text->SetText(title);
    return pulses;
}

}  // namespace

void Pulse(engine::SpriteView* icon) {
    if (!icon) return;
    engine::GameObject& object = icon->gameObject();
    // Ends a pulse still running, so two tweens don't fight over the scale when levels are browsed
    // quickly.
    engine::Tween::StopAll(object);
    auto tween = engine::Tween::Create(0.3, [&object](double p) {
        // Turns progress into seconds: p = 0.5 gives t = 0.15, in the held part at 1.5, and t =
        // 0.25 is halfway down at 1.25. The scale is set outright, so an icon whose resting scale
        // is not 1 would end at 1.
        const double t = p * 0.3;
        double scale = 1.5;
        if (t < 0.1) scale = 1 + 0.5 * engine::ApplyEase(engine::Ease::OutQuad, t / 0.1);
        else if (t >= 0.2) scale = 1.5 - 0.5 * engine::ApplyEase(engine::Ease::InOutQuad, (t - 0.2) / 0.1);
        const float s = static_cast<float>(scale);
        object.transform().SetLocalScale({s, s, 1});
    });
    tween->SetTarget(object);
    tween->Play();
}

std::shared_ptr<ServiceCardData> AtLevel(int cardID, int level) {
    return std::make_shared<ServiceCardData>(cardID, level);
}

int Draw(const Rows& rows, const ServiceCardData& card, const ServiceCardData* comparison) {
    const CardManager* cards = Managers::Card();
    const auto base = card.BaseCard();
    if (base && rows.Logo && cards)
        if (const auto* show = cards->GetUnitIPByID(base->IP))
            if (SpriteManager* sprites = Managers::Sprite())
                engine::Forget(sprites->LoadSprite(rows.Logo.get(), std::optional<SpriteData>(show->LogoSprite())));
    int pulses = 0;
    const int health = card.Stats().Health;
    // Any difference in health counts, lower as well as higher, whereas a skill's number is marked
    // only when it rises.
    const bool healthChanged = comparison && comparison->Stats().Health != health;
    if (rows.HealthText) {
        std::string number = std::to_string(health);
        if (healthChanged) number = kYellow + number + kColorEnd;
        rows.HealthText->SetText(LocalizationUtil::LocalizeUI("Max Health") + " " + number);
    }
    if (healthChanged && rows.HealthIcon) {
        Pulse(rows.HealthIcon.get());
        ++pulses;
    }
    const std::vector<ServiceSkillData>& skills = card.Stats().Skills;
    // Rows past the end of the skill list get null and are hidden, which clears what an earlier
    // record left there. Skills beyond the last row are not drawn.
    for (std::size_t i = 0; i < rows.Skills.size(); ++i)
        if (rows.Skills[i]) pulses += FillSkillRow(*rows.Skills[i], i < skills.size() ? &skills[i] : nullptr, comparison);
    return pulses;
}

}  // namespace leaderstats
