// The tutorial's speech, highlight and drag hint views on a bare engine: portraits, the bubble's
// least size, the entry and exit timings, the highlight's layers, touch area and drop test, and the
// drag hint's path and loop.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "core/ScreenUtil.h"
#include "engine/CameraAnchor.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Templates.h"
#include "engine/Layers.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "records/ServiceStarterPackData.h"
#include "records/Tutorial.h"
#include "records/TutorialStepData.h"
#include "state/PlayerNeighbours.h"
#include "support/EngineTest.h"
#include "tutorial/DragHintView.h"
#include "tutorial/IPIntroView.h"
#include "tutorial/LeaderSelectView.h"
#include "tutorial/TutorialHighlightView.h"
#include "tutorial/TutorialMessageView.h"
#include "tutorial/TutorialViewTemplates.h"

namespace {

using Quobbly::Data::TutorialMessage;
using Quobbly::Data::TutorialMessageData;

// Records the tutorial events the views raise.
class RecordedEvents : public ITutorialEvents {
  public:
    // Stores a std::string copy of each name, since a string_view may not outlive the call. Names
    // are kept in the order raised, with repeats, so a test can check both order and count.
    bool EventTriggered(std::string_view eventName) override {
        events.emplace_back(eventName);
        return true;
    }
    std::vector<std::string> events;
};

// The default bundle 21 differs from the placeholder's 0, so a portrait test can tell which of the
// two a sprite was given. Delay, offsets and transitions keep the record's defaults; a test that
// needs others fills in its own TutorialMessageData.
TutorialMessage MakeMessage(const std::string& character, const std::string& position, int bundle = 21) {
    TutorialMessageData data;
    data.Text = "Hello.";
    data.Character = character;
    data.Position = position;
    data.BundleID = bundle;
    return TutorialMessage(data, 1, 1);
}

// Fixture for the views that need an engine. It installs its recorder as the current
// ITutorialEvents for the length of one test, so events raised by a placed view end up in events_.
class TutorialViewsTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Place instantiates views by template name, so the templates have to be registered before
        // a test body runs.
        TutorialViewTemplates::Register();
        ITutorialEvents::SetCurrent(&events_, owner_.Watch());
    }
    void TearDown() override {
        // The current events object is global, while events_ dies with the fixture. Resetting it
        // here keeps a later test from reaching a recorder that no longer exists.
        ITutorialEvents::SetCurrent(nullptr, {});
        EngineTest::TearDown();
    }
    // Builds a view from its template under the shared container. The template must be registered
    // and carry a T on its root object, because both pointers are used unchecked. The reference
    // belongs to the new object and dangles once that object is destroyed.
    template <class T>
    T& Place(const char* templateName) {
        engine::GameObject* object = engine::Templates::Instantiate(templateName, &container());
        return *object->GetComponent<T>();
    }
    // Created on first use and shared by all views of a test. It is held by a handle, which turns
    // false when its object is gone, so a destroyed container would be made anew on the next call.
    engine::GameObject& container() {
        if (!container_) container_ = engine::GameObject::Create("TutorialContainer").handle();
        return *container_;
    }
    // An object of the screen with a touch box of the size at the place.
    engine::GameObject& Object(const char* name, engine::Vector3 at, engine::Vector3 size) {
        // Created without a parent, so the local position given here is also its world position.
        // The drop test relies on this when it sets the world position and later reads the local
        // one.
        engine::GameObject& object = engine::GameObject::Create(name);
        object.transform().SetLocalPosition(at);
        object.AddComponent<engine::BoxCollider>().SetSize(size);
        return object;
    }
    // Declared before owner_, so it is destroyed after it: the lifetime passed to SetCurrent ends
    // while the recorder still exists.
    RecordedEvents events_;
    engine::Lifetime owner_;
    engine::Handle<engine::GameObject> container_;
};

