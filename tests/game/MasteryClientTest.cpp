// Combo mastery and the research screen's flows in the running client over the fixture's "init":
// the mastery popup's start decision and highlight rule, the confirmation's re-check, the complete
// popup's timeline, the progress popup's price and end of time, the mastery pod's states, and the
// screen's locked messages, gem confirmations, rushes, completions and combo-pass button.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "battle/ControlsNeighbours.h"
#include "cardviews/CardFilterPopup.h"
#include "core/LocalizationPackage.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Lifetime.h"
#include "engine/PlayerPrefs.h"
#include "engine/Ui.h"
#include "engine/UiButton.h"
#include "game/Screenshots.h"
#include "heroes/MasteryDisplay.h"
#include "heroes/MasteryPopup.h"
#include "heroes/MasteryPopups.h"
#include "heroes/MasteryProgressPopup.h"
#include "heroes/MasterySlot.h"
#include "heroes/ResearchScreen.h"
#include "heroes/ResearchTemplates.h"
#include "net/JSONObject.h"
#include "net/TimeManager.h"
#include "state/ComboManager.h"
#include "state/ItemManager.h"
#include "state/PlayerManager.h"
#include "store/StoreManager.h"
#include "support/TempDir.h"
#include "ui/CallToActionPopup.h"
#include "ui/MessagePopup.h"
#include "ui/RechargePopup.h"
#include "ui/ScreenManager.h"
#include "ui/ScreenNeighbours.h"
#include "ui/TScreenNames.h"

namespace {

using Status = ResearchSlot::ResearchStatus;
using Field = CardView::CardField;

// A tutorial that is running and reacts to nothing.
class RunningTutorial : public ITutorialNavigation {
  public:
    // With a tutorial current that reports itself active, the client takes its tutorial paths: the
    // finish-now price drops to 0 and the mastery pod raises its tutorial event. Those are the two
    // uses below.
    bool IsActive() const override { return true; }
    bool IsVisible() const override { return false; }
    // The name is stored before false is returned, so a test can check that an event was raised
    // and also that none has been raised so far.
    bool EventTriggered(std::string_view name) override {
        events.emplace_back(name);
        return false;
    }
    std::vector<std::string> events;
};

// Tutorials with a completion set by the test; records what was auto-completed and what the
// server had been asked by then.
class SetTutorials : public IBattleTutorials {
  public:
    // The answer comes from the list alone, so a test decides the starting state by filling
    // complete before it makes this object current.
    bool IsTutorialComplete(int id) const override {
        return std::find(complete.begin(), complete.end(), id) != complete.end();
    }
    // The order matters to the tests: the id is recorded, then the callback looks at the world as
    // it is at that moment, and after that the id counts as complete. Inside the callback
    // IsTutorialComplete still answers false for an id that was not in the list before.
    void AutoCompleteTutorial(int id) override {
        completed.push_back(id);
        if (onComplete) onComplete();
        complete.push_back(id);
    }
    void SetHighlightable(engine::GameObject&) override {}
    std::vector<int> complete;
    std::vector<int> completed;
    std::function<void()> onComplete;
};

// Fixture for a booted client standing on the research screen. Its helpers change state in two
// ways: Feed, Tasks and Holding hand the managers JSON as if a reply had arrived, while clicks and
// popup calls drive the client itself, whose requests are then read back from server_.
class MasteryClient : public ClientFixture {
  protected:
    void SetUp() override {
        ClientFixture::SetUp();
        // The tests compare messages with these short texts, so the wording here and the expected
        // strings further down have to change together. Text such as "Combo Mastery Level 1" is
        // put together by the client from the last term.
        auto parsed = LanguageSource::Parse(
            R"({"name":"English","code":"en","terms":{"Messages/Need More Mastery Tokens Message":"Need tokens",)"
            R"("Messages/Need More Mastery Stones Message":"Need stones",)"
            R"("Messages/Need More Mastery Tokens Or Stones Message":"Need tokens or stones",)"
            R"("Messages/Select Combo to Master Message":"Pick a combo","UI Text/combomastery":"Combo Mastery"}})",
            "mastery test");
        ASSERT_TRUE(parsed);
        terms_ = std::make_shared<const LanguageSource>(*parsed);
        LocalizationPackage::Instance().AddSource(terms_);
    }
    void TearDown() override {
        // The localization package is reached through a shared instance, so a source left in it
        // would still be there for the next test of the process. It is taken out before the base
        // class tears the client down.
        LocalizationPackage::Instance().RemoveSource(terms_);
        ClientFixture::TearDown();
    }

