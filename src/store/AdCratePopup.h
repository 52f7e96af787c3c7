#pragma once
// One ad crate, opened by watching a rewarded video, or at once while a loot booster is active.
// The opening starts once the popup has hidden; the item manager shows what the crate gave.
#include <memory>
#include <vector>

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UiLabel.h"
#include "ui/Popup.h"

class ItemView;
class ServiceItemData;

class AdCratePopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/AdCratePopup";

    engine::Handle<::ItemView> ItemView;
    std::vector<engine::Handle<engine::Label>> ButtonTexts;

    using Popup::Init;
    AdCratePopup& Init(std::shared_ptr<const ServiceItemData> item);
    // The open button: the crate opens once the popup has hidden.
    void ShowAdVideo();
    // Ends on the first frame on which the popup is hidden, has finished showing since its Init and
    // opens no crate any more; also when the popup is gone.
    engine::Routine WaitForRewards();

    bool ShowingAdRewards() const { return _showingAdRewards; }
    bool FinishedShowingUp() const { return _finishedShowingUp; }

    void OnShow() override;
    void OnAfterShow() override;
    void OnHide() override;

    static void RegisterTemplate();

  private:
    static engine::Routine WaitForRewards(engine::Handle<AdCratePopup> popup);
    void OpenCrate();
    // The crate stays closed; a caller waiting for the rewards goes on.
    void EndShowingAdRewards() { _showingAdRewards = false; }

    std::shared_ptr<const ServiceItemData> _item;
    bool _showingAdRewards = false;
    bool _finishedShowingUp = false;
};
