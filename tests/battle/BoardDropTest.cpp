// The board drop, the turn arrows, the battle buttons and when surrender is refused, and the
// tutorial's skills and rarity popups over a card just played.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BoardLoopFixture.h"
#include "battle/BoardBadges.h"
#include "battle/CombatAnimator.h"
#include "battle/CombatNeighbours.h"
#include "cardviews/CardInfoPopup.h"
#include "cardviews/CardRarityInfoPopup.h"
#include "cardviews/DeckDisplay.h"
#include "engine/Lifetime.h"
#include "engine/Physics.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/TweenFlow.h"
#include "engine/UiSpriteView.h"
#include "engine/UiTouchBox.h"
#include "ui/PopupManager.h"

namespace boardtest {
namespace {

using engine::GameObject;
using nlohmann::json;

// Tests the board's opening animation, turn arrows, battle buttons, the rule that refuses
// surrender, and the two popups that explain a card just played. Tests build a standalone board,
// act on the view directly and step the engine until a tween time, a popup state or the animation
// counter is reached. The counter is the thread through most of them: a running routine or a
// played card under explanation holds it, and when the last hold goes the view sends VIEW_READY,
// which the fixture counts. Popup tests also set a recording tutorial as the current one and
// compare the events it was offered.
class OtherPopup : public Popup {};

// Records the events offered.
class OfferedEvents : public ICombatTutorial {
  public:
    bool IsActive() const override { return true; }
    // Copies the name into a string of its own, since a string_view does not keep its text alive.
    // The second argument is ignored and the answer is false each time.
    bool EventTriggered(std::string_view eventName, std::optional<std::string>) override {
        events.emplace_back(eventName);
        return false;
    }
    std::vector<std::string> events;
};

class BoardDrop : public BoardLoopTest {
  protected:
    static constexpr double kFrame = 1.0 / 240;

    // The popup manager is registered with Managers before it starts, and the templates are in
    // place before a test builds a board or loads a popup. The listener captures the fixture and
    // is tied to `listeners`, a member of that same fixture.
    void SetUp() override {
        BoardLoopTest::SetUp();
        engine().SetFixedDeltaTime(kFrame);
        popups = &managersObject->AddComponent<PopupManager>();
        Managers::SetPopup(popups, popups->Watch());
        popups->Startup();
        CardInfoPopup::RegisterTemplate();
        CardRarityInfoPopup::RegisterTemplate();
        engine::Templates::Register("Prefabs/Popups/OtherPopup",
                                    [](GameObject& root) { root.AddComponent<OtherPopup>(); });
        Messenger::AddListener<BoardView*>("VIEW_READY", listeners.Watch(),
                                           [this](BoardView*) { ++viewReady; });
    }
    // The tutorials are locals of the test bodies and are already destroyed here, so the pointer
    // to the current one is cleared before the base tear-down runs.
    void TearDown() override {
        ICombatTutorial::SetCurrent(nullptr, {});
        BoardLoopTest::TearDown();
    }
    // The deck displays are left without cards: tests that play the drop call Initialize on them
    // first.
    BoardView& StandaloneView() {
        BoardView& view = GameObject::Create("board").AddComponent<BoardView>();
        BoardView::Build(view);
        return view;
    }
    // Steps until the tween's own time has reached `seconds`.
    void StepTo(const engine::Tween& tween, double seconds) {
        // The times asked for must be whole frames and must rise from call to call, because the
        // tween only runs forward. 0.35 s is 84 frames; the 1e-9 keeps a rounded sum just below
        // the target from costing one frame more, which the assertion would then reject.
        for (int i = 0; i < 2000 && tween.elapsed() < seconds - 1e-9; ++i) Step();
        ASSERT_NEAR(tween.elapsed(), seconds, 1e-9);
    }
    // The catalogue with a card of two skills and rarity 3 (104) and the rarity examples.
    void CatalogueWithExamples() {
        std::ifstream part(std::string(QUOBBLY_REPLIES_DIR) + "/init.d/20-cards.json");
        json reply = json::parse(part);
        json& cardData = reply["card_data"];
        // Works on a copy of card 101, so the new entries share its remaining fields and 101
        // itself stays unchanged.
        const auto add = [&cardData](int id, int rarity) {
            json card = cardData["101"];
            card["id"] = id;
            card["rarity"] = rarity;
            cardData[std::to_string(id)] = card;
        };
        for (const auto& [id, rarity] : {std::pair{10006, 1}, std::pair{30007, 3}, std::pair{50019, 5},
                                         std::pair{40004, 4}, std::pair{60098, 6}})
            add(id, rarity);
        add(104, 3);
        // The order matters: strike gets skill index 0 and evade index 1, and the popup tests pick
        // the highlighted icon by that index.
        cardData["104"]["skill"] = json::array({{{"id", "strike"}, {"x", 2}}, {{"id", "evade"}, {"x", 1}}});
        cards->OnAPIResponse(*VyxCore::Data::JSONObject::FromText(reply.dump(), false));
    }
    // A card just played on the board, held by the tutorial as its presentation leaves it.
    CardView& PlayedCard(BoardView& view, int cardID, int skillIndex) {
        // Sets up what the tutorial calls on the view expect: the card, the skill index (-1 where
        // no skill is meant) and one hold on the animation counter. The hold is not released here;
        // it goes when the explaining popup has hidden, which is why the tests see the count at 1
        // and then 0.
        GameObject* object = view.CreateCard(std::make_shared<ServiceCombatCardMapData>(7, cardID, 1));
        EXPECT_NE(object, nullptr);
        object->SetParent(view.CardsOnBoardContainer.get(), false);
        CardView& card = *object->GetComponent<CardView>();
        view.tutorialCard = &card;
        view.tutorialSkillIndex = skillIndex;
        view.onAnimationStarted();
        return card;
    }
    bool Shown(const Popup& popup) { return popup.State == Popup::TState::Visible; }
    // The handle is tested before it is followed, because a popup that has been destroyed counts
    // as gone just like one that is merely hidden.
    bool Gone(const engine::Handle<Popup>& popup) { return !popup || popup->State == Popup::TState::Hidden; }

