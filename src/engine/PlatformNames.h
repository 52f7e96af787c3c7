#pragma once
// The names of the running platforms, as build targets and bundle file names write them.
#include <array>
#include <optional>
#include <string_view>

#include "engine/Application.h"

namespace engine {

// Every platform, in the enumeration's declaration order.
inline constexpr std::array<RuntimePlatform, 9> kAllPlatforms = {
    RuntimePlatform::Android,   RuntimePlatform::IPhonePlayer,  RuntimePlatform::WebGLPlayer,
    RuntimePlatform::OSXPlayer, RuntimePlatform::WindowsPlayer, RuntimePlatform::LinuxPlayer,
    RuntimePlatform::OSXEditor, RuntimePlatform::WindowsEditor, RuntimePlatform::LinuxEditor};

// "Android", "IPhonePlayer", "WebGLPlayer", "OSXPlayer", ...
std::string_view PlatformName(RuntimePlatform platform);
// The platform of exactly that name (letter case counts); none for any other text.
std::optional<RuntimePlatform> ParsePlatform(std::string_view name);

}  // namespace engine
