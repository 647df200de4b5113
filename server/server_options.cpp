// Parsing the command line of snatchkin-scored.
#include "server/server_options.h"

#include <algorithm>
#include <filesystem>
#include <thread>

#include "server/score_fields.h"

namespace server {

namespace {

// The port is what follows the last colon, so an IPv6 host keeps its own colons: "[::1]:9000"
// gives host ::1 and port 9000. An empty host or a port outside 0..65535 is refused, and config
// changes only once both parts are good.
bool ParseListen(const std::string& text, ServerConfig& config) {
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    const auto port = ParseNumberInRange(std::string_view(text).substr(colon + 1), 0, 65535);
    if (!port) return false;
    config.host = text.substr(0, colon);
    if (config.host.size() > 2 && config.host.front() == '[' && config.host.back() == ']')
        config.host = config.host.substr(1, config.host.size() - 2);
    config.port = *port;
    return true;
}

// Accepts 0..1,000,000 and leaves value untouched on failure; callers needing a positive count
// check that afterwards.
bool ParseCount(const std::string& text, int& value) {
    const auto number = ParseNumberInRange(text, 0, 1'000'000);
    if (number) value = *number;
    return number.has_value();
}

bool ParsePositive(const std::string& text, unsigned& value) {
    const auto number = ParseNumberInRange(text, 1, 1'000'000);
    if (number) value = static_cast<unsigned>(*number);
    return number.has_value();
}

// Returns false for an unknown name as well as for a bad value. Some branches store the value
// before checking it, but a false result makes ParseServerOptions return nothing, so that config
// is never handed back.
bool ApplyOption(const std::string& name, const std::string& value, ServerConfig& config) {
    if (name == "--listen") return ParseListen(value, config);
    if (name == "--db") {
        config.dbPath = value;
        return !value.empty();
    }
    if (name == "--current-version") {
        config.service.currentVersion = value;
        return IsValidGameVersion(value);
    }
    if (name == "--rate-limit") return ParseCount(value, config.ratePerMinute);
    // A rate of 0 turns the limit off, but a burst of 0 is refused.
    if (name == "--burst") return ParseCount(value, config.rateBurst) && config.rateBurst > 0;
    if (name == "--trusted-proxy") {
        config.trustedProxy = value;
        return !value.empty();
    }
    if (name == "--max-connections") return ParsePositive(value, config.http.maxConnections);
    if (name == "--max-per-address") return ParsePositive(value, config.http.maxConnectionsPerAddress);
    if (name == "--verifier") {
        config.proof.verifier = value;
        return !value.empty();
    }
    if (name == "--proof-slots") return ParseCount(value, config.proof.slots) && config.proof.slots > 0;
    return false;
}

ServerConfig DefaultConfig(const std::string& programPath) {
    ServerConfig config;
    config.proof.verifier = (std::filesystem::path(programPath).parent_path() / "snatchkin-verify").string();
    // hardware_concurrency may answer 0 when it cannot tell; the floor of 1 still gives one proof
    // slot.
    config.proof.slots = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    return config;
}

}  // namespace

std::optional<ServerConfig> ParseServerOptions(const std::vector<std::string>& args, std::string& error,
                                               const std::string& programPath) {
    ServerConfig config = DefaultConfig(programPath);
    std::size_t i = 0;
    while (i < args.size()) {
        if (args[i] == "--accept-unproved") {  // the one switch without a value
            config.service.acceptUnproved = true;
            ++i;
            continue;
        }
        // Every other name takes the next argument as its value, even one starting with "--". A
        // name that ends the list is reported as missing its value. When an option is repeated,
        // the last value wins.
        if (i + 1 >= args.size()) {
            error = "missing value for " + args[i];
            return std::nullopt;
        }
        if (!ApplyOption(args[i], args[i + 1], config)) {
            error = "bad option: " + args[i] + " " + args[i + 1];
            return std::nullopt;
        }
        i += 2;
    }
    return config;
}

}  // namespace server
