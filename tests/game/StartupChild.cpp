// quobbly-startup-child: one start-up of the client to its first screen, in a process of its own,
// for the tests that end a start-up at a chosen moment. It counts the commits of the preferences
// store and, with --end-at-commit N, kills itself (SIGKILL) as the N-th commit begins, so that
// exactly N - 1 commits are on disk. It prints "commits: C" when it reaches the first screen.
// After the first screen, --end-when downloading kills it while a bundle download has its partial
// file in the cache folder; --battle M fights mission M and --end-when turn:T kills it as the
// battle's turn T begins.
//
//   quobbly-startup-child --server URL --data-dir DIR [--end-at-commit N] [--battle M]
//                         [--end-when downloading|turn:T]
#include <dlfcn.h>
#include <signal.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <filesystem>
#include <memory>

#include "app/BattleRun.h"
#include "core/AppInfo.h"
#include "engine/AssetBundleCache.h"
#include "engine/Paths.h"
#include "support/ClientRun.h"

namespace {

long g_commits = 0;
long g_endAt = 0;

int OnCommit(void*) {
    if (++g_commits == g_endAt) ::raise(SIGKILL);
    return 0;
}

// A file of a download in progress in a bundle's folder: neither a stored bundle nor its identity.
bool Downloading() {
    std::error_code ec;
    for (const auto& folder : std::filesystem::directory_iterator(engine::AssetBundleCache::Folder(), ec))
        for (const auto& entry : std::filesystem::directory_iterator(folder.path(), ec)) {
            const auto extension = entry.path().extension();
            if (extension != ".bundle" && extension != ".identity") return true;
        }
    return false;
}

// What follows the first screen; the exit status.
int AfterFirstScreen(testsupport::ClientRun& run, int battle, std::string_view endWhen) {
    if (endWhen == "downloading") {
        if (run.RunUntil(Downloading, 3000)) ::raise(SIGKILL);
        std::fprintf(stderr, "quobbly-startup-child: no bundle download was seen\n");
        return 3;
    }
    if (battle <= 0) return 0;
    const std::string endLine = endWhen.starts_with("turn:") ? "Turn: " + std::string(endWhen.substr(5)) : "";
    auto fight = std::make_unique<BattleRun>(battle, [&endLine](const std::string& line) {
        std::printf("%s\n", line.c_str());
        if (!endLine.empty() && line == endLine) ::raise(SIGKILL);
    });
    run.RunUntil([&fight] {
        fight->Poll();
        return fight->Done() || fight->Failed();
    });
    return fight->Done() ? 0 : 4;
}

}  // namespace

// Stands in for SQLite's own open (the store's calls bind to this one in this program) and hooks
// every connection's commits.
extern "C" int sqlite3_open_v2(const char* filename, sqlite3** db, int flags, const char* vfs) {
    using Open = int (*)(const char*, sqlite3**, int, const char*);
    static const Open real = reinterpret_cast<Open>(::dlsym(RTLD_NEXT, "sqlite3_open_v2"));
    const int rc = real(filename, db, flags, vfs);
    if (rc == SQLITE_OK) sqlite3_commit_hook(*db, &OnCommit, nullptr);
    return rc;
}

int main(int argc, char** argv) {
    std::string server, dataDir, endWhen;
    int battle = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        if (option == "--server") {
            server = argv[i + 1];
        } else if (option == "--data-dir") {
            dataDir = argv[i + 1];
        } else if (option == "--end-at-commit") {
            g_endAt = std::strtol(argv[i + 1], nullptr, 10);
        } else if (option == "--battle") {
            battle = static_cast<int>(std::strtol(argv[i + 1], nullptr, 10));
        } else if (option == "--end-when") {
            endWhen = argv[i + 1];
        } else {
            std::fprintf(stderr, "quobbly-startup-child: unknown option %s\n", argv[i]);
            return 2;
        }
    }
    if (server.empty() || dataDir.empty()) {
        std::fprintf(stderr,
                     "usage: quobbly-startup-child --server URL --data-dir DIR [--end-at-commit N]\n");
        return 2;
    }
    engine::Paths::SetPersistentDataDir(dataDir);
    engine::Paths::SetResourcesDir(QUOBBLY_RESOURCES_DIR);
    AppInfo::SetServerUrlOverride(server);
    testsupport::ClientRun run;
    run.Start();
    const bool reached = run.RunToFirstScreen();
    const int after = reached ? AfterFirstScreen(run, battle, endWhen) : 1;
    run.End();
    std::printf("commits: %ld\n", g_commits);
    return reached ? after : 1;
}
