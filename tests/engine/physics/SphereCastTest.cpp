// Sphere sweeps over a grid of small trigger boxes, as the spray sweeps the cover's
// coverage cells: exactly the cells the swept sphere touches must come back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <utility>

#include "PhysicsFixture.h"
#include "engine/physics/Physics.h"

using namespace engine;
using engine::test::ExpectNear;

namespace {

using Cell = std::pair<int, int>;

// A 10 x 10 grid lying flat at y = 0.5 under a turned, scaled parent: cell (x, y) has
// its centre at ((x - 5) * 0.2, 0.5, (y - 5) * 0.2) and is 0.1 wide, 0.1 apart.
class SphereCastTest : public engine::test::PhysicsFixture {
protected:
    // The quarter turn about x lays the parent's local y along world z, and the scale of 2 doubles
    // the 0.1 spacing and the 0.05 box size. The cell tops are therefore at y = 0.55, a height the
    // expected distances below rely on.
    void SetUp() override {
        GameObject& grid = Object("Grid", {0, 0.5f, 0}, {90, 0, 0}, {2, 2, 2});
        for (int x = 0; x < 10; ++x)
            for (int y = 0; y < 10; ++y) {
                GameObject& cell = Object("Box", Vector3(x - 5.0f, y - 5.0f, 0) * 0.1f, Vector3::zero, Vector3::one,
                                          grid.transform());
                cell.layer = kCellLayer;
                auto& box = cell.AddComponent<BoxCollider>();
                box.size = Vector3::one * 0.05f;
                box.isTrigger = true;
                cells[&box] = {x, y};
            }
    }

    // Returning a set drops order and repeated hits, so tests that care about either call
    // SphereCastAll themselves. The layer mask limits hits to the grid's boxes, which the cast to
    // BoxCollider relies on; a collider missing from the map makes at() throw.
    std::set<Cell> Sweep(const Vector3& origin, const Vector3& direction, float radius, float length) {
        std::set<Cell> touched;
        for (const RaycastHit& hit :
             Physics::SphereCastAll(origin, radius, direction, length, LayerMask::Layer(kCellLayer)))
            touched.insert(cells.at(static_cast<BoxCollider*>(hit.collider.Get())));
        return touched;
    }

    // Independent of the collider code: the distance from the swept centre to each cell,
    // found in the cell's own space and minimised over the path by ternary search (it is
    // convex). Sets `ambiguous` when a cell lies within a hair of the radius.
    std::set<Cell> Reference(const Vector3& origin, const Vector3& direction, float radius, float length,
                             bool& ambiguous) {
        std::set<Cell> touched;
        ambiguous = false;
        // Length is measured in world units along the path, so a direction such as (1, 0, 1) has
        // to be normalised first.
        Vector3 unit = direction.Normalized();
        for (auto& [box, cell] : cells) {
            Matrix4x4 toCell = box->transform().WorldToLocalMatrix();
            auto distanceAt = [&](double t) {
                Vector3 p = toCell.MultiplyPoint3x4(origin + unit * float(t));
                double h = 0.025, sum = 0;
                for (int i = 0; i < 3; ++i) {
                    // An axis on which the point lies within the box adds nothing, so the distance
                    // is zero inside. For a sweep down at x = z = 0.1, cell (5, 5) is 0.05 - 0.025
                    // = 0.025 away on two axes: 0.0354 locally, 0.0707 in the world. Radius 0.05
                    // misses it and 0.08 touches it.
                    double out = std::max(0.0, std::fabs(double(p[i])) - h);
                    sum += out * out;
                }
                return 2.0 * std::sqrt(sum);  // the grid's scale
            };
            double lo = 0, hi = length;
            // Each round keeps two thirds of the interval, so 80 rounds shrink it to almost
            // nothing. On a tie a minimum lies between a and b, so dropping the part before a is
            // still correct.
            for (int i = 0; i < 80; ++i) {
                double a = lo + (hi - lo) / 3, b = hi - (hi - lo) / 3;
                if (distanceAt(a) < distanceAt(b)) hi = b;
                else lo = a;
            }
            // The search only closes in on its bounds, so both ends of the path are measured
            // directly too.
            double closest = std::min({distanceAt(lo), distanceAt(0), distanceAt(length)});
            // So near the radius, float rounding could decide either way; callers must not compare
            // such a sweep.
            if (std::fabs(closest - radius) < 1e-4) ambiguous = true;
            if (closest <= radius) touched.insert(cell);
        }
        return touched;
    }

