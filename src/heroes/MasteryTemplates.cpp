/*
 * Builds the object trees of the four mastery popups in code and registers each builder under its
 * popup's template name. A builder adds the popup component to the root, creates children at fixed
 * local positions, and stores references to them in the popup's fields, while buttons are bound
 * directly to popup methods. Small helpers make the repeated pieces: tokens, close buttons and
 * cost groups. The builders share no state, but inside one builder a field has to be filled before
 * a later line reads it.
 */
#include "heroes/MasteryTemplates.h"

#include <string>
#include <tuple>

#include "cardviews/CardScrollerViewNew.h"
#include "cardviews/ComboMasteryToken.h"
#include "engine/Animator.h"
#include "engine/Physics.h"
#include "engine/UiLayout.h"
#include "engine/UiScrollArea.h"
#include "engine/UiToggle.h"
#include "engine/UiToggleGroup.h"
#include "heroes/MasteryDisplay.h"
#include "heroes/MasteryPopup.h"
#include "heroes/MasteryPopups.h"
#include "heroes/MasteryProgressPopup.h"
#include "heroes/ResearchTemplateParts.h"

namespace masterytemplates {
namespace {

using namespace researchtemplates::parts;

// The picture gets a size but an empty sprite name, so the caller receives a token whose image is
// still to be set.
ComboMasteryToken& Token(GameObject& parent, const char* name, engine::Vector3 at) {
    GameObject& object = Child(name, parent, at);
    auto& token = object.AddComponent<ComboMasteryToken>();
    token.Picture = &Picture(Child("Picture", object, {0, 0, 0}), "", {0.7f, 0.7f});
    return token;
}

GameObject& CloseButton(Popup& popup, GameObject& parent, engine::Vector3 at) {
    GameObject& close = Child("CloseButton", parent, at);
    Picture(close, "button_close", {0.7f, 0.7f});
    // The lambda holds the popup by reference, so the button must not outlive it. The callers in
    // this file make the button under the popup's own root, which ties the two together.
    Tappable(close, {0.7f, 0.7f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Hide(); });
    return close;
}

// A cost group: the icon and "held/cost".
engine::Label& CostFrame(GameObject& parent, const char* name, const char* sprite, engine::Vector3 at,
                         engine::Handle<engine::GameObject>& frame) {
    GameObject& group = Child(name, parent, at);
    // The group is handed back through the frame parameter and the label through the return value,
    // so one call fills two popup fields. The caller may read the frame field only after this
    // call.
    frame = &group;
    Picture(Child("Icon", group, {-0.8f, 0, 0}), sprite, {0.6f, 0.6f});
    // The caption starts empty and sits at z -0.05, slightly in front of the group's other parts.
    return Caption(group, "Quantity", {}, {0.3f, 0, -0.05f}, 2.4f);
}

// The card slot, details and costs go under TopPanel, the tabs and library under BottomPanel, so
// that each half can be moved or hidden as one object. Background panels sit at z 1, and smaller z
// values lie nearer the viewer.
void BuildMasteryPopup(GameObject& root) {
    auto& popup = root.AddComponent<MasteryPopup>();
    GameObject& top = Child("TopPanel", root, {0, 0, 0});
    popup.TopPanel = &top;
    Picture(Child("Panel", top, {0, 2.1f, 1}), "dialog_blue", {13.0f, 4.6f}).SetColor(kPanelTint);
    GameObject& slot = Child("CardSlot", top, {-4.2f, 2.2f, 0});
    Picture(slot, "research_tube_glass", {2.4f, 3.4f});
    auto& collider = slot.AddComponent<engine::BoxCollider>();
    // The collider has the width and height of the glass picture, 2.4 by 3.4, so the area that
    // counts as the slot is the area the player sees. Change both sizes together.
    collider.SetSize({2.4f, 3.4f, 1});
    popup.CardSlot = &collider;
    popup.CardProxy = &Proxy(slot, "CardProxy", {0, 0.1f, -0.2f}, 0.55f);
    // This proxy shares the card proxy's place and scale but lies 0.1 nearer, at z -0.3 against
    // -0.2, so a card leaving the slot is drawn over the one that takes its place.
    popup.ReplacedCardProxy = &Proxy(slot, "ReplacedCardProxy", {0, 0.1f, -0.3f}, 0.55f);
    GameObject& result = Child("Result", top, {-1.2f, 2.2f, 0});
    GameObject& glow = Child("ResultCardGlow", result, {0, 0.1f, 0.05f});
    Picture(glow, "research_rarity_glow", {2.8f, 3.6f});
    popup.ResultCardGlow = &glow;
    popup.ResultCardParticleSystem = &Child("ResultCardParticleSystem", result, {0, 0, -0.05f});
    popup.ResultCardProxy = &Proxy(result, "ResultCardProxy", {0, 0.1f, -0.2f}, 0.55f);

    GameObject& details = Child("Details", top, {3.3f, 2.2f, 0});
    popup.MasteryTimeText = &Caption(details, "MasteryTime", {}, {0, 1.3f, -0.05f});
    // The three text glows in this block follow one pattern: the glow has the same x and y as its
    // caption but lies at z 0.05 behind the caption's -0.05. Moving a caption means moving its
    // glow as well.
    GameObject& timeGlow = Child("MasteryTimeTextGlow", details, {0, 1.3f, 0.05f});
    Picture(timeGlow, "research_text_glow", {3.0f, 0.6f});
    popup.MasteryTimeTextGlow = &timeGlow;
    popup.OriginalBonusText = &Caption(details, "OriginalBonus", {}, {-0.9f, 0.7f, -0.05f}, 2.2f);
    GameObject& originalGlow = Child("OriginalBonusTextGlow", details, {-0.9f, 0.7f, 0.05f});
    Picture(originalGlow, "research_text_glow", {1.7f, 0.5f});
    popup.OriginalBonusTextGlow = &originalGlow;
    popup.BonusText = &Caption(details, "Bonus", {}, {0.9f, 0.7f, -0.05f}, 2.2f);
    GameObject& bonusGlow = Child("BonusTextGlow", details, {0.9f, 0.7f, 0.05f});
    Picture(bonusGlow, "research_text_glow", {1.7f, 0.5f});
    popup.BonusTextGlow = &bonusGlow;
    GameObject& costs = Child("Costs", details, {0, 0.05f, 0});
    // This call also fills MasteryTokenQuantityFrame, which the next two statements dereference.
    // They must stay after it, or they would read an empty handle.
    popup.MasteryTokenQuantityTexts.emplace_back(
        &CostFrame(costs, "MasteryTokenQuantityFrame", mastery::kTokenIcon, {0, 0, 0}, popup.MasteryTokenQuantityFrame));
    // The lookup depends on the child name "Icon" that CostFrame gives its sprite. Renaming it
    // there would make Find fail here.
    popup.MasteryTokenIcon =
        popup.MasteryTokenQuantityFrame->Find("Icon")->GetComponent<engine::SpriteView>();
    popup.MasteryTokens.emplace_back(&Token(*popup.MasteryTokenQuantityFrame, "MasteryToken", {-1.5f, 0, -0.05f}));
    // The stone group has the same position as the token group, so the two overlap when both are
    // active.
    popup.MasteryStonesQuantityText =
        &CostFrame(costs, "MasteryStonesQuantityFrame", "icon_mastery_stones", {0, 0, 0}, popup.MasteryStonesQuantityFrame);

    GameObject& start = Pressable(details, "MasteryButton", {-0.9f, -0.8f, 0}, {1.9f, 0.8f}, "button_green",
                                  "Mastery", popup, &MasteryPopup::StartMastery);
    popup.MasteryButton = &start;
    // The grey overlay is a child of the mastery button and has its size, so it covers the button
    // from the front and disappears together with it.
    GameObject& greyed = Child("MasteryButtonDesaturated", start, {0, 0, -0.1f});
    Picture(greyed, "button_grey", {1.9f, 0.8f}).SetColor({0.5f, 0.5f, 0.5f, 0.6f});
    popup.MasteryButtonDesaturated = &greyed;
    // This is a separate object with the place and size of the mastery button, made to stand in
    // for it. The overlay above tints the live button, whereas this one has its own tap area.
    GameObject& disabled = Child("DisabledMasteryButton", details, {-0.9f, -0.8f, 0});
    Picture(disabled, "button_grey", {1.9f, 0.8f});
    Caption(disabled, "Label", "Mastery", {0, 0, -0.05f});
    popup.DisabledMasteryButton = &disabled;
    // No listener is added here; the tap component goes to the popup so that it can decide what a
    // press on the disabled button does.
    popup.DisabledMasteryButtonTap = &Tappable(disabled, {1.9f, 0.8f});
    Pressable(details, "InfoButton", {1.2f, -0.8f, 0}, {0.7f, 0.7f}, "button_info", "?", popup, &MasteryPopup::ShowInfo);
    // Same x and y as both buttons but at z -0.2, so the lock is drawn in front of whichever is
    // active and of the grey overlay at -0.1.
    GameObject& lock = Child("LockContainer", details, {-0.9f, -0.8f, -0.2f});
    Picture(lock, "icon_lock", {0.5f, 0.6f});
    popup.LockContainer = &lock;
    CloseButton(popup, top, {6.1f, 4.0f, -0.1f});

    GameObject& bottom = Child("BottomPanel", root, {0, 0, -0.1f});
    popup.BottomPanel = &bottom;
    Picture(Child("Panel", bottom, {0, -2.6f, 1}), "dialog_blue", {14.0f, 4.4f}).SetColor(kPanelTint);
    GameObject& tabs = Child("Tabs", bottom, {-3.5f, -0.75f, -0.1f});
    auto& group = tabs.AddComponent<engine::ToggleGroup>();
    popup.Tabs = &group;
    // The toggles join the group in the order of this list, from left to right. Keep that order in
    // step with whatever reads the selection by its number.
    for (const auto& [name, x, caption] :
         {std::tuple{"DeckTab", -2.2f, "Deck"}, std::tuple{"InventoryTab", 0.0f, "Inventory"},
          std::tuple{"AllCombosTab", 2.2f, "All Combos"}}) {
        GameObject& button = Child(name, tabs, {x, 0, 0});
        Picture(button, "dialog_blue_tab", {2.1f, 0.6f});
        Caption(button, "Label", caption, {0, 0, -0.05f});
        auto& toggle = button.AddComponent<engine::Toggle>();
        // The toggle repeats the size of the tab picture, 2.1 by 0.6, so that the touch area and
        // the drawing agree.
        toggle.SetSize({2.1f, 0.6f});
        toggle.SetRaycastTarget(true);
        group.Add(toggle);
    }
    Pressable(bottom, "FilterButton", {5.6f, -0.75f, -0.1f}, {1.8f, 0.6f}, "button_blue", "Filter", popup,
              &MasteryPopup::ShowFilterPopup);
    GameObject& library = Child("LibraryScroller", bottom, {0, -2.8f, -0.2f});
    auto& scroller = library.AddComponent<CardScrollerViewNew>();
    scroller.Size = {13.0f, 3.4f};
    popup.LibraryNew = &scroller;
}

// Offers two ways to pay side by side, tokens at x -2 and stones at x 2, each with its own button
// and handler. The popup keeps these parts in lists, so they are appended rather than assigned.
void BuildConfirmationPopup(GameObject& root) {
    auto& popup = root.AddComponent<MasteryConfirmationPopup>();
    Picture(Child("Panel", root, {0, 0, 1}), "dialog_blue", {8.0f, 4.6f}).SetColor(kPanelTint);
    Caption(root, "Title", "Choose how to pay", {0, 1.6f, 0});
    GameObject& tokens = Child("Tokens", root, {-2.0f, 0.2f, 0});
    popup._masteryTokens.emplace_back(&Token(tokens, "MasteryToken", {-0.9f, 0.6f, -0.05f}));
    popup._masteryTokenIcons.emplace_back(&Picture(Child("TokenIcon", tokens, {0.3f, 0.6f, 0}), mastery::kTokenIcon,
                                                   {0.6f, 0.6f}));
    popup._masteryTokensText.emplace_back(&Caption(tokens, "Quantity", {}, {0, -0.1f, -0.05f}, 2.4f));
    Pressable(tokens, "ResearchWithTokens", {0, -1.1f, 0}, {2.8f, 0.8f}, "button_green", "Use Tokens", popup,
              &MasteryConfirmationPopup::ResearchWithTokens);
    GameObject& stones = Child("Stones", root, {2.0f, 0.2f, 0});
    Picture(Child("StoneIcon", stones, {0, 0.6f, 0}), "icon_mastery_stones", {0.6f, 0.6f});
    popup._masteryStonesText.emplace_back(&Caption(stones, "Quantity", {}, {0, -0.1f, -0.05f}, 2.4f));
    Pressable(stones, "ResearchWithStones", {0, -1.1f, 0}, {2.8f, 0.8f}, "button_purple", "Use Stones", popup,
              &MasteryConfirmationPopup::ResearchWithStones);
    CloseButton(popup, root, {3.7f, 2.0f, -0.1f});
}

void BuildCompletePopup(GameObject& root) {
    auto& popup = root.AddComponent<MasteryCompletePopup>();
    Picture(Child("Panel", root, {0, 0, 1}), "research_complete_frame", {9.0f, 7.0f}).SetColor(kPanelTint);
    GameObject& reveal = Child("RevealAnimator", root, {0, 0.2f, 0.05f});
    Picture(reveal, "research_rarity_glow", {4.6f, 4.6f});
    auto& animator = reveal.AddComponent<engine::Animator>();
    // The state names are the contract with the code that plays RevealAnimator; a renamed state
    // has to be renamed there too.
    animator.AddState("Idle", 0);
    animator.AddState("Reveal", 2.0);
    popup.RevealAnimator = &animator;
    popup.ComboCardProxy = &Proxy(root, "ComboCardProxy", {0, 0.2f, -0.2f}, 0.8f);
    popup.TitleText = &Caption(root, "TitleText", {}, {0, 3.0f, -0.1f}, 3.2f);
    popup.DescriptionText = &Caption(root, "DescriptionText", "Your combo grew stronger!", {0, -2.9f, -0.1f});
}

void BuildProgressPopup(GameObject& root) {
    auto& popup = root.AddComponent<MasteryProgressPopup>();
    GameObject& character = Child("Character", root, {-5.0f, -0.8f, 0});
    Picture(character, "research_scientist", {3.0f, 5.0f});
    popup.Character = &character;
    GameObject& board = Child("Chalkboard", root, {1.2f, 0.4f, 0});
    Picture(board, "research_chalkboard", {10.0f, 7.6f}).SetColor(kPanelTint);
    popup.Chalkboard = &board;
    popup.Card1Proxy = &Proxy(board, "Card1Proxy", {-3.2f, 1.4f, -0.2f}, 0.5f);
    popup.Card2Proxy = &Proxy(board, "Card2Proxy", {-0.9f, 1.4f, -0.2f}, 0.5f);
    Caption(board, "Arrow", ">", {-2.05f, 1.4f, -0.1f}, 4.0f);
    // The two anchors differ by 0.6 in height and are both given to the popup, which can place the
    // info block at either. The block is built under the boost anchor at local zero, so moving it
    // to the other parent, with that zero kept, lowers it by 0.6: the mastery text goes from 2.8
    // to 2.2 on the board.
    GameObject& withBoosts = Child("InfoWithBoostPos", board, {2.6f, 0.6f, -0.1f});
    GameObject& withoutBoosts = Child("InfoWithoutBoostPos", board, {2.6f, 0.0f, -0.1f});
    popup._infoWithBoostPos = &withBoosts;
    popup._infoWithoutBoostPos = &withoutBoosts;
    GameObject& info = Child("Info", withBoosts, {0, 0, 0});
    popup._info = &info;
    popup.MasteryText = &Caption(info, "MasteryText", {}, {0, 2.2f, 0}, 3.0f);
    popup.BoostText = &Caption(info, "BoostText", {}, {0, 1.6f, 0});
    GameObject& timer = Child("Timer", info, {0, 0.8f, 0});
    popup.Timer = &timer;
    Caption(timer, "Title", "Time Remaining:", {0, 0.3f, 0});
    popup.TimerText = &Caption(timer, "TimerText", {}, {0, -0.25f, 0}, 3.0f);
    GameObject& complete = Child("CompleteText", info, {0, 0.6f, 0});
    Caption(complete, "Label", "Mastery Complete!", {0, 0, 0});
    popup.CompleteText = &complete;
    // The button's own label is left empty because a caption shifted left to x -0.55 is added
    // below, which leaves room for the price on the same button.
    GameObject& finish = Pressable(info, "FinishNowButton", {0, -0.4f, 0}, {3.0f, 0.8f}, "button_purple", "", popup,
                                   &MasteryProgressPopup::OnFinishNow);
    popup.FinishNowButton = &finish;
    Caption(finish, "Label", "Finish Now", {-0.55f, 0, -0.05f}, 2.0f);
    Price(finish, popup.CostTexts, popup.CostIcons, 0.0f, 0.8f, 1.31f);
    Pressable(board, "AllCombosButton", {-2.05f, -0.4f, -0.1f}, {2.6f, 0.7f}, "button_green", "All Combos", popup,
              &MasteryProgressPopup::AllCombosClicked);
    GameObject& items = Child("ItemsScroller", board, {0, -2.2f, -0.1f});
    auto& area = items.AddComponent<engine::ScrollArea>(engine::ScrollAxis::Horizontal);
    area.SetSize({8.6f, 2.0f});
    // The visible length repeats the area's width. If the two differed, the scrolling range would
    // no longer fit what is shown.
    area.SetVisibleLength(8.6f);
    popup.ItemsScroller = &area;
    // With the area centred on its object, its left edge is at -4.3, so the first item's origin at
    // -3.4 leaves 0.9 of room for half an item.
    GameObject& container = Child("ItemsContainer", items, {-3.4f, 0, 0});
    popup.ItemsContainer = &container.AddComponent<engine::LayoutContainer>(engine::LayoutAxis::Horizontal);
    area.SetContent(&container);
    CloseButton(popup, board, {4.7f, 3.5f, -0.2f});
}

}  // namespace

// Builders are handed over by address under the name each popup class declares in kTemplate. A
// popup loaded by that name needs this call to have run first.
void RegisterPopups() {
    templateparts::RegisterOnce(MasteryPopup::kTemplate, &BuildMasteryPopup);
    templateparts::RegisterOnce(MasteryConfirmationPopup::kTemplate, &BuildConfirmationPopup);
    templateparts::RegisterOnce(MasteryCompletePopup::kTemplate, &BuildCompletePopup);
    templateparts::RegisterOnce(MasteryProgressPopup::kTemplate, &BuildProgressPopup);
}

}  // namespace masterytemplates
