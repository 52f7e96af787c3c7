// The card details popup's combos tab against the loopback fixture server: the load, the default
// order, filter and sort, the ring of three rows; and the combo recipe popup.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CardInfoPopupFixture.h"
#include "cardviews/CardFilterPopup.h"
#include "cardviews/ComboDisplay.h"
#include "cardviews/ComboRecipePopup.h"
#include "engine/Templates.h"
#include "state/ComboManager.h"

namespace {

using cardviewstest::CardSpec;
using cardviewstest::MakeCard;
using engine::GameObject;

// Opening a card and loading its combos both take several frames, so the helpers step the engine
// until a state is reached. Rows and lists are read after that.
class CardInfoCombosTest : public cardviewstest::CardInfoPopupFixture {
  protected:
    // Opened on the combos tab and shown; the load has run to its end.
    void OpenCombos(const CardSpec& spec) {
        // A test may open a second card on the same popup. The first one has to be fully hidden
        // before Init is called again.
        if (popup_->State != Popup::TState::Hidden) {
            popup_->Hide();
            ASSERT_TRUE(StepUntil([this] { return popup_->State == Popup::TState::Hidden; }));
        }
        // Index 1 is the combos tab. It is set before Init and ShowPopup so that the popup opens
        // there and starts the load.
        popup_->DefaultSelectedTabIndex = 1;
        popup_->Init(MakeCard(spec), nullptr, std::nullopt, std::nullopt, false);
        ShowPopup();
        // An ASSERT in a helper leaves only the helper, so after a timeout the calling test goes
        // on and fails at its own checks.
        ASSERT_TRUE(StepUntil([this] { return popup_->CombosLoaded(); }));
    }
    // Reduces each combo to its result id, so two recipes for the same result appear as a repeated
    // number.
    static std::vector<int> Results(const std::vector<CardInfoPopup::ComboPtr>& combos) {
        std::vector<int> ids;
        for (const auto& combo : combos) ids.push_back(combo->resultCardID);
        return ids;
    }
    // The shown rows' list indexes, top first.
    std::vector<std::string> RowNames() const {
        // The names follow the slots of ComboElements, which stay put while the rows move. After
        // one step down, slot 0 holds the bottom row. An empty slot and a hidden row both give a
        // dash.
        std::vector<std::string> names;
        for (const auto& row : popup_->ComboElements())
            names.push_back(row && row->activeSelf() ? row->name() : "-");
        return names;
    }
    // Turns a row index into a scroll offset and then calls the scroll handler directly, so the
    // ring is up to date when the helper returns.
    void ScrollToRow(float row) {
        popup_->CombosScroller->ScrollTo(row * popup_->ComboElementHeight(), false);
        popup_->OnComboScroll(0);
    }
};

TEST_F(CardInfoCombosTest, DefaultOrder_ByResearchOwnershipTraitsAndRarity_ShownCardFirst) {
    // The book's records as they stand, to compare after the tab has flipped and flagged its own.
    std::vector<std::string> before;
    // Writes each record as text with R for researched and 1 and 2 for the owned cards, so one
    // vector comparison covers the ids and all three flags.
    for (const auto& combo : Combos().Combos())
        before.push_back(combo->ToString() + (combo->researched ? "R" : "") + (combo->card1Owned ? "1" : "") +
                         (combo->card2Owned ? "2" : ""));

    OpenCombos({.unit = 1, .cardID = 301});
    // Trait group first (partners 303 "brave", 302 "sly"), then the plain group by result rarity (5302 from
    // two rarity-3 cards before 5301 with 306 of rarity 1). The load's filter rebuilds the order on the
    // flipped copies, so 306 is 5301's partner. A recipe naming an unknown card (5305) is left out.
    EXPECT_EQ(Results(popup_->AllCombos()), (std::vector<int>{4300, 4302, 5302, 5301}));
    // Researched, then both cards owned, then the rest.
    EXPECT_EQ(Results(popup_->SortedCombos()), (std::vector<int>{4300, 4302, 5302, 5301}));
    for (const auto& combo : popup_->AllCombos()) {
        SCOPED_TRACE(combo->ToString());
        EXPECT_EQ(combo->comboCard1ID(), 301) << "the shown card comes first";
    }
    // Index 3 is 5301 in the order checked above. When 301 is moved to the front, the ownership
    // flags have to change places with the ids, so card2Owned must describe 306.
    const auto& flipped = *popup_->AllCombos()[3];
    EXPECT_EQ(flipped.comboCard2ID(), 306);
    EXPECT_FALSE(flipped.card2Owned) << "306 is not owned";
    EXPECT_TRUE(popup_->AllCombos()[0]->researched);
    // One of the four recipes, 4300, is researched.
    EXPECT_EQ(TextOf(popup_->CombosText), "Total Combos: 1/4");

    std::vector<std::string> after;
    for (const auto& combo : Combos().Combos())
        after.push_back(combo->ToString() + (combo->researched ? "R" : "") + (combo->card1Owned ? "1" : "") +
                        (combo->card2Owned ? "2" : ""));
    EXPECT_EQ(after, before) << "the recipe book's records are not written";

    // A leader's partner is the other card, whichever place it holds.
    OpenCombos({.cardID = 1010});
    EXPECT_EQ(Results(popup_->AllCombos()), (std::vector<int>{5303, 5304}));
}

TEST_F(CardInfoCombosTest, ComboCard_ListsItsRecipesAndPowerCard_ShowsTheFinalFormText) {
    OpenCombos({.cardID = 5300});
    // Two different recipes lead to 5300, so the same result is listed twice.
    EXPECT_EQ(Results(popup_->AllCombos()), (std::vector<int>{5300, 5300}));
    ASSERT_EQ(popup_->ComboElements().size(), 2u) << "one row object per combo up to three";
    // The rows of a combo card carry a RecipeDisplay, while those of an ingredient such as 301
    // carry a ComboDisplay.
    EXPECT_NE(popup_->ComboElements()[0]->GetComponent<RecipeDisplay>(), nullptr);

    popup_->Hide();
    ASSERT_TRUE(StepUntil([this] { return popup_->State == Popup::TState::Hidden; }));
    popup_->Init(MakeCard({.unit = 4, .cardID = 304}), nullptr, std::nullopt, std::nullopt, false);
    ShowPopup();
    EXPECT_FALSE(Shown(popup_->CombosTabButton));
    // The tab's button is hidden for this card, so the tab is opened by a direct call. It shows
    // the message in place of the count and creates no rows.
    popup_->ShowCombosTab();
    EXPECT_TRUE(Shown(popup_->FinalFormMessageText));
    EXPECT_FALSE(Shown(popup_->CombosText));
    EXPECT_TRUE(popup_->ComboElements().empty());
}

TEST_F(CardInfoCombosTest, FilterAndSort_EachOrderAndReversal_NoMatchAndCleared) {
    OpenCombos({.unit = 1, .cardID = 301});
    const std::vector<int> defaults = Results(popup_->SortedCombos());
    // Clash also acts as a filter and leaves nothing when no combo qualifies, whereas Foiled keeps
    // all four. The reversed alphabetical order is the exact mirror of the plain one.
    const struct {
        const char* name;
        TSortOrder order;
        bool reverse;
        std::vector<int> results;
    } cases[] = {
        {"alpha", TSortOrder::Alpha, false, {4302, 4300, 5302, 5301}},
        {"new", TSortOrder::New, false, {5301, 5302, 4300, 4302}},
        {"alpha reversed", TSortOrder::Alpha, true, {5301, 5302, 4300, 4302}},
        {"foiled keeps the default order", TSortOrder::Foiled, false, {4300, 4302, 5302, 5301}},
        {"clash: none are clash cards", TSortOrder::Clash, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CardFilter filter;
        filter.SortOrder = c.order;
        filter.ReverseOrder = c.reverse;
        // The foiled case runs after the reversed one and still gets the default order, so each
        // call starts from the defaults and not from the previous result.
        popup_->ApplyFilter(filter);
        EXPECT_EQ(Results(popup_->SortedCombos()), c.results);
    }
    // By the level-1 previews of the two cards, strongest first.
    const struct {
        TSortOrder order;
        // The lambdas capture nothing and so convert to this plain function pointer.
        int (*stat)(const Quobbly::Data::CardLevelStats&);
    } stats[] = {{TSortOrder::Attack, [](const Quobbly::Data::CardLevelStats& s) { return s.Attack; }},
                 {TSortOrder::Defense, [](const Quobbly::Data::CardLevelStats& s) { return s.Health(); }}};
    for (const auto& s : stats) {
        SCOPED_TRACE(static_cast<int>(s.order));
        CardFilter filter;
        filter.SortOrder = s.order;
        popup_->ApplyFilter(filter);
        std::vector<int> values;
        for (const auto& combo : popup_->SortedCombos())
            values.push_back(s.stat(Combos().CalculatePreviewComboStats(*combo, 1, 1)->getLevel(1)));
        // Ends the test if the count is off, since front and back below need a filled vector.
        ASSERT_EQ(values.size(), 4u);
        // Ascending when read backwards means strongest first; equal neighbours are allowed.
        EXPECT_TRUE(std::is_sorted(values.rbegin(), values.rend())) << ::testing::PrintToString(values);
        // Four equal values would pass the order check without showing that anything was sorted.
        EXPECT_NE(values.front(), values.back());
    }
    CardFilter none;
    none.Rarities = {5};
    popup_->ApplyFilter(none);
    EXPECT_TRUE(popup_->SortedCombos().empty());
    // The three slots remain, but none of them shows a row.
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"-", "-", "-"}));
    popup_->ApplyFilter(CardFilter());
    EXPECT_EQ(Results(popup_->SortedCombos()), defaults);

    // The filter popup: offered for combos, kept while hidden, gone with the details popup.
    popup_->ShowFilter();
    CardFilterPopup* filters = popup_->FilterPopup();
    ASSERT_NE(filters, nullptr);
    EXPECT_EQ(filters->ViewType(), FilterViewType::Combos);
    EXPECT_TRUE(filters->DontDestroyOnHide);
    // The handle becomes null once its object is destroyed. The raw pointer filters does not and
    // must not be used after the Destroy below.
    const engine::Handle<CardFilterPopup> kept = filters;
    engine::Destroy(&popup_->gameObject());
    Step();
    EXPECT_FALSE(kept);
}

