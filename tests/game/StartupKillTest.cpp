// A start-up ended by SIGKILL between every two commits of the preferences store, on a first run
// and on a later one, then run again to its first screen: the account is either the one stored
// before or, when none was, the first one the server hands out; no request carries a user id
// without its password; the store stays sound.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/AccountPrefs.h"
#include "fixture/FixtureServer.h"
#include "support/TempDir.h"

extern char** environ;

namespace {

struct Account {
    std::string userId;
    std::string password;
    bool operator==(const Account&) const = default;
};

struct Store {
    std::optional<std::string> userId;
    std::optional<std::string> password;
    std::string integrity;

    std::optional<Account> Whole() const {
        if (!userId || !password || userId->empty() || password->empty()) return std::nullopt;
        return Account{*userId, *password};
    }
};

std::optional<std::string> Text(sqlite3* db, const std::string& key) {
    sqlite3_stmt* s = nullptr;
    std::optional<std::string> value;
    if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &s, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(s) == SQLITE_ROW && sqlite3_column_type(s, 0) == SQLITE_TEXT)
            value = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    }
    sqlite3_finalize(s);
    return value;
}

// What a run left in the folder's store, read with SQLite itself.
Store ReadStore(const std::filesystem::path& dataDir) {
    Store store;
    const auto file = dataDir / "PlayerPrefs.sqlite";
    if (!std::filesystem::exists(file)) {
        store.integrity = "ok";
        return store;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW)
            store.integrity = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        sqlite3_finalize(s);
        store.userId = Text(db, AccountPrefs::UserIdPref());
        store.password = Text(db, AccountPrefs::PasswordPref());
    }
    sqlite3_close_v2(db);
    return store;
}

class StartupKillTest : public ::testing::Test {
  protected:
    void SetUp() override {
        server_ = std::make_unique<fixture::FixtureServer>(fixture::FixtureServerConfig::Defaults());
        ASSERT_TRUE(server_->Start()) << server_->StartError();
        server_->SetReply("recordEvent",
                          fixture::FixtureReply::Text(R"({"result":true,"message":"recordEvent"})"));
    }

    // Runs the child to its end; the wait status.
    int RunChild(const std::filesystem::path& dataDir, long endAtCommit) {
        std::vector<std::string> more;
        if (endAtCommit > 0) more = {"--end-at-commit", std::to_string(endAtCommit)};
        return RunChild(dataDir, more);
    }
    int RunChild(const std::filesystem::path& dataDir, const std::vector<std::string>& more) {
        const std::string url = server_->BaseUrl();
        const std::string dir = dataDir.string();
        std::vector<const char*> args = {QUOBBLY_STARTUP_CHILD, "--server", url.c_str(), "--data-dir",
                                         dir.c_str()};
        for (const std::string& arg : more) args.push_back(arg.c_str());
        args.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        const std::string out = (dataDir.parent_path() / "child.out").string();
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        pid_t pid = 0;
        const int spawned =
            posix_spawn(&pid, args[0], &actions, nullptr, const_cast<char**>(args.data()), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) return -1;
        int status = 0;
        ::waitpid(pid, &status, 0);
        return status;
    }

    // Every request that names a user carries a password.
    void ExpectNoUserWithoutPassword(const std::string& when) {
        for (const fixture::RecordedRequest& request : server_->Requests()) {
            const std::string userId = request.QueryValue("user_id").value_or("");
            if (userId.empty()) continue;
            EXPECT_FALSE(request.FormValue("password").value_or("").empty())
                << when << ": \"" << request.message << "\" names user " << userId << " without a password";
        }
    }

    // Ends a start-up on the folder at every commit in turn (each time on a fresh copy of
    // `prepared`), then runs it again; `commits` is how many commits the whole start-up made.
    void EndAtEveryCommit(const std::filesystem::path& prepared, const std::optional<Account>& storedBefore,
                          long& commits) {
        for (long commit = 1;; ++commit) {
            commits = commit - 1;
            SCOPED_TRACE("ended at commit " + std::to_string(commit));
            testsupport::TempDir work;
            const auto dataDir = work.path() / "data";
            if (!prepared.empty())
                std::filesystem::copy(prepared, dataDir, std::filesystem::copy_options::recursive);

            server_->ClearRequests();
            const int ended = RunChild(dataDir, commit);
            if (WIFEXITED(ended) && WEXITSTATUS(ended) == 0) break;  // the start-up made fewer commits
            EXPECT_TRUE(WIFSIGNALED(ended) && WTERMSIG(ended) == SIGKILL) << "status " << ended;
            ExpectNoUserWithoutPassword("the ended run");

            const Store left = ReadStore(dataDir);
            EXPECT_EQ(left.integrity, "ok");
            EXPECT_FALSE(left.userId && !left.userId->empty() && !left.Whole())
                << "a user id was stored without its password";
            const std::optional<Account> before = left.Whole();
            if (storedBefore) {
                EXPECT_EQ(before, storedBefore) << "the stored account changed";
            }

            server_->ClearRequests();
            const int again = RunChild(dataDir, 0);
            EXPECT_TRUE(WIFEXITED(again) && WEXITSTATUS(again) == 0) << "status " << again;
            ExpectNoUserWithoutPassword("the run after");
            const auto signIns = server_->RequestsFor("getUserAccount");
            ASSERT_EQ(signIns.size(), 1u);
            const Store after = ReadStore(dataDir);
            EXPECT_EQ(after.integrity, "ok");
            ASSERT_TRUE(after.Whole());
            if (before) {
                EXPECT_EQ(signIns[0].QueryValue("user_id"), before->userId);
                EXPECT_EQ(signIns[0].FormValue("password"), before->password);
                EXPECT_EQ(after.Whole(), before);
            } else {
                EXPECT_EQ(signIns[0].QueryValue("user_id").value_or(""), "");
                EXPECT_FALSE(signIns[0].FormValue("password").has_value());
            }
        }
    }

