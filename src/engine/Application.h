#pragma once
// The application and device as game code sees them. ApplicationState lives in the engine (fresh
// per engine, settable by tests); Application is its static facade.
#include <string>
#include <vector>

#include "engine/DeviceStatus.h"

namespace engine {

enum class RuntimePlatform {
    Android,
    IPhonePlayer,
    WebGLPlayer,
    OSXPlayer,
    WindowsPlayer,
    LinuxPlayer,
    OSXEditor,
    WindowsEditor,
    LinuxEditor
};

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class ApplicationState {
  public:
    ApplicationState();

#ifdef NDEBUG
    bool isDebugBuild = false;
#else
    bool isDebugBuild = true;
#endif
    // The server knows this client as its Android client.
    RuntimePlatform platform = RuntimePlatform::Android;
    std::string version = "4.12.0";
    std::string identifier = "com.quobbly.google";
    std::string systemLanguage = "English";
    std::string deviceModel = "Linux";
    std::string operatingSystem = "Linux";
    // The graphics chip's name as its driver reports it; the headless display is no chip family.
    std::string graphicsDeviceName = "Headless Cairo";
    NetworkReachability internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    int targetFrameRate = -1;
    bool isFocused = true;
    bool isPaused = false;
    bool quitRequested = false;
    // URLs the application asked the system browser to open, in order.
    std::vector<std::string> openedUrls;
    // The screen in pixels (landscape), and its density in dots per inch.
    int screenWidth = 1920;
    int screenHeight = 1080;
    float screenDpi = 160;
    // Seconds without input before the screen dims; Screen::kNeverSleep or Screen::kSystemSetting.
    int sleepTimeout = -2;
    // Battery and low-memory warnings (engine/DeviceStatus.h).
    DeviceStatusState device;
};

class Application {
  public:
    static bool isDebugBuild();
    static void SetDebugBuild(bool debug);
    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);
    static bool isEditor();
    static bool isMobilePlatform();
    static const std::string& version();
    static void SetVersion(std::string version);
    static const std::string& identifier();
    static const std::string& systemLanguage();
    static const std::string& deviceModel();
    static const std::string& operatingSystem();
    static const std::string& graphicsDeviceName();
    static NetworkReachability internetReachability();
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static bool isFocused();
    static bool isPaused();
    // Asks the executable to exit after the current frame.
    static void Quit();
    static bool quitRequested();
    static void OpenURL(std::string url);
    static ApplicationState& State();
};

}  // namespace engine
