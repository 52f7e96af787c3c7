// The pool list of an offer: twelve recycled card views over two rows and the window they show as
// the list scrolls, the content length, the maxed toggle, the two-tab form with its item tiles,
// and entries the catalogue does not know.
#include <gtest/gtest.h>

#include "engine/UiSpriteView.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "CardViewFixture.h"
#include "cardviews/CardListPopup.h"
#include "cardviews/StepBoxItemView.h"
#include "engine/Templates.h"
#include "engine/UiScrollArea.h"

namespace {

using cardviewstest::CardViewFixture;
using engine::GameObject;

// The popup tests here take the same path: Open makes a popup from its template, Init hands it the
// entries, and Shown plays the end of the manager's show; only then are views, tabs and lengths
// checked. Open depends on the template that SetUp registers, and the ids used by the tests depend
// on the catalogue and items that SetUp dispatches.
class CardListPopupTest : public CardViewFixture {
  protected:
    void SetUp() override {
        CardViewFixture::SetUp();
        CardListPopup::RegisterTemplate();
        // Thirty more cards, 5001 to 5030, and two items: a mastery shard of 301 and a plain one.
        nlohmann::json catalogue = nlohmann::json::parse(cardviewstest::kCatalogue);
        // The cards share one shape, so a view's card ID alone tells which entry it holds. Thirty
        // of them fill 15 columns of two, well past the twelve views, which leaves room to scroll.
        for (int id = 5001; id <= 5030; ++id)
            catalogue["card_data"][std::to_string(id)] = {
                {"id", id},    {"name", "Card " + std::to_string(id)},      {"rarity", 3}, {"health", 1},
                {"attack", 1}, {"upgrade", {{{"level", 2}, {"health", 2}}}}};
        // The whole catalogue goes out again with the additions merged in, so cards such as 301
        // and 304 stay known beside the new ones.
        Dispatch(catalogue.dump());
        Dispatch(
            R"({"item_data": [{"id": 2000301, "name": "Ada Shard", "mastery": 1, "number": 3, "desc": "Shards"},
                                   {"id": 7100, "name": "Gem Sack", "icon": "gem_sack", "number": 2, "desc": "Gems"}]})");
    }

    // The check is an EXPECT because gtest's ASSERT macros work only in functions returning void.
    // Each call makes a further popup, so a test may hold several at once.
    CardListPopup& Open() {
        GameObject* object = engine::Templates::Instantiate(CardListPopup::kTemplate);
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<CardListPopup>();
    }
    // As the popup manager's show ends.
    static void Shown(CardListPopup& popup) {
        popup.gameObject().SetActive(true);
        popup.OnAfterShow();
    }
    // Callers give the x the content should end up at, so a move to the right in the list is
    // negative; the scroller takes the same distance as a positive offset. ScrollTo(popup, -4.2f)
    // passes 4.2 on.
    static void ScrollTo(CardListPopup& popup, float x) { popup.CardScroller->ScrollTo(-x); }
    // Consecutive ids from first, all at level 1 and all with the same foil flag; a mixed list is
    // made by appending to the result.
    static std::vector<CardId> Entries(int first, int count, bool foil = false) {
        std::vector<CardId> entries;
        for (int i = 0; i < count; ++i) entries.emplace_back(first + i, 1, 0, foil);
        return entries;
    }
    // Local positions don't include the content's own shift, so a view that keeps its entry
    // reports the same place before and after a scroll.
    static engine::Vector3 At(const CardView& view) { return view.transform().localPosition(); }
};

// Entry n sits in column n / 2 and row n % 2, columns 2.1 apart with the first at 1.2. Entry 5 is
// thus at x = 2 * 2.1 + 1.2 = 5.4 in the lower row.
TEST_F(CardListPopupTest, Window_ThirtyCards_ShowsTwelveAndMovesTheLeftColumnOnScroll) {
    CardListPopup& popup = Open();
    popup.Init(Entries(5001, 30));
    Shown(popup);
    // An ASSERT, since the loop below indexes twelve views.
    ASSERT_EQ(popup.CardViews().size(), 12u);
    EXPECT_FLOAT_EQ(popup.CardScroller->contentLength(), 15 * 2.1f + 0.3f);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        const CardView& view = *popup.CardViews()[i];
        EXPECT_TRUE(view.gameObject().activeSelf());
        EXPECT_EQ(view.CardID(), 5001 + i);
        EXPECT_FLOAT_EQ(At(view).x, (i / 2) * 2.1f + 1.2f);
        EXPECT_FLOAT_EQ(At(view).y, i % 2 == 0 ? 1.5f : -1.5f);
        EXPECT_FLOAT_EQ(view.transform().localScale().x, 0.5f);
    }

    ScrollTo(popup, -4.2f);
    EXPECT_FLOAT_EQ(popup.CardScroller->content()->transform().localPosition().x, -4.2f);
    // A view is reused for the entry twelve further on: views 0 and 1 go from entries 0 and 1 to
    // 12 and 13, while views 2 to 11 keep theirs. The window then covers entries 2 to 13, although
    // the scroll spans two columns.
    struct Case {
        int view, entry;
    } cases[] = {{0, 12}, {1, 13}, {2, 2}, {3, 3}, {11, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        const CardView& view = *popup.CardViews()[c.view];
        EXPECT_EQ(view.CardID(), 5001 + c.entry);
        EXPECT_FLOAT_EQ(At(view).x, (c.entry / 2) * 2.1f + 1.2f);
        EXPECT_FLOAT_EQ(At(view).y, c.entry % 2 == 0 ? 1.5f : -1.5f);
    }
    // Entry 12 is in column 6, and 6 * 2.1 + 1.2 = 13.8; the literal checks the formula used in
    // the loop.
    EXPECT_FLOAT_EQ(At(*popup.CardViews()[0]).x, 13.8f);
}

