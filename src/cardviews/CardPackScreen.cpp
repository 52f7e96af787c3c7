/*
 * Runs a self-renewing chain of routines: each plays a picture state, waits and starts its
 * successor, and Update begins the chain afresh whenever the animator reports its off state.
 */
#include "cardviews/CardPackScreen.h"

#include "engine/Random.h"

void CardPackScreen::Update() {
    engine::Animator* animator = ScreenAnimator.get();
    if (!animator || animator->currentState() != kScreenOffState) return;
    // Stopping the old chain first keeps two chains from switching pictures at once.
    StopPictures();
    animator->Play(kScreenStatePrefix + std::to_string(_currentScreenIndex));
    _showRandomScreenCoroutine = StartCoroutine(ShowRandomScreen());
}

void CardPackScreen::OnDestroy() {
    StopPictures();
}

void CardPackScreen::StopPictures() {
    if (_showRandomScreenCoroutine.IsRunning()) StopCoroutine(_showRandomScreenCoroutine);
    _showRandomScreenCoroutine = {};
}

engine::Routine CardPackScreen::ShowRandomScreen() {
    // With fewer than two pictures there is no other one to draw: the shown one stays.
    if (NumScreenImages >= 2) {
        int next = _currentScreenIndex;
        while (next == _currentScreenIndex) next = engine::Random::Range(0, NumScreenImages);
        _currentScreenIndex = next;
    }
    if (ScreenAnimator) ScreenAnimator->Play(kScreenStatePrefix + std::to_string(_currentScreenIndex));
    // The wait is centred on Duration: with 3 and 1 it lies between 2.5 and 3.5 seconds.
    const double wait = Duration - DurationRandomRange / 2 + engine::Random::Range(0.0f, DurationRandomRange);
    co_yield engine::WaitForSeconds(wait);
    _showRandomScreenCoroutine = StartCoroutine(ShowRandomScreen());
}
