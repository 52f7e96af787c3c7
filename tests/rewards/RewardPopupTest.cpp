// The reward popup's rules: which tiles, in which order, with what; the foil split and the
// appended mega quest record; the buttons after the reveal; how it closes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RewardFixture.h"
#include "cardviews/ComboMasteryToken.h"
#include "rewards/EventPointsView.h"
#include "rewards/ItemView.h"
#include "rewards/LeaderTokenReward.h"
#include "rewards/MythicFragmentReward.h"
#include "rewards/XPReward.h"
#include "state/IDeckPopups.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// A reward popup of the battle flow, whose hiding never waits for the leader announcements.
class PostBattlePopup : public RewardPopup {
  public:
    void SetPostBattleFlow() { _isPostBattleFlow = true; }
};

// Adds an active event, 17, and an owned leader, 4200 at level 3. Tests set them against event 99
// and leader 9999, which get no tile, and leader 4101, which is shown locked.
class RewardPopupTest : public rewardtest::RewardFixture {
  protected:
    void SetUp() override {
        RewardFixture::SetUp();
        auto event = std::make_shared<ServiceEventData>();
        event->EventID = 17;
        event->SetName("New Year Brawl");
        above.events.push_back(event);
        Dispatch(
            R"({"user_heroes":[{"unit_id":4200,"level":3,"xp":40,"base_level_xp":30,"next_level_xp":60,"unlocked":1}]})");
    }

    // Each call makes a new popup, so one test can hold several side by side. The title given here
    // is the default one, which tiles show in brackets when their record has no title of its own.
    RewardPopup& Open(std::vector<std::shared_ptr<ServiceRewardData>> records,
                      const std::string& title = "Rewards",
                      std::shared_ptr<ServiceStoreItemData> store = nullptr) {
        RewardPopup& popup = NewPopup();
        popup.Init(std::move(records), std::move(store), true, "UI/quobbly_crate_open", title, true, true);
        return popup;
    }

    static std::vector<std::string> Lines(const RewardPopup& popup) { return popup.DescribeTiles(); }
};

// The JSON lists the kinds in another order than the tiles come out, so the popup's own order is
// what is checked. The first record's tiles come before the second's, even where both hold coins,
// and the mega quest points come after both.
TEST_F(RewardPopupTest, TileOrder_WithinAndAcrossRecords) {
    // Card 102 is marked as foil inside the plain card list, so it must leave that list and come
    // before card 101. It has no level, which reads as level 1. Item 2004100 must come out as
    // mastery tokens of card 4100.
    auto first = Reward(
        R"({"card":[{"unit_id":101,"level":2},{"unit_id":102,"foil_id":3,"is_foil":true}],"item":[{"id":900,"number":30},)"
        R"({"id":1001,"number":2},{"id":10501,"number":4},{"id":2004100,"number":3}],"hero_xp":[{"hero_id":4200,"xp":5}],)"
        R"("event":{"event_id":17,"points":40},"sp":25,"hc":10,"gold":800,"energy":5,"xp":15})");
    auto second = Reward(R"({"gold":50,"card":[{"unit_id":103}],"title":"Bonus"})");
    RewardPopup& popup = Open({first, second});
    EXPECT_THAT(Lines(popup),
                ElementsAre("XP +15 (Rewards)", "Energy +5 (Rewards)", "Coins +800 (Rewards)",
                            "Gems +10 (Rewards)", "Salvage +25 (Rewards)", "Event points 17 +40 (Rewards)",
                            "Leader tokens 4200 +5 (Rewards)", "Item 1001 +2 (Rewards)",
                            "Mythic fragments 10501 +4 (Rewards)", "Mastery tokens 4100 +3 (Rewards)",
                            "Foil card 102 level 1 (Rewards)", "Card 101 level 2 (Rewards)",
                            "Coins +50 (Bonus)", "Card 103 level 1 (Bonus)", "Item 900 +30 (Rewards)"));
    // The mega quest points moved into the record appended last; the caller's list is kept whole.
    ASSERT_EQ(popup.Rewards().size(), 3u);
    // The popup holds the caller's record itself, not a copy, and that record still has all the
    // items except the points: four came in, 900 was moved out, three remain.
    EXPECT_EQ(popup.Rewards()[0], first);
    EXPECT_EQ(first->Items.size(), 3u);
    ASSERT_EQ(popup.Rewards()[2]->Items.size(), 1u);
    EXPECT_EQ(popup.Rewards()[2]->Items[0].ItemID, 900);
    EXPECT_EQ(popup.MegaQuestPoints(), 30);
    // Containers and tiles run in parallel, so an index into the described lines is also an index
    // into Items().
    EXPECT_EQ(popup.Items().size(), popup.Tiles().size());
    // Index 5 is the event tile, after XP, energy, coins, gems and salvage.
    const auto* points = popup.Items()[5]->GetComponentInChildren<EventPointsView>(true);
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->model()->EventID, 17);
    EXPECT_EQ(points->Text->text(), "+40");
    for (const auto& container : popup.Items()) {
        ASSERT_TRUE(container);
        EXPECT_FALSE(container->activeSelf()) << "revealed only when shown";
        EXPECT_EQ(container->parent(), popup._scrollArea->content());
    }
}

