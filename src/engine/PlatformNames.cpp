/*
 * Turns platforms into their names and back, with PlatformName as the single table for both
 * directions.
 */
#include "engine/PlatformNames.h"

namespace engine {

std::string_view PlatformName(RuntimePlatform platform) {
    // Without a default case, compilers can warn when a new platform has no name here; a value
    // outside the enumeration falls through to "Unknown".
    switch (platform) {
        case RuntimePlatform::Android:
            return "Android";
        case RuntimePlatform::IPhonePlayer:
            return "IPhonePlayer";
        case RuntimePlatform::WebGLPlayer:
            return "WebGLPlayer";
        case RuntimePlatform::OSXPlayer:
            return "OSXPlayer";
        case RuntimePlatform::WindowsPlayer:
            return "WindowsPlayer";
        case RuntimePlatform::LinuxPlayer:
            return "LinuxPlayer";
        case RuntimePlatform::OSXEditor:
            return "OSXEditor";
        case RuntimePlatform::WindowsEditor:
            return "WindowsEditor";
        case RuntimePlatform::LinuxEditor:
            return "LinuxEditor";
    }
    return "Unknown";
}

std::optional<RuntimePlatform> ParsePlatform(std::string_view name) {
    // Only platforms listed in kAllPlatforms can be parsed, so a new one must be added there too.
    // "Unknown" matches none of them.
    for (RuntimePlatform platform : kAllPlatforms) {
        if (PlatformName(platform) == name) return platform;
    }
    return std::nullopt;
}

}  // namespace engine
