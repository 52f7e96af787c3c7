// The card strip over the card list fixture: pool and geometry, the maximum offset, edge shrink
// and depth, coasting, the drag-out rules, drops, adds and removes, the inactive strip, events.
// No camera draws the strip, so screen points are its local points (it sits at the origin), and
// the card widget's collider is 2.5 wide: at half size a slot is 2.5 x 0.5 x 1.03 wide.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CardViewFixture.h"
#include "cardviews/CardScrollerViewNew.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/UiDragItem.h"
#include "state/PlayerManager.h"

namespace cardviewstest {
namespace {

using engine::Vector2;

// A slot comes to 1.2875 units. Nearly all expected positions, offsets and pool sizes below are
// worked out from this number, so they hold for strips at the half-size scale; the scaled-to-fit
// case computes its own width.
constexpr float kSlot = 2.5f * 0.5f * 1.03f;

class CardScrollerViewNewTest : public CardViewFixture {
  protected:
    // The base fixture is set up first, then the resolution is fixed, because the drag-out cases
    // count in pixels against a height of 500.
    void SetUp() override {
        CardViewFixture::SetUp();
        engine::Screen::SetResolution(1000, 500);
    }

    // `setUp` runs after the component is added but before the first frame, so fields, children
    // and handlers set there are in place when the strip builds its pool. The strip is centred on
    // the origin: a width of 5 puts its left edge at x = -2.5.
    CardScrollerViewNew& MakeStrip(float width, const std::function<void(CardScrollerViewNew&)>& setUp = {}) {
        engine::GameObject& object = engine::GameObject::Create("Strip");
        auto& strip = object.AddComponent<CardScrollerViewNew>();
        strip.Size = {width, 4};
        if (setUp) setUp(strip);
        Step();
        return strip;
    }
    // Seven cards, units 1 to 7.
    static std::vector<CardSpec> SevenCards() {
        // Units 1 and 7 share card 301 but differ in level, so a test has to tell cards apart by
        // unit and not by card ID.
        return {{.unit = 1, .cardID = 301},
                {.unit = 2, .cardID = 302},
                {.unit = 3, .cardID = 303},
                {.unit = 4, .cardID = 304},
                {.unit = 5, .cardID = 305},
                {.unit = 6, .cardID = 306},
                {.unit = 7, .cardID = 301, .level = 2}};
    }
    // Init is followed by a frame because cards are laid out on the next step; positions, bindings
    // and the maximum offset are read after it. `setUp` is passed on and so still runs before the
    // strip's first frame.
    CardScrollerViewNew& StripOf(float width, const std::vector<CardSpec>& cards,
                                 const std::function<void(CardScrollerViewNew&)>& setUp = {}) {
        CardScrollerViewNew& strip = MakeStrip(width, setUp);
        strip.Init(MakeCards(cards), true);
        Step();
        return strip;
    }
    // A touch that goes down at `from` and moves to `to` one frame later.
    void Drag(CardScrollerViewNew& strip, Vector2 from, Vector2 to) {
        // The frame between the two calls gives the move a duration, and the whole distance
        // arrives as one delta. The touch is still down on return, so a test that wants the drop
        // has to call OnDragEnd itself.
        strip.OnDragBegin(from, from);
        Step();
        strip.OnDragMove(to, to - from);
    }
    // Lists the active widgets in pool order. Spare widgets stay in the pool deactivated, so the
    // result can be shorter than CardViews().
    static std::vector<std::string> BoundNames(const CardScrollerViewNew& strip) {
        std::vector<std::string> names;
        for (CardView* view : strip.CardViews())
            if (view->gameObject().activeSelf()) names.push_back(view->gameObject().name());
        return names;
    }
};

// The pool size is the larger of the child count and the number of slots that fit, rounded up,
// plus one. A 3 unit strip needs ceil(3 / 1.2875) + 1 = 4 widgets but keeps all 6 of its children;
// a 10 unit strip with 2 children is topped up to 9. No cards are given to the strip, so every
// widget must be idle.
TEST_F(CardScrollerViewNewTest, Pool_HoldsTheChildWidgetsOrOneMoreThanFitsInTheStrip) {
    struct Case {
        const char* name;
        float width;
        bool scaleToFit;
        int children;
        std::size_t pool;
        float scale;
    };
    const std::vector<Case> cases = {
        {"half size", 10, false, 0, 9, 0.5f},                   // ceil(10 / 1.2875) + 1
        {"scaled to the height", 10, true, 0, 5, 4.0f / 3.5f},  // ceil(10 / 2.94) + 1
        {"more children than fit", 3, false, 6, 6, 0.5f},
        {"fewer children than fit", 10, false, 2, 9, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<CardView*> children;
        CardScrollerViewNew& strip = MakeStrip(c.width, [&](CardScrollerViewNew& s) {
            s.ScaleCardsToFit = c.scaleToFit;
            s.ShowFragments = true;
            for (int k = 0; k < c.children; ++k) children.push_back(&NewCard());
            // The widgets become children before the strip's first frame, which is what lets the
            // pool take them over instead of creating its own.
            for (CardView* child : children) child->gameObject().SetParent(&s.gameObject());
        });
        Messenger::Broadcast("TUTORIAL_ACTIVATED");
        const std::vector<CardView*> pool = strip.CardViews();
        ASSERT_EQ(pool.size(), c.pool);
        // Adopted children come first and in their child order; widgets the strip had to create
        // follow them.
        for (std::size_t k = 0; k < children.size(); ++k) EXPECT_EQ(pool[k], children[k]);
        EXPECT_FLOAT_EQ(strip.CardScale(), c.scale);
        EXPECT_FLOAT_EQ(strip.CardWidth(), 2.5f * c.scale * 1.03f);
        for (CardView* view : pool) {
            EXPECT_FALSE(view->gameObject().activeSelf());
            EXPECT_EQ(view->gameObject().parent(), &strip.gameObject());
            EXPECT_TRUE(view->ScaleCardOnPress);
            EXPECT_EQ(view->gameObject().tag(), "Highlight");
            EXPECT_TRUE(view->FragmentsVisible());
            // A pooled widget must not be draggable by itself. Its DragItem is switched on when
            // the strip hands the card over in a drag-out, and off again after the card has flown
            // back.
            EXPECT_FALSE(view->gameObject().GetComponent<engine::DragItem>()->enabled());
        }
        // The strip takes touches on its whole rectangle.
        ASSERT_NE(strip.gameObject().GetComponent<engine::BoxCollider>(), nullptr);
        EXPECT_EQ(strip.gameObject().GetComponent<engine::BoxCollider>()->size(),
                  (engine::Vector3{c.width, 4, 0}));
        // Destroying the strip takes its child widgets with it, so the next case does not start
        // with this one's objects in the scene.
        engine::DestroyImmediate(&strip.gameObject());
    }
}

TEST_F(CardScrollerViewNewTest, Relay_BindsTheVisibleStacksAndTheMaximumOffsetFollowsTheEnd) {
    // Wider than its content: nothing to scroll, cards from the left edge, none shrunk.
    CardScrollerViewNew& wide = StripOf(20, {{.unit = 1, .cardID = 301}, {.unit = 2, .cardID = 302}});
    // Two cards take 2.575 units of 20, so content minus width would be negative; the maximum
    // offset is held at 0.
    EXPECT_EQ(wide.MaxScrollX(), 0);
    CardView* first = wide.CardAtIndex(0);
    // Local x counts from the middle of the strip, so the first centre is half a slot in from the
    // left edge: 0.64375 - 10 = -9.35625.
    EXPECT_FLOAT_EQ(first->transform().localPosition().x, kSlot / 2 - 10);
    EXPECT_FLOAT_EQ(first->transform().localScale().x, 0.5f);
    EXPECT_EQ(BoundNames(wide), (std::vector<std::string>{"Strip Card 0", "Strip Card 1"}));

    CardScrollerViewNew& strip = StripOf(5, SevenCards());
    // Content minus width: 9.0125 - 5 = 4.0125.
    EXPECT_FLOAT_EQ(strip.MaxScrollX(), 7 * kSlot - 5);
    // Four of the seven fit in 5 units.
    ASSERT_EQ(strip.CardStacks().size(), 7u);
    // ceil(5 / 1.2875) is 4, while the pool holds one widget more. The fifth is left inactive
    // until scrolling brings a fifth card into view.
    EXPECT_EQ(BoundNames(strip),
              (std::vector<std::string>{"Strip Card 0", "Strip Card 1", "Strip Card 2", "Strip Card 3"}));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(strip.CardAtIndex(i)->CardData(), strip.CardStacks()[i].CardData);

    // At the end, a card goes: the offset follows the new end.
    strip.ScrollX(strip.MaxScrollX());
    Step();
    // Removing one of seven cards lowers the maximum from 4.0125 to 2.725. The old offset would
    // lie past the end, so it has to be pulled back to the new maximum.
    strip.Remove(UnitIndex::FromRaw(4));
    Step();
    EXPECT_FLOAT_EQ(strip.MaxScrollX(), 6 * kSlot - 5);
    EXPECT_FLOAT_EQ(strip.ScrollX(), strip.MaxScrollX());
    // Short of the end, a card that goes leaves the offset where it is.
    strip.ScrollX(0.5f);
    Step();
    // Five cards are left, with a maximum of 1.4375. The offset of 0.5 is still within it and must
    // not jump.
    strip.Remove(UnitIndex::FromRaw(6));
    Step();
    EXPECT_FLOAT_EQ(strip.ScrollX(), 0.5f);
}

// A card whose centre is closer than half a slot to an edge is moved inwards by 0.9 of what it
// lacks, then scaled so that it just reaches the edge. With an offset of 0.5 this touches the
// first and the last visible card, and the three between them keep their full size.
TEST_F(CardScrollerViewNewTest, Relay_ShrinksTheCardsAtTheEdgesAndRanksTheirDepth) {
    CardScrollerViewNew& strip = StripOf(5, SevenCards());
    strip.ScrollX(0.5f);
    Step();
    // Visible: stacks 0 to 4 (ceil(5.5 / slot) = 5).
    struct Expected {
        int index;
        float x;
        float scale;
        int rank;
    };
    const float left = kSlot / 2 - 0.5f;  // centre 0.14375 from the left edge
    // The centre lacks 0.64375 - 0.14375 = 0.5 and moves by 0.45 to 0.59375. Twice that over the
    // slot width gives the scale, about 0.92.
    const float leftShifted = left + (kSlot / 2 - left) * 0.9f;
    const float right = kSlot / 2 + 4 * kSlot - 0.5f;  // past the right edge
    // The same rule mirrored. The centre at 5.29375 is 0.29375 beyond the edge, so it lacks 0.9375
    // and moves back by 0.84375 to 4.45; 0.55 units remain to the edge, for a scale of about 0.85.
    const float rightShifted = right - (kSlot / 2 - (5 - right)) * 0.9f;
    const std::vector<Expected> cases = {
        {0, leftShifted, 2 * leftShifted / kSlot, 0},
        {1, kSlot * 1.5f - 0.5f, 1, 1},
        {2, kSlot * 2.5f - 0.5f, 1, 2},
        {3, kSlot * 3.5f - 0.5f, 1, 2},
        {4, rightShifted, 2 * (5 - rightShifted) / kSlot, 1},
    };
    for (const Expected& e : cases) {
        SCOPED_TRACE(e.index);
        CardView* view = strip.CardAtIndex(e.index);
        ASSERT_TRUE(view->gameObject().activeSelf());
        // The expected x values are measured from the left edge, so half the width is taken off to
        // get local positions: 0.59375 becomes -1.90625.
        EXPECT_NEAR(view->transform().localPosition().x, e.x - 2.5f, 1e-4);
        EXPECT_NEAR(view->transform().localPosition().z, -0.05f * e.rank, 1e-6);
        EXPECT_NEAR(view->transform().localScale().x, 0.5f * e.scale, 1e-4);
        // Index() on the widget holds the depth rank, not the stack index: stacks 2 and 3 both
        // have rank 2. Each rank lowers z by 0.05.
        EXPECT_EQ(view->Index(), e.rank);
    }
    EXPECT_EQ(BoundNames(strip).size(), 5u);
}

TEST_F(CardScrollerViewNewTest, Coasting_SlowsToAStopAndATapOnlyStopsIt) {
    CardScrollerViewNew& strip = StripOf(3, SevenCards());
    // 0.25 units in 6 frames: 2.5 units a second.
    strip.OnDragBegin({0, 0}, {0, 0});
    StepFrames(6);
    // Moving the finger to the left raises the offset, so a delta of -0.25 scrolls by +0.25.
    strip.OnDragMove({-0.25f, 0}, {-0.25f, 0});
    strip.OnDragEnd({-0.25f, 0});
    EXPECT_NEAR(strip.ScrollSpeed(), 2.5f, 1e-3);
    float last = strip.ScrollX();
    int frames = 0;
    // The cap of 200 frames turns a strip that does not stop into a failed frame count instead of
    // an endless loop. Within the loop the offset may not run backwards.
    while (strip.ScrollSpeed() != 0 && frames < 200) {
        Step();
        EXPECT_GE(strip.ScrollX(), last);
        last = strip.ScrollX();
        ++frames;
    }
    // v(t) = 2.5 (1 - 0.9 t) reaches 0 after 1.11 s, having gone 2.5 x 1.11 / 2.
    EXPECT_NEAR(frames, 67, 2);
    // The expected end is about 0.25 + 1.39 = 1.64, far short of the maximum of 6.0125, so it is
    // the slowing down that stops the strip and not the end of its content.
    EXPECT_NEAR(strip.ScrollX(), 0.25f + 2.5f / 0.9f / 2, 0.05f);

    // Below a thirtieth of a slot a second, the strip stops at once.
    strip.OnDragBegin({0, 0}, {0, 0});
    // Sixty frames make one second, so the speed is 0.04 units a second, just under the limit of
    // 1.2875 / 30 = 0.0429. The strip must stand still although the finger was moving.
    StepFrames(60);
    strip.OnDragMove({-0.04f, 0}, {-0.04f, 0});
    strip.OnDragEnd({-0.04f, 0});
    const float stopped = strip.ScrollX();
    Step();
    EXPECT_EQ(strip.ScrollSpeed(), 0);
    EXPECT_EQ(strip.ScrollX(), stopped);

    // A tap while coasting stops the strip.
    strip.ScrollX(0);
    // The offset was put back to 0 so that there is room to coast. The same kind of drag in a
    // single frame is fast enough to keep the strip moving after the release.
    strip.OnDragBegin({0, 0}, {0, 0});
    Step();
    strip.OnDragMove({-0.2f, 0}, {-0.2f, 0});
    strip.OnDragEnd({-0.2f, 0});
    Step();
    // Without this check the tap could pass the test on a strip that had already stopped. After
    // the tap the speed must be 0 at once, and five more frames must not move the offset.
    ASSERT_NE(strip.ScrollSpeed(), 0);
    strip.OnTap({-1, 0});
    EXPECT_EQ(strip.ScrollSpeed(), 0);
    const float held = strip.ScrollX();
    StepFrames(5);
    EXPECT_EQ(strip.ScrollX(), held);
}

TEST_F(CardScrollerViewNewTest, UiItem_APressOnACardScrollsTheStripUntilTheRelease) {
    // The button, sized like the strip, is added before the first frame. This test sends touches
    // through the input system instead of calling the drag methods directly, so it covers the path
    // from a press to OnDragBegin, OnDragMove and OnDragEnd.
    CardScrollerViewNew& strip = StripOf(5, SevenCards(), [](CardScrollerViewNew& s) {
        s.gameObject().AddComponent<engine::Button>().SetSize(s.Size);
    });
    const auto touch = [this](Vector2 at, engine::TouchPhase phase) {
        engine().input().InjectTouch({0, at, phase});
        Step();
    };
    touch({-2, 0}, engine::TouchPhase::Began);
    EXPECT_TRUE(strip.IsDragging());
    // Two moves of half a unit each, one per frame, add up to the offset of 1 that has to survive
    // the release.
    touch({-2.5f, 0}, engine::TouchPhase::Moved);
    touch({-3, 0}, engine::TouchPhase::Moved);
    EXPECT_FLOAT_EQ(strip.ScrollX(), 1);
    touch({-3, 0}, engine::TouchPhase::Ended);
    EXPECT_FALSE(strip.IsDragging());
    EXPECT_FLOAT_EQ(strip.ScrollX(), 1);
}

// A card leaves the strip when a handler is set, dragging is enabled, the vertical move passes 10
// pixels and exceeds the horizontal one, and the finger has not travelled too far sideways before.
TEST_F(CardScrollerViewNewTest, DragOut_NeedsAHandlerAVerticalMoveAndLittleHorizontalTravel) {
    // The screen is 500 high: out beyond 10 pixels up or down, never after 100 pixels sideways.
    struct Case {
        const char* name;
        std::vector<Vector2> moves;  // from the touch-down at (-2, 0)
        bool handler;
        bool enabled;
        bool out;
    };
    // Sideways travel adds up in both directions and does not cancel out on the way back. Going
    // from -2 to -60 and back is 58 + 58 = 116 pixels, over the limit of 100, while going to -50
    // and back is 96 and still allows the drag-out. In the sideways case the move is 25 across
    // against 20 up.
    const std::vector<Case> cases = {
        {"straight up", {{-2, 11}}, true, true, true},
        {"not far enough", {{-2, 9}}, true, true, false},
        {"more sideways than up", {{23, 20}}, true, true, false},
        {"after too much sideways travel", {{-60, 0}, {-2, 0}, {-2, 50}}, true, true, false},
        {"within the sideways travel", {{-50, 0}, {-2, 0}, {-2, 50}}, true, true, true},
        {"no handler", {{-2, 50}}, false, true, false},
        {"dragging off", {{-2, 50}}, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CardScrollerViewNew& strip = StripOf(5, SevenCards(), [&](CardScrollerViewNew& s) {
            s.EnableDragging = c.enabled;
            // Having a handler is what permits the drag-out. It is not called here, since no case
            // ends its drag.
            if (c.handler) s.OnCardDragEnd = [](CardScrollerViewNew&, int, CardView&) { return false; };
        });
        CardView* card = strip.CardAtIndex(0);
        const engine::Vector3 before = card->transform().localPosition();
        strip.OnDragBegin({-2, 0}, {-2, 0});
        Vector2 last{-2, 0};
        for (Vector2 move : c.moves) {
            Step();
            // The delta is taken from the previous point, not from the touch-down, because the
            // strip sums these deltas for scrolling and for the sideways travel.
            strip.OnDragMove(move, move - last);
            last = move;
        }
        EXPECT_EQ(strip.DraggedOut(), c.out);
        // A touch either scrolls the strip or carries a card: once the card is out, the strip no
        // longer counts as dragging and the card's DragItem takes over.
        EXPECT_EQ(strip.IsDragging(), !c.out);
        EXPECT_EQ(card->gameObject().GetComponent<engine::DragItem>()->enabled(), c.out);
        if (c.out) {
            // The card that is out grows to 1.2 times its half size, 0.6, and moves 0.5 down in z,
            // well beyond the steps of 0.05 between the cards in the strip.
            EXPECT_FLOAT_EQ(card->transform().localScale().x, 1.2f * 0.5f);
            EXPECT_FLOAT_EQ(card->transform().localPosition().z, before.z - 0.5f);
        }
        engine::DestroyImmediate(&strip.gameObject());
    }
}

TEST_F(CardScrollerViewNewTest, Drop_RefusedFliesBackWithItsCounters_AcceptedTakesOneCardOfTheStack) {
    // The config flag, the player's setting and the strip's own `_stackCards` are all switched on
    // before the cards arrive; StackingCards() below confirms that they took effect.
    Dispatch(R"({"config_data": {"stack_inventory_enabled": 1}})");
    Player().SetStackDuplicateCardsSetting(true);
    // Three copies of one card and one other.
    const std::vector<CardSpec> cards = {{.unit = 11, .cardID = 301},
                                         {.unit = 12, .cardID = 301},
                                         {.unit = 13, .cardID = 301},
                                         {.unit = 14, .cardID = 303}};
    // The handler reads `accept` and writes `asked` by reference, so the same strip can refuse the
    // first drop and accept the second.
    bool accept = false;
    std::vector<int> asked;
    CardScrollerViewNew& strip = StripOf(5, cards, [&](CardScrollerViewNew& s) {
        s._stackCards = true;
        s.ShowFragments = true;
        s.OnCardDragEnd = [&](CardScrollerViewNew& from, int index, CardView& card) {
            EXPECT_EQ(&from, &s);
            EXPECT_EQ(&card, s.CardAtIndex(index));
            asked.push_back(index);
            return accept;
        };
    });
    ASSERT_TRUE(strip.StackingCards());
    ASSERT_EQ(strip.CardStacks().size(), 2u);
    EXPECT_EQ(strip.CardStacks()[0].Count, 3);
    CardView* card = strip.CardAtIndex(0);
    CardView* extra = strip.ExtraCardView();
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->gameObject().name(), "ExtraCardView");
    // Taken before the drag, as the place the refused card has to return to.
    const engine::Vector3 slot = strip.GetCardPositionAt(0);

    Drag(strip, {-2, 0}, {-2, 40});
    ASSERT_TRUE(strip.DraggedOut());
    // The rest of the stack stays in the slot.
    EXPECT_TRUE(extra->gameObject().activeSelf());
    // One of three copies is in the player's hand, so the extra widget in the slot counts the
    // other two. The dragged card stands for a single copy and drops its stack and fragment
    // counters while it is out.
    EXPECT_EQ(extra->_stackAmountText->text(), "x2");
    EXPECT_FALSE(card->IsStack());
    EXPECT_FALSE(card->FragmentsVisible());

    strip.OnDragEnd({-2, 40});
    EXPECT_EQ(asked, (std::vector<int>{0}));
    // Fifteen frames are 0.25 s, enough to see the flight finished. Only then does the card take
    // its counters back, and the extra widget disappears.
    StepFrames(15);  // the 0.2 s flight back
    EXPECT_FALSE(strip.DraggedOut());
    EXPECT_EQ(card->transform().position(), slot);
    EXPECT_TRUE(card->FragmentsVisible());
    EXPECT_TRUE(card->IsStack());
    EXPECT_FALSE(extra->gameObject().activeSelf());
    EXPECT_FALSE(card->gameObject().GetComponent<engine::DragItem>()->enabled());
    EXPECT_EQ(strip.Count(), 4);

    accept = true;
    // The second drag goes downwards, which counts as well as upwards. An accepted drop restores
    // the widget at once, without a flight, and the counts are read after the next frame: the
    // stack goes from 3 to 2 and the strip from 4 cards to 3.
    Drag(strip, {-2, 0}, {-2, -40});
    strip.OnDragEnd({-2, -40});
    EXPECT_TRUE(card->IsStack());
    EXPECT_FALSE(extra->gameObject().activeSelf());
    Step();
    EXPECT_EQ(strip.Count(), 3);
    EXPECT_EQ(strip.CardStacks()[0].Count, 2);
    EXPECT_EQ(card->_stackAmountText->text(), "x2");

    // A copy added while stacking redraws its stack's count, the top card unchanged.
    strip.Add(MakeCard({.unit = 15, .cardID = 301}), true);
    Step();
    EXPECT_EQ(strip.CardStacks()[0].Count, 3);
    EXPECT_EQ(card->_stackAmountText->text(), "x3");
}

TEST_F(CardScrollerViewNewTest, ComboBanners_MarkTheCardsWithNoResearchLeft) {
    // 301 + 303 is learned; 301 + 302, 302 + 304 and 304 + 306 are not.
    CardScrollerViewNew& strip = StripOf(10,
                                         {{.unit = 1, .cardID = 301},
                                          {.unit = 2, .cardID = 302},
                                          {.unit = 3, .cardID = 303},
                                          {.unit = 4, .cardID = 304}},
                                         [](CardScrollerViewNew& s) { s.ShowComboBanner = true; });
    // Looks a widget up by its unit because the position in the strip depends on sorting and
    // filtering. The value returned after the failure is one that no case expects.
    const auto bannerOf = [&strip](int unit) {
        for (CardView* view : strip.CardViews())
            if (view->gameObject().activeSelf() && view->CardData()->UnitIndex.RawValue() == unit)
                return view->BannerType();
        ADD_FAILURE() << "unit " << unit << " not shown";
        return CardView::Banner::comboPass;
    };
    using B = CardView::Banner;
    struct Case {
        int unit;
        B banner;
    };
    const auto expect = [&bannerOf](const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.unit);
            EXPECT_EQ(bannerOf(c.unit), c.banner);
        }
    };
    // A card with a research left among the strip's cards shows no banner.
    expect({{1, B::none}, {2, B::none}, {3, B::learnedCombo}, {4, B::none}});
    strip.Remove(UnitIndex::FromRaw(2));
    Step();
    // With 302 gone, card 301 has just its learned combo with 303. Card 304 is marked too: its
    // other open combo needs 306, which the strip does not hold.
    expect({{1, B::learnedCombo}, {3, B::learnedCombo}, {4, B::learnedCombo}});

