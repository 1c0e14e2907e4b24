// The customers' arrivals: the door, the desk, a seat or the way out; and the seats restored on
// every build.
#include <cmath>

#include "engine/app/Engine.hpp"
#include "engine/library/Clip.hpp"
#include "engine/store/Record.hpp"
#include "game/reusables/SaveRead.hpp"
#include "game/reusables/VarClass.hpp"
#include "game/specialized/DressupGame.hpp"
#include "game/specialized/DressupGameRules.hpp"

namespace game {

namespace {
constexpr double kAppearS = 0.2;
constexpr double kWalkS = 1.0;
constexpr double kDeskWaitMs = 1500;
// The tutorial's arrow lies on its side beside the seated customer's face and points at her:
// above her head her wish bubble stands, and above that the promotion banner.
constexpr eng::Point kSeatArrowFromSeat{44, -135};
constexpr double kSeatArrowTurn = 90;  // the arrow's art points down; turned, it points left
}  // namespace

void DressupGame::goClient() {
    const bool quick = tutorial().quickArrivals() || _firstClient;
    _firstClient = false;
    const double delay = lobby::arrivalDelayMs(quick, engine_.random());
    _timpClient = engine_.time().delay(delay, [this] { arrival(); });
}

int DressupGame::drawWish(bool arriving) {
    const std::optional<int> forced = arriving ? tutorial().forcedWish() : std::nullopt;
    // The open stations as the hall shows them now: a station opened since this lobby was built
    // (the tutorial's Shoes station, bought in the same lobby) is wished for at once.
    return lobby::drawWish(openStations(), engine_.random(), forced);
}

std::vector<int> DressupGame::openStations() const {
    std::vector<int> open;
    for (std::size_t i = 0; i < vars_._arrStatiiLobby.size() && i < kStations; ++i)
        if (const eng::Clip* st = vars_._arrStatiiLobby[i].get(); st != nullptr && st->currentFrame() > 1)
            open.push_back(static_cast<int>(i) + 1);
    return open;
}

// Hidden seats are skipped because their clips still hold the frame of an earlier customer.
std::vector<int> DressupGame::shownLooks() const {
    std::vector<int> looks;
    for (const eng::Clip* seat : seats_)
        if (seat != nullptr && seat->visible()) looks.push_back(seat->currentFrame());
    return looks;
}

void DressupGame::face(bool right) {
    if (venit_ == nullptr) return;
    // The absolute value makes repeated calls harmless: from -0.8, facing right gives 0.8 and
    // facing left gives -0.8 again.
    const double s = std::abs(venit_->scaleX());
    venit_->setScaleX(right ? s : -s);
}

void DressupGame::walkAnimation(bool play) {
    if (venit_ == nullptr || venit_->numChildren() == 0) return;
    // Looked up on every call, since changing the look can replace the child that holds the walk.
    auto* walk = dynamic_cast<eng::Clip*>(venit_->childAt(0));
    if (walk == nullptr) return;
    if (play) walk->play();
    else walk->stop();
}

void DressupGame::moveArriving(eng::Point to, std::function<void()> then) {
    eng::Tween t;
    t.durationS = kWalkS;
    t.to = {{eng::TweenProp::X, to.x}, {eng::TweenProp::Y, to.y}};
    t.easing = eng::Easing::Linear;
    t.onComplete = std::move(then);
    arrivalStep_ = engine_.time().animate(*venit_, std::move(t));
}

void DressupGame::arrival() {
    _timpClient.reset();
    if (!hallAlive() || venit_ == nullptr) return;
    _nrAnim = 0;
    arrivingWish_ = drawWish(true);
    const std::vector<int> shown = shownLooks();
    arrivingLook_ = lobby::chooseLook(vars_._arrOrdineClienti, shown, engine_.random());
    venit_->gotoAndStop(arrivingLook_);
    venit_->setPosition(door_.x, door_.y);
    venit_->setVisible(true);
    face(true);
    if (venit_->numChildren() > 0)
        if (auto* walk = dynamic_cast<eng::Clip*>(venit_->childAt(0))) walk->gotoAndStop(1);
    venit_->setAlpha(0);
    eng::Tween t;
    t.durationS = kAppearS;
    t.to = {{eng::TweenProp::Alpha, 1.0}};
    t.onComplete = [this] { walkToDesk(); };
    arrivalStep_ = engine_.time().animate(*venit_, std::move(t));
    soundClient("apare_client");
}

void DressupGame::walkToDesk() {
    client_.stop();
    soundClient("tocuri");
    walkAnimation(true);
    moveArriving(desk_, [this] {
        client_.stop();
        walkAnimation(false);
        arrivalStep_ = engine_.time().delay(kDeskWaitMs, [this] {
            if (!hallAlive()) return;
            _nrAnim = 1;
            toSeatOrOut();
        });
    });
}

void DressupGame::toSeatOrOut() {
    client_.stop();
    walkAnimation(true);
    int seat = -1;
    if (_clientRamas < kSeats)
        for (int i = 0; i < kSeats && seat < 0; ++i)
            if (vars_._arrLocuriScaune[static_cast<std::size_t>(i)] == 0) seat = i;
    face(false);
    soundClient("tocuri");
    if (seat >= 0) {
        const auto at = static_cast<std::size_t>(seat);
        // Taken from this moment; her look goes with the seat at once, so a display torn down
        // mid-walk leaves the seat with the right look for the next build to show.
        vars_._arrLocuriScaune[at] = 1;
        vars_._arrOrdineClientiScaun[at] = arrivingLook_;
        vars_._arrOrdineActiune[at] = arrivingWish_;
        arrivingSeat_ = seat;
        moveArriving(seatPlaces_[at], [this, seat] {
            _nrAnim = 2;
            takeSeat(seat);
        });
        return;
    }
    // The hall is full: she walks out again.
    moveArriving(door_, [this] {
        client_.stop();
        walkAnimation(false);
        eng::Tween t;
        t.durationS = kAppearS;
        t.to = {{eng::TweenProp::Alpha, 0.0}};
        t.onComplete = [this] {
            face(true);
            goClient();
        };
        arrivalStep_ = engine_.time().animate(*venit_, std::move(t));
    });
}

void DressupGame::takeSeat(int seat) {
    const auto at = static_cast<std::size_t>(seat);
    client_.stop();
    face(true);
    walkAnimation(false);
    arrivingSeat_ = -1;
    eng::Clip* s = seats_[at];
    vars_._arrOrdineClientiScaun[at] = arrivingLook_;
    vars_._arrOrdineActiune[at] = arrivingWish_;
    if (s != nullptr) {
        s->gotoAndStop(arrivingLook_);
        s->setVisible(true);
        s->setAlpha(1);
        if (auto* bula = s->child<eng::Clip>("bula")) {
            bula->gotoAndStop(arrivingWish_);
            // A pick before she came may have left her seat's bubble transparent.
            bula->setAlpha(1);
        }
        if (auto* mc = s->childByName("mc")) mc->setTouchEnabled(false);
    }
    venit_->setPosition(door_.x, door_.y);
    venit_->setVisible(true);
    venit_->setAlpha(0);
    if (auto* gresit = venit_->childByName("gresit")) gresit->setAlpha(0);
    ++_clientRamas;
    if (tutorial().guidesSeating()) {
        // The hall arrow points at her; the tutorial takes it from here, and no one else comes
        // in meanwhile.
        if (auto* arrow = hallClip("mcSageata")) {
            arrow->setPosition(seatPlaces_[at].x + kSeatArrowFromSeat.x, seatPlaces_[at].y + kSeatArrowFromSeat.y);
            arrow->setRotation(kSeatArrowTurn);
            arrow->setVisible(true);
            arrow->play();
        }
        return;
    }
    if (!_bolStatie) goClient();
}

// Recounts _clientRamas from the flags, so flags 1, 0, 1 give 2, and a customer whose walk was cut
// short is counted as seated. Looks are kept, but each waiting customer draws a new wish.
void DressupGame::restoreSeats() {
    _clientRamas = 0;
    for (int i = 0; i < kSeats; ++i) {
        const auto at = static_cast<std::size_t>(i);
        eng::Clip* seat = seats_[at];
        const bool taken = vars_._arrLocuriScaune[at] == 1;
        if (seat == nullptr) {
            // A seat the art lacks still keeps its customer waiting, with a new wish.
            if (taken) {
                vars_._arrOrdineActiune[at] = drawWish(false);
                ++_clientRamas;
            }
            continue;
        }
        // The seat steps aside so that presses land on its children: onViewPress reacts only to a
        // target named hit inside a seat.
        seat->setTouchEnabled(false);
        seat->setChildrenTouchEnabled(true);
        auto* bula = seat->child<eng::Clip>("bula");
        if (bula != nullptr) {
            bula->setTouchEnabled(false);
            bula->setChildrenTouchEnabled(true);
        }
        if (!taken) {
            seat->setVisible(false);
        } else {
            seat->setVisible(true);
            seat->gotoAndStop(vars_._arrOrdineClientiScaun[at]);
            // The state change may have rebuilt the bubble.
            bula = seat->child<eng::Clip>("bula");
            vars_._arrOrdineActiune[at] = drawWish(false);
            if (bula != nullptr) bula->gotoAndStop(vars_._arrOrdineActiune[at]);
            ++_clientRamas;
        }
        // Applied to hidden seats too, so making one visible later is enough to show it fully.
        seat->setAlpha(1);
    }
}

}  // namespace game
