/*
 * Builds the object trees of the squad views and the training popups in code. Small helpers make a
 * single picture, label or button, larger ones combine these into slots, panels and strips, and
 * the RegisterTemplate methods assemble popups from them. A view builder adds its component to a
 * new object and stores the parts it makes in that component's fields, so the view reaches them
 * without a search. Texts that depend on a hero start empty and wait for the view to fill them.
 * Taps are bound here as well and lead back into methods of the view or popup. Backings get a
 * greater z than the content in front of them.
 */
#include "heroes/HeroTrainingTemplates.h"

#include <string>

#include "engine/Animator.h"
#include "engine/SlicedArt.h"
#include "engine/SpriteKinds.h"
#include "engine/UiMask.h"
#include "engine/UiSpriteView.h"
#include "heroes/LeaderTrainingPopup.h"
#include "heroes/LeaderTrainingProgressPopup.h"
#include "heroes/TrainingPopupMotion.h"
#include "ui/home/TemplateParts.h"

using engine::GameObject;
using templateparts::Child;
using templateparts::Tappable;
using templateparts::Text;

namespace herotemplates {
namespace {

// Shared by the back of the training strip and the start panel, which take the same place in the
// training popup and so look alike.
constexpr engine::Color kPanelTint{0.55f, 0.65f, 1.0f, 0.97f};

// Adds a sliced sprite to the object itself, not to a child, so a caller that needs an offset
// makes the child first. The returned view lets callers chain SetColor or keep its address in a
// field.
engine::SpriteView& Picture(GameObject& object, const char* sprite, engine::Vector2 size) {
    auto& view = engine::Sliced(object.AddComponent<engine::SpriteView>(sprite));
    view.SetSize(size);
    return view;
}

// A font size of 0 keeps the size that Text gives the label; only a positive one overrides it, as
// the 0.8 of the speed-up hint does.
engine::Label& SizedText(GameObject& parent, const char* name, std::string text, engine::Vector3 at,
                         engine::Vector2 size, float fontSize = 0) {
    engine::Label& label = Text(parent, name, std::move(text), at);
    label.SetSize(size);
    if (fontSize > 0) label.SetFontSize(fontSize);
    return label;
}

// A button with its art and caption; the click goes to `press` with the owner.
template <class Owner>
GameObject& Pressable(GameObject& parent, const char* name, engine::Vector3 at, engine::Vector2 size,
                      const char* sprite, const char* caption, Owner& owner, void (Owner::*press)()) {
    // The caption box is a little smaller than the art: a 3.0 by 0.8 button gets a 2.8 by 0.7
    // label. An empty or null caption makes no label, which the rank arrows use, as do the priced
    // buttons that add a caption of their own. The listener holds a reference to the owner, so the
    // owner has to live as long as the button can be tapped.
    GameObject& button = Child(name, parent, at);
    Picture(button, sprite, size);
    if (caption && *caption) SizedText(button, "Label", caption, {0, 0, 0}, {size.x - 0.2f, size.y - 0.1f});
    Tappable(button, size).onClick.AddListener(owner, [&owner, press](engine::Vector2) { (owner.*press)(); });
    return button;
}

// The leader figure with its name and level plates, used by the squad slot and by the completion
// popup. Portrait and fight pose share one position, so showing both at once would overlay them.
// The whole figure is one tap area that ends in LeaderIsland::OnClick.
LeaderIsland& Island(GameObject& parent, const char* name, engine::Vector3 at) {
    GameObject& object = Child(name, parent, at);
    auto& island = object.AddComponent<LeaderIsland>();
    GameObject& ground = Child("Island", object, {0, -1.1f, 0.1f});
    island.Island = &Picture(ground, "character_island_1", {3.0f, 1.4f});
    island.Portrait = &Picture(Child("Portrait", object, {0, 0.45f, 0}), "placeholder_dialog", {1.6f, 2.4f});
    island.FightPose = &Child("FightPose", object, {0, 0.45f, 0}).AddComponent<AssetPrefab>();
    GameObject& nameFrame = Child("NameFrame", object, {0, -1.55f, -0.1f});
    island.NameFrame = &Picture(nameFrame, "leader_name_plate", {2.4f, 0.5f});
    // Right of the level plate, which covers the name plate's left end.
    island.NameText = &SizedText(nameFrame, "Name", {}, {0.2f, 0, -0.1f}, {2.3f, 0.45f});
    // The nearer z of -0.2 puts the level plate in front of the name plate at -0.1, whose left end
    // it overlaps.
    GameObject& levelFrame = Child("LevelFrame", object, {-1.15f, -1.45f, -0.2f});
    island.LevelFrame = &Picture(levelFrame, "leader_level_plate", {0.6f, 0.6f});
    island.LevelText = &SizedText(levelFrame, "Level", {}, {0, 0, -0.1f}, {0.55f, 0.5f});
    Tappable(object, {2.6f, 3.4f}).onClick.AddListener(island, [&island](engine::Vector2) { island.OnClick(); });
    return island;
}

// Builds the row of training pips, all with the lit art. Frame and container are separate
// children, so the pips can be switched without touching the frame behind them.
HeroSquadTrainingLevel& Pips(GameObject& parent, engine::Vector3 at) {
    GameObject& object = Child("TrainingLevel", parent, at);
    auto& pips = object.AddComponent<HeroSquadTrainingLevel>();
    GameObject& frame = Child("PipsFrame", object, {0, 0, 0.05f});
    Picture(frame, "training_pip_frame", {2.3f, 0.5f});
    pips.PipsFrame = &frame;
    GameObject& container = Child("Pips", object);
    pips.PipsContainer = &container;
    // The start of -0.84 centres exactly five pips: they land at -0.84, -0.42, 0, 0.42 and 0.84
    // and span 2.02 of the 2.3 wide frame. Another kPips needs another start offset, or the row
    // sits off centre. The order in the vector is left to right.
    for (int i = 0; i < kPips; ++i) {
        GameObject& pip = Child(("Pip" + std::to_string(i)).c_str(), container, {-0.84f + 0.42f * i, 0, 0});
        Picture(pip, "training_pip_on", {0.34f, 0.34f});
        pips.Pips.emplace_back(&pip);
    }
    return pips;
}

// One bonus line, used in the panels and alone in a BonusEntry. The index only names the object; y
// places it, and a caller that needs another x moves the row afterwards.
HeroSquadBonusRow& Row(GameObject& parent, int index, float y) {
    GameObject& object = Child(("Row" + std::to_string(index)).c_str(), parent, {0, y, -0.05f});
    auto& row = object.AddComponent<HeroSquadBonusRow>();
    GameObject& container = Child("Bonus", object);
    row.BonusContainer = &container;
    row.StatIcon = &Picture(Child("StatIcon", container, {-0.7f, 0, 0}), "card_icon_attack", {0.45f, 0.45f});
    // Stat icon and item icon occupy the same spot, as a line shows one or the other.
    row.ItemIconAsset = &Child("ItemIcon", container, {-0.7f, 0, 0}).AddComponent<AssetPrefab>();
    row.BonusText = &SizedText(container, "Text", {}, {0.35f, 0, 0}, {1.4f, 0.45f});
    // Parented to the row and not to the Bonus container, so switching the container off does not
    // take this icon with it.
    row.IPIcon = &Picture(Child("IPIcon", object, {1.0f, 0, 0}), "card_skill_ip_modifier", {0.4f, 0.4f});
    Tappable(object, {2.6f, 0.5f}).onClick.AddListener(row, [&row](engine::Vector2) { row.ShowTooltip(); });
    return row;
}

}  // namespace

// Builds a framed panel whose height follows the row count, with the rows centred on the panel's
// origin. The rank text stands above the frame, and the no-bonus text lies at the centre, where
// the rows are. Both the text and the rows are active when this returns, so the panel has to
// choose between them.
HeroSquadBonus& BonusPanel(GameObject& parent, const char* name, engine::Vector3 at, int rows) {
    GameObject& object = Child(name, parent, at);
    auto& panel = object.AddComponent<HeroSquadBonus>();
    GameObject& frame = Child("Frame", object, {0, 0, 0.1f});
    auto& sliced = frame.AddComponent<engine::SlicedSprite>();
    sliced.SetSpriteName("bonus_frame");
    // The frame is sized in pixels, 40 of them for the border: three rows give 40 + 165 = 205 px,
    // or 2.05 units at 0.55 units per 55 px.
    sliced.SetDimensions({300, 40 + 55.0f * rows});
    panel.Frame = &sliced;
    // With three rows the rank text sits at 0.55 * 4 / 2 + 0.2 = 1.3, above the frame's top edge
    // at about 1.03.
    panel.LevelText = &SizedText(object, "Rank", {}, {0, kRowSpacing * (rows + 1) / 2.0f + 0.2f, 0}, {2.6f, 0.45f});
    GameObject& none = Child("NoBonus", object);
    SizedText(none, "Text", "No Bonus Yet", {0, 0, -0.05f}, {2.6f, 0.5f});
    panel.NoBonusText = &none;
    // Rows run from top to bottom: three land at 0.55, 0 and -0.55, two at 0.275 and -0.275. The
    // float division matters, since integer division would push an even count off centre.
    for (int i = 0; i < rows; ++i)
        panel.Rows.emplace_back(&Row(object, i, kRowSpacing * ((rows - 1) / 2.0f - static_cast<float>(i))));
    return panel;
}

// A full squad slot: leader on top, pips below, bonus panel at the bottom. The badges start
// inactive, so a new slot shows no training state until something switches one on.
HeroSquadSlot& Slot(GameObject& parent, const char* name, engine::Vector3 at) {
    GameObject& object = Child(name, parent, at);
    auto& slot = object.AddComponent<HeroSquadSlot>();
    slot.Leader = &Island(object, "Leader", {0, 0, 0});
    slot.TrainingLevel = &Pips(object, {0, -2.1f, -0.2f});
    slot.SquadBonus = &BonusPanel(object, "SquadBonus", {0, -3.75f, -0.2f});
    GameObject& upgrade = Child("UpgradeAvailable", object, {1.1f, 1.5f, -0.3f});
    Picture(upgrade, "badge_upgrade", {0.5f, 0.5f});
    upgrade.SetActive(false);
    slot.UpgradeAvailableNotification = &upgrade;
    // Takes the same corner as the upgrade badge, so only one of the two should be active at a
    // time.
    GameObject& complete = Child("TrainingComplete", object, {1.1f, 1.5f, -0.3f});
    Picture(complete, "badge_training_complete", {0.5f, 0.5f});
    complete.SetActive(false);
    slot.TrainingCompleteNotification = &complete;
    // Lies over the pips, at the same height and a nearer z, and covers part of them while active.
    GameObject& progress = Child("TrainingInProgress", object, {0, -2.1f, -0.3f});
    Picture(progress, "badge_training", {1.6f, 0.45f});
    progress.SetActive(false);
    slot.TrainingInProgress = &progress;
    slot.Divider = &Child("Divider", object, {1.9f, -1.0f, 0.2f}).AddComponent<AssetPrefab>();
    return slot;
}

// Carries a HeroSquadSlot so the row can treat it like a filled slot, but only Divider is set.
// Code that walks the slots must expect Leader, TrainingLevel, SquadBonus and the badges to be
// empty here.
GameObject& EmptySlot(GameObject& parent, const char* name, std::function<void()> onClick) {
    GameObject& object = Child(name, parent);
    auto& holder = object.AddComponent<HeroSquadSlot>();
    holder.Divider = &Child("Divider", object, {1.9f, -1.0f, 0.2f}).AddComponent<AssetPrefab>();
    GameObject& ground = Child("Island", object, {0, -1.1f, 0.1f});
    Picture(ground, "character_island_1", {3.0f, 1.4f}).SetColor({0.6f, 0.6f, 0.7f, 0.8f});
    GameObject& plus = Child("Plus", object, {0, 0.45f, 0});
    Picture(plus, "badge_upgrade", {1.2f, 1.2f});
    SizedText(object, "Text", "Start a Training", {0, -2.1f, -0.1f}, {3.4f, 0.5f});
    // The callback is copied into the listener and may be empty, in which case a tap does nothing.
    // The tap area matches the one of a leader figure.
    Tappable(object, {2.6f, 3.4f}).onClick.AddListener(holder, [onClick](engine::Vector2) {
        if (onClick) onClick();
    });
    return object;
}

// Pairs a small portrait with a single bonus line. The card gets a portrait only: its NameText
// stays unset, unlike in the registered card template.
HeroSquadBonusEntry& BonusEntry(GameObject& parent, const char* name) {
    GameObject& object = Child(name, parent);
    auto& entry = object.AddComponent<HeroSquadBonusEntry>();
    GameObject& head = Child("Leader", object, {-1.6f, 0, -0.05f});
    auto& small = head.AddComponent<LeaderCardSmall>();
    small.Portrait = &Picture(Child("Portrait", head), "placeholder_node", {0.7f, 0.7f});
    entry.Leader = &small;
    entry.Bonus = &Row(object, 0, 0);
    // Row places its object at x 0, so the line is moved right here to clear the portrait at -1.6.
    entry.Bonus->transform().SetLocalPosition({0.4f, 0, -0.05f});
    return entry;
}

// The strip for a running or finished training: portrait, time, progress bar and hint. The
// complete text and the bar overlap, and both are active after the build, so TrainingStatus has to
// show the one that fits the state.
TrainingStatus& Status(GameObject& parent, const char* name, engine::Vector3 at) {
    GameObject& object = Child(name, parent, at);
    auto& status = object.AddComponent<TrainingStatus>();
    Picture(Child("Back", object, {0, 0, 0.2f}), "dialog_blue_tab", {5.6f, 1.5f}).SetColor(kPanelTint);
    GameObject& head = Child("Leader", object, {-2.3f, 0, -0.05f});
    auto& small = head.AddComponent<LeaderCardSmall>();
    small.Portrait = &Picture(Child("Portrait", head), "placeholder_node", {1.0f, 1.0f});
    status.Leader = &small;
    status.TimeText = &SizedText(object, "Time", {}, {0.3f, 0.35f, -0.05f}, {3.6f, 0.5f});
    status.TrainingCompleteText =
        &SizedText(object, "Complete", "Training Complete!", {0.3f, 0.05f, -0.05f}, {3.6f, 0.6f});
    GameObject& hint = Child("Speedup", object, {0.3f, -0.55f, -0.05f});
    SizedText(hint, "Text", "Tap to speed up", {0, 0, 0}, {3.6f, 0.35f}, 0.8f);
    status.Speedup = &hint;
    GameObject& bar = Child("ProgressBar", object, {0.3f, -0.15f, -0.05f});
    Picture(bar, "progress_frame", {3.7f, 0.42f});
    // The window is as wide as the fill, from -1.75 to 1.75, and clips it. With the mask at -1.75
    // no fill is inside, at 0 the left half shows, at 1.75 all of it. Fill, window and the view's
    // range of positions must change together.
    GameObject& window = Child("Window", bar, {0, 0, -0.02f});
    window.AddComponent<engine::UiMask>().SetSize({3.5f, 0.3f});
    GameObject& mask = Child("ProgressMask", window, {status.ProgressMinPosX, 0, 0});
    // The fill ends at the mask's place, so moving the mask reveals it from the left.
    Picture(Child("Fill", mask, {-1.75f, 0, 0}), "progress_fill", {3.5f, 0.3f}).SetColor({0.3f, 0.85f, 0.35f, 1});
    status.ProgressMask = &mask;
    // A sibling of the mask and not its child, so it has to be moved along with it; both start at
    // ProgressMinPosX, which keeps the edge on the end of the fill.
    GameObject& edge = Child("ProgressEdge", window, {status.ProgressMinPosX, 0, -0.02f});
    Picture(edge, "progress_edge", {0.16f, 0.42f});
    status.ProgressEdge = &edge;
    Tappable(object, {5.6f, 1.5f}).onClick.AddListener(status, [&status](engine::Vector2) {
        status.OnClickHandler();
    });
    return status;
}

// Besides the popups this registers the small leader card under its own key. That version has a
// name and a tap, which the portraits built inline above lack.
void RegisterPopups() {
    templateparts::RegisterOnce(LeaderCardSmall::kTemplate, [](GameObject& root) {
        auto& small = root.AddComponent<LeaderCardSmall>();
        small.Portrait = &Picture(Child("Portrait", root), "placeholder_node", {1.0f, 1.0f});
        small.NameText = &SizedText(root, "Name", {}, {0, -0.7f, 0}, {1.8f, 0.4f});
        Tappable(root, {1.0f, 1.0f}).onClick.AddListener(small, [&small](engine::Vector2) { small.OnClick(); });
    });
    LeaderTrainingPopup::RegisterTemplate();
    LeaderTrainingProgressPopup::RegisterTemplate();
    LeaderTrainingCompletePopup::RegisterTemplate();
}

}  // namespace herotemplates

