#pragma once
// Rows of the preferences store as the fuzz target of stored values takes them: lines
// "<kind><type><key>=<value>", kind '0' int, '1' float, '2' text (what the row claims to hold),
// type 'i' integer, 'r' real, 't' text, 'b' bytes, 'n' null (what its value really is). Read and
// written on a connection of their own, beside the store's.
#include <sqlite3.h>

#include <string>
#include <string_view>
#include <vector>

namespace fuzzsupport {

struct PrefRow {
    std::string key;
    int kind = 0;
    char type = 'n';
    std::string value;
};

class PrefRows {
  public:
    // On the store of the current data folder, which is made when missing.
    PrefRows();
    ~PrefRows();
    PrefRows(const PrefRows&) = delete;
    PrefRows& operator=(const PrefRows&) = delete;

    std::vector<PrefRow> All();
    // In one transaction; with clearFirst the rows become the whole store.
    void Replace(const std::vector<PrefRow>& rows, bool clearFirst);

    static std::vector<PrefRow> Parse(std::string_view input);
    static std::string Format(const std::vector<PrefRow>& rows);

  private:
    sqlite3* db_ = nullptr;
};

}  // namespace fuzzsupport
