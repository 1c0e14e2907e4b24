// One driver line into the script parser: a command or a malformed-line error, nothing else.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/app/script/ScriptParser.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view line(reinterpret_cast<const char*>(data), size);
    line = line.substr(0, line.find('\n'));
    const eng::script::ParseResult r = eng::script::parseScript(line, "fuzz.script");
    if (r.ok() == r.error.has_value()) std::abort();
    if (!r.ok() && !r.commands.empty()) std::abort();
    if (r.commands.size() > 1) std::abort();
    return 0;
}
