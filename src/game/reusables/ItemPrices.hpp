#pragma once
// The station items' price table `_arrPretItems` as the levels and their unlock pop-ups read and
// change it. The record can hold anything, so an entry that is missing, of a short list or of
// the wrong type reads as that entry of a new record's table.
#include <string>

namespace eng {
class Record;
}

namespace game {

struct ItemEntry {
    enum class Kind { Owned, Video, Price };
    Kind kind = Kind::Price;
    int price = 0;  // for Kind::Price
    [[nodiscard]] bool owned() const { return kind == Kind::Owned; }
    // The text a price tag shows.
    [[nodiscard]] std::string text() const;
};

[[nodiscard]] ItemEntry readItemEntry(const eng::Record& rec, int station, int category, int index);

// The entry becomes "owned". A table the record lacks (or holds in a form the game cannot read)
// is first written out as a new record's, so the unlock is kept whatever was stored.
void setItemOwned(eng::Record& rec, int station, int category, int index);

}  // namespace game
