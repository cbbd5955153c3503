#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a C++ file of the project is not laid out as .clang-format says, showing where;
# `scripts/check-format.sh --fix` lays the files out instead. Fails too when a source file lacks
# its licence line near the top.
set -e
cd "$(dirname "$0")/.."
files=$(git ls-files '*.cpp' '*.h')
if [ "$1" = "--fix" ]; then
    clang-format -i $files
elif ! clang-format --dry-run --Werror $files; then
    echo "Some files are not formatted: run scripts/check-format.sh --fix" >&2
    exit 1
fi
unlicensed=$(for f in $(git ls-files '*.cpp' '*.h' '*.inc' '*.py' '*.sh' '*CMakeLists.txt' '*.cmake' .ci/run); do
    head -n 2 "$f" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later' || echo "$f"
done)
if [ -n "$unlicensed" ]; then
    echo "These files lack the line 'SPDX-License-Identifier: GPL-3.0-or-later' at their top:" >&2
    echo "$unlicensed" >&2
    exit 1
fi
