#pragma once
// The deck editor as every caller loads it. While open it answers the deck manager's inventory
// refreshes: it redraws the card that changed and then lets the caller go on. The collection
// folder registers the full editor (its card lists) under the same template.
#include <functional>
#include <vector>

#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "records/ServiceCardData.h"
#include "ui/Popup.h"

class EditDeckPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/EditDeckPopup";
    static void RegisterTemplate();

    // The last card the editor redrew.
    engine::Handle<engine::Label> RefreshedCardText;

    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;

    // The unit indexes redrawn while open, in order.
    const std::vector<int>& RefreshedUnits() const { return refreshed_; }

  protected:
    void Subscribe(bool on);
    virtual void RefreshCard(const ServiceCardData& card, const std::function<void()>& done);

  private:

    int refreshListener_ = 0;
    std::vector<int> refreshed_;
};