    // Three waits in order: the navigation is accepted, the scene's controller exists with loading
    // over, and touch is back. A click made before the last one could be ignored. A failed ASSERT
    // leaves this helper but not the test that called it.
    void ToResearch() {
        ASSERT_TRUE(Managers::Screen()->NavigateTo(TScreen::Research));
        ASSERT_TRUE(RunUntil([] { return Screen() && !Managers::Screen()->IsLoading(); }));
        ASSERT_TRUE(RunUntil([] { return Managers::Screen()->TouchEnabled(); }));
    }
    void BootToResearch() {
        BootHome();
        ToResearch();
        // Boot and arrival send requests of their own. Clearing them here lets a later RequestsFor
        // check speak about what the test did.
        server_->ClearRequests();
    }
    // The controller is looked up again at each call because it goes away with its scene: after
    // navigating home this returns null, and coming back gives another object. Don't keep its
    // pointer, or that of one of its popups or pods, across a navigation.
    static ResearchSceneController* Screen() {
        return engine::GameObject::FindObjectOfType<ResearchSceneController>();
    }
    // Slots count from 1 and the vector from 0, so Pod(3) reads Pods[2]. The index isn't checked:
    // the slot must be at least 1 and no larger than the number of pods.
    static ResearchSlot& Pod(int slot) { return *Screen()->Pods[static_cast<std::size_t>(slot - 1)]; }
    static MasterySlot& MasteryPod() { return *Screen()->MasteryPod; }
    // The manager gets the parsed text directly, with no request behind it. A popup or pod that is
    // already open may need a Refresh before it shows the new state.
    static void Feed(GameManager& manager, const std::string& text) {
        manager.OnAPIResponse(*VyxCore::Data::JSONObject::FromText(text, false));
    }
    static std::int64_t Now() { return Managers::GameTime()->seconds(); }
    // Builds one entry of user_tasks. The task began 100 seconds ago and ends the given number of
    // seconds from now on the client's own clock, so 3300 is a running task and 0 one that has
    // just finished. The tests use type 3 for a mastery and type 1 for a research in a pod.
    static std::string Task(int type, int index, int slot, int id1, int id2, std::int64_t left) {
        return R"({"task_type":)" + std::to_string(type) + R"(,"task_index":)" + std::to_string(index) +
               R"(,"slot_index":)" + std::to_string(slot) + R"(,"task_id_1":)" + std::to_string(id1) +
               R"(,"task_id_2":)" + std::to_string(id2) + R"(,"start_time":)" + std::to_string(Now() - 100) +
               R"(,"end_time":)" + std::to_string(Now() + left) + "}";
    }
    // Sends the given tasks as the player's whole list. Entries are joined with a comma before
    // each one but the first, so two tasks a and b give [a,b], and an empty vector gives [], which
    // leaves the pods with nothing running.
    static void Tasks(const std::vector<std::string>& tasks) {
        std::string list;
        for (const auto& task : tasks) list += (list.empty() ? "" : ",") + task;
        Feed(*Managers::Player(), R"({"user_tasks":[)" + list + "]}");
    }
    // Sets the tokens of combo 4100 and the mastery stones together, so that neither count is left
    // over from an earlier case. Item 200010 is the one the configuration names in
    // masterycurrency_id, and one speed-up item, 3002, comes along for the progress popup.
    static void Holding(int tokens, int stones) {
        Feed(*Managers::Items(), R"({"user_items":[{"id":2004100,"number":)" + std::to_string(tokens) +
                                     R"(,"mastery":1},{"id":200010,"number":)" + std::to_string(stones) +
                                     R"(},{"id":3002,"number":1,"mastery_speed_up_time":1}]})");
    }
    // Returns the first visible popup that is a T or derives from it, or null when there is none.
    // The cast checks the real type, so the pointer can be used without knowing which popup is in
    // front.
    template <class T>
    static T* Visible() {
        for (Popup* popup : Managers::Popup()->visiblePopups())
            if (auto* typed = dynamic_cast<T*>(popup)) return typed;
        return nullptr;
    }
    // Gives a marker text when no message is up, so that a wait can compare strings without a null
    // check and a failed wait prints something readable.
    static std::string ShownMessage() {
        auto* message = Visible<MessagePopup>();
        return message && message->Message ? message->Message->text() : std::string("<none>");
    }
    // Loops because closing one message can let a queued one appear. The old pointer is compared
    // after the hide but never followed, so it doesn't matter whether that message still exists.
    void CloseMessages() {
        while (MessagePopup* message = Visible<MessagePopup>()) {
            message->Hide();
            ASSERT_TRUE(RunUntil([message] { return Visible<MessagePopup>() != message; }));
        }
    }
    // Being in the Visible state isn't enough to act on a popup: the mastery reveal, for one, is
    // visible for seconds with its touch off. Calls made right after this wait therefore meet a
    // popup that takes input.
    template <class P>
    void WaitShown(P& popup) {
        ASSERT_TRUE(RunUntil([&popup] { return popup.State == Popup::TState::Visible && popup.IsTouchEnabled(); }));
    }
    // Hidden, or destroyed by its hide.
    void WaitHidden(Popup& popup) {
        // A plain pointer would dangle if the hide destroyed the popup. The handle is tested first
        // and the state is read only while the popup lives; it is captured by value, so the wait
        // has its own copy.
        engine::Handle<Popup> watched(&popup);
        ASSERT_TRUE(RunUntil([watched] { return !watched || watched->State == Popup::TState::Hidden; }));
    }
    // A card view of the combo's mastery record at that mastery level.
    CardView& ComboAt(int masteryLevel) {
        // gtest makes a new fixture object for each test, so the parent starts as null and is
        // created at the first card. Later cards of the same test share it.
        if (!hand_) hand_ = &engine::GameObject::Create("Hand");
        // Works on a copy, so raising the stats to the maximum doesn't touch the manager's record.
        // Combo 4100 must be among the loaded mastery cards, as the result is used without a
        // check.
        auto record = std::make_shared<ServiceComboCardData>(*Managers::Combo()->GetComboMasteryCard(4100));
        record->SetStats(record->MaxStats);
        record->MasteryLevel = masteryLevel;
        // The level is written to the manager's record as well, so code that looks the combo up by
        // id and code that reads the card's own record find the same level. It stays changed there
        // after the call.
        Managers::Combo()->GetComboMasteryCard(4100)->MasteryLevel = masteryLevel;
        CardView* view = CardView::instantiateCard(record, CardView::CardStatus::offScreen, 0, hand_);
        return *view;
    }
    std::vector<std::string> Drawn(const Screenshots& shots) {
        std::vector<std::string> drawn;
        // Drops the first four characters of each file name to leave the name of the screen or
        // popup drawn, such as ResearchScreen. A name with fewer than four characters would make
        // substr throw.
        for (const auto& file : shots.written()) drawn.push_back(file.stem().string().substr(4));
        // With the variable set, the pictures are copied from the test's temporary directory to
        // the folder it names, replacing those of an earlier run. This form of copy throws on
        // failure, which fails the test.
        if (const char* keep = std::getenv("QUOBBLY_KEEP_SHOTS"))
            std::filesystem::copy(pictures_.path() / "shots", keep,
                                  std::filesystem::copy_options::recursive |
                                      std::filesystem::copy_options::overwrite_existing);
        return drawn;
    }
    static bool Has(const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    }

