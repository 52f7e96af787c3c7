/*
 * Answers which platform the process runs on and carries out the two actions that leave the game:
 * opening a link and going for an update. The platform is asked of the engine on each call through
 * TargetPlatform, and nothing is stored here. GetClientUpdate sends the store link through
 * OpenWebLinkInBrowser, so it meets the same scheme check as links from elsewhere.
 */
#include "core/PlatformUtil.h"

#include <string>

#include "core/AppInfo.h"
#include "core/SLog.h"
#include "platform/WebBrowser.h"

namespace {

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// There is no default label, so a compiler that checks enum switches can point out a newly added
// platform; until it is listed, such a value reads "Unknown".
std::string_view PlatformName(engine::RuntimePlatform platform) {
    switch (platform) {
        case engine::RuntimePlatform::Android:
            return "Android";
        case engine::RuntimePlatform::IPhonePlayer:
            return "IPhonePlayer";
        case engine::RuntimePlatform::WebGLPlayer:
            return "WebGLPlayer";
        case engine::RuntimePlatform::OSXPlayer:
            return "OSXPlayer";
        case engine::RuntimePlatform::WindowsPlayer:
            return "WindowsPlayer";
        case engine::RuntimePlatform::LinuxPlayer:
            return "LinuxPlayer";
        case engine::RuntimePlatform::OSXEditor:
            return "OSXEditor";
        case engine::RuntimePlatform::WindowsEditor:
            return "WindowsEditor";
        case engine::RuntimePlatform::LinuxEditor:
            return "LinuxEditor";
    }
    return "Unknown";
}

}  // namespace

bool PlatformUtil::IsStandalone() {
    switch (TargetPlatform()) {
        case engine::RuntimePlatform::OSXPlayer:
        case engine::RuntimePlatform::WindowsPlayer:
        case engine::RuntimePlatform::LinuxPlayer:
        case engine::RuntimePlatform::OSXEditor:
        case engine::RuntimePlatform::WindowsEditor:
        case engine::RuntimePlatform::LinuxEditor:
            return true;
        default:
            return false;
    }
}

engine::RuntimePlatform PlatformUtil::TargetPlatform() {
    return engine::Application::platform();
}

bool PlatformUtil::IsWebGL() {
    return TargetPlatform() == engine::RuntimePlatform::WebGLPlayer;
}

void PlatformUtil::OpenWebLinkInBrowser(std::string_view url) {
    if (url.empty()) return;
    if (!StartsWithIgnoreCase(url, "http://") && !StartsWithIgnoreCase(url, "https://")) {
        // The link itself is not logged: it may carry anything the server put in it.
        const auto colon = url.find(':');
        const std::string scheme(colon == std::string_view::npos ? std::string_view("none")
                                                                 : url.substr(0, colon));
        SLog::Default::Warn("OpenWebLinkInBrowser refused a link that is not http or https (scheme '{0}')",
                            scheme.substr(0, 32));
        return;
    }
    platform::WebBrowser::System().OpenURL(url);
}

void PlatformUtil::GetClientUpdate() {
    const auto platform = TargetPlatform();
    switch (platform) {
        case engine::RuntimePlatform::OSXPlayer:
        case engine::RuntimePlatform::WindowsPlayer:
            engine::Application::Quit();
            return;
        case engine::RuntimePlatform::IPhonePlayer:
        case engine::RuntimePlatform::Android: {
            // A build without a store link does nothing here, and a store link with a scheme other
            // than http or https would be refused with the warning.
            const std::string url = AppInfo::StoreUrl();
            if (!url.empty()) OpenWebLinkInBrowser(url);
            return;
        }
        case engine::RuntimePlatform::WebGLPlayer:
            return;
        default:
            SLog::Default::Error("GetClientUpdate does not handle platform '{0}'", PlatformName(platform));
            return;
    }
}
