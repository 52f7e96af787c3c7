// The card widget's initialisation forms and what it draws from the card's data.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CardViewFixture.h"
#include "cardviews/FoilEffect.h"
#include "engine/Material.h"
#include "records/ServiceCombatBattlegroundEffectData.h"
#include "state/CardManager.h"
#include "state/CardNeighbours.h"

namespace {

using cardviewstest::CardSpec;
using cardviewstest::MakeCard;
using Status = CardView::CardStatus;

// Initialises the card widget from a record, a definition, an owned unit or explicit stats, and
// checks what it draws. The data come from the fixture's catalogue and managers, and many expected
// values are asked of the same managers, so they follow the catalogue. Widgets are often
// initialised twice in one test, because a recycled widget must shed the look, loads and margins
// of its former card. Drawing partly depends on shared state, such as the event effects and the
// player's currency, which a test sets before it reads the card.
class CardViewTest : public cardviewstest::CardViewFixture {};

// X is the amount drawn in the slot; Y, when given, is the modifier, such as a trait name. Without
// Y the skill has no modifier.
ServiceSkillData Skill(const std::string& id, int x, std::optional<std::string> y = std::nullopt) {
    ServiceSkillData skill;
    skill.SkillID = id;
    skill.X = x;
    skill.Y = std::move(y);
    return skill;
}

// Stats of card 301 at level 1 carrying the given skills.
CardStats StatsWith(std::vector<ServiceSkillData> skills) {
    // The skills are replaced after construction, so the other values stay those of level 1.
    CardStats stats(301, 1);
    stats.skills = std::move(skills);
    return stats;
}

// The level goes into the record alone; the stats remain those of level 1. Which skills count as
// the card's own can thus be varied while the skills handed in stay the same.
void InitWithSkills(CardView& card, std::vector<ServiceSkillData> skills, bool force = false, int level = 1) {
    card.Initialize(Managers::Card()->GetCardByID(301), MakeCard({.unit = 1, .cardID = 301, .level = level}),
                    StatsWith(std::move(skills)), 1, Status::ui, 0, false, 0, 0, false, force, true, false,
                    false);
}

TEST_F(CardViewTest, RecordForm_UidStackAndValues) {
    struct Case {
        int uid;
        int stack;
        int expectedUid;
        bool stackShown;
        std::string stackText;
    };
    // A uid of 0 or -1 falls back to the unit number, 3; 42 is kept. A stack is shown from 2
    // upwards, so amounts 0 and 1 both leave the counter hidden.
    for (const Case& c : {Case{0, 1, 3, false, ""}, Case{0, 2, 3, true, "x2"}, Case{42, 5, 42, true, "x5"},
                          Case{-1, 0, 3, false, ""}}) {
        SCOPED_TRACE(c.uid * 100 + c.stack);
        auto record = MakeCard({.unit = 3, .cardID = 302, .level = 2, .fragments = 7});
        record->CardUID = c.uid;
        CardView& card = NewCard();
        card.Initialize(record, Status::inHand, 4, true, c.stack);
        EXPECT_TRUE(card.HasDataLoaded());
        EXPECT_EQ(card.CardUID(), c.expectedUid);
        EXPECT_EQ(card.CardID(), 302);
        EXPECT_EQ(card.CardData(), record);
        EXPECT_EQ(card.Level(), 2);
        EXPECT_EQ(card.Fragments(), 7);
        EXPECT_EQ(card.Status(), Status::inHand);
        EXPECT_EQ(card.Index(), 4);
        EXPECT_EQ(card.IsStack(), c.stackShown);
        EXPECT_EQ(Shown(card._stackAmountObject), c.stackShown);
        if (c.stackShown) {
            EXPECT_EQ(card._stackAmountText->text(), c.stackText);
        }
        EXPECT_EQ(card.NameText->text(), "bo");
        EXPECT_EQ(card.AttackText->text(), std::to_string(card.Attack()));
        EXPECT_EQ(card.DefenseText->text(), std::to_string(card.Health()));
    }
}

TEST_F(CardViewTest, MissingCard_TakesTheNoComboLookAndDrawsNothing) {
    CardView& byDefinition = NewCard();
    // Two ways to have no definition: a null card here, and below a record whose id 9999 is not in
    // the catalogue. Both must end in the same look without a crash.
    byDefinition.Initialize(CardView::CardPtr(), 1);
    CardView& byRecord = NewCard();
    byRecord.Initialize(MakeCard({.unit = 9, .cardID = 9999}), Status::ui, 0);
    for (CardView* card : {&byDefinition, &byRecord}) {
        EXPECT_FALSE(card->HasDataLoaded());
        EXPECT_EQ(card->BannerType(), CardView::Banner::noCombo);
        EXPECT_TRUE(Shown(card->_noComboBanner));
        EXPECT_EQ(card->Color(), engine::Color(0, 0, 0, 1));
        // The id stays 0 even for the record that names 9999, so the widget does not report a card
        // it could not load.
        EXPECT_EQ(card->CardID(), 0);
        EXPECT_EQ(card->NameText->text(), "");
    }
}

TEST_F(CardViewTest, DefinitionForm_BuildsItsOwnRecord) {
    CardView& card = NewCard();
    // Here 3 is the stack amount and 1 the foil, as the checks on "x3" and FoilID show.
    card.Initialize(Managers::Card()->GetCardByID(304), 1, false, false, false, false, 3, 1, false);
    ASSERT_TRUE(card.CardData());
    EXPECT_EQ(card.CardData()->CardID, 304);
    EXPECT_EQ(card.CardData()->FoilID, 1);
    // IsFoil and IsFoiled are different questions. A FoilID makes the card foiled, while IsFoil
    // follows a separate flag on the record that this form leaves off.
    EXPECT_FALSE(card.IsFoil());
    EXPECT_TRUE(card.IsFoiled());
    // The record form replaces a uid of 0 by the unit number; here the uid remains 0, so it cannot
    // identify a card built from a definition.
    EXPECT_EQ(card.CardUID(), 0);
    EXPECT_EQ(card.Status(), Status::offScreen);
    EXPECT_TRUE(card.IsStack());
    EXPECT_EQ(card._stackAmountText->text(), "x3");
    EXPECT_EQ(card.CardRarity(), 4);
    ASSERT_NE(card.GetFoilEffect(), nullptr);
    EXPECT_TRUE(card.GetFoilEffect()->gameObject().activeSelf());

    // The combo definition's record is made from its level stats.
    CardView& combo = NewCard();
    combo.Initialize(Managers::Card()->GetCardByID(4300), 1);
    EXPECT_TRUE(combo.IsCombo());
    EXPECT_TRUE(Shown(combo.ComboIcon));
    // The icon needs both its object active and its renderer enabled to be seen, so both are
    // checked. The level frame gives way to it.
    EXPECT_TRUE(combo._comboIconRenderer->enabled());
    EXPECT_FALSE(Shown(combo.LevelFrame));
}

TEST_F(CardViewTest, InventoryForm_ReadsTheOwnedCopy) {
    CardView& card = NewCard();
    // The argument is the owned unit, not a card id: unit 2 is a copy of card 302 at level 2. Card
    // id and level are read from that copy.
    card.Initialize(UnitIndex::FromRaw(2), Status::inSlot, 1);
    EXPECT_TRUE(card.HasDataLoaded());
    EXPECT_EQ(card.CardID(), 302);
    EXPECT_EQ(card.CardUID(), 302);
    EXPECT_EQ(card.Level(), 2);
    EXPECT_EQ(card.Status(), Status::inSlot);
    EXPECT_EQ(card.Health(), Managers::Card()->getCardHealth(302, 2));
    EXPECT_EQ(card.CardData()->UnitIndex.RawValue(), 2);

    CardView& missing = NewCard();
    // Unit 99 is not owned. The widget stays unloaded, so callers have to ask HasDataLoaded before
    // they use its values.
    missing.Initialize(UnitIndex::FromRaw(99), Status::inSlot, 1);
    EXPECT_FALSE(missing.HasDataLoaded());
}

TEST_F(CardViewTest, DustCard_ShowsTheDustFrameOnly) {
    CardView& card = CardOf({.unit = 6, .cardID = 7001});
    EXPECT_TRUE(Shown(card.DustFrame));
    EXPECT_FALSE(Shown(card.Picture));
    EXPECT_FALSE(Shown(card._placeholderArt));
    EXPECT_FALSE(Shown(card.Frame));
    EXPECT_FALSE(Shown(card.BaseFrame));
    // Exactly one child: the art is added below the frame while the card is drawn, and a second
    // copy would show up in this count.
    ASSERT_EQ(card.DustFrame->gameObject().childCount(), 1u);
    auto* art = card.DustFrame->gameObject().GetChild(0)->GetComponent<engine::SpriteView>();
    ASSERT_NE(art, nullptr);
    EXPECT_EQ(art->spriteName(), "dustCard_01");
}

TEST_F(CardViewTest, FoilDisplayRecord_HidesFramesAndZeroesTheNameMargin) {
    CardView& card = CardOf({.unit = 1, .cardID = 301});
    EXPECT_FLOAT_EQ(card.NameText->margin().left, 0.2f);
    // Taken before the second Initialize, because the foil display must leave the level pips as
    // they were while it hides all the frames around them.
    const std::vector<bool> pipsBefore = ShownOf(card.LevelPips);
    auto record = MakeCard({.unit = 1, .cardID = 301, .foilID = 2});
    // The flag, and not the FoilID beside it, turns the record into a display of the foil itself.
    // The foil effect then shows its name mask and hides the sprite mask.
    record->IsFoil = true;
    card.Initialize(record, Status::ui, 0);
    EXPECT_TRUE(card.IsFoil());
    EXPECT_FLOAT_EQ(card.NameText->margin().left, 0);
    for (bool shown : {Shown(card.StatsFrame), Shown(card.NameFrame), Shown(card.LevelFrame),
                       Shown(card.FusionFrame), Shown(card.FusionFrame2)})
        EXPECT_FALSE(shown);
    EXPECT_EQ(ShownOf(card.SkillFrames), std::vector<bool>(4, false));
    EXPECT_EQ(ShownOf(card.LevelPips), pipsBefore);
    ASSERT_NE(card.GetFoilEffect(), nullptr);
    EXPECT_TRUE(Shown(card.GetFoilEffect()->_nameMaskDisplay));
    EXPECT_FALSE(Shown(card.GetFoilEffect()->_spriteMask));

    // The remembered margin comes back for the next plain card.
    card.Initialize(MakeCard({.unit = 2, .cardID = 302}), Status::ui, 0);
    // The margin has to be remembered before it is first zeroed. If it were remembered on each
    // draw, the 0 of the foil display would be kept and the name would stay shifted.
    EXPECT_FLOAT_EQ(card.NameText->margin().left, 0.2f);
    // The foil effect object survives the change to a plain card and is merely switched off, so a
    // non-null GetFoilEffect does not mean that the card is foiled.
    EXPECT_FALSE(card.GetFoilEffect()->gameObject().activeSelf());
}

TEST_F(CardViewTest, FrameSprites_ByRarityWithFallbacks) {
    struct Case {
        int rarity;
        std::string prefix;
    };
    // Rarities 3 and 2 have sprites of their own; 9 has none and falls back to the card_001 set.
    // The fallback concerns the sprites alone, as CardRarity still answers 9.
    for (const Case& c : {Case{3, "card_003"}, Case{2, "card_002"}, Case{9, "card_001"}}) {
        SCOPED_TRACE(c.rarity);
        CardView& card = CardOf({.unit = 1, .cardID = 301, .rarity = c.rarity});
        EXPECT_EQ(card.CardRarity(), c.rarity);
        EXPECT_EQ(card.BaseFrame->spriteName(), c.prefix + "_frame_optimized");
        EXPECT_EQ(card.NameFrame->spriteName(), c.prefix + "_name_optimized");
        EXPECT_EQ(card.LevelFrame->spriteName(), c.prefix + "_level");
        EXPECT_EQ(card.StatsFrame->spriteName(), c.prefix + "_stats");
        EXPECT_EQ(card.SkillFrames[0]->spriteName(), c.prefix + "_skill_1");
    }
}

TEST_F(CardViewTest, LevelDisplay_PipsFromTheEndAndFusionFrames) {
    CardView& card = CardOf({.unit = 1, .cardID = 301, .level = 2});
    const CardManager& cards = *Managers::Card();
    const int d = cards.GetDisplayLevel(3, 2);
    const int m = cards.GetDisplayMaxLevel(3, 2, card.MaxLevel());
    const int f = cards.GetFusionLevel(3, 2);
    ASSERT_EQ(f, 2);
    // Pips are filled from the end of the list. With 10 pips and a displayed maximum of 4 the
    // offset is 6, so a displayed level of 2 lights the indices 6 and 7.
    const int offset = static_cast<int>(card.LevelPips.size()) - m;
    std::vector<bool> expected(card.LevelPips.size(), false);
    for (int i = 0; i < d; ++i)
        if (offset + i >= 0) expected[offset + i] = true;
    EXPECT_EQ(ShownOf(card.LevelPips), expected);
    EXPECT_EQ(card.LevelText->text(), std::to_string(d));
    const int last = offset + d - 1;
    ASSERT_GE(last, 0);
    // The sprite number counts from 1 and follows the place in the list, not the level: index 7
    // takes the sprite ending in _lvl_8.
    EXPECT_EQ(card.LevelPips[last]->spriteName(), "card_003_lvl_" + std::to_string(last + 1));
    EXPECT_TRUE(Shown(card.FusionFrame));
    EXPECT_EQ(card.FusionFrame->spriteName(), "card_003_fuse_02");
    EXPECT_TRUE(Shown(card.FusionFrame2));
    EXPECT_EQ(card.FusionFrame2->spriteName(), "card_003_fuse_02_2");

    // The highlighted level's last pip takes the highlight sprite and colour.
    card.highlightCardField(CardView::CardField::level);
    // Highlighting changes the last lit pip in two ways, to the card_000 sprite and to the
    // highlight colour.
    EXPECT_EQ(card.LevelPips[last]->spriteName(), "card_000_lvl_" + std::to_string(last + 1));
    EXPECT_EQ(card.LevelPips[last]->color(), card.HighlightColor());
    card.unhighlightCardField(CardView::CardField::level);
    EXPECT_EQ(card.LevelPips[last]->color(), engine::Color::white());

    CardView& plain = CardOf({.unit = 2, .cardID = 302, .level = 1});
    EXPECT_FALSE(Shown(plain.FusionFrame));
    EXPECT_FALSE(Shown(plain.FusionFrame2));
}

TEST_F(CardViewTest, MasteryPips_ShowTheCurrentTier) {
    CardView& card = CardOf({.unit = 1, .cardID = 301});
    struct Case {
        int mastery;
        int first;
        int end;
    };
    // Pips come in tiers of four, and only the tier reached is shown. Mastery 5 shows index 4
    // alone, and 8 shows 4 to 7. A full tier stays visible until the next level starts a new one:
    // 8 still shows four pips and 9 shows one.
    for (const Case& c : {Case{0, 0, 0}, Case{4, 0, 4}, Case{5, 4, 5}, Case{8, 4, 8}, Case{9, 8, 9}}) {
        SCOPED_TRACE(c.mastery);
        card.Mastery(c.mastery);
        for (int i = 0; i < static_cast<int>(card.MasteryLevelPips.size()); ++i)
            EXPECT_EQ(Shown(card.MasteryLevelPips[i]), i >= c.first && i < c.end) << i;
    }
    EXPECT_FLOAT_EQ(card.MasteryLevelPips[0]->transform().localPosition().x, -1.25f);
    CardView& combo = NewCard();
    combo.Initialize(Managers::Card()->GetCardByID(4300), 1);
    // A combo card's pips start 0.25 further left than those of a normal card.
    EXPECT_FLOAT_EQ(combo.MasteryLevelPips[0]->transform().localPosition().x, -1.5f);
}

TEST_F(CardViewTest, Skills_SlotOrderAndIndexMap) {
    CardView& card = NewCard();
    const std::vector<std::string> ids = {"strike", "heal", "smite", "boost"};
    // Indexed by the number of skills. Skill i sits in slot n - 1 - i, and the unused entries are
    // 0: three skills give {2, 1, 0, 0}. A 0 therefore does not prove that the skill exists, and
    // with no skills the map is empty.
    const std::vector<std::vector<int>> maps = {{}, {0, 0, 0, 0}, {1, 0, 0, 0}, {2, 1, 0, 0}, {3, 2, 1, 0}};
    for (int n = 0; n <= 4; ++n) {
        SCOPED_TRACE(n);
        std::vector<ServiceSkillData> skills;
        // The amounts run from 1 to n, so the number in a slot tells which skill was put there.
        // With three skills, slot 0 reads 3 and slot 2 reads 1.
        for (int i = 0; i < n; ++i) skills.push_back(Skill(ids[i], i + 1));
        InitWithSkills(card, skills);
        EXPECT_EQ(card.skillIndexMap(), maps[n]);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(Shown(card.SkillFrames[k]), k < n) << k;
            // The first skill sits in the highest used slot.
            if (k < n) {
                EXPECT_EQ(card.SkillTexts[k]->text(), std::to_string(n - k)) << k;
            }
        }
    }
    // A skill worth 0 is left out unless the display is forced; forced, its number is hidden.
    InitWithSkills(card, {Skill("strike", 2), Skill("heal", 0)});
    // The same map as for a single skill: the skill worth 0 takes no slot and does not push strike
    // up.
    EXPECT_EQ(card.skillIndexMap(), (std::vector<int>{0, 0, 0, 0}));
    InitWithSkills(card, {Skill("strike", 2), Skill("heal", 0)}, true);
    EXPECT_EQ(card.skillIndexMap(), (std::vector<int>{1, 0, 0, 0}));
    EXPECT_TRUE(Shown(card.SkillFrames[0]));
    EXPECT_FALSE(Shown(card.SkillTexts[0]));
    // The slot's object stays active while its frame renderer is off, so checking the object alone
    // would suggest a visible frame.
    EXPECT_FALSE(card._skillFrameRenderers[0]->enabled());
    EXPECT_TRUE(Shown(card.SkillTexts[1]));
}

