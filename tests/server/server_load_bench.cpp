// Not a test: the score server's load on loopback. Runs the server in-process
// over a scratch database (no rate limit), then several keep-alive clients
// send get-scores and then unproved add-score requests for a while; prints
// requests per second and the latency percentiles of each. With
// "postgresql" it starts a scratch PostgreSQL cluster (fsync on) and keeps
// the scores there.
// Given a run file, it then sends proved add-scores of that run, one client
// per proof slot (one per core), each proved anew (the bench forgets stored
// runs between requests).
//   build/tests/server/server_load_bench [SECONDS_PER_KIND] [CLIENTS] [sqlite|postgresql] [RUN]
#include <httplib.h>
#include <libpq-fe.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "server/score_server.h"
#include "services/online/request_queue.h"
#include "services/online/request_texts.h"
#include "services/online/signed_request.h"
#include "tests/server/postgres_server.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace services::online;

struct Figures {
    double perSecond = 0;
    double p50Ms = 0;
    double p99Ms = 0;
    int failures = 0;
};

// Each client sends the requests makeRequest gives it until the time is up:
// GETs, or POSTs of the body when there is one; afterEach runs after each
// answer, outside the time measured.
template <class MakeRequest>
Figures Load(int port, int clients, double seconds, MakeRequest makeRequest, const std::string& body = "",
             const std::function<void()>& afterEach = [] {}) {
    std::vector<std::vector<double>> latencies(static_cast<std::size_t>(clients));
    std::atomic<int> failures{0};
    const auto end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c) {
        threads.emplace_back([&, c] {
            httplib::Client client("127.0.0.1", port);
            client.set_url_encode(false);
            client.set_keep_alive(true);
            for (int n = 0; Clock::now() < end; ++n) {
                const std::string target =
                    "/scores/" + SignedRequest(makeRequest(c, n), OnlineRequestKey, SystemUnixSeconds());
                const auto start = Clock::now();
                const auto result = body.empty() ? client.Get(target) : client.Post(target, body, "application/octet-stream");
                const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                if (!result || result->status != 200) ++failures;
                latencies[static_cast<std::size_t>(c)].push_back(ms);
                afterEach();
            }
        });
    }
    for (auto& thread : threads) thread.join();
    // Requests still under way at the end finish late: count the time they took too.
    const double elapsed = seconds + std::max(0.0, std::chrono::duration<double>(Clock::now() - end).count());
    std::vector<double> all;
    for (const auto& some : latencies) all.insert(all.end(), some.begin(), some.end());
    std::sort(all.begin(), all.end());
    Figures figures;
    if (all.empty()) return figures;
    figures.perSecond = static_cast<double>(all.size()) / elapsed;
    figures.p50Ms = all[all.size() / 2];
    figures.p99Ms = all[std::min(all.size() - 1, all.size() * 99 / 100)];
    figures.failures = failures;
    return figures;
}

// What snatchkin-verify says the run proves: its score and level.
std::pair<int, int> ClaimOfRun(const std::string& run) {
    FILE* verdict = popen((std::string(SNATCHKIN_VERIFY) + " " + run + " 2>&1").c_str(), "r");
    char line[512] = {};
    const bool read = verdict && std::fgets(line, sizeof line, verdict);
    if (verdict) pclose(verdict);
    int score = 0, level = 0;
    const char* ok = read ? std::strstr(line, "OK score=") : nullptr;
    if (ok) std::sscanf(ok, "OK score=%d level=%d", &score, &level);
    return {score, level};
}

// Drops every stored run and its score, so that the next add-score with the
// same run is proved again.
void ForgetRuns(const std::string& db) {
    constexpr const char* kForget = "DELETE FROM scores WHERE run_hash IS NOT NULL; DELETE FROM runs;";
    if (db.starts_with("postgresql://")) {
        PGconn* connection = PQconnectdb(db.c_str());
        PQclear(PQexec(connection, kForget));
        PQfinish(connection);
        return;
    }
    sqlite3* connection = nullptr;
    sqlite3_open(db.c_str(), &connection);
    sqlite3_busy_timeout(connection, 5000);
    sqlite3_exec(connection, kForget, nullptr, nullptr, nullptr);
    sqlite3_close(connection);
}

void Print(const char* kind, const Figures& f) {
    std::printf("%-20s %9.0f requests/s   p50 %7.3f ms   p99 %7.3f ms   failures %d\n", kind, f.perSecond,
                f.p50Ms, f.p99Ms, f.failures);
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 3.0;
    const int clients = argc > 2 ? std::atoi(argv[2]) : 4;
    const bool postgres = argc > 3 && std::string(argv[3]) == "postgresql";
    const auto db =
        std::filesystem::temp_directory_path() / ("snatchkin_bench_" + std::to_string(::getpid()) + ".db");
    std::unique_ptr<testing_support::PostgresServer> cluster;
    if (postgres) cluster = std::make_unique<testing_support::PostgresServer>(true);

    server::ServerConfig config;
    config.port = 0;
    config.dbPath = postgres ? cluster->NewDatabase() : db.string();
    config.ratePerMinute = 0;
    config.service.acceptUnproved = true;
    config.proof.verifier = SNATCHKIN_VERIFY;
    config.proof.slots = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    server::ScoreServer scoreServer(config);
    std::string error;
    const int port = scoreServer.Open(error);
    if (port == 0) {
        std::fprintf(stderr, "server_load_bench: %s\n", error.c_str());
        return 1;
    }
    std::thread serving([&] { scoreServer.Serve(); });
    while (!scoreServer.IsServing()) std::this_thread::yield();

    // A table of a realistic size to rank.
    Load(port, 1, 0.5,
         [](int, int n) { return AddScoreRequest("seed", 1 + n % 50, 1 + n * 7, "09 Dec 2026", "1.1"); });
    std::printf("%d clients, %.1f s per kind, loopback, %s\n", clients, seconds,
                postgres ? "PostgreSQL with fsync on" : "SQLite WAL with synchronous=FULL");
    Print("get-scores", Load(port, clients, seconds, [](int, int) { return std::string(GetScoresRequest); }));
    Print("add-score (unproved)", Load(port, clients, seconds, [](int c, int n) {
              return AddScoreRequest("bench" + std::to_string(c), 1 + n % 999, 1 + n, "10 Dec 2026", "1.1");
          }));

    if (argc > 4) {
        // Proved add-scores of the kept run, each proved anew: one proof slot per core.
        const std::string runFile = argv[4];
        std::ifstream in(runFile, std::ios::binary);
        const std::string run((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto [score, level] = ClaimOfRun(runFile);
        const std::string dbPath = config.dbPath;
        const Figures proved = Load(
            port, config.proof.slots, seconds,
            [&, score = score, level = level](int, int) {
                return AddScoreRequest("bench", level, score, "10 Dec 2026", "1.1");
            },
            run, [&] { ForgetRuns(dbPath); });
        std::printf("%d proof slots, run %s (score %d, level %d), %zu bytes\n", config.proof.slots, runFile.c_str(),
                    score, level, run.size());
        Print("add-score (proved)", proved);
        std::printf("%-20s %9.2f per second per core\n", "", proved.perSecond / config.proof.slots);
    }

    scoreServer.Stop();
    serving.join();
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(db.string() + suffix);
    return 0;
}