// The table covers the reasons for leaving a tile out: zero amounts, a challenge event, an unknown
// event and an unknown leader. The second half looks inside the tiles that are made.
TEST_F(RewardPopupTest, EachKindsConditionAndContent) {
    struct Case {
        const char* reward;
        std::vector<std::string> tiles;
    };
    // Event 18 is both active and a challenge. Were it missing from the events, its case would
    // pass merely because the event is unknown, as the case of 99 does.
    above.challengeEvent = 18;
    auto challenge = std::make_shared<ServiceEventData>();
    challenge->EventID = 18;
    above.events.push_back(challenge);
    for (const Case& c : {
             Case{R"({"xp":0,"energy":0,"gold":0,"hc":0,"sp":0})", {}},
             Case{R"({"event":{"event_id":18,"points":5}})", {}},
             Case{R"({"event":{"event_id":99,"points":5}})", {}},
             Case{R"({"hero_xp":[{"hero_id":9999,"xp":2},{"hero_id":4101,"xp":2},{"hero_id":4200,"xp":1}]})",
                  {"Leader tokens 4101 +2 (T)", "Leader tokens 4200 +1 (T)"}},
         }) {
        SCOPED_TRACE(c.reward);
        EXPECT_EQ(Lines(Open({Reward(c.reward)}, "T")), c.tiles);
    }
    // Event points need a positive count.
    auto none = Reward(R"({"event":{"event_id":17,"points":5}})");
    // The count is set to zero after parsing, so the record still has its event points object and
    // only the number can keep the tile away.
    none->EventPoints->Number = 0;
    EXPECT_THAT(Lines(Open({none})), IsEmpty());
    // The contents, each tile's first text being its amount.
    RewardPopup& popup = Open({Reward(
        R"({"gold":800,"xp":15,"item":[{"id":1001,"number":2}],"hero_xp":[{"hero_id":4101,"xp":1},{"hero_id":4200,"xp":3}]})")});
    // Finds the amount text without knowing which kind of tile it is in.
    const auto tile = [&popup](std::size_t i) {
        return popup.Items()[i]->GetComponentInChildren<engine::Label>(true);
    };
    // XP, coins, leader 4101, leader 4200 and item 1001, in that order; the indices below rely on
    // it. The count is asserted first so that none of them runs past the end.
    ASSERT_EQ(popup.Items().size(), 5u);
    const auto* xp = popup.Items()[0]->GetComponentInChildren<XPReward>(true);
    ASSERT_NE(xp, nullptr);
    EXPECT_EQ(xp->Text->text(), "+15");
    EXPECT_EQ(tile(1)->text(), "+800");
    // The player does not own leader 4101, so the tile shows it at level 1 and locked, while the
    // owned 4200 keeps its level 3 and has no lock.
    EXPECT_EQ(popup.Items()[2]->GetComponentInChildren<LeaderTokenReward>(true)->LeaderData()->Level, 1);
    EXPECT_TRUE(popup.Items()[2]->GetComponentInChildren<LeaderTokenReward>(true)->Lock->activeSelf());
    const auto* owned = popup.Items()[3]->GetComponentInChildren<LeaderTokenReward>(true);
    EXPECT_EQ(owned->LeaderData()->Level, 3);
    EXPECT_FALSE(owned->Lock->activeSelf());
    // 40 tokens at level 3, 3 of them just gained: the bar starts before the gain.
    EXPECT_EQ(owned->Progress->Level(), 3);
    EXPECT_FLOAT_EQ(owned->Progress->Progress->Value(), 37);
    EXPECT_TRUE(owned->Text->gameObject().activeSelf());
    // The item tile's view holds the catalogue record.
    RewardPopup& items = Open({Reward(R"({"item":[{"id":1001,"number":2}]})")});
    const auto* view = items.Items()[0]->GetComponentInChildren<ItemView>(true);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->model(), nullptr);
    // The id is that of the catalogue entry, while the amount, 2, comes from the reward and is
    // shown on the label.
    EXPECT_EQ(view->model()->ItemID, 1001);
    EXPECT_EQ(items.Items()[0]->GetComponentInChildren<engine::Label>(true)->text(), "+2");
}

