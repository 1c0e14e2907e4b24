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

// The decoration price table `_arrPretDec` read the same way: an entry that is missing or
// mistyped reads as a new record's, and one outside the table as a price nobody can pay.
[[nodiscard]] ItemEntry readDecEntry(const eng::Record& rec, int kind, int index);
// A style becomes "owned"; the rest of the stored table is kept as it is.
void setDecOwned(eng::Record& rec, int kind, int index);

}  // namespace game
