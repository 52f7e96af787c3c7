// The order in which a scene change and deferred destruction run their hooks, the sibling order
// that survives destroying objects among others, and the frame's calls of each hook type.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "support/EngineTest.h"

using engine::GameObject;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

// Logs its disable and destroy hooks under its object's name, then runs an optional callback. The
// log is held by plain pointer and must outlive the component.
class Hooks : public engine::Component {
  public:
    Hooks(std::vector<std::string>* calls, std::function<void()> onDestroy = {})
        : calls_(calls), onDestroy_(std::move(onDestroy)) {}
    void OnDisable() override { calls_->push_back("OnDisable " + name()); }
    void OnDestroy() override {
        calls_->push_back("OnDestroy " + name());
        // Runs after the entry above, so whatever the callback makes or destroys is logged after
        // this object's own OnDestroy.
        if (onDestroy_) onDestroy_();
    }

  private:
    std::vector<std::string>* calls_;
    std::function<void()> onDestroy_;
};

// One list shared by all the noting components of a test, so that the order between different
// hooks shows, not just the order within one.
struct Calls {
    std::vector<std::string> list;
};

// Components that note each hook they have, with their object's name.
class Noting : public engine::Component {
  public:
    explicit Noting(Calls* calls) : calls_(calls) {}

  protected:
    void Note(const char* hook) { calls_->list.push_back(std::string(hook) + " " + name()); }

  private:
    Calls* calls_;
};
// This type and the two after it each override a single hook, so an entry for a hook tells which
// type the frame called.
class UpdateOnly : public Noting {
  public:
    using Noting::Noting;
    void Update() override { Note("Update"); }
};
class LateOnly : public Noting {
  public:
    using Noting::Noting;
    void LateUpdate() override { Note("LateUpdate"); }
};
class StartOnly : public Noting {
  public:
    using Noting::Noting;
    void Start() override { Note("Start"); }
};
// Its Update comes from its base.
class InheritsUpdate : public UpdateOnly {
  public:
    using UpdateOnly::UpdateOnly;
};

class DestroyOrderTest : public testsupport::EngineTest {
  protected:
    std::vector<std::string> calls;
};

TEST_F(DestroyOrderTest, SceneChange_DestroysRootsFrontToBackWithWhatTheirHooksMakeOrDestroy) {
    engine::SceneManager::Register("Next", [](engine::Scene&) { GameObject::Create("Fresh"); });
    GameObject& a = GameObject::Create("A");
    a.AddComponent<Hooks>(&calls);
    GameObject::Create("A1", &a).AddComponent<Hooks>(&calls);
    GameObject& b = GameObject::Create("B");
    GameObject& c = GameObject::Create("C");
    c.AddComponent<Hooks>(&calls);
    GameObject::Create("D").AddComponent<Hooks>(&calls);
    // B gets its component last, after D's, yet B's hooks come before D's below: the order follows
    // the roots, not the order in which components were added.
    b.AddComponent<Hooks>(&calls, [this, &c] {
        // A root made while the old scene goes goes with it; one destroyed at once is not destroyed twice.
        GameObject::Create("Late").AddComponent<Hooks>(&calls);
        engine::DestroyImmediate(&c);
    });
    Step();

    engine::SceneManager::LoadSceneAsync("Next");
    Step();
    // Within one root every OnDisable in its tree comes before the first OnDestroy, parent before
    // child. C goes from inside B's OnDestroy and does not appear again at its own turn. Late,
    // made during the same hook, is placed behind D and so goes last.
    EXPECT_THAT(calls, ElementsAre("OnDisable A", "OnDisable A1", "OnDestroy A", "OnDestroy A1",
                                   "OnDisable B", "OnDestroy B", "OnDisable C", "OnDestroy C", "OnDisable D",
                                   "OnDestroy D", "OnDisable Late", "OnDestroy Late"));
    auto roots = engine::SceneManager::GetActiveScene().GetRootGameObjects();
    // Late would be a second root here if it had survived into the new scene.
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0]->name(), "Fresh");
}

TEST_F(DestroyOrderTest, Siblings_KeepTheirOrderAndIndicesWhenOthersAmongThemGo) {
    GameObject& parent = GameObject::Create("Parent");
    std::vector<GameObject*> children;
    for (const char* name : {"a", "b", "c", "d", "e", "f"})
        children.push_back(&GameObject::Create(name, &parent));
    // Joins the children's names in sibling order, so one string comparison checks both who is
    // left and where they stand.
    auto names = [&] {
        std::string s;
        for (GameObject* child : parent.Children()) s += child->name();
        return s;
    };
    // b and d are only marked here and go at the end of the frame; e goes at once. The names are
    // therefore "abcdf" before the step and "acf" after it.
    engine::Destroy(children[1]);
    engine::Destroy(children[3]);
    engine::DestroyImmediate(children[4]);
    EXPECT_EQ(names(), "abcdf") << "deferred ones stay until the end of the frame";
    Step();
    EXPECT_EQ(names(), "acf");
    ASSERT_EQ(parent.childCount(), 3u);
    // f began at index 5 and has moved up to 2 to fill the gaps. An index past the end gives null.
    EXPECT_EQ(parent.GetChild(2), children[5]);
    EXPECT_EQ(parent.GetChild(3), nullptr);
    EXPECT_EQ(children[5]->GetSiblingIndex(), 2);

    children[5]->SetAsFirstSibling();
    GameObject& g = GameObject::Create("g", &parent);
    // f has moved to the front and the new child is added at the end, which keeps a and c in order
    // between them.
    EXPECT_EQ(names(), "facg");
    EXPECT_EQ(g.GetSiblingIndex(), 3);
    EXPECT_EQ(parent.Find("c"), children[2]);

    // Every child but the last goes one at a time; the last stays reachable by index and path.
    for (GameObject* child : parent.Children())
        if (child != &g) engine::DestroyImmediate(child);
    EXPECT_EQ(names(), "g");
    EXPECT_EQ(parent.GetChild(0), &g);
    EXPECT_EQ(Find("/Parent/g"), &g);
}

