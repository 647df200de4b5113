// What carries the request queue's exchanges over HTTP, one at a time: libcurl
// (curl_carrier.cpp), in the programs that link snatchkin_online_curl. A
// program built without it, like the verifier that never sends anything, has
// no carrier: its queue is not Ready and fails every command at once, as when
// libcurl cannot be set up.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace services::online {

struct RequestLimits;

// How an exchange ended.
struct Carried {
    int state;         // an AnswerState
    std::string body;  // the answer's, when it succeeded
    bool serverUnreachable = false;
};

class Carrier {
public:
    virtual ~Carrier() = default;
    // Starts a GET of the url, or a POST of the body when there is one. False
    // when it could not even start, which is no sign of the server.
    virtual bool Start(const std::string& url, std::string body, std::chrono::milliseconds timeout) = 0;
    // Advances the exchange without waiting; how it ended, once it has.
    virtual std::optional<Carried> Advance() = 0;
    // Ends the exchange, finished or not.
    virtual void Drop() = 0;
    // Waits up to the given time for network activity of a running exchange.
    virtual void WaitForActivity(int ms) = 0;
};

// Nullptr when the carrier cannot be set up.
using CarrierMaker = std::unique_ptr<Carrier> (*)(const RequestLimits& limits);

// Made by the carrier's own file, at static initialisation.
struct CarrierRegistration {
    explicit CarrierRegistration(CarrierMaker maker);
};

}  // namespace services::online
