#pragma once
// The board's rows in SQLite: one row per game and player identifier, holding the player's best
// score. The database runs in WAL mode and every accepted score is committed before the reply goes
// out, so a server killed at any moment keeps every score it has answered for. Every statement is
// prepared once with bound parameters.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "apps/tavrin-server/Submission.h"

struct sqlite3;
struct sqlite3_stmt;

namespace server {

struct BoardRow {
    std::string uid;
    std::string name;
    std::int64_t score = 0;
};

class ScoreStore {
public:
    // Throws std::runtime_error naming the file when it cannot be opened or set up.
    explicit ScoreStore(const std::filesystem::path& file);
    ~ScoreStore();
    ScoreStore(const ScoreStore&) = delete;
    ScoreStore& operator=(const ScoreStore&) = delete;

    // Keeps the better of the stored and the submitted score; the name is the latest one given.
    // False when the database refused the write.
    bool Submit(const Submission& submission);
    // The best `count` rows of a game, best first; equal scores in the order they were reached.
    std::vector<BoardRow> Top(std::int64_t gameId, int count);

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* top_ = nullptr;
    // The server answers on several threads; one connection serves them in turn.
    std::mutex mutex_;
};

}  // namespace server