    engine::GameObject* hand_ = nullptr;
    // Kept so that TearDown can name the very source SetUp added.
    std::shared_ptr<const LanguageSource> terms_;
    testsupport::TempDir pictures_;
};

// A plain TEST without the fixture: the comparison takes two stat records and needs no running
// client.
TEST(MasteryHighlight, ChangedFieldsCompareSkillsById) {
    const auto skill = [](const char* id, int x) {
        ServiceSkillData s;
        s.SkillID = id;
        s.X = x;
        return s;
    };
    struct Case {
        const char* why;
        std::vector<ServiceSkillData> before;
        std::vector<ServiceSkillData> after;
        // The attack before is fixed at 10 and health is the same on both sides, so 10 here means
        // that no plain stat changed and 12 that attack must be lit.
        int attackAfter;
        std::vector<Field> fields;
    };
    // The fields follow the positions in the new list. In the first case nothing existed before,
    // so a, b and c light skill1 to skill3 and d, the fourth, lights nothing. In the third, b
    // moves from position 0 to 1 and goes from 2 to 3, which lights skill2, while a only moves and
    // stays dark.
    const Case cases[] = {
        {"unmatched new skills at 0 and 3: only skill1", {},
         {skill("a", 1), skill("b", 1), skill("c", 1), skill("d", 1)}, 10, {Field::skill1, Field::skill2, Field::skill3}},
        {"same skills moved: compared by id, equal values light nothing", {skill("b", 2), skill("a", 1)},
         {skill("a", 1), skill("b", 2)}, 10, {}},
        {"a skill matched elsewhere compares its value", {skill("b", 2), skill("a", 1)},
         {skill("a", 1), skill("b", 3)}, 12, {Field::attack, Field::skill2}},
        {"a fourth skill is never lit", {skill("a", 1), skill("b", 1), skill("c", 1)},
         {skill("a", 1), skill("b", 1), skill("c", 1), skill("d", 1)}, 10, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ServiceCardStatsData before;
        before.Attack = 10;
        before.Health = 20;
        before.Skills = c.before;
        ServiceCardStatsData after = before;
        after.Skills = c.after;
        after.Attack = c.attackAfter;
        // Vectors are compared with their order, so this also fixes the order of the result:
        // attack comes before the skills, and in the last check below level does too.
        EXPECT_EQ(mastery::ChangedStatFields(before, after), c.fields);
    }
    // Only the first case's unmatched skill at position 3 stays dark: skill1 for an unmatched skill 0.
    ServiceCardStatsData before;
    ServiceCardStatsData after;
    after.Skills = {skill("x", 1)};
    after.Level = 2;
    EXPECT_EQ(mastery::ChangedStatFields(before, after), (std::vector<Field>{Field::level, Field::skill1}));
}

TEST_F(MasteryClient, MasteryPopup_StartDecisionTableMaxLevelAndTheConfirmationsRecheck) {
    BootToResearch();
    MasteryPopup& popup = *Screen()->masteryPopup();
    std::vector<std::pair<int, bool>> started;
    // The callback records each start as card id and way of paying: {4100, false} is paid with
    // tokens, {4100, true} with stones. An empty list means that the popup or the confirmation
    // held the start back.
    popup.SetOnStartMastery([&started](int card, bool stones) { started.emplace_back(card, stones); });
    // Levels 1 and 2 take tokens only (10, 20); 3 takes 40 tokens or 30 stones; 5 is the highest.
    struct Case {
        const char* why;
        int level;  // the combo's mastery level; the next one is paid
        int tokens;
        int stones;
        const char* outcome;  // "confirm", "tokens" (started at once) or the message
    };
    // At level 2 the next level is 3, payable with 40 tokens or 30 stones: 10 and 35 still reach
    // the confirmation because the stones are enough, while 10 and 5 cover neither. At level 1 the
    // price is 20 tokens, so 19 is short by one and the 99 stones beside it don't help.
    const Case cases[] = {
        {"stone-payable, both enough", 2, 50, 35, "confirm"},
        {"stone-payable, tokens short, stones enough", 2, 10, 35, "confirm"},
        {"stone-payable, tokens enough, stones short", 2, 45, 5, "confirm"},
        {"stone-payable, both short", 2, 10, 5, "Need tokens or stones"},
        {"tokens only, enough", 1, 20, 0, "tokens"},
        {"tokens only, short", 1, 19, 99, "Need tokens"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        started.clear();
        Holding(c.tokens, c.stones);
        popup.Init(nullptr, MasteryPopup::ALL_COMBOS_TAB);
        popup.Show();
        WaitShown(popup);
        EXPECT_FALSE(popup.locked());
        EXPECT_EQ(popup.allCombos().size(), 1u);
        popup.SetCard(ComboAt(c.level));
        EXPECT_TRUE(popup.MasteryButton->activeSelf());
        // The greyed look goes with the cases that end in a message. The button itself stays
        // active in them, because the tap on it is what explains what is short.
        EXPECT_EQ(popup.MasteryButtonDesaturated->activeSelf(), std::string(c.outcome).starts_with("Need"));
        EXPECT_EQ(popup.blinking(), c.level == 2) << "the cost frames swap only when stones can pay";
        popup.StartMastery();
        const std::string outcome = c.outcome;
        if (outcome == "confirm") {
            ASSERT_TRUE(RunUntil([] { return Visible<MasteryConfirmationPopup>() != nullptr; }, 200));
            auto* confirm = Visible<MasteryConfirmationPopup>();
            // Each text reads held/price, so the second case shows "10/40" and "35/30".
            EXPECT_EQ(confirm->_masteryTokensText[0]->text(), std::to_string(c.tokens) + "/40");
            EXPECT_EQ(confirm->_masteryStonesText[0]->text(), std::to_string(c.stones) + "/30");
            // The green part of the colour tells whether the tokens are enough: 1 for 50 or 45
            // against a price of 40, 0 for 10.
            EXPECT_EQ(confirm->_masteryTokensText[0]->color().g, c.tokens >= 40 ? 1.0f : 0.0f);
            confirm->Hide();
            WaitHidden(*confirm);
            // Opening the confirmation and closing it again must not start anything.
            EXPECT_TRUE(started.empty());
        } else if (outcome == "tokens") {
            EXPECT_EQ(started, (std::vector<std::pair<int, bool>>{{4100, false}}));
        } else {
            EXPECT_TRUE(RunUntil([&outcome] { return ShownMessage() == outcome; }, 200)) << ShownMessage();
            CloseMessages();
            EXPECT_TRUE(started.empty());
        }
        // Some outcomes may have hidden the popup already, so Hide is called only when it isn't
        // hidden yet. The same popup serves the next case, which has to begin from the hidden
        // state.
        if (popup.State != Popup::TState::Hidden) popup.Hide();
        WaitHidden(popup);
    }

    // The highest level: "Max Level" in green, no preview or boost, nothing to start, not greyed.
    Holding(50, 35);
    popup.Init(nullptr, 2);
    popup.Show();
    WaitShown(popup);
    popup.SetCard(ComboAt(5));
    EXPECT_EQ(popup.MasteryTokenQuantityTexts[0]->text(), "Max Level");
    EXPECT_EQ(popup.MasteryStonesQuantityText->text(), "Max Level");
    EXPECT_EQ(popup.MasteryStonesQuantityText->color().g, 1.0f);
    EXPECT_EQ(popup.MasteryStonesQuantityText->color().r, 0.0f);
    EXPECT_FALSE(popup.ResultCard->gameObject().activeSelf());
    EXPECT_EQ(popup.BonusText->text(), "");
    EXPECT_EQ(popup.OriginalBonusText->text(), "Boost:+30%");
    EXPECT_FALSE(popup.MasteryButton->activeSelf());
    EXPECT_TRUE(popup.DisabledMasteryButton->activeSelf());
    EXPECT_FALSE(popup.MasteryButtonDesaturated->activeSelf());
    EXPECT_FALSE(popup.MasteryTokenQuantityFrame->activeSelf());
    EXPECT_FALSE(popup.MasteryStonesQuantityFrame->activeSelf());

    // Level 3 next: the preview one level up, its changed stats lit, the time and both boosts.
    popup.SetCard(ComboAt(2));
    EXPECT_EQ(popup.ResultCard->CardData()->MasteryLevel, 3);
    EXPECT_TRUE(popup.ResultCard->cardFieldIsHighlighted(Field::attack));
    EXPECT_TRUE(popup.ResultCard->cardFieldIsHighlighted(Field::health));
    EXPECT_FALSE(popup.ResultCard->cardFieldIsHighlighted(Field::level));
    EXPECT_EQ(popup.MasteryTimeText->text(), "1 day");
    EXPECT_EQ(popup.BonusText->text(), "Boost:+15%");
    EXPECT_EQ(popup.OriginalBonusText->text(), "Boost:+10%");
    // The blink swaps the cost frames every second.
    const bool stonesFirst = popup.MasteryStonesQuantityFrame->activeSelf();
    const double from = Engine().time();
    ASSERT_TRUE(RunUntil([&popup, stonesFirst] { return popup.MasteryStonesQuantityFrame->activeSelf() != stonesFirst; }));
    EXPECT_NEAR(Engine().time() - from, popup.BlinkItemFrameTimer, 0.1);

    // The confirmation reads the counts again at the tap: each button its own message.
    popup.StartMastery();
    ASSERT_TRUE(RunUntil([] { return Visible<MasteryConfirmationPopup>() != nullptr; }, 200));
    auto* confirm = Visible<MasteryConfirmationPopup>();
    // The confirmation was opened with 50 tokens and 35 stones. Emptying both afterwards shows
    // that the buttons go by the counts at the tap and not by those at opening.
    Holding(0, 0);
    confirm->ResearchWithTokens();
    EXPECT_TRUE(RunUntil([] { return ShownMessage() == "Need tokens"; }, 200))
        << ShownMessage() << " queued " << Managers::Popup()->visiblePopups().size();
    CloseMessages();
    confirm->ResearchWithStones();
    EXPECT_TRUE(RunUntil([] { return ShownMessage() == "Need stones"; }, 200));
    CloseMessages();
    // A refusal leaves the confirmation open, which is why the other button can be tried without
    // opening it again.
    EXPECT_TRUE(confirm->IsVisible());
    EXPECT_TRUE(started.empty());
    // 30 stones are exactly the price and there are no tokens, so the start has to accept the
    // exact amount and pay with stones. The list was empty until here, so one entry means one
    // start.
    Holding(0, 30);
    confirm->ResearchWithStones();
    EXPECT_EQ(started, (std::vector<std::pair<int, bool>>{{4100, true}}));
    WaitHidden(popup);
}

TEST_F(MasteryClient, MasteryPopup_FilterButtonOpensTheCombosFilterAndFiltersTheLibrary) {
    BootToResearch();
    MasteryPopup& popup = *Screen()->masteryPopup();
    popup.Init(nullptr, MasteryPopup::ALL_COMBOS_TAB);
    popup.Show();
    WaitShown(popup);
    // The button is found by its path in the popup's hierarchy and clicked through its component,
    // so the wiring from button to filter is tested too. Renaming either object breaks the lookup.
    engine::GameObject* button = popup.gameObject().Find("BottomPanel/FilterButton");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->GetComponent<engine::Button>()->Click());
    ASSERT_TRUE(RunUntil([] { return Visible<CardFilterPopup>() != nullptr; }));
    CardFilterPopup& filter = *Visible<CardFilterPopup>();
    EXPECT_EQ(popup.filterPopup(), &filter);
    EXPECT_EQ(filter.ViewType(), FilterViewType::Combos);
    ASSERT_FALSE(filter.Rarities.empty());
    filter.Rarities.front()->SetIsOn(true);
    // The test never hides the filter itself: applying has to close it and leave the chosen rarity
    // in the library's filter.
    filter.ApplyFilter();
    ASSERT_TRUE(RunUntil([&filter] { return filter.State == Popup::TState::Hidden; }));
    ASSERT_NE(popup.LibraryNew->CardFilter(), nullptr);
    EXPECT_FALSE(popup.LibraryNew->CardFilter()->Rarities.empty());
    // The filter displaced the mastery popup: it comes back, and once it has shown it takes the
    // tap again. Opened again, the filter starts from the library's filter.
    ASSERT_TRUE(
        RunUntil([&popup] { return popup.State == Popup::TState::Visible && popup.IsTouchEnabled(); }));
    ASSERT_TRUE(button->GetComponent<engine::Button>()->Click());
    // The reference taken at the first opening is used again, so this also relies on the filter
    // being the same object the second time.
    ASSERT_TRUE(RunUntil([&filter] { return filter.State == Popup::TState::Visible; }));
    EXPECT_TRUE(filter.Rarities.front()->isOn());
}

TEST_F(MasteryClient, MasteryPopup_RunningMasteryIsReadOnlyAndTheLockExplainsItself) {
    BootToResearch();
    MasteryPopup& popup = *Screen()->masteryPopup();
    CardView& running = ComboAt(2);
    // Passing a card to Init opens the popup on a mastery that is already running. The other
    // openings in these tests pass null and start with an empty slot.
    popup.Init(&running, -1);
    popup.Show();
    WaitShown(popup);
    EXPECT_TRUE(popup.researchInProgress());
    EXPECT_TRUE(popup.LockContainer->activeSelf());
    ASSERT_NE(popup.cardInSlot(), nullptr);
    EXPECT_EQ(popup.cardInSlot()->CardID(), 4100);
    EXPECT_FALSE(popup.MasteryButton->activeSelf());
    EXPECT_FALSE(popup.OnDeckDragEnd(*popup.LibraryNew, 0, running)) << "drags are refused";
    // Invokes the tap on the disabled button directly. The same tap gives two different messages
    // in this test: first the running research, later the level that is missing.
    popup.DisabledMasteryButtonTap->onClick.Invoke({});
    EXPECT_TRUE(RunUntil([] {
        return ShownMessage() ==
               "There is a research in progress at the moment, wait until it is finished to start another.";
    }, 200)) << ShownMessage();
    CloseMessages();
    // A press and a release on the slot's card would be the way to take a combo out. The steps
    // afterwards leave time for a delayed return to the library, so the check isn't made too
    // early.
    popup.OnSlotCardDown(*popup.Card);
    popup.OnSlotCardRelease(*popup.Card);
    for (int i = 0; i < 30; ++i) Engine().Step();
    EXPECT_NE(popup.cardInSlot(), nullptr) << "the running combo stays";

    // Below the feature's level the popup is locked and says so.
    Feed(*Managers::Player(), R"({"config_data":{"combo_mastery_enabled":1,"masterycurrency_id":200010,)"
                              R"("feature_lock":[{"feature":"combomastery","level":15}]}})");
    popup.Hide();
    WaitHidden(popup);
    popup.Init(nullptr, 0);
    popup.Show();
    WaitShown(popup);
    EXPECT_TRUE(popup.locked());
    EXPECT_TRUE(popup.LockContainer->activeSelf());
    popup.DisabledMasteryButtonTap->onClick.Invoke({});
    EXPECT_TRUE(RunUntil([] {
        return ShownMessage() == "Complete Quests to reach Level 15 and unlock the Combo Mastery Mode.";
    }, 200)) << ShownMessage();
    // A drop over the slot takes the combo; a second drop sends the first back to the library.
    CloseMessages();
    popup.Hide();
    WaitHidden(popup);
    Feed(*Managers::Player(), R"({"config_data":{"combo_mastery_enabled":1,"masterycurrency_id":200010,)"
                              R"("feature_lock":[{"feature":"combomastery","level":10}]}})");
    popup.Init(nullptr, 2);
    popup.Show();
    WaitShown(popup);
    ASSERT_EQ(popup.LibraryNew->Count(), 1);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        CardView& dragged = ComboAt(2);
        // The popup decides by the card's position when the drag ends, so putting the card on the
        // slot stands for the drag.
        dragged.transform().SetPosition(popup.CardSlot->transform().position());
        // Traced over both rounds: the library starts with 1 combo; in round 0 the test removes it
        // and the count is 0; in round 1 the first combo is pushed out of the slot and returns, so
        // the count is 1. The count therefore equals the round.
        ASSERT_TRUE(popup.OnDeckDragEnd(*popup.LibraryNew, 0, dragged));
        // An accepted drop leaves the library, as the library does after a drag.
        if (round == 0) popup.LibraryNew->Remove(0);
        ASSERT_TRUE(RunUntil([&popup] { return popup.IsTouchEnabled(); }, 200));
        // Both rounds use combo 4100 at level 2, so its id could not tell the new card from the
        // old one. ComboAt makes a separate record at each call, and the records are compared.
        EXPECT_EQ(popup.cardInSlot()->CardData(), dragged.CardData());
        EXPECT_EQ(popup.LibraryNew->Count(), round) << "the replaced combo went back";
    }
    CardView& away = ComboAt(2);
    away.transform().SetPosition({0, -20, 0});
    EXPECT_FALSE(popup.OnDeckDragEnd(*popup.LibraryNew, 0, away)) << "outside the slot";
}

TEST_F(MasteryClient, CompletePopup_Timeline) {
    BootToResearch();
    // Clears the stage first, so that another popup can't delay the reveal.
    Managers::Popup()->HideAllPopups(true);
    auto* reveal = Managers::Popup()->Load<MasteryCompletePopup>();
    ASSERT_NE(reveal, nullptr);
    auto record = std::make_shared<ServiceComboCardData>(*Managers::Combo()->GetComboMasteryCard(4100));
    // Init gets the level just reached. The card starts one below, at 0, and counts up to 1 during
    // the reveal, while the title names the new level from the beginning but stays hidden.
    record->MasteryLevel = 1;
    reveal->Init(record);
    EXPECT_EQ(reveal->ComboCard->Mastery(), 0) << "one below the new level";
    EXPECT_EQ(reveal->TitleText->text(), "Combo Mastery Level 1");
    EXPECT_FALSE(reveal->TitleText->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(reveal->offset().x, 3.7f);
    EXPECT_FLOAT_EQ(reveal->offset().y, -1.1f);
    reveal->Show();
    ASSERT_TRUE(RunUntil([reveal] { return reveal->revealing(); }));
    // The clock starts when the reveal begins and not at Show, so the time the popup takes to
    // appear isn't part of the marks.
    const double shown = Engine().time();
    EXPECT_FALSE(reveal->IsTouchEnabled());
    struct Mark {
        const char* what;
        double at;
        std::function<bool()> reached;
    };
    // The marks must be in rising order, because each wait goes on from where the last one ended.
    // All times count from the same start, so a small delay at one mark isn't added to the next.
    const std::vector<Mark> marks = {
        {"mastery counted up", 2.4, [reveal] { return reveal->ComboCard->Mastery() == 1; }},
        {"title shown", 4.4, [reveal] { return reveal->TitleText->gameObject().activeSelf(); }},
        {"touch back", 5.4, [reveal] { return reveal->IsTouchEnabled(); }},
        {"hidden", 8.4, [reveal] { return reveal->State != Popup::TState::Visible; }},
    };
    for (const Mark& m : marks) {
        SCOPED_TRACE(m.what);
        ASSERT_TRUE(RunUntil(m.reached, 2000));
        EXPECT_NEAR(Engine().time() - shown, m.at, 0.1);
    }
    EXPECT_EQ(reveal->PopAnimation, Popup::TPopAnimation::PopSettle);
}

TEST_F(MasteryClient, ProgressPopup_PricePositionsItemsAndTheEndOfTime) {
    BootToResearch();
    ASSERT_EQ(MasteryPod().Status(), Status::InProgress) << "the fixture's running mastery";
    // Goes through the UI by path, so the pod's click handling and the screen's choice of popup
    // are tested as well. With a mastery running, the click opens the progress popup and not the
    // one that starts a mastery.
    ASSERT_TRUE(engine::Ui::Click(std::string("/ResearchSceneController/Pods/MasteryPod")));
    MasteryProgressPopup& progress = *Screen()->masteryProgressPopup();
    WaitShown(progress);
    EXPECT_EQ(progress.MasteryText->text(), "Mastery 3") << "one above the running combo's level";
    EXPECT_EQ(progress.BoostText->text(), "Boost:+15%");
    EXPECT_EQ(progress.GetCardBeingResearched()->CardID(), 4100);
    EXPECT_TRUE(progress.Card2->cardFieldIsHighlighted(Field::attack));
    ASSERT_EQ(progress.Tiles().size(), 1u) << "the catalogue's one mastery boost";
    EXPECT_EQ(progress.Tiles()[0]->QuantityTexts[0]->text(), "x1");
    EXPECT_TRUE(progress.ItemsScroller->gameObject().activeSelf());

    struct Price {
        std::int64_t left;
        int cost;
        float iconX;
    };
    // 3300 seconds left cost 9 and 3600 cost 10. The second digit makes the text wider, so the
    // icon has to move left, from 1.31 to 1.15.
    for (const Price& p : {Price{3300, 9, 1.31f}, Price{3600, 10, 1.15f}}) {
        SCOPED_TRACE(p.cost);
        // A new end of time reaches the popup in two stages: Refresh takes up the task, and the
        // steps let the running popup bring price, text and icon up to date.
        Tasks({Task(3, 11, 0, 4100, 0, p.left)});
        progress.Refresh();
        Engine().Step();
        Engine().Step();
        EXPECT_EQ(progress.finishNowCost(), p.cost);
        EXPECT_EQ(progress.CostTexts[0]->text(), std::to_string(p.cost));
        EXPECT_FLOAT_EQ(progress.CostIcons[0]->transform().localPosition().x, p.iconX);
    }
    {
        engine::Lifetime owner;
        RunningTutorial tutorial;
        ITutorialNavigation* previous = ITutorialNavigation::Current();
        ITutorialNavigation::SetCurrent(&tutorial, owner.Watch());
        // One step is enough for the price to fall to 0 while a tutorial is active, although the
        // task still has an hour to run.
        Engine().Step();
        EXPECT_EQ(progress.finishNowCost(), 0);
        // The earlier tutorial is put back before the local one goes out of scope, so the client
        // isn't left with a pointer to an object that no longer exists. The other tests that
        // install a local object do the same.
        ITutorialNavigation::SetCurrent(previous, engine::LifetimeWatch());
    }
    // A speed-up item used from its tile; the row hides when the switch is off.
    progress.OnBoostTap(*progress.Tiles()[0]);
    ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("useComboMasterySpeedUpItem").empty(); }));
    EXPECT_EQ(server_->RequestsFor("useComboMasterySpeedUpItem")[0].FormValue("item_id").value_or(""), "3002");
    // Touch has to be back before the test goes on, so that the reply to the item can't interfere
    // with the task fed next.
    ASSERT_TRUE(RunUntil([&progress] { return progress.IsTouchEnabled(); }));

    // The time running out while it is open: the timer and button go, the complete text shows.
    Tasks({Task(3, 11, 0, 4100, 0, 2)});
    progress.Refresh();
    Engine().Step();
    EXPECT_TRUE(progress.Timer->activeSelf());
    ASSERT_TRUE(RunUntil([&progress] { return progress.CompleteText->activeSelf(); }, 400));
    EXPECT_FALSE(progress.Timer->activeSelf());
    EXPECT_FALSE(progress.FinishNowButton->activeSelf());
    EXPECT_TRUE(progress.IsVisible()) << "it stays open at 0";

    Feed(*Managers::Player(), R"({"config_data":{"show_mastery_boosts":0}})");
    progress.Refresh();
    EXPECT_FALSE(progress.ItemsScroller->gameObject().activeSelf());
    // Without the row of items the info block moves to another parent, which places it where it
    // belongs in the smaller layout.
    EXPECT_EQ(progress._info->transform().parent(), &progress._infoWithoutBoostPos->transform());
}

