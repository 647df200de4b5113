// snatchkin-scored as a child process on a loopback port of the system's
// choosing, without a rate limit, ended by the signal a test chooses.
#pragma once

#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "services/online/request_queue.h"
#include "services/online/request_texts.h"
#include "services/online/signed_request.h"

namespace testing_support {

class ChildServer {
public:
    // `options` come after --listen, --db and --rate-limit.
    explicit ChildServer(const std::string& db, const std::vector<std::string>& options = {}) {
        std::vector<std::string> arguments = {SCORED_PATH,    "--listen", "127.0.0.1:0", "--db", db,
                                              "--rate-limit", "0"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);

        int out[2];
        if (::pipe(out) != 0) throw std::runtime_error("pipe");
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            ::close(out[0]);
            ::execv(SCORED_PATH, argv.data());
            ::_exit(127);
        }
        ::close(out[1]);
        // The first line names the address: "... listening on 127.0.0.1:PORT, ..."
        FILE* lines = ::fdopen(out[0], "r");
        char line[256] = {};
        const bool gotLine = std::fgets(line, sizeof line, lines) != nullptr;
        std::fclose(lines);
        const std::string text = gotLine ? line : "";
        const std::size_t at = text.find("127.0.0.1:");
        if (at != std::string::npos) port_ = std::stoi(text.substr(at + 10));
    }
    ~ChildServer() { Kill(SIGKILL); }
    ChildServer(const ChildServer&) = delete;
    ChildServer& operator=(const ChildServer&) = delete;

    int Port() const { return port_; }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/scores"; }

    // Ends the process with the signal and waits for it; the exit status as waitpid gives it.
    int Kill(int signal) {
        if (pid_ <= 0) return 0;
        ::kill(pid_, signal);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = 0;
        return status;
    }

    httplib::Result Send(const std::string& requestText) const {
        httplib::Client client("127.0.0.1", port_);
        client.set_url_encode(false);
        client.set_read_timeout(std::chrono::seconds(2));
        return client.Get("/scores/" +
                          services::online::SignedRequest(requestText, services::online::OnlineRequestKey,
                                                          services::online::SystemUnixSeconds()));
    }

private:
    pid_t pid_ = -1;
    int port_ = 0;
};

}  // namespace testing_support
