// The looks callers switch a drawn card between.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CardViewFixture.h"
#include "engine/Animator.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "net/TimeManager.h"

namespace {

using cardviewstest::CardSpec;
using cardviewstest::MakeCard;
using Banner = CardView::Banner;
using Field = CardView::CardField;
using Status = CardView::CardStatus;

// Takes a drawn card widget through the setters used after initialisation and reads the outcome
// from its engine objects: active flags, colours, scales and animator states. A test gets its card
// from the fixture, calls a setter, then looks at the parts that setter draws. Several tests
// change a part by hand between two calls, which tells a real redraw from a call that did nothing.
// Where tweens or effects are involved, frames or seconds must be stepped before the result can be
// read, since nothing moves between calls by itself.
class CardViewStatesTest : public cardviewstest::CardViewFixture {
  protected:
    // Builds a new widget per call, so a test keeps the reference. The card has exactly one skill
    // at its default level, which the highlight and pulse tests depend on.
    CardView& Ada() { return CardOf({.unit = 1, .cardID = 301}); }
    // Reads x alone; a scale that differed between axes would go unnoticed here.
    static float ScaleOf(const engine::GameObject& object) { return object.transform().localScale().x; }
};

TEST_F(CardViewStatesTest, Banners_ByTheTable) {
    CardView& card = Ada();
    struct Case {
        Banner banner;
        std::vector<bool> shown;  // needs research, learned combo, no combo, combo pass
    };
    // Two banners are shared between values: learnedCombo lights its own banner and the
    // needs-research one, while checkmark lights the learned-combo banner alone. Visibility of one
    // banner is therefore not enough to tell the value.
    const Case cases[] = {
        {Banner::needsResearch, {true, false, false, false}},
        {Banner::learnedCombo, {true, true, false, false}},
        {Banner::noCombo, {false, false, true, false}},
        {Banner::checkmark, {false, true, false, false}},
        {Banner::comboPass, {false, false, false, true}},
        {Banner::none, {false, false, false, false}},
    };
    // Must list the banners in the same order as Case::shown, since the vectors are compared
    // position by position.
    const auto shown = [&card] {
        return std::vector<bool>{Shown(card._needsResearchBanner), Shown(card._learnedComboBanner),
                                 Shown(card._noComboBanner), Shown(card._comboPassBanner)};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.banner));
        // All rows run on one card, so a row also checks that the banners left by the row before
        // are switched off.
        card.BannerType(c.banner);
        EXPECT_EQ(shown(), c.shown);
    }
    // The same value redraws: a banner switched on by hand goes again.
    card._comboPassBanner->gameObject().SetActive(true);
    // The table ended on none, so this sets the value the card already has. Unlike Status and
    // TouchEnabled, this setter does not skip an unchanged value.
    card.BannerType(Banner::none);
    EXPECT_FALSE(Shown(card._comboPassBanner));
    // An unknown value leaves the banners as they are.
    card._comboPassBanner->gameObject().SetActive(true);
    // 17 matches no row of the table. The banner lit by hand stays lit, so an unknown value does
    // not even clear the old look.
    card.BannerType(static_cast<Banner>(17));
    EXPECT_TRUE(Shown(card._comboPassBanner));
}

