#include "engine/app/App.hpp"
#include "engine/app/script/ScriptRunner.hpp"

namespace eng {

int runHeadless(const Options& options, const RootFactory& root,
                const std::filesystem::path& assetDir, const std::filesystem::path& dataDir) {
    return script::runScriptFile(options, root, assetDir, dataDir);
}

}  // namespace eng
