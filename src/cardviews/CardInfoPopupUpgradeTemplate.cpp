// The upgrade section's layout: under the card, the upgrade button (alone, or beside the foil
// fusion button), the max-out button below it, and the fragment bar with its icon above them.
#include <string>

#include "cardviews/CardFragment.h"
#include "cardviews/CardInfoPopup.h"
#include "engine/UiSpriteView.h"
#include "engine/SlicedArt.h"
#include "ui/home/TemplateParts.h"

namespace {

using engine::GameObject;
using templateparts::Child;
using templateparts::Tappable;
using templateparts::Text;

// The caption keeps the right 1.6 of the button free for the cost and its icon.
constexpr engine::Vector2 kButtonSize{2.6f, 0.65f};

// The view is returned so that a caller can keep a handle to it; the foil icons and the fragment
// picture do this.
engine::SpriteView& Picture(GameObject& object, const char* sprite, engine::Vector2 size) {
    auto& view = engine::Sliced(object.AddComponent<engine::SpriteView>(sprite));
    view.SetSize(size);
    return view;
}

// Both icons take the same spot, 0.58 right of the button's center, so they overlap while both are
// shown. The shared parent lets one handle stand for the pair.
GameObject& Icons(GameObject& button) {
    GameObject& icons = Child("CurrencyIcons", button, {0.58f, 0, -0.01f});
    Picture(Child("SalvagePointsIcon", icons), "icon_salvage", {0.3f, 0.3f});
    Picture(Child("SoftCurrencyIcon", icons), "icon_coin", {0.3f, 0.3f});
    return icons;
}

// One size serves both the drawn sprite and the tappable area, so the two cannot drift apart. The
// action is a pointer to a CardInfoPopup method, copied into the listener because the parameter is
// gone once this returns; the popup is only referenced.
template <class F>
GameObject& Button(CardInfoPopup& popup, GameObject& parent, const char* name, engine::Vector3 at, const char* sprite,
                   F action) {
    GameObject& button = Child(name, parent, at);
    Picture(button, sprite, kButtonSize);
    Tappable(button, kButtonSize).onClick.AddListener(popup, [&popup, action](engine::Vector2) { (popup.*action)(); });
    return button;
}

engine::Label& Caption(GameObject& button, const char* name, const char* text, float x) {
    engine::Label& label = Text(button, name, text, {x, 0, -0.01f});
    label.SetSize({kButtonSize.x, kButtonSize.y});
    label.SetFontSize(2.0f);
    return label;
}

// Right alignment keeps the last digit in place beside the currency icons while a longer number
// grows to the left.
engine::Label& Cost(GameObject& button) {
    engine::Label& label = Text(button, "Cost", "0", {0.05f, 0, -0.01f});
    label.SetSize({0.7f, kButtonSize.y});
    label.SetFontSize(2.0f);
    label.SetAlignment(engine::TextAlignment::Right);
    return label;
}

}  // namespace

