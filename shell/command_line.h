// The game's command line: it only answers questions, before any window opens.
#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string_view>

namespace shell {

// Nothing for an empty command line: the game starts. Otherwise the exit
// status after the answer: --version and --help (-h) print to `out` and give
// 0; anything else is refused in one line on `err` and gives 2.
std::optional<int> AnswerCommandLine(std::span<const std::string_view> arguments, std::ostream& out,
                                     std::ostream& err);

}  // namespace shell
