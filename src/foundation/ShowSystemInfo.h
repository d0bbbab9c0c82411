#pragma once
// Device-information panel: thirteen black labels, "name:value", in two
// columns (x = 500 and x = 100 pixels from the left, rows eachY apart from the
// top). Filled once when created; the device does not change under it.
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"

class ShowSystemInfo : public Component {
public:
    float eachY = 80;  // row spacing, pixels
    int layer = 5;     // the UI layer the labels draw on

    struct Row {
        std::string text;
        float x = 0, y = 0;  // top-left, pixels from the screen's top-left
    };
    // The labels, first column then second.
    std::vector<Row> Rows() const;

    void Awake() override;
};
