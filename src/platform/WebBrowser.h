#pragma once
// The system's web browser: opens a link outside the game. The process has one current browser; on
// this machine it is a RecordingWebBrowser, which remembers links instead of opening them.
#include <memory>
#include <string_view>

namespace platform {

class WebBrowser {
  public:
    virtual ~WebBrowser() = default;
    virtual void OpenURL(std::string_view url) = 0;

    // The current browser (a RecordingWebBrowser until another is set).
    static WebBrowser& System();
    // Replaces the current browser; a null browser restores a fresh RecordingWebBrowser.
    static void SetSystem(std::unique_ptr<WebBrowser> browser);
};

}  // namespace platform
