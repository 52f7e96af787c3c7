/*
 * Steps tweens, chains and flows through fixed frames and checks the values they write, the frame
 * on which each callback fires and the state they end in. A tween is built, set up and then
 * played, and it first moves in the frame after Play. Chains run their steps one after another,
 * while flows start each item at its own time. Playing tweens are also held by the Tween class
 * itself, which is how the tests find, re-time, count or stop them by id or by target. The last
 * test checks the easing curves on their own, without an engine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/TweenFlow.h"
#include "engine/TweenTo.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "support/EngineTest.h"

using engine::Color;
using engine::Ease;
using engine::GameObject;
using engine::Tween;
using engine::TweenChain;
using engine::TweenFlow;
using engine::TweenState;
using engine::TweenTo;
using engine::Vector3;

namespace {

// A component offering one number and one colour to tweens by name, as a progress bar offers
// "Value".
class Gauge : public engine::Component, public engine::TweenProperties {
  public:
    // Registers a getter and a setter under each name. The lambdas capture this, so they are valid
    // only while this object exists at the same address.
    Gauge() {
        AddFloatProperty(
            "Value", [this] { return value; }, [this](float v) { value = v; });
        AddColorProperty(
            "Tint", [this] { return tint; }, [this](const Color& c) { tint = c; });
    }
    float value = 0;
    Color tint = Color::white();
};

class TweenTest : public testsupport::EngineTest {
  protected:
    // Frames stepped since the test's mark, recorded under a name.
    void Mark(std::vector<std::string>& log, const std::string& what) {
        // Joins the name and the frame count, as in "fade@6" for something that happened in the
        // sixth frame after StartCounting.
        log.push_back(what + "@" + std::to_string(engine().frameCount() - start));
    }
    // Call it right before Play, so that the first frame the tween moves in counts as 1.
    void StartCounting() { start = engine().frameCount(); }
    std::int64_t start = 0;
};

TEST_F(TweenTest, Tween_EndsOnTheFirstFrameAtOrAfterItsTimeInGameTime) {
    // The expected frame is the duration divided by the game time that one frame gives the tween,
    // rounded up. At 60 fps, 0.175 s is 10.5 frames and ends on 11; at 50 fps, 0.075 s is 3.75
    // frames and ends on 4. Six deltas of 1/60 add up to slightly less than 0.1 in floating point,
    // yet the tween must end on frame 6 and not on 7.
    const struct {
        const char* name;
        double frameDelta;
        double timeScale;
        double tweenScale;
        double duration;
        int frames;
    } cases[] = {
        {"0.1 s at 60 fps (6 deltas sum below 0.1)", 1.0 / 60, 1, 1, 0.1, 6},
        {"0.175 s at 60 fps", 1.0 / 60, 1, 1, 0.175, 11},
        {"0.075 s at 200 fps", 1.0 / 200, 1, 1, 0.075, 15},
        {"0.075 s at 50 fps", 1.0 / 50, 1, 1, 0.075, 4},
        {"game time runs twice as fast", 1.0 / 60, 2, 1, 0.1, 3},
        {"the tween's own scale halves it", 1.0 / 60, 1, 0.5, 0.1, 12},
        {"no length: the next frame", 1.0 / 60, 1, 1, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew for each case, because the engine is shared by all the cases of this test.
        engine().SetFixedDeltaTime(c.frameDelta);
        engine().SetTimeScale(c.timeScale);
        std::vector<double> progress;
        int completedAt = -1;
        auto tween = Tween::Create(c.duration, [&](double p) { progress.push_back(p); });
        tween->SetTimeScale(c.tweenScale);
        StartCounting();
        tween->OnComplete([&] { completedAt = static_cast<int>(engine().frameCount() - start); });
        tween->Play();
        EXPECT_TRUE(progress.empty()) << "a played tween first moves in the next frame";
        // The limit of 40 frames keeps a tween that never completes from hanging the test.
        for (int i = 0; i < 40 && completedAt < 0; ++i) Step();
        EXPECT_EQ(completedAt, c.frames);
        // One update per frame, and the last one gives exactly 1 even when the frame went past the
        // end.
        EXPECT_EQ(progress.size(), static_cast<std::size_t>(c.frames));
        EXPECT_DOUBLE_EQ(progress.back(), 1.0);
        EXPECT_EQ(tween->state(), TweenState::Complete);
    }
}

TEST_F(TweenTest, Chain_ReadsEachStartWhenItsStepBeginsAndCarriesTheFramesRest) {
    GameObject& popup = GameObject::Create("Popup");
    // Differs from the 0.5 set later, so a chain that read its start while being built would give
    // other values below.
    popup.transform().SetLocalScale({0.2f, 0.2f, 1});
    auto chain = TweenChain::Create();
    chain->Append(TweenTo::LocalScale(popup.transform(), {1.1f, 1.1f, 1}, 0.1, Ease::InQuad))
        .Append(TweenTo::LocalScale(popup.transform(), {1, 1, 1}, 0.075, Ease::OutQuad));
    EXPECT_DOUBLE_EQ(chain->duration(), 0.175);
    // This local list hides the fixture's log of the same name for the rest of the test.
    std::vector<std::string> log;
    chain->OnStepBegin([&](int step) { Mark(log, "begin " + std::to_string(step)); })
        .OnStepComplete([&](int step) { Mark(log, "end " + std::to_string(step)); })
        .OnComplete([&] { Mark(log, "done"); });

    // Set after building: the first step starts from what the scale is when it begins.
    popup.transform().SetLocalScale({0.5f, 0.5f, 1});
    // With frames of 0.03 s the first step's end at 0.1 s falls inside the fourth frame, which
    // leaves 0.02 s for the second step to use.
    engine().SetFixedDeltaTime(0.03);
    StartCounting();
    chain->Play();
    StepFrames(2);  // 0.06 s into the first step
    // 0.06 of 0.1 s is 0.6 of the time, and InQuad squares it to 0.36. The way from 0.5 to 1.1 is
    // 0.6 long, so the scale stands at 0.716.
    EXPECT_NEAR(popup.transform().localScale().x, 0.5f + 0.6f * 0.36f, 1e-5);
    StepFrames(2);  // 0.12 s: the first step ended at 0.1, the second is 0.02 s in
    // The second step is 0.02 s into its 0.075 s, so q is about 0.267. OutQuad turns that into q *
    // (2 - q), about 0.462, and the scale has come down from 1.1 to about 1.054.
    const double q = 0.02 / 0.075;
    EXPECT_NEAR(popup.transform().localScale().x, 1.1 - 0.1 * q * (2 - q), 1e-5);
    StepFrames(2);
    EXPECT_FLOAT_EQ(popup.transform().localScale().x, 1.0f);
    // One step's end and the next step's begin fall in the same frame, in that order. The whole
    // chain needs 0.175 s, reached in frame 6 at 0.18 s, and its own completion comes after that
    // of its last step.
    EXPECT_EQ(log, (std::vector<std::string>{"begin 0@1", "end 0@4", "begin 1@4", "end 1@6", "done@6"}));
}

TEST_F(TweenTest, Flow_ItemsStartAtTheirPlaceAndTheFlowEndsWithItsLastItem) {
    GameObject& card = GameObject::Create("Card");
    auto& sprite = card.AddComponent<engine::SpriteView>("card");
    std::vector<std::string> log;
    auto inner = TweenChain::Create();
    inner->AppendInterval(0.05).AppendCallback([&] { Mark(log, "inner callback"); });
    auto flow = TweenFlow::Create();
    auto move = TweenTo::LocalPosition(card.transform(), engine::Axis::X, 3.0f, 0.1);
    move->OnBegin([&] { Mark(log, "move"); });
    auto fade = TweenTo::Colour(sprite, Color::clear(), 0.1);
    fade->OnBegin([&] { Mark(log, "fade"); });
    // Items are added out of time order on purpose; their start times decide when they run.
    flow->Insert(0.1, fade).Insert(0, move).Insert(0.2, inner).InsertCallback(0.1, [&] {
        Mark(log, "at 0.1");
    });
    flow->OnComplete([&] { Mark(log, "done"); });
    // The move ends at 0.1, the fade at 0.2 and the inner chain at 0.2 + 0.05, so the flow is 0.25
    // long.
    EXPECT_DOUBLE_EQ(flow->duration(), 0.25);

    StartCounting();
    flow->Play();
    StepFrames(3);
    // Three frames of 1/60 s are 0.05 s, half of the move, so x is half of 3. The fade starts at
    // 0.1 s and has not touched the colour yet.
    EXPECT_FLOAT_EQ(card.transform().localPosition().x, 1.5f);
    EXPECT_EQ(sprite.color(), Color::white());
    StepFrames(12);
    EXPECT_EQ(sprite.color(), Color::clear());
    // At 60 frames a second, 0.1 s is frame 6 and 0.25 s is frame 15. The fade and the callback
    // share a start time and run in the order they were inserted.
    EXPECT_EQ(log,
              (std::vector<std::string>{"move@1", "fade@6", "at 0.1@6", "inner callback@15", "done@15"}));
    EXPECT_EQ(flow->state(), TweenState::Complete);
    // A finished flow is let go, and its items are not left behind as active tweens.
    EXPECT_EQ(Tween::ActiveCount(), 0u);
}

TEST_F(TweenTest, StopAll_EndsTheTargetsTweensWithoutCompletingThem) {
    GameObject& dimmer = GameObject::Create("Dimmer");
    GameObject& other = GameObject::Create("Other");
    int completions = 0;
    // The tween acts on a component, but stopping the game object that owns it must stop the tween
    // as well.
    auto fade = TweenTo::Colour(dimmer.AddComponent<engine::SpriteView>(), Color::clear(), 1);
    fade->OnComplete([&] { ++completions; });
    auto flow = TweenFlow::Create();
    // This item starts at 0.5 s and has not begun when StopAll is called, yet it already ties the
    // flow to the dimmer.
    flow->Insert(0.5, TweenTo::LocalScale(dimmer.transform(), {2, 2, 2}, 1)).OnComplete([&] {
        ++completions;
    });
    auto elsewhere = TweenTo::LocalScale(other.transform(), {2, 2, 2}, 1);
    // The three have different pointer types, so the list is spelled out with the base type. The
    // shared pointers above keep the tweens alive while raw pointers are used.
    for (Tween* t : std::initializer_list<Tween*>{fade.get(), flow.get(), elsewhere.get()}) t->Play();
    Step();
    EXPECT_TRUE(Tween::IsTweening(dimmer));

    Tween::StopAll(dimmer);
    EXPECT_FALSE(Tween::IsTweening(dimmer));
    EXPECT_EQ(fade->state(), TweenState::Destroyed);
    EXPECT_EQ(flow->state(), TweenState::Destroyed) << "a flow with an item on the target stops too";
    EXPECT_TRUE(Tween::IsTweening(other));
    // Long enough for both stopped tweens to have ended, the flow at 1.5 s, so a completion still
    // to come would show up.
    AdvanceSeconds(2);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(elsewhere->state(), TweenState::Complete);

    // A tween whose target is gone ends as well, and runs nothing.
    auto doomed = TweenTo::LocalScale(other.transform(), {3, 3, 3}, 1);
    doomed->OnComplete([&] { ++completions; });
    doomed->Play();
    // Destroys the target before the tween has run a single frame. The other reference must not be
    // used after this.
    engine::DestroyImmediate(&other);
    AdvanceSeconds(2);
    EXPECT_EQ(doomed->state(), TweenState::Destroyed);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, Targets_EachPropertyMovesFromItsStartToItsEnd) {
    GameObject& object = GameObject::Create("Object");
    engine::Transform& t = object.transform();
    auto& sprite = object.AddComponent<engine::SpriteView>();
    auto& label = object.AddComponent<engine::Label>();
    auto& gauge = object.AddComponent<Gauge>();
    t.SetLocalPosition({1, 2, 3});
    // The cases run in order on one object, and each starts from what the last one left. The first
    // moves the position from (1, 2, 3) to (3, 4, 5), so the second takes y from 4 to 0 and passes
    // 2 at half time while x stays 3. Values are compared as text with six decimals.
    const struct {
        const char* name;
        std::function<std::shared_ptr<Tween>()> make;
        std::function<std::string()> read;
        std::string half;
        std::string end;
    } cases[] = {
        {"local position",
         [&] {
             return TweenTo::LocalPosition(t, {3, 4, 5}, 0.5);
         },
         [&] { return std::to_string(t.localPosition().x) + "," + std::to_string(t.localPosition().z); },
         "2.000000,4.000000", "3.000000,5.000000"},
        {"one axis keeps the others", [&] { return TweenTo::LocalPosition(t, engine::Axis::Y, 0.0f, 0.5); },
         [&] { return std::to_string(t.localPosition().x) + "," + std::to_string(t.localPosition().y); },
         "3.000000,2.000000", "3.000000,0.000000"},
        {"scale",
         [&] {
             return TweenTo::LocalScale(t, {3, 3, 1}, 0.5);
         },
         [&] { return std::to_string(t.localScale().x); }, "2.000000", "3.000000"},
        {"rotation",
         [&] {
             return TweenTo::LocalRotation(t, {0, 0, 90}, 0.5);
         },
         [&] { return std::to_string(t.localEulerAngles().z); }, "45.000000", "90.000000"},
        {"sprite colour", [&] { return TweenTo::Colour(sprite, Color(1, 1, 1, 0), 0.5); },
         [&] { return std::to_string(sprite.color().a); }, "0.500000", "0.000000"},
        {"text colour", [&] { return TweenTo::Colour(label, Color(0, 1, 1, 1), 0.5); },
         [&] { return std::to_string(label.color().r); }, "0.500000", "0.000000"},
        {"named number", [&] { return TweenTo::Property(gauge, "Value", 10.0f, 0.5); },
         [&] { return std::to_string(gauge.value); }, "5.000000", "10.000000"},
        {"named colour", [&] { return TweenTo::Property(gauge, "Tint", Color(0, 0, 0, 1), 0.5); },
         [&] { return std::to_string(gauge.tint.g); }, "0.500000", "0.000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto tween = c.make();
        tween->Play();
        // Half of the 0.5 s. No ease is given, and the expected values are the exact midpoints, as
        // on a linear run.
        AdvanceSeconds(0.25);
        EXPECT_EQ(c.read(), c.half);
        // A little more than the remaining 0.25 s, so the end value is certain to have been
        // written.
        AdvanceSeconds(0.3);
        EXPECT_EQ(c.read(), c.end);
    }

    // Relative: from wherever the value is when the tween begins.
    t.SetLocalPosition({0, 2, 0});
    auto up = TweenTo::LocalPosition(t, engine::Axis::Y, 1.1f, 0.2, Ease::InOutQuad);
    // Makes the end value an offset from the start. The tween begins when y is -1, so it ends at
    // -1 + 1.1 = 0.1; had it used the 2 that y held when it was built, it would end at 3.1.
    up->SetRelative(true);
    t.SetLocalPosition({0, -1, 0});
    up->Play();
    AdvanceSeconds(0.3);
    EXPECT_FLOAT_EQ(t.localPosition().y, 0.1f);

    auto missing = TweenTo::Property(gauge, "Percent", 1.0f, 0.1);
    // The missing property is logged when the tween is built, before Play. The tween writes
    // nothing but still runs its time and completes.
    EXPECT_TRUE(log.Contains("No number property \"Percent\" to tween on /Object"));
    missing->Play();
    AdvanceSeconds(0.2);
    EXPECT_EQ(missing->state(), TweenState::Complete);
}

TEST_F(TweenTest, KeptTween_StaysHeldAndPlaysAgainFromItsStart) {
    GameObject& object = GameObject::Create("Object");
    int completions = 0;
    auto fade = TweenTo::LocalScale(object.transform(), {2, 2, 2}, 0.1);
    // With automatic removal off, the tween stays registered after completing, so it is still
    // counted and can be found by its id.
    fade->SetAutoRemove(false).SetId(8888).OnComplete([&] { ++completions; });
    fade->Play();
    AdvanceSeconds(0.2);
    EXPECT_EQ(fade->state(), TweenState::Complete);
    EXPECT_EQ(Tween::ActiveCount(), 1u);
    EXPECT_EQ(Tween::FindById(8888), (std::vector<std::shared_ptr<Tween>>{fade}));

    // Puts the object back at scale 1, so the second run has a distance to cover and its movement
    // can be seen.
    object.transform().SetLocalScale({1, 1, 1});
    fade->Play();
    Step();
    EXPECT_GT(object.transform().localScale().x, 1.0f);
    EXPECT_LT(object.transform().localScale().x, 2.0f);
    AdvanceSeconds(0.2);
    // The completion callback stays attached and runs once for each play.
    EXPECT_EQ(completions, 2);
    // A kept tween remains held until it is destroyed explicitly.
    fade->Destroy();
    EXPECT_EQ(Tween::ActiveCount(), 0u);
}

TEST_F(TweenTest, SetTimeScaleById_RetimesARunningTweenKeepingItsProgress) {
    // A 0.6 s tween, re-timed after 4 frames of 0.05 s.
    const struct {
        double before;
        double after;
        int frames;
    } cases[] = {{1, 1, 12}, {1, 2, 8}, {1, 4, 6}, {2, 1, 8}, {2, 2, 6}};
    engine().SetFixedDeltaTime(0.05);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " then " << c.after);
        double progress = 0;
        int completedAt = -1;
        auto tween = Tween::Create(0.6, [&](double p) { progress = p; });
        tween->SetId(8888).SetTimeScale(c.before);
        StartCounting();
        tween->OnComplete([&] { completedAt = static_cast<int>(engine().frameCount() - start); });
        tween->Play();
        StepFrames(4);
        const double reached = progress;
        EXPECT_NEAR(reached, 4 * 0.05 * c.before / 0.6, 1e-9);
        // Returns how many tweens were changed. The tweens of earlier cases used the same id, but
        // they have completed and are no longer held, so the count is 1.
        EXPECT_EQ(Tween::SetTimeScaleById(8888, c.after), 1u);
        Step();
        EXPECT_NEAR(progress, reached + 0.05 * c.after / 0.6, 1e-9) << "it goes on from where it stood";
        for (int i = 0; i < 40 && completedAt < 0; ++i) Step();
        EXPECT_EQ(completedAt, c.frames);
    }
}

TEST_F(TweenTest, SetTimeScaleById_ReachesRunningAndPausedTweensAndAFlowsScaleRulesItsMembers) {
    engine().SetFixedDeltaTime(0.05);
    // A tween may have no update function and just keep time.
    auto running = Tween::Create(1, nullptr);
    auto paused = Tween::Create(1, nullptr);
    auto done = Tween::Create(0.05, nullptr);
    auto other = Tween::Create(1, nullptr);
    running->SetId(8888);
    paused->SetId(8888);
    // Completes in the first frame but stays held, so the id search can meet a finished tween,
    // which must not be re-timed.
    done->SetId(8888).SetAutoRemove(false);
    other->SetId(7);
    // Members of a group move on the group's time: their own scale and id do not count.
    auto member = Tween::Create(0.2, nullptr);
    member->SetId(8888).SetTimeScale(0.25);
    auto flow = TweenFlow::Create();
    // The flow is 0.4 s long in its own time: the member covers 0 to 0.2 and the second tween 0.2
    // to 0.4. The member's scale of 0.25 does not stretch its part.
    flow->Insert(0, member).Insert(0.2, Tween::Create(0.2, nullptr));
    flow->SetId(8888);
    // The member is left out of this list because the flow plays its own items.
    for (const auto& t : {running, paused, done, other}) t->Play();
    flow->Play();
    StepFrames(2);
    paused->Pause();
    EXPECT_EQ(done->state(), TweenState::Complete);

    // Four tweens and the flow carry this id; the finished tween and the member inside the flow
    // are passed over.
    EXPECT_EQ(Tween::SetTimeScaleById(8888, 2), 3u) << "running, paused and the flow";
    EXPECT_DOUBLE_EQ(running->timeScale(), 2);
    EXPECT_DOUBLE_EQ(paused->timeScale(), 2);
    EXPECT_DOUBLE_EQ(done->timeScale(), 1);
    EXPECT_DOUBLE_EQ(other->timeScale(), 1);
    EXPECT_DOUBLE_EQ(member->timeScale(), 0.25);

    // The flow stood at 0.1 of 0.4: 0.3 more at 0.1 a frame.
    StepFrames(2);
    // Two frames of 0.1 bring the flow from 0.1 to 0.3, past the member's end at 0.2 but short of
    // 0.4.
    EXPECT_EQ(flow->state(), TweenState::Running);
    EXPECT_EQ(member->state(), TweenState::Complete);
    Step();
    EXPECT_EQ(flow->state(), TweenState::Complete);
    // 0.1 from the two frames before the change and 0.1 from each of the three after it. The tween
    // with the other id ran five frames of 0.05, which makes 0.25.
    EXPECT_NEAR(running->elapsed(), 0.1 + 3 * 0.1, 1e-9);
    EXPECT_NEAR(other->elapsed(), 0.25, 1e-9);
    paused->Play();
    Step();
    // The three frames spent paused add nothing: it stood at 0.1 and gains one frame at scale 2.
    EXPECT_NEAR(paused->elapsed(), 0.1 + 0.1, 1e-9) << "a paused tween resumes on the new scale";
    // Ends the tweens that are still unfinished and the one kept after completing.
    Tween::KillAll();
}

TEST_F(TweenTest, Path_PassesThroughItsThreePointsInWorldOrLocalSpaceFacingAlongIt) {
    const engine::PathThrough3 bow{{0, 0, -2.5f}, {2, 1, -2.5f}, {4, 0, -2.5f}};
    EXPECT_EQ(bow.At(0), bow.start);
    EXPECT_EQ(bow.At(0.5), bow.middle);
    EXPECT_EQ(bow.At(1), bow.end);
    // A straight line from the start to the middle point would be at 0.5 here.
    EXPECT_GT(bow.At(0.25).y, 0.5f) << "the curve bows out to the middle point";

    engine().SetFixedDeltaTime(0.05);
    for (const auto space : {engine::PathSpace::World, engine::PathSpace::Local}) {
        const bool world = space == engine::PathSpace::World;
        SCOPED_TRACE(world ? "world" : "local");
        GameObject& board = GameObject::Create("Board");
        // Moves the parent away from the origin so that world and local positions differ. In the
        // world case the path ends at world x 4, which is -6 relative to the board.
        board.transform().SetLocalPosition({10, 0, 0});
        GameObject& shot = GameObject::Create("Shot", &board);
        auto tween = TweenTo::Path(shot.transform(), bow, space, 0.4, Ease::InQuad, true);
        tween->Play();
        // Reads the position in the space the path was given in, so the same expected points serve
        // both passes.
        const auto where = [&] {
            return world ? shot.transform().position() : shot.transform().localPosition();
        };
        StepFrames(4);  // half the time: a quarter of the way at ease-in
        EXPECT_NEAR(where().x, bow.At(0.25).x, 1e-5);
        EXPECT_NEAR(where().y, bow.At(0.25).y, 1e-5);
        EXPECT_GT(shot.transform().localEulerAngles().z, 0) << "climbing";
        StepFrames(4);
        EXPECT_EQ(tween->state(), TweenState::Complete);
        EXPECT_NEAR(where().x, 4, 1e-5);
        EXPECT_NEAR(where().y, 0, 1e-5);
        // Angles are signed here: climbing gives a positive z and descending a negative one, not a
        // value near 360.
        EXPECT_LT(shot.transform().localEulerAngles().z, 0) << "coming down at the end";
        engine::DestroyImmediate(&board);
    }

    GameObject& rising = GameObject::Create("Rising");
    // The path goes straight up with no sideways movement, so a slope of y over x would divide by
    // zero; the facing must still come out as 90 degrees.
    auto up = TweenTo::Path(rising.transform(), {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}}, engine::PathSpace::Local,
                            0.1, Ease::Linear, true);
    up->Play();
    Step();
    EXPECT_NEAR(rising.transform().localEulerAngles().z, 90, 1e-3);
}

}  // namespace

namespace {

TEST(TweenEase, Eases_StartAtZeroEndAtOneAndExpoOutRisesFastThenSettles) {
    struct Case {
        Ease ease;
        double atTenth;
    };
    // At 0.1, InQuad gives 0.1 squared, OutQuad 0.1 * 1.9, InOutQuad 2 * 0.01 and InOutCubic 4 *
    // 0.001. ExpoOut gives 1 - 2^-1, which is 0.5. InOutBack is already below zero there, because
    // it pulls back before moving forward.
    for (const Case& c :
         {Case{Ease::Linear, 0.1}, Case{Ease::InQuad, 0.01}, Case{Ease::OutQuad, 0.19},
          Case{Ease::InOutQuad, 0.02}, Case{Ease::ExpoOut, 0.5}, Case{Ease::InOutCubic, 0.004},
          Case{Ease::OutBack, 0.40882798}, Case{Ease::InOutBack, -0.037518552}}) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_DOUBLE_EQ(engine::ApplyEase(c.ease, 0.0), 0.0);
        // ExpoOut needs care at the end: 1 - 2^-10 is about 0.999, while the curve must return 1
        // so that a tween lands on its target.
        EXPECT_DOUBLE_EQ(engine::ApplyEase(c.ease, 1.0), 1.0);
        EXPECT_NEAR(engine::ApplyEase(c.ease, 0.1), c.atTenth, 1e-12);
        EXPECT_DOUBLE_EQ(engine::ApplyEase(c.ease, 2.0), 1.0) << "past the end stays at the end";
    }
    // Half-way, ExpoOut has only 2^-5, or 1/32, left to go.
    EXPECT_NEAR(engine::ApplyEase(Ease::ExpoOut, 0.5), 1.0 - 1.0 / 32.0, 1e-12);
    EXPECT_NEAR(engine::ApplyEase(Ease::InOutCubic, 0.5), 0.5, 1e-12);
    // The back eases overshoot by about a tenth: OutBack past 1, InOutBack on both sides.
    double outPeak = 0, inOutLow = 1, inOutHigh = 0;
    // Samples the curves at 1001 points and keeps the extremes. The tolerance of 0.001 allows for
    // a peak that lies between two samples.
    for (int i = 0; i <= 1000; ++i) {
        outPeak = std::max(outPeak, engine::ApplyEase(Ease::OutBack, i / 1000.0));
        inOutLow = std::min(inOutLow, engine::ApplyEase(Ease::InOutBack, i / 1000.0));
        inOutHigh = std::max(inOutHigh, engine::ApplyEase(Ease::InOutBack, i / 1000.0));
    }
    EXPECT_NEAR(outPeak, 1.1, 1e-3);
    EXPECT_NEAR(inOutLow, -0.1, 1e-3);
    EXPECT_NEAR(inOutHigh, 1.1, 1e-3);
}

}  // namespace
