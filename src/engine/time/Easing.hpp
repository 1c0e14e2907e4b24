#pragma once

namespace eng {

enum class Easing { Linear, QuadOut, BounceOut, BackIn };

// Progress t in [0, 1] to eased progress; every curve maps 0 to 0 and 1 to 1.
[[nodiscard]] double ease(Easing e, double t);

}  // namespace eng
