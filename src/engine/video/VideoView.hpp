#pragma once
// A video area of the display tree: shows the pictures of one play at a box of points and
// reports on itself (see VideoEvents.hpp). Pictures are decoded at the size the box has on
// screen, so the video is as sharp as the display allows and the renderer need not scale it.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/display/DisplayObject.hpp"
#include "engine/render/Image.hpp"
#include "engine/video/VideoPlayback.hpp"

namespace eng {

class VideoService;

class VideoView : public DisplayObject {
public:
    VideoView(VideoService& service, double w, double h, std::string name = "video");
    ~VideoView() override;

    // Starts `file` from its beginning; an earlier play ends silently. Every outcome,
    // failures included, is reported from a later frame's update, never from here.
    void play(const std::filesystem::path& file);
    // Ends the play without a report and frees its decoder and sound; the picture stays.
    void stop();
    // From play() until the stopped report or stop().
    [[nodiscard]] bool playing() const;

    [[nodiscard]] double boxWidth() const { return w_; }
    [[nodiscard]] double boxHeight() const { return h_; }
    // The picture now shown (empty before the first one).
    [[nodiscard]] const Image& picture() const { return picture_; }

protected:
    [[nodiscard]] Rect contentBounds() const override;
    [[nodiscard]] bool contentHit(Point local) const override;
    void drawContent(Canvas& canvas, const Affine& toScreen, double alpha) const override;

private:
    void hear(VideoPoll news);

    VideoService& service_;
    double w_, h_;
    Image picture_;
    std::uint64_t version_ = 0;
    // The box's size in screen pixels when last drawn: what the decoder scales to.
    mutable int pixelW_, pixelH_;
    std::unique_ptr<VideoPlayback> play_;
};

}  // namespace eng
