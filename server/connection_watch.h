// Ends connections whose request is overdue. libmicrohttpd's own timeout
// counts from the last byte, so a client sending a byte now and then would
// keep its connection for ever; a deadline here counts from the start of the
// request, however the bytes trickle in.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <unordered_set>

namespace server {

using WatchClock = std::chrono::steady_clock;

// One connection's socket and the time by which its request must be in.
class WatchedConnection {
public:
    explicit WatchedConnection(int fd) : fd_(fd) {}
    void SetDeadline(WatchClock::time_point deadline) { deadline_ = deadline.time_since_epoch().count(); }
    // While the request is being answered nothing is overdue.
    void ClearDeadline() { deadline_ = kNone; }

private:
    friend class ConnectionWatch;
    static constexpr WatchClock::rep kNone = INT64_MAX;
    int fd_;
    std::atomic<WatchClock::rep> deadline_{kNone};
};

class ConnectionWatch {
public:
    explicit ConnectionWatch(std::chrono::milliseconds period);
    ~ConnectionWatch();
    ConnectionWatch(const ConnectionWatch&) = delete;
    ConnectionWatch& operator=(const ConnectionWatch&) = delete;

    // A connection is watched from Add until Remove, which must come before its socket closes.
    void Add(WatchedConnection* connection);
    void Remove(WatchedConnection* connection);

private:
    void Sweep(WatchClock::time_point now);

    std::chrono::milliseconds period_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool ending_ = false;
    std::unordered_set<WatchedConnection*> connections_;
    std::thread thread_;
};

}  // namespace server
