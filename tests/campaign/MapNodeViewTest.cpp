// A mission node: its mastery look, lock and hidden colours, paths, and the timing of its tweens
// and routines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Managers.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Tween.h"
#include "engine/TweenFlow.h"
#include "net/JSONObject.h"
#include "net/JsonConverter.h"
#include "state/PlayerManager.h"
#include "support/EngineTest.h"
#include "ui/MapNodeView.h"

namespace {
using engine::Color;
using engine::SpriteView;

// Channels are compared with a tolerance of 1e-4 instead of for equality, so a colour that a tween
// has blended still matches its constant in spite of float rounding.
bool Same(const Color& a, const Color& b) {
    return std::abs(a.r - b.r) < 1e-4 && std::abs(a.g - b.g) < 1e-4 && std::abs(a.b - b.b) < 1e-4 &&
           std::abs(a.a - b.a) < 1e-4;
}

class MapNodeViewTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        // The converters have to be in place before SetOnyx below sends the player its first
        // reply.
        JsonConverterSetup::RegisterCustomConverters();
        // No test hands the player to a node, so the registry is the way the node gets at the onyx
        // setting.
        Managers::SetPlayer(&player, player.Watch());
        SetOnyx(false);
    }
    // The flag takes the same way as a server reply: with on set, the player receives
    // {"config_data":{"onyx_mastery_enabled":true}}. It can be switched as often as a test likes,
    // also after nodes have been made.
    void SetOnyx(bool on) {
        player.OnAPIResponse(*VyxCore::Data::JSONObject::FromText(
            std::string(R"({"config_data":{"onyx_mastery_enabled":)") + (on ? "true" : "false") + "}}", false));
    }
    static SpriteView& Sprite(engine::GameObject& parent, const char* name) {
        return engine::GameObject::Create(name, &parent).AddComponent<SpriteView>();
    }
    // A node with two in-path and two out-path segments.
    MapNodeView& MakeNode(const char* name = "Node") {
        // The order of steps matters. The children exist under their fixed names before the view
        // is added, because no test assigns Frame, Lock or the other parts and the view has to
        // find them by itself. The path segments are assigned before Awake, which leaves the out
        // path hidden.
        engine::GameObject& root = engine::GameObject::Create(name);
        root.AddComponent<engine::BoxCollider>();
        for (const char* part : {"Frame", "Portrait", "BossProgressionBar", "BossMasteryIcon", "NodeOverlay"})
            Sprite(root, part);
        Sprite(root, "Lock");
        std::vector<engine::Handle<SpriteView>> in{&Sprite(root, "In1"), &Sprite(root, "In2")};
        std::vector<engine::Handle<SpriteView>> out{&Sprite(root, "Out1"), &Sprite(root, "Out2")};
        auto& view = root.AddComponent<MapNodeView>();
        view.InPathSegments = in;
        view.OutPathSegments = out;
        view.Awake();
        return view;
    }
    // True when every segment is on, and also for an empty list. It is not the opposite of
    // Inactive: with one segment on and one off, both return false.
    static bool Active(const std::vector<engine::Handle<SpriteView>>& segments) {
        bool all = true;
        for (const auto& s : segments) all = all && s->gameObject().activeSelf();
        return all;
    }
    static bool Inactive(const std::vector<engine::Handle<SpriteView>>& segments) {
        bool none = true;
        for (const auto& s : segments) none = none && !s->gameObject().activeSelf();
        return none;
    }
    // Lock is a game object, so its colour has to be read from the sprite that MakeNode put on it.
    SpriteView& Padlock(MapNodeView& node) { return *node.Lock->GetComponent<SpriteView>(); }

    // Members are initialised in the order they are declared, so the object has to stand above the
    // player that is added to it.
    engine::GameObject& object = engine::GameObject::Create("Managers");
    PlayerManager& player = object.AddComponent<PlayerManager>();
};

