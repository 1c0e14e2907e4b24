#include "game/reusables/shareClass.hpp"

#include <array>
#include <string>

#include "engine/app/Engine.hpp"
#include "engine/store/Record.hpp"
#include "game/reusables/DisplayHelpers.hpp"
#include "game/reusables/SaveRead.hpp"
#include "game/reusables/VarClass.hpp"
#include "game/reusables/ads/AdsClass.hpp"
#include "game/reusables/buyItemsClass.hpp"

namespace game {

namespace {

void showPart(eng::DisplayObject* parent, std::string_view name, bool visible, int state) {
    auto* c = parent != nullptr ? parent->child<eng::Clip>(name) : nullptr;
    if (c == nullptr) return;
    c->setVisible(visible);
    c->setAlpha(1);
    if (state > 0) c->gotoAndStop(state);
}

template <class List>
int at(const List& list, std::size_t i) {
    return i < list.size() ? list[i] : 0;
}

}  // namespace

shareClass::shareClass(eng::Engine& engine, VarClass& vars, int level, int client)
    : eng::Clip("popUpShare", engine.library().definition("popUpShare"), &engine.library()),
      engine_(engine),
      vars_(vars),
      _level(level) {
    setPosition(512, 300);
    gotoAndStop(_level);
    hide(childByName("mcErr"));
    showOutfit(client);
    enable();
}

void shareClass::showOutfit(int client) {
    switch (_level) {
        case 1: {
            auto* mc = childByName("mc");
            showPart(mc, "mcCap", true, client);
            auto* corp = mc != nullptr ? mc->child<eng::Clip>("mcCorp") : nullptr;
            showPart(corp, "mcSkin", true, client);
            // The body as the level left it: covered under a full outfit, else in its underwear.
            const auto& worn = vars_._arrElemDressup[0];
            if (corp != nullptr) corp->gotoAndStop(worn[1] != 0 || (worn[5] != 0 && (worn[3] != 0 || worn[4] != 0)) ? 4 : 1);
            static constexpr std::array<const char*, 7> kClips{"mcGeanta", "mcRochie", "mcPalarie", "mcPantalon",
                                                               "mcFusta", "mcBluza", "mcPantofi"};
            for (std::size_t c = 0; c < kClips.size(); ++c)
                showPart(mc, kClips[c], vars_._arrElemDressup[0][c] != 0, vars_._arrElemDressup[1][c]);
            break;
        }
        case 2: {
            const auto& e = vars_._arrElemShoes;
            auto* shoes = child<eng::Clip>("mcShoes");
            showPart(this, "mcShoes", true, at(e, 0) + 1);
            auto* form = shoes != nullptr ? shoes->childByName("mc") : nullptr;
            showPart(shoes, "mc", true, at(e, 1) + 1);
            for (std::size_t p = 0; p < 3; ++p) showPart(form, "mc_p" + std::to_string(p + 1), true, at(e, p + 2));
            break;
        }
        case 3: {
            auto* mc = childByName("mc");
            static constexpr std::array<const char*, 4> kParts{"mcLimba", "mcCurea", "mcCadran", "mcRama"};
            for (std::size_t p = 0; p < kParts.size(); ++p)
                showPart(mc, kParts[p], true, at(vars_._arrElemWatches, p));
            break;
        }
        case 4: {
            auto* mc = childByName("mc1");
            static constexpr std::array<const char*, 3> kParts{"mcAcc", "mcDecor", "mcModel"};
            const auto& j = vars_._arrElemJewelry;
            for (std::size_t p = 0; p < kParts.size(); ++p) {
                const bool worn = at(j[1], p) == 1;
                showPart(mc, kParts[p], worn, worn ? at(j[2], 0) + 1 : 0);
                if (worn) {
                    auto* part = mc != nullptr ? mc->childByName(kParts[p]) : nullptr;
                    showPart(part, "mc", true, at(j[0], p));
                }
            }
            break;
        }
        case 5: {
            auto* pers = childByName("mcPers");
            showPart(pers, "mcCap", true, client);
            showPart(pers, "mcRochie", true, vars_._rochieWedding);
            break;
        }
        default: break;
    }
}

void shareClass::enable() {
    if (auto* b = childByName("bt_cont")) {
        showLive(b, true);
        cont_ = b->on(eng::events::Click, [this](eng::Event&) {
            disable();
            dispatch(kClosePop, true);
        });
    }
    if (auto* b = childByName("btWatch")) {
        const bool ready = vars_._videoBol && vars_.adsEv != nullptr;
        showLive(b, ready);
        if (ready) watch_ = b->on(eng::events::Click, [this](eng::Event&) { onWatch(); });
        else watch_.reset();
    }
}

void shareClass::disable() {
    cont_.reset();
    watch_.reset();
    for (const char* name : {"bt_cont", "btWatch"}) showLive(childByName(name), false);
}

void shareClass::onWatch() {
    disable();
    video_.start(*vars_.adsEv, [this] { finishVideo(); }, [this] { enable(); });
}

void shareClass::finishVideo() {
    if (vars_.saveDataObject != nullptr) {
        eng::Record& rec = *vars_.saveDataObject;
        const int coins = readInt(rec, "punctaj") + kVideoBonus;
        rec.set("punctaj", coins);
        setText(vars_._mcPunctaj.get(), "txtPunctaj", std::to_string(coins));
    }
    enable();
}

}  // namespace game
