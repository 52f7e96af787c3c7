// The card pool popup: the buy, multi-buy and discount buttons by the discount box, the total
// progress and its hiding at a total of 0, the full and highlight layouts, the countdown, the help
// text, the not-enough-tickets refusal, and "STORE_PURCHASE" redrawing only for this pool.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "StorePopupsFixture.h"
#include "core/Messenger.h"
#include "net/JSONObject.h"
#include "records/ServiceStoreItemData.h"
#include "records/StoreOfferContents.h"
#include "store/CardpoolItemList.h"
#include "store/CardpoolPopup.h"
#include "ui/UIProgressBar.h"

namespace {

using storepopupstest::StorePopupsFixture;

// Two cards and an item, 3 of 9 copies collected.
constexpr const char* kPool = R"({"id": 900, "item_type": 2, "name": "Ada Pool", "desc": "Collect them all",
  "hc_cost": 50, "help_text": "Draw cards", "drop_rate_data": "Ada 50%",
  "card": [{"id": 301, "level": 1, "count": 4}, {"id": 302, "count": 2}], "cards_received": {"301": 2, "302": 1},
  "item": [{"id": 9102, "count": 3}]})";

class CardpoolPopupTest : public StorePopupsFixture {
  protected:
    void SetUp() override {
        StorePopupsFixture::SetUp();
        CardpoolPopup::RegisterTemplate();
    }
    // Merges only at the top level: a key in extra replaces the whole value under the same key.
    // Passing a new "cards_received" therefore drops the counts in kPool instead of adding to
    // them.
    static std::string With(const std::string& json, const std::string& extra) {
        nlohmann::json tree = nlohmann::json::parse(json);
        tree.update(nlohmann::json::parse(extra));
        return tree.dump();
    }
    // Sends the items through the same reply handler a store response uses. The parse before the
    // dump throws on malformed JSON, so a typo in a test's literal stops here instead of reaching
    // the store.
    void Catalogue(const std::string& items) {
        const std::string reply = R"({"store_items": )" + items + "}";
        store.OnAPIResponse(*VyxCore::Data::JSONObject::FromText(nlohmann::json::parse(reply).dump(), false));
    }
    // An empty handle counts as not shown, so EXPECT_FALSE(Shown(...)) passes for an absent object
    // as well as for a hidden one.
    static bool Shown(const engine::Handle<engine::GameObject>& object) { return object && object->activeSelf(); }
    template <class C>
    static bool Shown(const engine::Handle<C>& component) {
        return component && component->gameObject().activeSelf();
    }
    // Plays the showing by hand and then steps until the current strip has finished building. It
    // returns false when there is no current strip. Checks on the strip's entries or on the total
    // belong after it, because Init alone builds neither.
    bool Loaded(CardpoolPopup& popup) {
        MakeVisible(popup);
        popup.OnAfterShow();
        CardpoolItemList* pool = popup._cardPool.CurrentPool();
        return pool && StepUntil([pool] { return !pool->Building(); });
    }
};

