// Battle statuses on the card widget.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "CardViewFixture.h"
#include "engine/Transform.h"
#include "records/ServiceCombatStatusData.h"

namespace {

using cardviewstest::MakeCard;
using Field = CardView::CardField;
using Status = CardView::CardStatus;
using StatusList = std::vector<ServiceCombatStatusData>;

// The colour of a raised number, used for health above its base as well as for buffed skills.
const engine::Color kYellow{1, 235.0f / 255, 4.0f / 255, 1};

ServiceSkillData Skill(const std::string& id, int x) {
    ServiceSkillData skill;
    skill.SkillID = id;
    skill.X = x;
    return skill;
}

// The cards here are set up by hand with chosen skills, so that a card's own values and the
// catalogue's can differ. That difference is what the buff tests rely on.
class CardViewCombatTest : public cardviewstest::CardViewFixture {
  protected:
    // Card 301 at level 2 (the catalogue gives it strike and heal there) with the given skills.
    CardView& Fighter(std::vector<ServiceSkillData> skills) {
        CardView& card = NewCard();
        CardStats stats(301, 2);
        // Health and attack stay as the constructor set them for card 301 at level 2; just the
        // skills are replaced.
        stats.skills = std::move(skills);
        card.Initialize(Managers::Card()->GetCardByID(301), MakeCard({.unit = 1, .cardID = 301, .level = 2}),
                        stats, 11, Status::onBoard, 0, false, 0, 0, false, false, true, false, false);
        return card;
    }
    static ServiceCombatStatusData S(const std::string& flag, int value, const std::string& string = "") {
        // The 11 matches the number Fighter passes to Initialize.
        return ServiceCombatStatusData(11, flag, value, string);
    }
};

// With no status stored, health and attack answer with the card's own values, and another key such
// as barrier gives 0.
TEST_F(CardViewCombatTest, Lookups_FallBackToTheCardsOwnValues) {
    CardView& card = Fighter({Skill("strike", 3)});
    EXPECT_EQ(card.GetCombatStatus("health", ""), card.Health());
    EXPECT_EQ(card.GetCombatStatus("attack", ""), card.Attack());
    EXPECT_EQ(card.GetCombatStatus("barrier", ""), 0);
    EXPECT_EQ(card.DefenseText->color(), engine::Color::white());
    card.highlightCardField(Field::health);
    card.updateHealthDisplay();
    EXPECT_EQ(card.DefenseText->color(), card.HighlightColor());

    // Only the base is given. The attack lookup falls back to it, so value and base are both 4 and
    // the number stays white. Health has no status and still comes from the card.
    card.SetCombatStatus(StatusList{S("base_attack", 4)});
    EXPECT_EQ(card.GetCombatStatus("attack", ""), 4);
    EXPECT_EQ(card.BaseAttack(), 4);
    EXPECT_EQ(card.GetCombatStatus("health", ""), card.Health());
    EXPECT_EQ(card.AttackText->text(), "4");
    EXPECT_EQ(card.AttackText->color(), engine::Color::white());
    EXPECT_TRUE(card.GetCombatStatusList().size() == 1);

    // nullopt takes the status list away altogether, which is different from storing an empty one;
    // GetCombatStatusList still answers with an empty list.
    card.SetCombatStatus(std::nullopt);
    EXPECT_FALSE(card.CombatStatus().has_value());
    EXPECT_TRUE(card.GetCombatStatusList().empty());
}

TEST_F(CardViewCombatTest, Numbers_ColouredAgainstTheirBase) {
    CardView& card = Fighter({});
    // A highlighted field is drawn in the highlight colour, which would hide the colours compared
    // here.
    card.unhighlightAllCardFields();
    struct Case {
        int health;
        engine::Color colour;
    };
    // Half transparent on purpose: recolouring may change the colour but has to keep the alpha.
    // Against a base of 5, 3 is red, 7 is yellow and 5 is white.
    card.DefenseText->SetColor(engine::Color::white().WithAlpha(0.5f));
    for (const Case& c : {Case{3, engine::Color::red()}, Case{7, kYellow}, Case{5, engine::Color::white()}}) {
        SCOPED_TRACE(c.health);
        card.SetCombatStatus(StatusList{S("base_health", 5), S("health", c.health)});
        EXPECT_EQ(card.DefenseText->text(), std::to_string(c.health));
        EXPECT_EQ(card.DefenseText->color(), c.colour.WithAlpha(0.5f));
    }
}

TEST_F(CardViewCombatTest, List_LaterStatusOfAKeyStays) {
    CardView& card = Fighter({});
    // The second health status overwrites the first in place, so the list has two entries and
    // health keeps its position at the front.
    card.SetCombatStatus(StatusList{S("health", 3), S("skill_boost", 1, "strike"), S("health", 9)});
    EXPECT_EQ(card.GetCombatStatus("health", ""), 9);
    ASSERT_EQ(card.GetCombatStatusList().size(), 2u);
    EXPECT_EQ(card.GetCombatStatusList()[0].StatusFlag, "health");
}

TEST_F(CardViewCombatTest, CombatSkills_IdsValuesAndGivenSkills) {
    CardView& card = Fighter({Skill("strike", 3), Skill("heal", 1)});
    // Strike adds up its own 3, the boost of 2 and the imbued 1 to 6. The card has no smite, so
    // the boost of 2 gives it that skill with value 2, while a boost of 0 gives no skill.
    card.SetCombatStatus(StatusList{S("skill_boost", 2, "strike"), S("imbued_value", 1, "strike"),
                                    S("skill_boost", 2, "smite"), S("skill_boost", 0, "boost")});
    EXPECT_EQ(card.GetCombatSkillIDs(), (std::vector<std::string>{"strike", "heal", "smite"}));
    EXPECT_EQ(card.GetCombatSkillValue("strike"), 6);
    EXPECT_EQ(card.GetCombatSkillValue("smite"), 2);
    EXPECT_EQ(card.GetCombatSkillValue("none"), 0);
    const std::vector<ServiceSkillData> skills = card.GetCombatSkills();
    ASSERT_EQ(skills.size(), 3u);
    EXPECT_EQ(skills[0].X, 3);  // the card's own record
    EXPECT_EQ(*skills[2].SkillID, "smite");
    EXPECT_EQ(skills[2].X, 2);
    EXPECT_TRUE(card.SkillValueModified("strike"));
    EXPECT_FALSE(card.SkillValueModified("heal"));

    // The list form does not redraw the skills; the single form does.
    card.UpdateSkillsDisplay(false);
    // Skills fill the text slots from the back: strike, first in the list, is in slot 2, heal in
    // slot 1 and smite in slot 0. GetSkillIcon goes through this map, so index 0 gives icon 2, and
    // an index past the map's four entries gives null.
    EXPECT_EQ(card.skillIndexMap(), (std::vector<int>{2, 1, 0, 0}));
    EXPECT_EQ(card.SkillTexts[2]->text(), "6");
    EXPECT_EQ(card.SkillTexts[2]->color(), kYellow);  // buffed above the catalogue's value
    EXPECT_EQ(card.SkillTexts[1]->color(), engine::Color::white());
    EXPECT_EQ(card.SkillFrames[0]->spriteName(), "card_give_skill_1");  // smite: imbued
    EXPECT_EQ(card.SkillTexts[0]->color(), kYellow);
    ASSERT_NE(card.GetSkillIcon(0), nullptr);
    EXPECT_EQ(card.GetSkillIcon(0), &card.SkillIcons[2]->gameObject());
    EXPECT_EQ(card.GetSkillIcon(3), &card.SkillIcons[0]->gameObject());
    EXPECT_EQ(card.GetSkillIcon(4), nullptr);
}

TEST_F(CardViewCombatTest, SkillBuff_AgainstTheCatalogue) {
    CardView& card = Fighter({Skill("strike", 1)});
    struct Case {
        std::string id;
        int value;
        bool boosted;
        bool buffed;
        bool imbued;
    };
    const std::vector<ServiceSkillData> own = Managers::Card()->GetCardStats(301, 2)->Skills;
    ASSERT_FALSE(own.empty());
    // The catalogue's strike is looked up in either position, so the test does not depend on the
    // order of the two skills.
    const int strikeX = own[0].SkillID == "strike" ? own[0].X : own[1].X;
    // A skill counts as buffed when it has a boost status and its value is above the catalogue's;
    // either one alone is not enough. Smite is not in the catalogue entry, so it is imbued instead
    // of buffed.
    const Case cases[] = {
        {"strike", strikeX + 1, true, true, false},
        {"strike", strikeX + 1, false, false, false},
        {"strike", strikeX, true, false, false},
        {"smite", 1, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id + std::to_string(c.value) + (c.boosted ? "+" : ""));
        card.SetCombatStatus(c.boosted ? StatusList{S("skill_boost", 1, c.id)} : StatusList{});
        // Both flags start out true, so a call that left one of them unwritten would fail the
        // cases that expect false.
        bool buffed = true;
        bool imbued = true;
        card.DetermineSkillBuff(c.id, c.value, 301, 2, buffed, imbued);
        EXPECT_EQ(buffed, c.buffed);
        EXPECT_EQ(imbued, c.imbued);
    }
}

TEST_F(CardViewCombatTest, OneStatus_ZeroClearsTheBareFlagAndRaisedBoostsPulse) {
    CardView& card = Fighter({Skill("strike", 3), Skill("heal", 1)});
    card.SetCombatStatus("skill_boost", 2, "smite");
    EXPECT_EQ(card.GetCombatSkillIDs(), (std::vector<std::string>{"strike", "heal", "smite"}));
    card.SetCombatStatus("skill_boost", 0, "smite");
    EXPECT_EQ(card.GetCombatSkillIDs(), (std::vector<std::string>{"strike", "heal"}));
    EXPECT_EQ(card.GetCombatStatusList().size(), 1u);  // the zero stays stored

    card.SetCombatStatus("skill_boost", 1, "");
    // With the bare flag stored, a zero for one skill empties the list, the zero kept for smite
    // included. Without the bare flag, the zero for smite above was merely stored.
    card.SetCombatStatus("skill_boost", 0, "heal");
    EXPECT_TRUE(card.GetCombatStatusList().empty());  // every skill_boost status went

    // heal (own X 1) is the card's second skill: field skill2, slot 0 of two.
    engine::GameObject& text = card.SkillTexts[0]->gameObject();
    card.SetCombatStatus("skill_boost", 2, "heal");
    // The text peaks at 1.5 times its size after 0.45 s and is back to normal by 0.95 s.
    AdvanceSeconds(0.45);
    EXPECT_NEAR(text.transform().localScale().x, 1.5f, 1e-4);
    AdvanceSeconds(0.5);
    EXPECT_NEAR(text.transform().localScale().x, 1, 1e-4);
    card.SetCombatStatus("skill_boost", 1, "heal");  // lower than before: no pulse
    // The same 0.45 s at which a pulse would be at its peak, so a pulse that should not have
    // started cannot be missed.
    AdvanceSeconds(0.45);
    EXPECT_NEAR(text.transform().localScale().x, 1, 1e-4);

    // A boost to 1 of a skill whose own value is already 3 does not pulse.
    engine::GameObject& strike = card.SkillTexts[1]->gameObject();
    card.SetCombatStatus("skill_boost", 1, "strike");
    AdvanceSeconds(0.45);
    EXPECT_NEAR(strike.transform().localScale().x, 1, 1e-4);
    // Now the boost of 4 is above both the earlier boost of 1 and the skill's own 3, so the text
    // pulses.
    card.SetCombatStatus("skill_boost", 4, "strike");
    AdvanceSeconds(0.45);
    EXPECT_NEAR(strike.transform().localScale().x, 1.5f, 1e-4);
}

}  // namespace
