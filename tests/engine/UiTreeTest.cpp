/*
 * Builds one screen that covers the widget states and compares the text dump of the hierarchy with
 * the exact expected string. Every object gets a line indented by two spaces per level, with one
 * bracketed tag for each widget in the order the components were added. Because whole strings are
 * compared, a change in the wording or spacing of a tag has to be made in both tests.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/UiButton.h"
#include "engine/UiCanvasGroup.h"
#include "engine/UiLabel.h"
#include "engine/UiProgressBar.h"
#include "engine/UiSpriteView.h"
#include "engine/UiTextInput.h"
#include "engine/UiToggle.h"
#include "engine/UiTree.h"
#include "support/EngineTest.h"

using engine::GameObject;
using engine::UiTree;

namespace {

class UiTreeTest : public testsupport::EngineTest {
  protected:
    // The children are created in the order the dump lists them, so moving a line here changes the
    // expected text too.
    void BuildScreen() {
        GameObject& popup = GameObject::Create("Popup");
        popup.AddComponent<engine::CanvasGroup>().SetAlpha(0.5f);
        GameObject::Create("Title", &popup).AddComponent<engine::Label>("Connection lost\nRetry?");
        GameObject& retry = GameObject::Create("Retry", &popup);
        retry.AddComponent<engine::SpriteView>("btn_green");
        retry.AddComponent<engine::Button>();
        GameObject::Create("Text", &retry).AddComponent<engine::Label>("Retry");
        GameObject::Create("Bar", &popup).AddComponent<engine::ProgressBar>(0.5f);
        GameObject& later = GameObject::Create("Later", &popup);
        later.AddComponent<engine::Button>().SetInteractable(false);
        GameObject::Create("Text", &later).AddComponent<engine::Label>("Later").SetVisible(false);
        // The object is switched off last, and its label is hidden separately, so the dump has to
        // tell an inactive object from a hidden widget and a disabled button.
        later.SetActive(false);
        GameObject& options = GameObject::Create("Options", &popup);
        options.AddComponent<engine::Toggle>(true).SetEnabled(false);
        options.AddComponent<engine::TextInput>().SetText("Ann");
        GameObject::Create("Plain", &popup);
        GameObject::Create("Ticker").AddComponent<engine::SpriteView>("spinner").SetFillAmount(0.25f);
    }
};

TEST_F(UiTreeTest, Print_ShowsTheHierarchyWithEachWidgetsState) {
    BuildScreen();
    // Without arguments the dump covers all the root objects, Ticker as well as Popup. The line
    // break inside the title is printed as an escape, so that one object stays on one line.
    EXPECT_EQ(UiTree::Print(),
              "Popup [CanvasGroup alpha 0.50]\n"
              "  Title [Label \"Connection lost\\nRetry?\"]\n"
              "  Retry [Sprite \"btn_green\"] [Button]\n"
              "    Text [Label \"Retry\"]\n"
              "  Bar [ProgressBar 0.50]\n"
              "  Later (inactive) [Button disabled]\n"
              "    Text [Label \"Later\" hidden]\n"
              "  Options [Toggle on (component off)] [TextInput \"Ann\"]\n"
              "  Plain\n"
              "Ticker [Sprite \"spinner\" fill 0.25]\n");
}

TEST_F(UiTreeTest, Print_CanLeaveOutInactiveAndDestroyedObjects) {
    BuildScreen();
    // No step follows, so Plain is only marked for destruction when the dump is taken, and it has
    // to be left out already.
    engine::Destroy(Find("/Popup/Plain"));
    // The false leaves out inactive objects: Later disappears together with its child Text. Ticker
    // is missing because the dump starts at Popup.
    EXPECT_EQ(UiTree::Print(*Find("/Popup"), false),
              "Popup [CanvasGroup alpha 0.50]\n"
              "  Title [Label \"Connection lost\\nRetry?\"]\n"
              "  Retry [Sprite \"btn_green\"] [Button]\n"
              "    Text [Label \"Retry\"]\n"
              "  Bar [ProgressBar 0.50]\n"
              "  Options [Toggle on (component off)] [TextInput \"Ann\"]\n");
}

}  // namespace
