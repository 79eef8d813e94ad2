// tavrin-server on 127.0.0.1 with 10 000 players stored: board fetches and score submissions per
// second, from one client and from four at once, each client on one kept-alive connection.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

// posix_spawn takes the child's environment as an argument, and POSIX leaves the declaration of
// this variable to the program.
extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kPlayers = 10'000;
constexpr const char* kKey = "bench-key-0123456789";

// `prefix` followed by `n` in decimal.
std::string Numbered(const char* prefix, int n) { return std::string(prefix).append(std::to_string(n)); }

// Stores the players straight into a new database, in one transaction, as the server's schema has
// them after as many submissions.
void SeedPlayers(const fs::path& db) {
    sqlite3* handle = nullptr;
    if (sqlite3_open(db.c_str(), &handle) != SQLITE_OK)
        throw std::runtime_error("cannot open " + db.string());
    // BEGIN opens a transaction that lasts until the COMMIT below; without it each insert would be
    // a transaction of its own.
    sqlite3_exec(handle,
                 "CREATE TABLE scores (game_id INTEGER NOT NULL, uid TEXT NOT NULL, name TEXT NOT NULL,"
                 " score INTEGER NOT NULL, reached INTEGER NOT NULL, PRIMARY KEY (game_id, uid));"
                 "BEGIN;",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(handle, "INSERT INTO scores VALUES (16, ?1, ?2, ?3, ?4)", -1, &insert, nullptr);
    for (int i = 0; i < kPlayers; ++i) {
        const std::string uid = Numbered("SEED", i);
        const std::string name = Numbered("Player ", i);
        sqlite3_bind_text(insert, 1, uid.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, name.c_str(), -1, SQLITE_TRANSIENT);
        // 7919 shares no factor with 5000, so 5000 players in a row get each score from 0 to 4999
        // once: player 1 gets 2919, player 2 gets 838. With 10 000 players each score is held
        // twice, by i and i + 5000.
        sqlite3_bind_int(insert, 3, (i * 7919) % 5000);
        sqlite3_bind_int(insert, 4, i + 1);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    // The statement must go before the connection: sqlite3_close refuses with SQLITE_BUSY while
    // one is still open.
    sqlite3_finalize(insert);
    sqlite3_exec(handle, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(handle);
}

// The server, started once for the whole program.
class Server {
public:
    Server() {
        std::string pattern = (fs::temp_directory_path() / "tavrin-bench-server-XXXXXX").string();
        // mkdtemp writes the folder's real name over the six X's, so it needs the string's own
        // writable buffer.
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
        folder_ = pattern;
        SeedPlayers(folder_ / "scores.db");
        std::ofstream(folder_ / "key") << kKey << "\n";
        std::vector<std::string> args{
            TAVRIN_SERVER_BINARY,      "--port", "0", "--db", (folder_ / "scores.db").string(), "--key-file",
            (folder_ / "key").string()};
        // These pointers lead into the strings of `args`, which must therefore stay unchanged
        // until the spawn; the null marks the end of the list.
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        int ends[2];
        if (pipe(ends) != 0) throw std::runtime_error("pipe failed");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
            throw std::runtime_error("cannot start the server");
        }
        posix_spawn_file_actions_destroy(&actions);
        // The parent gives up its copy of the write end; otherwise a server that exits early would
        // never bring end of file, and the read below would wait for ever.
        close(ends[1]);
        std::string printed;
        char buffer[256];
        while (printed.find('\n') == std::string::npos) {
            const ssize_t n = read(ends[0], buffer, sizeof buffer);
            if (n <= 0) throw std::runtime_error("the server did not start");
            printed.append(buffer, static_cast<std::size_t>(n));
        }
        close(ends[0]);
        // The port is chosen at launch (the argument was 0), so it is read from the printed text:
        // after the last colon, "54321" and a newline give 54321.
        port_ = std::stoi(printed.substr(printed.rfind(':') + 1));
    }
    ~Server() {
        kill(pid_, SIGTERM);
        // Waits for the server to exit before its database folder is removed, and leaves no zombie
        // process.
        waitpid(pid_, nullptr, 0);
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    int port() const { return port_; }

private:
    fs::path folder_;
    pid_t pid_ = -1;
    int port_ = 0;
};

Server& TheServer() {
    // A local static is initialised once even when four benchmark threads arrive together; the
    // others wait until the constructor is done.
    static Server server;
    return server;
}

void BM_FetchBoard(benchmark::State& state) {
    httplib::Client client("127.0.0.1", TheServer().port());
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    for (auto _ : state) {
        const auto reply = client.Get("/games/highscores/get-scores.php?id=16");
        if (!reply || reply->status != 200) state.SkipWithError("a fetch failed");
        benchmark::DoNotOptimize(reply->body.data());
    }
    state.SetItemsProcessed(state.iterations());
}
// Wall time, because a client thread mostly waits on its socket and its own CPU time would leave
// out the server's work.
BENCHMARK(BM_FetchBoard)->UseRealTime()->Threads(1)->Threads(4);

// Shared by the threads and carried on from run to run, so no two submissions take the same
// number.
std::atomic<int> nextPlayer{0};

void BM_SubmitScore(benchmark::State& state) {
    httplib::Client client("127.0.0.1", TheServer().port());
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    for (auto _ : state) {
        // Number 12345 submits uid B12345, name "Bench 45" and score 345. Number 20000 comes round
        // to uid B0 again, now with score 2000 instead of 0, so the first 20 000 numbers bring new
        // uids and later ones repeat them.
        const int player = nextPlayer++;
        const auto reply = client.Post("/games/highscores/submit-score.php",
                                       httplib::Params{{"secretKey", kKey},
                                                       {"playerName", Numbered("Bench ", player % 100)},
                                                       {"gameScore", std::to_string(player % 6000)},
                                                       {"gameId", "16"},
                                                       {"uid", Numbered("B", player % (2 * kPlayers))},
                                                       {"pl", "2"}});
        if (!reply || reply->status != 200) state.SkipWithError("a submission failed");
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SubmitScore)->UseRealTime()->Threads(1)->Threads(4);

}  // namespace
