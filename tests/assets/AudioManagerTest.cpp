/*
 * Drives an AudioManager frame by frame and checks what it plays, on which source, how loud and
 * when. The fixture puts a player manager and an audio manager on one object and registers both; a
 * test then calls the audio manager, steps the engine so that loads, fades and delays advance, and
 * reads the result from the sources, the log and the shared AudioRecord. Tests clear that record
 * after their preparation, so that it holds just the events they measure.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "assets/AudioConsts.h"
#include "assets/AudioManager.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "net/JSONObject.h"
#include "state/PlayerManager.h"
#include "support/EngineTest.h"

using engine::AudioEvent;
using engine::AudioRecord;

namespace {

constexpr const char* kMainTheme = "stg_qorvane_quobbly_main_theme";
constexpr const char* kBattleTheme = "stg_qorvane_quobbly_battle_theme";
constexpr const char* kBossTheme = "stg_qorvane_quobbly_boss_theme";

class AudioManagerTest : public testsupport::EngineTest {
  protected:
    AudioManagerTest() {
        // The object's name is part of the expected source paths, such as "/Managers/Music Source
        // 2", so renaming it breaks those comparisons.
        engine::GameObject& registry = engine::GameObject::Create("Managers");
        player = &registry.AddComponent<PlayerManager>();
        audio = &registry.AddComponent<AudioManager>();
        Managers::SetPlayer(player, player->Watch());
        Managers::SetAudio(audio, audio->Watch());
    }

    // ServerFlags(1, 0) builds {"user_data":{"flags":{"music":1,"sound":0}}}, which stands for
    // music on and sound muted. It acts on whatever `player` points to at the time, which a test
    // may redirect.
    void ServerFlags(int music, int sound) {
        player->OnAPIResponse(*VyxCore::Data::JSONObject::FromText(
            R"({"user_data":{"flags":{"music":)" + std::to_string(music) + R"(,"sound":)" +
                std::to_string(sound) + "}}}",
            false));
    }

    // Starts the manager with its default track playing alone.
    void StartWithDefaultTrack() {
        audio->Startup();
        ASSERT_TRUE(StepUntil([&] { return Playing(kMainTheme); }, 10));
        AudioRecord::Clear();
    }

    bool Playing(const std::string& track) const {
        const engine::AudioSource* active = audio->ActiveMusicSource();
        return active && active->isPlaying() && active->clip() && active->clip()->name == track;
    }

    // "<kind> <clip> <source>" of what was played since the record was cleared.
    static std::vector<std::string> Played() {
        // Indexed by the numeric value of the event's kind, so the order has to match that enum.
        // One-shots have no source, hence no path.
        static const char* kinds[] = {"play", "pause", "unpause", "stop", "one-shot"};
        std::vector<std::string> out;
        for (const AudioEvent& e : AudioRecord::Events())
            out.push_back(std::string(kinds[static_cast<int>(e.kind)]) + " " + e.clip +
                          (e.source.empty() ? "" : " " + e.source));
        return out;
    }

    PlayerManager* player = nullptr;
    AudioManager* audio = nullptr;
};

// Each round needs a new pair of managers because Startup takes over the flags just once. For {1,
// 0} it leaves music on and sound muted; the flags then turn to {0, 1} without effect, and the two
// setters at the end flip both states.
TEST_F(AudioManagerTest, Startup_AppliesTheSavedSettingsOnceAndLaterOnlyTheProperties) {
    const struct { int music, sound; } cases[] = {{1, 1}, {0, 1}, {1, 0}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.music) + std::to_string(c.sound));
        engine::GameObject& registry = engine::GameObject::Create("Registry");
        auto& p = registry.AddComponent<PlayerManager>();
        auto& a = registry.AddComponent<AudioManager>();
        Managers::SetPlayer(&p, p.Watch());
        player = &p;
        ServerFlags(c.music, c.sound);
        // Before Startup the settings wait.
        Messenger::Broadcast("PLAYER_SETTING_UPDATED");
        EXPECT_FALSE(a.MusicMuted());
        EXPECT_FALSE(a.SoundMuted());
        a.Startup();
        EXPECT_EQ(a.MusicMuted(), c.music == 0);
        EXPECT_EQ(a.SoundMuted(), c.sound == 0);

        // The server's flags change afterwards: the mute states stay.
        ServerFlags(1 - c.music, 1 - c.sound);
        Messenger::Broadcast("PLAYER_SETTING_UPDATED");
        EXPECT_EQ(a.MusicMuted(), c.music == 0);
        EXPECT_EQ(a.SoundMuted(), c.sound == 0);
        // The settings popup sets them directly.
        a.MusicMuted(c.music == 1);
        a.SoundMuted(c.sound == 1);
        EXPECT_EQ(a.MusicMuted(), c.music == 1);
        EXPECT_EQ(a.SoundMuted(), c.sound == 1);
        engine::DestroyImmediate(&registry);
    }
}

TEST_F(AudioManagerTest, Startup_PlaysTheDefaultTrackAtOnceWithoutAFade) {
    ServerFlags(1, 1);
    audio->Startup();
    EXPECT_FALSE(audio->ActiveMusicSource()->isPlaying()) << "the track loads first";
    ASSERT_TRUE(StepUntil([&] { return Playing(kMainTheme); }, 5));
    EXPECT_FLOAT_EQ(audio->ActiveMusicSource()->volume(), 1.0f);
    EXPECT_FLOAT_EQ(audio->InactiveMusicSource()->volume(), 0.0f);
    EXPECT_FALSE(audio->IsFading());
    EXPECT_FALSE(log.Contains("Fading music out"));
    EXPECT_EQ(Played(),
              (std::vector<std::string>{std::string("play ") + kMainTheme + " /Managers/Music Source 2"}));
}

// The new track starts on the inactive source, which is the active one by the end. Both pointers
// are taken before the call, as the accessors may name the other source afterwards.
TEST_F(AudioManagerTest, PlayMusic_CrossFadesFrameByFrameThenStopsTheOldTrack) {
    audio->MusicCrossFadeTime = 0.1f;
    StartWithDefaultTrack();
    engine::AudioSource* old = audio->ActiveMusicSource();
    engine::AudioSource* incoming = audio->InactiveMusicSource();
    audio->PlayCombatMusic();
    ASSERT_TRUE(StepUntil([&] { return incoming->isPlaying(); }, 5));
    std::vector<float> in, out;
    // Volumes are read before each step, so the first sample belongs to the frame in which the new
    // track was found playing. The rise from 0.1 to 1.0 takes 0.1 s, six frames of 1/60 s, which
    // gives 0.9 / 6 = 0.15 a frame: 0.1 + 0.15 = 0.25, then 0.4, up to 1.0.
    for (int i = 0; i < 8; ++i) {
        in.push_back(incoming->volume());
        out.push_back(old->volume());
        Step();
    }
    EXPECT_TRUE(log.Contains("Fading music out"));
    // From a tenth of full volume, never from silence; the frame after the last step completes.
    const std::vector<float> expected = {0.25f, 0.4f, 0.55f, 0.7f, 0.85f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(in[i], expected[i], 1e-4);
        EXPECT_NEAR(out[i], 1 - expected[i], 1e-4);
    }
    EXPECT_TRUE(Playing(kBattleTheme));
    EXPECT_EQ(audio->ActiveMusicSource(), incoming);
    EXPECT_FALSE(old->isPlaying());
    EXPECT_EQ(Played(),
              (std::vector<std::string>{std::string("play ") + kBattleTheme + " /Managers/Music Source",
                                        std::string("stop ") + kMainTheme + " /Managers/Music Source 2"}));
}

// A refused request leaves a log line but no event and no fade. A name that cannot be loaded still
// ends the current track, so both sources are silent after the 0.1 s fade.
TEST_F(AudioManagerTest, PlayMusic_OfThePlayingTrackIsRefusedAndAMissingOneFadesToSilence) {
    StartWithDefaultTrack();
    audio->PlayDefaultMusic();
    StepFrames(3);
    EXPECT_TRUE(
        log.Contains(std::string("Cannot play music ") + kMainTheme + " because it is already playing."));
    EXPECT_TRUE(Played().empty());
    EXPECT_FALSE(audio->IsFading());

    audio->MusicCrossFadeTime = 0.1f;
    audio->PlayMusic("no_such_track");
    AdvanceSeconds(0.3);
    EXPECT_FALSE(audio->ActiveMusicSource()->isPlaying());
    EXPECT_FALSE(audio->InactiveMusicSource()->isPlaying());
}

// The boss track is requested ten frames into a 0.5 s fade, about 0.17 s at 60 frames a second.
// The 1.5 s that follow cover the rest of that fade and a whole one after it.
TEST_F(AudioManagerTest, PlayMusic_DuringACrossFadeLeavesTheNewestTrackPlaying) {
    audio->MusicCrossFadeTime = 0.5f;
    StartWithDefaultTrack();
    audio->PlayCombatMusic();
    StepFrames(10);
    ASSERT_TRUE(audio->IsFading());
    audio->PlayBossMusic();
    AdvanceSeconds(1.5);
    EXPECT_FALSE(audio->IsFading());
    EXPECT_TRUE(Playing(kBossTheme));
    EXPECT_FLOAT_EQ(audio->ActiveMusicSource()->volume(), 1.0f);
    EXPECT_FALSE(audio->InactiveMusicSource()->isPlaying());
    const auto played = Played();
    EXPECT_EQ(played.back(), std::string("stop ") + kBattleTheme + " /Managers/Music Source");
}

TEST_F(AudioManagerTest, PlaySound_OnTheEffectsPlayerOrAsAOneShotAndNothingWhenMuted) {
    const std::string fx = "/Managers/SoundFX Source";
    const std::string open = AudioConsts::SOUND_POPUP_OPEN;
    // `setUp` runs after the record is cleared, so what it plays is part of `played`. A null
    // `logged` means that the log is not checked.
    const struct {
        const char* name;
        std::function<void()> setUp;
        std::string effect;
        bool playDefault;
        std::vector<std::string> played;
        const char* logged;
    } cases[] = {
        {"free player", [] {}, open, true, {"play quobbly_popup_open " + fx}, nullptr},
        {"busy player: a one-shot beside it",
         [&] { audio->PlaySound(audio->DefaultSound, false); },
         open,
         true,
         {"play quobbly_button_tap " + fx, "one-shot quobbly_popup_open"},
         nullptr},
        {"missing: logged, the default plays",
         [] {},
         "UI/nope",
         true,
         {"play quobbly_button_tap " + fx},
         "[Assets] Missing sound: UI/nope"},
        {"missing, no default", [] {}, "UI/nope", false, {}, "[Assets] Missing sound: UI/nope"},
        {"muted: nothing", [&] { audio->SoundMuted(true); }, open, true, {}, nullptr},
        {"muted and missing: logged, no default",
         [&] { audio->SoundMuted(true); },
         "UI/nope",
         true,
         {},
         "[Assets] Missing sound: UI/nope"},
        {"no name", [] {}, "", false, {}, nullptr},
    };
    audio->Startup();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one manager, so its state is put back first; otherwise a muted row would
        // silence the next one.
        audio->soundfxSource->Stop();
        audio->SoundMuted(false);
        AudioRecord::Clear();
        log.Clear();
        c.setUp();
        audio->PlaySound(c.effect, c.playDefault);
        StepFrames(3);
        std::vector<std::string> effects;
        // Startup also sets the default music going, and its events may fall into a round; they
        // are recognised by the source name and left out.
        for (const std::string& line : Played())
            if (line.find("Music Source") == std::string::npos) effects.push_back(line);
        EXPECT_EQ(effects, c.played);
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged));
        }
    }
    // A one-shot plays at the effects player's place with its volume.
    audio->soundfxSource->transform().SetLocalPosition({2, 3, 0});
    audio->soundfxSource->SetVolume(0.6f);
    // The default sound is cached from earlier rows, so it starts within this call and keeps the
    // player busy. Clearing the record afterwards leaves the one-shot as its only event.
    audio->PlaySound(audio->DefaultSound, false);
    AudioRecord::Clear();
    audio->PlaySound(open);
    StepFrames(2);
    ASSERT_EQ(AudioRecord::Events().size(), 1u);
    EXPECT_EQ(AudioRecord::Events()[0].position, (engine::Vector3{2, 3, 0}));
    EXPECT_FLOAT_EQ(AudioRecord::Events()[0].volume, 0.6f);
}

TEST_F(AudioManagerTest, GetSound_NothingBeforeStartupThenLoadsOnceAndCaches) {
    int calls = 0;
    audio->StartCoroutine(
        audio->GetSound(AudioConsts::SOUND_SWIPE, [&](const engine::AudioClipPtr&) { ++calls; }));
    StepFrames(3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(audio->SoundBank(), nullptr);

    audio->Startup();
    audio->PlaySound(AudioConsts::SOUND_SWIPE);
    StepFrames(3);
    ASSERT_EQ(audio->SoundBank()->count(AudioConsts::SOUND_SWIPE), 1u);
    const engine::AudioClipPtr cached = audio->SoundBank()->at(AudioConsts::SOUND_SWIPE);
    engine::AudioClipPtr given;
    // No frame is stepped before the check, so the callback has to run inside StartCoroutine.
    // Comparing pointers shows that it received the banked clip itself, not a second load.
    audio->StartCoroutine(
        audio->GetSound(AudioConsts::SOUND_SWIPE, [&](const engine::AudioClipPtr& clip) { given = clip; }));
    EXPECT_EQ(given, cached) << "a cached clip is handed over at once";
}

TEST_F(AudioManagerTest, StopSound_StopsOnlyTheEffectsPlayersOwnCachedClip) {
    audio->Startup();
    audio->PlaySound(AudioConsts::SOUND_SWIPE);
    StepFrames(2);
    audio->PlaySound(AudioConsts::SOUND_POPUP_OPEN);  // a one-shot over the swipe
    StepFrames(2);
    ASSERT_TRUE(audio->soundfxSource->isPlaying());
    // This clip is cached but is not the one on the effects player, and an empty or never loaded
    // name matches nothing, so the swipe plays on.
    audio->StopSound(AudioConsts::SOUND_POPUP_OPEN);
    audio->StopSound("");
    audio->StopSound(AudioConsts::SOUND_QUEST_COMPLETE);  // never loaded
    EXPECT_TRUE(audio->soundfxSource->isPlaying());
    audio->StopSound(AudioConsts::SOUND_SWIPE);
    EXPECT_FALSE(audio->soundfxSource->isPlaying());
    EXPECT_EQ(AudioRecord::OneShotsPlaying(), 1) << "one-shots cannot be stopped";
}

// The upper bound is exclusive and counting starts at 1, so a range of 3 yields _1 and _2. An
// empty name comes back without a suffix. The fixed seed makes the 200 draws repeatable.
TEST_F(AudioManagerTest, RandomizeClip_DrawsOneOrTwoForARangeOfThree) {
    EXPECT_EQ(AudioManager::RandomizeClip("", 3), "");
    engine::Random::InitState(7);
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(AudioManager::RandomizeClip(AudioConsts::SOUND_CHARACTER_SLIDE_IN, 3));
    const std::string base = AudioConsts::SOUND_CHARACTER_SLIDE_IN;
    EXPECT_EQ(seen, (std::set<std::string>{base + "_1", base + "_2"}));
}

// Pausing drops the volume to zero at once. Unpausing first waits 0.1 s, then fades in with the
// cross-fade's steps, from 0.1 up by 0.15 a frame.
TEST_F(AudioManagerTest, Resume_FadesTheMusicBackInAfterATenthOfASecondAndIgnoresPausesMeanwhile) {
    audio->MusicCrossFadeTime = 0.1f;
    StartWithDefaultTrack();
    engine::AudioSource* music = audio->ActiveMusicSource();
    engine().SetPaused(true);
    EXPECT_FLOAT_EQ(music->volume(), 0.0f);
    engine().SetPaused(false);
    EXPECT_TRUE(audio->IsResuming());
    const double resumedAt = engine().time();
    ASSERT_TRUE(StepUntil([&] { return music->volume() > 0; }, 20));
    EXPECT_GE(engine().time() - resumedAt, 0.1 - 1e-9);
    std::vector<float> volumes;
    for (int i = 0; i < 7; ++i) {
        volumes.push_back(music->volume());
        // The volume is 0.55 here and the next sample must be 0.7, not zero. No unpause follows,
        // so the final check relies on a repeated pause reaching the manager.
        if (i == 2) engine().SetPaused(true);  // ignored while fading back in
        Step();
    }
    const std::vector<float> expected = {0.25f, 0.4f, 0.55f, 0.7f, 0.85f, 1, 1};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(volumes[i], expected[i], 1e-4);
    }
    EXPECT_FALSE(audio->IsResuming());
    engine().SetPaused(true);
    EXPECT_FLOAT_EQ(music->volume(), 0.0f) << "a pause after the fade counts again";
}

TEST_F(AudioManagerTest, Delays_WaitTheirSecondsOfGameTime) {
    StartWithDefaultTrack();
    audio->StartCoroutine(audio->StopMusicAfterDelay(0.5f));
    AdvanceSeconds(0.45);
    EXPECT_TRUE(Playing(kMainTheme));
    AdvanceSeconds(0.1);
    EXPECT_FALSE(audio->ActiveMusicSource()->isPlaying());

    audio->StartCoroutine(audio->PlayDefaultMusicWithDelay(0.2f));
    audio->StartCoroutine(audio->PlaySoundWithDelay(AudioConsts::SOUND_SWIPE, false, 0.3f));
    AdvanceSeconds(0.25);
    EXPECT_TRUE(Playing(kMainTheme));
    EXPECT_FALSE(audio->soundfxSource->isPlaying());
    AdvanceSeconds(0.1);
    EXPECT_TRUE(audio->soundfxSource->isPlaying());
}

}  // namespace
