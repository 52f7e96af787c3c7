#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/DisplayList.h"
#include "engine/GameObject.h"
#include "engine/UiButton.h"
#include "engine/UiDropDown.h"
#include "engine/UiLayout.h"
#include "engine/UiWidget.h"
#include "support/EngineTest.h"

using engine::GameObject;

namespace {

class UiLayoutTest : public testsupport::EngineTest {};

std::vector<std::string> Names(const engine::LayoutContainer& layout) {
    std::vector<std::string> out;
    for (const auto& item : layout.items()) out.push_back(item.object->name());
    return out;
}

TEST_F(UiLayoutTest, LayoutContainer_PlacesFixedItemsWithSpacingAndMargins) {
    for (const auto axis : {engine::LayoutAxis::Vertical, engine::LayoutAxis::Horizontal}) {
        const bool column = axis == engine::LayoutAxis::Vertical;
        SCOPED_TRACE(column ? "column" : "row");
        GameObject& root = GameObject::Create("Layout");
        auto& layout = root.AddComponent<engine::LayoutContainer>(axis);
        layout.SetRect({0, -10, 10, 10});
        layout.spacing = 0.5f;
        layout.marginX = 1;
        layout.marginY = 2;
        GameObject& a = GameObject::Create("A");
        GameObject& b = GameObject::Create("B");
        GameObject& c = GameObject::Create("C");
        layout.AddFixedSize(a, {2, 1});
        layout.AddFixedSize(b, {2, 1});
        layout.Insert(c, {4, 3}, 0);
        EXPECT_EQ(Names(layout), (std::vector<std::string>{"C", "A", "B"}));
        layout.MoveToEnd(c);
        layout.MoveToFront(b);
        EXPECT_EQ(Names(layout), (std::vector<std::string>{"B", "A", "C"}));
        layout.Refresh();
        EXPECT_EQ(a.transform().parent(), &root.transform());
        if (column) {
            EXPECT_FLOAT_EQ(layout.innerWidth(), 4 + 2);
            EXPECT_FLOAT_EQ(layout.innerHeight(), 1 + 1 + 3 + 2 * 0.5f + 4);
            EXPECT_EQ(b.transform().localPosition(), (engine::Vector3{2, -2.5f, 0}));
            EXPECT_EQ(a.transform().localPosition(), (engine::Vector3{2, -4.0f, 0}));
            EXPECT_EQ(c.transform().localPosition(), (engine::Vector3{3, -6.5f, 0}));
        } else {
            EXPECT_FLOAT_EQ(layout.innerWidth(), 2 + 2 + 4 + 2 * 0.5f + 2);
            EXPECT_FLOAT_EQ(layout.innerHeight(), 3 + 4);
            EXPECT_EQ(b.transform().localPosition(), (engine::Vector3{2, -2.5f, 0}));
            EXPECT_EQ(a.transform().localPosition(), (engine::Vector3{4.5f, -2.5f, 0}));
            EXPECT_EQ(c.transform().localPosition(), (engine::Vector3{8, -3.5f, 0}));
        }
        const auto first = layout.FirstItemBounds();
        ASSERT_TRUE(first.has_value());
        EXPECT_EQ(*first, (engine::Rect{1, -3, 2, 1}));
        EXPECT_TRUE(layout.Remove(a));
        EXPECT_FALSE(layout.Remove(a));
        engine::DestroyImmediate(&b);
        EXPECT_EQ(Names(layout), std::vector<std::string>{"C"}) << "a destroyed item leaves";
        engine::DestroyImmediate(&root);
    }
}

TEST_F(UiLayoutTest, LayoutContainer_SkippingInactiveItems_ClosesTheirGapUntilTheyShowAgain) {
    for (const bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skipping" : "keeping");
        GameObject& root = GameObject::Create("Row");
        auto& row = root.AddComponent<engine::LayoutContainer>(engine::LayoutAxis::Horizontal);
        row.skipInactive = skip;
        row.spacing = 1;
        GameObject& a = GameObject::Create("A");
        GameObject& b = GameObject::Create("B");
        GameObject& c = GameObject::Create("C");
        for (GameObject* item : {&a, &b, &c}) row.AddFixedSize(*item, {2, 2});
        b.SetActive(false);
        row.Refresh();
        EXPECT_FLOAT_EQ(row.innerWidth(), skip ? 2 + 1 + 2 : 2 + 1 + 2 + 1 + 2);
        EXPECT_FLOAT_EQ(c.transform().localPosition().x, skip ? 4 : 7);
        EXPECT_EQ(row.itemCount(), 3u) << "a hidden item stays held";
        a.SetActive(false);
        row.Refresh();
        EXPECT_FLOAT_EQ(c.transform().localPosition().x, skip ? 1 : 7);
        a.SetActive(true);
        b.SetActive(true);
        row.Refresh();
        EXPECT_FLOAT_EQ(b.transform().localPosition().x, 4);
        EXPECT_FLOAT_EQ(c.transform().localPosition().x, 7);
        engine::DestroyImmediate(&root);
    }
}

TEST_F(UiLayoutTest, LayoutContainer_SizerFitsItsContentAndReshapeMovesTheNearerChildren) {
    GameObject& root = GameObject::Create("Sizer");
    auto& sizer = root.AddComponent<engine::LayoutContainer>();
    sizer.fitToContent = true;
    sizer.SetRect({-1, -1, 1, 1});
    sizer.AddFixedSize(GameObject::Create("A"), {3, 2});
    sizer.Refresh();
    EXPECT_EQ(sizer.rect(), (engine::Rect{-1, -2, 3, 2})) << "top-left corner kept";

    GameObject& frame = GameObject::Create("Frame");
    auto& layout = frame.AddComponent<engine::LayoutContainer>();
    layout.SetSize({8, 6});
    GameObject& top = GameObject::Create("Top", &frame);
    top.transform().SetLocalPosition({-3, 2, 0});
    GameObject& bottom = GameObject::Create("Bottom", &frame);
    bottom.transform().SetLocalPosition({3, -2, 0});
    layout.Reshape({0.5f, 1}, {-0.5f, -1}, true);
    EXPECT_EQ(layout.rect(), (engine::Rect{-3.5f, -2, 7, 4}));
    EXPECT_EQ(top.transform().localPosition(), (engine::Vector3{-2.5f, 1, 0}));
    EXPECT_EQ(bottom.transform().localPosition(), (engine::Vector3{2.5f, -1, 0}));
    layout.Reshape({0, 1}, {0, -1}, false);
    EXPECT_EQ(bottom.transform().localPosition(), (engine::Vector3{2.5f, -1, 0}));
}

TEST_F(UiLayoutTest, DropDownMenu_ToggledByItsButtonShowsItsItemsAndAnnouncesTheChange) {
    GameObject& root = GameObject::Create("Menu");
    auto& menu = root.AddComponent<engine::DropDownMenu>();
    auto& button = GameObject::Create("Button", &root).AddComponent<engine::Button>();
    GameObject& items = GameObject::Create("Items", &root);
    menu.SetButton(button);
    menu.SetItemContainer(items);
    EXPECT_FALSE(items.activeSelf());
    std::vector<bool> changes;
    menu.onExpandedChanged.AddListener(root, [&changes](bool expanded) { changes.push_back(expanded); });
    ASSERT_TRUE(button.Click());
    EXPECT_TRUE(items.activeSelf());
    menu.SetExpanded(true);
    ASSERT_TRUE(button.Click());
    EXPECT_FALSE(items.activeSelf());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(UiLayoutTest, DisplayList_ReusesElementsAndAnnouncesMadeAndRemovedOnes) {
    GameObject& root = GameObject::Create("List");
    auto& list = root.AddComponent<engine::DisplayList<int>>();
    int made = 0;
    list.factory = [&made](GameObject& parent) {
        return &GameObject::Create("E" + std::to_string(++made), &parent);
    };
    list.bind = [](GameObject& element, const int& item) { element.SetTag(std::to_string(item)); };
    std::vector<std::string> events;
    list.onElementAdded.AddListener(root, [&events](GameObject& e) { events.push_back("+" + e.name()); });
    list.onElementRemoved.AddListener(root, [&events](GameObject& e) { events.push_back("-" + e.name()); });
    list.Populate({1, 2, 3});
    list.Populate({7, 8});
    list.Populate({4, 5, 6});
    EXPECT_EQ(events, (std::vector<std::string>{"+E1", "+E2", "+E3", "-E3", "+E4"}));
    ASSERT_EQ(list.elements().size(), 3u);
    EXPECT_EQ(list.elements()[0]->name(), "E1");
    EXPECT_EQ(list.elements()[0]->tag(), "4");
    EXPECT_EQ(list.elements()[2]->tag(), "6");
}

TEST_F(UiLayoutTest, RaycastAll_ListsTheTargetsUnderThePointTopmostFirst) {
    auto make = [](const char* name, int depth) -> engine::Widget& {
        auto& w = GameObject::Create(name).AddComponent<engine::Button>();
        w.SetSize({4, 4});
        w.SetDepth(depth);
        return w;
    };
    engine::Widget& back = make("Back", 0);
    engine::Widget& front = make("Front", 5);
    engine::Widget& later = make("Later", 0);
    make("Away", 9).transform().SetPosition({20, 0, 0});
    const auto hits = engine::Widget::RaycastAll({0, 0});
    EXPECT_EQ(hits, (std::vector<engine::Widget*>{&front, &later, &back}));
    EXPECT_TRUE(engine::Widget::IsPointerOverUI({0, 0}));
    EXPECT_FALSE(engine::Widget::IsPointerOverUI({10, 0}));
}

}  // namespace
