#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/Paths.h"
#include "engine/PlayerPrefs.h"
#include "support/EngineTest.h"

using engine::PlayerPrefs;

namespace {

class PlayerPrefsTest : public testsupport::EngineTest {};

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

TEST_F(PlayerPrefsTest, Keys_WithQuotesAreData) {
    PlayerPrefs::SetString("it's'); DROP TABLE prefs; --", "v");
    EXPECT_EQ(PlayerPrefs::GetString("it's'); DROP TABLE prefs; --"), "v");
    PlayerPrefs::SetInt("other", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("other"), 1);
}

TEST_F(PlayerPrefsTest, Saved_SurvivesAKillOfTheProcess) {
    PlayerPrefs::Close();
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        PlayerPrefs::SetString("user_id", "survivor");
        PlayerPrefs::SetInt("session_count", 12);
        PlayerPrefs::Save();
        char byte = 1;
        (void)!::write(ready[1], &byte, 1);
        for (;;) ::pause();
    }
    ::close(ready[1]);
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    EXPECT_EQ(PlayerPrefs::GetString("user_id"), "survivor");
    EXPECT_EQ(PlayerPrefs::GetInt("session_count"), 12);
}

TEST_F(PlayerPrefsTest, Garbage_IsMovedAsideAndAFreshStoreStarts) {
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
    EXPECT_EQ(dir.st_mode & 0777, 0700u);
    EXPECT_EQ(file.st_mode & 0777, 0600u);

    engine::Paths::SetPersistentDataDir(tempDir() / "other");
    EXPECT_FALSE(PlayerPrefs::HasKey("here"));
    PlayerPrefs::SetInt("there", 2);
    engine::Paths::SetPersistentDataDir(dataDir());
    EXPECT_EQ(PlayerPrefs::GetInt("here"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("there"));
}

}  // namespace
