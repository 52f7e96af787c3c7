/*
 * Fades one shared overlay by tweening its colour's alpha. The forms without a colour pass white
 * to the full ones, and showScreenFlash is a fadeIn with its own completion. fadeIn hides the
 * overlay at the end, while fadeOut and whiteCloth leave it covering the screen until a fadeIn or
 * other code hides it.
 */
#include "ui/ScreenEffects.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/TweenTo.h"

engine::Handle<engine::SpriteView> ScreenEffects::overlay;

void ScreenEffects::fadeIn(float duration, Callback callback) {
    fadeIn(duration, engine::Color::white(), std::move(callback));
}

void ScreenEffects::fadeIn(float duration, engine::Color colour, Callback callback) {
    if (!overlay) return;
    overlay->gameObject().SetActive(true);
    overlay->SetColor(colour);
    auto tween = engine::TweenTo::Colour(*overlay, colour.WithAlpha(0), duration);
    tween->OnComplete([callback = std::move(callback)] {
        // The overlay may have gone during the fade; the callback still runs.
        if (overlay) overlay->gameObject().SetActive(false);
        if (callback) callback();
    });
    tween->Play();
}

void ScreenEffects::fadeOut(float duration, Callback callback) {
    fadeOut(duration, engine::Color::white(), std::move(callback));
}

void ScreenEffects::fadeOut(float duration, engine::Color colour, Callback callback) {
    if (!overlay) return;
    overlay->gameObject().SetActive(true);
    // Starts clear: a colour with alpha 1 goes from 0 to 1 here, where fadeIn goes from 1 to 0.
    overlay->SetColor(colour.WithAlpha(0));
    auto tween = engine::TweenTo::Colour(*overlay, colour, duration);
    tween->OnComplete([callback = std::move(callback)] {
        if (callback) callback();
    });
    tween->Play();
}

void ScreenEffects::showScreenFlash(float duration, engine::Color colour) {
    showScreenFlash(duration, colour, nullptr);
}

void ScreenEffects::showScreenFlash(float duration, engine::Color colour, Callback callback) {
    fadeIn(duration, colour, [callback = std::move(callback)] {
        if (overlay) overlay->gameObject().SetActive(false);
        if (callback) callback();
    });
}

void ScreenEffects::whiteCloth() {
    if (!overlay) return;
    overlay->gameObject().SetActive(true);
    overlay->SetColor(engine::Color::white());
}
