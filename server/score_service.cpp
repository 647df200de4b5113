// The score requests: add-score and get-scores under "snatchkin_win.php", the
// version under "VersionCheck.php". The signature is checked before anything
// else is read; a score is stored only once its run has played to it.
#include "server/score_service.h"

#include <iostream>
#include <optional>

#include "server/query_text.h"
#include "server/score_fields.h"
#include "server/signature_check.h"
#include "server/web_paths.h"
#include "services/online/hmac_sha256.h"
#include "services/online/request_texts.h"

namespace server {

namespace {

// Fixed refusals and the plain ok. Only kBusy spells out its content type and adds a Retry-After
// of ten seconds, since nothing was stored and the same run can be sent again.
const Reply kBadSignature{403, "bad or missing signature\n"};
const Reply kNoRun{403, "a score needs the run that made it\n"};
const Reply kRunOfAnother{409, "this run proves another score\n"};
const Reply kProofFailed{500, "the proof could not be run\n"};
const Reply kBusy{503, "every proof slot is busy\n", "text/plain; charset=utf-8", {{"Retry-After", "10"}}};
const Reply kOk{200, "ok\n"};

// A run proves the score by playing to it, so the request's time need not be
// recent: a player whose clock is off still gets his proved scores in, and a
// run sent again counts once by its hash.
constexpr std::int64_t kNoTimeWindow = std::int64_t{1} << 60;

// A stored claim matches on name, level and score alone, so the same run sent again with another
// date, version or platform is still answered ok.
bool SameClaim(const StoredScore& claim, const NewScore& entry) {
    return claim.name == entry.name && claim.level == entry.level && claim.score == entry.score;
}

// The entry the parameters describe; nothing when a field is malformed.
std::optional<NewScore> EntryOf(const QueryParams& params, std::int64_t nowSeconds) {
    // Exactly these seven names, no more and no fewer; the find calls below dereference without a
    // check and rely on this.
    if (!HasExactlyParams(params, {"option", "user", "level", "point", "date", "version", "platform"}))
        return std::nullopt;
    // A bad level or score leaves its optional empty; the entry is still built with 0 in its place
    // and refused by the single check below.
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

// Maps the store's result to a reply. AlreadyStored is ok for an unproved score, which the store
// treats as the same entry; for a proved one the claim already stored for the run decides, and
// finding no claim at all also gives 409.
Reply Stored(ScoreStore& store, const NewScore& entry) {
    switch (store.Add(entry)) {
        case AddResult::Added: return kOk;
        case AddResult::Failed: return kStoreFailed;
        case AddResult::AlreadyStored: break;
    }
    if (!entry.run) return kOk;
    // Another request proved the same run meanwhile.
    const auto claim = store.ScoreOfRun(entry.run->hash);
    return claim && SameClaim(*claim, entry) ? kOk : kRunOfAnother;
}

// The run is keyed by its SHA-256 in lower-case hex. A run already stored is answered from its
// claim without running the proof again, so a resent run costs one lookup and no proof slot.
Reply AddProvedScore(ScoreStore& store, ProofRunner& prover, NewScore entry, const std::string& run) {
    const std::string hash = services::online::LowerHex(services::online::Sha256Of(run));
    if (const auto claim = store.ScoreOfRun(hash)) return SameClaim(*claim, entry) ? kOk : kRunOfAnother;
    const ProofVerdict verdict = prover.Prove(run);
    // Busy (503) and Failed (500) store nothing, and only Failed is logged. Refused hands the
    // verifier's reason to the client as 422.
    switch (verdict.kind) {
        case ProofVerdict::Kind::Busy: return kBusy;
        case ProofVerdict::Kind::Failed:
            std::cerr << "snatchkin-scored: " << verdict.reason << "\n";
            return kProofFailed;
        case ProofVerdict::Kind::Refused: return {422, verdict.reason + "\n"};
        case ProofVerdict::Kind::Proved: break;
    }
    // The run must play to exactly the claimed score and level: a claim of 5000 at level 3 whose
    // run reaches 4200 at level 2 is answered "the run scores 4200 at level 2".
    if (verdict.score != entry.score || verdict.level != entry.level)
        return {422, "the run scores " + std::to_string(verdict.score) + " at level " +
                         std::to_string(verdict.level) + "\n"};
    entry.run = ProvedRun{hash, run, verdict.frames};
    return Stored(store, entry);
}

// nbscore must lie in 1..MaxRowsPerAnswer. Each row becomes three LF-ended lines (name, level,
// score), so two rows give six lines and an empty table gives an empty 200 body.
Reply GetScores(ScoreStore& store, const QueryParams& params) {
    if (!HasExactlyParams(params, {"option", "nbscore"})) return kMalformed;
    const auto rows = ParseNumberInRange(params.find("nbscore")->second, 1, MaxRowsPerAnswer);
    if (!rows) return kMalformed;
    const auto best = store.Best(*rows);
    if (!best) return kStoreFailed;
    std::string body;
    for (const StoredScore& row : *best)
        body += row.name + "\n" + std::to_string(row.level) + "\n" + std::to_string(row.score) + "\n";
    return {200, body};
}

Reply Version(const ServiceSettings& settings, const QueryParams& params) {
    // The game sends nbscore=30 here too; it means nothing for the version.
    if (!HasExactlyParams(params, {"option"}, {"nbscore"})) return kMalformed;
    // nbscore may be left out, but when it is sent it must still be a number from 0 to 999.
    if (params.contains("nbscore") && !ParseNumberInRange(params.find("nbscore")->second, 0, 999))
        return kMalformed;
    return {200, std::string(services::online::ProductKey) + "\n" + settings.currentVersion + "\n"};
}

}  // namespace

ScoreService::ScoreService(ScoreStore& store, ProofRunner& prover, ServiceSettings settings)
    : store_(store), prover_(prover), settings_(std::move(settings)) {}

Reply ScoreService::Answer(const Request& request, std::int64_t nowSeconds) {
    std::string_view target = request.target;
    if (!target.starts_with(ScriptsPath)) return kNotFound;
    target.remove_prefix(ScriptsPath.size());
    // The script is the part of the target after ScriptsPath up to the first '?', or all of it
    // when there is no '?'.
    const std::string_view script = target.substr(0, target.find('?'));
    if (script != "snatchkin_win.php" && script != "VersionCheck.php") return kNotFound;

    // A body is a run. With one, the signature's time window is lifted to 2^60 seconds; without
    // one, it is timeWindowSeconds (300 by default).
    const bool withRun = !request.body.empty();
    const SignatureCheck signature = CheckSignature(target, services::online::OnlineRequestKey, nowSeconds,
                                                    withRun ? kNoTimeWindow : settings_.timeWindowSeconds);
    if (signature.verdict != SignatureVerdict::Valid) return kBadSignature;
    // The query is read from the request text the signature check hands back, not from the raw
    // target.
    const std::size_t queryAt = signature.requestText.find('?');
    if (queryAt == std::string_view::npos) return kMalformed;
    const auto params = ParseQuery(signature.requestText.substr(queryAt + 1));
    if (!params || !params->contains("option")) return kMalformed;
    const std::string& option = params->find("option")->second;

    if (script == "snatchkin_win.php" && option == "addscore") {
        auto entry = EntryOf(*params, nowSeconds);
        if (!entry) return kMalformed;
        if (withRun) return AddProvedScore(store_, prover_, std::move(*entry), request.body);
        // Without a run the score is stored only under acceptUnproved; otherwise the reply is 403
        // and the store is not touched.
        return settings_.acceptUnproved ? Stored(store_, *entry) : kNoRun;
    }
    // Only an add-score carries a run.
    if (withRun) return kMalformed;
    if (script == "snatchkin_win.php" && option == "getscore") return GetScores(store_, *params);
    if (script == "VersionCheck.php" && option == "getversion") return Version(settings_, *params);
    return kMalformed;
}

}  // namespace server
