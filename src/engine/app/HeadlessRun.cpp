/*
 * Starts a run without a window: stop signals are caught before either driver begins, and the
 * chosen driver's result is returned.
 */
#include "engine/app/App.hpp"
#include "engine/app/StopSignal.hpp"
#include "engine/app/script/ScriptRunner.hpp"

namespace eng {

int runHeadless(const Options& options, const RootFactory& root, const AppPaths& paths,
                const std::filesystem::path& dataDir) {
    catchStopSignals();
    if (options.monkey) return script::runMonkey(options, root, paths, dataDir);
    return script::runScriptFile(options, root, paths, dataDir);
}

}  // namespace eng
