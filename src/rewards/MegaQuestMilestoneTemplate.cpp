// The built-in template of the current milestone panel: frame, title, points bar and its meter,
// the two timer frames, the reward anchors with the regular, premium and repeatable rewards, the
// premium lock and glow, the claim marker and the tier offer.
#include <string>

#include "assets/AssetPrefab.h"
#include "cardviews/CardView.h"
#include "core/LocalizationUtil.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/UiSpriteView.h"
#include "engine/SlicedArt.h"
#include "rewards/ItemView.h"
#include "rewards/MegaQuestMilestone.h"
#include "rewards/MegaQuestTierPurchase.h"
#include "ui/home/TemplateParts.h"

using engine::GameObject;
using Quobbly::Utils::LocalizationUtil;
using templateparts::Child;
using templateparts::Tappable;
using templateparts::Text;

namespace {

// The frame art and the panel's tap area both take this size, so a resize keeps the two matched.
// The child positions in BuildPanel are fixed numbers and do not follow it.
constexpr engine::Vector2 kPanelSize{12.0f, 3.4f};
// Bar uses this for both the back and the fill, so a full bar covers its back exactly.
constexpr engine::Vector2 kBarSize{4.4f, 0.36f};
constexpr engine::Vector2 kRewardSize{1.4f, 1.4f};
constexpr float kCardScale = 0.42f;

// The scale multiplies the font size that Text gave the label, so small texts follow a change of
// that default: 0.7 of it unless the caller passes another factor.
engine::Label& SmallText(GameObject& parent, const char* name, std::string text, engine::Vector3 at,
                         float scale = 0.7f) {
    engine::Label& label = Text(parent, name, std::move(text), at);
    label.SetFontSize(label.fontSize() * scale);
    return label;
}

// The Fill object's origin sits on the bar's left edge, not its centre. With a width of 4.4 it
// stands at x -2.2 and its art runs from there to 2.2, so scaling the object in x moves only the
// right end.
UIProgressBar& Bar(GameObject& parent, const char* name, engine::Vector3 at, const char* fillSprite) {
    GameObject& object = Child(name, parent, at);
    engine::Sliced(object.AddComponent<engine::SpriteView>("mq_bar_back")).SetSize(kBarSize);
    auto& bar = object.AddComponent<UIProgressBar>();
    GameObject& fill = Child("Fill", object, {-kBarSize.x / 2, 0, 0});
    auto& fillArt = fill.AddComponent<engine::SpriteView>(fillSprite);
    // The art starts at the object's origin in x and is centred in y, from -0.18 to 0.18. Centring
    // it in x as well would make the bar grow both ways from its left edge.
    fillArt.SetRect({0, -kBarSize.y / 2, kBarSize.x, kBarSize.y});
    // The fill art is white, for its tint.
    fillArt.SetColor({0.3f, 0.65f, 0.95f, 1});
    bar.scalableBar = &fill;
    return bar;
}

// Builds an item view and a card view in the same container, so one block can present either kind
// of reward. The container gets no position here; the panel places it at one of its reward
// anchors.
MegaQuestMilestone::RewardParts Reward(GameObject& root, const char* name, const char* frame) {
    MegaQuestMilestone::RewardParts parts;
    GameObject& container = Child(name, root);
    container.AddComponent<engine::SpriteView>(frame).SetSize(kRewardSize);
    GameObject& item = Child("Item", container);
    auto& view = item.AddComponent<ItemView>();
    view.IconAsset = &Child("Icon", item).AddComponent<AssetPrefab>();
    view.ItemTargetSize = 1.1f;
    parts.Container = &container;
    parts.Item = &view;
    // The card needs its own template registered before this panel is built. If it is not, or
    // instantiation gives nothing, parts.Card stays an empty handle, so code that uses it has to
    // test it first.
    if (engine::Templates::IsRegistered(CardView::kTemplate)) {
        if (GameObject* card = engine::Templates::Instantiate(CardView::kTemplate, &container)) {
            card->transform().SetLocalScale({kCardScale, kCardScale, 1});
            parts.Card = card->GetComponent<CardView>();
        }
    }
    parts.Description = &SmallText(container, "Description", {}, {0, -0.95f, 0}, 0.55f);
    return parts;
}

// The component is added first because the children built below are stored in its fields and the
// tap listeners call it. Each listener is registered with the panel as its owner and holds a
// reference to it.
void BuildPanel(GameObject& root) {
    auto& panel = root.AddComponent<MegaQuestMilestone>();
    // Both sprite names have to be set before the frame is made, since the frame starts with the
    // unclaimable one.
    panel._claimableSprite = "mq_milestone_frame_claim";
    panel._unclaimableSprite = "mq_milestone_frame";
    auto& frame = root.AddComponent<engine::SpriteView>(panel._unclaimableSprite);
    frame.SetSize(kPanelSize);
    panel._frame = &frame;
    Tappable(root, kPanelSize).onClick.AddListener(panel, [&panel](engine::Vector2) { panel.OnTap(); });

    panel._milestoneText = &Text(root, "MilestoneText", {}, {-3.2f, 1.15f, 0});
    engine::Sliced(Child("PointsIcon", root, {-5.3f, 0.25f, 0}).AddComponent<engine::SpriteView>("mq_points"))
        .SetSize({0.8f, 0.8f});
    UIProgressBar& bar = Bar(root, "ProgressBar", {-2.4f, 0.25f, 0}, "mq_bar_fill");
    panel._progressBar = &bar;
    panel._pointsText = &SmallText(bar.gameObject(), "PointsText", {}, {0, 0, 0});
    // The meter points at the same bar and label that the panel holds, so a value written through
    // one component replaces what the other showed.
    auto& meter = root.AddComponent<MegaQuestMilestoneProgressBar>();
    meter._progressBarSecondary = &bar;
    meter._pointsText = panel._pointsText;

    GameObject& longFrame = Child("LongTimerFrame", root, {-2.9f, -0.85f, 0});
    engine::Sliced(longFrame.AddComponent<engine::SpriteView>("mq_timer_long")).SetSize({5.4f, 0.6f});
    // Both timer labels go into one list, the long frame's first and the short frame's second, so
    // the same text can be written to both whichever frame is visible.
    panel._timerTexts.push_back(&SmallText(longFrame, "TimerText", {}, {0, 0, 0}));
    panel._longTimerFrame = &longFrame;
    // Taken as centred, the long frame spans x -5.6 to -0.2 and the short one -5.6 to -2.6. They
    // share a left edge, and only the short one leaves room for the tier offer, which starts at
    // -2.2.
    GameObject& shortFrame = Child("ShortTimerFrame", root, {-4.1f, -0.85f, 0});
    engine::Sliced(shortFrame.AddComponent<engine::SpriteView>("mq_timer_short")).SetSize({3.0f, 0.6f});
    panel._timerTexts.push_back(&SmallText(shortFrame, "TimerText", {}, {0, 0, 0}, 0.6f));
    panel._shortTimerFrame = &shortFrame;

    panel._regularRewardPosition = &Child("RegularRewardPosition", root, {2.2f, 0.3f, 0});
    panel._premiumRewardPosition = &Child("PremiumRewardPosition", root, {4.4f, 0.3f, 0});
    // A lone reward sits midway between the other two anchors: (2.2 + 4.4) / 2 = 3.3.
    panel._singleRewardPosition = &Child("SingleRewardPosition", root, {3.3f, 0.3f, 0});
    panel._regular = Reward(root, "RegularReward", "mq_reward_regular");
    panel._premium = Reward(root, "PremiumReward", "mq_reward_premium");
    panel._repeatable = Reward(root, "RepeatableReward", "mq_reward_regular");
    // The repeatable reward shares the regular reward's tap handler. The loop takes pointers so
    // that it works on the panel's own parts and not on copies.
    for (auto* parts : {&panel._regular, &panel._repeatable})
        if (parts->Container)
            Tappable(*parts->Container, kRewardSize).onClick.AddListener(panel, [&panel](engine::Vector2) {
                panel.OnRegularCardTap();
            });
    if (panel._premium.Container)
        Tappable(*panel._premium.Container, kRewardSize).onClick.AddListener(panel, [&panel](engine::Vector2) {
            panel.OnPremiumCardTap();
        });

    // Repeats the premium anchor's position, so the two have to be moved together. At 1.8 against
    // the reward's 1.4 it leaves a rim of 0.2 on each side.
    GameObject& glow = Child("PremiumRewardGlow", root, {4.4f, 0.3f, 0});
    engine::Sliced(glow.AddComponent<engine::SpriteView>("mq_premium_glow")).SetSize({1.8f, 1.8f});
    panel._premiumRewardGlow = &glow;
    // Offset by 0.55 in x and y from the premium anchor, which puts the lock on the reward's upper
    // right corner; it too has to follow the anchor.
    GameObject& lock = Child("PremiumRewardLock", root, {4.95f, 0.85f, 0});
    lock.AddComponent<engine::SpriteView>("mq_lock").SetSize({0.6f, 0.6f});
    panel._premiumRewardLock = &lock;
    panel._premiumLockButton = &Tappable(lock, {0.6f, 0.6f});

    GameObject& claim = Child("ClaimText", root, {3.3f, 1.3f, 0});
    SmallText(claim, "Label", LocalizationUtil::LocalizeUI("Claim!"), {0, 0, 0});
    panel._claimText = &claim;
    GameObject& notification = Child("Notification", root, {5.7f, 1.55f, 0});
    engine::Sliced(notification.AddComponent<engine::SpriteView>("mq_notification")).SetSize({0.5f, 0.5f});
    panel._notification = &notification;

    // The tier offer, beside the short timer frame.
    GameObject& offer = Child("TierPurchase", root, {-0.9f, -0.85f, 0});
    auto& purchase = offer.AddComponent<MegaQuestTierPurchase>();
    engine::Sliced(offer.AddComponent<engine::SpriteView>("mq_tier_offer")).SetSize({2.6f, 0.62f});
    purchase._uiItem = &Tappable(offer, {2.6f, 0.62f});
    purchase._tierPointCountText = &SmallText(offer, "PointCount", {}, {-0.45f, 0, 0}, 0.55f);
    Child("Gem", offer, {0.55f, 0, 0}).AddComponent<engine::SpriteView>("mq_gem").SetSize({0.36f, 0.36f});
    purchase._tierPurchaseCostText = &SmallText(offer, "Cost", {}, {0.95f, 0, 0}, 0.6f);
    panel._tierPurchase = &purchase;
    panel._progressBarPurchasable = &Bar(offer, "PurchasableBar", {0, -0.42f, 0}, "mq_bar_purchasable");
    // Shrinks the shared bar size to fit the offer: 4.4 * 0.55 gives 2.42 in width, inside the
    // offer's 2.6.
    panel._progressBarPurchasable->gameObject().transform().SetLocalScale({0.55f, 0.4f, 1});
    // The offer starts hidden, and the purchasable bar with it, being its child.
    offer.SetActive(false);
}

}  // namespace

// Has to run before a panel can be instantiated under kTemplate.
void MegaQuestMilestone::RegisterTemplate() {
    templateparts::RegisterOnce(kTemplate, &BuildPanel);
}
