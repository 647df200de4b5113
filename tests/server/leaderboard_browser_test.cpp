// The web leaderboard in a real browser (Debian's chromium, headless) against
// the server on loopback: the rows it renders, a stored name shown as text
// whatever it holds, and a run link that downloads the stored bytes; and the
// page's headers.
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>

#include "server/score_store.h"
#include "tests/server/running_server.h"

namespace {

using namespace server;
using testing_support::RunningServer;
using testing_support::UnlimitedConfig;

// The run head is followed by 2000 bytes counting up from the seed in steps of 7 and wrapping as
// char, so the 'a' and 'b' runs differ and each download can be matched to its own bytes.
std::string RunBytes(char seed) {
    std::string bytes = "SKRUN\r\n\x1a";
    for (int i = 0; i < 2000; ++i) bytes += static_cast<char>(seed + i * 7);
    return bytes;
}

// Three scores put straight into the database: one a name the server's own
// checks would refuse, one unproved.
void FillDatabase(const RunningServer& server) {
    std::string error;
    auto store = server.OpenStoreBeside(error);
    ASSERT_TRUE(store) << error;
    // Fields in order are name, level 4, score, date, version, platform, a fixed number, and the
    // run. Each Add must return Added, or the whole fill fails.
    const auto add = [&](const std::string& name, int score, std::optional<ProvedRun> run) {
        ASSERT_EQ(store->Add({name, 4, score, "09 Dec 2026", "1.1", "linux", 1765000000, std::move(run)}),
                  AddResult::Added);
    };
    // Each hash is 64 repeats of one letter, which later becomes the run's file name in the link.
    // The third ProvedRun value feeds the minutes column.
    add("<b>x</b>", 9000, ProvedRun{std::string(64, 'a'), RunBytes('a'), 9000});
    add("santa", 4000, ProvedRun{std::string(64, 'b'), RunBytes('b'), 720});
    add("rudolph", 2000, std::nullopt);
}

// The page as chromium renders it.
std::string RenderedDom(const std::string& url) {
    // A fresh profile folder per call keeps runs apart, and it is removed afterwards. timeout 60
    // ends a stuck browser, and --dump-dom prints the DOM after the page loads. The URL sits
    // inside single quotes in the shell command.
    const std::string command =
        "profile=$(mktemp -d) && timeout 60 chromium --headless --no-sandbox --disable-gpu --disable-quic "
        "--no-first-run --disable-background-networking --disable-component-update --disable-sync "
        "--user-data-dir=\"$profile\" --dump-dom '" + url + "' 2>/dev/null; rm -rf \"$profile\"";
    FILE* pipe = popen(command.c_str(), "r");
    // An empty result makes the caller's tbody check fail, with the empty DOM shown.
    if (!pipe) return {};
    std::string dom;
    char buffer[4096];
    while (std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe)) dom.append(buffer, got);
    pclose(pipe);
    return dom;
}

// The lazy (.*?) stops at the first </td>, so each match is one cell's inner markup. The column is
// put into the pattern unescaped, and in ECMAScript '.' does not match line breaks, so a cell
// spanning lines is not found.
std::vector<std::string> CellsOf(const std::string& dom, const std::string& column) {
    std::vector<std::string> cells;
    const std::regex cell("<td class=\"" + column + "\">(.*?)</td>");
    for (auto it = std::sregex_iterator(dom.begin(), dom.end(), cell); it != std::sregex_iterator(); ++it)
        cells.push_back((*it)[1]);
    return cells;
}