TEST_F(MapNodeViewTest, MasteryShowsStarBarAndFrame) {
    struct Case {
        int mastery;
        bool onyx;
        const char* star;  // empty: bar and star hidden
        const char* bar;
        const char* frame;
    };
    // Each star covers three steps of mastery: 4 is one step into the second star, hence
    // icon_star02 with prog01, and 8 is two steps into the third. Without onyx the scale ends at
    // 9, and 12 looks the same as 9. With onyx a fourth star runs from 9 to 11, and 12 drops bar
    // and star for the onyx frame. A mastery of -1 looks like the full scale in either setting.
    const Case cases[] = {
        {0, false, "icon_star01", "btn_bossNode_prog00", "btn_bossNode_blue"},
        {2, false, "icon_star01", "btn_bossNode_prog02", "btn_bossNode_blue"},
        {4, false, "icon_star02", "btn_bossNode_prog01", "btn_bossNode_blue"},
        {8, true, "icon_star03", "btn_bossNode_prog02", "btn_bossNode_blue"},
        {9, false, "icon_star03", "btn_bossNode_prog_complete", "btn_bossNode_yellow"},
        {12, false, "icon_star03", "btn_bossNode_prog_complete", "btn_bossNode_yellow"},
        {9, true, "icon_star04", "btn_bossNode_prog00", "btn_bossNode_blue"},
        {11, true, "icon_star04", "btn_bossNode_prog02", "btn_bossNode_blue"},
        {12, true, "", "", "btn_bossNode_onyx"},
        {-1, true, "", "", "btn_bossNode_onyx"},
        {-1, false, "icon_star03", "btn_bossNode_prog_complete", "btn_bossNode_yellow"},
    };
    // One node serves all cases, so each call also has to undo the look before it: the last case
    // needs the bar and star back after two cases that hid them.
    MapNodeView& node = MakeNode();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mastery) + (c.onyx ? " onyx" : ""));
        SetOnyx(c.onyx);  // read at every call
        node.SetMastery(c.mastery);
        // The number is kept as given, even where the look stops earlier, as for 12 without onyx
        // or for -1.
        EXPECT_EQ(node.Mastery(), c.mastery);
        EXPECT_EQ(node.Frame->spriteName(), c.frame);
        const bool shown = *c.star != '\0';
        EXPECT_EQ(node.BossMasteryIcon->gameObject().activeSelf(), shown);
        EXPECT_EQ(node.BossProgressionBar->gameObject().activeSelf(), shown);
        if (shown) {
            EXPECT_EQ(node.BossMasteryIcon->spriteName(), c.star);
            EXPECT_EQ(node.BossProgressionBar->spriteName(), c.bar);
        }
    }
}

TEST_F(MapNodeViewTest, LockAndHideColours) {
    MapNodeView& node = MakeNode();
    node.SetLocked(true);
    EXPECT_TRUE(Same(node.NodeOverlay->color(), MapNodeView::kOverlayLocked));
    EXPECT_TRUE(node.Lock->activeSelf());
    EXPECT_TRUE(Same(Padlock(node).color(), MapNodeView::kLockLocked));

    // Hidden wins over the lock colours: overlay, padlock and frame all turn to the one dark
    // colour, though the node stays locked.
    node.SetHidden(true);
    EXPECT_TRUE(Same(node.NodeOverlay->color(), MapNodeView::kHidden));
    EXPECT_TRUE(Same(Padlock(node).color(), MapNodeView::kHidden));
    EXPECT_TRUE(Same(node.Frame->color(), MapNodeView::kHidden));

    // Locking while hidden switches the padlock but keeps everything dark.
    node.SetLocked(false);
    EXPECT_FALSE(node.Lock->activeSelf());
    node.SetLocked(true);
    EXPECT_TRUE(node.Lock->activeSelf());
    EXPECT_TRUE(Same(node.NodeOverlay->color(), MapNodeView::kHidden));
    EXPECT_TRUE(Same(Padlock(node).color(), MapNodeView::kHidden));

    // Showing the node again paints the colours of its present lock state, which was last changed
    // while it was hidden.
    node.SetHidden(false);
    EXPECT_TRUE(Same(node.NodeOverlay->color(), MapNodeView::kOverlayLocked));
    EXPECT_TRUE(Same(Padlock(node).color(), MapNodeView::kLockLocked));
    EXPECT_TRUE(Same(node.Frame->color(), MapNodeView::kShown));
    node.SetLocked(false);
    // The node is already shown here, so this repeated call must leave the unlocked overlay as it
    // is.
    node.SetHidden(false);
    EXPECT_TRUE(Same(node.NodeOverlay->color(), MapNodeView::kOverlayUnlocked));
}

TEST_F(MapNodeViewTest, PathSegmentsFollowThePreviousNode) {
    MapNodeView& first = MakeNode("First");
    EXPECT_TRUE(Inactive(first.OutPathSegments)) << "the out path starts hidden";
    first.SetLocked(false);
    EXPECT_TRUE(Inactive(first.InPathSegments)) << "no previous node: never an in path";

    struct Case {
        bool previousLocked;
        bool locked;
        bool inShown;
        bool previousOutShown;
    };
    // The node's own lock alone decides its in path. The previous node's out path goes dark only
    // when both are locked; one of the two being open is enough to keep it.
    const Case cases[] = {
        {false, false, true, true},
        {false, true, false, true},  // an unlocked previous node keeps its way out
        {true, true, false, false},
        {true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.previousLocked ? "previous locked" : "previous open") +
                     (c.locked ? ", locking" : ", unlocking"));
        MapNodeView& previous = MakeNode("Previous");
        MapNodeView& node = MakeNode("Next");
        node.PreviousNode = &previous;
        previous.SetLocked(c.previousLocked);
        // Switched on by hand after the previous node's own lock call, so that the third case can
        // show node.SetLocked turning the segments off.
        for (const auto& s : previous.OutPathSegments) s->gameObject().SetActive(true);
        node.SetLocked(c.locked);
        // With just one of the two segments on, both helpers return false, so one of these two
        // checks fails whichever way the case goes.
        EXPECT_EQ(Active(node.InPathSegments), c.inShown);
        EXPECT_EQ(Inactive(node.InPathSegments), !c.inShown);
        EXPECT_EQ(Active(previous.OutPathSegments), c.previousOutShown);
    }
}

