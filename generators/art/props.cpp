// Presents, the axe and its head, wheels and the dizzy stars.
#include <algorithm>
#include <cmath>

#include "assets/palette.h"
#include "generators/art/figures.h"

namespace art {
namespace {
namespace pal = assets::palette;
}

void PaintPresent(Canvas& c, int x, int y, int w, int h, PresentStyle style) {
    const Ramp paper = style == PresentStyle::Small
                           ? Ramp{{pal::PinkDark, pal::Pink, pal::PinkLight, pal::PinkLight}}
                           : Ramp{{pal::RedDark, pal::Red, pal::RedLight, pal::RedLight}};
    const Ramp ribbon = style == PresentStyle::Small
                            ? Ramp{{pal::GoldDark, pal::Gold, pal::GoldLight, pal::White}}
                            : Ramp{{pal::GreenDark, pal::Green, pal::GreenLight, pal::GreenLight}};
    int lid = std::max(3, h / 5);
    int boxTop = y + lid + 2;
    // Box: lit left face, darker right face for a little depth.
    for (int j = boxTop; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) {
            double t =
                0.75 - 0.5 * (i - x) / std::max(1, w - 1) - 0.25 * (j - boxTop) / std::max(1, y + h - boxTop);
            c.Put(i, j, ShadeAt(paper, t, i, j));
        }
    // Lid overhangs by a pixel and catches the light on top.
    for (int j = y + 2; j < boxTop; ++j)
        for (int i = x - 1; i <= x + w; ++i) c.Put(i, j, j == y + 2 ? paper.tone[3] : paper.tone[2]);
    for (int i = x - 1; i <= x + w; ++i) c.Put(i, boxTop, paper.tone[0]);
    // Ribbon cross and bow.
    int rx = x + w / 2 - 1, rw = std::max(2, w / 7);
    for (int j = y + 2; j < y + h; ++j)
        for (int i = rx; i < rx + rw; ++i) c.Put(i, j, i == rx ? ribbon.tone[2] : ribbon.tone[1]);
    int ry = boxTop + (y + h - boxTop) / 2 - 1;
    for (int i = x; i < x + w; ++i)
        for (int j = ry; j < ry + rw; ++j) c.Put(i, j, j == ry ? ribbon.tone[2] : ribbon.tone[1]);
    int bow = std::max(3, w / 5);
    FillEllipse(c, rx - bow / 2.0 + 0.5, y + 1.5, bow / 2.0 + 0.5, 2.2, ribbon);
    FillEllipse(c, rx + rw + bow / 2.0 - 0.5, y + 1.5, bow / 2.0 + 0.5, 2.2, ribbon);
    FillEllipse(c, rx + rw / 2.0, y + 2.5, 1.6, 1.6, ribbon);
    Outline(c, pal::Ink);
}

void PaintAxeHead(Canvas& c, Point eye, Point along, Point toward, double size) {
    auto at = [&](double u, double v) {
        return Point{eye.x + along.x * u * size + toward.x * v * size,
                     eye.y + along.y * u * size + toward.y * v * size};
    };
    // A heavy poll behind the eye, then a blade that flares into a wide
    // curved edge, its beard sweeping back down the handle.
    std::vector<Point> head{at(0.3, -0.35), at(0.3, 0.25), at(0.5, 1.0)};
    constexpr int kArc = 8;
    for (int i = 1; i < kArc; ++i) {
        double t = static_cast<double>(i) / kArc, u = 0.5 - 1.25 * t;
        head.push_back(at(u, 1.0 + 0.22 * std::sin(t * 3.14159265)));
    }
    for (Point q : {at(-0.75, 0.95), at(-0.28, 0.3), at(-0.28, -0.35)}) head.push_back(q);
    FillPolygon(c, head, pal::Steel);
    Rect box = c.Visible();
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x) {
            if (c.Get(x, y) != pal::Steel) continue;
            // Where the pixel lies across the head: 0 at the eye, 1 at the edge.
            double dx = x + 0.5 - eye.x, dy = y + 0.5 - eye.y;
            double v = (dx * toward.x + dy * toward.y) / size, u = (dx * along.x + dy * along.y) / size;
            double edge = 1.0 + 0.22 * std::sin(std::clamp((0.5 - u) / 1.25, 0.0, 1.0) * 3.14159265);
            std::uint32_t colour = v < 0.0           ? pal::Iron
                                   : v > edge - 0.3  ? pal::White
                                   : v > edge - 0.55 ? pal::SteelLight
                                                     : pal::Steel;
            c.Put(x, y, colour);
        }
}

void PaintStuckAxe(Canvas& cell) {
    // Planted handle-first in a drift of snow, head up and blade out, so the
    // whole curved edge shows and it reads as an axe at a glance.
    const Ramp wood{{pal::WoodDark, pal::Wood, pal::WoodLight, pal::Straw}};
    PartLayer pl(cell);
    Canvas& c = pl.Layer();
    FillCapsule(c, 21.5, 29.5, 16.5, 5.5, 1.5, wood);
    pl.Stamp(pal::Ink);
    PaintAxeHead(c, {16.5, 6.5}, {-0.2, -0.98}, {-0.98, 0.2}, 11.0);
    pl.Stamp(pal::Ink);
    for (int x = 13; x < 30; ++x)
        for (int y = 31 - (x > 16 && x < 27 ? 2 : 1); y < 32; ++y)
            c.Put(x, y, y == 31 ? pal::SnowShadow : pal::Snow);
    pl.Stamp(pal::Ink);
}

void PaintStar(Canvas& c, double cx, double cy, double r, double turn) {
    std::vector<Point> pts;
    for (int i = 0; i < 10; ++i) {
        double a = turn + i * 3.14159265358979 / 5.0;
        double rr = i % 2 ? r * 0.45 : r;
        pts.push_back({cx + std::sin(a) * rr, cy - std::cos(a) * rr});
    }
    FillPolygonRamp(c, pts, {{pal::GoldDark, pal::Gold, pal::GoldLight, pal::White}});
    c.Put(static_cast<int>(cx), static_cast<int>(cy), pal::White);
}

void PaintWheel(Canvas& c, double cx, double cy, double r, double turn) {
    const Ramp iron{{pal::Ink, pal::Iron, pal::Steel, pal::SteelLight}};
    FillEllipse(c, cx, cy, r, r, iron);
    FillEllipseFlat(c, cx, cy, r - 1.6, r - 1.6, pal::WoodDark);
    // Two light spokes straight through the hub, so the turn shows at a glance
    // and no spoke ends in a hook.
    int px = static_cast<int>(std::floor(cx)), py = static_cast<int>(std::floor(cy));
    for (int i = 0; i < 2; ++i) {
        double a = turn + i * 1.5707963;
        int dx = static_cast<int>(std::lround(std::cos(a) * (r - 1.8)));
        int dy = static_cast<int>(std::lround(std::sin(a) * (r - 1.8)));
        Line(c, px - dx, py - dy, px + dx, py + dy, pal::Straw);
    }
    FillEllipse(c, cx, cy, 1.4, 1.4, iron);
}

}  // namespace art
