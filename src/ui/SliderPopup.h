#pragma once
// A quantity slider for using several of one item at once: titled "Use " and the item's name, a
// slider between a minimum and a maximum, buttons one up and one down, and a use button that
// raises OnUseItem with the chosen quantity. The caller hides it when the use is done.
#include <memory>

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

    engine::Handle<engine::Label> TitleText;
    engine::Handle<SliderBar> Slider;
    engine::UiEvent<SliderPopup&, const ServiceItemData&, int> OnUseItem;

    using Popup::Init;
    SliderPopup& Init(std::shared_ptr<const ServiceItemData> item, int minimum, int maximum, int start);
    void UseItem();
    void HideValue();

    const std::shared_ptr<const ServiceItemData>& Item() const { return item_; }
    int Value() const { return Slider ? Slider->Value : 0; }

    static void RegisterTemplate();

  private:
    std::shared_ptr<const ServiceItemData> item_;
};
