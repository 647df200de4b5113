// The score requests: add-score and get-scores under "snatchkin_win.php", the
// version under "VersionCheck.php". The signature is checked before anything
// else is read; a score is stored only once its run has played to it.
#include "server/score_service.h"

#include <algorithm>
#include <cctype>
#include <iostream>
#include <optional>

#include "server/leaderboard_page.h"
#include "server/query_text.h"
#include "server/score_fields.h"
#include "server/signature_check.h"
#include "services/online/request_texts.h"
#include "services/online/sha256.h"

namespace server {

namespace {

const Reply kMalformed{400, "malformed request\n"};
const Reply kBadSignature{403, "bad or missing signature\n"};
const Reply kNoRun{403, "a score needs the run that made it\n"};
const Reply kNotFound{404, "not found\n"};
const Reply kWrongMethod{405, "method not allowed\n", "text/plain; charset=utf-8", {{"Allow", "GET, HEAD, POST"}}};
const Reply kRunOfAnother{409, "this run proves another score\n"};
const Reply kTooLarge{413, "request too large\n"};
const Reply kStoreFailed{500, "score store failed\n"};
const Reply kProofFailed{500, "the proof could not be run\n"};
const Reply kBusy{503, "every proof slot is busy\n", "text/plain; charset=utf-8", {{"Retry-After", "10"}}};
const Reply kOk{200, "ok\n"};

// A run proves the score by playing to it, so the request's time need not be
// recent: a player whose clock is off still gets his proved scores in, and a
// run sent again counts once by its hash.
constexpr std::int64_t kNoTimeWindow = std::int64_t{1} << 60;

std::string HexOf(const services::online::Sha256Digest& digest) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (std::uint8_t byte : digest) hex += {kHex[byte >> 4], kHex[byte & 15]};
    return hex;
}

bool SameClaim(const RunClaim& claim, const NewScore& entry) {
    return claim.name == entry.name && claim.level == entry.level && claim.score == entry.score;
}

// The entry the parameters describe; nothing when a field is malformed.
std::optional<NewScore> EntryOf(const QueryParams& params, std::int64_t nowSeconds) {
    if (!HasExactlyParams(params, {"option", "user", "level", "point", "date", "version", "platform"}))
        return std::nullopt;
    const auto level = ParseNumberInRange(params.find("level")->second, MinLevel, MaxLevel);
    const auto score = ParseNumberInRange(params.find("point")->second, MinScore, MaxScore);
    NewScore entry{params.find("user")->second,
                   level.value_or(0),
                   score.value_or(0),
                   params.find("date")->second,
                   params.find("version")->second,
                   params.find("platform")->second,
                   nowSeconds,
                   std::nullopt};
    if (!level || !score || !IsValidPlayerName(entry.name) || !IsValidScoreDate(entry.date) ||
        !IsValidGameVersion(entry.version) || !IsValidPlatform(entry.platform))
        return std::nullopt;
    return entry;
}

Reply Stored(ScoreStore& store, const NewScore& entry) {
    switch (store.Add(entry)) {
        case AddResult::Added: return kOk;
        case AddResult::Failed: return kStoreFailed;
        case AddResult::AlreadyStored: break;
    }
    if (!entry.run) return kOk;
    // Another request proved the same run meanwhile.
    const auto claim = store.ClaimOfRun(entry.run->hash);
    return claim && SameClaim(*claim, entry) ? kOk : kRunOfAnother;
}

Reply AddProvedScore(ScoreStore& store, ProofRunner& prover, NewScore entry, const std::string& run) {
    const std::string hash = HexOf(services::online::Sha256Of(run));
    if (const auto claim = store.ClaimOfRun(hash)) return SameClaim(*claim, entry) ? kOk : kRunOfAnother;
    const ProofVerdict verdict = prover.Prove(run);
    switch (verdict.kind) {
        case ProofVerdict::Kind::Busy: return kBusy;
        case ProofVerdict::Kind::Failed:
            std::cerr << "snatchkin-scored: " << verdict.reason << "\n";
            return kProofFailed;
        case ProofVerdict::Kind::Refused: return {422, verdict.reason + "\n"};
        case ProofVerdict::Kind::Proved: break;
    }
    if (verdict.score != entry.score || verdict.level != entry.level)
        return {422, "the run scores " + std::to_string(verdict.score) + " at level " +
                         std::to_string(verdict.level) + "\n"};
    entry.run = ProvedRun{hash, run, verdict.frames};
    return Stored(store, entry);
}

Reply GetScores(ScoreStore& store, const QueryParams& params) {
    if (!HasExactlyParams(params, {"option", "nbscore"})) return kMalformed;
    const auto rows = ParseNumberInRange(params.find("nbscore")->second, 1, MaxRowsPerAnswer);
    if (!rows) return kMalformed;
    const auto top = store.Top(*rows);
    if (!top) return kStoreFailed;
    std::string body;
    for (const RankedScore& row : *top)
        body += row.name + "\n" + std::to_string(row.level) + "\n" + std::to_string(row.score) + "\n";
    return {200, body};
}

Reply Version(const ServiceSettings& settings, const QueryParams& params) {
    // The game sends nbscore=30 here too; it means nothing for the version.
    if (!HasExactlyParams(params, {"option"}, {"nbscore"})) return kMalformed;
    if (params.contains("nbscore") && !ParseNumberInRange(params.find("nbscore")->second, 0, 999))
        return kMalformed;
    return {200, std::string(services::online::ProductKey) + "\n" + settings.currentVersion + "\n"};
}

// Scripts are refused everywhere; the page's style comes from the server only.
constexpr const char* kPagePolicy =
    "default-src 'none'; style-src 'self'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'";
constexpr std::string_view kRunsPath = "/runs/";
constexpr std::string_view kRunSuffix = ".skrun";

HeaderList WebHeaders(const char* cacheControl) {
    return {{"Content-Security-Policy", kPagePolicy},
            {"X-Content-Type-Options", "nosniff"},
            {"Referrer-Policy", "no-referrer"},
            {"Cache-Control", cacheControl}};
}

bool IsRunHash(std::string_view text) {
    return text.size() == 64 && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::string_view HeaderValue(const HeaderList& headers, std::string_view name) {
    for (const auto& [key, value] : headers)
        if (key.size() == name.size() && std::equal(key.begin(), key.end(), name.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            }))
            return value;
    return {};
}

Reply Leaderboard(ScoreStore& store) {
    const auto rows = store.Board(LeaderboardRows);
    if (!rows) return kStoreFailed;
    // The table changes with every proved score; a minute old is fresh enough.
    return {200, LeaderboardHtml(*rows), "text/html; charset=utf-8", WebHeaders("public, max-age=60")};
}

// A run never changes under its hash: caches may keep it for good.
Reply RunDownload(ScoreStore& store, std::string_view hash, const HeaderList& requestHeaders) {
    if (!IsRunHash(hash)) return kNotFound;
    HeaderList headers = WebHeaders("public, max-age=31536000, immutable");
    const std::string etag = "\"" + std::string(hash) + "\"";
    headers.emplace_back("ETag", etag);
    if (HeaderValue(requestHeaders, "If-None-Match") == etag) {
        if (!store.ClaimOfRun(hash)) return kNotFound;
        return {304, "", "application/octet-stream", headers};
    }
    auto bytes = store.RunBytes(hash);
    if (!bytes) return kNotFound;
    headers.emplace_back("Content-Disposition", "attachment; filename=\"" + std::string(hash) + ".skrun\"");
    return {200, std::move(*bytes), "application/octet-stream", headers};
}

// The page, its style and the runs; nothing when the path is none of them.
std::optional<Reply> AnswerWeb(ScoreStore& store, const Request& request) {
    const std::string_view path = std::string_view(request.target).substr(0, request.target.find('?'));
    const bool web = path == "/" || path == LeaderboardStylePath || path.starts_with(kRunsPath);
    if (!web) return std::nullopt;
    if (request.method == "POST") return kWrongMethod;
    if (path == "/") return Leaderboard(store);
    if (path == LeaderboardStylePath)
        return Reply{200, std::string(LeaderboardCss()), "text/css; charset=utf-8", WebHeaders("public, max-age=86400")};
    std::string_view file = path.substr(kRunsPath.size());
    if (!file.ends_with(kRunSuffix)) return kNotFound;
    file.remove_suffix(kRunSuffix.size());
    return RunDownload(store, file, request.headers);
}

}  // namespace

