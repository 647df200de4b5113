// The score server over HTTP: what it refuses (and that a refusal stores
// nothing), the rate limit, repeated scores, the top-ten order and the version.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/online/hmac_sha256.h"
#include "services/online/signed_request.h"
#include "tests/server/running_server.h"

namespace {

using namespace services::online;
using testing_support::RunningServer;
using testing_support::UnlimitedConfig;

// The date arrives already percent-encoded because the test client sends the text unencoded. "%20"
// reaches the server as written.
std::string AddScore(const std::string& user, int level, int score,
                     const std::string& date = "09%20Dec%202026") {
    return "snatchkin_win.php?option=addscore&user=" + user + "&level=" + std::to_string(level) +
           "&point=" + std::to_string(score) + "&date=" + date + "&version=1.1&platform=windows";
}

// Builds a valid add-score with one field replaced verbatim by value, so each case tests one
// field's rule alone. A field name that matches none leaves the request valid.
std::string AddWith(const std::string& field, const std::string& value) {
    std::string user = "santa", level = "3", point = "1250", date = "09%20Dec%202026", version = "1.1",
                platform = "windows";
    if (field == "user") user = value;
    if (field == "level") level = value;
    if (field == "point") point = value;
    if (field == "date") date = value;
    if (field == "version") version = value;
    if (field == "platform") platform = value;
    return "snatchkin_win.php?option=addscore&user=" + user + "&level=" + level + "&point=" + point +
           "&date=" + date + "&version=" + version + "&platform=" + platform;
}

// The body lists each entry as name, level and score lines, best first; an empty body means an
// empty table.
std::string TableOf(const RunningServer& server) {
    const auto result = server.SendSigned(std::string(GetScoresRequest));
    return result ? result->body : "no answer";
}

// Returns -1 when no response came at all, which keeps a dropped connection apart from any HTTP
// status.
int StatusOf(const httplib::Result& result) { return result ? result->status : -1; }

TEST(ScoreServer, MalformedAndHostileFieldsAreRefusedAndStoreNothing) {
    RunningServer server(UnlimitedConfig());
    struct Case {
        std::string request;
        int status;
    };
    // User names are refused for injection text, an upper-case letter, empty or blank, eleven or
    // 600 letters, NUL, newline, "+" and a broken escape. Levels 0, 1000, -1, "3.0" and a leading
    // space are refused, as are points 0, 100000000, past int32, huge and "1e5". Dates fail on a
    // trailing ";", a one-digit day, a lower-case month, 31 Apr, 29 Feb 2025, day 00, "+" for
    // spaces and 1999. Bad versions and platforms, smuggled "&" parameters, missing fields and
    // unknown options also give 400; only an unknown page gives 404.
    const std::vector<Case> cases = {
        {AddWith("user", "x%27%3B%20DROP%20TABLE%20scores%3B--"), 400},
        {AddWith("user", "robert%27)%20OR%201%3D1--"), 400},
        {AddWith("user", "Santa"), 400},
        {AddWith("user", ""), 400},
        {AddWith("user", "%20%20"), 400},
        {AddWith("user", "abcdefghijk"), 400},
        {AddWith("user", std::string(600, 'a')), 400},
        {AddWith("user", "a%00b"), 400},
        {AddWith("user", "a%0Ab"), 400},
        {AddWith("user", "santa+2"), 400},
        {AddWith("user", "%zz"), 400},
        {AddWith("level", "0"), 400},
        {AddWith("level", "1000"), 400},
        {AddWith("level", "-1"), 400},
        {AddWith("level", "3.0"), 400},
        {AddWith("level", "%203"), 400},
        {AddWith("point", "0"), 400},
        {AddWith("point", "100000000"), 400},
        {AddWith("point", "2147483648"), 400},
        {AddWith("point", "99999999999999999999"), 400},
        {AddWith("point", "1e5"), 400},
        {AddWith("date", "09%20Dec%202026%3B"), 400},
        {AddWith("date", "9%20Dec%202026"), 400},
        {AddWith("date", "09%20dec%202026"), 400},
        {AddWith("date", "31%20Apr%202026"), 400},
        {AddWith("date", "29%20Feb%202025"), 400},
        {AddWith("date", "00%20Jan%202026"), 400},
        {AddWith("date", "09+Dec+2026"), 400},
        {AddWith("date", "09%20Dec%201999"), 400},
        {AddWith("version", ""), 400},
        {AddWith("version", "1.1%27"), 400},
        {AddWith("version", "1..1"), 400},
        {AddWith("version", "1.1.1.1.1"), 400},
        {AddWith("platform", "mac"), 400},
        {AddWith("platform", "Windows"), 400},
        {AddWith("level", "3&level=4"), 400},
        {AddWith("platform", "windows&admin=1"), 400},
        {AddWith("platform", "windows&"), 400},
        {"snatchkin_win.php?option=addscore&user=santa&level=3&point=1250", 400},
        {"snatchkin_win.php?option=dropscores", 400},
        {"snatchkin_win.php?nbscore=10", 400},
        {"snatchkin_win.php?option=getversion", 400},
        {"VersionCheck.php?option=getscore&nbscore=10", 400},
        {"snatchkin_win.php?option=getscore&nbscore=0", 400},
        {"snatchkin_win.php?option=getscore&nbscore=11", 400},
        {"snatchkin_win.php?option=getscore&nbscore=ten", 400},
        {"snatchkin_win.php?option=getscore", 400},
        {"other.php?option=getscore&nbscore=10", 404},
    };
    // Every case is correctly signed, so its status comes from the field rules and not the
    // signature; the request is printed when one fails.
    for (const Case& c : cases) EXPECT_EQ(StatusOf(server.SendSigned(c.request)), c.status) << c.request;
    // An empty table shows that not one of the refused add-scores was stored.
    EXPECT_EQ(TableOf(server), "");
}

TEST(ScoreServer, BadMissingOrStaleSignaturesAreRefused) {
    RunningServer server(UnlimitedConfig());
    const std::string add = AddScore("santa", 3, 1250);
    const std::string timed = TimedRequest(add, SystemUnixSeconds());
    const std::string goodSig = HmacSha256Hex(OnlineRequestKey, timed);
    std::string flipped = goodSig;
    // Changing one hex digit at index 10 makes a signature that differs from the right one in a
    // single character.
    flipped[10] = flipped[10] == 'a' ? 'b' : 'a';
    std::string upper = goodSig;
    // The same signature in upper-case hex, to check that the signature comparison is
    // case-sensitive.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::string otherTimed = TimedRequest(std::string(GetScoresRequest), SystemUnixSeconds());

    // All of these get 403: no time and no signature, a time without a signature, a signature
    // without a time, and an empty, altered, upper-case or overlong signature. So do a signature
    // made with another key or over another request, and a non-numeric or negative time even when
    // properly signed. A time 400 s behind or ahead is refused, and so is time zero.
    const std::vector<std::string> refused = {
        add,
        timed,
        add + "&sig=" + goodSig,
        timed + "&sig=",
        timed + "&sig=" + flipped,
        timed + "&sig=" + upper,
        timed + "&sig=" + goodSig + "0",
        timed + "&sig=" + HmacSha256Hex("k3Rt8vQz1mW5xYc", timed),
        timed + "&sig=" + HmacSha256Hex(OnlineRequestKey, otherTimed),
        add + "&t=abc&sig=" + HmacSha256Hex(OnlineRequestKey, add + "&t=abc"),
        add + "&t=-5&sig=" + HmacSha256Hex(OnlineRequestKey, add + "&t=-5"),
        SignedRequest(add, OnlineRequestKey, SystemUnixSeconds() - 400),
        SignedRequest(add, OnlineRequestKey, SystemUnixSeconds() + 400),
        SignedRequest(add, OnlineRequestKey, 0),
    };
    // SendRaw sends each text exactly as built, without signing it again.
    for (const std::string& request : refused) EXPECT_EQ(StatusOf(server.SendRaw(request)), 403) << request;
    EXPECT_EQ(TableOf(server), "");

    // The unaltered timed text with its own signature is accepted. A time 200 s behind also
    // passes, so the accepted window lies somewhere between 200 and 400 seconds.
    EXPECT_EQ(StatusOf(server.SendRaw(timed + "&sig=" + goodSig)), 200);
    EXPECT_EQ(StatusOf(server.SendSigned(AddScore("elf", 1, 300), -200)), 200);
    EXPECT_EQ(TableOf(server), "santa\n3\n1250\nelf\n1\n300\n");
}

TEST(ScoreServer, OversizedRequestsAreRefused) {
    RunningServer server(UnlimitedConfig());
    // Long enough for our limit, and far beyond cpp-httplib's own.
    for (std::size_t length : {1100u, 10000u}) {
        // A user name of 1100 or 10000 letters makes the request line too long and gets 414.
        const auto result = server.SendSigned(AddWith("user", std::string(length, 'a')));
        EXPECT_EQ(StatusOf(result), 414) << length;
    }
    // A body over the limit is refused from its length alone, before it is read.
    const std::string target =
        "/scores/" + SignedRequest(AddScore("santa", 3, 1250), OnlineRequestKey, SystemUnixSeconds());
    // Only the head is sent, declaring MaxRunBytes + 1 body bytes, and no body follows. A 413
    // therefore proves the refusal came from Content-Length alone; a server that waited for the
    // body would let StatusOfHead time out and return -1. GET is checked the same way.
    for (const char* method : {"POST", "GET"})
        EXPECT_EQ(testing_support::StatusOfHead(server.Port(), std::string(method) + " " + target + " HTTP/1.1\r\n" +
                                                    "Host: 127.0.0.1\r\nContent-Length: " +
                                                    std::to_string(server::MaxRunBytes + 1) + "\r\n\r\n"),
                  413)
            << method;
    EXPECT_EQ(TableOf(server), "");
}

TEST(ScoreServer, AFloodBeyondTheRateLimitIsRefusedAndStoresNothing) {
    server::ServerConfig config;
    config.service.acceptUnproved = true;
    config.rateBurst = 5;
    config.ratePerMinute = 1;  // no token comes back within the test
    RunningServer server(config);
    // The four add-scores and the one get-scores below use up the burst of five.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(StatusOf(server.SendSigned(AddScore("santa", 1, 100 + i))), 200) << i;
    EXPECT_EQ(StatusOf(server.SendSigned(std::string(GetScoresRequest))), 200);
    // Every later request gets 429, and none of the flood's scores is stored.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(StatusOf(server.SendSigned(AddScore("flood", 1, 5000 + i))), 429) << i;
    // Unsigned and unknown requests count too.
    EXPECT_EQ(StatusOf(server.SendRaw("nowhere")), 429);
    // The table cannot be asked for any more: read the database beside the server.
    std::string error;
    // Get-scores itself would now get 429, so the table is read straight from the store the server
    // uses.
    auto store = server.OpenStoreBeside(error);
    ASSERT_TRUE(store) << error;
    const auto stored = store->Best(10);
    ASSERT_TRUE(stored);
    std::vector<int> scores;
    for (const auto& entry : *stored) scores.push_back(entry.score);
    // Only the four scores sent before the flood are present, listed best first.
    EXPECT_EQ(scores, (std::vector<int>{103, 102, 101, 100}));
}

TEST(ScoreServer, TheSameNameLevelScoreAndDateAreOneEntry) {
    RunningServer server(UnlimitedConfig());
    // Three identical add-scores each get 200 but make one entry.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(StatusOf(server.SendSigned(AddScore("santa", 3, 1250))), 200);
    // A different version or platform is still the same entry.
    EXPECT_EQ(StatusOf(server.SendSigned(AddWith("platform", "linux"))), 200);
    EXPECT_EQ(TableOf(server), "santa\n3\n1250\n");
    // Any of the four differing makes another entry.
    EXPECT_EQ(StatusOf(server.SendSigned(AddScore("santa", 3, 1250, "10%20Dec%202026"))), 200);
    EXPECT_EQ(StatusOf(server.SendSigned(AddScore("santa", 4, 1250))), 200);
    EXPECT_EQ(StatusOf(server.SendSigned(AddScore("santa", 3, 1251))), 200);
    EXPECT_EQ(StatusOf(server.SendSigned(AddScore("rudolph", 3, 1250))), 200);
    // The tied 1250s keep the order they were added in, so the entry dated 10 Dec comes before the
    // level-4 one and rudolph's.
    EXPECT_EQ(TableOf(server),
              "santa\n3\n1251\nsanta\n3\n1250\nsanta\n3\n1250\nsanta\n4\n1250\nrudolph\n3\n1250\n");
}

TEST(ScoreServer, TopTenByScoreWithEarlierEntriesFirstOnTies) {
    RunningServer server(UnlimitedConfig());
    // Twelve entries for ten places: the two lowest, j at 20 and k at 10, fall outside the top
    // ten.
    const std::vector<std::pair<std::string, int>> added = {
        {"a", 500}, {"b", 900}, {"c", 500}, {"d", 100}, {"e", 1000}, {"f", 900},
        {"g", 50},  {"h", 700}, {"i", 500}, {"j", 20},  {"k", 10},   {"l", 5000},
    };
    for (const auto& [name, score] : added)
        ASSERT_EQ(StatusOf(server.SendSigned(AddScore(name, 2, score))), 200);
    // Ties keep the order they were added in: b before f at 900, and a, c, i at 500.
    const std::string expected =
        "l\n2\n5000\ne\n2\n1000\nb\n2\n900\nf\n2\n900\nh\n2\n700\n"
        "a\n2\n500\nc\n2\n500\ni\n2\n500\nd\n2\n100\ng\n2\n50\n";
    EXPECT_EQ(TableOf(server), expected);
    // nbscore=3 cuts the same ranking to its first three entries.
    const auto three = server.SendSigned("snatchkin_win.php?option=getscore&nbscore=3");
    ASSERT_TRUE(three);
    EXPECT_EQ(three->body, "l\n2\n5000\ne\n2\n1000\nb\n2\n900\n");
    EXPECT_EQ(three->get_header_value("Content-Type"), "text/plain; charset=utf-8");
}

TEST(ScoreServer, VersionNamesTheCurrentVersion) {
    for (const char* version : {"1.1", "1.2"}) {
        server::ServerConfig config = UnlimitedConfig();
        config.service.currentVersion = version;
        // A fresh server for each version, so the answer reflects that server's configured
        // currentVersion.
        RunningServer server(config);
        const auto result = server.SendSigned(std::string(VersionRequest));
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 200);
        EXPECT_EQ(result->body, std::string("snatchkin\n") + version + "\n");
        // The version page answers without nbscore and refuses it with nbscore as an extra
        // parameter.
        EXPECT_EQ(StatusOf(server.SendSigned("VersionCheck.php?option=getversion")), 200);
        EXPECT_EQ(StatusOf(server.SendSigned("VersionCheck.php?option=getversion&nbscore=x")), 400);
    }
}

}  // namespace
