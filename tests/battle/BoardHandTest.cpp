// The hand on the board: its geometry, expanding, minimising, lowering and raising; presses, drags
// and releases driven through the engine's touches in slot mode and in battlefield-combo mode; the
// combo banners, highlights, darkening and the drag preview. The scene has no camera, so a touch's
// screen point is its world point.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardLoopFixture.h"
#include "battle/CombatNeighbours.h"
#include "cardviews/CardInfoPopup.h"
#include "cardviews/ComboThumbnail.h"
#include "engine/Templates.h"
#include "engine/Animator.h"
#include "engine/Input.h"
#include "engine/Physics.h"
#include "engine/Time.h"
#include "engine/UiDragItem.h"

namespace boardtest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using nlohmann::json;
using Banner = CardView::Banner;
using engine::Vector2;
using engine::Vector3;

// Stands in for the running tutorial. A test turns active on or off at will, and what the board
// reports is kept in offered, in the order it came. EventTriggered answers false whatever the
// event, and the optional second argument is dropped.
class TutorialDouble : public ICombatTutorial {
  public:
    bool IsActive() const override { return active; }
    bool EventTriggered(std::string_view eventName, std::optional<std::string>) override {
        // The name arrives as a view, so it is copied into a string of its own; the list can then
        // be read long after the call has returned.
        offered.emplace_back(eventName);
        return false;
    }
    bool active = false;
    std::vector<std::string> offered;
};

// Puts a battle on the player's turn with a known hand and records what the board broadcasts.
// Touches go in through Touch and the helpers above it, selections come back in events and plays
// in plays, so a test compares short strings instead of listening itself.
class BoardHand : public BoardLoopTest {
  protected:
    // The base set-up has to come first, since the combo manager is added to its managersObject.
    // The tutorial double and the listeners are in place before a test loads its battle, so what
    // start-up reports reaches them too.
    void SetUp() override {
        BoardLoopTest::SetUp();
        // If the reply file cannot be opened, json::parse throws on the empty input and the test
        // fails here rather than later with an empty combo list.
        std::ifstream part(std::string(QUOBBLY_REPLIES_DIR) + "/init.d/30-combos-items.json");
        const json combos = json::parse(part);
        ComboManager& comboManager = managersObject->AddComponent<ComboManager>();
        Managers::SetCombo(&comboManager, comboManager.Watch());
        comboManager.OnAPIResponse(*VyxCore::Data::JSONObject::FromText(
            json{{"combo_data", combos["combo_data"]}, {"user_combos", combos["user_combos"]}}.dump(), false));
        ICombatTutorial::SetCurrent(&tutorial, tutorialOwner.Watch());
        // The lambda copies the event pointer. It points to a string literal, so it stays valid
        // after the loop has moved on to the other name.
        for (const char* event : {"COMBAT_CARD_PICKED", "COMBAT_CARD_SELECTED"})
            Messenger::AddListener<int>(event, listening.Watch(), [this, event](int uid) {
                events.push_back(std::string(event) + " " + std::to_string(uid));
            });
        Messenger::AddListener<int, int>("COMBAT_COMBO_SELECTED", listening.Watch(), [this](int a, int b) {
            events.push_back("COMBAT_COMBO_SELECTED " + std::to_string(a) + " " + std::to_string(b));
        });
        Messenger::AddListener<>("COMBAT_CARD_UNSELECTED", listening.Watch(),
                                 [this] { events.push_back("COMBAT_CARD_UNSELECTED"); });
        // Plays go to a list of their own, so the exact lists expected of events hold nothing but
        // picking and selecting. The two uids are written in the order broadcast, as in "2 4"; the
        // flag is not kept.
        Messenger::AddListener<int, int, bool>("COMBAT_CARD_PLAY", listening.Watch(), [this](int a, int b, bool) {
            plays.push_back(std::to_string(a) + " " + std::to_string(b));
        });
    }
    void TearDown() override {
        ICombatTutorial::SetCurrent(nullptr, {});
        BoardLoopTest::TearDown();
    }

    // The player's record: battlefield combos on or off, the combo pass running or not.
    void User(bool battlefield, bool comboPass = false) {
        json user = {{"user_id", 100001}, {"battlefield_combos", battlefield ? 1 : 0}};
        // Without the pass the field is left out of the record altogether, not sent as zero.
        if (comboPass) user["all_combos_expiration_time"] = 2000000000;
        player->OnAPIResponse(*VyxCore::Data::JSONObject::FromText(json{{"user_data", user}}.dump(), false));
    }

