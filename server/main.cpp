// snatchkin-scored: the score server. Runs until SIGINT or SIGTERM.
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <string_view>
#include <thread>

#include "server/score_server.h"
#include "server/server_options.h"

namespace {

// Signals are taken by one thread of their own, which stops the server.
void StopOnSignals(server::ScoreServer& scoreServer) {
    // Blocking SIGINT and SIGTERM here means that threads created afterwards inherit the mask, so
    // the signals stay pending for sigwait instead of ending the process. That is why main calls
    // this before Open and Serve.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    // The set is copied into the detached thread because it is a local. The server is captured by
    // reference and lives in main until the process returns.
    std::thread([signals, &scoreServer] {
        int signal = 0;
        // Which of the two signals arrived is not looked at; either one stops the server.
        sigwait(&signals, &signal);
        scoreServer.Stop();
    }).detach();
}

// This program's own path, so the verifier beside it is found whatever the working directory.
std::string ProgramPath(const char* argv0) {
    std::error_code error;
    // On Linux this link names the running binary. When it cannot be read, argv[0] is used as
    // given, which may be a relative path or a bare name.
    const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? argv0 : path.string();
}

// What the proofs run under: an admin should know when the system refused part of the sandbox.
void ReportProofs(const server::ServerConfig& config) {
    const server::SandboxSupport support = server::ProbeSandboxSupport();
    // The network wording takes the strongest confinement the probe reported: a namespace first,
    // then Landlock's TCP rules, and otherwise a warning in capitals.
    std::cerr << "snatchkin-scored: " << config.proof.slots << " proof slot(s), verifier " << config.proof.verifier
              << "; proofs run " << (support.networkNamespace ? "without network"
                                     : support.networkLandlock ? "without TCP"
                                                               : "WITH network access (no namespace, no Landlock)")
              << " and " << (support.filesLandlock ? "may write only in their scratch folder"
                                                   : "MAY WRITE wherever this user may (no Landlock)")
              << (config.service.acceptUnproved ? "; scores without a run are stored unproved" : "") << std::endl;
    // This check only warns; the server still starts without a usable verifier.
    if (access(config.proof.verifier.c_str(), X_OK) != 0)
        std::cerr << "snatchkin-scored: cannot run the verifier " << config.proof.verifier
                  << ": every score sent with its run will fail (500); give --verifier PATH" << std::endl;
}

}  // namespace

int main(int argc, char** argv) {
    // Help is given only when it is the sole argument; otherwise it goes to the option parser.
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        std::cout << server::ServerUsage << server::ServerOptionsHelp;
        return 0;
    }
    std::string error;
    // The program's path is passed so that default paths can be placed beside the binary.
    const auto config = server::ParseServerOptions({argv + 1, argv + argc}, error, ProgramPath(argv[0]));
    if (!config) {
        std::cerr << "snatchkin-scored: " << error << "\n" << server::ServerUsage;
        // Status 2 is for a bad command line, status 1 for a server that could not open.
        return 2;
    }
    ReportProofs(*config);
    server::ScoreServer scoreServer(*config);
    StopOnSignals(scoreServer);
    // Open gives the port actually bound, and 0 with the reason in error when it fails.
    const int port = scoreServer.Open(error);
    if (port == 0) {
        std::cerr << "snatchkin-scored: " << error << "\n";
        return 1;
    }
    std::cout << "snatchkin-scored listening on " << config->host << ":" << port << ", database "
              << config->dbPath << std::endl;
    // Serve blocks until Stop is called from the signal thread.
    scoreServer.Serve();
    return 0;
}
