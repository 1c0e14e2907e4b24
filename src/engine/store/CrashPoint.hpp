#pragma once
// The real disk, with two settings for the kill harness (tools/killharness), both inert
// unless set in the environment:
//
//   BOUTIQUE_CRASH_POINT=step:N      the process kills itself (SIGKILL) before the N-th
//                                    (from 0) change a record store makes to the disk: a
//                                    write, rename, removal, folder sync or folder creation
//   BOUTIQUE_CRASH_POINT=bytes:N:B   a record store's N-th staged write puts its first B bytes
//                                    in the file, then the process kills itself
// (Each record store counts its own changes; the driver's `set record` opens one of its own.)
//   BOUTIQUE_RECORD_TRACE=FILE       one line per disk change, "+op file" before it and "-op"
//                                    after it, appended unbuffered so a kill loses none
//
// A kill is the worst a power cut or a crash can do to a save; the harness checks that every
// record then reads as its old or its new content.
#include "engine/store/FileSystem.hpp"

#include <memory>

namespace eng {

// The real disk, wrapped for the settings above when any is set.
[[nodiscard]] std::unique_ptr<FileSystem> diskFromEnvironment();

}  // namespace eng
