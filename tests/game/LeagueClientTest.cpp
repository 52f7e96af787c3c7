// The arena's league window after a real start-up against the fixture server: the rankings with
// the player's row, both milestone branches with the season rank views and their rewards, the
// promotion with its claim and cancellation, and the scroll to the player's season rank.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClientFixture.h"
#include "DrawnArt.h"
#include "FixtureReplies.h"
#include "arena/ArenaManager.h"
#include "arena/LeaderboardEntryView.h"
#include "arena/PvPLeaderboardPopup.h"
#include "arena/PvPReward.h"
#include "arena/PvPSceneController.h"
#include "arena/SFCRankView.h"
#include "cardviews/CardFragment.h"
#include "cardviews/CardView.h"
#include "cardviews/ComboMasteryToken.h"
#include "cardviews/LeaderInfoPopup.h"
#include "core/Managers.h"
#include "core/PlayerText.h"
#include "engine/CairoPainter.h"
#include "engine/Display.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/Templates.h"
#include "net/JSONObject.h"
#include "portraits/HeroXPProgressBar.h"
#include "portraits/LeaderCard.h"
#include "portraits/LeaderIsland.h"
#include "records/ServiceCommanderUnlockData.h"
#include "records/ServiceDeckCommanderData.h"
#include "rewards/ItemView.h"
#include "rewards/LeaderTokenReward.h"
#include "rewards/RewardPopup.h"
#include "state/CardManager.h"
#include "state/DeckManager.h"
#include "state/PlayerManager.h"
#include "ui/MessagePopup.h"
#include "ui/PlayerProfilePopup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace {

using engine::GameObject;
using Json = nlohmann::ordered_json;

