#include "app/ServerSetup.h"

#include <chrono>
#include <filesystem>
#include <system_error>

#include "engine/Engine.h"
#include "engine/HttpClient.h"
#include "engine/HttpRequest.h"
#include "engine/Paths.h"
#include "engine/Time.h"
#include "fixture/FixtureServer.h"
#include "fixture/ServerSecrets.h"
#include "guild/ChatManager.h"
// Guild chat: the chat service's seeded history.
#include "platform/ChatService.h"

namespace {

// Long enough for a slow server, short enough that a silent one does not look like a hang.
constexpr auto kProbeTimeout = std::chrono::seconds(15);

// A folder copied beside the binary ("replies", "www"); empty when there is none.
std::filesystem::path BesideBinary(const char* name) {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    auto dir = exe.parent_path() / name;
    return std::filesystem::is_directory(dir, ec) ? dir : std::filesystem::path();
}

// The guild chat's history, in the replies folder's "chat" folder.
std::filesystem::path ChatHistoryFile(const std::filesystem::path& repliesDir) {
    return repliesDir / "chat" / "guild-history.json";
}

}  // namespace

ServerSetup::ServerSetup() = default;

ServerSetup::~ServerSetup() {
    if (fixture_) fixture_->Stop();
}

bool ServerSetup::Prepare(const std::string& url, const std::string& repliesDir) {
    if (!url.empty()) {
        baseUrl_ = url;
        if (baseUrl_.back() != '/') baseUrl_ += '/';
        return true;
    }
    fixture::FixtureServerConfig config = fixture::FixtureServerConfig::Defaults();
    if (auto beside = BesideBinary("replies"); !beside.empty()) config.repliesDir = beside;
    if (!repliesDir.empty()) {
        std::error_code ec;
        if (!std::filesystem::is_directory(repliesDir, ec)) {
            error_ = "no reply folder at '" + repliesDir + "'";
            return false;
        }
        config.repliesDir = repliesDir;
    }
    if (auto beside = BesideBinary("www"); !beside.empty()) config.contentDir = beside;
    if (auto secrets = fixture::LoadServerSecrets(engine::Paths::ResourcesDir() / "AppInfo.json"))
        config.secrets = *secrets;
    // Guild chat: the in-process chat service holds the fixture guild's history.
    // Its lines keep the age they had when written, measured by the chat's own clock.
    const auto chatNow = static_cast<std::int64_t>(ChatManager::DateTimeToUnixTimestamp(engine::Time::NowLocal()));
    platform::LocalChatService::Current().SeedFromFile(ChatHistoryFile(config.repliesDir).string(), chatNow);
    fixture_ = std::make_unique<fixture::FixtureServer>(std::move(config));
    if (!fixture_->Start()) {
        error_ = "cannot start the built-in fixture server: " + fixture_->StartError();
        fixture_.reset();
        return false;
    }
    baseUrl_ = fixture_->BaseUrl();
    return true;
}

bool ServerSetup::Probe() {
    auto request = engine::HttpRequest::Get(baseUrl_);
    request->SetTimeout(kProbeTimeout);
    request->Send();
    engine::Engine& engine = engine::Engine::Current();
    auto deadline = std::chrono::steady_clock::now() + kProbeTimeout + std::chrono::seconds(5);
    while (!request->isDone()) {
        if (std::chrono::steady_clock::now() > deadline) {
            error_ = "cannot reach the game server at " + baseUrl_ + ": no answer";
            return false;
        }
        engine.Step();
        // Blocks on the sockets, not on a timer: the next frame starts as soon as bytes arrive.
        engine::HttpClient::Shared().WaitForActivity(std::chrono::milliseconds(5));
    }
    if (request->isNetworkError()) {
        error_ = "cannot reach the game server at " + baseUrl_ + ": " + request->error();
        return false;
    }
    if (request->isHttpError()) {
        error_ = "the game server at " + baseUrl_ + " answers with HTTP status " +
                 std::to_string(request->responseCode());
        return false;
    }
    return true;
}
