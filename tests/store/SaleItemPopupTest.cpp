// The sale item popup: its quantity and description, the classic and feature displays, the NEW
// tag's 14 days, the featured card's cycle and the rotation countdown running only while shown.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "StorePopupsFixture.h"
#include "cardviews/CardView.h"
#include "records/Card.h"
#include "store/SaleItemPopup.h"

namespace {

using storepopupstest::StorePopupsFixture;

// Drives the sale item popup through a controlled clock and checks its two layouts and its timed
// behaviour. Opened builds an item from JSON and initialises a popup with it, but does not show
// it. The tests of timing therefore call MakeVisible and OnShow themselves and then move the clock
// with AdvanceSeconds. Feature filters are matched against the fixture's cards, so the expected
// ids depend on those records. This constant is the starting time from which the rotation times
// are offset.
constexpr std::int64_t kNow = 1767225600;

class SaleItemPopupTest : public StorePopupsFixture {
  protected:
    void SetUp() override {
        StorePopupsFixture::SetUp();
        SaleItemPopup::RegisterTemplate();
    }
    // An empty descOverride leaves the item's own description in place. Init runs here but OnShow
    // does not, so the returned popup has no feature cycle or countdown running yet.
    SaleItemPopup& Opened(const std::string& json, const std::string& descOverride = {}) {
        auto& popup = Open<SaleItemPopup>();
        popup.Init(Item(json), navigation, descOverride);
        return popup;
    }
    // Collects the ids in a set, so the comparisons ignore the order in which the filter yields
    // the cards.
    static std::set<int> FeatureIDs(const SaleItemPopup& popup) {
        std::set<int> ids;
        for (const auto& card : popup.FeatureCards()) ids.insert(card->ID);
        return ids;
    }
};

TEST_F(SaleItemPopupTest, QuantityAndDescription) {
    struct Case {
        const char* json;
        const char* descOverride;
        // The quantity shows from 2 upwards: qty 2 reads "x2", while qty 1 and a missing qty hide
        // the label.
        bool quantityShown;
        const char* quantity;
        const char* description;
    } cases[] = {
        {R"({"id": 900, "name": "One", "desc": "Own text", "hc_cost": 5, "qty": 1})", "", false, "", "Own text"},
        {R"({"id": 901, "name": "Two", "desc": "Own text", "hc_cost": 5, "qty": 2})", "", true, "x2", "Own text"},
        {R"({"id": 902, "name": "Over", "desc": "Own text", "hc_cost": 5})", "Half of a pair", false, "",
         "Half of a pair"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        auto& popup = Opened(c.json, c.descOverride);
        EXPECT_EQ(popup.ItemQuantity->gameObject().activeSelf(), c.quantityShown);
        // The text is compared only when the label is visible; what a hidden label holds is left
        // open.
        if (c.quantityShown) {
            EXPECT_EQ(popup.ItemQuantity->text(), c.quantity);
        }
        EXPECT_EQ(popup.ItemDescription->text(), c.description);
    }
}

// Rarity 3 matches Ada and the second Cy; set 9000 only Boost; set 4242 nothing.
TEST_F(SaleItemPopupTest, FeatureDisplay_OnlyForANewerDisplayWithAFilterMatchingCards) {
    struct Case {
        const char* name;
        const char* json;
        // The feature layout needs three things together: display_v2, a filter, and at least one
        // card matching it. The other three cases each lack one of them and fall back to the
        // classic content.
        bool feature;
        std::set<int> cards;
    } cases[] = {
        {"filter", R"({"id": 910, "name": "Rare Box", "desc": "Rares", "desc2": "Every pull", "hc_cost": 50,
                       "display_v2": true, "feature": {"min_rarity": 3, "max_rarity": 3},
                       "drop_rate_data": "Rare 100%"})",
         true, {301, 305}},
        {"no filter", R"({"id": 911, "name": "Plain Box", "hc_cost": 50, "display_v2": true})", false, {}},
        {"older display", R"({"id": 912, "name": "Old Box", "hc_cost": 50,
                              "feature": {"min_rarity": 3, "max_rarity": 3}})",
         false, {}},
        {"filter matching nothing", R"({"id": 913, "name": "Odd Box", "hc_cost": 50, "display_v2": true,
                                        "feature": {"sets": "4242", "type": ""}})",
         false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case must see only its own log lines, or the warning from a filter without matches
        // would carry over into a later case.
        log.Clear();
        auto& popup = Opened(c.json);
        EXPECT_EQ(popup.UsesFeatureDisplay(), c.feature);
        EXPECT_EQ(popup.ContentV2->activeSelf(), c.feature);
        EXPECT_EQ(popup.Content->activeSelf(), !c.feature);
        EXPECT_EQ(FeatureIDs(popup), c.cards);
        // The warning is tied to the case by its name string, so renaming that case means changing
        // the literal here as well. A missing filter or an older display must not log it.
        EXPECT_EQ(log.Contains("no card matches the feature filter"), std::string(c.name) == "filter matching nothing");
        if (!c.feature) continue;
        EXPECT_EQ(popup.PackDescription->text(), "Rares");
        EXPECT_EQ(popup.PackDescription2->text(), "Every pull");
        ASSERT_TRUE(popup.FeaturedCard());
        // Which matching card comes first is not fixed, so the test accepts either 301 or 305.
        EXPECT_TRUE(c.cards.count(popup.FeaturedCard()->ID));
        // The featured card's widget came from the card template and shows the featured card.
        ASSERT_NE(popup.FeatureCardView(), nullptr);
        ASSERT_TRUE(popup.FeatureCardView()->Model());
        EXPECT_EQ(popup.FeatureCardView()->Model()->ID, popup.FeaturedCard()->ID);
        EXPECT_TRUE(popup.DropRateButtonV2->activeSelf());
        // Not rotating: no rotation text.
        EXPECT_FALSE(popup.RotationTimeText->gameObject().activeSelf());
    }
}

