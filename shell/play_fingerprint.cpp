// The fingerprint: each table as one line of numbers, each mask as its size
// and then its pixels as 0xAARRGGBB in little-endian bytes, each sprite sheet
// as its collision shape.
#include "shell/play_fingerprint.h"

#include <string>

#include "assets/asset_names.h"
#include "assets/asset_table.h"
#include "assets/registry.h"
#include "platform/image_store.h"
#include "platform/picture.h"
#include "platform/png_codec.h"
#include "services/online/sha256.h"
#include "world/level_tables.h"

namespace shell {
namespace {

using services::online::Sha256;

void AddTable(Sha256& hash, std::string_view name, std::span<const int> table) {
    std::string text(name);
    for (int value : table) text += "," + std::to_string(value);
    hash.Add(text + "\n");
}

// An asset that is missing or does not decode gives no pixels.
platform::Pixels Decoded(std::string_view assetName) {
    platform::Pixels pixels;
    auto bytes = assets::Lookup(assetName);
    if (!bytes || !platform::DecodePng(*bytes, pixels)) pixels = {};
    return pixels;
}

void AddMask(Sha256& hash, std::string_view assetName) {
    const platform::Pixels mask = Decoded(assetName);
    std::string bytes = std::to_string(mask.width) + "x" + std::to_string(mask.height) + "\n";
    bytes.reserve(bytes.size() + 4 * mask.argb.size());
    for (std::uint32_t pixel : mask.argb)
        for (int shift : {0, 8, 16, 24}) bytes += static_cast<char>(pixel >> shift);
    hash.Add(bytes);
}

// The sheet cut as the start-up loads it; an empty shape when it is missing.
std::string SheetShape(std::string_view assetName) {
    const assets::AssetInfo* info = assets::FindAsset(assetName);
    platform::Pixels pixels = Decoded(assetName);
    if (!info || pixels.width == 0) return "";
    const bool whole = info->kind != assets::Kind::Frames;
    const int cellWidth = whole ? pixels.width : info->cellWidth;
    const int cellHeight = whole ? pixels.height : info->cellHeight;
    platform::Picture picture{pixels.width, pixels.height, {}, {}, std::move(pixels.argb)};
    return platform::CollisionShape(platform::MakeImage(std::string(assetName), std::move(picture), cellWidth,
                                                        cellHeight, 0, whole ? 1 : info->frames));
}

}  // namespace

services::runs::Digest FingerprintOfEmbeddedData() {
    Sha256 hash;
    AddTable(hash, "ladders", world::LadderTable);
    for (int layout = 1; layout <= 4; ++layout) AddTable(hash, "items", world::ItemLayoutTable(layout));
    AddTable(hash, "barrow", world::BarrowStartX);
    AddTable(hash, "spawns", world::ElfSpawnTable);
    AddTable(hash, "junctions", world::JunctionTable);
    AddTable(hash, "carts", world::CartTable);
    AddTable(hash, "lamps", world::LampTable);
    AddTable(hash, "lifts", world::LiftTable);
    AddTable(hash, "grid", world::PathGrid);
    for (std::string_view mask : {assets::kGroundMask, assets::kWalkMask, assets::kEnemyMask})
        AddMask(hash, mask);
    for (std::string_view sheet :
         {assets::kHeroSheet, assets::kItemsSheet, assets::kElfSheet, assets::kMinecartSheet})
        hash.Add(std::string(sheet) + ":" + SheetShape(sheet) + "\n");
    return hash.Finish();
}

}  // namespace shell
