/*
 * Moves preference rows between a SQLite table, PrefRow values in memory and a line-based text
 * form. All and Replace work on the connection the constructor opens, while Parse and Format need
 * no database. A value travels as bytes in every form, with a type letter beside it that picks the
 * SQLite storage class when the row is written back. Kind and type are carried separately, so a
 * row may claim one and hold another.
 */
#include "PrefRows.h"

#include <cstdlib>

#include "engine/PlayerPrefs.h"

namespace fuzzsupport {

PrefRows::PrefRows() {
    engine::PlayerPrefs::HasKey("open");  // the store exists and has its table
    // Without SQLITE_OPEN_CREATE a missing file makes the open fail, so the HasKey call has to
    // come first.
    if (sqlite3_open_v2(engine::PlayerPrefs::StorePath().c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) !=
        SQLITE_OK)
        std::abort();
    // A lock held by another connection is waited for up to two seconds before a statement gives
    // up with SQLITE_BUSY.
    sqlite3_busy_timeout(db_, 2000);
}

PrefRows::~PrefRows() {
    sqlite3_close_v2(db_);
}

std::vector<PrefRow> PrefRows::All() {
    std::vector<PrefRow> rows;
    sqlite3_stmt* s = nullptr;
    // typeof is computed by the query itself, so reading the value as bytes below cannot change
    // the reported type. An integer 42 arrives as type 'i' with the value "42".
    sqlite3_prepare_v2(db_, "SELECT key, kind, value, typeof(value) FROM prefs ORDER BY key", -1, &s,
                       nullptr);
    while (sqlite3_step(s) == SQLITE_ROW) {
        PrefRow row;
        row.key = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        row.kind = sqlite3_column_int(s, 1);
        const std::string_view type = reinterpret_cast<const char*>(sqlite3_column_text(s, 3));
        row.type = type == "integer" ? 'i'
                   : type == "real"  ? 'r'
                   : type == "text"  ? 't'
                   : type == "blob"  ? 'b'
                                     : 'n';
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(s, 2));
        // An empty blob and NULL both give a null pointer, which becomes an empty string; the type
        // letter still tells them apart.
        row.value.assign(bytes ? bytes : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 2)));
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(s);
    return rows;
}

void PrefRows::Replace(const std::vector<PrefRow>& rows, bool clearFirst) {
    // IMMEDIATE takes the write lock up front, before the delete and the inserts.
    sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (clearFirst) sqlite3_exec(db_, "DELETE FROM prefs", nullptr, nullptr, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", -1, &s,
                       nullptr);
    for (const PrefRow& row : rows) {
        sqlite3_bind_text(s, 1, row.key.data(), static_cast<int>(row.key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(s, 2, row.kind);
        switch (row.type) {
            case 'i':
                // Text that is no number becomes 0, and "12abc" becomes 12.
                sqlite3_bind_int64(s, 3, std::strtoll(row.value.c_str(), nullptr, 10));
                break;
            case 'r':
                sqlite3_bind_double(s, 3, std::strtod(row.value.c_str(), nullptr));
                break;
            case 't':
                sqlite3_bind_text(s, 3, row.value.data(), static_cast<int>(row.value.size()),
                                  SQLITE_TRANSIENT);
                break;
            case 'b':
                sqlite3_bind_blob(s, 3, row.value.data(), static_cast<int>(row.value.size()),
                                  SQLITE_TRANSIENT);
                break;
            default:
                sqlite3_bind_null(s, 3);
                break;
        }
        sqlite3_step(s);
        // The statement must be reset before it can be bound again. Old bindings survive a reset,
        // but each row binds all three parameters.
        sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
}

std::vector<PrefRow> PrefRows::Parse(std::string_view input) {
    std::vector<PrefRow> rows;
    while (!input.empty()) {
        const std::size_t eol = input.find('\n');
        const std::string_view line = input.substr(0, eol);
        input = eol == std::string_view::npos ? std::string_view() : input.substr(eol + 1);
        if (line.size() < 3) continue;
        const std::size_t eq = line.find('=', 2);
        PrefRow row;
        // The code of '0' is 48, a multiple of 3, so '0', '1' and '2' map to themselves and any
        // other byte still lands in 0 to 2. "2tname=a=b" gives kind 2, type 't', key "name" and
        // value "a=b".
        row.kind = static_cast<unsigned char>(line[0]) % 3;
        row.type = line[1];
        row.key = std::string(line.substr(2, eq == std::string_view::npos ? std::string_view::npos : eq - 2));
        if (eq != std::string_view::npos) row.value = std::string(line.substr(eq + 1));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string PrefRows::Format(const std::vector<PrefRow>& rows) {
    std::string out;
    for (const PrefRow& row : rows) {
        out += static_cast<char>('0' + row.kind);
        out += row.type;
        out += row.key + "=" + row.value + "\n";
    }
    return out;
}

}  // namespace fuzzsupport
