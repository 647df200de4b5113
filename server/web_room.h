// The score server's web side: every path it serves to browsers (the
// leaderboard page, its style sheet, the stored runs), in one table of routes
// in web_room.cpp. A new page or folder is one more row there.
#pragma once

#include <optional>

#include "server/reply.h"
#include "server/score_store.h"

namespace server {

class WebRoom {
public:
    explicit WebRoom(ScoreStore& store) : store_(store) {}

    // The answer when the request's path is one of the room's; nothing otherwise.
    // Callable from any number of threads at once.
    std::optional<Reply> Answer(const Request& request);

private:
    ScoreStore& store_;
};

}  // namespace server
