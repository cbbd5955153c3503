#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# CPU per typed key as the user's keyboard delivers it, against the bare window holding the same
# file, as medians of alternating runs on a private Xvfb server: a hundred keys, one every 50 ms,
# typed through the X server into the focused window, counting every thread of the process up to
# when it has gone quiet after the last key (for the editor, the check after the pause included),
# less what it spends idle over as long. The keys go into a string, where they leave the program
# as sound as it was, and at the start of the text, where they make it faulty: the editor then
# shows its problems panel after the pause, which lays the window out again. The editor opens the
# file as `qarmel FILE` with a key on the splash, with its language support on and with every
# language switch off; the bare window keeps its scroll bar on, as the editor's text area does.
#   bench/startup/measure-typing.sh [BUILD_DIR] [RUNS]
# Needs xvfb-run and xauth, like measure.sh.
set -eu
build=$(cd "${1:-build}" && pwd)
runs=${2:-5}

. "$(dirname "$0")/measure-common.sh"

language_settings

# Each run prints the microseconds per key and the paints seen; a run whose keys never painted
# measured nothing, and stops the script.
typed() {
    out=$("$@")
    case "$out" in
        *" 0") echo "no key arrived: $*" >&2; exit 1 ;;
    esac
    echo "${out% *}"
}

for size in 65536 1048576; do
    file="$tmp/program-$size.txt"
    program "$size" "$file"
    for place in typing-in-string typing; do
        runs_of="$tmp/$place-$size"
        i=0
        while [ "$i" -lt "$runs" ]; do
            typed "$probe" "$place" "$bare" --scroll-bar-on "$file" >>"$runs_of-bare"
            typed env XDG_CONFIG_HOME="$tmp/on" "$probe" "key-$place" "$qarmel" "$file" >>"$runs_of-on"
            typed env XDG_CONFIG_HOME="$tmp/off" "$probe" "key-$place" "$qarmel" "$file" >>"$runs_of-off"
            i=$((i + 1))
        done
        bare_us=$(median "$runs_of-bare")
        on_us=$(median "$runs_of-on")
        off_us=$(median "$runs_of-off")
        echo "CPU per key, $size bytes, $place: bare $bare_us us; qarmel $on_us us ($(ratio "$on_us" "$bare_us")x bare); language off $off_us us ($(ratio "$off_us" "$bare_us")x)"
    done
done
