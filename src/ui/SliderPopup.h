#pragma once
// A quantity slider for using several of one item at once: titled "Use " and the item's name, a
// slider between a minimum and a maximum, buttons one up and one down, and a use button that
// raises OnUseItem with the chosen quantity. The caller hides it when the use is done. The slider
// takes touches through the popup camera and is loaded each time the popup shows.
#include <memory>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiEvent.h"
#include "engine/UiLabel.h"
#include "ui/Popup.h"
#include "ui/SliderBar.h"

class ServiceItemData;

class SliderPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/SliderPopup";
    static constexpr int MIN_VALUE = 1;
    static constexpr const char* kNoPopupCamera =
        "Did not find object with PopupCamera tag! Check BootLoader scene.";

    engine::Handle<engine::Label> TitleText;
    // The chosen count, shown on the item.
    engine::Handle<engine::Label> QuantityText;
    engine::Handle<SliderBar> Slider;
    engine::UiEvent<SliderPopup&, const ServiceItemData&, int> OnUseItem;

    using Popup::Init;
    SliderPopup& Init(std::shared_ptr<const ServiceItemData> item, int minimum, int maximum, int start);
    void OnShow() override;
    virtual void OnSliderValueChange(int value);
    void UseItem();
    void HideValue();
    void ShowValue();

    const std::shared_ptr<const ServiceItemData>& Item() const { return item_; }
    int Value() const { return Slider ? Slider->Value : 0; }
    const engine::Handle<engine::Camera>& PopupCamera() const { return popupCamera_; }

    void Awake() override;

    static void RegisterTemplate();
    // The title, quantity, close button and slider with its step buttons, for any slider popup.
    static void BuildParts(engine::GameObject& root, SliderPopup& popup);

  protected:
    int minimum_ = MIN_VALUE, maximum_ = MIN_VALUE, start_ = MIN_VALUE;

  private:
    std::shared_ptr<const ServiceItemData> item_;
    engine::Handle<engine::Camera> popupCamera_;
    int valueListener_ = -1;
};
