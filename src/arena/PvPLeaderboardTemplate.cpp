// The built-in league window: the three tab buttons, the milestones (leader islands and the
// top-league plate, or the season rank views), the rankings with the player's row below them, and
// the promotion panel with its two emblems, markers, reward view and claim button.
#include "arena/LeaderboardEntryView.h"
#include "arena/PvPLeaderboardPopup.h"
#include "arena/SFCRankView.h"
#include "cardviews/LeaderInfoPopup.h"
#include "core/LocalizationUtil.h"
#include "engine/Templates.h"
#include "engine/UiButton.h"
#include "engine/UiSpriteView.h"
#include "engine/SlicedArt.h"
#include "portraits/LeaderIsland.h"
#include "ui/PrefabProxy.h"
#include "ui/PvPXPProgressBar.h"
#include "ui/UIProgressBar.h"
#include "ui/home/TemplateParts.h"

using engine::GameObject;
using Quobbly::Utils::LocalizationUtil;
using templateparts::Child;
using templateparts::RegisterOnce;
using templateparts::Tappable;
using templateparts::Text;

namespace {

// The window's measures in layout units: a 13.0 wide panel leaves a 11.6 wide list 0.7 clear on
// each side.
constexpr engine::Vector2 kPanel{13.0f, 7.6f};
// Used both as the drawn size and as the tap area of the tabs and the claim button, so changing it
// keeps the two in step.
constexpr engine::Vector2 kTab{3.2f, 0.8f};
constexpr engine::Vector2 kList{11.6f, 4.6f};

// The sprite goes through engine::Sliced before it is sized, which lets one piece of art serve
// both a 3.2 by 0.8 tab and the 0.8 square close button.
GameObject& Box(const char* name, GameObject& parent, engine::Vector3 at, engine::Vector2 size, const char* sprite) {
    GameObject& box = Child(name, parent, at);
    engine::Sliced(box.AddComponent<engine::SpriteView>(sprite)).SetSize(size);
    return box;
}

// Nests a list inside a scroll area and hands back both: the layout as the result, the scroll area
// through the scroller reference. The caller must store the two, since the popup reaches them only
// through its handles.
engine::LayoutContainer& Strip(GameObject& panel, engine::Handle<engine::ScrollArea>& scroller, engine::Vector3 at,
                               engine::LayoutAxis axis) {
    GameObject& scroll = Child("Scroll", panel, at);
    auto& area = scroll.AddComponent<engine::ScrollArea>(axis == engine::LayoutAxis::Horizontal
                                                             ? engine::ScrollAxis::Horizontal
                                                             : engine::ScrollAxis::Vertical);
    area.SetSize(kList);
    // The visible length is measured along the scroll axis: 11.6 for a horizontal strip, 4.6 for a
    // vertical one.
    area.SetVisibleLength(axis == engine::LayoutAxis::Horizontal ? kList.x : kList.y);
    scroller = &area;
    GameObject& list = Child("List", scroll);
    auto& layout = list.AddComponent<engine::LayoutContainer>(axis);
    layout.spacing = 0.2f;
    // Centres the layout on the list's own origin, so x starts at -5.8 and y at -2.3.
    layout.SetRect({-kList.x / 2, -kList.y / 2, kList.x, kList.y});
    area.SetContent(&list);
    return layout;
}

PvPXPProgressBar& Bar(GameObject& parent, engine::Vector3 at) {
    GameObject& object = Child("PlayerProgress", parent, at);
    auto& bar = object.AddComponent<PvPXPProgressBar>();
    bar._progress = &Child("Points", object).AddComponent<UIProgressBar>();
    bar._levelText = &Text(object, "Level", {}, {-1.2f, 0, 0});
    return bar;
}

// Builds both milestone views under one parent, so the popup can switch between them without
// rebuilding. The strips start empty, and only the season rank prefab is set here because the
// other milestone prefabs have defaults in the class.
void Milestones(GameObject& root, PvPLeaderboardPopup& popup) {
    GameObject& panel = Child("MilestonesPanel", root, {0, -0.5f, 0});
    popup._milestonesPanel = &panel;
    GameObject& regular = Child("RegularPanel", panel);
    popup._milestonesRegularPanel = &regular;
    popup._milestonesContainer = &Strip(regular, popup._milestonesScroller, {0, -0.2f, 0}, engine::LayoutAxis::Horizontal);
    GameObject& platinum = Child("PlatinumPanel", panel);
    popup._milestonesPlatinumPanel = &platinum;
    // The rank text and the bar sit at y 2.5, above the season strip, whose top edge is at -0.4 +
    // 2.3 = 1.9. They are appended to lists rather than assigned, so another panel could add its
    // own copies.
    popup._rankTexts.push_back(&Text(platinum, "RankText", {}, {-3.6f, 2.5f, 0}));
    popup._playerSFCProgressBars.push_back(&Bar(platinum, {2.4f, 2.5f, 0}));
    popup._sfcSeasonRankContainer =
        &Strip(platinum, popup._sfcSeasonRankScroller, {0, -0.4f, 0}, engine::LayoutAxis::Horizontal);
    popup._sfcSeasonRankRewardPrefab = SFCRankView::kTemplate;
}

// The player's row and the unranked text share the position (0, -2.5), under a list that ends at
// 0.6 - 2.3 = -1.7. They would overlap if both were shown, so only one should be visible at a
// time.
void Rankings(GameObject& root, PvPLeaderboardPopup& popup) {
    GameObject& panel = Child("RankingsPanel", root, {0, -0.3f, 0});
    popup._rankingsPanel = &panel;
    popup._playerListContainer = &Strip(panel, popup._playerListScroller, {0, 0.6f, 0}, engine::LayoutAxis::Vertical);
    popup._leaderboardEntryPrefab = LeaderboardEntryView::kTemplate;
    GameObject& proxy = Child("PlayerEntry", panel, {0, -2.5f, -0.1f});
    proxy.AddComponent<PrefabProxy>().Prefab = LeaderboardEntryView::kTemplate;
    popup._playerEntryProxy = &proxy;
    popup._unrankedText = &Text(panel, "UnrankedText", {}, {0, -2.5f, -0.1f});
}

// Both emblems begin on the start marker at (0, 1.2), and the glow lies on the end marker at
// (-3.6, 1.2). Moving a marker means moving what is placed on it here as well, because the
// positions are written out separately.
void RankUp(GameObject& root, PvPLeaderboardPopup& popup) {
    GameObject& panel = Child("RankUpPanel", root, {0, 0, -0.2f});
    popup._rankUpPanel = &panel;
    popup._ranksStartPosition = &Child("RanksStart", panel, {0, 1.2f, 0});
    popup._ranksEndPosition = &Child("RanksEnd", panel, {-3.6f, 1.2f, 0});
    popup._oldRank = &Child("OldRank", panel, {0, 1.2f, 0}).AddComponent<AssetPrefab>();
    GameObject& newRank = Child("NewRank", panel, {0, 1.2f, -0.05f});
    popup._newRank = &newRank.AddComponent<AssetPrefab>();
    popup._newRankGO = &newRank;
    GameObject& glow = Box("RankGlow", panel, {-3.6f, 1.2f, 0.05f}, {2.4f, 2.4f}, "rank_glow");
    popup._rankGlowParticles = &glow;
    GameObject& rewards = Child("RewardsPanel", panel, {1.8f, 0.4f, 0});
    popup._rewardsPanel = &rewards;
    // If the template can't be instantiated, the rest of the panel is still built and _rewardView
    // stays empty, so code that uses the view must test the handle first.
    if (GameObject* view = engine::Templates::Instantiate(SFCRankView::kTemplate, &rewards)) {
        view->SetParent(&rewards, false);
        popup._rewardView = view->GetComponent<SFCRankView>();
    }
    GameObject& claim = Box("ClaimRewardButton", panel, {1.8f, -3.0f, -0.1f}, kTab, "btn_green");
    Text(claim, "Label", LocalizationUtil::LocalizeUI("Claim"));
    Tappable(claim, kTab).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.ClaimRewards(); });
    popup._claimRewardButton = &claim;
}

