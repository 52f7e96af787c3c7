/*
 * Checks which cards a pool of six reused columns holds while a long list is scrolled. The fixture
 * dispatches forty extra cards and instantiates the scroller; Load then binds a list. Tests move
 * the scroll area or the scrollbar, step frames where recycling is spread over frames, and compare
 * the shown id pairs with computed ones. A position has two parts: InitialIndex, the card index
 * where the pool begins, and contentOffset inside the pool. Index 24 with offset 50, for example,
 * is 12 columns x 200 + 50 = 2450 of the list's length.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "CardViewFixture.h"
#include "cardviews/RecycleCardScroller.h"
#include "core/Managers.h"
#include "engine/Material.h"
#include "engine/Templates.h"
#include "state/CardManager.h"

namespace {

using cardviewstest::CardViewFixture;
using CardList = RecycleCardScroller::CardList;

// Cards 501.. of rarity 2: level 1 has health 10 + k, level 2 health 100 + k. The template pools
// 6 columns of 200 and shows 800.
class RecycleCardScrollerTest : public CardViewFixture {
  protected:
    // Forty cards make 20 columns, 4000 long, of which 4000 - 800 = 3200 can be scrolled. The
    // pool's last window starts at card index 28.
    static constexpr int kCount = 40;

    void SetUp() override {
        CardViewFixture::SetUp();
        std::string cards;
        for (int k = 0; k < kCount; ++k) {
            const std::string id = std::to_string(501 + k);
            if (!cards.empty()) cards += ",";
            cards +=
                "\"" + id + "\": {\"id\": " + id + ", \"name\": \"C" + id +
                "\", \"rarity\": 2, \"type\": 1, \"card_type\": 1, \"health\": " + std::to_string(10 + k) +
                ", \"attack\": 1, \"upgrade\": [{\"level\": 2, \"health\": " + std::to_string(100 + k) +
                ", \"attack\": 2}]}";
        }
        // Beside the list fixture's catalogue, whose rarity 2 has two levels.
        std::string catalogue = cardviewstest::kCatalogue;
        const std::string key = "\"card_data\": {";
        // The cards go in right behind the opening brace, so the key must occur with exactly this
        // spacing. The added comma relies on at least one card following it.
        catalogue.insert(catalogue.find(key) + key.size(), cards + ",");
        Dispatch(catalogue);
        RecycleCardScroller::RegisterTemplate();
        engine::GameObject* object = engine::Templates::Instantiate(RecycleCardScroller::kTemplate);
        // A failed ASSERT leaves SetUp and gtest then skips the test body, so no test runs with a
        // null scroller.
        ASSERT_NE(object, nullptr);
        scroller = object->GetComponent<RecycleCardScroller>();
        Step();
    }

    static CardList Cards(int count) {
        CardList list;
        for (int k = 0; k < count; ++k) list.push_back(Managers::Card()->GetCardByID(501 + k));
        return list;
    }
    static CardList CardsOf(const std::vector<int>& ids) {
        CardList list;
        for (int id : ids) list.push_back(Managers::Card()->GetCardByID(id));
        return list;
    }
    // Without a discovered list no card counts as locked. Tests that need locks or combo modes
    // call Init themselves.
    void Load(int count, std::optional<std::vector<int>> discovered = std::nullopt) {
        scroller->Init(Cards(count), std::move(discovered), false, true, false, false, 0, false, false);
        // Per-frame recycling depends on this flag; while it is false, scrolling past the
        // threshold leaves the window as it is.
        scroller->ShouldRefresh = true;
    }
    // Per shown column, left to right: its top and bottom card ids (0 for a hidden widget).
    std::vector<std::pair<int, int>> Window() const {
        std::vector<std::pair<int, int>> shown;
        for (const auto& item : scroller->CardsContainer->items()) {
            if (!item.object->activeSelf()) continue;
            const CardsColumn* column = item.object->GetComponent<CardsColumn>();
            // Visibility is asked first, because a hidden widget must count as empty whatever id
            // it still holds.
            const auto id = [](const CardView* v) { return v->gameObject().activeSelf() ? v->CardID() : 0; };
            shown.emplace_back(id(column->TopCard.get()), id(column->BottomCard.get()));
        }
        return shown;
    }
    // Builds the pairs Window should return, where first is a card index and not an id.
    // Expected(0, 3, 5) gives {501, 502}, {503, 504}, {505, 0}: index 5 is outside the five cards,
    // so the last bottom is 0.
    static std::vector<std::pair<int, int>> Expected(int first, int columns, int count) {
        std::vector<std::pair<int, int>> out;
        for (int c = 0; c < columns; ++c) {
            const int top = first + 2 * c;
            out.emplace_back(501 + top, top + 1 < count ? 502 + top : 0);
        }
        return out;
    }
    engine::ScrollArea& Area() const { return *scroller->CardsScroller; }
    engine::Scrollbar& Bar() const { return *scroller->_scrollBar; }

    RecycleCardScroller* scroller = nullptr;
};

TEST_F(RecycleCardScrollerTest, ShortLists_ShowOnlyTheirColumnsWithoutScrollbarOrRecycling) {
    struct Case {
        int count;
        int columns;
    };
    // The same scroller is loaded with fewer columns each time, 3, 2, then 1, so a column left
    // visible by the previous list would show up in Window.
    for (const Case& c : {Case{5, 3}, Case{4, 2}, Case{1, 1}}) {
        SCOPED_TRACE(c.count);
        Load(c.count);
        EXPECT_EQ(Window(), Expected(0, c.columns, c.count));
        EXPECT_FALSE(Bar().gameObject().activeSelf());
        EXPECT_FLOAT_EQ(Area().contentLength(), 200.0f * c.columns);
        EXPECT_EQ(scroller->CurrentOverallPercentage(), 0) << "nothing to scroll, no division by zero";
        // Three columns are 600 long and fit into the 800 shown, so even a scroll far past the end
        // must not start recycling.
        Area().ScrollTo(1000);
        StepFrames(3);
        EXPECT_EQ(scroller->InitialIndex(), 0);
    }
}

// 39 cards still need 20 columns, so the length equals that of 40 cards and only the last bottom
// place is empty.
TEST_F(RecycleCardScrollerTest, OddList_EndsWithATopCardAloneInTheLastWindow) {
    Load(kCount - 1);
    EXPECT_TRUE(Bar().gameObject().activeSelf());
    EXPECT_FLOAT_EQ(scroller->TotalLength(), 200.0f * 20);
    Bar().SetPercent(1);
    // The last window starts at n + 1 - 2 x pool columns.
    EXPECT_EQ(scroller->InitialIndex(), kCount - 12);
    // No frame is stepped before this: going from 0 to the end crosses 16 columns, more than the
    // pool holds, so the window is reloaded inside SetPercent.
    EXPECT_EQ(Window(), Expected(kCount - 12, 6, kCount - 1));
    EXPECT_EQ(Window().back(), (std::pair<int, int>{501 + kCount - 2, 0}));
    EXPECT_FLOAT_EQ(Area().value(), 1);
}

TEST_F(RecycleCardScrollerTest, DraggingRight_RecyclesTheLeftColumnToTheEndAndBack) {
    Load(kCount);
    // Past three half columns the left column moves to the end and takes cards 12 and 13.
    Area().ScrollTo(310);
    // Recycling happens in the frame update, so the new index can be read only after this step.
    Step();
    EXPECT_EQ(scroller->InitialIndex(), 2);
    EXPECT_EQ(scroller->LeftColumnIndex(), 1);
    // The offset is set to a fixed place and not shifted by a column: 310 becomes 100, not 110,
    // and on the way back 40 becomes 300, not 240.
    EXPECT_FLOAT_EQ(Area().contentOffset(), 100);
    EXPECT_EQ(Window(), Expected(2, 6, kCount));
    // The object itself moves to the end of the container, while the pool array keeps its order.
    // LeftColumnIndex therefore tells which pool entry is now left-most.
    EXPECT_EQ(scroller->CardsContainer->items().back().object.get(), scroller->_cardsColumnObjects[0].get());

    // Back below half a column: the column before the left-most comes to the front.
    Area().ScrollTo(40);
    Step();
    EXPECT_EQ(scroller->InitialIndex(), 0);
    EXPECT_EQ(scroller->LeftColumnIndex(), 0);
    EXPECT_FLOAT_EQ(Area().contentOffset(), 300);
    EXPECT_EQ(Window(), Expected(0, 6, kCount));

    // Not while the owner has not asked for it.
    scroller->ShouldRefresh = false;
    // 350 is past the threshold of 300 that triggered recycling above, so only the flag holds the
    // window back.
    Area().ScrollTo(350);
    Step();
    EXPECT_EQ(scroller->InitialIndex(), 0);
}

TEST_F(RecycleCardScrollerTest, Scrollbar_SmallMoveRecyclesFrameByFrameAndAJumpReloads) {
    Load(kCount);
    const float scrollable = 200.0f * 20 - 800;
    // Two columns on: within the pool, so the window is left to the per-frame recycling.
    Bar().SetPercent(2 * 200 / scrollable);
    // The small move sets the offset and a direction flag at once but leaves the cards alone; the
    // frames stepped below rebind them.
    EXPECT_TRUE(scroller->RecycleToRight());
    EXPECT_EQ(scroller->InitialIndex(), 0);
    EXPECT_FLOAT_EQ(Area().contentOffset(), 400);
    StepFrames(3);
    EXPECT_EQ(scroller->InitialIndex(), 2);
    EXPECT_EQ(Window(), Expected(2, 6, kCount));

    // Ten columns on from there: a whole pool or more reloads the window at once.
    Bar().SetPercent(12 * 200 / scrollable + 0.25f * 200 / scrollable);
    // The target is 12 columns plus a quarter, 2450 in all, so the window starts at card 12 x 2 =
    // 24 and 50 is left as offset. A reload also starts again at pool column 0 and clears both
    // direction flags.
    EXPECT_EQ(scroller->InitialIndex(), 24);
    EXPECT_FALSE(scroller->RecycleToRight());
    EXPECT_FALSE(scroller->RecycleToLeft());
    EXPECT_NEAR(Area().contentOffset(), 50, 0.01);
    EXPECT_EQ(Window(), Expected(24, 6, kCount));
    EXPECT_EQ(scroller->LeftColumnIndex(), 0);
}

TEST_F(RecycleCardScrollerTest, OverallFraction_MapsTheLastWindowLinearly) {
    Load(kCount);
    const float scrollable = 200.0f * 20 - 800;
    // The overall fraction at which the last window begins: (4000 - 1200) / 3200 = 0.875. The
    // remaining 0.125 is the area's own range of 400, so an area value of 0.5 there means 0.9375
    // overall.
    const float e = (200.0f * 20 - 1200) / scrollable;
    EXPECT_FLOAT_EQ(scroller->CurrentOverallPercentage(), 0);
    Area().ScrollTo(200);
    EXPECT_FLOAT_EQ(scroller->CurrentOverallPercentage(), 200 / scrollable);
    EXPECT_FLOAT_EQ(Bar().percent(), 200 / scrollable) << "the area's scroll moves the bar silently";

    Bar().SetPercent(1);
    EXPECT_FLOAT_EQ(scroller->CurrentOverallPercentage(), 1);
    for (float a : {0.0f, 0.5f, 1.0f}) {
        SCOPED_TRACE(a);
        Area().SetValue(a, false);
        EXPECT_FLOAT_EQ(scroller->CurrentOverallPercentage(), e + a * (1 - e));
    }
    // Halfway along the last window's own range.
    Bar().SetPercent(e + 0.5f * (1 - e));
    EXPECT_FLOAT_EQ(Area().value(), 0.5f);
    EXPECT_EQ(scroller->InitialIndex(), kCount - 12);
}

TEST_F(RecycleCardScrollerTest, MaxLevel_SwitchesTheShownWidgetsInPlace) {
    Load(kCount);
    // Pool column 1 starts with card index 2, id 503, whose health is 10 + 2 = 12 at level 1 and
    // 100 + 2 = 102 at level 2.
    CardView& top = *scroller->_cardsColumns[1]->TopCard;
    ASSERT_EQ(top.CardID(), 503);
    EXPECT_EQ(top.Level(), 1);
    EXPECT_EQ(top.Health(), 12);
    scroller->SetMaxLevelOn(true);
    EXPECT_EQ(top.Level(), 2);
    EXPECT_EQ(top.Health(), 102);
    EXPECT_EQ(top.CardData()->Level, 2);
    EXPECT_EQ(&top, scroller->_cardsColumns[1]->TopCard.get()) << "the same widget, redrawn";
    scroller->SetMaxLevelOn(false);
    EXPECT_EQ(top.Level(), 1);
    EXPECT_EQ(top.Health(), 12);
    // A later binding keeps the mode.
    scroller->SetMaxLevelOn(true);
    Area().ScrollTo(310);
    Step();
    // Pool column 0 has just been moved to the end and bound to new cards, which must come up at
    // level 2 without another call to SetMaxLevelOn.
    EXPECT_EQ(scroller->_cardsColumns[0]->TopCard->Level(), 2);
}

TEST_F(RecycleCardScrollerTest, LockedCards_TakeTheNotOwnedLook) {
    // Cards 501 to 504 fill two columns; only 502 and 503 are discovered, so the locked ones are
    // the first top and the second bottom.
    scroller->Init(Cards(4), std::vector<int>{502, 503}, false, true, false, false, 0, false, false);
    const CardsColumn& first = *scroller->_cardsColumns[0];
    const CardsColumn& second = *scroller->_cardsColumns[1];
    EXPECT_FALSE(first.TopUnlocked());
    EXPECT_TRUE(first.BottomUnlocked());
    EXPECT_TRUE(second.TopUnlocked());
    EXPECT_FALSE(second.BottomUnlocked());
    // The look is read from the renderers' material, so the images get frames to load first; the
    // loop asserts that they have.
    StepFrames(3);
    const auto grey = [](const CardView* view) {
        const auto& material = view->_renderersToApplyNowOwnedFX.at(0)->sharedMaterial();
        return material && material->shader() &&
               material->shader()->name() == engine::Shader::kSpriteGreyscale;
    };
    struct Case {
        const CardView* view;
        bool locked;
    };
    for (const Case& c : {Case{first.TopCard.get(), true}, Case{first.BottomCard.get(), false},
                          Case{second.TopCard.get(), false}, Case{second.BottomCard.get(), true}}) {
        SCOPED_TRACE(c.view->CardID());
        ASSERT_EQ(c.view->imagesLoaded(), c.view->imagesToLoad());
        EXPECT_EQ(grey(c.view), c.locked);
    }
}

TEST_F(RecycleCardScrollerTest, ComboModes_BannerByWhatThePlayerKnowsOfEachRecipe) {
    using Banner = CardView::Banner;
    struct Cell {
        Banner top, bottom;
        bool topDimmed, bottomDimmed;
    };
    // Reads the pool array directly. That matches the order on screen only because Init has just
    // loaded the window and nothing has been recycled since.
    const auto cells = [this](int columns) {
        std::vector<Cell> out;
        for (int c = 0; c < columns; ++c) {
            const CardsColumn& column = *scroller->_cardsColumns[c];
            out.push_back({column.TopCard->BannerType(), column.BottomCard->BannerType(),
                           column.TopCard->Color().a > 0, column.BottomCard->Color().a > 0});
        }
        return out;
    };
    const auto same = [](const std::vector<Cell>& a, const std::vector<Cell>& b) {
        if (a.size() != b.size()) return false;
        for (std::size_t k = 0; k < a.size(); ++k)
            if (a[k].top != b[k].top || a[k].bottom != b[k].bottom || a[k].topDimmed != b[k].topDimmed ||
                a[k].bottomDimmed != b[k].bottomDimmed)
                return false;
        return true;
    };
    const std::vector<int> discovered{301, 302, 303, 4300, 4302};

    // Partners of 301 over their combos; 301 + 303 is learned, 301 + 302 is not, 304 is locked.
    scroller->Init(CardsOf({303, 4300, 302, 4302, 304, 4301}), discovered, false, true, true, false, 301,
                   true, false);
    // A column holds the partner on top and the combo below, and banner and dimming fall on the
    // combo alone: 304 is locked yet stays lit, while its result 4301 is dimmed. Being in the
    // discovered list does not make a combo learned, since 4302 is listed and still needs
    // research.
    EXPECT_TRUE(same(cells(3), {{Banner::none, Banner::checkmark, false, false},
                                {Banner::none, Banner::needsResearch, false, false},
                                {Banner::none, Banner::none, false, true}}));

    // Recipes as pairs: learned, both known, one locked.
    scroller->Init(CardsOf({301, 303, 301, 302, 302, 304}), discovered, false, true, false, true, 0, false,
                   false);
    // Here both cells of a column share one state. In the third pair 302 is discovered but 304 is
    // not, so both are dimmed and neither has a banner.
    EXPECT_TRUE(same(cells(3), {{Banner::checkmark, Banner::checkmark, false, false},
                                {Banner::needsResearch, Banner::needsResearch, false, false},
                                {Banner::none, Banner::none, true, true}}));
    // A recycled cell that was dimmed is lit again by a recipe that is known.
    scroller->Init(CardsOf({301, 303, 301, 302, 302, 304}), std::nullopt, false, true, false, true, 0, false,
                   false);
    EXPECT_FALSE(cells(3)[2].topDimmed);
    EXPECT_EQ(cells(3)[2].top, Banner::needsResearch);
}

}  // namespace
