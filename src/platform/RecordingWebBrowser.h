#pragma once
// A browser that records each link it is asked to open, in order, and logs it.
#include <string>
#include <vector>

#include "platform/WebBrowser.h"

namespace platform {

class RecordingWebBrowser : public WebBrowser {
  public:
    void OpenURL(std::string_view url) override;
    const std::vector<std::string>& OpenedLinks() const { return opened_; }

  private:
    std::vector<std::string> opened_;
};

}  // namespace platform
