#pragma once
#include <cstdint>
#include <string>

#include "engine/display/DisplayObject.hpp"
#include "engine/render/Image.hpp"

namespace eng {

// A decoded picture (an icon from the web or from the shipped files) drawn into a box of
// points. The picture is stretched to the box, so the layout decides its size, not its pixels.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::string name = {}) : DisplayObject(std::move(name)) {}
    // A box of zero or less takes the picture's pixel size as points.
    Bitmap(Image image, double width, double height, std::string name = {});

    [[nodiscard]] const Image& image() const { return image_; }
    void setImage(Image image);
    void setSize(double w, double h);
    [[nodiscard]] double boxWidth() const { return boxW_; }
    [[nodiscard]] double boxHeight() const { return boxH_; }

protected:
    [[nodiscard]] Rect contentBounds() const override;
    // Transparent pixels are not a hit, as with library art.
    [[nodiscard]] bool contentHit(Point local) const override;
    void drawContent(Canvas& canvas, const Affine& toScreen, double alpha) const override;

private:
    Image image_;
    double boxW_ = 0, boxH_ = 0;
    // Tells the renderer that its upload of the previous picture is stale.
    std::uint64_t version_ = 0;
};

}  // namespace eng
