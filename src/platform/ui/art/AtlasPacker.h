#pragma once
// Skyline packing of rectangles onto fixed-size pages: each rectangle is
// placed where its bottom edge sits lowest (then leftmost) on the current
// skyline; a rectangle that fits nowhere opens a new page. Sizes passed in
// already include any padding the caller wants around its content.
#include <vector>

struct PackedRect {
    int width = 0, height = 0;  // in
    int page = -1;              // out: -1 when larger than a page
    int x = 0, y = 0;           // out: top-left corner, y down from the page's top
};

class AtlasPacker {
public:
    AtlasPacker(int pageWidth, int pageHeight) : pageWidth_(pageWidth), pageHeight_(pageHeight) {}

    // Places every rectangle, tallest first for a tight fit; the order of
    // `rects` is kept. Returns the number of pages used.
    int Pack(std::vector<PackedRect>& rects);
    // Height actually used on each page after Pack (pages may be cut to it).
    const std::vector<int>& usedHeights() const { return usedHeights_; }

private:
    struct Segment {
        int x, y, width;  // y: lowest free row of this stretch of the skyline
    };
    bool Place(std::vector<Segment>& skyline, int w, int h, int& outX, int& outY) const;

    int pageWidth_, pageHeight_;
    std::vector<int> usedHeights_;
};
