/*
 * Keeps preferences in one SQLite table of key, type and value, and falls back to memory when the
 * file cannot be used. Opening checks the file, its integrity and its layout before changing it; a
 * file that proves invalid is renamed aside and a fresh one is tried once. Afterwards the first
 * write or delete opens a transaction, later ones join it, and Commit() ends it. SQLite's own
 * autocommit state is the only record of whether unsaved writes exist.
 */
#include "engine/storage/SqlitePreferencesStore.h"

#include <sqlite3.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// The version of our table layout, kept in the file's user_version.
constexpr int kSchemaVersion = 1;
// How long SQLite keeps retrying a lock held by another connection before it gives up with
// SQLITE_BUSY.
constexpr int kBusyTimeoutMs = 2000;

// These words are stored in each row and compared on every read, so changing one would make
// existing values of that type read as their fallback.
constexpr std::string_view kTypeInt = "int";
constexpr std::string_view kTypeFloat = "float";
constexpr std::string_view kTypeString = "string";

// How an attempt to open the file went.
enum class OpenOutcome {
    Ok,
    Invalid,   // the thing at the path is not a preferences database: move it aside and start afresh
    Unusable,  // the file may be fine but cannot be used now (read-only, locked, disk error)
};

// Errors that say the bytes at the path are not a database of ours.
bool MeansInvalidFile(int rc) {
    // Extended result codes keep the primary code in their low byte: SQLITE_CORRUPT_INDEX is 779,
    // and 779 & 0xff is 11, SQLITE_CORRUPT.
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
        case SQLITE_CANTOPEN:
            return true;
        default:
            return false;
    }
}

// A prepared statement, reset after every use so that no read stays open.
class Statement {
public:
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(stmt_); }

    // Call this once per object, since it overwrites stmt_ without finalizing an earlier
    // statement. The persistent flag tells SQLite that the statement will be kept and reused.
    int Prepare(sqlite3* db, const char* sql) {
        return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
    }
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// Borrows a prepared statement for one run. The reset is needed before the statement can be bound
// again, and bindings outlive a reset, so they are cleared separately. Text taken from a column
// must be copied out before this object goes away.
class StatementUse {
public:
    explicit StatementUse(const Statement& s) : stmt_(s.get()) {}
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;
    ~StatementUse() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    sqlite3_stmt* operator*() const { return stmt_; }

private:
    sqlite3_stmt* stmt_;
};

void BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text at once, so the view may end before the
    // statement is stepped. Passing the length means that no terminator is needed.
    sqlite3_bind_text64(stmt, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

std::string ErrorText(sqlite3* db, int rc) {
    // The connection's message describes its latest failed call, so ask for it before running
    // anything else on the connection.
    std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    if (text.empty()) text = sqlite3_errstr(rc);
    return text;
}

// Runs a statement that returns nothing we need.
int Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// Runs a statement and returns the text of its first column in its first row ("" when no row).
int QueryText(sqlite3* db, const char* sql, std::string& out) {
    Statement s;
    int rc = s.Prepare(db, sql);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(s.get());
    out.clear();
    if (rc == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0));
        if (text) out = text;
        return SQLITE_OK;
    }
    // Finishing without a row is a success that leaves `out` empty; other codes are passed on as
    // errors.
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

class SqlitePreferencesStore : public PreferencesStore {
public:
    SqlitePreferencesStore() = default;
    SqlitePreferencesStore(const SqlitePreferencesStore&) = delete;
    SqlitePreferencesStore& operator=(const SqlitePreferencesStore&) = delete;

    ~SqlitePreferencesStore() override {
        // Autocommit is off while a transaction is open, so writes that were never saved are
        // committed here. A store whose Open() stopped before connecting has no db_ to ask.
        if (db_ && !sqlite3_get_autocommit(db_)) Commit();
        // The connection closes for good once the statements below are finalized.
        sqlite3_close_v2(db_);
    }

    // Opens (and if need be creates) the database at `file`. On failure `why` says what went wrong.
    OpenOutcome Open(const fs::path& file, std::string& why);