    // Set in SetUp; the component belongs to managersObject, not to this pointer.
    PopupManager* popups = nullptr;
    engine::Lifetime listeners;
    // Number of VIEW_READY messages so far. Tests that go through several cases set it back to 0
    // for each one.
    int viewReady = 0;
};

TEST_F(BoardDrop, Group_MembersStartOffsetsAndEasesInRealTime) {
    BoardView& view = StandaloneView();
    view.PlayerDeckDisplay->Initialize(10, 0);
    // Speed 4 is chosen so that a drop wrongly tied to combat speed would run visibly ahead of the
    // samples below.
    player->SetCombatSpeedSetting(4);  // the drop is not combat time
    GameObject& stars = *view.StarsPanel;
    GameObject& right = *view.RightButtonsPanel;
    GameObject& top = *view.TopButtonPanels.at(0);
    auto& overlay = *view.Background->Find("Overlay")->GetComponent<engine::SpriteView>();
    // The start positions are read before the tween exists, since the samples compare offsets from
    // them and not absolute places.
    const float starsX = stars.transform().localPosition().x;
    const float rightX = right.transform().localPosition().x;
    const float topY = top.transform().localPosition().y;

    const std::shared_ptr<engine::TweenFlow> drop = view.BoardDropTween();
    EXPECT_NEAR(drop->duration(), 0.75, 1e-9) << "the panels' settle ends last";
    // Id 0 keeps the group apart from the tweens that are found by the battle speed id; the last
    // check of the test confirms that none carries that id.
    EXPECT_EQ(drop->id(), 0);
    drop->Play();
    // Each row can be worked out from the eases. Stars move 4 in 0.4 s from 0.15, so at 0.25 a
    // quarter of the time gives 4 * 0.0625 = 0.25, and the stretch is 1 + 0.35 * 0.0625 =
    // 1.021875. The settle takes 0.2 s and ends at 0.75. The top panel is quicker, 0.2 s to move
    // and 0.1 s to settle, so it is done by 0.45.
    const struct {
        double at;
        float background, overlayAlpha;
        float starsBy, starsScaleX;
        float rightBy, rightScaleX;
        float topBy, topScaleY;
    } samples[] = {
        // Backdrop: in-quad to 1.4 over 0.5 s, out-quad to 1.25 over 0.2 s; overlay in-out to 0.5.
        // Panels from 0.15: in-quad moves and stretches, out-quad settles.
        {0.10, 1.016f, 0.04f, 0, 1, 0, 1, 0, 1},
        {0.25, 1.1f, 0.25f, 0.25f, 1.021875f, -0.125f, 1.021875f, -0.375f, 1.0875f},
        {0.35, 1.196f, 0.41f, 1, 1.0875f, -0.5f, 1.0875f, -1.5f, 1.35f},
        {0.40, 1.256f, 0.46f, 1.5625f, 1.13671875f, -0.78125f, 1.13671875f, -1.5f, 1.0875f},
        {0.60, 1.2875f, 0.5f, 4, 1.196875f, -2, 1.196875f, -1.5f, 1},
        {0.75, 1.25f, 0.5f, 4, 1, -2, 1, -1.5f, 1},
    };
    // The rows share one running tween, so they have to stay in order of time.
    for (const auto& s : samples) {
        SCOPED_TRACE(s.at);
        StepTo(*drop, s.at);
        EXPECT_NEAR(view.Background->transform().localScale().x, s.background, 1e-4f);
        EXPECT_NEAR(view.Background->transform().localScale().z, s.background, 1e-4f);
        EXPECT_NEAR(overlay.color().a, s.overlayAlpha, 1e-4f);
        EXPECT_NEAR(stars.transform().localPosition().x - starsX, s.starsBy, 1e-4f);
        EXPECT_NEAR(stars.transform().localScale().x, s.starsScaleX, 1e-4f);
        EXPECT_NEAR(right.transform().localPosition().x - rightX, s.rightBy, 1e-4f);
        EXPECT_NEAR(right.transform().localScale().x, s.rightScaleX, 1e-4f);
        EXPECT_NEAR(top.transform().localPosition().y - topY, s.topBy, 1e-4f);
        EXPECT_NEAR(top.transform().localScale().y, s.topScaleY, 1e-4f);
        EXPECT_FLOAT_EQ(stars.transform().localScale().y, 1) << "stretched along x only";
    }
    // The elapsed time above is game time at speed 4: the drop took its real length.
    EXPECT_NEAR(stars.transform().localPosition().x, 0, 1e-4f) << "the set-up's offset undone";
    // The offsets and the final places together fix where the set-up leaves the panels: the right
    // one starts at 9.5 and moves by -2, the top one starts at 6.3 and moves by -1.5.
    EXPECT_NEAR(right.transform().localPosition().x, 7.5f, 1e-4f);
    EXPECT_NEAR(top.transform().localPosition().y, 4.8f, 1e-4f);
    EXPECT_TRUE(engine::Tween::FindById(CombatAnimator::BATTLE_SPEED_CONTROLLED_TWEEN_ID).empty());
}

TEST_F(BoardDrop, Routine_HoldsTheCounterForItsWholeLengthAndHidesTheGuidesOverThePortraits) {
    BoardView& view = StandaloneView();
    view.PlayerDeckDisplay->Initialize(10, 0);
    view.OpponentDeckDisplay->Initialize(10, 0);
    // The guide's figure sits off its origin: the guide moves so that the figure covers the portrait.
    view.OpponentIslandGuide->Portrait->transform().SetLocalPosition({0.5f, 0.25f, 0});
    // One card of the pile stands for the whole pile; its tweening shows that the piles take part
    // in the drop.
    GameObject* pileCard = view.PlayerDeckDisplay->Cards.back().get();
    ASSERT_NE(pileCard, nullptr);

    const double start = engine::Time::time();
    double endedAt = -1;
    bool pileMoved = false;
    view.StartCoroutine(view.BoardDrop());
    EXPECT_EQ(view.animationCount(), 1);
    // 400 frames are about 1.7 s, more than twice the expected 180 frames. If the counter never
    // falls, endedAt stays -1 and the check after the loop fails.
    for (int i = 0; i < 400 && endedAt < 0; ++i) {
        Step();
        // Latched, because the card's tween may be over before the drop is.
        pileMoved = pileMoved || engine::Tween::IsTweening(*pileCard);
        if (view.animationCount() == 0) endedAt = engine::Time::time() - start;
        // endedAt is set just above, so this demands the message in the very frame the counter
        // reaches 0: not earlier and not a second time.
        EXPECT_EQ(viewReady, endedAt < 0 ? 0 : 1);
    }
    EXPECT_NEAR(endedAt, 0.75, kFrame + 1e-9);
    EXPECT_TRUE(pileMoved) << "the deck piles drop in with the group";
    // The figure's offset is added to the guide's place and must give the portrait's. For the
    // opponent that puts the guide 0.5 left of and 0.25 below the portrait.
    const struct {
        LeaderIsland* guide;
        GameObject* portrait;
        float figureX, figureY;
    } guides[] = {{view.PlayerIslandGuide.get(), view.PlayerPortrait.get(), 0, 0},
                  {view.OpponentIslandGuide.get(), view.OpponentPortrait.get(), 0.5f, 0.25f}};
    for (const auto& g : guides) {
        SCOPED_TRACE(g.guide->gameObject().name());
        EXPECT_FALSE(g.guide->gameObject().activeSelf());
        const engine::Vector3 at = g.guide->transform().localPosition();
        const engine::Vector3 portrait = g.portrait->transform().localPosition();
        EXPECT_NEAR(at.x + g.figureX, portrait.x, 1e-5f);
        EXPECT_NEAR(at.y + g.figureY, portrait.y, 1e-5f);
        // Depth is a fixed 10 and does not follow the portrait.
        EXPECT_FLOAT_EQ(at.z, 10);
    }
}

TEST_F(BoardDrop, TurnPrompts_SetBothArrowsAndReportReadyAtOnceWhenNothingElseRuns) {
    BoardView& view = StandaloneView();
    // The cases share one view, so the second has to turn both arrows round from where the first
    // left them.
    const struct {
        const char* what;
        bool player;
        bool busy;
        const char* playerArrow;
        const char* opponentArrow;
        int ready;
    } cases[] = {
        {"player's turn, board idle", true, false, "turn_arrow_on", "turn_arrow_off", 1},
        {"opponent's turn, board idle", false, false, "turn_arrow_off", "turn_arrow_on", 1},
        {"player's turn while a card still moves", true, true, "turn_arrow_on", "turn_arrow_off", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        viewReady = 0;
        // Stands in for a card still moving: with this hold the counter is at 1 after the prompt,
        // and no ready message may go out.
        if (c.busy) view.onAnimationStarted();
        const engine::RoutineHandle prompt =
            view.StartCoroutine(c.player ? view.ShowPlayerTurnPrompt() : view.ShowOpponentTurnPrompt());
        // The prompt has no wait in it, so StartCoroutine runs it to its end before returning.
        EXPECT_FALSE(prompt.IsRunning()) << "done in the frame it began";
        EXPECT_EQ(viewReady, c.ready);
        EXPECT_EQ(view.animationCount(), c.busy ? 1 : 0);
        EXPECT_EQ(view.PlayerTurnPromt->spriteName(), c.playerArrow);
        EXPECT_EQ(view.OpponentTurnPrompt->spriteName(), c.opponentArrow);
        // Releases the case's own hold so the next one starts at 0. A ready message sent by this
        // does no harm, as viewReady is reset at the top of the loop.
        if (c.busy) view.onAnimationComplete();
    }
}

TEST_F(BoardDrop, Buttons_SpriteTableTogglesByTheirBoxesHeroSquadAndSpeedLabels) {
    BoardView& view = StandaloneView();
    // Pairs each button with the view method that disables it, as a member pointer, so one loop
    // checks the same rules on all three.
    const struct {
        const char* name;
        engine::UpDownButton* button;
        void (BoardView::*disable)(bool);
        const char* normal;
        const char* disabled;
    } buttons[] = {
        {"skip", view.SkipButton.get(), &BoardView::DisableSkipButton, "btn_green", "btn_green_dis"},
        {"speed", view.SpeedButton.get(), &BoardView::DisableSpeedButton, "btn_blue", "btn_blue_dis"},
        {"surrender", view.SurrenderButton.get(), &BoardView::DisableSurrenderButton, "btn_red",
         "btn_red_dis"}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.name);
        // Reads the sprite anew at each call, from the frame in the button's up state, so it shows
        // what the last disable call left there.
        const auto frame = [&b] {
            return b.button->upStateObject()
                ->Find("Frame")
                ->GetComponent<engine::SlicedSprite>()
                ->spriteName();
        };
        EXPECT_EQ(frame(), b.normal);
        // Disables first and enables second, so the way back is tested too and the button is left
        // usable.
        for (const bool disabled : {true, false}) {
            (view.*b.disable)(disabled);
            EXPECT_EQ(frame(), disabled ? b.disabled : b.normal);
            EXPECT_EQ(b.button->buttonEnabled(), !disabled);
            EXPECT_EQ(b.button->interactable(), !disabled) << "its touch item with it";
            EXPECT_EQ(b.button->Click(), !disabled);
        }
    }

    const struct {
        const char* name;
        engine::Toggle* toggle;
        void (BoardView::*disable)(bool);
    } toggles[] = {{"autoplay", view.AutoPlayButton.get(), &BoardView::DisableAutoPlayButton},
                   {"turbo", view.TurboBattleButton.get(), &BoardView::DisableTurboBattleButton}};
    for (const auto& t : toggles) {
        SCOPED_TRACE(t.name);
        // For the toggles the touch box is what gets switched: without it a click is refused,
        // though the toggle stays interactable and keeps its look.
        auto* box = t.toggle->gameObject().GetComponent<engine::BoxCollider>();
        ASSERT_NE(box, nullptr);
        for (const bool disabled : {true, false}) {
            // Read before the click, because an accepted click flips the toggle: off becomes on
            // when enabled, and the value stays put when disabled.
            const bool wasOn = t.toggle->isOn();
            (view.*t.disable)(disabled);
            EXPECT_EQ(box->enabled(), !disabled);
            EXPECT_TRUE(t.toggle->interactable()) << "the look does not change";
            EXPECT_TRUE(t.toggle->enabled());
            EXPECT_EQ(t.toggle->Click(), !disabled);
            EXPECT_EQ(t.toggle->isOn(), disabled ? wasOn : !wasOn);
        }
    }

    // This one has no greyed look: disabling hides the whole object.
    view.DisableHeroSquadButton(true);
    EXPECT_FALSE(view.HeroSquadButton->activeSelf());
    view.DisableHeroSquadButton(false);
    EXPECT_TRUE(view.HeroSquadButton->activeSelf());

    // Both labels are set at once, so the text does not change while the button is pressed.
    for (const int speed : {1, 2, 4}) {
        view.updateBattleSpeedButton(speed);
        EXPECT_EQ(view.SpeedButtonUpIcon->text(), "x" + std::to_string(speed));
        EXPECT_EQ(view.SpeedButtonDownIcon->text(), "x" + std::to_string(speed));
    }
    // Each label hangs under its own state object, so it appears and disappears with that state.
    EXPECT_EQ(view.SpeedButtonUpIcon->gameObject().parent(), view.SpeedButton->upStateObject());
    EXPECT_EQ(view.SpeedButtonDownIcon->gameObject().parent(), view.SpeedButton->downStateObject());
}

TEST_F(BoardDrop, SurrenderDisabled_WhileCombosPlayUIPopupsOrHiddenOptions) {
    BoardView& view = StandaloneView();
    // Switches the player's battlefield combo setting the way a server reply does, by sending user
    // data with the flag as 1 or 0.
    const auto battlefield = [this](bool on) {
        const json user = {{"user_id", 100001}, {"battlefield_combos", on ? 1 : 0}};
        player->OnAPIResponse(*VyxCore::Data::JSONObject::FromText(json{{"user_data", user}}.dump(), false));
    };
    // Declared outside the table because the popup case's set and reset both capture it by
    // reference: one stores the popup, the other hides it.
    Popup* other = nullptr;
    // Each reset must undo its set completely. The check after it expects surrender to be allowed
    // again, so a leftover shows up in the case that caused it and not in the next one.
    const struct {
        const char* what;
        std::function<void()> set, reset;
        bool disabled;
    } cases[] = {
        {"nothing open", [] {}, [] {}, false},
        {"slot combos open", [&] { view.comboUIActive = true; }, [&] { view.comboUIActive = false; }, true},
        {"combo mode on the battlefield",
         [&] {
             // With this setting on, an active combo UI alone no longer blocks surrender; the case
             // before it has the same flag without the setting and is refused.
             battlefield(true);
             view.comboUIActive = true;
         },
         [&] {
             battlefield(false);
             view.comboUIActive = false;
         },
         false},
        {"the play slot shows", [&] { view.PlayUI->SetActive(true); }, [&] { view.PlayUI->SetActive(false); },
         true},
        {"a popup is open",
         [&] {
             other = popups->Load<OtherPopup>("Prefabs/Popups/OtherPopup");
             other->Init();
             other->Show();
             // Opening takes time, so the check may run only after the manager reports the popup
             // open. The limit of 480 frames is 2 s.
             ASSERT_TRUE(StepUntil([&] { return popups->popupIsOpen(); }, 480));
         },
         [&] {
             other->Hide();
             ASSERT_TRUE(StepUntil([&] { return !popups->popupIsOpen(); }, 480));
         },
         true},
        {"the options hidden", [&] { view.OptionsUI->SetActive(false); },
         [&] { view.OptionsUI->SetActive(true); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.set();
        EXPECT_EQ(view.SurrenderDisabled(), c.disabled);
        c.reset();
        EXPECT_FALSE(view.SurrenderDisabled());
    }
}

TEST_F(BoardDrop, SkillsPopup_HighlightsTheSkillKeepsTheBoardWaitingAndIsItselfAgainAfter) {
    CatalogueWithExamples();
    OfferedEvents tutorial;
    ICombatTutorial::SetCurrent(&tutorial, listeners.Watch());
    BoardView& view = StandaloneView();
    CardInfoPopup& popup = *view.cardInfoPopup;
    // Skill index 1 is the second skill of card 104, so its icon is the one that must be
    // highlighted and icon 0 must keep its name.
    CardView& played = PlayedCard(view, 104, 1);

    view.ShowCardInfoForSkillsTutorial();
    ASSERT_TRUE(StepUntil([&] { return Shown(popup); }, 480));
    EXPECT_EQ(popup.CardData(), played.CardData());
    ASSERT_EQ(popup.Card()->Skills().size(), 2u);
    GameObject* highlighted = popup.Card()->GetSkillIcon(1);
    ASSERT_NE(highlighted, nullptr);
    EXPECT_EQ(highlighted->name(), "TutorialSkillIcon");
    EXPECT_EQ(highlighted->tag(), CardInfoPopup::kTutorialHighlightTag);
    EXPECT_EQ(popup.Card()->GetSkillIcon(0)->name(), "Icon");
    EXPECT_FALSE(popup.IsTouchEnabled()) << "the tutorial's highlight takes the touches";
    EXPECT_FALSE(popup.DetailsContainer->activeSelf());
    EXPECT_FLOAT_EQ(popup.Background.a, 0);
    EXPECT_EQ(tutorial.events, std::vector<std::string>{"cardInfoShown"});
    // The view lets go of the card and the index once the popup has them, so a later call cannot
    // explain the same card again by accident.
    EXPECT_FALSE(view.tutorialCard);
    EXPECT_EQ(view.tutorialSkillIndex, -1);
    EXPECT_EQ(view.animationCount(), 1) << "the phase loop waits while the popup shows";

    // Hiding releases the hold taken in PlayedCard. That brings the counter from 1 to 0 and sends
    // the one ready message.
    view.HideCardInfoForSkillsTutorial();
    ASSERT_TRUE(StepUntil([&] { return popup.State == Popup::TState::Hidden; }, 480));
    EXPECT_EQ(view.animationCount(), 0);
    EXPECT_EQ(viewReady, 1);
    // The popup object is used again for ordinary taps, so what the tutorial changed must be put
    // back: icon names, touch, details and background alpha. The event lists must be empty as
    // well, or a handler left behind would run at the next show or hide.
    for (const auto& icon : popup.Card()->SkillIcons) EXPECT_EQ(icon->gameObject().name(), "Icon");
    EXPECT_TRUE(popup.IsTouchEnabled());
    EXPECT_TRUE(popup.DetailsContainer->activeSelf());
    EXPECT_FLOAT_EQ(popup.Background.a, 0.8f);
    EXPECT_TRUE(popup.OnAfterShowEvent.empty());
    EXPECT_TRUE(popup.OnHideEvent.empty());

    // Opened again by a tap on a card: the screen is dimmed as usual and the board is not held.
    popup.Init(played.CardData(), &played, std::nullopt, std::nullopt, false);
    popup.Show();
    ASSERT_TRUE(StepUntil([&] { return Shown(popup); }, 480));
    EXPECT_NEAR(popups->V2Background()->color().a, 0.8f, 1e-4f);
    popup.Hide();
    ASSERT_TRUE(StepUntil([&] { return popup.State == Popup::TState::Hidden; }, 480));
    // Still 0: this opening took no hold, so its hide must not release one either.
    EXPECT_EQ(view.animationCount(), 0);
    // Still the single event from the tutorial's own opening; a plain tap offers none.
    EXPECT_EQ(tutorial.events.size(), 1u);
}

TEST_F(BoardDrop, SkillsPopup_OpenForAnotherCardWaitsUntilThatOneHasHidden) {
    CatalogueWithExamples();
    OfferedEvents tutorial;
    ICombatTutorial::SetCurrent(&tutorial, listeners.Watch());
    BoardView& view = StandaloneView();
    CardInfoPopup& popup = *view.cardInfoPopup;
    GameObject* tapped = view.CreateCard(std::make_shared<ServiceCombatCardMapData>(8, 101, 1));
    CardView& other = *tapped->GetComponent<CardView>();
    // Opens the popup as a plain tap would, with no hold on the counter, so the single hold
    // counted later belongs to the played card.
    popup.Init(other.CardData(), &other, std::nullopt, std::nullopt, false);
    popup.Show();
    ASSERT_TRUE(StepUntil([&] { return Shown(popup); }, 480));
    CardView& played = PlayedCard(view, 104, 0);

    view.ShowCardInfoForSkillsTutorial();
    // Ten frames give a wrong replacement of the open card time to show.
    StepFrames(10);
    EXPECT_EQ(popup.CardData(), other.CardData()) << "the open popup is left as it is";
    EXPECT_TRUE(tutorial.events.empty());
    popup.Hide();
    // The event is part of the condition because Shown alone could still be about the first card.
    // 960 frames leave room for one hide and one show in a row.
    ASSERT_TRUE(StepUntil([&] { return Shown(popup) && !tutorial.events.empty(); }, 960));
    EXPECT_EQ(popup.CardData(), played.CardData());
    EXPECT_EQ(popup.Card()->GetSkillIcon(0)->name(), "TutorialSkillIcon");
    EXPECT_EQ(view.animationCount(), 1);

    // A second explanation while the first still shows: the first lets its hold go when it hides.
    GameObject* next = view.CreateCard(std::make_shared<ServiceCombatCardMapData>(9, 104, 1));
    // The same steps as in PlayedCard, by hand, with another UID. The counter now carries two
    // holds, one for each explanation.
    view.tutorialCard = next->GetComponent<CardView>();
    view.tutorialSkillIndex = 1;
    view.onAnimationStarted();
    view.ShowCardInfoForSkillsTutorial();
    // Hides the first explanation, not the one just asked for, which opens afterwards with its own
    // skill highlighted.
    view.HideCardInfoForSkillsTutorial();
    ASSERT_TRUE(StepUntil([&] { return Shown(popup) && tutorial.events.size() == 2; }, 960));
    EXPECT_EQ(popup.Card()->GetSkillIcon(1)->name(), "TutorialSkillIcon");
    // One of the two holds has gone with the first popup; the other stays until the second one
    // hides.
    EXPECT_EQ(view.animationCount(), 1);
    view.HideCardInfoForSkillsTutorial();
    ASSERT_TRUE(StepUntil([&] { return popup.State == Popup::TState::Hidden; }, 480));
    EXPECT_EQ(view.animationCount(), 0);
}

TEST_F(BoardDrop, RarityPopup_ExamplesWithTheMythicSwitchAndThePlayedCardInItsRaritysPlace) {
    CatalogueWithExamples();
    // Both lists are four neighbours in one row: 10006, 30007, 104, 40004, 60098. With the switch
    // off the row ends before 60098, with it on it begins after 10006, and 104 keeps its place in
    // both.
    const struct {
        bool mythic;
        std::vector<int> shown;
    } cases[] = {{false, {10006, 30007, 104, 40004}}, {true, {30007, 104, 40004, 60098}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mythic ? "mythic rarity tutorial on" : "off");
        const json config = {{"mythic_rarity_tutorial_enabled", c.mythic}};
        player->OnAPIResponse(
            *VyxCore::Data::JSONObject::FromText(json{{"config_data", config}}.dump(), false));
        // Confirms that the reply was taken in before the popup is built from it; otherwise both
        // passes could test the same setting.
        ASSERT_EQ(player->ConfigData()->MythicRarityTutorialEnabled, c.mythic);
        // A new recorder for each pass, so the event list starts empty and can be compared as a
        // whole.
        OfferedEvents tutorial;
        ICombatTutorial::SetCurrent(&tutorial, listeners.Watch());
        BoardView& view = StandaloneView();
        viewReady = 0;
        // Card 104 has rarity 3: it takes the third slot.
        CardView& played = PlayedCard(view, 104, -1);
        view.ShowRarityInfoForTutorial();
        ASSERT_TRUE(view.cardRarityInfoPopup);
        // A handle of the test's own, so the end of the popup can still be seen once it has been
        // hidden or destroyed.
        const engine::Handle<Popup> popup = view.cardRarityInfoPopup.get();
        ASSERT_TRUE(StepUntil([&] { return Shown(*popup); }, 480));
        std::vector<int> shown;
        // Collects the active cards in row order, so the comparison checks which cards show and
        // also their sequence.
        for (const auto& card : view.cardRarityInfoPopup->Cards())
            if (card->gameObject().activeSelf()) shown.push_back(card->CardID());
        EXPECT_EQ(shown, c.shown);
        // Rarity 3 has the third slot, whichever part of the row shows.
        EXPECT_EQ(view.cardRarityInfoPopup->Cards()[2]->CardID(), played.CardID());
        EXPECT_EQ(tutorial.events, std::vector<std::string>{"rarityInfoShown"});
        EXPECT_FALSE(view.tutorialCard);
        EXPECT_EQ(view.animationCount(), 1);

        view.HideRarityInfoForTutorial();
        ASSERT_TRUE(StepUntil([&] { return Gone(popup); }, 480));
        EXPECT_EQ(view.animationCount(), 0);
        EXPECT_EQ(viewReady, 1);
        // Takes the board away before the next pass builds its own. The view reference must not be
        // used after this.
        engine::DestroyImmediate(&view.gameObject());
    }
}

}  // namespace
}  // namespace boardtest