TEST_F(CardpoolPopupTest, Buttons_ByTheDiscountBox_MultiBuyTextAndBuyPosition) {
    struct Case {
        const char* name;
        const char* extra;
        bool discount, multi;
        // The buy button sits at 0 when alone and moves to 0.55 as soon as either the discount or
        // the multi-buy button is beside it.
        float buyX;
    } cases[] = {
        {"no discount box", "{}", false, false, 0.0f},
        {"a discount box", R"({"box_discount": {"hc_cost": 40, "name": "Cheaper"}})", true, false, 0.55f},
        {"a multiple discount box",
         R"({"box_discount": {"hc_cost": 400, "buy_multiple": true, "item": {"quantity": 10}}})", false, true, 0.55f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& popup = Open<CardpoolPopup>();
        popup.Init(Item(With(kPool, c.extra)), navigation);
        EXPECT_EQ(Shown(popup.DiscountButton), c.discount);
        EXPECT_EQ(Shown(popup.MultiBuyButton), c.multi);
        EXPECT_FLOAT_EQ(popup.BuyButton->transform().localPosition().x, c.buyX);
        // The plain buy price stays at the pool's own 50 in all three cases; the box's 40 or 400
        // never replaces it.
        EXPECT_EQ(popup.CostDisplays[0]->CostText->text(), "50");
        if (c.multi) {
            // The 10 comes from the box's item quantity. The price below is the box's 400 for the
            // whole lot, not a price for each draw.
            EXPECT_EQ(popup.MultiBuyText[0]->text(), "Buy x10");
            EXPECT_EQ(popup.MultiBuyCostDisplays[0]->CostText->text(), "400");
        }
        EXPECT_EQ(popup.TitleText->text(), "Ada Pool");
        EXPECT_GE(popup.TitleFrame->dimensions().x, 500.0f);
        EXPECT_TRUE(Reported("navigate", "Ada Pool"));
    }
}

TEST_F(CardpoolPopupTest, Collection_ProgressAndLayouts) {
    auto& popup = Open<CardpoolPopup>();
    popup.Init(Item(kPool), navigation);
    // Init picks the layout but leaves the total hidden, since the sums come from the strip, which
    // is not built yet.
    EXPECT_FALSE(Shown(popup.TotalProgressText));
    EXPECT_TRUE(Shown(popup._cardPool._fullDisplayRoot));
    EXPECT_FALSE(Shown(popup._cardPool._highlightDisplayRoot));
    ASSERT_TRUE(Loaded(popup));
    EXPECT_TRUE(Shown(popup.TotalProgressText));
    // Received over available, summed over the strip: 2 + 1 + 0 = 3 for cards 301, 302 and item
    // 9102, out of 4 + 2 + 3 = 9.
    EXPECT_EQ(popup.TotalProgressText->text(), "Collected: 3/9");
    EXPECT_EQ(popup.PopAnimation, Popup::TPopAnimation::None);
    const CardpoolItemList& strip = *popup._cardPool._fullCardPool;
    // The two cards come first and the item last, which is why index 2 below is item 9102.
    ASSERT_EQ(strip.items.size(), 3u);
    EXPECT_EQ(strip.items[0]->Current(), 2);
    EXPECT_EQ(strip.items[0]->Max(), 4);
    EXPECT_EQ(strip.items[2]->Current(), 0);  // no items received
    EXPECT_EQ(strip.items[2]->Max(), 3);
    // kPool has no "end_time", so there is nothing to count down to.
    EXPECT_FALSE(Shown(popup.TimeRemainingText));

    // All counts 0: no total. A mythic bonus item: the highlight layout with its own strip.
    auto& empty = Open<CardpoolPopup>();
    empty.Init(Item(R"({"id": 901, "item_type": 2, "name": "Zero", "card": [{"id": 303, "count": 0}],
                        "mythic_bonus_item": [{"id": 304, "name": "Di Fragment"}]})"),
               navigation);
    EXPECT_TRUE(Shown(empty._cardPool._highlightDisplayRoot));
    EXPECT_FALSE(Shown(empty._cardPool._fullDisplayRoot));
    // CurrentPool follows the layout in use, so Loaded waits for the highlight strip here and not
    // for the full one.
    EXPECT_EQ(empty._cardPool.CurrentPool(), empty._cardPool._highlightCardPool.get());
    EXPECT_EQ(empty._cardPool.HighlightCard()->CardID(), 304);
    ASSERT_TRUE(Loaded(empty));
    EXPECT_FALSE(Shown(empty.TotalProgressText));
    // Card 303 and bonus item 304 make two members, but the strip holds one entry: the bonus item
    // has its own place as the highlight card.
    EXPECT_EQ(empty._cardPool._highlightCardPool->items.size(), 1u);
    EXPECT_TRUE(empty._cardPool._fullCardPool->items.empty());
}