using herotemplates::BonusPanel;
using herotemplates::Picture;
using herotemplates::Pressable;
using herotemplates::SizedText;
using herotemplates::kPanelTint;

namespace {

// The gem price of a button: its number and the gem beside it.
void Price(GameObject& button, std::vector<engine::Handle<engine::Label>>& texts,
           std::vector<engine::Handle<GameObject>>& icons) {
    // Label and gem are appended in the same call, so equal positions in the two lists belong to
    // the same button. The lists let one popup hold several prices.
    texts.emplace_back(&SizedText(button, "Cost", {}, {0.55f, -0.02f, -0.05f}, {0.9f, 0.45f}));
    GameObject& gem = Child("Gem", button, {GemIconX(0), 0, -0.05f});
    Picture(gem, "icon_gem", {0.4f, 0.4f});
    icons.emplace_back(&gem);
}

// The popup's background at z 0; content on the root uses a negative z to lie in front of it.
GameObject& Frame(GameObject& root, engine::Vector2 size) {
    GameObject& frame = Child("Frame", root, {0, 0, 0});
    Picture(frame, "dialog_blue", size);
    return frame;
}

}  // namespace

// Assembles the popup where a training is chosen and started. The layout lambda is registered
// under kTemplate and builds onto the root it is handed.
void LeaderTrainingPopup::RegisterTemplate() {
    templateparts::RegisterOnce(kTemplate, [](GameObject& root) {
        auto& popup = root.AddComponent<LeaderTrainingPopup>();
        Frame(root, {15.0f, 8.6f});
        popup.Hero = &herotemplates::Slot(root, "Hero", {-4.9f, 0.5f, -0.1f});
        // Everything on the right hangs under Details, so moving this one object moves it all. It
        // starts at kDetailsAway and has to be brought to its place before it can be read; hero
        // and close button hang on the root and stay put.
        GameObject& details = Child("Details", root, {trainingmotion::kDetailsAway, 0, -0.2f});
        popup.Details = &details;
        popup.Logo = &Picture(Child("Logo", details, {5.2f, 3.3f, -0.1f}), "card_skill_ip_modifier", {0.8f, 0.8f});
        popup.TrainingMessageText = &SizedText(details, "Message", {}, {1.6f, 3.45f, -0.1f}, {7.0f, 0.6f});

        // Shares its place with MaxBonusPanel below. Nothing is switched off here, so the popup
        // must show either the pair or the single panel.
        GameObject& pair = Child("CurrentAndNext", details, {1.6f, 1.3f, -0.1f});
        popup.CurrentAndNextBonusPanel = &pair;
        // The 3.0 wide frames centred at -1.85 and 1.85 leave a gap of 0.7 for the 0.5 wide arrow.
        // The rank buttons at -3.7 and 3.7 start just outside the frames.
        popup.CurrentBonus = &BonusPanel(pair, "CurrentBonus", {-1.85f, 0, 0});
        popup.NextBonus = &BonusPanel(pair, "NextBonus", {1.85f, 0, 0});
        Picture(Child("Arrow", pair, {0, 0, 0}), "bonus_arrow", {0.5f, 0.5f});
        popup.PreviousRankButton = &Pressable(pair, "PreviousRankButton", {-3.7f, 0, 0}, {0.6f, 0.8f}, "rank_arrow_left",
                                              "", popup, &LeaderTrainingPopup::PreviousLevel);
        popup.NextRankButton = &Pressable(pair, "NextRankButton", {3.7f, 0, 0}, {0.6f, 0.8f}, "rank_arrow_right", "",
                                          popup, &LeaderTrainingPopup::NextLevel);
        GameObject& maxPanel = Child("MaxBonusPanel", details, {1.6f, 1.3f, -0.1f});
        popup.MaxBonusPanel = &maxPanel;
        popup.MaxBonus = &BonusPanel(maxPanel, "MaxBonus", {0, 0, 0});

        // One of three alternatives at the same place, with the training strip and the max
        // message; the popup has to leave just one of them active.
        GameObject& start = Child("StartTrainingPanel", details, {1.6f, -1.9f, -0.1f});
        popup.StartTrainingPanel = &start;
        Picture(Child("Back", start, {0, 0, 0.1f}), "dialog_blue_tab", {7.6f, 2.5f}).SetColor(kPanelTint);
        popup.IngredientIcon = &Child("Ingredient", start, {-3.0f, 0.55f, 0}).AddComponent<AssetPrefab>();
        Picture(Child("IngredientBack", start, {-3.0f, 0.55f, 0.05f}), "ingredient_slot", {0.8f, 0.8f});
        popup.IngredientText = &SizedText(start, "IngredientCount", {}, {-1.9f, 0.55f, 0}, {1.2f, 0.5f});
        GameObject& head = Child("LevelRequirement", start, {-0.5f, 0.55f, 0});
        auto& small = head.AddComponent<LeaderCardSmall>();
        small.Portrait = &Picture(Child("Portrait", head), "placeholder_node", {0.8f, 0.8f});
        popup.LevelRequirementIcon = &small;
        popup.LevelRequirementText = &SizedText(start, "LevelRequirementText", {}, {0.4f, 0.55f, 0}, {0.8f, 0.5f});
        popup.TrainingTimeText = &SizedText(start, "TrainingTime", {}, {2.2f, 0.55f, 0}, {3.0f, 0.5f});
        Pressable(start, "StartButton", {-1.9f, -0.55f, 0}, {3.0f, 0.8f}, "btn_green", "Train", popup,
                  &LeaderTrainingPopup::StartTraining);
        // Built without a caption because a centred label would run into the price; the caption is
        // added left of centre and the price goes to the right.
        GameObject& instant = Pressable(start, "InstantButton", {1.9f, -0.55f, 0}, {3.0f, 0.8f}, "btn_blue", "", popup,
                                        &LeaderTrainingPopup::OnInstantTrain);
        SizedText(instant, "Caption", "Instant", {-0.55f, 0, -0.05f}, {1.6f, 0.5f});
        Price(instant, popup.CostTexts, popup.CostIcons);

        popup.TrainingProgressDisplay = &herotemplates::Status(details, "TrainingStatus", {1.6f, -1.9f, -0.1f});
        // The strip is generic, so the popup supplies what a tap means here: opening the progress
        // popup.
        popup.TrainingProgressDisplay->SetOnClick([&popup](TrainingStatus&) { popup.ShowTrainingProgressPopup(); });
        GameObject& maxed = Child("MaxTrainingMessage", details, {1.6f, -1.9f, -0.1f});
        SizedText(maxed, "Text", "This hero has completed every training.", {0, 0, 0}, {7.0f, 0.8f});
        popup.MaxTrainingMessage = &maxed;
        // The cast is needed to compile: Pressable deduces Owner from both the object and the
        // method, and &Popup::Hide names Popup, so passing the derived popup would give two
        // different types.
        Pressable(root, "CloseButton", {7.0f, 3.8f, -0.2f}, {0.8f, 0.8f}, "btn_red", "X", static_cast<Popup&>(popup),
                  &Popup::Hide);
    });
}