// Builds the record by hand, to control foil id, foil flag, level and order separately.
TEST_F(RewardPopupTest, FoilSplit_AndTheStableSortsOfFoilsAndCards) {
    auto record = std::make_shared<ServiceRewardData>();
    // The foil id and the foil flag are separate arguments because only the flag decides the
    // split: card 103 with foil id 2 and no flag stays among the plain cards.
    const auto unit = [](int id, int foil, bool isFoil, int level = 1) {
        auto u = std::make_shared<ServiceRewardUnitData>();
        u->ID = id;
        u->FoilID = foil;
        u->IsFoil = isFoil;
        u->Level = level;
        return u;
    };
    // Rarities: 101 epic (3), 102 legendary (4), 103 common (1), 104 rare (2), 105 common (1).
    record->Cards = {unit(102, 0, false),    unit(101, 4, true),     unit(103, 2, false),
                     unit(105, 0, false, 2), unit(103, 0, false, 3), unit(104, 1, true)};
    // One foil is already in the foil list, to show that those split off from the cards are added
    // behind it and do not replace it.
    record->Foils = {unit(102, 5, true)};
    RewardPopup& popup = Open({record});
    // Foils come out with foil ids 1, 4, 5, which is also rarity 2, 3, 4. Plain cards without a
    // foil id come before the one with foil id 2, although that one is common and 102 is
    // legendary. Within the first group rarity decides, and 105 and 103 at level 3, both common,
    // keep the order of the record.
    EXPECT_THAT(Lines(popup),
                ElementsAre("Foil card 104 level 1 (Rewards)", "Foil card 101 level 1 (Rewards)",
                            "Foil card 102 level 1 (Rewards)", "Card 105 level 2 (Rewards)",
                            "Card 103 level 3 (Rewards)", "Card 102 level 1 (Rewards)",
                            "Card 103 level 1 (Rewards)"));
    // One foil from the server plus two split off makes three, and six cards less two leaves four.
    // The stored list still reads 102, 101, 104 while the tiles show 104, 101, 102, so sorting for
    // display leaves the record's order alone.
    ASSERT_EQ(record->Foils.size(), 3u);
    EXPECT_EQ(record->Foils[1]->ID, 101) << "the server's foils first, then the ones set apart, in order";
    EXPECT_EQ(record->Cards.size(), 4u);
}

// Bare ids become level 1 cards and go through the same ordering. 103 and 105 are both common and
// keep the order in which they were passed; then come rare 104, epic 101 and legendary 102.
TEST_F(RewardPopupTest, CardIDOverload_LevelOneCardsCommonFirst) {
    RewardPopup& popup = NewPopup();
    popup.Init(std::vector<int>{102, 101, 103, 104, 105}, nullptr, false, "", "", true, true);
    EXPECT_THAT(Lines(popup), ElementsAre("Card 103 level 1", "Card 105 level 1", "Card 104 level 1",
                                          "Card 101 level 1", "Card 102 level 1"));
}

