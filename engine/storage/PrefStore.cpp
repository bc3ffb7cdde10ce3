#include "engine/storage/PrefStore.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <limits>
#include <system_error>
#include <type_traits>
#include <variant>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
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
    bool readOnly = false;
    std::string lastError;
    sqlite::Database db;
    // Declared after the connection so that they are finalized before it closes.
    sqlite::Statement get, set, remove, keys;
};

namespace {

struct Attempt {
    std::unique_ptr<PrefStore::Impl> impl;
    bool damaged = false;  // not our store, or not a store at all: move it aside
    bool fresh = false;    // opened, and the table was made just now
    std::string problem;   // for the log
    std::string sentence;  // for the player, when it cannot be used
    int code = SQLITE_OK;  // SQLite's, when it refused
};

Attempt Fail(sqlite3* db, bool damaged, std::string problem) {
    if (db && problem.empty()) problem = sqlite3_errmsg(db);
    const int code = db ? sqlite3_extended_errcode(db) : SQLITE_OK;
    return {nullptr, damaged || IsDamage(code), false, std::move(problem), "", code};
}

Attempt Unusable(std::string problem, std::string sentence) {
    return {nullptr, false, false, std::move(problem), std::move(sentence), SQLITE_OK};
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

// What the file holds, read before anything is written to it.
enum class Kind { Ours, Empty, Legacy, Foreign, Newer };

struct Identity {
    Kind kind = Kind::Foreign;
    std::string why;  // for Foreign and Newer
};

std::optional<Identity> Identify(sqlite3* db, PrefStore::Impl& impl, std::string& error) {
    auto id = sqlite::QueryText(db, "PRAGMA application_id", error);
    auto version = id ? sqlite::QueryText(db, "PRAGMA user_version", error) : std::nullopt;
    auto tables = version ? sqlite::QueryText(db, "SELECT count(*) FROM sqlite_schema", error) : std::nullopt;
    auto prefs = tables ? sqlite::QueryText(db, "SELECT count(*) FROM sqlite_schema WHERE name = 'prefs'", error)
                        : std::nullopt;
    if (!prefs) return std::nullopt;
    const long long appId = std::stoll(*id), layout = std::stoll(*version);
    if (appId == kPrefStoreApplicationId) {
        if (layout > kPrefStoreSchemaVersion)
            return Identity{Kind::Newer, "saved by a newer version of the game (layout " + *version + ")"};
        if (*prefs == "0" || !PrepareStatements(db, impl))
            return Identity{Kind::Foreign, std::string("unexpected layout: ") + sqlite3_errmsg(db)};
        return Identity{Kind::Ours, ""};
    }
    if (appId != 0) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "%08llx", static_cast<unsigned long long>(appId) & 0xffffffffULL);
        return Identity{Kind::Foreign, std::string("another program's database, application id 0x") + hex};
    }
    if (*tables == "0") return Identity{Kind::Empty, ""};
    // Stores written before they were marked: our one table, and statements that fit it.
    if (*prefs == "0") return Identity{Kind::Foreign, "another program's database: it has no 'prefs' table"};
    if (!PrepareStatements(db, impl))
        return Identity{Kind::Foreign, std::string("unexpected layout: ") + sqlite3_errmsg(db)};
    return Identity{Kind::Legacy, ""};
}

bool Stamp(sqlite3* db, std::string& error) {
    const std::string sql = "PRAGMA application_id = " + std::to_string(kPrefStoreApplicationId) +
                            "; PRAGMA user_version = " + std::to_string(kPrefStoreSchemaVersion);
    return sqlite::Exec(db, sql.c_str(), error);
}

