#include "engine/PlayerPrefs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <unordered_map>

#include "engine/Log.h"
#include "engine/Narrow.h"
#include "engine/Paths.h"
#include "engine/PlayerPrefsBatch.h"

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

enum Statement {
    kSelect,
    kUpsert,
    kDelete,
    kDeleteAll,
    kBegin,
    kCommit,
    kRollback,
    kSavepoint,
    kRelease,
    kRollbackTo,
    kStatementCount
};
constexpr std::array<const char*, kStatementCount> kSql = {
    "SELECT kind, value FROM prefs WHERE key = ?1",
    "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
    "DELETE FROM prefs WHERE key = ?1",
    "DELETE FROM prefs",
    "BEGIN IMMEDIATE",
    "COMMIT",
    "ROLLBACK",
    "SAVEPOINT entries",
    "RELEASE entries",
    "ROLLBACK TO entries",
};

// A key's row as the open store holds it (or its absence).
struct Row {
    bool present = false;
    std::int64_t kind = 0;
    int type = SQLITE_NULL;
    std::int64_t integer = 0;
    double real = 0;
    std::string text;
};

struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

// The one store of the process; it follows the persistent data folder. The statements are
// declared after the connection, so they are finalized before it closes.
struct Store {
    std::filesystem::path dir;
    Db db;
    std::array<Stmt, kStatementCount> statements;
    // The rows read or written through this connection: managers read and write the same keys on
    // every reply, and the process is the store's only writer. Dropped with anything that may
    // leave the file other than these rows say (a failed or undone write, a reopen).
    std::unordered_map<std::string, Row, KeyHash, std::equal_to<>> rows;

    sqlite3_stmt* operator[](Statement which) const { return statements[which].get(); }
    void Reset() {
        rows.clear();
        for (Stmt& s : statements) s.reset();
        db.reset();
        dir.clear();
    }
    const Row* Known(std::string_view key) const {
        auto it = rows.find(key);
        return it == rows.end() ? nullptr : &it->second;
    }
    void Remember(std::string_view key, Row row) {
        auto it = rows.find(key);
        if (it == rows.end())
            rows.emplace(std::string(key), std::move(row));
        else
            it->second = std::move(row);
    }
};

Store& TheStore() {
    static Store store;
    return store;
}

// Open batches; while there are any, the open store holds one transaction.
int g_batchDepth = 0;