// Drives the arena's league window in a running client and reads its widgets back. A test calls
// Enter first, which boots to the home screen, goes to the arena and closes what popped up there.
// Most tests then use Feed to hand the arena manager a changed player record or season rank table,
// and Open to show the scene's one leaderboard popup on tab 0 (milestones), 1 (rankings) or 2
// (promotion). A change has to be fed before the Open or view Init that should show it. Rows,
// Kind, Amount and Messages turn what is on screen into plain values to compare.
class League : public ClientFixture {
  protected:
    // Requests are cleared after the boot, so those of the start-up do not count, while those sent
    // on entering the arena are still recorded. Tests that count requests clear them again later.
    PvPSceneController& Enter() {
        BootHome();
        server_->ClearRequests();
        Managers::Screen()->NavigateTo(TScreen::PvP);
        // This is EXPECT and not ASSERT because a fatal assertion returns without a value, which a
        // method returning a reference cannot do.
        EXPECT_TRUE(RunUntil([] {
            const PvPSceneController* scene = Scene();
            return scene && scene->SceneReady() && !Managers::Screen()->IsLoading();
        }));
        // The predicate is never true, so this uses up its whole budget of 60 and gives popups
        // that open after the arrival time to show before CloseAll. The false result is expected
        // and ignored.
        RunUntil([] { return false; }, 60);
        CloseAll();
        return *Scene();
    }
    static PvPSceneController* Scene() { return GameObject::FindObjectOfType<PvPSceneController>(); }
    // Each step first looks whether anything is open and otherwise hides everything and looks
    // again on the next step, so popups that take time to go or that follow a closed one are
    // caught too. The result is true once a check finds nothing open, false if the time runs out
    // first.
    bool CloseAll() {
        return RunUntil([] {
            if (!Managers::Popup()->popupIsOpen()) return true;
            Managers::Popup()->HideAllPopups(true);
            return false;
        });
    }
    // The arena record and the season ranks of "init", changed, handed to the arena manager.
    static void Feed(const std::function<void(Json& pvp, Json& ranks)>& change) {
        // Each call starts from the fixture's own data, so a change from an earlier Feed is not in
        // this reply unless it is made again. That is why a second Feed in the same test sets
        // level 7 once more.
        Json reply;
        reply["pvp_data"] = MergedInitJson()["pvp_data"];
        reply["pvp_sfc_ranks"] = MergedInitJson()["pvp_sfc_ranks"];
        // An ordered_json object keeps its members in a vector, so adding a key can invalidate
        // references to the others. Both keys already exist here, so taking the two references
        // adds nothing and both stay valid during the change.
        change(reply["pvp_data"], reply["pvp_sfc_ranks"]);
        // The reply is written out as text and parsed again, so the manager gets the client's own
        // JSON type. No request is sent for it.
        Managers::Arena()->OnAPIResponse(*VyxCore::Data::JSONObject::FromText(reply.dump(), false));
    }
    // Popups of other types and message popups without a label are skipped, so a size of 1 means
    // one message, not one open popup.
    static std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (Popup* popup : Managers::Popup()->visiblePopups())
            if (auto* message = dynamic_cast<MessagePopup*>(popup); message && message->Message)
                texts.push_back(message->Message->text());
        return texts;
    }
    // As the arena screen opens it, from shut.
    PvPLeaderboardPopup& Open(PvPSceneController& scene, int tab) {
        // Closing first makes every opening start from shut, also when a test reopens the popup on
        // another tab. Init, Show and ShowTab follow in that order. The popup belongs to the scene
        // and is the same object each time, so a reference from an earlier Open still serves after
        // a later one.
        EXPECT_TRUE(CloseAll());
        scene._leaderboardPopup->Init(true);
        scene._leaderboardPopup->Show();
        scene._leaderboardPopup->ShowTab(tab);
        PvPLeaderboardPopup& popup = *scene._leaderboardPopup;
        EXPECT_TRUE(RunUntil([&popup] { return popup.gameObject().activeInHierarchy(); }, 60));
        return popup;
    }
    // Items without an object are left out, so an index into the result counts the rows that exist
    // and can differ from the item's index in the container.
    static std::vector<LeaderboardEntryView*> Rows(const PvPLeaderboardPopup& popup) {
        std::vector<LeaderboardEntryView*> rows;
        for (const auto& item : popup._playerListContainer->items())
            if (item.object) rows.push_back(item.object->GetComponent<LeaderboardEntryView>());
        return rows;
    }
    // What a reward view shows, by the view it carries.
    static std::string Kind(const GameObject& view) {
        // The first view type found decides, and the plain sprite comes last. A view that carries
        // no data gives id 0, so a failed comparison prints something like "card:0" instead of
        // crashing.
        if (view.GetComponentInChildren<CardView>(true)) {
            const auto* card = view.GetComponentInChildren<CardView>(true);
            return std::string(card->CardData() && card->CardData()->IsFoil ? "foil:" : "card:") +
                   std::to_string(card->CardData() ? card->CardData()->CardID : 0);
        }
        if (const auto* item = view.GetComponentInChildren<ItemView>(true))
            return "item:" + std::to_string(item->model() ? item->model()->ItemID : 0);
        if (const auto* fragment = view.GetComponentInChildren<CardFragment>(true))
            return "fragment:" + std::to_string(fragment->model() ? fragment->model()->ID : 0);
        if (const auto* token = view.GetComponentInChildren<ComboMasteryToken>(true))
            return "mastery:" + std::to_string(token->model() ? token->model()->ID : 0);
        if (const auto* leader = view.GetComponentInChildren<LeaderTokenReward>(true))
            return "leader:" + std::to_string(leader->LeaderData() ? leader->LeaderData()->CardID : 0);
        // Coins, gems and the random leader token carry none of the views above and are told apart
        // by their sprite's name, such as "icon_coins". "?" means that there is no sprite either.
        const auto* sprite = view.GetComponent<engine::SpriteView>();
        return sprite ? sprite->spriteName() : "?";
    }
    // A view without the amount text, or whose text object has no label, gives an empty string.
    static std::string Amount(const GameObject& view) {
        const GameObject* text = view.Find(SFCRankView::kAmountText);
        const auto* label = text ? text->GetComponent<engine::Label>() : nullptr;
        return label ? label->text() : "";
    }
    // Makes a season rank view outside the popup, so a test can call Init on it directly. Nothing
    // here destroys it; a test that makes several removes each one itself.
    static SFCRankView& MakeView() {
        GameObject* object = engine::Templates::Instantiate(SFCRankView::kTemplate);
        return *object->GetComponent<SFCRankView>();
    }
};

