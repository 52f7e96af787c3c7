// The choice bundle's popup: no option chosen and only the disabled buy button at opening, the
// highlight following the chosen option, an option without an id keeping the buy disabled, the
// guaranteed card from a card content or a card drop beside the half-height list, the title
// frame's minimum, and one option handler per view however often the content is refreshed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StoreVisualsFixture.h"
#include "cardviews/CardView.h"
#include "engine/Templates.h"
#include "store/BundleChoicePopup.h"
#include "store/BundleContentScroller.h"
#include "ui/ShopCostDisplay.h"

namespace {

using storevisualstest::StoreVisualsFixture;

// Option 11 gives card 301, option 12 a drop of card 302, option 13 (id -1) gems only.
constexpr const char* kBundle = R"({"id": 860, "name": "Pick", "desc": "Pick one", "hc_cost": 300,
  "choice": [
    {"id": 8601, "name": "Ada Pack", "choice_id": 11, "hc_cost": 300,
     "contents": [{"type": "specific_card", "id": 301, "level": 2, "quantity": 1}, {"type": "gems", "quantity": 5}]},
    {"id": 8602, "name": "Bo Pack", "choice_id": 12, "hc_cost": 300, "cards": {"card": [{"id": 302, "level": 3}]}},
    {"id": 8603, "name": "Gem Pack", "hc_cost": 300, "contents": [{"type": "gems", "quantity": 50}]}
  ]})";

class BundleChoicePopupTest : public StoreVisualsFixture {
  protected:
    // Open instantiates the popup by template name, so both registrations have to be done before a
    // test body runs, and after the base fixture has set itself up.
    void SetUp() override {
        StoreVisualsFixture::SetUp();
        ShopCostDisplay::RegisterTemplates();
        BundleChoicePopup::RegisterTemplate();
    }
    // Builds a fresh popup on each call, so two calls in one test give two separate popups. The
    // empty second argument to Init means the tests get their results from the popup's own state,
    // not from a callback.
    static BundleChoicePopup& Open(const std::string& json = kBundle) {
        engine::GameObject* object = engine::Templates::Instantiate(BundleChoicePopup::kTemplate);
        // EXPECT rather than ASSERT, because gtest's fatal assertions need a function that returns
        // void.
        EXPECT_NE(object, nullptr);
        object->SetActive(true);
        auto& popup = *object->GetComponent<BundleChoicePopup>();
        popup.Init(Item(json), {});
        return popup;
    }
    // Keeps the order of Views(), so index i is the i-th option of the JSON. Comparing the whole
    // vector catches an old highlight left on as well as a new one missing.
    static std::vector<bool> Highlights(const BundleChoicePopup& popup) {
        std::vector<bool> selected;
        for (const auto& view : popup.Views()) selected.push_back(view->Selected());
        return selected;
    }
    // The option is an index into Views(), not a choice id, and it is not range checked: assert
    // the number of views before tapping.
    static void Tap(const BundleChoicePopup& popup, std::size_t option) { popup.Views()[option]->OnButtonClick(); }
};

