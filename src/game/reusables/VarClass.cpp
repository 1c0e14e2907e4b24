/*
 * Gives a JSON snapshot of any listed member of the shared state, asked for by its name, and never
 * changes that state. A lookup goes through one table, kFields, which pairs a name with a small
 * getter; the getter hands the live member to a helper that picks the JSON form for its kind.
 * Values are read at the moment of the call, so a display reference whose element has gone reads
 * as null. The constructor opens the intro record at once, while the save record's pointer stays
 * null until other code sets it.
 */
#include "game/reusables/VarClass.hpp"

#include <algorithm>
#include <utility>

#include "engine/display/DisplayObject.hpp"
#include "engine/library/Clip.hpp"
#include "engine/store/Record.hpp"
#include "engine/store/RecordStore.hpp"
#include "game/reusables/SaveRecord.hpp"

namespace game {

namespace {

using nlohmann::json;

// The other two overloads end here with the pointer from get(), so the null test for display
// references is made in this one place.
json nameOf(const eng::DisplayObject* e) { return e != nullptr ? json(e->name()) : json(nullptr); }
json nameOf(const Parked& p) { return nameOf(p.get()); }
template <class T>
json nameOf(const eng::WeakRef<T>& r) { return nameOf(r.get()); }

// Keep this below the nameOf overloads. They sit in an unnamed namespace, where argument-dependent
// lookup does not find them, so the call in the loop sees only those declared above the template.
template <class T>
json names(const T& elements) {
    // Starting from an explicit array makes an empty list read as [] and not as null, which a
    // default-constructed json would give.
    json out = json::array();
    // Elements that are gone still add a null, so positions are kept: entry 3 of _arrStatiiLobby
    // stays entry 3 in the result.
    for (const auto& e : elements) out.push_back(nameOf(e));
    return out;
}

json text(const std::optional<std::string>& s) { return s ? json(*s) : json(nullptr); }
// Taking a void pointer lets this accept the service classes while they are only forward-declared.
// The answer is true or null, never false.
json present(const void* p) { return p != nullptr ? json(true) : json(nullptr); }
json running(const eng::TaskToken& t) { return t.active() ? json(true) : json(nullptr); }
json record(const eng::Record* r) { return r != nullptr ? json(r->name()) : json(nullptr); }

using Getter = json (*)(const VarClass&);
// One row of the lookup table. The getter is a plain function pointer, so the lambdas in the table
// cannot capture and must reach the state through their argument. The array's size is deduced from
// its rows: a new member needs only a new row, and one without a row, such as screens, is answered
// as an unknown name.
struct Field {
    std::string_view name;
    Getter get;
};

// clang-format off
const std::array kFields{
    Field{"saveDataObject", [](const VarClass& v) { return record(v.saveDataObject); }},
    Field{"_introDataObject", [](const VarClass& v) { return record(v._introDataObject); }},
    Field{"_idLog", [](const VarClass& v) { return text(v._idLog); }},
    Field{"_nameLog", [](const VarClass& v) { return json(v._nameLog); }},
    Field{"_appID", [](const VarClass& v) { return text(v._appID); }},
    Field{"_moreGames", [](const VarClass& v) { return nameOf(v._moreGames); }},
    Field{"adsEv", [](const VarClass& v) { return present(v.adsEv); }},
    Field{"rateAppVar", [](const VarClass& v) { return present(v.rateAppVar); }},
    Field{"_mcExit", [](const VarClass& v) { return nameOf(v._mcExit); }},
    Field{"_bolExit", [](const VarClass& v) { return json(v._bolExit); }},
    Field{"_volE", [](const VarClass& v) { return json(v._volE); }},
    Field{"_bolSound", [](const VarClass& v) { return json(v._bolSound); }},
    Field{"_timpLifes", [](const VarClass& v) { return running(v._timpLifes); }},
    Field{"_minLifes", [](const VarClass& v) { return json(v._minLifes); }},
    Field{"_secLifes", [](const VarClass& v) { return json(v._secLifes); }},
    Field{"_bolVieti", [](const VarClass& v) { return json(v._bolVieti); }},
    Field{"_timpUpgrade", [](const VarClass& v) { return running(v._timpUpgrade); }},
    Field{"_modul", [](const VarClass& v) { return json(v._modul); }},
    Field{"_arrStatiiLobby", [](const VarClass& v) { return names(v._arrStatiiLobby); }},
    Field{"_arrElemente1Lobby", [](const VarClass& v) {
        // One inner array per kind, kept even when empty. Two slots of the first kind, the first
        // of them gone and the second named "a", with none of the others, give [[null,"a"],[],[]].
        json out = json::array();
        for (const auto& kind : v._arrElemente1Lobby) out.push_back(names(kind));
        return out;
    }},
    Field{"_arrElemente2Lobby", [](const VarClass& v) { return names(v._arrElemente2Lobby); }},
    Field{"_arrAnimConstructor", [](const VarClass& v) { return names(v._arrAnimConstructor); }},
    Field{"_mcPunctaj", [](const VarClass& v) { return nameOf(v._mcPunctaj); }},
    Field{"_mcTask", [](const VarClass& v) { return nameOf(v._mcTask); }},
    Field{"_mcTaskComplet", [](const VarClass& v) { return nameOf(v._mcTaskComplet); }},
    Field{"_cat", [](const VarClass& v) { return json(v._cat); }},
    Field{"_tmpElem", [](const VarClass& v) { return json(v._tmpElem); }},
    Field{"_subCat", [](const VarClass& v) { return json(v._subCat); }},
    Field{"_tmpOb", [](const VarClass& v) { return json(v._tmpOb); }},
    Field{"_pretOb", [](const VarClass& v) { return json(v._pretOb); }},
    Field{"_tipOb", [](const VarClass& v) { return text(v._tipOb); }},
    Field{"_frameAnt", [](const VarClass& v) { return json(v._frameAnt); }},
    Field{"_bolShop", [](const VarClass& v) { return json(v._bolShop); }},
    Field{"_statieBol", [](const VarClass& v) { return json(v._statieBol); }},
    Field{"_arrPretStatii", [](const VarClass& v) { return json(v._arrPretStatii); }},
    Field{"_statie", [](const VarClass& v) { return json(v._statie); }},
    Field{"levelGame", [](const VarClass& v) { return nameOf(v.levelGame); }},
    Field{"_finLevel", [](const VarClass& v) { return json(v._finLevel); }},
    Field{"_arrNote", [](const VarClass& v) { return json(v._arrNote); }},
    Field{"_nrCliente", [](const VarClass& v) { return json(v._nrCliente); }},
    Field{"_bolTask", [](const VarClass& v) { return json(v._bolTask); }},
    Field{"_arrElemDressup", [](const VarClass& v) { return json(v._arrElemDressup); }},
    Field{"_arrElemShoes", [](const VarClass& v) { return json(v._arrElemShoes); }},
    Field{"_arrElemWatches", [](const VarClass& v) { return json(v._arrElemWatches); }},
    Field{"_arrElemJewelry", [](const VarClass& v) { return json(v._arrElemJewelry); }},
    Field{"_rochieWedding", [](const VarClass& v) { return json(v._rochieWedding); }},
    Field{"_gameSelect", [](const VarClass& v) { return nameOf(v._gameSelect); }},
    Field{"animBonus", [](const VarClass& v) { return nameOf(v.animBonus); }},
    Field{"_bolCost", [](const VarClass& v) { return json(v._bolCost); }},
    Field{"_arrBani", [](const VarClass& v) { return json(v._arrBani); }},
    Field{"_baniG", [](const VarClass& v) { return json(v._baniG); }},
    Field{"_bolBonus", [](const VarClass& v) { return json(v._bolBonus); }},
    Field{"_videoBol", [](const VarClass& v) { return json(v._videoBol); }},
    Field{"_arrLocuriScaune", [](const VarClass& v) { return json(v._arrLocuriScaune); }},
    Field{"_arrOrdineClientiScaun", [](const VarClass& v) { return json(v._arrOrdineClientiScaun); }},
    Field{"_arrOrdineActiune", [](const VarClass& v) { return json(v._arrOrdineActiune); }},
    Field{"_arrOrdineClienti", [](const VarClass& v) { return json(v._arrOrdineClienti); }},
};
// clang-format on

}  // namespace

// Only the address of the record is kept, so the store must keep it alive for as long as this
// state is used.
VarClass::VarClass(eng::RecordStore& store) : _introDataObject(&store.open(kIntroRecordName)) {}

std::optional<json> VarClass::field(std::string_view name) const {
    // A linear search by exact, case-sensitive name, in which the first matching row wins.
    const auto it = std::ranges::find(kFields, name, &Field::name);
    // An unknown name gives an empty optional, whereas a known field that holds nothing gives an
    // optional containing JSON null. Callers must test the optional before the value.
    if (it == kFields.end()) return std::nullopt;
    return it->get(*this);
}

}  // namespace game