TEST_F(CardListPopupTest, FewEntries_HideTheRestAndSizeTheContent) {
    struct Case {
        std::vector<CardId> entries;
        int shown;
        float length;
        bool toggle;
    };
    std::vector<CardId> mixed = Entries(5001, 2, true);
    mixed.emplace_back(5003, 1, 0, false);
    // Length is columns * 2.1 + 0.3 with an odd card taking a whole column: 5 cards give 3 columns
    // and 6.6, 4 or 3 cards give 2 and 4.5, none leaves just 0.3.
    const Case cases[] = {{Entries(5001, 5), 5, 6.6f, true},
                          {Entries(5001, 4, true), 4, 4.5f, false},
                          {mixed, 3, 4.5f, true},
                          {{}, 0, 0.3f, false}};
    for (const Case& c : cases) {
        // The entry counts 5, 4, 3 and 0 differ, so the count is enough to name the failing case.
        SCOPED_TRACE(c.entries.size());
        CardListPopup& popup = Open();
        popup.Init(c.entries);
        Shown(popup);
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(popup.CardViews()[i]->gameObject().activeSelf(), i < c.shown) << i;
        EXPECT_FLOAT_EQ(popup.CardScroller->contentLength(), c.length);
        EXPECT_EQ(popup.MaxedCardsToggle->gameObject().activeSelf(), c.toggle)
            << "shown for any entry not foil";
        EXPECT_EQ(popup.CardTabLabel->text(), "Chance Pool");
        EXPECT_FALSE(popup.ItemPanel->activeSelf());
        EXPECT_FALSE(popup.Loading->activeSelf());
    }
}

TEST_F(CardListPopupTest, ACardListedTwice_IsNeitherMovedNorRedrawn) {
    std::vector<CardId> entries = Entries(5001, 14);
    // Entry 12 falls to view 0, which already shows an equal entry 0, so the scroll asks that view
    // to change to the card it has.
    entries[12] = CardId(5001, 1, 0, false);
    CardListPopup& popup = Open();
    popup.Init(entries);
    Shown(popup);
    CardView& first = *popup.CardViews()[0];
    // A level set by hand serves as a marker: drawing the entry again would put it back to 1.
    first.Level(2);
    ScrollTo(popup, -4.2f);
    EXPECT_EQ(first.CardID(), 5001);
    EXPECT_FLOAT_EQ(At(first).x, 1.2f) << "not moved";
    EXPECT_EQ(first.Level(), 2) << "not redrawn";
    // The neighbour did take entry 13, which proves the window moved and view 0 was kept on
    // purpose.
    EXPECT_EQ(popup.CardViews()[1]->CardID(), 5014);
}

TEST_F(CardListPopupTest, UnknownCards_GetNoView) {
    CardListPopup& popup = Open();
    popup.Init({CardId(5001, 1, 0, false), CardId(999999, 1, 0, false), CardId(5002, 1, 0, false)});
    Shown(popup);
    ASSERT_EQ(popup.Cards().size(), 2u);
    EXPECT_EQ(popup.CardViews()[1]->CardID(), 5002);
    EXPECT_FALSE(popup.CardViews()[2]->gameObject().activeSelf());
    // The unknown entry takes no slot: two cards fill one column, 2.1 + 0.3 = 2.4, where three
    // would need 4.5.
    EXPECT_FLOAT_EQ(popup.CardScroller->contentLength(), 2.4f);
}

