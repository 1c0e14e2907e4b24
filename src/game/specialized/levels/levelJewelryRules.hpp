#pragma once
// The Jewelry level's rules, free of any display: where a type's items stand in the price table,
// which part buttons are live, the large variants of type R decorations and when Done shows.
#include <array>
#include <string>

namespace game::jewelry {

inline constexpr int kParts = 3;
// A bonus game follows when round(r × 99) is below this.
inline constexpr int kBonusThreshold = 15;
enum Part : int { Accessory = 0, Decoration, Model };
enum Type : int { TypeB = 0, TypeR = 1 };

// Items per type and part: type B's come first in each price list, type R's after them.
inline constexpr std::array<int, kParts> kCountB{20, 10, 18};
inline constexpr std::array<int, kParts> kCountR{25, 10, 15};
// The part clips in the jewel, by part.
inline constexpr std::array<const char*, kParts> kPartClip{"mcAcc", "mcDecor", "mcModel"};

// round(r): 0 or 1, as likely.
[[nodiscard]] int drawWish(double r);

[[nodiscard]] int itemCount(int type, int part);
// Type R item i is price entry i + the type B count of its part.
[[nodiscard]] int entryOffset(int type, int part);
[[nodiscard]] inline int entryOf(int type, int part, int item) { return item + entryOffset(type, part); }
// The list content of a type's part (type B "…2", type R "…1").
[[nodiscard]] std::string listSymbol(int type, int part);

// Until a model is on, only the model's button is live.
[[nodiscard]] bool partLive(int part, bool modelChosen);
// Part buttons take only a quick release; how far the pointer moved does not matter.
[[nodiscard]] bool partTap(double pressMs, double releaseMs);

// The state a part clip's `mc` shows for item `item`, given the model's `mc` state. Type R
// decorations 0-4 have a large variant (states 11-15) for the large type R models.
[[nodiscard]] int itemState(int type, int part, int item, int modelState);
// A new type R model moves a decoration between its variants: models 10-14 lift states 1-5 to
// 11-15, the others bring 11-15 back to 1-5. Other states, and type B, stay.
[[nodiscard]] int decorationAfterModel(int type, int modelItem, int decorationState);

// The parts set so far; the model is always among them, as nothing else can be set first.
struct Parts {
    std::array<bool, kParts> set{};
    bool modelChosen = false;
    void put(int part);
    void clear();
    // Model plus one more part.
    [[nodiscard]] bool done() const;
};

}  // namespace game::jewelry
