#pragma once
// A full-screen overlay (a sliced toolkit sprite) with fades and flashes over whatever shows. Every
// operation returns at once, calling nothing back, while no overlay is set. The forms without a
// colour use opaque white.
#include <functional>

#include "engine/Handle.h"
#include "engine/UiColor.h"
#include "engine/UiSpriteView.h"

class ScreenEffects {
  public:
    using Callback = std::function<void()>;

    ScreenEffects() = delete;

    static engine::Handle<engine::SpriteView> overlay;

    // From the colour to clear, then the overlay hides and the callback runs.
    static void fadeIn(float duration, Callback callback);
    static void fadeIn(float duration, engine::Color colour, Callback callback);
    // From clear to the colour, then the callback runs; the overlay stays.
    static void fadeOut(float duration, Callback callback);
    static void fadeOut(float duration, engine::Color colour, Callback callback);
    static void showScreenFlash(float duration, engine::Color colour);
    static void showScreenFlash(float duration, engine::Color colour, Callback callback);
    // Covers the screen in opaque white.
    static void whiteCloth();
    static void load() {}
};
