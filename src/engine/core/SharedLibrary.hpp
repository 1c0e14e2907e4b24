#pragma once
// A system library opened with dlopen when it is first needed, so that it and everything it
// brings stay off the program's start. Kept loaded for the rest of the run once opened.
#include <dlfcn.h>

#include <initializer_list>

namespace eng {

// The first of `names` (sonames, tried in order) that opens; null when none does.
[[nodiscard]] inline void* openFirstLibrary(std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (void* lib = dlopen(name, RTLD_NOW | RTLD_LOCAL)) return lib;
    return nullptr;
}

// Looks `name` up in the library and the libraries it depends on; false when it is missing.
template <class F>
[[nodiscard]] bool bindSymbol(void* lib, const char* name, F& slot) {
    slot = reinterpret_cast<F>(dlsym(lib, name));
    return slot != nullptr;
}

}  // namespace eng
