#include "game/Main.hpp"

#include "engine/app/Engine.hpp"

namespace game {

namespace {
class Main final : public eng::RootProgram {
public:
    void start(eng::Engine& engine) override {
        engine.platform().setKeepAwake(true);
        engine.stage().addChild(engine.library().create("coverSplash", "game"));
    }
};
}  // namespace

std::unique_ptr<eng::RootProgram> makeMain() { return std::make_unique<Main>(); }

}  // namespace game
