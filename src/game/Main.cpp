#include "game/Main.hpp"

#include <cmath>

#include "engine/app/Engine.hpp"
#include "engine/display/TextField.hpp"
#include "engine/display/WeakRef.hpp"
#include "engine/library/Clip.hpp"
#include "game/GameModules.hpp"
#include "game/Invariants.hpp"
#include "game/LoadPercent.hpp"
#include "game/PlayGuide.hpp"
#include "game/ScreensShown.hpp"
#include "game/reusables/VarClass.hpp"

namespace game {

namespace {

constexpr const char* kIntroRecord = "introDressup";

// The root program: stage settings, module loading, the back key with its exit pop-up, and
// going to the background and back.
class Main final : public eng::RootProgram {
public:
    void start(eng::Engine& engine) override {
        engine_ = &engine;
        vars_ = std::make_unique<VarClass>(engine.store());
        registerGameModules(engine, *vars_);
        eng::Stage& stage = engine.stage();

        // Stage settings; the screen stays awake while the game runs.
        engine.platform().setKeepAwake(true);
        stage.listen(eng::events::BackKey, [this](eng::Event&) { onBackKey(); }, this);
        stage.listen(eng::events::Deactivate, [this](eng::Event&) { toBackground(); }, this);
        stage.listen(eng::events::Activate, [this](eng::Event&) { toForeground(); }, this);

        // The load percentage, first on the stage so that every module shows above it.
        percent_ = &stage.add(makeLoadPercent());

        // The application id.
        vars_->_appID = engine.platform().appId();

        // First run or not: any stored value, false too, means the intro has been seen.
        const eng::Record& intro = *vars_->_introDataObject;
        firstRun_ = !intro.has("bolIntro");
        if (firstRun_) {
            loadIntro();
        } else {
            vars_->_bolSound = true;
            loadGame();
        }

        // The more-games module loads alongside; nothing shows when it is ready.
        engine.modules().load("moreGames", {{}, [this](std::unique_ptr<eng::DisplayObject> content) {
                                                vars_->_moreGames.reset(std::move(content));
                                            }, {}});
    }

    [[nodiscard]] std::optional<nlohmann::json> var(std::string_view name) const override {
        return vars_ ? vars_->field(name) : std::nullopt;
    }
    [[nodiscard]] std::optional<std::string> brokenInvariant() const override {
        return vars_ && engine_ ? brokenGameInvariant(engine_->stage(), *vars_) : std::nullopt;
    }
    [[nodiscard]] std::vector<std::string> screenList() const override { return game::screenList(); }
    [[nodiscard]] std::vector<std::string> screensShown() const override {
        return vars_ && engine_ ? game::screensShown(engine_->stage(), *vars_) : std::vector<std::string>{};
    }
    [[nodiscard]] std::vector<std::vector<const eng::DisplayObject*>> guidedTaps() const override {
        return vars_ && engine_ ? playGuide(engine_->stage(), *vars_)
                                : std::vector<std::vector<const eng::DisplayObject*>>{};
    }

private:
    void showProgress(std::size_t loaded, std::size_t total) {
        percent_->setText(loadPercentText(loaded, total));
    }

    void loadIntro() {
        finalIntro_ = engine_->stage().on("finalIntro", [this](eng::Event&) { endIntro(); });
        engine_->modules().load(
            "intro",
            {[this](std::size_t loaded, std::size_t total) { showProgress(loaded, total); },
             [this](std::unique_ptr<eng::DisplayObject> content) {
                 percent_->setVisible(false);
                 content->setName("intro");
                 intro_ = content.get();
                 engine_->stage().addChild(std::move(content));
                 overlaysToFront();
             },
             // An intro that cannot load must not keep the player from the game: go on as
             // after it, without marking it seen, so the next start tries again.
             [this] {
                 finalIntro_.reset();
                 percent_->setVisible(false);
                 vars_->_bolSound = true;
                 loadGame();
             }});
    }

    // The intro sends finalIntro from inside its own dissolve callback: its content is only
    // handed to the stage's disposal here, and freed after the frame, never on the call stack.
    void endIntro() {
        finalIntro_.reset();
        if (intro_ != nullptr) engine_->stage().removeAndDispose(*intro_);
        intro_.reset();
        engine_->modules().unload("intro");
        vars_->_bolSound = true;
        vars_->_introDataObject->set("bolIntro", true);
        loadGame();
    }

    void loadGame() {
        // The container goes on top only once the content is in it; a failed load leaves it
        // empty and off the stage, with the percentage at its last value.
        engine_->modules().load(
            "DressupGame",
            {[this](std::size_t loaded, std::size_t total) {
                 showProgress(loaded, total);
             },
             [this](std::unique_ptr<eng::DisplayObject> content) {
                 // The game covers the percentage, but its screens dissolve in and out over
                 // what lies beneath: a "100%" must not show through them.
                 percent_->setVisible(false);
                 // The module's content is the stage child "game" itself.
                 content->setName("game");
                 engine_->stage().addChild(std::move(content));
                 overlaysToFront();
             },
             {}});
    }


    // The ad and rating layers re-front themselves every frame; content added now must not
    // cover them for the frame in between.
    void overlaysToFront() {
        engine_->ads().bringToFront();
        engine_->rating().bringToFront();
    }

    void onBackKey() {
        // The platform's own back action (leaving the app) never runs: the key is ours.
        if (!vars_->_bolExit) return;
        // A full-screen ad keeps the key to itself: a pop-up opened under it would wait unseen
        // and greet the player once the ad has gone.
        if (engine_->ads().fullScreenShowing()) return;
        eng::DisplayObject* pop = vars_->_mcExit.get();
        if (pop == nullptr) return;
        vars_->_bolExit = false;
        vars_->_mcExit.showOn(engine_->stage());
        overlaysToFront();
        if (auto* yes = pop->child<eng::Clip>("btYes"))
            yes->listen(eng::events::Click, [this](eng::Event&) { engine_->platform().requestExit(); }, this);
        if (auto* cancel = pop->child<eng::Clip>("btCancel"))
            cancel->listen(eng::events::Click, [this](eng::Event&) { onCancelExit(); }, this);
    }

    void onCancelExit() {
        eng::DisplayObject* pop = vars_->_mcExit.get();
        if (pop != nullptr) {
            if (auto* yes = pop->child<eng::Clip>("btYes")) yes->off(eng::events::Click, this);
            if (auto* cancel = pop->child<eng::Clip>("btCancel")) cancel->off(eng::events::Click, this);
        }
        vars_->_mcExit.takeBack();
        vars_->_bolExit = true;
        toForeground();
    }

    void toBackground() {
        engine_->platform().setKeepAwake(false);
        engine_->sound().setGlobalVolume(0);
        engine_->platform().setQuality("medium");
    }

    void toForeground() {
        engine_->sound().setGlobalVolume(1);
        engine_->platform().setQuality("high");
        engine_->platform().setKeepAwake(true);
        (void)engine_->platform().raiseWindow();  // refused on some platforms: ignored
    }

    eng::Engine* engine_ = nullptr;
    std::unique_ptr<VarClass> vars_;
    eng::TextField* percent_ = nullptr;
    bool firstRun_ = true;
    eng::ListenerToken finalIntro_;
    eng::WeakRef<eng::DisplayObject> intro_;
};

}  // namespace

std::unique_ptr<eng::RootProgram> makeMain() { return std::make_unique<Main>(); }

}  // namespace game
