/*
 * Builds the tutorial's view hierarchies in code and registers the builders under template names.
 * Register sets up the sorting layers and the tutorial layer's name, then passes the builders on.
 * A builder fills the root object it is given: it typically adds the view component, creates the
 * children, and stores handles or pointers to them in the view's fields. Buttons call back into
 * the view through a handle that is tested first. DrawOnTop relies on a sorting layer that
 * Register adds, so Register has to run before it.
 */
#include "tutorial/TutorialViewTemplates.h"

#include <algorithm>
#include <string>

#include "cardviews/CardScrollerViewNew.h"
#include "core/Messenger.h"
#include "core/ScreenUtil.h"
#include "engine/CameraAnchor.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Physics.h"
#include "engine/SlicedArt.h"
#include "engine/SortingLayer.h"
#include "engine/Templates.h"
#include "engine/UiButton.h"
#include "engine/UiCanvasGroup.h"
#include "engine/UiDragItem.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "engine/UiTextInput.h"
#include "engine/UiToggle.h"
#include "tutorial/DragHintView.h"
#include "tutorial/IPIntroView.h"
#include "tutorial/LeaderSelectView.h"
#include "tutorial/NameInputView.h"
#include "tutorial/StartingDeckInspector.h"
#include "tutorial/TutorialHighlightView.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialMessageView.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// `at` is relative to the parent, so moving a parent carries its children along. Callers step z by
// about 0.01 between overlapping parts to keep them from sharing a depth.
GameObject& Child(GameObject& parent, const char* name, Vector3 at) {
    GameObject& object = GameObject::Create(name, &parent);
    object.transform().SetLocalPosition(at);
    return object;
}

engine::SpriteView& Panel(GameObject& object, const char* sprite, Vector2 size, engine::Color standIn) {
    // Panels and frames stretch their bordered art; portraits and icons draw as they are.
    auto& view = engine::Sliced(object.AddComponent<engine::SpriteView>(sprite));
    view.SetSize(size);
    view.SetStandInColor(standIn);
    return view;
}

engine::Label& Text(GameObject& object, const std::string& text, Vector2 size) {
    auto& label = object.AddComponent<engine::Label>(text);
    label.SetSize(size);
    return label;
}

// A tappable sprite with a caption.
engine::Button& TapButton(GameObject& parent, const char* name, Vector3 at, Vector2 size, const char* sprite,
                          const std::string& caption) {
    GameObject& object = Child(parent, name, at);
    engine::Sliced(object.AddComponent<engine::SpriteView>(sprite)).SetSize(size);
    // The collider takes the sprite's width and height, so the area that reacts to a tap is the
    // area drawn. A different size for one needs the same change in the other.
    object.AddComponent<engine::BoxCollider>().SetSize({size.x, size.y, 1});
    Text(Child(object, "Label", {0, 0, -0.01f}), caption, size);
    // The button sits on the same object as the sprite and collider, which lets callers use its
    // gameObject() to keep a handle to the whole control or to hang more children on it.
    return object.AddComponent<engine::Button>();
}