TEST_F(League, Rankings_SkipRankZero_MarkThePlayer_TheOwnRowOrTheUnrankedMessage) {
    PvPSceneController& scene = Enter();
    PvPLeaderboardPopup& popup = Open(scene, 1);
    ASSERT_TRUE(RunUntil([&popup] { return !Rows(popup).empty(); }));
    RunUntil([] { return false; }, 5);
    // The requests are cleared after the rankings have arrived, so the zero "getRankings" at the
    // end of the test covers just the later openings.
    server_->ClearRequests();
    const auto rows = Rows(popup);
    ASSERT_EQ(rows.size(), 7u) << "the row of rank 0 is not listed";
    EXPECT_EQ(rows[0]->NumberText->text(), "1.");
    EXPECT_FALSE(rows[0]->RankFrame->activeSelf()) << "a row with trophies shows its first trophy";
    EXPECT_TRUE(rows[0]->trophy->gameObject().activeSelf());
    EXPECT_EQ(rows[3]->PlayerNameText->text(), "Ada");
    EXPECT_TRUE(rows[3]->IsPlayer()) << "the player's own row among the rankings";
    EXPECT_EQ(rows[3]->PlayerNameText->color(), LeaderboardEntryView::kPlayerColor);
    EXPECT_FALSE(rows[4]->IsPlayer());
    // The expected name goes through the same function as the client's, so the test holds whatever
    // form Neutralise gives to the markup.
    EXPECT_EQ(rows[4]->PlayerNameText->text(), PlayerText::Neutralise("<b>Rival</b>4242"))
        << "names are neutralised";
    ASSERT_TRUE(rows[5]->collider());
    EXPECT_FALSE(rows[5]->collider()->enabled()) << "user id 0 cannot be tapped";
    EXPECT_TRUE(rows[4]->collider()->enabled());
    EXPECT_TRUE(rows[6]->BadgeIcon->gameObject().activeSelf()) << "a guild row shows its badge";
    EXPECT_EQ(rows[6]->BadgeIcon->spriteName(), "Owl");
    EXPECT_FALSE(rows[6]->LeaderPortrait->gameObject().activeSelf());
    EXPECT_GT(popup._playerListScroller->contentLength(), 0.0f);

    struct Case {
        const char* name;
        int level;
        bool ownRow;
    };
    // The fed level alone picks the branch: level 2 is below the top league at level 7 and shows
    // the message, level 7 shows the own row. The message's text is set in both cases, even while
    // it is hidden, and its 6 is 7 minus 1.
    for (const Case& c : {Case{"below the top league: the unranked message", 2, false},
                          Case{"in the top league: the own row", 7, true}}) {
        SCOPED_TRACE(c.name);
        Feed([&c](Json& pvp, Json&) { pvp["level"] = c.level; });
        Open(scene, 1);
        RunUntil([] { return false; }, 5);
        EXPECT_TRUE(popup._rankingsPanel->activeSelf());
        EXPECT_EQ(popup.PlayerEntry()->gameObject().activeSelf(), c.ownRow);
        EXPECT_EQ(popup._unrankedText->gameObject().activeSelf(), !c.ownRow);
        EXPECT_EQ(popup._unrankedText->text(), "Finish Tier 6 to join the rankings!")
            << "the top league's level minus 1";
        if (c.ownRow) {
            EXPECT_EQ(popup.PlayerEntry()->PlayerRankText->text(), "#1");
            EXPECT_FALSE(popup.PlayerEntry()->Tappable()) << "the own row opens nothing";
            // These row pointers were taken before the popup was closed and opened again, so this
            // also relies on the list keeping its row objects. The fed change leaves the season
            // rank alone, so the 1 comes from the fixture.
            EXPECT_EQ(rows[3]->PvPProgress->Level(), 1)
                << "the player's row in the list gets the season rank";
        }
        ASSERT_TRUE(CloseAll());
    }
    EXPECT_EQ(server_->RequestsFor("getRankings").size(), 0u)
        << "later openings refresh only the player's rows";
}

TEST_F(League, RankingRowTap_OpensTheProfileWhichAsksForThatUser) {
    PvPSceneController& scene = Enter();
    PvPLeaderboardPopup& popup = Open(scene, 1);
    ASSERT_TRUE(RunUntil([&popup] { return !Rows(popup).empty(); }));
    RunUntil([] { return false; }, 5);
    server_->ClearRequests();
    // Index 4 is the row of user 4242, the rival whose name carries markup. Its id must come back
    // in the request and its name in the profile.
    ASSERT_TRUE(Rows(popup)[4]->Button->Click());
    ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("getUserProfile").empty(); }));
    EXPECT_EQ(server_->RequestsFor("getUserProfile")[0].FormValue("target_user_id").value_or(""), "4242");
    PlayerProfilePopup* profile = GameObject::FindObjectOfType<PlayerProfilePopup>(true);
    ASSERT_NE(profile, nullptr);
    ASSERT_TRUE(RunUntil([profile] { return profile->Content->activeSelf(); }));
    EXPECT_FALSE(profile->IsPlayer);
    EXPECT_EQ(profile->PlayerName->text(), PlayerText::Neutralise("<b>Rival</b>4242"));
    EXPECT_TRUE(profile->TabShown(PlayerProfileTab::Deck)) << "a guild mate's decks";
    EXPECT_EQ(profile->RankingRows().size(), 2u);
}