TEST_F(CardInfoCombosTest, Ring_MovesOneRowPerStep_RefreshesAllOnAJump) {
    OpenCombos({.unit = 1, .cardID = 301});
    ASSERT_EQ(popup_->ComboElements().size(), 3u);
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Card 0", "Card 1", "Card 2"}));
    // Kept to follow this one object through the ring, whatever name it is given next.
    GameObject* top = popup_->ComboElements()[0].get();

    ScrollToRow(1);
    EXPECT_EQ(popup_->FirstComboIndex(), 1);
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Card 3", "Card 1", "Card 2"})) << "the top row went to the end";
    // The top row now sits in slot 1 and the bottom one in slot 0, so the two indexes wrap around
    // within the three slots.
    EXPECT_EQ(popup_->FirstElementIndex(), 1);
    EXPECT_EQ(popup_->LastElementIndex(), 0);
    // Rows are laid out downwards with negative y, so list index 3 lies three heights below the
    // start.
    EXPECT_EQ(top->transform().localPosition().y, -3 * popup_->ComboElementHeight());

    ScrollToRow(0);
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Card 0", "Card 1", "Card 2"}));
    EXPECT_EQ(popup_->FirstElementIndex(), 0);
    EXPECT_EQ(popup_->LastElementIndex(), 2);

    // Content four rows long, seen two at a time: at most 2 rows down; a jump of two refreshes all.
    ScrollToRow(2);
    // After a jump the slots are filled again from slot 0 with rows 2 and 3. There is no row 4 in
    // a list of four, so the last slot is hidden.
    EXPECT_EQ(popup_->FirstComboIndex(), 2);
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Card 2", "Card 3", "-"}));
    EXPECT_EQ(popup_->FirstElementIndex(), 0);
    EXPECT_EQ(popup_->LastElementIndex(), 2);
}

