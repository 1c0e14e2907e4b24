/*
 * Pins down the initial contents of the game's shared state and how its fields can be inspected by
 * name. A lookup turns a field into JSON: plain values appear as they are, while display objects
 * and records appear as their names and unset ones as null. The fixture puts a record store over
 * an in-memory file system and builds the shared state on that store, so each test begins with no
 * saved records.
 */
#include "game/reusables/VarClass.hpp"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/display/DisplayObject.hpp"
#include "engine/library/Clip.hpp"
#include "engine/library/SymbolDef.hpp"
#include "engine/store/FileSystem.hpp"
#include "engine/store/RecordStore.hpp"

namespace game {
namespace {

using nlohmann::json;

// A disk that forgets: the shared state must not depend on real files.
class MemoryFs final : public eng::FileSystem {
public:
    // Replaces the whole content under that path, as writing a file anew would.
    bool writeDurable(const std::filesystem::path& f, std::string_view bytes) override {
        files_[f] = std::string(bytes);
        return true;
    }
    std::optional<std::string> read(const std::filesystem::path& f) override {
        const auto it = files_.find(f);
        // A path that was not written gives no value, which is different from a file that exists
        // and is empty.
        if (it == files_.end()) return std::nullopt;
        return it->second;
    }
    bool exists(const std::filesystem::path& f) override { return files_.contains(f); }
    // Moves the bytes and replaces whatever the target path held.
    bool rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        files_[to] = files_[from];
        files_.erase(from);
        return true;
    }
    bool remove(const std::filesystem::path& f) override {
        files_.erase(f);
        return true;
    }
    // There are no directories to flush or create here, so both calls just report success.
    bool syncDir(const std::filesystem::path&) override { return true; }
    bool makeDirs(const std::filesystem::path&) override { return true; }

private:
    std::map<std::filesystem::path, std::string> files_;
};

class VarClassTest : public ::testing::Test {
protected:
    // The store is declared before the state that is built on it, so it is constructed first and
    // destroyed last. The path is only a prefix for keys in the memory map.
    eng::RecordStore store{"/nowhere", std::make_unique<MemoryFs>()};
    VarClass vars{store};
};

TEST_F(VarClassTest, StartsFromTheInitialValues) {
    // Shared by the fields that start as five zeros.
    const json seats5 = {0, 0, 0, 0, 0};
    // Empty lists are spelled json::array() because empty braces would make a JSON null, which
    // here means an unset pointer or value. When an initial value changes, its row here has to
    // change too.
    const std::map<std::string, json> want{
        {"saveDataObject", nullptr},  {"_introDataObject", "introDressup"},
        {"_idLog", nullptr},          {"_nameLog", ""},
        {"_appID", nullptr},          {"_moreGames", nullptr},
        {"adsEv", nullptr},           {"rateAppVar", nullptr},
        {"_mcExit", nullptr},         {"_bolExit", false},
        {"_volE", 1},                 {"_bolSound", false},
        {"_timpLifes", nullptr},      {"_minLifes", 0},
        {"_secLifes", 0},             {"_bolVieti", true},
        {"_timpUpgrade", nullptr},    {"_modul", "main"},
        {"_arrStatiiLobby", json::array()},
        {"_arrElemente1Lobby", json::array({json::array(), json::array(), json::array()})},
        {"_arrElemente2Lobby", json::array()},
        {"_arrAnimConstructor", {nullptr, nullptr, nullptr, nullptr, nullptr}},
        {"_mcPunctaj", nullptr},      {"_mcTask", nullptr},
        {"_mcTaskComplet", nullptr},  {"_cat", 0},
        {"_tmpElem", 0},              {"_subCat", 0},
        {"_tmpOb", 0},                {"_pretOb", 0},
        {"_tipOb", nullptr},          {"_frameAnt", 0},
        {"_bolShop", false},          {"_statieBol", false},
        {"_arrPretStatii", json::array({json::array(), json::array(), json::array(),
                                        json::array(), json::array()})},
        {"_statie", 0},               {"levelGame", nullptr},
        {"_finLevel", false},         {"_arrNote", json::array()},
        {"_nrCliente", 0},            {"_bolTask", false},
        {"_arrElemDressup", {{0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}}},
        {"_arrElemShoes", seats5},    {"_arrElemWatches", json::array()},
        {"_arrElemJewelry", {{0, 0, 0}, {0, 0, 0}, {0, 0}}},
        {"_rochieWedding", 0},        {"_gameSelect", nullptr},
        {"animBonus", nullptr},       {"_bolCost", false},
        {"_arrBani", json::array()},  {"_baniG", 0},
        {"_bolBonus", false},         {"_videoBol", false},
        {"_arrLocuriScaune", seats5}, {"_arrOrdineClientiScaun", {0, 1, 2, 3, 4}},
        {"_arrOrdineActiune", seats5}, {"_arrOrdineClienti", {1, 2, 3, 4, 5}},
    };
    for (const auto& [name, value] : want) {
        const std::optional<json> got = vars.field(name);
        // Stops on a name the lookup does not know, before the value is dereferenced.
        ASSERT_TRUE(got.has_value()) << name;
        EXPECT_EQ(*got, value) << name;
    }
    // An unknown name gives no value at all, while a known but unset field gives a JSON null;
    // callers can tell the two apart.
    EXPECT_EQ(vars.field("noSuchField"), std::nullopt);
}

TEST_F(VarClassTest, OpensTheFirstRunRecordOfItsStore) {
    ASSERT_NE(vars._introDataObject, nullptr);
    // The same pointer, not just equal data: the state refers to the store's own record.
    EXPECT_EQ(vars._introDataObject, store.find("introDressup"));
    // The file system starts empty, so nothing has marked the intro as seen.
    EXPECT_FALSE(vars._introDataObject->has("bolIntro"));
}

TEST_F(VarClassTest, FieldsShowWhatTheGameWrote) {
    // Both clips point to this symbol, so it is declared first and outlives them. One frame is
    // enough, as only their names are read.
    eng::SymbolDef symbol;
    symbol.frames.emplace_back();
    eng::Clip counter("mcPunctaj", &symbol, nullptr);
    eng::Clip station("statie0", &symbol, nullptr);
    vars._mcPunctaj = &counter;
    // The empty slot has to stay in the list as null, so that the positions of the other entries
    // do not shift.
    vars._arrStatiiLobby = {&station, nullptr};
    // This slot takes over the object it is given, unlike the clip fields above, which are set to
    // the addresses of locals.
    vars._arrAnimConstructor[2].reset(std::make_unique<eng::DisplayObject>("animConstructor"));
    vars.saveDataObject = &store.open("GuestDressup");
    vars._idLog = "GuestDressup";
    // Text and number are mixed on purpose: the 5 must come back as a number and "4.8" as text.
    vars._arrNote = {"4.8", 5, "4.9"};
    vars._arrPretStatii[0] = {"owned", 3500};

    // Compares the optional with a JSON value, so an unknown field name would fail the check
    // without a dereference.
    EXPECT_EQ(vars.field("_mcPunctaj"), json("mcPunctaj"));
    EXPECT_EQ(vars.field("_arrStatiiLobby"), json::array({"statie0", nullptr}));
    EXPECT_EQ(vars.field("_arrAnimConstructor"),
              json::array({nullptr, nullptr, "animConstructor", nullptr, nullptr}));
    EXPECT_EQ(vars.field("saveDataObject"), json("GuestDressup"));
    EXPECT_EQ(vars.field("_idLog"), json("GuestDressup"));
    EXPECT_EQ(vars.field("_arrNote"), json::array({"4.8", 5, "4.9"}));
    EXPECT_EQ(vars.field("_arrPretStatii")->at(0), json::array({"owned", 3500}));
}

}  // namespace
}  // namespace game
