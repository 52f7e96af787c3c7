#pragma once
// Application-wide switches: the frame rate and resolution cap, the form fields that describe the
// device and the publisher account on every request, the load-time event once the registry is ready,
// and quitting.
#include <string>

#include "core/GameManager.h"
#include "core/Messenger.h"

namespace engine {
class HttpForm;
}

// The display and graphics device as the platform reports them. The engine draws nothing and has
// no display of its own, so these are a headless device's values; tests set their own.
struct AppDisplay {
    int refreshRate = 60;
    int width = 1080;
    int height = 1920;
    bool fullScreen = true;
    int vSyncCount = 1;
    std::string graphicsDeviceType = "Null";
    std::string graphicsDeviceVersion = "NULL 1.0 [headless]";
};

class AppManager : public GameManager {
  public:
    static constexpr int kMinFrameRate = 60;
    static constexpr int kMaxFrameRate = 240;
    static constexpr int kMaxHeight = 1920;

    static bool MobilePlatform();
    static bool WebPlatform();
    static bool StandalonePlatform();
    static std::string getPlatformKey();

    const std::string& AndroidID();

    void Startup() override;
    void Shutdown() override;

    // Adds the common form fields to a request's form; the transport calls it for every request.
    void APIFields(engine::HttpForm& form) const;
    void OnManagersBecameReady();
    void DelayedQuit();

    AppDisplay& Display() { return display_; }
    const AppDisplay& Display() const { return display_; }

    std::string android_id;

  private:
    void SetUpScreen();

    AppDisplay display_;
};