TEST_F(CardpoolPopupTest, Countdown_HelpText_TicketsAndBadInput) {
    // The clock has to be set before Init so that the remaining time is exact: 1800000090 -
    // 1800000000 = 90.
    Clock().updateTime(1800000000);
    auto& popup = Open<CardpoolPopup>();
    popup.Init(Item(With(kPool, R"({"end_time": 1800000090})")), navigation);
    MakeVisible(popup);
    EXPECT_TRUE(Shown(popup.TimeRemainingText));
    EXPECT_EQ(popup.TimeRemaining(), 90);
    Clock().updateTime(1800000030);
    // Moving the clock changes nothing by itself; the popup needs running time to refresh its
    // countdown.
    AdvanceSeconds(1.2);
    // Compared with the clock and not with a fixed 60, because the clock may run on while time
    // advances. The next check bounds the result to 60 or less.
    EXPECT_EQ(popup.TimeRemaining(), 1800000090 - Clock().seconds());
    EXPECT_LT(popup.TimeRemaining(), 61);

    // The blank line is put in only between two texts that are both present; a single text stands
    // alone, and two empty ones give an empty message.
    struct Help {
        std::string help, rates, text;
    } helps[] = {{"Draw cards", "Ada 50%", "Draw cards\n\nAda 50%"},
                 {"", "Ada 50%", "Ada 50%"},
                 {"Draw cards", "", "Draw cards"},
                 {"", "", ""}};
    for (const Help& h : helps) {
        SCOPED_TRACE(h.text);
        auto item = Item(kPool);
        item->HelpText = h.help;
        item->DropRateData = h.rates;
        popup.SetItem(item);
        EXPECT_EQ(popup.HelpMessage(), h.text);
    }

    // Two tickets short: no request goes out and touch stays on.
    auto& tickets = Open<CardpoolPopup>();
    tickets.Init(Item(With(kPool, R"({"cost": {"item": 9100, "num": 2}})")), navigation);
    // Touch must be on beforehand, or the check after OnBuyItem could not show that it stayed on.
    ASSERT_TRUE(tickets.IsTouchEnabled());
    tickets.OnBuyItem();
    EXPECT_TRUE(tickets.IsTouchEnabled());

    // A pool without any members.
    auto& bare = Open<CardpoolPopup>();
    bare.Init(Item(R"({"id": 902, "item_type": 2})"), navigation);
    // A strip with no members still has to exist and finish building, otherwise Loaded would fail
    // here.
    ASSERT_TRUE(Loaded(bare));
    EXPECT_FALSE(Shown(bare.TotalProgressText));
    EXPECT_FALSE(Shown(bare.DiscountButton));
    EXPECT_FALSE(Shown(bare.TimeRemainingText));
}

TEST_F(CardpoolPopupTest, StorePurchase_RedrawsOnlyForThisPool) {
    Catalogue("[" + std::string(kPool) + "]");
    auto& popup = Open<CardpoolPopup>();
    popup.Init(Item(kPool), navigation);
    ASSERT_TRUE(Loaded(popup));
    // The catalogue now has the higher counts, while the popup goes on holding the item it was
    // opened with.
    Catalogue("[" + With(kPool, R"({"cards_received": {"301": 4, "302": 2}})") + "]");
    const auto held = popup.Item();
    Messenger::Broadcast<std::shared_ptr<ServiceStoreItemData>>("STORE_PURCHASE", Item(R"({"id": 555})"));
    EXPECT_EQ(popup.Item(), held);
    EXPECT_TRUE(Shown(popup.TotalProgressText));
    Messenger::Broadcast<std::shared_ptr<ServiceStoreItemData>>("STORE_PURCHASE", Item(kPool));
    ASSERT_NE(popup.Item(), held);
    // The broadcast item carries kPool's count of 2 for card 301, yet the popup ends up with 4: it
    // uses the message to recognise its pool and takes the new item from the catalogue.
    EXPECT_EQ(popup.Item()->Contents->BoxProgress.at(301), 4);
    // Redrawn: the total waits for the strip, which the next showing rebuilds.
    EXPECT_FALSE(Shown(popup.TotalProgressText));
    ASSERT_TRUE(Loaded(popup));
    // After the rebuild the sum is 4 + 2 + 0 = 6, still out of 9.
    EXPECT_EQ(popup.TotalProgressText->text(), "Collected: 6/9");
    EXPECT_EQ(popup._cardPool._fullCardPool->items[0]->Current(), 4);
}

}  // namespace
