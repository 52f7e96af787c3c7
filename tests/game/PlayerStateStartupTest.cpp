#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "RegistryFixture.h"
#include "core/AccountPrefs.h"
#include "core/AppInfo.h"
#include "engine/HttpClient.h"
#include "fixture/FixtureServer.h"
#include "net/ServerMessageHandler.h"
#include "net/TimeManager.h"
#include "responses/InitResponse.h"
#include "state/LogoutMarker.h"
#include "state/PlayerManager.h"
#include "state/PlayerNeighbours.h"

namespace {

using Strings = std::vector<std::string>;

class RecordingAttribution : public IAttributionEvents, public IUserMessage {
  public:
    void SendAdjustEvent(std::string_view token) override { sent.push_back("adjust:" + std::string(token)); }
    void SendPublisherEvent(std::string_view token) override {
        sent.push_back("publisher:" + std::string(token));
    }
    void Message(const std::string& text, float, float, float, float) override { messages.push_back(text); }
    Strings sent;
    Strings messages;
};

// The game's registry started for real, then the fixture server's "init" reply read by every
// manager, as the start-up reads it.
class PlayerStateStartup : public RegistryFixture {
  protected:
    void SetUp() override {
        RegistryFixture::SetUp();
        AccountPrefs::SetCredentials("100001", "fx7Kp2Qw9Lm3");
        for (const char* event :
             {"PLAYER_DATA_UPDATED", "PLAYER_CURRENCY_UPDATED", "PLAYER_SETTING_UPDATED", "NEW_DECK_ADDED"}) {
            Messenger::AddListener<>(event, owner_.Watch(), [this, event]() { events.push_back(event); });
        }
        CreateRegistry();
        // The start-up talks to the server: wait on the network between frames.
        ASSERT_TRUE(RunUntil([] { return Managers::IsReady(); }));
        ASSERT_NE(Managers::Player(), nullptr);
        // In place of the analytics manager and the message popup the registry installed.
        IAttributionEvents::SetCurrent(&neighbours, owner_.Watch());
        IUserMessage::SetCurrent(&neighbours, owner_.Watch());
    }
    void TearDown() override {
        owner_.End();
        IAttributionEvents::SetCurrent(nullptr, {});
        IUserMessage::SetCurrent(nullptr, {});
        RegistryFixture::TearDown();
    }

    PlayerManager& Player() { return *Managers::Player(); }

    bool RunUntilAnswered(const std::string& message, std::size_t count) {
        const bool answered = RunUntil([&] {
            return fixtureServer_->RequestsFor(message).size() >= count &&
                   engine::HttpClient::Shared().ActiveCount() == 0;
        });
        engine_->StepFrames(3);
        return answered;
    }

    // The fixture's "init" read by every manager: the start-up's own, or else one sent through the
    // registry's transport.
    void Init() {
        if (!fixtureServer_->RequestsFor("init").empty()) return;
        bool done = false;
        Player().StartCoroutine(Managers::Instance()->Server()->SendMessage<InitResponse>(
            "init", std::nullopt, [&done](InitResponse&) { done = true; }));
        ASSERT_TRUE(RunUntil([&] { return done; }));
    }

    RecordingAttribution neighbours;
    Strings events;

