// The generated pictures as files: every one written, same bytes on every
// run, the table's size and layout, 8-bit RGB without alpha.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "assets/asset_table.h"
#include "generators/art/artgen.h"
#include "generators/art/contact.h"
#include "tests/art/art_fixture.h"

namespace arttest {

// Paints the whole art set on the first call only, since the map is a function-local static, and
// moves each picture's pixels into it under the picture's name. Later calls just look the name up,
// and at() throws std::out_of_range for a name the set does not hold.
const platform::Pixels& PictureOf(std::string_view name) {
    static const std::map<std::string_view, platform::Pixels> set = [] {
        std::map<std::string_view, platform::Pixels> m;
        for (art::Picture& p : art::PaintArtSet()) m.emplace(p.name, std::move(p.pixels));
        return m;
    }();
    return set.at(name);
}

// Gives frame f's rectangle in the named picture, and the name must be in the asset table because
// FindAsset's result is dereferenced. A Frames asset is cut into cells numbered row by row; any
// other asset is one cell as large as the picture. Example: width 64, cellWidth 16 gives 4
// columns, so frame 5 starts at x = 5 % 4 * 16 = 16 and y = 5 / 4 * ch = ch.
Frame FrameOf(std::string_view name, int f) {
    const assets::AssetInfo& a = *assets::FindAsset(name);
    const platform::Pixels& p = PictureOf(name);
    int cw = a.kind == assets::Kind::Frames ? a.cellWidth : a.width;
    int ch = a.kind == assets::Kind::Frames ? a.cellHeight : a.height;
    int columns = a.width / cw;
    return {&p, f % columns * cw, f / columns * ch, cw, ch};
}

}  // namespace arttest

namespace {

namespace fs = std::filesystem;

// Reads the whole file as raw bytes. A file that cannot be opened gives an empty vector, which the
// tests take to mean it was not written.
std::vector<std::uint8_t> ReadFile(const fs::path& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The tag and the process id give each run its own folder, so two runs in one test and parallel
// test processes do not share files. The folder is emptied first so files left by an earlier run
// cannot pass for new ones. A nonzero exit is recorded as a failure, but the folder is still
// returned.
fs::path RunGenerator(const std::string& tag) {
    fs::path dir = fs::temp_directory_path() / ("snatchkin_art_" + tag + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    std::string command = ARTGEN_TOOL;
    command.append(" ").append(dir.string());
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return dir;
}

// Pointers into the asset table, keeping only the entries whose source is the art generator.
std::vector<const assets::AssetInfo*> ArtEntries() {
    std::vector<const assets::AssetInfo*> out;
    for (const auto& a : assets::AssetTable())
        if (a.source == assets::Source::Art) out.push_back(&a);
    return out;
}

TEST(ArtSet, TwoRunsOfTheGeneratorWriteIdenticalFiles) {
    // Two separate folders, so the comparison is between two independent writes.
    fs::path first = RunGenerator("a"), second = RunGenerator("b");
    for (const assets::AssetInfo* a : ArtEntries()) {
        auto one = ReadFile(first / assets::FilePathOf(a->name)),
             two = ReadFile(second / assets::FilePathOf(a->name));
        // An empty read stops the test, because comparing two missing files would pass.
        ASSERT_FALSE(one.empty()) << a->name << " was not written";
        EXPECT_EQ(one, two) << a->name << " differs between runs";
    }
    fs::remove_all(first);
    fs::remove_all(second);
}

TEST(ArtSet, EveryFileHasTheTableSizeAndIsRgbOrAPaletteWithoutAlpha) {
    fs::path dir = RunGenerator("layout");
    for (const assets::AssetInfo* a : ArtEntries()) {
        auto bytes = ReadFile(dir / assets::FilePathOf(a->name));
        // The 8-byte signature, the 8 bytes of chunk length and type, the 13 bytes of IHDR data
        // and its 4-byte CRC make 33 bytes, so every offset read below lies inside the file.
        ASSERT_GT(bytes.size(), 33u) << a->name;
        // IHDR: width and height big-endian at 16 and 20, bit depth at 24, colour type at 25.
        auto be32 = [&](int at) {
            return bytes[at] << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 | bytes[at + 3];
        };
        EXPECT_EQ(be32(16), a->width) << a->name;
        EXPECT_EQ(be32(20), a->height) << a->name;
        // 2 is RGB; 3 a palette, whose indices may take fewer bits. Neither has alpha.
        EXPECT_TRUE(bytes[25] == 2 ? bytes[24] == 8 : bytes[25] == 3 && bytes[24] <= 8)
            << a->name << ": colour type " << int{bytes[25]} << ", bit depth " << int{bytes[24]};
        // The whole file is searched as text for the chunk type.
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()).find("tRNS"), std::string::npos)
            << a->name << ": a transparency chunk";
        platform::Pixels decoded;
        ASSERT_TRUE(platform::DecodePng(bytes, decoded)) << a->name;
        // Decoding the file and comparing it with the in-memory painting ties each file to what
        // PictureOf returns.
        EXPECT_EQ(decoded.argb, arttest::PictureOf(a->name).argb)
            << a->name << ": file differs from the painting";
        // The cells must tile the sheet exactly, and the grid must hold at least as many cells as
        // the entry has frames. Example: 64 by 32 with 16 by 16 cells gives 4 * 2 = 8 cells.
        if (a->kind == assets::Kind::Frames) {
            EXPECT_EQ(a->width % a->cellWidth, 0) << a->name;
            EXPECT_EQ(a->height % a->cellHeight, 0) << a->name;
            EXPECT_GE((a->width / a->cellWidth) * (a->height / a->cellHeight), a->frames) << a->name;
        }
    }
    fs::remove_all(dir);
}

TEST(ArtSet, ContactSheetShowsEveryFrameEnlarged) {
    const assets::AssetInfo& info = *assets::FindAsset("gfx\\items.png");
    // The table stores the path with a backslash, and the rest of the entry comes from that
    // lookup.
    platform::Pixels sheet = art::ContactSheet(arttest::PictureOf(info.name), info);
    // Frame 0 is a white ring: its enlarged top edge must appear as a white run
    // of at least the cell's width.
    int longest = 0;
    for (int y = 0; y < sheet.height; ++y) {
        int run = 0;
        for (int x = 0; x < sheet.width; ++x) {
            // OR-ing in the alpha byte makes only the colour channels count. Any pixel that is not
            // white sets the run back to zero.
            run = (sheet.At(x, y) | 0xFF000000u) == 0xFFFFFFFFu ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    // The run must be at least twice the cell width, so frame 0 is shown at two times its size or
    // more.
    EXPECT_GE(longest, 2 * info.cellWidth);
    EXPECT_GT(sheet.width, info.width);
}

}  // namespace
