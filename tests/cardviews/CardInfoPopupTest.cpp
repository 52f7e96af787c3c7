// The card details popup's info page: level and power lines, level browsing and its marks, skill
// titles, status slots, messages by card kind, the defense lock and the pop of the card.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CardInfoPopupFixture.h"
#include "core/Messenger.h"
#include "engine/Lifetime.h"
#include "records/IArenaRanks.h"
#include "records/ServicePVPLevelData.h"
#include "state/CardNeighbours.h"
#include "ui/MessagePopup.h"

namespace {

using cardviewstest::CardSpec;
using cardviewstest::MakeCard;
using engine::GameObject;

ServiceSkillData Skill(const char* id, int x) {
    ServiceSkillData skill;
    skill.SkillID = id;
    skill.X = x;
    return skill;
}

class CardInfoPopupTest : public cardviewstest::CardInfoPopupFixture {
  protected:
    // Fills the page without a source widget and without showing it, so the labels can be read
    // with no frame stepped.
    CardInfoPopup& Open(const CardSpec& spec) {
        return popup_->Init(MakeCard(spec), nullptr, std::nullopt, std::nullopt, false);
    }
    // The order matches the arrows column of the table below: {false, true, false, true} is a card
    // at its lowest level, with next available and the off version of previous in place.
    std::vector<bool> Arrows() const {
        return ShownOf(std::vector<engine::Handle<GameObject>>{popup_->PreviousLevelButton, popup_->NextLevelButton,
                                                               popup_->NextLevelButtonOff,
                                                               popup_->PreviousLevelButtonOff});
    }
    std::string SkillTitle(std::size_t row) const { return ChildText(popup_->Skills[row], "TitleText"); }
};

TEST_F(CardInfoPopupTest, LevelAndPowerLines_WithFusionStarsAndArrows) {
    // The number in the level line is not the record's Level: 301 at level 2 reads 1 with two
    // stars, 302 at level 2 reads 1 with one. The power line gives the power at the viewed level
    // over that of the top level, 25 out of 90 for 301 at level 1 and 90 out of 90 at level 2.
    const struct {
        const char* name;
        CardSpec card;
        int browseTo;
        const char* level;
        const char* power;  // null: hidden
        std::vector<bool> arrows;  // previous, next, next off, previous off
    } cases[] = {
        {"owned level", {.unit = 1, .cardID = 301}, 0, "Level: 1*", "Power: 25/90", {false, true, false, true}},
        {"browsed up: yellow, power out of the maximum", {.unit = 1, .cardID = 301}, 2,
         "Level: <color=yellow>1**</color>", "Power: <color=yellow>90</color>/90", {true, false, true, false}},
        {"owned at the top", {.unit = 2, .cardID = 302, .level = 2}, 0, "Level: 1*", "Power: 10/10",
         {true, false, true, false}},
        {"a single level: no arrows", {.unit = 3, .cardID = 303}, 0, "Level: 1", "Power: 29/29", {false, false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.card);
        // Levels start at 1, so 0 in the table is free to mean that the owned level is kept.
        if (c.browseTo) popup_->ChangeCardLevel(c.browseTo);
        EXPECT_EQ(TextOf(popup_->LevelText), c.level);
        EXPECT_EQ(Shown(popup_->PowerText), c.power != nullptr);
        if (c.power) {
            EXPECT_EQ(TextOf(popup_->PowerText), c.power);
        }
        EXPECT_EQ(Arrows(), c.arrows);
    }
}

TEST_F(CardInfoPopupTest, LevelBrowsing_MarksWhatRoseAboveTheOwnedLevelOnly) {
    Open({.unit = 1, .cardID = 301});
    CardView* card = popup_->Card();
    ASSERT_NE(card, nullptr);
    const CardView::RecordPtr owned = popup_->CardData();

    // The nearest levels on each side of the range. Comparing pointers shows that the record is
    // not even replaced by an equal copy.
    for (int ignored : {0, 3}) {
        popup_->ChangeCardLevel(ignored);
        EXPECT_EQ(popup_->CardData(), owned) << "level " << ignored << " is outside 1..2";
    }
    popup_->NextLevel();
    ASSERT_EQ(popup_->CardData()->Level, 2);
    EXPECT_NE(popup_->CardData(), owned) << "a copy at the browsed level";
    EXPECT_EQ(popup_->CardData()->UnitIndex, owned->UnitIndex);
    EXPECT_EQ(popup_->PrevLevelCardData()->Level, 1);
    EXPECT_EQ(owned->Level, 1) << "the owned record is not touched";
    EXPECT_TRUE(card->cardFieldIsHighlighted(CardView::CardField::attack));
    EXPECT_TRUE(card->cardFieldIsHighlighted(CardView::CardField::health));
    EXPECT_TRUE(card->cardFieldIsHighlighted(CardView::CardField::level));
    EXPECT_EQ(SkillTitle(0), "mighty STRIKE  1") << "the same at both levels";
    // Level 1 has no heal, so the whole value 2 counts as the rise, while the name stays
    // uncoloured.
    EXPECT_EQ(SkillTitle(1), "heal<color=yellow>  2</color>") << "raised from nothing at level 1";

    popup_->MinLevel();
    EXPECT_EQ(popup_->CardData()->Level, 1);
    EXPECT_EQ(popup_->PrevLevelCardData(), popup_->CardData()) << "at or below the owned level nothing is marked";
    for (auto field : {CardView::CardField::level, CardView::CardField::attack, CardView::CardField::health})
        EXPECT_FALSE(card->cardFieldIsHighlighted(field));
    EXPECT_EQ(SkillTitle(0), "mighty STRIKE  1");
    EXPECT_EQ(TextOf(popup_->LevelText), "Level: 1*");

    popup_->MaxLevel();
    EXPECT_EQ(popup_->CardData()->Level, 2);
}

TEST_F(CardInfoPopupTest, BattleSkillTitles_ImbuedBuffedAndBelowOne) {
    popup_->ShowLevel = false;
    // Colour tells the cause: a boost colours the value alone, as base 1 plus boost 2 gives a
    // yellow 3, while an imbued skill has name and value inside the tag. A value below 1 drops the
    // number.
    const struct {
        const char* name;
        std::vector<ServiceSkillData> skills;
        std::vector<std::pair<std::string, int>> statuses;
        const char* title;
    } cases[] = {
        {"plain", {}, {}, "mighty STRIKE  1"},
        {"buffed by a skill boost", {}, {{"strike", 2}}, "mighty STRIKE<color=yellow>  3</color>"},
        {"imbued: not in the card's stats", {Skill("heal", 2)}, {}, "<color=yellow>heal  2</color>"},
        {"below 1: the name alone", {Skill("strike", 0)}, {}, "mighty STRIKE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CardView& source = CardOf({.unit = 1, .cardID = 301});
        // An empty list leaves the card with its own skills instead of stripping them.
        if (!c.skills.empty()) source.Skills(c.skills);
        for (const auto& [skill, value] : c.statuses) source.SetCombatStatus("skill_boost", value, skill);
        popup_->Init(source.CardData(), &source, std::nullopt, std::nullopt, false);
        EXPECT_EQ(SkillTitle(0), c.title);
        EXPECT_FALSE(Shown(popup_->Skills[1]));
    }
}

TEST_F(CardInfoPopupTest, StatusSlots_SkipHealthZeroAndUnknownStatuses_DropSurplus) {
    CardView& source = CardOf({.unit = 1, .cardID = 301});
    // health is skipped although the hp skill type names that flag, so a lookup by status_flag
    // alone would let it through.
    source.SetCombatStatus("health", 5, "");
    // Enters the table at 0 here and gets its 6 in the loop below, after the other flags, so that
    // place and latest value are told apart.
    source.SetCombatStatus("barrier", 0, "");
    source.SetCombatStatus("stunned", 2, "");  // no skill type names it
    for (const auto& [flag, value] : std::vector<std::pair<const char*, int>>{
             {"poison", 1}, {"burn", 2}, {"freeze", 3}, {"rage", 4}, {"barrier", 6}})
        source.SetCombatStatus(flag, value, "");
    popup_->ShowLevel = false;
    popup_->Init(source.CardData(), &source, std::nullopt, std::nullopt, false);
    // Five statuses qualify, namely barrier, poison, burn, freeze and rage, so with four slots the
    // last one, rage at 4, is left out.
    ASSERT_EQ(popup_->Effects.size(), 4u);
    std::vector<std::string> shown;
    for (const auto& slot : popup_->Effects)
        if (Shown(slot)) shown.push_back(ChildText(slot, "Text"));
    // The table keeps a key's first place: barrier (now 6) comes before the others.
    EXPECT_EQ(shown, (std::vector<std::string>{"6", "1", "2", "3"}));

    // A tap on a slot names the status for a few seconds.
    MessagePopup::RegisterTemplate();
    // Calls the handler directly, without a pointer event. Slot 0 holds barrier, whose skill type
    // is Shield, so the message joins that name and the value 6.
    popup_->Effects[0]->GetComponent<engine::Button>()->onClick.Invoke({});
    auto* message = engine::GameObject::FindObjectOfType<MessagePopup>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->Message->text(), "Shield 6");
}

TEST_F(CardInfoPopupTest, NoSkillAndRecycleMessages_ByCardKind) {
    // text is null where no text is compared. The icon column is the icon's own flag and not tied
    // to the message: an opponent's card hides the message with the flag still on, a boss reward
    // shows the message with it off.
    const struct {
        const char* name;
        CardSpec card;
        bool reward, opponent;
        bool message, icon, recycle;
        const char* text;
    } cases[] = {
        {"own card without skills", {.unit = 2, .cardID = 302}, false, false, true, true, false,
         "Upgrade this card to improve your stats!"},
        {"boss reward", {.cardID = 302}, true, false, true, false, false,
         "Fight this boss for a chance to win this card!"},
        {"opponent's card", {.cardID = 302}, false, true, false, true, false, nullptr},
        {"card with skills", {.unit = 1, .cardID = 301}, false, false, false, true, false, nullptr},
        {"upgrade boost", {.unit = 6, .cardID = 7001}, false, false, false, true, true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both flags are written on each pass before Open, because Init reads them and the popup
        // is shared by the rows; a reward flag left over from one row would change the next.
        popup_->IsRewardCard = c.reward;
        popup_->IsOpponentCard = c.opponent;
        Open(c.card);
        EXPECT_EQ(Shown(popup_->NoSkillsMessage), c.message);
        EXPECT_EQ(popup_->NoSkillsMessage->Find("Icon")->activeSelf(), c.icon);
        EXPECT_EQ(Shown(popup_->RecycleMessage), c.recycle);
        if (c.text) {
            EXPECT_EQ(popup_->NoSkillsMessage->GetComponent<engine::Label>()->text(), c.text);
        }
    }
}

// One object answers both arena interfaces: the player's level is fixed at 3, and any rank asked
// for has the same DefenseCardLevel, taken from a field the test can change.
class FixedArena : public IArenaStanding, public IArenaRanks {
  public:
    int PlayerArenaLevel() const override { return 3; }
    // Builds a new record per call, so a changed defenseLevel takes effect at the next call and
    // earlier records stay as they were.
    std::shared_ptr<const ServicePVPLevelData> GetRankData(int level) const override {
        auto rank = std::make_shared<ServicePVPLevelData>();
        rank->Id = level;
        rank->DefenseCardLevel = defenseLevel;
        return rank;
    }
    int defenseLevel = 0;
};

TEST_F(CardInfoPopupTest, DefenseCard_LockedUntilTheArenaLevelAllowsDefenseCards) {
    FixedArena arena;
    engine::Lifetime owner;
    // The standing is registered with a watch on owner, the ranks as a bare pointer. Both are
    // cleared at the end of the test because arena is a local object.
    IArenaStanding::SetCurrent(&arena, owner.Watch());
    IArenaRanks::SetCurrent(&arena);
    // A DefenseCardLevel of 0 keeps defense cards locked, 1 opens them.
    for (int level : {0, 1}) {
        SCOPED_TRACE(level);
        arena.defenseLevel = level;
        Open({.cardID = 4302});
        EXPECT_EQ(Shown(popup_->Lock), level == 0);
        EXPECT_EQ(TextOf(popup_->Description) == "Unlock defense cards\n at Arena Level 6", level == 0);
        EXPECT_FALSE(Shown(popup_->CombosTabButton)) << "defense cards offer no combos";
    }
    Open({.unit = 1, .cardID = 301});
    EXPECT_FALSE(Shown(popup_->Lock));
    IArenaRanks::SetCurrent(nullptr);
    IArenaStanding::SetCurrent(nullptr, {});
}

TEST_F(CardInfoPopupTest, CombosTab_OfferedAndCaptionedByCardKind) {
    const struct {
        const char* name;
        CardSpec card;
        bool foil;
        bool tab, filter;
        const char* caption;
    } cases[] = {
        {"ordinary card", {.unit = 1, .cardID = 301}, false, true, true, "Combos"},
        {"combo card", {.cardID = 5300}, false, true, false, "Recipes"},
        {"foil card", {.unit = 1, .cardID = 301}, true, false, false, nullptr},
        {"power card", {.unit = 4, .cardID = 304}, false, false, false, nullptr},
        {"upgrade boost", {.unit = 6, .cardID = 7001}, false, false, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto record = MakeCard(c.card);
        record->IsFoil = c.foil;
        // Asks for the combos tab on each Init; a card that does not offer it falls back to tab 0.
        popup_->DefaultSelectedTabIndex = 1;
        popup_->Init(record, nullptr, std::nullopt, std::nullopt, false);
        // Only the foil turns ShowCombos off. The power card and the upgrade boost keep it on and
        // still offer no tab, so the flag alone does not decide.
        EXPECT_EQ(popup_->ShowCombos, !c.foil);
        EXPECT_EQ(Shown(popup_->CombosTabButton), c.tab);
        EXPECT_EQ(popup_->Tabs->selectedIndex(), c.tab ? 1 : 0);
        if (!c.caption) continue;
        EXPECT_EQ(Shown(popup_->_filterButton), c.filter);
        EXPECT_EQ(popup_->CombosTabButton->Find("Label")->GetComponent<engine::Label>()->text(), c.caption);
    }
    popup_->DefaultSelectedTabIndex = 0;
}

TEST_F(CardInfoPopupTest, OnShow_HidesWhatTheFlagsTurnOff_AndFoilShowsItsText) {
    auto foil = MakeCard({.unit = 1, .cardID = 301, .foilID = 2});
    foil->IsFoil = true;
    popup_->ShowRarity = false;
    popup_->Init(foil, nullptr, std::nullopt, std::nullopt, false);
    ShowPopup();
    EXPECT_FALSE(Shown(popup_->Rarity));
    EXPECT_FALSE(Shown(popup_->RarityIcon));
    EXPECT_FALSE(Shown(popup_->Level)) << "foil cards have no level line";
    EXPECT_TRUE(Shown(popup_->_foilUpgradeText));
    EXPECT_FALSE(Shown(popup_->SkillsList));
    EXPECT_FALSE(Shown(popup_->Logo)) << "the card's show has no logo";
    EXPECT_EQ(popup_->RarityIcon->spriteName(), "icon_rare_01") << "no icon for rarity 3: the fallback";
}

TEST_F(CardInfoPopupTest, PopFromASourceWidget_HidesItThenShowsItAndAsksTheListsToRedraw) {
    engine::Lifetime owner;
    int refreshes = 0;
    Messenger::AddListener<>("REFRESH_CARD_SCROLLER_DISPLAY", owner.Watch(), [&refreshes]() { ++refreshes; });
    CardView& source = CardOf({.unit = 1, .cardID = 301});
    source.transform().SetPosition({-5, 2, 0});
    const auto records = std::vector<CardView::RecordPtr>{source.CardData(), MakeCard({.unit = 2, .cardID = 302})};
    // This Init takes a list and an index, here the first of two records. The list is what makes
    // _cardListOnlyObjects show later, and the text fills the combo message.
    popup_->Init(records, 0, &source, "Combo!", std::nullopt, false);
    EXPECT_EQ(popup_->PopAnimation, Popup::TPopAnimation::Custom);
    EXPECT_EQ(popup_->ShowSound, CardInfoPopup::kSwipeSound);
    // The details wait at x -8 and slide to x 0 during the show.
    EXPECT_EQ(popup_->DetailsContainer->transform().localPosition(), (engine::Vector3{-8, -0.3f, 0}));
    EXPECT_FALSE(popup_->Card()->gameObject().activeSelf()) << "hidden until it flies out of the source";

    popup_->Show();
    // The source is switched off as the popup's card is switched on, so the card is not seen
    // twice.
    ASSERT_TRUE(StepUntil([&source] { return !source.gameObject().activeSelf(); }));
    EXPECT_TRUE(popup_->Card()->gameObject().activeSelf());
    ASSERT_TRUE(StepUntil([this] { return popup_->State == Popup::TState::Visible; }));
    ASSERT_TRUE(StepUntil([this] { return Shown(popup_->EffectsContainer); }));
    EXPECT_EQ(popup_->Card()->transform().localScale().x, 0.8f);
    EXPECT_EQ(popup_->DetailsContainer->transform().localPosition(), (engine::Vector3{0, -0.3f, 0}));
    EXPECT_TRUE(Shown(popup_->ComboMessageContainer));
    EXPECT_EQ(ShownOf(popup_->_cardListOnlyObjects), (std::vector<bool>{true, true}));

    popup_->Hide();
    // Checked before any frame is stepped: the list-only objects go at the start of the hide, not
    // at its end.
    EXPECT_EQ(ShownOf(popup_->_cardListOnlyObjects), (std::vector<bool>{false, false}));
    ASSERT_TRUE(StepUntil([this] { return popup_->State == Popup::TState::Hidden; }));
    EXPECT_TRUE(source.gameObject().activeSelf());
    EXPECT_FALSE(popup_->Card()->gameObject().activeSelf());
    EXPECT_EQ(refreshes, 1);

    // Without a source: the base animation, no broadcast.
    popup_->Init(records[1], nullptr, std::nullopt, std::nullopt, false);
    // The popup is reused, so Init has to put back the animation that the earlier opening
    // replaced.
    EXPECT_EQ(popup_->PopAnimation, Popup::TPopAnimation::PopSettle);
    EXPECT_EQ(popup_->DetailsContainer->transform().localPosition(), (engine::Vector3{0, -0.3f, 0}));
    ShowPopup();
    EXPECT_TRUE(Shown(popup_->EffectsContainer));
    popup_->Hide();
    ASSERT_TRUE(StepUntil([this] { return popup_->State == Popup::TState::Hidden; }));
    EXPECT_EQ(refreshes, 1);
}

}  // namespace
