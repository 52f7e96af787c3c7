#pragma once
// One item of the catalogue as a tile. Every display part is optional: a template shows only the
// parts it has (an icon alone in a reward tile; name, description, count, timer and level
// restriction in the items popup). Without a record the tile shows its empty state.
#include <cstdint>
#include <functional>
#include <memory>

#include "assets/AssetPrefab.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiEvent.h"
#include "engine/UiLabel.h"
#include "records/ServiceItemData.h"
#include "ui/UIProgressBar.h"

class ItemView : public engine::Component {
  public:
    // The generic icon template, loaded from the record's icon bundle.
    static constexpr const char* kGenericIcon = "ItemIcon";

    engine::Handle<AssetPrefab> IconAsset;
    engine::Handle<engine::Label> TitleText;
    engine::Handle<engine::Label> DescriptionText;
    // Its parent object is the count's frame.
    engine::Handle<engine::Label> QuantityText;
    engine::Handle<UIProgressBar> QuantityProgress;
    engine::Handle<engine::Label> RestrictionText;
    engine::Handle<engine::GameObject> Frame;
    engine::Handle<engine::GameObject> TimerFrame;
    engine::Handle<engine::Label> TimerText;
    engine::Handle<engine::GameObject> _notificationBadge;
    bool ShowLargeVersion = false;
    float ItemTargetSize = 1;

    // Raised with the icon object once it is in place (null when the generic icon failed).
    engine::UiEvent<engine::GameObject*> OnAssetLoaded;
    std::function<void(const ServiceItemData&)> _OnShowInfo;

    // The catalogue's record of the id; an id the catalogue lacks gives the empty state.
    void initialize(int ItemID);
    // None gives the empty state.
    void initialize(std::shared_ptr<const ServiceItemData> data);

    const std::shared_ptr<const ServiceItemData>& model() const { return _model; }
    int itemID() const { return _itemID; }
    std::int64_t timeRemaining() const { return _timeRemaining; }
    bool adjustSprite() const { return _adjustSprite; }
    void adjustSprite(bool adjust) { _adjustSprite = adjust; }

    void SetOnShowInfo(std::function<void(const ServiceItemData&)> onShowInfo) {
        _OnShowInfo = std::move(onShowInfo);
    }
    void ShowInfo();

    void Update() override;

    // The local generic icon, for items whose icon lives in the built-in resources.
    static void RegisterTemplates();

  private:
    void ShowEmpty();
    void LoadIcon(const ServiceItemData& data);
    void OnGenericIconLoaded(engine::GameObject* icon);
    void FitIcon(engine::GameObject* icon);
    void WriteCountdown();
    static std::int64_t Now();

    std::shared_ptr<const ServiceItemData> _model;
    int _itemID = 0;
    std::int64_t _timeRemaining = 0;
    bool _adjustSprite = true;
    int _fitListener = 0;
    bool _fitSubscribed = false;
};