TEST_F(MasteryClient, MasteryPod_SwitchLevelTokensPreferenceAndTutorialRetry) {
    BootToResearch();
    engine::GameObject& root = engine::GameObject::Create("TestPods");
    struct Case {
        const char* why;
        bool enabled;
        int lockLevel;
        int tokens;
        bool running;
        // The stored preference before the pod is made: 1 when the unlock has already been shown
        // to the player, 0 when it has not.
        int preference;
        Status status;
        bool unlockDue;
    };
    // A token can open the pod below the required level, but the pod stays locked until its unlock
    // has played. With the switch off, tokens and level don't help. A running mastery outweighs
    // both the lock level of 15 and the preference of 0.
    const Case cases[] = {
        {"switch off", false, 10, 50, false, 1, Status::Locked, false},
        {"below the level with a token, not yet unlocked", true, 15, 50, false, 0, Status::Locked, true},
        {"below the level without tokens", true, 15, 0, false, 0, Status::Locked, false},
        {"level reached, unlocked", true, 10, 0, false, 1, Status::Empty, false},
        {"running mastery, preference 0", true, 15, 0, true, 0, Status::InProgress, false},
    };
    int made = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Configuration, items, tasks and preference are all in place before the pod is created,
        // because the checks below are about the state a pod finds when it starts.
        Feed(*Managers::Player(), std::string(R"({"config_data":{"masterycurrency_id":200010,"combo_mastery_enabled":)") +
                                      (c.enabled ? "1" : "0") + R"(,"feature_lock":[{"feature":"combomastery","level":)" +
                                      std::to_string(c.lockLevel) + "}]}}");
        Holding(c.tokens, 0);
        Tasks(c.running ? std::vector<std::string>{Task(3, 11, 0, 4100, 0, 600)} : std::vector<std::string>{});
        engine::PlayerPrefs::SetInt(MasterySlot::MASTERY_UNLOCK_SHOWN_KEY, c.preference);
        server_->ClearRequests();
        const std::string name = "MasteryPod" + std::to_string(++made);
        MasterySlot& pod = researchtemplates::MasteryPod(root, name.c_str(), {});
        // The first tutorial check serves as the sign that the pod has started up and settled its
        // status.
        ASSERT_TRUE(RunUntil([&pod] { return pod.tutorialChecks() > 0; }, 20));
        EXPECT_EQ(pod.Status(), c.status);
        EXPECT_EQ(pod.showUnlock(), c.unlockDue);
        EXPECT_EQ(pod.LockContainer->activeSelf(), c.status == Status::Locked);
        if (c.running) {
            // The unlock must not play later for a player who already has a mastery running, so
            // the preference becomes 1 without the animation.
            EXPECT_EQ(engine::PlayerPrefs::GetInt(MasterySlot::MASTERY_UNLOCK_SHOWN_KEY), 1) << "set silently";
            EXPECT_EQ(pod.PodAnimator->currentState(), "MasteryInProgress");
        }
        if (c.unlockDue) {
            // The unlock waits for this event. The real screen finished loading before this pod
            // existed, so the test raises the event itself and measures from there.
            Messenger::Broadcast("SCREEN_LOADED");
            const double from = Engine().time();
            ASSERT_TRUE(RunUntil([&pod] { return pod.Status() == Status::Empty; }, 400));
            EXPECT_NEAR(Engine().time() - from, MasterySlot::kUnlockSeconds, 0.1);
            EXPECT_EQ(engine::PlayerPrefs::GetInt(MasterySlot::MASTERY_UNLOCK_SHOWN_KEY), 1);
            // The preference is kept on the server too, so that the unlock isn't played again
            // elsewhere.
            EXPECT_FALSE(server_->RequestsFor("setPlayerPrefs").empty());
        }
        // The pod is removed and a step run before the next case changes the configuration, so
        // that an old pod doesn't react to it.
        engine::Destroy(&pod.gameObject());
        Engine().Step();
    }

    // The tutorial check waits in steps of 0.5 s while a popup is open. The fixture's player has
    // the tutorials switched off (all complete): here they are on.
    Feed(*Managers::Player(), R"({"user_data":{"user_id":100001,"level":12,"tutorial":0}})");
    Feed(*Managers::Player(), R"({"config_data":{"masterycurrency_id":200010,"combo_mastery_enabled":1,)"
                              R"("feature_lock":[{"feature":"combomastery","level":10}]}})");
    Holding(50, 0);
    Engine().Step();
    RunningTutorial tutorial;
    engine::Lifetime owner;
    ITutorialNavigation* previous = ITutorialNavigation::Current();
    ITutorialNavigation::SetCurrent(&tutorial, owner.Watch());
    // The popup has to be open before the pod is made, or the first check would already raise the
    // tutorial event.
    MessagePopup* blocking = Managers::Popup()->Message("blocking", {}, {}, 0);
    ASSERT_TRUE(RunUntil([] { return Managers::Popup()->popupIsOpen(); }));
    MasterySlot& pod = researchtemplates::MasteryPod(root, "Retrying", {});
    ASSERT_TRUE(RunUntil([&pod] { return pod.tutorialChecks() == 1; }, 20));
    // Measured from the first check to the third, which is two waits of 0.5 s and so 1.0 s. No
    // event may have been raised by then; after the popup is hidden the next check raises it.
    const double from = Engine().time();
    ASSERT_TRUE(RunUntil([&pod] { return pod.tutorialChecks() == 3; }, 200));
    EXPECT_NEAR(Engine().time() - from, 1.0, 0.1);
    EXPECT_TRUE(tutorial.events.empty());
    blocking->Hide();
    ASSERT_TRUE(RunUntil([&tutorial] { return !tutorial.events.empty(); }, 200))
        << pod.tutorialChecks() << " open " << Managers::Popup()->popupIsOpen() << " shards " << pod.shardsOwned();
    EXPECT_EQ(tutorial.events.back(), "triggerComboMasteryTutorial");
    ITutorialNavigation::SetCurrent(previous, engine::LifetimeWatch());
}

