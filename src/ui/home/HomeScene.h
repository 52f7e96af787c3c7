#pragma once
// The home screen's scene ("HomeScreen"): the sky and its background, the strip of feature islands
// in two rows with the menu characters on the adventure island, the places the first islands stand
// in before the first-time layout is complete, the HUD's top bar, the events button and the side
// menu, and the scene controller that sets them going.
class HomeScene {
  public:
    static void RegisterScene();
};