TEST_F(CardViewStatesTest, Status_RedrawsOnlyOnAChange) {
    // Rarity 4 gives the card a glow object, which the second half of the test needs; a rarity 1
    // card would return null there.
    CardView& card = CardOf({.unit = 1, .cardID = 304, .rarity = 4});
    ASSERT_EQ(card.Status(), Status::ui);
    struct Case {
        Status status;
        bool name;
    };
    // Each status differs from the one before, beginning from ui, so each call redraws. The
    // expected name visibility also flips on each row, so a skipped redraw would fail at once.
    for (const Case& c :
         {Case{Status::onBoard, false}, Case{Status::inHand, true}, Case{Status::attackingOnBoard, false},
          Case{Status::selected, true}, Case{Status::activatingEffectOnBoard, false}}) {
        SCOPED_TRACE(static_cast<int>(c.status));
        card.Status(c.status);
        EXPECT_EQ(Shown(card.NameText), c.name);
        EXPECT_EQ(Shown(card.NameFrame), c.name);
    }
    // Switched on against the current status, which hides the name. A redraw would hide it again,
    // so its survival shows that the equal status was ignored.
    card.NameText->gameObject().SetActive(true);
    card.Status(Status::activatingEffectOnBoard);  // unchanged: nothing redrawn
    EXPECT_TRUE(Shown(card.NameText));

    card.SetRarityGlowActive(true);
    ASSERT_NE(card.rarityGlow(), nullptr);
    EXPECT_TRUE(card.rarityGlow()->activeSelf());
    // A dead card loses the glow object and the wish for it: rarityGlowVisible turns false as
    // well. Scaling down, by contrast, hides the object and keeps the wish.
    card.Status(Status::dead);
    EXPECT_FALSE(card.rarityGlow()->activeSelf());
    EXPECT_FALSE(card.rarityGlowVisible());
}

