/*
 * Loads the build settings from a JSON resource on first use and answers the program's questions
 * about versions, server URLs, store pages and service keys from that one shared copy. Most
 * answers come down to two choices: DevMode(), which combines the debug flag with the build
 * configuration, and TargetServer(), which adds the developer's preference entries.
 * MeridaneServerUrl() turns the target into a URL unless an override was set for this process.
 * Secret settings go through Secret(), which looks at the environment before the loaded copy.
 */
#include "core/AppInfo.h"

#include <charconv>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>

#include "core/SLog.h"
#include "core/VyxDebug.h"
#include "engine/Application.h"
#include "engine/Paths.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"

namespace {

// Loaded once per process and kept across game restarts.
std::unique_ptr<AppInfo>& loadedInstance() {
    // A function-local static is built on the first call, so code that runs while other files'
    // statics are being initialised can already use it.
    static std::unique_ptr<AppInfo> instance;
    return instance;
}

// Copies one setting into its member only when the key exists and holds the matching JSON type. In
// every other case the member keeps what it had, so the defaults in the class declaration survive:
// a client_version written as the text "12" leaves 0.
template <class T>
void Read(const nlohmann::json& object, const char* key, T& member) {
    auto it = object.find(key);
    if (it == object.end()) return;
    if constexpr (std::is_same_v<T, std::string>) {
        if (it->is_string()) member = it->template get<std::string>();
    } else if constexpr (std::is_same_v<T, bool>) {
        if (it->is_boolean()) member = it->template get<bool>();
    } else {
        // A number written with a fraction, even 3.0, is not an integer to the JSON library and is
        // passed over.
        if (it->is_number_integer()) member = it->template get<T>();
    }
}

// Gives the name used in the failure messages of StoreUrl() and StoreReviewUrl().
const char* PlatformName(engine::RuntimePlatform platform) {
    using P = engine::RuntimePlatform;
    switch (platform) {
        case P::Android:
            return "Android";
        case P::IPhonePlayer:
            return "IPhonePlayer";
        case P::WebGLPlayer:
            return "WebGLPlayer";
        case P::OSXPlayer:
            return "OSXPlayer";
        case P::WindowsPlayer:
            return "WindowsPlayer";
        case P::LinuxPlayer:
            return "LinuxPlayer";
        case P::OSXEditor:
            return "OSXEditor";
        case P::WindowsEditor:
            return "WindowsEditor";
        case P::LinuxEditor:
            return "LinuxEditor";
    }
    // The switch has no default, which lets a compiler warn when a new enumerator is not handled;
    // a value without a case ends here.
    return "Unknown";
}

// Empty text counts as blank too, because the search then finds no character and gives npos.
bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos;
}

}  // namespace

