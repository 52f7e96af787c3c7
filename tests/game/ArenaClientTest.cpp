// The arena in the running client: the state "init" brings, each arena request with its fields and
// the ranking cache, and the versus, opponent and win-streak popups drawn from the manager's
// opponent, redrawn when a refresh replaces it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "FixtureReplies.h"
#include "arena/ArenaManager.h"
#include "arena/PvPOpponentPopup.h"
#include "arena/VSPopup.h"
#include "arena/WinStreakPopup.h"
#include "core/Managers.h"
#include "engine/Display.h"
#include "engine/GameObject.h"
#include "engine/RichText.h"
#include "engine/Ui.h"
#include "game/Screenshots.h"
#include "net/TimeManager.h"
#include "records/ServiceOpponentData.h"
#include "records/ServicePVPLevelData.h"
#include "responses/BattleResponses.h"
#include "state/PlayerManager.h"
#include "support/TempDir.h"
#include "ui/MessagePopup.h"
#include "ui/PopupManager.h"
#include "ui/RechargePopup.h"
#include "ui/ScreenManager.h"

namespace {

constexpr const char* kOpponent = "/V2Container/PvPOpponentPopup";
constexpr const char* kVersus = "/V2Container/VSPopup";

class ArenaClient : public ClientFixture {
  protected:
    // Boots with the init reply changed by `change`, and waits for the home screen to settle.
    void Boot(const std::function<void(nlohmann::ordered_json&)>& change = {}) {
        nlohmann::ordered_json init = MergedInitJson();
        if (change) change(init);
        server_->SetReply("init", fixture::FixtureReply::Text(init.dump()));
        BootHome();
        server_->ClearRequests();
    }
    template <class P>
    P& Open() {
        P* popup = Managers::Popup()->Load<P>();
        EXPECT_NE(popup, nullptr);
        popup->Init();
        popup->Show();
        EXPECT_TRUE(RunUntil([popup] { return popup->State == Popup::TState::Visible; }));
        return *popup;
    }
    std::string Label(const std::string& path) { return engine::Ui::LabelText(path).value_or("<none>"); }
    bool MessageShown() {
        for (Popup* popup : Managers::Popup()->visiblePopups())
            if (dynamic_cast<MessagePopup*>(popup)) return true;
        return false;
    }
    testsupport::TempDir pictures_;
};

TEST_F(ArenaClient, Startup_HoldsInitsArenaStateAndEachRequestCarriesItsFields) {
    Boot();
    ArenaManager& arena = *Managers::Arena();
    ASSERT_TRUE(arena.PlayerPvPData().has_value());
    EXPECT_EQ(arena.PlayerArenaLevel(), 2);
    EXPECT_EQ(arena.RankData().size(), 7u);
    ASSERT_TRUE(arena.SFCRankData().has_value());
    EXPECT_EQ(arena.SFCRankData()->size(), 3u);
    ASSERT_NE(arena.GetPlatinumRank(), nullptr);
    EXPECT_EQ(arena.GetPlatinumRank()->Id, 7);
    ASSERT_NE(arena.PVPOpponent(), nullptr);
    EXPECT_EQ(arena.PVPOpponent()->Name, "Rex");
    EXPECT_EQ(arena.WinStreak(), 2);
    EXPECT_FLOAT_EQ(arena.WinStreakBonus(), 0.5f);
    EXPECT_TRUE(arena.HasClaimableSFCSeasonRewards());

    // The opponent list: the new first target becomes the opponent.
    ASSERT_TRUE(arena.GetArenaOpponent());
    ASSERT_TRUE(RunUntil([&arena] { return arena.PVPOpponent()->Name == "Odessa"; }));
    EXPECT_EQ(server_->RequestsFor("getHuntingTargets").size(), 1u);

    bool practised = false, guild = false, claimed = false;
    ASSERT_TRUE(arena.StartPracticeBattle([&practised](StartArenaBattleResponse&) { practised = true; }));
    ASSERT_TRUE(arena.StartGuildBattle(555, [&guild](StartArenaBattleResponse&) { guild = true; }));
    ASSERT_TRUE(arena.ClaimSFCSeasonRewards(1, [&claimed](ClaimSFCSeasonRewardResponse& reply) {
        claimed = reply.Rewards != nullptr;
    }));
    ASSERT_TRUE(RunUntil([&] { return practised && guild && claimed; }));
    const auto practice = server_->RequestsFor("startPracticeBattle");
    ASSERT_EQ(practice.size(), 2u);
    // Both are in flight at once, so the server may take them in either order.
    std::map<std::string, std::string> guildPracticeByTarget;
    for (const auto& request : practice)
        guildPracticeByTarget[request.FormValue("target_user_id").value_or("")] =
            request.FormValue("guild_practice").value_or("");
    EXPECT_EQ(guildPracticeByTarget, (std::map<std::string, std::string>{{"100081", "0"}, {"555", "1"}}));
    ASSERT_EQ(server_->RequestsFor("claimSFCSeasonReward").size(), 1u);
    EXPECT_EQ(server_->RequestsFor("claimSFCSeasonReward")[0].FormValue("sfc_rank"), "1");

    // The ranking: sent once, then answered from the cache until its update time.
    std::vector<std::size_t> answers;
    const auto ask = [&arena, &answers] {
        arena.GetGlobalRankings([&answers](GetRankingsResponse& reply) { answers.push_back(reply.Rankings.size()); });
    };
    ask();
    ASSERT_TRUE(RunUntil([&answers] { return answers.size() == 1; }));
    ASSERT_EQ(server_->RequestsFor("getRankings").size(), 1u);
    EXPECT_EQ(server_->RequestsFor("getRankings")[0].FormValue("ranking_id"), "pvpGlobal");
    ask();
    EXPECT_EQ(answers, (std::vector<std::size_t>{8, 8})) << "answered at once from the cache";
    EXPECT_EQ(server_->RequestsFor("getRankings").size(), 1u);
    // At its update time a new request goes; a refused reply keeps the old cache.
    ASSERT_NE(arena.GlobalRankings(), nullptr);
    Managers::GameTime()->updateTime(arena.GlobalRankings()->NextUpdateTime);
    server_->SetReply("getRankings",
                      fixture::FixtureReply::Text(R"({"result":false,"message":"getRankings","time":1767229201})"));
    ask();
    ASSERT_TRUE(RunUntil([&answers] { return answers.size() == 3; }));
    EXPECT_EQ(answers[2], 0u);
    EXPECT_EQ(server_->RequestsFor("getRankings").size(), 2u);
    ASSERT_NE(arena.GlobalRankings(), nullptr);
    EXPECT_EQ(arena.GlobalRankings()->Rankings.size(), 8u) << "the false reply left the cache";
}

TEST_F(ArenaClient, Popups_DrawTheOpponentAndARefreshRedrawsItAfterItsCoinCheck) {
    Boot();
    Screenshots shots(Engine(), pictures_.path() / "shots");

    VSPopup& versus = Open<VSPopup>();
    EXPECT_EQ(Label(std::string(kVersus) + "/OpponentName"), "Rex");
    EXPECT_EQ(Label(std::string(kVersus) + "/PlayerName"), Managers::Player()->PlayerName());
    EXPECT_TRUE(versus.Persistent);
    EXPECT_EQ(versus.PopAnimation, Popup::TPopAnimation::Custom);
    EXPECT_TRUE(versus.PlayerSpeechBubble->activeSelf());
    EXPECT_TRUE(versus.OpponentSpeechBubble->activeSelf());
    EXPECT_EQ(versus.OpponentSpeechText->text(), "You again?");
    // The busts slide in from the sides and the backdrop fades in.
    ASSERT_TRUE(RunUntil([&versus] { return versus.VSBackground->alpha() >= 1; }));
    EXPECT_TRUE(RunUntil([&versus] {
        return std::abs(versus.PlayerFightPose->transform().localPosition().x + 4.5f) < 1e-3 &&
               std::abs(versus.OpponentFightPose->transform().localPosition().x - 4.5f) < 1e-3;
    }, 120));
    // The picture once both sides are in: the busts on their islands, each with its line.
    EXPECT_TRUE(engine::Display::Capture(pictures_.path() / "shots" / "900-VSPopup-in.png"));
    versus.Hide();
    ASSERT_TRUE(RunUntil([] { return !Managers::Popup()->popupIsOpen(); }));

    PvPOpponentPopup& popup = Open<PvPOpponentPopup>();
    EXPECT_EQ(Label(std::string(kOpponent) + "/OpponentName"), "Rex");
    EXPECT_EQ(Label(std::string(kOpponent) + "/CoinReward"), "+300");
    EXPECT_EQ(Label(std::string(kOpponent) + "/BattlePointsReward"), "+25");
    EXPECT_EQ(Label(std::string(kOpponent) + "/RefreshButton/Cost"), "10");
    EXPECT_EQ(Label(std::string(kOpponent) + "/OppRankIcons/TierText"), "3");
    EXPECT_EQ(popup.OppRankIcons->FrontPlate->spriteName(), "icon_tierPlate_tier_silver");

    // Too few coins: the notice, no request, the popup stays usable.
    const int coins = Managers::Player()->SoftCurrency();
    popup.Opponent->RefreshCost = coins + 1;
    ASSERT_TRUE(engine::Ui::Tap(std::string(kOpponent) + "/RefreshButton"));
    ASSERT_TRUE(RunUntil([this] { return MessageShown(); }));
    EXPECT_TRUE(server_->RequestsFor("refreshHuntingTargets").empty());
    Managers::Popup()->HideTopPopup();
    ASSERT_TRUE(RunUntil([this, &popup] { return !MessageShown() && popup.IsTouchEnabled(); }));

    // Enough: the request, touch off through the animation, the new opponent drawn with its
    // name cut by characters.
    popup.Opponent->RefreshCost = 10;
    ASSERT_TRUE(engine::Ui::Tap(std::string(kOpponent) + "/RefreshButton"));
    ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("refreshHuntingTargets").empty(); }));
    ASSERT_TRUE(RunUntil([&popup] { return popup.Opponent && popup.Opponent->UserID == 100090; }));
    EXPECT_FALSE(popup.IsTouchEnabled()) << "the opponent animation runs";
    const float before = popup.OppIsland->transform().localPosition().x;
    ASSERT_TRUE(RunUntil([&popup] { return popup.IsTouchEnabled(); }));
    EXPECT_NEAR(popup.OppIsland->transform().localPosition().x, before, 1e-3) << "back where it was";
    EXPECT_EQ(Label(std::string(kOpponent) + "/OpponentName"), "Bartholo...");
    EXPECT_EQ(Label(std::string(kOpponent) + "/CoinReward"), "+350");
    EXPECT_EQ(Managers::Arena()->PVPOpponent()->Name, "Bartholomew");
    popup.Hide();
    ASSERT_TRUE(RunUntil([] { return !Managers::Popup()->popupIsOpen(); }));

    WinStreakPopup& streak = Open<WinStreakPopup>();
    streak.Hide();
    ASSERT_TRUE(RunUntil([&shots] { return !Managers::Popup()->popupIsOpen() && shots.idle(); }));
    std::vector<std::string> drawn;
    for (const auto& file : shots.written()) drawn.push_back(file.stem().string().substr(4));
    for (const char* name : {"VSPopup", "PvPOpponentPopup", "WinStreakPopup"})
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), name), drawn.end()) << name;
    if (const char* keep = std::getenv("QUOBBLY_KEEP_SHOTS"))
        std::filesystem::copy(pictures_.path() / "shots", keep,
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

TEST_F(ArenaClient, Fight_OnlyWithStaminaElseTheOfferAgainAndARefusalShowsItsMessage) {
    Boot([](nlohmann::ordered_json& init) {
        init["user_data"]["stamina"] = 0;
        init["user_data"]["last_stam_update_time"] = init["time"];
        init["hunting_targets"][0]["name"] = "<color=red>Rex</color>";
        init["hunting_targets"][0]["player_dialog"] = "";
        // The rival's leader keeps no busts of its own in a bundle.
        init["card_data"]["1006"].erase("character_bust_asset_bundle");
    });
    // Only the opponent has a line; its leader has no flipped bust, so the plain one is mirrored
    // to face left once it has loaded, and the opponent's bubble sits above it.
    VSPopup& versus = Open<VSPopup>();
    EXPECT_FALSE(versus.PlayerSpeechBubble->activeSelf());
    EXPECT_TRUE(versus.OpponentSpeechBubble->activeSelf());
    EXPECT_TRUE(engine::RichText::Parse(versus.OpponentNameText->text()).runs.empty());
    ASSERT_TRUE(RunUntil([&versus] { return versus.OpponentFightPose->flipX(); }, 120));
    EXPECT_FALSE(versus.PlayerFightPose->flipX());
    EXPECT_NEAR(versus.OpponentSpeechBubble->transform().localPosition().y,
                versus.OpponentFightPose->GetBounds().height + VSPopup::kBubbleGap, 1e-4);
    versus.Hide();
    ASSERT_TRUE(RunUntil([] { return !Managers::Popup()->popupIsOpen(); }));

    PvPOpponentPopup& popup = Open<PvPOpponentPopup>();
    EXPECT_TRUE(engine::RichText::Parse(Label(std::string(kOpponent) + "/OpponentName")).runs.empty())
        << "another player's mark-up does not act";
    ASSERT_EQ(Managers::Player()->Stamina(), 0);
    const auto offer = [] { return engine::GameObject::FindObjectOfType<RechargePopup>(); };
    const auto pressWithoutStamina = [&] {
        popup.OnFight();
        ASSERT_TRUE(RunUntil([&offer] { return offer() && offer()->State == Popup::TState::Visible; }));
        EXPECT_TRUE(popup._startClicked);
        EXPECT_TRUE(offer()->Stamina);
        EXPECT_EQ(offer()->Navigation.NavElement(), "battle");
    };
    const auto closeOffer = [&] {
        Managers::Popup()->Hide(offer());
        ASSERT_TRUE(RunUntil([&] { return (!offer() || offer()->State == Popup::TState::Hidden) &&
                                          popup.State == Popup::TState::Visible; }));
    };
    // The offer dismissed: the popup shows again and a second press opens the offer again.
    pressWithoutStamina();
    closeOffer();
    EXPECT_FALSE(popup._startClicked);
    EXPECT_TRUE(server_->RequestsFor("startHuntingBattle").empty()) << "no battle without stamina";

    // Stamina bought behind the offer: the popup showing again starts the battle without a second
    // press; the server refuses it, so its message shows and the popup takes touches again.
    pressWithoutStamina();
    server_->SetReply("startHuntingBattle", fixture::FixtureReply::Text(nlohmann::json::parse(ReplyFile("startHuntingBattle-refused.json")).dump()));
    Managers::Player()->OnAPIResponse(*VyxCore::Data::JSONObject::FromText(
        R"({"user_data":{"stamina":5,"max_stamina":10,"last_stam_update_time":)" +
            std::to_string(Managers::GameTime()->seconds()) + "}}",
        false));
    ASSERT_GT(Managers::Player()->Stamina(), 0);
    Managers::Popup()->Hide(offer());
    ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("startHuntingBattle").empty(); }));
    EXPECT_EQ(server_->RequestsFor("startHuntingBattle")[0].FormValue("target_user_id"), "100077");
    ASSERT_TRUE(RunUntil([this] { return MessageShown(); }));
    Managers::Popup()->HideTopPopup();
    EXPECT_TRUE(RunUntil([this, &popup] { return !MessageShown() && popup.IsTouchEnabled(); }));
}

}  // namespace
