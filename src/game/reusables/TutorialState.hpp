#pragma once
// The tutorial is no component of its own: it is the record's step counter (`pasTutorial`, with
// `_firstBol` saying whether it still runs), and every screen that behaves differently during
// it asks here. Each question is named for what the asking screen needs to know, so a new
// tutorial branch (the shop's, the task list's) adds its answer here and no controller reads
// the counter itself.
#include <optional>

namespace eng {
class Record;
}

namespace game {

class TutorialState {
public:
    // The step whose task completion ends the tutorial.
    static constexpr int kLastStep = 4;

    // A view of `rec` (none: no record yet, so no tutorial); read afresh on every question.
    explicit TutorialState(eng::Record* rec) : rec_(rec) {}

    // --- the counter ------------------------------------------------------------------------
    // Only a new record is given the tutorial (with its coins); a record that has coins but no
    // flag belongs to a player from before the tutorial existed.
    [[nodiscard]] bool running() const;
    [[nodiscard]] int step() const;
    // The step after the current one; nothing without a record.
    void advance();
    // At a fresh lobby the tutorial runs from its first step, or never again.
    [[nodiscard]] bool startsHere() const { return running() && step() == 0; }
    void abandon();

    // --- is this control live now -----------------------------------------------------------
    enum class Control {
        Hud,          // the shop, games and task buttons and the hall's places
        Hearts,       // the hearts display opening its pop-up
        Tasks,        // the task button's pulse and the current task's bubble
        LockedItems,  // a locked item in a level offering its unlock pop-up
    };
    [[nodiscard]] bool live(Control c) const;
    // Every release in the hall counts as a tap, however long it was held.
    [[nodiscard]] bool everyReleaseTaps() const { return running(); }

    // --- may this pop-up close --------------------------------------------------------------
    enum class PopUp { Choose };
    [[nodiscard]] bool mayClose(PopUp p) const;

    // --- the customers ----------------------------------------------------------------------
    [[nodiscard]] bool quickArrivals() const { return running(); }
    // The station an arriving customer wishes for, when the tutorial decides it.
    [[nodiscard]] std::optional<int> forcedWish() const;
    // The one station the choosing pop-up lets the player pick, when the tutorial decides it.
    [[nodiscard]] std::optional<int> forcedStation() const;
    // Once she is seated the tutorial points at her, and no one else comes in meanwhile.
    [[nodiscard]] bool guidesSeating() const { return running(); }

    // --- back from a level ------------------------------------------------------------------
    // The advert shown on this return whatever the count of served customers says.
    [[nodiscard]] bool forcesInterstitial() const { return running() && step() == 2; }
    // Tutorial customers pay fixed rewards and cost no heart; the first is always happy.
    [[nodiscard]] bool paysFixedReward() const { return running(); }
    [[nodiscard]] bool firstCustomer() const { return step() == 0; }
    // The task step moves the tutorial on instead of counting for a task.
    [[nodiscard]] bool takesTaskStep() const { return running(); }
    // New customers, the view going home and the next arrival, after the reward.
    [[nodiscard]] bool hallCarriesOn() const { return !running(); }
    // A station level's bonus game is not drawn.
    [[nodiscard]] bool skipsBonus() const { return running(); }

private:
    eng::Record* rec_;
};

}  // namespace game