// Stores each part the popup later updates in one of its fields. The section starts inactive, so
// nothing in it appears until other code turns it on.
void CardInfoPopup::BuildUpgradeSection(GameObject& root) {
    GameObject& section = Child("UpgradeContainer", root, {2.9f, -2.6f, -0.6f});
    section.SetActive(false);
    UpgradeContainer = &section;
    // Empty markers for where a button goes when alone or paired. The paired centers are 2.7 apart
    // and a button is 2.6 wide, which leaves a gap of 0.1.
    _singleButtonPosition = &Child("SingleButtonPosition", section, {0, 0, 0});
    _doubleButtonUpgradePosition = &Child("DoubleButtonUpgradePosition", section, {-1.35f, 0, 0});
    _doubleButtonFoilPosition = &Child("DoubleButtonFoilPosition", section, {1.35f, 0, 0});

    GameObject& upgrade = Button(*this, section, "UpgradeButton", {}, "btn_green", &CardInfoPopup::ShowUpgradePopup);
    UpgradeButton = &upgrade;
    // The text and icon fields are lists and this appends to them, so building the section twice
    // on one popup would keep the first set as well.
    UpgradeButtonTexts.emplace_back(&Caption(upgrade, "Label", "Upgrade", 0));
    UpgradeCostTexts.emplace_back(&Cost(upgrade));
    UpgradeButtonIcons.emplace_back(&Icons(upgrade));

    GameObject& max = Button(*this, section, "MaxUpgradeButton", {0, -0.75f, 0}, "btn_blue",
                             &CardInfoPopup::ShowMaxUpgradePopup);
    MaxUpgradeButton = &max;
    MaxUpgradeButtonTexts.emplace_back(&Caption(max, "Label", "Max Out", 0));
    MaxUpgradeCostTexts.emplace_back(&Cost(max));
    MaxUpgradeButtonIcons.emplace_back(&Icons(max));

    // Created at the same origin as the upgrade button, so it has to start hidden, as it does
    // below, or the two would cover each other.
    GameObject& foil = Button(*this, section, "FoilFusionButton", {}, "btn_red", &CardInfoPopup::ShowFoilFusionPopup);
    _foilFusionButton = &foil;
    // Shifted 0.3 to the right to make room for the two small cards at the left end.
    Caption(foil, "Label", "Foil Fusion", 0.3f);
    for (int i = 0; i < 2; ++i) {
        // IconCard1 lands at -1.0 and IconCard2 at -0.8; at 0.3 wide they overlap by 0.1 like a
        // small stack.
        GameObject& icon = Child(("IconCard" + std::to_string(i + 1)).c_str(), foil, {-1.0f + 0.2f * i, 0, -0.01f});
        _foilFusionIconCards.emplace_back(&Picture(icon, "icon_card_001", {0.3f, 0.4f}));
    }
    foil.SetActive(false);

    GameObject& bar = Child("FragmentsProgress", section, {0.2f, 0.75f, 0});
    auto& progress = bar.AddComponent<UIProgressBar>();
    // The fill's origin is its left end: it sits at -1.0 and its rectangle runs from 0 to 2.0, so
    // it covers -1.0 to 1.0 of the bar and scaling it in x leaves the left end fixed.
    GameObject& fill = Child("Fill", bar, {-1.0f, 0, 0});
    auto& sprite = engine::Sliced(fill.AddComponent<engine::SpriteView>("progress_bar"));
    sprite.SetRect({0, -0.15f, 2.0f, 0.3f});
    progress.scalableBar = &fill;
    progress.progressText = &Text(bar, "ProgressText", "0/0", {0, 0, -0.01f});
    progress.progressText->SetFontSize(1.8f);
    bar.SetActive(false);
    FragmentsProgress = &progress;
    // In section coordinates the bar runs from 0.2 - 1.0 = -0.8 to 1.2, so the icon at -1.2 and
    // the info button at 1.5 flank it.
    GameObject& fragment = Child("FragmentIcon", section, {-1.2f, 0.75f, -0.01f});
    auto& icon = fragment.AddComponent<CardFragment>();
    icon.Picture = &Picture(Child("Picture", fragment), "icon_fragment", {0.45f, 0.45f});
    fragment.SetActive(false);
    FragmentIcon = &icon;

    GameObject& info = Child("FragmentInfoButton", section, {1.5f, 0.75f, 0});
    Picture(info, "btn_blue", {0.45f, 0.45f});
    Tappable(info, {0.45f, 0.45f}).onClick.AddListener(*this, [this](engine::Vector2) { ShowFragmentInfo(); });
    Text(info, "Label", "?", {0, 0, -0.01f}).SetFontSize(2.0f);
    // The bar, the fragment icon and this button are each hidden on their own, so activating the
    // section alone does not bring them up.
    info.SetActive(false);
    FragmentInfoButton = &info;
}
