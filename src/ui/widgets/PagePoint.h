#pragma once
// Page dots: one dot per page, laid out by a Grid, with a marker on the current
// page's dot. The dot (goBackImage) is cloned for the other pages on the first
// Init; Next and Previous wrap around.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

class Grid;

class PagePoint : public Component {
public:
    // Paths below this object, resolved in Awake.
    std::string tranCurPagePath = "Current";
    std::string goBackImagePath = "Dots/Dot";
    std::string girdPath = "Dots";

    Transform* tranCurPage = nullptr;
    Transform* goBackImage = nullptr;
    Grid* gird = nullptr;
    std::vector<Vector3> backPos;  // dot positions, local to the dots' parent
    int curPageIndex = 0;

    void Init(int pageNum, int pageIndex, bool firstInit);
    void NextPage();
    void PrePage();
    int pageNum() const { return pageNum_; }

    void Awake() override;
    std::string TypeName() const override { return "PagePoint"; }

private:
    void PlaceMarker();
    void CollectPositions();
    int pageNum_ = 0;
};
