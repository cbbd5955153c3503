// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The points a save passes, for tests that stop the writer there (and kill it) to see that the
// folder then holds the old file or the new one and nothing that stays.
namespace qarmel {

enum class SaveStep {
    Created, // the new file exists, still empty
    Written, // every byte is written
    Flushed, // the bytes are on disk
    Named, // the new file has its temporary name
    Replaced, // the new file has the target's name
};

using SaveStepHook = void (*)(SaveStep);

struct SaveTestHooks {
    SaveStepHook reached = nullptr;
    // Off, saves use the named temporary file that file systems without unnamed ones need.
    bool unnamedTemporary = true;
};

// For tests only; a save reads them as it goes.
SaveTestHooks &saveTestHooks();

} // namespace qarmel