TEST_F(RewardPopupTest, MegaQuestPoints_AloneComeUnderTheDefaultTitle_AndAnEmptyListStillGetsTheRecord) {
    // The record's own title, "Quest", is not used: the points move to the appended record, which
    // goes under the default title.
    RewardPopup& points = Open({Reward(R"({"item":[{"id":900,"number":20}],"title":"Quest"})")}, "Default");
    EXPECT_THAT(Lines(points), ElementsAre("Item 900 +20 (Default)"));
    ASSERT_NE(points._megaQuest->QuestData(), nullptr);
    // Milestone 2 is the quest's milestone_progress, and the bar's maximum of 150 is that
    // milestone's points_req.
    EXPECT_EQ(points._megaQuest->QuestData()->MilestoneNumber(), 2);
    EXPECT_EQ(points._megaQuestProgressBar->points(), 130) << "the points held, these included";
    EXPECT_EQ(points._megaQuestProgressBar->maximum(), 150);

    RewardPopup& empty = Open({});
    // The popup appends its record even when the caller passes none and there are no points to
    // carry, so Rewards() is one longer than the caller's list and its last entry may have no
    // tile.
    EXPECT_EQ(empty.Rewards().size(), 1u);
    EXPECT_THAT(Lines(empty), IsEmpty());
}

TEST_F(RewardPopupTest, Banner_ShowsInPlaceOfTheTitle_TheLastCallerRecordDecides) {
    // The first record has a banner and the second has none, so the later one takes the banner
    // away.
    RewardPopup& later =
        Open({Reward(R"({"gold":5,"banner_prefab":{"asset":"Banner"}})"), Reward(R"({"gold":6})")});
    EXPECT_FALSE(later._bannerAsset->gameObject().activeSelf());
    // The points make an appended record without a banner. Were that one counted as the last, the
    // banner would vanish here.
    RewardPopup& banner =
        Open({Reward(R"({"gold":5,"banner_prefab":{"asset":"Banner"},"item":[{"id":900,"number":3}]})")});
    EXPECT_TRUE(banner._bannerAsset->gameObject().activeSelf()) << "mega quest points do not clear it";
    EXPECT_EQ(banner._bannerAsset->assetName(), "Banner");
    EXPECT_FALSE(banner._title->gameObject().activeSelf());
    // Goes through showing as well, because a title hidden by Init alone could still be switched
    // on later.
    banner.gameObject().SetActive(true);
    banner.OnShow();
    banner.OnAfterShow();
    EXPECT_FALSE(banner._title->gameObject().activeSelf()) << "the banner stands in for the title";
}

// Only mastery tokens with a count of zero fall under the switch; the plain item with zero keeps
// its tile in both rounds. The second round also shows that the setting can be turned off again by
// later data.
TEST_F(RewardPopupTest, EmptyMasteryTokens_HiddenByTheSwitch) {
    for (const bool hide : {true, false}) {
        SCOPED_TRACE(hide);
        // Dispatched before Open, because the tiles are settled during Init and a later change
        // would not reach this popup.
        Dispatch(std::string(R"({"config_data":{"hide_empty_mastery_token_rewards":)") +
                 (hide ? "true" : "false") + "}}");
        RewardPopup& popup = Open({Reward(R"({"item":[{"id":2004100,"number":0},{"id":1001,"number":0}]})")});
        if (hide)
            EXPECT_THAT(Lines(popup), ElementsAre("Item 1001 +0 (Rewards)"));
        else
            EXPECT_THAT(Lines(popup),
                        ElementsAre("Mastery tokens 4100 +0 (Rewards)", "Item 1001 +0 (Rewards)"));
    }
}

TEST_F(RewardPopupTest, UnknownItemOrCard_GetsNoTileAndOneLoggedInconsistency) {
    // Drops what was logged before, so the counts below cover this popup alone.
    log.Clear();
    // Each unknown id stands before a known one, which shows that the popup skips the bad entry
    // and goes on with the rest of the list.
    RewardPopup& popup = Open({Reward(
        R"({"item":[{"id":424242,"number":1},{"id":1001,"number":1}],"card":[{"unit_id":777,"level":1},{"unit_id":101}]})")});
    EXPECT_THAT(Lines(popup), ElementsAre("Item 1001 +1 (Rewards)", "Card 101 level 1 (Rewards)"));
    EXPECT_EQ(log.CountContaining("424242"), 1u);
    EXPECT_EQ(log.CountContaining("777"), 1u);
}