// The candidates are tried in order, best first. The character's name is lower-cased and gets
// "_dialog"; only the right side puts a flipped drawing ahead of it. An empty character is not a
// special case and simply yields "_dialog", with the placeholder still last.
TEST(TutorialMessageView, PortraitCandidates_BySide) {
    struct Case {
        const char* character;
        const char* position;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"Abc", "right", {"abc_dialog_flipped", "abc_dialog", "placeholder_dialog"}},
        {"Abc", "left", {"abc_dialog", "placeholder_dialog"}},
        {"Abc", "bottom", {"abc_dialog", "placeholder_dialog"}},
        {"", "left", {"_dialog", "placeholder_dialog"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.character) + " " + c.position);
        std::vector<std::string> names;
        // A sprite without a name becomes an empty string, so it shows up as a plain mismatch in
        // the comparison below.
        for (const SpriteData& sprite :
             TutorialMessageView::PortraitCandidates(MakeMessage(c.character, c.position)))
            names.push_back(sprite.Name.value_or(""));
        EXPECT_EQ(names, c.names);
    }
    // The portraits come from the message's bundle; the placeholder from the application.
    const auto right = TutorialMessageView::PortraitCandidates(MakeMessage("Abc", "right", 21));
    EXPECT_EQ(right[0].BundleId, 21);
    EXPECT_EQ(right[1].BundleId, 21);
    EXPECT_EQ(right[2].BundleId, 0);
}

// Mirroring depends on which candidate was loaded, not just on the side. The flipped drawing
// already faces left and stays as it is, while the plain portrait and the placeholder must be
// turned on the right. On the left nothing is mirrored.
TEST(TutorialMessageView, MirrorSpeaker_ARightHandSpeakerAlwaysFacesLeft) {
    struct Case {
        const char* position;
        const char* loaded;
        bool mirrored;
    };
    const Case cases[] = {
        {"right", "abc_dialog_flipped", false}, {"right", "abc_dialog", true},
        {"right", "placeholder_dialog", true},  {"left", "abc_dialog", false},
        {"left", "placeholder_dialog", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.position) + " " + c.loaded);
        EXPECT_EQ(TutorialMessageView::MirrorSpeaker(MakeMessage("Abc", c.position), c.loaded), c.mirrored);
    }
}

TEST_F(TutorialViewsTest, Message_AOneLineTextGetsTheLeastTextBoxAndBubble) {
    auto& view = Place<TutorialMessageView>(TutorialMessageView::kTemplate);
    view.ShowMessage(MakeMessage("Abc", "left"), {});
    Step();
    EXPECT_TRUE(view.IsVisible);
    // One line of text needs less than the minimum, so the height is raised to exactly
    // kMinTextHeight; the bubble has its own lower limit.
    EXPECT_FLOAT_EQ(view.Text->rect().height, TutorialMessageView::kMinTextHeight);
    EXPECT_FLOAT_EQ(view.BubblePixels.y, TutorialMessageView::kMinBubblePixels);
    EXPECT_GE(view.Bubble->transform().localPosition().y, 0.0f);
    // No abc_dialog can be loaded here, so the choice falls through to the last candidate.
    EXPECT_EQ(view.Speaker->spriteName(), "placeholder_dialog");
}

TEST_F(TutorialViewsTest, Message_DelayedEntryWaitsOffscreenThenSlidesHome) {
    auto& view = Place<TutorialMessageView>(TutorialMessageView::kTemplate);
    TutorialMessageData data;
    data.Text = "Hi";
    data.Position = "left";
    data.TransitionIn = "enterFromOffscreen";
    // The delay is in seconds and runs before the slide. At about 1.95 s the island must still be
    // at its starting place; 0.5 s later, at about 2.45 s, the slide must be over and the callback
    // made.
    data.Delay = 2;
    bool entered = false;
    view.ShowMessage(TutorialMessage(data, 1, 1), [&entered] { entered = true; });
    Step();
    // A left-hand speaker waits at the negative offscreen x, so that it enters from its own side.
    EXPECT_FLOAT_EQ(view.Island->transform().localPosition().x, -TutorialMessageView::OFFSCREEN_POS_X);
    AdvanceSeconds(1.95);
    EXPECT_FLOAT_EQ(view.Island->transform().localPosition().x, -TutorialMessageView::OFFSCREEN_POS_X);
    EXPECT_FALSE(entered);
    AdvanceSeconds(0.5);
    EXPECT_TRUE(entered);
    // Home is half the speaker's width plus the message's offset, which puts the speaker's left
    // edge at the offset. The width is read only now because it depends on the portrait that was
    // loaded.
    const float home = view.Speaker->rect().width / 2 + data.OffsetX;
    EXPECT_NEAR(view.Island->transform().localPosition().x, home, 1e-4);
}

