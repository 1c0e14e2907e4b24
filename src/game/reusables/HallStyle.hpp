#pragma once
// The hall's fixed elements (reception, chairs, door, floor, walls) each show the style the
// player chose as their visual state.
namespace eng {
class Clip;
}  // namespace eng

namespace game {

// Shows `element` in `style`. An element with a part that stands in front of the customers (the
// chairs' arms, "scauneFront" beside "scaune") has that part as a sibling named after it with
// "Front"; it takes the same style, so a preview, a purchase and a refusal all keep the two as
// one chair. A missing element does nothing.
void showHallStyle(eng::Clip* element, int style);

}  // namespace game
