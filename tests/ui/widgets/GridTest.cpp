/*
 * Checks where Grid puts its children in each arrangement, mainly through the positions that
 * ApplySortEffect returns. A test builds the children first, adds the Grid, sets its public fields
 * and then applies the layout, or lets a frame do it at start. Lines, grids and pages run from the
 * first child's position, while a circle uses its own centre. Settings that allow no layout give
 * an empty result and leave the children alone.
 */
#include "ui/widgets/Grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "WidgetFixture.h"

namespace {
class GridTest : public WidgetFixture {
protected:
    // A grid object with `n` children "C0".. ; the first at `first`.
    Grid* Make(int n, Vector3 first = {10, 20, 0}) {
        GameObject* go = Node("Grid");
        // Only the first child gets a chosen place, as it sets the origin. The others start at
        // zero and must be moved by the layout.
        for (int i = 0; i < n; ++i) Child("C" + std::to_string(i), go->transform(), i == 0 ? first : Vector3{});
        return go->AddComponent<Grid>();
    }
};

// Compares child by child within 0.001, z included. The size check returns from this helper on a
// mismatch, so the loop cannot index past the end of the shorter list.
void ExpectPositions(const std::vector<Vector3>& got, const std::vector<Vector3>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 1e-3f) << "child " << i;
        EXPECT_NEAR(got[i].y, want[i].y, 1e-3f) << "child " << i;
        EXPECT_NEAR(got[i].z, want[i].z, 1e-3f) << "child " << i;
    }
}

// One single-line layout with the expected places in child order.
struct LineCase {
    const char* name;
    Grid::Arrangement arrangement;
    bool inOrder, middle;
    std::vector<Vector3> want;  // 3 children from (10, 20), cells 100 x 50
};

// Centring moves the line back so that the middle child lands on the origin: with three cells of
// 100 from x = 10 the row starts at 10 - 100 = -90. In-order columns go down, so y falls by 50 a
// step: 20, -30, -80.
TEST_F(GridTest, RowsAndColumnsRunFromTheFirstChildEitherWayAndCentreOnIt) {
    using A = Grid::Arrangement;
    const LineCase cases[] = {
        {"row", A::Horizontal, true, false, {{10, 20, 0}, {110, 20, 0}, {210, 20, 0}}},
        {"row backwards", A::Horizontal, false, false, {{10, 20, 0}, {-90, 20, 0}, {-190, 20, 0}}},
        {"centred row", A::Horizontal, true, true, {{-90, 20, 0}, {10, 20, 0}, {110, 20, 0}}},
        {"column downwards", A::Vertical, true, false, {{10, 20, 0}, {10, -30, 0}, {10, -80, 0}}},
        {"column upwards", A::Vertical, false, false, {{10, 20, 0}, {10, 70, 0}, {10, 120, 0}}},
        {"centred column", A::Vertical, true, true, {{10, 70, 0}, {10, 20, 0}, {10, -30, 0}}},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case needs a new grid. A layout moves the first child, for instance to -90 when
        // centred, and the next case would start from there.
        Grid* g = Make(3);
        g->arrangement = c.arrangement;
        g->cellWidth = 100;
        g->cellHeight = 50;
        g->IsInOrder = c.inOrder;
        g->IsMiddleInOrder = c.middle;
        auto laid = g->ApplySortEffect();
        ASSERT_TRUE(laid);
        ExpectPositions(*laid, c.want);
        // The children stand where the result says.
        EXPECT_NEAR(g->transform()->GetChild(2)->localPosition().x, c.want[2].x, 1e-3f);
        GameObject::DestroyImmediate(g->gameObject());
    }
}

