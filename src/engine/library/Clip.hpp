#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/DisplayObject.hpp"
#include "engine/library/SymbolDef.hpp"

namespace eng {

class Library;

// A library element: numbered visual states (frames, from 1), each with its picture and its
// named children, and an optional timeline that runs those frames at the stage's rate.
// Children made by the library for a frame are replaced when the frame changes, except those
// of the same name and symbol in both, which keep their instance (and any state the game gave
// them). Children the game added itself stay.
class Clip : public DisplayObject {
public:
    Clip(std::string name, const SymbolDef* def, Library* library);
    ~Clip() override;

    [[nodiscard]] const std::string& symbol() const;
    [[nodiscard]] int currentFrame() const { return frame_; }
    [[nodiscard]] int visualState() const override { return frame_; }
    [[nodiscard]] int totalFrames() const;
    [[nodiscard]] std::string currentLabel() const;
    [[nodiscard]] bool isPlaying() const { return playing_; }

    // Out-of-range frames are held to the first or last; an unknown label does nothing.
    void gotoAndStop(int frame);
    bool gotoAndStop(std::string_view label);
    void gotoAndPlay(int frame);
    bool gotoAndPlay(std::string_view label);
    void play();
    void stop();
    void nextFrame();
    void prevFrame();

    void advanceFrame() override;

protected:
    [[nodiscard]] Rect contentBounds() const override;
    [[nodiscard]] bool contentHit(Point local) const override;
    void drawContent(Canvas& canvas, const Affine& toScreen, double alpha) const override;

private:
    void enterFrame(int frame, bool runFrameActions);
    void buildChildren(const FrameDef* previous);
    [[nodiscard]] const FrameDef* frameDef() const;

    const SymbolDef* def_;
    Library* library_;
    int frame_ = 1;
    bool playing_ = false;
    // The children this clip made for its frame, with their lifetimes: an address alone could
    // name an element the game added after destroying ours.
    std::vector<std::pair<DisplayObject*, std::weak_ptr<char>>> madeByLibrary_;
    // Children a frame change removed; kept until the next frame so that a listener still on
    // the call stack never runs on freed memory.
    std::vector<std::unique_ptr<DisplayObject>> retired_;
};

}  // namespace eng
