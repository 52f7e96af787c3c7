#pragma once
// The durable key-value store of the player's preferences, on SQLite in the persistent data folder
// (WAL, synchronous=FULL). Every Set is written through at once, so a crash loses nothing already
// written; SetStrings writes several keys in one transaction, so a crash leaves all of them or
// none. Save() checkpoints. The store follows Paths::PersistentDataDir(): a new data folder reopens
// it there. Its statements are prepared once per open store. The open store remembers the rows it
// read or wrote (the process is its only writer): a read of a known key, or a Set of the value the
// key already holds, does not reach the file.
//
// A store found damaged (not a database, or a damaged page met by any read or write) is moved
// aside once with a logged error and a fresh store starts; the write that found it is made again
// on the fresh store, a read gives its default. A stored value that does not fit the type asked
// for (an integer beyond an int, a real beyond a float, a value of another kind than its row
// says) is a logged read failure that gives the default.
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class PlayerPrefs {
  public:
    using TextEntry = std::pair<std::string_view, std::string_view>;
    using IntEntry = std::pair<std::string, int>;

    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);
    // All entries or none; false (logged) when nothing was written.
    static bool SetStrings(std::initializer_list<TextEntry> entries);
    // In order, through one statement in one transaction: all entries or none.
    static bool SetInts(const std::vector<IntEntry>& entries);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();

    // Closes the store (it reopens on next use). The database file's path.
    static void Close();
    static std::filesystem::path StorePath();
};

}  // namespace engine
