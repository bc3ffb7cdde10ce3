#pragma once
// Owning handles for a SQLite connection and its prepared statements; private to
// the preference store.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <sqlite3.h>

namespace engine::sqlite {

struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;

struct FinalizeStatement {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// A prepared statement kept for the life of the connection; nullptr when it does
// not compile (the message is in sqlite3_errmsg).
Statement Prepare(sqlite3* db, std::string_view sql);

// Runs one use of a prepared statement and resets it however the use ends: a
// SELECT left unreset would hold its read snapshot and stall WAL checkpoints.
class Use {
public:
    explicit Use(sqlite3_stmt* stmt) : stmt(stmt) {}
    ~Use() {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

    void Bind(int index, std::string_view text) {
        sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    void Bind(int index, sqlite3_int64 value) { sqlite3_bind_int64(stmt, index, value); }
    void Bind(int index, double value) { sqlite3_bind_double(stmt, index, value); }

    int Step() { return sqlite3_step(stmt); }

    int ColumnType(int column) const { return sqlite3_column_type(stmt, column); }
    sqlite3_int64 Int(int column) const { return sqlite3_column_int64(stmt, column); }
    double Double(int column) const { return sqlite3_column_double(stmt, column); }
    std::string Text(int column) const;

private:
    sqlite3_stmt* stmt;
};

// Executes SQL without results; false with SQLite's message in `error`.
bool Exec(sqlite3* db, const char* sql, std::string& error);

// The first column of the first row of a one-off query ("PRAGMA quick_check");
// nothing when the query fails, with SQLite's message in `error`.
std::optional<std::string> QueryText(sqlite3* db, const char* sql, std::string& error);

}  // namespace engine::sqlite
