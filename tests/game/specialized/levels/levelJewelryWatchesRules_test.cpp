/*
 * Checks the rules of the jewelry and watches levels as plain functions, without an engine. In
 * both, one part must be chosen first and unlocks the others: the model for jewelry, the frame for
 * watches. A Parts value records what has been put on and decides when the piece is done. The
 * jewelry tests also cover how items map to entries and how decorations follow the model's size.
 */
#include <gtest/gtest.h>

#include "game/specialized/levels/levelJewelryRules.hpp"
#include "game/specialized/levels/levelWatchesRules.hpp"
#include "game/specialized/levels/stationLevelRules.hpp"

namespace game {
namespace {

TEST(JewelryEntries, TypeRItemsStandAfterTypeB) {
    using namespace jewelry;
    struct Case {
        int type, part, item, entry;
    };
    // A TypeB item is its own entry, and a TypeR item is moved on by the TypeB count of its part:
    // 20 accessories, 10 decorations or 18 models. So TypeR model 14 is entry 18 + 14 = 32.
    const Case cases[] = {
        {TypeB, Accessory, 0, 0},   {TypeB, Accessory, 19, 19}, {TypeR, Accessory, 0, 20},
        {TypeR, Accessory, 24, 44}, {TypeB, Decoration, 9, 9},  {TypeR, Decoration, 2, 12},
        {TypeR, Decoration, 9, 19}, {TypeB, Model, 17, 17},     {TypeR, Model, 0, 18},
        {TypeR, Model, 14, 32},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(entryOf(c.type, c.part, c.item), c.entry) << c.type << "/" << c.part << "/" << c.item;
        // The pop-ups get (3, part, entry + 1): the last entry of each list is its item count.
        EXPECT_LE(entryOf(c.type, c.part, c.item) + 1, kCountB[c.part] + kCountR[c.part]);
    }
    EXPECT_EQ(itemCount(TypeB, Accessory), 20);
    EXPECT_EQ(itemCount(TypeR, Accessory), 25);
    EXPECT_EQ(itemCount(TypeR, Decoration), 10);
    EXPECT_EQ(itemCount(TypeR, Model), 15);
    // There is no part 3, and an unknown part counts no items.
    EXPECT_EQ(itemCount(TypeB, 3), 0);
    EXPECT_EQ(listSymbol(TypeB, Accessory), "level_jewelry_acc2");
    EXPECT_EQ(listSymbol(TypeR, Decoration), "level_jewelry_decor1");
    EXPECT_EQ(listSymbol(TypeR, Model), "level_jewelry_model1");
}

TEST(JewelryVariant, LargeModelsTakeTheLargeDecorations) {
    using namespace jewelry;
    // Decoration 3 on model 12 shows 14; model 2 turns it to 4, model 12 again to 14.
    EXPECT_EQ(itemState(TypeR, Decoration, 3, 13), 14);
    EXPECT_EQ(decorationAfterModel(TypeR, 2, 14), 4);
    EXPECT_EQ(decorationAfterModel(TypeR, 12, 4), 14);
    struct Case {
        int type, modelItem, before, after;
    };
    // For TypeR, models 10 to 14 turn states 1 to 5 into 11 to 15, and models 0 to 9 turn them
    // back. A state that already fits stays, as does every state of TypeB.
    const Case cases[] = {
        {TypeR, 10, 1, 11}, {TypeR, 14, 5, 15}, {TypeR, 14, 6, 6},   {TypeR, 10, 10, 10},  // 5-9 never move
        {TypeR, 9, 15, 5},  {TypeR, 0, 11, 1},  {TypeR, 9, 5, 5},    {TypeR, 12, 13, 13},
        {TypeB, 12, 3, 3},  {TypeB, 2, 13, 13}, {TypeR, 15, 3, 3},  // no model 15
    };
    for (const Case& c : cases)
        EXPECT_EQ(decorationAfterModel(c.type, c.modelItem, c.before), c.after)
            << c.type << "/" << c.modelItem << "/" << c.before;
    EXPECT_EQ(itemState(TypeR, Decoration, 4, 11), 15);
    // Model state 10 is model 9, the last of the small ones, so the decoration keeps its small
    // look, 4 + 1 = 5.
    EXPECT_EQ(itemState(TypeR, Decoration, 4, 10), 5);
    EXPECT_EQ(itemState(TypeR, Decoration, 5, 15), 6) << "decorations 5-9 have one look";
    EXPECT_EQ(itemState(TypeB, Decoration, 3, 13), 4);
    EXPECT_EQ(itemState(TypeR, Accessory, 3, 13), 4);
}

TEST(JewelryParts, GatingTapAndDone) {
    using namespace jewelry;
    EXPECT_TRUE(partLive(Model, false));
    EXPECT_FALSE(partLive(Accessory, false));
    EXPECT_FALSE(partLive(Decoration, false));
    EXPECT_TRUE(partLive(Decoration, true));
    // Held still for 149 ms it is a tap; 150 ms is not, however little it moved.
    EXPECT_TRUE(partTap(1000, 1149));
    EXPECT_FALSE(partTap(1000, 1150));
    // Done needs the model and at least one other part; neither the model alone nor two other
    // parts are enough.
    Parts p;
    p.put(Model);
    p.put(Model);
    EXPECT_TRUE(p.modelChosen);
    EXPECT_FALSE(p.done()) << "a model set twice counts once";
    p.put(Decoration);
    EXPECT_TRUE(p.done());
    p.clear();
    EXPECT_FALSE(p.modelChosen);
    p.put(Accessory);
    EXPECT_FALSE(p.done());
    p.put(Decoration);
    EXPECT_FALSE(p.done()) << "two parts without the model";
    EXPECT_EQ(drawWish(0.49), 0);
    EXPECT_EQ(drawWish(0.5), 1);
    // The bonus threshold lies between these two draws, and a lower draw wins.
    EXPECT_TRUE(levels::bonusDrawn(14.0 / 99, kBonusThreshold));
    EXPECT_FALSE(levels::bonusDrawn(15.0 / 99, kBonusThreshold));
}

TEST(WatchesParts, FrameFirstAndAllFourForDone) {
    using namespace watches;
    EXPECT_TRUE(partLive(Frame, false));
    // Each of the other three parts stays locked until the frame has been chosen.
    for (int p : {Hands, Strap, Dial}) {
        EXPECT_FALSE(partLive(p, false)) << p;
        EXPECT_TRUE(partLive(p, true)) << p;
    }
    // Part buttons use the list's test: held a second, released within 10 points, is a tap.
    EXPECT_TRUE(levels::passesTapTest(0, 300, 1000, 309.9));
    // The limit itself is outside: moving from 300 to 310 is exactly 10 points and no longer a
    // tap.
    EXPECT_FALSE(levels::passesTapTest(0, 300, 1000, 310));
    Parts parts;
    parts.put(Frame);
    EXPECT_TRUE(parts.frameChosen);
    parts.put(Strap);
    parts.put(Dial);
    // Putting the dial twice counts once, so the piece still lacks its hands.
    parts.put(Dial);
    EXPECT_FALSE(parts.done()) << "three parts";
    parts.put(Hands);
    EXPECT_TRUE(parts.done());
    EXPECT_EQ(itemCount(Hands), 5);
    EXPECT_EQ(itemCount(Dial), 18);
    EXPECT_EQ(itemCount(4), 0);
    // The watches threshold is lower than the jewelry one: 10/99 already loses here, while 14/99
    // still wins there.
    EXPECT_TRUE(levels::bonusDrawn(9.0 / 99, kBonusThreshold));
    EXPECT_FALSE(levels::bonusDrawn(10.0 / 99, kBonusThreshold));
}

}  // namespace
}  // namespace game
