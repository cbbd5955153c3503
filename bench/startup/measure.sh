#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up, command-line and idle figures of the editor against its yardsticks, as medians of
# alternating runs on a private Xvfb server.
#   bench/startup/measure.sh [BUILD_DIR] [RUNS]
# QARMEL=path/to/qarmel measures another build of the editor with the same yardsticks.
# Needs xvfb-run and xauth; the tune stays silent there (no sound device).
set -eu
build=$(cd "${1:-build}" && pwd)
runs=${2:-11}

. "$(dirname "$0")/measure-common.sh"
noop="$build/bench/startup/core_noop"

# One warm-up of each, so that every measured run finds the files in the page cache.
"$probe" window "$bare" >/dev/null
"$probe" key-window "$qarmel" >/dev/null
i=0
while [ "$i" -lt "$runs" ]; do
    "$probe" window "$bare" >>"$tmp/bare"
    "$probe" window "$qarmel" >>"$tmp/first"
    "$probe" key-window "$qarmel" >>"$tmp/main"
    "$probe" late-key "$qarmel" >>"$tmp/late"
    "$probe" exit "$noop" >>"$tmp/noop"
    "$probe" exit "$qarmel" --version >>"$tmp/version"
    i=$((i + 1))
done

bare_ms=$(median "$tmp/bare")
first_ms=$(median "$tmp/first")
main_ms=$(median "$tmp/main")
noop_ms=$(median "$tmp/noop")
version_ms=$(median "$tmp/version")
echo "bare window first paint:              $bare_ms ms"
echo "qarmel first window (splash) paint:   $first_ms ms  ($(ratio "$first_ms" "$bare_ms")x bare)"
echo "qarmel main window after splash key:  $main_ms ms  ($(ratio "$main_ms" "$bare_ms")x bare)"
echo "main window after a key 1 s into the splash: $(median "$tmp/late") ms"
echo "no-op linked with Qt Core:            $noop_ms ms"
echo "qarmel --version:                     $version_ms ms  ($(ratio "$version_ms" "$noop_ms")x no-op)"

# Idle: three runs of each, alternating; CPU ms per second and wake-ups per second over 10 s,
# the main window focused after a key closed the splash.
idle_median() {
    cut -d' ' -f1 "$1" >"$tmp/cpu"
    cut -d' ' -f2 "$1" >"$tmp/wake"
    echo "$(median "$tmp/cpu") ms CPU/s, $(median "$tmp/wake") wake-ups/s"
}
for i in 1 2 3; do
    "$probe" idle "$bare" >>"$tmp/idle-bare"
    "$probe" key-idle "$qarmel" >>"$tmp/idle-qarmel"
done
echo "bare window idle:                     $(idle_median "$tmp/idle-bare")"
echo "qarmel idle:                          $(idle_median "$tmp/idle-qarmel")"