TEST_F(CardViewStatesTest, Activation_ColoursTheOverlayAndBanners) {
    CardView& card = Ada();
    EXPECT_EQ(card._overlay->color(), engine::Color(0, 0, 0, 0));
    card.IsActivated(false);
    EXPECT_EQ(card._overlay->color(), engine::Color(0, 0, 0, 0.5f));
    // Deactivation greys these three banners to half brightness; the combo pass banner is left out
    // and stays white.
    for (const auto* banner : {&card._needsResearchBanner, &card._learnedComboBanner, &card._noComboBanner})
        EXPECT_EQ((*banner)->color(), engine::Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(card._comboPassBanner->color(), engine::Color::white());
    card.IsActivated(true);
    EXPECT_EQ(card.Color(), engine::Color(0, 0, 0, 0));
    EXPECT_EQ(card._noComboBanner->color(), engine::Color::white());

    // Sets two things at once: a fully opaque black overlay and the noCombo banner. This is also
    // the look a card takes when its definition is missing.
    card.SetAsNoComboAvailable();
    EXPECT_EQ(card.Color(), engine::Color(0, 0, 0, 1));
    EXPECT_EQ(card.BannerType(), Banner::noCombo);

    // The overlay colour is a named tween property.
    auto tween = engine::TweenTo::Property(card, std::string(CardView::COLOR_PROPERTY_NAME),
                                           engine::Color(1, 0, 0, 1), 0.1);
    // Eight frames have to outlast the 0.1 s tween, because the test compares with the exact end
    // colour and not one on the way.
    tween->Play();
    StepFrames(8);
    EXPECT_EQ(card._overlay->color(), engine::Color(1, 0, 0, 1));
}

TEST_F(CardViewStatesTest, TouchEnablesTheCollider) {
    CardView& card = Ada();
    card.TouchEnabled(false);
    EXPECT_FALSE(card._collider->enabled());
    card.TouchEnabled(true);
    EXPECT_TRUE(card._collider->enabled());
    // Puts the collider out of step with the remembered flag, which is still true. The setter
    // compares with the flag and not with the collider, so the next call changes nothing.
    card._collider->SetEnabled(false);
    card.TouchEnabled(true);  // unchanged: not redrawn
    EXPECT_FALSE(card._collider->enabled());
    // Writes the flag to the collider without comparing, so it is the way to restore a collider
    // that something else has switched.
    card.updateTouchEnabled();
    EXPECT_TRUE(card._collider->enabled());
}

TEST_F(CardViewStatesTest, CardScale_AgainstTheGlow) {
    CardView& rare = CardOf({.unit = 2, .cardID = 302});
    rare.SetRarityGlowActive(true);
    engine::GameObject* glow = rare.rarityGlow();
    ASSERT_NE(glow, nullptr);
    // Below full size the glow object goes off while rarityGlowVisible stays true. That remembered
    // wish is what lets scale 1 bring the glow back without another SetRarityGlowActive call.
    rare.CardScale(0.5f);
    EXPECT_FLOAT_EQ(ScaleOf(*rare.CardScaler), 0.5f);
    EXPECT_FALSE(glow->activeSelf());
    EXPECT_TRUE(rare.rarityGlowVisible());
    rare.CardScale(1);
    EXPECT_TRUE(glow->activeSelf());
    rare.SetRarityGlowActive(false);
    // A scale of 1 or more does not light the glow by itself; with the wish withdrawn it stays
    // dark at 1.2.
    rare.CardScale(1.2f);
    EXPECT_FALSE(glow->activeSelf());

    // Rarity 1: no glow object, nothing to switch.
    CardView& common = CardOf({.unit = 3, .cardID = 306});
    common.SetRarityGlowActive(true);
    common.CardScale(1);
    EXPECT_EQ(common.rarityGlow(), nullptr);
    EXPECT_FALSE(common.rarityGlowVisible());
    // The widget still holds the glow objects for other rarities, so a wrong index would light one
    // of them. All must stay off.
    for (const auto& g : common._rarityGlows) EXPECT_FALSE(g->activeSelf());
}

TEST_F(CardViewStatesTest, Press_ScalesOnlyWhenAsked) {
    CardView& card = Ada();
    card.UIItem()->onPress.Invoke({0, 0});
    EXPECT_FLOAT_EQ(ScaleOf(*card.CardScaler), 1);
    // The flag is off on a new widget, so the first press left the scale at 1. With it on, a press
    // gives 0.94 of the card scale and a release restores it.
    card.ScaleCardOnPress = true;
    card.UIItem()->onPress.Invoke({0, 0});
    EXPECT_FLOAT_EQ(ScaleOf(*card.CardScaler), 0.94f);
    card.UIItem()->onRelease.Invoke({0, 0});
    EXPECT_FLOAT_EQ(ScaleOf(*card.CardScaler), 1);
    // A recycled widget keeps one pair of handlers.
    card.Initialize(MakeCard({.unit = 2, .cardID = 302}), Status::ui, 0);
    // The press factor applies to the current CardScale: 2 times 0.94 is 1.88. ScaleCardOnPress
    // was set before the second Initialize and still holds after it.
    card.CardScale(2);
    card.UIItem()->onPress.Invoke({0, 0});
    EXPECT_FLOAT_EQ(ScaleOf(*card.CardScaler), 1.88f);
}

TEST_F(CardViewStatesTest, Highlights_TheirTestsAndTheSkillMap) {
    CardView& card = Ada();  // one skill: every map entry names slot 0
    for (Field field : {Field::attack, Field::health, Field::level, Field::skill2}) {
        SCOPED_TRACE(static_cast<int>(field));
        EXPECT_FALSE(card.cardFieldIsHighlighted(field));
        card.highlightCardField(field);
        EXPECT_TRUE(card.cardFieldIsHighlighted(field));
    }
    // With one skill the map is {0, 0, 0, 0}, so highlighting skill2 coloured slot 0. Skill1 then
    // reads as highlighted too, although it was not asked for.
    EXPECT_EQ(card.SkillTexts[0]->color(), card.HighlightColor());
    EXPECT_TRUE(card.cardFieldIsHighlighted(Field::skill1));  // the same slot
    EXPECT_FALSE(card.cardFieldIsHighlighted(Field::mastery));
    card.highlightCardField(Field::mastery);
    card.unhighlightAllCardFields();
    for (Field field : {Field::attack, Field::health, Field::level, Field::skill1, Field::skill4})
        EXPECT_FALSE(card.cardFieldIsHighlighted(field));

    // A card without skills has no map: skill fields are never highlighted.
    CardView& plain = CardOf({.unit = 2, .cardID = 302});
    ASSERT_TRUE(plain.skillIndexMap().empty());
    // With an empty map the field has no slot to colour. The call must return without indexing the
    // map, and the query must answer false.
    plain.highlightCardField(Field::skill1);
    EXPECT_FALSE(plain.cardFieldIsHighlighted(Field::skill1));

    // Nearly the highlight colour counts; a visible difference does not.
    card.AttackText->SetColor({1, 0.92f, 0.17f + 1e-6f, 1});
    // The query compares the text's present colour with the highlight colour, so a colour set by
    // hand counts. A blue difference of 0.000001 passes as equal; 0.01, from 0.17 to 0.18, does
    // not.
    EXPECT_TRUE(card.cardFieldIsHighlighted(Field::attack));
    card.AttackText->SetColor({1, 0.92f, 0.18f, 1});
    EXPECT_FALSE(card.cardFieldIsHighlighted(Field::attack));
}

TEST_F(CardViewStatesTest, Pulse_ScalesTheFieldUpAndDown) {
    CardView& card = Ada();
    int callbacks = 0;
    auto flow = card.pulseCardField(Field::attack, 0.1f, [&] { ++callbacks; });
    ASSERT_NE(flow, nullptr);
    // The numbers fit a wait of 0.1 s and two legs of 0.15 s: the peak of 1.5 falls at 0.25 s, and
    // at 0.5 s the scale is back at 1 and the callback has run once.
    EXPECT_NEAR(flow->duration(), 0.4, 1e-6);
    engine::GameObject& text = card.AttackText->gameObject();
    AdvanceSeconds(0.25);
    EXPECT_NEAR(ScaleOf(text), 1.5f, 1e-4);
    AdvanceSeconds(0.25);
    EXPECT_NEAR(ScaleOf(text), 1, 1e-4);
    EXPECT_EQ(callbacks, 1);

    // A skill field scales the slot's text and icon; without a map entry nothing is added.
    auto skill = card.pulseCardField(Field::skill3, 0);
    ASSERT_NE(skill, nullptr);
    // Two objects, text and icon, each with a way up and a way down, make four items.
    EXPECT_EQ(skill->itemCount(), 4u);
    CardView& plain = CardOf({.unit = 2, .cardID = 302});
    // Without a slot the result is null and the callback does not run, even after a second. A
    // caller that waits for the callback must check for null first.
    EXPECT_EQ(plain.pulseCardField(Field::skill1, 0, [&] { ++callbacks; }), nullptr);
    AdvanceSeconds(1);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(CardViewStatesTest, Pulse_MasteryShowsAndHidesThePulseObject) {
    CardView& card = Ada();
    card.Mastery(0);
    auto flow = card.pulseCardField(Field::mastery, 0);
    ASSERT_NE(flow, nullptr);
    // The pulse object is not switched on by the call itself but by the running flow: off at 0 s,
    // on at 0.35 s, off again by 2.35 s.
    EXPECT_FALSE(card.MasteryLevelPulse->activeSelf());
    AdvanceSeconds(0.35);
    EXPECT_TRUE(card.MasteryLevelPulse->activeSelf());
    AdvanceSeconds(2.0);
    EXPECT_FALSE(card.MasteryLevelPulse->activeSelf());

    // With pips: the pulse moves to the last active pip, which goes up and down.
    card.Mastery(3);
    auto pips = card.pulseCardField(Field::mastery, 0);
    // Mastery 3 lights pips 0 to 2, so the last active one is index 2.
    EXPECT_EQ(card.MasteryLevelPulse->transform().localPosition(),
              card.MasteryLevelPips[2]->transform().localPosition());
    EXPECT_EQ(pips->itemCount(), 2u + 3 * 2);
    AdvanceSeconds(0.08);
    EXPECT_GT(ScaleOf(*card.MasteryLevelPips[2]), 1.2f);
    AdvanceSeconds(1);
    EXPECT_NEAR(ScaleOf(*card.MasteryLevelPips[2]), 1, 1e-4);
}

TEST_F(CardViewStatesTest, StackNewTagAndFacing) {
    CardView& card = Ada();
    card.ToggleStack(true);
    EXPECT_TRUE(card.IsStack());
    EXPECT_TRUE(Shown(card._stackAmountObject));
    card.ToggleStack(false);
    EXPECT_FALSE(Shown(card._stackAmountObject));

    // 301 was released at 100; the new-card period is 0 here, and the clock far beyond.
    Managers::GameTime()->updateTime(50000);
    card.ShowNewTagIfNewRelease(true);
    EXPECT_FALSE(Shown(card._newTag));
    // The card now counts as new until 100 + 2000000000, far past the clock at 50000. The sum
    // still fits a signed 32-bit integer.
    Dispatch(R"({"config_data": {"new_card_time_period": 2000000000}})");
    card.ShowNewTagIfNewRelease(true);
    EXPECT_TRUE(Shown(card._newTag));
    card.ShowNewTagIfNewRelease(false);
    EXPECT_FALSE(Shown(card._newTag));

    EXPECT_TRUE(card.IsFacingUp());
    // IsFacingUp follows the active state of the card back, so switching that object by hand is
    // enough to turn the answer.
    card.CardBack->gameObject().SetActive(true);
    EXPECT_FALSE(card.IsFacingUp());
    card.flipCard(2);
    EXPECT_EQ(card.CardFlipAnimator->currentState(), "Flip");
    EXPECT_FLOAT_EQ(card.CardFlipAnimator->speed(), 2);
    // Takes no speed and leaves the animator's as it was, hence still 2 from the flip before.
    card.showCardFront();
    EXPECT_EQ(card.CardFlipAnimator->currentState(), "Front");
    EXPECT_FLOAT_EQ(card.CardFlipAnimator->speed(), 2);
    card.twirlCard(0.5f);
    EXPECT_EQ(card.CardFlipAnimator->currentState(), "Twirl");
}

TEST_F(CardViewStatesTest, Effects_LoopOrEndAndStop) {
    // Templates are found by path, so they must be registered before showEffect asks for them.
    engine::Templates::Register("Prefabs/TestBurst", [](engine::GameObject& root) {
        root.AddComponent<engine::Animator>().AddState("Burst", 0.2);
    });
    engine::Templates::Register("Prefabs/TestLoop", [](engine::GameObject& root) {
        root.AddComponent<engine::Animator>().AddState("Spin", 0.2);
    });
    engine::Templates::Register("Prefabs/TestStill", [](engine::GameObject&) {});
    CardView& card = Ada();
    engine::GameObject* burst = card.showEffect("Prefabs/TestBurst", "Burst", "burst", false);
    engine::GameObject* loop = card.showEffect("Prefabs/TestLoop", "Spin", "spin", true);
    // This template has no animator, so there is no state whose end could remove the effect. It
    // stays until stopEffect is called.
    engine::GameObject* still = card.showEffect("Prefabs/TestStill", "", "still", false);
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->name(), "burst");
    EXPECT_EQ(burst->parent(), card.EffectsContainer.get());
    EXPECT_EQ(card.EffectsContainer->childCount(), 3u);
    // The burst's state ends (another plays, or it is done and the animator moves on): here its
    // animator is told to play another state, as the end of a one-shot does.
    StepFrames(3);
    burst->GetComponent<engine::Animator>()->AddState("Idle", 0);
    // Leaving "Burst" is what ends the one-shot. After some frames the card drops that object,
    // while the looping and the still effect remain.
    burst->GetComponent<engine::Animator>()->Play("Idle");
    StepFrames(3);
    EXPECT_EQ(card.EffectsContainer->childCount(), 2u);
    EXPECT_EQ(card.EffectsContainer->Find("spin"), loop);
    EXPECT_EQ(card.EffectsContainer->Find("still"), still);

    card.stopEffect("absent");
    EXPECT_EQ(card.EffectsContainer->childCount(), 2u);
    // The child count is already down on the next line, with no frame in between, so a stopped
    // effect leaves the container at once. Unknown names are ignored.
    card.stopEffect("spin");
    EXPECT_EQ(card.EffectsContainer->childCount(), 1u);
    // An unregistered path yields null and not an exception, so callers must check the result.
    EXPECT_EQ(card.showEffect("Prefabs/NotThere", "", "x", false), nullptr);
}

}  // namespace
