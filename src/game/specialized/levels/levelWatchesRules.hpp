#pragma once
// The Watches level's rules, free of any display: the four parts, which part buttons are live
// and when the watch is complete.
#include <array>

namespace game::watches {

inline constexpr int kParts = 4;
// A bonus game follows when round(r × 99) is below this.
inline constexpr int kBonusThreshold = 10;
enum Part : int { Hands = 0, Strap, Dial, Frame };
inline constexpr std::array<int, kParts> kItemCount{5, 25, 18, 25};
// The part clips in the watch and the list content of each part, by part.
inline constexpr std::array<const char*, kParts> kPartClip{"mcLimba", "mcCurea", "mcCadran", "mcRama"};
inline constexpr std::array<const char*, kParts> kListSymbol{"level_watches_arrow", "level_watches_belt",
                                                             "level_watches_dial", "level_watches_frames"};

[[nodiscard]] int itemCount(int part);
// Until a frame is on, only the frame's button is live.
[[nodiscard]] bool partLive(int part, bool frameChosen);

struct Parts {
    std::array<bool, kParts> set{};
    bool frameChosen = false;
    // A part set twice counts once.
    void put(int part);
    // All four parts: a watch without hands, strap or dial cannot be finished.
    [[nodiscard]] bool done() const;
};

}  // namespace game::watches
