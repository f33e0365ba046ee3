// Sections: [values] the in-memory cache and its dirty set; [file] folders, modes and moving a bad
// file aside; [sqlite] checking, making and loading the store; [save]; [PrefStore].

#include "engine/prefs/PrefStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include "engine/core/Log.h"

namespace zeph::engine {
namespace {

namespace fs = std::filesystem;

// ---- [values]

// The stored type tags; their numbers are on disk.
enum Kind : int { kInt = 0, kFloat = 1, kString = 2 };
using Value = std::variant<int, float, std::string>;

// Together with equal_to<>, is_transparent lets find() take a string_view without building a
// std::string for each lookup. The standard guarantees that a string and a view of the same text
// hash alike, which this relies on.
struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};
using ValueMap = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;
using KeySet = std::unordered_set<std::string, KeyHash, std::equal_to<>>;

// ---- [file]

std::string ErrnoText(int error) {
    return std::strerror(error);
}

// Makes every missing folder above `file` with mode 0700. Empty on success, else the reason.
std::string MakeFolders(const fs::path& file) {
    // Collected from the deepest folder upwards and then made in reverse, since mkdir needs the
    // parent to exist. With only /a present, /a/b/c/file collects /a/b/c and /a/b, then makes /a/b
    // first.
    std::vector<fs::path> missing;
    std::error_code ec;
    for (fs::path dir = file.parent_path(); !dir.empty() && !fs::exists(dir, ec); dir = dir.parent_path()) {
        missing.push_back(dir);
        // The root is its own parent, so without this the walk could go on forever.
        if (dir == dir.parent_path()) break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        // EEXIST is accepted because another process may have made the folder since the check.
        if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) {
            return fmt::format("cannot make folder {}: {}", it->string(), ErrnoText(errno));
        }
    }
    return {};
}

// Makes a new file's name reach the disk too, not only its contents.
void SyncFolder(const fs::path& file) {
    fs::path dir = file.parent_path();
    // A bare file name has no parent path, meaning the current folder.
    if (dir.empty()) dir = ".";
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The sync is best effort: failing to open the folder does not fail the caller.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Makes sure a regular file is at `path` with mode 0600. Empty on success, else the reason. A symbolic
// link in the store's place is never followed: its target would be made private and then written.
std::string PrepareFile(const fs::path& path) {
    // O_CREAT without O_EXCL accepts an existing file and keeps its contents. The mode argument
    // applies only to a new file, so an existing one is tightened below, through the same
    // descriptor, which ensures that the file checked is the file changed.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0 && errno == ELOOP) return fmt::format("{} is a symbolic link", path.string());
    if (fd < 0) return fmt::format("cannot open {}: {}", path.string(), ErrnoText(errno));
    std::string error;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        error = fmt::format("cannot read the mode of {}: {}", path.string(), ErrnoText(errno));
    } else if (!S_ISREG(st.st_mode)) {
        error = fmt::format("{} is not a regular file", path.string());
    } else if ((st.st_mode & 0777) != 0600 && ::fchmod(fd, 0600) != 0) {
        // The store holds the session token: it must not stay readable by others.
        error = fmt::format("cannot make {} private: {}", path.string(), ErrnoText(errno));
    }
    ::close(fd);
    return error;
}

// Sixteen characters in UTC without colons or spaces, so the stamp fits in a file name and sorts
// by time.
std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    ::gmtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &tm);
    return text;
}

