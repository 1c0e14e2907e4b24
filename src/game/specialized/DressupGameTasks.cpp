#include "game/specialized/DressupGameTasks.hpp"

#include <array>
#include <string>

#include "engine/app/Engine.hpp"
#include "engine/library/Clip.hpp"
#include "engine/store/Record.hpp"
#include "game/reusables/DisplayHelpers.hpp"
#include "game/reusables/SaveRead.hpp"
#include "game/reusables/VarClass.hpp"
#include "game/reusables/taskBarClass.hpp"
#include "game/specialized/DressupGame.hpp"
#include "game/specialized/taskRules.hpp"

namespace game {

namespace {

// The panel and the banner only show: a tap on them goes to the hall below.
void passTouches(eng::DisplayObject* e) {
    if (e == nullptr) return;
    e->setTouchEnabled(false);
    e->setChildrenTouchEnabled(false);
}

// The pop-ups the list never opens over (the shop is its controller on the root).
constexpr std::array<const char*, 7> kPopUps{"shopClass", "popSpeed", "popVideo", "popGames",
                                             "popCostGames", "popVieti", "popUpChoose"};

}  // namespace

TaskHall::TaskHall(const LobbyContext& context, DressupGame& lobby)
    : engine_(context.engine), vars_(context.vars), root_(context.root), lobby_(lobby) {}

TaskHall::~TaskHall() {
    // An open list goes with the lobby; nothing of it runs now (a lobby is freed after a frame).
    if (list_ != nullptr) (void)list_->removeFromParent();
}

bool TaskHall::take(LobbyStep step, int station) {
    switch (step) {
        case LobbyStep::SetTask: setTask(); return true;
        case LobbyStep::VerifyCompletTask: verifyCompletTask(station == kAfterDecoration); return true;
        case LobbyStep::AdaugaTaskuri: adaugaTaskuri(); return true;
        case LobbyStep::LoadTaskBar: return loadTaskBar();
        default: return false;
    }
}

eng::Record* TaskHall::record() const { return vars_.saveDataObject; }

eng::Clip* TaskHall::rootClip(std::string_view name) const { return root_.child<eng::Clip>(name); }

void TaskHall::setTask() {
    eng::Record* rec = record();
    if (rec == nullptr) return;
    rec->set("taskBol", true);
    const auto task = readInt(*rec, "nrTask") > 0 ? tasks::taskAt(*rec, 0) : std::nullopt;
    eng::Clip* panel = vars_._mcTask.get();
    passTouches(panel);
    passTouches(vars_._mcTaskComplet.get());
    if (!task) {
        // A released task the lists do not hold shows nothing, and nothing counts for it.
        rec->set("tipTask", "");
        hide(panel);
        return;
    }
    const std::string reward = std::to_string(task->reward);
    setText(panel, "txtTask", tasks::taskText(*task, readInt(*rec, "nrTaskComplete")));
    setText(panel, "txtPct", reward);
    setText(vars_._mcTaskComplet.get(), "txtTask", tasks::doneText(*task));
    setText(vars_._mcTaskComplet.get(), "txtPct", reward);
    rec->set("tipTask", task->type);
    showPanel();
    // The banner's pictures are made ahead for where it slides in, not by its first frame there.
    if (eng::Clip* banner = vars_._mcTaskComplet.get())
        engine_.prepareAheadAt(*banner, {kBannerInX, banner->y()}, banner->scaleX());
}

void TaskHall::showPanel() {
    const bool levelUp = lobby_.animLevelUp_ != nullptr || lobby_.missingArt_.active();
    show(vars_._mcTask.get(), !completing_ && !levelUp);
}

void TaskHall::verifyCompletTask(bool decoration) {
    eng::Record* rec = record();
    if (rec == nullptr) return;
    const int progress = readInt(*rec, "nrTaskComplete");
    const auto task = readInt(*rec, "nrTask") > 0 ? tasks::taskAt(*rec, 0) : std::nullopt;
    if (task && task->target != 0)
        setText(vars_._mcTask.get(), "txtTask", tasks::taskText(*task, progress));
    if (completing_) return;
    if (task && readBool(*rec, "taskBol") && tasks::reached(progress, task->target)) {
        finalTaskBar();
        return;
    }
    if (decoration) {
        rec->set("xp", readInt(*rec, "xp") + kDecorationXp);
        lobby_._valXP = kDecorationXp;
    }
}

void TaskHall::finalTaskBar() {
    completing_ = true;
    lobby_.soundActiune("task_complet");
    hide(vars_._mcTask.get());
    eng::Clip* banner = vars_._mcTaskComplet.get();
    if (banner == nullptr) {
        // Without the banner's art the reward is still paid, on the next frame.
        bannerIn_ = engine_.time().delay(0, [this] { finalTween(); });
        return;
    }
    banner->setVisible(true);
    eng::Tween in;
    in.durationS = kBannerInS;
    in.to = {{eng::TweenProp::X, kBannerInX}};
    in.easing = eng::Easing::BounceOut;
    in.onComplete = [this] { finalTween(); };
    bannerIn_ = engine_.time().animate(*banner, std::move(in));
}

void TaskHall::finalTween() {
    bannerIn_.reset();
    eng::Record* rec = record();
    if (rec == nullptr) return;
    // The reward is the one the banner was made for: the row still first in the lists.
    const auto task = tasks::taskAt(*rec, 0);
    const int reward = task ? task->reward : 0;
    rec->set("xp", readInt(*rec, "xp") + reward);
    lobby_._valXP = reward;
    rec->set("nrTaskComplete", 0);
    rec->set("tipTask", "");
    const int left = std::max(readInt(*rec, "nrTask") - 1, 0);
    rec->set("nrTask", left);
    tasks::removeFirstTask(*rec);
    if (left == 0) {
        if (eng::Clip* bt = rootClip("btTask")) bt->buttonMode = false;
        lobby_.stopPulse();
    }
    if (lobby_.tutorial().running()) {
        lobby_.disableLobby();
        lobby_.tutorial().abandon();
        lobby_.goClient();
    }
    lobby_.animXPPuncte();
    bannerHold_ = engine_.time().delay(kBannerHoldMs, [this] { htTask(); });
}

void TaskHall::htTask() {
    bannerHold_.reset();
    completing_ = false;
    if (eng::Clip* banner = vars_._mcTaskComplet.get()) {
        eng::Tween out;
        out.durationS = kBannerOutS;
        out.to = {{eng::TweenProp::X, kBannerOutX}};
        out.onComplete = [this] { bannerOut_.reset(); };
        bannerOut_ = engine_.time().animate(*banner, std::move(out));
    }
    eng::Record* rec = record();
    if (rec == nullptr) return;
    if (readInt(*rec, "nrTask") > 0) {
        lobby_.soundActiune("click_task");
        setTask();
        return;
    }
    rec->set("taskBol", false);
    rec->set("nrTaskComplete", 0);
    rec->set("tipTask", "");
    hide(vars_._mcTask.get());
}

void TaskHall::adaugaTaskuri() {
    eng::Record* rec = record();
    if (rec == nullptr) return;
    const int level = readInt(*rec, "level");
    if (level < tasks::kGeneratedFromLevel) return;
    tasks::appendTasks(*rec, tasks::generatedTasks(level, engine_.random()));
}

}  // namespace game