TEST_F(League, Milestones_LeadersByUnlockLevelLockedBelowIt_ThenTheTopLeaguePlate) {
    PvPSceneController& scene = Enter();
    PvPLeaderboardPopup& popup = Open(scene, 0);
    EXPECT_TRUE(popup._milestonesRegularPanel->activeSelf());
    EXPECT_FALSE(popup._milestonesPlatinumPanel->activeSelf());
    const auto items = popup._milestonesContainer->items();
    // The last item is the top league's plate and the ones before it are leader islands, so two
    // items are the least with a leader to check. The loops stop at i + 1 < size to leave the
    // plate out, a form that cannot wrap round on an empty list.
    ASSERT_GE(items.size(), 2u);
    const CardManager* cards = Managers::Card();
    // Starting at -1 lets a first leader with requirement 0 pass the order check.
    int last = -1;
    for (std::size_t i = 0; i + 1 < items.size(); ++i) {
        const auto* island = items[i].object->GetComponent<LeaderIsland>();
        ASSERT_NE(island, nullptr);
        // A leader without an unlock record counts as requirement 0, so it belongs at the front
        // and must not be locked.
        const ServiceCommanderUnlockData* unlock = cards->GetCommanderUnlockData(island->model()->ID);
        const int requirement = unlock ? unlock->PVPLevelReq : 0;
        EXPECT_GE(requirement, last) << "sorted by the level that unlocks them";
        last = requirement;
        // The player's level here is the fixture's 2. A leader that needs level 2 is open, one
        // that needs level 3 is locked.
        EXPECT_EQ(island->IsLocked(), 2 < requirement);
    }
    const GameObject& plate = *items.back().object;
    EXPECT_TRUE(plate.Find("Lock")->activeSelf()) << "level 2 is below the top league's level 7";
    EXPECT_EQ(plate.Find("Text")->GetComponent<engine::Label>()->text(),
              "Complete Tier 6 to unlock Vudize Duvor Izev!");
    // A tap on an owned leader opens its details at the owned level with the token bar.
    LeaderIsland* owned = nullptr;
    for (std::size_t i = 0; i + 1 < items.size() && !owned; ++i) {
        auto* island = items[i].object->GetComponent<LeaderIsland>();
        // The deck manager may have no record for a leader, so the pointer is tested before
        // IsUnlocked is read. The first unlocked leader in the list is taken.
        const ServiceDeckCommanderData* record = Managers::Deck()->GetCommander(island->model()->ID);
        if (record && record->IsUnlocked) owned = island;
    }
    ASSERT_NE(owned, nullptr);
    const ServiceDeckCommanderData& record = *Managers::Deck()->GetCommander(owned->model()->ID);
    EXPECT_EQ(owned->level(), record.Level);
    owned->OnClick();
    LeaderInfoPopup* info = popup.InfoPopup();
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(RunUntil([info] { return info->gameObject().activeInHierarchy(); }, 60));
    ASSERT_NE(info->XPProgress.get(), nullptr);
    EXPECT_TRUE(info->XPProgress->gameObject().activeSelf()) << "the leader's token bar";
    EXPECT_EQ(info->XPProgress->Level(), record.Level);
    Open(scene, 0);
    EXPECT_EQ(popup._milestonesContainer->items().size(), items.size()) << "rebuilt, not added to";
}