TEST_F(CardInfoCombosTest, Load_SendsTheFetchOnlyWithTheSwitch_AndACancelledLoadEndsQuietly) {
    OpenCombos({.unit = 1, .cardID = 301});
    EXPECT_TRUE(server_->RequestsFor("getCombosForCard").empty());

    // Dispatched before the next card is opened, because the load decides by this switch whether
    // to send the request.
    Dispatch(R"({"config_data": {"fetch_extended_combo_data_enabled": 1}})");
    OpenCombos({.unit = 2, .cardID = 302});
    const auto requests = server_->RequestsFor("getCombosForCard");
    // Asserted because the next line reads the first request.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].FormValue("combo_card_id"), std::optional<std::string>("302"));
    EXPECT_EQ(Results(popup_->AllCombos()), (std::vector<int>{5303, 4302, 4301, 5300}));

    // Disabled while waiting for the reply: the load stops where it is.
    popup_->Hide();
    ASSERT_TRUE(StepUntil([this] { return popup_->State == Popup::TState::Hidden; }));
    popup_->DefaultSelectedTabIndex = 1;
    popup_->Init(MakeCard({.unit = 1, .cardID = 301}), nullptr, std::nullopt, std::nullopt, false);
    ShowPopup();
    // No frame is stepped by the test between ShowPopup and this call, so the load is still
    // waiting.
    popup_->gameObject().SetActive(false);
    // Gives a load that was still running time to finish, so an unset CombosLoaded afterwards
    // means that it stopped.
    StepFrames(30);
    EXPECT_FALSE(popup_->CombosLoaded());
    EXPECT_TRUE(popup_->ComboElements().empty());
}

