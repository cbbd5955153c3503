# SPDX-License-Identifier: GPL-3.0-or-later
# The Qt side of each feature subsystem, built as one library per folder.
add_subdirectory(builders)
add_subdirectory(files)
add_subdirectory(pads)
add_subdirectory(search)
add_subdirectory(chars)
add_subdirectory(about)
add_subdirectory(language)
