/*
 * Keeps the best score of each player in each game in an SQLite table and reads the ranking back.
 * The constructor opens the file, creates the schema and prepares two statements, which Submit and
 * Top then bind, step and reset on every call. Both share one connection and its statements, so
 * each holds the mutex for its whole run.
 */
#include "apps/tavrin-server/ScoreStore.h"

#include <sqlite3.h>

#include <stdexcept>

namespace server {
namespace {

// The primary key is what the upsert's ON CONFLICT clause relies on. The first index follows the
// order kTop sorts by, and the second serves the MAX(reached) lookup made on each write.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS scores (
    game_id INTEGER NOT NULL,
    uid TEXT NOT NULL,
    name TEXT NOT NULL,
    score INTEGER NOT NULL,
    reached INTEGER NOT NULL,
    PRIMARY KEY (game_id, uid)
);
CREATE INDEX IF NOT EXISTS scores_board ON scores (game_id, score DESC, reached);
CREATE INDEX IF NOT EXISTS scores_reached ON scores (reached);
)";

// A score that does not improve keeps its moment, so ties stay in the order they were reached.
constexpr const char* kUpsert = R"(
INSERT INTO scores (game_id, uid, name, score, reached)
VALUES (?1, ?2, ?3, ?4, (SELECT COALESCE(MAX(reached), 0) + 1 FROM scores))
ON CONFLICT (game_id, uid) DO UPDATE SET
    name = excluded.name,
    reached = CASE WHEN excluded.score > scores.score THEN excluded.reached ELSE scores.reached END,
    score = MAX(scores.score, excluded.score)
)";

// Top reads these columns by position, so their order here must match its calls.
constexpr const char* kTop =
    "SELECT uid, name, score FROM scores WHERE game_id = ?1 ORDER BY score DESC, reached LIMIT ?2";

// The bytes belong to SQLite and last only until the next step or reset, hence the copy. A NULL
// column becomes an empty string.
std::string Text(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                : std::string();
}

}  // namespace

ScoreStore::ScoreStore(const std::filesystem::path& file) {
    // A constructor that throws never reaches the destructor, so the handles are released here;
    // finalizing a null statement does nothing. The message is copied first because it belongs to
    // the connection being closed.
    const auto fail = [&](const std::string& what) {
        const std::string reason = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_finalize(upsert_);
        sqlite3_finalize(top_);
        sqlite3_close(db_);
        throw std::runtime_error("cannot " + what + " " + file.string() + ": " + reason);
    };
    // NOMUTEX turns off SQLite's own locking of the connection, which leaves mutex_ to keep
    // threads apart.
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        fail("open");
    }
    // Waits up to five seconds for a lock held by another connection before giving up.
    sqlite3_busy_timeout(db_, 5000);
    // In WAL mode a commit is in the log file before the reply goes, so a killed server loses
    // nothing it answered for; NORMAL leaves the log's flush to the disk to the checkpoints, which
    // only a power cut between them could cost.
    if (sqlite3_exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr, nullptr, nullptr) !=
            SQLITE_OK ||
        sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        fail("set up");
    }
    // Preparing needs the tables to exist, so this must follow the schema.
    if (sqlite3_prepare_v3(db_, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v3(db_, kTop, -1, SQLITE_PREPARE_PERSISTENT, &top_, nullptr) != SQLITE_OK) {
        fail("prepare the statements of");
    }
}

ScoreStore::~ScoreStore() {
    // Statements go first: sqlite3_close refuses to close a connection that still has any.
    sqlite3_finalize(upsert_);
    sqlite3_finalize(top_);
    sqlite3_close(db_);
}

// With 500 stored at moment 3 and 7 the latest moment in the table, a 400 keeps 500 and 3, while a
// 600 stores 600 and 8. The name is replaced in both cases.
bool ScoreStore::Submit(const Submission& submission) {
    std::lock_guard lock(mutex_);
    sqlite3_bind_int64(upsert_, 1, submission.gameId);
    // SQLITE_STATIC makes no copy, so the submission must outlive the step; clearing the bindings
    // afterwards drops the pointers.
    sqlite3_bind_text(upsert_, 2, submission.uid.data(), static_cast<int>(submission.uid.size()),
                      SQLITE_STATIC);
    sqlite3_bind_text(upsert_, 3, submission.name.data(), static_cast<int>(submission.name.size()),
                      SQLITE_STATIC);
    sqlite3_bind_int64(upsert_, 4, submission.score);
    const bool done = sqlite3_step(upsert_) == SQLITE_DONE;
    sqlite3_reset(upsert_);
    sqlite3_clear_bindings(upsert_);
    return done;
}

std::vector<BoardRow> ScoreStore::Top(std::int64_t gameId, int count) {
    std::lock_guard lock(mutex_);
    sqlite3_bind_int64(top_, 1, gameId);
    sqlite3_bind_int(top_, 2, count);
    std::vector<BoardRow> rows;
    while (sqlite3_step(top_) == SQLITE_ROW) {
        rows.push_back({Text(top_, 0), Text(top_, 1), sqlite3_column_int64(top_, 2)});
    }
    // Ends the read and makes the statement ready for the next call's bindings.
    sqlite3_reset(top_);
    return rows;
}

}  // namespace server
