/*
 * Finds a page and position for each rectangle by keeping, per page, a skyline: segments from left
 * to right that together span the page width, each with the first free row below what is already
 * placed. Pack sorts the rectangles and tries the pages in order; Place picks the spot on one page
 * and updates its skyline.
 */
#include "platform/ui/art/AtlasPacker.h"

#include <algorithm>
#include <numeric>

bool AtlasPacker::Place(std::vector<Segment>& skyline, int w, int h, int& outX, int& outY) const {
    int bestIndex = -1, bestY = 0, bestEnd = 0, bestX = 0;
    for (size_t i = 0; i < skyline.size(); ++i) {
        const int x = skyline[i].x;
        // Segments run left to right, so if this start is too far right, the later ones are too.
        if (x + w > pageWidth_) break;
        // The rectangle rests on the highest segment it spans.
        int y = 0, covered = 0;
        for (size_t j = i; j < skyline.size() && covered < w; ++j) {
            y = std::max(y, skyline[j].y);
            covered += skyline[j].width;
        }
        if (y + h > pageHeight_) continue;
        // Lowest bottom edge wins; on a tie, the leftmost.
        if (bestIndex < 0 || y + h < bestEnd || (y + h == bestEnd && x < bestX)) {
            bestIndex = static_cast<int>(i);
            bestY = y;
            bestEnd = y + h;
            bestX = x;
        }
    }
    if (bestIndex < 0) return false;
    outX = bestX;
    outY = bestY;
    // Replace the covered stretch by one segment at the rectangle's bottom.
    Segment placed{bestX, bestY + h, w};
    // Example: on {0,10,20},{20,0,40} (x, y, width) a 30x5 rectangle rests at y 10, giving
    // {0,15,30},{30,0,30}; the gap under its right part is lost.
    std::vector<Segment> next;
    next.reserve(skyline.size() + 2);
    for (const Segment& s : skyline) {
        const int sEnd = s.x + s.width, pEnd = placed.x + placed.width;
        if (sEnd <= placed.x || s.x >= pEnd) {
            next.push_back(s);
            continue;
        }
        if (s.x < placed.x) next.push_back({s.x, s.y, placed.x - s.x});
        // True only at the first segment the rectangle overlaps, so it is added once.
        if (next.empty() || next.back().x + next.back().width <= placed.x) next.push_back(placed);
        if (sEnd > pEnd) next.push_back({pEnd, s.y, sEnd - pEnd});
    }
    // Merge neighbours at the same height so the skyline stays short.
    skyline.clear();
    for (const Segment& s : next) {
        if (!skyline.empty() && skyline.back().y == s.y && skyline.back().x + skyline.back().width == s.x)
            skyline.back().width += s.width;
        else
            skyline.push_back(s);
    }
    return true;
}

int AtlasPacker::Pack(std::vector<PackedRect>& rects) {
    // Sorts indices, not the rectangles, because callers match results to their input by position.
    std::vector<size_t> order(rects.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (rects[a].height != rects[b].height) return rects[a].height > rects[b].height;
        return rects[a].width > rects[b].width;
    });
    std::vector<std::vector<Segment>> pages;
    usedHeights_.clear();
    for (size_t index : order) {
        PackedRect& r = rects[index];
        r.page = -1;
        // Such a rectangle keeps page -1, and its x and y are left untouched.
        if (r.width <= 0 || r.height <= 0 || r.width > pageWidth_ || r.height > pageHeight_) continue;
        bool placed = false;
        for (size_t p = 0; p < pages.size() && !placed; ++p) {
            if (Place(pages[p], r.width, r.height, r.x, r.y)) {
                r.page = static_cast<int>(p);
                placed = true;
            }
        }
        if (!placed) {
            // An empty page is one segment over the full width, so Place succeeds for anything
            // that passed the size test above.
            pages.push_back({Segment{0, 0, pageWidth_}});
            usedHeights_.push_back(0);
            Place(pages.back(), r.width, r.height, r.x, r.y);
            r.page = static_cast<int>(pages.size() - 1);
        }
        usedHeights_[r.page] = std::max(usedHeights_[r.page], r.y + r.height);
    }
    return static_cast<int>(pages.size());
}