    // Card 1 (101) on the player's row; the hand 2 (102), 3 (103), 4 (101), 5 (103) on the
    // player's turn 3, expanded. 101 + 102 is an owned combo, 101 + 103 a recipe not researched.
    void StartOnThePlayersTurn() {
        // Turn 1 draws 1 to 4 and plays 1, turn 3 draws 5, so the hand reads 2, 3, 4, 5 from left
        // to right. Tests rely on that order: the card at index i has uid 2 + i.
        json record = Record({{"0", json::object()},
                              {"1", {{"draws", {1, 2, 3, 4}}, {"plays", {{{"card_uid", 1}, {"field_order", 0}}}}}},
                              {"2", json::object()},
                              {"3", {{"draws", {5}}}}});
        // Card 4 is the same unit as card 1 on the row, and card 5 the same as card 3 in the hand.
        // Tests can therefore tell whether the board goes by the uid or by the unit, and card 4
        // over card 1 gives a pair that does not combine.
        record["card_map"]["4"] = {{"unit_id", 101}, {"health", 5}};
        record["card_map"]["5"] = {{"unit_id", 103}, {"health", 5}};
        // The result of 1 with 2 is unit 4100, which the drag preview test expects to find in the
        // thumbnail.
        record["available_combo_data"] = {
            {{"card_id", 4100}, {"card_uid1", 1}, {"card_uid2", 2}, {"stats", {{"unit_id", 4100}, {"power", 5}}}}};
        LoadBattle(record);
        // As the combat screen wires them.
        View().Controller = Controller();
        AnnounceScreen();
        // A failed ASSERT returns from the enclosing function, so this helper has to return void.
        // The wait that follows lets the hand's opening tween finish, and clearing events drops
        // whatever start-up broadcast, so a test's list begins with its own first action.
        ASSERT_TRUE(StepUntil([this] { return PausedInPlay(); }));
        AdvanceSeconds(0.2);
        events.clear();
    }

    // The lookup is dereferenced unchecked, so the uid must belong to a card of the loaded battle.
    // A test of an unknown uid goes to the view directly, as the one with 404 does.
    engine::GameObject& Card(int uid) const { return *View().GetObjectByUID(uid); }
    CardView& ViewOf(int uid) const { return *Card(uid).GetComponent<CardView>(); }
    static Vector2 At(const engine::GameObject& object) {
        const Vector3 p = object.transform().position();
        return {p.x, p.y};
    }
    // Injects one touch and runs a step, so the board has handled it when this returns. The first
    // field is 0 in all of them, which makes a press, its moves and its release one and the same
    // finger.
    void Touch(Vector2 at, engine::TouchPhase phase) {
        engine().input().InjectTouch({0, at, phase});
        Step();
    }
    // Presses the card and moves the finger until the card lies at the point (the hand may move
    // under it as it lowers), holding it there for a few frames.
    Vector2 PressAndMove(int uid, Vector2 to) {
        // Corrects itself in a loop: the finger is shifted by whatever distance still separates
        // the card from the target. If the hand sinks by 2 during the drag, the card lies 2 too
        // low, and the next pass moves the finger 2 further up. Aiming once at the target would
        // miss by that amount.
        Vector2 finger = At(Card(uid));
        Touch(finger, engine::TouchPhase::Began);
        for (int i = 0; i < 20; ++i) {
            const Vector2 off = to - At(Card(uid));
            finger = finger + off;
            Touch(finger, engine::TouchPhase::Moved);
        }
        // The caller gets the finger's place, not the target, because later moves and the release
        // must continue from there; the two differ once the hand has moved.
        return finger;
    }
    // The release happens at the finger's last point, so it adds no movement of its own. The wait
    // gives the cards time to reach their slot or their place in the hand before anything is
    // checked.
    void DragAndRelease(int uid, Vector2 to) {
        const Vector2 finger = PressAndMove(uid, to);
        Touch(finger, engine::TouchPhase::Ended);
        AdvanceSeconds(0.2);
    }
    float HandY() const { return View().CardsInHandContainer->transform().localPosition().y; }
    // Enabling comes before expanding, because a disabled hand ignores ExpandHand. The wait
    // outlasts the tenth of a second the cards take.
    void Reopen() {
        View().SetHandEnabled(true);
        View().ExpandHand();
        AdvanceSeconds(0.2);
    }

    TutorialDouble tutorial;
    engine::Lifetime tutorialOwner;
    // All the recording listeners are registered under this one lifetime, and their lambdas write
    // to the members of this fixture.
    engine::Lifetime listening;
    std::vector<std::string> events;
    std::vector<std::string> plays;
};

