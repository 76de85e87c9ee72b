// The interface clip mask's polygon clipping: a table of quads and planes (its pixels are in
// render_test.cpp).
#include <cmath>
#include <limits>

#include "UiFixture.h"
#include "engine/ui/UiClipMask.h"

namespace uitest {
namespace {

float Area(const std::vector<ClipVertex>& p) {
    float a = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vector2 u = p[i].position, v = p[(i + 1) % p.size()].position;
        a += u.x * v.y - v.x * u.y;
    }
    return std::fabs(a) * 0.5f;
}

// A 100 x 100 quad at the origin, uv equal to position / 100.
std::vector<ClipVertex> Square() {
    std::vector<ClipVertex> q(4);
    const Vector2 c[4] = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    for (int i = 0; i < 4; ++i) q[i] = {c[i], c[i] / 100.0f, c[i] / 100.0f};
    return q;
}

struct ClipCase {
    const char* name;
    std::vector<ClipPlane> planes;
    std::size_t corners;
    float area;
};

class ClipTable : public ::testing::TestWithParam<ClipCase> {};

TEST_P(ClipTable, KeepsTheConvexPartOnTheKeptSides) {
    const ClipCase& c = GetParam();
    const std::vector<ClipVertex> out = UiClipMask::Clip(Square(), c.planes);
    EXPECT_EQ(out.size(), c.corners);
    EXPECT_NEAR(Area(out), c.area, 0.01f);
    for (const ClipVertex& v : out) {
        for (const ClipPlane& p : c.planes) EXPECT_GE(glm::dot(p.normal, v.position) - p.offset, -1e-3f);
        // Cut corners carry the texture and quad place of where they lie.
        EXPECT_NEAR(v.uv.x, v.position.x / 100.0f, 1e-5f);
        EXPECT_NEAR(v.quad.y, v.position.y / 100.0f, 1e-5f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClipTable,
    ::testing::Values(ClipCase{"inside", {{{1, 0}, -10}}, 4, 10000},
                      ClipCase{"outside", {{{1, 0}, 150}}, 0, 0},
                      ClipCase{"half", {{{-1, 0}, -50}}, 4, 5000},
                      ClipCase{"corner", {{{-1, -1}, -150}}, 5, 10000 - 50 * 50 / 2.0f},
                      ClipCase{"two planes", {{{1, 0}, 25}, {{0, 1}, 25}}, 4, 75 * 75},
                      ClipCase{"hidden", {{{1, 0}, std::numeric_limits<float>::infinity()}}, 0, 0},
                      ClipCase{"edge touching", {{{1, 0}, 100}}, 2, 0}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

}  // namespace
}  // namespace uitest
