#pragma once
// The durable key-value store of the player's preferences, on SQLite in the persistent data folder
// (WAL, synchronous=FULL). Every Set is written through at once, so a crash loses nothing already
// written; Save() checkpoints. The store follows Paths::PersistentDataDir(): a new data folder
// reopens it there. A file that is not a database is moved aside (logged) and a fresh store starts.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class PlayerPrefs {
  public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();

    // Closes the store (it reopens on next use). The database file's path.
    static void Close();
    static std::filesystem::path StorePath();
};

}  // namespace engine
