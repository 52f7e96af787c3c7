#pragma once
// The VIP rank bars: the rank, the points, the active state and an optional progress bar. A bar
// exists only while the configuration switches VIP on; then it follows the item inventory, as
// the points are an item count. A tap opens the rank popup from its template.
#include <string>

#include "core/Messenger.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"

class UIProgressBar;

class VIPRankBar : public engine::Component {
  public:
    static constexpr const char* kRankPopupTemplate = "Prefabs/Popups/VIPRankPopup";

    engine::Handle<engine::Label> _vipRankText, _vipPointsText, _activeText;
    engine::Handle<UIProgressBar> _progressBar;
    engine::Handle<engine::GameObject> _fill;
    std::string _vipRankPopupPrefab = kRankPopupTemplate;
    engine::Handle<engine::GameObject> _vipActiveIcon, _vipInactiveIcon;

    void RefreshBaseContent();
    void OnTap();

    int Rank() const { return _rank; }
    int VipPoints() const { return _vipPoints; }
    int VipPointsRequired() const { return _vipPointsRequired; }
    bool Listening() const { return static_cast<bool>(listener_); }

    void Awake() override;
    void OnDestroy() override;

    static bool VIPEnabled();

  protected:
    virtual void RefreshContent() = 0;
    // Redraws on every inventory change while the switch is on.
    void ListenToInventory();

    int _rank = 0;
    int _vipPoints = 0;
    int _vipPointsRequired = 0;

  private:
    ListenerId listener_;
};

// Progress towards one tier of the rank popup.
class VIPRankBarTier : public VIPRankBar {
  public:
    void Init(int rank, int vipPointsRequired);

  protected:
    void RefreshContent() override;
};
