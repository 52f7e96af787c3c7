/*
 * Tells which platform the program runs on, limits frame rate and display size, and describes the
 * device on server requests. Startup registers the readiness listener and the form-field callback,
 * then lets SetUpScreen trim display_. APIFields reads that same record, so requests carry the
 * limited resolution. When the managers become ready a load-time event is logged, and DelayedQuit
 * either ends the application or opens the quit screen.
 */
#include "session/AppManager.h"

#include <algorithm>
#include <cmath>

#include "core/AppInfo.h"
#include "core/Managers.h"
#include "engine/Application.h"
#include "engine/HttpForm.h"
#include "engine/Time.h"
#include "net/ServerMessageHandler.h"
#include "responses/AccountMessages.h"
#include "platform/QorvaneAPI.h"
#include "records/ServiceConfigData.h"
#include "services/AnalyticsManager.h"
#include "session/InitializationManager.h"
#include "state/PlayerManager.h"
#include "ui/ScreenManager.h"

bool AppManager::MobilePlatform() {
    const engine::RuntimePlatform p = engine::Application::platform();
    return p == engine::RuntimePlatform::Android || p == engine::RuntimePlatform::IPhonePlayer;
}

bool AppManager::WebPlatform() {
    return engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer;
}

bool AppManager::StandalonePlatform() {
    const engine::RuntimePlatform p = engine::Application::platform();
    return p == engine::RuntimePlatform::OSXPlayer || p == engine::RuntimePlatform::WindowsPlayer;
}

std::string AppManager::getPlatformKey() {
    return std::string(ServerMessageHandler::kPlatformKey);
}

const std::string& AppManager::AndroidID() {
    android_id.clear();
    return android_id;
}

void AppManager::Startup() {
    Messenger::AddListener("MANAGERS_BECAME_READY", this, &AppManager::OnManagersBecameReady);
    if (Server) {
        // Without a transport the manager still starts; it just adds no fields to requests.
        Server->AddCommonFormFields(Watch(), [this](engine::HttpForm& form) { APIFields(form); });
    }
    _status = TManagerStatus::Started;
    SetUpScreen();
}

void AppManager::Shutdown() {
    Messenger::RemoveListener("MANAGERS_BECAME_READY", this, &AppManager::OnManagersBecameReady);
    _status = TManagerStatus::Shutdown;
}

void AppManager::SetUpScreen() {
    display_.vSyncCount = 0;
    // A 50 Hz display gets 60, 144 stays 144 and 360 gets 240. The record keeps the reported rate,
    // which is what APIFields sends.
    engine::Application::SetTargetFrameRate(std::clamp(display_.refreshRate, kMinFrameRate, kMaxFrameRate));
    if (display_.height > kMaxHeight) {
        // The width must be scaled while the old height is still there, and multiplied before the
        // integer division. 1440 x 3200 gives 1440 * 1920 / 3200 = 864, so 864 x 1920; dividing
        // first would give 0.
        display_.width = display_.width * kMaxHeight / display_.height;
        display_.height = kMaxHeight;
        display_.fullScreen = true;
    }
}

void AppManager::APIFields(engine::HttpForm& form) const {
    form.AddField("client_version", std::to_string(AppInfo::CLIENT_VERSION()));
    form.AddField("client_version_full", engine::Application::version());
    form.AddField("platform", getPlatformKey());
    form.AddField("graphics_device_type", display_.graphicsDeviceType);
    form.AddField("graphics_device_version", display_.graphicsDeviceVersion);
    form.AddField("os_version", engine::Application::operatingSystem());
    // With the default record this reads "1080 x 1920 @ 60Hz".
    form.AddField("resolution", std::to_string(display_.width) + " x " + std::to_string(display_.height) +
                                    " @ " + std::to_string(display_.refreshRate) + "Hz");
    platform::QorvaneAPI* sdk = platform::QorvaneAPI::Current();
    // The device fields are already in the form at this point, so a missing or unready SDK costs
    // only the publisher fields.
    if (!sdk || !sdk->IsReady()) return;
    // A guest sends no id, token or name but still sends qorv_vars below. A signed-in user without
    // a token sends that field empty.
    if (const platform::QorvaneServices* services = sdk->Services(); services && !services->IsGuest()) {
        form.AddField("qorv_id", std::to_string(services->GetUserId()));
        form.AddField("qorv_token", services->GetGameAuthToken().value_or(std::string()));
        form.AddField("qorv_name", services->GetUsername());
    }
    if (const platform::QorvaneAnalytics* analytics = sdk->Analytics())
        form.AddField("qorv_vars", analytics->GetAutoPropertiesJSON());
}

void AppManager::OnManagersBecameReady() {
    double startTime = 0;
    if (InitializationManager* init = Managers::Initialization()) startTime = init->StartTime();
    // Seconds become whole milliseconds with the fraction cut off: started at 2.1 and ready at
    // 12.3456 gives 10245. Without an initialization manager the start counts as 0.
    const auto timeToLoad = static_cast<long long>(std::trunc((engine::Time::time() - startTime) * 1000.0));
    MessageArgs args{{"init", "1"}, {"time_to_load", std::to_string(timeToLoad)}, {"startup", "1"}};
    if (AnalyticsManager* analytics = Managers::Analytics()) analytics->logCortexEvent("app_event", std::move(args));
}

void AppManager::DelayedQuit() {
    if (engine::Application::platform() == engine::RuntimePlatform::Android) {
        PlayerManager* player = Managers::Player();
        const auto config = player ? player->ConfigData() : nullptr;
        ScreenManager* screens = Managers::Screen();
        // The quit screen needs the config, its switch and the screen manager together; if one is
        // missing, Android quits directly like the other platforms.
        if (config && config->DelayedQuitOptimization && screens) {
            screens->NavigateTo(TScreen::Quit, true);
            return;
        }
    }
    engine::Application::Quit();
}
