/*
 * Copies each link it is given, so opened_ outlives the caller's view.
 */
#include "platform/RecordingWebBrowser.h"

#include "engine/Log.h"

namespace platform {

void RecordingWebBrowser::OpenURL(std::string_view url) {
    opened_.emplace_back(url);
    engine::Log::Info("Browser: open " + std::string(url));
}

}  // namespace platform
