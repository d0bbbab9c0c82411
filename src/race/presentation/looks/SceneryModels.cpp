/*
 * Builds roadside and background scenery out of spheres, boxes, cylinders and cones. Build picks a
 * shape function by kind name, and that function adds its geometry to the caller's piece: `lit`
 * takes ordinary surfaces and `glow` the parts that shine, such as lamp heads and lava. Shapes are
 * modelled around a local origin at ground level, with local +z as the front where there is one.
 * Sizes and colours come from the rule, the scale and the shared random generator, so adding or
 * removing one draw changes everything generated after it.
 */
#include "race/presentation/looks/SceneryModels.h"

#include <cmath>

using namespace LooksKit;

namespace {
using Q = Quaternion;
constexpr float kDeg = 3.14159265f / 180.0f;

// The default amount gives a brightness factor between 0.92 and 1.08, enough to tell apart parts
// that share one picked colour.
Color Vary(Color c, Rng& rng, float amount = 0.08f) {
    return Shade(c, 1 + rng.Range(-amount, amount));
}

// A sphere with its surface pushed in and out: rocks and boulders.
void AddLump(Mesh& m, Vector3 center, float radius, Vector3 squash, Color color, Rng& rng) {
    // The sphere is deformed at unit size in a scratch mesh, so the bumps keep the same
    // proportions at any radius and the vertices already in `m` are not touched.
    Mesh rock;
    AddSphere(rock, Vector3::zero(), 1, color, Vector3::one(), 5, 7);
    const uint32_t seed = rng.NextU32() % 997u;
    for (Vector3& v : rock.vertices) {
        // Jitter by position: coincident seam vertices move alike, so the lump stays closed.
        float k = 0.78f + 0.4f * Noise2(v.x * 2.3f + 7, v.z * 2.3f + v.y * 1.7f, seed);
        v = v * k;
    }
    // Must follow the jitter, otherwise the lump would still be shaded as a smooth sphere.
    rock.RecalculateNormals();
    AppendFast(m, rock, center, Q::Euler(0, rng.Range(0, 360), 0),
               Vector3::Scale(squash, {radius, radius, radius}));
}

void Tree(const SceneryRule& r, float s, Rng& rng, Mesh& m) {
    const float h = 3.2f * s;
    AddCylinder(m, {0, h / 2, 0}, 0.35f * s, h, Vary(r.trunk, rng), 7);
    // One leaf colour is picked for the whole tree and each blob only varies it by up to 12
    // percent, so a crown never mixes two palette entries.
    const Color leaf = r.Pick(rng);
    const int blobs = 3 + rng.RangeInt(0, 2);
    for (int i = 0; i < blobs; ++i) {
        Vector3 p{rng.Range(-0.9f, 0.9f) * s, h + rng.Range(0.4f, 2.4f) * s, rng.Range(-0.9f, 0.9f) * s};
        AddSphere(m, p, rng.Range(1.6f, 2.3f) * s, Vary(leaf, rng, 0.12f), {1, 0.85f, 1}, 5, 8);
    }
}

void Pine(const SceneryRule& r, float s, Rng& rng, Mesh& m) {
    AddCylinder(m, {0, 1.2f * s, 0}, 0.32f * s, 2.4f * s, Vary(r.trunk, rng), 6);
    const Color leaf = r.Pick(rng);
    // Three overlapping tiers. At scale 1 they start at 2.0, 3.87 and 5.74, each 3.4 tall, with
    // radii 2.7, 2.0 and about 1.5; the trunk ends at 2.4, inside the lowest tier.
    float y = 2.0f * s, rad = 2.7f * s;
    for (int i = 0; i < 3; ++i) {
        const float h = 3.4f * s;
        AddCone(m, {0, y + h / 2, 0}, rad, h, Vary(leaf, rng, 0.1f), 8);
        if (r.hasAccent) AddCone(m, {0, y + h * 0.72f, 0}, rad * 0.45f, h * 0.45f, r.accent, 8);
        y += h * 0.55f;
        rad *= 0.74f;
    }
}

void Palm(const SceneryRule& r, float s, Rng& rng, Mesh& m) {
    const float lean = rng.Range(4, 14);
    Vector3 p{0, 0, 0};
    Q tilt = Q::identity();
    const int segs = 6;
    for (int i = 0; i < segs; ++i) {
        // The tilt grows with each segment from 0 towards the chosen lean, which bends the trunk
        // in a curve.
        tilt = Q::Euler(lean * static_cast<float>(i) / segs, 0, 0);
        Vector3 up = tilt * Vector3::up();
        AddCylinder(m, p + up * (0.8f * s), (0.36f - 0.03f * static_cast<float>(i)) * s, 1.7f * s,
                    Shade(r.trunk, i % 2 ? 0.9f : 1.05f), 6, tilt);
        // Advances less than the segment's length of 1.7, so segments overlap and no gap opens at
        // the bends. After the loop `p` is the trunk's tip, where the leaves and nuts are
        // attached.
        p += up * (1.45f * s);
    }
    const Color leaf = r.Pick(rng);
    for (int k = 0; k < 7; ++k) {
        // Seven fronds about 51.4 degrees apart fill the circle, each turned by up to 8 degrees to
        // look less regular. The pitch is applied before the yaw, so all fronds tilt by the same
        // 28 degrees.
        Q q = Q::Euler(0, static_cast<float>(k) * 51.4f + rng.Range(-8, 8), 0) * Q::Euler(28, 0, 0);
        Vector3 dir = q * Vector3::forward();
        AddBox(m, p + dir * (1.9f * s) + Vector3{0, -0.5f * s, 0}, {0.9f * s, 0.12f * s, 4.0f * s},
               Vary(leaf, rng), q);
    }
    // Steps of 2.1 radians are close to a third of a turn, which spreads the three nuts around the
    // trunk.
    for (int k = 0; k < 3; ++k)
        AddSphere(m, p + Vector3{std::cos(k * 2.1f) * 0.4f * s, -0.3f * s, std::sin(k * 2.1f) * 0.4f * s},
                  0.28f * s, {0.45f, 0.32f, 0.16f, 1}, Vector3::one(), 4, 6);
}

void Cactus(const SceneryRule& r, float s, Rng& rng, Mesh& m) {
    const Color c = r.Pick(rng);
    const float h = rng.Range(3.5f, 5.5f) * s;
    AddCylinder(m, {0, h / 2, 0}, 0.5f * s, h, c, 8);
    // A sphere with the stem's radius rounds off the flat end of the cylinder; the arms end the
    // same way.
    AddSphere(m, {0, h, 0}, 0.5f * s, c, Vector3::one(), 4, 8);
    for (float side : {1.0f, -1.0f}) {
        // Each side is decided on its own, so a cactus can have two arms, one or none.
        if (rng.Value() < 0.25f) continue;
        float ay = rng.Range(0.35f, 0.6f) * h, len = rng.Range(1.2f, 2.0f) * s;
        // The stub spans 0.4 to 1.4 from the axis at scale 1, so it starts inside the stem's
        // radius of 0.5 and ends within the upright part of the arm at 1.35.
        AddCylinder(m, {side * 0.9f * s, ay, 0}, 0.32f * s, 1.0f * s, Shade(c, 0.95f), 7, Q::Euler(0, 0, 90));
        AddCylinder(m, {side * 1.35f * s, ay + len / 2, 0}, 0.32f * s, len, Shade(c, 0.95f), 7);
        AddSphere(m, {side * 1.35f * s, ay + len, 0}, 0.32f * s, Shade(c, 0.95f), Vector3::one(), 4, 7);
    }
}

void Rock(const SceneryRule& r, float s, Rng& rng, Mesh& m) {
    const Color c = r.Pick(rng);
    // The centre lies only 0.3 above the ground while the lump is much taller, so its lower part
    // is buried and no gap shows beneath it.
    AddLump(m, {0, 0.3f * s, 0}, 1.6f * s, {1.2f, 0.75f, 1.0f}, c, rng);
    if (rng.Value() < 0.5f)
        AddLump(m, {1.4f * s, 0.1f * s, 0.6f * s}, 0.8f * s, {1, 0.7f, 1}, Vary(c, rng), rng);
    if (r.hasAccent) AddSphere(m, {0, 1.35f * s, 0}, 1.3f * s, r.accent, {1.0f, 0.25f, 0.85f}, 4, 7);
}

void Bush(const SceneryRule& r, float s, Rng& rng, Mesh& m) {
    const Color c = r.Pick(rng);
    const int blobs = 2 + rng.RangeInt(0, 2);
    for (int i = 0; i < blobs; ++i)
        AddSphere(m, {rng.Range(-0.8f, 0.8f) * s, 0.55f * s, rng.Range(-0.8f, 0.8f) * s},
                  rng.Range(0.7f, 1.1f) * s, Vary(c, rng), {1, 0.8f, 1}, 4, 7);
}

void House(const SceneryRule& r, float s, Rng& rng, Mesh& m) {
    const float w = rng.Range(7, 10) * s, d = rng.Range(6, 8) * s, h = rng.Range(3.8f, 5.0f) * s;
    const Color wall = r.Pick(rng), roof = r.PickRoof(rng);
    AddBox(m, {0, h / 2, 0}, {w, h, d}, wall);
    // Gable roof: two slabs meeting over the ridge.
    const float pitch = 32, half = d / 2 + 0.5f;
    const float slab = half / std::cos(pitch * kDeg);
    for (float side : {1.0f, -1.0f})
        AddBox(m, {0, h + std::tan(pitch * kDeg) * half / 2, side * half / 2}, {w + 0.8f, 0.35f, slab}, roof,
               Q::Euler(side * pitch, 0, 0));
    AddBox(m, {0, h + std::tan(pitch * kDeg) * half / 2, 0},
           {w - 0.2f, std::tan(pitch * kDeg) * half, d * 0.5f}, wall);
    // The door and windows are centred 0.02 beyond the front wall and are 0.1 thick, so they stick
    // out by 0.07 and do not share a plane with it.
    AddBox(m, {0, 1.1f * s, d / 2 + 0.02f}, {1.2f * s, 2.2f * s, 0.1f}, {0.42f, 0.27f, 0.16f, 1});
    for (float x : {-w * 0.3f, w * 0.3f})
        AddBox(m, {x, h * 0.6f, d / 2 + 0.02f}, {1.3f * s, 1.1f * s, 0.1f}, {0.35f, 0.5f, 0.65f, 1});
    AddBox(m, {w * 0.28f, h + 2.2f * s, -d * 0.15f}, {0.8f * s, 2.0f * s, 0.8f * s}, Shade(wall, 0.8f));
}

void Windmill(const SceneryRule& r, float s, Rng& rng, Mesh& m) {
    const Color c = r.Pick(rng), roof = r.PickRoof(rng);
    Mesh tower;
    AddCylinder(tower, {0, 6 * s, 0}, 1, 1, c, 10);
    for (Vector3& v : tower.vertices) v.x *= v.y > 6.4f * s ? 0.65f : 1, v.z *= v.y > 6.4f * s ? 0.65f : 1;
    AppendFast(m, tower, {0, 0, 0}, Q::identity(), {3.0f * s, 12 * s, 3.0f * s});
    AddCone(m, {0, 13.2f * s, 0}, 2.4f * s, 2.8f * s, roof, 10);
    const Vector3 hub{0, 11 * s, 2.4f * s};
    AddBox(m, hub, {0.8f * s, 0.8f * s, 1.2f * s}, Shade(roof, 0.8f));
    // A start angle within 90 degrees covers every pose, because four blades a quarter turn apart
    // repeat after that.
    const float spin = rng.Range(0, 90);
    for (int k = 0; k < 4; ++k) {
        Q q = Q::Euler(0, 0, spin + 90.0f * static_cast<float>(k));
        // The offset is rotated together with the blade, so each one starts 0.45 from the hub's
        // centre and reaches 7.95 at scale 1. With the hub at 11 the tips stay clear of the
        // ground.
        AddBox(m, hub + q * Vector3{0, 4.2f * s, 0.5f * s}, {1.6f * s, 7.5f * s, 0.15f * s},
               {0.93f, 0.9f, 0.84f, 1}, q);
    }
}

// Shared by "building" and "tower". The scale stretches the height only; the footprint keeps its
// drawn size, and a tower is square because its depth copies its width.
void Building(const SceneryRule& r, float s, Rng& rng, Mesh& m, bool tower) {
    const float w = (tower ? rng.Range(16, 24) : rng.Range(12, 22)) * (tower ? 1.0f : 1.0f);
    const float d = tower ? w : rng.Range(12, 20);
    const float h = tower ? rng.Range(55, 110) * s : rng.Range(10, 22) * s;
    const Color c = r.Pick(rng);
    const Color win = r.hasAccent ? r.accent : Color{0.16f, 0.22f, 0.31f, 1};
    AddBox(m, {0, h / 2, 0}, {w, h, d}, c);
    const float floor = tower ? 4.0f : 3.6f;
    // Each band is one box around the whole block, 0.06 proud of every wall, so one box serves
    // four facades. For a building 10 tall, y takes 2.4 and 6.0; 9.6 fails the test because the
    // band would reach past the roof.
    for (float y = 2.4f; y + 1.2f < h; y += floor)
        AddBox(m, {0, y + 0.8f, 0}, {w + 0.12f, 1.0f, d + 0.12f}, Vary(win, rng, 0.05f));
    AddBox(m, {0, h + 0.4f, 0}, {w + 0.6f, 0.8f, d + 0.6f}, Shade(c, 0.85f));
    // A tower always gets a mast 12 tall standing on its roof, while a lower building gets a roof
    // box in about 60 percent of cases, kept within the middle half of the roof.
    if (tower)
        AddCylinder(m, {0, h + 6, 0}, 0.25f, 12, {0.7f, 0.7f, 0.72f, 1}, 6);
    else if (rng.Value() < 0.6f)
        AddBox(m, {rng.Range(-w / 4, w / 4), h + 1.6f, rng.Range(-d / 4, d / 4)}, {3, 1.8f, 2.5f},
               {0.62f, 0.64f, 0.66f, 1});
}

// Draws no random numbers, so all lamps of one rule and scale are identical and placing one does
// not disturb the shapes that follow.
void Lamp(const SceneryRule& r, float s, Rng&, SceneryModels::Piece& p) {
    const Color pole = r.colors.empty() ? Color{0.25f, 0.27f, 0.3f, 1} : r.colors.front();
    const float h = 9 * s;
    AddCylinder(p.lit, {0, h / 2, 0}, 0.18f * s, h, pole, 6);
    AddBox(p.lit, {0, h, 1.6f * s}, {0.25f * s, 0.25f * s, 3.4f * s}, pole);
    AddBox(p.lit, {0, h - 0.1f, 3.2f * s}, {0.9f * s, 0.3f * s, 1.4f * s}, Shade(pole, 1.2f));
    // The shining plate is a little smaller than the housing and, at scale 1, shows just below its
    // underside. It goes into the other mesh because the lit one would shade it like the pole.
    AddBox(p.glow, {0, h - 0.3f, 3.2f * s}, {0.7f * s, 0.12f * s, 1.1f * s}, r.glow);
    AddCylinder(p.lit, {0, 0.3f, 0}, 0.4f * s, 0.6f, Shade(pole, 0.8f), 6);
}

void Mesa(const SceneryRule& r, float s, Rng& rng, Mesh& m) {
    // Four layers of equal height, each 7 percent narrower than the one below: a radius of 50
    // becomes 46.5, 43.2 and 40.2.
    float rad = rng.Range(35, 60) * s, y = 0;
    const float h = rng.Range(30, 55) * s;
    const int layers = 4;
    for (int i = 0; i < layers; ++i) {
        const float lh = h / layers;
        // The colours repeat from the bottom up, so two entries give alternating strata. The empty
        // check must come first, since the modulo would otherwise divide by zero.
        Color c = r.colors.empty() ? Color{0.7f, 0.4f, 0.25f, 1}
                                   : r.colors[static_cast<size_t>(i) % r.colors.size()];
        Mesh layer;
        AddCylinder(layer, Vector3::zero(), 1, 1, c, 9);
        // AddCylinder takes a single radius, so a unit cylinder is scaled on append to give the
        // layer an oval outline. Each layer is also turned a little to break up the aligned edges.
        AppendFast(m, layer, {0, y + lh / 2, 0}, Q::Euler(0, rng.Range(0, 40), 0),
                   {rad, lh, rad * rng.Range(0.75f, 1.0f)});
        y += lh;
        rad *= 0.93f;
    }
}

void Pillar(const SceneryRule& r, float s, Rng& rng, Mesh& m) {
    float rad = rng.Range(3, 5) * s, y = 0;
    const int stack = 4 + rng.RangeInt(0, 3);
    for (int i = 0; i < stack; ++i) {
        const float h = rng.Range(4, 7) * s;
        AddCylinder(m, {rng.Range(-0.5f, 0.5f), y + h / 2, rng.Range(-0.5f, 0.5f)}, rad, h,
                    r.colors.empty() ? Color{0.7f, 0.4f, 0.25f, 1}
                                     : r.colors[static_cast<size_t>(i) % r.colors.size()],
                    7);
        // The height is summed from the drawn block heights, so each block rests on the one below.
        // The radius may shrink by up to 20 percent or grow by 5, which gives the uneven outline.
        y += h;
        rad *= rng.Range(0.8f, 1.05f);
    }
    // The cap follows the radius left after the last block and is a quarter wider, so it overhangs
    // the stack.
    AddCylinder(m, {0, y + 0.8f, 0}, rad * 1.25f, 1.6f, Shade(r.Pick(rng), 1.1f), 7);
}

void Hill(const SceneryRule& r, float s, Rng& rng, Mesh& m) {
    // Only the top of a flattened sphere shows. At scale 1 a radius of 50 has a half height of 21,
    // and with the centre 8 below ground the hill rises about 13, before any terrain height.
    AddSphere(m, {0, -8, 0}, rng.Range(50, 80) * s, Vary(r.Pick(rng), rng), {1.3f, 0.42f, 1.0f}, 6, 12);
}

// Containers have a fixed size, so the scale is ignored; variety comes from the number of tiers
// and rows and from a colour picked per container.
void Container(const SceneryRule& r, float, Rng& rng, Mesh& m) {
    const int tiers = 1 + rng.RangeInt(0, 3);
    const int rows = 1 + rng.RangeInt(0, 2);
    for (int row = 0; row < rows; ++row)
        for (int t = 0; t < tiers; ++t) {
            const Color c = r.Pick(rng);
            const Vector3 p{0, 1.3f + 2.6f * static_cast<float>(t), static_cast<float>(row) * 2.7f};
            AddBox(m, p, {12, 2.55f, 2.45f}, c);
            // Ribs run from -5.4 to 5.4. The limit of 5.5 leaves room for the rounding error that
            // builds up in x, which could otherwise drop the last rib.
            for (float x = -5.4f; x <= 5.5f; x += 1.2f)
                AddBox(m, p + Vector3{x, 0, 0}, {0.2f, 2.3f, 2.55f}, Shade(c, 0.82f));
        }
}

// The scale changes only the leg height. The beams are placed relative to `h`, so they move up
// with it and stay joined to the legs.
void Crane(const SceneryRule& r, float s, Rng& rng, Mesh& m) {
    const Color c = r.Pick(rng), stripe = r.colors.size() > 1 ? r.colors[1] : Color::white();
    const float h = 22 * s;
    for (float x : {-6.0f, 6.0f})
        for (float z : {-4.0f, 4.0f}) AddBox(m, {x, h / 2, z}, {1.0f, h, 1.0f}, c);
    AddBox(m, {0, h, 0}, {14, 2.2f, 10}, c);
    AddBox(m, {0, h + 2.4f, 0}, {6, 3, 6}, stripe);
    // The long boom covers z from -1 to 33 and the short one behind it -14 to -4, so the front of
    // the crane is at +z. The cable below ends at h + 0.5, exactly the boom's underside.
    AddBox(m, {0, h + 1.2f, 16}, {2, 1.4f, 34}, c);
    AddBox(m, {0, h + 1.2f, -9}, {2, 1.4f, 10}, c);
    AddBox(m, {0, h - 3, 24}, {0.3f, 7, 0.3f}, {0.2f, 0.2f, 0.2f, 1});
}

void Lighthouse(const SceneryRule& r, float s, Rng& rng, SceneryModels::Piece& p) {
    const Color wall = r.Pick(rng), band = r.PickRoof(rng);
    const float h = 24 * s;
    const int bands = 6;
    for (int i = 0; i < bands; ++i) {
        // Each band is a straight cylinder narrower than the one beneath, so the tower tapers in
        // steps: at scale 1 from 3.2 at the foot to about 2.27 in the top band.
        const float y0 = h * static_cast<float>(i) / bands,
                    rad = 3.2f * s * (1 - 0.35f * static_cast<float>(i) / bands);
        AddCylinder(p.lit, {0, y0 + h / bands / 2, 0}, rad, h / bands, i % 2 ? band : wall, 10);
    }
    // The lamp room runs from h to h + 2.6 and the roof starts at h + 2.5, so the slight overlap
    // leaves no slit between them. These heights are not scaled.
    AddCylinder(p.glow, {0, h + 1.3f, 0}, 1.6f * s, 2.6f, {1, 0.95f, 0.7f, 1}, 10);
    AddCone(p.lit, {0, h + 3.6f, 0}, 2.4f * s, 2.2f, band, 10);
}

void Grandstand(const SceneryRule& r, float, Rng& rng, Mesh& m) {
    // Tiers rise away from the road (local +z faces the road, so they climb towards -z).
    const Color c = r.Pick(rng), roof = r.PickRoof(rng);
    const float length = 44;
    const int tiers = 6;
    const Color crowd[] = {{0.9f, 0.25f, 0.2f, 1},   {0.2f, 0.45f, 0.9f, 1},  {0.98f, 0.85f, 0.2f, 1},
                           {0.95f, 0.95f, 0.95f, 1}, {0.25f, 0.7f, 0.35f, 1}, {0.95f, 0.5f, 0.15f, 1}};
    for (int t = 0; t < tiers; ++t) {
        // Every tier is a solid block from the ground up to its own height, 0.9 to 5.4, so no
        // supports are needed underneath.
        const float z = -1.5f * static_cast<float>(t), y = 0.9f * static_cast<float>(t + 1);
        AddBox(m, {0, y / 2, z}, {length, y, 1.5f}, Shade(c, t % 2 ? 0.9f : 1.0f));
        for (float x = -length / 2 + 0.8f; x < length / 2 - 0.5f; x += 1.1f) {
            // Leaves about 18 percent of the seats empty. An empty seat skips the remaining draws
            // for that place.
            if (rng.Value() < 0.18f) continue;
            // The index must stay within 0 to 5, so the range has to follow the size of `crowd`
            // when a colour is added or removed.
            Color shirt = crowd[rng.RangeInt(0, 6)];
            AddBox(m, {x + rng.Range(-0.15f, 0.15f), y + 0.45f, z}, {0.55f, 0.9f, 0.45f}, shirt);
            AddBox(m, {x, y + 1.05f, z}, {0.36f, 0.36f, 0.36f}, {0.93f, 0.76f, 0.6f, 1});
        }
    }
    const float back = -1.5f * tiers;
    AddBox(m, {0, 3.6f, back - 0.5f}, {length, 7.2f, 0.6f}, Shade(c, 0.8f));
    for (float x : {-length / 2, 0.0f, length / 2}) AddBox(m, {x, 5, back}, {0.5f, 10, 0.5f}, Shade(c, 0.7f));
    // The roof is 12 deep and centred over the tiers, so it covers them from behind the back wall
    // to just past the front row, tilted slightly by 6 degrees.
    AddBox(m, {0, 10.2f, back / 2}, {length + 2, 0.4f, -back + 3}, roof, Q::Euler(-6, 0, 0));
}

void Billboard(const SceneryRule& r, float s, Rng& rng, Mesh& m) {
    // Two separate picks, so the panel may get the same colour as the board behind it when the
    // palette is small.
    const Color a = r.Pick(rng), b = r.Pick(rng);
    for (float x : {-4.0f, 4.0f})
        AddBox(m, {x * s, 2.5f * s, -0.2f}, {0.35f, 5 * s, 0.35f}, {0.3f, 0.3f, 0.32f, 1});
    AddBox(m, {0, 6.5f * s, 0}, {11 * s, 4.2f * s, 0.4f}, a);
    // The board's front face is at 0.2 and the decorations reach 0.27, so they stand out on the +z
    // side and do not flicker against it.
    AddBox(m, {-2.0f * s, 6.5f * s, 0.22f}, {5.5f * s, 2.2f * s, 0.1f}, b);
    AddBox(m, {3.4f * s, 6.5f * s, 0.22f}, {2.4f * s, 2.4f * s, 0.1f}, {0.98f, 0.98f, 0.98f, 1});
    AddBox(m, {0, 4.6f * s, 0.22f}, {11 * s, 0.35f * s, 0.1f}, {0.98f, 0.98f, 0.98f, 1});
}

void Snowman(const SceneryRule& r, float s, Rng& rng, Mesh& m) {
    const Color snow = r.Pick(rng);
    // The three balls overlap: at scale 1 they span -0.1 to 2.1, 1.6 to 3.2 and 2.9 to 4.0, so the
    // lowest sinks slightly into the ground.
    AddSphere(m, {0, 1.0f * s, 0}, 1.1f * s, snow, Vector3::one(), 6, 10);
    AddSphere(m, {0, 2.4f * s, 0}, 0.8f * s, snow, Vector3::one(), 6, 10);
    AddSphere(m, {0, 3.45f * s, 0}, 0.55f * s, snow, Vector3::one(), 6, 10);
    // Cones are built upright, so the quarter turn about x lays the nose along the z axis.
    AddCone(m, {0, 3.45f * s, 0.75f * s}, 0.12f * s, 0.6f * s, r.PickRoof(rng), 6, Q::Euler(90, 0, 0));
    AddCylinder(m, {0, 4.15f * s, 0}, 0.45f * s, 0.7f * s, {0.12f, 0.12f, 0.14f, 1}, 8);
    AddBox(m, {0, 2.95f * s, 0}, {1.3f * s, 0.25f * s, 1.3f * s}, {0.85f, 0.2f, 0.2f, 1});
}

void Ruin(const SceneryRule& r, float s, Rng& rng, Mesh& m) {
    const Color c = r.Pick(rng);
    AddBox(m, {0, 0.5f, 0}, {12 * s, 1, 8 * s}, Shade(c, 0.9f));
    // Five columns 2.5 apart from -5 to 5, standing on the slab's top at 1. Each draws its own
    // height, which makes the row look broken off.
    for (int i = 0; i < 5; ++i) {
        const float h = rng.Range(2, 8) * s;
        AddCylinder(m, {-5 * s + 2.5f * s * static_cast<float>(i), 1 + h / 2, -2.5f * s}, 0.7f * s, h,
                    Vary(c, rng), 8);
    }
    AddBox(m, {-2.5f * s, 8.6f * s, -2.5f * s}, {6.5f * s, 1.0f * s, 1.6f * s}, c);
}

void Volcano(const SceneryRule& r, float s, Rng& rng, SceneryModels::Piece& p) {
    const Color c = r.Pick(rng);
    const float rad = rng.Range(120, 170) * s, h = rng.Range(90, 130) * s;
    Mesh cone;
    AddCone(cone, Vector3::zero(), 1, 1, c, 14);
    // Cut the tip off into a crater rim.
    for (Vector3& v : cone.vertices)
        if (v.y > 0.3f) v.y = 0.3f;
    // A unit cone runs from -0.5 to 0.5 and the cut leaves 0.8 of that, so scaling by h / 0.8
    // makes the remaining part exactly h tall. For h = 100 it runs from -20.5 to 79.5, with the
    // foot well below ground.
    AppendFast(p.lit, cone, {0, h * 0.5f - 8, 0}, Q::identity(), {rad, h / 0.8f, rad});
    // Repeats the placement above for the cut height of 0.3, so the glowing disc lies at the rim.
    // Change both lines together.
    const float top = h * 0.5f - 8 + 0.3f * h / 0.8f;
    AddCylinder(p.glow, {0, top, 0}, rad * 0.16f, 2.0f, r.glow, 12);
    for (int k = 0; k < 5; ++k) {
        const float ang = rng.Range(0, 360);
        Q q = Q::Euler(0, ang, 0) * Q::Euler(62, 0, 0);
        // The position is turned by the same angle as the box, so each stream lies on its own side
        // of the cone and points outwards.
        AddBox(p.glow, Q::Euler(0, ang, 0) * Vector3{0, top - h * 0.22f, rad * 0.22f},
               {2.5f, 0.6f, h * 0.55f}, r.glow, q);
    }
}

void Lava(const SceneryRule& r, float s, Rng& rng, SceneryModels::Piece& p) {
    const float rad = rng.Range(4, 9) * s;
    AddSphere(p.glow, {0, 0.05f, 0}, rad, r.glow, {1.3f, 0.04f, 1.0f}, 4, 12);
    const Color crust = r.Pick(rng);
    for (int k = 0; k < 6; ++k) {
        const float ang = static_cast<float>(k) * 60 + rng.Range(-20, 20);
        Vector3 at = Q::Euler(0, ang, 0) * Vector3{0, 0.2f, rad * 1.15f};
        // The pool is 1.3 times wider along x, so the ring of crust stones is stretched by the
        // same factor to follow its edge.
        at.x *= 1.3f;
        AddLump(p.lit, at, rng.Range(0.8f, 1.6f), {1.2f, 0.6f, 1.0f}, Vary(crust, rng), rng);
    }
}

void Crystal(const SceneryRule& r, float s, Rng& rng, SceneryModels::Piece& p) {
    const Color c = r.Pick(rng);
    const int shards = 3 + rng.RangeInt(0, 3);
    for (int i = 0; i < shards; ++i) {
        const float h = rng.Range(1.5f, 4.5f) * s;
        Q q = Q::Euler(rng.Range(-25, 25), rng.Range(0, 360), rng.Range(-25, 25));
        // Rotating the half-height offset keeps the foot of each shard near the origin whatever
        // its tilt, so the cluster fans out from one base. Only the rock at the foot goes into the
        // lit mesh.
        AddCone(p.glow, q * Vector3{0, h / 2, 0} + Vector3{rng.Range(-0.6f, 0.6f), 0, rng.Range(-0.6f, 0.6f)},
                0.45f * s, h, Vary(c, rng, 0.15f), 5, q);
    }
    AddLump(p.lit, {0, 0, 0}, 1.0f * s, {1.2f, 0.5f, 1.0f}, {0.2f, 0.17f, 0.2f, 1}, rng);
}
}  // namespace

