#pragma once
// The device's screen: its size in pixels and its density. Screen points have their origin at the
// lower left corner, x to the right and y up, in pixels; touches and the mouse are read in them.
// The size is the running engine's (ApplicationState); tests and the executable set it.
namespace engine {

class Screen {
  public:
    static int width();
    static int height();
    static float dpi();
    // Sizes below one pixel are refused.
    static void SetResolution(int width, int height);
    static void SetDpi(float dpi);
};

}  // namespace engine
