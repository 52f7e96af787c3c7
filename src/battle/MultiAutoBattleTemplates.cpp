// The built-in templates of the three multi auto-battle popups: one layout, each with its own
// popup component.
#include "battle/MultiAutoBattlePopup.h"
#include "core/LocalizationUtil.h"
#include "engine/GameObject.h"
#include "engine/UiSpriteView.h"
#include "engine/SlicedArt.h"
#include "ui/SliderBar.h"
#include "ui/home/TemplateParts.h"

using engine::GameObject;
using templateparts::Child;
using templateparts::Tappable;
using templateparts::Text;

namespace {

// AddComponent needs the concrete popup type, while the layout writes only base-class handles, so
// there is one instantiation per variant and they share the inherited BuildTemplate. The component
// is added first because the layout fills its handles and ties the button's listener to it.
template <class P>
void BuildPopup(GameObject& root) {
    auto& popup = root.AddComponent<P>();
    P::BuildTemplate(root, popup);
}

}  // namespace

void MultiAutoBattlePopup::BuildTemplate(GameObject& root, MultiAutoBattlePopup& popup) {
    engine::Sliced(root.AddComponent<engine::SpriteView>("popup_frame")).SetSize({8.0f, 5.6f});
    popup.TitleText = &Text(root, "Title", {}, {0, 2.2f, 0});
    popup.InfoText = &Text(root, "Info", {}, {0, 1.4f, 0});
    popup.InfoText->SetSize({7.0f, 0.9f});

    GameObject& icon = Child("Icon", root, {-2.6f, 0.4f, 0});
    popup.Icon = &icon.AddComponent<engine::SpriteView>();
    popup.Icon->SetSize({0.8f, 0.8f});
    // Sits exactly where Icon does, since both stand for the same picture from different sources.
    // It starts inactive, so the sprite is what shows until an asset takes its place.
    GameObject& holder = Child("IconHolder", root, {-2.6f, 0.4f, 0});
    popup.IconHolder = &holder.AddComponent<AssetPrefab>();
    holder.SetActive(false);
    popup.EnergyText = &Text(root, "Energy", {}, {-1.8f, 0.4f, 0});

    popup.BattlesText = &Text(root, "Battles", {}, {0.8f, 0.4f, 0});
    popup.BattlesCounterText = &Text(root, "BattlesCounter", {}, {2.2f, 0.4f, 0});

    GameObject& barObject = Child("SliderBar", root, {0, -0.6f, 0});
    auto& bar = barObject.AddComponent<SliderBar>();
    bar.SliderContainer = &barObject;
    // The two ends lie 5.2 units apart, from -2.6 to 2.6, which is also the width of the
    // slider_bar sprite below. Change one and the other has to follow, or the ends no longer meet
    // the drawn bar.
    bar.MinTransform = &Child("Min", barObject, {-2.6f, 0, 0});
    bar.MaxTransform = &Child("Max", barObject, {2.6f, 0, 0});
    bar.MinLabel = &Text(*bar.MinTransform, "MinLabel", {}, {0, -0.5f, 0});
    bar.MaxLabel = &Text(*bar.MaxTransform, "MaxLabel", {}, {0, -0.5f, 0});
    barObject.AddComponent<engine::SpriteView>("slider_bar").SetSize({5.2f, 0.2f});
    GameObject& handle = Child("Handle", barObject);
    handle.AddComponent<engine::SpriteView>("slider_handle").SetSize({0.5f, 0.5f});
    bar.ValTransform = &handle;
    // A child of the handle, so the number moves along with it.
    bar.ValLabel = &Text(handle, "ValueLabel", {}, {0, 0.5f, 0});
    popup.Slider = &bar;

    GameObject& confirm = Child("ConfirmButton", root, {0, -2.0f, 0});
    engine::Sliced(confirm.AddComponent<engine::SpriteView>("button_frame")).SetSize({2.6f, 0.8f});
    // The tap area repeats the 2.6 by 0.8 of the button's art, so resizing the button means
    // changing both.
    Tappable(confirm, {2.6f, 0.8f}).onClick.AddListener(popup, [&popup](engine::Vector2) {
        popup.OnConfirm();
    });
    popup.ActionTexts.push_back(&Text(confirm, "Label"));
}

void AdventureMultiAutoBattlePopup::RegisterTemplate() {
    templateparts::RegisterOnce(kTemplate, &BuildPopup<AdventureMultiAutoBattlePopup>);
}

void EventMultiAutoBattlePopup::RegisterTemplate() {
    templateparts::RegisterOnce(kTemplate, &BuildPopup<EventMultiAutoBattlePopup>);
}

void PVPMultiAutoBattlePopup::RegisterTemplate() {
    templateparts::RegisterOnce(kTemplate, &BuildPopup<PVPMultiAutoBattlePopup>);
}