// Assembles the popup for a training under way. It repeats the hero slot and sliding Details of
// the training popup, with the two bonus panels the same 3.7 apart.
void LeaderTrainingProgressPopup::RegisterTemplate() {
    templateparts::RegisterOnce(kTemplate, [](GameObject& root) {
        auto& popup = root.AddComponent<LeaderTrainingProgressPopup>();
        Frame(root, {15.0f, 8.6f});
        popup.Hero = &herotemplates::Slot(root, "Hero", {-4.9f, 0.5f, -0.1f});
        GameObject& details = Child("Details", root, {trainingmotion::kDetailsAway, 0, -0.2f});
        popup.Details = &details;
        SizedText(details, "Title", "Training in Progress", {1.6f, 3.45f, -0.1f}, {7.0f, 0.6f});
        popup.TimeText = &SizedText(details, "Time", {}, {1.6f, 2.7f, -0.1f}, {7.0f, 0.6f});
        popup.CurrentBonus = &BonusPanel(details, "CurrentBonus", {-0.25f, 0.7f, -0.1f});
        Picture(Child("Arrow", details, {1.6f, 0.7f, -0.1f}), "bonus_arrow", {0.5f, 0.5f});
        popup.NextBonus = &BonusPanel(details, "NextBonus", {3.45f, 0.7f, -0.1f});
        GameObject& finish = Pressable(details, "FinishNowButton", {0.0f, -2.6f, -0.1f}, {3.0f, 0.9f}, "btn_green", "",
                                       popup, &LeaderTrainingProgressPopup::OnFinishNow);
        SizedText(finish, "Caption", "Finish Now", {-0.5f, 0, -0.05f}, {1.8f, 0.5f});
        Price(finish, popup.CostTexts, popup.CostIcons);
        popup.FinishNowButton = &finish;
        // The button is made whether or not an ad is on offer.
        // HeroTrainingManager::IsAdSpeedUpOffered can refuse, for instance after an earlier
        // speed-up on the same UTC day, so the popup keeps the button in a field to control it.
        popup.SpeedUpButton = &Pressable(details, "SpeedUpButton", {3.3f, -2.6f, -0.1f}, {3.0f, 0.9f}, "btn_blue",
                                         "Watch Ad: Speed Up", popup, &LeaderTrainingProgressPopup::OnSpeedUp);
        Pressable(root, "CloseButton", {7.0f, 3.8f, -0.2f}, {0.8f, 0.8f}, "btn_red", "X", static_cast<Popup&>(popup),
                  &Popup::Hide);
    });
}

