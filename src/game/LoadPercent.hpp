#pragma once
// The load percentage the root shows while a module loads. Shared with the build's picture
// seed (tools/rasterseed), which makes ahead every value a module's load can show, so a first
// run draws its loading frames without opening a font.
#include <cmath>
#include <cstddef>
#include <memory>
#include <string>

#include "engine/display/TextField.hpp"

namespace game {

inline std::unique_ptr<eng::TextField> makeLoadPercent() {
    auto percent = std::make_unique<eng::TextField>("txtPercent");
    percent->setStyle({BOUTIQUE_FONT, 50, eng::Colour{255, 255, 255, 255}, eng::TextAlign::Centre, true});
    percent->setSize(200, 64);
    percent->setPosition(412, 210);
    percent->setTouchEnabled(false);
    return percent;
}

// What the percentage says with `loaded` of a load's `total` pictures ready.
inline std::string loadPercentText(std::size_t loaded, std::size_t total) {
    const auto percent = static_cast<long>(std::floor(static_cast<double>(loaded) / static_cast<double>(total) * 100));
    return std::to_string(percent) + "%";
}

}  // namespace game