TEST_F(MasteryClient, Scene_LockedPodMessagesByPlatformAndSwitch) {
    BootToResearch();
    struct Case {
        const char* why;
        bool ads;
        bool adSwitch;
        bool offer;  // the Loot Booster offer, else "coming soon"
    };
    // With the switch off the platform makes no difference and the message is "coming soon". The
    // offer needs both a platform without ads and the switch on.
    for (const Case& c : {Case{"ads, switch off", true, false, false}, Case{"no ads, switch off", false, false, false},
                          Case{"no ads, switch on", false, true, true}}) {
        SCOPED_TRACE(c.why);
        engine::Application::SetPlatform(c.ads ? engine::RuntimePlatform::Android : engine::RuntimePlatform::LinuxPlayer);
        Feed(*Managers::Player(), std::string(R"({"config_data":{"ad_research_tube_enabled":)") +
                                      (c.adSwitch ? "1" : "0") + "}}");
        Screen()->OnResearchSlotClick(Pod(3));
        // Clicking a locked pod explains the lock and must not open the pod.
        EXPECT_EQ(Pod(3).Status(), Status::Locked);
        if (c.offer) {
            ASSERT_TRUE(RunUntil([] { return Visible<CallToActionPopup>() != nullptr; }, 200));
            Visible<CallToActionPopup>()->Hide();
        } else {
            EXPECT_TRUE(RunUntil([] { return ShownMessage() == "This feature is coming soon..."; }, 200))
                << ShownMessage();
        }
        CloseMessages();
        // Waits until no popup is open, so the next case can't read a message or an offer left
        // from this one.
        ASSERT_TRUE(RunUntil([] { return !Managers::Popup()->popupIsOpen(); }));
    }
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    // The mastery pod: the level to reach with the switch on, "coming soon" with it off.
    for (const auto& [enabled, text] :
         {std::pair{true, "Complete Quests to reach Level 15 and unlock the Combo Mastery Mode."},
          std::pair{false, "This feature is coming soon..."}}) {
        SCOPED_TRACE(enabled);
        Feed(*Managers::Player(), std::string(R"({"config_data":{"combo_mastery_enabled":)") + (enabled ? "1" : "0") +
                                      R"(,"feature_lock":[{"feature":"combomastery","level":15}]}})");
        // The fixture has a mastery running, so the pod wouldn't be locked by itself. Setting the
        // status by hand leads the click to the locked message.
        MasteryPod().Status(Status::Locked);
        Screen()->OnMasterySlotClick(MasteryPod());
        const std::string expected = text;
        EXPECT_TRUE(RunUntil([&expected] { return ShownMessage() == expected; }, 200)) << ShownMessage();
        CloseMessages();
    }
}

