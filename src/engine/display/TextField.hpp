/*
 * Gives text a fixed local rectangle starting at (0, 0), which serves as bounds, hit area and
 * drawing box alike. Changing the text therefore never changes the size; only setSize does.
 */
#pragma once
#include <string>

#include "engine/display/DisplayObject.hpp"
#include "engine/render/TextStyle.hpp"

namespace eng {

// A text box of a fixed size; the text is laid out inside it (wrapped when multi-line).
class TextField : public DisplayObject {
public:
    explicit TextField(std::string name = {}) : DisplayObject(std::move(name)) {}

    [[nodiscard]] const std::string& text() const { return text_; }
    void setText(std::string t);
    [[nodiscard]] const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& s);
    void setSize(double w, double h);
    [[nodiscard]] double boxWidth() const { return boxW_; }
    [[nodiscard]] double boxHeight() const { return boxH_; }
    void setMultiline(bool m);
    [[nodiscard]] bool multiline() const { return multiline_; }

protected:
    [[nodiscard]] Rect contentBounds() const override { return {0, 0, boxW_, boxH_}; }
    // The whole box takes hits, including the gaps between letters.
    [[nodiscard]] bool contentHit(Point local) const override {
        return contentBounds().contains(local);
    }
    void drawContent(Canvas& canvas, const Affine& toScreen, double alpha) const override;

private:
    std::string text_;
    TextStyle style_;
    // Local units, before any scale: at scaleX 2, unrotated and without children or clip,
    // boxWidth() stays 100 while width() reads 200.
    double boxW_ = 100, boxH_ = 30;
    bool multiline_ = false;
};

}  // namespace eng
