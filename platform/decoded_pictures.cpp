// The pictures decoded ahead.
#include "platform/decoded_pictures.h"

#include <map>
#include <string>

#include "assets/registry.h"
#include "platform/state_registry.h"

namespace platform {
namespace {

// The transparent comparator lets lookups by string_view find entries without building a string.
std::map<std::string, Picture, std::less<>>& Kept() {
    static std::map<std::string, Picture, std::less<>> kept;
    return kept;
}

const StateRegistration kRegistration("platform/decoded_pictures",
                                      [] { RegisterReset([] { Kept().clear(); }); });

}  // namespace

// A later picture for the same name replaces the earlier one.
void KeepDecodedPicture(std::string_view assetName, Picture picture) {
    Kept().insert_or_assign(std::string(assetName), std::move(picture));
}

// A kept picture is handed out once: moved out and erased, so the next call decodes again from the
// asset's bytes.
bool DecodeAssetPicture(std::string_view assetName, Picture& out) {
    auto& kept = Kept();
    if (auto found = kept.find(assetName); found != kept.end()) {
        out = std::move(found->second);
        kept.erase(found);
        return true;
    }
    // False when no asset has the name or its bytes fail to decode.
    auto bytes = assets::Lookup(assetName);
    return bytes && DecodePicture(*bytes, out);
}

}  // namespace platform
