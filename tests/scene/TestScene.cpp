// A small scene on fixture art that exercises the engine end to end under the driver, before
// any game screen exists: a button with two states, a draggable ball, a tween, a timeline
// with a frame signal, a sound and a saved record.
#include <memory>

#include "engine/app/App.hpp"
#include "engine/app/Engine.hpp"
#include "engine/display/TextField.hpp"

namespace {

// Sets everything up in start() and then lives from events alone. The state a driver may ask for,
// the tap count and the last signal, is read through var().
class TestScene final : public eng::RootProgram {
public:
    void start(eng::Engine& e) override {
        engine_ = &e;
        auto& scene = e.stage().add(e.library().create("TestScene", "scene"));
        auto* button = scene.child<eng::Clip>("btGo");
        auto* ball = scene.child<eng::Clip>("mcBall");
        // These pointers are borrowed from the scene, which the stage keeps. They stay valid
        // because nothing here removes it.
        star_ = scene.child<eng::Clip>("mcStar");
        spark_ = scene.child<eng::Clip>("mcSpark");
        count_ = scene.child<eng::TextField>("txtCount");
        eng::Record& rec = e.store().open("scene");
        // A first run has no saved count and keeps 0. Reading comes before showCount(), so the
        // label is right from the start.
        if (const auto* t = rec.get("taps")) taps_ = t->get<int>();
        showCount();

        button->listen(eng::events::MouseDown, [this, button](eng::Event&) {
            engine_->sound().play("ding");
            button->gotoAndStop(button->currentFrame() == 1 ? 2 : 1);
            ++taps_;
            // Saved on each press, so a later start carries on from the last count.
            engine_->store().open("scene").set("taps", taps_);
            showCount();
            eng::Tween turn;
            turn.durationS = 0.5;
            // The target is taken from the present angle: a press while the star stands at 40
            // degrees aims for 130, not for the next quarter turn.
            turn.to = {{eng::TweenProp::Rotation, star_->rotation() + 90}};
            turn.easing = eng::Easing::QuadOut;
            engine_->time().tween(*star_, std::move(turn));
            spark_->gotoAndPlay(2);
        }, this);
        ball->listen(eng::events::MouseDown, [this, ball](eng::Event&) {
            // Keeps the ball between x 600 and 950 and y 150 and 300.
            engine_->pointer().startDrag(*ball, false, eng::Rect{600, 150, 350, 150});
        }, this);
        ball->listen(eng::events::MouseUp, [this](eng::Event&) { engine_->pointer().stopDrag(); }, this);
        // A release away from the ball does not arrive as its MouseUp, so without this the ball
        // would stay on the pointer.
        ball->listen(eng::events::ReleaseOutside, [this](eng::Event&) { engine_->pointer().stopDrag(); }, this);
        scene.listen("sparkDone", [this](eng::Event&) { lastSignal_ = "sparkDone"; }, this);
        e.stage().listen(eng::events::BackKey, [this](eng::Event&) { engine_->platform().requestExit(); }, this);
    }

    [[nodiscard]] std::optional<nlohmann::json> var(std::string_view name) const override {
        if (name == "taps") return taps_;
        if (name == "lastSignal") return lastSignal_;
        // An unknown name gives no value, while lastSignal gives an empty text until the spark has
        // finished once.
        return std::nullopt;
    }

private:
    void showCount() { count_->setText("Taps: " + std::to_string(taps_)); }

    eng::Engine* engine_ = nullptr;
    eng::Clip* star_ = nullptr;
    eng::Clip* spark_ = nullptr;
    eng::TextField* count_ = nullptr;
    int taps_ = 0;
    std::string lastSignal_;
};

}  // namespace

int main(int argc, char** argv) {
    const eng::AppPaths paths{BOUTIQUE_TEST_DIR "/fixtures/assets", BOUTIQUE_TEST_DIR "/fixtures/assets"};
    return eng::runApp(argc, argv, [] { return std::make_unique<TestScene>(); }, paths);
}