// Checks the state between Init and the first showing, when nothing may be pressed yet: all button
// groups are hidden and touch is off.
TEST_F(RewardPopupTest, Init_HidesButtonsTitleAndOpening_AndTakesTheOpeningEffect) {
    // The store item has an opening effect and the record has none, so the popup must fall back to
    // the store's. The comparison is by pointer: it is the same effect object, not an equal copy.
    auto store = StoreItem(R"({"id":55,"hc_cost":100,"open_effect":{"prefab":"StoreCrate","bundle_id":0}})");
    auto record = Reward(R"({"gold":5})");
    RewardPopup& popup = Open({record}, "Shop", store);
    EXPECT_FALSE(popup._title->gameObject().activeSelf());
    for (const auto& hidden :
         {popup._continueButton, popup._buyContinueContainer, popup._closeContainer, popup._claimButton})
        EXPECT_FALSE(hidden->activeSelf());
    EXPECT_FALSE(popup._openAnimationContainer->gameObject().activeSelf());
    EXPECT_FALSE(popup.IsTouchEnabled());
    EXPECT_EQ(popup.OpenEffect(), store->OpenEffect) << "the store item's when the record has none";
    EXPECT_TRUE(popup.ShowSound.empty());
    EXPECT_EQ(popup.DefaultTitle(), "Shop");

    RewardPopup& crate = Open({Reward(R"({"gold":5})")});
    // With neither a store item nor an effect in the record there is no opening effect, and the
    // crate named in Open is used instead.
    EXPECT_EQ(crate.OpenEffect(), nullptr);
    EXPECT_TRUE(crate.OpenBoxPrefabLoaded()) << "the built-in crate";
}

// The buttons once the reveal has ended, and from which test on the popup may be closed.
TEST_F(RewardPopupTest, ShowButtons_ClaimContinueOrBuyMoreAgainstEachTestInOrder) {
    // The group expected to be visible; the other three must be hidden. Claim does not occur in
    // this table, since it depends on the milestone bar and has its own test below.
    enum Shown { Claim, Continue, BuyMore, CloseGroup };
    // `bought` is the record the popup was opened with and `current` is what the store holds now,
    // so the two can differ in price or kind.
    struct Case {
        const char* name;
        const char* bought;   // none: no store item
        const char* current;  // the store's record now; none: no longer sold
        bool tutorial, canBuy;
        std::optional<std::vector<int>> blackMarket;
        Shown shown;
        bool canClose;
    };
    const char* item = R"({"id":55,"hc_cost":100})";
    // canClose tells how far the checks got. A tutorial purchase, a box discount, an item no
    // longer sold or a risen price stops them before closing is allowed. The black market, an
    // unaffordable item currency, an ad watch or a tiered purchase stops them after it, so only
    // buy-more is withheld. For the price, 120 against 100 paid fails, while 80 passes.
    for (const Case& c : {
             Case{"no store item", nullptr, nullptr, false, true, {}, Continue, true},
             Case{"every test passes", item, item, false, true, {}, BuyMore, true},
             Case{"tutorial purchase", item, item, true, true, {}, CloseGroup, false},
             Case{"box discount",
                  R"({"id":55,"hc_cost":100,"box_discount_id":3})",
                  item,
                  false,
                  true,
                  {},
                  CloseGroup,
                  false},
             Case{"no longer sold", item, nullptr, false, true, {}, CloseGroup, false},
             Case{"price risen", item, R"({"id":55,"hc_cost":120})", false, true, {}, CloseGroup, false},
             Case{"price fallen", item, R"({"id":55,"hc_cost":80})", false, true, {}, BuyMore, true},
             Case{"black market", item, item, false, true, std::vector<int>{55}, CloseGroup, true},
             Case{"item currency unaffordable",
                  R"({"id":55,"cost":{"item":1001,"num":2}})",
                  R"({"id":55,"cost":{"item":1001,"num":2}})",
                  false,
                  false,
                  {},
                  CloseGroup,
                  true},
             Case{"coin price unaffordable is not asked", item, item, false, false, {}, BuyMore, true},
             Case{"ad watch",
                  item,
                  R"({"id":55,"hc_cost":100,"tier_cost_item_data":{}})",
                  false,
                  true,
                  {},
                  CloseGroup,
                  true},
             Case{"tiered purchase",
                  item,
                  R"({"id":55,"hc_cost":100,"tiered_iap":true})",
                  false,
                  true,
                  {},
                  CloseGroup,
                  true},
         }) {
        SCOPED_TRACE(c.name);
        above.storeItems.clear();
        // Without a current record the list stays empty and the lookup of 55 gives null.
        if (c.current) above.storeItems.push_back(StoreItem(c.current));
        above.canBuy = c.canBuy;
        above.blackMarket = c.blackMarket;
        RewardPopup& popup = Open({Reward(R"({"gold":5})")}, "", c.bought ? StoreItem(c.bought) : nullptr);
        popup.IsTutorialFlow = c.tutorial;
        // Cleared first, so that a true value afterwards can only come from ShowButtons.
        popup.CanClose = false;
        // Called directly, without playing the reveal, so only the choice of buttons is tested.
        popup.ShowButtons();
        EXPECT_EQ(popup._claimButton->activeSelf(), c.shown == Claim);
        EXPECT_EQ(popup._continueButton->activeSelf(), c.shown == Continue);
        EXPECT_EQ(popup._buyContinueContainer->activeSelf(), c.shown == BuyMore);
        EXPECT_EQ(popup._closeContainer->activeSelf(), c.shown == CloseGroup);
        EXPECT_EQ(popup.CanClose, c.canClose);
        if (c.shown == BuyMore) {
            // The bought and the current record are separate objects even when their JSON is
            // equal, so this pointer comparison proves that the popup switched to the store's
            // record. With a fallen price the next purchase thus goes by 80, not 100.
            EXPECT_EQ(popup.StoreItem(), above.storeItems.front()) << "the store's record now";
        }
    }
}

