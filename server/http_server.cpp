// libmicrohttpd wiring. Each connection carries a Connection from its start
// to its close; its request is read on a reading thread, suspended while a
// worker answers it, and resumed to send the answer.
#include "server/http_server.h"

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <thread>

#include "server/connection_watch.h"
#include "server/work_pool.h"

namespace server {

namespace {

// The watch thread sweeps this often, so an overdue request is cut off within about 100 ms of its
// deadline.
constexpr std::chrono::milliseconds kWatchPeriod{100};
constexpr std::size_t kConnectionMemory = 16 * 1024;  // the request head must fit
// Passed to listen in Bind; it bounds connections the kernel holds before libmicrohttpd accepts
// them.
constexpr int kListenBacklog = 1024;

// The socket context libmicrohttpd hands back to every callback for this connection. OnConnection
// creates it when the connection starts and deletes it when it closes, and StartRequest resets its
// per-request fields, so one object serves every request on a keep-alive connection.
struct Connection : WatchedConnection {
    using WatchedConnection::WatchedConnection;
    // Counts completed requests on this connection; Queue compares it with requestsPerConnection
    // to decide when to ask the client to close.
    unsigned answered = 0;
    // The request under way.
    HttpRequest request;
    // False until the access handler's first call for a request, which carries the head and no
    // body; OnRequest uses it to send that call to OnHead.
    bool headSeen = false;
    // Once set it stays set for the request: later chunks are dropped and a 413 is queued at the
    // end.
    bool bodyTooLarge = false;
    // Keeps a request from going to a worker twice, since the handler is called again after the
    // worker resumes the connection.
    bool handedToWorker = false;
    std::optional<HttpResponse> response;

    // Called from the target callback, which runs once per request before the access handler, so
    // each request starts with empty fields and its own deadline.
    void StartRequest(const char* target, std::chrono::seconds limit) {
        request = HttpRequest{};
        request.target = target;
        headSeen = bodyTooLarge = handedToWorker = false;
        response.reset();
        SetDeadline(WatchClock::now() + limit);
    }
};

// Gives the numeric address for IPv4 and IPv6; any other family leaves the zeroed buffer, so an
// empty string comes back.
std::string AddressText(const sockaddr* address) {
    char text[INET6_ADDRSTRLEN] = {};
    if (address->sa_family == AF_INET)
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text, sizeof text);
    else if (address->sa_family == AF_INET6)
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr, text, sizeof text);
    return text;
}

// Keeps every header in arrival order, repeats included; a header without a value is stored with
// an empty one.
MHD_Result CollectHeader(void* cls, MHD_ValueKind, const char* key, const char* value) {
    static_cast<HttpRequest*>(cls)->headers.emplace_back(key, value ? value : "");
    return MHD_YES;
}

// A Content-Length the limit cannot hold; the body is then never read.
bool DeclaredBodyTooLarge(MHD_Connection* connection, std::size_t maxBytes) {
    const char* length = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
    if (!length) return false;
    // The length check rejects any value over 18 characters before strtoull parses it. For
    // example, with maxBytes 1024, "2048" is too large and "1024" is not.
    return std::string_view(length).size() > 18 || std::strtoull(length, nullptr, 10) > maxBytes;
}

const HttpResponse kBodyTooLarge{413, "text/plain; charset=utf-8", "request too large\n", {}};

}  // namespace

// Everything the callbacks reach through their cls pointer; it sits behind a unique_ptr, so the
// address handed to the daemon stays fixed.
struct HttpServer::State {
    HttpLimits limits;
    Screen screen;
    Answer answer;
    int listenFd = -1;
    MHD_Daemon* daemon = nullptr;
    std::unique_ptr<ConnectionWatch> watch;
    std::unique_ptr<WorkPool> workers;
    // Requests handed to a worker whose completion has not been seen yet; Stop waits for it to
    // reach zero.
    std::atomic<int> answering{0};

