// snatchkin-icons PACK OUTDIR: the window icon as the game embeds it (our own
// or a replacement) at every size of the desktop's icon theme, as
// OUTDIR/hicolor/NxN/apps/snatchkin.png with transparency.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assets/asset_names.h"
#include "assets/pack_format.h"
#include "generators/art/icon_sizes.h"

namespace {

// The icon's pixels from the pack; false when the pack or the icon cannot be read.
bool ReadIcon(const char* packPath, platform::Pixels& icon) {
    std::ifstream in(packPath, std::ios::binary);
    const std::vector<std::uint8_t> pack{std::istreambuf_iterator<char>(in), {}};
    bool found = false;
    const bool walked =
        assets::WalkPack(pack, [&](std::string_view name, std::span<const std::uint8_t> bytes) {
            if (name == assets::kIconPicture) found = platform::DecodePng(bytes, icon);
        });
    return walked && found && icon.width == icon.height;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: snatchkin-icons PACK OUTDIR\n");
        return 2;
    }
    platform::Pixels icon;
    if (!ReadIcon(argv[1], icon)) {
        std::fprintf(stderr, "snatchkin-icons: no square picture %s in %s\n", assets::kIconPicture.data(),
                     argv[1]);
        return 1;
    }
    for (int size : art::kDesktopIconSizes) {
        const std::string sizeName = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path folder = std::filesystem::path(argv[2]) / "hicolor" / sizeName / "apps";
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        const std::filesystem::path file = folder / "snatchkin.png";
        if (!platform::WritePngRgba(art::IconAtSize(icon, size), file.string())) {
            std::fprintf(stderr, "snatchkin-icons: cannot write %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
