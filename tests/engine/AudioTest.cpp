/*
 * Runs clip loading, source playback and one-shot sounds against small JSON clip files written to
 * a temporary resources directory. The fixture's constructor points the resource path there first,
 * so each test loads the same two clips by path without an extension. Tests then move the engine
 * on by frames or seconds and compare the sources' state with the events kept in AudioRecord,
 * which Kinds() flattens into short strings.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Paths.h"
#include "engine/Routine.h"
#include "support/EngineTest.h"

using engine::AudioClipPtr;
using engine::AudioClips;
using engine::AudioEvent;
using engine::AudioRecord;
using engine::AudioSource;
using engine::GameObject;

namespace {

class AudioTest : public testsupport::EngineTest {
  protected:
    AudioTest() {
        engine::Paths::SetResourcesDir(tempDir() / "res");
        Clip("Audio/UI/tap", R"({"length": 0.5})");
        Clip("Audio/Music/theme", R"({"length": 2})");
    }
    void Clip(const std::string& path, const std::string& text) {
        const auto file = tempDir() / "res" / (path + ".json");
        // An output stream does not create missing directories, so they have to exist before the
        // write below.
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the whole text is on disk
        // before a test loads the clip.
        std::ofstream(file) << text;
    }
    static std::vector<std::string> Kinds() {
        // Indexed by the numeric value of the event's kind, so the order here has to follow that
        // of AudioEvent::Kind.
        static const char* names[] = {"play", "pause", "unpause", "stop", "one-shot"};
        std::vector<std::string> out;
        for (const AudioEvent& e : AudioRecord::Events())
            out.push_back(std::string(names[static_cast<int>(e.kind)]) + " " + e.clip);
        return out;
    }
};

TEST_F(AudioTest, LoadAsync_GivesTheClipOnALaterFrameAndNoneForWhatIsNotThere) {
    const struct {
        const char* path;
        bool found;
        const char* logged;
    } cases[] = {
        {"Audio/UI/tap", true, ""},
        {"Audio/UI/missing", false, ""},
        {"Audio/../Audio/UI/tap", false, "Audio clip path refused: Audio/../Audio/UI/tap"},
        {"/etc/passwd", false, "Audio clip path refused"},
        {"Audio/UI/broken", false, "Audio clip without a length: Audio/UI/broken"},
    };
    Clip("Audio/UI/broken", R"({"size": 3})");
    // With a delay of 3, two steps leave a load pending and the third completes it. The loop
    // expects this of refused and missing paths too, so a failure also arrives late, as a
    // completed task holding null.
    AudioClips::SetLoadDelayFrames(3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        engine::Task<AudioClipPtr> load = AudioClips::LoadAsync(c.path);
        StepFrames(2);
        EXPECT_FALSE(load.IsDone());
        Step();
        ASSERT_TRUE(load.IsCompleted());
        EXPECT_EQ(load.Result() != nullptr, c.found);
        if (c.found) {
            EXPECT_EQ(load.Result()->name, "tap");
            EXPECT_DOUBLE_EQ(load.Result()->length, 0.5);
        }
        if (*c.logged) {
            EXPECT_TRUE(log.Contains(c.logged));
        }
    }
}

TEST_F(AudioTest, Player_PlaysForTheClipsLengthThenStopsAndKeepsARecord) {
    GameObject& object = GameObject::Create("Fx");
    object.transform().SetLocalPosition({1, 2, 0});
    auto& player = object.AddComponent<AudioSource>();
    player.SetClip(AudioClips::Load("Audio/UI/tap"));
    player.SetVolume(0.7f);
    player.Play();
    EXPECT_TRUE(player.isPlaying());
    // Only unpaused time counts towards the 0.5 s clip: 0.2 s here, nothing for the paused second,
    // then 0.25 s makes 0.45 s (still playing) and 0.05 s more reaches the end.
    AdvanceSeconds(0.2);
    player.Pause();
    EXPECT_FALSE(player.isPlaying());
    AdvanceSeconds(1);
    player.UnPause();
    EXPECT_NEAR(player.time(), 0.2, 1e-9);
    AdvanceSeconds(0.25);
    EXPECT_TRUE(player.isPlaying());
    AdvanceSeconds(0.05);
    EXPECT_FALSE(player.isPlaying()) << "over after half a second of playing";
    player.Stop();  // already over: nothing more to record

    auto& music = GameObject::Create("Music").AddComponent<AudioSource>();
    music.SetClip(AudioClips::Load("Audio/Music/theme"));
    music.SetLoop(true);
    music.SetMute(true);
    music.Play();
    // Five seconds run past the end of the 2 s clip twice, so only looping can keep it playing.
    AdvanceSeconds(5);
    EXPECT_TRUE(music.isPlaying());
    music.Stop();
    // The tap ran out by itself and has no stop entry; the theme was still playing when Stop() was
    // called and has one.
    EXPECT_EQ(Kinds(),
              (std::vector<std::string>{"play tap", "pause tap", "unpause tap", "play theme", "stop theme"}));
    const AudioEvent first = AudioRecord::Events().front();
    EXPECT_EQ(first.source, "/Fx");
    EXPECT_FLOAT_EQ(first.volume, 0.7f);
    EXPECT_EQ(first.position, (engine::Vector3{1, 2, 0}));
    // Entry 3 is "play theme": a muted source still plays and is recorded, with the mute noted.
    EXPECT_TRUE(AudioRecord::Events()[3].muted);

    // Without a clip, or on an inactive object, nothing plays.
    AudioRecord::Clear();
    auto& silent = GameObject::Create("Silent").AddComponent<AudioSource>();
    silent.Play();
    music.gameObject().SetActive(false);
    music.Play();
    EXPECT_FALSE(silent.isPlaying());
    EXPECT_FALSE(music.isPlaying());
    EXPECT_TRUE(AudioRecord::Events().empty());
}

TEST_F(AudioTest, OneShot_SoundsBesideThePlayersForItsLength) {
    auto& player = GameObject::Create("Fx").AddComponent<AudioSource>();
    const AudioClipPtr tap = AudioClips::Load("Audio/UI/tap");
    player.SetClip(tap);
    player.Play();
    AudioSource::PlayClipAtPoint(tap, {3, 0, 0}, 0.4f);
    // A null clip adds no sound, so the count below is 1 and not 2.
    AudioSource::PlayClipAtPoint(nullptr, {3, 0, 0}, 0.4f);
    EXPECT_EQ(AudioRecord::OneShotsPlaying(), 1);
    player.Stop();
    EXPECT_EQ(AudioRecord::OneShotsPlaying(), 1) << "stopping the player leaves the one-shot";
    AdvanceSeconds(0.5);
    EXPECT_EQ(AudioRecord::OneShotsPlaying(), 0);
    // Entry 0 is the player's own play; the one-shot follows it and names no source object.
    const AudioEvent oneShot = AudioRecord::Events()[1];
    EXPECT_EQ(oneShot.kind, AudioEvent::Kind::OneShot);
    EXPECT_TRUE(oneShot.source.empty());
    EXPECT_FLOAT_EQ(oneShot.volume, 0.4f);
    EXPECT_EQ(oneShot.position, (engine::Vector3{3, 0, 0}));
}

}  // namespace
