# SPDX-License-Identifier: GPL-3.0-or-later
# What measure.sh and measure-open.sh share, sourced after they set `build`: the programs they
# time, a scratch folder removed on exit, and the median and ratio of figures.
probe="$build/bench/startup/startup_probe"
bare="$build/bench/startup/bare_window"
qarmel=${QARMEL:-$build/startup/qarmel}
export QT_QPA_PLATFORM=xcb
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

median() {
    sort -n "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