// Without a TransitionOut the hide changes state only: the message is cleared and the callback
// made, but the island keeps its place. Code that asks whether a message is showing must therefore
// use IsVisible and not the island's position.
TEST_F(TutorialViewsTest, Message_HideWithoutExitLeavesTheIslandButReportsNotVisible) {
    auto& view = Place<TutorialMessageView>(TutorialMessageView::kTemplate);
    view.ShowMessage(MakeMessage("Abc", "left"), {});
    AdvanceSeconds(0.5);
    const engine::Vector3 placed = view.Island->transform().localPosition();
    int hidden = 0;
    view.StartCoroutine(view.HideMessage([&hidden] { ++hidden; }));
    Step();
    EXPECT_FALSE(view.IsVisible);
    EXPECT_FALSE(view.Message.has_value());
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(view.Island->transform().localPosition(), placed);
}

// A hide that starts while another is still sliding out ends without calling back. A caller must
// not wait on the callback of a second hide, as only the first one reports.
TEST_F(TutorialViewsTest, Message_ASecondHideNeitherWaitsNorCallsBack) {
    auto& view = Place<TutorialMessageView>(TutorialMessageView::kTemplate);
    TutorialMessageData data;
    data.Text = "Bye";
    data.TransitionOut = "moveOffscreen";
    view.ShowMessage(TutorialMessage(data, 1, 1), {});
    AdvanceSeconds(0.5);
    int first = 0, second = 0;
    view.StartCoroutine(view.HideMessage([&first] { ++first; }));
    view.StartCoroutine(view.HideMessage([&second] { ++second; }));
    Step();
    // One frame in, the exit is still running. The first callback is checked only after 0.6 s,
    // enough for the whole slide.
    EXPECT_TRUE(view.isTransitioningOut);
    AdvanceSeconds(0.6);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(view.IsVisible);
    EXPECT_NEAR(view.Island->transform().localPosition().x, -TutorialMessageView::OFFSCREEN_POS_X, 1e-4);
}

TEST_F(TutorialViewsTest, Message_TheSideOffsetIsAppliedOnce) {
    auto& view = Place<TutorialMessageView>(TutorialMessageView::kTemplate);
    view.AdjustCameraAnchors(0.5f);
    view.AdjustCameraAnchors(0.5f);
    EXPECT_FLOAT_EQ(view.LowerLeftCameraAnchor->AnchorOffsetPixels.x, 0.5f);
    EXPECT_FLOAT_EQ(view.LowerRightCameraAnchor->AnchorOffsetPixels.x, -0.5f);
    EXPECT_TRUE(view.cameraAnchorOffsetAdjusted);
}

// Only orders 1 to 6 have a numbered layer. Order 0 and the out-of-range 7 both fall back to the
// plain "Tutorial".
TEST(TutorialHighlightView, SortingLayerFor_Orders0To7) {
    const char* expected[] = {"Tutorial",  "Tutorial1", "Tutorial2", "Tutorial3",
                              "Tutorial4", "Tutorial5", "Tutorial6", "Tutorial"};
    for (int order = 0; order <= 7; ++order) {
        SCOPED_TRACE(order);
        EXPECT_EQ(TutorialHighlightView::SortingLayerFor(order), expected[order]);
    }
}

