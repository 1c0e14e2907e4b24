#include "engine/library/ManifestIndex.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/library/Library.hpp"

namespace eng {
namespace {

namespace fs = std::filesystem;

// A library folder of three manifests: "b" describes Shared again (the later one wins), and
// a later/ manifest describes it a third time.
class IndexedLibrary : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() / ("boutique_index_" + std::to_string(::getpid()) + "_" + info->name());
        fs::create_directories(dir_ / "library" / "later");
        write("a.json", R"({"symbols": {"OnlyA": {"frames": [{}]}, "Shared": {"frames": [{}]}}})");
        write("b.json", R"({"symbols": {"OnlyB": {"frames": [{}, {}]}, "Shared": {"frames": [{}, {}, {}]}}})");
        write("c.json", R"({"symbols": {"OnlyC": {"frames": [{"children": [{"name": "x", "symbol": "OnlyA"}]}]}}})");
        std::ofstream(dir_ / "library" / "later" / "late.json")
            << R"({"symbols": {"Late": {"frames": [{}]}, "OnlyC": {"frames": [{}, {}, {}, {}]}}})";
    }
    void TearDown() override { fs::remove_all(dir_); }
    void write(const std::string& name, const std::string& text) { std::ofstream(dir_ / "library" / name) << text; }
    [[nodiscard]] fs::path index() const { return dir_ / "data" / "library-index"; }
    std::unique_ptr<Library> open() {
        auto lib = std::make_unique<Library>(dir_);
        lib->setIndexFile(index());
        EXPECT_TRUE(lib->load().empty());
        return lib;
    }
    static std::size_t framesOf(const Library& lib, std::string_view symbol) {
        const SymbolDef* def = lib.find(symbol);
        return def == nullptr ? 0 : def->frames.size();
    }
    fs::path dir_;
};

TEST_F(IndexedLibrary, TheNextRunParsesAManifestOnlyWhenOneOfItsSymbolsIsAskedFor) {
    (void)open();  // parses everything and writes the index
    ASSERT_TRUE(fs::exists(index()));

    const auto lib = open();
    // b.json goes after the load: had it been parsed there, OnlyB would still be found.
    fs::remove(dir_ / "library" / "b.json");
    EXPECT_EQ(framesOf(*lib, "OnlyA"), 1u);
    EXPECT_EQ(lib->find("OnlyB"), nullptr) << "b.json was parsed at load";
    EXPECT_EQ(lib->find("NoSuchSymbol"), nullptr);
}

TEST_F(IndexedLibrary, WhatIsFoundIsWhatAWholeParseFinds) {
    const auto whole = open();
    const auto everySymbol = whole->symbols();
    const auto lazy = open();
    EXPECT_EQ(framesOf(*lazy, "Shared"), 3u) << "the later manifest's Shared, though a.json was parsed first";
    EXPECT_EQ(framesOf(*lazy, "OnlyA"), 1u);
    EXPECT_EQ(framesOf(*lazy, "Shared"), 3u);
    EXPECT_EQ(lazy->symbols(), everySymbol);

    // A later manifest read before its base one still overrides it, as after a whole parse.
    const auto again = open();
    EXPECT_TRUE(again->loadLater("late").empty());
    EXPECT_EQ(framesOf(*again, "OnlyC"), 4u);
    EXPECT_EQ(framesOf(*whole, "OnlyC"), 1u);
    EXPECT_TRUE(whole->loadLater("late").empty());
    EXPECT_EQ(framesOf(*whole, "OnlyC"), 4u);

    // Parsed ahead on workers, then looked up: the same.
    const auto ahead = open();
    ahead->parseRestAhead();
    EXPECT_EQ(framesOf(*ahead, "OnlyB"), 2u);
    EXPECT_EQ(framesOf(*ahead, "Shared"), 3u);
    EXPECT_EQ(ahead->symbols(), everySymbol);
}

TEST_F(IndexedLibrary, AChangedManifestADamagedIndexOrANewFileMeansAWholeParse) {
    (void)open();
    const auto wholeParse = [&] {
        const auto lib = open();
        fs::remove(dir_ / "library" / "b.json");  // parsed at load, so still found
        const bool found = lib->find("OnlyB") != nullptr;
        write("b.json", R"({"symbols": {"OnlyB": {"frames": [{}, {}]}, "Shared": {"frames": [{}, {}, {}]}}})");
        return found;
    };
    write("a.json", R"({"symbols": {"OnlyA": {"frames": [{}, {}]}, "Shared": {"frames": [{}]}}})");
    EXPECT_TRUE(wholeParse()) << "a.json changed";
    EXPECT_EQ(framesOf(*open(), "OnlyA"), 2u);

    // b.json was rewritten by the check above: parse once more to index it as it is.
    (void)open();
    { std::ofstream(index(), std::ios::trunc) << "boutique-manifest-index 1\n"; }
    EXPECT_TRUE(wholeParse()) << "damaged index";

    (void)open();
    write("d.json", R"({"symbols": {"OnlyD": {"frames": [{}]}}})");
    EXPECT_TRUE(wholeParse()) << "a manifest added";
    EXPECT_EQ(framesOf(*open(), "OnlyD"), 1u);
}

TEST_F(IndexedLibrary, AnIndexTheBuildMadeServesAFirstRunAndTheDataFoldersComesFirst) {
    {
        Library build(dir_);
        build.setIndexFile(dir_ / "built-index");
        EXPECT_TRUE(build.load().empty());
    }
    auto first = std::make_unique<Library>(dir_);
    first->setIndexFile(index());
    first->setBuiltIndexFile(dir_ / "built-index");
    EXPECT_TRUE(first->load().empty());
    fs::remove(dir_ / "library" / "b.json");
    EXPECT_EQ(first->find("OnlyB"), nullptr) << "lazy from the build's index";
    EXPECT_EQ(framesOf(*first, "OnlyA"), 1u);
    EXPECT_FALSE(fs::exists(index())) << "a lazy start writes no index";

    // With b.json gone the build's index no longer holds: a whole parse, which writes the
    // data folder's, read first from then on.
    write("b.json", R"({"symbols": {"OnlyB": {"frames": [{}, {}]}, "Shared": {"frames": [{}, {}, {}]}}})");
    const auto whole = open();
    EXPECT_EQ(framesOf(*whole, "OnlyB"), 2u);
}

TEST(ManifestIndexFile, ReadsBackOnlyForTheSameStampsAndRefusesNamesThatBreakLines) {
    const fs::path file = fs::temp_directory_path() / ("boutique_index_file_" + std::to_string(::getpid()));
    const std::vector<ManifestStamp> stamps{{"a.json", 10, 123}, {"b.json", 20, 456}};
    const std::vector<std::vector<std::string>> symbols{{"A", "Shared"}, {}};
    ASSERT_TRUE(writeManifestIndex(file, stamps, symbols));
    EXPECT_EQ(readManifestIndex(file, stamps), symbols);
    auto touched = stamps;
    touched[1].mtimeNs = 457;
    EXPECT_FALSE(readManifestIndex(file, touched));
    EXPECT_FALSE(readManifestIndex(file, {stamps[0]}));
    EXPECT_FALSE(writeManifestIndex(file, stamps, {{"A\nB"}, {}}));
    EXPECT_EQ(readManifestIndex(file, stamps), symbols) << "a refused write leaves the old index";
    fs::remove(file);
}

}  // namespace
}  // namespace eng
