// The card detail popup's battle settings and combo message, and the rarity and leader popups of the
// battle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CardViewFixture.h"
#include "cardviews/CardInfoPopup.h"
#include "cardviews/CardRarityInfoPopup.h"
#include "cardviews/LeaderInfoPopup.h"
#include "engine/Physics.h"
#include "engine/Templates.h"
#include "state/CardManager.h"

namespace {

using engine::GameObject;

class BattlePopupsTest : public cardviewstest::CardViewFixture {
  protected:
    template <class P>
    P& Load() {
        P::RegisterTemplate();
        GameObject* root = engine::Templates::Instantiate(P::kTemplate, nullptr);
        EXPECT_NE(root, nullptr);
        return *root->GetComponent<P>();
    }
};

TEST_F(BattlePopupsTest, CardInfoPopup_ShowsTheBattleStatusesWithoutLevelAndTheComboMessageOncePoppedIn) {
    auto& popup = Load<CardInfoPopup>();
    CardView& source = CardOf({.unit = 1, .cardID = 301, .level = 2});
    source.SetCombatStatus("health", 3, "");

    popup.Init(source.CardData(), &source, std::nullopt, std::nullopt, false);
    EXPECT_EQ(popup.Card()->GetCombatStatus("health", ""), 3) << "the source's battle statuses, level shown or not";
    EXPECT_TRUE(popup.Card()->LevelText->gameObject().activeSelf());
    EXPECT_TRUE(popup.DetailsContainer->activeSelf());
    popup.OnAfterShow();
    EXPECT_FALSE(popup.ComboMessageContainer->activeSelf()) << "no message, no container";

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

    popup.SetCardSkillHighlightableForTutorial(0);
    GameObject* icon = popup.Card()->GetSkillIcon(0);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->name(), "TutorialSkillIcon");
    EXPECT_EQ(icon->tag(), CardInfoPopup::kTutorialHighlightTag);
    ASSERT_NE(icon->GetComponent<engine::BoxCollider>(), nullptr);
    EXPECT_TRUE(icon->GetComponent<engine::BoxCollider>()->enabled());
    popup.SetCardSkillHighlightableForTutorial(9);
}

TEST_F(BattlePopupsTest, CardRarityInfoPopup_TheSourceCardStandsInForItsRarity) {
    auto& popup = Load<CardRarityInfoPopup>();
    const CardManager& catalogue = *Managers::Card();
    const std::vector<CardView::CardPtr> examples = {catalogue.GetCardByID(306), catalogue.GetCardByID(302),
                                                     catalogue.GetCardByID(301), catalogue.GetCardByID(304)};
    CardView& source = CardOf({.unit = 3, .cardID = 303});
    ASSERT_EQ(source.CardRarity(), 2);
    popup.Init(examples, &source);
    std::vector<int> shown;
    for (const auto& card : popup.Cards()) shown.push_back(card->CardID());
    EXPECT_EQ(shown, (std::vector<int>{306, 303, 301, 304}));
    EXPECT_EQ(popup.Cards()[1]->CardData(), source.CardData());

    popup.Init({examples[0], examples[1]}, nullptr);
    ASSERT_EQ(popup.Cards().size(), 4u);
    EXPECT_EQ(popup.Cards()[1]->CardID(), 302);
    EXPECT_FALSE(popup.Cards()[2]->gameObject().activeSelf());
}

TEST_F(BattlePopupsTest, LeaderInfoPopup_ShowsWhatItIsSetToAndTheSourceIslandOnClose) {
    for (const bool showIsland : {true, false}) {
        SCOPED_TRACE(showIsland ? "island shown on close" : "island left hidden");
        auto& popup = Load<LeaderInfoPopup>();
        GameObject& island = GameObject::Create("Island");
        island.SetActive(false);
        popup.ShowLevel = false;
        popup.ShowDefenseCard = true;
        popup.ShowSourceIslandOnClose = showIsland;
        popup.Init(cardviewstest::MakeCard({.unit = 5, .cardID = 301, .level = 2}), &island);
        EXPECT_EQ(popup.NameText->text(), "Ada");
        EXPECT_EQ(popup.LevelText->text(), "2");
        popup.OnShow();
        EXPECT_FALSE(popup.LevelText->gameObject().activeSelf());
        EXPECT_TRUE(popup.DefenseCard->activeSelf());
        popup.OnHide();
        EXPECT_EQ(island.activeSelf(), showIsland);
    }
}

}  // namespace
