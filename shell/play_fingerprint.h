// The fingerprint of what play is decided by: the level tables, the terrain
// masks and the collision shapes of the sprites that touch. A kept game
// carries it, and a proof on other data is refused. A build carries the value
// worked out when it was built (shell::PlayFingerprint, made by
// generators/fingerprint); this is how it is worked out.
#pragma once

#include "services/runs/run_format.h"

namespace shell {

// The hash of the tables and of the registered masks and sprite sheets, each
// decoded whole; the assets must be registered.
services::runs::Digest FingerprintOfEmbeddedData();

}  // namespace shell
