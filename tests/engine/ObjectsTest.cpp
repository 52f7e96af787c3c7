/*
 * Runs game objects through whole frames and compares what their components were told, and in
 * which order, with an expected list. A recording component appends the name of each hook to a
 * vector owned by the fixture; Step() plays a frame, so a test chooses what it sees by where it
 * clears the vector and where it steps. Destroy only marks an object and the end of the frame
 * removes it, which is why references are used before that step and handles after it. Later tests
 * cover hierarchy order, lookups, messages and transforms.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "support/EngineTest.h"

using engine::GameObject;
using engine::Handle;
using testing::ElementsAre;

namespace {

// Holds a raw pointer to the caller's vector, so the vector must outlive every recorder that can
// still receive a hook.
class Recorder : public engine::Component {
  public:
    Recorder(std::vector<std::string>* calls, std::string prefix = "")
        : calls_(calls), prefix_(std::move(prefix)) {}
    void Awake() override { Add("Awake"); }
    void OnEnable() override { Add("OnEnable"); }
    void Start() override { Add("Start"); }
    void Update() override {
        Add("Update");
        // The flag is read after "Update" is recorded, so the list shows the hook running before
        // it asks for destruction.
        if (destroySelfInUpdate) engine::Destroy(&gameObject());
    }
    void LateUpdate() override { Add("LateUpdate"); }
    void OnDisable() override { Add("OnDisable"); }
    void OnDestroy() override { Add("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Add(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationFocus(bool focused) override { Add(focused ? "Focus(true)" : "Focus(false)"); }
    void OnApplicationQuit() override { Add("Quit"); }
    bool destroySelfInUpdate = false;

  private:
    void Add(const std::string& what) { calls_->push_back(prefix_ + what); }
    std::vector<std::string>* calls_;
    std::string prefix_;
};

// Two empty types, one derived from the other, to tell a lookup that accepts derived types from an
// exact one.
class Base : public engine::Component {};
class Derived : public Base {};

class ObjectsTest : public testsupport::EngineTest {
  protected:
    std::vector<std::string> calls;
};

TEST_F(ObjectsTest, Lifecycle_HooksRunInTheUsualOrder) {
    GameObject& go = GameObject::Create("A");
    go.AddComponent<Recorder>(&calls);
    EXPECT_THAT(calls, ElementsAre("Awake", "OnEnable"));
    calls.clear();
    Step();
    Step();
    // Start comes once, in the first frame and ahead of its Update; the second frame has only the
    // two updates.
    EXPECT_THAT(calls, ElementsAre("Start", "Update", "LateUpdate", "Update", "LateUpdate"));
    calls.clear();
    go.SetActive(false);
    Step();
    go.SetActive(true);
    // The frame stepped while inactive adds nothing, and Awake is not repeated when the object
    // comes back.
    EXPECT_THAT(calls, ElementsAre("OnDisable", "OnEnable"));
    calls.clear();
    engine().SetPaused(true);
    engine().SetFocused(false);
    engine().BroadcastQuit();
    engine().BroadcastQuit();
    // Quit was broadcast twice but reaches the component once.
    EXPECT_THAT(calls, ElementsAre("Pause(true)", "Focus(false)", "Quit"));
    calls.clear();
    engine::Destroy(&go);
    EXPECT_TRUE(calls.empty());
    Step();
    // The object was marked before this frame began, yet it still gets both updates; OnDisable and
    // OnDestroy follow them.
    EXPECT_THAT(calls, ElementsAre("Update", "LateUpdate", "OnDisable", "OnDestroy"));
}

TEST_F(ObjectsTest, Lifecycle_AwakeWaitsForAnInactiveObjectToBecomeActive) {
    GameObject& parent = GameObject::Create("P");
    GameObject& child = GameObject::Create("C", &parent);
    // The parent goes inactive before the component is added, so the child is inactive through its
    // parent while its own flag stays on.
    parent.SetActive(false);
    child.AddComponent<Recorder>(&calls);
    Step();
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    parent.SetActive(true);
    EXPECT_THAT(calls, ElementsAre("Awake", "OnEnable"));
    Step();
    EXPECT_THAT(calls, ElementsAre("Awake", "OnEnable", "Start", "Update", "LateUpdate"));
}

TEST_F(ObjectsTest, Destroy_TakesEffectAtTheEndOfTheFrameAndHandlesThenReadEmpty) {
    GameObject& go = GameObject::Create("Doomed");
    GameObject& child = GameObject::Create("Child", &go);
    auto& rec = go.AddComponent<Recorder>(&calls);
    rec.destroySelfInUpdate = true;
    Handle<GameObject> handle(&go);
    Handle<GameObject> childHandle(&child);
    Handle<Recorder> component(&rec);
    auto watch = go.Watch();
    Step();  // Start, Update (asks for destruction), LateUpdate still runs, then it goes
    EXPECT_THAT(calls,
                ElementsAre("Awake", "OnEnable", "Start", "Update", "LateUpdate", "OnDisable", "OnDestroy"));
    // The child was never destroyed by name: it goes with its parent, and its handle reads empty
    // like the others.
    EXPECT_FALSE(handle);
    EXPECT_FALSE(childHandle);
    EXPECT_FALSE(component);
    EXPECT_FALSE(watch.Alive());
    EXPECT_EQ(Find("/Doomed"), nullptr);

    GameObject& other = GameObject::Create("Other");
    Handle<GameObject> otherHandle(&other);
    engine::Destroy(&other);
    EXPECT_TRUE(otherHandle) << "still there until the end of the frame";
    // The reference may still be used here because the object lives until the step; after it only
    // the handle is asked.
    EXPECT_TRUE(other.IsDestroying());
    Step();
    EXPECT_FALSE(otherHandle);
}

TEST_F(ObjectsTest, DestroyImmediate_RemovesAComponentAtOnce) {
    GameObject& go = GameObject::Create("A");
    auto& rec = go.AddComponent<Recorder>(&calls);
    Handle<Recorder> h(&rec);
    calls.clear();
    engine::DestroyImmediate(&rec);
    // Both hooks ran inside the call, without a frame. The list is not cleared again, so the same
    // check after Step() proves that nothing more arrives.
    EXPECT_THAT(calls, ElementsAre("OnDisable", "OnDestroy"));
    EXPECT_FALSE(h);
    EXPECT_EQ(go.GetComponent<Recorder>(), nullptr);
    Step();
    EXPECT_THAT(calls, ElementsAre("OnDisable", "OnDestroy"));
}

TEST_F(ObjectsTest, Hierarchy_ChildOrderIsObservableAndChangeable) {
    GameObject& root = GameObject::Create("Root");
    GameObject& a = GameObject::Create("A", &root);
    GameObject& b = GameObject::Create("B", &root);
    GameObject& c = GameObject::Create("C", &root);
    auto names = [&] {
        std::string s;
        for (GameObject* ch : root.Children()) s += ch->name();
        return s;
    };
    EXPECT_EQ(names(), "ABC");
    c.SetAsFirstSibling();
    EXPECT_EQ(names(), "CAB");
    c.SetAsLastSibling();
    EXPECT_EQ(names(), "ABC");
    // The index counts places after the move: A leaves "ABC" and lands at place 1 of "BC", giving
    // "BAC".
    a.SetSiblingIndex(1);
    EXPECT_EQ(names(), "BAC");
    EXPECT_EQ(a.GetSiblingIndex(), 1);
    b.SetParent(&a);
    EXPECT_EQ(names(), "AC");
    EXPECT_EQ(b.Path(), "/Root/A/B");
    EXPECT_EQ(Find("/Root/A/B"), &b);
    EXPECT_EQ(root.Find("A/B"), &b);
    EXPECT_EQ(Find("/Root/Nope"), nullptr);
    a.SetActive(false);
    EXPECT_EQ(GameObject::FindByPath("/Root/A/B"), nullptr) << "inactive objects are not found by default";
    EXPECT_EQ(GameObject::FindByPath("/Root/A/B", true), &b);

    // B sits under A, which sits under Root, so this would close a loop. The call is refused with
    // a log line and Root keeps no parent.
    root.SetParent(&b);
    EXPECT_TRUE(log.Contains("own descendant"));
    EXPECT_EQ(root.parent(), nullptr);
}

TEST_F(ObjectsTest, Components_AreFoundByExactOrBaseTypeAndInHierarchyOrder) {
    GameObject& root = GameObject::Create("Root");
    GameObject& hidden = GameObject::Create("Hidden", &root);
    GameObject& leaf = GameObject::Create("Leaf", &hidden);
    GameObject& last = GameObject::Create("Last", &root);
    auto& d1 = root.AddComponent<Derived>();
    auto& d2 = leaf.AddComponent<Derived>();
    auto& b3 = last.AddComponent<Base>();
    hidden.SetActive(false);

    EXPECT_EQ(root.GetComponent<Base>(), &d1);
    EXPECT_EQ(root.GetComponentExact<Base>(), nullptr);
    EXPECT_EQ(root.GetComponentExact<Derived>(), &d1);
    // Leaf is active itself but lies under the inactive Hidden, so d2 appears only when inactive
    // objects are asked for.
    EXPECT_THAT(root.GetComponentsInChildren<Base>(), ElementsAre(&d1, &b3));
    EXPECT_THAT(root.GetComponentsInChildren<Base>(true), ElementsAre(&d1, &d2, &b3));
    // The search upward starts at the object itself, and here it also answers for an object that
    // is inactive through its parent.
    EXPECT_EQ(leaf.GetComponentInParent<Base>(), &d2);
    EXPECT_EQ(&last.GetOrAddComponent<Base>(), &b3);
    EXPECT_EQ(last.GetComponents<Base>().size(), 1u);
    EXPECT_THAT(GameObject::FindObjectsOfType<Derived>(true), ElementsAre(&d1, &d2));
    EXPECT_EQ(GameObject::FindObjectOfType<Derived>(), &d1);
}

TEST_F(ObjectsTest, Lookups_FindActiveObjectsByTag) {
    GameObject& a = GameObject::Create("A");
    GameObject& b = GameObject::Create("B", &a);
    GameObject& c = GameObject::Create("C");
    b.SetTag("Managers");
    c.SetTag("Managers");
    EXPECT_EQ(GameObject::FindWithTag("Managers"), &b);
    EXPECT_THAT(GameObject::FindGameObjectsWithTag("Managers"), ElementsAre(&b, &c));
    // Switching off A hides B as well, although B's own flag is untouched, so the search moves on
    // to C.
    a.SetActive(false);
    EXPECT_EQ(GameObject::FindWithTag("Managers"), &c);
}

TEST_F(ObjectsTest, SendMessage_CallsRegisteredMethodsWithTheArgument) {
    GameObject& go = GameObject::Create("Timer");
    auto& c = go.AddComponent<Base>();
    int received = 0;
    // any_cast needs the exact type: the message has to be sent with an int, as the literal 5 is,
    // or the cast throws.
    c.RegisterMessage("OnTick", [&](const engine::MessageArg& arg) { received += std::any_cast<int>(arg); });
    EXPECT_TRUE(go.SendMessage("OnTick", 5));
    EXPECT_EQ(received, 5);
    EXPECT_FALSE(go.SendMessage("Missing"));
    EXPECT_TRUE(log.Contains("SendMessage Missing has no receiver!"));
    log.Clear();
    // The option only silences the log; the result still says that nobody received the message.
    EXPECT_FALSE(go.SendMessage("Missing", {}, engine::SendMessageOptions::DontRequireReceiver));
    EXPECT_FALSE(log.Contains("Missing"));
}

TEST_F(ObjectsTest, Transform_WorldPlacementFollowsTheParent) {
    GameObject& parent = GameObject::Create("P");
    parent.transform().SetLocalPosition({10, 0, 0});
    parent.transform().SetLocalEulerAngles({0, 0, 90});
    parent.transform().SetLocalScale({2, 2, 1});
    GameObject& child = GameObject::Create("C", &parent);
    child.transform().SetLocalPosition({1, 0, 0});
    auto p = child.transform().position();
    // Scale, then turn, then move: (1, 0, 0) doubles to (2, 0, 0), turns by 90 degrees to (0, 2,
    // 0) and ends at (10, 2, 0).
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    EXPECT_FLOAT_EQ(child.transform().lossyScale().x, 2);
    EXPECT_FLOAT_EQ(child.transform().eulerAngles().z, 90);

    child.SetParent(nullptr, true);
    p = child.transform().position();
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    // With true the world placement is kept, so the child's own scale has to take over the 2 it
    // had from the parent.
    EXPECT_FLOAT_EQ(child.transform().localScale().x, 2);
    child.SetParent(&parent, false);
    // The locals stay at (10, 2, 0), which under this parent now means the world point (6, 20, 0).
    EXPECT_FLOAT_EQ(child.transform().localPosition().y, 2) << "locals kept, world placement not";
}

}  // namespace
