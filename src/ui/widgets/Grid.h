#pragma once
// Lays its children out in a row, a column, a grid, pages of grids or a circle,
// starting from where the first child stands. Applied when the object starts;
// call ApplySortEffect again after adding or removing children.
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

class Grid : public Component {
public:
    enum class Arrangement { Horizontal = 0, Vertical = 1, Grid = 2, Page = 3, Circle = 4 };

    Arrangement arrangement = Arrangement::Horizontal;
    float cellWidth = 200;
    float cellHeight = 200;
    int GridWidthNum = 0;  // columns in Grid mode
    float radiu = 10;      // circle radius
    Vector3 centerPos;
    int EachPageItemWidthNum = 0;  // columns per page
    int EachPageItemNum = 0;       // items per page
    int PageCount = -1;            // computed in Page mode
    bool sortedByName = false;
    bool IsInOrder = true;
    bool IsMiddleInOrder = false;

    // The children's new local positions in child order (and moves them there),
    // or none when this layout cannot be applied: no children, zero columns,
    // zero radius or zero page sizes.
    std::optional<std::vector<Vector3>> ApplySortEffect();

    void Start() override { ApplySortEffect(); }
    std::string TypeName() const override { return "Grid"; }
};
