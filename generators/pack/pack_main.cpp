// snatchkin-pack GENDIR OUT [REPLACEMENTS]: packs every generated asset, in
// table order, into the one file the executable embeds. A file under
// REPLACEMENTS with an asset's path (gfx/level.png, snd/DeadSND.ogg) is packed
// instead of the generated one. Fails when a generator left a file out or a
// replacement matches no asset.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "assets/asset_table.h"
#include "assets/pack_format.h"

namespace {

namespace fs = std::filesystem;

void PutLe(std::string& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Every file under the folder that no asset's path names: most likely a typo,
// which would otherwise leave the player wondering where the picture went.
std::vector<fs::path> Unmatched(const fs::path& replacements) {
    std::set<fs::path> known;
    for (const auto& a : assets::AssetTable()) known.insert(replacements / assets::FilePathOf(a.name));
    std::vector<fs::path> unmatched;
    for (const auto& entry : fs::recursive_directory_iterator(replacements))
        if (!entry.is_directory() && !known.count(entry.path())) unmatched.push_back(entry.path());
    return unmatched;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: snatchkin-pack GENDIR OUT [REPLACEMENTS]\n";
        return 2;
    }
    const fs::path replacements = argc == 4 ? fs::path(argv[3]) : fs::path();
    if (!replacements.empty()) {
        std::error_code error;
        if (!fs::is_directory(replacements, error)) {
            std::cerr << "snatchkin-pack: the replacements folder " << replacements.string()
                      << " is missing\n";
            return 1;
        }
        const std::vector<fs::path> strays = Unmatched(replacements);
        for (const fs::path& stray : strays)
            std::cerr << "snatchkin-pack: " << stray.string() << " replaces no asset\n";
        if (!strays.empty()) return 1;
    }
    std::string pack(assets::kPackMagic);
    PutLe(pack, static_cast<std::uint32_t>(assets::AssetTable().size()), 4);
    for (const auto& a : assets::AssetTable()) {
        std::string path = std::string(argv[1]) + "/" + assets::FilePathOf(a.name);
        if (!replacements.empty() && fs::exists(replacements / assets::FilePathOf(a.name))) {
            path = (replacements / assets::FilePathOf(a.name)).string();
            std::cout << "snatchkin-pack: " << a.name << " from " << path << "\n";
        }
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            std::cerr << "snatchkin-pack: missing " << path << "\n";
            return 1;
        }
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        PutLe(pack, static_cast<std::uint32_t>(a.name.size()), 2);
        pack += a.name;
        PutLe(pack, static_cast<std::uint32_t>(bytes.size()), 4);
        pack += bytes;
    }
    std::string tmp = std::string(argv[2]) + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary);
        out << pack;
        if (!out) return 1;
    }
    return std::rename(tmp.c_str(), argv[2]) == 0 ? 0 : 1;
}
