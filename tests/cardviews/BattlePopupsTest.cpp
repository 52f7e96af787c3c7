// The card detail popup's battle settings and combo message, and the rarity popup of the battle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CardViewFixture.h"
#include "cardviews/CardInfoPopup.h"
#include "cardviews/CardRarityInfoPopup.h"
#include "engine/Physics.h"
#include "engine/Templates.h"
#include "state/CardManager.h"

namespace {

using engine::GameObject;

class BattlePopupsTest : public cardviewstest::CardViewFixture {
  protected:
    // Registers the popup's template, builds one without a parent and returns its component, so
    // that each test starts from a fresh popup.
    template <class P>
    P& Load() {
        P::RegisterTemplate();
        GameObject* root = engine::Templates::Instantiate(P::kTemplate, nullptr);
        // A fatal assertion needs a function returning void, so this one can only record the
        // failure.
        EXPECT_NE(root, nullptr);
        return *root->GetComponent<P>();
    }
};

TEST_F(BattlePopupsTest, CardInfoPopup_ShowsTheBattleStatusesWithoutLevelAndTheComboMessageOncePoppedIn) {
    auto& popup = Load<CardInfoPopup>();
    CardView& source = CardOf({.unit = 1, .cardID = 301, .level = 2});
    // The status is set on the widget and not in the card's data, so the popup can only show 3 by
    // reading it from the source view passed to Init.
    source.SetCombatStatus("health", 3, "");

    popup.Init(source.CardData(), &source, std::nullopt, std::nullopt, false);
    EXPECT_EQ(popup.Card()->GetCombatStatus("health", ""), 3) << "the source's battle statuses, level shown or not";
    EXPECT_TRUE(popup.Card()->LevelText->gameObject().activeSelf());
    EXPECT_TRUE(popup.DetailsContainer->activeSelf());
    // The test calls this step itself in place of a real pop-in; it is the point at which the
    // combo message may appear.
    popup.OnAfterShow();
    EXPECT_FALSE(popup.ComboMessageContainer->activeSelf()) << "no message, no container";

    // The switches go in before the second Init, which applies them. The same popup is used again,
    // so level and details must disappear after having been shown.
    popup.ShowLevel = false;
    popup.ShowDetails = false;
    popup.IsOpponentCard = true;
    popup.Init(source.CardData(), &source, "Does not combo with\nBo.", "banner_stop", false);
    EXPECT_EQ(popup.Card()->GetCombatStatus("health", ""), 3);
    EXPECT_FALSE(popup.Card()->LevelText->gameObject().activeSelf());
    EXPECT_FALSE(popup.DetailsContainer->activeSelf());
    EXPECT_FALSE(popup.ComboMessageContainer->activeSelf()) << "shown only once popped in";
    popup.OnAfterShow();
    EXPECT_TRUE(popup.ComboMessageContainer->activeSelf());
    EXPECT_EQ(popup.ComboMessageText->text(), "Does not combo with\nBo.");
    EXPECT_EQ(popup.ComboMessageBannerImage->spriteName(), "banner_stop");

    // Gives the icon the name, tag and enabled collider checked below, so that the tutorial can
    // find, highlight and tap it.
    popup.SetCardSkillHighlightableForTutorial(0);
    GameObject* icon = popup.Card()->GetSkillIcon(0);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->name(), "TutorialSkillIcon");
    EXPECT_EQ(icon->tag(), CardInfoPopup::kTutorialHighlightTag);
    ASSERT_NE(icon->GetComponent<engine::BoxCollider>(), nullptr);
    EXPECT_TRUE(icon->GetComponent<engine::BoxCollider>()->enabled());
    // An index far beyond the first must simply return. No expectation follows: getting past the
    // call is the test.
    popup.SetCardSkillHighlightableForTutorial(9);
}

