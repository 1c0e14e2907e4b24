#pragma once
// A canvas that blends nothing: the tree walk still makes every call (so its own cost is all
// that is measured), and the calls are counted so none can be optimised away unseen.
#include <cstdint>

#include "engine/render/Canvas.hpp"

namespace bench {

class NullCanvas final : public eng::Canvas {
public:
    void drawArt(const std::filesystem::path&, const eng::Rect&, const eng::Affine&, double) override {
        ++calls_;
    }
    void drawText(const eng::TextStyle&, const std::string&, const eng::Rect&, bool,
                  const eng::Affine&, double) override {
        ++calls_;
    }
    void drawLines(const std::vector<eng::LineSegment>&, const eng::Affine&, double) override {
        ++calls_;
    }
    void fillRect(const eng::Rect&, eng::Colour, const eng::Affine&, double) override { ++calls_; }
    void drawImage(const eng::Image&, const std::weak_ptr<char>&, std::uint64_t, const eng::Rect&,
                   const eng::Affine&, double) override {
        ++calls_;
    }
    void pushClip(const eng::Rect&) override { ++calls_; }
    void popClip() override { ++calls_; }
    void beginLayer() override { ++calls_; }
    void endLayer(const std::vector<eng::Rect>&, double) override { ++calls_; }
    [[nodiscard]] double pixelScale() const override { return 1.0; }

    [[nodiscard]] std::uint64_t calls() const { return calls_; }

private:
    std::uint64_t calls_ = 0;
};

}  // namespace bench
