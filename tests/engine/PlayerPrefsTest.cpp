/*
 * Checks the stored preferences against the SQLite file beneath them, not only against what the
 * running store answers. The store is reached through static calls and follows the current data
 * folder, so tests share it by way of the fixture rather than by an object. Three means show what
 * is really on disk: Close() followed by a read, a second SQLite connection, and a forked child
 * that is killed after its writes. Further tests damage the file or put unfitting rows into it,
 * and expect a fresh store or the caller's default.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/Paths.h"
#include "engine/PlayerPrefs.h"
#include "engine/PlayerPrefsBatch.h"
#include "support/EngineTest.h"

using engine::PlayerPrefs;

namespace {

// Runs `writes` in a forked child, kills it once they are done, and returns whether it died of
// the signal: what is on disk is what a crash at that point leaves.
bool KilledAfter(const std::function<void()>& writes) {
    // The pipe tells the parent that the writes are done; without it the kill could come in the
    // middle of them.
    int ready[2];
    if (::pipe(ready) != 0) return false;
    pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        writes();
        char byte = 1;
        (void)!::write(ready[1], &byte, 1);
        // The child must not return: it would go on running the parent's tests, and leaving scopes
        // could close the store in an orderly way.
        for (;;) ::pause();
    }
    ::close(ready[1]);
    char byte = 0;
    // Waits for the child's byte. If the child dies first, read gives 0 instead of hanging,
    // because the parent has already closed its own writing end.
    const bool signalled = ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Both halves are needed: the byte shows that the writes finished, the status that the child
    // was ended by a signal and did not exit by itself.
    return signalled && WIFSIGNALED(status);
}

class PlayerPrefsTest : public testsupport::EngineTest {
  protected:
    // Counts the stores that were moved aside. Names ending in "-wal", SQLite's write-ahead log,
    // are skipped so that a store and its log count once.
    int AsideFiles() {
        int aside = 0;
        for (auto& entry : std::filesystem::directory_iterator(dataDir()))
            if (const std::string name = entry.path().filename().string();
                name.find(".corrupt-") != std::string::npos && !name.ends_with("-wal"))
                ++aside;
        return aside;
    }

    // Runs SQL on a connection of its own, beside the store's.
    void Direct(const char* sql) {
        sqlite3* db = nullptr;
        // The flags do not include SQLITE_OPEN_CREATE, so the store must have been written before.
        // A failed ASSERT leaves only this helper, not the calling test.
        ASSERT_EQ(sqlite3_open_v2(PlayerPrefs::StorePath().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr),
                  SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close_v2(db);
    }

    // Overwrites every page after the first (the table and its index) with garbage.
    void DamagePages() {
        // Saved and closed first, so that the rows are in the file and no open connection writes
        // over the damage.
        PlayerPrefs::Save();
        PlayerPrefs::Close();
        const auto size = std::filesystem::file_size(PlayerPrefs::StorePath());
        // A file of one page would leave nothing to damage, and a smaller one would make the
        // unsigned size - 4096 wrap to a huge length.
        ASSERT_GT(size, 4096u);
        std::fstream file(PlayerPrefs::StorePath(), std::ios::in | std::ios::out | std::ios::binary);
        // The first 4096 bytes hold SQLite's file header and stay intact, so the file still passes
        // for a database and the damage shows only when later pages are used.
        file.seekp(4096);
        file << std::string(size - 4096, '\x5a');
    }
};

TEST_F(PlayerPrefsTest, Values_ReadBackByKindWithDefaults) {
    PlayerPrefs::SetInt("session_count", 3);
    PlayerPrefs::SetFloat("volume", 0.25f);
    PlayerPrefs::SetString("user_id", "u-17");
    PlayerPrefs::SetString("password", "");
    EXPECT_EQ(PlayerPrefs::GetInt("session_count"), 3);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("user_id"), "u-17");
    EXPECT_TRUE(PlayerPrefs::HasKey("password")) << "an empty text is a value";
    EXPECT_EQ(PlayerPrefs::GetString("password", "dflt"), "");

    struct Case {
        const char* what;
        int got;
        int expected;
    };
    // A key of another kind counts as missing for the asked kind: nothing is converted, so
    // "volume" gives -2 and not 0 from 0.25.
    for (const Case& c : {Case{"missing int", PlayerPrefs::GetInt("nope", 7), 7},
                          Case{"int read from a text key", PlayerPrefs::GetInt("user_id", -1), -1},
                          Case{"int read from a float key", PlayerPrefs::GetInt("volume", -2), -2}}) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.got, c.expected);
    }
    PlayerPrefs::SetString("session_count", "now text");
    EXPECT_EQ(PlayerPrefs::GetInt("session_count", 0), 0) << "a later Set replaces the value and its kind";

    PlayerPrefs::DeleteKey("user_id");
    EXPECT_FALSE(PlayerPrefs::HasKey("user_id"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("password"));
    EXPECT_FALSE(PlayerPrefs::HasKey("volume"));
}

TEST_F(PlayerPrefsTest, SetsOfEqualLookingValues_KeepTheLastKindAndValueOnDisk) {
    // Each step writes the key, then the same again; the file must hold the last one, kind and all.
    struct Step {
        const char* what;
        std::function<void()> set;
        int asInt;
        float asFloat;
        const char* asText;
    };
    // Neighbouring steps look alike but differ in kind: 1, 1.0 and "1", or "" and 0. The values
    // -9, -9.0 and "none" are the defaults of the reads below, so they mean that the key does not
    // hold that kind.
    const std::vector<Step> steps = {
        {"int 1", [] { PlayerPrefs::SetInt("k", 1); }, 1, -9.0f, "none"},
        {"float 1", [] { PlayerPrefs::SetFloat("k", 1.0f); }, -9, 1.0f, "none"},
        {"text 1", [] { PlayerPrefs::SetString("k", "1"); }, -9, -9.0f, "1"},
        {"empty text", [] { PlayerPrefs::SetString("k", ""); }, -9, -9.0f, ""},
        {"int 0", [] { PlayerPrefs::SetInt("k", 0); }, 0, -9.0f, "none"},
        {"ints together", [] { PlayerPrefs::SetInts({{"k", 5}}); }, 5, -9.0f, "none"},
        {"texts together", [] { PlayerPrefs::SetStrings({{"k", "5"}}); }, -9, -9.0f, "5"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // The first pass reads from the open store; the second repeats the same writes and reads
        // after a close, so a repeated set must neither lose the row nor change its kind.
        for (int pass = 0; pass < 2; ++pass) {
            step.set();
            step.set();
            if (pass == 1) PlayerPrefs::Close();  // what the file holds, not what was remembered
            EXPECT_EQ(PlayerPrefs::GetInt("k", -9), step.asInt);
            EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("k", -9.0f), step.asFloat);
            EXPECT_EQ(PlayerPrefs::GetString("k", "none"), step.asText);
        }
    }
    PlayerPrefs::DeleteKey("k");
    PlayerPrefs::SetInt("k", 0);
    PlayerPrefs::Close();
    EXPECT_TRUE(PlayerPrefs::HasKey("k")) << "a value set after a delete is written";
    PlayerPrefs::DeleteAll();
    // The same key and value as before the delete. If the store still remembered the old 0, this
    // set would look like no change and nothing would be written.
    PlayerPrefs::SetInt("k", 0);
    PlayerPrefs::Close();
    EXPECT_TRUE(PlayerPrefs::HasKey("k")) << "a value set after deleting all is written";
}

TEST_F(PlayerPrefsTest, Keys_WithQuotesAreData) {
    // Pasted into the SQL text, this key would end the statement and drop the table; the second
    // key below shows that the table is still there.
    PlayerPrefs::SetString("it's'); DROP TABLE prefs; --", "v");
    EXPECT_EQ(PlayerPrefs::GetString("it's'); DROP TABLE prefs; --"), "v");
    PlayerPrefs::SetInt("other", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("other"), 1);
}

TEST_F(PlayerPrefsTest, Saved_SurvivesAKillOfTheProcess) {
    // An SQLite connection must not be carried across a fork. With the store closed, the child
    // opens its own, and the parent later reads from the file.
    PlayerPrefs::Close();
    ASSERT_TRUE(KilledAfter([] {
        PlayerPrefs::SetString("user_id", "survivor");
        PlayerPrefs::SetInt("session_count", 12);
        PlayerPrefs::Save();
    }));

    EXPECT_EQ(PlayerPrefs::GetString("user_id"), "survivor");
    EXPECT_EQ(PlayerPrefs::GetInt("session_count"), 12);
}

TEST_F(PlayerPrefsTest, Garbage_IsMovedAsideAndAFreshStoreStarts) {
    // An ofstream creates no folders, so the data folder must exist before the fake store is
    // written into it.
    std::filesystem::create_directories(dataDir());
    {
        std::ofstream out(PlayerPrefs::StorePath(), std::ios::binary);
        out << "this is not a database, just bytes \x01\x02\x03 and more bytes to fill a page........";
    }
    PlayerPrefs::SetInt("fresh", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);
    EXPECT_TRUE(log.Contains("is not a database"));
    int aside = 0;
    for (auto& entry : std::filesystem::directory_iterator(dataDir()))
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) ++aside;
    EXPECT_EQ(aside, 1);
}

TEST_F(PlayerPrefsTest, Store_FollowsTheDataFolderAndIsPrivate) {
    PlayerPrefs::SetInt("here", 1);
    struct stat dir {
    }, file{};
    ASSERT_EQ(::stat(dataDir().c_str(), &dir), 0);
    ASSERT_EQ(::stat(PlayerPrefs::StorePath().c_str(), &file), 0);
    // The mask drops the file type bits and leaves the permissions: 0700 and 0600 let only the
    // owner in.
    EXPECT_EQ(dir.st_mode & 0777, 0700u);
    EXPECT_EQ(file.st_mode & 0777, 0600u);

    // Changing the folder changes the store with no explicit Close(); going back finds the first
    // store's values and none of the second's.
    engine::Paths::SetPersistentDataDir(tempDir() / "other");
    EXPECT_FALSE(PlayerPrefs::HasKey("here"));
    PlayerPrefs::SetInt("there", 2);
    engine::Paths::SetPersistentDataDir(dataDir());
    EXPECT_EQ(PlayerPrefs::GetInt("here"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("there"));
}

TEST_F(PlayerPrefsTest, SetStrings_WritesEveryEntryTogether) {
    PlayerPrefs::SetString("user_id", "old");
    EXPECT_TRUE(PlayerPrefs::SetStrings({{"user_id", "100001"}, {"password", "pw"}, {"empty", ""}}));
    EXPECT_EQ(PlayerPrefs::GetString("user_id"), "100001");
    EXPECT_EQ(PlayerPrefs::GetString("password"), "pw");
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    PlayerPrefs::Close();
    EXPECT_EQ(PlayerPrefs::GetString("password"), "pw") << "committed, not only cached";
}

TEST_F(PlayerPrefsTest, SetInts_WritesEveryEntryInOrderTogether) {
    PlayerPrefs::SetString("tutorial_step", "text");
    // An empty list has nothing to write and still reports success.
    EXPECT_TRUE(PlayerPrefs::SetInts({}));
    // Entries are applied in order, so tutorial_step becomes 0 and then 7, and the earlier text
    // under that key is replaced.
    EXPECT_TRUE(PlayerPrefs::SetInts({{"tutorial_step", 0}, {"sound", 1}, {"tutorial_step", 7}}));
    EXPECT_EQ(PlayerPrefs::GetInt("tutorial_step"), 7) << "the later entry of a key wins";
    EXPECT_EQ(PlayerPrefs::GetString("tutorial_step", "none"), "none") << "the row is an int now";
    EXPECT_EQ(PlayerPrefs::GetInt("sound"), 1);
    PlayerPrefs::Close();
    EXPECT_EQ(PlayerPrefs::GetInt("tutorial_step"), 7) << "committed, not only cached";
}

TEST_F(PlayerPrefsTest, Batch_WritesBecomeDurableTogetherWhenTheOutermostCloses) {
    PlayerPrefs::SetInt("before", 1);
    // What another connection to the file sees: only what was committed.
    const auto committed = [] {
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open_v2(PlayerPrefs::StorePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr),
                  SQLITE_OK);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM prefs", -1, &stmt, nullptr);
        // A failed query gives -1, which cannot be mistaken for a row count.
        const int rows = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : -1;
        sqlite3_finalize(stmt);
        sqlite3_close_v2(db);
        return rows;
    };
    {
        engine::PlayerPrefsBatch outer;
        PlayerPrefs::SetInt("a", 1);
        {
            engine::PlayerPrefsBatch inner;
            EXPECT_TRUE(PlayerPrefs::SetInts({{"b", 2}, {"c", 3}}));
            PlayerPrefs::SetString("d", "text");
        }
        // The one row is "before", written ahead of the outer batch; a, b, c and d are still
        // unseen from outside although the inner batch has closed.
        EXPECT_EQ(committed(), 1) << "an inner batch commits nothing";
        EXPECT_TRUE(PlayerPrefs::SetStrings({{"e", "x"}, {"f", "y"}}));
        PlayerPrefs::DeleteKey("before");
        EXPECT_EQ(PlayerPrefs::GetInt("a"), 1) << "reads within the batch see its writes";
        EXPECT_EQ(PlayerPrefs::GetInt("c"), 3);
        EXPECT_EQ(PlayerPrefs::GetString("d"), "text");
        EXPECT_FALSE(PlayerPrefs::HasKey("before"));
        EXPECT_EQ(committed(), 1);
    }
    // One row at the start, six added (a to f) and "before" deleted: 1 + 6 - 1 = 6.
    EXPECT_EQ(committed(), 6);
    PlayerPrefs::Close();
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);
    EXPECT_EQ(PlayerPrefs::GetString("f"), "y");
    EXPECT_FALSE(PlayerPrefs::HasKey("before"));
}

TEST_F(PlayerPrefsTest, Batch_CutByAKillLeavesNoneOfItsWrites_AndCloseCommitsAnOpenOne) {
    PlayerPrefs::SetInt("kept", 1);
    PlayerPrefs::Close();
    ASSERT_TRUE(KilledAfter([] {
        (void)new engine::PlayerPrefsBatch;  // still open when the kill comes
        // The batch is made with new and never deleted, so no destructor can commit these two
        // writes before the kill.
        PlayerPrefs::SetInt("kept", 2);
        PlayerPrefs::SetString("user_id", "half");
    }));
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("user_id"));

    {
        engine::PlayerPrefsBatch batch;
        PlayerPrefs::SetInt("kept", 3);
        // Closing in the middle of a batch commits the 3. The next set reopens the store, and its
        // 4 is committed by the end of the scope or the close below.
        PlayerPrefs::Close();
        PlayerPrefs::SetInt("after", 4);
    }
    PlayerPrefs::Close();
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 3) << "closing the store commits the batch";
    EXPECT_EQ(PlayerPrefs::GetInt("after"), 4) << "the reopened store goes on with the batch";
}

TEST_F(PlayerPrefsTest, DamagedPages_FoundByAReadOrAWrite_AreMovedAsideOnceAndAFreshStoreStarts) {
    struct Case {
        const char* what;
        bool writeFirst;
    };
    for (const Case& c : {Case{"a read meets it", false}, Case{"a write meets it", true}}) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty folder and log, since the counts below expect exactly
        // one. The store is closed before its file is removed, so that no open connection keeps
        // the deleted file.
        PlayerPrefs::Close();
        std::filesystem::remove_all(dataDir());
        log.Clear();
        PlayerPrefs::SetString("user_id", "100001");
        PlayerPrefs::SetInt("session_count", 4);
        DamagePages();

        if (c.writeFirst) {
            // The write that meets the damage is not lost: it has to be made again on the fresh
            // store for the next read to see it.
            PlayerPrefs::SetString("user_id", "200002");
            EXPECT_EQ(PlayerPrefs::GetString("user_id"), "200002") << "the write was made on the fresh store";
        } else {
            EXPECT_EQ(PlayerPrefs::GetString("user_id", "none"), "none");
            PlayerPrefs::SetString("user_id", "200002");
        }
        // Nothing is rescued from the damaged file: session_count was 4 and now reads as missing.
        EXPECT_EQ(PlayerPrefs::GetInt("session_count", -1), -1);
        // Several calls have followed the damage, but it was logged and moved aside once.
        EXPECT_EQ(log.CountContaining("is damaged"), 1u);
        EXPECT_EQ(AsideFiles(), 1);
        PlayerPrefs::Close();
        EXPECT_EQ(PlayerPrefs::GetString("user_id"), "200002") << "later runs keep what was written";
        EXPECT_EQ(AsideFiles(), 1);
    }
}

TEST_F(PlayerPrefsTest, StoredValuesThatDoNotFit_AreLoggedReadFailuresGivingTheDefault) {
    // This first set creates the file and its table, which Direct() needs for its insert.
    PlayerPrefs::SetInt("open", 1);
    Direct(
        "INSERT INTO prefs (key, kind, value) VALUES "
        "('big', 0, 1099511627776), ('small', 0, -1099511627776), ('twenty', 0, 12345678901234567890), "
        "('huge', 1, 1e300), ('tiny', 1, -1e300), ('word', 0, 'abc'), ('number', 2, 5), ('blob', 2, "
        "x'00ff'), "
        "('nothing', 1, NULL)");
    // Kind 0 marks an int. 1099511627776 is 2^40 and too large for a 32-bit int, "twenty" is
    // beyond 64 bits as well, and "word" holds text.
    for (const char* key : {"big", "small", "twenty", "word"}) {
        SCOPED_TRACE(key);
        log.Clear();
        EXPECT_EQ(PlayerPrefs::GetInt(key, -7), -7);
        EXPECT_EQ(log.CountContaining("is not a valid int"), 1u);
    }
    // Kind 1 marks a float: 1e300 is finite as a double but beyond a float's range, and NULL is no
    // number.
    for (const char* key : {"huge", "tiny", "nothing"}) {
        SCOPED_TRACE(key);
        log.Clear();
        EXPECT_EQ(PlayerPrefs::GetFloat(key, -7.0f), -7.0f);
        EXPECT_EQ(log.CountContaining("is not a valid float"), 1u);
    }
    // Kind 2 marks a text, and neither a number nor a blob is turned into one.
    for (const char* key : {"number", "blob"}) {
        SCOPED_TRACE(key);
        log.Clear();
        EXPECT_EQ(PlayerPrefs::GetString(key, "dflt"), "dflt");
        EXPECT_EQ(log.CountContaining("is not a valid text"), 1u);
    }
    EXPECT_EQ(PlayerPrefs::GetInt("open"), 1) << "the store itself is sound";
}

}  // namespace