TEST_F(CardViewTest, Skills_ModifierIconsAndImbuedFrames) {
    CardView& card = NewCard();
    // At level 2 the catalogue gives 301 both strike and heal.
    InitWithSkills(card, {Skill("strike", 1, "brave"), Skill("heal", 1, "3")}, false, 2);
    // Slot 1 shows strike (a trait modifier), slot 0 heal (a show modifier).
    EXPECT_TRUE(Shown(card.SkillModifierIcons[1]));
    EXPECT_FALSE(Shown(card.SkillIPModifierIcons[1]));
    EXPECT_FALSE(Shown(card.SkillModifierIcons[0]));
    EXPECT_TRUE(Shown(card.SkillIPModifierIcons[0]));
    // Heal belongs to the card at level 2, so its frame is the one of the card's rarity and not
    // the giving frame.
    EXPECT_EQ(card.SkillFrames[0]->spriteName(), "card_003_skill_1");

    // At level 1 heal is not the card's own: imbued, in the giving frame and the buff colour.
    InitWithSkills(card, {Skill("strike", 1, "brave"), Skill("heal", 1, "3")}, false, 1);
    EXPECT_EQ(card.SkillFrames[0]->spriteName(), "card_give_skill_1");
    // The imbued look also drops the modifier icon that the same skill showed at level 2.
    EXPECT_FALSE(Shown(card.SkillIPModifierIcons[0]));
    EXPECT_EQ(card.SkillTexts[0]->color(), CardView::kBuffColor);
    EXPECT_EQ(card.SkillFrames[1]->spriteName(), "card_003_skill_2");
    EXPECT_EQ(card.SkillTexts[1]->color(), engine::Color::white());
}