void BuildLeaderSelect(GameObject& root) {
    auto& view = root.AddComponent<LeaderSelectView>();
    root.AddComponent<engine::CanvasGroup>();
    // The click handlers capture this handle rather than the local reference and test it on each
    // call, so a click that finds the handle empty does nothing.
    engine::Handle<LeaderSelectView> self(&view);
    GameObject& container = Child(root, "Container", {0, 0, 0});
    view._container = container.handle();
    Panel(container, "dialog_blue", {15.0f, 9.0f}, {0.1f, 0.15f, 0.35f, 1});
    Text(Child(container, "Title", {0, 3.9f, -0.01f}), "Choose your leader", {8.0f, 0.8f});
    GameObject& row = Child(container, "LeadersRow", {0, 1.0f, -0.02f});
    view.LeadersRow = row.handle();
    view.PlayerID = &Text(Child(container, "PlayerID", {-5.6f, 3.9f, -0.01f}), "", {3.0f, 0.5f});
    GameObject& scrollbar = Child(container, "Scrollbar", {0, -1.4f, -0.01f});
    Panel(scrollbar, "scrollbar", {10.0f, 0.15f}, {0.6f, 0.6f, 0.7f, 1});
    // Starts hidden; the view gets a handle to it so that it can be shown later.
    scrollbar.SetActive(false);
    view._scrollbar = scrollbar.handle();
    engine::Button& qorv =
        TapButton(container, "QorvButton", {6.3f, 3.9f, -0.01f}, {1.6f, 0.6f}, "button_blue", "Account");
    qorv.onClick.AddListener(view, [self](Vector2) {
        if (self) self->ShowQorvPopup();
    });
    view.QorvButton = qorv.gameObject().handle();
    engine::Button& skip =
        TapButton(container, "SkipButton", {-6.3f, 2.4f, -0.01f}, {1.6f, 0.6f}, "button_red", "Skip");
    skip.onClick.AddListener(view, [self](Vector2) {
        if (self) self->ConfirmAndSkip();
    });
    view.SkipButton = skip.gameObject().handle();
    // Left of the leaders, where neither the deck preview nor the speaker covers it.
    GameObject& coppa = Child(skip.gameObject(), "CoppaUserToggle", {0, -0.7f, 0});
    // As a child of the skip button, the toggle's offset is added to the button's position: 2.4 -
    // 0.7 puts it at (-6.3, 1.7) in the container. Moving the button moves the toggle too.
    coppa.AddComponent<engine::SpriteView>("toggle").SetSize({0.5f, 0.5f});
    coppa.AddComponent<engine::BoxCollider>().SetSize({0.5f, 0.5f, 1});
    view.CoppaUserToggle = &coppa.AddComponent<engine::Toggle>(false);
    GameObject& loading = Child(container, "Loading", {0, -3.2f, -0.05f});
    Text(loading, "Loading...", {4.0f, 0.6f});
    view.Loading = loading.handle();

    GameObject& inspectorObject = Child(container, "StartingDeckInspector", {0, -2.75f, -0.03f});
    auto& inspector = inspectorObject.AddComponent<StartingDeckInspector>();
    view.startingDeckInspector = &inspector;
    // The collapsed and extended frames share one position and one size, 13 by 2.2, so switching
    // between them does not shift the content laid over them. Only the collapsed one starts
    // active.
    GameObject& collapsed = Child(inspectorObject, "CollapsedFrame", {0, 0, 0});
    Panel(collapsed, "leaderSelect_frame_collapsed", {13.0f, 2.2f}, {0.2f, 0.25f, 0.5f, 1});
    inspector.collapsedFrame = collapsed.handle();
    GameObject& extended = Child(inspectorObject, "ExtendedFrame", {0, 0, 0});
    Panel(extended, "leaderSelect_frame_extended", {13.0f, 2.2f}, {0.25f, 0.3f, 0.55f, 1});
    extended.SetActive(false);
    inspector.extendedFrame = extended.handle();
    inspector.chooseText =
        &Text(Child(inspectorObject, "ChooseText", {-1.5f, 0.45f, -0.01f}), "", {9.0f, 0.7f});
    GameObject& inner = Child(inspectorObject, "InnerPanel", {-1.5f, -0.35f, -0.01f});
    auto& scroller = inner.AddComponent<CardScrollerViewNew>();
    scroller.Size = {9.0f, 1.4f};
    // The card row is display only as far as dragging goes: cards cannot be pulled out of it.
    scroller.EnableDragging = false;
    inspector.cardScroller = &scroller;
    inspector._innerPanel = inner.handle();
    engine::Button& back =
        TapButton(inspectorObject, "BackButton", {5.0f, 0.45f, -0.01f}, {2.2f, 0.7f}, "button_blue", "Back");
    // Back and Confirm sit inside the inspector, but their listener is the leader view, because
    // choosing and dropping a leader are its methods and not the inspector's.
    back.onClick.AddListener(view, [self](Vector2) {
        if (self) self->DeselectLeader();
    });
    engine::Button& confirm = TapButton(inspectorObject, "ConfirmButton", {5.0f, -0.45f, -0.01f},
                                        {2.2f, 0.7f}, "button_green", "Confirm");
    confirm.onClick.AddListener(view, [self](Vector2) {
        if (self) self->ConfirmAndClose();
    });
    view.ConfirmButton = &confirm;
    // Switched off as a whole once its children and listeners are in place, so no deck panel shows
    // when the view opens.
    inspectorObject.SetActive(false);
}

void BuildNameInput(GameObject& root) {
    auto& view = root.AddComponent<NameInputView>();
    root.AddComponent<engine::CanvasGroup>();
    // Tested by the confirm handler before it calls the view, as in the leader view.
    engine::Handle<NameInputView> self(&view);
    Panel(root, "dialog_blue", {9.0f, 4.0f}, {0.1f, 0.15f, 0.35f, 1});
    Text(Child(root, "Title", {0, 1.3f, -0.01f}), "Enter your name", {8.0f, 0.7f});
    GameObject& input = Child(root, "TextInput", {0, 0.1f, -0.01f});
    Panel(input, "input_field", {7.0f, 0.9f}, {0.95f, 0.95f, 0.95f, 1});
    input.AddComponent<engine::BoxCollider>().SetSize({7.0f, 0.9f, 1});
    view.TextInput = &input.AddComponent<engine::TextInput>();
    view.TextInput->SetMaxLength(20);
    // The input draws no text of its own; the separate Shown label is the place for it. Turning
    // this on as well would put the text on screen twice.
    view.TextInput->SetDrawsText(false);
    // Slightly smaller than the 7.0 by 0.9 field: 6.8 by 0.8 leaves a margin of 0.1 at each side
    // and 0.05 above and below.
    view.Shown = &Text(Child(input, "Text", {0, 0, -0.01f}), "", {6.8f, 0.8f});
    engine::Button& confirm =
        TapButton(root, "ConfirmButton", {0, -1.3f, -0.01f}, {2.6f, 0.8f}, "button_green", "OK");
    confirm.onClick.AddListener(view, [self](Vector2) {
        if (self) self->ConfirmAndClose();
    });
}

