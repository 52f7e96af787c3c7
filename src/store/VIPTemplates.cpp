// The built-in templates of the VIP rank popup, its tiers, rewards and headers, and the home
// screen's VIP button.
#include "engine/SpriteKinds.h"
#include "engine/Templates.h"
#include "engine/UiPressFeedback.h"
#include "engine/SlicedArt.h"
#include "store/VIPButton.h"
#include "store/VIPRankPopup.h"
#include "ui/UIProgressBar.h"
#include "ui/home/TemplateParts.h"
#include "ui/home/VIPRankBarPlayer.h"

using engine::GameObject;
using templateparts::Child;
using templateparts::Tappable;
using templateparts::Text;

namespace {

// Adds a sliced panel whose size is given in pixels, unlike the positions and scroll sizes in the
// builders below. The caller keeps the result in a handle.
engine::SlicedSprite& Panel(GameObject& object, const char* sprite, engine::Vector2 pixels) {
    auto& panel = object.AddComponent<engine::SlicedSprite>();
    panel.SetSpriteName(sprite);
    panel.SetDimensions(pixels);
    return panel;
}

// The rank, the active state and the points; a progress bar when the bar has a fill.
void BuildBar(VIPRankBar& bar, GameObject& root, bool progress) {
    // The active and inactive icons share one spot, so they are meant to be shown one at a time;
    // the bar gets a handle to each.
    GameObject& active = Child("ActiveIcon", root, {-1.1f, 0, 0});
    active.AddComponent<engine::SpriteView>("vip_icon_active").SetSize({0.5f, 0.5f});
    bar._vipActiveIcon = active.handle();
    GameObject& inactive = Child("InactiveIcon", root, {-1.1f, 0, 0});
    inactive.AddComponent<engine::SpriteView>("vip_icon_inactive").SetSize({0.5f, 0.5f});
    bar._vipInactiveIcon = inactive.handle();
    // The small z offset keeps the rank number off the icons' plane, as both are drawn at the same
    // x and y.
    bar._vipRankText = &Text(root, "RankText", {}, {-1.1f, 0, -0.01f});
    bar._activeText = &Text(root, "ActiveText", {}, {0.3f, 0.2f, 0});
    // Scales whatever size Text gave the label, so these captions follow a change of that default.
    bar._activeText->SetFontSize(bar._activeText->fontSize() * 0.6f);
    bar._vipPointsText = &Text(root, "PointsText", {}, {0.3f, -0.2f, 0});
    bar._vipPointsText->SetFontSize(bar._vipPointsText->fontSize() * 0.6f);
    // The popup's own bar stops here, leaving _progressBar and _fill unset; the tiers' bars go on.
    if (!progress) return;
    GameObject& object = Child("ProgressBar", root, {0.3f, -0.45f, 0});
    auto& widget = object.AddComponent<UIProgressBar>();
    // The fill grows from the bar's left end: its object stands there, its art to the right.
    GameObject& fill = Child("Fill", object, {-0.9f, 0, 0});
    // The fill art is white, for its tint.
    auto& fillArt = fill.AddComponent<engine::SpriteView>("vip_bar_fill");
    // The rect starts at x = 0 and runs 1.8 to the right, centred in height from -0.075 to 0.075.
    // With the object at -0.9, a full bar spans -0.9 to 0.9 around the widget, and scaling the
    // object in x leaves its left end in place.
    fillArt.SetRect({0, -0.075f, 1.8f, 0.15f});
    fillArt.SetColor({0.3f, 0.65f, 0.95f, 1});
    widget.scalableBar = fill.handle();
    bar._progressBar = &widget;
    bar._fill = fill.handle();
}

void BuildHeader(GameObject& root) {
    auto& header = root.AddComponent<VIPRankRewardHeader>();
    header._headerText = &Text(root, "HeaderText");
    header._headerText->SetFontSize(header._headerText->fontSize() * 0.6f);
}

void BuildReward(GameObject& root) {
    auto& reward = root.AddComponent<VIPRankReward>();
    // Only a starting look: VIPRankReward::Init picks the sprite again for each reward.
    reward._backgroundPanel = &Panel(root, "vip_reward_inactive_off", {290, 66});
    reward._iconAsset = &Child("Icon", root, {-1.1f, 0, -0.01f}).AddComponent<AssetPrefab>();
    reward._descriptionText = &Text(root, "DescriptionText", {}, {0.35f, 0, -0.01f});
    reward._descriptionText->SetFontSize(reward._descriptionText->fontSize() * 0.5f);
}

// Builds a column with the title on top, the progress bar under it and a vertical reward list over
// the inner panel. The panels begin in the inactive look until VIPRankTier::Init decides.
void BuildTier(GameObject& root) {
    auto& tier = root.AddComponent<VIPRankTier>();
    tier._mainPanel = &Panel(root, "vip_tier_inactive", {330, 530});
    GameObject& title = Child("TitlePanel", root, {0, 2.3f, -0.01f});
    tier._titlePanel = &Panel(title, "vip_tier_inactive", {310, 60});
    tier._titleText = &Text(title, "TitleText", "Rank");
    GameObject& bar = Child("VIPRankBarTier", root, {0, 1.5f, -0.01f});
    auto& tierBar = bar.AddComponent<VIPRankBarTier>();
    BuildBar(tierBar, bar, true);
    tier._vipRankBar = &tierBar;
    GameObject& inner = Child("InnerPanel", root, {0, -0.9f, -0.01f});
    tier._innerPanel = &Panel(inner, "vip_tier_inner", {310, 340});
    GameObject& scroll = Child("RewardScroller", root, {0, -0.9f, -0.02f});
    auto& area = scroll.AddComponent<engine::ScrollArea>(engine::ScrollAxis::Vertical);
    area.SetRaycastTarget(true);
    area.SetSize({3.1f, 3.3f});
    // Equals the height set above; the two must change together, or the scroll range would no
    // longer fit the area.
    area.SetVisibleLength(3.3f);
    // Places the content's origin at the area's left edge, half of 3.1, and just under its top
    // edge, which is at 1.65. Rows are laid out downwards from there.
    GameObject& content = Child("RewardContainer", scroll, {-1.55f, 1.6f, 0});
    auto& layout = content.AddComponent<engine::LayoutContainer>(engine::LayoutAxis::Vertical);
    // With rewards 0.7 high, neighbouring ones start 0.78 apart.
    layout.spacing = 0.08f;
    area.SetContent(&content);
    tier._rewardScroller = &area;
    tier._rewardScrollContainer = &layout;
    // The same object carries the layout, so the rows that RefreshRewards creates become children
    // of the content that scrolls.
    tier._rewardContainer = content.handle();
}

// Builds the frame, the player's bar, the horizontal row of tiers and the three buttons. The row
// starts empty; RefreshRankTiers fills it when the popup is shown.
void BuildPopup(GameObject& root) {
    auto& popup = root.AddComponent<VIPRankPopup>();
    engine::Sliced(root.AddComponent<engine::SpriteView>("popup_frame")).SetSize({12.0f, 7.6f});
    Text(root, "TitleText", "VIP Ranks", {0, 3.4f, 0});
    GameObject& bar = Child("VIPRankBar", root, {-4.2f, 3.4f, 0});
    auto& playerBar = bar.AddComponent<VIPRankBarPlayer>();
    BuildBar(playerBar, bar, false);
    popup._vipRankBar = &playerBar;
    GameObject& scroll = Child("RankTierScroller", root, {0, -0.1f, 0});
    auto& area = scroll.AddComponent<engine::ScrollArea>(engine::ScrollAxis::Horizontal);
    // A press on a tier's panel drags the row, not only one on a button of it.
    area.SetRaycastTarget(true);
    area.SetSize({11.2f, 5.6f});
    // ScrollTarget halves this length to centre a tier, so it has to match the area's real width.
    area.SetVisibleLength(11.2f);
    // Half of the 11.2 width to the left, so the row begins at the view's left edge.
    GameObject& content = Child("RankTierContainer", scroll, {-5.6f, 2.7f, 0});
    auto& layout = content.AddComponent<engine::LayoutContainer>(engine::LayoutAxis::Horizontal);
    // Tiers are 3.4 wide, so each step is 3.6. Three take 10.6 and fit in the 11.2 view; four take
    // 14.2 and need scrolling.
    layout.spacing = 0.2f;
    area.SetContent(&content);
    popup._rankTierScroller = &area;
    popup._rankTierScrollContainer = &layout;
    popup._rankTierContainer = content.handle();
    GameObject& info = Child("InfoButton", root, {-5.4f, -3.4f, 0});
    info.AddComponent<engine::SpriteView>("button_info").SetSize({0.7f, 0.7f});
    // The listener captures the component by reference, so it acts on the popup built here.
    Tappable(info, {0.7f, 0.7f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.OnInfoButtonTap(); });
    Text(info, "Label", "?");
    GameObject& activate = Child("ActivateButton", root, {0, -3.4f, 0});
    engine::Sliced(activate.AddComponent<engine::SpriteView>("button_buy")).SetSize({2.8f, 0.7f});
    Tappable(activate, {2.8f, 0.7f}).onClick.AddListener(popup, [&popup](engine::Vector2) {
        popup.OnActivateButtonTap();
    });
    Text(activate, "Label", "Activate VIP");
    // Kept as an object handle because OnShow and OnVIPDataReloaded switch the whole button, art
    // and label included, by the VIP state.
    popup._activateButton = activate.handle();
    GameObject& close = Child("CloseButton", root, {5.6f, 3.4f, 0});
    Tappable(close, {0.8f, 0.8f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Hide(); });
    Text(close, "Label", "X");
}

void BuildHomeButton(GameObject& root) {
    auto& button = root.AddComponent<HomeVIPButton>();
    // The component sits on the root and the tappable on this child, so hiding the button leaves
    // the component's own object active and able to show it again.
    GameObject& tap = Child("Button", root);
    engine::Sliced(tap.AddComponent<engine::SpriteView>("button_vip")).SetSize({1.2f, 1.2f});
    // The icon and label hang under the tappable's object and so disappear with it. Both go into
    // lists because VIPButton allows several of each.
    button._vipIconPrefabs.emplace_back(&Child("Icon", tap, {0, 0.1f, -0.01f}).AddComponent<AssetPrefab>());
    auto& label = Text(tap, "SkipAdText", "VIP", {0, -0.5f, -0.02f});
    label.SetFontSize(label.fontSize() * 0.5f);
    button._skipAdTexts.emplace_back(&label);
    tap.AddComponent<engine::PressFeedback>();
    button._vipButton = &Tappable(tap, {1.2f, 1.2f});
}

}  // namespace

// Registers the whole chain at once: showing the popup instantiates the tier template by name, and
// each tier does the same for its headers and rewards.
void VIPRankPopup::RegisterTemplate() {
    templateparts::RegisterOnce(VIPRankRewardHeader::kTemplate, &BuildHeader);
    templateparts::RegisterOnce(VIPRankReward::kTemplate, &BuildReward);
    templateparts::RegisterOnce(VIPRankTier::kTemplate, &BuildTier);
    templateparts::RegisterOnce(kTemplate, &BuildPopup);
}

void HomeVIPButton::RegisterTemplate() { templateparts::RegisterOnce(kTemplate, &BuildHomeButton); }