// Compares axis by axis, so a failure names the axis that is off. The tolerance absorbs float
// rounding in tweened positions and in table values such as -0.6666667.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// The slot functions are called on a bare view with no battle loaded; the layout flag and the two
// numbers passed in are all that the table varies.
TEST_F(BoardHand, Geometry_SlotsOfHandsOfOneToFiveInBothLayouts) {
    BoardView& view = engine::GameObject::Create("board").AddComponent<BoardView>();
    struct Case {
        bool expanded;
        int position, total;
        Vector3 at;
        float angle;
    };
    // With d = position - (total - 1) / 2, the minimised fan has x = 3.5 * d / total + 0.5, y =
    // -1.6 - 0.05 * d * d and an angle of -30 * d / total. For 0 of 5, d is -2, which gives -0.9,
    // -1.8 and 12 degrees. Expanded, x is 2.04 * d with no drop and no turn. In both layouts z
    // falls by 0.01 a card. A total of 0 gives zeros instead of a division by zero.
    const Case cases[] = {
        {false, 0, 1, {0.5f, -1.6f, 0}, 0},
        {true, 0, 1, {0, 0, 0}, 0},
        {false, 0, 2, {-0.375f, -1.6125f, 0}, 7.5f},
        {true, 1, 2, {1.02f, 0, -0.01f}, 0},
        {false, 0, 5, {-0.9f, -1.8f, 0}, 12},
        {false, 2, 5, {0.5f, -1.6f, -0.02f}, 0},
        {false, 4, 5, {1.9f, -1.8f, -0.04f}, -12},
        {true, 0, 5, {-4.08f, 0, 0}, 0},
        {true, 4, 5, {4.08f, 0, -0.04f}, 0},
        {false, 0, 3, {-0.6666667f, -1.65f, 0}, 10},
        {true, 3, 4, {3.06f, 0, -0.03f}, 0},
        {false, 2, 0, {0, 0, 0}, 0},
        {true, 2, 0, {0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.position) + " of " + std::to_string(c.total) +
                     (c.expanded ? " expanded" : " minimised"));
        // This flag selects the layout, so it is set before the three functions are asked.
        view.comboUIActive = c.expanded;
        ExpectNear(view.CardInHandPosition(c.position, c.total), c.at);
        EXPECT_NEAR(view.CardInHandRotation(c.position, c.total).z, c.angle, 1e-4f);
        // The scale follows from the layout alone, also for a total of 0, where position and angle
        // are zero.
        EXPECT_FLOAT_EQ(view.CardInHandScale(c.position, c.total), c.expanded ? 0.5f : 0.4f);
    }

    // The short way: a card turned past the computed angle by more than 180 degrees.
    engine::GameObject& card = engine::GameObject::Create("Card");
    // With two cards in the hand, index 0 has a computed angle of 7.5 degrees, the same as 0 of 2
    // in the table.
    view.hand = {card.handle(), engine::GameObject::Create("Other").handle()};
    view.comboUIActive = false;
    // From 200 down to 7.5 is 192.5 degrees, more than half a turn, so 360 is added: the tween to
    // 367.5 covers 167.5 degrees. From 100 the distance is 92.5, and the angle stays 7.5.
    card.transform().SetLocalEulerAngles({0, 0, 200});
    EXPECT_NEAR(view.CardInHandRotation(0).z, 7.5f + 360, 1e-4f) << "a negative total means the hand's size";
    card.transform().SetLocalEulerAngles({0, 0, 100});
    EXPECT_NEAR(view.CardInHandRotation(0).z, 7.5f, 1e-4f);
    // Index 5 lies outside the two-card hand, so there is no present angle to compare with and the
    // plain formula holds: d is 2.5 and the result -12.5.
    EXPECT_NEAR(view.CardInHandRotation(5, 6).z, -30.0f * 2.5f / 6, 1e-4f) << "not a card of the hand";

    // No camera: the hand keeps its place.
    ExpectNear(BoardView::GetOptimalHandPosition({1, -4, -1}), {1, -4, -1});
}

TEST_F(BoardHand, ExpandAndMinimise_TweenTheCardsInATenthOfASecondAndSwitchTheHandsTapTarget) {
    User(false);
    StartOnThePlayersTurn();
    RecordingBoardView& view = View();
    // The box over the whole hand is off while the hand is expanded and on once it is minimised,
    // so the tests below read it as the sign of which of the two takes taps.
    auto& containerBox = *view.CardsInHandContainer->GetComponent<engine::BoxCollider>();
    EXPECT_TRUE(view.comboUIActive);
    EXPECT_TRUE(view.ComboUI->activeSelf());
    EXPECT_FALSE(containerBox.enabled());
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        engine::GameObject& card = *view.hand[static_cast<std::size_t>(i)];
        // With four cards, i - 1.5 runs from -1.5 to 1.5, which puts the cards at -3.06, -1.02,
        // 1.02 and 3.06.
        ExpectNear(card.transform().localPosition(), {2.04f * (static_cast<float>(i) - 1.5f), 0, -0.01f * i});
        EXPECT_FLOAT_EQ(card.transform().localScale().x, 0.5f);
        EXPECT_FLOAT_EQ(card.transform().localEulerAngles().z, 0);
        EXPECT_TRUE(view.IsCardDraggable(ViewOf(2 + i).CardUID()));
    }

    // The flag and the combo UI change as soon as the coroutine starts, while the cards are still
    // moving. The tap box follows only when they have arrived, so the order of the checks matters
    // here.
    view.StartCoroutine(view.MinimizeHand());
    EXPECT_FALSE(view.comboUIActive);
    EXPECT_FALSE(view.ComboUI->activeSelf());
    StepFrames(3);
    // A scale strictly between the two end values shows that the card is tweened and not set at
    // once. The bounds are loose so that the check does not depend on the exact easing.
    const float halfway = view.hand[0]->transform().localScale().x;
    EXPECT_GT(halfway, 0.4f);
    EXPECT_LT(halfway, 0.5f);
    EXPECT_FALSE(containerBox.enabled());
    AdvanceSeconds(0.1);
    EXPECT_TRUE(containerBox.enabled()) << "the minimised hand takes taps again";
    // Card 0 of 4 has d = -1.5, so it ends at x = -0.8125 and y = -1.7125, turned by 11.25
    // degrees.
    ExpectNear(view.hand[0]->transform().localPosition(), {3.5f * -1.5f / 4 + 0.5f, -0.05f * 2.25f - 1.6f, 0});
    EXPECT_NEAR(view.hand[0]->transform().localEulerAngles().z, 30 * 1.5f / 4, 1e-4f);
    EXPECT_FLOAT_EQ(view.hand[0]->transform().localScale().x, 0.4f);
    EXPECT_FALSE(view.IsCardDraggable(2));

    // A disabled hand does not expand.
    view.SetHandEnabled(false);
    view.ExpandHand();
    EXPECT_FALSE(view.comboUIActive);
    view.SetHandEnabled(true);
    EXPECT_TRUE(view.Scroller->enabled()) << "the board is swiped while the hand is enabled";
}

