/*
 * Draws a picture stretched to a box and hit-tests it by pixel alpha. contentBounds is the shared
 * gate: an empty image or box is neither drawn nor hit. setImage raises the version that
 * drawContent hands to the canvas.
 */
#include "engine/display/Bitmap.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/Canvas.hpp"

namespace eng {

Bitmap::Bitmap(Image image, double width, double height, std::string name)
    : DisplayObject(std::move(name)) {
    setImage(std::move(image));
    if (width > 0 && height > 0) setSize(width, height);
}

void Bitmap::setImage(Image image) {
    image_ = std::move(image);
    ++version_;
    // A box that already has a size survives a change of picture.
    if (boxW_ <= 0 || boxH_ <= 0) {
        boxW_ = image_.width;
        boxH_ = image_.height;
    }
    changed();
}

void Bitmap::setSize(double w, double h) {
    boxW_ = std::max(0.0, w);
    boxH_ = std::max(0.0, h);
    changed();
}

Rect Bitmap::contentBounds() const {
    if (image_.empty()) return {};
    return {0, 0, boxW_, boxH_};
}

bool Bitmap::contentHit(Point local) const {
    const Rect r = contentBounds();
    if (!r.contains(local)) return false;
    // Scales box points to pixels: x 30 in a 100-wide box over a 50-pixel image is column 15. The
    // bounds test above rules out division by zero.
    const int px = static_cast<int>(std::floor(local.x / boxW_ * image_.width));
    const int py = static_cast<int>(std::floor(local.y / boxH_ * image_.height));
    return image_.alphaAt(px, py) > 0;
}

void Bitmap::drawContent(Canvas& canvas, const Affine& toScreen, double alpha) const {
    const Rect r = contentBounds();
    if (r.empty()) return;
    canvas.drawImage(image_, lifetime(), version_, r, toScreen, alpha);
}

}  // namespace eng
