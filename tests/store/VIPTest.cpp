// The VIP rank bars and the rank popup's tiers over the player's VIP record, the tier list and the
// point item: the switch that hides every bar, the tier bar's completion, the reward groups and the
// scroll target of the current tier.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StorePopupsFixture.h"
#include "core/Messenger.h"
#include "records/ServiceConfigData.h"
#include "records/ServiceVIPConfigData.h"
#include "state/PlayerManager.h"
#include "store/VIPRankPopup.h"
#include "ui/UIProgressBar.h"
#include "ui/home/VIPRankBarPlayer.h"

namespace {

using storepopupstest::StorePopupsFixture;

// Every test starts with the switch on, 40 of item 7700, and an inactive VIP record at rank 2. The
// helpers change this state by dispatching JSON as server data would arrive, so a test can alter
// one record and keep the rest.
class VIPTest : public StorePopupsFixture {
  protected:
    void SetUp() override {
        StorePopupsFixture::SetUp();
        VIPRankPopup::RegisterTemplate();
        SetConfig(true);
        Dispatch(R"({"item_data": [{"id": 7700, "name": "VIP Points"}], "user_items": [{"id": 7700, "number": 40}]})");
        SetVIP(false, 2);
    }
    // The id 7700 given here as the point item has to match the item set up in SetUp and counted
    // in SetPoints; with a different id the bars would not count those points.
    static void SetConfig(bool enabled) {
        Dispatch(std::string(R"({"config_data": {"track_nav_exit": true, "vip_enabled": )") + (enabled ? "1" : "0") +
                 R"(, "vip_config_data": {"vip_deep_link_store_item_id": 2120, "vip_point_item_id": 7700,
                      "vip_permanent_bonuses": "Permanent", "vip_active_bonuses": "Active"}}})");
    }
    static void SetPoints(int points) {
        Dispatch(R"({"user_items": [{"id": 7700, "number": )" + std::to_string(points) + "}]}");
    }
    static void SetVIP(bool active, int rank) {
        Dispatch(std::string(R"({"user_vip_data": {"vip_active": )") + (active ? "true" : "false") +
                 R"(, "vip_end_time": 0, "vip_rank": )" + std::to_string(rank) + "}}");
    }
    // n tiers, each with one permanent reward.
    static void SetTiers(int n) {
        // A tier's rank is its place in the list, counted from 1, and is not written in the JSON.
        // SetTiers(3) gives requirements 0, 100 and 200 with rewards r1, r2 and r3.
        std::string tiers;
        for (int i = 0; i < n; ++i) {
            if (i) tiers += ",";
            tiers += R"({"points_required": )" + std::to_string(i * 100) +
                     R"(, "reward": [{"desc": "r)" + std::to_string(i + 1) + R"(", "activation_required": 0}]})";
        }
        Dispatch(R"({"vip_boost_ranks": [)" + tiers + "]}");
    }
    template <class T>
    static T& Make(const char* templateName) {
        engine::GameObject* object = engine::Templates::Instantiate(templateName);
        EXPECT_NE(object, nullptr);
        return *object->GetComponentInChildren<T>(true);
    }
    static std::size_t InventoryListeners() { return MessengerInternal::ListenerCount("ITEM_INVENTORY_UPDATED"); }
};

TEST_F(VIPTest, RankBars_WithTheSwitchOff_AreHiddenAndNeverListen) {
    // The switch goes off before anything is instantiated, because the bars are checked straight
    // after creation, with no frame stepped in between.
    SetConfig(false);
    // Counted before the popup and the tier exist, so a bar that subscribed while being created
    // would show up as a difference below.
    const std::size_t before = InventoryListeners();
    auto& popup = Make<VIPRankPopup>(VIPRankPopup::kTemplate);
    auto& tier = Make<VIPRankTier>(VIPRankTier::kTemplate);
    for (VIPRankBar* bar : std::vector<VIPRankBar*>{popup._vipRankBar.get(), tier._vipRankBar.get()}) {
        ASSERT_NE(bar, nullptr);
        EXPECT_FALSE(bar->gameObject().activeSelf());
        EXPECT_FALSE(bar->Listening());
    }
    EXPECT_EQ(InventoryListeners(), before);
    // Init on a hidden bar has to leave its text alone; with the 40 points from SetUp a bar that
    // did draw would read "40/100".
    tier._vipRankBar->Init(1, 100);
    EXPECT_EQ(tier._vipRankBar->_vipPointsText->text(), "");
}