TEST_F(RewardPopupTest, ShowButtons_ClaimWhenTheMilestoneBarFills) {
    // The player held 110 points before the reward. Gaining 20 makes 130 of 150, which leaves the
    // plain continue button; gaining 40 makes exactly 150, which already counts as full and offers
    // the claim.
    for (const auto& [points, claim] : {std::pair{20, false}, std::pair{40, true}}) {
        SCOPED_TRACE(points);
        // The server's total includes the points just gained, so it is sent before the popup
        // opens.
        Dispatch(R"({"user_items":[{"id":900,"number":)" + std::to_string(110 + points) + "}]}");
        RewardPopup& popup =
            Open({Reward(R"({"item":[{"id":900,"number":)" + std::to_string(points) + "}]}")});
        // Done by hand because this test skips the reveal; ShowButtons comes after it, since the
        // choice depends on the bar.
        popup._megaQuestProgressBar->SetPoints();
        popup.ShowButtons();
        EXPECT_EQ(popup._claimButton->activeSelf(), claim);
        EXPECT_EQ(popup._continueButton->activeSelf(), !claim);
    }
}

// Each button must raise its own signal and neither of the others. Claim raises no event at all,
// but opens the quests popup on tab 0.
TEST_F(RewardPopupTest, Closing_ContinueRaisesDismiss_NextBattleItsEvent_ClaimNeither) {
    struct Case {
        const char* name;
        void (RewardPopup::*button)();
        int dismissed, nextBattle;
        std::vector<int> questTabs;
    };
    for (const Case& c : {
             Case{"continue", &RewardPopup::OnContinue, 1, 0, {}},
             Case{"next battle", &RewardPopup::OnNextBattleClicked, 0, 1, {}},
             Case{"claim", &RewardPopup::OnClaim, 0, 0, {0}},
         }) {
        SCOPED_TRACE(c.name);
        // `above` lives through all three rounds, so the tab recorded by one round must not be
        // counted in another.
        above.questTabs.clear();
        RewardPopup& popup = Open({Reward(R"({"gold":5})")});
        int dismissed = 0, nextBattle = 0;
        // Declared after the counters, so it ends before them and the listeners, which hold
        // references to the counters, do not outlast them.
        engine::Lifetime owner;
        popup.OnDismiss.AddListener(owner.Watch(), [&] { ++dismissed; });
        popup._onNextBattle.AddListener(owner.Watch(), [&] { ++nextBattle; });
        (popup.*c.button)();
        EXPECT_EQ(dismissed, c.dismissed);
        EXPECT_EQ(nextBattle, c.nextBattle);
        EXPECT_EQ(above.questTabs, c.questTabs);
    }
}