// Serves the card as the source of event effects. The active list is a public member handed out by
// reference, so effects pushed after registration are seen; the other two lists are empty.
class StandInEvents : public IChallengeEffects {
  public:
    Effects active;
    Effects ActiveChallengeBGE() const override { return {}; }
    Effects UpcomingChallengeBGE() const override { return {}; }
    const Effects& ActiveBattlegroundEffects() const override { return active; }
};

TEST_F(CardViewTest, Traits_ActiveWhenAnEventEffectModifiesTheCardsTrait) {
    StandInEvents events;
    // Declared after events and so destroyed before it. The watch taken from it ends while the
    // registered object still exists.
    engine::Lifetime owner;
    IChallengeEffects::SetCurrent(&events, owner.Watch());
    auto effect = std::make_shared<ServiceCombatBattlegroundEffectData>();
    // The effect's modifier names the trait sly. It is this text, not the skill's id or amount,
    // that is matched against the card's traits.
    effect->Effects.push_back(Skill("strike", 1, "sly"));
    events.active.push_back(effect);

    struct Case {
        int cardID;
        bool active;
        std::vector<bool> slots;
    };
    // 301 is brave; 302 sly; 303 brave and sly.
    for (const Case& c :
         {Case{301, false, {true, false}}, Case{302, true, {true, false}}, Case{303, true, {true, true}}}) {
        SCOPED_TRACE(c.cardID);
        CardView& card = CardOf({.unit = 1, .cardID = c.cardID});
        // Brave alone does not match the sly effect, so 301 is inactive. For 303 one matching
        // trait of two is enough.
        EXPECT_EQ(card.traitIsActive(), c.active);
        EXPECT_EQ(Shown(card.TraitsPanel), c.active);
        // The slots follow the number of traits a card has, whether or not one is active; the
        // panel around them is what activity switches.
        EXPECT_EQ(ShownOf(card.Traits), c.slots);
        card.ShowTraits();
        EXPECT_TRUE(Shown(card.TraitsPanel));
        // HideTraits ends the forced display and does not simply hide: for 302 and 303 the panel
        // stays on because their trait is active.
        card.HideTraits();
        EXPECT_EQ(Shown(card.TraitsPanel), c.active);
    }
    // The current source is shared by the whole process, so it is cleared before events goes out
    // of scope and before another test draws a card.
    IChallengeEffects::SetCurrent(nullptr, {});
}