// Moves a bad store and its journal files to a name that was free, so nothing earlier is overwritten
// and no stale journal is replayed into the fresh store. The new path, or empty with `error` set.
std::optional<fs::path> MoveAside(const fs::path& path, std::string& error) {
    const std::string stamp = UtcStamp();
    std::optional<fs::path> aside;
    // Two moves in the same second share a stamp, so the number separates them: the first try has
    // no suffix, the next ends in "-1", and so on up to "-999". An existing name leads to the next
    // round; other failures end the search.
    for (int n = 0; n < 1000 && !aside; ++n) {
        fs::path candidate = path;
        candidate += ".corrupt-" + stamp + (n == 0 ? "" : fmt::format("-{}", n));
        // link() refuses an existing name, which a plain rename would silently replace.
        if (::link(path.c_str(), candidate.c_str()) == 0) {
            if (::unlink(path.c_str()) != 0) {
                error = fmt::format("cannot remove {}: {}", path.string(), ErrnoText(errno));
                return std::nullopt;
            }
            aside = candidate;
        } else if (errno != EEXIST) {
            // A file system without hard links: check the name, then rename.
            std::error_code ec;
            if (fs::exists(candidate, ec)) continue;
            if (::rename(path.c_str(), candidate.c_str()) != 0) {
                error = fmt::format("cannot move {} aside: {}", path.string(), ErrnoText(errno));
                return std::nullopt;
            }
            aside = candidate;
        }
    }
    if (!aside) {
        error = fmt::format("no free name to move {} aside", path.string());
        return std::nullopt;
    }
    // SQLite finds journals by the database's name plus a suffix, so they follow the file to its
    // new name and the moved copy can still be examined with them. One that cannot be moved is
    // deleted, because under the old name it would sit beside the fresh store.
    for (const char* suffix : {"-wal", "-journal"}) {
        fs::path from = path;
        from += suffix;
        fs::path to = *aside;
        to += suffix;
        std::error_code ec;
        if (fs::exists(from, ec) && ::rename(from.c_str(), to.c_str()) != 0) ::unlink(from.c_str());
    }
    // The shared-memory file is only an index that SQLite rebuilds from the WAL, so it is dropped
    // rather than kept.
    fs::path shm = path;
    shm += "-shm";
    ::unlink(shm.c_str());
    SyncFolder(path);
    return aside;
}

// ---- [sqlite]

constexpr int kApplicationId = 0x7A657068;  // "zeph"
// Inspect accepts this number alone. Raising it without adding a migration makes existing stores
// Invalid, and they get moved aside.
constexpr int kSchemaVersion = 1;
// Inspect compares this with the text SQLite stored at creation, so even a change of spacing makes
// existing stores fail as "unexpected schema".
constexpr std::string_view kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL CHECK(type IN (0, 1, 2)), "
    "value) "
    "WITHOUT ROWID";

// Owns one prepared statement and finalises it on destruction. Copying is disabled because two
// owners would finalise the same pointer twice. It must not be used after its connection is gone.
class Statement {
  public:
    Statement(sqlite3* db, std::string_view sql) {
        // The length is passed because a string_view need not be null-terminated. PERSISTENT tells
        // SQLite that the statement may be kept and reused for long.
        rc_ = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                 &stmt_, nullptr);
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Both tests are needed: SQLite reports success with a null statement when the text holds no
    // SQL.
    bool Ok() const { return rc_ == SQLITE_OK && stmt_ != nullptr; }
    int PrepareCode() const { return rc_; }
    sqlite3_stmt* get() const { return stmt_; }

  private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_ = SQLITE_OK;
};

