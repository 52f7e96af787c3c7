// The craft popup's layout: the card in the middle with the crafting effect over it, the fragment
// icon below, the title above and the continue button at the bottom; a glow effect per rarity.
#include <string>

#include "cardviews/CraftCardPopup.h"
#include "engine/UiSpriteView.h"
#include "engine/SlicedArt.h"
#include "ui/home/TemplateParts.h"

namespace {

using engine::GameObject;
using templateparts::Child;
using templateparts::Tappable;
using templateparts::Text;

constexpr const char* kRarityEffectTemplate = "Prefabs/Effects/CardRarityEffect";

void BuildRarityEffect(GameObject& root) {
    auto& glow = engine::Sliced(root.AddComponent<engine::SpriteView>("card_rarity_glow"));
    // A rim just around the card.
    glow.SetSize({3.2f, 4.2f});
    glow.SetStandInColor({1.0f, 0.55f, 0.1f, 0.45f});
}

void BuildPopup(GameObject& root) {
    auto& popup = root.AddComponent<CraftCardPopup>();
    engine::Sliced(Child("Panel", root, {0, 0, 1}).AddComponent<engine::SpriteView>("dialog_blue"))
        .SetSize({8.0f, 9.0f});
    popup.TitleText = &Text(root, "Title", "Card Crafted!", {0, 3.8f, -0.1f});
    popup.TitleText->SetFontSize(4);
    GameObject& holder = Child("CardHolder", root, {0, 0.3f, -0.2f});
    auto& proxy = Child("Card", holder).AddComponent<PrefabProxy>();
    proxy.Prefab = std::string(CardView::kTemplate);
    popup.CardProxy = &proxy;
    GameObject& crafting = Child("CraftingAnimation", root, {0, 0.3f, -0.4f});
    auto& animator = crafting.AddComponent<engine::Animator>();
    animator.AddState(CraftCardPopup::kCraftState, 2.5);
    popup.CraftingAnimation = &animator;
    GameObject& fragment = Child("FragmentIcon", root, {0, -2.8f, -0.2f});
    auto& icon = fragment.AddComponent<CardFragment>();
    auto& picture = Child("Picture", fragment).AddComponent<engine::SpriteView>("icon_fragment");
    picture.SetSize({0.7f, 0.7f});
    icon.Picture = &picture;
    popup.FragmentIcon = &icon;
    GameObject& button = Child("ContinueButton", root, {0, -3.7f, -0.2f});
    engine::Sliced(button.AddComponent<engine::SpriteView>("btn_green")).SetSize({2.6f, 0.8f});
    Text(button, "Label", "Continue", {0, 0, -0.01f}).SetFontSize(2.6f);
    Tappable(button, {2.6f, 0.8f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Hide(); });
    popup.ContinueButton = &button;
    // The glow is the mythic's; lower rarities are never crafted.
    popup.CardRarityPrefabs.assign(6, std::string());
    popup.CardRarityPrefabs[5] = std::string(kRarityEffectTemplate) + "5";
}

}  // namespace

void CraftCardPopup::RegisterTemplate() {
    CardView::RegisterTemplates();
    templateparts::RegisterOnce((std::string(kRarityEffectTemplate) + "5").c_str(), BuildRarityEffect);
    templateparts::RegisterOnce(kTemplate, BuildPopup);
}