TEST_F(MasteryClient, Scene_OneGemConfirmationPerVisitRushFailuresAndTheComboPassButton) {
    BootToResearch();
    // Puts a new research in pod 1, opens its popup and finishes it with gems. When no question is
    // expected none is answered, so if one did appear the request would never go out and the last
    // wait would fail.
    const auto rush = [this](bool expectQuestion) {
        Tasks({Task(1, 7, 1, 101, 102, 3300)});
        Pod(1).Refresh();
        ASSERT_TRUE(engine::Ui::Click(std::string("/ResearchSceneController/Pods/Pod1")));
        ResearchProgressPopup& progress = *Screen()->progressPopup();
        WaitShown(progress);
        // Also drops the completeResearch of the round before, so the callers' checks can't be met
        // by an old request.
        server_->ClearRequests();
        progress.OnFinishNow();
        if (expectQuestion) {
            ASSERT_TRUE(RunUntil([] { return Visible<RechargePopup>() != nullptr; }, 200));
            // The question names the same price as the progress popup does for 3300 seconds.
            EXPECT_EQ(Visible<RechargePopup>()->Cost, 9);
            Visible<RechargePopup>()->Confirm();
        }
        ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("speedUpResearch").empty(); }));
    };
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        rush(round == 0);
        // An ASSERT that fails inside the lambda only leaves the lambda. This check stops the test
        // itself.
        ASSERT_FALSE(HasFatalFailure());
        ResearchProgressPopup& progress = *Screen()->progressPopup();
        WaitHidden(progress);
        // The collection is timed from the moment the popup is hidden. The narrow range, 1.0 to
        // 1.3 seconds, catches both a collection sent at once and one that comes too late.
        const double hidden = Engine().time();
        ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("completeResearch").empty(); }, 400));
        EXPECT_GE(Engine().time() - hidden, 1.0) << "a second after the popup hides";
        EXPECT_LT(Engine().time() - hidden, 1.3);
        ASSERT_TRUE(RunUntil([] { return Visible<ResearchCompletePopup>() != nullptr; }, 600));
        Managers::Popup()->HideAllPopups(true);
        ASSERT_TRUE(RunUntil([] { return !Managers::Popup()->popupIsOpen() && Managers::Screen()->TouchEnabled(); }));
        // The answer given in round 0 is kept by the screen, which is why round 1 calls the helper
        // without expecting a question.
        EXPECT_TRUE(Screen()->gemsConfirmedForResearch());
    }
    // Leaving and coming back asks again.
    ASSERT_TRUE(Managers::Screen()->NavigateTo(TScreen::Home));
    ASSERT_TRUE(RunUntil([] { return !Screen() && !Managers::Screen()->IsLoading(); }));
    ToResearch();
    // The answer belongs to the controller, and a new visit has a new controller, so it starts
    // again as false.
    EXPECT_FALSE(Screen()->gemsConfirmedForResearch());
    rush(true);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("completeResearch").empty(); }, 600));
    Managers::Popup()->HideAllPopups(true);
    ASSERT_TRUE(RunUntil([] { return !Managers::Popup()->popupIsOpen() && Managers::Screen()->TouchEnabled(); }));

    // A refused rush closes the popup without completing; a refused tutorial rush leaves it open.
    server_->SetReply("speedUpResearch", fixture::FixtureReply::Text(
                                             R"({"result":false,"message":"speedUpResearch","result_message":[]})"));
    server_->SetReply("tutorialRushComboResearch",
                      fixture::FixtureReply::Text(
                          R"({"result":false,"message":"tutorialRushComboResearch","result_message":[]})"));
    // No question is expected, since it was answered earlier in this visit. The refusal therefore
    // meets a rush that goes straight to the server.
    rush(false);
    ASSERT_FALSE(HasFatalFailure());
    ResearchProgressPopup& progress = *Screen()->progressPopup();
    WaitHidden(progress);
    // An accepted rush asks for the collection a second after the hide, so the absence of the
    // request means something only after some time has passed.
    for (int i = 0; i < 120; ++i) Engine().Step();
    EXPECT_TRUE(server_->RequestsFor("completeResearch").empty());
    ASSERT_TRUE(engine::Ui::Click(std::string("/ResearchSceneController/Pods/Pod1")));
    WaitShown(progress);
    Screen()->TutorialRushResearch(1);
    ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("tutorialRushComboResearch").empty(); }));
    for (int i = 0; i < 60; ++i) Engine().Step();
    EXPECT_TRUE(progress.IsVisible());
    progress.Hide();
    WaitHidden(progress);

    // The combo-pass button: shown when a store item holds a combo pass, hidden while it runs.
    Feed(*Managers::Items(), R"({"item_data":[{"id":9100,"name":"Combo Pass","add_time":604800}]})");
    Feed(*Managers::Store(), R"({"store_items":[{"item_id":9200,"item_type":5,"item":[{"id":9100,"count":1}]}]})");
    // An expiry of 0 means that no pass is running and the button shows; one an hour ahead hides
    // it.
    for (const auto& [expires, shown] : {std::pair{std::int64_t{0}, true}, std::pair{Now() + 3600, false}}) {
        SCOPED_TRACE(shown);
        Feed(*Managers::Player(), R"({"user_data":{"user_id":100001,"level":12,"all_combos_expiration_time":)" +
                                      std::to_string(expires) + "}}");
        // The screen is left and entered again because the check is about what the button looks
        // like on arrival.
        ASSERT_TRUE(Managers::Screen()->NavigateTo(TScreen::Home));
        ASSERT_TRUE(RunUntil([] { return !Screen() && !Managers::Screen()->IsLoading(); }));
        ToResearch();
        EXPECT_EQ(Screen()->_comboPassButton->activeSelf(), shown);
        EXPECT_EQ(Screen()->comboPassItem() != nullptr, shown);
    }
}