// The popup component is added first because every builder below writes its handles into it and
// the button listeners capture it by reference.
void Build(GameObject& root) {
    auto& popup = root.AddComponent<PvPLeaderboardPopup>();
    engine::Sliced(root.AddComponent<engine::SpriteView>("dialog_blue")).SetSize(kPanel);
    const char* names[2] = {"Milestones", "Rankings"};
    GameObject& group = Child("Tabs", root, {0, 3.2f, -0.1f});
    popup._tabGroup = &group;
    // The loop index is also the tab number passed to ShowTab, so the order of the names must
    // match PvpLeaderboardTab. The buttons land at x -2.0 and 2.0.
    for (int i = 0; i < 2; ++i) {
        GameObject& tab = Box(("Tab" + std::to_string(i)).c_str(), group, {-2.0f + 4.0f * i, 0, 0}, kTab, "btn_blue");
        engine::Label& label = Text(tab, "Label", LocalizationUtil::LocalizeUI(names[i]));
        if (i == 0) popup._milestonesPanelTabTexts.push_back(&label);
        Tappable(tab, kTab).onClick.AddListener(popup, [&popup, i](engine::Vector2) { popup.ShowTab(i); });
        popup._tabs[i] = &tab;
    }
    // The promotion's tab has no face: only the arena screen opens it.
    popup._tabs[2] = &Child("Tab2", group);
    Milestones(root, popup);
    Rankings(root, popup);
    RankUp(root, popup);
    // Runs after the three builders, once the panel handles it works on have been filled.
    popup.HideAllPanels();
    GameObject& close = Box("CloseButton", root, {6.0f, 3.4f, -0.2f}, {0.8f, 0.8f}, "btn_blue");
    Text(close, "Label", "X");
    Tappable(close, {0.8f, 0.8f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Hide(); });
    popup._closeButton = &close;
}