TEST_F(CardViewTest, RarityGlowAndMythicSheen) {
    struct Case {
        int cardID;
        int rarity;
        int foil;
        bool notOwned;
        int glowIndex;  // -1: none, -2: the foiled glow
        bool sheen;
    };
    // An unfoiled card takes the glow at its rarity's index and a foiled one the foiled glow,
    // while rarity 1 has none. The sheen needs rarity 5, no foil and an owned card; the last row
    // loses the sheen and keeps its glow.
    const Case cases[] = {
        {306, 1, 0, false, -1, false}, {302, 2, 0, false, 2, false}, {304, 4, 0, false, 4, false},
        {304, 4, 1, false, -2, false}, {301, 5, 0, false, 5, true},  {301, 5, 1, false, -2, false},
        {301, 5, 0, true, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cardID * 100 + c.rarity * 10 + c.foil);
        CardView& card = NewCard();
        card.Initialize(MakeCard({.unit = 1, .cardID = c.cardID, .rarity = c.rarity, .foilID = c.foil}),
                        Status::ui, 0, true, 0, c.notOwned);
        engine::GameObject* expected = c.glowIndex == -1   ? nullptr
                                       : c.glowIndex == -2 ? card._foiledGlow.get()
                                                           : card._rarityGlows[c.glowIndex].get();
        EXPECT_EQ(card.rarityGlow(), expected);
        if (expected) {
            // Initialising picks the glow but leaves it dark. SetRarityGlowActive is the call that
            // lights it.
            EXPECT_FALSE(expected->activeSelf());
        }
        EXPECT_EQ(Shown(card.MythicSheen), c.sheen);
    }
}