// A shown highlight moves the object to the layer the overlay's camera draws and its widgets above
// the mask; a hidden one leaves it; the view's end puts everything back, once however often it
// was initialised.
TEST_F(TutorialViewsTest, Highlight_LiftsTheObjectOverTheMaskAndPutsItBack) {
    // The constant is a layer number and the engine looks layers up by name, so the two must agree
    // or the lifted object would land on a layer the overlay's camera does not draw.
    EXPECT_EQ(engine::LayerMask::NameToLayer("Tutorial"), TutorialHighlightView::kTutorialLayer);
    for (const bool show : {true, false}) {
        SCOPED_TRACE(show);
        engine::GameObject& island = Object("Island", {1, 1, 0}, {2, 2, 1});
        auto& body = island.AddComponent<engine::SpriteView>("");
        body.SetDepth(3);
        auto& label = engine::GameObject::Create("Name", &island).AddComponent<engine::SpriteView>("");
        label.SetDepth(7);
        island.SetLayerRecursively(4);
        auto& view = Place<TutorialHighlightView>(TutorialHighlightView::kTemplate);
        // The first Init takes the object and its container, the second only changes the settings
        // of the same view. The lift must not be added again: the body ends at 3 + kLiftDepth, not
        // 3 + 2 * kLiftDepth, and the original values must survive to be restored.
        view.Init(island, container(), std::string("tapped"), std::nullopt, std::nullopt, 1, show);
        view.Init(std::string("tapped"), std::nullopt, std::nullopt, 2, show);
        const int lift = show ? TutorialHighlightView::kLiftDepth : 0;
        EXPECT_EQ(island.layer(), show ? TutorialHighlightView::kTutorialLayer : 4);
        EXPECT_EQ(label.gameObject().layer(), island.layer());
        EXPECT_EQ(body.depth(), 3 + lift);
        EXPECT_EQ(label.depth(), 7 + lift);
        // The label starts at depth 7, so this holds only while kLiftDepth stays below 93.
        EXPECT_LT(label.depth(), 100) << "under the tutorial's own views";
        // Destroys at once and not at the end of the frame, so the restored values can be read on
        // the next lines. The view reference is dead from here on.
        engine::DestroyImmediate(&view.gameObject());
        EXPECT_EQ(island.layer(), 4);
        EXPECT_EQ(label.gameObject().layer(), 4);
        EXPECT_EQ(body.depth(), 3);
        EXPECT_EQ(label.depth(), 7);
        engine::DestroyImmediate(&island);
    }
}

