/*
 * Checks the widgets that hold a value (toggle, toggle group, progress bar, scroll area and text
 * input) together with the Ui helpers that read labels and press back. The tests change a value by
 * tap, by key or by call, and compare both the widget's state and the list of events it reported.
 * A setter given false as its last argument changes the value without reporting it. Taps and key
 * presses take effect only as frames are stepped.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Ui.h"
#include "engine/UiLabel.h"
#include "engine/UiProgressBar.h"
#include "engine/UiScrollArea.h"
#include "engine/UiTextInput.h"
#include "engine/UiToggle.h"
#include "engine/UiToggleGroup.h"
#include "support/EngineTest.h"

using engine::GameObject;
using engine::Ui;

namespace {

class UiWidgetsTest : public testsupport::EngineTest {
  protected:
    // Creates a root object with the widget on it and passes the remaining arguments to the
    // widget's constructor. The size is set here because a tap needs a rectangle to aim at.
    template <class T, class... Args>
    T& Make(const std::string& name, Args&&... args) {
        auto& w = GameObject::Create(name).AddComponent<T>(std::forward<Args>(args)...);
        w.SetSize({100, 40});
        return w;
    }
    engine::Lifetime listeners;
};

TEST_F(UiWidgetsTest, Toggle_TapFlipsAndReportsSilentSetsDoNot) {
    auto& toggle = Make<engine::Toggle>("Sound", true);
    std::vector<bool> changes;
    toggle.onValueChanged.AddListener(listeners, [&](bool on) { changes.push_back(on); });

    Ui::Tap("/Sound");
    StepFrames(Ui::kTapFrames);
    EXPECT_FALSE(toggle.isOn());
    // The silent set turns the toggle on again, so the set after it finds nothing to change. The
    // click then flips it off, which makes two reports of false: one from the tap and one from the
    // click.
    toggle.SetIsOn(true, false);
    toggle.SetIsOn(true);  // no change, no event
    EXPECT_TRUE(Ui::Click("/Sound"));
    toggle.SetInteractable(false);
    Ui::Tap("/Sound");
    StepFrames(Ui::kTapFrames);
    EXPECT_FALSE(toggle.isOn());
    EXPECT_EQ(changes, (std::vector<bool>{false, false}));
}

TEST_F(UiWidgetsTest, ToggleGroup_KeepsOneSelectedAndReportsItsIndex) {
    auto& group = GameObject::Create("Tabs").AddComponent<engine::ToggleGroup>();
    std::vector<engine::Toggle*> tabs;
    for (int i = 0; i < 3; ++i) {
        // Tab1 starts switched on before it joins, and the group takes that as its selection, as
        // the check for index 1 below shows.
        auto& tab = Make<engine::Toggle>("Tab" + std::to_string(i), i == 1);
        // The tabs stand 200 apart with a width of 100, so a tap on one cannot land on its
        // neighbour.
        tab.gameObject().transform().SetLocalPosition({200.0f * i, 0, 0});
        EXPECT_EQ(group.Add(tab), i);
        tabs.push_back(&tab);
    }
    std::vector<std::string> events;
    group.onSelectionChanged.AddListener(listeners,
                                         [&](int i) { events.push_back("group " + std::to_string(i)); });
    // The listeners are added after the group is filled, so the log holds only what the tap and
    // the selections cause.
    for (int i = 0; i < 3; ++i)
        tabs[i]->onValueChanged.AddListener(listeners, [&events, i](bool on) {
            events.push_back(std::to_string(i) + (on ? " on" : " off"));
        });
    EXPECT_EQ(group.selectedIndex(), 1);

    Ui::Tap("/Tab2");
    StepFrames(Ui::kTapFrames);
    Ui::Click("/Tab2");  // the selected tab stays selected
    // The order matters: the old tab goes off, the new one goes on, and only then does the group
    // report, so its listeners see both tabs settled.
    EXPECT_EQ(events, (std::vector<std::string>{"1 off", "2 on", "group 2"}));
    EXPECT_FALSE(tabs[1]->isOn());

    events.clear();
    group.Select(0, false);
    EXPECT_EQ(group.selectedIndex(), 0);
    EXPECT_TRUE(events.empty());
    engine::DestroyImmediate(&tabs[0]->gameObject());
    EXPECT_EQ(group.selectedIndex(), -1);
    // A destroyed tab keeps its slot, so the indices of the others do not shift. Selecting the
    // empty slot leaves the selection at -1 and reports nothing.
    EXPECT_EQ(group.count(), 3);
    group.Select(0);
    EXPECT_EQ(group.selectedIndex(), -1);
    EXPECT_TRUE(events.empty());
}

TEST_F(UiWidgetsTest, ProgressBar_ClampsAndReportsChangesOnly) {
    auto& bar = Make<engine::ProgressBar>("Bar");
    std::vector<float> reported;
    bar.onValueChanged.AddListener(listeners, [&](float v) { reported.push_back(v); });
    struct Case {
        float in, out;
    };
    // The repeated 0.5 is no change and is not reported. Then -1 is clamped to 0, 2 to 1, and a
    // value that is not a number becomes 0, so five calls give four reports.
    for (Case c : {Case{0.5f, 0.5f}, Case{0.5f, 0.5f}, Case{-1, 0}, Case{2, 1}, Case{std::nanf(""), 0}}) {
        SCOPED_TRACE(c.in);
        bar.SetValue(c.in);
        EXPECT_EQ(bar.value(), c.out);
    }
    EXPECT_EQ(reported, (std::vector<float>{0.5f, 0, 1, 0}));
    bar.SetValue(0.25f, false);
    EXPECT_EQ(reported.size(), 4u);
}

TEST_F(UiWidgetsTest, ScrollArea_OffsetIsClampedToTheScrollableLengthAndMovesTheContent) {
    auto& area = Make<engine::ScrollArea>("List", engine::ScrollAxis::Horizontal);
    GameObject& content = GameObject::Create("Content", &area.gameObject());
    // The start position is not zero, which shows that scrolling shifts the content from where it
    // was when handed over and does not overwrite it.
    content.transform().SetLocalPosition({5, 7, 0});
    area.SetContent(&content);
    area.SetContentLength(100);
    area.SetVisibleLength(40);
    std::vector<float> scrolls;
    area.onScroll.AddListener(listeners, [&](float v) { scrolls.push_back(v); });

    struct Case {
        float offset, value, contentX;
    };
    // The scrollable length is 100 - 40 = 60. Offset 30 gives 30 / 60 = 0.5 and x = 5 - 30 = -25,
    // while 1000 is cut to 60 and gives x = 5 - 60 = -55. The y of 7 never moves on a horizontal
    // area.
    for (Case c : {Case{30, 0.5f, -25}, Case{1000, 1, -55}, Case{-5, 0, 5}, Case{60, 1, -55}}) {
        SCOPED_TRACE(c.offset);
        area.ScrollTo(c.offset);
        EXPECT_FLOAT_EQ(area.value(), c.value);
        EXPECT_FLOAT_EQ(content.transform().localPosition().x, c.contentX);
        EXPECT_FLOAT_EQ(content.transform().localPosition().y, 7);
    }
    EXPECT_EQ(scrolls, (std::vector<float>{0.5f, 1, 0, 1}));

    // Content that shrinks keeps what it can of the offset; content that fits does not scroll.
    area.SetContentLength(70);
    // The scrollable length is now 70 - 40 = 30, so the offset of 60 is cut to 30, which is the
    // end again, hence the value 1.
    EXPECT_FLOAT_EQ(area.contentOffset(), 30);
    EXPECT_FLOAT_EQ(area.value(), 1);
    // A length of 30 fits into the visible 40, so nothing is left to scroll and the value stays 0
    // whatever is set.
    area.SetContentLength(30);
    area.SetValue(0.7f);
    EXPECT_EQ(area.value(), 0);
    EXPECT_FLOAT_EQ(content.transform().localPosition().x, 5);
    // Neither the changes of length nor the set that had no effect called the scroll listeners.
    EXPECT_EQ(scrolls.size(), 4u);
}

TEST_F(UiWidgetsTest, ScrollArea_VerticalContentMovesUp) {
    auto& area = Make<engine::ScrollArea>("List");
    GameObject& content = GameObject::Create("Content", &area.gameObject());
    area.SetContent(&content);
    area.SetVisibleLength(10);
    area.SetContentLength(30);
    area.SetValue(0.5f, false);
    // The scrollable length is 30 - 10 = 20, and half of it moves the content up by 10. No axis
    // was passed, so vertical is the default.
    EXPECT_FLOAT_EQ(content.transform().localPosition().y, 10);
    engine::DestroyImmediate(&content);
    area.SetValue(1);  // the content is gone: nothing to move, nothing dangles
    EXPECT_EQ(area.content(), nullptr);
}

TEST_F(UiWidgetsTest, TextInput_TapFocusesTypingAndReturnSubmit) {
    auto& name = Make<engine::TextInput>("Name");
    auto& other = Make<engine::TextInput>("Other");
    other.gameObject().transform().SetLocalPosition({500, 0, 0});
    std::vector<std::string> submitted, changed;
    name.onSubmit.AddListener(listeners, [&](const std::string& t) { submitted.push_back(t); });
    name.onValueChanged.AddListener(listeners, [&](const std::string& t) { changed.push_back(t); });

    // Nothing has the focus yet, so the typed text is refused and does not show up among the
    // changes.
    EXPECT_FALSE(name.TypeText("ignored"));
    other.Focus();
    // Other holds the focus at this point, so the tap has to take it away as well as give it to
    // Name.
    Ui::Tap("/Name");
    StepFrames(Ui::kTapFrames);
    EXPECT_TRUE(name.isFocused());
    EXPECT_FALSE(other.isFocused());
    EXPECT_TRUE(name.TypeText("Ann"));
    // Key presses are handled in the step that follows, while TypeText acts at once. The step
    // therefore has to come before the next letter, or the backspace would remove the wrong
    // character.
    engine().input().PressKey(engine::KeyCode::Backspace);
    Step();
    name.TypeText("a");
    engine().input().PressKey(engine::KeyCode::Return);
    Step();
    EXPECT_EQ(submitted, std::vector<std::string>{"Ana"});
    EXPECT_EQ(changed, (std::vector<std::string>{"Ann", "An", "Ana"}));
    EXPECT_FALSE(name.isFocused());

    // Return reaches only a focused field.
    engine().input().PressKey(engine::KeyCode::Return);
    Step();
    EXPECT_EQ(submitted.size(), 1u);
}

TEST_F(UiWidgetsTest, TextInput_MaxLengthCountsCharactersNotBytes) {
    auto& input = Make<engine::TextInput>("Name");
    struct Case {
        const char* text;
        std::size_t max;
        const char* kept;
    };
    // A limit of 0 means no limit. The bytes after the h in the third text form one character, so
    // a limit of 2 keeps three bytes, and in the fourth a limit of 1 keeps three. Cutting by bytes
    // would split a character.
    for (Case c : {Case{"hello", 0, "hello"}, Case{"hello", 3, "hel"}, Case{"h\xC3\xA9llo", 2, "h\xC3\xA9"},
                   Case{"\xE2\x82\xAC\xE2\x82\xAC", 1, "\xE2\x82\xAC"}, Case{"ab", 5, "ab"}}) {
        SCOPED_TRACE(c.text);
        input.SetMaxLength(c.max);
        input.SetText(c.text);
        EXPECT_EQ(input.text(), c.kept);
    }
    input.SetMaxLength(0);
    input.SetText("h\xC3\xA9");
    // Backspace also removes a whole character, here two bytes, and leaves just the h.
    input.Backspace();
    EXPECT_EQ(input.text(), "h");
}

TEST_F(UiWidgetsTest, Ui_ReadsLabelsAndPressesBack) {
    GameObject& retry = GameObject::Create("Retry");
    GameObject::Create("Text", &retry).AddComponent<engine::Label>("Try again");
    // The path names the parent, which has no label of its own, so the text comes from the label
    // on its child.
    EXPECT_EQ(Ui::LabelText("/Retry"), "Try again");
    EXPECT_EQ(Ui::LabelText("/Retry/Text"), "Try again");
    EXPECT_EQ(Ui::LabelText("/Missing"), std::nullopt);
    EXPECT_TRUE(Ui::IsShown("/Retry/Text"));
    retry.SetActive(false);
    // The label itself was not touched; it counts as not shown because its parent is inactive.
    EXPECT_FALSE(Ui::IsShown("/Retry/Text"));

    // The press is only queued here. It becomes visible in the next frame and lasts for that frame
    // alone.
    Ui::PressBack();
    EXPECT_FALSE(engine::Input::backPressed());
    Step();
    EXPECT_TRUE(engine::Input::backPressed());
    Step();
    EXPECT_FALSE(engine::Input::backPressed());
}

}  // namespace
