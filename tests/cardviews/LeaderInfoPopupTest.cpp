// The leader details popup: what its flags show, the level browse with its yellow marks and pulses,
// the token bar for owned and unowned leaders, the defense card's details in place of the popup,
// and the fly-out of an island on screen and back into it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "CardInfoPopupFixture.h"
#include "cardviews/LeaderInfoPopup.h"
#include "engine/UiButton.h"

namespace {

using cardviewstest::CardInfoPopupFixture;
using engine::GameObject;

// 1005 gains health and a stronger strike at 2, and heal at 3 with its health kept; it defends
// with 4005. 1006 has a single level and no defense card.
constexpr const char* kLeaders = R"({
  "1005": {"id": 1005, "name": "Captain Loam", "commander": 1, "rarity": 4, "desc": "Keeps the loam.",
           "health": 30, "skill": [{"id": "strike", "x": 1}],
           "upgrade": [{"level": 2, "health": 35, "skill": [{"id": "strike", "x": 2}]},
                       {"level": 3, "skill": [{"id": "strike", "x": 2}, {"id": "heal", "x": 3}]}],
           "defense_card_id": 4005},
  "1006": {"id": 1006, "name": "Captain Fen", "commander": 1, "rarity": 4, "health": 20},
  "4005": {"id": 4005, "name": "Loam Wall", "rarity": 2, "health": 9, "attack": 1}
})";

// Drives one popup instance, loaded through the base fixture's popup manager, against a catalogue
// extended with the two leaders above. Tests call Init again on the same instance, so they also
// check that nothing is left over from the previous leader.
class LeaderInfoPopupTest : public CardInfoPopupFixture {
  protected:
    void SetUp() override {
        CardInfoPopupFixture::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so this stops
        // before the members it should have filled are used.
        if (HasFatalFailure()) return;
        nlohmann::json catalogue = nlohmann::json::parse(cardviewstest::kCatalogue);
        for (const char* part : {cardviewstest::kDetailCards, kLeaders}) {
            const nlohmann::json cards = nlohmann::json::parse(part);
            // Merges the cards by id, so a later part replaces an earlier card with the same id,
            // and the rest of the base catalogue stays.
            for (const auto& [id, card] : cards.items()) catalogue["card_data"][id] = card;
        }
        catalogue["skill_data"] = nlohmann::json::parse(cardviewstest::kDetailSkills);
        Dispatch(catalogue.dump());
        // Makes 1005 the one leader here with an owned record, at level 2. 1006 is left out on
        // purpose of this list, which gives the token bar its unowned case.
        Dispatch(R"({"user_heroes": [{"unit_id": 1005, "level": 2, "xp": 7, "unlocked": 1}]})");
        LeaderInfoPopup::RegisterTemplate();
        leader_ = popups_->Load<LeaderInfoPopup>(LeaderInfoPopup::kTemplate);
        ASSERT_NE(leader_, nullptr);
        // The tests hide the popup and then go on reading it or show it again, so it must outlive
        // Hide or leader_ would dangle.
        leader_->DontDestroyOnHide = true;
    }

    static std::shared_ptr<ServiceCardData> Leader(int cardID, int level) {
        return std::make_shared<ServiceCardData>(cardID, level);
    }
    // Reads the title of one skill row. Rows are reused and merely hidden when a leader has fewer
    // skills, so the text alone does not prove that the row is visible.
    std::string Title(std::size_t row) const { return ChildText(leader_->Skills[row], "TitleText"); }

    LeaderInfoPopup* leader_ = nullptr;
};

