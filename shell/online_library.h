// The online request library the score exchange goes through. Start-up loads
// it and gives it the server and the key before anything else uses it.
#pragma once

#include "services/online/request_queue.h"

namespace shell {

// Makes a new library ready: 1 when it can carry requests, 0 when libcurl
// could not be set up. Even then the library is there: its commands fail at
// once, so the game plays on with the online table at its placeholders.
int LoadOnlineLibrary();

// The library loaded last (loaded here when nobody did, without a server, so
// its commands fail at once).
services::online::RequestQueue& OnlineLibrary();

}  // namespace shell