TEST_F(CardListPopupTest, MaxedToggle_RedrawsActivatedViewsAtTheLastFusionStage) {
    // Rarity 3 fuses at levels 1 and 2; rarity 4 has one stage only, so its maxed level stays 1.
    EXPECT_EQ(CardListPopup::MaxedLevel(3, 2), 1);
    EXPECT_EQ(CardListPopup::MaxedLevel(4, 1), 1) << "never below 1";
    CardListPopup& popup = Open();
    popup.Init({CardId(301, 1, 0, false), CardId(304, 1, 0, false)});
    Shown(popup);
    const int maxed = CardListPopup::MaxedLevel(3, 2);
    popup.MaxedCardsToggle->SetIsOn(true);
    EXPECT_EQ(popup.CardViews()[0]->Level(), maxed);
    EXPECT_GE(popup.CardViews()[1]->Level(), 1);
    popup.MaxedCardsToggle->SetIsOn(false);
    EXPECT_EQ(popup.CardViews()[0]->Level(), 1);
    // Two entries leave view 2 without a card, and both toggle changes above had to pass it by.
    EXPECT_EQ(popup.CardViews()[2]->Model(), nullptr) << "views never drawn are left alone";
}

TEST_F(CardListPopupTest, TwoTabForm_WithoutCards_PutsTheItemTabInTheCardTabsPlace) {
    CardListPopup& popup = Open();
    // Read before Init, while the tabs still stand where the template puts them.
    const engine::Vector3 cardTab = popup.CardTab->transform().localPosition();
    popup.Init({}, {2000301, 7100}, false);
    Shown(popup);
    EXPECT_EQ(popup.ItemTab->transform().localPosition().x, cardTab.x);
    EXPECT_FALSE(popup.CardTab->activeSelf());
    EXPECT_TRUE(popup.ItemTab->activeSelf());
    EXPECT_TRUE(popup.ItemPanel->activeSelf());
    EXPECT_FALSE(popup.CardPanel->activeSelf());
    EXPECT_FALSE(popup.MaxedCardsToggle->gameObject().activeSelf());
    EXPECT_EQ(popup.CardTabLabel->text(), "Cards");
    EXPECT_EQ(popup.Tabs->selectedIndex(), 1);

    const StepBoxItemView& shard = *popup.ItemViews()[0];
    const StepBoxItemView& sack = *popup.ItemViews()[1];
    ASSERT_TRUE(shard.model() && sack.model());
    // A tile shows either its mastery token or its icon object, never both: the shard takes the
    // first, the sack the second.
    EXPECT_TRUE(shard.MasteryToken->gameObject().activeSelf());
    EXPECT_FALSE(shard.Prefab->gameObject().activeSelf());
    ASSERT_NE(shard.MasteryCard(), nullptr);
    EXPECT_EQ(shard.MasteryCard()->ID, 301);
    EXPECT_FALSE(sack.MasteryToken->gameObject().activeSelf());
    EXPECT_TRUE(sack.Prefab->gameObject().activeSelf());
    EXPECT_EQ(sack.Prefab->assetName(), StepBoxItemView::kGenericIcon);
    // The generic icon object shows the sprite the item names, drawn at a size of its own.
    const auto* icon = sack.Prefab->gameObject().GetComponentInChildren<engine::SpriteView>(true);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->spriteName(), "gem_sack");
    EXPECT_TRUE(icon->gameObject().activeInHierarchy());
    EXPECT_GT(icon->size().x, 0.0f);
    EXPECT_FALSE(popup.ItemViews()[2]->gameObject().activeSelf());

    // Both lists with cards first: the card tab stays where it is and the tabs switch panels.
    CardListPopup& both = Open();
    both.Init(Entries(5001, 3), {7100}, true);
    Shown(both);
    EXPECT_TRUE(both.CardPanel->activeSelf());
    EXPECT_TRUE(both.MaxedCardsToggle->gameObject().activeSelf());
    // The toggle follows the card tab: it goes away with the card panel and returns when tab 0 is
    // selected again.
    both.Tabs->Select(1);
    EXPECT_FALSE(both.CardPanel->activeSelf());
    EXPECT_TRUE(both.ItemPanel->activeSelf());
    EXPECT_FALSE(both.MaxedCardsToggle->gameObject().activeSelf());
    both.Tabs->Select(0);
    EXPECT_TRUE(both.MaxedCardsToggle->gameObject().activeSelf());
}

TEST_F(CardListPopupTest, ItemTile_UnknownItemOrShardOfAnUnknownCard_DrawsNothing) {
    // This item has a record, but the card its shard belongs to is not in the catalogue; 424242
    // below has no item record at all.
    Dispatch(R"({"item_data": [{"id": 2999999, "name": "Lost Shard", "mastery": 1}]})");
    GameObject* object = engine::Templates::Instantiate(StepBoxItemView::kTemplate);
    ASSERT_NE(object, nullptr);
    auto& tile = *object->GetComponent<StepBoxItemView>();
    for (int id : {424242, 2999999}) {
        SCOPED_TRACE(id);
        tile.initialize(id);
        EXPECT_FALSE(tile.MasteryToken->gameObject().activeSelf());
        EXPECT_FALSE(tile.Prefab->gameObject().activeSelf());
    }
}

}  // namespace
