// Music, effects and popup sounds in the running client, after a real start-up against the fixture
// server.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "RegistryFixture.h"
#include "assets/AudioManager.h"
#include "core/AppInfo.h"
#include "engine/Audio.h"
#include "fixture/FixtureServer.h"
#include "support/AudioHeard.h"
#include "support/TempDir.h"
#include "ui/NewUpdatePopup.h"
#include "ui/PopupManager.h"

namespace {

// Tests here either start against the base fixture's server or call ServeFlags first, which starts
// a second server and points the client's URL at it. ServeFlags has to run before CreateRegistry,
// because the client reads the flags from the "init" reply during its start-up.
class AudioStartup : public RegistryFixture {
  protected:
    // A fixture server whose "init" gives the player these music and sound flags.
    void ServeFlags(int music, int sound) {
        // The replies are edited in a temporary copy, so the shared fixture files stay as they
        // are. An earlier copy is removed first because std::filesystem::copy, without an
        // overwrite option, fails on files that already exist.
        const std::filesystem::path replies = replies_.path() / "replies";
        std::filesystem::remove_all(replies);
        std::filesystem::copy(QUOBBLY_REPLIES_DIR, replies, std::filesystem::copy_options::recursive);
        const std::filesystem::path player = replies / "init.d" / "10-player.json";
        std::stringstream text;
        text << std::ifstream(player).rdbuf();
        std::string json = text.str();
        // The flags are changed as text, so the key must match to the last space and with the
        // value 1. The first 9 characters are the quoted name, the colon and the space: with music
        // 0, "music": 1, becomes "music": 0, and the rest of the file is untouched.
        for (const auto& [key, value] :
             {std::pair{"\"music\": 1,", music}, std::pair{"\"sound\": 1,", sound}}) {
            const auto at = json.find(key);
            ASSERT_NE(at, std::string::npos) << key;
            json.replace(at, std::string(key).size(),
                         std::string(key).substr(0, 9) + std::to_string(value) + ",");
        }
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete on disk before the server starts.
        std::ofstream(player) << json;
        fixture::FixtureServerConfig config = fixture::FixtureServerConfig::Defaults();
        config.repliesDir = replies;
        flagged_ = std::make_unique<fixture::FixtureServer>(config);
        ASSERT_TRUE(flagged_->Start()) << flagged_->StartError();
        AppInfo::SetServerUrlOverride(flagged_->BaseUrl());
    }

    // The base teardown runs while the flagged server still exists; the server goes afterwards. In
    // tests that never called ServeFlags the reset does nothing.
    void TearDown() override {
        RegistryFixture::TearDown();
        flagged_.reset();
    }

    // Polled while the client is still starting, so a missing manager, source or clip counts as
    // "not yet". The clip's name is compared too, so another track playing would not satisfy it.
    static bool DefaultTrackPlays() {
        const AudioManager* audio = Managers::Audio();
        const engine::AudioSource* music = audio ? audio->ActiveMusicSource() : nullptr;
        return music && music->isPlaying() && music->clip() && music->clip()->name == audio->BGMusic;
    }

    // The effects heard (the music left out).
    static std::vector<std::string> Effects() { return testsupport::ClipsHeard("SoundFX"); }

    // A popup that is listed but still opening is passed over; the state has to be Visible. Before
    // the popup manager exists the answer is null, which lets RunUntil poll from the first step.
    static NewUpdatePopup* VisibleUpdatePopup() {
        if (!Managers::Popup()) return nullptr;
        for (Popup* popup : Managers::Popup()->visiblePopups())
            if (auto* update = dynamic_cast<NewUpdatePopup*>(popup);
                update && update->State == Popup::TState::Visible)
                return update;
        return nullptr;
    }

    std::unique_ptr<fixture::FixtureServer> flagged_;