TEST_F(BoardHand, LowerAndRaise_OnlyInBattlefieldModeByTheirOffsets) {
    for (const bool battlefield : {false, true}) {
        SCOPED_TRACE(battlefield ? "battlefield" : "slots");
        User(battlefield);
        StartOnThePlayersTurn();
        RecordingBoardView& view = View();
        // The offsets are measured from the hand's own starting height, and the card's height is
        // taken before anything moves, so the same table serves both modes.
        const float raised = view.startHandPosition.y;
        const float cardY = Card(3).transform().position().y;
        // The rows run in order, each starting from the state the one before it left. LowerHand
        // takes the distance and the uid of a card to lift, 0 for none. A second lowering is
        // ignored: asked for 3 while already down by 2, the hand stays at 2. In slot mode the same
        // calls leave it where it was.
        const struct {
            const char* what;
            void (*act)(BoardView&);
            float offset;
        } steps[] = {{"lowered by 2 with a card lifted", [](BoardView& v) { v.LowerHand(2, 3); }, 2},
                     {"already lowered", [](BoardView& v) { v.LowerHand(3, 0); }, 2},
                     {"raised", [](BoardView& v) { v.RaiseHand(); }, 0},
                     {"off screen", [](BoardView& v) { v.LowerHandOffscreen(); }, 3},
                     {"raised again", [](BoardView& v) { v.RaiseHand(); }, 0}};
        for (const auto& step : steps) {
            SCOPED_TRACE(step.what);
            step.act(view);
            AdvanceSeconds(0.15);
            EXPECT_NEAR(HandY(), raised - (battlefield ? step.offset : 0), 1e-4f);
            EXPECT_EQ(view.isHandLowered, battlefield && step.offset > 0);
        }
        // Read after the last raise, when the hand is back at its starting height. What remains is
        // the lift of the card itself, which raising the hand does not take back.
        EXPECT_NEAR(Card(3).transform().position().y, cardY + (battlefield ? 0.2f : 0), 1e-4f)
            << "the lifted card rose 0.2";
    }
}

TEST_F(BoardHand, SlotMode_EventsInOrderRefusedBannerAndTheSlotsUidsPlayed) {
    User(false);
    StartOnThePlayersTurn();
    RecordingBoardView& view = View();
    const Vector2 left = At(*view.LeftCardSlot);
    const Vector2 right = At(*view.RightCardSlot);

    // Card 2 goes into the empty left slot, so it is announced as picked on the press and as
    // selected on the release, and becomes the first-selected card.
    DragAndRelease(2, left);
    EXPECT_THAT(events, ElementsAre("COMBAT_CARD_PICKED 2", "COMBAT_CARD_SELECTED 2"));
    EXPECT_EQ(view.card1.get(), &Card(2));
    EXPECT_EQ(view.firstSelectedCard.get(), &Card(2));
    ExpectNear(Card(2).transform().position(), view.LeftCardSlot->transform().position());
    // Against 2: 4 combines, 3 and 5 do not and are darkened.
    const struct {
        int uid;
        Banner banner;
        float overlay;
    } hand[] = {{3, Banner::noCombo, 0.5f}, {4, Banner::none, 0}, {5, Banner::noCombo, 0.5f}};
    for (const auto& h : hand) {
        SCOPED_TRACE(h.uid);
        EXPECT_EQ(ViewOf(h.uid).BannerType(), h.banner);
        EXPECT_FLOAT_EQ(ViewOf(h.uid).Color().a, h.overlay);
    }

    events.clear();
    const Vector3 home = Card(3).transform().localPosition();
    // Card 3 carries the noCombo banner since card 2 was slotted. The right slot is free, so the
    // banner is what sends it home.
    DragAndRelease(3, right);
    EXPECT_EQ(view.card2.get(), nullptr) << "a bannered card is refused";
    ExpectNear(Card(3).transform().localPosition(), home);

    events.clear();
    // With one card already in a slot, the second drag announces just the finished pair; no pick
    // of card 4 is broadcast. The left slot's uid comes first.
    DragAndRelease(4, right);
    EXPECT_THAT(events, ElementsAre("COMBAT_COMBO_SELECTED 2 4"));
    view.PlayButton->Click();
    EXPECT_THAT(plays, ElementsAre("2 4"));

    // Back to the hand, one after the other: the events walk backwards.
    plays.clear();
    Reopen();
    DragAndRelease(2, left);
    DragAndRelease(4, right);
    events.clear();
    // The two drops end at different places, one low by the hand and one high on the board, and
    // both take the card out of its slot. Removing 4 leaves 2 selected alone, which is announced
    // anew; removing 2 leaves nothing.
    DragAndRelease(4, {0, -4});
    DragAndRelease(2, {0, 3});
    EXPECT_THAT(events, ElementsAre("COMBAT_CARD_SELECTED 2", "COMBAT_CARD_UNSELECTED"));
    EXPECT_FALSE(view.card1 || view.card2 || view.firstSelectedCard);

    // A single slotted card plays alone, from either slot.
    DragAndRelease(4, right);
    // An empty slot is sent as 0 in its own position, so a card in the right slot alone plays as
    // "0 4" and the left one is not filled up.
    view.PlayCard();
    EXPECT_THAT(plays, ElementsAre("0 4"));
}

