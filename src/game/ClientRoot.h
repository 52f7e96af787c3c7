#pragma once
// The composition root of the running client: what the executable, and every test of the running
// client, installs into a new engine before the boot scene loads. The registry's table with the
// hooks and popups through which lower folders reach higher ones, the serializer's converters
// (once the first scene has loaded), the boot, restart and combat scenes, an empty scene for each
// screen that has no content yet, so that navigation to it completes, and a main camera in every scene.
class ClientRoot {
  public:
    static void Install();
};