// Cuts the text at its dots and reads each part as a whole number. "4.12.0" fills the parts as 4,
// 12, 0, -1, where -1 marks the missing revision.
std::optional<Version> Version::Parse(std::string_view text) {
    int parts[4] = {0, 0, -1, -1};
    int count = 0;
    std::size_t start = 0;
    while (true) {
        std::size_t dot = text.find('.', start);
        std::string_view part =
            text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        // The count is tested before anything is stored, so a fifth part is refused instead of
        // being written past the array. The empty-part test refuses "", "1..2" and "1.".
        if (count == 4 || part.empty()) return std::nullopt;
        int value = 0;
        auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        // from_chars stops at the first character it can't use, so for "12b" the pointer falls
        // short of the end and the text is refused. Overflow shows up in ec, and "-3" parses but
        // fails the sign test.
        if (ec != std::errc() || ptr != part.data() + part.size() || value < 0) return std::nullopt;
        parts[count++] = value;
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    // A single number such as "7" is not a version.
    if (count < 2) return std::nullopt;
    return Version{parts[0], parts[1], parts[2], parts[3]};
}

std::string Version::ToString() const {
    std::string text = std::to_string(major) + "." + std::to_string(minor);
    if (build >= 0) text += "." + std::to_string(build);
    // The revision is written only after a build number; otherwise 1.2 with revision 5 would print
    // as "1.2.5" and be read back with 5 as the build.
    if (build >= 0 && revision >= 0) text += "." + std::to_string(revision);
    return text;
}

AppInfo AppInfo::FromJson(std::string_view text) {
    AppInfo info;
    // With exceptions turned off, malformed text gives a discarded value. That is not an object,
    // so bad syntax and a wrong top-level type both take the branch below.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        SLog::Build::Error("AppInfo could not be read: the settings document is not a JSON object");
        return info;
    }
    Read(doc, "client_version", info.client_version);
    Read(doc, "_bundleVersion", info._bundleVersion);
    Read(doc, "devUrl", info.devUrl);
    Read(doc, "stagingUrl", info.stagingUrl);
    Read(doc, "liveUrl", info.liveUrl);
    Read(doc, "appleIdKeyDev", info.appleIdKeyDev);
    Read(doc, "appleIdKeyLive", info.appleIdKeyLive);
    Read(doc, "_clientID", info._clientID);
    Read(doc, "_qorvAnalyticsKey", info._qorvAnalyticsKey);
    Read(doc, "_qorvAnalyticsIdDev", info._qorvAnalyticsIdDev);
    Read(doc, "_qorvAnalyticsIdLive", info._qorvAnalyticsIdLive);
    Read(doc, "qorvAppIdDev", info.qorvAppIdDev);
    Read(doc, "qorvAppIdLive", info.qorvAppIdLive);
    Read(doc, "qorvAppIdWebDev", info.qorvAppIdWebDev);
    Read(doc, "qorvAppIdWebLive", info.qorvAppIdWebLive);
    Read(doc, "qorvApiKeyDev", info.qorvApiKeyDev);
    Read(doc, "qorvApiKeyLive", info.qorvApiKeyLive);
    Read(doc, "qorvApiKeyWebDev", info.qorvApiKeyWebDev);
    Read(doc, "qorvApiKeyWebLive", info.qorvApiKeyWebLive);
    Read(doc, "adjustGoogleAppToken", info.adjustGoogleAppToken);
    Read(doc, "adjustGoogleSaleToken", info.adjustGoogleSaleToken);
    Read(doc, "adjustGoogleSession", info.adjustGoogleSession);
    Read(doc, "adjustGoogleInstall", info.adjustGoogleInstall);
    Read(doc, "adjustIosAppToken", info.adjustIosAppToken);
    Read(doc, "adjustIosSaleToken", info.adjustIosSaleToken);
    Read(doc, "adjustIosSession", info.adjustIosSession);
    Read(doc, "adjustIosInstall", info.adjustIosInstall);
    Read(doc, "iosDevBundle", info.iosDevBundle);
    Read(doc, "qorvBundle", info.qorvBundle);
    Read(doc, "googleDevBundle", info.googleDevBundle);
    Read(doc, "googleStagingBundle", info.googleStagingBundle);
    Read(doc, "googleBundle", info.googleBundle);
    Read(doc, "webBundle", info.webBundle);
    Read(doc, "appName", info.appName);
    Read(doc, "iosStoreName", info.iosStoreName);
    Read(doc, "iosStoreID", info.iosStoreID);
    Read(doc, "IOSDistributionTeam", info.IOSDistributionTeam);
    if (auto it = doc.find("_BuildManifest"); it != doc.end() && it->is_object()) {
        Read(*it, "Revision", info._BuildManifest.Revision);
        Read(*it, "Branch", info._BuildManifest.Branch);
        Read(*it, "BuildDate", info._BuildManifest.BuildDate);
        Read(*it, "IsJenkinsBuild", info._BuildManifest.IsJenkinsBuild);
    }
    // Read as a plain int, starting from the default, so that the range can be checked before the
    // cast to the enum. A missing key keeps Development; a 7 is logged and also leaves Development
    // in place.
    int configuration = static_cast<int>(info._buildConfiguration);
    Read(doc, "_buildConfiguration", configuration);
    if (configuration >= 0 && configuration <= 2) {
        info._buildConfiguration = static_cast<::BuildConfiguration>(configuration);
    } else {
        SLog::Build::Error("AppInfo _buildConfiguration {0} is not a build configuration", configuration);
    }
    if (auto it = doc.find("settings"); it != doc.end() && it->is_object()) {
        Settings& s = info.settings_;
        Read(*it, "messageSalt", s.messageSalt);
        Read(*it, "clientSalt", s.clientSalt);
        Read(*it, "adSalt", s.adSalt);
        Read(*it, "devPassword", s.devPassword);
        Read(*it, "devBranchUrlTemplate", s.devBranchUrlTemplate);
        Read(*it, "imageHost", s.imageHost);
        Read(*it, "googleStoreHost", s.googleStoreHost);
        Read(*it, "iosStoreHost", s.iosStoreHost);
        Read(*it, "codeOfConductUrl", s.codeOfConductUrl);
        Read(*it, "mediationAppKeyDev", s.mediationAppKeyDev);
        Read(*it, "mediationAppKeyLive", s.mediationAppKeyLive);
        Read(*it, "offerwallConnectKey", s.offerwallConnectKey);
        Read(*it, "webOfferwallSecret", s.webOfferwallSecret);
    }
    return info;
}