TEST_F(BoardHand, SlotMode_TheFirstSelectedSlotTakesANewCardAloneTheOtherReplacesThePartner) {
    User(false);
    StartOnThePlayersTurn();
    RecordingBoardView& view = View();
    // Banners are removed first so that a pair that does not combine is not turned away; what is
    // tested here is the slots, not the combos. Slot 1 is the left one, 2 the right one and 0
    // leaves the choice to the view.
    const auto select = [this, &view](int uid, int slot) {
        view.RemoveAllComboStatusBanners();
        view.StartCoroutine(view.SelectCard(uid, slot));
        AdvanceSeconds(0.3);
    };
    const auto uidOf = [](const BoardView::ObjectHandle& card) {
        return card ? card->GetComponent<CardView>()->CardUID() : 0;
    };
    // Each row builds on the one before. After 2 and 4, card 3 in the right slot replaces 4 and 2
    // stays first. Card 5 dropped on the left slot, where the first-selected 2 lies, clears both
    // and starts again alone. In the last row 4 leaves the right slot for the left one, held by
    // the first-selected 5, so 4 remains alone.
    const struct {
        const char* what;
        int uid, slot;
        int card1, card2, first;
    } steps[] = {
        {"slot 0 means the left one when it is empty", 2, 0, 2, 0, 2},
        {"then the right one", 4, 0, 2, 4, 2},
        {"the other slot: only the partner is replaced", 3, 2, 2, 3, 2},
        {"the first-selected card's slot: a new pair", 5, 1, 5, 0, 5},
        {"the partner moves over", 4, 2, 5, 4, 5},
        {"a slot card moved to the other slot", 4, 1, 4, 0, 4},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        select(s.uid, s.slot);
        EXPECT_EQ(uidOf(view.card1), s.card1);
        EXPECT_EQ(uidOf(view.card2), s.card2);
        EXPECT_EQ(uidOf(view.firstSelectedCard), s.first);
    }

    // Minimised, or for a card not in the hand, nothing happens.
    view.StartCoroutine(view.MinimizeHand());
    AdvanceSeconds(0.2);
    select(2, 1);
    // The last row left card 4 in this slot, so an empty slot shows both that 4 was let go and
    // that 2 was not taken.
    EXPECT_FALSE(view.card1);
    Reopen();
    select(1, 1);
    EXPECT_FALSE(view.card1) << "card 1 is on the board";
}