void BuildIPIntro(GameObject& root) {
    auto& view = root.AddComponent<IPIntroView>();
    GameObject& island = Child(root, "Island", {0, -1.0f, 0});
    view.Island = &Panel(island, "", {8.0f, 4.0f}, {0.3f, 0.6f, 0.3f, 1});
    GameObject& logo = Child(root, "Logo", {0, 1.5f, -0.01f});
    view.Logo = &Panel(logo, "", {7.0f, 2.5f}, {0.9f, 0.7f, 0.2f, 1});
    // An empty object that serves purely as a position; it has no sprite or collider.
    view._centerAnchor = Child(root, "CenterAnchor", {0, 0, -0.01f}).handle();
    // Half size is the scale TutorialPop::In starts from and TutorialPop::Out ends at. The root is
    // also inactive, so it has to be activated before anything of the intro is seen.
    root.transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    root.SetActive(false);
}

void BuildMessage(GameObject& root) {
    auto& view = root.AddComponent<TutorialMessageView>();
    GameObject& left = Child(root, "LowerLeftCameraAnchor", {0, 0, 0});
    auto& lowerLeft = left.AddComponent<engine::CameraAnchor>();
    // The two anchors differ only in their corner. The island is a child of the root and not of
    // either anchor, so the view can use both corners as reference points for it.
    lowerLeft.anchor = engine::CameraAnchor::Anchor::LowerLeft;
    view.LowerLeftCameraAnchor = &lowerLeft;
    GameObject& right = Child(root, "LowerRightCameraAnchor", {0, 0, 0});
    auto& lowerRight = right.AddComponent<engine::CameraAnchor>();
    lowerRight.anchor = engine::CameraAnchor::Anchor::LowerRight;
    view.LowerRightCameraAnchor = &lowerRight;
    // The start position is three times OFFSCREEN_POS_X with the sign turned, so the island
    // follows any change to that constant.
    GameObject& island = Child(root, "Island", {-TutorialMessageView::OFFSCREEN_POS_X * 3, 0, 0});
    view.Island = island.handle();
    view.Land =
        &Panel(Child(island, "Land", {0, 0.2f, 0}), "tutorial_island", {3.0f, 0.8f}, {0.35f, 0.55f, 0.3f, 1});
    // Half of the 3.84 height is 1.92, so a sprite centred here has its lower edge at the island's
    // y 0. The land spans -0.2 to 0.6, which puts the speaker's feet inside it. Changing the
    // height means changing y with it.
    view.Speaker =
        &Panel(Child(island, "Speaker", {0, 1.92f, -0.01f}), "", {2.56f, 3.84f}, {0.8f, 0.6f, 0.4f, 1});
    GameObject& bubble = Child(island, "Bubble", {0, 0, -0.02f});
    view.Bubble = &Panel(bubble, "speech_bubble", {5.0f, 1.6f}, {0.95f, 0.95f, 0.9f, 1});
    view.Bubble->SetSliced(true);
    view.Text = &Text(Child(island, "Text", {0, 0, -0.03f}), "", {5.0f, 1.6f});
    // Light on the bubble's dark plate, as on every other plate of the art.
    view.Text->SetColor({1, 1, 1, 1});
}