TEST(LeaderboardPage, ChromiumShowsTheRowsNamesAsTextAndLinksTheStoredRuns) {
    ASSERT_EQ(std::system("command -v chromium >/dev/null"), 0) << "chromium is missing: tools/dev installs it";
    RunningServer server(UnlimitedConfig());
    FillDatabase(server);
    const std::string dom = RenderedDom("http://127.0.0.1:" + std::to_string(server.Port()) + "/");
    ASSERT_NE(dom.find("<tbody>"), std::string::npos) << dom;

    // Ranks follow score order 9000, 4000, 2000, not the order of insertion.
    EXPECT_EQ(CellsOf(dom, "rank"), (std::vector<std::string>{"1", "2", "3"}));
    // A name that is markup stays text: no <b> element is made of it.
    EXPECT_EQ(CellsOf(dom, "name"), (std::vector<std::string>{"&lt;b&gt;x&lt;/b&gt;", "santa", "rudolph"}));
    // Searches the whole DOM, not just the name cells.
    EXPECT_EQ(dom.find("<b>"), std::string::npos);
    EXPECT_EQ(CellsOf(dom, "score"), (std::vector<std::string>{"9000", "4000", "2000"}));
    EXPECT_EQ(CellsOf(dom, "level"), (std::vector<std::string>{"4", "4", "4"}));
    EXPECT_EQ(CellsOf(dom, "date"), (std::vector<std::string>(3, "09 Dec 2026")));
    // Minutes are the third ProvedRun value divided by 3600: 9000 gives 2.5 and 720 gives 0.2. The
    // unproved row shows a dash.
    EXPECT_EQ(CellsOf(dom, "minutes"), (std::vector<std::string>{"2.5", "0.2", "–"}));
    const auto runs = CellsOf(dom, "run");
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_NE(runs[2].find("unproved"), std::string::npos);

    // Each link downloads exactly the bytes stored, with the command that watches it.
    const std::regex link("href=\"(/runs/([0-9a-f]{64})\\.skrun)\"");
    // Only the first two rows have runs. The pattern captures the path and the 64 lower-case hex
    // characters, and the cell must also hold the replay command naming that file.
    for (int i = 0; i < 2; ++i) {
        std::smatch found;
        ASSERT_TRUE(std::regex_search(runs[i], found, link)) << runs[i];
        EXPECT_NE(runs[i].find("snatchkin --replay " + found[2].str() + ".skrun"), std::string::npos);
        httplib::Client client("127.0.0.1", server.Port());
        const auto download = client.Get(found[1].str());
        ASSERT_TRUE(download);
        EXPECT_EQ(download->status, 200);
        // Row 0 is the 9000 score with the 'a' run, and row 1 is the 'b' run.
        EXPECT_EQ(download->body, RunBytes(i == 0 ? 'a' : 'b')) << found[1];
    }
}

TEST(LeaderboardPage, HeadersForbidScriptsAndLetCachesKeepRuns) {
    RunningServer server(UnlimitedConfig());
    FillDatabase(server);
    httplib::Client client("127.0.0.1", server.Port());
    const auto page = client.Get("/");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->get_header_value("Content-Type"), "text/html; charset=utf-8");
    const std::string policy = page->get_header_value("Content-Security-Policy");
    EXPECT_NE(policy.find("default-src 'none'"), std::string::npos) << policy;
    EXPECT_EQ(policy.find("script-src"), std::string::npos) << policy;
    // The page may be cached for 60 seconds. A run's path is keyed by its 64 hex characters, so it
    // is cached for a year and marked immutable.
    EXPECT_EQ(page->get_header_value("Cache-Control"), "public, max-age=60");
    const auto style = client.Get("/leaderboard.css");
    ASSERT_TRUE(style);
    EXPECT_EQ(style->status, 200);

    const std::string run = "/runs/" + std::string(64, 'b') + ".skrun";
    const auto download = client.Get(run);
    ASSERT_TRUE(download);
    EXPECT_EQ(download->get_header_value("Cache-Control"), "public, max-age=31536000, immutable");
    // Sending the ETag back must give 304 with an empty body.
    const auto again = client.Get(run, {{"If-None-Match", download->get_header_value("ETag")}});
    ASSERT_TRUE(again);
    EXPECT_EQ(again->status, 304);
    EXPECT_EQ(again->body, "");

    // Each of these must give 404: an unknown hash, a path climbing out of /runs, an upper-case
    // hash, and /index.html.
    for (const std::string& missing : {"/runs/" + std::string(64, 'c') + ".skrun", std::string("/runs/../scores.db"),
                                       "/runs/" + std::string(64, 'B') + ".skrun", std::string("/index.html")}) {
        const auto result = client.Get(missing);
        EXPECT_EQ(result ? result->status : -1, 404) << missing;
    }
    // A POST to the page gives 405.
    EXPECT_EQ(client.Post("/", "", "text/plain")->status, 405);
}

}  // namespace