TEST_F(MasteryClient, Walk_ResearchAndMasteryStartFinishWithGemsAndCollect) {
    BootHome();
    // Created before the screen is entered, so that the research screen's first appearance can be
    // drawn too.
    Screenshots shots(Engine(), pictures_.path() / "shots");
    ToResearch();
    server_->ClearRequests();
    // The running mastery: finish it with gems, collect it, see its reveal.
    ASSERT_TRUE(engine::Ui::Click(std::string("/ResearchSceneController/Pods/MasteryPod")));
    MasteryProgressPopup& progress = *Screen()->masteryProgressPopup();
    WaitShown(progress);
    // Waits for the pending picture before going on, as the next call covers or closes the popup
    // that is to be drawn.
    ASSERT_TRUE(RunUntil([&shots] { return shots.idle(); }));
    progress.OnFinishNow();
    ASSERT_TRUE(RunUntil([] { return Visible<RechargePopup>() != nullptr; }, 200));
    Visible<RechargePopup>()->Confirm();
    ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("speedUpComboMastery").empty(); }));
    // No click comes between the rush and the collection: after an accepted rush the screen asks
    // for the collection by itself.
    ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("updateComboMastery").empty(); }, 600));
    EXPECT_TRUE(Screen()->gemsConfirmedForMastery());
    ASSERT_TRUE(RunUntil([] { return Screen()->masteryCompletePopup() && Screen()->masteryCompletePopup()->revealing(); },
                         600));
    MasteryCompletePopup& complete = *Screen()->masteryCompletePopup();
    EXPECT_EQ(complete.TitleText->text(), "Combo Mastery Level 3");
    // The reveal closes by itself and the test only waits. Once it is hidden the pod is empty and
    // the manager's record has gone from level 2 to 3.
    ASSERT_TRUE(RunUntil([&complete] { return complete.State == Popup::TState::Hidden; }, 1200));
    EXPECT_EQ(MasteryPod().Status(), Status::Empty);
    EXPECT_EQ(Managers::Combo()->GetComboMasteryCard(4100)->MasteryLevel, 3);

    // A new mastery: pay with stones through the confirmation; the pod closes its door.
    int started = 0;
    Messenger::AddListener<>("COMBO_MASTERY_RESEARCH_STARTED", engine::LifetimeWatch(), [&started] { ++started; });
    ASSERT_TRUE(RunUntil([] { return Managers::Screen()->TouchEnabled(); }));
    ASSERT_TRUE(engine::Ui::Click(std::string("/ResearchSceneController/Pods/MasteryPod")));
    MasteryPopup& popup = *Screen()->masteryPopup();
    WaitShown(popup);
    // Matches the level the combo has just reached, so the manager's record keeps its value and
    // the popup offers level 4.
    CardView& combo = ComboAt(3);
    combo.transform().SetPosition(popup.CardSlot->transform().position());
    ASSERT_TRUE(popup.OnDeckDragEnd(*popup.LibraryNew, 0, combo));
    ASSERT_TRUE(RunUntil([&popup] { return popup.IsTouchEnabled() && popup.cardInSlot(); }, 200));
    ASSERT_TRUE(RunUntil([&shots] { return shots.idle(); }));
    popup.StartMastery();
    ASSERT_TRUE(RunUntil([] { return Visible<MasteryConfirmationPopup>() != nullptr; }, 200));
    Visible<MasteryConfirmationPopup>()->ResearchWithStones();
    ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("startComboMastery").empty(); }));
    EXPECT_EQ(server_->RequestsFor("startComboMastery")[0].FormValue("combo_id").value_or("?"), "4100");
    // The choice of stones has to reach the server: the field is 1 when the confirmation's stones
    // button was used.
    EXPECT_EQ(server_->RequestsFor("startComboMastery")[0].FormValue("use_mastery_stones").value_or("?"), "1");
    ASSERT_TRUE(RunUntil([&started] { return started == 1; }));
    ASSERT_TRUE(RunUntil([] { return MasteryPod().PodAnimator->currentState() == "MasteryInProgress"; }, 400));
    EXPECT_EQ(MasteryPod().Status(), Status::InProgress);

    // A refused start: the pod stays as it was, and the event is raised all the same.
    server_->SetReply("startComboMastery", fixture::FixtureReply::Text(nlohmann::json::parse(
                                               ReplyFile("startComboMastery-refused.json")).dump()));
    // The start accepted above left a running task. Clearing it and refreshing the pod gives the
    // refused start an empty pod to leave as it was.
    Tasks({});
    MasteryPod().Refresh();
    // Called on the screen directly, past the popup's own checks of tokens and stones, so that the
    // request goes out whatever is held.
    Screen()->OnStartMastery(4100, false);
    ASSERT_TRUE(RunUntil([&started] { return started == 2; }));
    EXPECT_EQ(MasteryPod().Status(), Status::Empty);
    ASSERT_TRUE(RunUntil([] { return Managers::Screen()->TouchEnabled(); }));

    // The research in pod 1: finish it with gems and collect it.
    Managers::Popup()->HideAllPopups(true);
    ASSERT_TRUE(RunUntil([] { return !Managers::Popup()->popupIsOpen(); }));
    Tasks({Task(1, 7, 1, 101, 102, 3300)});
    Pod(1).Refresh();
    ASSERT_TRUE(engine::Ui::Click(std::string("/ResearchSceneController/Pods/Pod1")));
    WaitShown(*Screen()->progressPopup());
    Screen()->progressPopup()->OnFinishNow();
    // The question comes again although gems were already confirmed for the mastery in this visit:
    // research and mastery keep separate answers.
    ASSERT_TRUE(RunUntil([] { return Visible<RechargePopup>() != nullptr; }, 200));
    Visible<RechargePopup>()->Confirm();
    ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("completeResearch").empty(); }, 600));
    ASSERT_TRUE(RunUntil([] { return Visible<ResearchCompletePopup>() != nullptr; }, 600));
    // Nothing hides the reveal here; it has to run to its end and close, which also leaves time
    // for its picture.
    ASSERT_TRUE(RunUntil([] { return !Managers::Popup()->popupIsOpen(); }, 2000));
    ASSERT_TRUE(RunUntil([&shots] { return shots.idle(); }));
    const auto drawn = Drawn(shots);
    for (const char* name : {"ResearchScreen", "MasteryProgressPopup", "MasteryCompletePopup", "MasteryPopup",
                             "MasteryConfirmationPopup", "ResearchCompletePopup"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Has(drawn, name));
    }
}

