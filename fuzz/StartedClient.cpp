#include "StartedClient.h"

#include <cstdio>
#include <cstdlib>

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
    // Never destroyed: a teardown at exit would run after statics that the client made later (the
    // singletons' records) were destroyed, and use them. The process ends with it.
    static StartedClient* const client = new StartedClient();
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
    // The server's threads end before the process does; the folder goes.
    std::atexit([] {
        Get().server_->Stop();
        std::error_code ec;
        std::filesystem::remove_all(Get().dataDir_, ec);
    });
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