TEST_F(DestroyOrderTest, Frame_CallsEachHookInCreationOrderOnTheTypesThatHaveIt) {
    Calls frame;
    GameObject::Create("u1").AddComponent<UpdateOnly>(&frame);
    GameObject::Create("l1").AddComponent<LateOnly>(&frame);
    GameObject::Create("s1").AddComponent<StartOnly>(&frame);
    GameObject::Create("i1").AddComponent<InheritsUpdate>(&frame);
    GameObject& off = GameObject::Create("u2");
    off.AddComponent<UpdateOnly>(&frame);
    Step();
    // Hooks run in phases across all objects: s1 was created third, but its Start comes before
    // every Update, and l1, created second, comes last. Within a phase creation order holds, and
    // the inherited Update counts like an overridden one.
    EXPECT_THAT(frame.list,
                ElementsAreArray({"Start s1", "Update u1", "Update i1", "Update u2", "LateUpdate l1"}));

    frame.list.clear();
    off.SetActive(false);
    Step();
    // The inactive u2 drops out, and s1 has no entry because its Start does not run a second time.
    EXPECT_THAT(frame.list, ElementsAre("Update u1", "Update i1", "LateUpdate l1"));
    frame.list.clear();
    off.SetActive(true);
    Step();
    // Switched on again, u2 takes its old place among the updates.
    EXPECT_THAT(frame.list, ElementsAre("Update u1", "Update i1", "Update u2", "LateUpdate l1"));
}

TEST_F(DestroyOrderTest, DestroyAfterADelay_WaitsForThatMuchGameTime) {
    const struct {
        const char* name;
        double delay;
        double timeScale;
        int frames;  // the frame at whose end the object goes; -1: not within 20
    } cases[] = {
        {"0.1 s at 0.05 s a frame", 0.1, 1, 2}, {"0.125 s ends on the frame past it", 0.125, 1, 3},
        {"game time twice as fast", 0.2, 2, 2}, {"game time stopped", 0.1, 0, -1},
        {"no delay: this frame", 0, 1, 1},
    };
    // Each frame adds 0.05 s times the time scale. A delay of 0.125 s needs 2.5 frames and so ends
    // on the third; 0.2 s at double speed takes 0.2 / 0.1 = 2 frames; at scale 0 the delay never
    // runs down.
    engine().SetFixedDeltaTime(0.05);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine().SetTimeScale(c.timeScale);
        // Hides the fixture's list of the same name, so that each case starts empty. An object
        // still alive after the loop is destroyed below, before this list goes out of scope.
        std::vector<std::string> calls;
        GameObject& effect = GameObject::Create("Effect");
        effect.AddComponent<Hooks>(&calls);
        engine::Destroy(&effect, c.delay);
        int frame = 0;
        // Taken while the object exists; afterwards it can tell whether the object is gone without
        // touching the reference, which no longer refers to a live object.
        const auto watch = effect.Watch();
        // The limit of 20 frames ends the case in which game time stands still.
        while (watch.Alive() && frame < 20) {
            EXPECT_TRUE(calls.empty());
            ++frame;
            Step();
        }
        EXPECT_EQ(watch.Alive() ? -1 : frame, c.frames);
        if (watch.Alive()) engine::DestroyImmediate(&effect);
    }
    engine().SetTimeScale(1);
}

TEST_F(DestroyOrderTest, DestroyAfterADelay_TheEarlierOfTwoWinsAndTheObjectGoesOnce) {
    engine().SetFixedDeltaTime(0.05);
    std::vector<std::string> calls;
    GameObject& effect = GameObject::Create("Effect");
    effect.AddComponent<Hooks>(&calls);
    engine::Destroy(&effect, 0.1);
    // The second call asks for the shorter delay, one frame, and takes effect although a request
    // for two frames is already waiting.
    engine::Destroy(&effect, 0.05);
    Step();
    EXPECT_THAT(calls, ElementsAre("OnDisable Effect", "OnDestroy Effect"));
    // These frames run past the 0.1 s of the first request, which must find nothing left to
    // destroy.
    StepFrames(3);
    EXPECT_THAT(calls, ElementsAre("OnDisable Effect", "OnDestroy Effect")) << "no second destruction";
}

}  // namespace
