#include "engine/Application.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

ApplicationState::ApplicationState() = default;

ApplicationState& Application::State() {
    return Engine::Current().application();
}

bool Application::isDebugBuild() {
    return State().isDebugBuild;
}
void Application::SetDebugBuild(bool debug) {
    State().isDebugBuild = debug;
}
RuntimePlatform Application::platform() {
    return State().platform;
}
void Application::SetPlatform(RuntimePlatform platform) {
    State().platform = platform;
}

bool Application::isEditor() {
    auto p = platform();
    return p == RuntimePlatform::OSXEditor || p == RuntimePlatform::WindowsEditor ||
           p == RuntimePlatform::LinuxEditor;
}

bool Application::isMobilePlatform() {
    auto p = platform();
    return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}

const std::string& Application::version() {
    return State().version;
}
void Application::SetVersion(std::string version) {
    State().version = std::move(version);
}
const std::string& Application::identifier() {
    return State().identifier;
}
const std::string& Application::systemLanguage() {
    return State().systemLanguage;
}
const std::string& Application::graphicsDeviceName() {
    return State().graphicsDeviceName;
}

const std::string& Application::deviceModel() {
    return State().deviceModel;
}
const std::string& Application::operatingSystem() {
    return State().operatingSystem;
}
NetworkReachability Application::internetReachability() {
    return State().internetReachability;
}
int Application::targetFrameRate() {
    return State().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    State().targetFrameRate = fps;
}
bool Application::isFocused() {
    return State().isFocused;
}
bool Application::isPaused() {
    return State().isPaused;
}
void Application::Quit() {
    State().quitRequested = true;
}
bool Application::quitRequested() {
    return State().quitRequested;
}

void Application::OpenURL(std::string url) {
    Log::Info("Open URL: " + url);
    State().openedUrls.push_back(std::move(url));
}

}  // namespace engine