TEST_F(MapNodeViewTest, TapAndInteractable) {
    MapNodeView& node = MakeNode();
    node.MissionID = 31;
    node.CampaignID = 3;
    node.OnAction();  // no callback: nothing
    std::vector<int> got;
    // The callback receives the mission first and the campaign second; the distinct values 31 and
    // 3 would reveal a swap.
    node.SetOnAction([&](int mission, int campaign) { got = {mission, campaign}; });
    node.OnAction();
    EXPECT_EQ(got, (std::vector<int>{31, 3}));
    EXPECT_TRUE(node.Interactable());
    node.SetInteractable(false);
    EXPECT_FALSE(node.Interactable());
}

TEST_F(MapNodeViewTest, TweenDurations) {
    MapNodeView& node = MakeNode();
    struct Case {
        const char* name;
        double duration;
        std::shared_ptr<engine::Tween> tween;
    };
    // All eight tweens are built on one node and none is played, since the duration is known as
    // soon as a tween is built.
    const Case cases[] = {
        {"fade out", 0.1, node.FadeOutTween()},
        {"fade in", 0.1, node.FadeInTween()},
        {"pop in", 0.9, node.PopInTween()},
        {"bronze to silver", 1.5, node.MasteryBronzeToSilverTween()},
        {"silver to gold", 1.5, node.MasterySilverToGoldTween()},
        {"gold complete", 1.55, node.MasteryGoldCompleteTween()},
        {"gold to onyx", 1.5, node.MasteryGoldToOnyxTween()},
        {"onyx complete", 2.4, node.MasteryOnyxCompleteTween()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.tween->duration(), c.duration, 1e-9);
        // Fade out is the one tween that does not remove itself. The name is wrapped in a string
        // because comparing two character pointers would compare addresses.
        EXPECT_EQ(c.tween->autoRemoves(), std::string(c.name) != "fade out");
    }
}