    static constexpr int kCellLayer = 12;
    // Turns a hit's collider back into its grid position; filled in SetUp.
    std::map<BoxCollider*, Cell> cells;
};

// The direction need not have unit length, and name labels the case in failure output.
struct SweepCase {
    const char* name;
    Vector3 origin, direction;
    float radius, length;
    std::set<Cell> expected;
};

std::set<Cell> Row(int y) {
    std::set<Cell> row;
    for (int x = 0; x < 10; ++x) row.insert({x, y});
    return row;
}
std::set<Cell> Diagonal() {
    std::set<Cell> d;
    for (int i = 0; i < 10; ++i) d.insert({i, i});
    return d;
}

// Heights compare with the cell tops at 0.55: at y = 0.6 the gap is 0.05, so radius 0.04 misses
// and 0.06 grazes. Going down from 2, a length of 1.4 leaves the same 0.05 gap, while 1.42 leaves
// 0.03, within radius 0.04. The halfway sweep ends at x = -0.1, past cell 4 but 0.05 short of cell
// 5.
const SweepCase kSweepCases[] = {
    {"down onto one cell", {0, 2, 0}, {0, -1, 0}, 0.04f, 10, {{5, 5}}},
    {"down between four cells, too thin", {0.1f, 2, 0.1f}, {0, -1, 0}, 0.05f, 10, {}},
    {"down between four cells, wide enough", {0.1f, 2, 0.1f}, {0, -1, 0}, 0.08f, 10, {{5, 5}, {5, 6}, {6, 5}, {6, 6}}},
    {"along a row", {-2, 0.5f, 0.4f}, {1, 0, 0}, 0.03f, 10, Row(7)},
    {"along a row, passing just above", {-2, 0.6f, 0.4f}, {1, 0, 0}, 0.04f, 10, {}},
    {"along a row, low enough to graze", {-2, 0.6f, 0.4f}, {1, 0, 0}, 0.06f, 10, Row(7)},
    {"along a row, stopping halfway", {-2, 0.5f, 0.4f}, {1, 0, 0}, 0.03f, 1.9f, {{0, 7}, {1, 7}, {2, 7}, {3, 7}, {4, 7}}},
    {"across the diagonal", {-1.1f, 0.5f, -1.1f}, {1, 0, 1}, 0.02f, 3, Diagonal()},
    {"stopping short of the grid", {0, 2, 0}, {0, -1, 0}, 0.04f, 1.4f, {}},
    {"just long enough", {0, 2, 0}, {0, -1, 0}, 0.04f, 1.42f, {{5, 5}}},
    {"starting on a cell, moving away", {0, 0.56f, 0}, {0, 1, 0}, 0.02f, 10, {{5, 5}}},
    {"pointing away from the grid", {0, 2, 0}, {0, 1, 0}, 0.5f, 10, {}},
};

}  // namespace

TEST_F(SphereCastTest, TouchesExactlyTheCellsAlongThePath) {
    for (const auto& c : kSweepCases) {
        SCOPED_TRACE(c.name);
        bool ambiguous;
        // The reference is held to the handwritten answer first, so a failure here points to the
        // table or the reference and not to SphereCastAll.
        ASSERT_EQ(Reference(c.origin, c.direction, c.radius, c.length, ambiguous), c.expected);
        ASSERT_FALSE(ambiguous);
        EXPECT_EQ(Sweep(c.origin, c.direction, c.radius, c.length), c.expected);
    }
}

