#pragma once
// Where a mythic card's fragments are found: one row per place the card's record names (an event,
// the store, a mystery box). Following a row raises OnAction; the opener decides what follows.
#include <functional>
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "records/ServiceCallToActionData.h"
#include "records/ServiceCardData.h"
#include "ui/Popup.h"

class FragmentCallToActionPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/FragmentCallToActionPopup";

    engine::Handle<engine::Label> TitleText, EmptyText;
    // Rows with a "Label"; a row beyond the record's places stays hidden.
    std::vector<engine::Handle<engine::GameObject>> Rows;
    engine::Handle<engine::GameObject> CancelButton;
    std::function<void()> OnAction;

    using Popup::Init;
    FragmentCallToActionPopup& Init(const ServiceCardData& card, bool hideOnAction, bool showCancelButton);
    // The row's place, followed.
    void Follow(int row);
    const std::vector<std::shared_ptr<ServiceCallToActionData>>& Places() const { return _places; }

    static void RegisterTemplate();

  private:
    std::vector<std::shared_ptr<ServiceCallToActionData>> _places;
    bool _hideOnAction = true;
};