    std::int32_t GetInt(std::string_view key, std::int32_t fallback) const override {
        StatementUse q(get_);
        // Column 0 holds the type and column 1 the value. SQLite can hold any kind of value in the
        // column, so its actual storage class is checked besides the type word.
        if (!Find(*q, key, kTypeInt) || sqlite3_column_type(*q, 1) != SQLITE_INTEGER) return fallback;
        const sqlite3_int64 v = sqlite3_column_int64(*q, 1);
        // SQLite integers have 64 bits; one outside the 32-bit range, such as 2147483648, gives
        // the fallback instead of being cut short.
        if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
            return fallback;
        return static_cast<std::int32_t>(v);
    }

    float GetFloat(std::string_view key, float fallback) const override {
        StatementUse q(get_);
        if (!Find(*q, key, kTypeFloat) || sqlite3_column_type(*q, 1) != SQLITE_INTEGER) return fallback;
        const sqlite3_int64 bits = sqlite3_column_int64(*q, 1);
        // A float is stored as its 32-bit pattern read as an unsigned integer, so a valid one lies
        // between 0 and 4294967295.
        if (bits < 0 || bits > std::numeric_limits<std::uint32_t>::max()) return fallback;
        return std::bit_cast<float>(static_cast<std::uint32_t>(bits));
    }

    std::string GetString(std::string_view key, std::string_view fallback) const override {
        StatementUse q(get_);
        if (!Find(*q, key, kTypeString) || sqlite3_column_type(*q, 1) != SQLITE_TEXT)
            return std::string(fallback);
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(*q, 1));
        // Asked after sqlite3_column_text, so this is the length of the UTF-8 form. Using it keeps
        // any zero bytes inside the string.
        const int bytes = sqlite3_column_bytes(*q, 1);
        return text ? std::string(text, static_cast<std::size_t>(bytes)) : std::string();
    }

    void SetInt(std::string_view key, std::int32_t value) override {
        Put(key, kTypeInt, [value](sqlite3_stmt* s) { sqlite3_bind_int64(s, 3, value); });
    }

    void SetFloat(std::string_view key, float value) override {
        // Storing the bits brings back exactly the same float, with no rounding through text or
        // double: 1.0f is kept as 1065353216.
        const std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
        Put(key, kTypeFloat, [bits](sqlite3_stmt* s) { sqlite3_bind_int64(s, 3, bits); });
    }

    void SetString(std::string_view key, std::string_view value) override {
        Put(key, kTypeString, [value](sqlite3_stmt* s) { BindText(s, 3, value); });
    }

    bool HasKey(std::string_view key) const override {
        StatementUse q(has_);
        BindText(*q, 1, key);
        const int rc = sqlite3_step(*q);
        // Having no row is an ordinary answer; anything else is logged and then also counts as "no
        // such key".
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) Report("reading", key, rc);
        return rc == SQLITE_ROW;
    }

    void DeleteKey(std::string_view key) override {
        // Deletes join the same transaction as writes, so they too become final only with the next
        // commit.
        BeginIfNeeded();
        StatementUse q(delete_);
        BindText(*q, 1, key);
        const int rc = sqlite3_step(*q);
        if (rc != SQLITE_DONE) Report("deleting", key, rc);
    }

    void DeleteAll() override {
        BeginIfNeeded();
        StatementUse q(deleteAll_);
        const int rc = sqlite3_step(*q);
        if (rc != SQLITE_DONE) Report("deleting", "every key", rc);
    }

protected:
    bool Commit() override {
        if (sqlite3_get_autocommit(db_)) return true;  // nothing written since the last save
        // When this fails with SQLITE_BUSY the transaction stays open, and a later Save() tries
        // the same writes again.
        const int rc = Exec(db_, "COMMIT");
        if (rc != SQLITE_OK) {
            Log("Preferences: saving " + path_ + " failed: " + ErrorText(db_, rc));
            return false;
        }
        return true;
    }

