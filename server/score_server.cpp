// The score server's HTTP side: the limits every request meets before it is
// answered (rate, size), then the score service on a worker.
#include "server/score_server.h"

#include <strings.h>

#include <iostream>

#include "server/postgres_score_store.h"
#include "server/rate_limiter.h"
#include "server/sqlite_score_store.h"

namespace server {

namespace {

std::int64_t UnixSecondsNow() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

HttpResponse Plain(const Reply& reply) { return {reply.status, reply.contentType, reply.body, reply.headers}; }

const Reply kTooLarge{413, "request too large\n"};

// Every request goes to the room that owns its path: the web's, or the game's scripts.
Reply AnswerRequest(WebRoom& web, ScoreService& scripts, const Request& request) {
    if (request.method != "GET" && request.method != "HEAD" && request.method != "POST") return kWrongMethod;
    if (request.body.size() > MaxRunBytes) return kTooLarge;
    if (auto page = web.Answer(request)) return std::move(*page);
    return scripts.Answer(request, UnixSecondsNow());
}

// The address whose rate a request counts against: the connection's own, or,
// from the trusted proxy, the last one its X-Forwarded-For names (the one the
// proxy itself saw; any before it the client could have made up).
std::string RateAddress(const HttpRequest& request, const std::string& trustedProxy) {
    if (trustedProxy.empty() || request.clientAddress != trustedProxy) return request.clientAddress;
    for (const auto& [name, value] : request.headers) {
        if (strcasecmp(name.c_str(), "X-Forwarded-For") != 0) continue;
        const std::size_t comma = value.rfind(',');
        std::string_view last = std::string_view(value).substr(comma == std::string::npos ? 0 : comma + 1);
        while (last.starts_with(' ')) last.remove_prefix(1);
        while (last.ends_with(' ')) last.remove_suffix(1);
        if (!last.empty()) return std::string(last);
    }
    return request.clientAddress;
}

}  // namespace

std::unique_ptr<ScoreStore> OpenScoreStore(const std::string& db, std::string& error) {
    if (PostgresScoreStore::IsPostgresUrl(db)) return PostgresScoreStore::Open(db, error);
    return SqliteScoreStore::Open(db, error);
}

std::string DatabaseShown(const std::string& db) {
    if (!PostgresScoreStore::IsPostgresUrl(db)) return db;
    // A password in the address stays out of logs.
    const std::size_t scheme = db.find("://") + 3;
    const std::size_t at = db.find('@', scheme);
    const std::size_t colon = db.find(':', scheme);
    if (at == std::string::npos || colon == std::string::npos || colon > at) return db;
    return db.substr(0, colon) + ":***" + db.substr(at);
}

struct ScoreServer::Http {
    RateLimiter limiter;
    HttpServer server;
    Http(const ServerConfig& config, WebRoom& web, ScoreService& scripts)
        : limiter(config.rateBurst, config.ratePerMinute),
          server(
              config.http,
              [this, maxTarget = config.maxTargetBytes,
               proxy = config.trustedProxy](const HttpRequest& request) -> std::optional<HttpResponse> {
                  // Every request counts against the rate, refused or not.
                  if (!limiter.Allow(RateAddress(request, proxy), RateLimiter::Clock::now()))
                      return Plain({429, "too many requests\n"});
                  if (request.target.size() > maxTarget) return Plain({414, "request too long\n"});
                  return std::nullopt;
              },
              [&web, &scripts](const HttpRequest& request) {
                  return Plain(AnswerRequest(
                      web, scripts, {request.method, request.target, request.headers, request.body}));
              }) {}
};

ScoreServer::ScoreServer(ServerConfig config) : config_(std::move(config)) {}

ScoreServer::~ScoreServer() = default;

int ScoreServer::Open(std::string& error) {
    store_ = OpenScoreStore(config_.dbPath, error);
    if (!store_) return 0;
    prover_ = std::make_unique<ProofRunner>(config_.proof);
    service_ = std::make_unique<ScoreService>(*store_, *prover_, config_.service);
    web_ = std::make_unique<WebRoom>(*store_);
    http_ = std::make_unique<Http>(config_, *web_, *service_);
    return http_->server.Bind(config_.host, config_.port, error);
}

void ScoreServer::Serve() {
    std::string error;
    if (!http_->server.Start(error)) {
        std::cerr << "snatchkin-scored: " << error << "\n";
        return;
    }
    std::unique_lock lock(mutex_);
    serving_ = true;
    stopped_.wait(lock, [this] { return stopAsked_; });
    serving_ = false;
    lock.unlock();
    http_->server.Stop();
}

bool ScoreServer::IsServing() const {
    std::lock_guard lock(mutex_);
    return serving_;
}

void ScoreServer::Stop() {
    {
        std::lock_guard lock(mutex_);
        stopAsked_ = true;
    }
    stopped_.notify_all();
}

}  // namespace server
