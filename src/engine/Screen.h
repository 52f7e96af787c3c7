#pragma once
// The device's screen: its size in pixels and its density. Screen points have their origin at the
// lower left corner, x to the right and y up, in pixels; touches and the mouse are read in them.
// The size is the running engine's (ApplicationState); tests and the executable set it.
namespace engine {

class Screen {
  public:
    // Sleep timeouts: the screen never dims, or it follows the device's own setting.
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;

    static int width();
    static int height();
    static float dpi();
    // Sizes below one pixel are refused.
    static void SetResolution(int width, int height);
    static void SetDpi(float dpi);
    // Seconds without input after which the device dims and locks its screen (or one of the two
    // constants above). Values below kSystemSetting are refused.
    static int sleepTimeout();
    static void SetSleepTimeout(int timeout);
};

}  // namespace engine
