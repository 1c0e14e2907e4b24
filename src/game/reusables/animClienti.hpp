#pragma once
#include "engine/display/WeakRef.hpp"
// One sending of a customer to a station: the view moves to the station (its hall point kept at
// the screen centre, at scale 1.6) and, when it is there, the outcome is said with a bubbling
// notification on this component, which its owner lobby hears:
//   corectStatie  the station is the one she wished for (a StatieEvent: station and look);
//   gresitStatie  it is not (a StatieEvent as well).
// The station index is also written to the shared `_statie`, where the station level reads it.
#include <memory>
#include <string>

#include "engine/display/DisplayObject.hpp"
#include "engine/event/Event.hpp"
#include "engine/time/TimeRunner.hpp"

namespace eng {
class Engine;
}

namespace game {

class VarClass;

struct StatieEvent : eng::Event {
    StatieEvent(std::string type, int station, int customerLook)
        : eng::Event(std::move(type), true), statie(station), look(customerLook) {}
    int statie = 0;  // the chosen station index
    int look = 1;    // the customer's look, 1-5
};

class animClienti : public eng::DisplayObject {
public:
    static constexpr const char* CorectStatie = "corectStatie";
    static constexpr const char* GresitStatie = "gresitStatie";

    // `customer` is the element on the way (its visual state is her look); `view` is the hall
    // that moves. Both belong to the lobby display; if either goes, nothing more happens.
    animClienti(eng::Engine& engine, VarClass& vars, eng::DisplayObject& customer,
                eng::DisplayObject& view, int chosenStation, int wishedStation);

    [[nodiscard]] int chosen() const { return chosen_; }
    [[nodiscard]] int wished() const { return wished_; }
    [[nodiscard]] bool moving() const { return tween_.active(); }

private:
    void arrived();

    VarClass& vars_;
    eng::WeakRef<eng::DisplayObject> customer_;
    int chosen_;
    int wished_;
    eng::TaskToken tween_;
};

}  // namespace game
