#pragma once
// The lobby's tasks: the task panel with the current task, the check after every reward or shop
// choice, the completion banner and its reward, and the generated tasks of a level-up. All of it
// reads and writes the record's five task lists (taskRules), so a restart carries it on.
// Everything it waits on is a token member, so it goes with the lobby.
#include <string_view>

#include "engine/display/WeakRef.hpp"
#include "engine/event/EventDispatcher.hpp"
#include "engine/time/TimeRunner.hpp"
#include "game/specialized/LobbyAddOn.hpp"

namespace eng {
class Clip;
class Engine;
class Record;
}  // namespace eng

namespace game {

class DressupGame;
class VarClass;
class taskBarClass;

class TaskHall : public LobbyAddOn {
public:
    // The completion banner slides in from the screen's left edge to the task panel's place
    // in the bottom-left corner, and back out.
    static constexpr double kBannerInX = 148;
    static constexpr double kBannerOutX = -160;
    static constexpr double kBannerInS = 1.0;
    static constexpr double kBannerOutS = 0.5;
    static constexpr double kBannerHoldMs = 1500;
    static constexpr int kDecorationXp = 5;

    TaskHall(const LobbyContext& context, DressupGame& lobby);
    ~TaskHall() override;

    bool take(LobbyStep step, int station) override;

    // What tests and the driver may look at.
    [[nodiscard]] bool completing() const { return completing_; }
    [[nodiscard]] bool listOpen() const { return list_ != nullptr; }

private:
    void setTask();
    void verifyCompletTask(bool decoration);
    void finalTaskBar();
    void finalTween();
    void htTask();
    void adaugaTaskuri();
    // The list pop-up: true when it opened.
    bool loadTaskBar();
    void closeTask();
    // Another pop-up or the shop is up: the list never opens over one.
    [[nodiscard]] bool popUpOver() const;
    // The panel shows the current task unless the banner or a level-up has the place.
    void showPanel();
    [[nodiscard]] eng::Record* record() const;
    [[nodiscard]] eng::Clip* rootClip(std::string_view name) const;

    eng::Engine& engine_;
    VarClass& vars_;
    eng::Clip& root_;
    DressupGame& lobby_;
    // One completion at a time: a check meanwhile only refreshes the panel's text.
    bool completing_ = false;
    eng::TaskToken bannerIn_;
    eng::TaskToken bannerHold_;
    eng::TaskToken bannerOut_;
    eng::WeakRef<taskBarClass> list_;
    eng::ListenerToken listClosed_;
};

}  // namespace game
