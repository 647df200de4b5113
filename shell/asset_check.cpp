// The embedded assets' self-check.
#include "shell/asset_check.h"

#include "assets/asset_names.h"
#include "assets/asset_table.h"
#include "assets/registry.h"
#include "platform/decoded_pictures.h"
#include "platform/picture.h"
#include "platform/platform.h"
#include "platform/png_codec.h"
#include "services/audio/sound_data.h"

namespace shell {
namespace {

// Builds the one line start-up reports. For example, name "x.png" with "is missing" gives
// "snatchkin: embedded asset x.png is missing".
std::string Fault(std::string_view name, std::string_view what) {
    return "snatchkin: embedded asset " + std::string(name) + " " + std::string(what);
}

// Header reads only the PNG size, while Decode and DecodeAndKeep decode the whole picture. Either
// way, the size found is then compared with the asset table's row.
std::optional<std::string> PictureFault(std::string_view name, assets::Bytes bytes,
                                        const assets::AssetInfo& info, PictureCheck check) {
    platform::Picture pixels;
    const bool read = check == PictureCheck::Header
                          ? platform::ReadPngSize(bytes, pixels.width, pixels.height)
                          : platform::DecodePicture(bytes, pixels);
    if (!read) return Fault(name, "does not decode");
    // A picture that reads but has another size is a fault too. The message names the table's size
    // first and then the size the picture has.
    if (pixels.width != info.width || pixels.height != info.height)
        return Fault(name, "does not decode to " + std::to_string(info.width) + " by " +
                               std::to_string(info.height) + " pixels (it has " +
                               std::to_string(pixels.width) + " by " + std::to_string(pixels.height) + ")");
    // The picture is kept only after both tests pass, and it is moved rather than copied; with
    // Header nothing is kept.
    if (check == PictureCheck::DecodeAndKeep) platform::KeepDecodedPicture(name, std::move(pixels));
    return std::nullopt;
}

}  // namespace

// Checks the names in the span's order and returns at the first fault, so later names go
// unchecked; an empty span gives nothing.
std::optional<std::string> FindAssetFault(std::span<const std::string_view> names, PictureCheck pictures) {
    for (std::string_view name : names) {
        auto bytes = assets::Lookup(name);
        // A name that is not registered and one registered with no bytes are both reported as
        // missing.
        if (!bytes || bytes->empty()) return Fault(name, "is missing");
        const assets::AssetInfo* info = assets::FindAsset(name);
        if (!info) return Fault(name, "has no row in the asset table");
        // Every kind other than Sound is checked as a picture.
        if (info->kind == assets::Kind::Sound) {
            if (!services::audio::IsPlayableSound(*bytes)) return Fault(name, "does not decode");
        } else if (auto fault = PictureFault(name, *bytes, *info, pictures)) {
            return fault;
        }
    }
    return std::nullopt;
}

void CheckEmbeddedAssets() {
    // A headless run reads only the picture headers and keeps nothing. Any other run decodes every
    // picture and keeps it for the loading steps.
    const PictureCheck pictures = platform::IsHeadless() ? PictureCheck::Header : PictureCheck::DecodeAndKeep;
    if (auto fault = FindAssetFault(assets::kAssetNames, pictures)) platform::Fail(*fault);
}

}  // namespace shell
