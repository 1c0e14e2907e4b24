#pragma once
// The library of the unit fixtures (tests/fixtures/unit): a star on a transparent ground,
// a two-state toggle whose states name different children, and short timelines.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/library/Library.hpp"

namespace eng::unitlib {

inline std::filesystem::path fixtureDir() {
    return std::filesystem::path(BOUTIQUE_TEST_DIR) / "fixtures" / "unit";
}

inline std::unique_ptr<Library> load() {
    auto lib = std::make_unique<Library>(fixtureDir());
    const auto problems = lib->load();
    EXPECT_TRUE(problems.empty()) << problems.front();
    return lib;
}

}  // namespace eng::unitlib
