#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Opening a program, against the bare window opening the same file, as medians of alternating runs
# on a private Xvfb server: `qarmel FILE` with a key typed on the splash at its first paint, up to
# the text painted in the main window (the probe's key-settled: the last paint once the program has
# gone quiet, so a window painted before its text is in does not count), with the language support
# on and with every language switch off; then the peak memory once the largest file is shown. The
# bare window is measured as it comes and with its scroll bar on from the start, as the editor's
# is (bare_window --scroll-bar-on): as it comes, it lays a long text out a second time when its
# scroll bar turns up, which the editor's window never does.
#   bench/startup/measure-open.sh [BUILD_DIR] [RUNS]
# Needs xvfb-run and xauth, like measure.sh.
set -eu
build=$(cd "${1:-build}" && pwd)
runs=${2:-7}

. "$(dirname "$0")/measure-common.sh"

language_settings

for size in 65536 1048576 10485760; do
    file="$tmp/program-$size.txt"
    program "$size" "$file"
    "$probe" settled "$bare" "$file" >/dev/null
    XDG_CONFIG_HOME="$tmp/on" "$probe" key-settled "$qarmel" "$file" >/dev/null
    i=0
    while [ "$i" -lt "$runs" ]; do
        "$probe" settled "$bare" "$file" >>"$tmp/bare-$size"
        XDG_CONFIG_HOME="$tmp/on" "$probe" key-settled "$qarmel" "$file" >>"$tmp/on-$size"
        "$probe" settled "$bare" --scroll-bar-on "$file" >>"$tmp/bar-$size"
        XDG_CONFIG_HOME="$tmp/off" "$probe" key-settled "$qarmel" "$file" >>"$tmp/off-$size"
        i=$((i + 1))
    done
    bare_ms=$(median "$tmp/bare-$size")
    bar_ms=$(median "$tmp/bar-$size")
    on_ms=$(median "$tmp/on-$size")
    off_ms=$(median "$tmp/off-$size")
    echo "open $size bytes: bare $bare_ms ms, with its scroll bar on $bar_ms ms; qarmel $on_ms ms ($(ratio "$on_ms" "$bare_ms")x bare, $(ratio "$on_ms" "$bar_ms")x with its bar on); language off $off_ms ms ($(ratio "$off_ms" "$bare_ms")x, $(ratio "$off_ms" "$bar_ms")x)"
done

file="$tmp/program-10485760.txt"
for i in 1 2 3; do
    "$probe" memory "$bare" "$file" >>"$tmp/mem-bare"
    XDG_CONFIG_HOME="$tmp/on" "$probe" key-memory "$qarmel" "$file" >>"$tmp/mem-qarmel"
    "$probe" memory "$bare" --scroll-bar-on "$file" >>"$tmp/mem-bar"
done
bare_mb=$(median "$tmp/mem-bare")
bar_mb=$(median "$tmp/mem-bar")
qarmel_mb=$(median "$tmp/mem-qarmel")
echo "peak memory, 10 MB open: bare $bare_mb MB, with its scroll bar on $bar_mb MB; qarmel $qarmel_mb MB ($(ratio "$qarmel_mb" "$bare_mb")x bare, $(ratio "$qarmel_mb" "$bar_mb")x with its bar on)"
