// Lays rectangles out left to right, starting a new row whenever one would pass a given width.
#pragma once

#include <algorithm>

#include "bitmap.h"

namespace bake {

class Shelf {
public:
    explicit Shelf(int row_width) : row_width_(row_width) {}

    Area place(int width, int height) {
        if (x_ > 0 && x_ + width > row_width_) {
            x_ = 0;
            y_ = height_;
        }
        const Area area{x_, y_, width, height};
        x_ += width;
        width_ = std::max(width_, x_);
        height_ = std::max(height_, y_ + height);
        return area;
    }

    int width() const { return width_; }
    int height() const { return height_; }

private:
    int row_width_;
    int x_ = 0, y_ = 0;
    int width_ = 1, height_ = 1;
};

}  // namespace bake
