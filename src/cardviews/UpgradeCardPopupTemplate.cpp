// The upgrade popup's layout: the card on the left, its copy beside it, the result on the right, the
// buttons, costs and currency counters below, and the three effect holders over the cards.
#include "cardviews/UpgradeCardPopup.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SlicedArt.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "ui/UIProgressBar.h"
#include "ui/home/TemplateParts.h"

namespace {

using engine::GameObject;
using templateparts::Child;
using templateparts::Tappable;
using templateparts::Text;

// The view comes back so that a caller can go on to adjust it, as the fragments bar does with its
// tint.
engine::SpriteView& Picture(GameObject& object, const char* sprite, engine::Vector2 size) {
    auto& view = engine::Sliced(object.AddComponent<engine::SpriteView>(sprite));
    view.SetSize(size);
    return view;
}

// The slot is an empty, evenly scaled holder: no card is put into it here, the popup only receives
// its address.
GameObject& CardSlot(GameObject& parent, const char* name, engine::Vector3 at, float scale) {
    GameObject& slot = Child(name, parent, at);
    slot.transform().SetLocalScale({scale, scale, scale});
    return slot;
}

// A currency icon holder with both icons.
GameObject& Icons(GameObject& parent, engine::Vector3 at) {
    // Neither icon gets an offset or is hidden here, so both lie on the same spot until one of
    // them is switched off.
    GameObject& icons = Child("CurrencyIcons", parent, at);
    Picture(Child("SalvagePointsIcon", icons), "icon_salvage", {0.35f, 0.35f});
    Picture(Child("SoftCurrencyIcon", icons), "icon_coin", {0.35f, 0.35f});
    return icons;
}

// The action is a pointer to a member function without arguments, called on the popup when the tap
// arrives; the tap position is dropped. The same width goes to the picture and to the tap area, so
// what is drawn and what reacts stay equal.
template <class F>
GameObject& Button(UpgradeCardPopup& popup, GameObject& parent, const char* name, engine::Vector3 at,
                   const char* sprite, F action, float width = 2.4f) {
    GameObject& button = Child(name, parent, at);
    Picture(button, sprite, {width, 0.8f});
    Tappable(button, {width, 0.8f}).onClick.AddListener(popup, [&popup, action](engine::Vector2) { (popup.*action)(); });
    return button;
}

// A priced button: the caption fills the button less its right part, where the cost stands
// right-aligned with its currency icon left of it (the popup moves the icon by the cost's digits,
// from the anchor).
constexpr float kPricedWidth = 2.8f;
// Caption and cost share this size so that both read as one line of text.
constexpr float kPricedFontSize = 2.4f;

// The right margin of 1.6 leaves the caption 1.2 of the button's 2.8. Measured from the centre,
// the caption ends at 1.4 - 1.6 = -0.2, which is just where the cost's box begins (0.55 - 0.75).
// Change the width, the margin and the cost's box together, or the two texts overlap.
engine::Label& Caption(GameObject& button, const char* text) {
    engine::Label& caption = Text(button, "Label", text, {0, 0, -0.01f});
    caption.SetSize({kPricedWidth, 0.8f});
    caption.SetFontSize(kPricedFontSize);
    caption.SetMargin({0, 0, 1.6f, 0});
    return caption;
}

// The box reaches from -0.2 to 1.3, which leaves 0.1 to the button's right edge. Since the text is
// right-aligned, longer numbers grow to the left, towards the icon.
engine::Label& Cost(GameObject& button) {
    engine::Label& cost = Text(button, "Cost", "0", {0.55f, 0, -0.01f});
    cost.SetSize({1.5f, 0.8f});
    cost.SetFontSize(kPricedFontSize);
    cost.SetAlignment(engine::TextAlignment::Right);
    return cost;
}

// Returns the icon holder and not its anchor, because the holder is the part that moves. It starts
// at 1.22 - 0.3 = 0.92 from the button's centre, and its own position stays relative to the
// anchor.
GameObject& CostIcons(GameObject& button) {
    GameObject& anchor = Child("CostAnchor", button, {1.22f, 0, -0.01f});
    return Icons(anchor, {-0.3f, 0, 0});
}

// An effect holder: its skeleton's animations come from the built-in skeleton document of that name,
// and pose the sprites named below it (hidden until an animation shows them).
engine::SkeletonAnimation& Effect(GameObject& holder, const char* document) {
    // A document that is absent or does not parse is logged, and the component is still returned,
    // then without skeleton data. The popup's layout is therefore completed in either case.
    auto& skeleton = holder.AddComponent<engine::SkeletonAnimation>();
    const std::string path = std::string("Skeletons/") + document;
    const auto json = engine::Resources::Load<engine::JsonAsset>(path);
    std::string error;
    // The error text can be filled only when a document was found; a missing one leaves it empty
    // and is logged without a reason.
    auto data = json ? engine::SkeletonData::FromJson(json->document, &error) : nullptr;
    if (!data) engine::Log::Error("Skeleton '" + path + "' does not read" + (error.empty() ? "" : ": " + error));
    skeleton.SetSkeletonData(std::move(data));
    return skeleton;
}

// The name ties the sprite to the skeleton document, so renaming one means renaming the other.
void EffectSprite(GameObject& holder, const char* name, const char* sprite, engine::Vector3 at, engine::Vector2 size) {
    GameObject& slot = Child(name, holder, at);
    Picture(slot, sprite, size);
    slot.SetActive(false);
}

// The card's corners within a card slot of scale 0.7: the level (top left), the skills (bottom
// left), attack and health (bottom right). The flashes burst from behind the card, so that the
// fields they mark stay readable; the glow is a ring over its edge.
void UpgradeEffect(GameObject& holder, const char* document, const char* flash, const char* glow) {
    Effect(holder, document);
    // Lower z is nearer to the viewer throughout this layout: the glow at -0.05 lies over the card
    // and the flashes at 0.05 behind it. The glow's half size is 1.05 by 1.4, so each flash at 0.8
    // and 1.15 is centred 0.25 inside both edges of its corner.
    EffectSprite(holder, "Glow", glow, {0, 0, -0.05f}, {2.1f, 2.8f});
    EffectSprite(holder, "TopLeftFlash", flash, {-0.8f, 1.15f, 0.05f}, {1.0f, 1.0f});
    EffectSprite(holder, "BottomLeftFlash", flash, {-0.8f, -1.15f, 0.05f}, {1.0f, 1.0f});
    EffectSprite(holder, "BottomRightFlash", flash, {0.8f, -1.15f, 0.05f}, {1.0f, 1.0f});
}

// The component is added first because the slots, labels and click listeners below are all stored
// in it or bound to it.
void BuildPopup(GameObject& root) {
    auto& popup = root.AddComponent<UpgradeCardPopup>();
    Picture(Child("Panel", root, {0, 0, 1}), "dialog_blue", {12.0f, 8.0f});

    GameObject& cards = Child("Cards", root, {0, 0.8f, 0});
    // CardSlots is filled by fixed index: 0 to 2 are the resting cards, 3 and 4 sit inside the two
    // upgrade effects, 5 to 7 inside the fusion effect, and 8 is the foil fusion result.
    // Reordering the lines is harmless, renumbering them is not.
    popup.CardSlots[0] = &CardSlot(cards, "Card", {-3.2f, 0, 0}, 0.7f);
    popup.CardSlots[1] = &CardSlot(cards, "Card2", {-1.2f, 0, 0.05f}, 0.7f);
    popup.CardSlots[2] = &CardSlot(cards, "UpgradeResultCard", {3.2f, 0, 0}, 0.7f);
    // The holder has the x and y of slot 0 and lies 0.1 nearer, so the card inside it covers the
    // resting card while the effect is active. Move slot 0 and both upgrade holders together.
    GameObject& upgradeFx = Child("CardUpgradeAnimation", cards, {-3.2f, 0, -0.1f});
    upgradeFx.SetActive(false);
    popup.CardUpgradeAnimation = &upgradeFx;
    popup.CardSlots[3] = &CardSlot(upgradeFx, "Card", {}, 0.7f);
    UpgradeEffect(upgradeFx, "CardUpgradeAnimation", "upgrade_flash", "upgrade_glow_frame");
    GameObject& mythicFx = Child("MythicUpgradeAnimation", cards, {-3.2f, 0, -0.1f});
    mythicFx.SetActive(false);
    popup.MythicUpgradeAnimation = &mythicFx;
    popup.CardSlots[4] = &CardSlot(mythicFx, "Card", {}, 0.7f);
    UpgradeEffect(mythicFx, "MythicUpgradeAnimation", "upgrade_mythic_flash", "upgrade_mythic_glow_frame");
    // The container stays active and only the CardFusionAnimation object inside it starts hidden;
    // the popup gets a reference to each.
    GameObject& fusionHolder = Child("CardFusionAnimationContainer", cards, {0, 0, -0.2f});
    popup.CardFusionAnimationContainer = &fusionHolder;
    GameObject& fusionFx = Child("CardFusionAnimation", fusionHolder);
    fusionFx.SetActive(false);
    popup.CardFusionAnimation = &fusionFx;
    popup.CardSlots[5] = &CardSlot(fusionFx, "TopCard", {-0.6f, 0.2f, 0}, 0.7f);
    popup.CardSlots[6] = &CardSlot(fusionFx, "BottomCard", {0.6f, -0.2f, 0.05f}, 0.7f);
    popup.CardSlots[7] = &CardSlot(fusionFx, "ResultCard", {0, 0, -0.05f}, 0.7f);
    Effect(fusionFx, "CardFusionAnimation");
    // Swirl and burst lie between the cards in depth: behind the top card (0) and the result
    // (-0.05), but before the bottom card (0.05).
    EffectSprite(fusionFx, "Swirl", "fusion_swirl", {0, 0, 0.02f}, {4.0f, 4.0f});
    EffectSprite(fusionFx, "Burst", "fusion_burst", {0, 0, 0.01f}, {5.0f, 5.0f});
    // This slot is a child of the card row and not of the fusion effect, so hiding the effect
    // leaves it visible. Its z of -0.3 is in front of the effect's nearest card, at -0.2 - 0.05 =
    // -0.25.
    popup.CardSlots[8] = &CardSlot(cards, "CardFoilFusionResult", {0, 0, -0.3f}, 0.8f);

    // Everything below this holder can be hidden in one step; the cards and the close button hang
    // elsewhere and stay.
    GameObject& ui = Child("UIContainer", root);
    popup.UIContainer = &ui;
    popup.UpgradeTitleText = &Text(ui, "Title", "UPGRADE", {0, 3.4f, 0});
    popup.UpgradeTitleText->SetFontSize(4);
    Text(ui, "Arrow", ">", {0, 0.8f, 0}).SetFontSize(5);
    // The message, the fuse button and the two priced buttons share the row at y -2.4 and overlap
    // when shown together. None of them is hidden here.
    GameObject& max = Child("MaxLevelMessage", ui, {0, -2.4f, 0});
    Text(max, "Label", "Max Level").SetFontSize(3);
    popup.MaxLevelMessage = &max;

    // With a width of 2.8 this button spans -0.2 to 2.6 and the instant one -3.2 to -0.4, which
    // leaves a gap of 0.2 between them.
    GameObject& upgrade = Button(popup, ui, "UpgradeButton", {1.2f, -2.4f, 0}, "btn_green",
                                 &UpgradeCardPopup::OnNormalUpgradeCard, kPricedWidth);
    popup.UpgradeButton = &upgrade;
    popup.UpgradeButtonTexts.push_back(&Caption(upgrade, "Upgrade"));
    popup.UpgradeCostTexts.push_back(&Cost(upgrade));
    popup.UpgradeButtonIcons.push_back(&CostIcons(upgrade));

    GameObject& instant = Button(popup, ui, "InstantUpgradeButton", {-1.8f, -2.4f, 0}, "btn_blue",
                                 &UpgradeCardPopup::OnInstantUpgradeCard, kPricedWidth);
    popup.InstantUpgradeButton = &instant;
    // This caption is not handed to the popup, unlike the upgrade and fuse labels, which share
    // UpgradeButtonTexts.
    Caption(instant, "Instant");
    popup.InstantUpgradeCostTexts.push_back(&Cost(instant));
    popup.InstantUpgradeButtonIcons.push_back(&CostIcons(instant));

    // Fusing runs the same handler as the normal upgrade, so the handler has to tell the two cases
    // apart itself.
    GameObject& fuse = Button(popup, ui, "FuseButton", {0, -2.4f, 0}, "btn_green",
                              &UpgradeCardPopup::OnNormalUpgradeCard);
    popup.FuseButton = &fuse;
    // The label has a holder of its own so that it can be hidden while the loading wheel, its
    // sibling, shows on the same button.
    GameObject& fuseText = Child("Texts", fuse, {0, 0, -0.01f});
    popup.UpgradeButtonTexts.push_back(&Text(fuseText, "Label", "Fuse Cards"));
    popup.FuseTexts.push_back(&fuseText);
    GameObject& wheel = Child("LoadingWheel", fuse, {0, 0, -0.02f});
    Picture(wheel, "loading_wheel", {0.5f, 0.5f});
    wheel.SetActive(false);
    popup.FuseLoadingWheels.push_back(&wheel);

    GameObject& salvage = Child("SalvagePointsCounter", ui, {-4.0f, -3.4f, 0});
    Picture(Child("Icon", salvage, {-0.6f, 0, 0}), "icon_salvage", {0.4f, 0.4f});
    auto& counter = salvage.AddComponent<Counter>();
    counter.CountText = &Text(salvage, "Count", "0", {0.3f, 0, 0});
    popup.SalvagePointsCounter = &counter;
    GameObject& coins = Child("SoftCurrencyCounter", ui, {4.0f, -3.4f, 0});
    Picture(Child("Icon", coins, {-0.6f, 0, 0}), "icon_coin", {0.4f, 0.4f});
    popup.SoftCurrencyText = &Text(coins, "Quantity", "0", {0.3f, 0, 0});
    popup.SoftCurrencyCounter = &coins;
    GameObject& fragments = Child("FragmentsProgress", ui, {-3.2f, -1.6f, 0});
    // Background and fill use the same art; the dark tint sets the empty part apart.
    Picture(fragments, "progress_bar", {2.0f, 0.3f}).SetColor({0.35f, 0.35f, 0.35f, 1});
    auto& bar = fragments.AddComponent<UIProgressBar>();
    // The fill's origin is at the bar's left end (-1.0 is half of the width 2.0) and its picture
    // starts at x 0. Scaling it along x therefore grows it from the left: at a scale of 0.5 it
    // covers -1.0 to 0.
    GameObject& fill = Child("Fill", fragments, {-1.0f, 0, -0.005f});
    fill.AddComponent<engine::SpriteView>("progress_bar").SetRect({0, -0.15f, 2.0f, 0.3f});
    bar.scalableBar = &fill;
    // The popup and the bar hold the same label, so a text written through either one replaces the
    // other's.
    popup.FragmentsProgressText = &Text(fragments, "Value", "0/0", {0, 0, -0.01f});
    bar.progressText = popup.FragmentsProgressText;
    popup.FragmentsBar = &bar;
    popup.FragmentsProgress = &fragments;
    GameObject& fragmentIcon = Child("FragmentIcon", ui, {-4.5f, -1.6f, 0});
    Picture(fragmentIcon, "icon_fragment", {0.4f, 0.4f});
    popup.FragmentIcon = &fragmentIcon;

    // The button hangs on the root, outside UIContainer, and its z of -0.5 puts it before the
    // cards and effects.
    GameObject& close = Child("CloseButton", root, {5.6f, 3.6f, -0.5f});
    Picture(close, "btn_red", {0.7f, 0.7f});
    Text(close, "Label", "X");
    Tappable(close, {0.7f, 0.7f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Hide(); });
}

}  // namespace

// One call registers the card templates along with the popup's own.
void UpgradeCardPopup::RegisterTemplate() {
    CardView::RegisterTemplates();
    templateparts::RegisterOnce(kTemplate, BuildPopup);
}
