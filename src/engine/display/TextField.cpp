/*
 * Setters store the text, style and box and report the change to the root; drawContent hands them
 * all to the canvas.
 */
#include "engine/display/TextField.hpp"

#include "engine/render/Canvas.hpp"

namespace eng {

void TextField::setText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    changed();
}

void TextField::setStyle(const TextStyle& s) {
    if (s == style_) return;
    style_ = s;
    changed();
}

void TextField::setSize(double w, double h) {
    boxW_ = w;
    boxH_ = h;
    changed();
}

void TextField::setMultiline(bool m) {
    multiline_ = m;
    changed();
}

void TextField::drawContent(Canvas& canvas, const Affine& toScreen, double alpha) const {
    // Empty text draws nothing, yet its box still counts for bounds and touch.
    if (text_.empty()) return;
    canvas.drawText(style_, text_, contentBounds(), multiline_, toScreen, alpha);
}

}  // namespace eng
