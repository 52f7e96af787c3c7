// The taps a run makes for the player: in order, each once its object is shown and takes the click.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/TapScript.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/UiButton.h"
#include "engine/UiTextInput.h"
#include "support/EngineTest.h"

namespace {

class TapScriptTest : public testsupport::EngineTest {
  protected:
    engine::Button& AddButton(const char* name, std::vector<std::string>& clicks) {
        engine::GameObject& object = engine::GameObject::Create(name);
        auto& button = object.AddComponent<engine::Button>();
        button.SetSize({1, 1});
        button.onClick.AddListener(button, [&clicks, name](engine::Vector2) { clicks.emplace_back(name); });
        return button;
    }

    std::vector<std::string> lines;
};

TEST_F(TapScriptTest, TapsInOrderEachOnceItIsShownAndClickable) {
    std::vector<std::string> clicks;
    TapScript taps({"/Second", "/First"}, [this](const std::string& line) { lines.push_back(line); });
    taps.Poll();
    EXPECT_TRUE(lines.empty());

    AddButton("First", clicks);
    engine::Button& second = AddButton("Second", clicks);
    second.SetInteractable(false);
    // The first tap waits for its own object, whatever else is there.
    taps.Poll();
    EXPECT_TRUE(clicks.empty());

    second.SetInteractable(true);
    taps.Poll();
    taps.Poll();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Second", "First"}));
    EXPECT_EQ(lines, (std::vector<std::string>{"tap: /Second", "tap: /First"}));
    EXPECT_TRUE(taps.Done());
    taps.Poll();
    EXPECT_EQ(clicks.size(), 2u);
}

// The home run waits while the next tap's object is on the screen (the tap comes next frame), and
// not for a tap whose object may never show, such as the default resume answer.
TEST_F(TapScriptTest, NextShown_OnlyWhileTheNextTapsObjectIsShown) {
    std::vector<std::string> clicks;
    TapScript taps({"/Later", "/Now"}, [this](const std::string& line) { lines.push_back(line); });
    EXPECT_FALSE(taps.NextShown());
    AddButton("Now", clicks);
    EXPECT_FALSE(taps.NextShown()) << "only the next tap counts";
    engine::Button& later = AddButton("Later", clicks);
    later.SetInteractable(false);
    EXPECT_TRUE(taps.NextShown()) << "shown though not yet clickable";
    later.gameObject().SetActive(false);
    EXPECT_FALSE(taps.NextShown());
    later.gameObject().SetActive(true);
    later.SetInteractable(true);
    taps.Poll();
    taps.Poll();
    EXPECT_TRUE(taps.Done());
    EXPECT_FALSE(taps.NextShown());
}

// The back key stands in the list where a run leaves a screen that has no close button.
TEST_F(TapScriptTest, BackKey_PressedInItsTurn_WithoutWaitingForAnObject) {
    std::vector<std::string> clicks;
    TapScript taps({"/First", TapScript::kBackKey}, [this](const std::string& line) { lines.push_back(line); });
    taps.Poll();
    Step();
    EXPECT_FALSE(engine::Input::State().GetKeyDown(engine::KeyCode::Escape)) << "not before the tap ahead of it";
    AddButton("First", clicks);
    taps.Poll();
    EXPECT_TRUE(taps.NextShown());
    // Not while the screen takes no input (a screen loading).
    engine::Input::State().uiInputEnabled = false;
    taps.Poll();
    Step();
    EXPECT_FALSE(engine::Input::State().GetKeyDown(engine::KeyCode::Escape));
    engine::Input::State().uiInputEnabled = true;
    taps.Poll();
    Step();
    EXPECT_TRUE(engine::Input::State().GetKeyDown(engine::KeyCode::Escape));
    EXPECT_EQ(lines, (std::vector<std::string>{"tap: /First", "back key"}));
    EXPECT_TRUE(taps.Done());
}

// A picture asked for in the list is asked for in its turn, once the screen takes input.
TEST_F(TapScriptTest, Shot_AskedInItsTurn_WithItsName) {
    std::vector<std::string> clicks, shots;
    TapScript taps({"/First", "@shot After First"}, [this](const std::string& line) { lines.push_back(line); });
    taps.SetShooter([&shots](const std::string& name) { shots.push_back(name); });
    taps.Poll();
    EXPECT_TRUE(shots.empty()) << "not before the tap ahead of it";
    AddButton("First", clicks);
    taps.Poll();
    engine::Input::State().uiInputEnabled = false;
    taps.Poll();
    EXPECT_TRUE(shots.empty());
    engine::Input::State().uiInputEnabled = true;
    EXPECT_TRUE(taps.NextShown());
    taps.Poll();
    EXPECT_EQ(shots, std::vector<std::string>{"After First"});
    EXPECT_EQ(lines, (std::vector<std::string>{"tap: /First", "picture: After First"}));
    EXPECT_TRUE(taps.Done());
}

// "@wait N" lets exactly N polls pass before the tap after it, whatever is shown meanwhile.
TEST_F(TapScriptTest, Wait_LetsItsFramesPassBeforeTheNextTap) {
    std::vector<std::string> clicks;
    AddButton("First", clicks);
    TapScript taps({"@wait 3", "/First", "@wait x"}, [this](const std::string& line) { lines.push_back(line); });
    EXPECT_TRUE(taps.NextShown()) << "a wait needs no object";
    for (int poll = 0; poll < 3; ++poll) {
        EXPECT_TRUE(clicks.empty()) << poll;
        taps.Poll();
    }
    taps.Poll();
    EXPECT_EQ(clicks, std::vector<std::string>{"First"});
    // Not a count: said so, and the list goes on.
    taps.Poll();
    EXPECT_EQ(lines, (std::vector<std::string>{"waited: 3 frames", "tap: /First", "not a frame count: @wait x",
                                               "waited: x frames"}));
    EXPECT_TRUE(taps.Done());
}

// "@type TEXT" waits for a focused field (a tap focuses one) and types into that field only.
TEST_F(TapScriptTest, Type_WaitsForAFocusedFieldAndTypesIntoItAlone) {
    engine::GameObject& nameObject = engine::GameObject::Create("Name");
    auto& name = nameObject.AddComponent<engine::TextInput>();
    name.SetSize({2, 1});
    engine::GameObject& otherObject = engine::GameObject::Create("Other");
    otherObject.transform().SetLocalPosition({5, 0, 0});
    auto& other = otherObject.AddComponent<engine::TextInput>();
    other.SetSize({2, 1});
    TapScript taps({"@type Ada Quill", "/Name", "@type Ada Quill", "@type !"},
                   [this](const std::string& line) { lines.push_back(line); });
    // Typed before any field has the focus, the text would go nowhere: the entry waits.
    EXPECT_FALSE(taps.NextShown());
    taps.Poll();
    EXPECT_TRUE(lines.empty());
    other.Focus();
    EXPECT_TRUE(taps.NextShown());
    taps.Poll();
    EXPECT_EQ(other.text(), "Ada Quill");

    // The tap on a field focuses it, as a finger's would, once it takes taps.
    name.SetInteractable(false);
    taps.Poll();
    EXPECT_FALSE(name.isFocused());
    name.SetInteractable(true);
    taps.Poll();
    EXPECT_TRUE(name.isFocused());
    EXPECT_FALSE(other.isFocused());
    engine::Input::State().uiInputEnabled = false;
    taps.Poll();
    EXPECT_EQ(name.text(), "");
    engine::Input::State().uiInputEnabled = true;
    EXPECT_TRUE(taps.NextShown());
    taps.Poll();
    taps.Poll();
    EXPECT_EQ(name.text(), "Ada Quill!");
    EXPECT_EQ(other.text(), "Ada Quill");
    EXPECT_EQ(lines, (std::vector<std::string>{"typed: Ada Quill", "tap: /Name", "typed: Ada Quill", "typed: !"}));
    EXPECT_TRUE(taps.Done());
}

}  // namespace
