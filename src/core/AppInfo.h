#pragma once
// The build settings asset "AppInfo" from the application's resources (AppInfo.json): the build's
// configuration, versions, game-server URLs and the identifiers of outside services. Read through
// static properties; loaded once on first use and shared for the rest of the process.
//
// The secret settings (request-signature salts, developer password) come from the asset's
// "settings" object and can be replaced by environment variables for a real deployment:
// QUOBBLY_MESSAGE_SALT, QUOBBLY_CLIENT_SALT, QUOBBLY_AD_SALT, QUOBBLY_DEV_PASSWORD. They are never
// logged.
//
// On developer builds the target server can be moved by preferences entries ("DevServerOverride",
// "dev_branch", "use_local", "local_host_name").
#include <compare>
#include <optional>
#include <string>
#include <string_view>

// A dotted version of two to four non-negative numbers ("4.12.0"). Missing parts read as -1 and
// order before 0, so 1.2 < 1.2.0.
struct Version {
    int major = 0, minor = 0, build = -1, revision = -1;

    static std::optional<Version> Parse(std::string_view text);
    std::string ToString() const;
    auto operator<=>(const Version&) const = default;
};

enum class BuildConfiguration { Development = 0, Staging = 1, Release = 2 };

enum class GameServer { Development = 0, Staging = 1, Production = 2 };

class AppInfo {
  public:
    struct BuildData {
        std::string Revision;
        std::string Branch;
        std::string BuildDate;
        bool IsJenkinsBuild = false;
    };

    // Stored fields, as the asset holds them.
    int client_version = 0;
    std::string _bundleVersion;
    std::string devUrl, stagingUrl, liveUrl;
    std::string appleIdKeyDev, appleIdKeyLive;
    std::string _clientID;
    std::string _qorvAnalyticsKey, _qorvAnalyticsIdDev, _qorvAnalyticsIdLive;
    int qorvAppIdDev = 0, qorvAppIdLive = 0, qorvAppIdWebDev = 0, qorvAppIdWebLive = 0;
    std::string qorvApiKeyDev, qorvApiKeyLive, qorvApiKeyWebDev, qorvApiKeyWebLive;
    std::string adjustGoogleAppToken, adjustGoogleSaleToken, adjustGoogleSession, adjustGoogleInstall;
    std::string adjustIosAppToken, adjustIosSaleToken, adjustIosSession, adjustIosInstall;
    std::string iosDevBundle, qorvBundle, googleDevBundle, googleStagingBundle, googleBundle, webBundle;
    std::string appName;
    std::string iosStoreName, iosStoreID;
    std::string IOSDistributionTeam;
    BuildData _BuildManifest;
    ::BuildConfiguration _buildConfiguration = ::BuildConfiguration::Development;

    // The asset's name, as the URL assertions name it.
    static constexpr std::string_view kAssetName = "AppInfo";

    // The loaded asset; loads the resource when none is loaded. A missing or malformed resource is
    // logged and gives an asset of defaults.
    static const AppInfo& instance();
    // Drops the loaded asset: the next read loads it again (a changed resources folder, tests).
    static void Unload();
    // Builds an asset from the text of a settings document (the loader's own parse).
    static AppInfo FromJson(std::string_view text);

    // The executable's --server: a game server base URL that replaces the build's target server
    // for this process. Empty: the build's own choice.
    static void SetServerUrlOverride(std::string url);
    static const std::string& ServerUrlOverride();

    static bool DevMode();
    static bool StagingMode();
    static GameServer TargetServer();
    static std::string MeridaneServerUrl();
    static std::string DevUrl();
    static std::string StagingUrl();
    static std::string LiveUrl();
    static std::string GetDevUrl();

    // Developer entries of the preferences store.
    static std::string DevBranch();
    static void SetDevBranch(std::string_view branch);
    static bool UseLocalServer();
    static void SetUseLocalServer(bool use);
    static std::string LocalHostName();
    static void SetLocalHostName(std::string_view host);
    static int DevServerOverride();
    static void SetDevServerOverride(int server);
    static bool IsCustomServerActive();

    static int CLIENT_VERSION();
    // The content version; empty (and logged) when the stored text is not a version.
    static std::optional<Version> BundleVersion();
    static std::string AppleIDKey();
    static std::string QorvAnalyticsId();
    static std::string ClientID();
    static std::string QorvAnalyticsKey();
    static std::string ProductName();
    static std::string DistributionTeam();
    static ::BuildConfiguration BuildConfiguration();
    static BuildData BuildManifest();
    static int QorvAppID();
    static std::string QorvApiKey();
    static std::string AdjustAppToken();
    static std::string AdjustSaleToken();
    static std::string AdjustSession();
    static std::string AdjustInstall();
    static std::string AdjustLogLevel();
    static std::string AdjustEnvironment();
    static std::string IosDevBundle();
    static std::string IosLiveBundle();
    static std::string GoogleDevBundle();
    static std::string GoogleStagingBundle();
    static std::string GoogleLiveBundle();
    static std::string WebBundle();
    static std::string GoogleStoreUrl();
    static std::string IosStoreUrl();
    static std::string StoreUrl();
    static std::string StoreReviewUrl();
    static std::string ImageUrl();
    // The publisher's code-of-conduct page (a setting of the build).
    static std::string CodeOfConductUrl();
    static bool IsUsingGooglePlayGames();

    // Secret settings (environment first, then the asset).
    static std::string MessageSalt();
    static std::string ClientSalt();
    static std::string AdSalt();
    static std::string DevPassword();
    // Ad services: the mediation app key of the target server (one for Development, one for
    // Staging and Production), the offerwall's connect key and the web offerwall's signature
    // constant. Environment first: QUOBBLY_MEDIATION_APP_KEY, QUOBBLY_OFFERWALL_KEY,
    // QUOBBLY_WEB_OFFERWALL_SECRET.
    static std::string MediationAppKey();
    static std::string OfferwallConnectKey();
    static std::string WebOfferwallSecret();

  private:
    // Deployment settings of the "settings" object.
    struct Settings {
        std::string messageSalt, clientSalt, adSalt, devPassword;
        std::string devBranchUrlTemplate;  // "{0}" stands for the branch name
        std::string imageHost;
        std::string googleStoreHost, iosStoreHost;
        std::string codeOfConductUrl;
        std::string mediationAppKeyDev, mediationAppKeyLive, offerwallConnectKey, webOfferwallSecret;
    };
    Settings settings_;

    static std::string Secret(const char* variable, const std::string& stored);
};
