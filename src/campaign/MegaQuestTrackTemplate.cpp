// The built-in templates of the mega quest track: one row (regular-only, two-lane and repeatable
// layouts) and the track with its milestone panel, scrolled rows, pass and info buttons.
#include <string>

#include "assets/AssetPrefab.h"
#include "campaign/MegaQuestRewardsContainer.h"
#include "cardviews/CardView.h"
#include "core/LocalizationUtil.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Templates.h"
#include "engine/UiLayout.h"
#include "engine/UiScrollArea.h"
#include "engine/UiSpriteView.h"
#include "engine/UiWidget.h"
#include "engine/SlicedArt.h"
#include "rewards/ItemView.h"
#include "rewards/MegaQuestMilestone.h"
#include "ui/home/TemplateParts.h"

using engine::GameObject;
using Quobbly::Utils::LocalizationUtil;
using templateparts::Child;
using templateparts::Tappable;
using templateparts::Text;

namespace {

constexpr engine::Vector2 kRowSize{2.4f, 4.6f};
// Around a row's centre the title spans y 1.75 to 2.25, and two lanes of height 1.9 at y 0.75 and
// -1.25 span -0.2 to 1.7 and -2.2 to -0.3, so everything fits the row's 4.6. Changing one size
// means moving its neighbours too.
constexpr engine::Vector2 kLaneSize{2.2f, 1.9f};
constexpr engine::Vector2 kTitleSize{2.2f, 0.5f};
constexpr float kCardScale = 0.36f;
constexpr float kTrackWidth = 15.0f;

// The scale multiplies the label's own default size, so it is a ratio and not a font size. The
// text starts empty and is set afterwards, as the pass button's label does.
engine::Label& SmallText(GameObject& parent, const char* name, engine::Vector3 at, float scale) {
    engine::Label& label = Text(parent, name, {}, at);
    label.SetFontSize(label.fontSize() * scale);
    return label;
}

ItemView& Item(GameObject& parent, engine::Vector3 at) {
    GameObject& object = Child("Item", parent, at);
    auto& view = object.AddComponent<ItemView>();
    view.IconAsset = &Child("Icon", object).AddComponent<AssetPrefab>();
    return view;
}

// Null when the card template isn't registered or can't be instantiated. The row's card handle
// then stays empty, while the item view at the same spot is still there.
CardView* Card(GameObject& parent, engine::Vector3 at) {
    if (!engine::Templates::IsRegistered(CardView::kTemplate)) return nullptr;
    GameObject* card = engine::Templates::Instantiate(CardView::kTemplate, &parent);
    if (!card) return nullptr;
    card->transform().SetLocalPosition(at);
    card->transform().SetLocalScale({kCardScale, kCardScale, 1});
    return card->GetComponent<CardView>();
}

// Runs once per layout, in the order regular-only, two-lane, repeatable. Indices 0, 1 and 2 of the
// title lists therefore mean those layouts.
void Title(MegaQuestMilestoneEntry& row, GameObject& layout) {
    GameObject& panel = Child("TitlePanel", layout, {0, 2.0f, 0});
    auto& sprite = engine::Sliced(panel.AddComponent<engine::SpriteView>("mq_row_title"));
    sprite.SetSize(kTitleSize);
    row._titlePanels.push_back(&sprite);
    row._titleTexts.push_back(&SmallText(panel, "Title", {}, 0.6f));
}

// A regular lane: its panel, the inner panel with the reward's name and amount, and the item view.
GameObject& RegularLane(MegaQuestMilestoneEntry& row, GameObject& layout, float y) {
    // Each call appends one entry to every regular list, in the same layout order as the titles.
    // Index 1, for example, is the two-lane layout in all of them, so a new layout must be built
    // at a matching place.
    GameObject& lane = Child("RegularReward", layout, {0, y, 0});
    auto& sprite = engine::Sliced(lane.AddComponent<engine::SpriteView>("mq_row_regular"));
    sprite.SetSize(kLaneSize);
    row._regularRewardPanels.push_back(&sprite);
    row._regularItemViews.push_back(&Item(lane, {0, 0.2f, 0}));
    GameObject& inner = Child("Inner", lane, {0, -0.7f, 0});
    row._regularInnerPanels.push_back(&inner);
    row._regularRewardTexts.push_back(&SmallText(inner, "RewardText", {0, 0, 0}, 0.45f));
    // The amount hangs on the lane and not on the inner panel, so switching the inner panel off
    // hides the reward's name but leaves the amount.
    row._regularAmountTexts.push_back(&SmallText(lane, "AmountText", {0.75f, 0.75f, 0}, 0.45f));
    Tappable(lane, kLaneSize).onClick.AddListener(row, [&row](engine::Vector2) { row.OnRegularCardTap(); });
    return lane;
}

// Builds all three layouts side by side under one root and switches none of them off. Choosing the
// panel to show is left to the row once it has its data.
void BuildRow(GameObject& root) {
    auto& row = root.AddComponent<MegaQuestMilestoneEntry>();
    engine::Sliced(root.AddComponent<engine::SpriteView>("mq_row_back")).SetSize(kRowSize);
    root.AddComponent<engine::BoxCollider>().SetSize({kRowSize.x, kRowSize.y, 0});
    row._regularOnlyRewardTargetSize = 1.3f;
    row._regularPremiumRewardTargetSize = 1.0f;
    row._repeatableRewardTargetSize = 1.5f;

    GameObject& regularOnly = Child("RegularOnlyPanel", root);
    Title(row, regularOnly);
    GameObject& onlyLane = RegularLane(row, regularOnly, 0.4f);
    row._regularOnlyCardView = Card(onlyLane, {0, 0.2f, 0});
    row._regularOnlyPanel = &regularOnly;

    GameObject& twoLanes = Child("RegularPremiumPanel", root);
    row._regularPremiumPanel = &twoLanes;
    Title(row, twoLanes);
    GameObject& regularLane = RegularLane(row, twoLanes, 0.75f);
    row._regularCardView = Card(regularLane, {0, 0.2f, 0});
    GameObject& premium = Child("PremiumReward", twoLanes, {0, -1.25f, 0});
    auto& premiumSprite = engine::Sliced(premium.AddComponent<engine::SpriteView>("mq_row_premium"));
    premiumSprite.SetSize(kLaneSize);
    row._premiumRewardPanel = &premiumSprite;
    row._premiumItemView = &Item(premium, {0, 0.2f, 0});
    row._premiumCardView = Card(premium, {0, 0.2f, 0});
    GameObject& premiumInner = Child("Inner", premium, {0, -0.7f, 0});
    row._premiumInnerPanel = &premiumInner;
    row._premiumRewardText = &SmallText(premiumInner, "RewardText", {0, 0, 0}, 0.45f);
    row._premiumAmountText = &SmallText(premium, "AmountText", {0.75f, 0.75f, 0}, 0.45f);
    Tappable(premium, kLaneSize).onClick.AddListener(row, [&row](engine::Vector2) { row.OnPremiumCardTap(); });
    // The lock is a plain sprite with no tap handler of its own. It lies within the premium lane,
    // whose handler is the row's OnPremiumCardTap.
    GameObject& lock = Child("PremiumLock", premium, {0.75f, -0.1f, 0});
    lock.AddComponent<engine::SpriteView>("mq_lock").SetSize({0.5f, 0.5f});
    row._premiumLock = &lock;

    GameObject& repeatable = Child("RepeatableMilestonePanel", root);
    row._repeatableMilestonePanel = &repeatable;
    Title(row, repeatable);
    GameObject& repeatLane = RegularLane(row, repeatable, 0.0f);
    // The lane was just given its sprite by RegularLane, so the lookup finds it. Centred on 0, a
    // height of 3.4 reaches up to y 1.7, just under the title's lower edge at 1.75.
    repeatLane.GetComponent<engine::SpriteView>()->SetSize({kLaneSize.x, 3.4f});
    // The lane already has an item view, listed at index 2 of the regular ones. This is a separate
    // reward spot with its own item and card handles.
    GameObject& repeatReward = Child("RepeatableReward", repeatLane, {0, 0.6f, 0});
    row._repeatableItemView = &Item(repeatReward, {});
    row._repeatableCardView = Card(repeatReward, {});
}

void BuildTrack(GameObject& root) {
    auto& track = root.AddComponent<MegaQuestRewardsContainer>();
    // The panel's template has to be registered before the next line asks for it by name. If it
    // still can't be made, the milestone handle stays empty and the rest of the track is built all
    // the same.
    MegaQuestMilestone::RegisterTemplate();
    if (GameObject* panel = engine::Templates::Instantiate(MegaQuestMilestone::kTemplate, &root)) {
        panel->transform().SetLocalPosition({0, 2.5f, 0});
        track._megaQuestMilestone = panel->GetComponent<MegaQuestMilestone>();
    }

    // The scroller's origin is its left edge, not its centre. At x -7.5 with a rect from 0 to 15,
    // it covers -7.5 to 7.5 and so is centred in the track.
    GameObject& scrollerObject = Child("RewardsScroller", root, {-kTrackWidth / 2, -1.9f, 0});
    auto& scroller = scrollerObject.AddComponent<engine::ScrollArea>(engine::ScrollAxis::Horizontal);
    scroller.SetRect({0, -kRowSize.y / 2, kTrackWidth, kRowSize.y});
    scroller.SetVisibleLength(kTrackWidth);
    GameObject& content = Child("RewardsContainer", scrollerObject);
    auto& rows = content.AddComponent<engine::LayoutContainer>(engine::LayoutAxis::Horizontal);
    // The rows start at the content's origin, the scroll area's left edge.
    rows.SetRect({0, -kRowSize.y / 2, kTrackWidth, kRowSize.y});
    // At a width of 2.4 each row advances the track by 2.55. Five rows take 12.6 of the 15 visible
    // units and a sixth would end at 15.15, slightly past the edge.
    rows.spacing = 0.15f;
    scroller.SetContent(&content);
    auto& list = content.AddComponent<MegaQuestMilestoneEntryList>();
    list.Container = &rows;
    list.Scroller = &scroller;
    list.factory = [](GameObject& parent) {
        return engine::Templates::Instantiate(MegaQuestMilestoneEntry::kTemplate, &parent);
    };
    // Comes after Container, Scroller and factory are set, because it runs the base list's Awake,
    // which should find them in place.
    list.Wire();
    track._rewardsScroller = &scroller;
    track._rewardsContainer = &content;
    track._megaQuestMilestoneEntryList = &list;

    // Sits at the scroller's height and starts hidden, so it can stand in for the rows while there
    // are none to show.
    GameObject& loading = Child("LoadingMessage", root, {0, -1.9f, 0});
    loading.AddComponent<engine::Label>(LocalizationUtil::LocalizeUI("Loading..."));
    loading.SetActive(false);
    track._loadingMessage = &loading;

    GameObject& pass = Child("PurchasePassButton", root, {6.4f, 4.3f, 0});
    engine::Sliced(pass.AddComponent<engine::SpriteView>("mq_pass_button")).SetSize({2.4f, 0.7f});
    Tappable(pass, {2.4f, 0.7f}).onClick.AddListener(track, [&track](engine::Vector2) { track.OnPremiumLockTap(); });
    SmallText(pass, "Label", {}, 0.6f).SetText(LocalizationUtil::LocalizeUI("Unlock Pass"));
    track._purchasePassButton = &pass;

    GameObject& info = Child("InfoButton", root, {-7.0f, 4.3f, 0});
    info.AddComponent<engine::SpriteView>("mq_info").SetSize({0.6f, 0.6f});
    Tappable(info, {0.6f, 0.6f}).onClick.AddListener(track, [&track](engine::Vector2) { track.OnInfoButtonTap(); });
}

}  // namespace

void MegaQuestMilestoneEntry::RegisterTemplate() {
    templateparts::RegisterOnce(kTemplate, &BuildRow);
}

// The row's template goes first because the list's factory instantiates it by name whenever the
// track needs a row.
void MegaQuestRewardsContainer::RegisterTemplate() {
    MegaQuestMilestoneEntry::RegisterTemplate();
    templateparts::RegisterOnce(kTemplate, &BuildTrack);
}