TEST_F(CardViewTest, OwnedLook_OnlyOnceEveryCountedImageHasArrived) {
    CardView& card = NewCard();
    // Without art loading the art is never counted: the shaders stay as they are.
    card.Initialize(MakeCard({.unit = 1, .cardID = 301}), Status::ui, 0, false, 0, true);
    // shaderOf reads the first renderer of this list, so an empty list has to stop the test here.
    ASSERT_FALSE(card._renderersToApplyNowOwnedFX.empty());
    const auto shaderOf = [&card] {
        const auto& material = card._renderersToApplyNowOwnedFX[0]->sharedMaterial();
        return material && material->shader() ? material->shader()->name() : std::string();
    };
    // One image is outstanding, the art. While the counts differ RefreshOwnedFX returns false and
    // changes no shader, so the greyscale look does not appear piece by piece.
    EXPECT_EQ(card.imagesLoaded(), card.imagesToLoad() - 1);
    EXPECT_FALSE(card.RefreshOwnedFX());
    const std::string before = shaderOf();
    EXPECT_NE(before, engine::Shader::kSpriteGreyscale);
    // The last missing image brings the two counts level, and this same call then applies the
    // not-owned look.
    card.RegisterImageAndCheckShaderChange(1);
    EXPECT_EQ(shaderOf(), engine::Shader::kSpriteGreyscale);
    // With all images counted, a change of ownership takes effect directly and needs no further
    // load.
    card.ChangeNotOwnedFX(false);
    EXPECT_EQ(shaderOf(), engine::Shader::kSpriteBlend);

    // With art loading (no sprite manager here: the art counts at once, as missing).
    card.Initialize(MakeCard({.unit = 1, .cardID = 301}), Status::ui, 0, true, 0, true);
    // The counts start again with each Initialize. Missing art must be counted too, or the card
    // would wait for it and never turn grey.
    EXPECT_EQ(card.imagesLoaded(), card.imagesToLoad());
    EXPECT_EQ(shaderOf(), engine::Shader::kSpriteGreyscale);
    EXPECT_TRUE(Shown(card._placeholderArt));
    EXPECT_FALSE(Shown(card.Picture));
}