struct DbClose {
    // The v2 close accepts a connection with unfinalised statements and delays the real close
    // until the last of them is gone.
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using DbPtr = std::unique_ptr<sqlite3, DbClose>;

// Codes that mean the bytes are not a store, as opposed to a store we cannot reach right now.
bool IsDamage(int rc) {
    // The connection returns extended codes, which keep the primary code in the low byte.
    // SQLITE_CORRUPT_VTAB is 267, or 11 + 256, and masks to 11, SQLITE_CORRUPT.
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

// Decides what Connect does with the file: Valid is loaded, Empty gets its table first, Invalid is
// moved aside and replaced, and Unreachable is left where it is while preferences stay in memory.
enum class Verdict { Valid, Empty, Invalid, Unreachable };

struct Check {
    Verdict verdict;
    std::string reason;
};

// Call it right after the failing step: the message is that of the connection's latest error, and
// it is copied here before another call can replace it.
Check Failure(sqlite3* db, int rc) {
    return {IsDamage(rc) ? Verdict::Invalid : Verdict::Unreachable, sqlite3_errmsg(db)};
}

// Reads one integer from a statement such as "PRAGMA user_version".
int ReadInt(sqlite3* db, const char* sql, int& rc) {
    Statement s(db, sql);
    if (!s.Ok()) {
        rc = s.PrepareCode();
        return 0;
    }
    rc = sqlite3_step(s.get());
    if (rc == SQLITE_ROW) {
        rc = SQLITE_OK;
        return sqlite3_column_int(s.get(), 0);
    }
    return 0;
}

// Goes from cheap tests to costly ones: header numbers, then the schema, then a check of the whole
// file. Any SQLite error on the way goes through Failure, so a locked or unreadable file is not
// mistaken for a damaged one.
Check Inspect(sqlite3* db) {
    int rc = SQLITE_OK;
    const int applicationId = ReadInt(db, "PRAGMA application_id", rc);
    if (rc != SQLITE_OK) return Failure(db, rc);
    const int version = ReadInt(db, "PRAGMA user_version", rc);
    if (rc != SQLITE_OK) return Failure(db, rc);

    Statement schema(db, "SELECT type, name, sql FROM sqlite_schema");
    if (!schema.Ok()) return Failure(db, schema.PrepareCode());
    int objects = 0;
    bool ours = false;
    while ((rc = sqlite3_step(schema.get())) == SQLITE_ROW) {
        // Counting everything, not just the expected table, is what exposes extra tables, indexes
        // or triggers. The table is WITHOUT ROWID, so its primary key adds no index entry and the
        // right count is 1.
        ++objects;
        auto text = [&](int column) {
            const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(schema.get(), column));
            return std::string_view(p ? p : "");
        };
        ours = ours || (text(0) == "table" && text(1) == "prefs" && text(2) == kCreateTable);
    }
    if (rc != SQLITE_DONE) return Failure(db, rc);

    // Must precede the id test: a file just made by PrepareFile has no objects and both numbers 0,
    // and would otherwise be rejected as not a preference store.
    if (objects == 0 && applicationId == 0 && version == 0) return {Verdict::Empty, {}};
    if (applicationId != kApplicationId) return {Verdict::Invalid, "not a preference store"};
    if (version != kSchemaVersion)
        return {Verdict::Invalid, fmt::format("unknown store version {}", version)};
    if (objects != 1 || !ours) return {Verdict::Invalid, "unexpected schema"};

    Statement check(db, "PRAGMA integrity_check");
    if (!check.Ok()) return Failure(db, check.PrepareCode());
    rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) return Failure(db, rc);
    // A healthy database answers with the single row "ok"; otherwise the rows describe problems,
    // and the first is enough to reject the file.
    const auto* first = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (first == nullptr || std::string_view(first) != "ok") {
        // The report can run to many lines; the log line keeps the gist on one.
        std::string gist = first ? first : "no answer";
        std::replace(gist.begin(), gist.end(), '\n', ' ');
        // A 500-character report becomes 160 characters plus "...", 163 in all.
        if (gist.size() > 160) gist = gist.substr(0, 160) + "...";
        return {Verdict::Invalid, "integrity check: " + gist};
    }
    return {Verdict::Valid, {}};
}

bool Exec(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    // SQLite allocates the message, so it is copied before being freed with sqlite3_free, which
    // accepts null.
    error = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
}

}  // namespace

// [save] and [PrefStore] --------------------------------------------------------------------------

struct PrefStore::Impl {
    // The cache in `values` answers the reads; the database is touched only on connecting and
    // saving. A null `db` means memory only. The statements are declared after `db` so that they
    // are destroyed before it.
    fs::path path;
    DbPtr db;
    std::unique_ptr<Statement> upsert;
    std::unique_ptr<Statement> remove;
    std::unique_ptr<Statement> removeAll;
    ValueMap values;
    KeySet dirty;  // keys whose value, or absence, is not yet on disk
    // Set by DeleteAll: the stored rows are to be wiped before the dirty keys are written.
    bool clearAll = false;

    void Connect();
    bool Initialise(sqlite3* handle, bool fresh, std::string& error);
    bool Load(sqlite3* handle, std::string& error);
    bool WriteChanges(std::string& error);
    void Disconnect();

    // Storing replaces the old value's type along with the value. The key is marked dirty even if
    // the value is unchanged, so the next Save writes it again.
    void Set(std::string_view key, Value value) {
        auto it = values.find(key);
        if (it == values.end()) it = values.emplace(std::string(key), Value{}).first;
        it->second = std::move(value);
        dirty.emplace(it->first);
    }
    // Null both for a missing key and for a value of another type, with no conversion: after
    // SetInt("a", 3), GetFloat("a", 1.5f) returns 1.5.
    template <class T>
    const T* Find(std::string_view key) const {
        auto it = values.find(key);
        return it == values.end() ? nullptr : std::get_if<T>(&it->second);
    }
};