TEST_F(RewardPopupTest, BuyMore_BuysTheSameItemAgainAndHides) {
    auto store = StoreItem(R"({"id":55,"hc_cost":100})");
    RewardPopup& popup = NewPopup();
    // The 2 at the end belongs to the navigation data and is not a quantity: the purchase below is
    // for one.
    popup.Init(Reward(R"({"gold":5})"), store, true, "", "", true, true,
               StoreNavigationData{"shop_box", "", 2});
    popup.OnBuyMoreClick();
    EXPECT_TRUE(popup.BuyMoreClicked);
    EXPECT_FALSE(popup.IsTouchEnabled());
    // The same item 55 with the navigation element passed to Init, quantity 1, choice -1, no
    // origin popup, marked as buy-more but not as buy-multiple.
    EXPECT_THAT(above.purchases,
                ElementsAre(rewardtest::Above::Purchase{55, "shop_box", 1, -1, true, true, false}));
}

// The caller's on-hide handling waits for the leader announcements, except after buy-more, under a
// tutorial and in the post-battle flow; the tutorial hears that the rewards screen closed.
TEST_F(RewardPopupTest, OnHide_LeaderAnnouncementsFirstExceptAfterBuyMoreUnderATutorialOrAfterABattle) {
    // Each case after the first switches on exactly one of the three exceptions, so each is shown
    // to be enough by itself.
    struct Case {
        const char* name;
        bool buyMore, tutorial, postBattle;
        bool waits;
    };
    for (const Case& c : {
             Case{"ordinary", false, false, false, true},
             Case{"buy more", true, false, false, false},
             Case{"tutorial", false, true, false, false},
             Case{"post-battle", false, false, true, false},
         }) {
        SCOPED_TRACE(c.name);
        above.tutorialActive = c.tutorial;
        above.tutorialEvents.clear();
        engine::GameObject* object = engine::Templates::Instantiate(RewardPopup::kTemplate);
        // The template brings its own RewardPopup, which is swapped for the derived one. It has to
        // go at once, so that two popups never share the object.
        engine::DestroyImmediate(object->GetComponent<RewardPopup>());
        auto& popup = object->AddComponent<PostBattlePopup>();
        // The new component did not come from the template, so the prefabs needed for the gold
        // tile are set here, before Init builds it.
        popup._itemDropPrefab = "Prefabs/Rewards/RewardDrop";
        popup._softCurrencyPrefab = "Prefabs/Rewards/SoftCurrencyReward";
        if (c.postBattle) popup.SetPostBattleFlow();
        popup.Init(Reward(R"({"gold":5})"), nullptr, true, "", "", true, true);
        int hidden = 0;
        popup.setOnHide([&hidden](Popup&) { ++hidden; });
        popup.BuyMoreClicked = c.buyMore;
        popup.OnHide();
        // Checked before a frame has passed: where the popup waits, the handler has not run yet;
        // in the other cases it ran inside OnHide.
        EXPECT_EQ(hidden, c.waits ? 0 : 1);
        StepFrames(2);
        // There is no leader to announce, so the wait ends within two frames. The count is one in
        // all cases, so a handler that ran at once is not called again later.
        EXPECT_EQ(hidden, 1);
        // The event goes out only while a tutorial is active; otherwise the list must stay empty.
        EXPECT_EQ(above.tutorialEvents,
                  c.tutorial ? std::vector<std::string>{"rewardsScreenClosed"} : std::vector<std::string>{});
    }
}

// Stands in for the popup that announces a leader. It records the call and keeps the callback, so
// the test decides when the announcement closes.
class RecordingDeckPopups : public IDeckPopups {
  public:
    void HideTopmost() override {}
    bool ShowLeaderUnlock(const Quobbly::Data::Card& card, int level,
                          std::function<void()> onHidden) override {
        // Packs card and level into one number: card 4200 at level 3 gives 420003.
        shown.push_back(card.ID * 100 + level);
        hide = std::move(onHidden);
        return true;
    }
    std::vector<int> shown;
    std::function<void()> hide;
};