// The returned reference is valid until Unload(). Defaults used for a missing resource are stored
// as well, so the failure is logged once and the load is not tried again before Unload().
const AppInfo& AppInfo::instance() {
    auto& loaded = loadedInstance();
    if (!loaded) {
        auto asset = engine::Resources::Load<engine::TextAsset>(kAssetName);
        if (!asset) {
            SLog::Build::Error("AppInfo resource not found in {0}", engine::Paths::ResourcesDir().string());
            loaded = std::make_unique<AppInfo>();
        } else {
            loaded = std::make_unique<AppInfo>(FromJson(asset->text));
        }
    }
    return *loaded;
}

// Destroys the object that instance() handed out, so no reference to it may be kept across this
// call. The server URL override is stored separately and stays.
void AppInfo::Unload() {
    loadedInstance().reset();
}

// A debug build configured as Staging counts as dev mode too; only Release excludes a debug build.
bool AppInfo::DevMode() {
    return engine::Application::isDebugBuild() &&
           instance()._buildConfiguration != ::BuildConfiguration::Release;
}

bool AppInfo::StagingMode() {
    return instance()._buildConfiguration == ::BuildConfiguration::Staging;
}

// Staging must be tested first: a debug Staging build also passes DevMode() and would otherwise
// follow the developer's override. A build that is not a debug build goes to Production even when
// its configuration says Development.
GameServer AppInfo::TargetServer() {
    if (StagingMode()) return GameServer::Staging;
    // The stored number is used as the enum value: 0 is Development, 1 Staging, 2 Production. With
    // nothing stored it is 0.
    if (DevMode()) return static_cast<GameServer>(DevServerOverride());
    return GameServer::Production;
}

namespace {
std::string& ServerOverride() {
    static std::string url;
    return url;
}
}  // namespace

// Adds the closing slash when it is absent, so a non-empty override always ends in one. Empty text
// stays empty, which turns the override off.
void AppInfo::SetServerUrlOverride(std::string url) {
    if (!url.empty() && url.back() != '/') url += '/';
    ServerOverride() = std::move(url);
}

const std::string& AppInfo::ServerUrlOverride() {
    return ServerOverride();
}

// The override replaces only the URL. TargetServer() does not look at it, so choices made from the
// target, such as the account's preference keys or the mediation key, stay as they were.
std::string AppInfo::MeridaneServerUrl() {
    if (!ServerOverride().empty()) return ServerOverride();
    switch (TargetServer()) {
        case GameServer::Staging:
            return StagingUrl();
        case GameServer::Development:
            return GetDevUrl();
        // Takes Production and also any stored override number that names no server.
        default:
            return LiveUrl();
    }
}

std::string AppInfo::DevUrl() {
    const auto& url = instance().devUrl;
    // An empty setting is reported by name together with the asset that should define it;
    // StagingUrl() and LiveUrl() do the same.
    if (url.empty())
        VyxDebug::Assert(false, std::string("AppInfo DevUrl needs defined in ") + std::string(kAssetName));
    return url;
}

std::string AppInfo::StagingUrl() {
    const auto& url = instance().stagingUrl;
    if (url.empty()) {
        VyxDebug::Assert(false,
                         std::string("AppInfo StagingUrl needs defined in ") + std::string(kAssetName));
    }
    return url;
}

std::string AppInfo::LiveUrl() {
    const auto& url = instance().liveUrl;
    if (url.empty())
        VyxDebug::Assert(false, std::string("AppInfo LiveUrl needs defined in ") + std::string(kAssetName));
    return url;
}

// Works in layers, each replacing the one before: the configured URL, then the branch URL built
// from the template, then the local server. DevUrl() is read first in every case, so an undefined
// dev URL is reported even when a later layer wins.
std::string AppInfo::GetDevUrl() {
    std::string url = DevUrl();
    std::string branch = DevBranch();
    if (!branch.empty()) {
        // The suffix is drawn anew on each call, so two calls in one run can give different URLs
        // for this branch.
        if (branch == "pvh") branch += engine::Random::value() < 0.5 ? "-php" : "-hhvm";
        url = logtext::Format(instance().settings_.devBranchUrlTemplate, branch);
    }
    // The local server wins over a branch. A host name of "mybox" leads to mybox.local on port
    // 3000, a blank one to localhost on the same port.
    if (UseLocalServer()) {
        const std::string host = LocalHostName();
        if (IsBlank(host)) return "http://localhost:3000/";
        // The named machine of the local network, by its multicast-DNS name.
        return "http://" + host + ".local:3000/";
    }
    return url;
}

