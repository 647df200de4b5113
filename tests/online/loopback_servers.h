// A small server on a loopback port chosen at run time that answers through
// cpp-httplib, beside the silent listener and the closed port.
#pragma once

#include <httplib.h>

#include <stdexcept>
#include <string>
#include <thread>

#include "tests/online/silent_listener.h"

namespace testing_support {

// A cpp-httplib server on a port of its own, answering from its own thread.
class TestHttpServer {
public:
    TestHttpServer() = default;
    ~TestHttpServer() {
        server.stop();
        if (thread_.joinable()) thread_.join();
    }
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    // Call once the routes are set.
    void Start() {
        port_ = server.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) throw std::runtime_error("cannot bind a loopback port");
        thread_ = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    std::string Base() const { return LoopbackBase(port_); }

    httplib::Server server;

private:
    int port_ = 0;
    std::thread thread_;
};

}  // namespace testing_support
