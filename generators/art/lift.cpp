// The lift cage and one piece of its rope.
#include "assets/palette.h"
#include "generators/art/figures.h"
#include "generators/art/sheets.h"

namespace art {
namespace {
namespace pal = assets::palette;
const Ramp kIron{{pal::Ink, pal::Iron, pal::Steel, pal::SteelLight}};
// The cage's frame is brass, so it stands out from the shaft's steel guides.
const Ramp kBrass{{pal::WoodDeep, pal::GoldDark, pal::Gold, pal::GoldLight}};
}  // namespace

void PaintLiftCage(Canvas& c, const assets::AssetInfo& info) {
    int w = info.width, h = info.height;
    constexpr int kFloor = 62;  // the row the rider stands on
    // Open bars: the shaft shows between them and the rider stands in front.
    for (int x = 8; x < w - 6; x += 8) {
        FillRect(c, x, 8, 2, kFloor - 8, kIron.tone[1]);
        FillRect(c, x, 8, 1, kFloor - 8, kIron.tone[2]);
    }
    // A rail at hand height and the roof beam, posts at the corners.
    BevelRect(c, 0, 30, w, 3, kBrass);
    BevelRect(c, 0, 5, w, 4, kBrass);
    BevelRect(c, 0, 5, 4, kFloor - 5, kBrass);
    BevelRect(c, w - 4, 5, 4, kFloor - 5, kBrass);
    // The floor: a chequered plate on a braced frame.
    BevelRect(c, 0, kFloor, w, 4, kBrass);
    for (int x = 2; x < w - 2; x += 4) c.Put(x, kFloor + 2, pal::GoldLight);
    for (int i = 0; i < w / 2 - 4; ++i) {  // braces from the corners to the middle
        int y = kFloor + 4 + i * (h - kFloor - 5) / (w / 2 - 5);
        c.Put(4 + i, y, pal::Iron), c.Put(w - 5 - i, y, pal::Iron);
    }
    // The hook the rope hangs from: a shackle on the roof beam.
    FillRect(c, 21, 2, 6, 3, kIron.tone[1]);
    c.Put(22, 2, pal::SteelLight);
    FillRect(c, 23, 0, 2, 3, kIron.tone[2]);
    c.Put(23, 3, pal::Ink), c.Put(24, 3, pal::Ink);
    Outline(c, pal::Ink);
}

void PaintLiftRope(Canvas& c, const assets::AssetInfo& info) {
    // A thin dark cable, two pixels wide with a glint of twist every four
    // rows, so stacked pieces join seamlessly and the display line stays
    // legible where the rope crosses it.
    for (int y = 0; y < info.height; ++y) {
        c.Put(3, y, y % 4 == 0 ? pal::Steel : pal::Iron);
        c.Put(4, y, y % 4 == 2 ? pal::Iron : pal::Ink);
    }
}

}  // namespace art