std::string AppInfo::DevBranch() {
    return engine::PlayerPrefs::GetString("dev_branch", "");
}
void AppInfo::SetDevBranch(std::string_view branch) {
    engine::PlayerPrefs::SetString("dev_branch", branch);
}

bool AppInfo::UseLocalServer() {
    return engine::PlayerPrefs::HasKey("use_local") && engine::PlayerPrefs::GetInt("use_local", 0) == 1;
}

void AppInfo::SetUseLocalServer(bool use) {
    if (use) {
        engine::PlayerPrefs::SetInt("use_local", 1);
    } else {
        // Off is stored as a missing key, not as 0; UseLocalServer() reads both as off.
        engine::PlayerPrefs::DeleteKey("use_local");
    }
}

std::string AppInfo::LocalHostName() {
    return engine::PlayerPrefs::GetString("local_host_name", "");
}
void AppInfo::SetLocalHostName(std::string_view host) {
    engine::PlayerPrefs::SetString("local_host_name", host);
}
int AppInfo::DevServerOverride() {
    return engine::PlayerPrefs::GetInt("DevServerOverride", 0);
}
void AppInfo::SetDevServerOverride(int server) {
    engine::PlayerPrefs::SetInt("DevServerOverride", server);
}

// Looks at the branch entry alone: neither the local server switch nor the process-wide URL
// override changes the answer.
bool AppInfo::IsCustomServerActive() {
    return DevMode() && !StagingMode() && TargetServer() == GameServer::Development && !DevBranch().empty();
}

int AppInfo::CLIENT_VERSION() {
    return instance().client_version;
}

// The text is parsed on every call and the result is not kept, so a bad version is logged each
// time it is asked for.
std::optional<Version> AppInfo::BundleVersion() {
    auto version = Version::Parse(instance()._bundleVersion);
    if (!version)
        SLog::Build::Error("AppInfo _bundleVersion '{0}' is not a version", instance()._bundleVersion);
    return version;
}

// Chosen by DevMode(), not by the target server: a debug build pointed at Production by its
// preferences still gets the dev key.
std::string AppInfo::AppleIDKey() {
    return DevMode() ? instance().appleIdKeyDev : instance().appleIdKeyLive;
}

std::string AppInfo::QorvAnalyticsId() {
    return DevMode() ? instance()._qorvAnalyticsIdDev : instance()._qorvAnalyticsIdLive;
}

std::string AppInfo::ClientID() {
    return instance()._clientID;
}
std::string AppInfo::QorvAnalyticsKey() {
    return instance()._qorvAnalyticsKey;
}
std::string AppInfo::ProductName() {
    return instance().appName;
}
std::string AppInfo::DistributionTeam() {
    return instance().IOSDistributionTeam;
}
::BuildConfiguration AppInfo::BuildConfiguration() {
    return instance()._buildConfiguration;
}
// Returned by value, so the result outlives Unload().
AppInfo::BuildData AppInfo::BuildManifest() {
    return instance()._BuildManifest;
}

// The platform picks the web or the ordinary pair, then DevMode() picks within it. QorvApiKey()
// follows the same two steps, which keeps id and key matched; change both together.
int AppInfo::QorvAppID() {
    const auto& a = instance();
    if (engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer) {
        return DevMode() ? a.qorvAppIdWebDev : a.qorvAppIdWebLive;
    }
    return DevMode() ? a.qorvAppIdDev : a.qorvAppIdLive;
}

std::string AppInfo::QorvApiKey() {
    const auto& a = instance();
    if (engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer) {
        return DevMode() ? a.qorvApiKeyWebDev : a.qorvApiKeyWebLive;
    }
    return DevMode() ? a.qorvApiKeyDev : a.qorvApiKeyLive;
}

namespace {

// Editors, desktop players and the web player get empty text, so the four Adjust tokens below are
// empty there.
std::string ByPlatform(const std::string& android, const std::string& iphone) {
    switch (engine::Application::platform()) {
        case engine::RuntimePlatform::Android:
            return android;
        case engine::RuntimePlatform::IPhonePlayer:
            return iphone;
        default:
            return {};
    }
}

}  // namespace

