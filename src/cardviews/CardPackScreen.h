#pragma once
// The animated face of a card pack: it shows one of its pictures and changes to another at random
// intervals, once its animator has left the "ScreenOff" state.
#include <string>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

class CardPackScreen : public engine::Component {
  public:
    static constexpr const char* kScreenOffState = "ScreenOff";
    static constexpr const char* kScreenStatePrefix = "Screen";

    engine::Handle<engine::Animator> ScreenAnimator;
    int NumScreenImages = 1;
    float Duration = 3;
    float DurationRandomRange = 1;

    int currentScreenIndex() const { return _currentScreenIndex; }

    void Update() override;
    void OnDestroy() override;

  private:
    // Shows another picture, waits, and hands over to the next routine.
    engine::Routine ShowRandomScreen();
    void StopPictures();

    int _currentScreenIndex = 0;
    engine::RoutineHandle _showRandomScreenCoroutine;
};