  private:
    // Declared after flagged_ and so destroyed before it; the reset in TearDown is what ends the
    // server while this directory object still exists.
    testsupport::TempDir replies_;
};

class AudioStartupFlags : public AudioStartup, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(AudioStartupFlags, DefaultTrack_PlaysWithTheInitRepliesMusicAndSoundFlags) {
    const auto [music, sound] = GetParam();
    ServeFlags(music, sound);
    // An ASSERT inside ServeFlags leaves that helper alone, not the test, so the test has to stop
    // itself here.
    if (HasFatalFailure()) return;
    CreateRegistry();
    ASSERT_TRUE(StepUntilReady());
    ASSERT_TRUE(RunUntil(&AudioStartup::DefaultTrackPlays, 60));
    AudioManager& audio = *Managers::Audio();
    EXPECT_EQ(audio.MusicMuted(), music == 0);
    EXPECT_EQ(audio.SoundMuted(), sound == 0);
    EXPECT_FLOAT_EQ(audio.ActiveMusicSource()->volume(), 1.0f);
    // One play of the track, on a player muted as the player asked.
    std::vector<engine::AudioEvent> plays;
    // Effects and other kinds of event are filtered out, leaving the plays of the default track. A
    // restarted track would show up as a second entry, and each entry carries the mute state it
    // was recorded with.
    for (const engine::AudioEvent& e : engine::AudioRecord::Events())
        if (e.kind == engine::AudioEvent::Kind::Play && e.clip == audio.BGMusic) plays.push_back(e);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].muted, music == 0);
}

// Besides both flags on, each flag is switched off by itself, so a client that swapped music and
// sound would fail the last two pairs.
INSTANTIATE_TEST_SUITE_P(MusicAndSound, AudioStartupFlags,
                         ::testing::Values(std::pair{1, 1}, std::pair{0, 1}, std::pair{1, 0}));

TEST_F(AudioStartup, ForcedUpgrade_HoldsTheStartupBeforeTheAudioManagerCouldPlayItsPopupsSound) {
    fixtureServer_->SetReply("init", fixture::FixtureReply::Text(
                                         R"({"result":true,"version":"412","min_bundle_version":"4.12.1"})"));
    CreateRegistry();
    ASSERT_TRUE(RunUntil([] { return VisibleUpdatePopup() != nullptr; }, 600));
    // The popup asks for its open sound; the audio manager starts in a later group than the one
    // the start-up holds in, so nothing is there to play it.
    EXPECT_EQ(VisibleUpdatePopup()->ShowSound, "UI/quobbly_popup_open");
    // The condition is never true, so this just lets the client run 5 more steps, and the result
    // is not needed.
    RunUntil([] { return false; }, 5);
    EXPECT_NE(Managers::Audio()->Status(), TManagerStatus::Started);
    EXPECT_TRUE(Effects().empty());
}

TEST_F(AudioStartup, PopupSounds_AreHeardOnceTheStartupIsComplete) {
    CreateRegistry();
    ASSERT_TRUE(StepUntilReady());
    // Drops the sounds of the start-up, so the lists below hold this popup's effects alone. The
    // record is not cleared again, which is why the second list still begins with the open sound.
    engine::AudioRecord::Clear();
    NewUpdatePopup* update = Managers::Popup()->Load<NewUpdatePopup>();
    ASSERT_NE(update, nullptr);
    update->Init();
    update->Show();
    ASSERT_TRUE(RunUntil([] { return VisibleUpdatePopup() != nullptr; }, 60));
    // A few steps beyond the popup becoming visible, so a repeated open sound would be caught as
    // well.
    RunUntil([] { return false; }, 3);
    EXPECT_EQ(Effects(), (std::vector<std::string>{"quobbly_popup_open"}));
    update->Hide();
    RunUntil([] { return false; }, 20);
    EXPECT_EQ(Effects(), (std::vector<std::string>{"quobbly_popup_open", "quobbly_popup_close"}));
}

}  // namespace