TEST_F(VIPTest, TierBar_ShowsPointsOverRequirement_OrCompleteWithAFullBar) {
    struct Case {
        int points, required;
        const char* text;
        float value;
    };
    // Reaching the requirement exactly already counts as complete, and points beyond it are
    // capped: 120 of 100 leaves the bar's value at 100.
    const Case cases[] = {{40, 100, "40/100", 40}, {120, 100, "COMPLETE!", 100}, {100, 100, "COMPLETE!", 100}};
    auto& tier = Make<VIPRankTier>(VIPRankTier::kTemplate);
    VIPRankBarTier& bar = *tier._vipRankBar;
    EXPECT_TRUE(bar.Listening());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        SetPoints(c.points);
        // Rank 3 differs from the player's rank 2, so the "3" expected below can only be the rank
        // passed in.
        bar.Init(3, c.required);
        EXPECT_EQ(bar._vipPointsText->text(), c.text);
        EXPECT_FLOAT_EQ(bar._progressBar->MaxValue(), static_cast<float>(c.required));
        EXPECT_FLOAT_EQ(bar._progressBar->Value(), c.value);
        EXPECT_TRUE(bar._progressBar->gameObject().activeSelf());
        EXPECT_EQ(bar._vipRankText->text(), "3");
    }
    // The inventory event redraws the bar with the new count.
    SetPoints(55);
    // Init is not called again after SetPoints. The last case left "COMPLETE!" with a requirement
    // of 100, so "55/100" shows that the bar kept its requirement and redrew on the event.
    EXPECT_EQ(bar._vipPointsText->text(), "55/100");
}

TEST_F(VIPTest, PlayerBar_ShowsRankPointsAndActiveState_WithoutAProgressBar) {
    auto& popup = Make<VIPRankPopup>(VIPRankPopup::kTemplate);
    VIPRankBarPlayer& bar = *popup._vipRankBar;
    bar.Init();
    EXPECT_EQ(bar._vipRankText->text(), "2");
    EXPECT_EQ(bar._vipPointsText->text(), "40");
    EXPECT_EQ(bar._activeText->text(), "NOT ACTIVE!");
    EXPECT_FALSE(bar._vipActiveIcon->activeSelf());
    EXPECT_TRUE(bar._vipInactiveIcon->activeSelf());
    SetVIP(true, 4);
    // The test asks for the redraw itself after changing the record, so it makes no claim about
    // the bar following a VIP change unprompted.
    bar.RefreshBaseContent();
    EXPECT_EQ(bar._vipRankText->text(), "4");
    EXPECT_EQ(bar._activeText->text(), "ACTIVE!");
    EXPECT_TRUE(bar._vipActiveIcon->activeSelf());
}

TEST_F(VIPTest, Tier_GroupsPermanentThenActiveRewards_EachInListOrder_NoHeaderForAnEmptyGroup) {
    struct Case {
        const char* name;
        const char* rewards;
        std::vector<std::string> lines;
    };
    // Any activation_required above zero puts a reward in the active group; zero, a negative value
    // or a missing field makes it permanent. In "mixed" the list a1, p1, a2, p2 therefore splits
    // into p1, p2 and a1, a2, each keeping its list order.
    const Case cases[] = {
        {"mixed",
         R"([{"desc": "a1", "activation_required": 1}, {"desc": "p1", "activation_required": 0},
             {"desc": "a2", "activation_required": 2}, {"desc": "p2"}])",
         {"# Permanent", "p1", "p2", "# Active", "a1", "a2"}},
        {"permanent only", R"([{"desc": "p1"}, {"desc": "p2", "activation_required": -1}])", {"# Permanent", "p1", "p2"}},
        {"active only", R"([{"desc": "a1", "activation_required": 1}])", {"# Active", "a1"}},
        {"none", "[]", {}},
    };
    auto& tier = Make<VIPRankTier>(VIPRankTier::kTemplate);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dispatch(std::string(R"({"vip_boost_ranks": [{"points_required": 10, "reward": )") + c.rewards + "}]}");
        const auto& tiers = Managers::Player()->VIPRankTiers();
        // Exactly one tier in every round also shows that a dispatched list replaces the previous
        // one instead of adding to it.
        ASSERT_EQ(tiers.size(), 1u);
        const auto vip = Managers::Player()->VIPUserData();
        // Init gets plain pointers, so the record is held and the config copied in locals that
        // outlive the frame step and the check.
        const ServiceVIPConfigData config = *Managers::Player()->ConfigData()->VIP();
        tier.Init(1, tiers.front(), vip.get(), &config);
        StepFrames(1);
        // One tier object serves all the cases, so lines of the previous case must be gone by now;
        // "none" expects an empty result right after "active only".
        EXPECT_EQ(tier.Lines(), c.lines);
    }
}

