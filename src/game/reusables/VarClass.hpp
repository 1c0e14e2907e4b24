#pragma once
// The one program-wide record of shared state. Every screen reads and writes its fields in
// place; there are no accessors and no change notifications. One instance lives for the whole
// run, made by the root before anything else and handed to the game module, which works on it
// and never on a copy. It is not persisted: what survives a restart is in the save record.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/display/WeakRef.hpp"
#include "engine/time/TimeRunner.hpp"
#include "game/reusables/Parked.hpp"
#include "game/reusables/ScreenSwitch.hpp"

namespace eng {
class Clip;
class DisplayObject;
class Record;
class RecordStore;
}  // namespace eng

namespace game {

class AdsClass;
class RateAppClass;

// Ownership: display references are `WeakRef`s into the tree of the screen that made them,
// so they read as null once that screen (or the element) is gone, whichever screen goes
// first; null also stands for the empty placeholder. Services are borrowed. What must outlive every screen that shows it (the exit pop-up, the more-games
// module, the construction animations, the minigame in hand-off) is kept in a `Parked`, which
// owns it while it is off the screen. The two countdowns are `TaskToken`s, so they run across
// lobby rebuilds and stop with the run; the instance must therefore go before the engine's
// time runner does.
class VarClass {
public:
    // Opens the first-run record at once, as the root reads it before anything is shown.
    explicit VarClass(eng::RecordStore& store);
    VarClass(const VarClass&) = delete;
    VarClass& operator=(const VarClass&) = delete;

    // A read-only view of a field by its name, for the test driver: numbers, flags, texts and
    // lists as JSON; display references as their element's name; a service, a record or a
    // running countdown as true (a record as its name); null for none. Nothing for an unknown
    // name.
    [[nodiscard]] std::optional<nlohmann::json> field(std::string_view name) const;

    // --- services of the run ------------------------------------------------------------------
    eng::Record* saveDataObject = nullptr;   // opened by Play
    eng::Record* _introDataObject = nullptr;  // "introDressup"
    std::optional<std::string> _idLog;       // names the save record: "GuestDressup"
    std::string _nameLog;                    // shown in the lobby's txtNume
    std::optional<std::string> _appID;
    Parked _moreGames;                       // the loaded more-games module's content
    AdsClass* adsEv = nullptr;
    RateAppClass* rateAppVar = nullptr;
    Parked _mcExit;                          // popExit, with btYes and btCancel
    bool _bolExit = false;                   // the back key may open _mcExit

    // --- sound --------------------------------------------------------------------------------
    int _volE = 1;                           // effect volume, 1 or 0
    bool _bolSound = false;                  // the music may start

    // --- countdowns ---------------------------------------------------------------------------
    eng::TaskToken _timpLifes;               // hearts, every 1000 ms
    double _minLifes = 0;
    double _secLifes = 0;
    bool _bolVieti = true;                   // hearts are full, no heart countdown runs
    eng::TaskToken _timpUpgrade;             // station construction, every 1000 ms

    // --- the current lobby's display (replaced on every lobby build) --------------------------
    std::string _modul = "main";             // "main" in the lobby, "level" in a station level
    std::vector<eng::WeakRef<eng::Clip>> _arrStatiiLobby;                // by station index
    std::array<std::vector<eng::WeakRef<eng::Clip>>, 3> _arrElemente1Lobby;  // flower, statue, painting slots
    std::vector<eng::WeakRef<eng::Clip>> _arrElemente2Lobby;             // reception, chairs, door, floor, walls
    std::array<Parked, 5> _arrAnimConstructor;              // outlive the lobby display
    eng::WeakRef<eng::Clip> _mcPunctaj;      // the coin counter now on screen (txtPunctaj)
    eng::WeakRef<eng::Clip> _mcTask;
    eng::WeakRef<eng::Clip> _mcTaskComplet;

    // --- shop selection -----------------------------------------------------------------------
    int _cat = 0;                            // 0 decorations, 1 stations, 2 items
    int _tmpElem = 0;
    int _subCat = 0;
    int _tmpOb = 0;
    int _pretOb = 0;
    std::optional<std::string> _tipOb;       // "video" or "bani"
    int _frameAnt = 0;
    bool _bolShop = false;
    bool _statieBol = false;
    std::array<std::vector<nlohmann::json>, 5> _arrPretStatii;  // prices or "owned"

    // --- lobby / station level hand-off -------------------------------------------------------
    int _statie = 0;
    eng::WeakRef<eng::DisplayObject> levelGame;  // owned by the level container
    // Every change of screen goes through here (see ScreenSwitch).
    ScreenSwitch screens;
    bool _finLevel = false;
    std::vector<nlohmann::json> _arrNote;    // the notes as the levels write them: text or number
    int _nrCliente = 0;
    bool _bolTask = false;
    std::array<std::array<int, 7>, 2> _arrElemDressup{};  // worn (0/1) and item per category
    std::array<int, 5> _arrElemShoes{};
    std::vector<int> _arrElemWatches;
    std::array<std::vector<int>, 3> _arrElemJewelry{{{0, 0, 0}, {0, 0, 0}, {0, 0}}};
    int _rochieWedding = 0;

    // --- minigames ----------------------------------------------------------------------------
    Parked _gameSelect;                      // made by the menu or the launcher, shown by the caller
    eng::WeakRef<eng::DisplayObject> animBonus;  // owned by the station level's layout
    bool _bolCost = false;
    std::vector<int> _arrBani;
    int _baniG = 0;
    bool _bolBonus = false;

    // --- advertising --------------------------------------------------------------------------
    bool _videoBol = false;

    // --- seats and waiting customers ----------------------------------------------------------
    std::array<int, 5> _arrLocuriScaune{0, 0, 0, 0, 0};
    std::array<int, 5> _arrOrdineClientiScaun{0, 1, 2, 3, 4};
    std::array<int, 5> _arrOrdineActiune{0, 0, 0, 0, 0};
    std::array<int, 5> _arrOrdineClienti{1, 2, 3, 4, 5};
};

}  // namespace game
