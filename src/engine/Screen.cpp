/*
 * Reads and writes the screen values in the shared application state; setters silently keep the
 * old value when given one out of range.
 */
#include "engine/Screen.h"

#include "engine/Application.h"

namespace engine {

int Screen::width() {
    return Application::State().screenWidth;
}

int Screen::height() {
    return Application::State().screenHeight;
}

float Screen::dpi() {
    return Application::State().screenDpi;
}

void Screen::SetResolution(int width, int height) {
    if (width < 1 || height < 1) return;
    Application::State().screenWidth = width;
    Application::State().screenHeight = height;
}

void Screen::SetDpi(float dpi) {
    // Zero, negative and NaN densities all fail this test.
    if (dpi > 0) Application::State().screenDpi = dpi;
}

int Screen::sleepTimeout() {
    return Application::State().sleepTimeout;
}

void Screen::SetSleepTimeout(int timeout) {
    // Accepts -2, -1, 0 and upwards; -3 is ignored.
    if (timeout >= kSystemSetting) Application::State().sleepTimeout = timeout;
}

}  // namespace engine