// Tapping is handled on the root rather than on the figure, so the name and level under the leader
// belong to the same target.
void Island(GameObject& root) {
    auto& leader = root.AddComponent<LeaderIsland>();
    GameObject& figure = Child("Figure", root, {0, 0.4f, 0});
    leader.Portrait = &figure.AddComponent<engine::SpriteView>("leader_node");
    leader.Portrait->SetSize({2.0f, 2.0f});
    leader.NameText = &Text(root, "Name", {}, {0, -1.0f, 0});
    leader.LevelText = &Text(root, "Level", {}, {0, -1.4f, 0});
    leader.Island = &Child("Island", root, {0, -0.5f, 0.1f}).AddComponent<engine::SpriteView>("leader_island");
    leader.Island->SetSize({2.2f, 0.7f});
    leader.UnlockText = &Text(root, "Unlock", {}, {0, 1.5f, -0.05f});
    Tappable(root, {2.2f, 3.0f}).onClick.AddListener(leader, [&leader](engine::Vector2) { leader.OnClick(); });
}

void PlatinumPlate(GameObject& root) {
    engine::Sliced(root.AddComponent<engine::SpriteView>("platinum_plate")).SetSize({2.6f, 3.0f});
    // The unlock message wraps inside the plate instead of running over its neighbours.
    engine::Label& text = Text(root, "Text", {}, {0, -0.8f, -0.05f});
    text.SetSize({2.3f, 1.2f});
    text.SetFontSize(text.fontSize() * 0.75f);
    // The lock spans y 0.2 to 1.0 and the text box above ends at -0.8 + 0.6 = -0.2, so the two
    // stay apart however the message wraps.
    Box("Lock", root, {0, 0.6f, -0.05f}, {0.8f, 0.8f}, "icon_lock");
}

}  // namespace

// Build instantiates the season rank view while it runs, so that template has to be registered
// before the first window is made. This is why the window registers the templates it depends on
// along with its own.
void PvPLeaderboardPopup::RegisterTemplate() {
    LeaderboardEntryView::RegisterTemplate();
    SFCRankView::RegisterTemplate();
    LeaderInfoPopup::RegisterTemplate();
    RegisterOnce(kLeaderIsland, &Island);
    RegisterOnce(kPlatinumUnlock, &PlatinumPlate);
    RegisterOnce(kTemplate, &Build);
}
