/*
 * Ties a slider to the quantity and item of a popup. The camera found in Awake and the item and
 * bounds stored by Init are what OnShow loads into the slider, so Awake and Init have to come
 * first. After that a slider change reaches the quantity text through OnValueChanged, while
 * UseItem reads the slider's value at the moment of the tap. A label or slider that is not set is
 * skipped.
 */
#include "ui/SliderPopup.h"

#include "core/LocalizationUtil.h"
#include "core/SLog.h"
#include "engine/Templates.h"
#include "engine/UiButton.h"
#include "engine/UiSpriteView.h"
#include "records/ServiceItemData.h"
#include "ui/home/TemplateParts.h"

using engine::GameObject;
using templateparts::Child;
using Quobbly::Utils::LocalizationUtil;

void SliderPopup::Awake() {
    Popup::Awake();
    engine::GameObject* cameraObject = engine::GameObject::FindWithTag("PopupCamera");
    // An object with the tag but no Camera component counts as missing too: the error is logged
    // and popupCamera_ stays null.
    if (auto* camera = cameraObject ? cameraObject->GetComponent<engine::Camera>() : nullptr)
        popupCamera_ = camera;
    else
        SLog::Default::Error(kNoPopupCamera);
}

SliderPopup& SliderPopup::Init(std::shared_ptr<const ServiceItemData> item, int minimum, int maximum,
                               int start) {
    Popup::Init();
    // A null item keeps the item and title of an earlier Init; the bounds below are replaced
    // either way.
    if (item) {
        item_ = std::move(item);
        // The parameter was moved from just above, so the name has to be read through item_.
        if (TitleText) TitleText->SetText(LocalizationUtil::LocalizeUI("Use") + " " + item_->Name());
    }
    if (Slider) {
        // Init may run again on the same popup. Without removing the old listener, one change
        // would call OnSliderValueChange twice; -1 means none was added yet.
        if (valueListener_ >= 0) Slider->OnValueChanged.RemoveListener(valueListener_);
        valueListener_ = Slider->OnValueChanged.AddListener(*this, [this](int value) { OnSliderValueChange(value); });
    }
    minimum_ = minimum;
    maximum_ = maximum;
    start_ = start;
    // Loaded now too, so the caller reads the bounds before the popup shows.
    if (Slider) Slider->LoadData(start_, minimum_, maximum_, popupCamera_.get());
    return *this;
}

void SliderPopup::OnShow() {
    Popup::OnShow();
    if (!Slider) return;
    // Without a popup camera the slider reads touches through the main camera.
    Slider->LoadData(start_, minimum_, maximum_, popupCamera_.get());
    // Called directly, so the text matches the slider even if loading raised no change.
    OnSliderValueChange(Slider->Value);
}

void SliderPopup::OnSliderValueChange(int value) {
    if (QuantityText) QuantityText->SetText(std::to_string(value));
}

void SliderPopup::UseItem() {
    // The item is passed on by reference, so there has to be one before the event is raised.
    if (!item_ || OnUseItem.listenerCount() == 0) return;
    OnUseItem.Invoke(*this, *item_, Value());
}

void SliderPopup::HideValue() {
    if (Slider) Slider->HideValue();
}

void SliderPopup::ShowValue() {
    if (Slider) Slider->ShowValue();
}

void SliderPopup::BuildParts(GameObject& root, SliderPopup& popup) {
    using templateparts::Tappable;
    using templateparts::Text;
    popup.TitleText = &Text(root, "Title", {}, {0, 1.6f, 0});
    popup.QuantityText = &Text(root, "QuantityText", {}, {0, 1.0f, 0});
    GameObject& close = Child("CloseButton", root, {3.2f, 1.6f, 0});
    Tappable(close, {0.8f, 0.8f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Hide(); });
    Text(close, "Label", "X");

    GameObject& barObject = Child("SliderBar", root, {0, 0.3f, 0});
    auto& bar = barObject.AddComponent<SliderBar>();
    bar.SliderContainer = &barObject;
    // The markers stand 4 units apart in the bar's own space, and the step buttons at 2.8 lie 0.8
    // beyond them.
    bar.MinTransform = &Child("Min", barObject, {-2.0f, 0, 0});
    bar.MaxTransform = &Child("Max", barObject, {2.0f, 0, 0});
    bar.MinLabel = &Text(*bar.MinTransform, "MinLabel", {}, {0, -0.5f, 0});
    bar.MaxLabel = &Text(*bar.MaxTransform, "MaxLabel", {}, {0, -0.5f, 0});
    GameObject& handle = Child("Handle", barObject);
    handle.AddComponent<engine::SpriteView>("slider_handle").SetSize({0.5f, 0.5f});
    bar.ValTransform = &handle;
    bar.ValLabel = &Text(handle, "ValueLabel", {}, {0, 0.5f, 0});
    popup.Slider = &bar;

    GameObject& down = Child("DownButton", root, {-2.8f, 0.3f, 0});
    // The step buttons act on the bar alone; the popup hears of the new value through
    // OnValueChanged, as it does for a drag.
    Tappable(down, {0.6f, 0.6f}).onClick.AddListener(bar, [&bar](engine::Vector2) { bar.DownButton(); });
    Text(down, "Label", "-");
    GameObject& up = Child("UpButton", root, {2.8f, 0.3f, 0});
    Tappable(up, {0.6f, 0.6f}).onClick.AddListener(bar, [&bar](engine::Vector2) { bar.UpButton(); });
    Text(up, "Label", "+");
}

namespace {

void BuildPopup(GameObject& root) {
    using templateparts::Tappable;
    using templateparts::Text;
    auto& popup = root.AddComponent<SliderPopup>();
    // The use button is added here and not in BuildParts, so another popup can share the parts and
    // bring its own action.
    SliderPopup::BuildParts(root, popup);
    GameObject& use = Child("UseButton", root, {0, -1.4f, 0});
    Tappable(use, {2.2f, 0.8f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.UseItem(); });
    Text(use, "Label", LocalizationUtil::LocalizeUI("Use Item"));
}

}  // namespace

void SliderPopup::RegisterTemplate() {
    templateparts::RegisterOnce(kTemplate, &BuildPopup);
}