private:
    // Steps the lookup for `key`; true when a row of the wanted type is current.
    bool Find(sqlite3_stmt* q, std::string_view key, std::string_view type) const {
        // The caller owns the reset through its StatementUse, which must outlive its reading of
        // the row found here.
        BindText(q, 1, key);
        const int rc = sqlite3_step(q);
        if (rc != SQLITE_ROW) {
            if (rc != SQLITE_DONE) Report("reading", key, rc);
            return false;
        }
        const auto* stored = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
        // A key stored under another type counts as not found, so the getters return their
        // fallback, as the memory store does.
        return stored && type == stored;
    }

    // Shared by the three setters: binds the key and type as parameters 1 and 2 and leaves
    // parameter 3, the value, to the callback. An existing row gets its type and value replaced
    // together.
    template <class BindValue>
    void Put(std::string_view key, std::string_view type, BindValue bindValue) {
        BeginIfNeeded();
        StatementUse q(put_);
        BindText(*q, 1, key);
        BindText(*q, 2, type);
        bindValue(*q);
        const int rc = sqlite3_step(*q);
        if (rc != SQLITE_DONE) Report("writing", key, rc);
    }

    // Writes collect in one transaction (BEGIN ... COMMIT) until the next flush: the next Save(), or
    // the end of the outermost group of saves.
    void BeginIfNeeded() {
        if (!sqlite3_get_autocommit(db_)) return;
        // IMMEDIATE takes the write lock now, so a conflict with another connection shows up here,
        // after the busy timeout, and not at a later statement.
        const int rc = Exec(db_, "BEGIN IMMEDIATE");
        if (rc != SQLITE_OK) Log("Preferences: cannot start a write on " + path_ + ": " + ErrorText(db_, rc));
    }

    void Report(std::string_view action, std::string_view key, int rc) const {
        Log("Preferences: " + std::string(action) + " \"" + std::string(key) + "\" in " + path_ +
            " failed: " + ErrorText(db_, rc));
    }

    int CheckLayout(bool& isNew, std::string& why);

    sqlite3* db_ = nullptr;
    std::string path_;
    Statement get_, put_, has_, delete_, deleteAll_;
};

// Decides whether the open database is ours, empty, or something else.
int SqlitePreferencesStore::CheckLayout(bool& isNew, std::string& why) {
    Statement objects;
    // The escape makes the underscore literal, so only names starting with "sqlite_" are skipped.
    // Without that filter, the index SQLite creates by itself for the text primary key would count
    // as foreign.
    int rc =
        objects.Prepare(db_, "SELECT name FROM sqlite_master WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'");
    if (rc != SQLITE_OK) return rc;
    bool hasTable = false;
    bool foreign = false;
    while ((rc = sqlite3_step(objects.get())) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(objects.get(), 0));
        if (name && std::string_view(name) == "prefs")
            hasTable = true;
        else
            foreign = true;
    }
    if (rc != SQLITE_DONE) return rc;
    if (foreign) {
        why = "it holds tables of another program";
        return SQLITE_FORMAT;
    }
    // A database with no objects, whether just created or an empty file found at the path, counts
    // as new and gets its table in Open().
    if (!hasTable) {
        isNew = true;
        return SQLITE_OK;
    }

    std::string version;
    rc = QueryText(db_, "PRAGMA user_version", version);
    if (rc != SQLITE_OK) return rc;
    Statement columns;
    rc = columns.Prepare(db_, "SELECT name FROM pragma_table_info('prefs') ORDER BY cid");
    if (rc != SQLITE_OK) return rc;
    std::string names;
    while ((rc = sqlite3_step(columns.get())) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(columns.get(), 0));
        names += name ? name : "";
        // Each name is followed by a comma, so our three columns in their order give exactly
        // "key,type,value,". An added, missing or reordered column changes the text and is
        // refused.
        names += ',';
    }
    if (rc != SQLITE_DONE) return rc;
    if (version != std::to_string(kSchemaVersion) || names != "key,type,value,") {
        why = "its prefs table has an unknown layout";
        return SQLITE_FORMAT;
    }
    isNew = false;
    return SQLITE_OK;
}