namespace game {

bool TaskHall::popUpOver() const {
    for (const char* name : kPopUps)
        if (root_.childByName(name) != nullptr) return true;
    for (const char* name : {"mcPlaca", "popDelete"})
        if (const auto* e = root_.childByName(name); e != nullptr && e->visible()) return true;
    return lobby_._bolPopChoose || lobby_.popLifeOpen() || lobby_.moreOpen_;
}

bool TaskHall::loadTaskBar() {
    eng::Record* rec = record();
    // With no released task the button is inert: there is nothing to list.
    if (rec == nullptr || list_ != nullptr || readInt(*rec, "nrTask") <= 0 || popUpOver()) return false;
    if (eng::Clip* bt = rootClip("btTask")) bt->buttonMode = false;
    rec->set("taskBol", true);
    if (eng::Clip* arrow = lobby_.hallClip("mcSageata")) {
        arrow->setVisible(false);
        arrow->gotoAndStop(1);
    }
    auto made = std::make_unique<taskBarClass>(engine_, vars_, lobby_.tutorial().running());
    list_ = made.get();
    root_.addChild(std::move(made));
    // Its pictures, both row states and its touch masks, made off the frame for where it lands.
    engine_.prepareAheadAt(*list_, {0, 0}, 1.0, false, true);
    listClosed_ = root_.on(taskBarClass::CloseTask, [this](eng::Event&) { closeTask(); });
    return true;
}

void TaskHall::closeTask() {
    listClosed_.reset();
    // Said from the list's own slide: it is freed after the frame, not under its own call.
    if (list_ != nullptr) engine_.stage().removeAndDispose(*list_);
    list_ = nullptr;
    if (lobby_.tutorial().running()) return;
    if (eng::Clip* bt = rootClip("btTask"); bt != nullptr && lobby_.enabled() && lobby_.nrTask() > 0)
        bt->buttonMode = true;
}

}  // namespace game