// Every failure leaves through inMemory with `db` still null, so the object stays usable as a
// cache and Save returns false. Success is marked only by the move into `db` at the end.
void PrefStore::Impl::Connect() {
    auto inMemory = [&](const std::string& reason) {
        log::Error("prefs: {}; preferences are kept in memory only and will not be saved", reason);
    };
    if (std::string error = MakeFolders(path); !error.empty()) return inMemory(error);

    // A second round only follows moving a bad file aside.
    for (int round = 0; round < 2; ++round) {
        std::error_code ec;
        // Asked before PrepareFile creates the file, because only a new name calls for a folder
        // sync.
        const bool existed = fs::exists(path, ec);
        if (std::string error = PrepareFile(path); !error.empty()) return inMemory(error);
        if (!existed) SyncFolder(path);

        // SQLite usually returns a handle even when opening fails, to carry the message. It is
        // therefore owned before rc is tested, and is null only when memory ran out. There is no
        // CREATE flag because PrepareFile has already made the file with its private mode.
        sqlite3* raw = nullptr;
        const int rc =
            sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr);
        DbPtr handle(raw);
        if (rc != SQLITE_OK) {
            return inMemory(
                fmt::format("cannot open {}: {}", path.string(), raw ? sqlite3_errmsg(raw) : "no memory"));
        }
        sqlite3_extended_result_codes(handle.get(), 1);
        // Waits up to two seconds for another connection's lock before SQLITE_BUSY is returned,
        // which Inspect reports as Unreachable.
        sqlite3_busy_timeout(handle.get(), 2000);

        const Check check = Inspect(handle.get());
        if (check.verdict == Verdict::Unreachable) {
            return inMemory(fmt::format("cannot read {}: {}", path.string(), check.reason));
        }
        if (check.verdict == Verdict::Invalid) {
            // The connection must be closed before its files are renamed, since SQLite keeps using
            // the journals by their old names and may tidy them on close.
            handle.reset();
            std::string error;
            const auto aside = MoveAside(path, error);
            if (!aside)
                return inMemory(
                    fmt::format("{} is not a valid store ({}) and {}", path.string(), check.reason, error));
            log::Warn("prefs: {} is not a valid store ({}); moved it aside to {} and started a fresh one",
                      path.string(), check.reason, aside->string());
            continue;
        }

        std::string error;
        // The order matters: a fresh store has no table to read until Initialise has made it, and
        // `||` skips Load if that fails.
        if (!Initialise(handle.get(), check.verdict == Verdict::Empty, error) || !Load(handle.get(), error)) {
            return inMemory(fmt::format("cannot use {}: {}", path.string(), error));
        }
        // These three are prepared once and reused by every Save. A prepare failure is held inside
        // the object, so they are checked together below.
        upsert = std::make_unique<Statement>(
            handle.get(),
            // An ON CONFLICT upsert costs this SQLite over ten times as much per row.
            "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)");
        remove = std::make_unique<Statement>(handle.get(), "DELETE FROM prefs WHERE key = ?1");
        removeAll = std::make_unique<Statement>(handle.get(), "DELETE FROM prefs");
        if (!upsert->Ok() || !remove->Ok() || !removeAll->Ok()) {
            // Copied before the resets, because finalising a statement can change the connection's
            // message. The statements then go before the handle does at return.
            const std::string reason = sqlite3_errmsg(handle.get());
            upsert.reset();
            remove.reset();
            removeAll.reset();
            return inMemory(fmt::format("cannot use {}: {}", path.string(), reason));
        }
        // From here on the store counts as on disk. The handle keeps its address when moved, so
        // the prepared statements remain valid.
        db = std::move(handle);
        return;
    }
    inMemory(fmt::format("{} went bad again right after being replaced", path.string()));
}

