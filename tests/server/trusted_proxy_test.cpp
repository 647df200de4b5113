// Behind a reverse proxy: requests from the trusted proxy count against the
// rate of the client its X-Forwarded-For names; from anyone else the header
// changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/server/running_server.h"

namespace {

using namespace services::online;

int StatusFrom(const testing_support::RunningServer& server, const std::string& forwardedFor) {
    httplib::Client client("127.0.0.1", server.Port());
    client.set_url_encode(false);
    const auto result = client.Get(
        "/scores/" + SignedRequest(std::string(GetScoresRequest), OnlineRequestKey, SystemUnixSeconds()),
        {{"X-Forwarded-For", forwardedFor}});
    return result ? result->status : -1;
}

TEST(TrustedProxy, ItsClientsEachHaveARateOfTheirOwn) {
    struct Case {
        std::string trustedProxy;
        std::vector<std::pair<std::string, int>> requests;  // X-Forwarded-For, status
    };
    const std::vector<Case> cases = {
        {"127.0.0.1",
         {{"192.0.2.1", 200}, {"192.0.2.1", 200}, {"192.0.2.1", 429}, {"192.0.2.2", 200},
          // Only the proxy's own entry counts: an earlier one the client may have made up.
          {"198.51.100.9, 192.0.2.2", 200}, {"192.0.2.7, 192.0.2.2", 429}}},
        {"", {{"192.0.2.1", 200}, {"192.0.2.2", 200}, {"192.0.2.3", 429}}},
        {"127.0.0.9", {{"192.0.2.1", 200}, {"192.0.2.2", 200}, {"192.0.2.3", 429}}},
    };
    for (const Case& c : cases) {
        server::ServerConfig config;
        config.rateBurst = 2;
        config.ratePerMinute = 1;  // no token comes back within the test
        config.trustedProxy = c.trustedProxy;
        testing_support::RunningServer server(config);
        for (const auto& [forwardedFor, status] : c.requests)
            EXPECT_EQ(StatusFrom(server, forwardedFor), status) << c.trustedProxy << " " << forwardedFor;
    }
}

}  // namespace