TEST_F(SphereCastTest, SlantedSpraysMatchTheReference) {
    // A fixed seed repeats the same sweeps on every run of a build, so a reported sweep number can
    // be reproduced.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(-1.2f, 1.2f), height(0.6f, 2.0f), tilt(-0.6f, 0.6f),
        radius(0.01f, 0.15f);
    int checked = 0;
    for (int i = 0; i < 200; ++i) {
        Vector3 origin(across(random), height(random), across(random));
        Vector3 direction(tilt(random), -1.0f, tilt(random));
        float r = radius(random);
        bool ambiguous;
        // Even at the steepest tilt, 10 units carry the sphere from its greatest height to well
        // below the grid, so the end of the path never decides a result.
        std::set<Cell> expected = Reference(origin, direction, r, 10.0f, ambiguous);
        if (ambiguous) continue;
        ++checked;
        ASSERT_EQ(Sweep(origin, direction, r, 10.0f), expected) << "sweep " << i;
    }
    // Guards against a reference that calls nearly everything ambiguous and leaves the test with
    // little to compare.
    EXPECT_GT(checked, 180);
}

TEST_F(SphereCastTest, ReportsTheFirstContactOfEachCell) {
    auto hits = Physics::SphereCastAll({0, 2, 0}, 0.04f, Vector3::down, 10.0f, LayerMask::Layer(kCellLayer));
    ASSERT_EQ(hits.size(), 1u);
    // Distance is how far the sphere's centre travels, 1.41 here, not how far away the contact
    // point is.
    EXPECT_NEAR(hits[0].distance, 2.0f - 0.55f - 0.04f, 1e-5f);
    ExpectNear(hits[0].point, {0, 0.55f, 0});
    ExpectNear(hits[0].normal, Vector3::up);

    auto row = Physics::SphereCastAll({-2, 0.5f, 0.4f}, 0.03f, Vector3::right, 10.0f, LayerMask::Layer(kCellLayer));
    ASSERT_EQ(row.size(), 10u);
    for (size_t i = 0; i < row.size(); ++i) {
        EXPECT_EQ(cells.at(static_cast<BoxCollider*>(row[i].collider.Get())), Cell(int(i), 7));  // nearest first
        // Cell 0 has its centre at x = -1, so contact comes after 1 - 0.05 - 0.03 = 0.92, and each
        // later cell adds 0.2.
        EXPECT_NEAR(row[i].distance, 2.0f - 1.0f + 0.2f * i - 0.05f - 0.03f, 1e-5f);
    }
}

TEST_F(SphereCastTest, ADisabledCellIsNotTouchedAgain) {
    for (const RaycastHit& hit :
         Physics::SphereCastAll({0.1f, 2, 0.1f}, 0.08f, Vector3::down, 10.0f, LayerMask::Layer(kCellLayer)))
        hit.collider->SetEnabled(false);
    EXPECT_TRUE(Sweep({0.1f, 2, 0.1f}, Vector3::down, 0.08f, 10.0f).empty());
    // A wider spray still finds the ring of cells around them.
    EXPECT_EQ(Sweep({0.1f, 2, 0.1f}, Vector3::down, 0.3f, 10.0f).size(), 8u);
}

TEST_F(SphereCastTest, TriggerCellsCanBeLeftOut) {
    // The same sweep finds cell (5, 5) when triggers are not ignored, so the empty result comes
    // from the Ignore argument.
    EXPECT_TRUE(Physics::SphereCastAll({0, 2, 0}, 0.04f, Vector3::down, 10.0f, LayerMask::Layer(kCellLayer),
                                       QueryTriggerInteraction::Ignore)
                    .empty());
}

TEST_F(SphereCastTest, SweepsSpheresToo) {
    GameObject& ball = Object("Ball", {5, 0, 0}, Vector3::zero, {2, 2, 2});
    // The object's scale of 2 makes the world radius 1, so the ball's top is at y = 1.
    ball.AddComponent<SphereCollider>().radius = 0.5f;
    auto hits = Physics::SphereCastAll({5, 5, 0}, 0.5f, Vector3::down, 10.0f);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].distance, 5.0f - 1.0f - 0.5f, 1e-5f);
    ExpectNear(hits[0].point, {5, 1, 0});
    // Contact needs 3.5 units of travel, so 3.4 falls just short.
    EXPECT_TRUE(Physics::SphereCastAll({5, 5, 0}, 0.5f, Vector3::down, 3.4f).empty());
}
