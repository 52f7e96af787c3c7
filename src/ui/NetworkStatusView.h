#pragma once
// The slow-network indicator: hidden when it starts, shown on "NETWORK_SLOW" and hidden again on
// "NETWORK_NORMAL", both raised by the request transport.
#include "engine/Component.h"

class NetworkStatusView : public engine::Component {
  public:
    void Start() override;
    void OnDestroy() override;

  private:
    void OnSlow();
    void OnNormal();
};