// Sets up the connection, and creates the schema only when `fresh`. The inner scope finalises the
// journal statement before further SQL runs on the handle.
bool PrefStore::Impl::Initialise(sqlite3* handle, bool fresh, std::string& error) {
    {
        Statement mode(handle, "PRAGMA journal_mode = WAL");
        const int rc = mode.Ok() ? sqlite3_step(mode.get()) : mode.PrepareCode();
        if (rc != SQLITE_ROW) {
            error = sqlite3_errmsg(handle);
            return false;
        }
        const auto* answer = reinterpret_cast<const char*>(sqlite3_column_text(mode.get(), 0));
        // Some file systems cannot share memory for WAL; the rollback journal with FULL syncs keeps
        // the same promise at a higher cost per Save.
        if (answer == nullptr || std::string_view(answer) != "wal") {
            log::Info("prefs: {} uses the rollback journal ({} mode)", path.string(),
                      answer ? answer : "unknown");
        }
    }
    // This setting belongs to the connection and is not stored in the file, so it is applied to
    // existing stores too.
    if (!Exec(handle, "PRAGMA synchronous = FULL", error)) return false;
    if (!fresh) return true;
    // Ids and table are committed together, so an interruption leaves the file still Empty to
    // Inspect, not half marked and therefore Invalid. The id is printed in decimal, as 2053468264.
    const std::string create =
        fmt::format("BEGIN IMMEDIATE; PRAGMA application_id = {}; PRAGMA user_version = {}; {}; COMMIT",
                    kApplicationId, kSchemaVersion, kCreateTable);
    if (!Exec(handle, create.c_str(), error)) {
        // SQLite rolls back by itself on some errors; autocommit being off shows that the
        // transaction is still open.
        if (!sqlite3_get_autocommit(handle)) sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    return true;
}

// Fills the cache directly instead of through Set, so loaded keys are not marked dirty and a Save
// straight afterwards has nothing to write.
bool PrefStore::Impl::Load(sqlite3* handle, std::string& error) {
    Statement all(handle, "SELECT key, type, value FROM prefs");
    if (!all.Ok()) {
        error = sqlite3_errmsg(handle);
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(all.get())) == SQLITE_ROW) {
        sqlite3_stmt* s = all.get();
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        // The byte count is read after the text and passed on, so a key with an embedded null
        // keeps its full length.
        std::string key(keyText ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
        switch (sqlite3_column_int(s, 1)) {
            case kInt:
                values[key] = sqlite3_column_int(s, 2);
                break;
            // A float widens to double exactly when written, so narrowing it here gives back the
            // same value.
            case kFloat:
                // SQLite keeps a NaN as NULL.
                values[key] = sqlite3_column_type(s, 2) == SQLITE_NULL
                                  ? std::numeric_limits<float>::quiet_NaN()
                                  : static_cast<float>(sqlite3_column_double(s, 2));
                break;
            // The table's CHECK admits only the tags 0, 1 and 2, which leaves kString for this
            // branch.
            default: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 2));
                values[key] =
                    std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 2)));
            }
        }
    }
    if (rc != SQLITE_DONE) {
        error = sqlite3_errmsg(handle);
        // Drops the rows read so far, so callers never see part of a store as if it were the
        // whole.
        values.clear();
        return false;
    }
    return true;
}