// Boost (set 9000) has no release time: it is new for 14 days after 0. The clock only goes forward.
TEST_F(SaleItemPopupTest, NewTag_BelowFourteenDaysSinceRelease) {
    const char* json = R"({"id": 920, "name": "Boost Box", "hc_cost": 5, "display_v2": true,
                           "feature": {"sets": "9000", "type": ""}})";
    // 14 days are 14 * 86400 = 1209600 seconds, so 1209599 is the last second with the tag and
    // 1209600 the first without it. The earlier time must stay first in the list.
    for (const auto& [now, tagged] : {std::pair{std::int64_t{1209599}, true}, std::pair{std::int64_t{1209600}, false}}) {
        SCOPED_TRACE(now);
        // The clock is set before the popup is opened, because the tag is decided from the time at
        // Init.
        SetClock(now);
        auto& popup = Opened(json);
        ASSERT_TRUE(popup.UsesFeatureDisplay());
        EXPECT_EQ(popup.NewTag->activeSelf(), tagged);
    }
    // The classic display never shows it.
    auto& classic = Opened(R"({"id": 921, "name": "Boost Card", "hc_cost": 5})");
    EXPECT_FALSE(classic.NewTag->activeSelf());
}

TEST_F(SaleItemPopupTest, FeatureCycle_AndRotation_RunOnlyWhileShown) {
    SetClock(kNow);
    // The rotation lies 3725 seconds ahead, which is 1 hour, 2 minutes and 5 seconds, or
    // "01:02:05" before any time passes.
    auto& popup = Opened(R"({"id": 930, "name": "Rotating Box", "hc_cost": 50, "display_v2": true,
                             "feature": {"min_rarity": 3, "max_rarity": 3}, "rotation_time": )" +
                         std::to_string(kNow + 3725) + "}");
    ASSERT_TRUE(popup.UsesFeatureDisplay());
    EXPECT_EQ(popup.RotationTimeText->text(), "Cards will rotate in:");
    // Initialised and activated, as a half of the double offer: nothing runs.
    MakeVisible(popup);
    // Longer than one step of the cycle loop below, so a cycle or countdown started by Init or
    // activation would have had time to show itself.
    AdvanceSeconds(2.5);
    EXPECT_FALSE(popup.FeatureCycleRunning());
    EXPECT_EQ(popup.RotationTimeText->text(), "Cards will rotate in:");

    // 2.5 s of the clock have passed.
    popup.OnShow();
    EXPECT_TRUE(popup.FeatureCycleRunning());
    // The last digit is worked out from the clock, as the time already advanced may land on
    // different whole seconds: 2 seconds gone gives 5 - 2 = 3 and "01:02:03". This holds while no
    // more than 5 seconds have passed since kNow.
    EXPECT_EQ(popup.RotationTimeText->text(), "Cards will rotate in: 01:02:0" + std::to_string(5 - (Clock().seconds() - kNow)));
    std::set<int> shown;
    // Twenty steps of 2 seconds give the cycle 40 seconds to bring up both cards. The moment of
    // each change is not checked, only what has appeared by the end.
    for (int i = 0; i < 20; ++i) {
        AdvanceSeconds(2.0);
        ASSERT_TRUE(popup.FeaturedCard());
        shown.insert(popup.FeaturedCard()->ID);
        // Checked at every step, so the widget may not lag behind the featured card after a
        // change.
        EXPECT_EQ(popup.FeatureCardView()->Model()->ID, popup.FeaturedCard()->ID);
    }
    // An exact match: both cards must have had a turn, and no card outside the filter may have
    // appeared.
    EXPECT_EQ(shown, (std::set<int>{301, 305}));

    popup.OnHide();
    EXPECT_FALSE(popup.FeatureCycleRunning());
    // Taken after OnHide, so the 10 seconds that follow would expose a cycle still ticking in the
    // background.
    const auto last = popup.FeaturedCard();
    AdvanceSeconds(10.0);
    EXPECT_EQ(popup.FeaturedCard(), last);
}

TEST_F(SaleItemPopupTest, Rotation_InThePastShowsTheEmptyExpiredText) {
    SetClock(kNow);
    // A rotation time 5 seconds before the clock stands for one that has already expired when the
    // popup opens.
    auto& popup = Opened(R"({"id": 940, "name": "Stale Box", "hc_cost": 50, "display_v2": true,
                             "feature": {"min_rarity": 3, "max_rarity": 3}, "rotation_time": )" +
                         std::to_string(kNow - 5) + "}");
    MakeVisible(popup);
    popup.OnShow();
    // The label object stays active and only its text is empty, so checking visibility alone would
    // not tell an expired rotation from a running one.
    EXPECT_TRUE(popup.RotationTimeText->gameObject().activeSelf());
    EXPECT_EQ(popup.RotationTimeText->text(), "");
    // Lets more than a second pass while shown, to catch a countdown that would go on and write a
    // negative time.
    AdvanceSeconds(1.5);
    EXPECT_EQ(popup.RotationTimeText->text(), "");
}

}  // namespace
