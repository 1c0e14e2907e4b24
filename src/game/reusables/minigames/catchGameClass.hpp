#pragma once
// The catch game (`catchGame`): goods fall down ten lanes and the player tilts the device to
// steer a shopping cart under them. A device without tilt steers by holding a finger (or the
// mouse) on the aisle, which the cart follows, and the app's arrow keys stand in for the tilt. A level is won by keeping a life until its time is up; an
// item that reaches the floor costs one of three lives.
#include <array>
#include <vector>

#include "engine/core/Geometry.hpp"
#include "game/reusables/minigames/catchGameRules.hpp"
#include "game/reusables/minigames/levelGameClass.hpp"

namespace game {

class catchGameClass : public levelGameClass {
public:
    catchGameClass(eng::Engine& engine, VarClass& vars, eng::DisplayObject& root);

    // What tests look at.
    [[nodiscard]] const std::array<int, catchgame::kItems>& itemOrder() const { return order_; }
    [[nodiscard]] const std::array<int, catchgame::kItems>& categoryList() const { return categories_; }
    [[nodiscard]] bool falling(int item) const;
    [[nodiscard]] bool cartMoving() const { return cartOn_; }

private:
    struct Fall {
        bool on = false;
        double startMs = 0;
        double durationMs = 0;
    };

    void startLevel(int level) override;
    void stopControls() override;
    void drop();
    void levelTime();
    void stepCart();
    void stepFalls();
    void judge();
    void endFall(int item);
    [[nodiscard]] eng::Clip* item(int k) const;

    std::array<int, catchgame::kItems> order_{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::array<int, catchgame::kItems> categories_ = catchgame::categories();
    std::array<eng::Point, catchgame::kItems> rest_{};
    std::array<Fall, catchgame::kItems> falls_{};
    bool restTaken_ = false;
    int next_ = 0;
    double ax_ = 0;
    bool reading_ = false;  // a reading has come
    bool cartOn_ = false;
    bool steering_ = false;  // a press on the aisle is held: the cart follows it
    eng::ListenerToken accel_;
    eng::ListenerToken steer_;
    eng::TaskToken cart_;
    eng::TaskToken fallsTask_;
    eng::TaskToken first_;
    eng::TaskToken dropTimer_;
    eng::TaskToken levelTimer_;
};

}  // namespace game
