#include "engine/storage/PrefStore.h"

#include <ctime>
#include <limits>
#include <system_error>
#include <type_traits>
#include <variant>

#include "engine/core/Log.h"
#include "engine/storage/PrefBatch.h"
#include "engine/storage/Sqlite.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The type is a column of its own so that a value is only ever read as what was
// written; the value column has no declared type, so SQLite keeps it exactly. The
// check is spelt with OR: "IN (...)" builds a temporary table on every write.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type TEXT NOT NULL CHECK (type = 'int' OR type = 'float' OR type = 'string'),"
    " value"
    ") WITHOUT ROWID";

const char* TypeName(PrefType type) {
    switch (type) {
        case PrefType::Int: return "int";
        case PrefType::Float: return "float";
        case PrefType::String: return "string";
        case PrefType::None: break;
    }
    return "";
}

PrefType ParseType(const std::string& name) {
    if (name == "int") return PrefType::Int;
    if (name == "float") return PrefType::Float;
    if (name == "string") return PrefType::String;
    return PrefType::None;
}

bool IsDamage(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

fs::path WithSuffix(const fs::path& path, const std::string& suffix) {
    return fs::path(path.string() + suffix);
}

// Renames the store and its -wal/-shm files so that the copy can still be opened as a
// database ("<copy>-wal" beside "<copy>"). Nothing when the main file would not move.
std::optional<fs::path> MoveAside(const fs::path& path) {
    std::string base = path.string() + ".corrupt-" + Timestamp();
    fs::path target = base;
    std::error_code ec;
    for (int n = 2; fs::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
    fs::rename(path, target, ec);
    if (ec) return std::nullopt;
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path side = WithSuffix(path, suffix);
        if (fs::exists(side, ec)) fs::rename(side, WithSuffix(target, suffix), ec);
    }
    return target;
}

}  // namespace

struct PrefStore::Impl {
    std::string name;  // the file, for log lines
    sqlite::Database db;
    // Declared after the connection so that they are finalized before it closes.
    sqlite::Statement get, set, remove, keys;
};

namespace {

struct Attempt {
    std::unique_ptr<PrefStore::Impl> impl;
    bool damaged = false;
    std::string problem;
};

Attempt Fail(sqlite3* db, bool damaged, std::string problem) {
    if (db && problem.empty()) problem = sqlite3_errmsg(db);
    return {nullptr, damaged || (db && IsDamage(sqlite3_extended_errcode(db))), std::move(problem)};
}

// Prepares the statements of a store; false when the table does not fit them.
bool PrepareStatements(sqlite3* db, PrefStore::Impl& impl) {
    impl.get = sqlite::Prepare(db, "SELECT type, value FROM prefs WHERE key = ?1");
    impl.set = sqlite::Prepare(db,
                               "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"
                               " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value");
    impl.remove = sqlite::Prepare(db, "DELETE FROM prefs WHERE key = ?1");
    impl.keys = sqlite::Prepare(db, "SELECT key FROM prefs ORDER BY key");
    return impl.get && impl.set && impl.remove && impl.keys;
}

Attempt Connect(const std::string& name, PrefDurability durability) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    sqlite::Database db(raw);  // SQLite hands out a handle even when the open fails
    if (rc != SQLITE_OK) return Fail(db.get(), IsDamage(rc), "");
    sqlite3_extended_result_codes(db.get(), 1);
    // The game is the store's only user: holding the lock from the first read saves the
    // lock calls of every transaction and keeps the WAL index in memory. A second copy
    // of the game waits briefly and then runs without the file.
    std::string error;
    sqlite3_busy_timeout(db.get(), 2000);
    if (!sqlite::QueryText(db.get(), "PRAGMA locking_mode=EXCLUSIVE", error)) return Fail(db.get(), false, error);
    // Until the file has passed its checks nothing may be written to it: closing would
    // otherwise checkpoint a damaged log into the file and delete it.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    auto check = sqlite::QueryText(db.get(), "PRAGMA quick_check", error);
    if (!check) return Fail(db.get(), false, error);
    if (*check != "ok") return Fail(db.get(), true, "quick check: " + *check);
    auto tables = sqlite::QueryText(db.get(), "SELECT count(*) FROM sqlite_schema WHERE name = 'prefs'", error);
    if (!tables) return Fail(db.get(), false, error);

    auto impl = std::make_unique<PrefStore::Impl>();
    // A table of that name that our statements do not compile against: someone else's layout.
    if (*tables != "0" && !PrepareStatements(db.get(), *impl))
        return Fail(db.get(), true, std::string("unexpected layout: ") + sqlite3_errmsg(db.get()));

    if (!sqlite::QueryText(db.get(), "PRAGMA journal_mode=WAL", error)) return Fail(db.get(), false, error);
    const char* sync = durability == PrefDurability::PowerLoss ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL";
    if (!sqlite::Exec(db.get(), sync, error) || !sqlite::Exec(db.get(), kSchema, error))
        return Fail(db.get(), false, error);
    if (*tables == "0" && !PrepareStatements(db.get(), *impl)) return Fail(db.get(), false, "");
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    impl->name = name;
    impl->db = std::move(db);
    return {std::move(impl), false, ""};
}

