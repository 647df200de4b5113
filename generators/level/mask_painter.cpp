// The masks, painted in layers: each later layer overrides the earlier ones
// where they meet (a ladder column over a floor band, a shaft over a slab).
#include "generators/level/mask_painter.h"

#include <algorithm>

#include "generators/level/mask_colours.h"
#include "generators/level/table_geometry.h"
#include "world/level_tables.h"

namespace assets::level {

namespace {

using platform::Pixels;

// Every mask covers the whole world, WorldWidth × WorldHeight, and starts as one background colour
// that later layers paint over.
Pixels Blank(std::uint32_t colour) {
    return {WorldWidth, WorldHeight,
            std::vector<std::uint32_t>(std::size_t{WorldWidth} * WorldHeight, colour)};
}

// Clips the rectangle to the world, so parts off the edge are dropped, and a zero or negative
// width or height paints nothing.
void Fill(Pixels& p, int x, int y, int w, int h, std::uint32_t colour) {
    for (int yy = std::max(0, y); yy < std::min(WorldHeight, y + h); ++yy)
        for (int xx = std::max(0, x); xx < std::min(WorldWidth, x + w); ++xx) p.At(xx, yy) = colour;
}

// A pixel is in a shaft when it lies in one of the 48 columns from s.x and above that shaft's
// pitBottom. The walk band is left out there.
bool InShaft(const Layout& maze, int x, int y) {
    return std::any_of(maze.shafts.begin(), maze.shafts.end(), [x, y](const Shaft& s) {
        return x >= s.x && x < s.x + ShaftWidth && y < s.pitBottom;
    });
}

// The column starts at the ladder rectangle's top or LadderEndRows above its first floor,
// whichever is higher. With a first floor at 96, a rectangle starting at 80 gives 72.
int ColumnTop(const LadderSpan& span) {
    return std::min(LadderRect(span.ladder).y, span.floors.front() - LadderEndRows);
}

// The column reaches the rectangle's bottom or the floor the ladder stands on, whichever is lower.
int ColumnBottom(const LadderSpan& span) {
    Rect r = LadderRect(span.ladder);
    return std::max(r.y + r.h, span.floors.back());
}

// The layers go slabs, rock, partitions, ladder holes, shafts, then openings. Each later one
// overwrites the ones before it.
void PaintGround(const Layout& maze, Pixels& g) {
    using namespace colours;
    for (const Floor& f : maze.floors)
        for (int x = f.surface.front().x; x <= f.surface.back().x; ++x)
            Fill(g, x, SurfaceAt(f, x), 1, f.depth, Solid);
    for (const Rect& r : maze.rock) Fill(g, r.x, r.y, r.w, r.h, Solid);
    for (const Rect& r : maze.partitions) Fill(g, r.x, r.y, r.w, r.h, Solid);
    // A ladder passing through a floor leaves a hole that presents fall
    // through; the line on the hole's top row still carries a walking hero.
    for (const LadderSpan& span : maze.ladders) {
        Rect r = LadderRect(span.ladder);
        // The last floor is skipped because the ladder stands on it. Columns where that floor's
        // top row is not solid get no hole.
        for (std::size_t i = 0; i + 1 < span.floors.size(); ++i) {
            int f = span.floors[i];
            for (int x = r.x; x < r.x + r.w; ++x) {
                if (g.At(x, f) != Solid) continue;
                for (int y = f; y < f + 8 && g.At(x, y) == Solid; ++y) g.At(x, y) = Air;
                g.At(x, f) = LadderCrossing;
            }
        }
    }
    // Clears everything in the shaft down to pitBottom, floors crossing it included, then lays an
    // 8-row slab under it.
    for (const Shaft& s : maze.shafts) {
        Fill(g, s.x, 0, ShaftWidth, s.pitBottom, Air);
        Fill(g, s.x, s.pitBottom, ShaftWidth, 8, Solid);
    }
    // Each opening covers 4 rows above the floor row and ShaftOpeningBelow rows below it, 7 rows
    // in all, across the shaft's width.
    for (const ShaftOpening& o : maze.openings)
        Fill(g, LiftFloors(o.lift).x, o.floor - 4, ShaftWidth, 4 + ShaftOpeningBelow, Opening);
    // These fixed pixels on the top-left diagonal are written last, so no layer can overwrite
    // them.
    g.At(0, 0) = Air;
    g.At(1, 1) = Red;
    g.At(2, 2) = Blue;
    g.At(3, 3) = Solid;
    g.At(4, 4) = Opening;
}

void PaintWalk(const Layout& maze, Pixels& w) {
    using namespace colours;
    for (const Floor& f : maze.floors) {
        if (!f.walkable) continue;
        for (int x = f.surface.front().x; x <= f.surface.back().x; ++x)
            if (!InShaft(maze, x, SurfaceAt(f, x))) Fill(w, x, SurfaceAt(f, x) - 6, 1, 6, WalkFloor);
    }
    // The hero stops with his body clear of a partition, as at the breakable wall.
    for (const Rect& r : maze.partitions)
        Fill(w, r.x - PartitionClearance, r.y, r.w + 2 * PartitionClearance, r.h, Black);
    for (const LadderSpan& span : maze.ladders) {
        Rect r = LadderRect(span.ladder);
        // The walk column is the ladder plus LadderColumnMargin on each side, so a 36-wide ladder
        // gives 48.
        int x = r.x - LadderColumnMargin, width = r.w + 2 * LadderColumnMargin, top = ColumnTop(span);
        Fill(w, x, top, width, ColumnBottom(span) - top, Ladder);
        // Each floor gets a band of up to 24 rows above it, clipped at the column's top. With the
        // top at 72 and a floor at 96, the band covers rows 72 to 95.
        for (int f : span.floors)
            Fill(w, x, std::max(top, f - LadderEndRows), width, std::min(LadderEndRows, f - top), LadderEnd);
    }
    for (const Rect& d : maze.dropOffs) Fill(w, d.x, d.y, d.w, d.h, DropOff);
    for (const Handle& h : maze.handles) {
        // The grey rectangle is one pixel larger on each side than the handle drawn inside it,
        // which leaves a border.
        Fill(w, h.x - 11, h.floor - 65, 22, 12, LightGrey);
        Fill(w, h.x - 10, h.floor - 64, 20, 10, GrabHandle);
    }
    w.At(1, 1) = WalkFloor;
    w.At(2, 2) = Ladder;
    w.At(3, 3) = LadderEnd;
    w.At(4, 4) = White;
    w.At(5, 5) = GrabHandle;
    w.At(6, 6) = DropOff;
}

void PaintEnemy(const Layout& maze, Pixels& e) {
    using namespace colours;
    for (const auto& line : maze.elfPaths) {
        // Vertical lines are filled including both ends, which needs front.y no greater than
        // back.y. Other lines are traced one column at a time with LineAt.
        if (line.front().x == line.back().x)
            Fill(e, line.front().x, line.front().y, 1, line.back().y - line.front().y + 1, ElfPath);
        else
            for (int x = line.front().x; x <= line.back().x; ++x) e.At(x, LineAt(line, x)) = ElfPath;
    }
    // Each junction record takes five ints, and its first two give the pixel's x and y.
    for (int j = 0; j < world::JunctionCount; ++j)
        e.At(world::JunctionTable[5 * j], world::JunctionTable[5 * j + 1]) = Junction;
    e.At(0, 0) = Junction;
    e.At(1, 1) = ElfPath;
    e.At(2, 2) = OffPath;
}

}  // namespace

Masks PaintMasks(const Layout& maze) {
    Masks m{Blank(colours::Air), Blank(colours::Black), Blank(colours::OffPath)};
    PaintGround(maze, m.ground);
    PaintWalk(maze, m.walk);
    PaintEnemy(maze, m.enemy);
    return m;
}

}  // namespace assets::level
