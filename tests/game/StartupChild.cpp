// quobbly-startup-child: one start-up of the client to its first screen, in a process of its own,
// for the tests that end a start-up at a chosen moment. It counts the commits of the preferences
// store and, with --end-at-commit N, kills itself (SIGKILL) as the N-th commit begins, so that
// exactly N - 1 commits are on disk. It prints "commits: C" when it reaches the first screen.
//
//   quobbly-startup-child --server URL --data-dir DIR [--end-at-commit N]
#include <dlfcn.h>
#include <signal.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/AppInfo.h"
#include "engine/Paths.h"
#include "support/ClientRun.h"

namespace {

long g_commits = 0;
long g_endAt = 0;

int OnCommit(void*) {
    if (++g_commits == g_endAt) ::raise(SIGKILL);
    return 0;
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
    std::string server, dataDir;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        if (option == "--server") {
            server = argv[i + 1];
        } else if (option == "--data-dir") {
            dataDir = argv[i + 1];
        } else if (option == "--end-at-commit") {
            g_endAt = std::strtol(argv[i + 1], nullptr, 10);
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
    run.End();
    std::printf("commits: %ld\n", g_commits);
    return reached ? 0 : 1;
}