TEST_F(MapNodeViewTest, MasteryStepSwitchesPartWay) {
    struct Case {
        const char* name;
        double switchAt;
        int mastery;
    };
    // Each step falls before the end of its tween: gold complete, for one, switches at 1.45 s of
    // 1.55 s.
    const Case cases[] = {{"bronze to silver", 0.55, 3}, {"gold complete", 1.45, 9}, {"onyx complete", 1.9, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapNodeView& node = MakeNode();
        node.SetMastery(0);
        auto tween = c.mastery == 3   ? node.MasteryBronzeToSilverTween()
                     : c.mastery == 9 ? node.MasteryGoldCompleteTween()
                                      : node.MasteryOnyxCompleteTween();
        tween->Play();
        // The switch is caught between two looks 0.1 s apart. For bronze to silver these are at
        // 0.50 s, with mastery still 0, and at 0.60 s, with mastery 3.
        AdvanceSeconds(c.switchAt - 0.05);
        EXPECT_EQ(node.Mastery(), 0);
        AdvanceSeconds(0.1);
        EXPECT_EQ(node.Mastery(), c.mastery);
    }
}

TEST_F(MapNodeViewTest, StateBeforeMasterySteps) {
    MapNodeView& node = MakeNode();
    SetOnyx(true);
    // Full onyx mastery hides bar and star, so the next call has to bring them back before the
    // tween can fill them.
    node.SetMastery(12);
    node.SetStateBeforeMasteryOnyxComplete();
    EXPECT_TRUE(node.BossProgressionBar->gameObject().activeSelf());
    EXPECT_EQ(node.Frame->spriteName(), "btn_bossNode_blue");
    EXPECT_EQ(node.BossProgressionBar->spriteName(), "btn_bossNode_prog02");
    EXPECT_EQ(node.BossMasteryIcon->spriteName(), "icon_star04");
    // A full bar, prog03, under the third star: a pairing that none of the SetMastery cases above
    // produces.
    node.SetStateBeforeMasteryGoldToOnyx();
    EXPECT_EQ(node.BossProgressionBar->spriteName(), "btn_bossNode_prog03");
    EXPECT_EQ(node.BossMasteryIcon->spriteName(), "icon_star03");
    node.SetStateBeforeMasteryBronzeToSilver();
    EXPECT_EQ(node.BossMasteryIcon->spriteName(), "icon_star01");
}

TEST_F(MapNodeViewTest, PopInEndsLockedAndShown) {
    MapNodeView& node = MakeNode();
    // The node starts open and hidden, the opposite of how the pop-in must leave it, so both
    // changes are seen to come from the tween.
    node.SetLocked(false);
    node.SetHidden(true);
    auto pop = node.PopInTween();
    pop->Play();
    AdvanceSeconds(0.2);
    EXPECT_FALSE(node.IsHidden());
    EXPECT_FALSE(node.Lock->activeSelf()) << "the padlock comes at 0.8 s";
    // Now 0.95 s in, past the padlock at 0.8 s and the tween's end at 0.9 s.
    AdvanceSeconds(0.75);
    EXPECT_TRUE(node.IsLocked());
    EXPECT_TRUE(node.Lock->activeSelf());
    EXPECT_TRUE(Same(node.NodeOverlay->color(), MapNodeView::kOverlayLocked));
    EXPECT_TRUE(Same(node.Frame->color(), MapNodeView::kShown));
}

TEST_F(MapNodeViewTest, FadeOutHidesAndDisablesThenFadeInRestores) {
    MapNodeView& node = MakeNode();
    node.SetLocked(true);
    auto out = node.FadeOutTween();
    out->Play();
    AdvanceSeconds(0.15);
    EXPECT_TRUE(node.IsHidden());
    EXPECT_FALSE(node.gameObject().activeSelf());
    EXPECT_FALSE(node.Interactable());
    // The node's object is inactive at this point, so the fade-in has to play regardless and
    // switch the object on again.
    auto in = node.FadeInTween();
    in->Play();
    AdvanceSeconds(0.15);
    EXPECT_FALSE(node.IsHidden());
    EXPECT_TRUE(node.gameObject().activeSelf());
    EXPECT_TRUE(node.Interactable());
    // The lock taken before the fade-out has survived it, and with it the locked overlay colour.
    EXPECT_TRUE(Same(node.NodeOverlay->color(), MapNodeView::kOverlayLocked));
}

TEST_F(MapNodeViewTest, RoutinesTakeTheirTime) {
    MapNodeView& previous = MakeNode("Previous");
    MapNodeView& node = MakeNode();
    node.PreviousNode = &previous;
    previous.SetLocked(false);
    node.SetLocked(true);
    node.StartCoroutine(node.ShowInPathRoutine());
    // The first segment shows as soon as the routine starts, without a frame in between; the
    // second waits until the first has grown to full scale.
    EXPECT_TRUE(node.InPathSegments[0]->gameObject().activeSelf());
    EXPECT_FALSE(node.InPathSegments[1]->gameObject().activeSelf());
    AdvanceSeconds(0.25);
    EXPECT_TRUE(node.InPathSegments[1]->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(node.InPathSegments[0]->transform().localScale().x, 1);

    node.StartCoroutine(node.UnlockRoutine());
    // The padlock object goes at once, while IsLocked stays true for the whole second. The looks
    // at 0.95 s and 1.05 s lie on either side of the change.
    EXPECT_FALSE(node.Lock->activeSelf());
    AdvanceSeconds(0.95);
    EXPECT_TRUE(node.IsLocked()) << "unlocked only after 1.0 s";
    AdvanceSeconds(0.1);
    EXPECT_FALSE(node.IsLocked());
}

TEST_F(MapNodeViewTest, UnlockTweenGrowsBothPathsThenUnlocks) {
    MapNodeView& previous = MakeNode("Previous");
    MapNodeView& node = MakeNode();
    node.PreviousNode = &previous;
    previous.SetLocked(false);
    auto chain = node.UnlockTween();
    // Four segments of 0.2 s, then the 1.0 s lock break.
    EXPECT_NEAR(chain->duration(), 1.8, 1e-9);
    // Building the chain shows nothing yet; the segments appear only once it plays.
    EXPECT_TRUE(Inactive(previous.OutPathSegments));
    chain->Play();
    AdvanceSeconds(0.05);
    EXPECT_TRUE(node.IsLocked());
    // 1.85 s in all, just beyond the 1.8 s of the chain.
    AdvanceSeconds(1.8);
    EXPECT_FALSE(node.IsLocked());
    EXPECT_TRUE(Active(previous.OutPathSegments));
    EXPECT_TRUE(Active(node.InPathSegments));
}

}  // namespace