// Assembles the result popup. Its content hangs directly on the root at its final place, with no
// Details object to slide in.
void LeaderTrainingCompletePopup::RegisterTemplate() {
    templateparts::RegisterOnce(kTemplate, [](GameObject& root) {
        auto& popup = root.AddComponent<LeaderTrainingCompletePopup>();
        Frame(root, {12.0f, 8.6f});
        SizedText(root, "Title", "Training Complete!", {0, 3.5f, -0.1f}, {8.0f, 0.7f});
        GameObject& hero = Child("Hero", root, {-3.2f, 0.9f, -0.1f});
        // Uses the bare figure and pips instead of a full slot, so there are no badges, and the
        // bonuses appear only in the old and new panels.
        popup.Leader = &herotemplates::Island(hero, "Leader", {0, 0, 0});
        popup.TrainingLevel = &herotemplates::Pips(hero, {0, -2.15f, -0.2f});
        popup.OldBonus = &BonusPanel(root, "OldBonus", {0.6f, 0.9f, -0.1f});
        Picture(Child("Arrow", root, {2.45f, 0.9f, -0.1f}), "bonus_arrow", {0.5f, 0.5f});
        popup.NewBonus = &BonusPanel(root, "NewBonus", {4.3f, 0.9f, -0.1f});
        popup.LevelUpAnimator = &root.AddComponent<engine::Animator>();
        // The state is added under the constant that the popup class declares, so both sides use
        // one name.
        popup.LevelUpAnimator->AddState(LeaderTrainingCompletePopup::kLevelUpState, 1.6);
        // The only button of this popup; it closes through Popup::Hide like the X of the others.
        Pressable(root, "ContinueButton", {0, -3.3f, -0.1f}, {3.0f, 0.9f}, "btn_green", "Continue",
                  static_cast<Popup&>(popup), &Popup::Hide);
    });
}
