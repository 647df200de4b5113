#include "server/connection_watch.h"

#include <sys/socket.h>

namespace server {

ConnectionWatch::ConnectionWatch(std::chrono::milliseconds period) : period_(period) {
    thread_ = std::thread([this] {
        std::unique_lock lock(mutex_);
        while (!wake_.wait_for(lock, period_, [this] { return ending_; })) Sweep(WatchClock::now());
    });
}

ConnectionWatch::~ConnectionWatch() {
    {
        std::lock_guard lock(mutex_);
        ending_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void ConnectionWatch::Add(WatchedConnection* connection) {
    std::lock_guard lock(mutex_);
    connections_.insert(connection);
}

void ConnectionWatch::Remove(WatchedConnection* connection) {
    std::lock_guard lock(mutex_);
    connections_.erase(connection);
}

// Called with the mutex held, so no socket here has been closed yet. Shutting
// it down makes its reading thread see the end of the stream and close it.
void ConnectionWatch::Sweep(WatchClock::time_point now) {
    for (WatchedConnection* connection : connections_) {
        if (connection->deadline_ > now.time_since_epoch().count()) continue;
        connection->ClearDeadline();
        ::shutdown(connection->fd_, SHUT_RDWR);
    }
}

}  // namespace server