Attempt Connect(const std::string& name, PrefDurability durability) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    sqlite::Database db(raw);  // SQLite hands out a handle even when the open fails
    if (rc != SQLITE_OK) return Fail(db.get(), IsDamage(rc), "");
    sqlite3_extended_result_codes(db.get(), 1);
    // The game is the store's only user: holding the lock from the first read saves the
    // lock calls of every transaction and keeps the WAL index in memory. (A second copy
    // of the game is turned away before it gets here, by the data folder's lock.)
    std::string error;
    sqlite3_busy_timeout(db.get(), 2000);
    if (!sqlite::QueryText(db.get(), "PRAGMA locking_mode=EXCLUSIVE", error)) return Fail(db.get(), false, error);
    // Until the file has passed its checks nothing may be written to it: closing would
    // otherwise checkpoint a damaged or foreign log into the file and delete it.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    auto check = sqlite::QueryText(db.get(), "PRAGMA quick_check", error);
    if (!check) return Fail(db.get(), false, error);
    if (*check != "ok") return Fail(db.get(), true, "quick check: " + *check);
    auto impl = std::make_unique<PrefStore::Impl>();
    auto identity = Identify(db.get(), *impl, error);
    if (!identity) return Fail(db.get(), false, error);
    if (identity->kind == Kind::Foreign) return Fail(db.get(), true, identity->why);
    if (identity->kind == Kind::Newer)
        return Unusable(identity->why, name + " was " + identity->why + "; it is left as it is");

    if (!sqlite::QueryText(db.get(), "PRAGMA journal_mode=WAL", error)) return Fail(db.get(), false, error);
    const char* sync = durability == PrefDurability::PowerLoss ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL";
    if (!sqlite::Exec(db.get(), sync, error) || !sqlite::Exec(db.get(), kSchema, error))
        return Fail(db.get(), false, error);
    if (identity->kind == Kind::Empty && !PrepareStatements(db.get(), *impl)) return Fail(db.get(), false, "");
    if (identity->kind != Kind::Ours && !Stamp(db.get(), error)) return Fail(db.get(), false, error);
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    impl->name = name;
    impl->db = std::move(db);
    return {std::move(impl), false, identity->kind == Kind::Empty, "", "", SQLITE_OK};
}

