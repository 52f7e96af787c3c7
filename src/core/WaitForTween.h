#pragma once
// A wait instruction that plays a tween and waits while it runs or is paused; it ends once the tween
// completes or is destroyed.
//   co_yield WaitForTween(Tween::Create(0.2, move, engine::Ease::InOutQuad));
#include <memory>

#include "engine/Routine.h"
#include "engine/Tween.h"

class WaitForTween : public engine::CustomYieldInstruction {
  public:
    explicit WaitForTween(std::shared_ptr<engine::Tween> tween);
    bool keepWaiting() override;

  private:
    std::shared_ptr<engine::Tween> _tween;
};