// Runs the checks that only read before the steps that write, so a file that fails them keeps its
// contents. A failed attempt may leave db_ open; destroying the store closes it.
OpenOutcome SqlitePreferencesStore::Open(const fs::path& file, std::string& why) {
    path_ = file.string();
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    // Noted before SQLite can create the file. The fail helper relies on it: where nothing existed
    // there is nothing to move aside, so the outcome is Unusable whatever the code.
    const bool present = fs::exists(status);
    if (present && !fs::is_regular_file(status)) {
        why = "it is not a regular file";
        return OpenOutcome::Invalid;
    }

    // Sorts a failure into "move it aside" or "leave it alone", keeping the reason.
    auto fail = [&](int rc, std::string_view reason = {}) {
        why = reason.empty() ? ErrorText(db_, rc) : std::string(reason);
        return present && MeansInvalidFile(rc) ? OpenOutcome::Invalid : OpenOutcome::Unusable;
    };

    int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // SQLite quietly opens a write-protected file for reading only, even when asked for read and
    // write, so this has to be checked separately.
    if (sqlite3_db_readonly(db_, "main") == 1) {
        why = "the file is read-only";
        return OpenOutcome::Unusable;
    }

    // Read every page once: garbage and truncated files show themselves here.
    std::string check;
    rc = QueryText(db_, "PRAGMA quick_check", check);
    if (rc != SQLITE_OK) return fail(rc);
    // quick_check reports damage as result text while the query itself succeeds, so an error code
    // is supplied here.
    if (check != "ok") return fail(SQLITE_CORRUPT, "the integrity check failed: " + check);

    bool isNew = false;
    std::string layoutWhy;
    // Must come before the journal mode is set: switching to WAL is recorded in the file and would
    // alter another program's database.
    rc = CheckLayout(isNew, layoutWhy);
    if (rc != SQLITE_OK) return fail(rc, layoutWhy);

    std::string mode;
    rc = QueryText(db_, "PRAGMA journal_mode=WAL", mode);
    if (rc != SQLITE_OK) return fail(rc);
    if (mode != "wal")
        return fail(SQLITE_CANTOPEN, "the write-ahead log cannot be used (journal mode " + mode + ")");
    // With WAL, NORMAL syncs at checkpoints and not at each commit; committed data still survives
    // the process being killed.
    rc = Exec(db_, "PRAGMA synchronous=NORMAL");
    if (rc != SQLITE_OK) return fail(rc);

    // The table and its version are made in one transaction. If creation is interrupted, the file
    // still counts as new next time; a table without its version would be refused by CheckLayout.
    // The value column has no declared type, so integers and text are stored as they are bound.
    if (isNew) {
        const std::string create =
            "BEGIN;"
            "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value);"
            "PRAGMA user_version = " +
            std::to_string(kSchemaVersion) + ";COMMIT;";
        rc = Exec(db_, create.c_str());
        if (rc != SQLITE_OK) {
            // Takes the reason before the rollback, which would replace the connection's error
            // message.
            const OpenOutcome outcome = fail(rc);
            Exec(db_, "ROLLBACK");
            return outcome;
        }
    }

    // Prepared last because the table must exist by then. The chain stops at the first failure,
    // leaving its code in rc. The parameter numbers and column order here are the ones that Find
    // and Put use.
    if ((rc = get_.Prepare(db_, "SELECT type, value FROM prefs WHERE key = ?1")) != SQLITE_OK ||
        (rc = put_.Prepare(db_,
                           "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
                           "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value")) !=
            SQLITE_OK ||
        (rc = has_.Prepare(db_, "SELECT 1 FROM prefs WHERE key = ?1")) != SQLITE_OK ||
        (rc = delete_.Prepare(db_, "DELETE FROM prefs WHERE key = ?1")) != SQLITE_OK ||
        (rc = deleteAll_.Prepare(db_, "DELETE FROM prefs")) != SQLITE_OK)
        return fail(rc);
    return OpenOutcome::Ok;
}

