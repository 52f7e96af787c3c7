#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/SkeletonAnimation.h"
#include "support/EngineTest.h"

using engine::GameObject;
using engine::ParticleEvent;
using engine::ParticleSystem;
using engine::SkeletonAnimation;
using engine::SkeletonData;

namespace {

class EffectsTest : public testsupport::EngineTest {
  protected:
    void SetUp() override { engine().SetFixedDeltaTime(0.1); }
    SkeletonAnimation& MakeSkeleton() {
        auto data = std::make_shared<SkeletonData>();
        data->AddAnimation("Idle", 1.0)
            .AddAnimation("Spawn", 0.5, {{"Dust", 0.2}, {"Land", 0.5}})
            .AddAnimation("Blink", 0.3, {{"Shut", 0.1}})
            .AddAnimation("Drop", 1.6, {{"Flash", 0.5}, {"Settle", 1.4}});
        auto& skeleton = GameObject::Create("Crate").AddComponent<SkeletonAnimation>();
        skeleton.SetSkeletonData(data);
        return skeleton;
    }
    engine::Lifetime listeners;
};

// Holds routines for the waits on track entries.
class Waiter : public engine::Component {};

engine::Routine AwaitEntry(engine::TrackEntryPtr entry, int* released) {
    co_yield engine::WaitForTrackEntry(std::move(entry));
    ++*released;
}

TEST_F(EffectsTest, TrackEntry_CompletesAfterItsLengthOverItsTimeScales) {
    const struct {
        const char* name;
        float entryScale, stateScale, skeletonScale;
        int frames;  // frames of 0.1 s until it completes
    } cases[] = {
        {"plain", 1, 1, 1, 5},
        {"entry twice as fast", 2, 1, 1, 3},
        {"state and skeleton halve", 1, 0.5f, 1, 10},
        {"skeleton at 2.5", 1, 1, 2.5f, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SkeletonAnimation& skeleton = MakeSkeleton();
        skeleton.state().SetTimeScale(c.stateScale);
        skeleton.timeScale = c.skeletonScale;
        auto entry = skeleton.state().SetAnimation(0, "Spawn", false);
        ASSERT_NE(entry, nullptr);
        entry->SetTimeScale(c.entryScale);
        int completions = 0;
        entry->Complete.AddListener(listeners, [&completions](engine::TrackEntry&) { ++completions; });
        StepFrames(c.frames - 1);
        EXPECT_FALSE(entry->IsComplete());
        Step();
        EXPECT_TRUE(entry->IsComplete());
        StepFrames(5);
        EXPECT_EQ(completions, 1) << "a non-looping entry completes once and holds";
        EXPECT_EQ(skeleton.state().GetCurrent(0), entry);
        EXPECT_DOUBLE_EQ(entry->animationTime(), 0.5);
        engine::DestroyImmediate(&skeleton.gameObject());
    }
}

TEST_F(EffectsTest, Tracks_LoopReplaceAndFireEventsInOrder) {
    SkeletonAnimation& skeleton = MakeSkeleton();
    std::vector<std::string> heard;
    skeleton.state().Event.AddListener(listeners,
                                       [&heard](engine::TrackEntry& e, const engine::SkeletonEvent& ev) {
                                           heard.push_back(e.animation().name + ":" + ev.name);
                                       });
    skeleton.state().Complete.AddListener(
        listeners, [&heard](engine::TrackEntry& e) { heard.push_back(e.animation().name + " done"); });
    auto blink = skeleton.state().SetAnimation(1, "Blink", true);
    auto spawn = skeleton.state().SetAnimation(0, "Spawn", false);
    StepFrames(5);  // both were set before the first frame: 0.5 s
    EXPECT_EQ(heard, (std::vector<std::string>{"Blink:Shut", "Spawn:Dust", "Blink done", "Blink:Shut",
                                               "Spawn:Land", "Spawn done"}));
    EXPECT_EQ(blink->completions(), 1);
    StepFrames(2);
    EXPECT_EQ(blink->completions(), 2) << "a looping entry completes at every pass of its end";

    int ended = 0;
    spawn->End.AddListener(listeners, [&ended](engine::TrackEntry&) { ++ended; });
    auto idle = skeleton.state().SetAnimation(0, "Idle", false);
    EXPECT_TRUE(spawn->ended());
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(skeleton.AnimationName(), "Idle");
    EXPECT_EQ(skeleton.state().SetAnimation(0, "Nowhere", false), nullptr);
    EXPECT_TRUE(log.Contains("Animation not found: Nowhere"));
    EXPECT_EQ(skeleton.state().GetCurrent(0), idle) << "an unknown animation changes nothing";
    skeleton.state().ClearTrack(0);
    EXPECT_TRUE(idle->ended());
    skeleton.startingAnimation = "Idle";
    EXPECT_EQ(skeleton.AnimationName(), "Idle") << "with nothing on track 0 the starting animation";
}

TEST_F(EffectsTest, TrackEntry_SetTimeSkipsSilentlyAndStillPlaysToItsEnd) {
    SkeletonAnimation& skeleton = MakeSkeleton();
    std::vector<std::string> heard;
    skeleton.state().Event.AddListener(
        listeners, [&heard](engine::TrackEntry&, const engine::SkeletonEvent& ev) { heard.push_back(ev.name); });
    auto drop = skeleton.state().SetAnimation(0, "Drop", false);
    drop->SetTrackTime(1.0);
    StepFrames(5);  // 1.5 s of 1.6
    EXPECT_FALSE(drop->IsComplete()) << "a skipped entry plays on from the new time";
    EXPECT_EQ(heard, (std::vector<std::string>{"Settle"})) << "setting the time fires nothing";
    Step();
    EXPECT_TRUE(drop->IsComplete());

    auto past = skeleton.state().SetAnimation(0, "Drop", false);
    past->SetTrackTime(5);
    EXPECT_FALSE(past->IsComplete());
    Step();
    EXPECT_EQ(past->completions(), 1) << "past the end it completes on its next move, once";

    heard.clear();
    auto looping = skeleton.state().SetAnimation(0, "Drop", true);
    looping->SetTrackTime(3.3);  // 0.1 s into the third pass
    StepFrames(4);
    EXPECT_EQ(heard, (std::vector<std::string>{"Flash"}));
    EXPECT_EQ(looping->completions(), 0) << "the passes jumped over are not counted";
}

TEST_F(EffectsTest, TimeScale_ChangedMidwayRetimesTheEntryAlreadyRunning) {
    for (const bool onState : {false, true}) {
        SCOPED_TRACE(onState ? "state scale" : "skeleton scale");
        SkeletonAnimation& skeleton = MakeSkeleton();
        auto idle = skeleton.state().SetAnimation(0, "Idle", false);
        StepFrames(3);  // 0.3 s played
        if (onState)
            skeleton.state().SetTimeScale(2);
        else
            skeleton.timeScale = 2;
        StepFrames(3);  // 0.9 s
        EXPECT_FALSE(idle->IsComplete());
        Step();
        EXPECT_TRUE(idle->IsComplete()) << "the remaining 0.7 s take 0.35 s";
        engine::DestroyImmediate(&skeleton.gameObject());
    }
}

TEST_F(EffectsTest, WaitForTrackEntry_ReleasesOnCompletionReplacementAndTheSkeletonsEnd) {
    Waiter& host = GameObject::Create("Host").AddComponent<Waiter>();
    const struct {
        const char* name;
        int framesToRelease;  // after the entry was set
    } cases[] = {{"completes", 5}, {"replaced", 2}, {"skeleton destroyed", 2}, {"no entry", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SkeletonAnimation& skeleton = MakeSkeleton();
        const std::string which = c.name;
        auto entry = which == "no entry" ? nullptr : skeleton.state().SetAnimation(0, "Spawn", false);
        int released = 0;
        host.StartCoroutine(AwaitEntry(entry, &released));
        if (c.framesToRelease == 0) {
            EXPECT_EQ(released, 1) << "a missing entry does not wait";
            engine::DestroyImmediate(&skeleton.gameObject());
            continue;
        }
        Step();
        if (which == "replaced") skeleton.state().SetAnimation(0, "Idle", false);
        if (which == "skeleton destroyed") engine::DestroyImmediate(&skeleton.gameObject());
        StepFrames(c.framesToRelease - 2);
        EXPECT_EQ(released, 0);
        Step();
        EXPECT_EQ(released, 1);
        if (which != "skeleton destroyed") engine::DestroyImmediate(&skeleton.gameObject());
        StepFrames(1);
    }
}

TEST_F(EffectsTest, Particles_PlayForTheirDurationAndRecordWhereTheyPlayed) {
    GameObject& root = GameObject::Create("Burst");
    auto& burst = root.AddComponent<ParticleSystem>();
    burst.duration = 0.4;
    GameObject& child = GameObject::Create("Sparks", &root);
    auto& sparks = child.AddComponent<ParticleSystem>();
    sparks.loop = true;
    child.transform().SetLocalPosition({0, 1, 0});

    root.transform().SetLocalPosition({3, 4, -50});
    burst.Play();
    EXPECT_TRUE(burst.isPlaying());
    EXPECT_TRUE(sparks.isPlaying()) << "children play too";
    burst.SetSimulationSpeed(2);
    StepFrames(2);  // 0.2 s at twice the speed
    EXPECT_FALSE(burst.isPlaying());
    EXPECT_FALSE(burst.hasParticles());
    EXPECT_TRUE(sparks.isPlaying()) << "a looping system goes on";
    burst.Clear(false);
    EXPECT_TRUE(sparks.hasParticles());
    burst.Stop(true, true);
    EXPECT_FALSE(sparks.isPlaying());
    EXPECT_FALSE(sparks.hasParticles());
    const std::vector<ParticleEvent::Kind> kinds = {ParticleEvent::Kind::Play, ParticleEvent::Kind::Clear,
                                                    ParticleEvent::Kind::Stop, ParticleEvent::Kind::Clear};
    ASSERT_EQ(burst.events().size(), kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(burst.events()[i].kind, kinds[i]);
    EXPECT_EQ(burst.events()[0].position, engine::Vector3(3, 4, -50));
    EXPECT_EQ(sparks.events()[0].position, engine::Vector3(3, 5, -50));

    root.SetActive(false);
    burst.Play();
    EXPECT_FALSE(burst.isPlaying()) << "an inactive system does not play";
    EXPECT_EQ(burst.playCount(), 1);
}

TEST_F(EffectsTest, ParticlesUnder_AnEffectsRootReachInactiveSystemsToo) {
    for (const bool clear : {false, true}) {
        SCOPED_TRACE(clear ? "stopped and cleared" : "stopped");
        GameObject& effect = GameObject::Create("Effect");  // no system of its own
        GameObject& trail = GameObject::Create("Trail", &effect);
        auto& glow = trail.AddComponent<ParticleSystem>();
        GameObject& hidden = GameObject::Create("Sparks", &trail);
        auto& sparks = hidden.AddComponent<ParticleSystem>();
        sparks.duration = 0.4;
        hidden.SetActive(false);

        ParticleSystem::SetSimulationSpeedUnder(effect, 2);
        EXPECT_FLOAT_EQ(glow.simulationSpeed(), 2);
        EXPECT_FLOAT_EQ(sparks.simulationSpeed(), 2) << "an inactive system takes the speed";
        hidden.SetActive(true);
        glow.Play();
        StepFrames(2);  // 0.2 s at twice the speed: the sparks have run their 0.4
        EXPECT_FALSE(sparks.isPlaying());
        sparks.Play(false);
        hidden.SetActive(false);

        ParticleSystem::StopUnder(effect, clear);
        EXPECT_FALSE(glow.isPlaying());
        EXPECT_EQ(glow.hasParticles(), !clear);
        EXPECT_EQ(sparks.hasParticles(), !clear) << "an inactive system is stopped too";
        EXPECT_EQ(sparks.events().back().kind,
                  clear ? ParticleEvent::Kind::Clear : ParticleEvent::Kind::Stop);
        engine::DestroyImmediate(&effect);
    }
}

}  // namespace
