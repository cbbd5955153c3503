// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Gives the memory the editor has freed back to the system. The C library's allocator keeps
// freed memory for later use, so without this an editor that held a large program stays that
// large after the program is closed or replaced.
void returnFreedMemory();