TEST_F(LeaderInfoPopupTest, Browse_MarksWhatGrewAboveTheGivenLevelAndNothingAtOrBelowIt) {
    // The second argument is the island the portrait flies out of; null means there is none.
    leader_->Init(Leader(1005, 1), nullptr);
    EXPECT_EQ(TextOf(leader_->LevelText), "Level: 1");
    EXPECT_EQ(TextOf(leader_->HealthText), "Max Health 30");
    EXPECT_EQ(Title(0), "mighty STRIKE  1");
    EXPECT_EQ(ShownOf(leader_->Skills), (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(Shown(leader_->PreviousLevelButton)) << "no level below 1";
    EXPECT_TRUE(Shown(leader_->NextLevelButton));
    EXPECT_EQ(TextOf(leader_->Description), "Keeps the loam.");

    const std::string yellow = "<color=yellow>";
    const std::string end = "</color>";
    struct Step {
        bool next;
        std::string level, health;
        std::vector<std::string> titles;
        int pulses;  // since the previous step
        bool previousArrow, nextArrow;
    };
    // Each browsed level is compared with the one just below it, not with the given level. At
    // level 3, health 35 is above the 30 of level 1 but equal to that of level 2, so it is
    // unmarked. Level 3 names no health of its own and keeps the 35.
    const Step steps[] = {
        // Health and the strike's value grew: both yellow, both icons pulse.
        {true, yellow + "2" + end, "Max Health " + yellow + "35" + end, {"mighty STRIKE" + yellow + "  2" + end}, 2,
         true, true},
        // Heal is new at 3: its name is yellow; strike and health stayed.
        {true, yellow + "3" + end, "Max Health 35", {"mighty STRIKE  2", yellow + "heal" + end + "  3"}, 0, true, false},
        // At the top nothing moves.
        {true, yellow + "3" + end, "Max Health 35", {"mighty STRIKE  2", yellow + "heal" + end + "  3"}, 0, true, false},
        // Back to 2, still above the given level: compared with 1 again.
        {false, yellow + "2" + end, "Max Health " + yellow + "35" + end, {"mighty STRIKE" + yellow + "  2" + end}, 2,
         true, true},
        // At the given level nothing is marked.
        {false, "1", "Max Health 30", {"mighty STRIKE  1"}, 0, false, true},
        {false, "1", "Max Health 30", {"mighty STRIKE  1"}, 0, false, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.level);
        // The popup keeps a running total of pulses, so each step is judged by the difference.
        const int before = leader_->PulseCount();
        // A step past either end leaves the shown level as it is. At the top the yellow marks stay
        // but no icon pulses again.
        step.next ? leader_->NextLevel() : leader_->PreviousLevel();
        EXPECT_EQ(TextOf(leader_->LevelText), "Level: " + step.level);
        EXPECT_EQ(TextOf(leader_->HealthText), step.health);
        for (std::size_t i = 0; i < step.titles.size(); ++i) EXPECT_EQ(Title(i), step.titles[i]);
        EXPECT_EQ(leader_->PulseCount() - before, step.pulses);
        EXPECT_EQ(Shown(leader_->PreviousLevelButton), step.previousArrow);
        EXPECT_EQ(Shown(leader_->NextLevelButton), step.nextArrow);
        EXPECT_EQ(leader_->CardData()->MasteryLevel, 0) << "browsed levels are plain records";
    }

    // Given at 2: going to 1 marks only the level; a new Init starts over from the record.
    leader_->Init(Leader(1005, 2), nullptr);
    leader_->PreviousLevel();
    EXPECT_EQ(TextOf(leader_->LevelText), "Level: " + yellow + "1" + end);
    EXPECT_EQ(TextOf(leader_->HealthText), "Max Health 30");
    // Starting over drops the browsed level: the number is 2 again without a mark, because nothing
    // is above the given level.
    leader_->Init(Leader(1005, 2), nullptr);
    EXPECT_EQ(TextOf(leader_->LevelText), "Level: 2");
    EXPECT_EQ(leader_->CardData(), leader_->InitialCardData());
}

TEST_F(LeaderInfoPopupTest, Flags_ShowTheirPartsAndTheDefenseCardOnlyWhenTheLeaderNamesOne) {
    // The defense flag and the expected result are separate fields because the flag alone is not
    // enough: 1006 has it switched on but names no card, so nothing is shown.
    struct Case {
        const char* name;
        int cardID;
        bool logo, description, level, skills, taunt, defenseFlag;
        bool defenseShown;
    };
    const Case cases[] = {
        {"all on", 1005, true, true, true, true, true, true, true},
        {"all off", 1005, false, false, false, false, false, false, false},
        {"no defense card named", 1006, true, true, true, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All flags are set before Init, which applies them to the popup's parts.
        leader_->ShowLogo = c.logo;
        leader_->ShowDescription = c.description;
        leader_->ShowLevel = c.level;
        leader_->ShowSkills = c.skills;
        leader_->ShowTaunt = c.taunt;
        leader_->ShowDefenseCard = c.defenseFlag;
        leader_->Init(Leader(c.cardID, 1), nullptr);
        EXPECT_EQ(Shown(leader_->Logo), c.logo);
        EXPECT_EQ(Shown(leader_->Description), c.description);
        EXPECT_EQ(Shown(leader_->Level), c.level);
        EXPECT_EQ(Shown(leader_->Skills[0]), c.skills && c.cardID == 1005) << "1006 has no skill to show";
        EXPECT_EQ(Shown(leader_->DefenseCard), c.defenseShown);
        // Without taunting, the portrait stays in place and only its button is disabled, so the
        // component's enabled state is checked instead of visibility.
        auto* tap = leader_->Island->gameObject().GetComponent<engine::Button>();
        ASSERT_NE(tap, nullptr);
        EXPECT_EQ(tap->enabled(), c.taunt) << "the portrait answers taps only to taunt";
        if (c.cardID == 1006) {
            EXPECT_FALSE(Shown(leader_->PreviousLevelButton));
            EXPECT_FALSE(Shown(leader_->NextLevelButton)) << "a single level has no arrows";
        }
    }
}

TEST_F(LeaderInfoPopupTest, XPProgress_ForAnOwnedLeaderOnly) {
    struct Case {
        const char* name;
        bool flag;
        int cardID;
        bool shown;
        int level;
    };
    // The owned leader's bar shows level 2 from the player's record, although Init is given a
    // level 1 card. For 1006 the bar is hidden but still set to level 1. The -1 marks the case
    // where the bar must not be touched at all.
    const Case cases[] = {
        {"owned", true, 1005, true, 2}, {"not owned", true, 1006, false, 1}, {"switched off", false, 1005, false, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fills the bar with a level that no case expects, so a value of 9 afterwards means Init
        // did not write to it.
        leader_->XPProgress->Init(9, 0, 9);
        leader_->ShowXPProgress = c.flag;
        leader_->Init(Leader(c.cardID, 1), nullptr);
        EXPECT_EQ(Shown(leader_->XPProgress), c.shown);
        if (c.level > 0) {
            EXPECT_EQ(leader_->XPProgress->Level(), c.level);
        } else {
            EXPECT_EQ(leader_->XPProgress->Level(), 9) << "left alone";
        }
    }
}

TEST_F(LeaderInfoPopupTest, DefenseCard_ShowsInTheCardDetailsInsteadAndThePopupReturnsWithItsPop) {
    GameObject& island = GameObject::Create("SourceIsland");
    island.transform().SetPosition({2, 1, 0});
    // Set to false here so that the details popup opened later can be seen to take over this
    // setting.
    leader_->ShowLevel = false;
    leader_->ShowDefenseCard = true;
    // Passing an island switches the popup from its settling pop to the custom fly-out.
    leader_->Init(Leader(1005, 2), &island);
    EXPECT_EQ(leader_->PopAnimation, Popup::TPopAnimation::Custom);
    EXPECT_EQ(leader_->ShowSound, "UI/quobbly_swipe");
    EXPECT_EQ(leader_->HideSound, "UI/quobbly_swipe");
    leader_->Show();
    ASSERT_TRUE(StepUntil([&] { return leader_->State == Popup::TState::Visible; }));
    EXPECT_FALSE(island.activeSelf()) << "the portrait flew out of its island";
    EXPECT_TRUE(Shown(leader_->Island));
    EXPECT_EQ(leader_->Island->transform().localScale(), (engine::Vector3{1, 1, 1}));
    // With a fly-out the details come to rest slightly lowered, at y -0.1; without an island they
    // rest at 0.
    EXPECT_EQ(leader_->Details->transform().localPosition(), (engine::Vector3{0, -0.1f, 0}));

    // Opens the details for 4005 and sends the leader popup away. The two overlap for a while, so
    // each state is waited for in turn.
    leader_->OnDefenseCardClick();
    CardInfoPopup* info = leader_->DefenseCardPopup();
    ASSERT_NE(info, nullptr);
    EXPECT_NE(info, popup_) << "a fresh details popup";
    ASSERT_TRUE(StepUntil([&] { return info->State == Popup::TState::Visible; }));
    EXPECT_EQ(info->CardData()->CardID, 4005);
    EXPECT_EQ(info->CardData()->Level, 1);
    EXPECT_FALSE(info->ShowLevel) << "the leader popup's own settings";
    ASSERT_TRUE(StepUntil([&] { return leader_->State == Popup::TState::Hidden; }));
    // This hide is only temporary, so the island must not return yet, even though
    // ShowSourceIslandOnClose was not switched off.
    EXPECT_FALSE(island.activeSelf()) << "the island stays away while the card shows";

    // Closing the details brings the leader popup back by itself; the test never calls Show a
    // second time.
    info->Hide();
    ASSERT_TRUE(StepUntil([&] { return leader_->State == Popup::TState::Visible; }));
    EXPECT_EQ(leader_->PopAnimation, Popup::TPopAnimation::Custom) << "its own pop restored";

    // This is the real close, and only now does the portrait give way to the island again.
    leader_->Hide();
    ASSERT_TRUE(StepUntil([&] { return leader_->State == Popup::TState::Hidden; }));
    EXPECT_TRUE(island.activeSelf()) << "shown again on close";
    EXPECT_FALSE(Shown(leader_->Island));
}

TEST_F(LeaderInfoPopupTest, SourceIsland_LeftHiddenWhenAskedAndWithoutOneThePopupSettles) {
    GameObject& island = GameObject::Create("SourceIsland");
    // Must be set before the popup is hidden, as it decides whether the island returns on close.
    leader_->ShowSourceIslandOnClose = false;
    leader_->Init(Leader(1005, 1), &island);
    leader_->Show();
    ASSERT_TRUE(StepUntil([&] { return leader_->State == Popup::TState::Visible; }));
    leader_->Hide();
    ASSERT_TRUE(StepUntil([&] { return leader_->State == Popup::TState::Hidden; }));
    EXPECT_FALSE(island.activeSelf());

    // Reusing the popup without an island must undo the fly-out setup: the pop, the details'
    // offset and the stored island all go back, and the portrait is shown directly.
    leader_->Init(Leader(1005, 1), nullptr);
    EXPECT_EQ(leader_->PopAnimation, Popup::TPopAnimation::PopSettle);
    EXPECT_TRUE(Shown(leader_->Island));
    EXPECT_EQ(leader_->Details->transform().localPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(leader_->SourceIsland(), nullptr);
}

}  // namespace
