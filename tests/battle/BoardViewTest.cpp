// The board view's own rules: slot layout and content length, drag scrolling, skill panels, the
// animation counter, the card pool and the uid registry after the battle is initialised.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardLoopFixture.h"
#include "battle/BoardBadges.h"
#include "battle/CardObjectPool.h"
#include "battle/CombatNeighbours.h"
#include "battle/LeaderPortrait.h"
#include "cardviews/CardView.h"
#include "cardviews/DeckDisplay.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/UiDragItem.h"
#include "records/ServiceCombatBattlegroundEffectData.h"
#include "records/ServiceCombatStatusData.h"
#include "records/ServiceSkillData.h"

namespace boardtest {
namespace {

using nlohmann::json;

class BoardViewTest : public BoardLoopTest {
  protected:
    // Built but not initialised: no battle has been read and the commanders are not registered, so
    // a test puts into the rows, the hand and allCards just what it needs.
    BoardView& StandaloneView() {
        BoardView& view = engine::GameObject::Create("board").AddComponent<BoardView>();
        BoardView::Build(view);
        return view;
    }
    // Rows filled at the given positions with placeholder objects.
    static void Fill(std::map<int, BoardView::ObjectHandle>& row, const std::vector<int>& positions) {
        row.clear();
        for (const int position : positions)
            row[position] = &engine::GameObject::Create("Slot " + std::to_string(position));
    }
    // Zero is the left end; the value turns negative as the board scrolls right.
    static float BoardX(const BoardView& view) {
        return view.Scroller->content()->transform().localPosition().x;
    }
};

// A slot is 2.15 wide, so slot 3 lies at 3 * 2.15 = 6.45 and slot 5 at 10.75, in the same columns
// for both rows. The length is (rightmost slot + 1.75) * 2.15 over both rows: with slots 0 and 3
// against 1 that is 4.75 * 2.15 = 10.2125. An empty board is measured as if its rightmost slot
// were 0, hence 1.75 * 2.15 = 3.7625.
TEST_F(BoardViewTest, Layout_SlotsOfBothRowsAndTheContentLengthFromTheRightmostSlots) {
    const struct {
        int position;
        bool opponent;
        engine::Vector3 at;
    } slots[] = {{0, false, {0, -1.35f, 0}},
                 {3, false, {6.45f, -1.35f, 0}},
                 {0, true, {0, 1.65f, 0}},
                 {5, true, {10.75f, 1.65f, 0}}};
    for (const auto& s : slots) {
        SCOPED_TRACE(std::to_string(s.position) + (s.opponent ? " opponent" : " player"));
        const engine::Vector3 at = BoardView::CardOnBoardPosition(s.position, s.opponent);
        EXPECT_FLOAT_EQ(at.x, s.at.x);
        EXPECT_FLOAT_EQ(at.y, s.at.y);
        EXPECT_FLOAT_EQ(at.z, 0);
    }

    BoardView& view = StandaloneView();
    const struct {
        const char* name;
        std::vector<int> player, opponent;
        float length;
    } boards[] = {{"empty boards", {}, {}, 3.7625f},
                  {"the player's row reaches further", {0, 3}, {1}, 10.2125f},
                  {"the opponent's row reaches further", {1}, {0, 5}, 14.5125f}};
    for (const auto& b : boards) {
        SCOPED_TRACE(b.name);
        Fill(view.playerBoard, b.player);
        Fill(view.oppBoard, b.opponent);
        view.UpdateBoardSize();
        EXPECT_FLOAT_EQ(view.Scroller->contentLength(), b.length);
    }
}

TEST_F(BoardViewTest, DragScroll_SpeedBuildsUpAndDecaysPerFrameWithinTheLeftEndAndThePlayersRow) {
    BoardView& view = StandaloneView();
    Fill(view.playerBoard, {0, 5});
    Fill(view.oppBoard, {8});
    view.UpdateBoardSize();
    view.Scroller->SetVisibleLength(6.5f);
    // The player's slot 5 gives 6.5 - 14.5125 = -8.0125. The opponent's slot 8 would allow
    // -14.4625, so a limit taken from the content length would fail the last rows.
    const float rightLimit = 6.5f - (5 + 1.75f) * 2.15f;  // the player's row, not the opponent's

    enum class Drag { Left, Right, Released };
    // The rows run on from each other, so their order matters. A held frame moves the speed by
    // 0.02 up to 0.3, and x then moves by the new speed: five frames to the right add 0.02 + 0.04
    // + 0.06 + 0.08 + 0.1 = 0.3, the next ten another 2.1. Thirty more at full speed would reach
    // -11.4, so the limit stops them at -8.0125. Meeting either end leaves the speed as it is.
    const struct {
        const char* what;
        Drag drag;
        int frames;
        float speed;
        float x;
    } steps[] = {
        {"held at the left end: the speed builds up", Drag::Left, 1, 0.02f, 0},
        {"still building up", Drag::Left, 13, 0.28f, 0},
        {"capped", Drag::Left, 1, 0.3f, 0},
        {"stays capped", Drag::Left, 5, 0.3f, 0},
        {"released: it decays", Drag::Released, 1, 0.28f, 0},
        {"down to one step", Drag::Released, 13, 0.02f, 0},
        {"below one step it stops", Drag::Released, 1, 0, 0},
        {"scrolling right", Drag::Right, 5, -0.1f, -0.3f},
        {"right at full speed", Drag::Right, 10, -0.3f, -2.4f},
        {"the player's rightmost card in view", Drag::Right, 30, -0.3f, rightLimit},
        {"released at the right limit", Drag::Released, 3, -0.24f, rightLimit},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        // One call stands for one frame of dragging or of rest, so no engine frames are stepped.
        for (int i = 0; i < step.frames; ++i) {
            if (step.drag == Drag::Released) {
                view.EndScroll();
            } else {
                view.ScrollBoard(step.drag == Drag::Left);
            }
        }
        EXPECT_NEAR(view.scrollSpeed, step.speed, 1e-4f);
        EXPECT_NEAR(BoardX(view), step.x, 1e-4f);
    }
    view.EndScroll();
    EXPECT_NEAR(BoardX(view), rightLimit, 1e-4f) << "never past the player's row";
}

TEST_F(BoardViewTest, SkillPanel_LastSkillFirstThreeShownWithTheirModifiers) {
    BoardView& view = StandaloneView();
    // Y decides the badge: a word such as brave shows Modifier, a number such as 3 shows
    // IPModifier, and no value shows neither.
    const auto skill = [](const char* id, std::optional<std::string> y) {
        ServiceSkillData data;
        data.SkillID = id;
        data.Y = std::move(y);
        return data;
    };
    // Shown in reverse: d (trait modifier), c (IP modifier), b (none); a is not shown.
    const std::vector<ServiceSkillData> skills = {skill("a", "brave"), skill("b", std::nullopt),
                                                  skill("c", "3"), skill("d", "brave")};
    engine::GameObject& panel = *view.PlayerSkillsPanel;
    const struct {
        const char* slot;
        bool modifier, ipModifier;
    } expected[] = {{"Skill1", true, false}, {"Skill2", false, true}, {"Skill3", false, false}};
    // The second pass runs on slots that the first one already filled, so leftovers from an
    // earlier battle would show.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "first battle" : "the next battle");
        view.updateSkillsDisplay(&panel, skills);
        for (const auto& e : expected) {
            SCOPED_TRACE(e.slot);
            engine::GameObject* slot = panel.Find(e.slot);
            ASSERT_NE(slot, nullptr);
            EXPECT_TRUE(slot->activeSelf());
            EXPECT_EQ(slot->Find("Modifier")->activeSelf(), e.modifier);
            EXPECT_EQ(slot->Find("IPModifier")->activeSelf(), e.ipModifier);
        }
    }
    EXPECT_EQ(skills.front().SkillID, "a") << "the list itself is not reordered";
    view.updateSkillsDisplay(&panel, {skill("x", std::nullopt)});
    EXPECT_TRUE(panel.Find("Skill1")->activeSelf());
    EXPECT_FALSE(panel.Find("Skill2")->activeSelf());
    EXPECT_FALSE(panel.Find("Skill3")->activeSelf());
}

// Each start raises the counter and each completion lowers it; VIEW_READY goes out when it comes
// back to zero, not at each completion. Two starts thus need two completions, and a later pair of
// start and completion raises the message a second time.
TEST_F(BoardViewTest, AnimationCounter_ViewReadyOnceWhenOverlappingAnimationsEnd) {
    BoardView& view = StandaloneView();
    std::vector<BoardView*> ready;
    engine::Lifetime listening;
    Messenger::AddListener<BoardView*>("VIEW_READY", listening.Watch(),
                                       [&ready](BoardView* from) { ready.push_back(from); });
    view.onAnimationStarted();
    view.onAnimationStarted();
    EXPECT_FALSE(view.isReady());
    view.onAnimationComplete();
    EXPECT_TRUE(ready.empty()) << "one animation still runs";
    EXPECT_FALSE(view.isReady());
    view.onAnimationComplete(nullptr);
    EXPECT_TRUE(view.isReady());
    EXPECT_EQ(ready, (std::vector<BoardView*>{&view}));
    view.onAnimationStarted(nullptr);
    view.onAnimationComplete();
    EXPECT_EQ(ready.size(), 2u);
}

// One object fills both the tutorial and the missions slot, and the board reads its two flags
// while it is built. Living in the unnamed namespace keeps it a separate type from the
// boardtest::TutorialDouble of CombatAnimatorFixture.h, so both can be linked into one test
// program.
class TutorialDouble : public ICombatTutorial, public ICombatMissions {
  public:
    bool IsActive() const override { return active; }
    bool EventTriggered(std::string_view, std::optional<std::string>) override { return false; }
    int LastMissionID() const override { return 0; }
    std::shared_ptr<const Quobbly::Data::Campaign> UnlockedMissionCampaign(int) const override {
        return nullptr;
    }
    bool TutorialMissionsActive() const override { return tutorialMissions; }
    bool IsTutorialMission(int) const override { return false; }
    bool active = false;
    bool tutorialMissions = false;
};

TEST_F(BoardViewTest, SetUp_PanelsStartOffTheirPlacesAndTheOptionsFollowTheTutorial) {
    TutorialDouble tutorial;
    engine::Lifetime slots;
    ICombatTutorial::SetCurrent(&tutorial, slots.Watch());
    ICombatMissions::SetCurrent(&tutorial, slots.Watch());
    // A running tutorial hides the options even at level 5 and switches auto combo on. With only
    // the tutorial missions open the level decides: 1 hides them, 2 shows them. Once those
    // missions are over, level 1 is enough.
    const struct {
        const char* name;
        bool tutorialActive, tutorialMissions;
        int level;
        bool optionsShown, autoCombo;
    } cases[] = {
        {"a tutorial runs", true, true, 5, false, true},
        {"tutorial missions below the unlock level", false, true, 1, false, false},
        {"tutorial missions at the unlock level", false, true, 2, true, false},
        {"after the tutorial missions", false, false, 1, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tutorial.active = c.tutorialActive;
        tutorial.tutorialMissions = c.tutorialMissions;
        // Auto combo is a player setting that outlives the board, so the true from the first row
        // would carry over into the next ones.
        player->SetAutoComboSetting(false);
        player->OnAPIResponse(
            *VyxCore::Data::JSONObject::FromText(json{{"user_data", {{"level", c.level}}}}.dump(), false));
        ASSERT_EQ(player->Level(), c.level);
        BoardView& view = StandaloneView();
        EXPECT_EQ(view.OptionsUI->activeSelf(), c.optionsShown);
        EXPECT_EQ(player->AutoComboSetting(), c.autoCombo);
        EXPECT_FLOAT_EQ(view.RightButtonsPanel->transform().localPosition().x, 7.5f + 2);
        EXPECT_FLOAT_EQ(view.TopButtonPanels[0]->transform().localPosition().y, 4.8f + 1.5f);
        EXPECT_FLOAT_EQ(view.StarsPanel->transform().localPosition().x, -4);
        EXPECT_FALSE(view.PlayerCommanderMessage->activeSelf());
        engine::Destroy(&view.gameObject());
        StepFrames(1);
    }
    // SetCurrent was handed the address of a local double, so its registrations have to end before
    // the double goes.
    slots.End();
}

TEST_F(BoardViewTest, EffectStrip_OneIconPerEffectCentredAndATapRaisesItsEffect) {
    BoardView& view = StandaloneView();
    std::vector<std::shared_ptr<ServiceCombatBattlegroundEffectData>> effects;
    for (const char* icon : {"bge_fire", "bge_ice", "bge_wind"}) {
        effects.push_back(std::make_shared<ServiceCombatBattlegroundEffectData>());
        effects.back()->Icon = icon;
    }
    view.updateBGEffects(effects);
    BattlegroundEffectStripView& strip = *view.BgeStrip;
    ASSERT_EQ(strip.gameObject().childCount(), 3u);
    const float spacing = BattlegroundEffectStripView::kSpacing;
    // Centred means that icon i of n lies at (i - (n - 1) / 2) * spacing: for three icons
    // -spacing, 0 and spacing.
    EXPECT_FLOAT_EQ(strip.gameObject().GetChild(0)->transform().localPosition().x, -spacing);
    EXPECT_FLOAT_EQ(strip.gameObject().GetChild(1)->transform().localPosition().x, 0);
    std::vector<std::shared_ptr<ServiceCombatBattlegroundEffectData>> tapped;
    strip.BgeClicked.AddListener(strip, [&tapped](auto effect) { tapped.push_back(std::move(effect)); });
    // A tap on the third icon must hand on the very object given for it: the comparison below is
    // between pointers, not contents.
    strip.gameObject().GetChild(2)->GetComponent<engine::Button>()->onClick.Invoke({0, 0});
    EXPECT_EQ(tapped, (std::vector<std::shared_ptr<ServiceCombatBattlegroundEffectData>>{effects[2]}));

    // The strip is laid out again for the next effects, the earlier icons gone.
    view.updateBGEffects({effects[0]});
    StepFrames(1);
    EXPECT_EQ(strip.gameObject().childCount(), 1u);
    EXPECT_EQ(strip.BgeClicked.listenerCount(), 2u) << "the board's own listener is not doubled";
}

TEST_F(BoardViewTest, SpeedChange_RetimesTheRunningCombatTweensOnly) {
    StandaloneView();
    auto combatTween = engine::Tween::Create(5, [](double) {});
    // The id 8888 marks a tween as part of combat, and the speed change goes by it: with speed 4
    // the marked tween runs at time scale 4, while the one without the id stays at 1.
    combatTween->SetId(8888);
    combatTween->Play();
    auto plainTween = engine::Tween::Create(5, [](double) {});
    plainTween->Play();
    player->SetCombatSpeedSetting(4);
    Messenger::Broadcast("PLAYER_SETTING_UPDATED");
    EXPECT_DOUBLE_EQ(combatTween->timeScale(), 4);
    EXPECT_DOUBLE_EQ(plainTween->timeScale(), 1);
}

TEST_F(BoardViewTest, CardPlay_LaysTheCardInItsRowSlotAtRestScaleAndTheRowsAreNotClipped) {
    BoardView& view = StandaloneView();
    StepFrames(1);
    EXPECT_FALSE(view.Scroller->clipsContent()) << "attacking cards lunge out of the rows";
    const auto card = std::make_shared<ServiceCombatCardMapData>(8, 101, 1);
    view.StartCoroutine(view.ShowCardPlay(card, true, 2));
    // The opponent's card first flies in from its deck (1.9), then lifts, drops and lands (0.8).
    AdvanceSeconds(3);
    // The play takes 1.9 + 0.8 = 2.7 seconds, so after 3 its animations have ended and the counter
    // is back at zero.
    EXPECT_TRUE(view.isReady());
    engine::GameObject* object = view.GetObjectByUID(8);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->parent(), view.CardsOnBoardContainer.get());
    EXPECT_EQ(view.oppBoard.at(2).get(), object);
    const engine::Vector3 at = object->transform().localPosition();
    EXPECT_FLOAT_EQ(at.x, 2 * BoardView::kSlotWidth);
    EXPECT_FLOAT_EQ(at.y, BoardView::kOpponentRowY);
    EXPECT_FLOAT_EQ(object->transform().localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(object->transform().localScale().y, 0.5f);
}

TEST_F(BoardViewTest, UpdateCardStatus_SetsTheStatusesOfRegisteredCardsOfTheUidOrOfAllForZero) {
    BoardView& view = StandaloneView();
    for (const int uid : {5, 6}) {
        engine::GameObject* card = view.CreateCard(std::make_shared<ServiceCombatCardMapData>(uid, 101, 1));
        ASSERT_NE(card, nullptr);
        // CreateCard does not register the card, and UpdateCardStatus reaches cards through the
        // registry.
        view.allCards[uid] = card->handle();
    }
    const std::vector<ServiceCombatStatusData> statuses = {
        {5, "health", 3}, {6, "health", 7}, {9, "health", 1}};  // 9 is on no board
    const auto health = [&view](int uid) {
        return view.GetObjectByUID(uid)->GetComponent<CardView>()->GetCombatStatus("health", "");
    };
    const int base = health(5);
    // The card's own health must differ from 3, or a status set on uid 5 would look the same as
    // none.
    ASSERT_NE(base, 3);
    // For uid 6 the entry for 5 is passed over and card 5 keeps its base. Uid 0 applies the
    // entries of both registered cards; the one for 9 finds no card and is skipped.
    const struct {
        int uid;
        int health5, health6;
    } cases[] = {{6, base, 7}, {0, 3, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE("uid " + std::to_string(c.uid));
        // An empty list takes both cards back to their base, so a value from one row cannot pass
        // for the result of the next.
        for (const int uid : {5, 6})
            view.GetObjectByUID(uid)->GetComponent<CardView>()->SetCombatStatus(std::vector<ServiceCombatStatusData>{});
        view.UpdateCardStatus(statuses, c.uid);
        EXPECT_EQ(health(5), c.health5);
        EXPECT_EQ(health(6), c.health6);
    }
}

TEST_F(BoardViewTest, ScrollBoardToX_RightEdgeBackToTheStartOrStillInCombatTime) {
    BoardView& view = StandaloneView();
    view.Scroller->SetVisibleLength(8);
    engine::Transform& content = view.Scroller->content()->transform();
    // With the content at c the window shows x from -c to 8 - c. From c = -2 that is 2 to 10, so x
    // = 12 lies beyond and the content moves to 8 - 12 = -4, putting x at the right edge. From c =
    // -6 it is 6 to 14, so x = 3 lies to the left and the content goes all the way back to 0. An x
    // on the edge itself, 8 at c = 0, counts as shown.
    const struct {
        const char* name;
        float c, x, end;
    } cases[] = {{"beyond the right edge", -2, 12, -4},
                 {"left of the shown part", -6, 3, 0},
                 {"already shown", -2, 5, -2},
                 {"at the right edge", 0, 8, 0}};
    for (const int speed : {1, 4}) {
        player->SetCombatSpeedSetting(speed);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at speed " + std::to_string(speed));
            content.SetLocalPosition({c.c, 0, 0});
            bool done = false;
            // The lambda captures nothing: a coroutine keeps its parameters in its own frame, but
            // captures stay in the lambda object. The references it takes outlive it because the
            // test waits for done.
            auto run = [](BoardView& v, float x, bool& finished) -> engine::Routine {
                co_yield v.ScrollBoardToX(x);
                finished = true;
            };
            const double start = engine::Time::time();
            view.StartCoroutine(run(view, c.x, done));
            ASSERT_TRUE(StepUntil([&done] { return done; }));
            // A scroll takes 0.25 seconds at speed 1 and 0.0625 at speed 4; a target already shown
            // ends at once. The tolerance of one frame is there because the end is noticed in
            // whole frames.
            const double expected = c.end == c.c ? 0 : 0.25 / speed;
            EXPECT_NEAR(engine::Time::time() - start, expected, 1.0 / 60 + 1e-9);
            StepFrames(2);
            EXPECT_NEAR(content.localPosition().x, c.end, 1e-4f);
        }
    }

    // By slot and by card: a board card's local x; a hand card does not scroll; none is an error.
    player->SetCombatSpeedSetting(1);
    content.SetLocalPosition({0, 0, 0});
    view.StartCoroutine(view.ScrollBoardToPosition(5));  // 10.75
    AdvanceSeconds(0.5);
    EXPECT_NEAR(content.localPosition().x, 8 - 10.75f, 1e-4f);
    // At x = 40 a board card would pull the content to 8 - 40 = -32; a hand card must leave it at
    // -2.75.
    engine::GameObject& inHand = engine::GameObject::Create("Hand card", view.CardsInHandContainer.get());
    inHand.transform().SetLocalPosition({40, 0, 0});
    view.StartCoroutine(view.ScrollBoardToCard(inHand.handle()));
    AdvanceSeconds(0.5);
    EXPECT_NEAR(content.localPosition().x, 8 - 10.75f, 1e-4f);
    engine::GameObject& onBoard = engine::GameObject::Create("Board card", view.CardsOnBoardContainer.get());
    // The window shows 2.75 to 10.75 now, so x = 1 lies to its left and the content goes back to
    // the start.
    onBoard.transform().SetLocalPosition({1, 0, 0});
    view.StartCoroutine(view.ScrollBoardToCard(onBoard.handle()));
    AdvanceSeconds(0.5);
    EXPECT_NEAR(content.localPosition().x, 0, 1e-4f);
    view.StartCoroutine(view.ScrollBoardToCard({}));
    // The message is there without a frame being stepped: the routine reports the empty handle as
    // soon as it is started.
    EXPECT_TRUE(log.Contains("Trying to scroll to a non-existent card"));
}

TEST_F(BoardViewTest, DestroyCard_LeavesHandRowsAndRegistryAndTheObjectIsHandedOutAgain) {
    BoardView& view = StandaloneView();
    StepFrames(1);
    const auto card = [](int uid) {
        auto data = std::make_shared<ServiceCombatCardMapData>(uid, 101, 1);
        return data;
    };
    engine::GameObject* inHand = view.CreateCard(card(7));
    engine::GameObject* onBoard = view.CreateCard(card(8));
    engine::GameObject* opposing = view.CreateCard(card(9));
    ASSERT_NE(inHand, nullptr);
    EXPECT_EQ(inHand->name(), "Card 7");
    EXPECT_EQ(inHand->GetComponent<CardView>()->Status(), CardView::CardStatus::inHand);
    EXPECT_EQ(view.GetObjectByUID(7), nullptr) << "creating does not register";
    // The cards go to three places, the hand and both rows, so that each way of removal below has
    // its own place to clear.
    view.hand.push_back(inHand);
    view.allCards[7] = inHand;
    view.playerBoard[0] = onBoard;
    view.allCards[8] = onBoard;
    view.oppBoard[2] = opposing;
    view.allCards[9] = opposing;
    EXPECT_EQ(view.CardPool->availableCount(), 0u);
    auto* drag = inHand->GetComponent<engine::DragItem>();
    ASSERT_NE(drag, nullptr);
    EXPECT_FALSE(drag->enabled());
    // Switched on so that the return to the pool has something to switch off.
    drag->SetEnabled(true);

    // A card can be taken off by uid, by object or through RemoveCard; each way clears its place
    // and its registry entry and hands the object back to the pool.
    view.DestroyCard(7);
    EXPECT_FALSE(drag->enabled()) << "its drag item is off once it is back in the pool";
    view.DestroyCard(*onBoard);
    view.RemoveCard(9);
    EXPECT_TRUE(view.hand.empty());
    EXPECT_TRUE(view.playerBoard.empty());
    EXPECT_TRUE(view.oppBoard.empty());
    for (const int uid : {7, 8, 9}) EXPECT_FALSE(view.allCards.contains(uid)) << uid;
    EXPECT_EQ(view.CardPool->availableCount(), 3u);
    EXPECT_FALSE(inHand->activeSelf());
    EXPECT_EQ(inHand->parent(), &view.CardPool->gameObject());

    engine::GameObject* again = view.CreateCard(card(10));
    EXPECT_EQ(again, inHand) << "the first idle object is handed out again";
    EXPECT_EQ(again->name(), "Card 10");
    EXPECT_TRUE(again->activeSelf());
    EXPECT_EQ(view.CardPool->fullCount(), 3u);

    // Unknown uids and objects change nothing.
    const auto registry = view.allCards;
    view.DestroyCard(55);
    EXPECT_TRUE(log.Contains("DestroyCard on a card that's not in allCards dictionary: UID=55"));
    // Card 10 was created but not registered, so this call is refused and logged, and the card
    // stays active and out of the pool. That is why two remain available, not three.
    view.DestroyCard(*again);
    EXPECT_TRUE(log.Contains("DestroyCard on a card that's not in allCards dictionary: Card 10"));
    view.RemoveCard(56);
    EXPECT_EQ(view.allCards, registry);
    EXPECT_EQ(view.CardPool->availableCount(), 2u);
    EXPECT_TRUE(again->activeSelf());
    // An object the pool does not own is not taken in.
    engine::GameObject& stranger = engine::GameObject::Create("Stranger");
    view.CardPool->ReturnCard(&stranger);
    EXPECT_EQ(view.CardPool->availableCount(), 2u);
    EXPECT_EQ(stranger.parent(), nullptr);
}

TEST_F(BoardViewTest, Initialize_RegistryCountersPilesPortraitsAndGuides) {
    json record = Record({{"0", json::object()}, {"1", {{"draws", {1}}}}});
    record["enemy_size"] = 3;
    StartBattle(record);
    const RecordingBoardView& view = View();
    // Not only cards have uids: the portraits answer to -1 and -2, the effect strip to 0 and the
    // hero squad button to -100, so GetObjectByUID finds them in the same way as a card.
    const struct {
        int uid;
        const engine::GameObject* object;
    } registry[] = {{-1, view.PlayerPortrait.get()},
                    {-2, view.OpponentPortrait.get()},
                    {0, &view.BgeStrip->gameObject()},
                    {-100, view.HeroSquadButton.get()}};
    for (const auto& r : registry) {
        SCOPED_TRACE(r.uid);
        EXPECT_EQ(view.GetObjectByUID(r.uid), r.object);
    }
    EXPECT_EQ(view.PlayerUID, -1);
    EXPECT_EQ(view.OpponentUID, -2);
    EXPECT_EQ(view.OpponentDeckCount->text(), "3");
    EXPECT_EQ(view.opponentNumCardsRemaining, 3);
    EXPECT_EQ(view.OpponentDeckDisplay->numCardsRemaining(), 3);
    EXPECT_EQ(view.OpponentDeckDisplay->numVisibleCards(), 3);
    const LeaderPortrait& player = *view.PlayerPortrait->GetComponent<LeaderPortrait>();
    const LeaderPortrait& opponent = *view.OpponentPortrait->GetComponent<LeaderPortrait>();
    EXPECT_EQ(player.model()->CardID, 1005);
    EXPECT_EQ(player.MaxHealth(), 30);
    EXPECT_EQ(player.health(), 30);
    EXPECT_EQ(opponent.health(), 25);
    EXPECT_FLOAT_EQ(player.healthBar->MaxValue(), 30);
    EXPECT_EQ(view.PlayerIslandGuide->model(), cards->GetCardByID(1005));
    EXPECT_FALSE(view.PlayerIslandGuide->Island->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(view.Scroller->visibleLength(), 2 * 3.5f + 5.5f);
}

}  // namespace
}  // namespace boardtest