    // Partners of a slot card: the combo with it decides.
    strip.Add(MakeCard({.unit = 2, .cardID = 302}), true);
    CardView& slot = CardOf({.unit = 1, .cardID = 301});
    // The strip narrows to the partners of 301, so 302 and 303 stay and 301 and 304 drop out of
    // the stacks. Card 302 shows no banner because its combo with the slot card is still open.
    strip.SortCardsByComboAvailability(&slot, nullptr);
    Step();
    EXPECT_EQ(strip.ComboableCardID, 301);
    EXPECT_EQ(strip.CardStacks().size(), 2u);
    expect({{2, B::none}, {3, B::learnedCombo}});
}

TEST_F(CardScrollerViewNewTest, AddAndRemove_RefuseDuplicatesAndReportRemovedUnitIndexDuplicates) {
    CardScrollerViewNew& strip = StripOf(5, {{.unit = 1, .cardID = 301}});
    struct Case {
        const char* name;
        CardSpec card;
        bool foil;
        int count;
    };
    // The cases build on each other in one strip, so each count includes the cards before it. A
    // plain card is refused when its card and unit are already there; a foil one is taken even
    // when an equal foil is present.
    const std::vector<Case> cases = {
        {"same card and unit", {.unit = 1, .cardID = 301}, false, 1},
        {"same card and unit, foil", {.unit = 1, .cardID = 301}, true, 2},
        {"same card and unit, foil again", {.unit = 1, .cardID = 301}, true, 3},
        {"another unit", {.unit = 2, .cardID = 301}, false, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto card = MakeCard(c.card);
        card->IsFoil = c.foil;
        strip.Add(card, true);
        EXPECT_EQ(strip.Count(), c.count);
    }
    // Three entries of unit 1 go, with the assertion; the strip carries on.
    strip.Remove(UnitIndex::FromRaw(1));
    EXPECT_TRUE(
        log.Contains("Removed 3 cards with unit index 1 from the card scroller, there should never be "
                     "more than one card with the same unit index"));
    EXPECT_EQ(strip.Count(), 1);
    // The first removal's message has to go, or the check that a normal removal logs nothing would
    // find it.
    log.Clear();
    strip.Remove(UnitIndex::FromRaw(2));
    EXPECT_FALSE(log.Contains("Removed"));
    EXPECT_EQ(strip.Count(), 0);
}

TEST_F(CardScrollerViewNewTest, Settings_ResetTheStripOnlyWhenTheyChangeWhatIsShown) {
    CardScrollerViewNew& strip = StripOf(3, SevenCards());
    struct Case {
        const char* name;
        std::function<void(CardScrollerViewNew&)> change;
        bool reset;
    };
    // A reset shows as the offset going back to 0. The first case asks for the order the strip
    // already has, so nothing changes; the filter case resets even with a default-constructed
    // filter. The cases share one strip, so the order set by the second stays in force for the
    // later ones.
    const std::vector<Case> cases = {
        {"the same order",
         [](CardScrollerViewNew& s) { s.SortBy(CardScrollerViewNew::SortOrder::Alphabetically); }, false},
        {"another order", [](CardScrollerViewNew& s) { s.SortBy(CardScrollerViewNew::SortOrder::Attack); },
         true},
        {"cards in front only", [](CardScrollerViewNew& s) { s.CleanCardsInFront(); }, false},
        {"a filter", [](CardScrollerViewNew& s) { s.CardFilter(std::make_shared<CardFilter>()); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs an offset other than 0 to lose; 2 is well within the maximum of 6.0125.
        strip.ScrollX(2);
        Step();
        c.change(strip);
        Step();
        EXPECT_FLOAT_EQ(strip.ScrollX(), c.reset ? 0 : 2);
    }
}

// All three records are the same card 301, so any difference in the resulting stats comes from the
// mastery fields. A field that is not set leaves the card's own value: attack 5, health 10 and the
// skill strike.
TEST_F(CardScrollerViewNewTest, InitFromInventory_TakesTheCurrentMasteryValuesThatAreSet) {
    InventoryCard plain;
    plain.UnitId = 301;
    plain.UnitIndex = UnitIndex::FromRaw(1);
    InventoryCard mastered = plain;
    mastered.UnitIndex = UnitIndex::FromRaw(2);
    mastered.MasteryCurrentAttack = 9;
    ServiceSkillData heal;
    heal.SkillID = "heal";
    heal.X = 4;
    mastered.MasteryCurrentSkills = std::vector<ServiceSkillData>{heal};
    InventoryCard healthier = plain;
    healthier.UnitIndex = UnitIndex::FromRaw(3);
    healthier.MasteryCurrentHealth = 30;
    CardScrollerViewNew& strip = MakeStrip(5);
    strip.Init({plain, mastered, healthier}, true);
    const CardScrollerViewNew::CardList cards = strip.GetAllCardsData();
    ASSERT_EQ(cards.size(), 3u);
    struct Expected {
        int attack, health;
        std::size_t skills;
    };
    // The mastered card still has one skill: the mastery list replaces the card's own skills and
    // is not added to them.
    const std::vector<Expected> expected = {{5, 10, 1}, {9, 10, 1}, {5, 30, 1}};
    for (std::size_t k = 0; k < cards.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(cards[k]->Stats().Attack, expected[k].attack);
        EXPECT_EQ(cards[k]->Stats().Health, expected[k].health);
        ASSERT_EQ(cards[k]->Stats().Skills.size(), expected[k].skills);
    }
    EXPECT_EQ(cards[0]->Stats().Skills[0].SkillID, "strike");
    EXPECT_EQ(cards[1]->Stats().Skills[0].SkillID, "heal");
    EXPECT_EQ(cards[1]->Stats().Skills[0].X, 4);
}

TEST_F(CardScrollerViewNewTest, InactiveStrip_WarnsAndKeepsItsOrderingForLater_EventsOncePerPass) {
    CardScrollerViewNew& strip = MakeStrip(5);
    int updates = 0;
    std::vector<std::pair<int, engine::SwipeDirection>> swipes;
    // The listeners are in place before the first cards arrive, so the pass that shows them is
    // counted.
    strip.OnDataUpdate.AddListener(strip, [&updates](CardScrollerViewNew&) { ++updates; });
    strip.OnCardSwipeOut.AddListener(strip,
                                     [&swipes](CardScrollerViewNew&, int index, engine::SwipeDirection d) {
                                         swipes.emplace_back(index, d);
                                     });
    strip.Init(MakeCards(SevenCards()), true);
    strip.SortBy(CardScrollerViewNew::SortOrder::Attack);
    strip.Add(MakeCard({.unit = 8, .cardID = 302}), true);
    Step();
    // Init, SortBy and Add fall in the same frame and are handled by one pass, hence one update.
    EXPECT_EQ(updates, 1);

    strip.ForceRefresh();
    // The refresh is still pending when the strip goes inactive. A direct Refresh then logs a
    // warning and sends no update, but the request is kept and carried out in the first frame
    // after reactivation.
    strip.gameObject().SetActive(false);
    strip.Refresh();
    EXPECT_TRUE(log.Contains("Trying to refresh an inactive card scroller"));
    EXPECT_EQ(updates, 1);
    strip.gameObject().SetActive(true);
    Step();
    EXPECT_EQ(updates, 2);

    // Only vertical swipes count, from the stack under the swipe's start.
    strip.OnSwipe({-2 + kSlot, 0}, engine::SwipeDirection::Up, 500);
    strip.OnSwipe({-2, 0}, engine::SwipeDirection::Left, 500);
    strip.OnSwipe({-2, 0}, engine::SwipeDirection::Down, 500);
    strip.OnSwipe({40, 0}, engine::SwipeDirection::Down, 500);
    EXPECT_EQ(swipes, (std::vector<std::pair<int, engine::SwipeDirection>>{
                          {1, engine::SwipeDirection::Up}, {0, engine::SwipeDirection::Down}}));
    // A counted swipe leaves the strip in the dragged-out state, although no drag was begun.
    EXPECT_TRUE(strip.DraggedOut());
}

}  // namespace
}  // namespace cardviewstest

namespace cardviewstest {
namespace {

// Adds nothing to the fixture; it gives the test a suite name of its own while keeping the
// helpers.
class CardScrollerEmptyPoolTest : public CardScrollerViewNewTest {};

TEST_F(CardScrollerEmptyPoolTest, AMissingCardTemplate_ShowsNothingAndSaysSo) {
    // The template name is replaced before the first frame, so the pool is built from a prefab
    // that does not exist and stays empty. Refreshing with seven cards and no widget must log the
    // message and get through the frame.
    CardScrollerViewNew& strip =
        StripOf(10, SevenCards(), [](CardScrollerViewNew& s) { s.CardPrefab = "Prefabs/NoSuchCard"; });
    EXPECT_TRUE(strip.CardViews().empty());
    strip.Refresh();
    Step();
    EXPECT_TRUE(log.Contains("CardScrollerViewNew | Refresh | no card widget to show 7 cards with"));
}

}  // namespace
}  // namespace cardviewstest
