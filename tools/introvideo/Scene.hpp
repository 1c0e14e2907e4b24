#pragma once
// The opening's pictures as SVG documents, one for any moment of it.
#include <string>

namespace introvideo {

inline constexpr double kSceneW = 800, kSceneH = 480;

// The whole scene at `seconds` into a run of `lengthS`, as an SVG document drawn at
// `pixelW` × `pixelH` (the 800 × 480 scene stretched to fit).
std::string sceneAt(double seconds, double lengthS, int pixelW, int pixelH);

}  // namespace introvideo
