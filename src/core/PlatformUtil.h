#pragma once
// Questions about the running platform, and the actions that leave the game (links, updates).
#include <string_view>

#include "engine/Application.h"

class PlatformUtil {
  public:
    // The desktop players and editors of macOS, Windows and Linux.
    static bool IsStandalone();
    static engine::RuntimePlatform TargetPlatform();
    static bool IsWebGL();
    static bool IsSteamStandalone() { return false; }
    static bool IsEpicStandalone() { return false; }

    // Hands the link to the system browser (platform::WebBrowser). Links often come from server data,
    // so only http and https links are opened; any other scheme is refused with a warning. The empty
    // link is ignored.
    static void OpenWebLinkInBrowser(std::string_view url);

    // Desktop players quit, phones open the store page of the build settings, the web player does
    // nothing; any other platform logs an error.
    static void GetClientUpdate();
};