  private:
    engine::Lifetime owner_;
};

TEST_F(PlayerStateStartup, Init_FillsThePlayerStateInTheBroadcastOrder) {
    Init();

    // Other managers raise some of these too, later in the same start-up.
    ASSERT_GE(events.size(), 4u);
    EXPECT_EQ(Strings(events.begin(), events.begin() + 4),
              (Strings{"NEW_DECK_ADDED", "PLAYER_DATA_UPDATED", "PLAYER_CURRENCY_UPDATED",
                       "PLAYER_SETTING_UPDATED"}));
    PlayerManager& p = Player();
    EXPECT_EQ(p.UserID(), 100001);
    EXPECT_EQ(p.Level(), 12);
    EXPECT_EQ(p.SoftCurrency(), 12000);
    EXPECT_EQ(p.HardCurrency(), 250);
    EXPECT_EQ(p.MaxCards(), 120);
    EXPECT_EQ(p.NumDecksEnabled(), 3);
    EXPECT_TRUE(neighbours.sent.empty());
    // The record's energy was updated at 1767225476; frames stepped since the reply moved the
    // clock a little, so it is set to a known second.
    ASSERT_LT(Managers::GameTime()->seconds(), 1767225661);
    Managers::GameTime()->updateTime(1767225661);
    EXPECT_EQ(p.Energy(), 27);
    EXPECT_EQ(p.EnergyRechargeTimeLeft(), 55);
    EXPECT_EQ(p.Stamina(), 10);
    EXPECT_EQ(p.StaminaRechargeTimeLeft(), 0);
    EXPECT_EQ(p.LevelBaseXP(12), 1100);
    EXPECT_EQ(p.LevelMaxXP(12), 1450);
    EXPECT_EQ(p.LevelMaxXP(15), 2300);
    EXPECT_EQ(p.TaskData().size(), 3u) << "a research, a training and a mastery";
    ASSERT_TRUE(p.GetAdSpeedUpByIndex(1));
    ASSERT_TRUE(p.VIPUserData());
    EXPECT_EQ(p.VIPUserData()->Rank, 2);
    EXPECT_EQ(p.FTUECompletionTime(), 1766398201);
    // Flags from the record.
    EXPECT_TRUE(p.MusicSetting());
    EXPECT_EQ(p.CombatSpeedSetting(), 2);
    EXPECT_TRUE(p.AutoDeckSetting());
    EXPECT_EQ(p.TutorialSetting(), 1);
    EXPECT_TRUE(p.StackDuplicateCardsSetting());
    // The configuration's locks.
    EXPECT_EQ(p.EnergyRefillCost(), 30);
    EXPECT_TRUE(p.AutoBattleEnabled());
    EXPECT_FALSE(p.ShowMessageIfFeatureIsLocked("black_market"));
    EXPECT_TRUE(p.ShowMessageIfFeatureIsLocked("siege"));
    EXPECT_EQ(neighbours.messages,
              Strings{"Complete Quests to reach Level 18 and unlock the siege Mode."});
    // The reply's preferences were written; with sync on, the listed local ones go back.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("user_age", 0), 21);
    EXPECT_TRUE(p.IsCOPPAcompliant());
    p.SyncLocalPlayerPrefsToServer();
    ASSERT_TRUE(RunUntilAnswered("setPlayerPrefs", 1));
    EXPECT_EQ(fixtureServer_->RequestsFor("setPlayerPrefs")[0].FormValue("player_prefs_data"),
              R"({"intro_viewed":1,"tutorial_click":1,"user_age":21,"feature_unlocked_guilds":1,"starting_commander":1005})");
    // No forced logout is recorded for this player.
    EXPECT_FALSE(p.QorvRestartNeeded());
}

TEST_F(PlayerStateStartup, Refresh_LaterRecordsAndALevelUpFromTheServer) {
    Init();
    events.clear();
    Player().Refresh();
    ASSERT_TRUE(RunUntilAnswered("getUserData", 1));
    EXPECT_EQ(events, (Strings{"PLAYER_DATA_UPDATED", "PLAYER_CURRENCY_UPDATED", "PLAYER_SETTING_UPDATED"}));
    ASSERT_GE(Managers::GameTime()->seconds(), 1767225661);
    Managers::GameTime()->updateTime(1767225721);
    EXPECT_EQ(Player().Energy(), 28);

    // A later record with a newer forced logout and a level-up to a level without events.
    fixtureServer_->SetReply(
        "getUserData",
        fixture::FixtureReply::Text(R"({"result":true,"time":1767225700,"user_data":{"user_id":100001,)"
                                    R"("level":13,"client_logout_time":1767225650,"flags":{}}})"));
    events.clear();
    Player().Refresh();
    ASSERT_TRUE(RunUntilAnswered("getUserData", 2));
    EXPECT_EQ(Player().Level(), 13);
    EXPECT_TRUE(neighbours.sent.empty());
    EXPECT_EQ(events, (Strings{"PLAYER_DATA_UPDATED", "PLAYER_CURRENCY_UPDATED", "PLAYER_SETTING_UPDATED"}));
    EXPECT_TRUE(Player().QorvRestartNeeded());
    EXPECT_EQ(Player().GetArrayOfLocalLogout(), (Strings{"1767225650", "100001", "True"}));
}

TEST_F(PlayerStateStartup, Settings_FlagsGoToTheServerAndARefusalIsUndone) {
    Init();
    events.clear();
    Player().SetMusicSetting(false);
    ASSERT_TRUE(RunUntilAnswered("setUserFlag", 1));
    EXPECT_EQ(fixtureServer_->RequestsFor("setUserFlag")[0].FormValue("flag"), "music");
    EXPECT_EQ(fixtureServer_->RequestsFor("setUserFlag")[0].FormValue("value"), "0");
    EXPECT_FALSE(Player().MusicSetting());
    EXPECT_EQ(events, (Strings{"PLAYER_SETTING_UPDATED", "PLAYER_SETTING_UPDATED"}));

    fixtureServer_->SetReply("setUserFlag",
                             fixture::FixtureReply::Text(R"({"result":false,"time":1767225601})"));
    Player().SetAutoPilotSetting(true);
    ASSERT_TRUE(RunUntilAnswered("setUserFlag", 2));
    EXPECT_FALSE(Player().AutoPilotSetting());

    // Local settings never reach the server.
    Player().SetEnergyNotifSetting(false);
    engine_->StepFrames(5);
    EXPECT_EQ(fixtureServer_->RequestsFor("setUserFlag").size(), 2u);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("energy_notifications", -1), 0);
}

}  // namespace
