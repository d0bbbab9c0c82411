/*
 * Works out a position for each child from its index in the layout order and moves the child
 * there. Settings that cannot be laid out are turned away first, then the order and the starting
 * point are fixed, and one loop places the children by arrangement. The result is read back in
 * child order, so a caller can index it by sibling even when the layout went by name.
 */
#include "ui/widgets/Grid.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/core/Transform.h"

std::optional<std::vector<Vector3>> Grid::ApplySortEffect() {
    Transform* t = transform();
    const int n = t->childCount();
    if (n == 0) return std::nullopt;
    // These checks run before anything moves, so a refused layout leaves the children and
    // PageCount as they were. They also keep the divisions and remainders below away from zero.
    switch (arrangement) {
        case Arrangement::Grid:
            if (GridWidthNum <= 0) return std::nullopt;
            break;
        case Arrangement::Page:
            if (EachPageItemNum <= 0 || EachPageItemWidthNum <= 0) return std::nullopt;
            break;
        case Arrangement::Circle:
            if (radiu == 0) return std::nullopt;
            break;
        default:
            break;
    }

    // Layout order: child order, or by name compared byte by byte (so "Item10"
    // comes before "Item2"; layouts number their items with leading zeros).
    std::vector<Transform*> order(static_cast<size_t>(n));
    // Sorting works on this list of pointers, so the sibling order in the hierarchy stays the
    // same.
    for (int i = 0; i < n; ++i) order[static_cast<size_t>(i)] = t->GetChild(i);
    if (sortedByName)
        std::stable_sort(order.begin(), order.end(),
                         [](const Transform* a, const Transform* b) { return a->name() < b->name(); });

    // The origin is the first sibling's position, even if sorting by name puts another child first
    // in the layout.
    Vector3 p0 = t->GetChild(0)->localPosition();
    const float half = static_cast<float>(n - 1) / 2;
    // Half the row's length is taken off so that the first child's old place becomes the centre:
    // three children 200 wide give half = 1, and from x = 0 they land at -200, 0 and 200.
    if (IsMiddleInOrder) {
        if (arrangement == Arrangement::Horizontal) p0 = p0 - Vector3(cellWidth * half, 0, 0);
        if (arrangement == Arrangement::Vertical) p0 = p0 + Vector3(0, cellHeight * half, 0);
    }
    // Rounds up so that a part-filled last page counts: 7 items at 3 per page give (7 + 2) / 3 =
    // 3.
    if (arrangement == Arrangement::Page) PageCount = (n + EachPageItemNum - 1) / EachPageItemNum;

    for (int i = 0; i < n; ++i) {
        const float fi = static_cast<float>(i);
        Vector3 p = p0;
        switch (arrangement) {
            case Arrangement::Horizontal:
                p = IsInOrder ? p0 + Vector3(cellWidth * fi, 0, 0) : p0 - Vector3(cellWidth * fi, 0, 0);
                break;
            case Arrangement::Vertical:
                p = IsInOrder ? p0 - Vector3(0, cellHeight * fi, 0) : p0 + Vector3(0, cellHeight * fi, 0);
                break;
            case Arrangement::Grid:
                // Rows fill from left to right and then go down: with 3 columns and 200 by 200
                // cells, item 5 is in column 2, row 1, at (400, -200) from the origin.
                p = p0 + Vector3(cellWidth * static_cast<float>(i % GridWidthNum),
                                 -cellHeight * static_cast<float>(i / GridWidthNum), 0);
                break;
            case Arrangement::Page: {
                // Pages stand side by side, each as wide as its columns. With 6 items per page in
                // 3 columns of 200, item 8 is on page 1 at row 0, column 2, so x moves by 400 +
                // 600 = 1000.
                const int page = i / EachPageItemNum, within = i % EachPageItemNum;
                const int row = within / EachPageItemWidthNum, column = within % EachPageItemWidthNum;
                p = p0 + Vector3(cellWidth * static_cast<float>(column) +
                                     cellWidth * static_cast<float>(EachPageItemWidthNum * page),
                                 -cellHeight * static_cast<float>(row), 0);
                break;
            }
            case Arrangement::Circle: {
                // Dividing by n rather than n - 1 keeps the last child off the first: four
                // children stand at 0, 90, 180 and 270 degrees. The origin p0 plays no part here.
                const float theta = 2 * std::numbers::pi_v<float> * fi / static_cast<float>(n);
                p = Vector3(centerPos.x + radiu * std::cos(theta), centerPos.y + radiu * std::sin(theta), 0);
                break;
            }
        }
        order[static_cast<size_t>(i)]->SetLocalPosition(p);
    }
    std::vector<Vector3> out(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) out[static_cast<size_t>(i)] = t->GetChild(i)->localPosition();
    return out;
}
