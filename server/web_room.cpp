// The web routes: the leaderboard page and its style, and the stored runs.
#include "server/web_room.h"

#include <string_view>

#include "server/leaderboard_page.h"
#include "server/web_paths.h"

namespace server {

namespace {

// Scripts are refused everywhere; the page's style comes from the server only.
constexpr const char* kPagePolicy =
    "default-src 'none'; style-src 'self'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'";

HeaderList WebHeaders(const char* cacheControl) {
    return {{"Content-Security-Policy", kPagePolicy},
            {"X-Content-Type-Options", "nosniff"},
            {"Referrer-Policy", "no-referrer"},
            {"Cache-Control", cacheControl}};
}

bool IsRunHash(std::string_view text) {
    return text.size() == 64 && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

Reply Leaderboard(ScoreStore& store, const Request&, std::string_view) {
    const auto rows = store.Best(LeaderboardRows);
    if (!rows) return kStoreFailed;
    // The table changes with every proved score; a minute old is fresh enough.
    return {200, LeaderboardHtml(*rows), "text/html; charset=utf-8", WebHeaders("public, max-age=60")};
}

Reply LeaderboardStyle(ScoreStore&, const Request&, std::string_view) {
    return {200, std::string(LeaderboardCss()), "text/css; charset=utf-8",
            WebHeaders("public, max-age=86400")};
}

// A run never changes under its hash: caches may keep it for good.
Reply RunDownload(ScoreStore& store, const Request& request, std::string_view file) {
    if (!file.ends_with(RunFileSuffix)) return kNotFound;
    const std::string_view hash = file.substr(0, file.size() - RunFileSuffix.size());
    if (!IsRunHash(hash)) return kNotFound;
    HeaderList headers = WebHeaders("public, max-age=31536000, immutable");
    const std::string etag = "\"" + std::string(hash) + "\"";
    headers.emplace_back("ETag", etag);
    if (HeaderValue(request.headers, "If-None-Match") == etag) {
        if (!store.ScoreOfRun(hash)) return kNotFound;
        return {304, "", "application/octet-stream", headers};
    }
    auto bytes = store.RunBytes(hash);
    if (!bytes) return kNotFound;
    headers.emplace_back("Content-Disposition", "attachment; filename=\"" + RunFileName(hash) + "\"");
    return {200, std::move(*bytes), "application/octet-stream", headers};
}

struct Route {
    std::string_view path;  // the whole path, or a folder's (ending in '/') for all beneath it
    // The answer to a GET or HEAD; `rest` is what follows a folder's path.
    Reply (*answer)(ScoreStore& store, const Request& request, std::string_view rest);
};

constexpr Route kRoutes[] = {
    {LeaderboardPath, Leaderboard},
    {LeaderboardStylePath, LeaderboardStyle},
    {RunsPath, RunDownload},
};

// The route of a path and what follows its path; nothing when none serves it.
const Route* RouteOf(std::string_view path, std::string_view& rest) {
    for (const Route& route : kRoutes) {
        const bool folder = route.path.size() > 1 && route.path.ends_with('/');
        if (folder ? path.starts_with(route.path) : path == route.path) {
            rest = path.substr(route.path.size());
            return &route;
        }
    }
    return nullptr;
}

}  // namespace

std::optional<Reply> WebRoom::Answer(const Request& request) {
    const std::string_view path = std::string_view(request.target).substr(0, request.target.find('?'));
    std::string_view rest;
    const Route* route = RouteOf(path, rest);
    if (!route) return std::nullopt;
    if (request.method == "POST") return kWrongMethod;
    return route->answer(store_, request, rest);
}

}  // namespace server