TEST_F(CardViewTest, Reinitialising_CancelsThePreviousCardsLoads) {
    CardView& card = CardOf({.unit = 1, .cardID = 301});
    // A copy of the token, taken before the next Initialize puts a new one in its place. The copy
    // still learns of the cancellation, so a load begun for the old card can see that its result
    // is no longer wanted.
    const engine::CancellationToken first = card.loadToken();
    EXPECT_FALSE(first.IsCancellationRequested());
    card.Initialize(MakeCard({.unit = 2, .cardID = 302}), Status::ui, 0);
    EXPECT_TRUE(first.IsCancellationRequested());
    EXPECT_FALSE(card.loadToken().IsCancellationRequested());
    const engine::CancellationToken second = card.loadToken();
    // Destroying the widget must cancel as well, or a late load would come back to a card that is
    // gone. The token is read after a step.
    engine::Destroy(&card.gameObject());
    Step();
    EXPECT_TRUE(second.IsCancellationRequested());
}

TEST_F(CardViewTest, Foil_MasksByKindFusionAndSkills) {
    CardView& card = NewCard();
    card.Initialize(Managers::Card()->GetCardByID(304), 1, false, false, false, false, 0, 1, false);
    FoilEffect* foil = card.GetFoilEffect();
    ASSERT_NE(foil, nullptr);
    const int fusion = Managers::Card()->GetFusionLevel(4, 1);
    EXPECT_EQ(foil->_gradientSprite->sprite()->name(), "foil_default_gradient_legendary");
    // The mask's name ends in the fusion level for a normal card, so the foil has to be
    // initialised again when that level changes. The combo mask below has no such ending.
    EXPECT_EQ(foil->_spriteMask->sprite()->name(), "foil_default_legendary_mask_" + std::to_string(fusion));
    EXPECT_TRUE(Shown(foil->_strokeLegendary));
    EXPECT_FALSE(Shown(foil->_strokeMythic));
    EXPECT_TRUE(Shown(foil->_nameMaskDefault));
    EXPECT_EQ(ShownOf(foil->_skillMasks), std::vector<bool>(4, false));

    // Mythic, a combo card, two skills; the foil instance is reused.
    foil->Init(FoilEffect::FoilEffectRarity::Mythic, 1, true, 2, false);
    EXPECT_EQ(foil->_gradientSprite->sprite()->name(), "foil_default_gradient_mythic");
    EXPECT_EQ(foil->_spriteMask->sprite()->name(), "foil_default_combo_mask");
    EXPECT_EQ(foil->_highlights->sprite(), nullptr);
    EXPECT_FALSE(Shown(foil->_strokeMythic));
    EXPECT_TRUE(Shown(foil->_nameMaskCombo));
    EXPECT_FALSE(Shown(foil->_nameMaskDefault));
    // Masks are lit from slot 0 upwards, one per skill, in line with the frames the card itself
    // shows.
    EXPECT_EQ(ShownOf(foil->_skillMasks), (std::vector<bool>{true, true, false, false}));

    // 7 is no known rarity. The call logs and leaves the gradient of the previous Init in place,
    // so the foil keeps a usable picture.
    foil->Init(static_cast<FoilEffect::FoilEffectRarity>(7), 0, false, 0, false);
    EXPECT_TRUE(log.Contains("No foil of that rarity is implemented"));
    EXPECT_EQ(foil->_gradientSprite->sprite()->name(), "foil_default_gradient_mythic");

    card.Initialize(Managers::Card()->GetCardByID(304), 1, false, false, false, false, 0, 1, false);
    EXPECT_EQ(card.GetFoilEffect(), foil);
}

