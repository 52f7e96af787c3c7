/*
 * Steps a CardCycler through its four-second cycle with the fixture's clock and checks which cards
 * its three widgets show. Each test passes a list of drops to Init, then alternates AdvanceSeconds
 * with Shown, which turns every widget into a card id or 0. The widgets are put into _cardViews
 * during SetUp, so they are in place before any Init.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CardListFixture.h"
#include "cardviews/CardCycler.h"
#include "cardviews/CardView.h"

namespace {

using cardviewstest::CardListFixture;

class CardCyclerTest : public CardListFixture {
  protected:
    void SetUp() override {
        CardListFixture::SetUp();
        CardView::RegisterTemplates();
        engine::GameObject& row = engine::GameObject::Create("Drops");
        cycler = &row.AddComponent<CardCycler>();
        for (int k = 0; k < 3; ++k)
            cycler->_cardViews.emplace_back(CardView::instantiateCard(&row)->GetComponent<CardView>());
    }
    static std::vector<ServiceStoreItemCardData> Drops(const std::vector<int>& ids) {
        std::vector<ServiceStoreItemCardData> drops(ids.size());
        for (std::size_t k = 0; k < ids.size(); ++k) drops[k].Identity = CardId(ids[k], 3, 0, false);
        return drops;
    }
    // The shown card ids, 0 for a hidden widget.
    std::vector<int> Shown() const {
        std::vector<int> ids;
        for (const auto& view : cycler->_cardViews)
            ids.push_back(view->gameObject().activeSelf() ? view->CardID() : 0);
        return ids;
    }

    CardCycler* cycler = nullptr;
};

TEST_F(CardCyclerTest, MoreCardsThanWidgets_CycleEveryFourSecondsSkippingTheLastThreeShown) {
    cycler->Init(Drops({301, 302, 303, 304, 305}));
    EXPECT_EQ(Shown(), (std::vector<int>{301, 302, 303}));
    EXPECT_EQ(cycler->_cardViews[0]->Level(), 1) << "drops show at level 1";
    AdvanceSeconds(3.9);
    EXPECT_EQ(Shown(), (std::vector<int>{301, 302, 303}));
    // 3.9 + 0.2 = 4.1 seconds, so exactly one cycle has passed. 304 and 305 follow in list order.
    AdvanceSeconds(0.2);
    // 301 is no longer among the last three shown.
    EXPECT_EQ(Shown(), (std::vector<int>{304, 305, 301}));
    // At 8.1 seconds the list goes on after 301. 304 may return because the last three shown are
    // by then 301, 302 and 303.
    AdvanceSeconds(4);
    EXPECT_EQ(Shown(), (std::vector<int>{302, 303, 304}));
}

TEST_F(CardCyclerTest, FewCardsFillTheirWidgetsHideTheRestAndStay) {
    cycler->Init(Drops({301, 302}));
    EXPECT_EQ(Shown(), (std::vector<int>{301, 302, 0}));
    AdvanceSeconds(8.5);
    EXPECT_EQ(Shown(), (std::vector<int>{301, 302, 0}));

    // An empty list hides every widget.
    cycler->Init({});
    EXPECT_EQ(Shown(), (std::vector<int>{0, 0, 0}));
}

TEST_F(CardCyclerTest, CardIdZero_IsNeverShown) {
    cycler->Init(Drops({0, 301, 0, 302}));
    for (int cycle = 0; cycle < 4; ++cycle) {
        SCOPED_TRACE(cycle);
        for (const auto& view : cycler->_cardViews) {
            if (view->gameObject().activeSelf()) {
                EXPECT_NE(view->CardID(), 0);
            }
        }
        // Two usable ids remain, so the first widget alternates: 301 in cycles 0 and 2, 302 in 1
        // and 3. Steps of 4.05 seconds cross one cycle boundary each.
        EXPECT_EQ(Shown()[0], cycle % 2 == 0 ? 301 : 302);
        AdvanceSeconds(4.05);
    }
    // Destroyed, the cycle ends quietly.
    engine::Destroy(&cycler->gameObject());
    AdvanceSeconds(8);
}

}  // namespace
