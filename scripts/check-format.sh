#!/bin/sh
# Fails when a C++ file of the project is not laid out as .clang-format says, showing where;
# `scripts/check-format.sh --fix` lays the files out instead.
set -e
cd "$(dirname "$0")/.."
files=$(git ls-files '*.cpp' '*.h')
if [ "$1" = "--fix" ]; then
    clang-format -i $files
elif ! clang-format --dry-run --Werror $files; then
    echo "Some files are not formatted: run scripts/check-format.sh --fix" >&2
    exit 1
fi
