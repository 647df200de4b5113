// HTTP/1.1 for the score server, on libmicrohttpd: a few reading threads on
// epoll take every connection's bytes, and only whole requests go to a pool of
// workers. A slow client therefore holds one connection slot, and that for at
// most the request time limit, but never a worker; an answer that takes long
// (a proof) holds a worker but never a reading thread.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace server {

struct HttpRequest {
    std::string method;
    std::string target;  // exactly as on the request line: the signature covers these bytes
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::string clientAddress;  // numeric, without the port
};

struct HttpResponse {
    int status = 200;
    std::string contentType = "text/plain; charset=utf-8";
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
};

struct HttpLimits {
    // A request's head and body must arrive whole within this time of the
    // connection opening or of the previous answer; it is also the longest a
    // connection may sit idle, or stall while taking an answer.
    std::chrono::seconds requestTime{5};
    std::size_t maxBodyBytes = 1024;
    unsigned maxConnections = 1000;
    unsigned maxConnectionsPerAddress = 32;
    unsigned requestsPerConnection = 100;
    unsigned readingThreads = 2;
    unsigned workers = 8;
};

class HttpServer {
public:
    // Runs on a reading thread as soon as a request's head is in (the body is
    // not read yet): an answer here ends the request at once. Must be quick.
    using Screen = std::function<std::optional<HttpResponse>(const HttpRequest&)>;
    // Runs on a worker with the whole request.
    using Answer = std::function<HttpResponse(const HttpRequest&)>;

    HttpServer(HttpLimits limits, Screen screen, Answer answer);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Binds the address (port 0: the system chooses). The port bound, or 0 with the reason in error.
    int Bind(const std::string& host, int port, std::string& error);
    // Starts answering on the bound address; false with the reason in error.
    bool Start(std::string& error);
    // Stops taking connections, lets the answers under way go out, and closes.
    void Stop();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace server