TEST_F(CardViewTest, FragmentsBar_RangeFromTheMythicCostsThenEased) {
    CardView& card = CardOf({.unit = 1, .cardID = 301, .fragments = 7});
    EXPECT_FALSE(Shown(card.FragmentsProgress));
    card.FragmentsVisible(true);
    ASSERT_TRUE(Shown(card.FragmentsProgress));
    // The bar aims at the next level, capped at the highest: from level 1 that is 2, unless the
    // card ends at 1.
    const int target = std::min(2, card.MaxLevel());
    // The costs are those of rarity 5, whatever the card's own rarity; elsewhere the same card is
    // drawn with the rarity 3 frames.
    EXPECT_FLOAT_EQ(card.FragmentsProgress->MaxValue(),
                    static_cast<float>(Managers::Card()->GetCardUpgradeCost(5, 1, target)));
    EXPECT_FLOAT_EQ(card.FragmentsProgress->Value(), 7);
    card.Fragments(9);
    // The first value was set outright, but a later change runs towards its target. Code that
    // reads Value straight after the setter still gets the old number.
    EXPECT_FLOAT_EQ(card.FragmentsProgress->Value(), 7);  // eased there, not set
    AdvanceSeconds(1);
    EXPECT_FLOAT_EQ(card.FragmentsProgress->Value(), 9);

    // An uncrafted card counts from level 0 to 1; a new card draws its bar afresh.
    card.Initialize(MakeCard({.unit = 1, .cardID = 301, .fragments = 3, .uncrafted = true}), Status::ui, 0);
    EXPECT_TRUE(card.IsUncrafted());
    EXPECT_TRUE(card._uncraftedCardShimmer->shown());
    EXPECT_FLOAT_EQ(card.FragmentsProgress->MaxValue(),
                    static_cast<float>(Managers::Card()->GetCardUpgradeCost(5, 0, 1)));
    // Drawn at once, although the bar stood at 9 for the card before. Easing across a
    // re-initialisation would show the old card's fragments on the new one.
    EXPECT_FLOAT_EQ(card.FragmentsProgress->Value(), 3);
    card.FragmentsVisible(false);
    EXPECT_FALSE(Shown(card.FragmentsProgress));
}

