#include "engine/store/RecordFile.hpp"

#include <optional>

namespace eng {

namespace {

std::optional<nlohmann::json> parseObject(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    return parsed;
}

RecordSave failed(std::string problem) { return {false, std::move(problem)}; }

}  // namespace

RecordPaths RecordPaths::of(const std::filesystem::path& dir, std::string_view name) {
    const std::string base(name);
    return {dir, dir / (base + ".json"), dir / (base + ".json.bak"), dir / (base + ".json.tmp")};
}

RecordLoad loadRecordFile(FileSystem& fs, const RecordPaths& paths) {
    RecordLoad load;
    const auto tryFile = [&](const std::filesystem::path& file, RecordLoad::From from) {
        if (!fs.exists(file)) return false;
        auto parsed = parseObject(fs.read(file));
        if (!parsed) {
            load.damaged.push_back(file);
            return false;
        }
        load.data = std::move(*parsed);
        load.from = from;
        return true;
    };
    if (!tryFile(paths.main, RecordLoad::From::Main)) tryFile(paths.backup, RecordLoad::From::Backup);
    return load;
}

RecordSave saveRecordFile(FileSystem& fs, const RecordPaths& paths, std::string_view bytes) {
    if (!fs.exists(paths.dir) && !fs.makeDirs(paths.dir))
        return failed("cannot create the folder " + paths.dir.string());
    if (!fs.writeDurable(paths.temp, bytes)) {
        fs.remove(paths.temp);
        return failed("cannot write " + paths.temp.string());
    }
    // Only a main file that reads back becomes the backup: a damaged one must not push out the
    // good copy the record was loaded from. Between this rename and the next the main file is
    // missing, and loading reads the backup, which is then exactly the old content.
    if (parseObject(fs.read(paths.main)) && !fs.rename(paths.main, paths.backup)) {
        fs.remove(paths.temp);
        return failed("cannot move " + paths.main.string() + " to " + paths.backup.string());
    }
    if (!fs.rename(paths.temp, paths.main)) {
        fs.remove(paths.temp);
        return failed("cannot move " + paths.temp.string() + " to " + paths.main.string());
    }
    if (!fs.syncDir(paths.dir)) return failed("cannot sync the folder " + paths.dir.string());
    return {};
}

std::string serialiseRecord(const nlohmann::json& data) {
    // Replacing bad UTF-8 rather than throwing: a stray byte in one text must not cost the save.
    return data.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace eng