TEST_F(BundleChoicePopupTest, Choosing_MovesTheHighlight_AnOptionWithoutAnIdKeepsTheBuyDisabled) {
    BundleChoicePopup& popup = Open();
    ASSERT_EQ(popup.Views().size(), 3u);
    EXPECT_EQ(popup._titleLabel->text(), "Pick");
    EXPECT_EQ(popup._description->text(), "Pick one");
    EXPECT_EQ(Highlights(popup), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(Shown(popup._buyButton));
    EXPECT_TRUE(Shown(popup._disabledBuyButton));
    // -1 stands for no choice; the third option, which has no choice_id in the JSON, reports the
    // same value once tapped.
    EXPECT_EQ(popup.ChoiceID(), -1);

    // The third step is the telling one: index 2 gets the highlight while the choice is -1, so the
    // buy button follows the id and not the highlight. The last step shows that buying comes back
    // afterwards, and leaves index 1 chosen for the checks below the loop.
    struct Step {
        std::size_t tapped;
        int choice;
        std::vector<bool> highlights;
        bool buy;
    } steps[] = {
        {0, 11, {true, false, false}, true},
        {1, 12, {false, true, false}, true},
        {2, -1, {false, false, true}, false},
        {1, 12, {false, true, false}, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.tapped);
        Tap(popup, step.tapped);
        EXPECT_EQ(popup.ChoiceID(), step.choice);
        EXPECT_EQ(Highlights(popup), step.highlights);
        EXPECT_EQ(Shown(popup._buyButton), step.buy);
        // Exactly one of the two buttons shows after a tap, so both have to be switched together.
        EXPECT_EQ(Shown(popup._disabledBuyButton), !step.buy);
    }
    const BundleChoiceView& chosen = *popup.Views()[1];
    EXPECT_EQ(chosen._panels[0]->spriteName(), chosen._selectedPanelSprite);
    // View 0 is compared with the sprite name held by view 1, which relies on both views having
    // the same unselected sprite.
    EXPECT_EQ(popup.Views()[0]->_panels[0]->spriteName(), chosen._unselectedPanelSprite);
    // Options 0 and 1 both have a guaranteed card and so use the half-height list; of these two,
    // the chosen one alone can be inspected.
    EXPECT_TRUE(chosen._halfContentScroller->Inspectable());
    EXPECT_FALSE(popup.Views()[0]->_halfContentScroller->Inspectable());

    // A new opening starts without a choice.
    popup.Init(Item(kBundle), {});
    // The same popup object is used again, so Init itself has to clear choice 12 left by the last
    // step.
    EXPECT_EQ(popup.ChoiceID(), -1);
    EXPECT_EQ(Highlights(popup), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(Shown(popup._disabledBuyButton));
}

TEST_F(BundleChoicePopupTest, Views_GuaranteedCardFromACardContentOrDrop_ElseTheFullList) {
    BundleChoicePopup& popup = Open();
    // The cases run parallel to the options: 301 at level 2 comes from a specific_card content,
    // 302 at level 3 from a card drop, and the gems-only option expects no card.
    struct Case {
        int card;  // 0: none
        int level;
    } cases[] = {{301, 2}, {302, 3}, {0, 0}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const BundleChoiceView& view = *popup.Views()[i];
        EXPECT_EQ(view._tierTitleLabel->text(), view.Option()->Name);
        EXPECT_EQ(Shown(view._guaranteedCardView), cases[i].card > 0);
        // The two lists exclude each other: the half-height one goes with a guaranteed card, the
        // full one replaces it when there is none.
        EXPECT_EQ(Shown(view._halfContentScroller), cases[i].card > 0);
        EXPECT_EQ(Shown(view._fullContentScroller), cases[i].card == 0);
        if (cases[i].card > 0) {
            EXPECT_EQ(view._guaranteedCardView->CardID(), cases[i].card);
            EXPECT_EQ(view._guaranteedCardView->Level(), cases[i].level);
        }
        // The gem option shows its price too, although it cannot be bought for want of an id.
        EXPECT_EQ(view._cost->CostText->text(), "300");
    }
}

TEST_F(BundleChoicePopupTest, ShortTitle_FrameOf350_RefreshedTwice_OneHandlerPerView) {
    BundleChoicePopup& popup = Open();
    // "Pick" needs less room than the minimum, so the frame stays at exactly 350.
    EXPECT_FLOAT_EQ(popup._titleContainer->dimensions().x, 350.0f);
    popup.RefreshContent();
    popup.RefreshContent();
    ASSERT_EQ(popup.Views().size(), 3u);
    // Adding a handler on each refresh without removing the earlier one would push the count above
    // 1, and one tap would then be handled several times.
    for (const auto& view : popup.Views()) EXPECT_EQ(view->OnClick.listenerCount(), 1u);
    // Proves that the one remaining handler still reaches the popup after the refreshes.
    Tap(popup, 0);
    EXPECT_EQ(popup.ChoiceID(), 11);

    // A long title widens its frame past the minimum.
    BundleChoicePopup& wide = Open(R"({"id": 861, "name": "An Extremely Long Bundle Title For Choosing", "choice": []})");
    EXPECT_GT(wide._titleContainer->dimensions().x, 350.0f);
    // An empty choice array is accepted: the popup opens with its title and no views, and leaves a
    // log line.
    EXPECT_TRUE(wide.Views().empty());
    EXPECT_TRUE(log.Contains("The choice bundle has no options"));
}

}  // namespace
