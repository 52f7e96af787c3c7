/*
 * The tests change settings through the player manager and check four things: the value read back,
 * the events broadcast, the request sent and what remains in the preferences. Server flags change
 * locally first, go out as a request, and are kept or rolled back when the reply arrives. Local
 * settings stay on the device. The rest covers preference upload, the player name, feature locks,
 * the age check and the logout marker. Requests pile up on the server during a test, so expected
 * counts are relative to those sent before.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "PlayerFixture.h"
#include "core/Restart.h"
#include "engine/Application.h"
#include "responses/HeaderResponses.h"
#include "state/LogoutMarker.h"

namespace {

using playertest::PlayerFixture;
using Strings = std::vector<std::string>;

class PlayerSettings : public PlayerFixture {
  protected:
    // The number covers the whole test so far, so callers add to it or compare it with an earlier
    // reading.
    std::size_t FlagRequests() const { return server_->RequestsFor("setUserFlag").size(); }
};

// Music, sound and effects broadcast twice, once on the change and once on the reply. The other
// flags broadcast on the reply alone, although their new value can be read at once.
TEST_F(PlayerSettings, ServerFlags_SentOnChangeAndBroadcastAtOnceOnlyForSoundAndPicture) {
    PlayerManager& p = Player();
    const struct {
        const char* name;
        std::function<void()> change;
        std::function<int()> read;
        const char* sent;
        bool broadcastAtOnce;
    } cases[] = {
        {"music off", [&] { p.SetMusicSetting(false); }, [&] { return int(p.MusicSetting()); },
         "flag=music&value=0", true},
        {"sound off", [&] { p.SetSoundSetting(false); }, [&] { return int(p.SoundSetting()); },
         "flag=sound&value=0", true},
        {"effects off", [&] { p.SetVfxSetting(false); }, [&] { return int(p.VfxSetting()); },
         "flag=high_quality_vfx&value=0", true},
        {"autopilot on", [&] { p.SetAutoPilotSetting(true); }, [&] { return int(p.AutoPilotSetting()); },
         "flag=autopilot&value=1", false},
        {"turbo on", [&] { p.SetTurboBattleSetting(true); }, [&] { return int(p.TurboBattleSetting()); },
         "flag=turbo_battle&value=1", false},
        {"auto-combo on", [&] { p.SetAutoComboSetting(true); }, [&] { return int(p.AutoComboSetting()); },
         "flag=autocombo&value=1", false},
        {"auto-deck on", [&] { p.SetAutoDeckSetting(true); }, [&] { return int(p.AutoDeckSetting()); },
         "flag=autodeck&value=1", false},
        {"tutorial 5", [&] { p.SetTutorialSetting(5); }, [&] { return p.TutorialSetting(); },
         "flag=tutorial&value=5", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = c.read();
        events.clear();
        c.change();
        // This guards the table itself: a case whose new value equalled the held one would send
        // nothing and test nothing.
        EXPECT_NE(c.read(), before);
        EXPECT_EQ(events, c.broadcastAtOnce ? Strings{"PLAYER_SETTING_UPDATED"} : Strings{});
        ASSERT_TRUE(RunUntilAnswered("setUserFlag", FlagRequests() + 1));
        EXPECT_EQ(Sent("setUserFlag", {"flag", "value"}).back(), c.sent);
        EXPECT_EQ(events.size(), c.broadcastAtOnce ? 2u : 1u);
        EXPECT_EQ(events.back(), "PLAYER_SETTING_UPDATED");
        // The same value again sends nothing.
        const std::size_t sent = FlagRequests();
        c.change();
        // A few frames pass so that an unwanted request would have time to reach the server before
        // the count is compared.
        StepFrames(5);
        EXPECT_EQ(FlagRequests(), sent);
    }
}

TEST_F(PlayerSettings, ServerFlags_RestoredFromEveryUserRecordExceptTheEffects) {
    // Both settings are switched off first so the outcomes differ: the reply turns music on again,
    // while the effects stay as chosen locally.
    Player().SetVfxSetting(false);
    Player().SetMusicSetting(false);
    Reply(R"({"user_data":{"flags":{"music":1,"sound":0,"autopilot":1,"speed":3,"tutorial":1,)"
          R"("dev_event_time_offset":2.5}}})");
    EXPECT_TRUE(Player().MusicSetting());
    EXPECT_FALSE(Player().SoundSetting());
    EXPECT_FALSE(Player().VfxSetting());
    EXPECT_TRUE(Player().AutoPilotSetting());
    EXPECT_EQ(Player().CombatSpeedSetting(), 3);
    EXPECT_EQ(Player().TutorialSetting(), 1);
    EXPECT_FLOAT_EQ(Player().TimeOffsetSetting(), 2.5f);
}

// The requested value is compared with the raw held one, and only afterwards limited to 1 through
// 4. Setting 0 while 1 is held passes the comparison, since 0 differs from 1, and is then limited
// and sent as 1. Limiting first would make the two equal and send nothing.
TEST_F(PlayerSettings, CombatSpeed_ComparedBeforeLimitingAndReadAsFourWhileSkipping) {
    const struct {
        const char* name;
        int held, set;
        const char* sent;  // null: nothing sent
        int reads;
    } cases[] = {
        {"above 4 becomes 4", 2, 7, "4", 4},
        {"0 while 1 is held still sends 1", 1, 0, "1", 1},
        {"held 0 reads 1; setting 1 sends 1", 0, 1, "1", 1},
        {"the held value sends nothing", 3, 3, nullptr, 3},
        {"within range", 2, 3, "3", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The held value comes from a reply because a reply can put in a raw 0, which the setter
        // would limit to 1.
        Reply(R"({"user_data":{"flags":{"speed":)" + std::to_string(c.held) + "}}}");
        const std::size_t before = FlagRequests();
        events.clear();
        Player().SetCombatSpeedSetting(c.set);
        EXPECT_TRUE(events.empty());
        EXPECT_EQ(Player().CombatSpeedSetting(), c.reads);
        if (c.sent) {
            ASSERT_TRUE(RunUntilAnswered("setUserFlag", before + 1));
            EXPECT_EQ(Sent("setUserFlag", {"flag", "value"}).back(),
                      std::string("flag=speed&value=") + c.sent);
            EXPECT_EQ(events, Strings{"PLAYER_SETTING_UPDATED"});
        } else {
            StepFrames(5);
            EXPECT_EQ(FlagRequests(), before);
        }
    }
    // Skipping overrides only what is read. The 3 held since the last case is untouched and
    // returns when skipping ends.
    Player().SkipCombatActions = true;
    EXPECT_EQ(Player().CombatSpeedSetting(), 4);
    Player().SkipCombatActions = false;
    EXPECT_EQ(Player().CombatSpeedSetting(), 3);
}

TEST_F(PlayerSettings, RefusedFlag_RestoresThePreviousValueAndBroadcastsIt) {
    // The server answers the request but refuses it, with a message that must end up in the popup
    // list.
    server_->SetReply("setUserFlag",
                      fixture::FixtureReply::Text(R"({"result":false,"result_message":"Not allowed now"})"));
    bool musicAtBroadcast = false;
    engine::Lifetime listener;
    // The handler notes the setting as it stands during each broadcast, so after the refusal it
    // shows whether the old value was back before listeners were told.
    Messenger::AddListener<>("PLAYER_SETTING_UPDATED", listener.Watch(),
                             [&] { musicAtBroadcast = Player().MusicSetting(); });

    Player().SetMusicSetting(false);
    EXPECT_FALSE(musicAtBroadcast);
    ASSERT_TRUE(RunUntilAnswered("setUserFlag", 1));
    EXPECT_TRUE(Player().MusicSetting());
    EXPECT_TRUE(musicAtBroadcast);
    // One broadcast is for the change and the other for the rollback, so listeners such as a
    // settings screen do not stay on the refused value.
    EXPECT_EQ(events, (Strings{"PLAYER_SETTING_UPDATED", "PLAYER_SETTING_UPDATED"}));
    EXPECT_EQ(refusalPopups, Strings{"Not allowed now"});

    // The rollback also works for a flag that is not broadcast at once: 4 is refused and the speed
    // goes back to 2.
    Reply(R"({"user_data":{"flags":{"speed":2}}})");
    Player().SetCombatSpeedSetting(4);
    ASSERT_TRUE(RunUntilAnswered("setUserFlag", 2));
    EXPECT_EQ(Player().CombatSpeedSetting(), 2);
}

// A refusal returns to the last value known from the server, here 0, and not to the value held
// before that change. Going back one step each time would depend on the order of replies: the
// second request's previous value was 1, so if its refusal came last the setting would end on 1.
TEST_F(PlayerSettings, RefusedFlag_QuickChangesAllRefusedEndOnTheServersValue) {
    Reply(R"({"user_data":{"flags":{"autopilot":0}}})");
    server_->SetReply("setUserFlag", fixture::FixtureReply::Text(R"({"result":false})"));
    Player().SetAutoPilotSetting(true);
    Player().SetAutoPilotSetting(false);
    Player().SetAutoPilotSetting(true);
    EXPECT_TRUE(Player().AutoPilotSetting());
    events.clear();
    // Whatever order the replies come back in.
    ASSERT_TRUE(RunUntilAnswered("setUserFlag", 3));
    EXPECT_EQ(Sent("setUserFlag", {"value"}).size(), 3u);
    EXPECT_FALSE(Player().AutoPilotSetting());
    // Each refusal broadcasts once, even when the value is already back at the server's.
    EXPECT_EQ(events,
              (Strings{"PLAYER_SETTING_UPDATED", "PLAYER_SETTING_UPDATED", "PLAYER_SETTING_UPDATED"}));
}

// An accepted change becomes the value to return to. Speed goes from 2 to an accepted 3, then 4 is
// refused, and the result is 3 and not 2.
TEST_F(PlayerSettings, AcceptedFlag_ARefusalAfterItGoesBackToTheAcceptedValue) {
    Reply(R"({"user_data":{"flags":{"speed":2}}})");
    Player().SetCombatSpeedSetting(3);
    ASSERT_TRUE(RunUntilAnswered("setUserFlag", 1));
    // The refusing reply is installed only after the first request has been answered, otherwise
    // the change to 3 would be refused too.
    server_->SetReply("setUserFlag", fixture::FixtureReply::Text(R"({"result":false})"));
    Player().SetCombatSpeedSetting(4);
    ASSERT_TRUE(RunUntilAnswered("setUserFlag", 2));
    EXPECT_EQ(Player().CombatSpeedSetting(), 3);
}

TEST_F(PlayerSettings, TimeOffset_AlwaysSentAndRestartsTheGameOnTheReply) {
    // No offset was given before and zero is still sent, unlike the other flags, which send
    // nothing when the value stays the same.
    Player().SetTimeOffsetSetting(0.0f);
    EXPECT_TRUE(events.empty());
    // The wait also ends on a second request, so an unwanted resend fails the checks below instead
    // of running until the wait gives up.
    ASSERT_TRUE(RunUntil([this] { return Restart::IsRestarting() || FlagRequests() > 1; }));
    EXPECT_TRUE(Restart::IsRestarting());
    EXPECT_EQ(Sent("setUserFlag", {"flag", "value"}), Strings{"flag=dev_event_time_offset&value=0"});
    EXPECT_TRUE(events.empty());
}

// The manager reads from its own copy of these settings. A setter writes both the copy and the
// preference, and the copy is loaded again with each user record.
TEST_F(PlayerSettings, LocalSettings_WrittenToThePreferencesAndNeverSent) {
    PlayerManager& p = Player();
    const struct {
        const char* name;
        std::function<void(bool)> set;
        std::function<bool()> read;
        const char* key;
        bool broadcasts;
    } cases[] = {
        {"energy notifications", [&](bool on) { p.SetEnergyNotifSetting(on); },
         [&] { return p.EnergyNotifSetting(); }, "energy_notifications", true},
        {"research notifications", [&](bool on) { p.SetResearchNotifSetting(on); },
         [&] { return p.ResearchNotifSetting(); }, "research_notifications", true},
        {"guild war notifications", [&](bool on) { p.SetGuildWarMatchNotifSetting(on); },
         [&] { return p.GuildWarMatchNotifSetting(); }, "guild_war_match_notifications", true},
        {"card stacking", [&](bool on) { p.SetStackDuplicateCardsSetting(on); },
         [&] { return p.StackDuplicateCardsSetting(); }, "stack_duplicate_cards", false},
    };
    // Without this the card stacking case would read false from the start, since that setting also
    // depends on the configuration.
    Reply(R"({"config_data":{"stack_inventory_enabled":1}})");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No preference has been written yet, so all four settings are on by default.
        EXPECT_TRUE(c.read());
        events.clear();
        c.set(false);
        EXPECT_FALSE(c.read());
        EXPECT_EQ(engine::PlayerPrefs::GetInt(c.key, -1), 0);
        EXPECT_EQ(events, c.broadcasts ? Strings{"PLAYER_SETTING_UPDATED"} : Strings{});
        events.clear();
        // Setting the held value again is no change, so even the settings that broadcast stay
        // silent.
        c.set(false);
        EXPECT_TRUE(events.empty());
        // Another component's write takes effect with the next user record.
        engine::PlayerPrefs::SetInt(c.key, 1);
        EXPECT_FALSE(c.read());
        Reply(R"({"user_data":{}})");
        EXPECT_TRUE(c.read());
    }
    StepFrames(5);
    // The count covers requests of every kind, so an upload through the preferences message would
    // be caught as well.
    EXPECT_EQ(server_->RequestCount(), 0u);
}

TEST_F(PlayerSettings, StackDuplicateCards_OnlyWhileTheConfigurationEnablesStacking) {
    EXPECT_FALSE(Player().StackDuplicateCardsSetting());
    Reply(R"({"config_data":{"stack_inventory_enabled":0}})");
    EXPECT_FALSE(Player().StackDuplicateCardsSetting());
    Reply(R"({"config_data":{"stack_inventory_enabled":1}})");
    // The preference was never written, so this is its default of on, now let through by the
    // configuration.
    EXPECT_TRUE(Player().StackDuplicateCardsSetting());
}

TEST_F(PlayerSettings, SaveIntPlayerPref_WritesLocallyAndSendsExactlyThatPair) {
    Player().SaveIntPlayerPref("intro_viewed", 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("intro_viewed", -1), 1);
    ASSERT_TRUE(RunUntilAnswered("setPlayerPrefs", 1));
    EXPECT_EQ(Sent("setPlayerPrefs", {"player_prefs_data"}),
              Strings{R"(player_prefs_data={"intro_viewed":1})"});
}

// A key given twice keeps its first position and takes the last value: HeroSeen_"7" stays in front
// with 4 instead of 1. Quotes and backslashes in keys are escaped in the JSON, while the local
// preference uses the plain key.
TEST_F(PlayerSettings, SendPlayerPrefsToServer_KeysEscapedInOrderAndNothingForNone) {
    Player().SendPlayerPrefsToServer({});
    Player().SendPlayerPrefsToServer(
        {{"HeroSeen_\"7\"", 1}, {"path\\key", -2}, {"b", 3}, {"HeroSeen_\"7\"", 4}});
    EXPECT_EQ(engine::PlayerPrefs::GetInt("HeroSeen_\"7\"", 0), 4);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("path\\key", 0), -2);
    ASSERT_TRUE(RunUntilAnswered("setPlayerPrefs", 1));
    StepFrames(5);
    const auto requests = server_->RequestsFor("setPlayerPrefs");
    // Exactly one request means that the call with an empty list sent nothing and that the four
    // pairs went out together.
    ASSERT_EQ(requests.size(), 1u);
    const std::string text = requests[0].FormValue("player_prefs_data").value_or("");
    EXPECT_EQ(text, R"({"HeroSeen_\"7\"":4,"path\\key":-2,"b":3})");
    // Parsing is told not to throw, so broken text gives a value that is no object and fails the
    // next check.
    const auto parsed = nlohmann::ordered_json::parse(text, nullptr, false);
    ASSERT_TRUE(parsed.is_object());
    EXPECT_EQ(parsed.size(), 3u);
    EXPECT_EQ(parsed["path\\key"], -2);
}

TEST_F(PlayerSettings, SyncLocalPlayerPrefs_SendsTheListedKeysThatExistLocally) {
    // No key list has arrived yet, so this first call has nothing to send.
    Player().SyncLocalPlayerPrefsToServer();
    engine::PlayerPrefs::SetInt("tutorial_click", 1);
    // What counts is that the key exists, not its value, so a stored 0 is sent. The listed
    // intro_viewed has no local value and is left out instead of being sent as 0.
    engine::PlayerPrefs::SetInt("foilCount", 0);
    engine::PlayerPrefs::SetInt("not_listed", 9);
    Reply(R"({"player_prefs_config":["intro_viewed","tutorial_click","foilCount"]})");
    Player().SyncLocalPlayerPrefsToServer();
    ASSERT_TRUE(RunUntilAnswered("setPlayerPrefs", 1));
    EXPECT_EQ(Sent("setPlayerPrefs", {"player_prefs_data"}),
              Strings{R"(player_prefs_data={"tutorial_click":1,"foilCount":0})"});
}

TEST_F(PlayerSettings, PlayerName_ReplacedAtOnceAndSentOnlyWhenItChanges) {
    Reply(R"({"user_data":{"name":"Marla"}})");
    // This keeps the record from before the renaming. It must still say Marla afterwards, so the
    // change has to be made on a new record, leaving other holders of the old one unaffected.
    const auto before = Player().UserData();
    Player().SetPlayerName("Marla");
    // The ampersand separates form fields, so the name reaches the server whole only if it is
    // escaped on the way.
    Player().SetPlayerName("Marla & Co");
    EXPECT_EQ(Player().PlayerName(), "Marla & Co");
    EXPECT_EQ(before->Name, "Marla");
    ASSERT_TRUE(RunUntilAnswered("setUserName", 1));
    EXPECT_EQ(Sent("setUserName", {"name"}), Strings{"name=Marla & Co"});
}

TEST_F(PlayerSettings, FeatureLocks_LevelsAndTheLockedMessage) {
    // Without configuration every feature is unlocked.
    EXPECT_TRUE(Player().IsFeatureUnlocked("guilds"));
    EXPECT_EQ(Player().GetFeatureUnlockLevel("guilds"), 0);
    EXPECT_FALSE(Player().ShowMessageIfFeatureIsLocked("guilds"));

    // The guilds feature is listed twice, with 8 and then 2, and the first entry counts. The
    // configuration stays held through the later replies, which carry only a user record.
    Reply(R"({"config_data":{"auto_battle_enabled":1,"feature_lock":[{"feature":"guilds","level":8},)"
          R"({"feature":"autobattle","level":6},{"feature":"guilds","level":2}]},"user_data":{"level":5}})");
    const struct {
        const char* feature;
        int level;
        int lockLevel;
        bool unlocked;
        const char* message;  // null: none shown
    } cases[] = {
        {"guilds", 5, 8, false, "Complete Quests to reach Level 8 and unlock the guilds Mode.|4|0|600x208"},
        {"guilds", 8, 8, true, nullptr},
        {"autobattle", 5, 6, false,
         "Complete Quests to reach Level 6 and unlock the autobattle Mode.|4|0|600x208"},
        {"arena", 1, 0, true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.feature) + " at " + std::to_string(c.level));
        Reply(R"({"user_data":{"level":)" + std::to_string(c.level) + "}}");
        neighbours.messages.clear();
        EXPECT_EQ(Player().GetFeatureUnlockLevel(c.feature), c.lockLevel);
        EXPECT_EQ(Player().IsFeatureUnlocked(c.feature), c.unlocked);
        // The return value is true when the message was shown, that is, when the feature is
        // locked.
        EXPECT_EQ(Player().ShowMessageIfFeatureIsLocked(c.feature), !c.unlocked);
        EXPECT_EQ(neighbours.messages, c.message ? Strings{c.message} : Strings{});
    }
    Reply(R"({"user_data":{"level":5}})");
    // Two conditions apply, the switch in the configuration and the lock on autobattle. The switch
    // is on, so level 5 against the lock at 6 is what keeps it off.
    EXPECT_FALSE(Player().AutoBattleEnabled());
    Reply(R"({"user_data":{"level":6}})");
    EXPECT_TRUE(Player().AutoBattleEnabled());
}

// The limit is exclusive, so 13 is not compliant and 14 is. An age that was never stored counts as
// not compliant.
TEST_F(PlayerSettings, Age_CompliantAbove13AndTheCheckAsksTheTutorials) {
    const struct {
        const char* name;
        int age;  // -1: not stored
        bool compliant;
    } cases[] = {{"not stored", -1, false}, {"13", 13, false}, {"14", 14, true}, {"21", 21, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.age < 0) {
            engine::PlayerPrefs::DeleteKey("user_age");
        } else {
            engine::PlayerPrefs::SetInt("user_age", c.age);
        }
        EXPECT_EQ(Player().IsCOPPAcompliant(), c.compliant);
    }
    EXPECT_FALSE(Player().CheckCoppa());
    neighbours.tutorialReacts = true;
    // The check passes on the tutorials' answer, and it raises its event on every call, so the
    // list below holds two entries.
    EXPECT_TRUE(Player().CheckCoppa());
    EXPECT_EQ(neighbours.tutorialEvents, (Strings{"coppaComplianceCheck", "coppaComplianceCheck"}));

    bool answered = false;
    Player().SetPlayerAge(14, [&](SetUserAgeResponse& r) { answered = r.Response && r.Response->Result; });
    ASSERT_TRUE(RunUntilAnswered("setAge", 1));
    EXPECT_EQ(Sent("setAge", {"age"}), Strings{"age=14"});
    EXPECT_TRUE(answered);
}

// The marker holds a time, a user id and a flag. A restart is needed when the server's logout time
// is later than the marker's, or when it equals it and the flag is set. With a marker of 500 for
// user 42, a server time of 600 asks for a restart and stores 600 with True, while 400 changes
// nothing.
TEST_F(PlayerSettings, ForcedLogout_MarkerAgainstTheServersLogoutTime) {
    const auto marker = [](const char* text) { return LogoutMarker::ToBase64(text); };
    const struct {
        const char* name;
        std::string stored;  // empty: no marker
        int serverTime;
        engine::RuntimePlatform platform;
        bool needed;
        std::string storedAfter;  // empty: no marker
    } cases[] = {
        {"newer logout", marker("500.42.False"), 600, engine::RuntimePlatform::Android, true,
         marker("600.42.True")},
        {"older logout", marker("500.42.False"), 400, engine::RuntimePlatform::Android, false,
         marker("500.42.False")},
        {"same time, flag set", marker("600.42.True"), 600, engine::RuntimePlatform::Android, true,
         marker("600.42.True")},
        {"zero server time, flag set", marker("500.42.True"), 0, engine::RuntimePlatform::Android, false,
         marker("500.42.True")},
        {"another user's marker", marker("900.7.False"), 600, engine::RuntimePlatform::IPhonePlayer, true,
         marker("600.42.True")},
        {"no marker", "", 600, engine::RuntimePlatform::WebGLPlayer, true, marker("600.42.True")},
        {"malformed marker", "not base64!", 600, engine::RuntimePlatform::Android, true,
         marker("600.42.True")},
        {"desktop builds store nothing", "", 600, engine::RuntimePlatform::LinuxPlayer, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Application::SetPlatform(c.platform);
        if (c.stored.empty()) {
            engine::PlayerPrefs::DeleteKey("ClientLogoutTime");
        } else {
            engine::PlayerPrefs::SetString("ClientLogoutTime", c.stored);
        }
        Reply(R"({"user_data":{"user_id":42,"client_logout_time":)" + std::to_string(c.serverTime) + "}}");
        EXPECT_EQ(Player().QorvRestartNeeded(), c.needed);
        EXPECT_EQ(engine::PlayerPrefs::GetString("ClientLogoutTime", ""), c.storedAfter);
    }
    // The last case leaves the platform on LinuxPlayer, where no marker is stored, so it is set to
    // Android again.
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
}

// Any text that does not split into exactly three parts with a time in front gives the fallback as
// a whole, never a mix of good and default parts. The fallback flag is a lower-case "false",
// whereas written markers use "True" and "False", so code comparing the flag must allow for both
// spellings.
TEST_F(PlayerSettings, ForcedLogout_MarkerReadsAsThreeTextsWithAFallback) {
    const struct {
        const char* name;
        std::string stored;
        Strings parts;
    } cases[] = {
        {"written marker", LogoutMarker::Encode("1700000000", "42", true), {"1700000000", "42", "True"}},
        {"absent", "", {"0", "0", "false"}},
        {"not base64", "@@@", {"0", "0", "false"}},
        {"two parts", LogoutMarker::ToBase64("5.42"), {"0", "0", "false"}},
        {"four parts", LogoutMarker::ToBase64("5.42.True.x"), {"0", "0", "false"}},
        {"empty time", LogoutMarker::ToBase64(".42.True"), {"0", "0", "false"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::PlayerPrefs::SetString("ClientLogoutTime", c.stored);
        EXPECT_EQ(Player().GetArrayOfLocalLogout(), c.parts);
    }
    Player().SaveLocalLogoutOnPlayerPref("600", "42", false);
    // The literal pins the stored form byte for byte. A change of order, separator or capital
    // letter in the marker would show here, where encoding and decoding with the same code would
    // hide it.
    EXPECT_EQ(engine::PlayerPrefs::GetString("ClientLogoutTime"), "NjAwLjQyLkZhbHNl");
}

}  // namespace