// With no collider to copy, the touch area has zero size and the view stays at the origin,
// although the object is at (3, 2). The target's name is still recorded.
TEST_F(TutorialViewsTest, Highlight_AnObjectWithoutAColliderGetsAnEmptyTouchArea) {
    engine::GameObject& bare = engine::GameObject::Create("Bare");
    bare.transform().SetLocalPosition({3, 2, 0});
    auto& view = Place<TutorialHighlightView>(TutorialHighlightView::kTemplate);
    view.Init(bare, container(), std::string("tapped"), std::nullopt, std::nullopt, 2, true);
    EXPECT_EQ(view.transform().localPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(view.TouchArea->size(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(view.TargetName, "Bare");
}

TEST_F(TutorialViewsTest, Highlight_ADropInsideTheShrunkenAreaCountsAndTheOuterBandMovesBack) {
    struct Case {
        float dropX;
        bool dropped;
    };
    // The destination is 2 wide at x 5: shrunk to 1.98, its edge is at 5.99.
    for (const Case c : {Case{5.985f, true}, Case{5.995f, false}}) {
        SCOPED_TRACE(c.dropX);
        // The recorder is shared by both rounds, so events of the first would be counted in the
        // second.
        events_.events.clear();
        engine::GameObject& destinationObject = Object("Dest", {5, 0, 0}, {2, 2, 1});
        engine::GameObject& cardObject = Object("Card", {0, 0, 0}, {1, 1, 1});
        auto& destination = Place<TutorialHighlightView>(TutorialHighlightView::kTemplate);
        // Initialised before the card, because the card's Init looks up the view whose target is
        // "Dest" and shrinks its touch area from 2 to 1.98.
        destination.Init(destinationObject, container(), std::nullopt, std::nullopt, std::nullopt, 1, true);
        auto& card = Place<TutorialHighlightView>(TutorialHighlightView::kTemplate);
        card.Init(cardObject, container(), std::nullopt, std::string("dropped"), std::string("Dest"), 2,
                  true);
        EXPECT_NEAR(destination.TouchArea->size().x, 1.98f, 1e-5);
        card.OnDown({0, 0});
        EXPECT_TRUE(card.isDragging);
        // Puts the card where a drag would have left it. 5.985 lies inside the shrunken edge of
        // 5.99; 5.995 lies outside it, though still within the object's own box, which ends at 6.
        cardObject.transform().SetPosition({c.dropX, 0.5f, 0});
        card.isDragging = false;
        card.OnDragEnd();
        EXPECT_EQ(!events_.events.empty(), c.dropped);
        EXPECT_EQ(card.isAutoMovingTarget, !c.dropped);
        // A tap while the card slides back raises nothing.
        card._onTapEvent = "tapped";
        card.OnClick();
        // After a good drop there are two events, "dropped" and then "tapped". After a miss there
        // are none, because the tap is ignored while isAutoMovingTarget is set.
        EXPECT_EQ(events_.events.size(), c.dropped ? 2u : 0u);
        AdvanceSeconds(0.3);
        EXPECT_FALSE(card.isAutoMovingTarget);
        if (!c.dropped) {
            EXPECT_EQ(cardObject.transform().localPosition(), (engine::Vector3{0, 0, 0}));
        }
        EXPECT_EQ(cardObject.transform().localScale(), (engine::Vector3{1, 1, 1}));
        // Each re-initialisation shrinks the destination again.
        card.Init(std::nullopt, std::string("dropped"), std::string("Dest"), 2, true);
        // The factor of 0.99 is applied to the current size, not the original: 2 becomes 1.98,
        // then 1.9602. Repeated Init calls with a drop target therefore keep narrowing the area.
        EXPECT_NEAR(destination.TouchArea->size().x, 1.98f * 0.99f, 1e-5);
        // Everything goes before the next round, so that its lookup of "Dest" cannot find this
        // round's view.
        for (engine::GameObject* object :
             {&destinationObject, &cardObject, &destination.gameObject(), &card.gameObject()})
            engine::DestroyImmediate(object);
    }
}

TEST_F(TutorialViewsTest, Highlight_ArrowByPosition) {
    engine::GameObject& target = Object("Button", {0, 0, 0}, {2, 1, 1});
    auto& view = Place<TutorialHighlightView>(TutorialHighlightView::kTemplate);
    view.Init(target, container(), std::nullopt, std::nullopt, std::nullopt, 0, true);
    struct Case {
        const char* position;
        float rotation;
        engine::Vector3 at;
    };
    // The arrow sits at the middle of the named edge of the 2 by 1 button, plus the offsets 0.1
    // and 0.2. For "top" that is y 0.5 + 0.2 = 0.7, for "left" x -1 + 0.1 = -0.9. "middle" adds
    // the offsets to the centre and turns the arrow as for "right". The small negative z is the
    // same for every position.
    const Case cases[] = {
        {"top", 0, {0.1f, 0.7f, -0.01f}},      {"bottom", 180, {0.1f, -0.3f, -0.01f}},
        {"left", 90, {-0.9f, 0.2f, -0.01f}},   {"right", -90, {1.1f, 0.2f, -0.01f}},
        {"middle", -90, {0.1f, 0.2f, -0.01f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        view.ShowArrow(c.position, 0.1f, 0.2f);
        EXPECT_TRUE(view.Arrow->activeSelf());
        // The angle is read back as it was set: -90 is not wrapped to 270.
        EXPECT_FLOAT_EQ(view.Arrow->transform().localEulerAngles().z, c.rotation);
        const engine::Vector3 at = view.Arrow->transform().localPosition();
        EXPECT_NEAR(at.x, c.at.x, 1e-5);
        EXPECT_NEAR(at.y, c.at.y, 1e-5);
        EXPECT_NEAR(at.z, c.at.z, 1e-5);
    }
    view.HideArrow();
    EXPECT_FALSE(view.Arrow->activeSelf());
}

TEST_F(TutorialViewsTest, Highlight_DestroyingTheViewRestoresTheSortingLayer) {
    engine::GameObject& target = Object("Card", {0, 0, 0}, {1, 1, 1});
    target.AddComponent<engine::Label>("Play");
    auto& view = Place<TutorialHighlightView>(TutorialHighlightView::kTemplate);
    // Order 3 selects "Tutorial3", as in SortingLayerFor. Destroying the view must return the
    // target to the layer it had before Init.
    view.Init(target, container(), std::nullopt, std::nullopt, std::nullopt, 3, true);
    EXPECT_EQ(Quobbly::Utils::ScreenUtil::GetSortingLayer(&target), "Tutorial3");
    engine::DestroyImmediate(&view.gameObject());
    EXPECT_EQ(Quobbly::Utils::ScreenUtil::GetSortingLayer(&target), "Default");
}

// The whole text has to be a number: "10x" gives 0, not 10. As empty text and a lone minus also
// give 0, a result of 0 means that no leader was named.
TEST(LeaderSelectView, LeaderCardID_ReadsOnlyADecimalNumber) {
    struct Case {
        const char* text;
        int id;
    };
    for (const Case c : {Case{"1005", 1005}, Case{"", 0}, Case{"abc", 0}, Case{"10x", 0}, Case{"-", 0}}) {
        SCOPED_TRACE(c.text);
        ServiceStarterPackData pack;
        pack.CommanderId = c.text;
        EXPECT_EQ(LeaderSelectView::LeaderCardID(pack), c.id);
    }
}

TEST_F(TutorialViewsTest, IPIntro_TheLogoIsCentredWithoutTheIsland) {
    struct Case {
        bool island;
        bool centred;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.island);
        auto& view = Place<IPIntroView>(IPIntroView::kTemplate);
        // Read before SetIP, which may move the logo, so that the case with the island can check
        // that the template's place was kept.
        const engine::Vector3 templated = view.Logo->transform().localPosition();
        view.SetIP("gearworks", c.island);
        // Sprite names are built from the given name: "title_" + name + "_lg" for the logo and
        // "family_" + name for the island.
        EXPECT_EQ(view.Logo->spriteName(), "title_gearworks_lg");
        EXPECT_EQ(view.Island->gameObject().activeSelf(), c.island);
        if (c.island) {
            EXPECT_EQ(view.Island->spriteName(), "family_gearworks");
        }
        // Without the island the logo is moved under _centerAnchor with a zero local position.
        // With it, parent and position stay as the template has them.
        EXPECT_EQ(view.Logo->gameObject().parent() == view._centerAnchor.get(), c.centred);
        EXPECT_EQ(view.Logo->transform().localPosition(), c.centred ? engine::Vector3{} : templated);
        engine::DestroyImmediate(&view.gameObject());
    }
}

TEST_F(TutorialViewsTest, IPIntro_PopsInStaysAndPopsOutBeforeItsEvent) {
    auto& view = Place<IPIntroView>(IPIntroView::kTemplate);
    view.SetIP("cobbleton", true);
    view.Show(3);
    EXPECT_TRUE(view.gameObject().activeSelf());
    // The pop-in must be over within 0.3 s. The next advance reaches 2.9 s, just before the stay
    // ends, and the last one 3.3 s, past the 3.175 s at which the event is due.
    AdvanceSeconds(0.3);
    EXPECT_FLOAT_EQ(view.transform().localScale().x, 1.0f);
    AdvanceSeconds(2.6);
    EXPECT_TRUE(events_.events.empty());
    // Three seconds, then the 0.175 s pop-out.
    AdvanceSeconds(0.4);
    EXPECT_EQ(events_.events, (std::vector<std::string>{"IPIntroShown"}));
    EXPECT_FALSE(view.gameObject().activeSelf());
}

TEST(DragHintView, PathBetween_BendsAwayFromTheTarget) {
    struct Case {
        engine::Vector3 start, target, control;
    };
    // The bend is a quarter of the distance but at least 0.5, which is why the path of length 1
    // bends by 0.5 and not 0.25. Mostly sideways paths bend up for a lower target and otherwise
    // down; upright ones bend left, so from x 3 over a distance of 8 the control is at 3 - 2 = 1.
    // The bend is measured from the start's coordinate, while the other axis takes the midpoint.
    const Case cases[] = {
        // Mostly sideways and lower: up by the quarter of the distance, sqrt(17) / 4.
        {{0, 0, 0}, {4, -1, 0}, {2, 1.0307764f, 0}}, {{0, 0, 0}, {1, 0, 0}, {0.5f, -0.5f, 0}},
        {{0, 0, 0}, {0, 8, 0}, {-2, 4, 0}},          {{3, 0, 1}, {3, -8, 1}, {1, -4, 1}},
        {{0, 0, 0}, {-8, 0, 0}, {-4, -2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.target.x << "," << c.target.y);
        const engine::QuadraticBezier path = DragHintView::PathBetween(c.start, c.target);
        EXPECT_NEAR(path.control.x, c.control.x, 1e-4);
        EXPECT_NEAR(path.control.y, c.control.y, 1e-4);
        EXPECT_NEAR(path.control.z, c.control.z, 1e-4);
        EXPECT_EQ(path.start, c.start);
        EXPECT_EQ(path.end, c.target);
    }
}

TEST_F(TutorialViewsTest, DragHint_LoopsUntilItsActionArrives) {
    engine::GameObject& from = Object("Card", {0, 0, 0}, {1, 1, 1});
    engine::GameObject& to = Object("Slot", {4, -1, 0}, {1, 1, 1});
    auto& dragView = Place<TutorialHighlightView>(TutorialHighlightView::kTemplate);
    dragView.Init(from, container(), std::nullopt, std::string("dropped"), std::string("Slot"), 1, true);
    auto& slotView = Place<TutorialHighlightView>(TutorialHighlightView::kTemplate);
    slotView.Init(to, container(), std::nullopt, std::nullopt, std::nullopt, 2, true);
    auto& hint = Place<DragHintView>(DragHintView::kTemplate);
    // The hint destroys itself when it closes, so its end can be checked only through a handle;
    // the plain reference would dangle.
    engine::Handle<DragHintView> handle(&hint);
    hint.Show(dragView, slotView, "cardPlaced");
    // The first pass is counted by Show itself, before any frame has run.
    EXPECT_EQ(hint.Passes(), 1);
    // One pass: 1 s along the path, 0.25 s fading, 0.5 s pause.
    AdvanceSeconds(0.5);
    const engine::Vector3 halfway = hint.ArrowContainer->transform().localPosition();
    // The control point is about 1.03 high, so the middle of the curve is at 0.5 * 1.03 - 0.25 * 1
    // = 0.27. A straight path would be at -0.5 there.
    EXPECT_GT(halfway.y, 0.0f) << "the bend goes up, away from the lower target";
    // 1.9 s in all: past the first pass, which ends at 1.75 s, and well before the second ends at
    // 3.5 s.
    AdvanceSeconds(1.4);
    EXPECT_EQ(hint.Passes(), 2);
    Quobbly::Data::TutorialAction other;
    // An action of another name must leave the hint running; only the name given to Show closes
    // it.
    other.Entries["name"] = "somethingElse";
    Messenger::Broadcast<Quobbly::Data::TutorialAction>("TUTORIAL_ACTION", other);
    EXPECT_FALSE(hint.Closed());
    Quobbly::Data::TutorialAction closing;
    closing.Entries["name"] = "cardPlaced";
    Messenger::Broadcast<Quobbly::Data::TutorialAction>("TUTORIAL_ACTION", closing);
    // Gives the engine a frame in which to remove the closed hint before the handle is checked.
    Step();
    EXPECT_FALSE(handle) << "the hint is gone";
}

}  // namespace