TEST_F(CardViewTest, MasteryTokensBar_CostTextMaxAndStones) {
    CardView& card = CardOf({.unit = 1, .cardID = 301, .masteryLevel = 1, .masteryTokens = 5});
    card.MasteryTokensVisible(true);
    UIProgressBar& bar = *card.MasteryTokensProgress;
    EXPECT_FLOAT_EQ(bar.transform().localPosition().y, -3.15f);
    // Mastery level 1 aims at level 2, so the cost of 2 is the bar's range.
    const int cost = Managers::Combo()->GetMasteryCost(2);
    // Guards the checks that follow: the dimming belongs to a bar that is not full, so 5 tokens
    // must not cover the cost.
    ASSERT_GT(cost, 5);
    EXPECT_FLOAT_EQ(bar.MaxValue(), static_cast<float>(cost));
    EXPECT_EQ(bar.progressCompleteText, "5/" + std::to_string(cost));
    EXPECT_FLOAT_EQ(bar.Value(), 5);
    EXPECT_EQ(card.Color(), engine::Color(0, 0, 0, 0.5f));  // below full: dimmed
    EXPECT_FALSE(Shown(card._stonesProgressBar));

    CardView& max = CardOf({.unit = 1, .cardID = 301, .masteryLevel = Managers::Combo()->MaxComboMasteryLevel(),
                            .masteryTokens = 4});
    max.MasteryTokensVisible(true);
    // At the top level there is no next cost, so the tokens held serve as the range. 4 of 4 gives
    // a full bar, and the card is not dimmed.
    EXPECT_FLOAT_EQ(max.MasteryTokensProgress->MaxValue(), 4);
    EXPECT_EQ(max.MasteryTokensProgress->progressCompleteText, "MAX");
    EXPECT_EQ(max.Color(), engine::Color(0, 0, 0, 0));

    // Stones instead of tokens: the next level takes the mastery currency and the player holds it.
    SetMasteryCurrency(100);
    CardView& stones = CardOf({.unit = 1, .cardID = 301, .masteryLevel = 3, .masteryTokens = 5});
    EXPECT_FALSE(stones.CanShowMasteryStonesInsteadOfTokens());  // the flag is off
    stones.CanShowMasteryStonesInsteadOfTokens(true);
    // Three things must hold together: the flag, a next level that takes the currency, and enough
    // of it in hand. Here level 3 goes to 4 with 100 held.
    EXPECT_TRUE(stones.CanShowMasteryStonesInsteadOfTokens());
    stones.MasteryTokensVisible(true);
    EXPECT_FALSE(Shown(stones.MasteryTokensProgress));
    EXPECT_TRUE(Shown(stones._stonesProgressBar));
    EXPECT_EQ(stones._stonesProgressText->text(),
              std::to_string(Managers::Combo()->GetItemCostToUpgradeLevel(4)));
    // The 5 tokens no longer matter once stones are shown, so the overlay stays clear.
    EXPECT_EQ(stones.Color(), engine::Color(0, 0, 0, 0));
    SetMasteryCurrency(1);
    // The currency is looked up at each question and not stored on the card: with 1 left the
    // answer turns false while the flag is still on.
    EXPECT_FALSE(stones.CanShowMasteryStonesInsteadOfTokens());
}

}  // namespace

namespace {

// Every skill and trait icon of a new card lies inside its slot frame, and every skill slot inside
// the card's own rectangle across, so cards laid side by side do not reach over each other.
TEST_F(CardViewTest, SlotIcons_FitTheirFramesAndTheFramesTheCard) {
    CardView& card = NewCard();
    // The collider's width stands for the width of the card.
    const float halfWidth = card._collider->size().x / 2;
    std::vector<std::pair<engine::SpriteView*, engine::SpriteView*>> slots;
    // Frames and icons are paired by index, so both lists must have the same length and order; the
    // trait lists below follow the same rule.
    for (std::size_t k = 0; k < card.SkillFrames.size(); ++k)
        slots.emplace_back(card.SkillFrames[k].get(), card.SkillIcons[k].get());
    for (std::size_t k = 0; k < card.Traits.size(); ++k) slots.emplace_back(card.Traits[k].get(), card._traitsIcon[k].get());
    ASSERT_FALSE(slots.empty());
    for (const auto& [frame, icon] : slots) {
        SCOPED_TRACE(frame->gameObject().name());
        ASSERT_TRUE(frame && icon);
        EXPECT_GT(icon->rect().width, 0) << "an icon without a size draws at its art's size";
        EXPECT_LE(icon->rect().width, 0.64f);
        EXPECT_LE(icon->rect().height, 0.64f);
        // Trait slots are told apart by their object name and skip the width check, so renaming
        // them would subject them to it.
        if (frame->gameObject().name().starts_with("Trait")) continue;
        // Adds the offsets of the frame and its direct parent. Scale is ignored, and a deeper
        // nesting would need a further term.
        const float x = frame->transform().localPosition().x + frame->transform().parent()->localPosition().x;
        EXPECT_LE(std::abs(x) + icon->rect().width / 2, halfWidth);
    }
    // The level pips, shown together, stand apart.
    for (std::size_t p = 1; p < card.LevelPips.size(); ++p) {
        // Pips run downwards, so the previous y minus this one is positive. Pips 0.2 apart may be
        // 0.2 high at most, with 0.0001 allowed for rounding; a pip placed above its predecessor
        // would give a negative gap and fail.
        const float gap = card.LevelPips[p - 1]->transform().localPosition().y - card.LevelPips[p]->transform().localPosition().y;
        EXPECT_GT(card.LevelPips[p]->rect().height, 0);
        EXPECT_LE(card.LevelPips[p]->rect().height, gap + 1e-4f) << p;
    }
}

}  // namespace
