#pragma once
// What the editor sets up for the screens of the running client: the navigator's cloud transition
// (an overlay image and the clouds' animator, kept across scene loads) and a main camera with its
// UI camera in every scene that comes without one.
class ScreenTransition;

class ScreenSetup {
  public:
    // The overlay's colour as the editor leaves it.
    static constexpr float kOverlayColor[4] = {0.11f, 0.14f, 0.26f, 1.0f};
    // Seconds of the clouds' "In" and "Out" states.
    static constexpr double kCloudsSeconds = 0.6;

    // A new overlay object of the active scene, its parts hidden until the first transition.
    static ScreenTransition& BuildTransitionOverlay();
    // From the next scene load on, each scene without a main camera gets one.
    static void InstallMainCameras();
};
