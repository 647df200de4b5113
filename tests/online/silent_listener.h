// A loopback listener that never answers, and a loopback port where nothing
// listens, on ports chosen at run time.
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

namespace testing_support {

// A bound and listening socket that never accepts: the kernel completes the
// connection, the request is sent, and no answer ever comes.
class SilentListener {
public:
    SilentListener() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(socket_, 8) != 0 ||
            ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("cannot listen on loopback");
        port_ = ntohs(address.sin_port);
    }
    ~SilentListener() { ::close(socket_); }
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;

    int Port() const { return port_; }

private:
    int socket_;
    int port_ = 0;
};

// A loopback port that refuses connections: bound once, then closed.
inline int ClosedPort() {
    SilentListener listener;
    return listener.Port();
}

// The score server's base address on a loopback port.
inline std::string LoopbackBase(int port) { return "http://127.0.0.1:" + std::to_string(port) + "/scores"; }

}  // namespace testing_support