TEST_F(BattlePopupsTest, CardRarityInfoPopup_SlotsByRarityWithTheMythicSwitch_AndTheSourceFliesIntoItsOwn) {
    auto& popup = Load<CardRarityInfoPopup>();
    const CardManager& catalogue = *Managers::Card();
    // A copy of the legendary card with its own id and rarity 5. Changing the copy leaves the
    // catalogue's record, which the legendary example still uses, as it was.
    auto mythic = std::make_shared<Quobbly::Data::Card>(*catalogue.GetCardByID(304));
    mythic->ID = 399;
    mythic->Rarity = 5;
    const CardView::CardPtr common = catalogue.GetCardByID(306), rare = catalogue.GetCardByID(302),
                            epic = catalogue.GetCardByID(301), legendary = catalogue.GetCardByID(304);
    struct Case {
        const char* name;
        bool mythicSwitch;
        std::vector<CardView::CardPtr> examples;
        int sourceID, sourceRarity;
        // The slot is the rarity less one, and the source takes the place of the example of its
        // rarity. A source 303 of rarity 4 lands in slot 3 instead of 304, and with rarity 2 in
        // slot 1 instead of 302.
        std::vector<int> slots;  // card id per slot, 0 for a slot never filled
        int sourceSlot;
        // The filled slots other than the source's own, whose cards drop in from above.
        std::vector<int> dropped;
    };
    const Case cases[] = {
        {"off, a legendary source", false, {common, rare, epic, legendary}, 303, 4, {306, 302, 301, 303, 0}, 3, {0, 1, 2}},
        {"on, a rare source", true, {rare, epic, legendary, mythic}, 303, 2, {0, 303, 301, 304, 399}, 1, {2, 3, 4}},
        // A common source lies outside the row: it still has a slot to fly into.
        {"on, a common source", true, {rare, epic, legendary, mythic}, 306, 1, {306, 302, 301, 304, 399}, 0, {1, 2, 3, 4}},
    };
    // Remembers the widgets of the first Init, so that later cases can prove the popup fills the
    // same five again instead of making new ones.
    std::vector<CardView*> made;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The switch has to arrive before Init, which lays out the row and shifts the scroller by
        // it.
        Dispatch(std::string(R"({"config_data": {"mythic_rarity_tutorial_enabled": )") +
                 (c.mythicSwitch ? "true" : "false") + "}}");
        CardView& source = CardOf({.unit = 9, .cardID = c.sourceID, .rarity = c.sourceRarity});
        // Placed away from the origin, so that ending up at the slot's zero position shows that
        // the card really moved.
        source.transform().SetPosition({3, -2, 0});
        popup.Init(c.examples, &source);
        ASSERT_EQ(popup.Cards().size(), 5u);
        if (made.empty()) {
            for (const auto& card : popup.Cards()) made.push_back(card.get());
        } else {
            for (std::size_t i = 0; i < made.size(); ++i) EXPECT_EQ(popup.Cards()[i].get(), made[i]) << "widgets reused";
        }
        std::vector<int> slots;
        // A reused widget may still carry a card from an earlier case, so its id counts only if
        // the slot is reported as filled.
        for (int i = 0; i < 5; ++i) slots.push_back(popup.SlotFilled(i) ? popup.Cards()[static_cast<std::size_t>(i)]->CardID() : 0);
        EXPECT_EQ(slots, c.slots);
        EXPECT_EQ(popup.SourceSlot(), c.sourceSlot);
        for (const auto& card : popup.Cards()) EXPECT_FALSE(card->gameObject().activeSelf()) << "hidden until the pop-in";
        EXPECT_EQ(popup.RarityScroller->transform().localPosition().x, c.mythicSwitch ? -2.4f : 0.0f);
        EXPECT_EQ(popup.PopAnimation, Popup::TPopAnimation::Custom);

        auto in = popup.PopInAnimation();
        in->Play();
        StepFrames(120);
        // The source is hidden while its copy stands in the popup, so the card is not seen twice.
        EXPECT_FALSE(source.gameObject().activeSelf());
        CardView& flown = *popup.Cards()[static_cast<std::size_t>(c.sourceSlot)];
        EXPECT_TRUE(flown.gameObject().activeSelf());
        EXPECT_EQ(flown.transform().localPosition(), (engine::Vector3{0, 0, 0}));
        EXPECT_EQ(flown.transform().localScale(), (engine::Vector3{1, 1, 1}));
        std::vector<int> shown;
        for (int i = 0; i < 5; ++i)
            if (popup.Cards()[static_cast<std::size_t>(i)]->gameObject().activeSelf() && i != c.sourceSlot) shown.push_back(i);
        // Slots without a card must stay hidden after the pop-in too: slot 4 in the first case and
        // slot 0 in the second.
        EXPECT_EQ(shown, c.dropped);
        for (const int slot : c.dropped)
            EXPECT_EQ(popup.Cards()[static_cast<std::size_t>(slot)]->transform().localPosition(), (engine::Vector3{0, 0, 0}));
        for (const auto& caption : popup.RarityTexts) {
            EXPECT_TRUE(caption->gameObject().activeSelf());
            EXPECT_EQ(caption->currentState(), "tutorial");
        }

        // Creating the animation already hides the captions, before it is played; the check
        // between the two calls depends on that.
        auto out = popup.PopOutAnimation();
        for (const auto& caption : popup.RarityTexts) EXPECT_FALSE(caption->gameObject().activeSelf());
        out->Play();
        StepFrames(120);
        EXPECT_TRUE(source.gameObject().activeSelf()) << "back on the board";
        EXPECT_FALSE(flown.gameObject().activeSelf());
        // The other cards leave the way they came and end 10 above their slots, while the source's
        // copy is switched off.
        for (const int slot : c.dropped)
            EXPECT_EQ(popup.Cards()[static_cast<std::size_t>(slot)]->transform().localPosition(), (engine::Vector3{0, 10, 0}));
    }
}

}  // namespace