TEST_F(MasteryClient, Scene_Tutorial201CompletedBeforeACollection) {
    BootToResearch();
    SetTutorials tutorials;
    // The first research tutorial is done and the second is not, which is the state in which a
    // collection has to complete the second.
    tutorials.complete = {ResearchSceneController::RESEARCH_TUTORIAL_1_ID};
    // Starts as true so that a callback that never runs fails the check below as well.
    bool askedBefore = true;
    tutorials.onComplete = [this, &askedBefore] { askedBefore = !server_->RequestsFor("completeResearch").empty(); };
    engine::Lifetime owner;
    IBattleTutorials* previous = IBattleTutorials::Current();
    IBattleTutorials::SetCurrent(&tutorials, owner.Watch());
    // With no time left the task is already finished, so the refreshed pod is ready to be
    // collected.
    Tasks({Task(1, 7, 1, 101, 102, 0)});
    Pod(1).Refresh();
    ASSERT_EQ(Pod(1).Status(), Status::Complete);
    Screen()->OnResearchSlotClick(Pod(1));
    // No step is run after the click, so the tutorial has to be completed within the click itself.
    EXPECT_EQ(tutorials.completed, std::vector<int>{ResearchSceneController::RESEARCH_TUTORIAL_2_ID});
    EXPECT_FALSE(askedBefore) << "201 is completed before the collection is asked for";
    ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("completeResearch").empty(); }));
    ASSERT_TRUE(RunUntil([] { return Visible<ResearchCompletePopup>() != nullptr; }, 600));
    IBattleTutorials::SetCurrent(previous, engine::LifetimeWatch());
}

TEST_F(MasteryClient, BadInput_LevelsWithoutCostTaskWithoutCardAndUnknownPod) {
    BootToResearch();
    // Levels without a cost read 0; the popup still draws.
    Feed(*Managers::Combo(), R"({"combo_mastery_levels":{"1":{"level":1,"time":1},"2":{"level":2}}})");
    EXPECT_EQ(Managers::Combo()->GetMasteryCost(2), 0);
    MasteryPopup& popup = *Screen()->masteryPopup();
    popup.Init(nullptr, 2);
    // The combo is at level 1, so the price is that of level 2, which has none: the text reads
    // "50/0" with the fixture's 50 tokens.
    popup.SetCard(ComboAt(1));
    EXPECT_EQ(popup.MasteryTokenQuantityTexts[0]->text(), "50/0");
    // A mastery task naming no owned combo: no mastered combo, the collection logs and stops.
    Tasks({Task(3, 11, 0, 9999, 0, 0)});
    EXPECT_EQ(Managers::Combo()->GetMasteredCombo(), nullptr);
    MasteryPod().Refresh();
    // The pod goes by the task and its time alone: it shows Complete even though the task's combo
    // can't be found.
    EXPECT_EQ(MasteryPod().Status(), Status::Complete);
    server_->ClearRequests();
    Screen()->CompleteMastery(MasteryPod());
    // Called with no mastered combo to show; it has to return without following a null record.
    Screen()->masteryProgressPopup()->Init();
    // A pod whose index no slot has: nothing running there, nothing sent.
    engine::GameObject& root = engine::GameObject::Create("TestPods");
    ResearchSlot& unknown = researchtemplates::Pod(root, "Pod9", {}, 9);
    Screen()->CompleteResearch(unknown);
    // A few steps let a delayed request appear before the test checks that none was sent.
    for (int i = 0; i < 10; ++i) Engine().Step();
    EXPECT_TRUE(server_->RequestsFor("updateComboMastery").empty());
    EXPECT_TRUE(server_->RequestsFor("completeResearch").empty());
    // Both refused collections must leave touch on, or the player would be stuck on the screen.
    EXPECT_TRUE(Managers::Screen()->TouchEnabled());
}

}  // namespace