std::string AppInfo::AdjustAppToken() {
    return ByPlatform(instance().adjustGoogleAppToken, instance().adjustIosAppToken);
}
std::string AppInfo::AdjustSaleToken() {
    return ByPlatform(instance().adjustGoogleSaleToken, instance().adjustIosSaleToken);
}
std::string AppInfo::AdjustSession() {
    return ByPlatform(instance().adjustGoogleSession, instance().adjustIosSession);
}
std::string AppInfo::AdjustInstall() {
    return ByPlatform(instance().adjustGoogleInstall, instance().adjustIosInstall);
}
std::string AppInfo::AdjustLogLevel() {
    return DevMode() ? "verbose" : "info";
}
std::string AppInfo::AdjustEnvironment() {
    return DevMode() ? "sandbox" : "production";
}

std::string AppInfo::IosDevBundle() {
    return instance().iosDevBundle;
}
std::string AppInfo::IosLiveBundle() {
    return instance().qorvBundle;
}
std::string AppInfo::GoogleDevBundle() {
    return instance().googleDevBundle;
}
std::string AppInfo::GoogleStagingBundle() {
    return instance().googleStagingBundle;
}
std::string AppInfo::GoogleLiveBundle() {
    return instance().googleBundle;
}
std::string AppInfo::WebBundle() {
    return instance().webBundle;
}

// Uses the identifier of the running application, not one of the bundle names stored in the
// settings.
std::string AppInfo::GoogleStoreUrl() {
    return instance().settings_.googleStoreHost +
           "/store/apps/details?id=" + engine::Application::identifier();
}

std::string AppInfo::IosStoreUrl() {
    const auto& a = instance();
    // The address ends in a query, which is why StoreReviewUrl() can append its own parameter with
    // "&".
    return a.settings_.iosStoreHost + "/us/app/" + a.iosStoreName + "/id" + a.iosStoreID + "?mt=8";
}

std::string AppInfo::StoreUrl() {
    switch (engine::Application::platform()) {
        case engine::RuntimePlatform::Android:
            return GoogleStoreUrl();
        case engine::RuntimePlatform::IPhonePlayer:
            return IosStoreUrl();
        default:
            // Other platforms have no store page: the call is reported and the result is empty
            // text.
            VyxDebug::Fail("StoreUrl is undefined for platform '{0}'",
                           PlatformName(engine::Application::platform()));
            return {};
    }
}

std::string AppInfo::StoreReviewUrl() {
    switch (engine::Application::platform()) {
        case engine::RuntimePlatform::Android:
            // Android has no separate review address here; the ordinary store page serves for
            // both.
            return GoogleStoreUrl();
        case engine::RuntimePlatform::IPhonePlayer:
            return IosStoreUrl() + "&action=write-review";
        default:
            VyxDebug::Fail("StoreReviewUrl is undefined for platform '{0}'",
                           PlatformName(engine::Application::platform()));
            return {};
    }
}

std::string AppInfo::ImageUrl() {
    return instance().settings_.imageHost + "/ruckle/images/";
}

std::string AppInfo::CodeOfConductUrl() {
    return instance().settings_.codeOfConductUrl;
}

// Decided by the ending of the application identifier, case-sensitively, not by the platform.
bool AppInfo::IsUsingGooglePlayGames() {
    return engine::Application::identifier().ends_with("google");
}

// getenv gives null only for an unset variable. One that is set but empty therefore still wins and
// yields empty text instead of the stored setting. The environment is read again on each call.
std::string AppInfo::Secret(const char* variable, const std::string& stored) {
    const char* value = std::getenv(variable);
    return value ? std::string(value) : stored;
}

std::string AppInfo::MessageSalt() {
    return Secret("QUOBBLY_MESSAGE_SALT", instance().settings_.messageSalt);
}
std::string AppInfo::ClientSalt() {
    return Secret("QUOBBLY_CLIENT_SALT", instance().settings_.clientSalt);
}
std::string AppInfo::AdSalt() {
    return Secret("QUOBBLY_AD_SALT", instance().settings_.adSalt);
}
std::string AppInfo::DevPassword() {
    return Secret("QUOBBLY_DEV_PASSWORD", instance().settings_.devPassword);
}
// Chosen by the target server, unlike the keys that follow DevMode(): a debug Staging build gets
// the live mediation key but the dev Apple key. The environment variable replaces either one.
std::string AppInfo::MediationAppKey() {
    const Settings& s = instance().settings_;
    return Secret("QUOBBLY_MEDIATION_APP_KEY",
                  TargetServer() == GameServer::Development ? s.mediationAppKeyDev : s.mediationAppKeyLive);
}
std::string AppInfo::OfferwallConnectKey() {
    return Secret("QUOBBLY_OFFERWALL_KEY", instance().settings_.offerwallConnectKey);
}
std::string AppInfo::WebOfferwallSecret() {
    return Secret("QUOBBLY_WEB_OFFERWALL_SECRET", instance().settings_.webOfferwallSecret);
}
