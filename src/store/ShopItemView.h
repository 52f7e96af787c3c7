#pragma once
// The tile of one store item in the shop's list: name in a frame that fits it, picture,
// description, price, time limit with a shrinking bar, quantity limit, ribbon, event lock, the
// "new" badge, and the buy button that starts the item's purchase prompt.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "assets/AssetPrefab.h"
#include "engine/UiColor.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/SpriteKinds.h"
#include "engine/UiLabel.h"
#include "ui/StoreNavigationData.h"

class OfferStyleSkinner;
class ServiceStoreItemData;
class ShopAsset;
class ShopCostDisplay;

class ShopItemView : public engine::Component {
  public:
    static constexpr const char* PrefabName = "ShopItem";
    static constexpr float kNameFrameMultiplier = 100.0f;
    static constexpr float kMinNameFrameWidth = 105.0f;

    engine::Handle<engine::Label> ItemNameText, ItemDescription, LimitedText, RibbonLabelText, TimeRemainingText;
    engine::Handle<engine::SlicedSprite> ItemNameFrame, TimeBarMask;
    engine::Handle<engine::SpriteView> TimeBarFillSprite;
    engine::Handle<ShopAsset> ShopItemAsset;
    engine::Handle<ShopCostDisplay> CostDisplay;
    engine::Handle<engine::GameObject> AdDisplay, Lock, InfoButton, LimitedBanner, TimePanel, _notificationBadge;
    engine::Handle<AssetPrefab> RibbonAsset;
    engine::Handle<OfferStyleSkinner> OfferStyle;
    bool _costAndTimerSingleLine = false;
    engine::Color _timerTextColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    engine::Color _timerTextColorCritical{1.0f, 0.0f, 0.0f, 1.0f};

    std::shared_ptr<ServiceStoreItemData> Model;
    std::function<void(std::shared_ptr<ServiceStoreItemData>)> OnBuyClick;
    bool IsLocked = false;

    // A new view from "Prefabs/" + T::PrefabName (its "Variant" twin first when the configuration
    // asks for offer variants), initialised; none when it could not be made (reported, destroyed).
    template <class T>
    static T* Instantiate(std::shared_ptr<ServiceStoreItemData> item, const StoreNavigationData& navigation,
                          engine::GameObject* parent = nullptr) {
        engine::GameObject* object = InstantiateObject(std::string("Prefabs/") + T::PrefabName, parent);
        T* view = object ? object->GetComponent<T>() : nullptr;
        if (!InitOrDestroy(object, view, std::move(item), navigation)) return nullptr;
        return view;
    }

    virtual void Init(std::shared_ptr<ServiceStoreItemData> item, const StoreNavigationData& navigation);
    void BuyClicked();
    void ShowPromoDescription();
    void RefreshNotificationBadge(bool forceHide);
    void UpdateLockDisplay();
    void RefreshCountdown();
    void RefreshCostTimerOffset();
    const std::string& LockedMessage() const { return _lockedMessage; }
    std::int64_t RemainingTime() const { return _remainingTime; }
    const StoreNavigationData& Navigation() const { return _navigationData; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void RegisterTemplate();
    // The parts every tile template shares, on the view's own root object.
    static void BuildTemplate(engine::GameObject& root, ShopItemView& view);

  private:
    static engine::GameObject* InstantiateObject(const std::string& path, engine::GameObject* parent);
    static bool InitOrDestroy(engine::GameObject* object, ShopItemView* view,
                              std::shared_ptr<ServiceStoreItemData> item, const StoreNavigationData& navigation);
    void OnEventsUpdated();

    std::string _lockedMessage;
    StoreNavigationData _navigationData;
    std::int64_t _remainingTime = 0;
    float _timer = 0;
    float _maskInitialWidth = 0;
    bool _offsetsRecorded = false;
    float _costDisplayTimerOffset = 0;
    float _adDisplayTimerOffset = 0;
    bool _listening = false;
};
