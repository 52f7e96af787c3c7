#include "StartedClient.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "core/AbstractManagers.h"
#include "core/AppInfo.h"
#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "engine/Paths.h"

namespace fuzzsupport {

void QuietLogs() {
    engine::Log::SetEcho(false);
}

StartedClient& StartedClient::Get() {
    // Made empty first, so that it is destroyed after everything the start-up makes; Shutdown (at
    // exit, before those) has then left nothing for its destructor.
    static std::optional<StartedClient> client;
    if (!client) client.emplace();
    return *client;
}

StartedClient::StartedClient() {
    QuietLogs();
    std::string pattern = (std::filesystem::temp_directory_path() / "quobbly-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    dataDir_ = pattern;
    engine::Paths::SetPersistentDataDir(dataDir_);
    engine::Paths::SetResourcesDir(QUOBBLY_RESOURCES_DIR);
    server_ = std::make_unique<fixture::FixtureServer>(fixture::FixtureServerConfig::Defaults());
    if (!server_->Start()) {
        std::fprintf(stderr, "fuzz: the fixture server does not start: %s\n", server_->StartError().c_str());
        std::abort();
    }
    server_->SetReply("recordEvent",
                      fixture::FixtureReply::Text(R"({"result":true,"message":"recordEvent"})"));
    AppInfo::SetServerUrlOverride(server_->BaseUrl());
    StartUp();
    // Ended before the statics that the start-up made are destroyed (handlers registered after
    // them run before their destructors); a later End finds nothing left to do.
    std::atexit([] { Get().Shutdown(); });
}

void StartedClient::Shutdown() {
    run_.End();
    server_->Stop();
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

void StartedClient::StartUp() {
    run_.Start();
    if (!run_.RunToFirstScreen() || !VyxCore::AbstractManagers::IsReady()) {
        std::fprintf(stderr, "fuzz: the client does not reach its first screen\n");
        std::abort();
    }
}

void StartedClient::Settle() {
    // What the reply started (requests, routines) runs; a bounded number of frames.
    run_.RunUntil([] { return engine::HttpClient::Shared().ActiveCount() == 0; }, 200);
    run_.RunUntil([] { return VyxCore::AbstractManagers::IsReady(); }, 200);
    if (!VyxCore::AbstractManagers::IsReady()) StartUp();
}

}  // namespace fuzzsupport
