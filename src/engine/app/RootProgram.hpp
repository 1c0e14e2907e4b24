#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {

class Engine;

// The program the app starts on the stage: the game's root, or a test scene.
class RootProgram {
public:
    virtual ~RootProgram() = default;
    virtual void start(Engine& engine) = 0;
    // A read-only view of the shared game state for the test driver, field by name.
    [[nodiscard]] virtual std::optional<nlohmann::json> var(std::string_view /*name*/) const {
        return std::nullopt;
    }
};

using RootFactory = std::function<std::unique_ptr<RootProgram>()>;

}  // namespace eng
