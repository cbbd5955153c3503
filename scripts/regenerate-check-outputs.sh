#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the expected output of `qarmel check` beside each program of tests/data/check (NAME.txt
# gives NAME.expected: what it prints, then its exit code). Run it when a message is meant to
# change, then read the difference before committing it.
# Usage: scripts/regenerate-check-outputs.sh [BUILD_DIR]   (default: build)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
qarmel=$(cd "${1:-build}" && pwd)/startup/qarmel
cd "$root/tests/data/check"
for program in *.txt; do
    expected="${program%.txt}.expected"
    status=0
    "$qarmel" check "$program" > "$expected" || status=$?
    echo "exit $status" >> "$expected"
done
