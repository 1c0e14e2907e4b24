#pragma once
// The tutorial's guidance in the lobby: each step moves the view to what it teaches, points at
// it and lets only that control answer, until the first task's completion ends the tutorial.
// The steps' own rules (who arrives, what is paid, what the shop offers) are TutorialState's;
// this add-on only acts on the step it is handed.
#include <string>
#include <vector>

#include "engine/core/Geometry.hpp"
#include "engine/display/WeakRef.hpp"
#include "engine/event/EventDispatcher.hpp"
#include "game/specialized/LobbyAddOn.hpp"

namespace eng {
class Clip;
class Engine;
}  // namespace eng

namespace game {

class DressupGame;
class VarClass;

class TutorialHall : public LobbyAddOn {
public:
    TutorialHall(const LobbyContext& context, DressupGame& lobby);
    ~TutorialHall() override;

    bool take(LobbyStep step, int station) override;

private:
    void loadTutorial();
    void stepStation();
    void stepTask();
    void onTaskButton();
    void onListClosed();
    void showShopArrow();
    void onShopButton();
    void stepEnd();
    void view(double x, double y);
    // The step's one line of guidance on the root, centred at `at` unless the task button
    // stands there; an empty text takes it away.
    void say(const std::string& text, eng::Point at = {});
    [[nodiscard]] eng::Clip* rootClip(const char* name) const;

    eng::Engine& engine_;
    VarClass& vars_;
    eng::Clip& root_;
    DressupGame& lobby_;
    // The one control each step adds to the drag.
    std::vector<eng::ListenerToken> tokens_;
    // True until the task list has been closed once in this lobby.
    bool _firstBolTask = true;
    eng::WeakRef<eng::Clip> hint_;
};

}  // namespace game