TEST_F(CardInfoCombosTest, TappingARow_OpensTheRecipePopupInPreview) {
    OpenCombos({.unit = 1, .cardID = 301});
    // Slot 2 holds the third combo of the default order, 5302, which is made from 301 and 305.
    engine::Button* button = popup_->ComboElements()[2]->GetComponent<ComboDisplay>()->_button.get();
    ASSERT_NE(button, nullptr);
    button->onClick.Invoke({});
    ComboRecipePopup* recipe = popup_->ComboRecipePopup();
    ASSERT_NE(recipe, nullptr);
    EXPECT_TRUE(recipe->DontDestroyOnHide);
    EXPECT_EQ(recipe->Card1()->CardID(), 301);
    EXPECT_EQ(recipe->Card2()->CardID(), 305);
    EXPECT_EQ(recipe->Message->text(), "Combo Available with This Card!");
}

class ComboRecipePopupTest : public cardviewstest::CardInfoPopupFixture {};

TEST_F(ComboRecipePopupTest, MessageBannerAndResultByRecipeState) {
    ComboRecipePopup::RegisterTemplate();
    auto* popup = engine::Templates::Instantiate(ComboRecipePopup::kTemplate)->GetComponent<ComboRecipePopup>();
    // The flags are passed to Init and not looked up. Preview outranks the rest: its row is
    // researched with nothing owned, yet it shows the preview message, no banner and an enabled
    // result. Without preview, a missing ingredient disables the result, and an unresearched pair
    // that is fully owned gets the needsResearch banner.
    const struct {
        const char* name;
        int a, b;
        bool owned1, owned2, researched, preview;
        const char* message;
        CardView::Banner banner;
        bool resultEnabled;
    } cases[] = {
        {"preview of a researched recipe, nothing owned", 301, 303, false, false, true, true,
         "Combo Available with This Card!", CardView::Banner::none, true},
        {"researched", 301, 303, true, true, true, false, "Combo Researched!", CardView::Banner::checkmark, true},
        {"an ingredient not owned", 304, 306, true, false, false, false, "Recipe Cards Not Owned",
         CardView::Banner::none, false},
        {"ready to research", 302, 304, true, true, false, false, "Combo Ready to Research!",
         CardView::Banner::needsResearch, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Combo combo;
        combo.setComboCard1ID(c.a);
        combo.setComboCard2ID(c.b);
        // The pair has to exist in the recipe book, as the lookup is dereferenced at once.
        combo.resultCardID = Combos().GetComboResult(c.a, c.b)->resultCardID;
        // One popup serves all rows, so each Init has to replace the message, banner and colours
        // that the row before left behind.
        popup->Init(combo, c.owned1, c.owned2, c.researched, c.preview);
        EXPECT_EQ(popup->Message->text(), c.message);
        EXPECT_EQ(popup->Card3()->BannerType(), c.banner);
        // An alpha of 0 means that no grey is laid over the card, so it is compared with the flag
        // for enabled.
        EXPECT_EQ(popup->Card3()->Color().a == 0, c.resultEnabled);
        EXPECT_EQ(popup->Card1()->Color().a == 0, c.owned1) << "unowned ingredients are greyed";
        EXPECT_EQ(popup->Card2()->Color().a == 0, c.owned2);
        EXPECT_EQ(popup->Card1()->Level(), 1);
    }
}

}  // namespace