TEST_F(League, TopLeague_SeasonRankViewsMadeOnceWithTheirRewardsInOrder) {
    PvPSceneController& scene = Enter();
    Feed([](Json& pvp, Json&) {
        pvp["level"] = 7;
        pvp["sfc_rank"] = 2;
    });
    PvPLeaderboardPopup& popup = Open(scene, 0);
    EXPECT_TRUE(popup._milestonesPlatinumPanel->activeSelf());
    // This copy of the list keeps the first opening's objects, so the comparison after the second
    // Open can tell a reused view from a new one.
    auto views = popup._sfcSeasonRankContainer->items();
    ASSERT_EQ(views.size(), 2u) << "one view per season rank but the first";
    Open(scene, 0);
    ASSERT_EQ(popup._sfcSeasonRankContainer->items().size(), 2u);
    EXPECT_EQ(popup._sfcSeasonRankContainer->items()[0].object.get(), views[0].object.get()) << "reused";
    // Rank 0 has no view, so the view at index 0 is for season rank 1 and the one at index 1 for
    // rank 2, the player's rank here.
    const SFCRankView& silver = *views[0].object->GetComponent<SFCRankView>();
    const SFCRankView& gold = *views[1].object->GetComponent<SFCRankView>();
    std::vector<std::string> kinds;
    for (GameObject* view : silver.RewardViews()) kinds.push_back(Kind(*view));
    // Foils first, then cards, then items (the empty mastery shard hidden) until the four
    // containers are full: the leader tokens, coins and gems find none.
    EXPECT_EQ(kinds, (std::vector<std::string>{"foil:102", "card:101", "card:103", "fragment:10501"}));
    kinds.clear();
    // Gold shows one reward of each sort: a card, a mastery shard, a leader token and coins. With
    // one token taken, the fourth container is left for the coins.
    for (GameObject* view : gold.RewardViews()) kinds.push_back(Kind(*view));
    EXPECT_EQ(kinds, (std::vector<std::string>{"card:10501", "mastery:4100", "leader:1006", "icon_coins"}))
        << "only the first leader token";
    EXPECT_EQ(Amount(*gold.RewardViews()[3]), "+300");
    // The frames follow the player's season rank 2.
    EXPECT_TRUE(silver._claimShadows[0]->activeSelf());
    EXPECT_FALSE(silver._crownGlow->activeSelf());
    EXPECT_TRUE(gold._crownGlow->activeSelf());
    EXPECT_TRUE(gold._currentRankFrames[0]->activeSelf());
    EXPECT_FALSE(gold._otherRankFrames[0]->activeSelf());
    EXPECT_FALSE(gold._claimShadows[0]->activeSelf());
    EXPECT_EQ(gold._progressText->text(), "2000");
    EXPECT_EQ(gold._rankTitleText->text(), "sfc_rank_2");
}

TEST_F(League, SeasonRankView_RewardsByCaseAndEachTapsMessage) {
    Enter();
    struct Case {
        const char* name;
        Json rewards;
        bool hideEmptyShards;
        std::vector<std::string> kinds;
    };
    // Each case names the rewards in the order in which the views must appear. In the first, the
    // random token (hero_id -1) takes the one place for tokens, so leader 1005 gets none. In the
    // second, the unknown 99999 ends the search, so the known 1006 behind it is not shown either.
    // Item 2004100 appears as mastery 4100.
    const Case cases[] = {
        {"random token first, then coins and gems",
         Json::parse(R"({"hero_xp":[{"hero_id":-1,"xp":3},{"hero_id":1005,"xp":5}],"gold":50,"gems":4})"),
         true,
         {"leader_token_random", "icon_coins", "icon_gems"}},
        {"an unknown leader shows none and ends the tokens",
         Json::parse(R"({"hero_xp":[{"hero_id":99999,"xp":2},{"hero_id":1006,"xp":2}]})"),
         true,
         {}},
        {"empty mastery shards hidden by the switch, unknown items skipped",
         Json::parse(
             R"({"item":[{"id":2004100,"quantity":0},{"id":424242,"quantity":1},{"id":1001,"quantity":2}]})"),
         true,
         {"item:1001"}},
        {"empty mastery shards shown with the switch off",
         Json::parse(R"({"item":[{"id":2004100,"quantity":0},{"id":1001,"quantity":2}]})"),
         false,
         {"mastery:4100", "item:1001"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json init;
        // The whole config is copied and one switch changed, so the reply still carries the
        // fixture's other settings.
        init["config_data"] = MergedInitJson()["config_data"];
        init["config_data"]["hide_empty_mastery_token_rewards"] = c.hideEmptyShards ? 1 : 0;
        Managers::Player()->OnAPIResponse(*VyxCore::Data::JSONObject::FromText(init.dump(), false));
        // Rank 1 is replaced by a bare record before the case's rewards are added, so none of the
        // fixture's rewards for that rank can mix into the expected list.
        Feed([&c](Json&, Json& ranks) {
            Json rank = Json::parse(
                R"({"id":1,"name":"Silver","min_points":1000,"asset":"badge_silver","bundle_id":3})");
            for (auto& [key, value] : c.rewards.items()) rank[key] = value;
            ranks[1] = rank;
        });
        // Each case needs a new view, because a view given the same rank again keeps the reward
        // views it already has, and these cases all use rank 1.
        SFCRankView& view = MakeView();
        view.Init(1, false);
        std::vector<std::string> kinds;
        for (GameObject* reward : view.RewardViews()) kinds.push_back(Kind(*reward));
        EXPECT_EQ(kinds, c.kinds);
        engine::Destroy(&view.gameObject());
    }
    // Each tap's message.
    Feed([](Json&, Json& ranks) {
        ranks[1] = Json::parse(R"({"id":1,"name":"Silver","min_points":1000,"gold":50,"gems":4,
            "item":[{"id":10501,"quantity":3},{"id":1001,"quantity":2}],"hero_xp":[{"hero_id":1005,"xp":5}]})");
    });
    SFCRankView& view = MakeView();
    // This rank has five rewards: fragment, item, leader tokens, coins and gems. The template's
    // four containers would leave the gems out, so a fifth is added, and it has to be there before
    // Init hands the rewards out.
    view._rewardContainers.push_back(&GameObject::Create("Extra", &view.gameObject()));
    view.Init(1, false);
    const auto rewards = view.RewardViews();
    ASSERT_EQ(rewards.size(), 5u);
    // The texts stand in the order of the reward views. The empty one marks item 1001, for which
    // the loop below checks just that the message has a line break.
    const std::vector<std::string> expected = {"Ember Wyrm Mythic Fragments", "", "Captain Loam Hero Tokens",
                                               "Coins", "Gems"};
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        SCOPED_TRACE(Kind(*rewards[i]));
        // The previous tap's message must be gone, or Messages would find two and the size check
        // would fail.
        ASSERT_TRUE(CloseAll());
        ASSERT_TRUE(rewards[i]->GetComponentInChildren<engine::Button>(true)->Click());
        const auto shown = Messages();
        ASSERT_EQ(shown.size(), 1u);
        if (!expected[i].empty())
            EXPECT_EQ(shown[0], expected[i]);
        else
            EXPECT_NE(shown[0].find('\n'), std::string::npos)
                << "an item's name, a line break and its description";
    }
    // Shown again with the same rank, the view keeps its reward views.
    view.Init(1, false);
    // The lists hold pointers, so equality means the very same objects and not just equal rewards.
    EXPECT_EQ(view.RewardViews(), rewards);
}