template <class T>
bool Store(PrefStore::Impl& impl, std::string_view key, PrefType type, T value) {
    sqlite::Use use(impl.set.get());
    use.Bind(1, key);
    use.Bind(2, std::string_view(TypeName(type)));
    use.Bind(3, value);
    if (use.Step() == SQLITE_DONE) return true;
    LogError("Prefs: could not save '" + std::string(key) + "' to " + impl.name + ": " + sqlite3_errmsg(impl.db.get()));
    return false;
}

}  // namespace

std::optional<PrefStore> PrefStore::Open(const fs::path& path, PrefDurability durability) {
    const std::string name = path.string();
    Attempt attempt = Connect(name, durability);
    if (attempt.damaged) {
        auto moved = MoveAside(path);
        if (!moved) {
            LogError("Prefs: " + name + " is damaged (" + attempt.problem + ") and could not be moved aside");
            return std::nullopt;
        }
        LogError("Prefs: " + name + " is damaged (" + attempt.problem + "); moved it to " + moved->string() +
                 " and started a fresh store");
        attempt = Connect(name, durability);
    }
    if (!attempt.impl) {
        LogError("Prefs: cannot open " + name + ": " + attempt.problem);
        return std::nullopt;
    }
    return PrefStore(std::move(attempt.impl));
}

std::optional<PrefStore> PrefStore::OpenInMemory() {
    Attempt attempt = Connect(":memory:", PrefDurability::ProcessKill);
    if (!attempt.impl) {
        LogError("Prefs: cannot create a store in memory: " + attempt.problem);
        return std::nullopt;
    }
    return PrefStore(std::move(attempt.impl));
}

PrefStore::PrefStore(std::unique_ptr<Impl> impl) : impl(std::move(impl)) {}
PrefStore::PrefStore(PrefStore&&) noexcept = default;
PrefStore& PrefStore::operator=(PrefStore&&) noexcept = default;
PrefStore::~PrefStore() = default;

int PrefStore::GetInt(std::string_view key, int defaultValue) const {
    sqlite::Use use(impl->get.get());
    use.Bind(1, key);
    if (use.Step() != SQLITE_ROW || ParseType(use.Text(0)) != PrefType::Int) return defaultValue;
    return static_cast<int>(use.Int(1));
}

float PrefStore::GetFloat(std::string_view key, float defaultValue) const {
    sqlite::Use use(impl->get.get());
    use.Bind(1, key);
    if (use.Step() != SQLITE_ROW || ParseType(use.Text(0)) != PrefType::Float) return defaultValue;
    // SQLite stores a NaN as NULL; a float row can hold NULL for no other reason.
    if (use.ColumnType(1) == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(use.Double(1));
}

std::string PrefStore::GetString(std::string_view key, std::string_view defaultValue) const {
    sqlite::Use use(impl->get.get());
    use.Bind(1, key);
    if (use.Step() != SQLITE_ROW || ParseType(use.Text(0)) != PrefType::String) return std::string(defaultValue);
    return use.Text(1);
}

PrefType PrefStore::TypeOf(std::string_view key) const {
    sqlite::Use use(impl->get.get());
    use.Bind(1, key);
    return use.Step() == SQLITE_ROW ? ParseType(use.Text(0)) : PrefType::None;
}

bool PrefStore::HasKey(std::string_view key) const { return TypeOf(key) != PrefType::None; }

std::vector<std::string> PrefStore::AllKeys() const {
    std::vector<std::string> keys;
    sqlite::Use use(impl->keys.get());
    while (use.Step() == SQLITE_ROW) keys.push_back(use.Text(0));
    return keys;
}

bool PrefStore::SetInt(std::string_view key, int value) {
    return Store(*impl, key, PrefType::Int, static_cast<sqlite3_int64>(value));
}

bool PrefStore::SetFloat(std::string_view key, float value) {
    return Store(*impl, key, PrefType::Float, static_cast<double>(value));
}

bool PrefStore::SetString(std::string_view key, std::string_view value) {
    return Store(*impl, key, PrefType::String, value);
}

bool PrefStore::DeleteKey(std::string_view key) {
    sqlite::Use use(impl->remove.get());
    use.Bind(1, key);
    if (use.Step() == SQLITE_DONE) return true;
    LogError("Prefs: could not delete '" + std::string(key) + "' from " + impl->name + ": " +
             sqlite3_errmsg(impl->db.get()));
    return false;
}

// --- batches ---------------------------------------------------------------------

bool PrefStore::Apply(const PrefBatch& batch) {
    sqlite3* db = impl->db.get();
    std::string error;
    if (!sqlite::Exec(db, "BEGIN IMMEDIATE", error)) {
        LogError("Prefs: could not start a batch of " + std::to_string(batch.Writes().size()) + " writes in " +
                 impl->name + ": " + error);
        return false;
    }
    for (const PrefBatch::Write& write : batch.Writes()) {
        const bool stored = std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, int>)
                    return Store(*impl, write.key, PrefType::Int, static_cast<sqlite3_int64>(value));
                else if constexpr (std::is_same_v<T, float>)
                    return Store(*impl, write.key, PrefType::Float, static_cast<double>(value));
                else
                    return Store(*impl, write.key, PrefType::String, std::string_view(value));
            },
            write.value);
        if (!stored) {
            sqlite::Exec(db, "ROLLBACK", error);
            return false;
        }
    }
    if (sqlite::Exec(db, "COMMIT", error)) return true;
    LogError("Prefs: could not commit a batch of " + std::to_string(batch.Writes().size()) + " writes to " +
             impl->name + ": " + error);
    sqlite::Exec(db, "ROLLBACK", error);
    return false;
}

}  // namespace engine
