// The score server in-process on a loopback port chosen at run time, over a
// scratch database, and a client that signs what it sends.
#pragma once

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>

#include "server/score_server.h"
#include "services/online/request_queue.h"
#include "services/online/request_texts.h"
#include "services/online/signed_request.h"
#include "tests/server/postgres_server.h"
#include "tests/temp_path.h"

namespace testing_support {

class RunningServer {
public:
    explicit RunningServer(server::ServerConfig config, const std::string& dbTag = "scores")
        : db_(TempPathForThisTest(dbTag + ".db")) {
        config.host = "127.0.0.1";
        config.port = 0;
        config.dbPath = NewTestDatabase(db_.string());
        dbUrl_ = config.dbPath;
        server_ = std::make_unique<server::ScoreServer>(config);
        std::string error;
        port_ = server_->Open(error);
        if (port_ == 0) throw std::runtime_error(error);
        thread_ = std::thread([this] { server_->Serve(); });
        while (!server_->IsServing()) std::this_thread::yield();
    }
    ~RunningServer() {
        server_->Stop();
        thread_.join();
        server_.reset();
        RemoveDatabase(db_);
    }
    RunningServer(const RunningServer&) = delete;
    RunningServer& operator=(const RunningServer&) = delete;

    int Port() const { return port_; }
    // The store the server keeps its scores in, opened beside it.
    std::unique_ptr<server::ScoreStore> OpenStoreBeside(std::string& error) const {
        return server::OpenScoreStore(dbUrl_, error);
    }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/scores"; }

    // GET /scores/ + the request text, signed with the game's key at the given time offset.
    httplib::Result SendSigned(const std::string& requestText, std::int64_t secondsOff = 0) const {
        return SendRaw(services::online::SignedRequest(requestText, services::online::OnlineRequestKey,
                                                       services::online::SystemUnixSeconds() + secondsOff));
    }
    // GET /scores/ + exactly this text.
    httplib::Result SendRaw(const std::string& afterBase) const {
        httplib::Client client("127.0.0.1", port_);
        client.set_url_encode(false);  // the text goes out exactly as signed
        client.set_connection_timeout(std::chrono::seconds(2));
        client.set_read_timeout(std::chrono::seconds(2));
        return client.Get("/scores/" + afterBase);
    }

private:
    std::filesystem::path db_;
    std::string dbUrl_;
    std::unique_ptr<server::ScoreServer> server_;
    int port_ = 0;
    std::thread thread_;
};

// Sends these bytes (a request's head) to the loopback port and reads the
// answer's status; -1 when none comes.
inline int StatusOfHead(int port, const std::string& head) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    timeval twoSeconds{2, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &twoSeconds, sizeof twoSeconds);
    char answer[64] = {};
    const bool sent = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                      ::send(fd, head.data(), head.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(head.size());
    const ssize_t got = sent ? ::recv(fd, answer, sizeof answer - 1, 0) : -1;
    ::close(fd);
    // "HTTP/1.1 413 ..."
    return got > 12 ? std::atoi(answer + 9) : -1;
}

// A configuration without a rate limit that stores scores sent without a
// run, for tests about other things.
inline server::ServerConfig UnlimitedConfig() {
    server::ServerConfig config;
    config.ratePerMinute = 0;
    config.service.acceptUnproved = true;
    return config;
}

}  // namespace testing_support
