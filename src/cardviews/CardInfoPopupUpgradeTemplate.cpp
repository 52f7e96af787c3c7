// The upgrade section's layout: under the card, the upgrade button (alone, or beside the foil
// fusion button), the max-out button below it, and the fragment bar with its icon above them.
#include <string>

#include "cardviews/CardFragment.h"
#include "cardviews/CardInfoPopup.h"
#include "engine/UiSpriteView.h"
#include "ui/home/TemplateParts.h"

namespace {

using engine::GameObject;
using templateparts::Child;
using templateparts::Tappable;
using templateparts::Text;

constexpr engine::Vector2 kButtonSize{1.6f, 0.6f};

engine::SpriteView& Picture(GameObject& object, const char* sprite, engine::Vector2 size) {
    auto& view = object.AddComponent<engine::SpriteView>(sprite);
    view.SetSize(size);
    return view;
}

GameObject& Icons(GameObject& button) {
    GameObject& icons = Child("CurrencyIcons", button, {0.58f, 0, -0.01f});
    Picture(Child("SalvagePointsIcon", icons), "icon_salvage", {0.3f, 0.3f});
    Picture(Child("SoftCurrencyIcon", icons), "icon_coin", {0.3f, 0.3f});
    return icons;
}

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

}  // namespace

void CardInfoPopup::BuildUpgradeSection(GameObject& root) {
    GameObject& section = Child("UpgradeContainer", root, {2.9f, -2.6f, -0.6f});
    section.SetActive(false);
    UpgradeContainer = &section;
    _singleButtonPosition = &Child("SingleButtonPosition", section, {0, 0, 0});
    _doubleButtonUpgradePosition = &Child("DoubleButtonUpgradePosition", section, {-0.85f, 0, 0});
    _doubleButtonFoilPosition = &Child("DoubleButtonFoilPosition", section, {0.85f, 0, 0});

    GameObject& upgrade = Button(*this, section, "UpgradeButton", {}, "btn_green", &CardInfoPopup::ShowUpgradePopup);
    UpgradeButton = &upgrade;
    UpgradeButtonTexts.emplace_back(&Caption(upgrade, "Label", "Upgrade", 0));
    UpgradeCostTexts.emplace_back(&Caption(upgrade, "Cost", "0", 0.35f));
    UpgradeCostTexts.back()->SetSize({0.6f, kButtonSize.y});
    UpgradeButtonIcons.emplace_back(&Icons(upgrade));

    GameObject& max = Button(*this, section, "MaxUpgradeButton", {0, -0.75f, 0}, "btn_blue",
                             &CardInfoPopup::ShowMaxUpgradePopup);
    MaxUpgradeButton = &max;
    MaxUpgradeButtonTexts.emplace_back(&Caption(max, "Label", "Max Out", 0));
    MaxUpgradeCostTexts.emplace_back(&Caption(max, "Cost", "0", 0.35f));
    MaxUpgradeCostTexts.back()->SetSize({0.6f, kButtonSize.y});
    MaxUpgradeButtonIcons.emplace_back(&Icons(max));

    GameObject& foil = Button(*this, section, "FoilFusionButton", {}, "btn_red", &CardInfoPopup::ShowFoilFusionPopup);
    _foilFusionButton = &foil;
    Caption(foil, "Label", "Foil", 0.2f);
    for (int i = 0; i < 2; ++i) {
        GameObject& icon = Child(("IconCard" + std::to_string(i + 1)).c_str(), foil, {-0.55f + 0.15f * i, 0, -0.01f});
        _foilFusionIconCards.emplace_back(&Picture(icon, "icon_card_001", {0.3f, 0.4f}));
    }
    foil.SetActive(false);

    GameObject& bar = Child("FragmentsProgress", section, {0.2f, 0.8f, 0});
    auto& progress = bar.AddComponent<UIProgressBar>();
    GameObject& fill = Child("Fill", bar, {-1.0f, 0, 0});
    auto& sprite = fill.AddComponent<engine::SpriteView>("progress_bar");
    sprite.SetRect({0, -0.15f, 2.0f, 0.3f});
    progress.scalableBar = &fill;
    progress.progressText = &Text(bar, "ProgressText", "0/0", {0, 0, -0.01f});
    progress.progressText->SetFontSize(1.8f);
    bar.SetActive(false);
    FragmentsProgress = &progress;
    GameObject& fragment = Child("FragmentIcon", section, {-1.2f, 0.8f, -0.01f});
    auto& icon = fragment.AddComponent<CardFragment>();
    icon.Picture = &Picture(Child("Picture", fragment), "icon_fragment", {0.45f, 0.45f});
    fragment.SetActive(false);
    FragmentIcon = &icon;

    GameObject& info = Button(*this, section, "FragmentInfoButton", {1.5f, 0.8f, 0}, "btn_blue",
                              &CardInfoPopup::ShowFragmentInfo);
    info.GetComponent<engine::SpriteView>()->SetSize({0.45f, 0.45f});
    Text(info, "Label", "?", {0, 0, -0.01f}).SetFontSize(2.0f);
    info.SetActive(false);
    FragmentInfoButton = &info;
}
