#pragma once
// What the client installs for the platform services that screens reach by hook: the web-portal
// store on the web player, the settings popup, the developer scene and the bug reporter.
class PlatformServices {
  public:
    static void Install();
};
