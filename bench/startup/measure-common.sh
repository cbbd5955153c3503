# SPDX-License-Identifier: GPL-3.0-or-later
# What measure.sh and measure-open.sh share, sourced after they set `build`: the programs they
# time, a scratch folder removed on exit, the median and ratio of figures, the programs they open
# and the editor's settings with every language switch off.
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

# A program of ordinary lines of `size` bytes, as plain text both windows read alike.
program() {
    awk -v size="$1" 'BEGIN {
        head = "()\r\nPrgm\r\n"; body = "If x>3 Then\r\n  Disp \"note\"\r\nEndIf\r\n"; tail = "EndPrgm\r\n"
        printf "%s", head
        for (n = length(head) + length(tail); n + length(body) <= size; n += length(body)) printf "%s", body
        printf "%s", tail }' >"$2"
}

# The editor's settings file with every language switch off.
write_language_off() {
    printf '[view]\nhighlighting=false\nlineNumbers=false\npartners=false\nproblems=false\nliveChecking=false\nautoIndent=false\n' >"$1"
}
