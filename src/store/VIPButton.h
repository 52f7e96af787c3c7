#pragma once
// The button that sells the VIP pass: shown only while the catalogue has the pass item and VIP
// is not active, following the player's VIP record while enabled. A tap opens the pass's sale
// popup, or the double bundle popup when the pass has a linked bundle.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "assets/AssetPrefab.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "ui/StoreNavigationData.h"

class ServiceStoreItemData;
class ServiceVIPUserData;

class VIPButton : public engine::Component {
  public:
    static constexpr const char* kNavElement = "vip_button";

    engine::Handle<engine::Button> _vipButton;
    std::vector<engine::Handle<AssetPrefab>> _vipIconPrefabs;
    std::vector<engine::Handle<engine::Label>> _skipAdTexts;
    std::function<void()> OnClick;
    std::shared_ptr<ServiceStoreItemData> vipPassItem;
    std::optional<StoreNavigationData> navigationData;

    // The tappable's object is shown.
    bool IsVisible() const;
    virtual void OnButtonClick();
    virtual void Refresh(const ServiceVIPUserData* vipUserData);
    void RefreshCallback(const ServiceVIPUserData& vipUserData) { Refresh(&vipUserData); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  protected:
    // The creation hook: a tap calls OnButtonClick.
    virtual void Created();

  private:
    int subscription_ = 0;
};

// The home screen's VIP button, reporting its visits as "vip_home".
class HomeVIPButton : public VIPButton {
  public:
    static constexpr const char* kNavElement = "vip_home";
    static constexpr const char* kTemplate = "Prefabs/Home/HomeVIPButton";

    static void RegisterTemplate();

  protected:
    void Created() override;
};