TEST_F(BoardHand, Battlefield_ReleasesOverPartnersTheBoardAndTheHand) {
    User(true);
    StartOnThePlayersTurn();
    RecordingBoardView& view = View();
    // The plays are never answered: each case starts from the same board and hand.
    view.presentOwnPlays = false;
    EXPECT_TRUE(view.CardsInHandCollider->activeSelf());
    EXPECT_FALSE(view.ComboUI->activeSelf());
    // Taken once, before any drag, as the target of three of the cases.
    const Vector2 partner = At(Card(1));
    // Plays are written as the dragged card and then its partner, 0 for none. A board card that
    // does not combine is no obstacle: 4 over 1 plays alone, as if dropped on free board. A recipe
    // still to be researched does hold the card back, so 3 over 1 sends nothing and goes home.
    const struct {
        const char* what;
        int uid;
        Vector2 to;
        std::vector<std::string> plays;
    } cases[] = {
        {"over an owned partner", 2, partner, {"2 1"}},
        {"over a partner needing research", 3, partner, {}},
        {"over a board card it does not combo with", 4, partner, {"4 0"}},
        {"elsewhere on the board", 5, {1, 2}, {"5 0"}},
        {"back over the hand", 2, {2, -4.2f}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        plays.clear();
        Reopen();
        // The place is local to the hand, so it can be compared after the release whatever the
        // hand's height was in between.
        const Vector3 home = Card(c.uid).transform().localPosition();
        DragAndRelease(c.uid, c.to);
        EXPECT_EQ(plays, c.plays);
        if (c.plays.empty()) ExpectNear(Card(c.uid).transform().localPosition(), home);
        EXPECT_FALSE(view.isHandLowered);
        EXPECT_EQ(ViewOf(1).BannerType(), Banner::none) << "the release takes the board's banners off";
    }
}

TEST_F(BoardHand, Battlefield_PressHighlightsPartnersAndTheDragPreviewsTheResult) {
    User(true);
    StartOnThePlayersTurn();
    RecordingBoardView& view = View();
    ComboThumbnail& thumbnail = *view.ComboThumbnailView;

    // An owned partner keeps its banner.
    ViewOf(1).BannerType(Banner::learnedCombo);
    const Vector2 finger = PressAndMove(2, At(Card(1)));
    EXPECT_EQ(ViewOf(1).BannerType(), Banner::learnedCombo);
    EXPECT_TRUE(view.isHandLowered);
    EXPECT_TRUE(thumbnail.isOpen());
    // The pointer must not be null for the next line to read it, hence an ASSERT and not an
    // EXPECT.
    ASSERT_NE(thumbnail.cardData(), nullptr);
    EXPECT_EQ(thumbnail.cardData()->CardID, 4100);
    EXPECT_FALSE(view.ComboTooltip->activeSelf());
    // Back over the hand (the card at the hand area's middle): raised, and the preview goes.
    const Vector2 overHand = finger + (At(*view.CardsInHandCollider) - At(Card(2)));
    // The same move is sent twice, which gives the board a second frame with the finger at rest
    // there before the checks.
    Touch(overHand, engine::TouchPhase::Moved);
    Touch(overHand, engine::TouchPhase::Moved);
    EXPECT_FALSE(view.isHandLowered);
    EXPECT_FALSE(thumbnail.isOpen());
    Touch(overHand, engine::TouchPhase::Ended);
    AdvanceSeconds(0.2);

    // A recipe not yet researched has no result to preview. The thumbnail stays shut, and the
    // tooltip appears instead, attached to the dragged card so that it travels along.
    const Vector2 second = PressAndMove(3, At(Card(1)));
    EXPECT_EQ(ViewOf(1).BannerType(), Banner::needsResearch);
    EXPECT_FALSE(thumbnail.isOpen());
    ASSERT_TRUE(view.ComboTooltip->activeSelf());
    EXPECT_EQ(view.ComboTooltip->parent(), &Card(3));
    EXPECT_EQ(view.ComboTooltip->GetComponentInChildren<engine::Label>()->text(), "Research This Combo");
    Touch(second, engine::TouchPhase::Ended);
    AdvanceSeconds(0.2);
    EXPECT_FALSE(view.ComboTooltip->activeSelf());

    // Under the combo pass a partner without the owned card carries the pass's banner.
    User(true, true);
    Reopen();
    // HighlightComboCards takes a unit id, not a uid. 103 makes a recipe with the 101 on the row
    // and brings up the pass's banner; 101 with 101 makes none, and that call also removes the
    // banner left by the one before.
    view.HighlightComboCards(103);
    EXPECT_EQ(ViewOf(1).BannerType(), Banner::comboPass);
    view.HighlightComboCards(101);
    EXPECT_EQ(ViewOf(1).BannerType(), Banner::none);
    view.UnhighlightComboCards();
    EXPECT_EQ(ViewOf(1).BannerType(), Banner::none);
}

TEST_F(BoardHand, Banners_AndEnablingOfTheHandInBothModes) {
    struct Case {
        const char* what;
        bool battlefield, comboPass;
        int picked;
        std::vector<Banner> banners;  // of 2, 3, 4, 5
        std::vector<float> overlays;
    };
    // Both lists run over uids 2 to 5. Picking 3, a 103, in slot mode marks 2 and 5 as not
    // combining and 4 as needing research, and darkens all three. In battlefield mode the hand is
    // not darkened and noCombo is not shown; just the banner on 4 remains, which the combo pass
    // changes. The picked card itself stays plain.
    const Case cases[] = {
        {"slots", false, false, 2, {Banner::none, Banner::noCombo, Banner::none, Banner::noCombo}, {0, 0.5f, 0, 0.5f}},
        {"slots, a recipe to research", false, false, 3,
         {Banner::noCombo, Banner::none, Banner::needsResearch, Banner::noCombo}, {0.5f, 0, 0.5f, 0.5f}},
        {"battlefield", true, false, 2, {Banner::none, Banner::none, Banner::none, Banner::none}, {0, 0, 0, 0}},
        {"battlefield, a recipe to research", true, false, 3,
         {Banner::none, Banner::none, Banner::needsResearch, Banner::none}, {0, 0, 0, 0}},
        {"battlefield under the combo pass", true, true, 3,
         {Banner::none, Banner::none, Banner::comboPass, Banner::none}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        User(c.battlefield, c.comboPass);
        StartOnThePlayersTurn();
        // The event is broadcast directly, without a touch, so the banners are tested apart from
        // dragging.
        Messenger::Broadcast<int>("COMBAT_CARD_PICKED", c.picked);
        for (int uid = 2; uid <= 5; ++uid) {
            SCOPED_TRACE(uid);
            EXPECT_EQ(ViewOf(uid).BannerType(), c.banners[static_cast<std::size_t>(uid - 2)]);
            EXPECT_FLOAT_EQ(ViewOf(uid).Color().a, c.overlays[static_cast<std::size_t>(uid - 2)]);
        }
        View().ResetComboUI();
        for (int uid = 2; uid <= 5; ++uid) {
            EXPECT_EQ(ViewOf(uid).BannerType(), Banner::none);
            EXPECT_FLOAT_EQ(ViewOf(uid).Color().a, 0);
        }
    }
}

TEST_F(BoardHand, TouchTiming_LongPressLowersTutorialsHoldStillEdgesScroll) {
    User(true);
    StartOnThePlayersTurn();
    RecordingBoardView& view = View();
    const float raised = view.startHandPosition.y;
    const Vector2 board{2, 2.5f};

    // The long press lies between the two waits: after 0.2 seconds the hand is still up, after 0.3
    // it has started down. It then sinks by 3, the distance of LowerHandOffscreen and not the 2 of
    // a drag.
    Touch(board, engine::TouchPhase::Began);
    EXPECT_TRUE(view.isTouching);
    AdvanceSeconds(0.2);
    EXPECT_FALSE(view.isHandLowered) << "not yet a long press";
    AdvanceSeconds(0.1);
    EXPECT_TRUE(view.isHandLowered);
    AdvanceSeconds(0.15);
    EXPECT_NEAR(HandY(), raised - 3, 1e-4f);
    Touch(board, engine::TouchPhase::Ended);
    EXPECT_FALSE(view.isTouching);
    EXPECT_FALSE(view.isHandLowered) << "the hand rises when the finger lifts";

    // Under a tutorial neither the long press nor the lift moves the hand.
    tutorial.active = true;
    Touch(board, engine::TouchPhase::Began);
    // Half a second is well past the long press measured above, so it is the tutorial that keeps
    // the hand up.
    AdvanceSeconds(0.5);
    EXPECT_FALSE(view.isHandLowered);
    // The hand is lowered by a direct call, so that there is something the lifted finger could
    // raise. It then has to be raised by another call before the next part.
    view.LowerHand(2, 0);
    Touch(board, engine::TouchPhase::Ended);
    EXPECT_TRUE(view.isHandLowered);
    view.RaiseHand();
    tutorial.active = false;
    AdvanceSeconds(0.2);

    // A card held in the right edge zone scrolls the board right; back over the hand it rises.
    view.playerBoard[6] = &engine::GameObject::Create("far");
    view.UpdateBoardSize();
    const auto* edge = view.RightScrollHoverArea->GetComponent<engine::BoxCollider>();
    const Vector3 zone = edge->bounds().center;
    const Vector2 finger = PressAndMove(2, {zone.x, zone.y});
    EXPECT_TRUE(view.isHandLowered);
    // A negative speed moves the content to the left, which brings what lies on the right into
    // view.
    EXPECT_LT(view.scrollSpeed, 0);
    EXPECT_LT(view.Scroller->content()->transform().localPosition().x, 0);
    Touch({finger.x, finger.y - 4.3f}, engine::TouchPhase::Moved);
    Touch({finger.x, finger.y - 4.3f}, engine::TouchPhase::Moved);
    EXPECT_FALSE(view.isHandLowered);
    Touch({finger.x, finger.y - 4.3f}, engine::TouchPhase::Ended);
}

TEST_F(BoardHand, TutorialTouches_SimulatedPressAndReleaseTheCentreMoveAndTheControlsHeld) {
    tutorial.active = true;
    User(false);
    StartOnThePlayersTurn();
    RecordingBoardView& view = View();
    // StartOnThePlayersTurn clears events but not the tutorial's list, so what was offered while
    // the hand opened can still be found. Other names may stand beside it.
    EXPECT_THAT(tutorial.offered, testing::Contains("handShown"));

    // The simulated press selects the card and announces the pick like a real one, but does not
    // enlarge it. ReleaseCard ends both the simulation and the selection.
    view.DragCard(2);
    EXPECT_TRUE(view.simulatingTouchForTutorial);
    EXPECT_EQ(view.selectedCard.get(), &Card(2));
    EXPECT_THAT(events, ElementsAre("COMBAT_CARD_PICKED 2"));
    AdvanceSeconds(0.1);
    EXPECT_FLOAT_EQ(Card(2).transform().localScale().x, 0.5f) << "a simulated press does not grow the card";
    view.ReleaseCard(2);
    EXPECT_FALSE(view.simulatingTouchForTutorial);
    EXPECT_FALSE(view.selectedCard);
    view.DragCard(404);
    EXPECT_FALSE(view.simulatingTouchForTutorial) << "only cards the registry holds";

    tutorial.offered.clear();
    view.StartCoroutine(view.SelectCard(2, 0));
    AdvanceSeconds(0.2);
    EXPECT_THAT(tutorial.offered, ElementsAre("cardSelected"));
    view.ClearCard();
    view.CancelCard();
    AdvanceSeconds(0.2);
    EXPECT_EQ(view.card1.get(), &Card(2)) << "the tutorial holds the clear button";
    EXPECT_TRUE(view.comboUIActive) << "and the cancel button";

    tutorial.offered.clear();
    view.StartCoroutine(view.MoveSelectedCardToCenter(3));
    AdvanceSeconds(0.2);
    // The event is offered when the move has ended, not when it starts: after 0.2 seconds nothing
    // has come, after 0.3 the card is in place and the event is there.
    EXPECT_THAT(tutorial.offered, IsEmpty());
    AdvanceSeconds(0.1);
    ExpectNear(Card(3).transform().localPosition(), {0, 4, 0});
    EXPECT_FLOAT_EQ(Card(3).transform().localScale().x, 0.625f);
    EXPECT_THAT(tutorial.offered, ElementsAre("cardSelected"));
}

TEST_F(BoardHand, ResetPlayUI_PlaysOffAndReportsAMissingController) {
    User(false);
    StartOnThePlayersTurn();
    RecordingBoardView& view = View();
    view.ResetPlayUI();
    EXPECT_EQ(view.PlayComboAnimator->currentState(), "Off");
    // Checked before the animator is exchanged, so that the message found at the end can come from
    // the bare one alone.
    EXPECT_FALSE(log.Contains("Combo animator has no controller"));
    engine::GameObject& bare = engine::GameObject::Create("Bare");
    view.PlayComboAnimator = &bare.AddComponent<engine::Animator>();
    view.ResetPlayUI();
    EXPECT_TRUE(log.Contains("Combo animator has no controller"));
}

TEST_F(BoardHand, CardClick_OpensTheDetailWithItsComboMessageUnlessDeadTutorialOrPresentation) {
    User(false);
    StartOnThePlayersTurn();
    RecordingBoardView& view = View();
    CardInfoPopup::RegisterTemplate();
    // The template has to be registered before it is instantiated, and the view gets the popup by
    // pointer, so the test can read what a click put into it.
    CardInfoPopup& popup =
        *engine::Templates::Instantiate(CardInfoPopup::kTemplate, nullptr)->GetComponent<CardInfoPopup>();
    view.cardInfoPopup = &popup;
    view.StartCoroutine(view.SelectCard(2, 1));
    AdvanceSeconds(0.2);
    ASSERT_EQ(ViewOf(3).BannerType(), Banner::noCombo);
    const auto click = [&view, this](int uid) { view.OnCardClick(*ViewOf(uid).UIItem()); };

    // Each click meets a single obstacle, and each obstacle is removed before the next is set, so
    // none hides another. Zero health and the dead status count separately. CardData is still null
    // at the end, which covers all four clicks.
    view._isCardBeingPlayed = true;
    click(3);
    view._isCardBeingPlayed = false;
    tutorial.active = true;
    click(3);
    tutorial.active = false;
    ViewOf(3).SetCombatStatus("health", 0, "");
    click(3);
    ViewOf(3).SetCombatStatus("health", 5, "");
    ViewOf(3).Status(CardView::CardStatus::dead);
    click(3);
    ViewOf(3).Status(CardView::CardStatus::inHand);
    EXPECT_EQ(popup.CardData(), nullptr) << "ignored while presenting, under a tutorial, and for dead cards";

    // The banner is set by hand, and the message follows from it and from the card in the slot.
    // Card 5 shows this: under needsResearch and comboPass the text is the same, but the pass has
    // no sprite. A card without a banner opens the popup with an empty message.
    const struct {
        int uid;
        Banner banner;
        std::string message;
        std::optional<std::string> sprite;
    } cases[] = {
        {3, Banner::noCombo, "Does not combo with\nBo.", "banner_stop"},
        {5, Banner::needsResearch, "Requires research with\nBo.", "banner_research"},
        {5, Banner::comboPass, "Requires research with\nBo.", std::nullopt},
        {4, Banner::none, "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uid);
        ViewOf(c.uid).BannerType(c.banner);
        click(c.uid);
        EXPECT_EQ(popup.CardData(), ViewOf(c.uid).CardData());
        EXPECT_EQ(popup.SourceCard(), &ViewOf(c.uid));
        EXPECT_EQ(popup.ComboMessage(), c.message);
        EXPECT_EQ(popup.ComboMessageBanner(), c.sprite);
        EXPECT_FALSE(popup.IsOpponentCard);
    }
    // Without a card in the slots the other card is named as such.
    view.ClearComboUI();
    AdvanceSeconds(0.2);
    ViewOf(5).BannerType(Banner::noCombo);
    click(5);
    EXPECT_EQ(popup.ComboMessage(), "Does not combo with\nthe other card.");
}

}  // namespace
}  // namespace boardtest
