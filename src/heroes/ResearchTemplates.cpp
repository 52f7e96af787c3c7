/*
 * Builds the object trees of the research popups, the speed-up tile and the pods in code, placing
 * children at fixed offsets and storing handles to them in the fields of the component they serve.
 * RegisterPopups hands the popup builders over under template names, while Pod and MasteryPod
 * build at once under the given parent and share BuildPod. A popup's component is added to the
 * root first, so that the children and click listeners made after it can refer to it. Offsets are
 * local to the parent, and a smaller z lies nearer the viewer.
 */
#include "heroes/ResearchTemplates.h"

#include <string>
#include <tuple>

#include "engine/Animator.h"
#include "engine/Physics.h"
#include "engine/SkeletonAnimation.h"
#include "engine/UiLayout.h"
#include "engine/UiMask.h"
#include "engine/UiScrollArea.h"
#include "engine/UiSpriteView.h"
#include "engine/UiToggle.h"
#include "engine/UiToggleGroup.h"
#include "heroes/ResearchCompletePopup.h"
#include "heroes/ResearchPopup.h"
#include "heroes/ResearchProgressPopup.h"
#include "heroes/ResearchTemplateParts.h"
#include "ui/home/TemplateParts.h"

using engine::GameObject;
using templateparts::Child;
using templateparts::Tappable;
using templateparts::Text;

