// What the score service needs of a store: scores, each either proved by the
// run kept with it or accepted unproved, and the runs by their content hash.
// Implementations make each added score one committed transaction before Add
// returns, so an answered score survives the server being killed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace server {

// The run that proved a score, as the game sent it.
struct ProvedRun {
    std::string hash;   // SHA-256 of the bytes, 64 lower-case hex digits
    std::string bytes;  // the run file
    int frames = 0;     // the game's length, as the proof played it
};

struct NewScore {
    std::string name;
    int level = 0;
    int score = 0;
    std::string date;
    std::string version;
    std::string platform;
    std::int64_t receivedAt = 0;   // Unix seconds
    std::optional<ProvedRun> run;  // none: an unproved score
};

// A stored score: a row of the game's table and of the web page, and what a
// stored run proved.
struct StoredScore {
    std::string name;
    int level = 0;
    int score = 0;
    std::string date;
    std::string runHash;  // empty for an unproved score
    int frames = 0;       // 0 for an unproved score
};

enum class AddResult { Added, AlreadyStored, Failed };

class ScoreStore {
public:
    virtual ~ScoreStore() = default;

    // Stores the score (and its run). A proved score whose run hash is stored
    // already, or an unproved one with the same name, level, score and date as
    // a stored unproved one, is the same entry: AlreadyStored, nothing changes.
    virtual AddResult Add(const NewScore& score) = 0;

    // The score the run with this hash proved, when it is stored; nothing
    // otherwise (or when the database failed).
    virtual std::optional<StoredScore> ScoreOfRun(std::string_view hash) = 0;

    // The best scores, proved or not, highest first; of equal scores the one
    // stored first. Nothing when the database failed.
    virtual std::optional<std::vector<StoredScore>> Best(int count) = 0;

    // The bytes of the stored run with this hash; nothing when there is none.
    virtual std::optional<std::string> RunBytes(std::string_view hash) = 0;
};

}  // namespace server
