/*
 * Owns the process's current browser in a function-local static and swaps it on request, turning
 * null into a new recording browser so that System() has one to dereference.
 */
#include "platform/WebBrowser.h"

#include "platform/RecordingWebBrowser.h"

namespace platform {
namespace {

std::unique_ptr<WebBrowser>& Current() {
    static std::unique_ptr<WebBrowser> browser = std::make_unique<RecordingWebBrowser>();
    return browser;
}

}  // namespace

WebBrowser& WebBrowser::System() {
    return *Current();
}

void WebBrowser::SetSystem(std::unique_ptr<WebBrowser> browser) {
    Current() = browser ? std::move(browser) : std::make_unique<RecordingWebBrowser>();
}

}  // namespace platform
