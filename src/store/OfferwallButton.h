#pragma once
// The home screen's offerwall button: shown while the catalogue holds an offerwall of the
// offerwall service, with a badge and its countdown while the store's offerwall bonus runs.
#include <memory>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"

class ServiceStoreItemData;
class TimeTicker;

class OfferwallButton : public engine::Component {
  public:
    engine::Handle<engine::Button> _uiItem;
    engine::Handle<engine::GameObject> _bonusBadge;
    engine::Handle<engine::Label> _bonusText;
    engine::Handle<TimeTicker> _ticker;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();
    void OnButtonClick();

    const std::shared_ptr<ServiceStoreItemData>& StoreItem() const { return _storeItem; }

    // The button under the parent, hidden until a refresh finds an offerwall.
    static OfferwallButton& Build(engine::GameObject& parent, engine::Vector3 at);

  private:
    std::shared_ptr<ServiceStoreItemData> _storeItem;
    int _itemsListener = 0;
    bool _started = false;
};