TEST_F(RewardPopupTest, OnHide_AnUnlockedLeaderIsAnnouncedBeforeTheCallerGoesOn) {
    RecordingDeckPopups deckPopups;
    engine::Lifetime owner;
    IDeckPopups::SetCurrent(&deckPopups, owner.Watch());
    Dispatch(R"({"hero_store":[{"id":4200,"card_id":4200,"rank_req":3}]})");
    for (const bool buyMore : {false, true}) {
        SCOPED_TRACE(buyMore ? "after buy-more" : "ordinary");
        deckPopups.shown.clear();
        // SetUp already delivered this leader as unlocked, so it is locked first. The step from 0
        // to 1 is what sets UnlockedCommanderID, and it is repeated in each round because each
        // needs a new unlock.
        Dispatch(R"({"user_heroes":[{"unit_id":4200,"level":3,"unlocked":0}]})");
        Dispatch(R"({"user_heroes":[{"unit_id":4200,"level":3,"unlocked":1}]})");
        // If this fails, there is nothing to announce and the checks below would mean nothing.
        ASSERT_EQ(Managers::Deck()->UnlockedCommanderID, 4200);
        RewardPopup& popup = Open({Reward(R"({"hero_xp":[{"hero_id":4200,"xp":9}]})")});
        int hidden = 0;
        popup.setOnHide([&hidden](Popup&) { ++hidden; });
        popup.BuyMoreClicked = buyMore;
        popup.OnHide();
        // Gives the announcement time to appear. In the buy-more round these same frames show that
        // none comes, not even late.
        StepFrames(3);
        if (buyMore) {
            EXPECT_EQ(hidden, 1);
            EXPECT_THAT(deckPopups.shown, IsEmpty());
            continue;
        }
        EXPECT_THAT(deckPopups.shown, ElementsAre(420003));
        EXPECT_EQ(hidden, 0) << "the caller waits for the announcement";
        // Plays the player closing the announcement; only after this may the caller's handler run.
        deckPopups.hide();
        StepFrames(2);
        EXPECT_EQ(hidden, 1);
    }
    // Takes the recorder out before it goes out of scope at the end of the test.
    IDeckPopups::SetCurrent(nullptr, {});
}

TEST_F(RewardPopupTest, WaitForFinishShowingReward_CompletesWhenTheRevealEnds) {
    RewardPopup& popup = Open({Reward(R"({"gold":5,"xp":10})")});
    // Taken before the popup is shown, so that it covers the reveal that follows.
    engine::Task<void> finished = popup.WaitForFinishShowingReward();
    int raised = 0;
    engine::Lifetime owner;
    popup._onFinishShowingReward.AddListener(owner.Watch(), [&] { ++raised; });
    EXPECT_FALSE(finished.IsCompleted());
    // The object is activated first and then goes through OnShow and OnAfterShow in that order, as
    // a real showing would; the reveal then needs frames to run.
    popup.gameObject().SetActive(true);
    popup.OnShow();
    popup.OnAfterShow();
    EXPECT_FALSE(finished.IsCompleted()) << "the crate opens and the tiles drop first";
    EXPECT_FALSE(popup.IsTouchEnabled());
    // The step limit makes a reveal that never ends fail the test instead of hanging it. The
    // assert stops the test there, as the rest describes the finished state.
    ASSERT_TRUE(StepUntil([&finished] { return finished.IsCompleted(); }, 1000));
    EXPECT_EQ(raised, 1);
    // At the end all containers are active, the title is visible and touch is on, the reverse of
    // what Init left behind.
    for (const auto& item : popup.Items()) EXPECT_TRUE(item->activeSelf());
    EXPECT_TRUE(popup._continueButton->activeSelf());
    EXPECT_TRUE(popup.IsTouchEnabled());
    EXPECT_TRUE(popup._title->gameObject().activeSelf());
    // Taken after the reveal, and shown again: the reveal does not run twice.
    engine::Task<void> late = popup.WaitForFinishShowingReward();
    popup.OnShow();
    popup.OnAfterShow();
    EXPECT_EQ(raised, 1);
    // A wait begun after the reveal has ended stays open, because it is completed by the end of a
    // reveal and no second one runs. Callers must therefore take the task before the reveal is
    // over.
    EXPECT_FALSE(late.IsCompleted());
}

}  // namespace
