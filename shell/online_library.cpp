// The one online request library of the run.
#include "shell/online_library.h"

#include <memory>

#include "platform/state_registry.h"

namespace shell {
namespace {

std::unique_ptr<services::online::RequestQueue> library;

// A run that starts afresh loads its own, with its own server.
const platform::StateRegistration kRegistration("shell/online_library", [] { platform::RegisterReset([] { library.reset(); }); });

}  // namespace

int LoadOnlineLibrary() {
    library = std::make_unique<services::online::RequestQueue>();
    return library->Ready() ? 1 : 0;
}

services::online::RequestQueue& OnlineLibrary() {
    if (!library) LoadOnlineLibrary();
    return *library;
}

}  // namespace shell
