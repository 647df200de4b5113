// A PostgreSQL server of the test's own: a scratch cluster made with initdb,
// listening on a free loopback port, stopped and removed at the end. It
// refuses to run as root, so as root it runs as "nobody".
#pragma once

#include <libpq-fe.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace testing_support {

class PostgresServer {
public:
    // fsync off suits tests, which kill score servers but never the database;
    // the load bench keeps it on, as a real server would.
    explicit PostgresServer(bool fsync = false) {
        const std::string bin = ServerBinaries();
        char folder[] = "/tmp/snatchkin_pg_XXXXXX";
        if (!::mkdtemp(folder)) throw std::runtime_error("mkdtemp");
        folder_ = folder;
        if (::geteuid() == 0) {
            const passwd* nobody = ::getpwnam("nobody");
            if (!nobody || ::chown(folder, nobody->pw_uid, nobody->pw_gid) != 0)
                throw std::runtime_error("cannot hand the scratch folder to nobody");
            asUser_ = "runuser -u nobody -- ";
        }
        port_ = FreePort();
        const std::string data = folder_ + "/data";
        Run(bin + "/initdb -D " + data + " -U scored -A trust -E UTF8 --no-sync >" + folder_ + "/initdb.log 2>&1");
        Run(bin + "/pg_ctl -D " + data + " -l " + folder_ + "/server.log -w -t 60 -o \"-h 127.0.0.1 -p " +
            std::to_string(port_) + " -k " + folder_ + " -c fsync=" + (fsync ? "on" : "off") +
            " -c max_connections=100\" start >/dev/null");
        stop_ = bin + "/pg_ctl -D " + data + " -m fast -w stop >/dev/null 2>&1";
    }
    ~PostgresServer() {
        if (!stop_.empty()) std::system((asUser_ + stop_).c_str());
        std::filesystem::remove_all(folder_);
    }
    PostgresServer(const PostgresServer&) = delete;
    PostgresServer& operator=(const PostgresServer&) = delete;

    // A new empty database; the address snatchkin-scored's --db takes.
    std::string NewDatabase() {
        const std::string name = "scores_" + std::to_string(++databases_);
        PGconn* connection = PQconnectdb(Url("postgres").c_str());
        PGresult* result = PQexec(connection, ("CREATE DATABASE " + name).c_str());
        const bool made = PQresultStatus(result) == PGRES_COMMAND_OK;
        PQclear(result);
        PQfinish(connection);
        if (!made) throw std::runtime_error("cannot make database " + name);
        return Url(name);
    }

private:
    std::string Url(const std::string& database) const {
        return "postgresql://scored@127.0.0.1:" + std::to_string(port_) + "/" + database;
    }

    static std::string ServerBinaries() {
        std::string newest;
        for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/postgresql")) {
            const std::string bin = entry.path().string() + "/bin";
            if (std::filesystem::exists(bin + "/initdb") && bin > newest) newest = bin;
        }
        if (newest.empty()) throw std::runtime_error("no PostgreSQL server: tools/dev installs it");
        return newest;
    }

    static int FreePort() {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        ::close(fd);
        return ntohs(address.sin_port);
    }

    void Run(const std::string& command) {
        if (std::system((asUser_ + command).c_str()) != 0)
            throw std::runtime_error("PostgreSQL did not start: " + command + " (logs in " + folder_ + ")");
    }

    std::string folder_;
    std::string asUser_;
    std::string stop_;
    int port_ = 0;
    int databases_ = 0;
};

// One server for the whole test process, started when first asked for.
inline PostgresServer& SharedPostgresServer() {
    static PostgresServer server;
    return server;
}

// ctest runs the server tests twice: on SQLite, and with
// SNATCHKIN_TEST_STORE=postgresql on PostgreSQL.
inline bool TestsUsePostgres() {
    const char* store = std::getenv("SNATCHKIN_TEST_STORE");
    return store && std::string(store) == "postgresql";
}

// A new empty database of the store the tests run on: a SQLite file at the path given, or PostgreSQL.
inline std::string NewTestDatabase(const std::string& sqlitePath) {
    return TestsUsePostgres() ? SharedPostgresServer().NewDatabase() : sqlitePath;
}

}  // namespace testing_support
