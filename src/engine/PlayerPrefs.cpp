#include "engine/PlayerPrefs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <optional>
#include <system_error>

#include "engine/Log.h"
#include "engine/Paths.h"

namespace engine {
namespace {

constexpr const char* kFileName = "PlayerPrefs.sqlite";
enum Kind { kInt = 0, kFloat = 1, kString = 2 };

struct DbClose {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StmtFinalize {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Db = std::unique_ptr<sqlite3, DbClose>;
using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalize>;

// The one store of the process; it follows the persistent data folder.
struct Store {
    std::filesystem::path dir;
    Db db;
};

Store& TheStore() {
    static Store store;
    return store;
}

void EnsureDataDir(const std::filesystem::path& dir) {
    std::error_code ec;
    if (std::filesystem::exists(dir, ec)) return;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        Log::Error("PlayerPrefs: cannot create " + dir.string() + ": " + ec.message());
        return;
    }
    ::chmod(dir.c_str(), 0700);
}

// The file is made before SQLite opens it, so it is private from the start.
void EnsureFile(const std::filesystem::path& file) {
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) ::close(fd);
}

int Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

int Setup(sqlite3* db) {
    Stmt mode;
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA journal_mode=WAL", -1, &raw, nullptr);
    mode.reset(raw);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(mode.get());
    if (rc != SQLITE_ROW) return rc;
    mode.reset();
    if ((rc = Exec(db, "PRAGMA synchronous=FULL")) != SQLITE_OK) return rc;
    return Exec(
        db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
}

Db OpenAt(const std::filesystem::path& file, int& rc) {
    EnsureFile(file);
    sqlite3* raw = nullptr;
    rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Db db(raw);
    if (rc != SQLITE_OK) return nullptr;
    sqlite3_busy_timeout(db.get(), 2000);
    rc = Setup(db.get());
    if (rc != SQLITE_OK) return nullptr;
    return db;
}

std::filesystem::path AsideName(const std::filesystem::path& file) {
    auto stamp =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    std::error_code ec;
    for (int n = 0;; ++n) {
        std::string suffix = ".corrupt-";
        suffix += std::to_string(stamp);
        if (n) {
            suffix += '-';
            suffix += std::to_string(n);
        }
        auto candidate = file;
        candidate += suffix;
        if (!std::filesystem::exists(candidate, ec)) return candidate;
    }
}

sqlite3* Open() {
    Store& store = TheStore();
    const auto& dir = Paths::PersistentDataDir();
    if (store.db && store.dir == dir) return store.db.get();
    store.db.reset();
    store.dir = dir;
    EnsureDataDir(dir);
    auto file = dir / kFileName;
    int rc = SQLITE_OK;
    store.db = OpenAt(file, rc);
    if (store.db) return store.db.get();
    if (rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT) {
        // Not a database: keep the bytes for inspection and start over.
        auto aside = AsideName(file);
        std::error_code ec;
        std::filesystem::rename(file, aside, ec);
        for (const char* suffix : {"-wal", "-shm"}) {
            auto extra = file;
            extra += suffix;
            std::filesystem::remove(extra, ec);
        }
        Log::Error("PlayerPrefs: " + file.string() + " is not a database; moved it to " + aside.string() +
                   " and started a fresh store");
        store.db = OpenAt(file, rc);
        if (store.db) return store.db.get();
    }
    Log::Error("PlayerPrefs: cannot open " + file.string() + ": " + sqlite3_errstr(rc));
    return nullptr;
}

Stmt Prepare(const char* sql) {
    sqlite3* db = Open();
    if (!db) return nullptr;
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) {
        Log::Error(std::string("PlayerPrefs: ") + sqlite3_errmsg(db));
        sqlite3_finalize(raw);
        return nullptr;
    }
    return Stmt(raw);
}

void BindText(sqlite3_stmt* s, int index, std::string_view text) {
    // A null pointer would bind NULL; an empty text must stay an empty text.
    sqlite3_bind_text(s, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                      SQLITE_TRANSIENT);
}

void Run(Stmt stmt) {
    if (!stmt) return;
    int rc = sqlite3_step(stmt.get());
    if (rc != SQLITE_DONE && rc != SQLITE_ROW)
        Log::Error(std::string("PlayerPrefs: write failed: ") + sqlite3_errstr(rc));
}

// The row of `key` when it holds a value of `kind`.
template <class F>
bool Read(std::string_view key, Kind kind, F&& read) {
    auto s = Prepare("SELECT kind, value FROM prefs WHERE key = ?1");
    if (!s) return false;
    BindText(s.get(), 1, key);
    if (sqlite3_step(s.get()) != SQLITE_ROW) return false;
    if (sqlite3_column_int(s.get(), 0) != kind) return false;
    read(s.get());
    return true;
}

Stmt Upsert(std::string_view key, Kind kind) {
    auto s = Prepare(
        "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
        "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
    if (!s) return nullptr;
    BindText(s.get(), 1, key);
    sqlite3_bind_int(s.get(), 2, kind);
    return s;
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    int value = defaultValue;
    Read(key, kInt, [&](sqlite3_stmt* s) { value = sqlite3_column_int(s, 1); });
    return value;
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    auto s = Upsert(key, kInt);
    if (!s) return;
    sqlite3_bind_int(s.get(), 3, value);
    Run(std::move(s));
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    float value = defaultValue;
    Read(key, kFloat, [&](sqlite3_stmt* s) { value = static_cast<float>(sqlite3_column_double(s, 1)); });
    return value;
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    auto s = Upsert(key, kFloat);
    if (!s) return;
    sqlite3_bind_double(s.get(), 3, value);
    Run(std::move(s));
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    std::string value(defaultValue);
    Read(key, kString, [&](sqlite3_stmt* s) {
        const unsigned char* text = sqlite3_column_text(s, 1);
        value.assign(text ? reinterpret_cast<const char*>(text) : "",
                     static_cast<std::size_t>(sqlite3_column_bytes(s, 1)));
    });
    return value;
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    auto s = Upsert(key, kString);
    if (!s) return;
    BindText(s.get(), 3, value);
    Run(std::move(s));
}

bool PlayerPrefs::HasKey(std::string_view key) {
    auto s = Prepare("SELECT 1 FROM prefs WHERE key = ?1");
    if (!s) return false;
    BindText(s.get(), 1, key);
    return sqlite3_step(s.get()) == SQLITE_ROW;
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    auto s = Prepare("DELETE FROM prefs WHERE key = ?1");
    if (!s) return;
    BindText(s.get(), 1, key);
    Run(std::move(s));
}

void PlayerPrefs::DeleteAll() {
    Run(Prepare("DELETE FROM prefs"));
}

void PlayerPrefs::Save() {
    // Every write is already durable (synchronous=FULL); folding the log into the file keeps it small.
    if (sqlite3* db = Open())
        sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

void PlayerPrefs::Close() {
    Store& store = TheStore();
    store.db.reset();
    store.dir.clear();
}

std::filesystem::path PlayerPrefs::StorePath() {
    return Paths::PersistentDataDir() / kFileName;
}

}  // namespace engine