// "file:" URI of a path, for the read-only opens.
std::string FileUri(const std::string& path, const char* query) {
    std::string uri = "file:";
    for (char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    return uri + "?" + query;
}

// The file read as it is (its log too, where SQLite can read one without writing) into
// a store in memory that takes this run's writes and forgets them at exit.
Attempt ReadIntoMemory(const std::string& name, const std::string& sentence) {
    std::string error;
    sqlite::Database file;
    for (const char* query : {"mode=ro", "immutable=1"}) {
        sqlite3* raw = nullptr;
        int rc = sqlite3_open_v2(FileUri(name, query).c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        sqlite::Database candidate(raw);
        if (rc != SQLITE_OK) continue;
        auto check = sqlite::QueryText(candidate.get(), "PRAGMA quick_check", error);
        if (!check) continue;  // a log SQLite cannot read without writing: try the file alone
        if (*check != "ok") return Unusable("quick check: " + *check, name + " is damaged and read-only");
        file = std::move(candidate);
        break;
    }
    if (!file) return Unusable(error, name + " cannot be read");
    PrefStore::Impl probe;  // its statements, on the file, are finalized before the file closes
    auto identity = Identify(file.get(), probe, error);
    if (!identity) return Unusable(error, name + " cannot be read");
    if (identity->kind == Kind::Foreign || identity->kind == Kind::Newer)
        return Unusable(identity->why, name + " is not a store of this game (" + identity->why + ")");

    sqlite3* raw = nullptr;
    sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    sqlite::Database memory(raw);
    if (!memory) return Unusable("out of memory", name + " cannot be read");
    sqlite3_backup* copy = sqlite3_backup_init(memory.get(), "main", file.get(), "main");
    if (!copy) return Unusable(sqlite3_errmsg(memory.get()), name + " cannot be read");
    sqlite3_backup_step(copy, -1);
    if (sqlite3_backup_finish(copy) != SQLITE_OK) return Unusable(sqlite3_errmsg(memory.get()), name + " cannot be read");
    auto impl = std::make_unique<PrefStore::Impl>();
    if (!sqlite::Exec(memory.get(), kSchema, error) || !PrepareStatements(memory.get(), *impl))
        return Unusable(sqlite3_errmsg(memory.get()), name + " cannot be read");
    impl->name = name;
    impl->readOnly = true;
    impl->db = std::move(memory);
    return {std::move(impl), false, false, "", sentence, SQLITE_OK};
}

bool Writable(const fs::path& path) { return ::access(path.c_str(), W_OK) == 0; }

// Whether the store at `path` can be written, read only, or not used at all, judged
// from the file system before SQLite is asked (whose own words for these cases are
// "disk I/O error" and the like). Nothing when it can be written.
std::optional<Attempt> Precheck(const fs::path& path) {
    const std::string name = path.string();
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    std::error_code ec;
    if (fs::is_directory(path, ec)) return Unusable("it is a folder", name + " is a folder, not a save file");
    if (!fs::is_directory(folder, ec))
        return Unusable("no folder " + folder.string(), "the folder " + folder.string() + " does not exist");
    const bool exists = fs::exists(path, ec);
    if (exists && !fs::is_regular_file(path, ec)) return Unusable("not a file", name + " is not a regular file");
    if (!Writable(folder)) {
        const std::string why = errno == EROFS ? " is on a read-only disk" : " is read-only";
        if (!exists)
            return Unusable("read-only folder", "the folder " + folder.string() + why + ": no save file can be made there");
        return ReadIntoMemory(name, "the folder " + folder.string() + why);
    }
    if (exists && !Writable(path)) return ReadIntoMemory(name, name + " is read-only");
    return std::nullopt;
}

void RemoveStore(const fs::path& path) {
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(WithSuffix(path, suffix), ec);
}

template <class T>
bool Store(PrefStore::Impl& impl, std::string_view key, PrefType type, T value) {
    sqlite::Use use(impl.set.get());
    use.Bind(1, key);
    use.Bind(2, std::string_view(TypeName(type)));
    use.Bind(3, value);
    if (use.Step() == SQLITE_DONE) return true;
    impl.lastError = sqlite3_errmsg(impl.db.get());
    return false;
}

}  // namespace

std::optional<PrefStore> PrefStore::Open(const fs::path& path, PrefDurability durability, std::string* problem) {
    const std::string name = path.string();
    auto give = [&](const std::string& sentence) {
        if (problem) *problem = sentence;
    };
    give("");
    if (auto early = Precheck(path)) {
        if (!early->impl) {
            LogError("Prefs: cannot use " + name + ": " + early->sentence);
            give(early->sentence);
            return std::nullopt;
        }
        LogError("Prefs: " + early->sentence + "; the saves are read, and nothing this run does will be saved");
        give(early->sentence);
        return PrefStore(std::move(early->impl));
    }

    std::error_code ec;
    const bool hadLog = fs::file_size(WithSuffix(path, "-wal"), ec) > 0 && !ec;
    Attempt attempt = Connect(name, durability);
    if (attempt.damaged) {
        auto moved = MoveAside(path);
        if (!moved) {
            LogError("Prefs: " + name + " is damaged (" + attempt.problem + ") and could not be moved aside");
            give(name + " is damaged and could not be moved aside");
            return std::nullopt;
        }
        const std::string damage = attempt.problem;
        attempt = {};
        if (hadLog) {
            // A log that does not belong to the file (another database's, or a stale one)
            // spoils it only when replayed: the file alone may still be our store.
            auto bytes = ReadFile(*moved);
            if (bytes && WriteFileAtomic(path, *bytes)) attempt = Connect(name, durability);
            if (attempt.impl && !attempt.fresh) {
                LogError("Prefs: " + name + " with its log was damaged (" + damage + "); moved them to " +
                         moved->string() + " and opened the store from the file without that log");
                return PrefStore(std::move(attempt.impl));
            }
            attempt = {};
            RemoveStore(path);
        }
        LogError("Prefs: " + name + " is damaged (" + damage + "); moved it to " + moved->string() +
                 " and started a fresh store");
        attempt = Connect(name, durability);
    }
    if (!attempt.impl) {
        std::string sentence = attempt.sentence;
        if (sentence.empty()) {
            const int primary = attempt.code & 0xff;
            sentence = primary == SQLITE_BUSY || primary == SQLITE_LOCKED
                           ? name + " is in use by another program"
                           : name + " cannot be opened (" + attempt.problem + ")";
        }
        LogError("Prefs: cannot use " + name + ": " + sentence);
        give(sentence);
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
    impl->lastError = sqlite3_errmsg(impl->db.get());
    return false;
}

bool PrefStore::ReadOnly() const { return impl->readOnly; }
std::string PrefStore::LastError() const { return impl->lastError; }

// --- batches ---------------------------------------------------------------------

bool PrefStore::Apply(const PrefBatch& batch) {
    sqlite3* db = impl->db.get();
    std::string error;
    if (!sqlite::Exec(db, "BEGIN IMMEDIATE", error)) {
        impl->lastError = error;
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
    impl->lastError = error;
    sqlite::Exec(db, "ROLLBACK", error);
    return false;
}

}  // namespace engine