// The first "<file>.corrupt-N" that names nothing yet (nor its log files).
fs::path FreeAsideName(const fs::path& file) {
    for (int n = 1;; ++n) {
        fs::path candidate = file;
        candidate += ".corrupt-" + std::to_string(n);
        std::error_code ec;
        bool taken = false;
        // The log moves along under the same new name, so that name must be free too: if only
        // ".corrupt-1-wal" exists, ".corrupt-2" is chosen. symlink_status also counts a link whose
        // target is gone.
        for (const char* suffix : {"", "-wal", "-shm"}) {
            fs::path p = candidate;
            p += suffix;
            if (fs::exists(fs::symlink_status(p, ec))) taken = true;
        }
        if (!taken) return candidate;
    }
}

// Renames the file aside, with its write-ahead log, so that a fresh database can take its place.
// The shared-memory index is derived data and is simply removed.
bool MoveAside(const fs::path& file, fs::path& aside, std::string& why) {
    // The store must be closed before this runs. The database goes first, so if its rename fails
    // nothing has changed.
    aside = FreeAsideName(file);
    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec) {
        why = "cannot rename it: " + ec.message();
        return false;
    }
    fs::path wal = file;
    wal += "-wal";
    if (fs::exists(fs::symlink_status(wal, ec))) {
        fs::path walAside = aside;
        walAside += "-wal";
        fs::rename(wal, walAside, ec);
        if (ec) {
            // A stale log beside a fresh database would be replayed into it: it has to go.
            why = "cannot rename its write-ahead log: " + ec.message();
            return false;
        }
    }
    fs::path shm = file;
    shm += "-shm";
    // The result is ignored, since this file is often not there.
    fs::remove(shm, ec);
    return true;
}

// Every way of giving up in OpenSqlitePreferences ends here, so its caller gets a working store in
// each case and the log tells why nothing will be saved.
std::unique_ptr<PreferencesStore> InMemory(const fs::path& file, const std::string& why) {
    Log("Preferences: cannot use " + file.string() + " (" + why +
        "); settings are kept in memory for this session and will not be saved");
    return std::make_unique<MemoryPreferencesStore>();
}

}  // namespace

// Tries the file, and a second time only after an invalid one was moved aside. An Unusable file
// stays where it is, because a lock or a disk error says nothing against its contents.
std::unique_ptr<PreferencesStore> OpenSqlitePreferences(const fs::path& file) {
    if (file.empty()) return InMemory(file, "no file name given");
    if (file.has_parent_path()) {
        std::error_code ec;
        fs::create_directories(file.parent_path(), ec);
        if (ec)
            return InMemory(file,
                            "cannot create the folder " + file.parent_path().string() + ": " + ec.message());
    }

    std::string why;
    auto store = std::make_unique<SqlitePreferencesStore>();
    OpenOutcome outcome = store->Open(file, why);
    if (outcome == OpenOutcome::Ok) return store;
    store.reset();  // closes the file before it is renamed
    if (outcome == OpenOutcome::Unusable) return InMemory(file, why);

    fs::path aside;
    std::string moveWhy;
    // If the move fails, no fresh database is opened, as it could pick up the old file or its log.
    if (!MoveAside(file, aside, moveWhy))
        return InMemory(file, "it is not a valid preferences database (" + why + ") and " + moveWhy);
    Log("Preferences: " + file.string() + " is not a valid preferences database (" + why + "); moved it to " +
        aside.string() + " and started with empty settings");

    std::string freshWhy;
    store = std::make_unique<SqlitePreferencesStore>();
    // There is no third try: any failure of the fresh file, whatever its outcome, leads to the
    // memory store.
    if (store->Open(file, freshWhy) == OpenOutcome::Ok) return store;
    store.reset();
    return InMemory(file, "a fresh file cannot be created: " + freshWhy);
}

}  // namespace engine
