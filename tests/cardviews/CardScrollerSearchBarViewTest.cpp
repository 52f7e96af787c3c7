/*
 * Drives the search bar through its buttons, text field and public methods, and checks the events
 * it raises, the sort menu's timing and the button colours. MakeBar creates a bar from its
 * template, hooks up recorders and runs one frame; after that each test reads the changes and
 * touches lists. The bar keeps a stored order and text, and a choice or a search raises a change
 * when it differs from them. Time passes only in Step and StepFrames, so the closing delay can be
 * checked frame by frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cardviews/CardScrollerSearchBarView.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Lifetime.h"
#include "engine/Templates.h"
#include "engine/UiButton.h"
#include "engine/UiTextInput.h"
#include "support/EngineTest.h"

namespace {

using Bar = CardScrollerSearchBarView;
using Order = Bar::TSortOrder;

class SearchBarTest : public testsupport::EngineTest {
  public:
    void SetUp() override {
        // Frames of an eighth of a second: the menu's 0.25 s is exactly two frames.
        engine().SetFixedDeltaTime(0.125);
        Bar::RegisterTemplate();
        root_ = engine::GameObject::Create("Screen").handle();
    }
    void TearDown() override {
        // Ends the listener's lifetime before the engine is taken down.
        owner_.End();
        EngineTest::TearDown();
    }

    // A bar from the layout, created (its first frame run), its events and touch calls recorded.
    Bar& MakeBar(engine::GameObject* container = nullptr) {
        // Created under root_, because Child looks its objects up by a path that starts at
        // "Screen".
        engine::GameObject* object = engine::Templates::Instantiate(Bar::kTemplate, root_.get());
        Bar& bar = *object->GetComponent<Bar>();
        // Must be set before the Step below, since the bar moves its mask and menu into the
        // container by the end of its first frame.
        if (container) bar.SortMenuContainer = container;
        bar.OnTouchDisabled = [this] { touches.push_back("disabled"); };
        bar.OnTouchEnabled = [this] { touches.push_back("enabled"); };
        bar.OnChange.AddListener(owner_, [this](Bar&, Order order, const std::string& text) {
            // Each event is kept as "order:text" with the order as a number, so attack with "Ada"
            // in the field reads "2:Ada".
            changes.push_back(std::to_string(static_cast<int>(order)) + ":" + text);
        });
        Step();
        return bar;
    }
    // Searches below the bar alone, so it yields null for a menu that has moved to a container.
    engine::GameObject* Child(const std::string& path) {
        return Find("/Screen/CardScrollerSearchBarView/" + path);
    }
    engine::Button& ButtonAt(const std::string& path) { return *Child(path)->GetComponent<engine::Button>(); }
    void Type(const std::string& text) {
        auto& field = *Child("SearchInputField")->GetComponent<engine::TextInput>();
        field.SetText(text);
        field.Submit();
    }
    bool MenuOpen() { return Child("SortMenuPanel")->activeSelf() && Child("ModalMask")->activeSelf(); }

    std::vector<std::string> changes;
    std::vector<std::string> touches;

  private:
    engine::Lifetime owner_;
    engine::Handle<engine::GameObject> root_;
};

// The steps share one bar, and each builds on the order and text left by the step before: "attack"
// reports "2:Ada" because "Ada" was typed earlier. TriggerChange is the exception to the
// comparison and raises an event with nothing changed.
TEST_F(SearchBarTest, Change_IsRaisedOnlyWhenTheOrderOrTheTextChanges) {
    Bar& bar = MakeBar();
    EXPECT_EQ(bar.sortOrder(), Order::Unsorted);
    EXPECT_EQ(bar.searchText(), "");
    // Within this test the name hides the fixture's Step(), so a frame cannot be run here by the
    // bare name.
    struct Step {
        const char* name;
        void (*act)(SearchBarTest&, Bar&);
        std::vector<std::string> changes;
    };
    const std::vector<Step> steps = {
        {"same empty text", [](SearchBarTest& t, Bar&) { t.Type(""); }, {}},
        {"new text", [](SearchBarTest& t, Bar&) { t.Type("ada"); }, {"0:ada"}},
        {"same text again", [](SearchBarTest& t, Bar&) { t.Type("ada"); }, {}},
        {"text differing in case", [](SearchBarTest& t, Bar&) { t.Type("Ada"); }, {"0:Ada"}},
        {"attack",
         [](SearchBarTest& t, Bar&) { t.ButtonAt("SortMenuPanel/AttackButton").onClick.Invoke({}); },
         {"2:Ada"}},
        {"attack again", [](SearchBarTest&, Bar& b) { b.SortByAttack(); }, {}},
        {"defense", [](SearchBarTest&, Bar& b) { b.SortByDefense(); }, {"3:Ada"}},
        {"alphabetical", [](SearchBarTest&, Bar& b) { b.SortByAlpha(); }, {"1:Ada"}},
        {"trigger", [](SearchBarTest&, Bar& b) { b.TriggerChange(); }, {"1:Ada"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        changes.clear();
        step.act(*this, bar);
        EXPECT_EQ(changes, step.changes);
    }
    EXPECT_EQ(bar.sortOrder(), Order::Alpha);
    EXPECT_EQ(bar.searchText(), "Ada");
}

TEST_F(SearchBarTest, Menu_OpensAtOnceAndClosesAQuarterSecondAfterTheRequest) {
    Bar& bar = MakeBar();
    EXPECT_FALSE(MenuOpen());
    // Disabled first, to show that opening the menu enables the button again.
    ButtonAt("SortButton").SetEnabled(false);
    bar.ToggleSortMenuOpen();
    EXPECT_TRUE(MenuOpen());
    EXPECT_TRUE(ButtonAt("SortButton").enabled());
    EXPECT_EQ(touches, (std::vector<std::string>{"disabled"}));

    struct Case {
        const char* name;
        void (*close)(SearchBarTest&);
    };
    const std::vector<Case> closers = {
        {"the sort button again", [](SearchBarTest& t) { t.ButtonAt("SortButton").Click(); }},
        {"the modal mask", [](SearchBarTest& t) { t.ButtonAt("ModalMask").Click(); }},
        {"a sort choice", [](SearchBarTest& t) { t.ButtonAt("SortMenuPanel/DefenseButton").Click(); }},
    };
    for (const Case& c : closers) {
        SCOPED_TRACE(c.name);
        touches.clear();
        if (!MenuOpen()) bar.ToggleSortMenuOpen();
        ASSERT_TRUE(MenuOpen());
        // Reopening the menu records "disabled"; clearing once more leaves just what the closing
        // adds.
        touches.clear();
        c.close(*this);
        // The request alone closes nothing. After one frame 0.125 s have passed and the menu is
        // still open; after the second, at 0.25 s, it closes and touch comes back.
        EXPECT_TRUE(MenuOpen());
        Step();
        EXPECT_TRUE(MenuOpen()) << "closed before 0.25 s";
        EXPECT_TRUE(touches.empty());
        Step();
        EXPECT_FALSE(MenuOpen());
        EXPECT_EQ(touches, (std::vector<std::string>{"enabled"}));
        // Further frames must not finish the same closing twice and record a second "enabled".
        StepFrames(4);
        EXPECT_EQ(touches, (std::vector<std::string>{"enabled"}));
    }
}

// The alphabetical button is the source of the colours. The attack button's own fade of 5 must
// give way to 0.3, and all three buttons end up equal except for the normal and highlighted
// colours, which are white on the chosen one and clear on the others.
TEST_F(SearchBarTest, SortChoice_PaintsTheChosenButtonAndCopiesTheRestOfTheColours) {
    MakeBar();
    engine::ColorBlock alphabetical;
    alphabetical.pressedColor = {0.1f, 0.2f, 0.3f, 1};
    alphabetical.selectedColor = {0.4f, 0.5f, 0.6f, 1};
    alphabetical.disabledColor = {0.7f, 0.8f, 0.9f, 0.5f};
    alphabetical.colorMultiplier = 2;
    alphabetical.fadeDuration = 0.3f;
    ButtonAt("SortMenuPanel/AlphabeticalButton").colors = alphabetical;
    ButtonAt("SortMenuPanel/AttackButton").colors.fadeDuration = 5;

    ButtonAt("SortMenuPanel/AttackButton").onClick.Invoke({});
    const engine::Color white(1, 1, 1, 1);
    const engine::Color clear(0, 0, 0, 0);
    struct Case {
        const char* button;
        engine::Color tint;
    };
    for (const Case& c : std::vector<Case>{
             {"AlphabeticalButton", clear}, {"AttackButton", white}, {"DefenseButton", clear}}) {
        SCOPED_TRACE(c.button);
        const engine::ColorBlock& colors = ButtonAt(std::string("SortMenuPanel/") + c.button).colors;
        engine::ColorBlock expected = alphabetical;
        expected.normalColor = c.tint;
        expected.highlightedColor = c.tint;
        EXPECT_EQ(colors, expected);
    }
}

// Reset touches the visible field and the button colours, but the stored order and text stay at
// Defense and "bo". The next search therefore compares an empty field with "bo" and raises "3:";
// after that the stored text is empty too, and a second reset and search raise nothing.
TEST_F(SearchBarTest, Reset_EmptiesTheFieldAndRepaintsWithoutAnEvent) {
    Bar& bar = MakeBar();
    Type("bo");
    bar.SortByDefense();
    changes.clear();
    // A fade of its own shows that reset, unlike a sort choice, does not copy the other colour
    // settings across.
    ButtonAt("SortMenuPanel/DefenseButton").colors.fadeDuration = 0.5f;

    bar.ResetSearchAndSort();
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(Child("SearchInputField")->GetComponent<engine::TextInput>()->text(), "");
    EXPECT_EQ(bar.sortOrder(), Order::Defense);
    EXPECT_EQ(bar.searchText(), "bo");
    for (const char* name : {"AlphabeticalButton", "AttackButton", "DefenseButton"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ButtonAt(std::string("SortMenuPanel/") + name).colors.normalColor,
                  engine::Color(1, 1, 1, 0));
    }
    EXPECT_EQ(ButtonAt("SortMenuPanel/DefenseButton").colors.fadeDuration, 0.5f);
    EXPECT_EQ(ButtonAt("SortMenuPanel/DefenseButton").colors.highlightedColor, engine::Color(1, 1, 1, 1));

    // The stored text was "bo": searching the empty field now is a change.
    bar.SearchCards();
    EXPECT_EQ(changes, (std::vector<std::string>{"3:"}));
    changes.clear();
    bar.ResetSearchAndSort();
    bar.SearchCards();
    EXPECT_TRUE(changes.empty());
}

TEST_F(SearchBarTest, Container_TakesTheMaskAndTheMenuKeepingTheirPlace) {
    engine::GameObject& container = engine::GameObject::Create("MenuLayer");
    // An offset container tells a kept world position from a kept local one: the menu must stay at
    // (2, -1.2), while an unchanged local position would land it at (7, 3.8).
    container.transform().SetLocalPosition({5, 5, 0});
    Bar& bar = MakeBar(&container);
    EXPECT_EQ(Child("SortMenuPanel"), nullptr);
    engine::GameObject* menu = container.Find("SortMenuPanel");
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(container.Find("ModalMask"), nullptr);
    const engine::Vector3 at = menu->transform().position();
    EXPECT_FLOAT_EQ(at.x, 2);
    EXPECT_FLOAT_EQ(at.y, -1.2f);
    bar.ToggleSortMenuOpen();
    EXPECT_TRUE(menu->activeSelf());
    // The moved buttons must still reach the bar, which reports attack with the empty text as
    // "2:".
    container.Find("SortMenuPanel/AttackButton")->GetComponent<engine::Button>()->onClick.Invoke({});
    EXPECT_EQ(changes, (std::vector<std::string>{"2:"}));
}

}  // namespace
