// snatchkin-icons OUTDIR: the window icon at every size of the desktop's
// icon theme, as OUTDIR/hicolor/NxN/apps/snatchkin.png with transparency.
#include <cstdio>
#include <filesystem>
#include <string>

#include "generators/art/icon_sizes.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: snatchkin-icons OUTDIR\n");
        return 2;
    }
    const platform::Pixels icon = art::PaintWindowIcon();
    for (int size : art::kDesktopIconSizes) {
        const std::string sizeName = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path folder = std::filesystem::path(argv[1]) / "hicolor" / sizeName / "apps";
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
