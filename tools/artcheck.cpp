// Loads every symbol of an asset folder and rasterises every state's art at the scales the
// game draws at; prints each problem with its file and exits 1 when there is any.
#include <iostream>

#include "engine/library/Library.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: artcheck ASSET_DIR\n";
        return 2;
    }
    eng::Library library(argv[1]);
    auto problems = library.load();
    // What the game reads later, when a screen first needs it, is checked all the same.
    for (auto& p : library.loadAllLater()) problems.push_back(std::move(p));
    for (double scale : {1.0, 2.0}) {
        auto more = library.checkAll(scale);
        problems.insert(problems.end(), more.begin(), more.end());
    }
    for (const auto& p : problems) std::cerr << p << "\n";
    std::cout << library.symbols().size() << " symbols, " << problems.size() << " problems\n";
    return problems.empty() ? 0 : 1;
}
