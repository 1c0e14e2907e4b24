/*
 * Pure arithmetic behind the jewel level: item counts, price entries, list names, decoration
 * variants and completeness. Items count from 0 and clip states from 1, and the functions convert
 * between the two. Any type other than TypeR is treated as type B.
 */
#include "game/specialized/levels/levelJewelryRules.hpp"

#include <algorithm>

#include "game/specialized/levels/stationLevelRules.hpp"

namespace game::jewelry {

namespace {

// Model items from 0, so these models show as states 11 to 15.
constexpr int kLargeModelFirst = 10;
constexpr int kLargeModelLast = 14;
constexpr int kVariantDecorations = 5;
constexpr int kVariantShift = 10;

bool validPart(int part) { return part >= 0 && part < kParts; }

}  // namespace

int drawWish(double r) { return std::clamp(levels::drawWhole(r, 1), 0, 1); }

int itemCount(int type, int part) {
    if (!validPart(part)) return 0;
    return (type == TypeR ? kCountR : kCountB)[static_cast<std::size_t>(part)];
}

// Type R accessory 4 is price entry 24, after the 20 of type B.
int entryOffset(int type, int part) {
    return type == TypeR && validPart(part) ? kCountB[static_cast<std::size_t>(part)] : 0;
}

std::string listSymbol(int type, int part) {
    static constexpr std::array<const char*, kParts> kStem{"level_jewelry_acc", "level_jewelry_decor",
                                                           "level_jewelry_model"};
    std::string name = kStem[static_cast<std::size_t>(std::clamp(part, 0, kParts - 1))];
    // The suffix runs opposite to the type's number: TypeR (1) gives "level_jewelry_model1", TypeB
    // (0) "level_jewelry_model2".
    name += type == TypeR ? '1' : '2';
    return name;
}

bool partLive(int part, bool modelChosen) { return part == Model || modelChosen; }

bool partTap(double pressMs, double releaseMs) { return releaseMs - pressMs < levels::kTapMs; }

int itemState(int type, int part, int item, int modelState) {
    if (type == TypeR && part == Decoration && item >= 0 && item < kVariantDecorations &&
        modelState >= kLargeModelFirst + 1)
        return item + 1 + kVariantShift;
    return item + 1;
}

int decorationAfterModel(int type, int modelItem, int decorationState) {
    if (type != TypeR) return decorationState;
    const bool large = modelItem >= kLargeModelFirst && modelItem <= kLargeModelLast;
    // Model 10 moves decoration state 3 to 13, and model 9 brings 13 back to 3. States 6 to 10
    // have no variant and fall through.
    if (large && decorationState >= 1 && decorationState <= kVariantDecorations) return decorationState + kVariantShift;
    if (!large && decorationState >= 1 + kVariantShift && decorationState <= kVariantDecorations + kVariantShift)
        return decorationState - kVariantShift;
    return decorationState;
}

void Parts::put(int part) {
    if (!validPart(part)) return;
    set[static_cast<std::size_t>(part)] = true;
    if (part == Model) modelChosen = true;
}

void Parts::clear() {
    set = {};
    modelChosen = false;
}

// An accessory and a decoration without a model do not count as done.
bool Parts::done() const { return set[Model] && std::count(set.begin(), set.end(), true) >= 2; }

}  // namespace game::jewelry
