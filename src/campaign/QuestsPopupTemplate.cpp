// The built-in templates of the quest log: a quest row and a part row with their reward tiles,
// the mini row, and the popup with its tab bar, milestone bar, list and hosted reward track.
#include <string>

#include "campaign/MegaQuestRewardsContainer.h"
#include "campaign/QuestView.h"
#include "campaign/QuestsPopup.h"
#include "cardviews/CardView.h"
#include "core/LocalizationUtil.h"
#include "engine/GameObject.h"
#include "engine/SpriteKinds.h"
#include "engine/Templates.h"
#include "engine/UiLayout.h"
#include "engine/UiScrollArea.h"
#include "engine/UiSpriteView.h"
#include "engine/UiToggle.h"
#include "engine/UiToggleGroup.h"
#include "engine/SlicedArt.h"
#include "rewards/MegaQuestMilestone.h"
#include "ui/UIProgressBar.h"
#include "ui/home/TemplateParts.h"

using engine::GameObject;
using Quobbly::Utils::LocalizationUtil;
using templateparts::Child;
using templateparts::Tappable;
using templateparts::Text;

namespace {

constexpr engine::Vector2 kRowSize{12.0f, 2.1f};
constexpr engine::Vector2 kTileSize{1.5f, 1.5f};
constexpr engine::Vector2 kBarSize{4.6f, 0.32f};
constexpr engine::Vector2 kTabSize{2.6f, 0.7f};
// Top edge and height of the quests view. Its centre comes to 3.2 - 7.6 / 2 = -0.6, the same y at
// which the inlet backgrounds are placed.
constexpr float kListTop = 3.2f;
constexpr float kViewHeight = 7.6f;
constexpr float kCardScale = 0.3f;

// These names link two places: RegisterTemplates registers the tiles under them, and BuildRow
// hands them to the row as its reward prefabs. Both must use the same constant, or a row asks for
// a tile that was not registered.
constexpr const char* kXPTile = "Prefabs/Quests/Rewards/XP";
constexpr const char* kSoftTile = "Prefabs/Quests/Rewards/SoftCurrency";
constexpr const char* kHardTile = "Prefabs/Quests/Rewards/HardCurrency";
constexpr const char* kInkTile = "Prefabs/Quests/Rewards/Ink";
constexpr const char* kPackTile = "Prefabs/Quests/Rewards/Pack";
constexpr const char* kCardGenericTile = "Prefabs/Quests/Rewards/CardGeneric";
constexpr const char* kCardTile = "Prefabs/Quests/Rewards/Card";
constexpr const char* kItemTile = "Prefabs/Quests/Rewards/Item";
constexpr const char* kFragmentTile = "Prefabs/Quests/Rewards/MythicFragment";

// scale multiplies the label's default font size, so 0.55 gives 55 percent of it. The label
// belongs to the new child object; the reference is for wiring only.
engine::Label& SmallText(GameObject& parent, const char* name, std::string text, engine::Vector3 at, float scale) {
    engine::Label& label = Text(parent, name, std::move(text), at);
    label.SetFontSize(label.fontSize() * scale);
    return label;
}

// Markers start hidden, so a row or tab shows none until its owner turns one on.
GameObject& Marker(GameObject& parent, const char* name, const char* sprite, engine::Vector3 at, float size) {
    GameObject& marker = Child(name, parent, at);
    marker.AddComponent<engine::SpriteView>(sprite).SetSize({size, size});
    marker.SetActive(false);
    return marker;
}

// Adds a sliced sprite component of its own, unlike engine::Sliced, which is used below on a
// SpriteView that the object already has.
void Sliced(GameObject& object, const char* sprite, engine::Vector2 size) {
    auto& sliced = object.AddComponent<engine::SlicedSprite>();
    sliced.SetSpriteName(sprite);
    sliced.SetSize(size);
}

// The builder keeps the sprite pointer and not a copy of the text, so the name must outlive the
// registration; the string literals passed by RegisterTemplates do.
void RegisterTile(const char* name, const char* sprite) {
    templateparts::RegisterOnce(name, [sprite](GameObject& root) {
        engine::Sliced(root.AddComponent<engine::SpriteView>("quest_reward_tile")).SetSize(kTileSize);
        Child("Icon", root, {0, 0.15f, 0}).AddComponent<engine::SpriteView>(sprite).SetSize({1.0f, 1.0f});
        SmallText(root, "Amount", {}, {0, -0.5f, 0}, 0.55f);
    });
}

// The card reward shows a small card in place of an icon and an amount, and can be tapped. If no
// card template is registered, the tile is still built, just without a card in it.
void BuildCardTile(GameObject& root) {
    engine::Sliced(root.AddComponent<engine::SpriteView>("quest_reward_tile")).SetSize(kTileSize);
    Tappable(root, kTileSize);
    if (!engine::Templates::IsRegistered(CardView::kTemplate)) return;
    if (GameObject* card = engine::Templates::Instantiate(CardView::kTemplate, &root))
        card->transform().SetLocalScale({kCardScale, kCardScale, 1});
}

// Shared by the full row, the part row and the mini row: builds the objects and stores them in the
// view's fields, through which the view later fills them. The part flag changes the frame art and
// nothing else.
void BuildRow(GameObject& root, QuestView& view, bool part) {
    auto& frame = root.AddComponent<engine::SlicedSprite>();
    frame.SetSpriteName(part ? "quest_part_frame" : "quest_frame");
    frame.SetSize(kRowSize);
    view.Frame = &frame;
    // The listener refers to the view directly; the view sits on the same root object as the
    // tappable area and is named as the listener's owner.
    Tappable(root, kRowSize).onClick.AddListener(view, [&view](engine::Vector2) { view.ShowInfo(); });
    GameObject& indicator = Child("SubQuestIndicator", root, {-kRowSize.x / 2 - 0.2f, 0.9f, 0});
    indicator.AddComponent<engine::SpriteView>("quest_part_connector").SetSize({0.29f, 1.75f});
    // Hidden in every row, parts included; ShowQuestDetails turns it on when it inserts a part
    // under its quest, and sets its size again there.
    indicator.SetActive(false);
    view.SubQuestIndicator = &indicator;
    view.Icon = &Child("Icon", root, {-5.1f, 0, 0}).AddComponent<engine::SpriteView>("quest_icon");
    view.Icon->SetSize({1.5f, 1.5f});
    view.Lock = &Marker(root, "Lock", "quest_lock", {-4.6f, -0.5f, 0}, 0.6f);
    view.Checkmark = &Marker(root, "Checkmark", "quest_check", {-4.6f, -0.5f, 0}, 0.6f);
    view.HasDialog = &Marker(root, "HasDialog", "quest_dialog", {-5.6f, 0.6f, 0}, 0.55f);
    view.NotificationBadge = &Marker(root, "NotificationBadge", "quest_badge_new", {-5.7f, -0.7f, 0}, 0.5f);
    view.TitleText = &SmallText(root, "TitleText", {}, {-1.2f, 0.6f, 0}, 0.8f);
    view._descriptionText = &SmallText(root, "Description", {}, {-1.2f, 0.05f, 0}, 0.6f);
    GameObject& barFrame = Child("ProgressBarFrame", root, {-1.2f, -0.6f, 0});
    engine::Sliced(barFrame.AddComponent<engine::SpriteView>("quest_bar_back")).SetSize(kBarSize);
    auto& bar = barFrame.AddComponent<UIProgressBar>();
    // The fill's origin lies on the frame's left edge, x = -2.3, and its rect extends 4.6 to the
    // right from there. Scaling it in x therefore keeps the left end in place: at 0.5 it reaches
    // from -2.3 to 0, the middle of the frame.
    GameObject& fill = Child("Fill", barFrame, {-kBarSize.x / 2, 0, 0});
    auto& fillArt = fill.AddComponent<engine::SpriteView>("quest_bar_fill");
    fillArt.SetRect({0, -kBarSize.y / 2, kBarSize.x, kBarSize.y});
    // The fill art is white, for its tint.
    fillArt.SetColor({0.3f, 0.65f, 0.95f, 1});
    bar.scalableBar = &fill;
    view.Progress = &bar;
    view._progressBarFrame = &barFrame;
    view._progressText = &SmallText(barFrame, "ProgressText", {}, {0, 0, 0}, 0.5f);
    GameObject& timer = Child("TimerFrame", root, {2.6f, 0.65f, 0});
    engine::Sliced(timer.AddComponent<engine::SpriteView>("quest_timer")).SetSize({2.0f, 0.5f});
    view.TimerText = &SmallText(timer, "TimerText", {}, {}, 0.55f);
    // Hidden from the start, like the markers, so a quest without a time limit shows no empty
    // frame.
    timer.SetActive(false);
    view.TimerFrame = &timer;
    view.RewardsPanel = &Child("RewardsPanel", root, {4.9f, 0, 0});
    view.XPPrefab = kXPTile;
    view.SoftCurrencyPrefab = kSoftTile;
    view.HardCurrencyPrefab = kHardTile;
    view.InkPrefab = kInkTile;
    view.PackPrefab = kPackTile;
    view.CardGenericPrefab = kCardGenericTile;
    view.CardPrefab = kCardTile;
    view.ItemPrefab = kItemTile;
    view.MythicFragmentPrefab = kFragmentTile;
}

// Builds the full row and then takes the reward panel away again. Destroy has to come first, as it
// reads the pointer; clearing the pointer afterwards marks this row as one without a panel.
void BuildMiniRow(GameObject& root) {
    auto& view = root.AddComponent<QuestViewMini>();
    BuildRow(root, view, false);
    engine::Destroy(view.RewardsPanel.get());
    view.RewardsPanel = nullptr;
}

// Each call also appends the tab's badge to _tabNotificationBadges. RefreshTabBadges finds badges
// by tab value, so the buttons must be made in the order of the enum, one per tab.
engine::Toggle& TabButton(GameObject& parent, QuestsPopup& popup, QuestsPopup::QuestTab tab) {
    const char* name = QuestsPopup::TabMemberName(tab);
    GameObject& object = Child((std::string(name) + "Tab").c_str(), parent);
    auto& toggle = object.AddComponent<engine::Toggle>();
    toggle.SetSize(kTabSize);
    engine::Sliced(Child("Background", object).AddComponent<engine::SpriteView>("dialog_blue_tab"))
        .SetSize(kTabSize);
    SmallText(object, "Label", LocalizationUtil::LocalizeUI(QuestsPopup::TabName(tab)), {}, 0.7f);
    popup._tabNotificationBadges.emplace_back(&Marker(object, "Badge", "quest_badge_new", {1.15f, 0.3f, 0}, 0.4f));
    return toggle;
}

// Builds the popup's objects and fills the fields that QuestsPopup works through. Those fields may
// stay empty where a hosted template yields nothing, and the popup's methods test them before use.
void BuildPopup(GameObject& root) {
    auto& popup = root.AddComponent<QuestsPopup>();
    // The default and the mega quest look each have a frame and an inlet of equal size in the same
    // place. SelectTab shows one pair and hides the other, so a change to one pair's geometry
    // should be made to both.
    GameObject& back = Child("DefaultBackground", root);
    Sliced(back, "quests_popup_frame", {16.4f, 10.2f});
    popup._defaultBackground = &back;
    GameObject& megaBack = Child("MegaQuestBackground", root);
    Sliced(megaBack, "quests_popup_frame_mq", {16.4f, 10.2f});
    popup._megaQuestBackground = &megaBack;
    GameObject& inlet = Child("DefaultInletBackground", root, {0, -0.6f, 0});
    Sliced(inlet, "quests_popup_inlet", {15.6f, 8.0f});
    popup._defaultInletBackground = &inlet;
    GameObject& megaInlet = Child("MegaQuestInletBackground", root, {0, -0.6f, 0});
    Sliced(megaInlet, "quests_popup_inlet_mq", {15.6f, 8.0f});
    popup._megaQuestInletBackground = &megaInlet;

    popup._megaQuestTitles.emplace_back(&Text(root, "Title", LocalizationUtil::LocalizeUI("Quests"), {0, 4.6f, 0}));
    popup.TabText = &SmallText(root, "Tab", {}, {-6.6f, 4.6f, 0}, 0.6f);

    GameObject& tabs = Child("Tabs", root, {-6.7f, 3.9f, 0});
    auto& group = tabs.AddComponent<engine::ToggleGroup>();
    auto& tabLayout = tabs.AddComponent<engine::LayoutContainer>(engine::LayoutAxis::Horizontal);
    // Starts at the object's own x and is 14 wide. Five tabs need 5 * 2.6 + 4 * 0.15 = 13.6 and
    // fit; with the two mega quest tabs hidden, the remaining three take 8.1.
    tabLayout.SetRect({0, -kTabSize.y / 2, 14.0f, kTabSize.y});
    tabLayout.spacing = 0.15f;
    // Adding in enum order makes a toggle's index in the group equal to its QuestTab value, which
    // Awake, Init and SelectTab rely on when they cast between the two.
    for (int i = 0; i < QuestsPopup::kTabCount; ++i)
        group.Add(TabButton(tabs, popup, static_cast<QuestsPopup::QuestTab>(i)));
    popup._tabs = &group;
    popup._tabLayout = &tabLayout;

    GameObject& info = Child("InfoButton", root, {6.6f, 3.9f, 0});
    info.AddComponent<engine::SpriteView>("mq_info").SetSize({0.6f, 0.6f});
    Tappable(info, {0.6f, 0.6f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.OnInfoButtonTap(); });
    popup._infoButton = &info;

    GameObject& close = Child("CloseButton", root, {7.7f, 4.7f, 0});
    close.AddComponent<engine::SpriteView>("quests_close").SetSize({0.8f, 0.8f});
    Tappable(close, {0.8f, 0.8f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Hide(); });

    // The quests view: the milestone bar on top, the list under it.
    GameObject& view = Child("QuestsView", root, {0, kListTop - kViewHeight / 2, 0});
    auto& column = view.AddComponent<engine::LayoutContainer>(engine::LayoutAxis::Vertical);
    // This height is what RefreshQuestsViewContainer reads back as the total to share between the
    // bar and the list, so it sets how much of the quest list can be seen.
    column.SetSize({popup.QuestViewWidth + 2, kViewHeight});
    column.spacing = 0.15f;
    popup._questsView = &column;
    // The template has to be registered before it is instantiated by name on the next line.
    MegaQuestMilestone::RegisterTemplate();
    if (GameObject* bar = engine::Templates::Instantiate(MegaQuestMilestone::kTemplate, &view))
        popup._milestoneTracker = bar->GetComponent<MegaQuestMilestone>();
    // Three levels: the column places ListArea, the scroller inside it clips, and the list inside
    // that holds the rows and is what moves.
    GameObject& area = Child("ListArea", view);
    popup._listArea = &area;
    auto& scroller = Child("Scroll", area).AddComponent<engine::ScrollArea>(engine::ScrollAxis::Vertical);
    // A starting size only; RefreshQuestsViewContainer sets scroller and list again to the height
    // the bar leaves.
    scroller.SetSize({popup.QuestViewWidth, kViewHeight});
    scroller.SetClipsContent(true);
    GameObject& list = Child("List", scroller.gameObject());
    auto& rows = list.AddComponent<engine::LayoutContainer>(engine::LayoutAxis::Vertical);
    rows.SetSize({popup.QuestViewWidth, kViewHeight});
    // Together with the 2.3 slot this puts rows 2.42 apart, the step HighlightQuest adds up when
    // it looks for a row's offset.
    rows.spacing = 0.12f;
    scroller.SetContent(&list);
    popup._scroller = &scroller;
    popup._listContainer = &rows;

    // Both messages share one spot over the list. That works because SelectTab never shows them
    // together; both start hidden until it has run.
    GameObject& empty = Child("NoQuestsMessage", root, {0, -0.6f, 0});
    popup.NoQuestsMessage = &empty.AddComponent<engine::Label>();
    empty.SetActive(false);
    GameObject& locked = Child("DailyQuestsLockedMessage", root, {0, -0.6f, 0});
    popup.DailyQuestsLockedMessage = &locked.AddComponent<engine::Label>();
    locked.SetActive(false);

    MegaQuestRewardsContainer::RegisterTemplate();
    // The reward track hangs on the popup's root and not in the quests view, so SelectTab can hide
    // the list and show the track in its place. It starts hidden and is filled once the Rewards
    // tab has made it active.
    if (GameObject* track = engine::Templates::Instantiate(MegaQuestRewardsContainer::kTemplate, &root)) {
        track->transform().SetLocalPosition({0, -1.0f, 0});
        track->transform().SetLocalScale({0.85f, 0.85f, 1});
        popup._rewardsView = track->GetComponent<MegaQuestRewardsContainer>();
        // The back pointer lets the track reach the popup that hosts it. It is set here because
        // the track's own template is built without knowing its host.
        if (popup._rewardsView) popup._rewardsView->_popup = &popup;
        track->SetActive(false);
    }
}

}  // namespace