    // The body is copied into the response, so the reply may go away once this returns. The local
    // response is destroyed right after queuing because libmicrohttpd holds its own reference.
    MHD_Result Queue(MHD_Connection* mhd, Connection& connection, const HttpResponse& reply) {
        MHD_Response* response =
            MHD_create_response_from_buffer(reply.body.size(), const_cast<char*>(reply.body.data()),
                                            MHD_RESPMEM_MUST_COPY);
        if (!response) return MHD_NO;
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, reply.contentType.c_str());
        for (const auto& [name, value] : reply.headers) MHD_add_response_header(response, name.c_str(), value.c_str());
        // Closes on the last allowed answer: with a limit of 100, the answer given when answered
        // is 99 carries Connection: close.
        if (connection.answered + 1 >= limits.requestsPerConnection)
            MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
        const MHD_Result queued = MHD_queue_response(mhd, static_cast<unsigned>(reply.status), response);
        MHD_destroy_response(response);
        return queued;
    }

    // The head is in: read it, and refuse at once what need not be read further.
    MHD_Result OnHead(MHD_Connection* mhd, Connection& connection, const char* method) {
        // Marked first so that every later call for this request is taken as body. Returning
        // MHD_YES without queuing lets the body be read.
        connection.headSeen = true;
        HttpRequest& request = connection.request;
        request.method = method;
        MHD_get_connection_values(mhd, MHD_HEADER_KIND, CollectHeader, &request);
        const MHD_ConnectionInfo* client = MHD_get_connection_info(mhd, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
        if (client && client->client_addr) request.clientAddress = AddressText(client->client_addr);
        if (const auto refusal = screen(request)) return Queue(mhd, connection, *refusal);
        if (DeclaredBodyTooLarge(mhd, limits.maxBodyBytes)) return Queue(mhd, connection, kBodyTooLarge);
        return MHD_YES;
    }

    // Clearing the deadline keeps the watch from shutting the socket while a worker answers.
    // Suspending stops the reading thread from calling back. The worker stores the response before
    // resuming, so the next handler call finds it and queues it. The captured reference holds
    // because the connection is deleted only when it closes.
    void HandToWorker(MHD_Connection* mhd, Connection& connection) {
        connection.handedToWorker = true;
        connection.ClearDeadline();
        ++answering;
        MHD_suspend_connection(mhd);
        workers->Push([this, mhd, &connection] {
            connection.response = answer(connection.request);
            MHD_resume_connection(mhd);
        });
    }

    // Setting bodySize to zero tells libmicrohttpd the chunk was consumed. For example, with a
    // limit of 1024 and 1000 bytes kept, a 100-byte chunk makes 1100, which sets bodyTooLarge and
    // drops the chunk.
    MHD_Result OnRequest(MHD_Connection* mhd, const char* method, const char* body, std::size_t* bodySize) {
        auto* connection = static_cast<Connection*>(
            MHD_get_connection_info(mhd, MHD_CONNECTION_INFO_SOCKET_CONTEXT)->socket_context);
        if (!connection->headSeen) return OnHead(mhd, *connection, method);
        if (*bodySize != 0) {
            std::string& kept = connection->request.body;
            connection->bodyTooLarge = connection->bodyTooLarge || kept.size() + *bodySize > limits.maxBodyBytes;
            if (!connection->bodyTooLarge) kept.append(body, *bodySize);
            *bodySize = 0;
            return MHD_YES;
        }
        // This order means an oversized body is refused without reaching a worker, and a call
        // after resume queues the worker's answer.
        if (connection->bodyTooLarge) return Queue(mhd, *connection, kBodyTooLarge);
        if (connection->response) return Queue(mhd, *connection, *connection->response);
        if (!connection->handedToWorker) HandToWorker(mhd, *connection);
        return MHD_YES;
    }

    // Each new socket gets a deadline counted from its opening. Any notification other than
    // started is the close, where the connection leaves the watch before it is deleted, as
    // ConnectionWatch requires.
    void OnConnection(MHD_Connection* mhd, void** context, MHD_ConnectionNotificationCode event) {
        if (event == MHD_CONNECTION_NOTIFY_STARTED) {
            const MHD_ConnectionInfo* fd = MHD_get_connection_info(mhd, MHD_CONNECTION_INFO_CONNECTION_FD);
            auto* connection = new Connection(fd->connect_fd);
            connection->SetDeadline(WatchClock::now() + limits.requestTime);
            watch->Add(connection);
            *context = connection;
        } else {
            auto* connection = static_cast<Connection*>(*context);
            watch->Remove(connection);
            delete connection;
        }
    }

    // The answer went out, or the request was given up; the next one has its time from now.
    void OnCompleted(MHD_Connection* mhd) {
        auto* connection = static_cast<Connection*>(
            MHD_get_connection_info(mhd, MHD_CONNECTION_INFO_SOCKET_CONTEXT)->socket_context);
        if (connection->handedToWorker) --answering;
        connection->handedToWorker = false;
        ++connection->answered;
        connection->SetDeadline(WatchClock::now() + limits.requestTime);
    }
};

// Only stores the settings; nothing listens until Bind and Start.
HttpServer::HttpServer(HttpLimits limits, Screen screen, Answer answer) : state_(std::make_unique<State>()) {
    state_->limits = limits;
    state_->screen = std::move(screen);
    state_->answer = std::move(answer);
}

HttpServer::~HttpServer() {
    Stop();
    // The listening socket is still ours only when Bind succeeded and Start did not hand it to the
    // daemon.
    if (state_->listenFd >= 0) ::close(state_->listenFd);
}

// The error is set up front and cleared only on success, so every early return carries it. Only
// the first address getaddrinfo finds is tried. The port is read back with getsockname, so asking
// for port 0 returns the one the system chose.
int HttpServer::Bind(const std::string& host, int port, std::string& error) {
    error = "cannot listen on " + host + ":" + std::to_string(port);
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return 0;
    const int fd = ::socket(found->ai_family, found->ai_socktype | SOCK_CLOEXEC, found->ai_protocol);
    const int on = 1;
    const bool bound = fd >= 0 && ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) == 0 &&
                       ::bind(fd, found->ai_addr, found->ai_addrlen) == 0 && ::listen(fd, kListenBacklog) == 0;
    freeaddrinfo(found);
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (!bound || ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (fd >= 0) ::close(fd);
        return 0;
    }
    state_->listenFd = fd;
    error.clear();
    return ntohs(address.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&address)->sin6_port
                                               : reinterpret_cast<sockaddr_in*>(&address)->sin_port);
}