namespace researchtemplates {
namespace {

using namespace parts;

// Both states have no length, so each is a still pose and not a transition to wait for. Both tubes
// get their animator here, which keeps their state names the same.
engine::Animator& SlotAnimator(GameObject& object) {
    auto& animator = object.AddComponent<engine::Animator>();
    animator.AddState("Empty", 0);
    animator.AddState("Filled", 0);
    return animator;
}

// The two markers of an ad speed-up bar under `parent`: the ad marker with its views bar (filled
// from its left end) and count, and the VIP marker. Both start hidden; the bar shows one.
void SpeedBonusMarkers(GameObject& parent, AdPodSpeedBonus& bonus, engine::Vector3 at) {
    // The fill's full width. The back and the pivot are derived from it, so changing it here keeps
    // them lined up.
    constexpr float kWidth = 1.6f;
    GameObject& ad = Child("AdSpeedBonus", parent, at);
    Picture(Child("AdIcon", ad, {-0.95f, 0, 0}), "research_ad_speed_icon", {0.55f, 0.55f});
    Picture(Child("BarBack", ad, {0.2f, 0, 0.02f}), "research_ad_bar_back", {kWidth + 0.1f, 0.34f});
    // The pivot stands on the bar's left end, 0.2 - 0.8 = -0.6, and the fill is pushed right by
    // 0.8 inside it, so it spans -0.6 to 1.0. Scaling the pivot's x to 0.5 leaves the left end at
    // -0.6 and brings the right end to 0.2; scaling the fill itself would shrink it towards its
    // middle.
    GameObject& pivot = Child("BarPivot", ad, {0.2f - kWidth / 2, 0, 0});
    Picture(Child("Fill", pivot, {kWidth / 2, 0, 0}), "research_ad_bar_fill", {kWidth, 0.24f})
        .SetColor({0.35f, 0.85f, 0.35f, 1});
    bonus.scalableBar = &pivot;
    bonus.progressText = &Caption(ad, "Views", {}, {0.2f, 0, -0.05f}, 2.0f);
    bonus._adSpeedBonusGO = &ad;
    ad.SetActive(false);
    // Takes the same place as the ad marker, so the two would overlap if both were shown.
    GameObject& vip = Child("VIPSpeedBonus", parent, at);
    Picture(vip, "research_vip_speed_badge", {1.9f, 0.5f});
    Caption(vip, "Label", "VIP", {0.25f, 0, -0.05f}, 2.2f);
    bonus._VIPSpeedBonusGO = &vip;
    vip.SetActive(false);
}

// Builds one card tube and files its parts in the popup's fields for that slot. Any slot other
// than 1 goes to the second set, so a third tube would overwrite the second's handles and add
// another liquid to TubeLiquid2.
void Tube(ResearchPopup& popup, GameObject& panel, int slot, float x) {
    const std::string name = "CardSlot" + std::to_string(slot);
    GameObject& object = Child(name.c_str(), panel, {x, 0.1f, 0});
    Picture(object, "research_tube_glass", {2.4f, 3.4f});
    auto& collider = object.AddComponent<engine::BoxCollider>();
    // The same 2.4 by 3.4 as the glass, so the area that can be hit is the tube the player sees.
    collider.SetSize({2.4f, 3.4f, 1});
    // The liquid lies 0.05 behind the glass. With its centre at -1.2 and a height of 0.8 it spans
    // -1.6 to -0.8, just above the glass's lower edge at -1.7.
    GameObject& liquid = Child("TubeLiquid", object, {0, -1.2f, 0.05f});
    auto& sprite = Picture(liquid, "research_tube_liquid", {2.0f, 0.8f});
    GameObject& proxy = Proxy(object, "CardProxy", {0, 0.1f, -0.2f}, 0.55f);
    // At the same spot as the other proxy but 0.1 nearer the viewer, so a card placed here is
    // drawn in front of one in CardProxy.
    GameObject& replaced = Proxy(object, "ReplacedCardProxy", {0, 0.1f, -0.3f}, 0.55f);
    if (slot == 1) {
        popup.CardSlot1 = &collider;
        popup.CardSlotAnimator1 = &SlotAnimator(object);
        popup.TubeLiquid1.emplace_back(&sprite);
        popup.Card1Proxy = &proxy;
        popup.ReplacedCard1Proxy = &replaced;
    } else {
        popup.CardSlot2 = &collider;
        popup.CardSlotAnimator2 = &SlotAnimator(object);
        popup.TubeLiquid2.emplace_back(&sprite);
        popup.Card2Proxy = &proxy;
        popup.ReplacedCard2Proxy = &replaced;
    }
}

// Everything hangs under TopPanel or BottomPanel, which both sit at the root's origin, so moving
// or hiding one of them takes its whole half of the popup along.
void BuildResearchPopup(GameObject& root) {
    auto& popup = root.AddComponent<ResearchPopup>();
    GameObject& top = Child("TopPanel", root, {0, 0, 0});
    popup.TopPanel = &top;
    Picture(Child("Panel", top, {0, 2.1f, 1}), "dialog_blue", {13.0f, 4.6f}).SetColor(kPanelTint);
    GameObject& tubes = Child("Tubes", top, {0, 2.2f, 0});
    Tube(popup, tubes, 1, -4.2f);
    Tube(popup, tubes, 2, -1.2f);
    GameObject& details = Child("Details", top, {3.3f, 2.8f, 0});
    popup.ResearchTimeTexts.emplace_back(&Caption(details, "ResearchTime", {}, {0, 0.6f, -0.05f}));
    GameObject& glow = Child("TextGlow", details, {0, 0.6f, 0.05f});
    Picture(glow, "research_text_glow", {3.0f, 0.6f});
    popup.TextGlows.emplace_back(&glow);
    // This panel and AdLockedButtonPanel below have the same place under the details and are both
    // left active here, so their buttons overlap unless one panel is hidden.
    GameObject& buttons = Child("ButtonPanel", details, {0, -0.8f, 0});
    popup.ButtonPanel = &buttons;
    GameObject& start = Pressable(buttons, "ResearchButton", {-0.9f, 0, 0}, {1.7f, 0.8f}, "button_green",
                                  "Research", popup, &ResearchPopup::StartResearch);
    popup.ResearchButtons.emplace_back(&start);
    GameObject& instant = Pressable(buttons, "InstantResearchButton", {1.0f, 0, 0}, {1.8f, 0.8f}, "button_purple",
                                    "", popup, &ResearchPopup::InstantResearch);
    popup.InstantResearchButton = &instant;
    // Set left of the middle to leave room for the price on the same button.
    Caption(instant, "Label", "Instant", {-0.45f, 0, -0.05f}, 2.2f);
    // The holder at -0.9 puts the cost at 0.1 and the gem icon at 0.41 on the button. The icon is
    // 0.4 wide, so it ends at 0.61, inside the button's edge at 0.9, which leaves some room for
    // moving it when the price gets longer.
    Price(instant, popup.InstantResearchCostTexts, popup.InstantResearchCostIcons, -0.9f, 1.0f, 1.31f);
    // Stands exactly where the research button is and gets no click area, so showing it instead of
    // that button leaves the spot without a reaction.
    GameObject& greyed = Child("DisabledResearchButton", buttons, {-0.9f, 0, 0});
    Picture(greyed, "button_grey", {1.7f, 0.8f});
    Caption(greyed, "Label", "Research", {0, 0, -0.05f});
    popup.DisabledResearchButtons.emplace_back(&greyed);
    GameObject& adLocked = Child("AdLockedButtonPanel", details, {0, -0.8f, 0});
    popup.AdLockedButtonPanel = &adLocked;
    // Runs the same StartResearch as the plain button and joins the same list, so a change made to
    // all ResearchButtons reaches both. The call carries no hint of which of the two was pressed.
    GameObject& watch = Pressable(adLocked, "WatchAdButton", {-0.9f, 0, 0}, {1.7f, 0.8f}, "button_green",
                                  "Watch!", popup, &ResearchPopup::StartResearch);
    popup.ResearchButtons.emplace_back(&watch);
    // The VIP offer it leads to is not here yet: the button only shows.
    GameObject& skip = Child("SkipAdsButton", adLocked, {1.0f, 0, 0});
    Picture(skip, "button_vip", {1.8f, 0.8f});
    Caption(skip, "Label", "VIP", {0, 0, -0.05f});
    popup._skipAdsButton = &skip;
    GameObject& close = Child("CloseButton", top, {6.1f, 4.0f, -0.1f});
    Picture(close, "button_close", {0.7f, 0.7f});
    Tappable(close, {0.7f, 0.7f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Hide(); });

    GameObject& bottom = Child("BottomPanel", root, {0, 0, 0});
    popup.BottomPanel = &bottom;
    Picture(Child("Panel", bottom, {0, -2.6f, 1}), "dialog_blue", {14.0f, 4.4f}).SetColor(kPanelTint);
    GameObject& tabs = Child("Tabs", bottom, {-3.5f, -0.75f, -0.1f});
    auto& group = tabs.AddComponent<engine::ToggleGroup>();
    popup.Tabs = &group;
    // The tuples must all deduce to one type for the list to compile, so the middle x has to be
    // written 0.0f: a plain 0 would make an int. Tabs 2.1 wide and 2.2 apart leave a gap of 0.1.
    for (const auto& [name, x, caption] :
         {std::tuple{"DeckTab", -2.2f, "Deck"}, std::tuple{"InventoryTab", 0.0f, "Inventory"},
          std::tuple{"AllCardsTab", 2.2f, "All Cards"}}) {
        GameObject& button = Child(name, tabs, {x, 0, 0});
        Picture(button, "dialog_blue_tab", {2.1f, 0.6f});
        Caption(button, "Label", caption, {0, 0, -0.05f});
        auto& toggle = button.AddComponent<engine::Toggle>();
        // The toggle has its own hit size, apart from the picture's; equal sizes let the whole tab
        // react without reaching into its neighbour.
        toggle.SetSize({2.1f, 0.6f});
        toggle.SetRaycastTarget(true);
        // The toggles join from left to right, so code that picks a tab by its position in the
        // group depends on the order of the list above.
        group.Add(toggle);
    }
    Pressable(bottom, "FilterButton", {5.6f, -0.75f, -0.1f}, {1.8f, 0.6f}, "button_blue", "Filter", popup,
              &ResearchPopup::ShowFilterPopup);
    // The tabs end at -0.75 - 0.3 = -1.05, and an area 3.4 high centred on -2.8 reaches up to
    // -1.1, so a higher scroller would run into them.
    GameObject& library = Child("LibraryScroller", bottom, {0, -2.8f, -0.2f});
    auto& scroller = library.AddComponent<CardScrollerViewNew>();
    scroller.Size = {13.0f, 3.4f};
    popup.LibraryNew = &scroller;
}

// Up and Down have the same place and size behind the texts, so one can replace the other without
// anything else moving.
ResearchSpeedUpTile& BuildTile(GameObject& root) {
    auto& tile = root.AddComponent<ResearchSpeedUpTile>();
    GameObject& up = Child("Up", root, {0, 0, 0.05f});
    Picture(up, "item_tile_up", {1.5f, 1.7f});
    tile.Up = &up;
    GameObject& down = Child("Down", root, {0, 0, 0.05f});
    Picture(down, "item_tile_down", {1.5f, 1.7f});
    tile.Down = &down;
    tile.NameText = &Caption(root, "Name", {}, {0, 0.3f, -0.05f}, 1.6f);
    tile.QuantityTexts.emplace_back(&Caption(root, "Quantity", {}, {0, -0.5f, -0.05f}));
    auto& button = Tappable(root, {1.5f, 1.7f});
    tile.Button = &button;
    // OnTap is read when the tap comes, so it can be set after the tile is built. The test is
    // needed because calling an empty std::function throws std::bad_function_call.
    button.onClick.AddListener(tile, [&tile](engine::Vector2) {
        if (tile.OnTap) tile.OnTap(tile);
    });
    return tile;
}

// The scientist and the chalkboard hang from the root. The cards, timer, buttons and items are
// children of the chalkboard, so their offsets are relative to it and they move along with it.
void BuildProgressPopup(GameObject& root) {
    auto& popup = root.AddComponent<ResearchProgressPopup>();
    GameObject& character = Child("Character", root, {-5.0f, -0.8f, 0});
    Picture(character, "research_scientist", {3.0f, 5.0f});
    popup.Character = &character;
    GameObject& board = Child("Chalkboard", root, {1.2f, 0.4f, 0});
    Picture(board, "research_chalkboard", {10.0f, 7.6f}).SetColor(kPanelTint);
    popup.Chalkboard = &board;
    popup.Card1Proxy = &Proxy(board, "Card1Proxy", {-2.6f, 1.8f, -0.2f}, 0.5f);
    popup.Card2Proxy = &Proxy(board, "Card2Proxy", {-0.6f, 1.8f, -0.2f}, 0.5f);
    GameObject& timer = Child("Timer", board, {2.6f, 2.6f, -0.1f});
    popup.Timer = &timer;
    Caption(timer, "Title", "Time Remaining:", {0, 0.45f, 0});
    popup.TimerText = &Caption(timer, "TimerText", {}, {0, -0.1f, 0}, 3.0f);
    // Lies over nearly the same spot as the timer, at a height of 2.4 against 2.6, so the two
    // texts collide if both are shown.
    GameObject& complete = Child("CompleteText", board, {2.6f, 2.4f, -0.1f});
    Caption(complete, "Label", "Research Complete!", {0, 0, 0});
    popup.CompleteText = &complete;
    // Holds two arrangements around one centre: a single finish button, or an offer with a paid
    // button at -1.3 and an ad button at 1.3, which leaves 0.2 between them. Hiding this holder
    // hides both, whatever their own state.
    GameObject& finish = Child("FinishNowButton", board, {2.6f, 1.2f, -0.1f});
    popup.FinishNowButton = &finish;
    GameObject& plain = Pressable(finish, "FinishNow", {0, 0, 0}, {2.4f, 0.8f}, "button_purple", "", popup,
                                  &ResearchProgressPopup::OnFinishNow);
    popup._finishNow = &plain;
    Caption(plain, "Label", "Finish Now", {-0.55f, 0, -0.05f}, 2.0f);
    Price(plain, popup.CostTexts, popup.CostIcons, 0.0f, 0.25f, 0.85f);
    GameObject& offer = Child("SpeedUpFinishNow", finish, {0, 0, 0});
    popup._speedUpFinishNow = &offer;
    GameObject& paid = Pressable(offer, "FinishNow", {-1.3f, 0, 0}, {2.4f, 0.8f}, "button_purple", "", popup,
                                 &ResearchProgressPopup::OnFinishNow);
    Caption(paid, "Label", "Finish Now", {-0.55f, 0, -0.05f}, 2.0f);
    // Adds to the same lists as the plain button, whose price is at index 0 and this one at index
    // 1, so a new price has to be written to both entries.
    Price(paid, popup.CostTexts, popup.CostIcons, 0.0f, 0.25f, 0.85f);
    GameObject& watch = Pressable(offer, "WatchAdButton", {1.3f, 0, 0}, {2.4f, 0.8f}, "button_green", "", popup,
                                  &ResearchProgressPopup::ShowAdBoostPopUp);
    popup._speedUpTimeTexts.emplace_back(&Caption(watch, "SpeedUpTime", {}, {0, 0, -0.05f}, 2.2f));
    GameObject& speedBar = Child("AdPodSpeedBonus", board, {2.6f, 0.35f, -0.1f});
    // There is no pod on this object, and the bar's slot is 0 by default; a different slot has to
    // be chosen through Slot(int), which also redraws.
    auto& speedBonus = speedBar.AddComponent<AdPodSpeedBonus>();
    SpeedBonusMarkers(speedBar, speedBonus, {0, 0, 0});
    popup._adPodSpeedBonuses.emplace_back(&speedBonus);
    GameObject& items = Child("ItemsScroller", board, {0, -1.6f, -0.1f});
    auto& area = items.AddComponent<engine::ScrollArea>(engine::ScrollAxis::Horizontal);
    area.SetSize({8.6f, 2.0f});
    // Kept equal to the area's width, since the scrolling runs along x.
    area.SetVisibleLength(8.6f);
    popup.ItemsScroller = &area;
    // The area's left edge is at -4.3, so a start at -3.4 leaves 0.9: half of a 1.5 wide tile and
    // a margin of 0.15.
    GameObject& container = Child("ItemsContainer", items, {-3.4f, 0, 0});
    popup.ItemsContainer = &container.AddComponent<engine::LayoutContainer>(engine::LayoutAxis::Horizontal);
    area.SetContent(&container);
    GameObject& close = Child("CloseButton", board, {4.7f, 3.5f, -0.2f});
    Picture(close, "button_close", {0.7f, 0.7f});
    Tappable(close, {0.7f, 0.7f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Hide(); });
}

void BuildAdBoostPopup(GameObject& root) {
    auto& popup = root.AddComponent<AdBoostPopup>();
    Picture(Child("Panel", root, {0, 0, 1}), "dialog_blue", {8.8f, 4.4f}).SetColor(kPanelTint);
    popup._descriptionMessage = &Caption(root, "Description", {}, {0, 1.3f, 0});
    popup._remainingAdsMessage = &Caption(root, "RemainingAds", {}, {0, 0.4f, 0});
    GameObject& bar = Child("AdPodSpeedBonus", root, {0, -0.4f, 0});
    auto& bonus = bar.AddComponent<AdPodSpeedBonus>();
    SpeedBonusMarkers(bar, bonus, {0, 0, 0});
    popup._adPodSpeedBonus = &bonus;
    GameObject& watch = Pressable(root, "WatchButton", {0, -1.4f, 0}, {2.4f, 0.8f}, "button_green", "", popup,
                                  &AdBoostPopup::BoostAdResearch);
    // Pressable returns the button and not its label, so a text that the popup rewrites is added
    // here, where its handle can be kept.
    popup._watchAdButtonMessage.emplace_back(&Caption(watch, "Label", {}, {0, 0, -0.05f}));
    GameObject& close = Child("CloseButton", root, {4.1f, 1.9f, -0.1f});
    Picture(close, "button_close", {0.7f, 0.7f});
    Tappable(close, {0.7f, 0.7f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Hide(); });
}

void BuildCompletePopup(GameObject& root) {
    auto& popup = root.AddComponent<ResearchCompletePopup>();
    Picture(Child("Panel", root, {0, 0, 1}), "research_complete_frame", {9.0f, 7.0f}).SetColor(kPanelTint);
    GameObject& fx = Child("Skeleton", root, {0, 0, -0.1f});
    auto& skeleton = fx.AddComponent<engine::SkeletonAnimation>();
    auto data = std::make_shared<engine::SkeletonData>();
    // Both reveal clips get a length of 2.0 under the names the popup class defines. They are
    // added before the data is handed over, because the move below leaves `data` null.
    data->AddAnimation(ResearchCompletePopup::kRevealLeft, 2.0).AddAnimation(ResearchCompletePopup::kRevealRight, 2.0);
    skeleton.SetSkeletonData(std::move(data));
    popup.Skeleton = &skeleton;
    GameObject& bone = Child("ComboCardBone", fx, {0, 0.4f, -0.1f});
    // At scale 0 the bone hides whatever hangs under it until its scale is raised. The combo
    // card's proxy is its child, so with the bone at scale 1 the card shows at 0.8.
    bone.transform().SetLocalScale({0, 0, 0});
    auto& growth = bone.AddComponent<ResearchRevealGrowth>();
    growth.Skeleton = &skeleton;
    popup._comboCardSpineTransform = &bone;
    popup.ComboCardProxy = &Proxy(bone, "ComboCardProxy", {0, 0, 0}, 0.8f);
    // The two source cards hang from the root and not from the bone, so the bone's growth does not
    // scale them.
    popup.Card1Proxy = &Proxy(root, "Card1Proxy", {-2.8f, -1.2f, -0.2f}, 0.5f);
    popup.Card2Proxy = &Proxy(root, "Card2Proxy", {2.8f, -1.2f, -0.2f}, 0.5f);
    popup.RarityEffect = &Child("RarityEffect", root, {0, 0.4f, 0.05f});
    // Entries 1 to 5 share one effect, under the same key that RegisterPopups registers, so a key
    // changed in one place only would no longer match.
    popup.RarityPrefabs = {"", kRarityGlow, kRarityGlow, kRarityGlow, kRarityGlow, kRarityGlow};
}

}  // namespace

namespace {

// A pod's parts on the object; a research pod also gets its ad speed-up bar.
template <class Slot>
Slot& BuildPod(GameObject& object, int index, bool adBar) {
    // Added before the slot, so it is already on the object while the slot is being added. Its
    // marker handles are still unset then; SpeedBonusMarkers fills them near the end.
    AdPodSpeedBonus* bonus = adBar ? &object.AddComponent<AdPodSpeedBonus>() : nullptr;
    auto& slot = object.AddComponent<Slot>();
    // Set after the slot is added, so code that runs during AddComponent does not see this value
    // yet.
    slot.Index = index;
    auto& animator = object.AddComponent<engine::Animator>();
    // The resting states have no length, while the three door states added below last 1.0 each.
    // The names must match those PodAnimatorExits moves between: StartResearch, for one, runs out
    // and is followed by ResearchInProgress.
    for (const char* state : {"Locked", "Empty", "ResearchComplete", "ResearchInProgress", "MasteryComplete",
                              "MasteryInProgress"})
        animator.AddState(state, 0);
    animator.AddState("StartResearch", 1.0);
    animator.AddState("StartMastery", 1.0);
    animator.AddState("RevealCard", 1.0);
    slot.PodAnimator = &animator;
    auto& states = object.AddComponent<PodAnimatorExits>();
    states.Animator = &animator;
    Picture(Child("Pod", object, {0, 0.4f, 0.1f}), "research_pod", {3.0f, 4.2f});
    // The brew fills the pod's window, in front of the pod and behind the padlock.
    GameObject& brew = Child("Brew", object, {0, 0.4f, 0.05f});
    states.Brew = &Picture(brew, "research_pod_fill", {1.8f, 2.9f});
    // Starts hidden, as a pod that is locked or empty has no brew; PodAnimatorExits holds the
    // handle and shows it.
    brew.SetActive(false);
    GameObject& lock = Child("Lock", object, {0, 0.6f, -0.1f});
    slot.Lock = &Picture(lock, "icon_lock", {1.0f, 1.2f});
    GameObject& status = Child("StatusButton", object, {0, -2.2f, -0.05f});
    slot.StatusButton = &Picture(status, ResearchSlot::kOpenButton, {2.6f, 0.8f});
    slot.StatusText = &Caption(status, "StatusText", {}, {0, 0, -0.05f});
    // The countdown has the status button's place at -2.2, so the two overlap if both are shown.
    GameObject& speedup = Child("Speedup", object, {0, -2.2f, -0.1f});
    slot.Speedup = &speedup;
    slot.TimeText = &Caption(speedup, "TimeText", {}, {0, 0.05f, -0.1f});
    // The mask's origin is at 1.2, the right end of a bar that spans -1.2 to 1.2.
    GameObject& mask = Child("ProgressMask", speedup, {kBarWidth / 2, -0.45f, 0});
    auto& uiMask = mask.AddComponent<engine::UiMask>();
    // The mask covers the part still to do: the fill shows outside it.
    uiMask.SetShowsOutside(true);
    uiMask.SetMaskSize({kBarWidth, 0.3f});
    uiMask.Build();
    slot.ProgressMask = &uiMask;
    // A child of the mask, shifted back by half the bar so that its centre lands on 1.2 - 1.2 = 0
    // under Speedup. Moving the mask would drag the fill along, so progress has to come from the
    // mask's size and not its position.
    GameObject& fill = Child("ProgressFill", mask, {-kBarWidth / 2, 0, 0});
    slot.ProgressFill = &Picture(fill, "research_progress_fill", {kBarWidth, 0.3f});
    slot.ProgressFill->SetColor({0.4f, 0.75f, 1.0f, 1});
    GameObject& edge = Child("ProgressEdge", speedup, {0, -0.45f, -0.05f});
    slot.ProgressEdge = &Picture(edge, "research_progress_edge", {0.15f, 0.4f});
    // Left out for a mastery pod, where `bonus` is null.
    if (bonus) SpeedBonusMarkers(object, *bonus, {0, -3.15f, -0.1f});
    // The click area covers the whole pod, and the status button has none of its own, so a tap on
    // either ends in the same OnClickHandler.
    auto& button = Tappable(object, {3.0f, 5.0f});
    slot.Button = &button;
    button.onClick.AddListener(slot, [&slot](engine::Vector2) { slot.OnClickHandler(); });
    return slot;
}

}  // namespace

ResearchSlot& Pod(GameObject& parent, const char* name, engine::Vector3 at, int index) {
    return BuildPod<ResearchSlot>(Child(name, parent, at), index, true);
}

MasterySlot& MasteryPod(GameObject& parent, const char* name, engine::Vector3 at) {
    GameObject& object = Child(name, parent, at);
    // The lock is built before the pod so that it is there when the pod first draws itself.
    GameObject& lock = Child("LockContainer", object, {0, 0.6f, -0.15f});
    GameObject& feature = Child("FeatureLock", lock, {0, 0, 0});
    Picture(feature, "icon_lock_feature", {1.2f, 1.4f});
    auto& unlock = feature.AddComponent<engine::Animator>();
    unlock.AddState("Locked", 0);
    unlock.AddState("Unlock", MasterySlot::kUnlockSeconds);
    MasterySlot& slot = BuildPod<MasterySlot>(object, 0, false);
    // The slot did not exist when the lock was built, so the handle is filled in last; code that
    // runs while the slot is added cannot rely on this field yet.
    slot.LockContainer = &lock;
    return slot;
}

void RegisterPopups() {
    templateparts::RegisterOnce(ResearchPopup::kTemplate, &BuildResearchPopup);
    templateparts::RegisterOnce(ResearchProgressPopup::kTemplate, &BuildProgressPopup);
    templateparts::RegisterOnce(AdBoostPopup::kTemplate, &BuildAdBoostPopup);
    templateparts::RegisterOnce(ResearchCompletePopup::kTemplate, &BuildCompletePopup);
    // Wrapped in a lambda because BuildTile returns the tile, unlike the popup builders, which
    // return nothing.
    templateparts::RegisterOnce(ResearchSpeedUpTile::kTemplate, [](GameObject& root) { BuildTile(root); });
    templateparts::RegisterOnce(kRarityGlow, [](GameObject& root) {
        Picture(root, "research_rarity_glow", {4.0f, 4.0f});
    });
}

}  // namespace researchtemplates
