// Typed responses read from reply trees: "init" whole from a fixture reply, its preference
// restore, the replies with data of their own, and the header-only responses.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "core/AccountPrefs.h"
#include "engine/PlayerPrefs.h"
#include "net/JSONObject.h"
#include "responses/AccountResponses.h"
#include "responses/BattleResponses.h"
#include "responses/CardResponses.h"
#include "responses/GuildResponses.h"
#include "responses/HeaderResponses.h"
#include "responses/IPlayerProgressSync.h"
#include "responses/InitResponse.h"
#include "responses/StoreResponses.h"
#include "support/EngineTest.h"

namespace {

using engine::PlayerPrefs;
using ::testing::ElementsAre;
using VyxCore::Data::JSONObject;
using VyxCore::Data::JSONObjectPtr;

JSONObjectPtr Tree(std::string text) {
    return JSONObject::FromText(std::move(text), false);
}

// Reads a whole file from the responses folder. A file that cannot be opened gives an empty string
// and no error here, so a wrong name shows up only in what the test then reads.
std::string Fixture(const std::string& name) {
    std::ifstream in(std::string(QUOBBLY_TESTDATA_DIR) + "/responses/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ResponsesTest : public testsupport::EngineTest {};

// Constructing InitResponse is the whole action under test: it reads every field and also writes
// to PlayerPrefs.
TEST_F(ResponsesTest, Init_ReadsTheFixtureReplyWhole) {
    InitResponse init(Tree(Fixture("init.json")));

    EXPECT_TRUE(init.Response->Result);
    EXPECT_EQ(init.Response->Version, "2.0.1");
    ASSERT_TRUE(init.UserData);
    EXPECT_EQ(init.UserTaskData.size(), 1u);
    ASSERT_EQ(init.Cards.size(), 2u);
    // Cards is keyed by the unit's index, not by its unit id: index 1 holds unit 1001.
    EXPECT_EQ(init.Cards.at(UnitIndex::FromRaw(1)).UnitId, 1001);
    EXPECT_EQ(init.Cards.at(UnitIndex::FromRaw(1)).Level, 3);
    EXPECT_EQ(init.Decks.size(), 1u);
    EXPECT_EQ(init.StoreItems.size(), 1u);
    EXPECT_EQ(init.StarterPacks.size(), 1u);
    EXPECT_EQ(init.BattlegroundEffects.size(), 1u);
    EXPECT_TRUE(init.battleToResume);
    EXPECT_EQ(init.MaxEnergy, 30);
    EXPECT_EQ(init.MaxStamina, 12);
    EXPECT_EQ(init.iTunesAppID, "123456");
    EXPECT_EQ(init.ActiveEventsData.size(), 1u);
    EXPECT_EQ(init.UpcomingEventsData.size(), 2u);
    EXPECT_EQ(init.MinBundleVersion.ToString(), "1.124.0");
    EXPECT_EQ(PlayerPrefs::GetString("init_rewards"), R"({"rewards":[{"type":"hc","amount":5}]})");
    ASSERT_TRUE(init.PrevBattleData);
    // 9007199254740993 is 2^53 + 1, which a double cannot hold: passing through one would end in
    // 992. The id must therefore be kept exactly from parse to text.
    EXPECT_EQ(*init.PrevBattleData, R"({"battle_id":9007199254740993})");
    EXPECT_EQ(init.ToString(), "[InitResponse: UserData=ServiceUserData, Cards=2]");
}

TEST_F(ResponsesTest, Init_DefaultsOfAnEmptyReplyAndRewardsWinOverInitRewards) {
    // With no fields at all the optional parts stay empty, the bundle version falls back to
    // 1.124.0, and nothing is written to init_rewards.
    InitResponse empty(Tree("{}"));
    EXPECT_FALSE(empty.battleToResume);
    EXPECT_EQ(empty.MinBundleVersion.ToString(), "1.124.0");
    EXPECT_TRUE(empty.Cards.empty());
    EXPECT_FALSE(empty.PlayerPrefsConfig);
    EXPECT_FALSE(empty.PrevBattleData);
    EXPECT_FALSE(PlayerPrefs::HasKey("init_rewards"));

    // Both reward fields are sent with different content, so the stored text shows which one is
    // taken. battle_to_resume is sent as 0, which reads the same as leaving it out.
    InitResponse both(Tree(R"({"rewards":{"b":2},"init_rewards":{"a":1},"min_bundle_version":"1.130.2",)"
                           R"("battle_to_resume":0})"));
    EXPECT_EQ(PlayerPrefs::GetString("init_rewards"), R"({"b":2})");
    EXPECT_EQ(both.MinBundleVersion.ToString(), "1.130.2");
    EXPECT_FALSE(both.battleToResume);
}

struct SyncedPlayer : IPlayerProgressSync {
    bool enabled = false;
    bool FtueProgressSyncEnable() const override { return enabled; }
};

// Both preferences are 7 beforehand. A list alone changes nothing: 7 and 7. With data and sync
// off, the listed names are cleared and then the data written: intro 3, combo gone and read as 0.
// With sync on nothing is cleared, so only the sent intro changes: 3 and 7.
TEST_F(ResponsesTest, Init_PlayerPrefsRestoreByListDataAndSync) {
    struct Case {
        const char* name;
        const char* reply;
        bool sync;
        int intro, combo;
    };
    const char* listOnly = R"({"player_prefs_config":["ftue_intro","ftue_combo"]})";
    const char* listAndData =
        R"({"player_prefs_config":["ftue_intro","ftue_combo"],"player_prefs_data":{"ftue_intro":3}})";
    for (const Case& c :
         {Case{"list only", listOnly, false, 7, 7}, Case{"list and data, sync off", listAndData, false, 3, 0},
          Case{"list and data, sync on", listAndData, true, 3, 7}}) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::SetInt("ftue_intro", 7);
        PlayerPrefs::SetInt("ftue_combo", 7);
        SyncedPlayer player;
        player.enabled = c.sync;
        // The restore runs inside the InitResponse constructor, so the player must be registered
        // before it.
        IPlayerProgressSync::SetCurrent(&player);
        InitResponse init(Tree(c.reply));
        // The player lives only for this pass, so its pointer is dropped at once. This must come
        // before the ASSERT below, which leaves the function on failure and would keep a pointer
        // to a destroyed object registered.
        IPlayerProgressSync::SetCurrent(nullptr);
        ASSERT_TRUE(init.PlayerPrefsConfig);
        EXPECT_THAT(*init.PlayerPrefsConfig, ElementsAre("ftue_intro", "ftue_combo"));
        EXPECT_EQ(PlayerPrefs::GetInt("ftue_intro"), c.intro);
        EXPECT_EQ(PlayerPrefs::GetInt("ftue_combo"), c.combo);
    }
}

TEST_F(ResponsesTest, Init_ReplyNeverWritesAccountKeysOrServerOverrides) {
    PlayerPrefs::SetString("password", "secret-pw");
    PlayerPrefs::SetString("password_debug", "secret-dev");
    PlayerPrefs::SetInt("DevServerOverride", 2);
    PlayerPrefs::SetString("delayed_server_calls", "[]");
    PlayerPrefs::SetInt("ftue_intro", 7);

    // The fixture's user record has progress sync off, and no player is registered: listed names
    // are cleared first, then the sent values written, except the protected ones.
    InitResponse init(Tree(Fixture("init.json")));

    EXPECT_EQ(PlayerPrefs::GetString("password"), "secret-pw");
    EXPECT_EQ(PlayerPrefs::GetString("password_debug"), "secret-dev");
    EXPECT_EQ(PlayerPrefs::GetInt("DevServerOverride"), 2);
    EXPECT_EQ(PlayerPrefs::GetString("delayed_server_calls"), "[]");
    // The change from 7 to 3 shows that the restore did run, so the four checks above are about
    // keys being skipped, not about a restore that never happened.
    EXPECT_EQ(PlayerPrefs::GetInt("ftue_intro"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("ftue_combo"), 0);
}

TEST_F(ResponsesTest, DataReplies_EdgeCasesOfTheirReads) {
    SetDeckResponse deck(Tree(R"({"result":false,"result_message":"Bad name","name_message":"too long"})"));
    EXPECT_EQ(deck.InvalidNameMessage, deck.Response->ResultMessage() + " too long");

    GetGuildsResponse guilds(Tree(R"({"recruiting_guilds":[{"faction_id":1}],"guilds":[{"faction_id":2},)"
                                  R"({"faction_id":3}]})"));
    // The guilds list wins when both are sent: 2 entries, not the 1 of recruiting_guilds nor the 3
    // of both together.
    EXPECT_EQ(guilds.Guilds.size(), 2u);

    RefreshArenaOpponentResponse refresh(Tree(R"({"hunting_targets":[],"new_rival":900})"));
    // new_rival is a bare id here, so only OpponentID is filled and there is no Opponent record.
    EXPECT_EQ(refresh.OpponentID, 900);
    EXPECT_FALSE(refresh.Opponent);

    ClaimSFCSeasonRewardResponse season(Tree(R"({"unclaimed_rewards":true})"));
    EXPECT_TRUE(season.UnclaimedRewards);

    // Without units the auto deck is ignored as a whole: deck_id 3 is sent, yet AutoDeckId stays
    // 0.
    AutoDeckResponse noDeck(Tree(R"({"auto_deck":{"deck_id":3}})"));
    EXPECT_TRUE(noDeck.AutoCards.empty());
    EXPECT_EQ(noDeck.AutoDeckId, 0);
    AutoDeckResponse autoDeck(Tree(R"({"auto_deck":{"units":[4,5],"commander_index":1,"deck_id":3}})"));
    EXPECT_THAT(autoDeck.AutoCards, ElementsAre(4, 5));
    // AutoCommanderId takes commander_index as sent, 1; it is not looked up in the units 4 and 5.
    EXPECT_EQ(autoDeck.AutoCommanderId, 1);
    EXPECT_EQ(autoDeck.AutoDeckId, 3);

    UseItemResponse item(Tree(R"({"request":{"item_id":212}})"));
    EXPECT_EQ(item.itemID, 212);

    GetRankingsResponse rankings(Tree(R"({"rankings":{"next_update_time":60,"name":"Top","note":"n",)"
                                      R"("data":[{"rank":1},{"rank":2}]},"request":{"ranking_index":2}})"));
    EXPECT_EQ(rankings.NextUpdateTime, 60);
    EXPECT_EQ(rankings.Name, "Top");
    EXPECT_EQ(rankings.Rankings.size(), 2u);
    EXPECT_EQ(rankings.RankingIndex, 2);

    VerifyPurchaseResponse purchase(Tree(R"({"new_hc":40,"receipt_json":{"id":"t-1"}})"), true);
    EXPECT_TRUE(purchase.IsDeferred);
    EXPECT_EQ(purchase.hc, 40);
    EXPECT_EQ(purchase.currency_code, "USD");
    EXPECT_EQ(purchase.gross_amount, "0");
    EXPECT_EQ(purchase.purchase_type, "???");
    EXPECT_EQ(purchase.transaction_id, R"({"id":"t-1"})");
    EXPECT_TRUE(purchase.NewCards.empty());
}

// Header-only responses read the header and nothing else; each message names its own class.
TEST_F(ResponsesTest, HeaderOnlyResponses_ReadTheHeader) {
    struct Case {
        const char* responseClass;
        // std::function lets readers built for different response classes share one table.
        std::function<bool(const JSONObjectPtr&)> resultOf;
    };
    // Builds a reader for one response class. The pointer argument only carries the type and is
    // never dereferenced, so null will do; the returned lambda constructs that class from a tree
    // and reports its header result.
    auto header = [](auto* tag) {
        return [](const JSONObjectPtr& tree) {
            std::remove_pointer_t<decltype(tag)> response(tree);
            return response.Response->Result;
        };
    };
    const JSONObjectPtr refused = Tree(R"({"result":false,"result_message":"no"})");
    for (const Case& c : {
             Case{"AcceptGuildInviteResponse", header((AcceptGuildInviteResponse*)nullptr)},
             Case{"CraftMythicResponse", header((CraftMythicResponse*)nullptr)},
             Case{"MailboxResponse", header((MailboxResponse*)nullptr)},
             Case{"StartMissionResponse", header((StartMissionResponse*)nullptr)},
             Case{"UpgradeCardResponse", header((UpgradeCardResponse*)nullptr)},
             Case{"GetStoreDataResponse", header((GetStoreDataResponse*)nullptr)},
         }) {
        SCOPED_TRACE(c.responseClass);
        EXPECT_FALSE(c.resultOf(refused));
    }
}

}  // namespace

namespace {

TEST_F(ResponsesTest, UserAccount_FlagsAndTheCardsThatGateTheDecks) {
    // The flags do not read alike: use_staging 2 counts as set, new_install 2 does not, though 1
    // does below. new_user sent as the text "0" marks the credentials invalid, while leaving it
    // out does not.
    GetUserAccountResponse account(Tree(R"({"new_user":"0","use_staging":2,"new_install":2,)"
                                        R"("user_decks":[{"deck_id":1}]})"));
    EXPECT_TRUE(account.InvalidCredentials);
    EXPECT_TRUE(account.UseStaging);
    EXPECT_FALSE(account.IsNewInstall);
    EXPECT_TRUE(account.UserData);
    EXPECT_TRUE(account.Cards.empty());
    // Decks were sent, but without user_cards they are not taken: Decks stays null.
    EXPECT_FALSE(account.Decks);

    GetUserAccountResponse withCards(
        Tree(R"({"new_install":1,"user_cards":{"1001":{"level":2},"1002":{"level":1}},)"
             R"("user_decks":[{"deck_id":1},{"deck_id":2}]})"));
    EXPECT_FALSE(withCards.InvalidCredentials);
    EXPECT_TRUE(withCards.IsNewInstall);
    ASSERT_EQ(withCards.Cards.size(), 2u);
    // Cards is indexed by position here, not by card id: entry 1 is the second card, 1002.
    EXPECT_EQ(withCards.Cards[1]->CardID, 1002);
    ASSERT_TRUE(withCards.Decks);
    EXPECT_EQ(withCards.Decks->size(), 2u);
}

}  // namespace