    std::unique_ptr<fixture::FixtureServer> server_;
};

TEST_F(StartupKillTest, EndedBetweenAnyTwoCommits_KeepsNoAccountOrTheWholeOne) {
    // A first start-up, ended at each of its commits.
    long firstCommits = 0;
    EndAtEveryCommit({}, std::nullopt, firstCommits);
    EXPECT_GT(firstCommits, 2);

    // A later one: the folder of a finished first start-up, ended at each commit of the next.
    testsupport::TempDir prepared;
    const auto dataDir = prepared.path() / "data";
    ASSERT_EQ(RunChild(dataDir, 0), 0);
    const std::optional<Account> account = ReadStore(dataDir).Whole();
    ASSERT_TRUE(account);
    long laterCommits = 0;
    EndAtEveryCommit(dataDir, account, laterCommits);
    EXPECT_GT(laterCommits, 0);
    RecordProperty("first_startup_commits", static_cast<int>(firstCommits));
    RecordProperty("later_startup_commits", static_cast<int>(laterCommits));
}

// What a run ended by SIGKILL leaves in the bundle cache that is not a stored bundle or its identity.
std::vector<std::string> PartialFiles(const std::filesystem::path& dataDir) {
    std::vector<std::string> partial;
    std::error_code ec;
    for (const auto& folder : std::filesystem::recursive_directory_iterator(dataDir / "AssetBundleCache", ec)) {
        if (folder.is_directory(ec)) continue;
        const auto extension = folder.path().extension();
        if (extension != ".bundle" && extension != ".identity") partial.push_back(folder.path().string());
    }
    return partial;
}

// A signed-in client killed while a bundle downloads and while it fights a battle: the next start-up
// removes what the killed run left half-written, reaches its first screen and keeps the account.
TEST_F(StartupKillTest, KilledDuringABundleDownloadOrABattle_TheNextStartUpIsCleanAndKeepsTheAccount) {
    testsupport::TempDir prepared;
    const auto dataDir = prepared.path() / "data";
    ASSERT_EQ(RunChild(dataDir, 0), 0);
    const std::optional<Account> account = ReadStore(dataDir).Whole();
    ASSERT_TRUE(account);

    const struct {
        const char* name;
        std::vector<std::string> run;
    } cases[] = {
        {"during a bundle download", {"--end-when", "downloading"}},
        {"during a battle", {"--battle", "1", "--end-when", "turn:3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir work;
        const auto folder = work.path() / "data";
        std::filesystem::copy(dataDir, folder, std::filesystem::copy_options::recursive);
        std::filesystem::remove_all(folder / "AssetBundleCache");
        // Every bundle answers late, so the killed run's download is still in progress.
        std::error_code ec;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(QUOBBLY_CONTENT_DIR, ec))
            if (entry.path().extension() == ".bundle")
                server_->SetReply("/" + std::filesystem::relative(entry.path(), QUOBBLY_CONTENT_DIR).string(),
                                  fixture::FixtureReply::File().WithDelay(std::chrono::seconds(5)));
        const bool download = std::string_view(c.name) == "during a bundle download";
        if (!download) server_->ClearReplies();
        server_->SetReply("recordEvent", fixture::FixtureReply::Text(R"({"result":true,"message":"recordEvent"})"));

        const int ended = RunChild(folder, c.run);
        EXPECT_TRUE(WIFSIGNALED(ended) && WTERMSIG(ended) == SIGKILL) << "status " << ended;
        if (download) {
            EXPECT_FALSE(PartialFiles(folder).empty()) << "the killed run was downloading";
        }
        server_->ClearReplies();
        server_->SetReply("recordEvent", fixture::FixtureReply::Text(R"({"result":true,"message":"recordEvent"})"));

        server_->ClearRequests();
        const int again = RunChild(folder, 0);
        EXPECT_TRUE(WIFEXITED(again) && WEXITSTATUS(again) == 0) << "status " << again;
        EXPECT_EQ(PartialFiles(folder), std::vector<std::string>{});
        const Store after = ReadStore(folder);
        EXPECT_EQ(after.integrity, "ok");
        EXPECT_EQ(after.Whole(), account);
    }
}

}  // namespace