void BuildHighlight(GameObject& root) {
    auto& view = root.AddComponent<TutorialHighlightView>();
    engine::Handle<TutorialHighlightView> self(&view);
    view.TouchArea = &root.AddComponent<engine::BoxCollider>();
    // Without any extent the collider catches no touches until the view sizes it through
    // TouchArea.
    view.TouchArea->SetSize({0, 0, 0});
    auto& tap = root.AddComponent<engine::Button>();
    // One button feeds three view methods. The click drops its position, while press and release
    // pass theirs on.
    tap.onClick.AddListener(view, [self](Vector2) {
        if (self) self->OnClick();
    });
    tap.onPress.AddListener(view, [self](Vector2 at) {
        if (self) self->OnDown(at);
    });
    tap.onRelease.AddListener(view, [self](Vector2 at) {
        if (self) self->OnUp(at);
    });
    view.TapControl = &tap;
    auto& drag = root.AddComponent<engine::DragItem>();
    drag.onDragEnd.AddListener(view, [self] {
        if (self) self->OnDragEnd();
    });
    // Dragging is off at first, so the highlight begins as a plain tap target; the view can switch
    // it on through DragControl.
    drag.SetEnabled(false);
    view.DragControl = &drag;
    GameObject& arrow = Child(root, "Arrow", {0, 0, -0.01f});
    Panel(arrow, "tutorial_arrow", {0.8f, 0.8f}, {1.0f, 0.85f, 0.1f, 1});
    arrow.SetActive(false);
    view.Arrow = arrow.handle();
}

// Wider than any screen: the mask dims and blocks everything under the overlay.
void BuildContainer(GameObject& root) {
    // Centred on the root, this reaches 40 units to either side and 30 up and down. Collider and
    // mask share the constant, so the blocked area and the dimmed area stay the same.
    constexpr Vector2 kCover{80.0f, 60.0f};
    root.AddComponent<engine::BoxCollider>().SetSize({kCover.x, kCover.y, 1});
    auto& mask = Panel(root, "tutorial_mask", kCover, {1, 1, 1, 1});
    mask.SetSliced(true);
    // Zero alpha: the cover is in place and takes touches before it darkens anything. Dimming
    // comes from raising this colour's alpha.
    mask.SetColor({0, 0, 0, 0});
    // No listener is attached here; together with the collider, the button gives taps on the cover
    // a receiver.
    root.AddComponent<engine::Button>();
}

void BuildDragHint(GameObject& root) {
    auto& view = root.AddComponent<DragHintView>();
    GameObject& container = Child(root, "ArrowContainer", {0, 0, -0.05f});
    view.ArrowContainer = container.handle();
    // The hand sits at the container's origin, so moving the container is enough to move the hand.
    view.ArrowSprite =
        &Panel(Child(container, "ArrowSprite", {0, 0, 0}), "tutorial_hand", {0.9f, 0.9f}, {1, 1, 1, 1});
}

void RegisterOnce(const char* name, void (*builder)(GameObject&)) {
    // The first registration of a name wins: a repeated call, or a template registered earlier
    // under the same name, leaves the existing builder in place.
    if (!engine::Templates::IsRegistered(name)) engine::Templates::Register(name, builder);
}

}  // namespace

namespace TutorialViewTemplates {

void DrawOnTop(GameObject& object) {
    constexpr int kDepth = 100;
    Quobbly::Utils::ScreenUtil::SetSortingLayer(&object, "TutorialMessage", true);
    // Depths are raised to at least 100 and never lowered: 40 becomes 100 and 130 stays 130.
    // Widgets that were below 100 all end at the same depth, so their former order by depth is
    // gone.
    for (engine::Widget* widget : object.GetComponentsInChildren<engine::Widget>(true))
        widget->SetDepth(std::max(widget->depth(), kDepth));
}

void ReportShown(const char* name) {
    // The type argument makes the C string travel as std::string, which is the payload type a
    // listener has to expect.
    Messenger::Broadcast<std::string>("TUTORIAL_VIEW_SHOWN", name);
}

void Register() {
    // Above everything the screens and popups draw on, in this order.
    engine::SortingLayer::Add("Tutorial");
    // Adds "Tutorial1" to "Tutorial6" between the plain "Tutorial" layer and "TutorialMessage".
    // The message layer is added last, so what DrawOnTop moves there lies above the other tutorial
    // layers.
    for (int i = 1; i <= 6; ++i) engine::SortingLayer::Add("Tutorial" + std::to_string(i));
    engine::SortingLayer::Add("TutorialMessage");
    // A layer that already has a name keeps it.
    if (engine::LayerMask::LayerToName(TutorialHighlightView::kTutorialLayer).empty())
        engine::LayerMask::SetLayerName(TutorialHighlightView::kTutorialLayer, TutorialHighlightView::kTutorialLayerName);
    RegisterOnce(TutorialManager::kContainerTemplate, BuildContainer);
    RegisterOnce(TutorialMessageView::kTemplate, BuildMessage);
    RegisterOnce(TutorialHighlightView::kTemplate, BuildHighlight);
    RegisterOnce(DragHintView::kTemplate, BuildDragHint);
    RegisterOnce(LeaderSelectView::kTemplate, BuildLeaderSelect);
    RegisterOnce(NameInputView::kTemplate, BuildNameInput);
    RegisterOnce(IPIntroView::kTemplate, BuildIPIntro);
}

}  // namespace TutorialViewTemplates
