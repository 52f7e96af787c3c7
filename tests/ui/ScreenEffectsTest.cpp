/*
 * Drives the screen-wide visual effects one frame at a time: the cloud transition, the group alpha
 * fader, the flash overlay and the camera shake. The tests build a small object tree by hand,
 * start an effect, step the engine in frames of 1/60 s and compare colours, active flags and task
 * results. What holds before the first step is checked apart from what needs frames to pass, so
 * moving a step between two checks changes what is proven. The flash overlay is static state
 * shared by the whole program, so the test that uses it resets it at both ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/AudioManager.h"
#include "core/Managers.h"
#include "engine/Animator.h"
#include "engine/ColorAdapter.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/TextMesh.h"
#include "engine/Transform.h"
#include "engine/TweenTo.h"
#include "engine/UiImage.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "support/AudioHeard.h"
#include "support/EngineTest.h"
#include "ui/CameraShake.h"
#include "ui/Fader.h"
#include "ui/ScreenEffects.h"
#include "ui/ScreenTransition.h"

using engine::Color;
using engine::GameObject;

namespace {

class ScreenEffectsTest : public testsupport::EngineTest {
  protected:
    // The audio manager is registered and started here so that a transition made later in a test
    // can play its sounds, which Effects() then reads back.
    ScreenEffectsTest() {
        GameObject& registry = GameObject::Create("Managers");
        audio = &registry.AddComponent<AudioManager>();
        Managers::SetAudio(audio, audio->Watch());
        audio->Startup();
    }

    // The overlay as the editor leaves it: a dark veil, and clouds with their three states.
    ScreenTransition& MakeTransition() {
        // The order matters: the transition component is added last because on creation it takes
        // the overlay's colour as its target and hides both children. A colour set afterwards
        // would not become the target.
        GameObject& root = GameObject::Create("TransitionOverlay");
        auto& overlay = GameObject::Create("Overlay", &root).AddComponent<engine::Image>();
        overlay.SetColor({0.1f, 0.1f, 0.2f, 0.8f});
        auto& clouds = GameObject::Create("Clouds", &root).AddComponent<engine::Animator>();
        clouds.AddState("OffScreen", 0);
        // In and Out last 0.6 s, and that length decides when a transition's task ends.
        clouds.AddState("In", 0.6);
        clouds.AddState("Out", 0.6);
        return root.AddComponent<ScreenTransition>(&overlay, &clouds);
    }

    // Tests that check sounds call AudioRecord::Clear() after building the transition, so only the
    // clips of the calls under test are compared.
    static std::vector<std::string> Effects() { return testsupport::ClipsHeard("SoundFX"); }

    AudioManager* audio = nullptr;
};

// The colour given in the editor survives in overlayColor() while the shown colour turns clear.
// Without that copy, a later fade would have no colour to darken to.
TEST_F(ScreenEffectsTest, ScreenTransition_HidesItsOverlayAndCloudsWhenMade) {
    ScreenTransition& transition = MakeTransition();
    EXPECT_EQ(transition.overlayColor(), Color(0.1f, 0.1f, 0.2f, 0.8f));
    EXPECT_EQ(transition.Overlay->color(), Color::clear());
    EXPECT_FALSE(transition.Overlay->gameObject().activeSelf());
    EXPECT_FALSE(transition.CloudsAnimator->gameObject().activeSelf());
    EXPECT_EQ(transition.CloudsAnimator->GetCurrentStateName(), "Base.OffScreen");
}

// State names follow the clouds, not the screen: TransitionOut plays the clouds' In state, and
// TransitionIn plays their Out state.
TEST_F(ScreenEffectsTest, ScreenTransition_OutCoversTheScreenAndInUncoversIt) {
    ScreenTransition& transition = MakeTransition();
    engine::AudioRecord::Clear();
    // No frame is stepped before the next three checks, so the call itself has to show both
    // objects and start the clouds before its first wait.
    engine::Task<void> out = transition.TransitionOut({});
    EXPECT_TRUE(transition.Overlay->gameObject().activeSelf());
    EXPECT_EQ(transition.CloudsAnimator->GetCurrentStateName(), "Base.In");
    EXPECT_TRUE(transition.CloudsAnimator->gameObject().activeSelf());
    // Still clear before 0.1 s, then darkening for 0.25 s (frames of 1/60 s).
    StepFrames(6);
    EXPECT_EQ(transition.Overlay->color().a, 0);
    // Sixteen frames are about 0.267 s, which is some 0.167 s into the 0.25 s of darkening, so
    // alpha must lie strictly between 0 and 0.8.
    StepFrames(10);
    EXPECT_GT(transition.Overlay->color().a, 0);
    EXPECT_LT(transition.Overlay->color().a, 0.8f);
    // Darkening is over at about 0.35 s, but the task goes on until the clouds' 0.6 s clip has
    // ended.
    ASSERT_TRUE(StepUntil([&] { return out.IsDone(); }));
    EXPECT_TRUE(out.IsCompleted());
    // Nothing was stepped before TransitionOut, so engine time is also the task's running time.
    // The end is seen on a frame boundary, hence the tolerance of one frame.
    EXPECT_NEAR(engine().time(), 0.6, 1.0 / 60 + 1e-9);
    EXPECT_EQ(transition.Overlay->color(), Color(0.1f, 0.1f, 0.2f, 0.8f));

    // This relies on the overlay left up by the finished TransitionOut; with the overlay hidden,
    // TransitionIn ends at once and plays nothing.
    engine::Task<void> in = transition.TransitionIn({});
    EXPECT_EQ(transition.CloudsAnimator->GetCurrentStateName(), "Base.Out");
    ASSERT_TRUE(StepUntil([&] { return in.IsDone(); }));
    EXPECT_TRUE(in.IsCompleted());
    EXPECT_FALSE(transition.Overlay->gameObject().activeSelf());
    EXPECT_FALSE(transition.CloudsAnimator->gameObject().activeSelf());
    EXPECT_EQ(transition.Overlay->color(), Color::clear());
    // One clip for each direction, in call order; an extra clip or a swapped pair fails.
    EXPECT_EQ(Effects(), (std::vector<std::string>{"sfx_vexmoor_cloud-transition_open",
                                                   "sfx_vexmoor_cloud-transition_close"}));
}

// An inactive overlay means there is nothing to uncover. The task is already complete when the
// call returns, with no frame stepped, and the clouds stay in their resting state.
TEST_F(ScreenEffectsTest, ScreenTransition_InWithoutACoveringOverlayEndsAtOnceAndSilently) {
    ScreenTransition& transition = MakeTransition();
    engine::AudioRecord::Clear();
    engine::Task<void> in = transition.TransitionIn({});
    EXPECT_TRUE(in.IsCompleted());
    EXPECT_TRUE(Effects().empty());
    EXPECT_EQ(transition.CloudsAnimator->GetCurrentStateName(), "Base.OffScreen");
    EXPECT_FALSE(transition.Overlay->gameObject().activeSelf());
}

// Cancelling stops the task at its wait but not the darkening already started. The steps after the
// wait, such as hiding the objects in TransitionIn, are then left out.
TEST_F(ScreenEffectsTest, ScreenTransition_CancelledEndsAtItsWaitAndLeavesTheOverlayUp) {
    ScreenTransition& transition = MakeTransition();
    engine::CancellationTokenSource outSource;
    engine::Task<void> out = transition.TransitionOut(outSource.Token());
    // Three frames are 0.05 s, before the darkening has even begun; the overlay must still get
    // close to its full 0.8 after the cancel.
    StepFrames(3);
    outSource.Cancel();
    // The task notices the cancelled token when a frame runs, so one step comes before the check.
    Step();
    EXPECT_TRUE(out.IsCanceled());
    ASSERT_TRUE(StepUntil([&] { return transition.Overlay->color().a > 0.79f; }));

    engine::CancellationTokenSource inSource;
    engine::Task<void> in = transition.TransitionIn(inSource.Token());
    StepFrames(3);
    inSource.Cancel();
    Step();
    EXPECT_TRUE(in.IsCanceled());
    // Sixty frames are 1 s, longer than the 0.6 s clip, so a hide that merely came late would show
    // up here.
    StepFrames(60);
    EXPECT_TRUE(transition.Overlay->gameObject().activeSelf());
    EXPECT_TRUE(transition.CloudsAnimator->gameObject().activeSelf());
}

// A fader over one child of every kind, each child's colour at 0.8 alpha.
class FaderTest : public testsupport::EngineTest {
  protected:
    struct Kind {
        const char* name;
        FaderObjectType type;
    };
    // Rows stand in the order in which MakeGroup() creates the children, because tests compare row
    // i with the fader's child i. A new kind needs a row here and a child there, at the same
    // place.
    static constexpr Kind kKinds[] = {
        {"Inner", FaderObjectType::fader},
        {"Renderer", FaderObjectType::sprite},
        {"Image", FaderObjectType::image},
        {"Text", FaderObjectType::text},
        {"World", FaderObjectType::text3d},
        {"Label", FaderObjectType::text3dPro},
        {"Adapter", FaderObjectType::tkAnimationAdapter},
        {"Sprite", FaderObjectType::tkSprite},
        {"Sliced", FaderObjectType::tkSlicedSprite},
        {"Mesh", FaderObjectType::meshRenderer},
        {"Empty", FaderObjectType::unsupported},
    };

    // Mesh and Empty get no colour, so alpha checks have to leave them out. Inner holds a fader,
    // whose own alpha takes the place of a colour's.
    GameObject& MakeGroup() {
        GameObject& root = GameObject::Create("Group");
        const Color c(1, 0.5f, 0.25f, 0.8f);
        GameObject::Create("Inner", &root).AddComponent<Fader>().SetAlpha(0.8f);
        GameObject::Create("Renderer", &root).AddComponent<engine::SpriteRenderer>().SetColor(c);
        GameObject::Create("Image", &root).AddComponent<engine::Image>().SetColor(c);
        GameObject::Create("Text", &root).AddComponent<engine::Text>("a").SetColor(c);
        GameObject::Create("World", &root).AddComponent<engine::TextMesh>("b").SetColor(c);
        GameObject::Create("Label", &root).AddComponent<engine::Label>("c").SetColor(c);
        GameObject& adapter = GameObject::Create("Adapter", &root);
        adapter.AddComponent<engine::ColorAdapter>().SetColor(c);
        GameObject::Create("Sprite", &root).AddComponent<engine::SpriteView>("s").SetColor(c);
        auto& sliced = GameObject::Create("Sliced", &root).AddComponent<engine::SpriteView>("f");
        // Sliced and Sprite hold the same component; this flag is what makes the fader report
        // tkSlicedSprite instead of tkSprite.
        sliced.SetSliced(true);
        sliced.SetColor(c);
        GameObject::Create("Mesh", &root).AddComponent<engine::MeshRenderer>();
        GameObject::Create("Empty", &root);
        return root;
    }

    // Reads the child's element directly, without going through the group's fader, so a wrong
    // value kept inside the fader cannot hide a wrong one on screen.
    static float AlphaOf(GameObject& group, const Kind& kind) {
        GameObject* child = group.Find(kind.name);
        return Fader::CurrentAlpha(*child, kind.type);
    }
    // The fader is set up as the editor would, before its object wakes.
    static Fader& AddFader(GameObject& group, bool preserve, bool populate = true) {
        // While the object is inactive the new component does not wake, which leaves time to set
        // the flags that decide how it reads its children.
        group.SetActive(false);
        Fader& fader = group.AddComponent<Fader>();
        fader.autoPopulateChildren = populate;
        fader.preserveOriginalAlphaOfChildren = preserve;
        group.SetActive(true);
        return fader;
    }
};

TEST_F(FaderTest, Fader_FindsEveryKindAndAppliesRecordedAlphaTimesItsOwn) {
    const struct {
        const char* name;
        bool preserve;
        float startAlpha;  // the fader's alpha once made
        float recorded;    // each colour child's recorded alpha
    } cases[] = {
        {"recorded alphas kept", true, 1.0f, 0.8f},
        {"recorded alphas 1", false, 0.8f, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& group = MakeGroup();
        Fader& fader = AddFader(group, c.preserve);
        EXPECT_FLOAT_EQ(fader.alpha(), c.startAlpha);
        // The group object has no drawable element of its own, so the fader works through its
        // children alone.
        EXPECT_EQ(fader.ownType(), FaderObjectType::unsupported);
        ASSERT_EQ(fader.children.size(), std::size(kKinds));
        for (std::size_t i = 0; i < std::size(kKinds); ++i) {
            SCOPED_TRACE(kKinds[i].name);
            EXPECT_EQ(fader.childType(i), kKinds[i].type);
            EXPECT_EQ(fader.IndexOfChild(kKinds[i].name), static_cast<int>(i));
        }

        fader.SetAlpha(0.5f);
        for (const Kind& kind : kKinds) {
            SCOPED_TRACE(kind.name);
            if (kind.type == FaderObjectType::meshRenderer || kind.type == FaderObjectType::unsupported)
                continue;
            EXPECT_FLOAT_EQ(AlphaOf(group, kind), c.recorded * 0.5f);
        }
        // Colours keep their red, green and blue.
        EXPECT_EQ(group.Find("Label")->GetComponent<engine::Label>()->color(),
                  Color(1, 0.5f, 0.25f, c.recorded * 0.5f));
        // The mesh child shows only at full alpha, whatever its recorded alpha.
        EXPECT_FALSE(group.Find("Mesh")->activeSelf());
        // Just under 1 still hides the mesh, so the switch needs full alpha and does not round up.
        fader.SetAlpha(0.999f);
        EXPECT_FALSE(group.Find("Mesh")->activeSelf());
        fader.SetAlpha(1);
        EXPECT_TRUE(group.Find("Mesh")->activeSelf());
        // The alphas in this group have been changed, so the next case starts from a newly built
        // one.
        engine::DestroyImmediate(&group);
    }
}

// Covers a fader that sits on a drawable object and also watches its child count through
// autoUpdateChildren.
TEST_F(FaderTest, Fader_SetsItsOwnElementAndReadsChildrenAgainWhenTheirNumberChanges) {
    GameObject& group = GameObject::Create("Badge");
    auto& own = group.AddComponent<engine::SpriteView>("badge");
    auto& first = GameObject::Create("First", &group).AddComponent<engine::Label>("1");
    group.SetActive(false);
    Fader& fader = group.AddComponent<Fader>();
    fader.autoPopulateChildren = true;
    fader.autoUpdateChildren = true;
    group.SetActive(true);
    EXPECT_EQ(fader.ownType(), FaderObjectType::tkSprite);
    fader.SetAlpha(0.25f);
    EXPECT_FLOAT_EQ(own.color().a, 0.25f);
    EXPECT_FLOAT_EQ(first.color().a, 0.25f);

    auto& second = GameObject::Create("Second", &group).AddComponent<engine::Image>();
    fader.SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(second.color().a, 1);  // not a child of the fader yet
    // The child count is looked at during a frame, not inside SetAlpha, so a newly added child
    // joins after this step.
    Step();
    EXPECT_EQ(fader.children.size(), 2u);
    EXPECT_EQ(fader.childType(1), FaderObjectType::image);
    // The fader already stands at 0.5, yet the call must not be skipped as unchanged: it is what
    // brings the new image from 1 down to 0.5.
    fader.SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(second.color().a, 0.5f);
}

// Panel has no element of its own, so the fade reaches down to the coloured parts below it, at
// more than one depth. Each part scales from its own alpha: Dim at 0.5 goes to 0.25 under a fader
// at 0.5.
TEST_F(FaderTest, Fader_FadesTheColouredPartsBelowItsChildrenFromTheirOwnLooks) {
    GameObject& group = GameObject::Create("Widget");
    GameObject& panel = GameObject::Create("Panel", &group);
    auto& icon = GameObject::Create("Icon", &panel).AddComponent<engine::SpriteView>("i");
    auto& dim = GameObject::Create("Dim", &panel).AddComponent<engine::SpriteView>("d");
    dim.SetColor(Color(0, 0, 0, 0.5f));
    GameObject& deep = GameObject::Create("Deep", &panel);
    auto& label = GameObject::Create("Label", &deep).AddComponent<engine::Label>("x");
    GameObject& mesh = GameObject::Create("Mesh", &deep);
    mesh.AddComponent<engine::MeshRenderer>();
    GameObject& inner = GameObject::Create("Inner", &panel);
    auto& innerText = GameObject::Create("Text", &inner).AddComponent<engine::Label>("y");
    inner.SetActive(false);
    Fader& innerFader = inner.AddComponent<Fader>();
    innerFader.autoPopulateChildren = true;
    inner.SetActive(true);
    // Added once the tree is complete, so its first reading of the children sees Panel with its
    // parts in place.
    Fader& fader = AddFader(group, false);
    ASSERT_EQ(fader.children.size(), 1u) << "the list stays the direct children";

    fader.SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(icon.color().a, 0.5f);
    EXPECT_FLOAT_EQ(dim.color().a, 0.25f);
    EXPECT_EQ(dim.color(), Color(0, 0, 0, 0.25f)) << "colour kept";
    EXPECT_FLOAT_EQ(label.color().a, 0.5f);
    EXPECT_FLOAT_EQ(innerFader.alpha(), 0.5f);
    // The value is 0.5 and not 0.25, so the text is dimmed once, not by the outer and the inner
    // fader in turn.
    EXPECT_FLOAT_EQ(innerText.color().a, 0.5f) << "a fader below passes the value on";
    // Unlike a mesh that is a direct child, which is switched off below full alpha, one further
    // down is left alone.
    EXPECT_TRUE(mesh.activeSelf()) << "a part's mesh keeps its own state";
    // At 0 the parts no longer show what alpha they had, so bringing Dim back to 0.5 proves that
    // the fader remembers their looks.
    fader.SetAlpha(0);
    EXPECT_FLOAT_EQ(label.color().a, 0);
    fader.SetAlpha(1);
    EXPECT_FLOAT_EQ(icon.color().a, 1);
    EXPECT_FLOAT_EQ(dim.color().a, 0.5f) << "back to its widget's looks";

    // Looks the widget gives a part while shown are where the next fade starts.
    dim.SetColor(Color(0, 0, 0, 0.2f));
    // 0.2 * 0.5 gives 0.1; working from the older look of 0.5 would give 0.25.
    fader.SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(dim.color().a, 0.1f);
    engine::DestroyImmediate(&group);
}

// The child list is filled by hand here and one entry is destroyed before the fader wakes. The
// dead entry keeps its slot, so Kept stays at index 1, and lookups and fades pass over the empty
// slot.
TEST_F(FaderTest, Fader_SkipsChildrenThatAreGoneAndTweensByName) {
    GameObject& group = GameObject::Create("Board");
    auto& kept = GameObject::Create("Kept", &group).AddComponent<engine::SpriteView>("k");
    GameObject& gone = GameObject::Create("Gone", &group);
    gone.AddComponent<engine::SpriteView>("g");
    group.SetActive(false);
    Fader& fader = group.AddComponent<Fader>();
    fader.children = {&gone, &kept.gameObject()};
    engine::DestroyImmediate(&gone);
    group.SetActive(true);
    EXPECT_EQ(fader.childType(0), FaderObjectType::unsupported);
    EXPECT_EQ(fader.IndexOfChild("Gone"), -1);
    EXPECT_EQ(fader.IndexOfChild("Kept"), 1);

    // The tween finds the property by the string "alpha", so renaming it breaks this at run time.
    // It lasts 0.1 s, or six frames; the seventh is a margin.
    engine::TweenTo::Property(fader, "alpha", 0.0f, 0.1)->Play();
    StepFrames(7);
    EXPECT_FLOAT_EQ(fader.alpha(), 0);
    EXPECT_FLOAT_EQ(kept.color().a, 0);
}

// With no overlay set, the calls return without ever running their callbacks, so a caller that
// waits for one would wait forever.
TEST_F(ScreenEffectsTest, ScreenEffects_DoNothingWithoutAnOverlayAndFadeWithOne) {
    int called = 0;
    ScreenEffects::overlay.Reset();
    ScreenEffects::fadeIn(0.1f, [&] { ++called; });
    ScreenEffects::fadeOut(0.1f, [&] { ++called; });
    ScreenEffects::showScreenFlash(0.1f, Color::red(), [&] { ++called; });
    ScreenEffects::whiteCloth();
    // Twenty frames are about 0.33 s, well past the 0.1 s durations, so a callback that came late
    // would be counted.
    StepFrames(20);
    EXPECT_EQ(called, 0);

    auto& overlay = GameObject::Create("Flash").AddComponent<engine::SpriteView>("white");
    overlay.SetSliced(true);
    ScreenEffects::overlay = &overlay;
    // fadeOut covers the screen: the overlay appears with the colour at alpha 0, rises to full and
    // stays active when the callback runs.
    ScreenEffects::fadeOut(0.1f, Color::red(), [&] { ++called; });
    EXPECT_TRUE(overlay.gameObject().activeSelf());
    EXPECT_EQ(overlay.color(), Color::red().WithAlpha(0));
    ASSERT_TRUE(StepUntil([&] { return called == 1; }));
    EXPECT_EQ(overlay.color(), Color::red());
    EXPECT_TRUE(overlay.gameObject().activeSelf());

    // fadeIn uncovers the screen and ends by hiding the overlay. With no colour given it starts
    // from white, not from the red left by the last fade.
    ScreenEffects::fadeIn(0.1f, [&] { ++called; });
    EXPECT_EQ(overlay.color(), Color::white());
    ASSERT_TRUE(StepUntil([&] { return called == 2; }));
    EXPECT_EQ(overlay.color(), Color::white().WithAlpha(0));
    EXPECT_FALSE(overlay.gameObject().activeSelf());

    ScreenEffects::showScreenFlash(0.1f, Color::yellow());
    EXPECT_TRUE(overlay.gameObject().activeSelf());
    // Eight frames are about 0.133 s, past the 0.1 s flash, which has to hide the overlay again by
    // itself.
    StepFrames(8);
    EXPECT_FALSE(overlay.gameObject().activeSelf());
    // No frame is stepped before the checks: the cloth is fully white at once, without a fade.
    ScreenEffects::whiteCloth();
    EXPECT_EQ(overlay.color(), Color::white());
    EXPECT_TRUE(overlay.gameObject().activeSelf());
    // The pointer is static and would otherwise outlast this test's overlay.
    ScreenEffects::overlay.Reset();
}

TEST_F(ScreenEffectsTest, CameraShake_MovesWithinItsAmountAndComesBackToRest) {
    GameObject& camera = GameObject::Create("Main Camera");
    camera.transform().SetLocalPosition({1, 2, -10});
    auto& shake = camera.AddComponent<CameraShake>();
    // The first argument is the duration in seconds and the second the greatest distance from
    // rest.
    shake.Shake(0.1f, 0.5f);
    bool moved = false;
    for (int i = 0; i < 6; ++i) {
        Step();
        const engine::Vector3 d = camera.transform().localPosition() - engine::Vector3{1, 2, -10};
        // Compares squared lengths: 0.5 * 0.5 is 0.25, with a little room for float rounding.
        EXPECT_LE(d.x * d.x + d.y * d.y + d.z * d.z, 0.25f + 1e-5f);
        // One frame with a sideways or vertical offset is enough, as a single random offset may be
        // tiny.
        moved = moved || d.x != 0 || d.y != 0;
    }
    EXPECT_TRUE(moved);
    StepFrames(2);
    EXPECT_EQ(camera.transform().localPosition(), (engine::Vector3{1, 2, -10}));
    EXPECT_EQ(shake.shakeAmount, 0);

    // No time left: back to rest on the next frame, and stopped.
    camera.transform().SetLocalPosition({3, 3, -10});
    // The rest position is not taken anew by Shake(): the camera was moved to (3, 3, -10) and
    // still returns to (1, 2, -10).
    shake.Shake(0, 2);
    Step();
    EXPECT_EQ(camera.transform().localPosition(), (engine::Vector3{1, 2, -10}));
    EXPECT_EQ(shake.shakeAmount, 0);
    EXPECT_EQ(shake.shakeDuration, 0);

    // Disabled mid-shake: at rest at once.
    shake.Shake(1, 1);
    Step();
    // No step follows, so disabling has to restore the position itself instead of leaving it to
    // the next frame.
    shake.SetEnabled(false);
    EXPECT_EQ(camera.transform().localPosition(), (engine::Vector3{1, 2, -10}));
}

}  // namespace
