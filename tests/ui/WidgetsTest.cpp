/*
 * Runs the UI widgets against small scenes built in code and compares the results with figures
 * worked out by hand. A test creates its objects, fills the widget's public fields, then either
 * calls the widget directly or injects input and moves time on with Step, StepFrames or
 * AdvanceSeconds. Work that a widget leaves for a later frame, such as layout, tweens and deferred
 * destruction, shows up after such a step, so the order of steps and checks matters. Tests that
 * turn world points into finger or mouse positions share one camera setup, which keeps world units
 * and pixels in a fixed ratio of 1 to 100.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AbstractManagers.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Physics.h"
#include "engine/Renderer.h"
#include "engine/SortingLayer.h"
#include "engine/SpriteKinds.h"
#include "engine/Templates.h"
#include "engine/Tween.h"
#include "engine/UiButton.h"
#include "engine/UiDropDown.h"
#include "engine/UiLabel.h"
#include "engine/UiLayout.h"
#include "engine/UiScrollArea.h"
#include "net/TimeManager.h"
#include "support/EngineTest.h"
#include "ui/AutoStretchCollider.h"
#include "ui/Counter.h"
#include "ui/DropDownMenuScroller.h"
#include "ui/GameObjectPool.h"
#include "ui/LayoutDisplayList.h"
#include "ui/PrefabProxy.h"
#include "ui/RecursiveSortingLayerExposer.h"
#include "ui/RotatingRays.h"
#include "ui/SimpleGestureDetector.h"
#include "ui/SliderBar.h"
#include "ui/TimeTicker.h"
#include "ui/TouchHandler.h"
#include "ui/TransformExtensions.h"
#include "ui/WidgetMarkers.h"

namespace {

using engine::GameObject;

// Holds the scene builders that several tests share. Nothing is built until a test calls them, so
// a test that needs neither a camera nor a slider starts without one.
class WidgetsTest : public testsupport::EngineTest {
  protected:
    // A main camera of 800 x 600 pixels at 100 pixels a unit, looking at the origin.
    engine::Camera& MainCamera() {
        GameObject& object = GameObject::Create("Main Camera");
        // TouchHandler is never handed a camera by its test, so the tag is what marks this one as
        // the main camera.
        object.SetTag(engine::Camera::kMainCameraTag);
        object.transform().SetPosition({0, 0, -10});
        auto& camera = object.AddComponent<engine::Camera>();
        camera.SetPixelSize(800, 600);
        // The orthographic size is half the visible height, so 3 gives 6 units over 600 pixels, or
        // 100 pixels a unit, and 800 pixels span 8 units. The slider, touch and stretch figures
        // below rest on this ratio.
        camera.SetOrthographicSize(3);
        object.AddComponent<engine::UICamera>();
        return camera;
    }
    // Turns a point on the z = 0 plane into the pixel position that touch and mouse input use.
    // Tests can then state finger positions in the same units as the markers and colliders.
    static engine::Vector2 Screen(const engine::Camera& camera, float x, float y = 0) {
        const engine::Vector3 p = camera.WorldToScreenPoint({x, y, 0});
        return {p.x, p.y};
    }
    // A slider over a 4-unit container, its markers at x -2 and 2, its handle at (0, 0.25, -1).
    SliderBar& Slider() {
        // The parts are siblings under one root at the origin, so their local x equals world x.
        // With bounds 0 and 4 on markers 4 units apart, one unit of travel is one step and the raw
        // value is x + 2. The caller still has to call LoadData to give the slider its value,
        // bounds and camera.
        GameObject& root = GameObject::Create("Slider");
        auto& slider = root.AddComponent<SliderBar>();
        GameObject& container = GameObject::Create("Container", &root);
        container.AddComponent<engine::BoxCollider>().SetSize({4, 1, 1});
        GameObject& low = GameObject::Create("Min", &root);
        low.transform().SetLocalPosition({-2, 0, 0});
        GameObject& high = GameObject::Create("Max", &root);
        high.transform().SetLocalPosition({2, 0, 0});
        GameObject& handle = GameObject::Create("Handle", &root);
        // The odd y and z let a test notice if a drag overwrites more than the handle's x.
        handle.transform().SetLocalPosition({0, 0.25f, -1});
        slider.SliderContainer = container.handle();
        slider.MinTransform = low.handle();
        slider.MaxTransform = high.handle();
        slider.ValTransform = handle.handle();
        return slider;
    }
};

TEST_F(WidgetsTest, SliderBar_MapsHandleAndValueWithHalvesToEven) {
    engine::Camera& camera = MainCamera();
    SliderBar& slider = Slider();
    GameObject& root = slider.gameObject();
    GameObject& handle = *slider.ValTransform;
    slider.ValLabel = &GameObject::Create("Value", &root).AddComponent<engine::Label>();
    std::vector<int> changes;
    // The listener is added before LoadData so that the first value set there is recorded too.
    slider.OnValueChanged.AddListener(root, [&changes](int v) { changes.push_back(v); });

    // Value 1 in the range 0 to 4 is a quarter of the way from -2 to 2, which puts the handle at x
    // -1.
    slider.LoadData(1, 0, 4, &camera);
    EXPECT_FLOAT_EQ(handle.transform().localPosition().x, -1.0f);
    EXPECT_EQ(slider.ValLabel->text(), "1");
    // The raw value is x + 2, and halves go to the even neighbour: -1.5 gives 0.5 and so 0, -0.5
    // gives 1.5 and so 2, 0.5 gives 2.5 and so 2, 1.5 gives 3.5 and so 4. Fingers at 9 and -9 are
    // held at the markers. While dragging, the handle follows the finger's x without snapping to
    // the rounded value.
    const struct {
        float fingerX;
        int value;
        float handleX;
    } drags[] = {{-1.5f, 0, -1.5f}, {-0.5f, 2, -0.5f}, {0.5f, 2, 0.5f},
                 {1.5f, 4, 1.5f},   {9.0f, 4, 2.0f},   {-9.0f, 0, -2.0f}};
    slider.OnDragBegin(Screen(camera, -1));
    ASSERT_TRUE(slider.dragging());
    for (const auto& d : drags) {
        SCOPED_TRACE(d.fingerX);
        slider.OnDragMove(Screen(camera, d.fingerX));
        EXPECT_EQ(slider.Value, d.value);
        EXPECT_FLOAT_EQ(handle.transform().localPosition().x, d.handleX);
        EXPECT_FLOAT_EQ(handle.transform().localPosition().y, 0.25f) << "y and z as they were";
        // The label is blank at either bound and shows the number in between.
        EXPECT_EQ(slider.ValLabel->text(), d.value == 0 || d.value == 4 ? "" : std::to_string(d.value));
    }
    // Here 0.4 gives 2.4 and rounds to 2. Letting go then moves the handle from 0.4 to 0, the
    // exact place of value 2.
    slider.OnDragMove(Screen(camera, 0.4f));
    slider.OnDragEnd();
    EXPECT_FALSE(slider.dragging());
    EXPECT_EQ(slider.Value, 2);
    EXPECT_FLOAT_EQ(handle.transform().localPosition().x, 0.0f) << "snapped to the value";
    // The leading 1 comes from LoadData. The moves give 0, 2, 2, 4, 4, 0 and then 2, and a
    // repeated value raises no event, which leaves six entries. Ending the drag adds none, as the
    // value stays at 2.
    EXPECT_EQ(changes, (std::vector<int>{1, 0, 2, 4, 0, 2}));

    // A drag that begins off the container does not move the handle.
    slider.OnDragBegin(Screen(camera, 0, 2));
    // The container is 1 unit high, so y 2 lies outside it. Had the drag been accepted, x 1.5
    // would have given 4, so a value still at 2 shows that the move was ignored.
    slider.OnDragMove(Screen(camera, 1.5f));
    EXPECT_EQ(slider.Value, 2);

    slider.UpButton();
    EXPECT_EQ(slider.Value, 3);
    EXPECT_FLOAT_EQ(handle.transform().localPosition().x, 1.0f);
    // A forced value is held within the bounds as well, so 7 becomes 4.
    slider.ForceValue(7);
    EXPECT_EQ(slider.Value, 4);

    // Equal bounds: the handle stays on the min marker and the label is empty.
    slider.LoadData(5, 5, 5, &camera);
    EXPECT_EQ(slider.Value, 5);
    EXPECT_FLOAT_EQ(handle.transform().localPosition().x, -2.0f);
    EXPECT_EQ(slider.ValLabel->text(), "");
}

// Sends touches through the input state instead of calling the drag methods, which also covers how
// the slider is connected to the gesture recogniser.
TEST_F(WidgetsTest, SliderBar_FollowsTheFingerThroughTheGestureRecogniser) {
    engine::Camera& camera = MainCamera();
    SliderBar& slider = Slider();
    GameObject& root = slider.gameObject();
    GameObject& handle = *slider.ValTransform;
    slider.LoadData(1, 0, 4, &camera);
    engine::InputState& input = engine::Input::State();
    const struct {
        float x;
        engine::TouchPhase phase;
    } touches[] = {{-1, engine::TouchPhase::Began},
                   {0.5f, engine::TouchPhase::Moved},
                   {1.2f, engine::TouchPhase::Moved},
                   {1.2f, engine::TouchPhase::Ended}};
    std::vector<int> values;
    for (const auto& t : touches) {
        // Each touch needs its own frame: Step lets the recogniser see this phase before the next
        // one is injected.
        input.InjectTouch({0, Screen(camera, t.x), t.phase});
        Step();
        values.push_back(slider.Value);
    }
    // The first move, to 0.5, would map to 2 but merely starts the drag, so the value is still 1.
    // The second, to 1.2, gives 3.2 and so 3, and the release keeps it.
    EXPECT_EQ(values, (std::vector<int>{1, 1, 3, 3})) << "the drag begins once the finger has moved";
    EXPECT_FALSE(slider.dragging());
    EXPECT_FLOAT_EQ(handle.transform().localPosition().x, 1.0f) << "snapped to 3";
    // Repeats a full press, move and release with the slider's object inactive. The finger ends at
    // x -2, which would set the value to 0 if the slider were still listening.
    root.SetActive(false);
    input.InjectTouch({0, Screen(camera, -1), engine::TouchPhase::Began});
    Step();
    input.InjectTouch({0, Screen(camera, -2), engine::TouchPhase::Moved});
    Step();
    input.InjectTouch({0, Screen(camera, -2), engine::TouchPhase::Ended});
    Step();
    EXPECT_EQ(slider.Value, 3) << "a disabled slider hears no drags";
}

TEST_F(WidgetsTest, Counter_ShowsRoundedCountsAndAnimatesWithinItsLimits) {
    GameObject& object = GameObject::Create("Counter");
    auto& label = object.AddComponent<engine::Label>();
    auto& counter = object.AddComponent<Counter>();
    counter.CountText = &label;
    counter.Prefix = "x";
    // Halves go to the even neighbour, so 2.5 shows 2 and 3.5 shows 4, while 2.51 is past the half
    // and shows 3. A count of -0.5 must show as 0 without a minus sign.
    const struct {
        float count;
        const char* shown;
    } shown[] = {{2.5f, "x2"}, {3.5f, "x4"}, {2.51f, "x3"}, {-0.5f, "x0"}};
    for (const auto& s : shown) {
        counter.count(s.count);
        EXPECT_EQ(label.text(), s.shown) << s.count;
    }
    // The durations fit a rate of 50 counts a second, held between min and max: 500 counts would
    // take 10 s and are cut to 2, 10 would take 0.2 s and are raised to 0.5, and 50 take 1 s. The
    // last run counts down and has min 3 above max 1; the result is 3, so min wins when the limits
    // cross.
    const struct {
        float from, to, min, max, duration;
    } runs[] = {{0, 500, 0.5f, 2, 2}, {0, 10, 0.5f, 2, 0.5f}, {0, 50, 0.5f, 2, 1}, {100, 0, 3, 1, 3}};
    for (const auto& r : runs) {
        SCOPED_TRACE(r.to);
        counter.count(r.from);
        EXPECT_FLOAT_EQ(counter.AnimateCount(r.to, r.min, r.max), r.duration);
        // Halfway through, the count must have left its start without reaching its target, which
        // tells an animation from a jump. The extra 0.05 s in the second half makes sure that the
        // last frame falls after the end.
        AdvanceSeconds(r.duration / 2);
        EXPECT_NE(counter.count(), r.from);
        EXPECT_NE(counter.count(), r.to);
        AdvanceSeconds(r.duration / 2 + 0.05);
        EXPECT_FLOAT_EQ(counter.count(), r.to);
    }
}

TEST_F(WidgetsTest, TimeTicker_CountsDownColoursTheBarAndCallsBackAtTheEnd) {
    GameObject& registry = GameObject::Create("Clock");
    auto& clock = registry.AddComponent<TimeManager>();
    // Init takes no clock, so the game time has to be registered before the ticker is started. The
    // clock is then set to 1000, which the figures below count from.
    VyxCore::AbstractManagers::SetGameTime(&clock, clock.Watch());
    clock.updateTime(1000);

    GameObject& object = GameObject::Create("Ticker");
    auto& ticker = object.AddComponent<TimeTicker>();
    ticker.TimeRemainingText = &GameObject::Create("Text", &object).AddComponent<engine::Label>();
    ticker.TimeBarFillSprite = &GameObject::Create("Fill", &object).AddComponent<engine::SlicedSprite>();
    auto& mask = GameObject::Create("Mask", &object).AddComponent<engine::UiMask>();
    mask.SetMaskSize({4, 0.5f});
    ticker.TimeBarMask = &mask;
    ticker.TimeBarFillSprite->SetColor({1, 1, 1, 0.5f});
    int calls = 0;
    // The end is 1010 and the start 990, a span of 20 s. At 1000, 10 s are left and 10 have gone,
    // so the 4-unit mask is 2 wide: the bar grows with the time gone by.
    ticker.Init(1010, 990, 0.25f, [&calls] { ++calls; });
    EXPECT_EQ(ticker.remaining(), 10);
    EXPECT_FLOAT_EQ(mask.maskSize().x, 2.0f) << "half the time has gone";
    // The bar is yellow while more than a quarter of the time remains. The sprite's own alpha of
    // 0.5 is kept when the colour changes.
    EXPECT_EQ(ticker.TimeBarFillSprite->color(), (engine::Color{1, 0.92156863f, 0.015686275f, 0.5f}));
    // The ticker works in whole seconds. After 5.5 s it counts 15 of 20 s as gone, so the mask is
    // 4 * 15 / 20 = 3 wide, not 3.1. The 5 s left are exactly the 0.25 share passed to Init, and
    // the bar is already red at that point.
    AdvanceSeconds(5.5);
    EXPECT_EQ(ticker.remaining(), 5);
    EXPECT_FLOAT_EQ(mask.maskSize().x, 3.0f);
    EXPECT_EQ(ticker.TimeBarFillSprite->color(), (engine::Color{1, 0, 0, 0.5f})) << "the last quarter";
    EXPECT_EQ(calls, 0);
    // This brings the total to 10.6 s, past the end at 1010. The callback must run once here and
    // not again on later ticks.
    AdvanceSeconds(5.1);
    EXPECT_TRUE(ticker.IsEnded());
    EXPECT_EQ(calls, 1);
    AdvanceSeconds(3);
    EXPECT_EQ(calls, 1) << "once";

    // An end already past: the ended text, never a call.
    int late = 0;
    ticker.Init(900, 0, 0.25f, [&late] { ++late; });
    EXPECT_TRUE(ticker.IsEnded());
    EXPECT_FALSE(ticker.TimeRemainingText->text().empty());
    AdvanceSeconds(3);
    EXPECT_EQ(late, 0);
}

TEST_F(WidgetsTest, SimpleGestureDetector_ClassifiesAtItsThresholds) {
    using G = SimpleGestureDetector::Gesture;
    // A tap must move less than 8 pixels and last no more than 0.25 s; 7.9 passes, while 8 and
    // 0.26 s do not. A swipe must go more than 50 pixels along one axis, so exactly 50 is unknown,
    // as is the gap between a tap and a swipe. Time limits swipes too: 100 pixels count in 0.3 s
    // but not in 0.5 s. Positive y is up.
    const struct {
        engine::Vector2 end;
        float duration;
        G gesture;
    } cases[] = {
        {{7.9f, 0}, 0.25f, G::tap},      {{8, 0}, 0.25f, G::unknown},      {{0, 0}, 0.26f, G::unknown},
        {{-60, 10}, 0.1f, G::swipeLeft}, {{60, -10}, 0.1f, G::swipeRight}, {{50, 10}, 0.1f, G::unknown},
        {{10, 60}, 0.1f, G::swipeUp},    {{10, -60}, 0.1f, G::swipeDown},  {{10, 50}, 0.1f, G::unknown},
        {{100, 0}, 0.5f, G::unknown},    {{100, 0}, 0.3f, G::swipeRight},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.end.x) + "," + std::to_string(c.end.y) + " in " +
                     std::to_string(c.duration));
        // Both points are offset by 100, so the result has to come from their difference and not
        // from the end position alone.
        EXPECT_EQ(SimpleGestureDetector::GetGesture({100, 100}, {100 + c.end.x, 100 + c.end.y}, c.duration),
                  c.gesture);
    }
}

TEST_F(WidgetsTest, GameObjectPool_ParksAndReusesObjectsOldestFirst) {
    int made = 0;
    GameObjectPool pool;
    GameObject& parent = GameObject::Create("Parent");
    // Initialize calls the factory twice at once, so Pooled1 and Pooled2 exist before the first
    // Get. The counter in the names tells which object the pool hands out.
    pool.Initialize(2, [&made] { return &GameObject::Create("Pooled" + std::to_string(++made)); });
    EXPECT_EQ(pool.count(), 2u);
    GameObject* first = pool.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "Pooled1");
    EXPECT_TRUE(first->activeSelf());
    first->SetParent(&parent);
    // Putting an object back switches it off and takes it out of its parent, so a parked object
    // does not depend on the life of its last user. It joins the end of the queue, behind Pooled2.
    pool.Put(first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(first->transform().parent(), nullptr);
    EXPECT_EQ(pool.Get()->name(), "Pooled2");
    EXPECT_EQ(pool.Get(), first);
    EXPECT_EQ(pool.Get()->name(), "Pooled3") << "an empty pool makes one";
    pool.Put(first);
    // Clear destroys the parked object, and the raw pointer must not be used to check that. The
    // handle turns false once the object has gone, which is tested after a Step.
    engine::Handle<GameObject> parked(first);
    pool.Clear();
    Step();
    EXPECT_FALSE(parked);
}

TEST_F(WidgetsTest, PrefabProxy_BecomesTheTemplateInItsPlace) {
    engine::Templates::Register("Test/ProxyTarget", [](GameObject& root) {
        root.AddComponent<engine::Label>("made");
        GameObject::Create("Child", &root);
    });
    // An empty Name keeps the placeholder's own name; any other text replaces it.
    const struct {
        const char* name;
        const char* expected;
    } cases[] = {{"", "Placeholder"}, {"CardView", "CardView"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        GameObject& parent = GameObject::Create("Parent");
        GameObject& placeholder = GameObject::Create("Placeholder", &parent);
        // Position, scale, rotation, layer and tag all differ from a new object's, so each check
        // below fails if that property is not carried over.
        placeholder.transform().SetLocalPosition({1, 2, 3});
        placeholder.transform().SetLocalScale({2, 2, 1});
        placeholder.transform().SetLocalEulerAngles({0, 0, 90});
        placeholder.SetLayer(5);
        placeholder.SetTag("Touchable");
        auto& proxy = placeholder.AddComponent<PrefabProxy>();
        proxy.Prefab = "Test/ProxyTarget";
        proxy.Name = c.name;
        // The placeholder outlives LoadPrefab and goes during the next Step. The handle lets the
        // test ask about it afterwards without touching a destroyed object.
        engine::Handle<GameObject> held(&placeholder);
        engine::Label* label = proxy.LoadPrefab<engine::Label>();
        ASSERT_NE(label, nullptr);
        GameObject& made = label->gameObject();
        EXPECT_EQ(made.name(), c.expected);
        EXPECT_EQ(made.transform().parent(), &parent.transform());
        EXPECT_EQ(made.transform().localPosition(), (engine::Vector3{1, 2, 3}));
        EXPECT_EQ(made.transform().localScale(), (engine::Vector3{2, 2, 1}));
        EXPECT_EQ(made.transform().localEulerAngles(), (engine::Vector3{0, 0, 90}));
        EXPECT_EQ(made.layer(), 5);
        // The layer is passed down to the template's children as well, so the whole replacement is
        // drawn and hit on the placeholder's layer.
        EXPECT_EQ(made.GetChild(0)->layer(), 5);
        EXPECT_EQ(made.tag(), "Touchable");
        Step();
        EXPECT_FALSE(held) << "the placeholder goes";
    }
    GameObject& autoLoaded = GameObject::Create("Auto");
    auto& proxy = autoLoaded.AddComponent<PrefabProxy>();
    proxy.Prefab = "Test/ProxyTarget";
    proxy.AutoLoad = true;
    StepFrames(2);
    EXPECT_NE(GameObject::FindByPath("/Auto"), nullptr);
    // The path /Auto alone proves little, because the placeholder had that name too. Only the
    // template creates a Child, so this path shows that the replacement took place without a call
    // to LoadPrefab.
    EXPECT_NE(GameObject::FindByPath("/Auto/Child"), nullptr) << "the template's object took the name";
}

TEST_F(WidgetsTest, RecursiveSortingLayerExposer_SetsLayersOnTheHierarchyAndOrderOnTheRoot) {
    engine::SortingLayer::Add("Cards");
    for (const bool recursive : {true, false}) {
        SCOPED_TRACE(recursive);
        GameObject& root = GameObject::Create("Root");
        auto& rootRenderer = root.AddComponent<engine::SpriteRenderer>();
        GameObject& child = GameObject::Create("Child", &root);
        auto& mesh = child.AddComponent<engine::MeshRenderer>();
        GameObject& text = GameObject::Create("Text", &child);
        auto& label = text.AddComponent<engine::Label>();
        GameObject::Create("Empty", &root).SetActive(false);
        // The root is switched off while the exposer is added, so that Recursive is set before the
        // component first becomes active.
        root.SetActive(false);
        auto& exposer = root.AddComponent<RecursiveSortingLayerExposer>();
        exposer.Recursive = recursive;
        root.SetActive(true);
        exposer.sortingLayerName("Cards");
        exposer.sortingOrder(7);
        // The recursive list holds Root, Child, Text and Empty, depth first and with the inactive
        // object included. Without recursion it holds the root alone.
        EXPECT_EQ(exposer.listed().size(), recursive ? 4u : 1u);
        EXPECT_EQ(rootRenderer.sortingLayerName(), "Cards");
        EXPECT_EQ(rootRenderer.sortingOrder(), 7);
        EXPECT_EQ(mesh.sortingLayerName(), recursive ? "Cards" : "Default");
        // The order goes to the root's renderer and not to its descendants, even in recursive
        // mode, while the layer name reaches them all.
        EXPECT_EQ(mesh.sortingOrder(), 0);
        EXPECT_EQ(label.sortingLayerID(), recursive ? engine::SortingLayer::NameToID("Cards") : 0);
        if (recursive) {
            using T = RecursiveSortingLayerExposer::SortingLayerObjectType;
            EXPECT_EQ(exposer.listed()[1].type, T::mesh);
            EXPECT_EQ(exposer.listed()[2].type, T::text);
            // An object without a renderer stays in the list as unsupported, so setting a layer
            // has to cope with such entries.
            EXPECT_EQ(exposer.listed()[3].type, T::unsupported);
        }
        engine::DestroyImmediate(&root);
    }
}

TEST_F(WidgetsTest, RecursiveSortingLayerExposer_WarnsOfAVanishedObject) {
    GameObject& root = GameObject::Create("Root");
    GameObject& child = GameObject::Create("Child", &root);
    auto& exposer = root.AddComponent<RecursiveSortingLayerExposer>();
    // The list was already filled when the exposer was added to the active root, so it still has
    // an entry for the child. Destroying the child at once leaves that entry stale when the layer
    // is set on the next line.
    engine::DestroyImmediate(&child);
    exposer.sortingLayerName("Default");
    EXPECT_TRUE(log.Contains("transform disappeared"));
    // With the list kept up to date the vanished child is forgotten.
    log.Clear();
    // With this flag set the list is brought up to date before the layer is applied. The log was
    // cleared first, or the earlier warning would still be found.
    exposer.AutoUpdateTransformList = true;
    exposer.sortingLayerName("Default");
    EXPECT_FALSE(log.Contains("transform disappeared"));
}

TEST_F(WidgetsTest, DropDownMenuScroller_SizesItsListForTheVisibleItems) {
    // Three items fit, so content and visible length are equal. Seven exceed the limit of five:
    // content is 2.8 + 0.35 + 0.2 = 3.35 and visible is 2 + 0.25 + 0.2 = 2.45. The bar is the
    // visible length less both margins, such as 2.45 - 0.2 = 2.25.
    const struct {
        int items;
        float content;
        float visible;
        float bar;
    } cases[] = {
        // h 40 px, spacing 0.05, margin 0.1: content = 0.4n + 0.05n + 0.2; visible for v = min(n, 5).
        {3, 1.55f, 1.55f, 1.35f},
        {7, 3.35f, 2.45f, 2.25f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.items);
        GameObject& root = GameObject::Create("DropDown");
        auto& menu = root.AddComponent<engine::DropDownMenu>();
        auto& button = GameObject::Create("Button", &root).AddComponent<engine::Button>();
        menu.SetButton(button);
        GameObject& items = GameObject::Create("Items", &root);
        menu.SetItemContainer(items);
        for (int i = 0; i < c.items; ++i) GameObject::Create("Item" + std::to_string(i), &items);
        auto& scroller = root.AddComponent<DropDownMenuScroller>();
        scroller.DropDown = &menu;
        auto sliced = [&root](const char* name) {
            auto& sprite = GameObject::Create(name, &root).AddComponent<engine::SlicedSprite>();
            // The template item's 40 pixels supply the item height of 0.4 units. The items
            // themselves are bare objects with no size of their own.
            sprite.SetDimensions({200, 40});
            return &sprite;
        };
        scroller.Background = sliced("Background");
        scroller.ScrollBar = sliced("ScrollBar");
        scroller.TemplateItem = sliced("TemplateItem");
        GameObject& sizerObject = GameObject::Create("Sizer", &root);
        auto& sizer = sizerObject.AddComponent<engine::LayoutContainer>();
        sizer.spacing = 0.05f;
        sizer.marginY = 0.1f;
        scroller.ContainerSizer = &sizer;
        GameObject& scrollObject = GameObject::Create("Scroll", &root);
        scroller.Scroller = &scrollObject.AddComponent<engine::ScrollArea>();
        auto& box = scrollObject.AddComponent<engine::BoxCollider>();
        scroller.ArrowExpanded = GameObject::Create("Up", &root).handle();
        scroller.ArrowCollapsed = GameObject::Create("Down", &root).handle();
        scroller.BottomMask = GameObject::Create("BottomMask", &root).handle();
        // The first frame applies the collapsed look. The layout stays pending, as the list is not
        // measured before it is opened.
        Step();
        EXPECT_FALSE(scroller.Background->gameObject().activeSelf());
        EXPECT_TRUE(scroller.ArrowCollapsed->activeSelf());
        EXPECT_TRUE(scroller.dirty()) << "nothing laid out while collapsed";

        ASSERT_TRUE(button.Click());
        EXPECT_TRUE(menu.expanded());
        EXPECT_TRUE(items.activeSelf());
        EXPECT_TRUE(scroller.Background->gameObject().activeSelf());
        EXPECT_TRUE(scroller.ArrowExpanded->activeSelf());
        EXPECT_FALSE(scroller.ArrowCollapsed->activeSelf());
        // The click switches the objects on at once, but the sizes are worked out in the next
        // frame, so they can be checked only after this Step.
        Step();
        EXPECT_FALSE(scroller.dirty());
        EXPECT_EQ(sizer.itemCount(), static_cast<std::size_t>(c.items));
        EXPECT_NEAR(scroller.Scroller->contentLength(), c.content, 1e-4);
        EXPECT_NEAR(scroller.Scroller->visibleLength(), c.visible, 1e-4);
        EXPECT_NEAR(scroller.Background->dimensions().y, c.visible * 100, 1e-2);
        EXPECT_NEAR(box.size().y, c.visible, 1e-4);
        // The list hangs down from y 0, so its box is centred half its length below: 2.45 long
        // gives -1.225. The bottom mask sits at the lower edge, -2.45.
        EXPECT_NEAR(box.center().y, -c.visible / 2, 1e-4);
        EXPECT_NEAR(scroller.ScrollBar->dimensions().y, c.bar * 100, 1e-2);
        // Centring the bar's spare length puts its top one margin down: (2.45 - 2.25) * -0.5 =
        // -0.1.
        EXPECT_NEAR(scroller.ScrollBar->transform().localPosition().y, (c.visible - c.bar) * -0.5f, 1e-4);
        EXPECT_NEAR(scroller.BottomMask->transform().localPosition().y, -c.visible, 1e-4);

        ASSERT_TRUE(button.Click());
        EXPECT_FALSE(scroller.Background->gameObject().activeSelf());
        EXPECT_FALSE(items.activeSelf());
        engine::DestroyImmediate(&root);
    }
}

TEST_F(WidgetsTest, AutoStretchCollider_FitsTheScreenAsTheCameraSeesIt) {
    engine::Camera& camera = MainCamera();
    // The camera sees 8 by 6 units. A flag that is off leaves that side of the box at its old 1, 2
    // or 3, and the z flag sets the depth to 0. The centre returns to the origin in all three
    // cases.
    const struct {
        bool width, height, z;
        engine::Vector3 size;
    } cases[] = {
        {true, true, true, {8, 6, 0}}, {true, false, false, {8, 2, 3}}, {false, true, false, {1, 6, 3}}};
    for (const auto& c : cases) {
        GameObject& object = GameObject::Create("Blocker");
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.SetSize({1, 2, 3});
        box.SetCenter({5, 5, 5});
        auto& stretch = object.AddComponent<AutoStretchCollider>();
        stretch.stretchWidth = c.width;
        stretch.stretchHeight = c.height;
        stretch.resetZSize = c.z;
        stretch.screenCamera = &camera;
        Step();
        EXPECT_EQ(box.center(), (engine::Vector3{0, 0, 0}));
        EXPECT_EQ(box.size(), c.size);
    }
}

TEST_F(WidgetsTest, RotatingRays_SpinWhileShownAndStopWhenHidden) {
    GameObject& object = GameObject::Create("Rays");
    auto& rays = object.AddComponent<RotatingRays>();
    // Adding the component hides the object, so the rays stay out of sight until Show.
    EXPECT_FALSE(object.activeSelf());
    rays.Show();
    // Half a turn in 7.5 s means 24 degrees a second and 15 s a turn. After 15.5 s the second turn
    // is 0.5 s old, which gives 12 degrees. The tolerance of 1 degree allows for frame steps.
    AdvanceSeconds(7.5);
    EXPECT_NEAR(object.transform().localEulerAngles().z, 180, 1);
    AdvanceSeconds(8);
    EXPECT_NEAR(object.transform().localEulerAngles().z, 12, 1) << "a second turn from 0";
    rays.Hide();
    EXPECT_FALSE(object.activeSelf());
    EXPECT_FALSE(engine::Tween::IsTweening(object));
}

TEST_F(WidgetsTest, TouchHandler_TracksTheTouchableAndTellsTaps) {
    engine::Camera& camera = MainCamera();
    GameObject& card = GameObject::Create("Card");
    card.SetTag("Touchable");
    card.AddComponent<engine::BoxCollider>().SetSize({2, 2, 1});
    GameObject& panel = GameObject::Create("Panel");
    panel.SetTag("Touchable");
    panel.transform().SetPosition({3, 0, 0});
    // The button sits on an untagged child and the panel has no collider. A hit on Icon must
    // therefore climb to the tagged parent, which is why the UI case expects the panel to be
    // selected.
    auto& widget = GameObject::Create("Icon", &panel).AddComponent<engine::Button>();
    widget.SetSize({1, 1});
    auto& handler = GameObject::Create("Touch").AddComponent<TouchHandler>();
    // The frames count how long the press lasts: 3 is short enough for a tap and 12 is not. A move
    // of 0.2 units, or 20 pixels, also rules out a tap, though the card stays selected. At y 2.5
    // the finger is above the card, which ends at y 1.
    const struct {
        const char* name;
        bool eventSystem;
        engine::Vector2 from;
        engine::Vector2 to;
        int frames;
        GameObject* selected;
        TouchHandler::TouchGesture gesture;
    } cases[] = {
        {"quick tap", false, {0, 0}, {0, 0}, 3, &card, TouchHandler::TouchGesture::tap},
        {"held too long", false, {0, 0}, {0, 0}, 12, &card, TouchHandler::TouchGesture::none},
        {"moved too far", false, {0, 0}, {0.2f, 0}, 3, &card, TouchHandler::TouchGesture::none},
        {"nothing touchable", false, {0, 2.5f}, {0, 2.5f}, 3, nullptr, TouchHandler::TouchGesture::none},
        {"through the UI", true, {3, 0}, {3, 0}, 3, &panel, TouchHandler::TouchGesture::tap},
    };
    engine::InputState& input = engine::Input::State();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        handler.useEventSystem = c.eventSystem;
        input.MouseDown(Screen(camera, c.from.x, c.from.y));
        Step();
        EXPECT_EQ(handler.selected(), c.selected);
        input.MoveMouse(Screen(camera, c.to.x, c.to.y));
        Step();
        if (c.selected && c.to.x != c.from.x) {
            // The delta is in world units, not pixels: the 20 pixel move reads as 0.2.
            EXPECT_NEAR(handler.touchDelta().x, c.to.x - c.from.x, 1e-4);
        }
        // Two frames of the press have already run, one for the button going down and one for the
        // move, so the count in the table must be at least 2.
        StepFrames(c.frames - 2);
        input.MouseUp(Screen(camera, c.to.x, c.to.y));
        Step();
        // The gesture can still be read after the release frame, while the selection has already
        // been dropped.
        EXPECT_EQ(handler.touchGesture(), c.gesture);
        EXPECT_EQ(handler.selected(), nullptr);
    }
}

TEST_F(WidgetsTest, LayoutDisplayList_LaysOutOneViewPerItemAndSizesItsScroller) {
    // The list fills a view through its SetData, so the row type has to offer that method for the
    // item type used.
    struct Row : engine::Label {
        void SetData(const std::string& item) { SetText(item); }
    };
    GameObject& root = GameObject::Create("List");
    GameObject& containerObject = GameObject::Create("Grid", &root);
    auto& container = containerObject.AddComponent<engine::LayoutContainer>();
    container.spacing = 0.1f;
    auto& scroll = GameObject::Create("Scroll", &root).AddComponent<engine::ScrollArea>();
    auto& list = root.AddComponent<LayoutDisplayList<Row, std::string>>();
    // Reset finds the container and the scroll area among the list's children, so neither has to
    // be assigned by hand.
    list.Reset();
    EXPECT_EQ(list.Container.get(), &container);
    EXPECT_EQ(list.Scroller.get(), &scroll);
    list.factory = [](GameObject& parent) {
        GameObject& row = GameObject::Create("Row", &parent);
        row.AddComponent<Row>().SetSize({4, 1});
        return &row;
    };
    list.Populate({"a", "b", "c"});
    ASSERT_EQ(list.elements().size(), 3u);
    EXPECT_EQ(container.itemCount(), 3u);
    EXPECT_EQ(list.elements()[1]->GetComponent<Row>()->text(), "b");
    // Three rows of 1 and two gaps of 0.1 make 3.2. The second row's centre lies below one full
    // row, one gap and half of itself: 1 + 0.1 + 0.5 = 1.6 down.
    EXPECT_FLOAT_EQ(scroll.contentLength(), 3.2f);
    EXPECT_FLOAT_EQ(list.elements()[1]->transform().localPosition().y, -1.6f);
    // A second Populate replaces the earlier rows instead of adding to them. One row has no gap,
    // so the length is exactly 1.
    list.Populate({"z"});
    EXPECT_EQ(container.itemCount(), 1u);
    EXPECT_FLOAT_EQ(scroll.contentLength(), 1.0f);
    EXPECT_EQ(list.elements()[0]->GetComponent<Row>()->text(), "z");
}

TEST_F(WidgetsTest, TransformUtilities_PathsScalesAndTypes) {
    GameObject& a = GameObject::Create("A");
    GameObject& b = GameObject::Create("B", &a);
    GameObject& c = GameObject::Create("C", &b);
    EXPECT_EQ(TransformExtensions::GetPath(a.transform()), "/A");
    EXPECT_EQ(TransformExtensions::GetPath(b.transform()), "/A/B");
    std::string builder = "old";
    // The overload with a string replaces what the string held, so the old text does not end up in
    // front of the path.
    TransformExtensions::GetPath(c.transform(), builder);
    EXPECT_EQ(builder, "/A/B/C");
    a.transform().SetLocalScale({2, 3, 1});
    c.transform().SetLocalScale({0.5f, 2, 4});
    // The world scale is the product up the chain, axis by axis: 2 * 0.5, 3 * 2 and 1 * 4, with B
    // adding a factor of 1.
    EXPECT_EQ(TransformUtils::GetWorldScale(c.transform()), (engine::Vector3{1, 6, 4}));
    c.transform().SetLocalPosition({1, 1, 1});
    TransformExtensions::Identity(c.transform());
    EXPECT_EQ(c.transform().localPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(c.transform().localScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_EQ(InternalsHelper::GetRuntimeType("Label"), "Label");
    // An unknown type name gives an empty optional, so callers have to check the result before
    // using it.
    EXPECT_EQ(InternalsHelper::GetRuntimeType("NoSuchType"), std::nullopt);

    auto& animator = a.AddComponent<engine::Animator>();
    auto& glimwick = a.AddComponent<Glimwick>();
    glimwick.animator = &animator;
    glimwick.TriggerAnimation();
    EXPECT_TRUE(animator.IsTriggerSet("glimwick"));
}

}  // namespace