bool IsDamage(int rc) {
    rc &= 0xff;
    return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB;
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
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA journal_mode=WAL", -1, &raw, nullptr);
    Stmt mode(raw);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(mode.get());
    if (rc != SQLITE_ROW) return rc;
    mode.reset();
    if ((rc = Exec(db, "PRAGMA synchronous=FULL")) != SQLITE_OK) return rc;
    return Exec(
        db, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
}

// Opens the file into the store with every statement prepared; the SQLite result code.
int OpenAt(const std::filesystem::path& file, Store& store) {
    EnsureFile(file);
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    store.db.reset(raw);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(store.db.get(), 2000);
        rc = Setup(store.db.get());
    }
    for (int i = 0; rc == SQLITE_OK && i < kStatementCount; ++i) {
        sqlite3_stmt* stmt = nullptr;
        rc = sqlite3_prepare_v3(store.db.get(), kSql[i], -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
        store.statements[i].reset(stmt);
    }
    if (rc != SQLITE_OK) store.Reset();
    return rc;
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

// Keeps the damaged bytes (and their log) for inspection under another name, so a fresh store
// can start under the file's own.
void MoveAside(const std::filesystem::path& file, int rc) {
    auto aside = AsideName(file);
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    auto wal = file;
    wal += "-wal";
    auto walAside = aside;
    walAside += "-wal";
    std::filesystem::rename(wal, walAside, ec);
    auto shm = file;
    shm += "-shm";
    std::filesystem::remove(shm, ec);
    Log::Error("PlayerPrefs: " + file.string() + " is damaged (" + sqlite3_errstr(rc) + "); moved it to " +
               aside.string() + " and started a fresh store");
}

int StepOnce(const Store& store, Statement which);

void BeginBatch(const Store& store) {
    const int rc = StepOnce(store, kBegin);
    if (rc != SQLITE_OK) Log::Error(std::string("PlayerPrefs: cannot begin a batch: ") + sqlite3_errstr(rc));
}

// Makes the open batch's writes durable; a failed commit leaves nothing of the batch.
void CommitBatch(Store& store) {
    if (!store.db || sqlite3_get_autocommit(store.db.get())) return;
    const int rc = StepOnce(store, kCommit);
    if (rc == SQLITE_OK) return;
    store.rows.clear();
    Log::Error(std::string("PlayerPrefs: write failed: ") + sqlite3_errstr(rc));
    if (!sqlite3_get_autocommit(store.db.get())) StepOnce(store, kRollback);
}

Store* Open() {
    Store& store = TheStore();
    const auto& dir = Paths::PersistentDataDir();
    if (store.db && store.dir == dir) return &store;
    CommitBatch(store);
    store.Reset();
    EnsureDataDir(dir);
    auto file = dir / kFileName;
    int rc = OpenAt(file, store);
    if (rc != SQLITE_OK && IsDamage(rc)) {
        MoveAside(file, rc);
        rc = OpenAt(file, store);
    }
    if (rc != SQLITE_OK) {
        Log::Error("PlayerPrefs: cannot open " + file.string() + ": " + sqlite3_errstr(rc));
        return nullptr;
    }
    store.dir = dir;
    if (g_batchDepth > 0) BeginBatch(store);
    return &store;
}

// Runs op(store) on the open store. A damaged store is moved aside (once per call) and a fresh
// one opened; a write is then made again on it, a read is not (the fresh store holds nothing).
template <class Op>
int WithStore(bool isWrite, Op&& op) {
    int rc = SQLITE_CANTOPEN;
    for (int attempt = 0; attempt < 2; ++attempt) {
        Store* store = Open();
        if (!store) return SQLITE_CANTOPEN;
        rc = op(*store);
        if (!IsDamage(rc)) return rc;
        const auto file = store->dir / kFileName;
        store->Reset();
        if (attempt > 0) break;  // the fresh store fails too: leave it for the next call
        MoveAside(file, rc);
        if (!isWrite) break;
    }
    return rc;
}

// One use of a prepared statement: its bindings and state are cleared when the use ends.
class Use {
  public:
    explicit Use(sqlite3_stmt* s) : s_(s) {}
    ~Use() {
        sqlite3_reset(s_);
        sqlite3_clear_bindings(s_);
    }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;
    sqlite3_stmt* get() const { return s_; }
    int Step() const { return sqlite3_step(s_); }

  private:
    sqlite3_stmt* s_;
};

void BindText(sqlite3_stmt* s, int index, std::string_view text) {
    // A null pointer would bind NULL; an empty text must stay an empty text.
    sqlite3_bind_text(s, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                      SQLITE_TRANSIENT);
}

int Done(int rc) {
    return rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
}

int StepOnce(const Store& store, Statement which) {
    Use use(store[which]);
    return Done(use.Step());
}

void ReportWrite(int rc) {
    if (rc != SQLITE_OK) Log::Error(std::string("PlayerPrefs: write failed: ") + sqlite3_errstr(rc));
}

// Writes `row` as the row of `key`, unless the store is known to hold it already.
int Upsert(Store& store, std::string_view key, const Row& row) {
    if (const Row* known = store.Known(key);
        known && known->present && known->kind == row.kind && known->type == row.type &&
        known->integer == row.integer && known->real == row.real && known->text == row.text)
        return SQLITE_OK;
    int rc;
    {
        Use use(store[kUpsert]);
        BindText(use.get(), 1, key);
        sqlite3_bind_int64(use.get(), 2, row.kind);
        if (row.type == SQLITE_INTEGER)
            sqlite3_bind_int64(use.get(), 3, row.integer);
        else if (row.type == SQLITE_FLOAT)
            sqlite3_bind_double(use.get(), 3, row.real);
        else
            BindText(use.get(), 3, row.text);
        rc = Done(use.Step());
    }
    if (rc == SQLITE_OK)
        store.Remember(key, row);
    else
        store.rows.erase(std::string(key));
    return rc;
}

Row IntRow(int value) {
    return Row{true, kInt, SQLITE_INTEGER, value, static_cast<double>(value), {}};
}
Row FloatRow(float value) {
    return Row{true, kFloat, SQLITE_FLOAT, 0, static_cast<double>(value), {}};
}
Row TextRow(std::string_view value) {
    return Row{true, kString, SQLITE_TEXT, 0, 0, std::string(value)};
}

void Write(std::string_view key, const Row& row) {
    ReportWrite(WithStore(true, [&](Store& store) { return Upsert(store, key, row); }));
}

// The row of `key` (remembered, or read and then remembered); null when the read fails.
const Row* Fetch(Store& store, std::string_view key, int& rc) {
    rc = SQLITE_OK;
    if (const Row* known = store.Known(key)) return known;
    Row row;
    {
        Use use(store[kSelect]);
        BindText(use.get(), 1, key);
        rc = use.Step();
        if (rc == SQLITE_ROW) {
            sqlite3_stmt* s = use.get();
            row.present = true;
            row.kind = sqlite3_column_int64(s, 0);
            row.type = sqlite3_column_type(s, 1);
            if (row.type == SQLITE_INTEGER) row.integer = sqlite3_column_int64(s, 1);
            if (row.type == SQLITE_INTEGER || row.type == SQLITE_FLOAT) row.real = sqlite3_column_double(s, 1);
            if (row.type == SQLITE_TEXT) {
                const unsigned char* text = sqlite3_column_text(s, 1);
                row.text.assign(text ? reinterpret_cast<const char*>(text) : "",
                                static_cast<std::size_t>(sqlite3_column_bytes(s, 1)));
            }
        }
        rc = Done(rc);
    }
    if (rc != SQLITE_OK) return nullptr;
    store.Remember(key, std::move(row));
    return store.Known(key);
}

// Reads the row of `key` when it holds a value of `kind`: read(row) takes the value out and says
// whether it fits; one that does not is a logged read failure.
template <class Read>
void ReadRow(std::string_view key, Kind kind, const char* typeName, Read&& read) {
    bool fits = true;
    WithStore(false, [&](Store& store) {
        int rc;
        const Row* row = Fetch(store, key, rc);
        if (row && row->present && row->kind == kind) fits = read(*row);
        return rc;
    });
    if (!fits)
        Log::Error("PlayerPrefs: the stored value of '" + std::string(key) + "' is not a valid " + typeName);
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    int value = defaultValue;
    ReadRow(key, kInt, "int", [&](const Row& row) {
        if (row.type != SQLITE_INTEGER) return false;
        const std::optional<int> stored = Narrow<int>(row.integer);
        if (stored) value = *stored;
        return stored.has_value();
    });
    return value;
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    Write(key, IntRow(value));
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    float value = defaultValue;
    ReadRow(key, kFloat, "float", [&](const Row& row) {
        if (row.type != SQLITE_FLOAT && row.type != SQLITE_INTEGER) return false;
        const std::optional<float> stored = Narrow<float>(row.real);
        if (stored) value = *stored;
        return stored.has_value();
    });
    return value;
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Write(key, FloatRow(value));
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    std::string value(defaultValue);
    ReadRow(key, kString, "text", [&](const Row& row) {
        if (row.type != SQLITE_TEXT) return false;
        value = row.text;
        return true;
    });
    return value;
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Write(key, TextRow(value));
}

namespace {

// Writes every entry with writeOne(store, entry) in one transaction; false (logged) when nothing
// was written.
template <class Entries, class WriteOne>
bool WriteAll(const Entries& entries, WriteOne&& writeOne) {
    const int rc = WithStore(true, [&](Store& store) {
        // Inside a batch's transaction the entries go together through a savepoint.
        const bool nested = !sqlite3_get_autocommit(store.db.get());
        int result = StepOnce(store, nested ? kSavepoint : kBegin);
        if (result != SQLITE_OK) return result;
        for (const auto& entry : entries) {
            result = writeOne(store, entry);
            if (result != SQLITE_OK) break;
        }
        // What is undone may have been remembered.
        if (result != SQLITE_OK) store.rows.clear();
        if (nested) {
            if (result != SQLITE_OK) StepOnce(store, kRollbackTo);
            StepOnce(store, kRelease);
            return result;
        }
        if (result == SQLITE_OK) result = StepOnce(store, kCommit);
        if (result != SQLITE_OK) store.rows.clear();
        // A failed statement or commit leaves the transaction open: nothing of it may stay.
        if (result != SQLITE_OK && !sqlite3_get_autocommit(store.db.get())) StepOnce(store, kRollback);
        return result;
    });
    ReportWrite(rc);
    return rc == SQLITE_OK;
}

}  // namespace

bool PlayerPrefs::SetStrings(std::initializer_list<TextEntry> entries) {
    return WriteAll(entries, [](Store& store, const TextEntry& entry) {
        return Upsert(store, entry.first, TextRow(entry.second));
    });
}

bool PlayerPrefs::SetInts(const std::vector<IntEntry>& entries) {
    if (entries.empty()) return true;
    return WriteAll(entries, [](Store& store, const IntEntry& entry) {
        return Upsert(store, entry.first, IntRow(entry.second));
    });
}

bool PlayerPrefs::HasKey(std::string_view key) {
    bool found = false;
    WithStore(false, [&](Store& store) {
        int rc;
        const Row* row = Fetch(store, key, rc);
        found = row && row->present;
        return rc;
    });
    return found;
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    ReportWrite(WithStore(true, [&](Store& store) {
        int rc;
        {
            Use use(store[kDelete]);
            BindText(use.get(), 1, key);
            rc = Done(use.Step());
        }
        if (rc == SQLITE_OK)
            store.Remember(key, Row{});
        else
            store.rows.erase(std::string(key));
        return rc;
    }));
}

void PlayerPrefs::DeleteAll() {
    ReportWrite(WithStore(true, [](Store& store) {
        store.rows.clear();
        return StepOnce(store, kDeleteAll);
    }));
}

void PlayerPrefs::Save() {
    // Every write is already durable (synchronous=FULL); folding the log into the file keeps it small.
    WithStore(false, [](const Store& store) {
        return sqlite3_wal_checkpoint_v2(store.db.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr,
                                         nullptr);
    });
}

void PlayerPrefs::Close() {
    CommitBatch(TheStore());
    TheStore().Reset();
}

PlayerPrefsBatch::PlayerPrefsBatch() {
    if (g_batchDepth++ > 0) return;
    if (Store* store = Open(); store && sqlite3_get_autocommit(store->db.get())) BeginBatch(*store);
}

PlayerPrefsBatch::~PlayerPrefsBatch() {
    if (--g_batchDepth > 0) return;
    CommitBatch(TheStore());
}

std::filesystem::path PlayerPrefs::StorePath() {
    return Paths::PersistentDataDir() / kFileName;
}

}  // namespace engine