TEST_F(League, Promotion_ShakesGrowsAndEndsOnTheMilestonesOrTheClaim) {
    PvPSceneController& scene = Enter();
    struct Case {
        const char* name;
        int rank;
        bool claimable;
        bool presented;
    };
    // A rank runs the promotion if it is above 0 and in the table. The fixture's ranks are 0 to 2,
    // so 2 runs it and 9 does not. What is left to claim then decides how it ends.
    const Case cases[] = {
        {"nothing to claim: the milestones after the flow", 2, false, true},
        {"rewards waiting: the claim button stays", 2, true, true},
        {"rank 0: the milestones with tabs and close at once", 0, false, false},
        {"a rank past the table: the same fallback", 9, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Feed([&c](Json& pvp, Json& ranks) {
            pvp["level"] = 7;
            pvp["sfc_rank"] = c.rank;
            pvp["max_sfc_rank"] = c.rank;
            // The flag is set on every rank, so the case does not depend on which ranks the popup
            // looks at when it decides whether something waits.
            for (auto& rank : ranks) rank["claimed"] = c.claimable ? 0 : 1;
        });
        // The shake draws random offsets. A fixed seed makes every run draw the same ones, so the
        // check that the emblem has moved off its start on x does not turn on chance.
        engine::Random::InitState(7);
        PvPLeaderboardPopup& popup = Open(scene, 2);
        // This has to be read straight after Open, while a started flow is still going. For the
        // two fallback cases the milestones must already be showing by then.
        EXPECT_EQ(popup.RankUpRunning(), c.presented);
        if (!c.presented) {
            EXPECT_EQ(popup.SelectedTab(), 0);
            EXPECT_TRUE(popup._tabGroup->activeSelf());
            EXPECT_TRUE(popup._closeButton->activeSelf());
            ASSERT_TRUE(CloseAll());
            continue;
        }
        EXPECT_FALSE(popup._tabGroup->activeSelf());
        EXPECT_FALSE(popup._closeButton->activeSelf());
        EXPECT_FLOAT_EQ(popup._oldRank->transform().localScale().x, popup._oldRankStartScale);
        RunUntil([] { return false; }, 5);
        const engine::Vector3 start = popup._ranksStartPosition->transform().position();
        const engine::Vector3 shaken = popup._oldRank->transform().position();
        // The emblem may stray from its start by at most the shake offset on each axis. The 1e-5
        // allows for float rounding.
        EXPECT_LE(std::abs(shaken.x - start.x), popup._shakeOffset + 1e-5f);
        EXPECT_LE(std::abs(shaken.y - start.y), popup._shakeOffset + 1e-5f);
        EXPECT_NE(shaken.x, start.x) << "the old emblem shakes";
        ASSERT_TRUE(RunUntil([&popup] { return !popup.RankUpRunning(); }, 600));
        EXPECT_TRUE(popup.RankUpChain() != nullptr);
        EXPECT_EQ(popup._claimRewardButton->activeSelf(), c.claimable);
        EXPECT_EQ(popup._rewardsPanel->activeSelf(), c.claimable);
        EXPECT_EQ(popup._tabGroup->activeSelf(), !c.claimable);
        EXPECT_EQ(popup.SelectedTab(), c.claimable ? 2 : 0);
        if (c.claimable) {
            // Cleared just before the click, so entry 0 is the request of this claim. It carries
            // the player's rank 2.
            server_->ClearRequests();
            ASSERT_TRUE(popup._claimRewardButton->GetComponent<engine::Button>()->Click());
            ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("claimSFCSeasonReward").empty(); }));
            EXPECT_EQ(server_->RequestsFor("claimSFCSeasonReward")[0].FormValue("sfc_rank").value_or(""),
                      "2");
            RewardPopup* reward = nullptr;
            ASSERT_TRUE(RunUntil([&reward] {
                // The cast result is kept in the outer variable on purpose. If no popup matches it
                // ends as null and the next step searches again.
                for (Popup* shown : Managers::Popup()->visiblePopups())
                    if ((reward = dynamic_cast<RewardPopup*>(shown))) return true;
                return false;
            }));
            EXPECT_EQ(reward->_title->text(), "Previous ranks' rewards claimed!");
            // Hiding the reward popup is what lets the window go on from the claim to the
            // milestones, so the tabs are awaited only after it.
            reward->Hide();
            ASSERT_TRUE(RunUntil([&popup] { return popup._tabGroup->activeSelf(); }));
            EXPECT_EQ(popup.SelectedTab(), 0);
            EXPECT_TRUE(popup._closeButton->activeSelf());
        }
        ASSERT_TRUE(CloseAll());
    }
}