bool HttpServer::Start(std::string& error) {
    State& state = *state_;
    // The watch and the workers must exist before the daemon starts, because its callbacks use
    // them at once.
    state.watch = std::make_unique<ConnectionWatch>(kWatchPeriod);
    state.workers = std::make_unique<WorkPool>(state.limits.workers);
    // These lambdas capture nothing, so they convert to the plain function pointers libmicrohttpd
    // takes, and reach State through cls.
    const auto onRequest = [](void* cls, MHD_Connection* mhd, const char*, const char* method, const char*,
                              const char* body, std::size_t* bodySize, void**) {
        return static_cast<State*>(cls)->OnRequest(mhd, method, body, bodySize);
    };
    const auto onConnection = [](void* cls, MHD_Connection* mhd, void** context, MHD_ConnectionNotificationCode event) {
        static_cast<State*>(cls)->OnConnection(mhd, context, event);
    };
    const auto onCompleted = [](void* cls, MHD_Connection* mhd, void**, MHD_RequestTerminationCode) {
        static_cast<State*>(cls)->OnCompleted(mhd);
    };
    // Called once per request, with the target exactly as it came.
    const auto onTarget = [](void* cls, const char* target, MHD_Connection* mhd) -> void* {
        auto* connection = static_cast<Connection*>(
            MHD_get_connection_info(mhd, MHD_CONNECTION_INFO_SOCKET_CONTEXT)->socket_context);
        connection->StartRequest(target, static_cast<State*>(cls)->limits.requestTime);
        return nullptr;
    };
    using Notify = void (*)(void*, MHD_Connection*, void**, MHD_ConnectionNotificationCode);
    using Completed = void (*)(void*, MHD_Connection*, void**, MHD_RequestTerminationCode);
    using Target = void* (*)(void*, const char*, MHD_Connection*);
    // libmicrohttpd's own timeout uses the same requestTime, counted from the last byte; the watch
    // adds the limit counted from the start of the request.
    state.daemon = MHD_start_daemon(
        MHD_USE_EPOLL_INTERNAL_THREAD | MHD_USE_TURBO | MHD_ALLOW_SUSPEND_RESUME, 0, nullptr, nullptr,
        static_cast<MHD_AccessHandlerCallback>(onRequest), &state, MHD_OPTION_LISTEN_SOCKET, state.listenFd, MHD_OPTION_THREAD_POOL_SIZE,
        state.limits.readingThreads, MHD_OPTION_CONNECTION_LIMIT, state.limits.maxConnections,
        MHD_OPTION_PER_IP_CONNECTION_LIMIT, state.limits.maxConnectionsPerAddress,
        MHD_OPTION_CONNECTION_TIMEOUT, static_cast<unsigned>(state.limits.requestTime.count()),
        MHD_OPTION_CONNECTION_MEMORY_LIMIT, kConnectionMemory, MHD_OPTION_NOTIFY_CONNECTION,
        static_cast<Notify>(onConnection), &state, MHD_OPTION_NOTIFY_COMPLETED,
        static_cast<Completed>(onCompleted), &state, MHD_OPTION_URI_LOG_CALLBACK, static_cast<Target>(onTarget),
        &state, MHD_OPTION_END);
    if (!state.daemon) {
        error = "cannot start the HTTP server";
        // Torn down in reverse order of creation. The listening socket stays set so the destructor
        // closes it.
        state.workers.reset();
        state.watch.reset();
        return false;
    }
    state.listenFd = -1;  // the daemon closes it
    return true;
}

void HttpServer::Stop() {
    State& state = *state_;
    // Returns at once when never started or already stopped, so the destructor's call after an
    // explicit Stop does nothing.
    if (!state.daemon) return;
    // Quiescing stops new connections, and the listening socket it returns is ours to close.
    const MHD_socket listening = MHD_quiesce_daemon(state.daemon);
    if (listening != MHD_INVALID_SOCKET) ::close(listening);
    // Every suspended request must be resumed before the daemon stops: the
    // workers finish what they hold, then the answers get a moment to go out.
    state.workers.reset();
    // Polls every 5 ms for up to 2 seconds, then stops the daemon even if answers are still going
    // out.
    const auto giveUp = WatchClock::now() + std::chrono::seconds(2);
    while (state.answering > 0 && WatchClock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    MHD_stop_daemon(state.daemon);
    state.daemon = nullptr;
    // The watch goes last because stopping the daemon closes connections, and each close calls
    // watch->Remove.
    state.watch.reset();
}

}  // namespace server
