// A test double of snatchkin-verify for the proof runner's tests: same command
// line and answers ("FILE: " and the verdict), but the "run" file is a line
// saying what to do.
//   OK score=S level=L frames=F   answer it (exit 0)
//   REFUSED REASON                answer it (exit 1)
//   sleep MS                      sleep, then refuse
//   spin                          burn CPU for ever
//   alloc MB                      take and touch that much memory, then refuse
//   probe PORT PATH               try a TCP connection to 127.0.0.1:PORT and to
//                                 create PATH; refuse with what worked
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

bool CanConnect(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool connected = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return connected;
}

bool CanCreate(const std::string& path) {
    std::ofstream file(path);
    return static_cast<bool>(file << "x");
}

std::string file;

int Answer(const std::string& verdict, int status) {
    std::cout << file << ": " << verdict << std::endl;
    return status;
}

int Refuse(const std::string& reason) { return Answer("REFUSED " + reason, 1); }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 || std::string(argv[1]) != "--max-frames") return 2;
    file = argv[3];
    std::ifstream run(file);
    std::string line;
    std::getline(run, line);
    std::istringstream words(line);
    std::string verb;
    words >> verb;
    if (verb == "OK") return Answer(line, 0);
    if (verb == "REFUSED") return Answer(line, 1);
    if (verb == "sleep") {
        int ms = 0;
        words >> ms;
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        return Refuse("slept");
    }
    if (verb == "spin") {
        volatile unsigned long turns = 0;
        while (true) turns = turns + 1;
    }
    if (verb == "alloc") {
        std::size_t mb = 0;
        words >> mb;
        std::vector<char> memory(mb << 20);
        std::memset(memory.data(), 1, memory.size());
        return Refuse("allocated");
    }
    if (verb == "probe") {
        int port = 0;
        std::string path;
        words >> port >> path;
        int variables = 0;
        for (char** variable = environ; *variable; ++variable) ++variables;
        return Refuse(std::string("connect=") + (CanConnect(port) ? "yes" : "no") +
                      " create=" + (CanCreate(path) ? "yes" : "no") + " environment=" +
                      std::to_string(variables) + " cwd-create=" + (CanCreate("scratch-file") ? "yes" : "no"));
    }
    return Refuse("unknown double script");
}
