/*
 * Wraps SQLite's C calls so that failures come back as an empty handle, false or an empty optional
 * instead of an exception.
 */
#include "engine/storage/Sqlite.h"

namespace engine::sqlite {

Statement Prepare(sqlite3* db, std::string_view sql) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    return Statement(stmt);
}

std::string Use::Text(int column) const {
    // The text is fetched before its byte count, since fetching may convert the value and change
    // its length. A NULL column reads as an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column))) : std::string();
}

bool Exec(sqlite3* db, const char* sql, std::string& error) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    error = sqlite3_errmsg(db);
    return false;
}

std::optional<std::string> QueryText(sqlite3* db, const char* sql, std::string& error) {
    Statement stmt = Prepare(db, sql);
    if (!stmt) {
        error = sqlite3_errmsg(db);
        return std::nullopt;
    }
    // Declared after stmt, so the reset runs before the statement is finalized.
    Use use(stmt.get());
    int rc = use.Step();
    if (rc == SQLITE_ROW) return use.Text(0);
    error = rc == SQLITE_DONE ? "no result" : sqlite3_errmsg(db);
    return std::nullopt;
}

}  // namespace engine::sqlite