TEST_F(League, Promotion_CancelledJumpsToTheFinalLayoutAndStillEnds) {
    PvPSceneController& scene = Enter();
    Feed([](Json& pvp, Json& ranks) {
        pvp["level"] = 7;
        pvp["sfc_rank"] = 2;
        // With everything claimed, the flow ends on the milestones, which is what the last check
        // of this test relies on.
        for (auto& rank : ranks) rank["claimed"] = 1;
    });
    PvPLeaderboardPopup& popup = Open(scene, 2);
    RunUntil([] { return false; }, 10);
    ASSERT_TRUE(popup.RankUpRunning());
    // Switching the object off in mid-flow cancels the animation. The flow must end within 5, far
    // below the 600 allowed for a full run, with scales and position at their final values and not
    // where the cut caught them.
    popup.gameObject().SetActive(false);
    ASSERT_TRUE(RunUntil([&popup] { return !popup.RankUpRunning(); }, 5));
    EXPECT_FLOAT_EQ(popup._oldRank->transform().localScale().x, popup._oldRankFinalScale);
    EXPECT_FLOAT_EQ(popup._newRankGO->transform().localScale().x, popup._newRankFinalScale);
    const engine::Vector3 end = popup._ranksEndPosition->transform().position();
    EXPECT_NEAR(popup._newRankGO->transform().position().x, end.x, 1e-4);
    EXPECT_EQ(popup.SelectedTab(), 0) << "the final step ran";
}

