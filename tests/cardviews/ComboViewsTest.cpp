/*
 * Exercises four views that show card combos, feeding each one recipes or records and reading back
 * the child objects it switches on, dims or moves. Two of the views get empty card slots as prefab
 * proxies and make their own cards from them, while the thumbnail is handed a ready card and the
 * token gets sprites and a bar. What the player owns and has researched comes partly from the
 * managers' state and partly from arguments, so some expected values rest on the base fixture's
 * data. Work that takes time, such as the pop-in and the token's fill, is driven by stepping
 * frames before the checks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CardListFixture.h"
#include "cardviews/CardView.h"
#include "cardviews/ComboDisplay.h"
#include "cardviews/ComboMasteryToken.h"
#include "cardviews/ComboThumbnail.h"
#include "cardviews/RecipeDisplay.h"
#include "engine/UiButton.h"
#include "records/Combo.h"
#include "records/ServiceComboCardData.h"
#include "state/ComboManager.h"
#include "ui/PrefabProxy.h"

namespace {

using engine::GameObject;

// The card templates are registered once per test, before any body runs, because the proxies name
// CardView::kTemplate and the thumbnail test instantiates cards directly.
class ComboViewsTest : public cardviewstest::CardListFixture {
  protected:
    void SetUp() override {
        CardListFixture::SetUp();
        CardView::RegisterTemplates();
    }
    // Makes a child object that holds only the template's name. The view under test turns it into
    // a real card, so a null card after Init means the proxy was not resolved.
    static engine::Handle<PrefabProxy> Proxy(GameObject& parent, const char* name) {
        auto& proxy = GameObject::Create(name, &parent).AddComponent<PrefabProxy>();
        proxy.Prefab = std::string(CardView::kTemplate);
        return &proxy;
    }
    // Sets just the two ingredient ids and leaves the other fields at their defaults, so a view
    // must find the result and the research state from the pair.
    static Combo Recipe(int a, int b) {
        Combo combo;
        combo.setComboCard1ID(a);
        combo.setComboCard2ID(b);
        return combo;
    }
    // Reads dimming from the alpha of the card's colour: zero is a plain card and any value above
    // it counts as dimmed.
    static bool Dimmed(const CardView* card) { return card->Color().a > 0; }
};

TEST_F(ComboViewsTest, RecipeDisplay_BannersAndDimsByWhatThePlayerOwns) {
    GameObject& root = GameObject::Create("Recipe");
    auto& recipe = root.AddComponent<RecipeDisplay>();
    recipe.CardProxy1 = Proxy(root, "Card1");
    recipe.CardProxy2 = Proxy(root, "Card2");
    recipe.NeedsResearchBanner = GameObject::Create("Banner", &root).handle();
    recipe.ResearchedCheck = GameObject::Create("Check", &root).handle();
    // Init receives only the recipe, so these rows depend on the fixture's player: 301 to 304
    // count as owned and 306 does not. The banner needs both cards owned and the combo not
    // researched; with 306 missing, neither banner nor check shows and just the second card is
    // dimmed.
    const struct {
        const char* name;
        int a, b;
        bool dim1, dim2, banner, check;
    } cases[] = {
        {"researched", 301, 303, false, false, false, true},
        {"both owned, not researched", 302, 304, false, false, true, false},
        {"one missing", 304, 306, false, true, false, false},
    };
    // Lives outside the loop so that later passes can compare against the card made by the first
    // Init. A card made anew on each Init would have a different address.
    CardView* first = nullptr;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recipe.Init(Recipe(c.a, c.b));
        ASSERT_NE(recipe.Card1(), nullptr);
        ASSERT_NE(recipe.Card2(), nullptr);
        if (!first) first = recipe.Card1();
        EXPECT_EQ(recipe.Card1(), first) << "made once, reused";
        EXPECT_EQ(recipe.Card1()->CardID(), c.a);
        EXPECT_EQ(recipe.Card2()->CardID(), c.b);
        // The recipe carries no level, so ingredient cards are shown at level 1.
        EXPECT_EQ(recipe.Card1()->Level(), 1);
        EXPECT_EQ(Dimmed(recipe.Card1()), c.dim1);
        EXPECT_EQ(Dimmed(recipe.Card2()), c.dim2);
        EXPECT_EQ(recipe.NeedsResearchBanner->activeSelf(), c.banner);
        EXPECT_EQ(recipe.ResearchedCheck->activeSelf(), c.check);
    }
}

TEST_F(ComboViewsTest, ComboDisplay_ResultCardByResearchOwnershipAndBanner) {
    GameObject& root = GameObject::Create("Combo");
    auto& display = root.AddComponent<ComboDisplay>();
    display.CardProxy1 = Proxy(root, "Card1");
    display.CardProxy2 = Proxy(root, "Card2");
    display.ResultCardProxy = Proxy(root, "Result");
    display.PanelTransform = root.handle();
    auto& button = root.AddComponent<engine::Button>();
    button.SetSize({6, 3});
    display._button = &button;
    Step();
    using Banner = CardView::Banner;
    // Here ownership and research are passed in rather than looked up. The last two rows differ
    // only in showBanner: with 306 missing, the result card is dimmed when banners are wanted and
    // left plain when they are not. The checkmark likewise appears only with showBanner.
    const struct {
        const char* name;
        int a, b;
        bool own1, own2, researched, showBanner;
        Banner banner;
        bool dimmed;
    } cases[] = {
        {"researched, no banner", 301, 303, true, true, true, false, Banner::none, false},
        {"researched, banner", 301, 303, true, true, true, true, Banner::checkmark, false},
        {"to research", 302, 304, true, true, false, true, Banner::needsResearch, false},
        {"one missing, banner", 304, 306, true, false, false, true, Banner::none, true},
        {"one missing, no banner", 304, 306, true, false, false, false, Banner::none, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The callback captures this pass's counter by reference, so it must not run once the pass
        // is over. The next Init hands over a new callback before the shared button is clicked
        // again, and a count of exactly 1 shows that each click reaches it once.
        int clicks = 0;
        display.Init(
            Recipe(c.a, c.b), c.own1, c.own2, c.researched, [&clicks] { ++clicks; }, c.showBanner);
        CardView* result = display.ResultCard();
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->BannerType(), c.banner);
        EXPECT_EQ(Dimmed(result), c.dimmed);
        EXPECT_EQ(Dimmed(display.Card2()), !c.own2);
        // Only a researched combo is held to the manager's result record; for the other rows just
        // the banner and the dimming are fixed.
        if (c.researched) {
            EXPECT_EQ(result->CardData(), Managers::Combo()->GetComboResultCard(Recipe(c.a, c.b)));
        }
        ASSERT_TRUE(button.Click());
        EXPECT_EQ(clicks, 1);
    }
}

TEST_F(ComboViewsTest, ComboThumbnail_FollowsItsCardAndReinitialisesOnlyOnAChange) {
    GameObject& board = GameObject::Create("Board");
    GameObject& root = GameObject::Create("Thumbnail", &board);
    auto& thumbnail = root.AddComponent<ComboThumbnail>();
    GameObject* cardObject = CardView::instantiateCard(&root);
    ASSERT_NE(cardObject, nullptr);
    thumbnail.thumbnailCard = cardObject->GetComponent<CardView>();
    // Hidden beforehand, so that finding it active later proves SetCard showed it.
    cardObject->SetActive(false);
    Step();
    GameObject& dragged = GameObject::Create("Dragged");
    dragged.transform().SetPosition({2, 1, 5});
    dragged.transform().SetLocalScale({0.8f, 0.8f, 1});
    GameObject* sourceObject = CardView::instantiateCard();
    CardView* source = sourceObject->GetComponent<CardView>();
    // The thumbnail's comboUID is taken from this source card, not from the record, whose CardID
    // is 4300.
    source->CardUID(7);
    auto record = std::make_shared<ServiceComboCardData>();
    record->CardID = 4300;
    record->Level = 1;

    thumbnail.SetCard(record, source, &dragged);
    EXPECT_TRUE(thumbnail.isOpen());
    EXPECT_EQ(thumbnail.comboUID(), 7);
    EXPECT_EQ(thumbnail.shownCount(), 1);
    EXPECT_TRUE(cardObject->activeSelf());
    // The thumbnail sits at the dragged object's x and y but one unit lower in z: (2, 1, 5) gives
    // (2, 1, 4).
    EXPECT_EQ(root.transform().position(), (engine::Vector3{2, 1, 4}));
    EXPECT_FLOAT_EQ(cardObject->transform().localScale().x, 1.25f) << "pops in";
    AdvanceSeconds(0.2);
    EXPECT_FLOAT_EQ(cardObject->transform().localScale().x, 1.0f);

    // Moving the dragged object while passing the same record and source separates two duties: the
    // position must follow to (3, 0, 4), yet the shown count must stay at 1.
    dragged.transform().SetPosition({3, 0, 5});
    thumbnail.SetCard(record, source, &dragged);
    Step();
    EXPECT_EQ(thumbnail.shownCount(), 1) << "the same record and source: nothing shown again";
    EXPECT_EQ(root.transform().position(), (engine::Vector3{3, 0, 4}));

    // The copy differs from the first record in both identity and Level, so the count of 2 shows
    // that a change is noticed but not which of the two is compared.
    auto levelled = std::make_shared<ServiceComboCardData>(*record);
    levelled->Level = 2;
    thumbnail.SetCard(levelled, source, &dragged);
    EXPECT_EQ(thumbnail.shownCount(), 2);

    // A null record closes the thumbnail even though a source and a dragged object are still
    // given.
    thumbnail.SetCard(nullptr, source, &dragged);
    EXPECT_FALSE(thumbnail.isOpen());
    EXPECT_EQ(thumbnail.comboUID(), 0);
    EXPECT_FALSE(cardObject->activeSelf());
    EXPECT_EQ(root.transform().parent(), nullptr) << "detached from the board";
}

TEST_F(ComboViewsTest, ComboMasteryToken_TraitSlotsAndTheTokenBar) {
    GameObject& root = GameObject::Create("Token");
    auto& token = root.AddComponent<ComboMasteryToken>();
    token.Picture = &GameObject::Create("Picture", &root).AddComponent<engine::SpriteView>();
    for (int i = 0; i < 2; ++i) {
        token._traits.push_back(
            &GameObject::Create("Trait" + std::to_string(i), &root).AddComponent<engine::SpriteView>());
        token._traitsIcon.push_back(
            &GameObject::Create("Icon" + std::to_string(i), &root).AddComponent<engine::SpriteView>());
    }
    auto& bar = GameObject::Create("Bar", &root).AddComponent<UIProgressBar>();
    token._masteryTokensProgress = &bar;
    // All slots start hidden, so an active slot after the fill was switched on by initialize.
    for (const auto& trait : token._traits) trait->gameObject().SetActive(false);
    // 303 has two traits, 301 one.
    engine::Task<void> fill = token.initialize(Managers::Card()->GetCardByID(303));
    // The fill is asynchronous and finishes only while frames are stepped; the limit keeps a stuck
    // task from hanging the test.
    ASSERT_TRUE(StepUntil([&] { return fill.IsDone(); }, 300));
    EXPECT_TRUE(token._traits[0]->gameObject().activeSelf());
    EXPECT_TRUE(token._traits[1]->gameObject().activeSelf());
    // Reusing the token for a card with fewer traits checks that slot 1, switched on for 303, is
    // switched off again.
    fill = token.initialize(Managers::Card()->GetCardByID(301));
    ASSERT_TRUE(StepUntil([&] { return fill.IsDone(); }, 300));
    // IsDone is also true for a faulted or cancelled task, so success is checked separately and
    // the error text is printed on failure.
    EXPECT_TRUE(fill.IsCompleted()) << (fill.IsFaulted() ? fill.ErrorText() : "cancelled");
    EXPECT_TRUE(token._traits[0]->gameObject().activeSelf());
    EXPECT_FALSE(token._traits[1]->gameObject().activeSelf()) << "more slots than traits";
    EXPECT_EQ(token.model(), Managers::Card()->GetCardByID(301));
    // The bar: the tokens held against the next mastery level's cost.
    const int tokens = Managers::Items()->GetMasteryTokens(301);
    const auto mastered = Managers::Combo()->GetComboMasteryCard(301);
    // A card without a mastery record counts as level 0, so its bar is measured against the cost
    // of level 1; a record at level 2 would be measured against level 3.
    const int cost = Managers::Combo()->GetMasteryCost((mastered ? mastered->MasteryLevel : 0) + 1);
    EXPECT_FLOAT_EQ(bar.Value(), static_cast<float>(tokens));
    EXPECT_FLOAT_EQ(bar.MaxValue(), static_cast<float>(cost));
    EXPECT_EQ(bar.progressCompleteText, std::to_string(tokens) + "/" + std::to_string(cost));
}

}  // namespace