TEST_F(VIPTest, Tier_HighlightsOnlyThePlayersRank_AndPicksRewardBackgrounds) {
    Dispatch(R"({"vip_boost_ranks": [{"points_required": 0, "reward": [{"desc": "p"}, {"desc": "a", "activation_required": 1}]},
                                     {"points_required": 100, "reward": [{"desc": "p"}, {"desc": "a", "activation_required": 1}]}]})");
    struct Case {
        bool active;
        int rank;
        std::vector<bool> current;
        std::vector<std::string> first, second;  // the backgrounds of p and a on each tier
    };
    // A permanent reward lights up when its tier is the player's rank, while an active one also
    // needs VIP to be active. With rank 2 and VIP inactive, the second tier shows p on and a off.
    // Rank 0 matches no tier, so everything stays off even with VIP active.
    const Case cases[] = {
        {true, 2, {false, true}, {"vip_reward_inactive_off", "vip_reward_active_off"},
         {"vip_reward_inactive_on", "vip_reward_active_on"}},
        {false, 2, {false, true}, {"vip_reward_inactive_off", "vip_reward_active_off"},
         {"vip_reward_inactive_on", "vip_reward_active_off"}},
        {true, 0, {false, false}, {"vip_reward_inactive_off", "vip_reward_active_off"},
         {"vip_reward_inactive_off", "vip_reward_active_off"}},
    };
    auto& popup = Make<VIPRankPopup>(VIPRankPopup::kTemplate);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.active) + " " + std::to_string(c.rank));
        SetVIP(c.active, c.rank);
        popup.RefreshRankTiers();
        StepFrames(1);
        // The same popup is refreshed for each case, so a count of two also proves that old tiers
        // do not pile up.
        ASSERT_EQ(popup.Tiers().size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            const VIPRankTier& tier = *popup.Tiers()[i];
            EXPECT_EQ(tier.IsCurrent(), c.current[i]);
            EXPECT_EQ(tier._titleText->text(), "Rank " + std::to_string(i + 1));
            EXPECT_EQ(tier._mainPanel->spriteName(), c.current[i] ? "vip_tier_active" : "vip_tier_inactive");
            std::vector<std::string> backgrounds;
            for (auto* reward : tier.gameObject().GetComponentsInChildren<VIPRankReward>(true))
                backgrounds.push_back(reward->_backgroundPanel->spriteName());
            EXPECT_EQ(backgrounds, i == 0 ? c.first : c.second);
        }
    }
}

TEST_F(VIPTest, ScrollTarget_NoneWithoutARank_ClampedForTheFirstAndLastTier) {
    SetTiers(8);
    auto& popup = Make<VIPRankPopup>(VIPRankPopup::kTemplate);
    // The tiers have to be built before the content is measured. The length stays valid for all
    // the cases, since they change the rank and never the eight tiers.
    const float content = [&] {
        popup.RefreshRankTiers();
        return popup._rankTierScroller->contentLength();
    }();
    const float visible = popup._rankTierScroller->visibleLength();
    // Without room to scroll, the limit expected for rank 8 would be zero or less and would say
    // nothing about clamping at the end.
    ASSERT_GT(content, visible);
    struct Case {
        int rank;
        bool some;
        float offset;
    };
    const float width = VIPRankTier::kSize.x + popup._rankTierScrollContainer->spacing;
    // Ranks outside 1 to 8 have no target. Otherwise the tier's middle is centred in the view:
    // with tiers 100 wide, spacing 10 and a view of 300, rank 5 would give 4 * 110 + 50 - 150 =
    // 340. The first tier is held at 0 and the last at the content's end.
    const Case cases[] = {{0, false, 0},
                          {-1, false, 0},
                          {9, false, 0},
                          {1, true, 0},
                          {5, true, 4 * width + VIPRankTier::kSize.x / 2 - visible / 2},
                          {8, true, content - visible}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        SetVIP(true, c.rank);
        popup.RefreshRankTiers();
        const auto target = popup.ScrollTarget();
        // A fatal check, so that an empty target ends the test before it is dereferenced below.
        ASSERT_EQ(target.has_value(), c.some);
        if (c.some) {
            EXPECT_NEAR(*target, c.offset, 1e-3f);
        }
    }
    // Rank 0 leaves the scroller where it is.
    SetVIP(true, 0);
    // 1.5 differs from the 0 that the first tier would give, so a jump to the start would be
    // noticed.
    popup._rankTierScroller->ScrollTo(1.5f, false);
    popup.ScrollToCurrentRank();
    StepFrames(60);
    EXPECT_NEAR(popup._rankTierScroller->contentOffset(), 1.5f, 1e-3f);
    // A rank eases there and stops on the target.
    SetVIP(true, 8);
    popup.RefreshRankTiers();
    popup.ScrollToCurrentRank();
    // The offset is compared after sixty frames, so the ease has to have finished and settled by
    // then.
    StepFrames(60);
    EXPECT_NEAR(popup._rankTierScroller->contentOffset(), content - visible, 1e-3f);
}

}  // namespace
