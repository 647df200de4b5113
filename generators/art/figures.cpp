// Painting the jointed figures. Every part is a shape in the figure's own
// space (facing right, upright); a placement maps it into the cell, and the
// shading is worked out in the cell so the light always comes from the top-left.
#include "generators/art/figures.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "assets/palette.h"

namespace art {
namespace {

namespace pal = assets::palette;

constexpr double kPi = 3.14159265358979323846;
double Rad(double deg) { return deg * kPi / 180.0; }

// Holds one placement with the cosine and sine of its rotation cached. `p` must stay declared
// before `cosR` and `sinR`, because their default initialisers read it; the aggregate form
// `Xf{place}` then fills `p` first.
struct Xf {
    Placement p;
    double cosR = std::cos(Rad(p.rotate)), sinR = std::sin(Rad(p.rotate));

    // Mirrors about x = 32 (64 − x), rotates about the pivot, then shifts by (dx, dy). For
    // example, mirrored with no rotation, the figure point (40, 10) lands on (24 + dx, 10 + dy).
    Point Map(Point q) const {
        double x = p.mirrored ? 64.0 - q.x : q.x, y = q.y;
        double rx = x - p.pivotX, ry = y - p.pivotY;
        return {p.pivotX + rx * cosR - ry * sinR + p.dx, p.pivotY + rx * sinR + ry * cosR + p.dy};
    }
    // Undoes Map in reverse order: removes the shift, rotates by the negative angle (the sine
    // terms swap sign), then mirrors, since mirroring is its own inverse.
    Point Unmap(Point q) const {
        double rx = q.x - p.dx - p.pivotX, ry = q.y - p.dy - p.pivotY;
        double x = p.pivotX + rx * cosR + ry * sinR, y = p.pivotY - rx * sinR + ry * cosR;
        return {p.mirrored ? 64.0 - x : x, y};
    }
    // Normals are directions, so they take only the mirror and the rotation, never the pivot or
    // the shift.
    Point MapNormal(Point n) const {
        double x = p.mirrored ? -n.x : n.x;
        return {x * cosR - n.y * sinR, x * sinR + n.y * cosR};
    }
};

// A part: inside test in figure space that also gives the surface normal.
using Shape = std::function<bool(Point, Point&)>;
// Colour of a part's pixel from its figure-space point and its lit brightness.
using Material = std::function<std::uint32_t(Point, double, int, int)>;

// A material that ignores the figure-space point and shades only by brightness and pixel position.
Material Plain(const Ramp& r) {
    return [r](Point, double lit, int x, int y) { return ShadeAt(r, lit, x, y); };
}

// Maps the figure-space box lo..hi into the cell and takes its bounding rectangle. It then tests
// the centre of each pixel, pulled back into figure space, against the shape. The shape's normal
// is turned into cell directions before Lit sees it, so the light stays top-left however the
// figure is mirrored or rotated. Any part of the shape outside lo..hi is never painted.
void PaintPart(Canvas& c, const Xf& xf, Point lo, Point hi, const Shape& shape, const Material& material) {
    // All four corners are needed, because after a rotation any of them can be the extreme one.
    Point corners[4] = {xf.Map(lo), xf.Map({hi.x, lo.y}), xf.Map({lo.x, hi.y}), xf.Map(hi)};
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (Point q : corners)
        x0 = std::min(x0, q.x), y0 = std::min(y0, q.y), x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);
    // The range starts one pixel before the floor and ends at the ceiling inclusive, so edge
    // pixels whose centres fall inside are not lost.
    for (int y = static_cast<int>(std::floor(y0)) - 1; y <= static_cast<int>(std::ceil(y1)); ++y)
        for (int x = static_cast<int>(std::floor(x0)) - 1; x <= static_cast<int>(std::ceil(x1)); ++x) {
            // Pixel centres sit at +0.5. The normal starts at zero for shapes that leave it
            // untouched.
            Point local = xf.Unmap({x + 0.5, y + 0.5}), n{0, 0};
            if (!shape(local, n)) continue;
            Point cn = xf.MapNormal(n);
            c.Put(x, y, material(local, Lit(cn.x, cn.y), x, y));
        }
}

// Projects q onto segment a–b, clamps the projection to the segment, and scales the offset from
// that nearest point by 1/r. Inside means that scaled offset has length at most 1. Example:
// a=(0,0), b=(10,0), r=2, q=(5,1.5) gives t=0.5 and n=(0,0.75), so q is inside. The 1e-9 floor
// keeps a == b from dividing by zero; the capsule then becomes a disc.
Shape Capsule(Point a, Point b, double r) {
    return [=](Point q, Point& n) {
        double dx = b.x - a.x, dy = b.y - a.y, len2 = std::max(1e-9, dx * dx + dy * dy);
        double t = std::clamp(((q.x - a.x) * dx + (q.y - a.y) * dy) / len2, 0.0, 1.0);
        n = {(q.x - (a.x + t * dx)) / r, (q.y - (a.y + t * dy)) / r};
        return n.x * n.x + n.y * n.y <= 1.0;
    };
}

// The normal is the offset scaled per axis by the radii. Its length reaches 1 exactly on the rim.
Shape Ellipse(Point c, double rx, double ry) {
    return [=](Point q, Point& n) {
        n = {(q.x - c.x) / rx, (q.y - c.y) / ry};
        return n.x * n.x + n.y * n.y <= 1.0;
    };
}

// An ellipse cut off below the line y = cutY (figure space).
Shape UpperEllipse(Point c, double rx, double ry, double cutY) {
    // y grows downwards, so `q.y <= cutY` keeps the top of the ellipse.
    Shape e = Ellipse(c, rx, ry);
    return [=](Point q, Point& n) { return q.y <= cutY && e(q, n); };
}

// A triangle with a soft normal pointing away from its centre.
Shape Triangle(Point a, Point b, Point d) {
    // The centroid; the normal points from it towards q.
    Point m{(a.x + b.x + d.x) / 3, (a.y + b.y + d.y) / 3};
    return [=](Point q, Point& n) {
        // The sign of the cross product tells which side of edge u→v the point q lies on.
        auto side = [&](Point u, Point v) { return (v.x - u.x) * (q.y - u.y) - (v.y - u.y) * (q.x - u.x); };
        double s1 = side(a, b), s2 = side(b, d), s3 = side(d, a);
        // Accepting all-non-negative or all-non-positive makes either vertex order work. Points on
        // an edge count as inside.
        bool in = (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
        // The fixed divisor of 8 does not depend on the triangle's size, so the shading strength
        // differs between small and large triangles.
        n = {(q.x - m.x) / 8.0, (q.y - m.y) / 8.0};
        return in;
    };
}

// An axis-aligned figure-space box, used as the search area for PaintPart.
struct Bounds {
    Point lo, hi;
};
// The box around segment a–b padded by r on every side, so it holds a capsule of radius up to r.
Bounds Around(Point a, Point b, double r) {
    return {{std::min(a.x, b.x) - r, std::min(a.y, b.y) - r},
            {std::max(a.x, b.x) + r, std::max(a.y, b.y) + r}};
}

// Angle 0 points down (+y) and positive angles turn towards +x, matching Limb. Along(p, 90, 5)
// lands 5 to the right of p.
Point Along(Point from, double angleDeg, double length) {
    return {from.x + std::sin(Rad(angleDeg)) * length, from.y + std::cos(Rad(angleDeg)) * length};
}

// Shifts a four-tone ramp one step darker: Ink becomes the darkest tone and the brightest tone is
// dropped. Far limbs use this to read as further back.
Ramp Darker(const Ramp& r) { return {{pal::Ink, r.tone[0], r.tone[1], r.tone[2]}}; }

// Joint positions of a pose in figure space.
struct Joints {
    Point hip, neck, head, shoulderNear, shoulderFar;
    Point elbowNear, handNear, elbowFar, handFar;
    Point hipNear, hipFar, kneeNear, ankleNear, kneeFar, ankleFar;
    // Shin directions in degrees in the Along convention; Limbs uses them to aim the foot.
    double shinNear, shinFar;
};

// Builds every joint outward from the hip using the Look's lengths and the Pose's angles. The neck
// hangs off the hip, the shoulders off the neck, and the limbs chain joint to joint.
Joints Solve(const Look& k, const Pose& p) {
    Joints j;
    j.hip = {p.hipX, p.hipY};
    // With lean 0 the neck sits exactly `torso` above the hip. Leaning tips it forward by
    // sin(lean).
    j.neck = {p.hipX + std::sin(Rad(p.lean)) * k.torso, p.hipY - std::cos(Rad(p.lean)) * k.torso};
    // The head's centre is headRadius + 1 above the neck. Lean moves it sideways only.
    j.head = {j.neck.x + std::sin(Rad(p.lean)) * (k.headRadius + 1), j.neck.y - k.headRadius - 1};
    bool side = p.view == View::Side;
    // In profile both shoulders coincide and the hips sit just ±0.5 apart. From the front or back
    // they spread: for the hero (bodyRadius 4.6) the shoulders sit ±5.1 and the hips ±2.53.
    double shoulderHalf = side ? 0.0 : k.bodyRadius + 0.5, hipHalf = side ? 0.5 : k.bodyRadius * 0.55;
    // The shoulder line lies 2.5 down the torso from the neck.
    Point shoulder{j.neck.x - std::sin(Rad(p.lean)) * 2.5, j.neck.y + std::cos(Rad(p.lean)) * 2.5};
    // Front and back views: "near" is the figure's right-hand side of the picture,
    // and a positive swing spreads the limb outwards.
    j.shoulderNear = {shoulder.x + shoulderHalf, shoulder.y};
    j.shoulderFar = {shoulder.x - shoulderHalf, shoulder.y};
    j.hipNear = {j.hip.x + hipHalf, j.hip.y};
    j.hipFar = {j.hip.x - hipHalf, j.hip.y};
    // From the front or back, the far limbs' angles are negated so that a positive swing spreads
    // both sides outward. In profile both sides swing the same way.
    double farSign = side ? 1.0 : -1.0;
    j.elbowNear = Along(j.shoulderNear, p.nearArm.swing, k.upperArm);
    // Bend is added to swing, so a bend is measured from the upper limb, as the header states.
    j.handNear = Along(j.elbowNear, p.nearArm.swing + p.nearArm.bend, k.foreArm);
    j.elbowFar = Along(j.shoulderFar, farSign * p.farArm.swing, k.upperArm);
    j.handFar = Along(j.elbowFar, farSign * (p.farArm.swing + p.farArm.bend), k.foreArm);
    j.kneeNear = Along(j.hipNear, p.nearLeg.swing, k.thigh);
    // In profile the knee bends backwards (swing − bend). From the front the shin keeps the
    // thigh's angle and is shortened below instead; e.g. a 60° bend halves the shin.
    j.shinNear = p.nearLeg.swing - (side ? p.nearLeg.bend : 0);
    // Seen from the front or back a bent knee shows as a shorter leg.
    j.ankleNear = Along(j.kneeNear, j.shinNear, side ? k.shin : k.shin * std::cos(Rad(p.nearLeg.bend)));
    // These are the same steps as the near leg, with farSign applied.
    j.kneeFar = Along(j.hipFar, farSign * p.farLeg.swing, k.thigh);
    j.shinFar = farSign * p.farLeg.swing - (side ? p.farLeg.bend : 0);
    j.ankleFar = Along(j.kneeFar, j.shinFar, side ? k.shin : k.shin * std::cos(Rad(p.farLeg.bend)));
    return j;
}

// Stripes across a limb or the body, measured along the segment a-b.
Material Striped(const Ramp& base, const Ramp& stripe, Point a, Point b, double period) {
    return [=](Point q, double lit, int x, int y) {
        // `along` is q's distance along a→b measured from a.
        double dx = b.x - a.x, dy = b.y - a.y, len = std::max(1e-9, std::hypot(dx, dy));
        double along = ((q.x - a.x) * dx + (q.y - a.y) * dy) / len;
        // The +100 keeps the floored value positive for `along` above −100·period, so `% 2` gives
        // 0 or 1 rather than −1. With period 100 (the hero's shins), any `along` from 0 to 100
        // floors to 100, which is even, so the shins stay in the base ramp.
        bool band = static_cast<int>(std::floor(along / period + 100.0)) % 2 == 1;
        return ShadeAt(band ? stripe : base, lit, x, y);
    };
}

// Paints one leg into the layer: the thigh in plain leg colour, the shin striped, then the boot. A
// `far` leg uses darkened ramps throughout. Stamp is called once, after all of the leg's pieces
// are painted.
void Limbs(PartLayer& pl, const Xf& xf, const Look& k, const Pose& p, Point hip, Point knee, Point ankle,
           double shinAngle, bool far) {
    Canvas& c = pl.Layer();
    Ramp legs = far ? Darker(k.legs) : k.legs, stripe = far ? Darker(k.legStripe) : k.legStripe;
    Ramp boots = far ? Darker(k.boots) : k.boots;
    // Legs are 0.3 thicker than arms, and the shin is 0.2 thinner than the thigh.
    double r = k.limbRadius + 0.3;
    Bounds b = Around(hip, knee, r);
    PaintPart(c, xf, b.lo, b.hi, Capsule(hip, knee, r), Plain(legs));
    b = Around(knee, ankle, r - 0.2);
    PaintPart(c, xf, b.lo, b.hi, Capsule(knee, ankle, r - 0.2),
              Striped(legs, stripe, knee, ankle, k.elf ? 2.0 : 100.0));
    // The foot points forward from the ankle; seen from the front or back it is a stub.
    bool side = p.view == View::Side;
    // In profile, (cos θ, −sin θ) is the shin direction turned a quarter forward, so the foot
    // stays square to the shin. A straight shin (θ = 0) puts the hero's toe at ankle + (5.5, 0.5).
    // From the front or back the toe sits one pixel below the ankle.
    Point toe = side ? Point{ankle.x + std::cos(Rad(shinAngle)) * (k.elf ? 5.0 : 5.5),
                             ankle.y - std::sin(Rad(shinAngle)) * 5.0 + 0.5}
                     : Point{ankle.x, ankle.y + 1.0};
    b = Around(ankle, toe, 2.2);
    // The boot starts half a pixel below the ankle. Around(ankle, toe, 2.2) still covers it with
    // radius 2.
    PaintPart(c, xf, b.lo, b.hi, Capsule({ankle.x, ankle.y + 0.5}, toe, 2.0), Plain(boots));
    // The tip turns up and forward. Mirroring by Xf flips it with the rest of the figure.
    if (k.elf && side) {  // curled elf toe
        Point tip{toe.x + 1.5, toe.y - 2.5};
        b = Around(toe, tip, 1.2);
        PaintPart(c, xf, b.lo, b.hi, Capsule(toe, tip, 1.1), Plain(boots));
    }
    pl.Stamp(pal::Ink);
}

// Paints one arm: the upper arm, the forearm, then a skin-coloured round hand, followed by a
// single Stamp call. A `far` arm is darkened.
void Arm(PartLayer& pl, const Xf& xf, const Look& k, Point shoulder, Point elbow, Point hand, bool far) {
    Canvas& c = pl.Layer();
    Ramp top = far ? Darker(k.top) : k.top, stripe = far ? Darker(k.topStripe) : k.topStripe;
    Ramp skin = far ? Darker(k.skin) : k.skin;
    double r = k.limbRadius;
    Bounds b = Around(shoulder, elbow, r);
    PaintPart(c, xf, b.lo, b.hi, Capsule(shoulder, elbow, r), Striped(top, stripe, shoulder, elbow, 3.0));
    b = Around(elbow, hand, r);
    // The forearm's stripes are measured from the shoulder, not the elbow, so the bands run on
    // across the elbow. The capsule is 0.2 thinner than its bounds.
    PaintPart(c, xf, b.lo, b.hi, Capsule(elbow, hand, r - 0.2), Striped(top, stripe, shoulder, hand, 3.0));
    b = Around(hand, hand, 2.4);
    PaintPart(c, xf, b.lo, b.hi, Ellipse(hand, 2.1, 2.1), Plain(skin));
    pl.Stamp(pal::Ink);
}

// The torso is one striped capsule from just below the neck down to the hip. It is 1.5 wider from
// the front or back than in profile.
void Body(PartLayer& pl, const Xf& xf, const Look& k, const Joints& j, const Pose& p) {
    Canvas& c = pl.Layer();
    double r = p.view == View::Side ? k.bodyRadius : k.bodyRadius + 1.5;
    // The top end sits 0.6·r below the neck.
    Point top{j.neck.x, j.neck.y + r * 0.6}, bottom = j.hip;
    Bounds b = Around(top, bottom, r + 1);
    PaintPart(c, xf, b.lo, b.hi, Capsule(top, bottom, r), Striped(k.top, k.topStripe, top, bottom, 3.0));
    if (k.elf) {  // belt with a gold buckle
        // The belt is a band one unit either side of y = hip − 2.5. It is clipped by the same
        // torso capsule so it never pokes outside the body.
        Point l{bottom.x - r, bottom.y - 2.5}, rr{bottom.x + r, bottom.y - 2.5};
        Shape body = Capsule(top, bottom, r);
        // The ±1 box is enough: the band is 2 tall, and the capsule limits it to bottom.x ± r.
        PaintPart(
            c, xf, {l.x, l.y - 1}, {rr.x, rr.y + 1},
            [=](Point q, Point& n) { return std::abs(q.y - l.y) <= 1.0 && body(q, n); },
            [&](Point q, double lit, int x, int y) {
                // The buckle is chosen in figure-space x: centred from the front, 0.6·r forward in
                // profile. It therefore follows the mirroring.
                bool buckle = std::abs(q.x - (bottom.x + (p.view == View::Side ? r * 0.6 : 0))) < 1.6;
                return buckle ? pal::Gold : ShadeAt(k.boots, lit, x, y);
            });
    }
    pl.Stamp(pal::Ink);
}

// Maps only the anchor point. The crosses, lids and pupils are then drawn as pixels in cell axes,
// so they do not rotate with the placement.
void Eye(Canvas& c, const Xf& xf, Point at, Face face) {
    Point q = xf.Map(at);
    int x = static_cast<int>(std::floor(q.x)), y = static_cast<int>(std::floor(q.y));
    switch (face) {
        case Face::Dazed:  // little crosses
            c.Put(x - 1, y - 1, pal::Ink), c.Put(x + 1, y + 1, pal::Ink), c.Put(x, y, pal::Ink);
            c.Put(x + 1, y - 1, pal::Ink), c.Put(x - 1, y + 1, pal::Ink);
            break;
        case Face::Shut:
            c.Put(x, y, pal::Ink), c.Put(x + 1, y, pal::Ink);
            break;
        default:  // white of the eye with the pupil looking ahead
            c.Put(x, y, pal::White);
            // The pupil sits on the side the figure faces, flipping when mirrored.
            c.Put(x + (xf.p.mirrored ? -1 : 1), y, pal::Ink);
            c.Put(x + (xf.p.mirrored ? -1 : 1), y - 1, pal::Ink);
            break;
    }
}

// Here t runs from 0 (profile) to 1 (facing out); front and back views force t = 1. The order is:
// skin, then hair and ears or nose and ear, then cap crown, then brim, then Stamp. The eyes and
// grin come after that and get a second Stamp with Transparent. The back view returns before the
// face.
void HeroHead(PartLayer& pl, const Xf& xf, const Look& k, const Point h, const Pose& p) {
    Canvas& c = pl.Layer();
    double R = k.headRadius, t = p.view == View::Side ? p.turn : 1.0;
    bool back = p.view == View::Back;
    // The head is drawn 0.3 taller than wide.
    PaintPart(c, xf, {h.x - R, h.y - R}, {h.x + R, h.y + R}, Ellipse(h, R, R + 0.3), Plain(k.skin));
    if (back) {  // dark hair at the nape, ears either side
        // The hair is a smaller disc shifted 0.5 down inside the head. Painted over the skin, it
        // leaves a skin rim.
        PaintPart(c, xf, {h.x - R, h.y - R}, {h.x + R, h.y + R}, Ellipse({h.x, h.y + 0.5}, R - 0.5, R - 0.5),
                  Plain({{pal::WoodDark, pal::WoodDark, pal::Wood, pal::Wood}}));
        PaintPart(c, xf, {h.x - R - 2, h.y - 2}, {h.x + R + 2, h.y + 3}, Ellipse({h.x - R, h.y + 1}, 1.5, 2),
                  Plain(k.skin));
        PaintPart(c, xf, {h.x - R - 2, h.y - 2}, {h.x + R + 2, h.y + 3}, Ellipse({h.x + R, h.y + 1}, 1.5, 2),
                  Plain(k.skin));
    } else {
        // The long nose: straight out in profile, pointing at the viewer from the front.
        Point root{h.x + R * 0.7 * (1 - t), h.y + 0.5};
        // For the hero (R = 6.3) at t = 0, the nose runs from x + 4.41 out to x + 10.8, dropping
        // 2. At t = 1 both ends sit at h.x with the tip 4 down, giving a short downward stub.
        Point tip{h.x + (R + 4.5) * (1 - t), h.y + 2.5 + 1.5 * t};
        Bounds b = Around(root, tip, 2);
        PaintPart(c, xf, b.lo, b.hi, Capsule(root, tip, 1.5), Plain(k.skin));
        // The ear shows only when the head is mostly in profile, darkened so it sits back.
        if (t < 0.5)  // ear
            PaintPart(c, xf, {h.x - 3, h.y - 1}, {h.x + 1, h.y + 4},
                      Ellipse({h.x - 1.2, h.y + 1.3}, 1.3, 1.8), Plain(Darker(k.skin)));
    }
    // Grey flat cap: a low crown and a brim that juts out over the nose.
    double brimDir = 1 - t;
    // The crown is cut at h.y − 1.2. Its centre shifts forward by up to 0.3 in profile.
    PaintPart(c, xf, {h.x - R - 2, h.y - R - 2}, {h.x + R + 2, h.y},
              UpperEllipse({h.x + 0.3 * brimDir, h.y - R * 0.35}, R + 1.0, R * 0.75, h.y - 1.2),
              Plain(k.hat));
    if (!back) {
        // In profile the brim runs from behind the forehead to 3.5 past the head's edge. Past
        // half-turned, it spans the head evenly, ±0.8·R.
        Point b0{h.x + (R - 1) * brimDir, h.y - 2.2}, b1{h.x + (R + 3.5) * brimDir, h.y - 1.6};
        if (t > 0.5) b0 = {h.x - R * 0.8, h.y - 1.6}, b1 = {h.x + R * 0.8, h.y - 1.6};
        Bounds b = Around(b0, b1, 1.5);
        PaintPart(c, xf, b.lo, b.hi, Capsule(b0, b1, 1.1), Plain(Darker(k.hat)));
    }
    pl.Stamp(pal::Ink);
    if (back) return;
    // Eyes under the brim and the mischievous grin.
    if (t < 0.5) {
        // Profile gets one eye ahead of the centre; near-frontal gets two eyes at ±2.5.
        Eye(c, xf, {h.x + R * 0.45 + 0.5, h.y + 0.2}, p.face);
    } else {
        Eye(c, xf, {h.x - 2.5, h.y + 0.2}, p.face);
        Eye(c, xf, {h.x + 2.5, h.y + 0.2}, p.face);
    }
    if (p.face == Face::Grin || p.face == Face::Dazed) {
        // A lopsided grin: teeth showing, the back corner curling up.
        double mx = h.x + R * 0.5 * (1 - t), step = t > 0.5 ? 1.0 : 0.8;
        for (int i = -2; i <= 2; ++i) {
            double x = mx + i * step;
            // The back corner (i = −2) rises a pixel. When frontal, the other corner (i = 2) rises
            // too.
            double y = h.y + 3.6 + (i == -2 ? -1.0 : 0.0) + (t > 0.5 && i == 2 ? -1.0 : 0.0);
            Point q = xf.Map({x, y});
            c.Put(static_cast<int>(q.x), static_cast<int>(q.y), pal::Ink);
            // For Grin only, the three middle mouth pixels get a white tooth pixel just above.
            if (std::abs(i) <= 1 && p.face == Face::Grin) {
                Point u = xf.Map({x, y - 1});
                c.Put(static_cast<int>(u.x), static_cast<int>(u.y), pal::White);
            }
        }
    }
    pl.Stamp(pal::Transparent);
}

// The same t convention as HeroHead. The ears go first so the head disc covers their roots; the
// nose, hat, fur brim and bobble follow, then Stamp. The face comes after that and gets a second
// Stamp with Transparent.
void ElfHead(PartLayer& pl, const Xf& xf, const Look& k, const Point h, const Pose& p) {
    Canvas& c = pl.Layer();
    double R = k.headRadius, t = p.view == View::Side ? p.turn : 1.0;
    bool back = p.view == View::Back;
    // Pointed ears.
    if (t < 0.5 || back) {
        // The profile ear points backwards (to the left in figure space). The back view draws this
        // ear and the pair below.
        PaintPart(c, xf, {h.x - R - 5, h.y - 6}, {h.x + 2, h.y + 4},
                  Triangle({h.x - 1, h.y - 1}, {h.x - 1, h.y + 3}, {h.x - R - 3, h.y - 4}), Plain(k.skin));
    }
    if (t >= 0.5 || back) {
        // One ear is mirrored to each side of the head for near-frontal and back views.
        for (int s : {-1, 1})
            PaintPart(c, xf, {h.x - R - 5, h.y - 6}, {h.x + R + 5, h.y + 4},
                      Triangle({h.x + s * (R - 1), h.y - 1}, {h.x + s * (R - 1), h.y + 3},
                               {h.x + s * (R + 3.5), h.y - 3.5}),
                      Plain(k.skin));
    }
    PaintPart(c, xf, {h.x - R, h.y - R}, {h.x + R, h.y + R}, Ellipse(h, R, R), Plain(k.skin));
    if (!back) {
        // The round red nose slides from near the face's front edge to the centre as t grows.
        Point nose{h.x + (R - 0.5) * (1 - t), h.y + 1.2};
        PaintPart(c, xf, {nose.x - 2, nose.y - 2}, {nose.x + 2, nose.y + 2}, Ellipse(nose, 1.5, 1.3),
                  Plain({{pal::RedDark, pal::SkinDark, pal::RedLight, pal::Skin}}));
    }
    // Red pointed hat with a white fur brim and a bobble on the drooping tip.
    double lean = 1 - t;
    // In profile the tip droops back by 6·(1 − t). Past half-turned it leans 5 to the right
    // instead.
    Point tip{h.x - 6.0 * lean + (back ? 0 : 0), h.y - R - 8};
    if (t >= 0.5) tip = {h.x + 5.0, h.y - R - 7};
    // The hat's base lies along h.y − 2, a little wider than the head.
    PaintPart(c, xf, {h.x - R - 8, h.y - R - 10}, {h.x + R + 6, h.y},
              Triangle({h.x - R - 0.5, h.y - 2}, {h.x + R + 0.5, h.y - 2}, tip), Plain(k.hat));
    // The fur brim is a capsule across the forehead, at y = h.y − 2.5.
    Point f0{h.x - R, h.y - 2.5}, f1{h.x + R, h.y - 2.5};
    PaintPart(c, xf, {f0.x - 2, f0.y - 2}, {f1.x + 2, f1.y + 2}, Capsule(f0, f1, 1.4),
              Plain({{pal::SnowShadow, pal::Snow, pal::White, pal::White}}));
    PaintPart(c, xf, {tip.x - 3, tip.y - 3}, {tip.x + 3, tip.y + 3}, Ellipse(tip, 2.0, 2.0),
              Plain({{pal::SnowShadow, pal::Snow, pal::White, pal::White}}));
    pl.Stamp(pal::Ink);
    if (back) return;
    if (t < 0.5) {
        // The same eye layout as the hero, 0.3 higher, and closer together in the frontal view
        // (±2.2).
        Eye(c, xf, {h.x + R * 0.35, h.y - 0.3}, p.face);
    } else {
        Eye(c, xf, {h.x - 2.2, h.y - 0.3}, p.face);
        Eye(c, xf, {h.x + 2.2, h.y - 0.3}, p.face);
        // Cheek pixels are drawn only on near-frontal faces.
        Point cheek = xf.Map({h.x - 3.5, h.y + 2});
        c.Put(static_cast<int>(cheek.x), static_cast<int>(cheek.y), pal::RedLight);
        cheek = xf.Map({h.x + 3.5, h.y + 2});
        c.Put(static_cast<int>(cheek.x), static_cast<int>(cheek.y), pal::RedLight);
    }
    // Every face but Plain gets a three-pixel smile, its middle pixel 0.6 lower.
    if (p.face != Face::Plain) {
        double mx = h.x + R * 0.35 * (1 - t);
        for (int i = -1; i <= 1; ++i) {
            Point q = xf.Map({mx + i, h.y + 3.6 + (i == 0 ? 0.6 : 0)});
            c.Put(static_cast<int>(q.x), static_cast<int>(q.y), pal::Ink);
        }
    }
    pl.Stamp(pal::Transparent);
}

// The handle runs from 3 behind the hand to 12 ahead of it along `angle`, and it is stamped before
// the head. This lets the head be painted straight in cell space by PaintAxeHead.
void Axe(PartLayer& pl, const Xf& xf, Point hand, double angle) {
    Canvas& c = pl.Layer();
    Point end = Along(hand, angle, 12), butt = Along(hand, angle, -3);
    Bounds b = Around(butt, end, 2);
    PaintPart(c, xf, b.lo, b.hi, Capsule(butt, end, 1.1),
              Plain({{pal::WoodDark, pal::Wood, pal::WoodLight, pal::Straw}}));
    pl.Stamp(pal::Ink);
    // The head sits on the handle's end, its blade on the leading side.
    Point eye = xf.Map(end), ahead = xf.Map(Along(end, angle, 1)), blade = xf.Map(Along(end, angle - 90, 1));
    // Mapping points one unit away and subtracting gives cell-space unit directions, because Map
    // is a rigid motion. These directions follow the mirroring and rotation. With angle 180
    // (handle straight up), `along` is up and the blade (angle − 90 = 90) points forward.
    PaintAxeHead(c, eye, {ahead.x - eye.x, ahead.y - eye.y}, {blade.x - eye.x, blade.y - eye.y}, 6.0);
    pl.Stamp(pal::Ink);
}

}  // namespace

double GroundedHipY(const Look& look, Pose pose, double floorY) {
    pose.hipY = 0;
    Joints j = Solve(look, pose);
    double lowest = std::max(j.ankleNear.y, j.ankleFar.y);
    return floorY - 2.5 - lowest;
}

// Map mirrors before it rotates, so the pivot must be the hip's position after mirroring. The hip
// then maps onto itself, and dx, dy carry it to (hipX, hipY). Check with headRight: the head, 20
// above the hip, turns +90° to 20 right of it. With −90° and no mirror it lands 20 to the left.
Placement LyingOnBack(const Pose& pose, bool headRight, double hipX, double hipY) {
    // Turning the upright figure a quarter brings its front upwards only one
    // way round; the other way round is its mirror image.
    return {.mirrored = headRight,
            .rotate = headRight ? 90.0 : -90.0,
            .pivotX = headRight ? 64.0 - pose.hipX : pose.hipX,
            .pivotY = pose.hipY,
            .dx = hipX - (headRight ? 64.0 - pose.hipX : pose.hipX),
            .dy = hipY - pose.hipY};
}

// Built once, on first call, as a function-local static. Each call returns the same object.
const Look& HeroLook() {
    static const Look look{.torso = 15,
                           .upperArm = 9.5,
                           .foreArm = 9,
                           .thigh = 10.5,
                           .shin = 10.5,
                           .headRadius = 6.3,
                           .limbRadius = 2.0,
                           .bodyRadius = 4.6,
                           // A burglar's black and white hoops: they stand out on the red
                           // brick of the workshop, where a red jumper would sink into it.
                           .top = {{pal::SnowShadow, pal::Snow, pal::White, pal::White}},
                           .topStripe = {{pal::Ink, pal::Iron, pal::Iron, pal::Stone}},
                           .legs = {{pal::Night, pal::Stone, pal::StoneLight, pal::StoneLight}},
                           .legStripe = {{pal::Night, pal::Stone, pal::StoneLight, pal::StoneLight}},
                           .boots = {{pal::Ink, pal::Iron, pal::Stone, pal::Steel}},
                           .skin = {{pal::SkinDark, pal::Skin, pal::Skin, pal::Parchment}},
                           .hat = {{pal::Iron, pal::Steel, pal::Steel, pal::SteelLight}},
                           .elf = false};
    return look;
}

// The elf's limbs and torso are shorter and its body wider. Its `elf` flag switches on the striped
// shins, curled toes, belt and elf head.
const Look& ElfLook() {
    static const Look look{.torso = 10,
                           .upperArm = 6.5,
                           .foreArm = 6,
                           .thigh = 6.5,
                           .shin = 6.5,
                           .headRadius = 5.0,
                           .limbRadius = 2.0,
                           .bodyRadius = 5.2,
                           .top = {{pal::GreenDark, pal::Green, pal::GreenLight, pal::GreenLight}},
                           .topStripe = {{pal::GreenDark, pal::Green, pal::GreenLight, pal::GreenLight}},
                           .legs = {{pal::RedDark, pal::Red, pal::RedLight, pal::RedLight}},
                           .legStripe = {{pal::SnowShadow, pal::Snow, pal::White, pal::White}},
                           .boots = {{pal::WoodDark, pal::Wood, pal::WoodLight, pal::Straw}},
                           .skin = {{pal::SkinDark, pal::Skin, pal::Skin, pal::Parchment}},
                           .hat = {{pal::RedDark, pal::Red, pal::RedLight, pal::RedLight}},
                           .elf = true};
    return look;
}

// Paints the figure back to front, so later parts cover earlier ones. In profile, the far arm and
// far leg come first, darkened, then the near leg, body, head and near arm. From the front or
// back, both legs are undarkened, then come the body, the far arm (in front of the body), the head
// and the near arm. Outline runs once at the end over the whole cell.
void PaintFigure(Canvas& cell, const Look& k, const Pose& p, const Placement& place) {
    Xf xf{place};
    Joints j = Solve(k, p);
    PartLayer pl(cell);
    bool side = p.view == View::Side;
    if (side) {
        Arm(pl, xf, k, j.shoulderFar, j.elbowFar, j.handFar, true);
        Limbs(pl, xf, k, p, j.hipFar, j.kneeFar, j.ankleFar, j.shinFar, true);
    } else {
        Limbs(pl, xf, k, p, j.hipFar, j.kneeFar, j.ankleFar, j.shinFar, false);
        Limbs(pl, xf, k, p, j.hipNear, j.kneeNear, j.ankleNear, j.shinNear, false);
    }
    if (side) Limbs(pl, xf, k, p, j.hipNear, j.kneeNear, j.ankleNear, j.shinNear, false);
    Body(pl, xf, k, j, p);
    if (!side) Arm(pl, xf, k, j.shoulderFar, j.elbowFar, j.handFar, false);
    // An axe raised overhead in profile passes behind the head, so the face stays clear.
    bool armBehindHead = side && p.prop == Prop::Axe && p.nearArm.swing + p.nearArm.bend / 2 > 140;
    if (armBehindHead) {
        if (p.prop == Prop::Axe) Axe(pl, xf, j.handNear, p.propAngle);
        Arm(pl, xf, k, j.shoulderNear, j.elbowNear, j.handNear, false);
    }
    if (k.elf)
        ElfHead(pl, xf, k, j.head, p);
    else
        HeroHead(pl, xf, k, j.head, p);
    if (!armBehindHead) {
        // The axe is painted before the arm, so the hand covers the handle.
        if (p.prop == Prop::Axe) Axe(pl, xf, j.handNear, p.propAngle);
        Arm(pl, xf, k, j.shoulderNear, j.elbowNear, j.handNear, false);
    }
    Outline(cell, pal::Ink);
}

}  // namespace art
