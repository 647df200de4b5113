// Points the game started in this process at a score server: sets
// SNATCHKIN_SCORE_SERVER for the life of the object, then restores it. Tests
// that reach an exchange set it, so none ever talks to a server that happens
// to listen on the built-in address.
#pragma once

#include <stdlib.h>

#include <optional>
#include <string>

namespace testing_support {

class ScoreServerVariable {
public:
    explicit ScoreServerVariable(const std::string& base) {
        if (const char* before = ::getenv(kName)) before_ = before;
        ::setenv(kName, base.c_str(), 1);
    }
    ~ScoreServerVariable() {
        if (before_) {
            ::setenv(kName, before_->c_str(), 1);
        } else {
            ::unsetenv(kName);
        }
    }
    ScoreServerVariable(const ScoreServerVariable&) = delete;
    ScoreServerVariable& operator=(const ScoreServerVariable&) = delete;

private:
    static constexpr const char* kName = "SNATCHKIN_SCORE_SERVER";
    std::optional<std::string> before_;
};

}  // namespace testing_support