namespace SceneryModels {
// This list has to match the chain in Build: a name found only here passes the check but builds
// nothing, and one found only there is reported as unknown. The comparison is exact, including
// case.
bool IsKnown(std::string_view k) {
    for (std::string_view n :
         {"tree",       "pine",       "palm",      "cactus",  "rock",   "bush",    "house",     "windmill",
          "building",   "tower",      "lamp",      "mesa",    "pillar", "hill",    "container", "crane",
          "lighthouse", "grandstand", "billboard", "snowman", "ruin",   "volcano", "lava",      "crystal"})
        if (k == n) return true;
    return false;
}

// All three have a front on local +z: the lamp's arm, the billboard's face and the open side of
// the stand.
bool IsRoadside(std::string_view k) {
    return k == "lamp" || k == "billboard" || k == "grandstand";
}

// Adds to `out` without clearing it, so one piece can gather several shapes. An unknown kind
// returns false before any random draw, leaving both `out` and `rng` unchanged.
bool Build(std::string_view k, const SceneryRule& r, float s, Rng& rng, Piece& out) {
    if (k == "tree")
        Tree(r, s, rng, out.lit);
    else if (k == "pine")
        Pine(r, s, rng, out.lit);
    else if (k == "palm")
        Palm(r, s, rng, out.lit);
    else if (k == "cactus")
        Cactus(r, s, rng, out.lit);
    else if (k == "rock")
        Rock(r, s, rng, out.lit);
    else if (k == "bush")
        Bush(r, s, rng, out.lit);
    else if (k == "house")
        House(r, s, rng, out.lit);
    else if (k == "windmill")
        Windmill(r, s, rng, out.lit);
    else if (k == "building")
        Building(r, s, rng, out.lit, false);
    else if (k == "tower")
        Building(r, s, rng, out.lit, true);
    else if (k == "lamp")
        Lamp(r, s, rng, out);
    else if (k == "mesa")
        Mesa(r, s, rng, out.lit);
    else if (k == "pillar")
        Pillar(r, s, rng, out.lit);
    else if (k == "hill")
        Hill(r, s, rng, out.lit);
    else if (k == "container")
        Container(r, s, rng, out.lit);
    else if (k == "crane")
        Crane(r, s, rng, out.lit);
    else if (k == "lighthouse")
        Lighthouse(r, s, rng, out);
    else if (k == "grandstand")
        Grandstand(r, s, rng, out.lit);
    else if (k == "billboard")
        Billboard(r, s, rng, out.lit);
    else if (k == "snowman")
        Snowman(r, s, rng, out.lit);
    else if (k == "ruin")
        Ruin(r, s, rng, out.lit);
    else if (k == "volcano")
        Volcano(r, s, rng, out);
    else if (k == "lava")
        Lava(r, s, rng, out);
    else if (k == "crystal")
        Crystal(r, s, rng, out);
    else
        return false;
    return true;
}
}  // namespace SceneryModels