// Registers the reward tiles and the three kinds of row. The card tile goes past RegisterTile
// because it has a builder of its own; the other eight differ only in their icon.
void QuestView::RegisterTemplates() {
    RegisterTile(kXPTile, "quest_reward_xp");
    RegisterTile(kSoftTile, "quest_reward_gold");
    RegisterTile(kHardTile, "quest_reward_gems");
    RegisterTile(kInkTile, "quest_reward_salvage");
    RegisterTile(kPackTile, "icon_pack1");
    RegisterTile(kCardGenericTile, "icon_card_001");
    RegisterTile(kItemTile, "quest_reward_item");
    RegisterTile(kFragmentTile, "quest_reward_fragment");
    templateparts::RegisterOnce(kCardTile, &BuildCardTile);
    templateparts::RegisterOnce(kTemplate, [](GameObject& root) { BuildRow(root, root.AddComponent<QuestView>(), false); });
    templateparts::RegisterOnce(kSubQuestTemplate,
                                [](GameObject& root) { BuildRow(root, root.AddComponent<QuestView>(), true); });
    templateparts::RegisterOnce(QuestViewMini::kTemplate, &BuildMiniRow);
}

// Registers the row templates along with the popup, because RefreshQuestList and ShowQuestDetails
// instantiate rows by name while the popup is in use. The milestone bar and the reward track are
// registered by BuildPopup, just before it needs them.
void QuestsPopup::RegisterTemplate() {
    QuestView::RegisterTemplates();
    templateparts::RegisterOnce(kTemplate, &BuildPopup);
}