TEST_F(League, ScrollTarget_CentresTheRankClampedToTheScrollRange) {
    PvPSceneController& scene = Enter();
    Feed([](Json& pvp, Json& ranks) {
        pvp["level"] = 7;
        pvp["sfc_rank"] = 1;
        // The fixture's ranks 0 to 2 are extended by 3 to 7, with 3000 to 7000 points. That makes
        // eight ranks and, without rank 0, seven views, enough for the content to be wider than
        // the visible part.
        for (int i = 3; i < 8; ++i) {
            // The copy is needed: push_back can move the array's elements, so a reference to
            // ranks[2] would not outlive it.
            Json rank = ranks[2];
            rank["id"] = i;
            rank["min_points"] = 1000 * i;
            ranks.push_back(rank);
        }
    });
    PvPLeaderboardPopup& popup = Open(scene, 0);
    ASSERT_EQ(popup._sfcSeasonRankContainer->items().size(), 7u);
    const float range =
        popup._sfcSeasonRankScroller->contentLength() - popup._sfcSeasonRankScroller->visibleLength();
    ASSERT_GT(range, 0.0f);
    // ScrollTarget takes the index of a view, which is the rank minus 1. Index 0 is held at the
    // start, 6 at the end of the range, and 60 is treated as the last view. Index 3 lies strictly
    // between the ends and so shows the centring itself.
    EXPECT_FLOAT_EQ(popup.ScrollTarget(0), 0.0f) << "the first rank cannot centre: the start";
    EXPECT_FLOAT_EQ(popup.ScrollTarget(6), range) << "the last: the end";
    EXPECT_FLOAT_EQ(popup.ScrollTarget(60), range) << "past the last view: the last";
    const float middle = popup.ScrollTarget(3);
    EXPECT_GT(middle, 0.0f);
    EXPECT_LT(middle, range);
    // Taken while the player has rank 1, whose view has the target 0, so this is the container's
    // position without any scroll.
    const float start = popup._sfcSeasonRankContainer->transform().localPosition().x;
    // Rank 4 belongs to the view at index 3, so the container should travel to the middle target
    // worked out above.
    Feed([](Json& pvp, Json&) {
        pvp["level"] = 7;
        pvp["sfc_rank"] = 4;
    });
    Open(scene, 0);
    // The scroll takes time, so it gets a budget of 90 before the position is read.
    RunUntil([] { return false; }, 90);
    EXPECT_NEAR(popup.ScrollTarget(3), middle, 1e-4);
    // The container itself moves toward the rank's view, within the scroll range.
    const float moved = start - popup._sfcSeasonRankContainer->transform().localPosition().x;
    // The container moves towards negative x as the list scrolls on, so start minus the present
    // position is positive. Nine tenths of the way is enough, which leaves room for an animation
    // that is still settling.
    EXPECT_GT(moved, 0.9f * middle);
    EXPECT_LE(moved, range + 1e-3f);
}

TEST_F(League, PvPReward_KeepsItsUnlockAndShowsTheLeaderAtLevelOne) {
    Enter();
    GameObject& object = GameObject::Create("Reward");
    auto& reward = object.AddComponent<PvPReward>();
    // The object is built by hand and not from a template, so its Leader field has to be set
    // before initialize fills it.
    reward.Leader = &GameObject::Create("Leader", &object).AddComponent<LeaderCard>();
    ServiceCommanderUnlockData unlock;
    unlock.CardID = 1006;
    unlock.PVPLevelReq = 4;
    reward.initialize(unlock);
    EXPECT_EQ(reward.model().PVPLevelReq, 4);
    ASSERT_NE(reward.Leader->model(), nullptr);
    EXPECT_EQ(reward.Leader->model()->ID, 1006);
    // The 4 is the arena level that unlocks the leader and must not show up as the leader's own
    // level, which is 1.
    EXPECT_EQ(reward.Leader->level(), 1);
}

// Both tabs as drawn: every sprite has art, and the tabs, the close button and the rows' frames
// keep their borders (drawn sliced), as a player sees them.
TEST_F(League, BothTabs_DrawnWithAllTheirArtAndNoneStretched) {
    PvPSceneController& scene = Enter();
    for (int tab : {0, 1}) {
        SCOPED_TRACE(tab);
        PvPLeaderboardPopup& popup = Open(scene, tab);
        // The rows of the rankings come later than the tab itself. Without this wait the drawing
        // could be checked before there is a row frame in it.
        if (tab == 1) ASSERT_TRUE(RunUntil([&popup] { return !Rows(popup).empty(); }));
        RunUntil([] { return false; }, 30);
        // The result lists what lacks art, so comparing it with an empty string makes a failure
        // print the names.
        EXPECT_EQ(drawnart::MissingAfterDrawing(), "");
        // The last drawing can hold sprites from outside the window too, so the path prefix limits
        // the check to the popup's own.
        for (const engine::Display::DrawnSprite& s : engine::Display::LastDrawnSprites())
            if (s.path.starts_with("/V2Container/PvPLeaderboardPopup"))
                EXPECT_FALSE(s.stretched) << s.path << " (" << s.sprite << ")";
    }
}

}  // namespace
