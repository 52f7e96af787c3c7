#pragma once
// The ad-watch cost line of a store item paid by watching ads: the ads left today, or the time
// until the item's ads renew, after which the open shop reloads the catalogue.
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"

class ServiceStoreItemData;
class TimeTicker;

class AdWatchCostView : public engine::Component {
  public:
    engine::Handle<TimeTicker> _timeTicker;
    engine::Handle<engine::Label> _timerText;
    engine::Handle<engine::GameObject> _adsRemainingIcon;
    engine::Handle<engine::Label> _adsRemainingText;

    void Init(const std::shared_ptr<const ServiceStoreItemData>& storeItem);
    // The line for an item off cooldown: free, a single ad, or "{x}" of "{y}" ads left.
    static std::string RemainingText(const ServiceStoreItemData& item);

    // Builds the line's parts under the object.
    static AdWatchCostView& AddTo(engine::GameObject& object);
};