ScoreService::ScoreService(ScoreStore& store, ProofRunner& prover, ServiceSettings settings)
    : store_(store), prover_(prover), settings_(std::move(settings)) {}

Reply ScoreService::Answer(const Request& request, std::int64_t nowSeconds) {
    if (request.method != "GET" && request.method != "HEAD" && request.method != "POST") return kWrongMethod;
    if (request.body.size() > MaxRunBytes) return kTooLarge;
    if (auto web = AnswerWeb(store_, request)) return std::move(*web);
    return AnswerScript(request, nowSeconds);
}

Reply ScoreService::AnswerScript(const Request& request, std::int64_t nowSeconds) {
    std::string_view target = request.target;
    if (!target.starts_with(BasePath)) return kNotFound;
    target.remove_prefix(BasePath.size());
    const std::string_view script = target.substr(0, target.find('?'));
    if (script != "snatchkin_win.php" && script != "VersionCheck.php") return kNotFound;

    const bool withRun = !request.body.empty();
    const SignatureCheck signature = CheckSignature(target, services::online::OnlineRequestKey, nowSeconds,
                                                    withRun ? kNoTimeWindow : settings_.timeWindowSeconds);
    if (signature.verdict != SignatureVerdict::Valid) return kBadSignature;
    const std::size_t queryAt = signature.requestText.find('?');
    if (queryAt == std::string_view::npos) return kMalformed;
    const auto params = ParseQuery(signature.requestText.substr(queryAt + 1));
    if (!params || !params->contains("option")) return kMalformed;
    const std::string& option = params->find("option")->second;

    if (script == "snatchkin_win.php" && option == "addscore") {
        auto entry = EntryOf(*params, nowSeconds);
        if (!entry) return kMalformed;
        if (withRun) return AddProvedScore(store_, prover_, std::move(*entry), request.body);
        return settings_.acceptUnproved ? Stored(store_, *entry) : kNoRun;
    }
    // Only an add-score carries a run.
    if (withRun) return kMalformed;
    if (script == "snatchkin_win.php" && option == "getscore") return GetScores(store_, *params);
    if (script == "VersionCheck.php" && option == "getversion") return Version(settings_, *params);
    return kMalformed;
}

}  // namespace server
