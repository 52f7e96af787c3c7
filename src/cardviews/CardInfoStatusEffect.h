#pragma once
#include <functional>

#include "engine/Component.h"

// One tappable status-effect entry of the card detail.
class CardInfoStatusEffect : public engine::Component {
  public:
    void SetOnTap(std::function<void()> action) { _OnTap = std::move(action); }
    void OnTap() {
        if (_OnTap) _OnTap();
    }

  private:
    std::function<void()> _OnTap;
};
