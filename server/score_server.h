// The score server over HTTP: the limits every request meets before it is
// answered (rate, size, time), then the room that owns its path: the web's
// (web_room.h) or the game's scripts (score_service.h).
#pragma once

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>

#include "server/http_server.h"
#include "server/score_service.h"
#include "server/web_room.h"

namespace server {

inline constexpr int DefaultPort = 8470;

struct ServerConfig {
    std::string host = "127.0.0.1";
    int port = DefaultPort;  // 0 lets the system choose
    std::string dbPath = "snatchkin-scores.db";  // or a postgresql:// address
    ServiceSettings service;
    int rateBurst = 30;      // requests an address may make at once
    int ratePerMinute = 60;  // and then on average; 0 turns the limit off
    // A reverse proxy's address: requests from it count against the rate of
    // the client its X-Forwarded-For names. Empty: none is trusted.
    std::string trustedProxy;
    std::size_t maxTargetBytes = 1024;
    HttpLimits http{.maxBodyBytes = MaxRunBytes};  // the body limit, time limits and connection caps
    ProofSettings proof;
};

// The store a --db value names: a postgresql:// (or postgres://) address, else a SQLite file.
std::unique_ptr<ScoreStore> OpenScoreStore(const std::string& db, std::string& error);

// The --db value as it may be shown: a PostgreSQL address without its password.
std::string DatabaseShown(const std::string& db);

class ScoreServer {
public:
    explicit ScoreServer(ServerConfig config);
    ~ScoreServer();
    ScoreServer(const ScoreServer&) = delete;
    ScoreServer& operator=(const ScoreServer&) = delete;

    // Opens the database and binds the address. The port bound, or 0 with the reason in error.
    int Open(std::string& error);
    // Answers requests until Stop; call after Open succeeded.
    void Serve();
    // True while Serve is answering.
    bool IsServing() const;
    // Ends Serve, or makes the next Serve return at once; callable from any thread.
    void Stop();

private:
    struct Http;
    ServerConfig config_;
    std::unique_ptr<ScoreStore> store_;
    std::unique_ptr<ProofRunner> prover_;
    std::unique_ptr<ScoreService> service_;
    std::unique_ptr<WebRoom> web_;
    std::unique_ptr<Http> http_;
    mutable std::mutex mutex_;
    std::condition_variable stopped_;
    bool stopAsked_ = false;
    bool serving_ = false;
};

}  // namespace server