TEST_F(GridTest, GridFillsRowsOfColumnsAndPagesSitSideBySide) {
    Grid* g = Make(5, {0, 0, 0});
    g->arrangement = Grid::Arrangement::Grid;
    g->cellWidth = 10;
    g->cellHeight = 20;
    g->GridWidthNum = 2;
    // Child i takes column i % 2 and row i / 2, so the fifth (i = 4) stands at column 0, row 2,
    // which is y = -2 * 20 = -40.
    ExpectPositions(*g->ApplySortEffect(), {{0, 0, 0}, {10, 0, 0}, {0, -20, 0}, {10, -20, 0}, {0, -40, 0}});

    // Pages of 2 x 2: the fifth item opens page two, one page width (2 cells) on.
    g->arrangement = Grid::Arrangement::Page;
    g->EachPageItemWidthNum = 2;
    g->EachPageItemNum = 4;
    // The first child still stands at zero, so the origin is unchanged. The fifth item is slot 0
    // of the second page: x = 2 * 10 = 20, y = 0. Five items at four a page round up to two pages.
    ExpectPositions(*g->ApplySortEffect(), {{0, 0, 0}, {10, 0, 0}, {0, -20, 0}, {10, -20, 0}, {20, 0, 0}});
    EXPECT_EQ(g->PageCount, 2);
}

TEST_F(GridTest, CircleSpreadsEvenlyAroundItsCentreInThePlane) {
    Grid* g = Make(4, {5, 5, 7});
    g->arrangement = Grid::Arrangement::Circle;
    g->radiu = 30;
    g->centerPos = {100, 0, 9};
    // Four children are 360 / 4 = 90 degrees apart, starting at the right and going
    // counter-clockwise: 100 + 30 = 130 comes first. The z is 0 although both the first child (7)
    // and the centre (9) have another.
    ExpectPositions(*g->ApplySortEffect(), {{130, 0, 0}, {100, 30, 0}, {70, 0, 0}, {100, -30, 0}});
}

TEST_F(GridTest, NothingIsAppliedWithoutChildrenColumnsRadiusOrPageSizes) {
    EXPECT_FALSE(Make(0)->ApplySortEffect());
    struct Case {
        const char* name;
        Grid::Arrangement arrangement;
        int columns, perPage, perPageColumns;
        float radius;
    };
    // Each case sets just one value to zero and keeps the others usable, so a refusal can come
    // only from that value.
    const Case cases[] = {
        {"grid without columns", Grid::Arrangement::Grid, 0, 4, 2, 10},
        {"page without items per page", Grid::Arrangement::Page, 2, 0, 2, 10},
        {"page without columns", Grid::Arrangement::Page, 2, 4, 0, 10},
        {"circle of radius 0", Grid::Arrangement::Circle, 2, 4, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Grid* g = Make(3, {1, 2, 0});
        g->arrangement = c.arrangement;
        g->GridWidthNum = c.columns;
        g->EachPageItemNum = c.perPage;
        g->EachPageItemWidthNum = c.perPageColumns;
        g->radiu = c.radius;
        EXPECT_FALSE(g->ApplySortEffect());
        EXPECT_EQ(g->transform()->GetChild(0)->localPosition(), Vector3(1, 2, 0));  // untouched
        GameObject::DestroyImmediate(g->gameObject());
    }
}

TEST_F(GridTest, SortedByNameLaysOutInOrdinalTextOrder) {
    // Byte-by-byte comparison: "Item10" sorts before "Item2", capitals before
    // small letters; the result stays in child order.
    GameObject* go = Node("Grid");
    const char* names[] = {"Item2", "Item10", "Item1", "item0", "Item3"};
    for (const char* n : names) Child(n, go->transform());
    auto* g = go->AddComponent<Grid>();
    // Cells one unit wide make each x equal to the slot number.
    g->cellWidth = 1;
    g->sortedByName = true;
    auto laid = g->ApplySortEffect();
    ASSERT_TRUE(laid);
    // Order Item1, Item10, Item2, Item3, item0 -> slots 0..4.
    ExpectPositions(*laid, {{2, 0, 0}, {1, 0, 0}, {0, 0, 0}, {4, 0, 0}, {3, 0, 0}});
}

TEST_F(GridTest, StartLaysTheChildrenOut) {
    Grid* g = Make(2, {0, 0, 0});
    g->cellWidth = 40;
    // ApplySortEffect is not called here; the first frame has to do it.
    RunFrames(1);
    EXPECT_EQ(g->transform()->GetChild(1)->localPosition(), Vector3(40, 0, 0));
}
}  // namespace
