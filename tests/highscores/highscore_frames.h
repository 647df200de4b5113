// Frames of the highscore screen for comparing: the screen drawn straight
// from a table, and where two frames differ.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/png_codec.h"
#include "services/online_table.h"
#include "shell/highscores.h"
#include "tests/frontend/front_end_run.h"

namespace highscores_test {

// One row of the online table as the server sends it.
struct Row {
    std::string name, level, score;
};

inline void PutRow(std::size_t i, const Row& row) {
    services::OnlineNames[i] = row.name;
    services::OnlineLevels[i] = row.level;
    services::OnlineScores[i] = row.score;
}

// Rows 0 on; the rest keep what they hold.
inline void PutRows(const std::vector<Row>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) PutRow(i, rows[i]);
}

// The first frame of the screen reached from the menu, after `setup`.
inline platform::Pixels ScreenFrame(const std::function<void()>& setup) {
    frontend_test::ScreenRun run;
    run.setup = setup;
    run.play = [] { shell::ShowHighscores(shell::Exchange::WhenAsked); };
    run.captures = {0};
    run.frameLimit = 1;
    return frontend_test::RunGame(run).frameCaptures[0];
}

// The smallest box holding every pixel in which the frames differ; right and
// bottom lie past it. Empty (all 0) when the frames are the same.
struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool Empty() const { return right == 0; }
    bool Within(const Box& outer) const {
        return left >= outer.left && top >= outer.top && right <= outer.right && bottom <= outer.bottom;
    }
};

inline Box DifferenceBox(const platform::Pixels& a, const platform::Pixels& b) {
    Box box{a.width, a.height, 0, 0};
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (a.At(x, y) != b.At(x, y))
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                       std::max(box.bottom, y + 1)};
    return box.right == 0 ? Box{} : box;
}

}  // namespace highscores_test
