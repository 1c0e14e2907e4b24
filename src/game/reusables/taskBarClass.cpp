#include "game/reusables/taskBarClass.hpp"

#include <algorithm>
#include <string>

#include "engine/app/Engine.hpp"
#include "engine/store/Record.hpp"
#include "game/reusables/DisplayHelpers.hpp"
#include "game/reusables/SaveRead.hpp"
#include "game/reusables/VarClass.hpp"
#include "game/specialized/taskRules.hpp"

namespace game {

namespace {

constexpr int kNormal = 1;
constexpr int kHighlighted = 2;

// The list's art is read the first time a list is made, not at start.
const eng::SymbolDef* listArt(eng::Engine& engine) {
    (void)engine.library().loadLater(taskBarClass::kArt);
    return engine.library().definition("taskMc");
}

}  // namespace

taskBarClass::taskBarClass(eng::Engine& engine, VarClass& vars, bool tutorial)
    : eng::Clip("taskMc", listArt(engine), &engine.library()), engine_(engine), vars_(vars), tutorial_(tutorial) {
    fillRows();
    if (auto* arrow = child<eng::Clip>("mcSag")) {
        arrow->setVisible(false);
        arrow->gotoAndStop(1);
    }
    if (auto* bt = child<eng::Clip>("btX")) bt->buttonMode = false;
    setY(kHiddenY);
    eng::Tween in;
    in.durationS = kInS;
    in.to = {{eng::TweenProp::Y, 0.0}};
    in.easing = eng::Easing::BounceOut;
    in.onComplete = [this] { arrived(); };
    slide_ = engine_.time().animate(*this, std::move(in));
}

taskBarClass::~taskBarClass() = default;

void taskBarClass::fillRows() {
    const eng::Record* rec = vars_.saveDataObject;
    const int released = rec != nullptr ? std::clamp(readInt(*rec, "nrTask"), 0, kRows) : 0;
    for (int i = 0; i < kRows; ++i) {
        auto* row = child<eng::Clip>("task_" + std::to_string(i));
        if (row == nullptr) continue;
        // Rows only show: a tap on one lands on the board, which does nothing with it.
        row->setTouchEnabled(false);
        row->setChildrenTouchEnabled(false);
        const auto task = i < released ? tasks::taskAt(*rec, i) : std::nullopt;
        if (!task) {
            // Beyond the released tasks, or a row the lists cannot give (a damaged record).
            row->setVisible(false);
            continue;
        }
        // The state first: its texts are the ones filled in.
        row->gotoAndStop(i == 0 ? kHighlighted : kNormal);
        row->setVisible(true);
        // Only the current task has counted anything; the next ones start from nothing.
        const int progress = i == 0 ? readInt(*rec, "nrTaskComplete") : 0;
        setText(row, "txtTask", tasks::taskText(*task, progress));
        setText(row, "txtPct", std::to_string(task->reward));
    }
}

void taskBarClass::arrived() {
    slide_.reset();
    if (closing_) return;
    if (auto* bt = child<eng::Clip>("btX")) {
        bt->buttonMode = true;
        close_ = bt->on(eng::events::MouseUp, [this](eng::Event&) { close(); });
    }
    if (!tutorial_) return;
    if (auto* arrow = child<eng::Clip>("mcSag")) {
        arrow->setVisible(true);
        arrow->gotoAndPlay(1);
    }
}

void taskBarClass::close() {
    if (closing_) return;
    closing_ = true;
    close_.reset();
    if (auto* arrow = child<eng::Clip>("mcSag")) {
        arrow->setVisible(false);
        arrow->gotoAndStop(1);
    }
    if (auto* bt = child<eng::Clip>("btX")) bt->buttonMode = false;
    eng::Tween out;
    out.durationS = kOutS;
    out.to = {{eng::TweenProp::Y, kHiddenY}};
    out.onComplete = [this] {
        slide_.reset();
        dispatch(CloseTask, true);
    };
    slide_ = engine_.time().animate(*this, std::move(out));
}

}  // namespace game