// Writes all pending changes in one transaction, so the file holds either all of them or none. It
// leaves `dirty` and `clearAll` alone; Save resets them once this succeeds.
bool PrefStore::Impl::WriteChanges(std::string& error) {
    sqlite3* handle = db.get();
    auto step = [&](const Statement& s) {
        const int rc = sqlite3_step(s.get());
        // A statement must be reset before it can run for the next key. Clearing the bindings
        // drops its pointers into the cache's strings.
        sqlite3_reset(s.get());
        sqlite3_clear_bindings(s.get());
        if (rc == SQLITE_DONE) return true;
        error = sqlite3_errmsg(handle);
        return false;
    };
    // Takes the write lock at once, so a busy database is reported here and not partway through
    // the changes.
    if (!Exec(handle, "BEGIN IMMEDIATE", error)) return false;
    // The wipe must come first. After DeleteAll and SetInt("a", 1), the table is emptied and then
    // "a" is written; the other way round "a" would be lost.
    bool ok = !clearAll || step(*removeAll);
    for (auto it = dirty.begin(); ok && it != dirty.end(); ++it) {
        const std::string& key = *it;
        auto found = values.find(key);
        // A dirty key with no cached value was deleted. If it never reached the disk, the DELETE
        // matches no row and still succeeds.
        if (found == values.end()) {
            sqlite3_bind_text(remove->get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            ok = step(*remove);
            continue;
        }
        sqlite3_stmt* s = upsert->get();
        // SQLITE_STATIC makes SQLite use the text without copying it. That holds because `dirty`
        // and `values` do not change during the loop and step() clears the bindings.
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        // The tag must agree with the type bound as the value, because Load chooses how to read
        // the row by the tag alone.
        if (const int* i = std::get_if<int>(&found->second)) {
            sqlite3_bind_int(s, 2, kInt);
            sqlite3_bind_int(s, 3, *i);
        } else if (const float* f = std::get_if<float>(&found->second)) {
            sqlite3_bind_int(s, 2, kFloat);
            sqlite3_bind_double(s, 3, static_cast<double>(*f));
        } else {
            const std::string& text = std::get<std::string>(found->second);
            sqlite3_bind_int(s, 2, kString);
            sqlite3_bind_text(s, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        }
        ok = step(*upsert);
    }
    if (ok) ok = Exec(handle, "COMMIT", error);
    // COMMIT can fail and leave the transaction open, for example when busy; without a rollback
    // the next BEGIN would fail.
    if (!ok && !sqlite3_get_autocommit(handle)) sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
    return ok;
}

// Statements go before the connection they belong to. Calling it again does nothing, so the
// destructor can follow Close.
void PrefStore::Impl::Disconnect() {
    upsert.reset();
    remove.reset();
    removeAll.reset();
    db.reset();
}

PrefStore::PrefStore(fs::path path) : impl_(std::make_unique<Impl>()) {
    impl_->path = std::move(path);
    impl_->Connect();
}

// Closes without saving: changes made since the last successful Save are dropped along with the
// cache.
PrefStore::~PrefStore() {
    impl_->Disconnect();
}

void PrefStore::SetInt(std::string_view key, int value) {
    impl_->Set(key, value);
}
void PrefStore::SetFloat(std::string_view key, float value) {
    impl_->Set(key, value);
}
void PrefStore::SetString(std::string_view key, std::string_view value) {
    impl_->Set(key, std::string(value));
}

int PrefStore::GetInt(std::string_view key, int def) const {
    const int* v = impl_->Find<int>(key);
    return v ? *v : def;
}

float PrefStore::GetFloat(std::string_view key, float def) const {
    const float* v = impl_->Find<float>(key);
    return v ? *v : def;
}

std::string PrefStore::GetString(std::string_view key, std::string_view def) const {
    const std::string* v = impl_->Find<std::string>(key);
    return v ? *v : std::string(def);
}

// True for a value of any type, so GetInt may still return its default for a key that exists.
bool PrefStore::HasKey(std::string_view key) const {
    return impl_->values.find(key) != impl_->values.end();
}

void PrefStore::DeleteKey(std::string_view key) {
    auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return;
    // Marked before the erase, because the key text is taken from the entry about to be destroyed.
    // A key that is not cached returns earlier and marks nothing.
    impl_->dirty.emplace(it->first);
    impl_->values.erase(it);
}

void PrefStore::DeleteAll() {
    impl_->values.clear();
    // Earlier pending changes are covered by the wipe, so they are forgotten. Keys set afterwards
    // become dirty again and are written after it.
    impl_->dirty.clear();
    impl_->clearAll = true;
}

bool PrefStore::Save() {
    // A store kept in memory returns false even when nothing has changed.
    if (!impl_->db) return false;
    if (!impl_->clearAll && impl_->dirty.empty()) return true;
    std::string error;
    if (!impl_->WriteChanges(error)) {
        log::Error("prefs: saving {} changes to {} failed: {}", impl_->dirty.size(), impl_->path.string(),
                   error);
        return false;
    }
    // Reached only after the commit. On failure both marks stay, so a later Save tries the same
    // changes again.
    impl_->dirty.clear();
    impl_->clearAll = false;
    return true;
}

// Disconnects even if saving failed. Reads go on working from the cache, but only the constructor
// connects, so this object can write nothing more.
bool PrefStore::Close() {
    const bool saved = Save();
    impl_->Disconnect();
    return saved;
}

bool PrefStore::OnDisk() const {
    return impl_->db != nullptr;
}
// Stays true for a memory-only store once something has changed, since Save returns before
// clearing the marks.
bool PrefStore::HasUnsaved() const {
    return impl_->clearAll || !impl_->dirty.empty();
}
const fs::path& PrefStore::Path() const {
    return impl_->path;
}

}  // namespace zeph::engine
