// The built-in layout of the event details popup: the top panel with the title, picture, time,
// rank and points; the five tabs with their panels; the fight, level and defense-deck buttons.
#include "battle/BoardBadges.h"
#include "engine/SpriteKinds.h"
#include "engine/Templates.h"
#include "engine/UiButton.h"
#include "engine/UiSpriteView.h"
#include "engine/UiToggle.h"
#include "engine/SlicedArt.h"
#include "events/ChallengeBars.h"
#include "events/EventInfoPopup.h"
#include "events/EventRankViews.h"
#include "core/LocalizationUtil.h"
#include "rewards/EventPointsDisplay.h"
#include "ui/UIProgressBar.h"
#include "ui/home/TemplateParts.h"

using engine::GameObject;
using Quobbly::Utils::LocalizationUtil;
using templateparts::Child;
using templateparts::Tappable;
using templateparts::Text;

namespace {

constexpr engine::Vector2 kButtonSize{1.8f, 0.6f};
constexpr engine::Vector2 kTabSize{1.7f, 0.55f};
constexpr engine::Vector2 kListSize{7.6f, 3.4f};

// A holder of loaded art; icon templates are drawn about 0.6 units wide, a little smaller here
// beside their texts.
AssetPrefab& Icon(GameObject& parent, const char* name, engine::Vector3 at, float scale = 0.7f) {
    GameObject& object = Child(name, parent, at);
    // The scale goes on the holder itself, x and y alike, so the art keeps its proportions.
    // Callers override the default where the slot needs it: 0.25 for the event picture, 0.4 for
    // the reward items.
    object.transform().SetLocalScale({scale, scale, 1});
    return object.AddComponent<AssetPrefab>();
}

// Layers a sliced green sprite, a localized label and a tap area of the same size on one object,
// so the touch region follows the size argument. The returned object lets the caller show or hide
// the button later.
GameObject& Button(GameObject& parent, const char* name, const char* label, engine::Vector3 at,
                   std::function<void()> action, engine::Vector2 size = kButtonSize) {
    GameObject& object = Child(name, parent, at);
    engine::Sliced(object.AddComponent<engine::SpriteView>("btn_green")).SetSize(size);
    Text(object, "Label", LocalizationUtil::LocalizeUI(label));
    // The action is captured by value, so the caller's temporary lambda may end once Button
    // returns. The wrapper drops the tap position, and the listener is bound to the button object
    // rather than to the popup.
    Tappable(object, size).onClick.AddListener(object, [action](engine::Vector2) { action(); });
    return object;
}

// Unlike Button, a tab carries no action of its own: the caller adds the returned toggle to a
// ToggleGroup, and the group reports the change. The order of adding fixes the tab's index.
engine::Toggle& Tab(GameObject& parent, const char* name, const char* label, float x) {
    GameObject& object = Child(name, parent, {x, 0, 0});
    auto& toggle = object.AddComponent<engine::Toggle>();
    toggle.SetSize(kTabSize);
    engine::Sliced(object.AddComponent<engine::SpriteView>("dialog_blue_tab")).SetSize(kTabSize);
    Text(object, "Label", LocalizationUtil::LocalizeUI(label));
    return toggle;
}

// Nests a layout in a clipping scroll area and returns the layout, because that is where rows are
// added. The scroll area goes out through scrollerOut, which may be nullptr when the caller has no
// use for it. Both parts get the same axis and size; a mismatch in axis would lay rows out across
// the scroll direction.
engine::LayoutContainer& List(GameObject& parent, const char* name, engine::Vector3 at, engine::Vector2 size,
                              engine::ScrollArea** scrollerOut, bool horizontal = false) {
    auto& scroller = Child(name, parent, at)
                         .AddComponent<engine::ScrollArea>(horizontal ? engine::ScrollAxis::Horizontal
                                                                      : engine::ScrollAxis::Vertical);
    scroller.SetSize(size);
    scroller.SetClipsContent(true);
    GameObject& content = Child("Content", scroller.gameObject());
    auto& list = content.AddComponent<engine::LayoutContainer>(horizontal ? engine::LayoutAxis::Horizontal
                                                                          : engine::LayoutAxis::Vertical);
    list.SetSize(size);
    list.spacing = 0.1f;
    scroller.SetContent(&content);
    if (scrollerOut) *scrollerOut = &scroller;
    return list;
}

// Fills the caller's struct with one list panel; the same shape serves the matching and points
// rankings, the guild's members and the war log. All parts hang under one object, so switching
// panel.Panel off hides the list, the loading wheel and the texts together.
void RankingPanel(GameObject& parent, const char* name, EventInfoPopup::RankingPanel& panel, bool withTexts) {
    GameObject& object = Child(name, parent, {0, -0.4f, 0});
    panel.Panel = &object;
    panel.Loading = &Child("Loading", object);
    panel.Loading->AddComponent<engine::SpriteView>("load_wheel").SetSize({0.8f, 0.8f});
    engine::ScrollArea* scroller = nullptr;
    panel.Container = &List(object, "Scroller", {0, 0.3f, 0}, kListSize, &scroller);
    panel.Scroller = scroller;
    // The player's row stands outside the scroll area, so it stays put while the list moves. The
    // list is centred at 0.3 with height 3.4 and ends at y -1.4, which leaves this row at -1.9
    // below it.
    panel.OwnRowParent = &Child("PlayerRow", object, {0, -1.9f, 0});
    // With withTexts false, as for the guild's members, EmptyText and MessageText are not assigned
    // here. Code that handles the panels alike has to check both before using them.
    if (!withTexts) return;
    panel.EmptyText = &Text(object, "EmptyText", LocalizationUtil::LocalizeUI("No rankings yet"), {0, 0.6f, 0});
    panel.EmptyText->gameObject().SetActive(false);
    panel.MessageText = &Text(object, "MessageText", {}, {0, -2.5f, 0});
}

// Creates both forms of a requirement, rank and points, and returns pointers to their parts by
// value. The two stand almost in the same place (x -0.7 and -0.85), so they are drawn over each
// other if both stay active.
EventInfoPopup::Requirement Requirement(GameObject& parent, const char* name, engine::Vector3 at) {
    EventInfoPopup::Requirement requirement;
    GameObject& object = Child(name, parent, at);
    requirement.Rank = &Child("RankRequirement", object, {-0.7f, 0, 0});
    requirement.RankText = &Text(*requirement.Rank, "Text");
    requirement.Points = &Child("PointsRequirement", object, {-0.85f, 0, 0});
    // No field of the returned struct is set to the bar; it is reached as a component of the
    // Points object.
    auto& bar = requirement.Points->AddComponent<UIProgressBar>();
    (void)bar;
    requirement.PointsText = &Text(*requirement.Points, "Text");
    return requirement;
}

// Puts the popup component on the root first, then builds the children and stores pointers to them
// in the popup's fields. A field that is not set here stays empty for the popup's own code, so a
// part that is renamed or moved must keep its assignment.
void Build(GameObject& root) {
    auto& popup = root.AddComponent<EventInfoPopup>();
    GameObject& main = Child("MainPanel", root);
    engine::Sliced(main.AddComponent<engine::SpriteView>("dialog_blue")).SetSize({10, 8.6f});
    // The callbacks below capture this plain pointer. They are bound to the popup or to buttons
    // under the same root, so they belong to the same object tree as the component they call.
    auto* self = &popup;

    // The top panel: title, description, picture, time, rank and points, store item.
    GameObject& top = Child("TopPanel", main, {0, EventInfoPopup::TOP_PANEL_UPPER_Y, 0});
    popup.TopPanel = &top;
    // Two titles are built, one centred and one shifted left by 1.6. Both start empty and active,
    // so whichever is filled, the other has to stay blank or be hidden.
    popup.TitleTextCenter = &Text(top, "TitleTextCenter", {}, {0, 0.45f, 0});
    popup.TitleTextSide = &Text(top, "TitleTextSide", {}, {-1.6f, 0.45f, 0});
    popup.EventImage = &Icon(top, "EventImage", {-3.7f, 0.05f, 0}, 0.25f);
    GameObject& time = Child("TimeFrame", top, {0, -0.15f, 0});
    popup.TimeFrame = &time;
    popup.TimeText = &Text(time, "TimeText");
    // Rank and points end inside the frame's border, a level ("Level 12") as much as a score.
    GameObject& rank = Child("RankDisplay", top, {2.45f, -0.15f, 0});
    auto& rankDisplay = rank.AddComponent<EventRankDisplay>();
    // The frame spans x 1.85 to 3.05 in the top panel (centre 2.45, width 1.2). The guild war info
    // button ends at 1.85 and the points icon is centred at 3.2, so widening the frame runs into
    // both.
    engine::Sliced(Child("Frame", rank).AddComponent<engine::SpriteView>("rank_frame")).SetSize({1.2f, 0.5f});
    rankDisplay.RankText = &Text(rank, "Rank", {}, {0.4f, 0, 0});
    rankDisplay.IconAsset = &Icon(rank, "Icon", {-0.3f, 0, 0});
    popup.RankDisplay = &rankDisplay;
    GameObject& points = Child("PointsDisplay", top, {3.65f, -0.15f, 0});
    auto& pointsDisplay = points.AddComponent<EventPointsDisplay>();
    pointsDisplay.PointsText = &Text(points, "PointsText", {}, {0.35f, 0, 0});
    pointsDisplay.Icon = &Icon(points, "Icon", {-0.45f, 0, 0});
    popup.PointsDisplay = &pointsDisplay;
    GameObject& shop = Child("ShopItem", top, {3.6f, 0.3f, 0});
    engine::Sliced(shop.AddComponent<engine::SpriteView>("btn_blue")).SetSize({1.6f, 0.6f});
    popup.ShopItemText = &Text(shop, "Name");
    // The tap area repeats the sprite's size by hand; change the two together, or the touch region
    // no longer matches the picture.
    Tappable(shop, {1.6f, 0.6f}).onClick.AddListener(popup, [self](engine::Vector2) { self->OnStoreItemTap(); });
    popup.ShopItem = &shop;
    // Starts hidden, so no blank button shows before the item's name has been filled in.
    shop.SetActive(false);

    // The tabs.
    // The last tab ends left of the info button.
    GameObject& tabs = Child("Tabs", main, {-3.9f, 1.95f, 0});
    auto& group = tabs.AddComponent<engine::ToggleGroup>();
    const char* tabNames[] = {"OverviewTab", "RankingsTab", "GuildTab", "WarLogTab", "RewardsTab"};
    const char* tabLabels[] = {"Overview", "Rankings", "Guild", "War Log", "Rewards"};
    // One index joins tabNames, tabLabels, TabButtons and the TabPanels filled below, so the
    // arrays must keep the same order. Tab 4 is placed at 1.75 * 4 = 7.0, which is x 3.1 in the
    // main panel, and ends at 3.95; the info button begins at 4.25.
    for (int i = 0; i < 5; ++i) {
        engine::Toggle& toggle = Tab(tabs, tabNames[i], tabLabels[i], 1.75f * static_cast<float>(i));
        group.Add(toggle);
        popup.TabButtons[static_cast<std::size_t>(i)] = &toggle.gameObject();
    }
    // The first tab is chosen before the listener is attached, because OnTabChange must not run
    // while the panels and most fields are still unset.
    group.Select(0, false);
    group.onSelectionChanged.AddListener(popup, [self](int) { self->OnTabChange(); });
    popup.Tabs = &group;

    const char* panelNames[] = {"OverviewPanel", "RankingsPanel", "GuildPanel", "WarLogPanel", "RewardsPanel"};
    // The five panels are stacked at one position and none is hidden here, so they cover each
    // other until the popup activates the selected one.
    for (int i = 0; i < 5; ++i) popup.TabPanels[static_cast<std::size_t>(i)] = &Child(panelNames[i], main, {0, -0.6f, 0});
    GameObject& overview = *popup.TabPanels[0];

    // Overview: description, battle rewards, effects, energy, level, reward summary, buttons.
    GameObject& description = Child("DescriptionFrame", overview, {0, 2.0f, 0});
    popup.DescriptionFrame = &description;
    popup.DescriptionText = &Text(description, "Text");
    // Takes the same place as the description frame and starts hidden. Showing it means hiding
    // DescriptionFrame, or the two texts overlap.
    GameObject& economy = Child("EconomyDescriptionFrame", overview, {0, 2.0f, 0});
    popup.EconomyDescriptionFrame = &economy;
    popup.EconomyDescriptionText = &Text(economy, "Text");
    economy.SetActive(false);
    GameObject& rewards = Child("BattleRewards", overview, {-2.6f, 1.1f, 0});
    // The points and the two items stand 1.2 apart (x 0, 1.2 and 2.4). Each has its own parent
    // object, so an unused slot can be switched off together with its icon and quantity.
    auto& battleRewards = rewards.AddComponent<ChallengeRewardDisplay>();
    battleRewards.PointsDisplay = &Child("Points", rewards);
    battleRewards.PointsIconAsset = &Icon(*battleRewards.PointsDisplay, "Icon", {-0.3f, 0, 0});
    battleRewards.PointsQuantityText = &Text(*battleRewards.PointsDisplay, "Quantity", {}, {0.3f, 0, 0});
    battleRewards.ItemDisplay = &Child("Item", rewards, {1.2f, 0, 0});
    battleRewards.ItemIconAsset = &Icon(*battleRewards.ItemDisplay, "Icon", {-0.3f, 0, 0}, 0.4f);
    battleRewards.ItemQuantityText = &Text(*battleRewards.ItemDisplay, "Quantity", {}, {0.3f, 0, 0});
    battleRewards.ItemDisplay2 = &Child("Item2", rewards, {2.4f, 0, 0});
    battleRewards.ItemIconAsset2 = &Icon(*battleRewards.ItemDisplay2, "Icon", {-0.3f, 0, 0}, 0.4f);
    battleRewards.ItemQuantityText2 = &Text(*battleRewards.ItemDisplay2, "Quantity", {}, {0.3f, 0, 0});
    battleRewards.LevelUnlockMessageText = &Text(rewards, "LevelUnlockMessage", {}, {1.2f, -0.5f, 0});
    popup.BattleRewards = &battleRewards;
    // The two strips differ only in name, x and destination. The third tuple element is the
    // address of the popup's field, through which the loop stores the finished view.
    for (auto [name, x, strip] : {std::tuple{"BgeStripCentered", 0.0f, &popup.BgeStripCentered},
                                  std::tuple{"BgeStripSide", 2.2f, &popup.BgeStripSide}}) {
        auto& view = Child(name, overview, {x, 0.2f, 0}).AddComponent<BattlegroundEffectStripView>();
        view.maxWidth = 4;
        *strip = &view;
    }
    GameObject& energy = Child("EnergyBar", overview, {2.4f, 1.1f, 0});
    auto& bar = energy.AddComponent<ChallengeEnergyBar>();
    bar.IconAsset = &Icon(energy, "Icon", {-1.0f, 0, 0});
    // The time text hangs under its own object, so the countdown can be hidden while the icon and
    // the progress value stay.
    bar.TimeFrame = &Child("TimeFrame", energy, {0, -0.4f, 0});
    bar.TimeText = &Text(*bar.TimeFrame, "Time");
    bar.progressText = &Text(energy, "Value");
    popup.EnergyBar = &bar;
    popup.CurrentScoreText = &Text(overview, "CurrentScore", {}, {0, -0.5f, 0});
    // Parented to the main panel, unlike the current score, so hiding the overview panel does not
    // hide it; it has to be switched on its own.
    popup.HighScoreText = &Text(main, "HighScore", {}, {0, 1.6f, 0});

    // The level stepper, a challenge's only.
    GameObject& stepper = Child("LevelStepper", overview, {0, 0, 0});
    popup.LevelStepper = &stepper;
    popup.LevelText = &Text(stepper, "LevelText", {}, {0, -0.9f, 0});
    popup.PreviousLevelButton = &Button(stepper, "PreviousLevelButton", "<", {-1.3f, -0.9f, 0},
                                        [self] { self->PreviousChallengeLevel(); }, {0.5f, 0.5f});
    popup.NextLevelButton = &Button(stepper, "NextLevelButton", ">", {1.3f, -0.9f, 0},
                                    [self] { self->NextChallengeLevel(); }, {0.5f, 0.5f});
    // The returned button is dropped because it needs no control of its own: it shows and hides
    // with the stepper around it.
    Button(stepper, "LevelInfoButton", "?", {2.0f, -0.9f, 0}, [self] { self->ShowLevelSelectionInfo(); },
           {0.5f, 0.5f});

    // The reward summary.
    GameObject& summary = Child("RewardSummary", overview, {-2.2f, -1.8f, 0});
    popup.SummaryTitle = &Text(summary, "Title", {}, {0, 0.5f, 0});
    popup.SummaryRequirement = Requirement(summary, "Requirement", {0, 0, 0});
    popup.SummaryPointsIcon = &Icon(summary, "PointsIcon", {-2.0f, 0, 0}, 0.45f);
    popup.RankIcon = &Icon(summary, "RankIcon", {-2.0f, 0.3f, 0}, 0.45f);
    popup.RankBadge = &Child("RankBadge", summary, {-2.0f, 0.3f, 0});
    // The view gets a size but no sprite name, so its picture has to be set later. RankIcon,
    // RankBadge and RankBadgeFrame share one spot: the icon is an alternative to the badge.
    popup.RankBadge->AddComponent<engine::SpriteView>().SetSize({0.5f, 0.5f});
    popup.RankBadgeFrame = &Child("RankBadgeFrame", summary, {-2.0f, 0.3f, 0});
    // The tier and milestone strips lie exactly on top of each other, so only one should be active
    // at a time. They scroll sideways, and nullptr means the popup keeps no pointer to their
    // scroll areas.
    popup.SummaryTierStrip = &List(summary, "TierStrip", {0, -0.7f, 0}, {4.0f, 1.1f}, nullptr, true);
    popup.SummaryMilestoneStrip = &List(summary, "MilestoneStrip", {0, -0.7f, 0}, {4.0f, 1.1f}, nullptr, true);

    // The buttons.
    GameObject& fights = Child("FightButtonGroup", overview, {2.6f, -2.3f, 0});
    // This group, the hero squad group, the score button and the close button all stand at (2.6,
    // -2.3). They are alternatives: activating one means deactivating the other three, or the
    // buttons cover each other and compete for taps.
    popup.FightButtonGroup = &fights;
    Button(fights, "FightButton", "Fight", {0, 0, 0}, [self] { self->OnFight(); });
    Button(fights, "AutoBattleButton", "Auto", {0, 0.7f, 0}, [self] { self->OnAutoFight(); });
    Button(fights, "SwapDeckButton", "Deck", {-2.0f, 0.7f, 0}, [self] { self->OnSwapDeck(); });
    // Calls the same fight methods as the group above but has no deck button. Its children reuse
    // the names FightButton and AutoBattleButton, so a search by name must start from the right
    // group.
    GameObject& squad = Child("HeroSquadFightButtonGroup", overview, {2.6f, -2.3f, 0});
    popup.HeroSquadFightButtonGroup = &squad;
    Button(squad, "FightButton", "Fight", {0, 0, 0}, [self] { self->OnFight(); });
    Button(squad, "AutoBattleButton", "Auto", {0, 0.7f, 0}, [self] { self->OnAutoFight(); });
    popup.EconomyScoreButton =
        &Button(overview, "EconomyScoreButton", "Score", {2.6f, -2.3f, 0}, [self] { self->OnScoreButton(); });
    popup.GuildSiegeCloseButton =
        &Button(overview, "GuildSiegeCloseButton", "Close", {2.6f, -2.3f, 0}, [self] { self->Hide(); });
    popup.GuildWarInfoButton =
        &Button(top, "GuildWarInfoButton", "?", {1.6f, -0.15f, 0}, [self] { self->ShowGuildWarInfo(); }, {0.5f, 0.5f});
    popup.DefenseDeckButton =
        &Button(overview, "DefenseDeckButton", "Defense", {0.4f, -2.3f, 0}, [self] { self->ShowSelectDeckPopup(); });
    // As a child of the defense button, the badge disappears with it. The offset puts it just
    // inside the button's upper right corner, which lies at (0.9, 0.3) for the default size of 1.8
    // by 0.6.
    popup.DefenseDeckNotificationBadge = &Child("Badge", *popup.DefenseDeckButton, {0.8f, 0.25f, 0});
    engine::Sliced(popup.DefenseDeckNotificationBadge->AddComponent<engine::SpriteView>("badge_new"))
        .SetSize({0.3f, 0.3f});
    Button(overview, "CardsButton", "Cards", {-1.6f, -2.3f, 0}, [self] { self->ShowCards(); });
    Button(main, "InfoButton", "i", {4.5f, 1.95f, 0}, [self] { self->OnInfoTap(); }, {0.5f, 0.5f});

    // Rankings, with its sub-tabs; the guild's members; the war log.
    GameObject& rankings = *popup.TabPanels[1];
    GameObject& rankingTabs = Child("RankingsSubTabs", rankings, {-1.0f, 2.1f, 0});
    auto& rankingGroup = rankingTabs.AddComponent<engine::ToggleGroup>();
    // The order of the Add calls makes Matching index 0 and Points index 1. The second tab stands
    // 1.8 to the right, which leaves 0.1 between tabs 1.7 wide.
    rankingGroup.Add(Tab(rankingTabs, "MatchingTab", "Matching", 0));
    rankingGroup.Add(Tab(rankingTabs, "PointsTab", "Points", 1.8f));
    rankingGroup.onSelectionChanged.AddListener(popup, [self](int) { self->OnRankingsTabChange(); });
    popup.RankingsSubTabGroup = &rankingGroup;
    RankingPanel(rankings, "MatchingPanel", popup.Matching, true);
    RankingPanel(rankings, "PointsPanel", popup.Points, true);
    RankingPanel(*popup.TabPanels[2], "GuildMembersPanel", popup.GuildMembers, false);
    RankingPanel(*popup.TabPanels[3], "WarLogPanel", popup.WarLog, true);

    // Rewards: tiers and milestones, the details.
    GameObject& rewardsPanel = *popup.TabPanels[4];
    GameObject& rewardTabs = Child("RewardsSubTabs", rewardsPanel, {-3.0f, 2.1f, 0});
    auto& rewardGroup = rewardTabs.AddComponent<engine::ToggleGroup>();
    rewardGroup.Add(Tab(rewardTabs, "TiersTab", "Tiers", 0));
    rewardGroup.Add(Tab(rewardTabs, "MilestonesTab", "Milestones", 1.8f));
    rewardGroup.onSelectionChanged.AddListener(popup, [self](int) { self->OnRewardsTabChange(); });
    popup.RewardsSubTabGroup = &rewardGroup;
    // One local serves both lists below. Each List call overwrites it, so TierScroller must be
    // stored before the milestone list is built, or both fields would get the milestone scroller.
    engine::ScrollArea* scroller = nullptr;
    popup.TiersPanel = &Child("TiersPanel", rewardsPanel, {-1.2f, 0, 0});
    popup.TierList = &List(*popup.TiersPanel, "Scroller", {0, 0, 0}, {7.0f, 3.6f}, &scroller);
    popup.TierScroller = scroller;
    popup.MilestonesPanel = &Child("MilestonesPanel", rewardsPanel, {-1.2f, 0, 0});
    popup.MilestoneList = &List(*popup.MilestonesPanel, "Scroller", {0, 0, 0}, {7.0f, 3.6f}, &scroller);
    popup.MilestoneScroller = scroller;
    // Hangs on the main panel and not on the rewards panel, so switching the rewards panel off
    // leaves it visible until it is hidden itself.
    GameObject& details = Child("RewardDetails", main, {0, -2.9f, 0});
    popup.RewardDetails = &details;
    // The title and the message share a line, each in its own box; a long message wraps in its box.
    popup.RewardDetailsTitle = &Text(details, "Title", {}, {-2.6f, 0.55f, 0});
    // The title box runs from x -4.3 to -0.9 and the message box from -0.6 to 4.4, a gap of 0.3.
    // Both stay within the main panel's half width of 5.
    popup.RewardDetailsTitle->SetSize({3.4f, 0.5f});
    popup.RewardDetailsMessage = &Text(details, "Message", {}, {1.9f, 0.55f, 0});
    popup.RewardDetailsMessage->SetSize({5.0f, 0.7f});
    // The size is taken relative to the label's current one, so the message keeps its proportion
    // if the default text size changes.
    popup.RewardDetailsMessage->SetFontSize(popup.RewardDetailsMessage->fontSize() * 0.8f);
    popup.DetailsRequirement = Requirement(details, "Requirement", {0, 0.06f, 0});
    popup.RewardDetailsStrip = &List(details, "Strip", {0, -0.5f, 0}, {6.0f, 1.1f}, nullptr, true);

    GameObject& close = Child("CloseButton", main, {4.7f, 4.0f, 0});
    engine::Sliced(close.AddComponent<engine::SpriteView>("btn_red")).SetSize({0.6f, 0.6f});
    Text(close, "Label", "X");
    Tappable(close, {0.6f, 0.6f}).onClick.AddListener(popup, [self](engine::Vector2) { self->Hide(); });
}

}  // namespace

// Ties Build to the key kTemplate. This has to run before anything instantiates the popup by that
// key.
void EventInfoPopup::RegisterTemplate() {
    templateparts::RegisterOnce(kTemplate, Build);
}
